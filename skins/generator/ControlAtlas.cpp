// The controls' picture: every control look of the skin in each of its states.

#include "skins/generator/ControlGeometry.h"
#include "skins/generator/Look.h"
#include "skins/generator/SkinPictures.h"

namespace zp {

namespace {

using namespace ctl;

// This is the default state row of Faces, giving five elements named "button.normal" through
// "button.disabled".
const std::vector<std::string> kFive {"normal", "hot", "down", "focused", "disabled"};

Rgb Key() { return Rgb::Hex(kKey); }

// A small sign over the key colour, without smoothing, so the key stays exact.
void KeyedSign(cairo_t* cr, const TRect& r, Sign sign, Rgb c)
{
    // The key colour goes down first so that whatever the sign leaves stays key colour.
    // Antialiasing is off so no blended pixels sit between the key and the sign, and Render's
    // restore resets it afterwards.
    FillRect(cr, r, Key());
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    DrawSign(cr, r, sign, c, 0.8);
}

// Draws one arrow button: its face, then an arrow centred in it and sized by the shorter side. For
// example, a 15x11 box gives a 2.2-pixel arrow centred 7.5,5.5 from its corner.
void ArrowBox(cairo_t* cr, const Theme& t, const TRect& r, State s, Dir d, Face face = Face::Button)
{
    if (t.style == Style::Soft && face == Face::Button) {
        // Dark scroll arrows are flat until touched.
        FillRect(cr, r, t.window);
        // Only states other than normal get a rounded highlight, inset 1.5 pixels with a 2-pixel
        // radius: accent when down, light otherwise.
        if (s != State::Normal) {
            RoundedPath(cr, r.left + 1.5, r.top + 1.5, r.Width() - 3, r.Height() - 3, 2);
            SetColor(cr, s == State::Down ? t.accent : t.light);
            cairo_fill(cr);
        }
    } else {
        DrawFace(cr, t, r, face, s);
    }
    Rgb c = GlyphColor(t, face, s);
    // Normal arrows in the Soft style use a fixed grey instead of the glyph colour.
    if (t.style == Style::Soft && s == State::Normal)
        c = Rgb::Hex(0x9a9da3);
    // Pressed arrows in the Bevel style shift one pixel right and one pixel down.
    DrawArrow(cr, r.left + r.Width() / 2.0 + (s == State::Down && t.style == Style::Bevel ? 1 : 0),
        r.top + r.Height() / 2.0 + (s == State::Down && t.style == Style::Bevel ? 1 : 0),
        std::min(r.Width(), r.Height()) / 5.0, d, c);
}

// Places one element per state name, each drawn with the given face in that state. t and face are
// captured by value because the draw runs later, in Render, after BuildControlAtlas has returned.
void Faces(Atlas& a, const Theme& t, const std::string& name, TSize size, Face face,
    const std::vector<std::string>& states = kFive)
{
    a.PlaceStates(
        name, states, size.cx, size.cy, [t, face](cairo_t* cr, const TRect& r, const std::string& s) {
            FillRect(cr, r, t.face); // rounded corners show the parent's face
            DrawFace(cr, t, r, face, StateFromName(s));
        });
}

// A one-line field with a button at its right end (combo box, button edit).
void FieldWithButton(cairo_t* cr, const Theme& t, const TRect& r, State s, Sign sign, bool arrow)
{
    // Only the field takes the state s, and the button inside it is always drawn normal. Its hot,
    // down and disabled looks are the separate "combobox.button" and "buttonedit.button" elements.
    // The button sits 102 pixels from the field's left and 2 pixels from its top.
    FillRect(cr, r, t.face);
    DrawFace(cr, t, r, Face::Field, s);
    const TRect b = TRect::FromSize(r.left + 102, r.top + 2, kFieldButton, kFieldButton);
    if (arrow)
        ArrowBox(cr, t, b, State::Normal, Dir::Down, Face::Button);
    else {
        DrawFace(cr, t, b, Face::Button, State::Normal);
        DrawSign(cr, b, sign, GlyphColor(t, Face::Button, State::Normal));
    }
}

} // namespace

// Fills the controls' picture in one growing atlas 512 pixels wide. Each name given to Place or
// PlaceStates must be new in this atlas, or Place throws. NextShelf calls start each group on a
// fresh shelf, and PlaceStates also wraps by itself a state row that would not fit.
void BuildControlAtlas(SkinPictures& skin)
{
    const Theme t = skin.theme;
    Atlas& a = skin.AddActive(std::make_unique<Atlas>(pic::kControls, PictureKind::Color24, 512));

    // Push buttons and their relatives.
    Faces(a, t, "button", kButton, Face::Button);
    // The drop-down marker sits on the key colour with no smoothing, in four states, the first of
    // which is "flat".
    a.PlaceStates("button.marker", {"flat", "normal", "hot", "down"}, kMarker.cx, kMarker.cy,
        [t](cairo_t* cr, const TRect& r, const std::string& s) {
            FillRect(cr, r, Key());
            cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
            Rgb c = GlyphColor(t, Face::Button, StateFromName(s));
            DrawArrow(cr, r.left + 4.5, r.top + 3, 4, Dir::Down, c);
        });
    a.NextShelf();
    Faces(a, t, "resizebutton", kResizeButton, Face::Button);
    Faces(a, t, "combobutton", kComboButton, Face::Button);
    a.NextShelf();
    Faces(a, t, "toolbutton", kToolButton, Face::Tool);
    Faces(a, t, "resizetoolbutton", kResizeToolButton, Face::Tool);
    a.NextShelf();
    // A button face with a two-line divider at kMenuButtonSplit, 4 pixels short of the top and
    // bottom, and an arrow 8 pixels to the right of it.
    a.PlaceStates("menubutton", kFive, kMenuButton.cx, kMenuButton.cy,
        [t](cairo_t* cr, const TRect& r, const std::string& s) {
            const State st = StateFromName(s);
            FillRect(cr, r, t.face);
            DrawFace(cr, t, r, Face::Button, st);
            const int x = r.left + kMenuButtonSplit;
            FillRect(cr, TRect(x, r.top + 4, x + 1, r.bottom - 4), t.shadow);
            FillRect(cr, TRect(x + 1, r.top + 4, x + 2, r.bottom - 4), t.light, 0.6);
            DrawArrow(cr, x + 8, r.top + r.Height() / 2.0, 3, Dir::Down, GlyphColor(t, Face::Button, st));
        });

    // Scroll bars: the track with the normal arrows, then the hot and pressed arrows, thumbs and grips.
    a.NextShelf();
    // The track carries its normal arrow buttons at both ends; only the hot and down arrow looks
    // are placed separately below it.
    a.Place("vscroll.track", kBar, kBarLength, [t](cairo_t* cr, const TRect& r) {
        DrawFace(cr, t, r, Face::Track, State::Normal);
        ArrowBox(cr, t, TRect::FromSize(r.left, r.top, kBar, kBar), State::Normal, Dir::Up);
        ArrowBox(cr, t, TRect::FromSize(r.left, r.bottom - kBar, kBar, kBar), State::Normal, Dir::Down);
    });
    a.Place("hscroll.track", kBarLength, kBar, [t](cairo_t* cr, const TRect& r) {
        DrawFace(cr, t, r, Face::Track, State::Normal);
        ArrowBox(cr, t, TRect::FromSize(r.left, r.top, kBar, kBar), State::Normal, Dir::Left);
        ArrowBox(cr, t, TRect::FromSize(r.right - kBar, r.top, kBar, kBar), State::Normal, Dir::Right);
    });
    // The outer lambdas capture the atlas by reference because they run at once. The draw routines
    // they place capture t and d by value because those routines run later.
    auto arrows = [&](const std::string& name, Dir d) {
        a.PlaceStates(
            name, {"hot", "down"}, kBar, kBar, [t, d](cairo_t* cr, const TRect& r, const std::string& s) {
                DrawFace(cr, t, r, Face::Track, State::Normal);
                ArrowBox(cr, t, r, StateFromName(s), d);
            });
    };
    arrows("vscroll.inc", Dir::Down);
    arrows("vscroll.dec", Dir::Up);
    arrows("hscroll.inc", Dir::Right);
    arrows("hscroll.dec", Dir::Left);
    // The track face is drawn first, under the thumb face.
    auto thumbs = [&](const std::string& name, TSize size) {
        a.PlaceStates(name, {"normal", "hot", "down"}, size.cx, size.cy,
            [t](cairo_t* cr, const TRect& r, const std::string& s) {
                DrawFace(cr, t, r, Face::Track, State::Normal);
                DrawFace(cr, t, r, Face::Thumb, StateFromName(s));
            });
    };
    thumbs("vscroll.thumb", {kBar, kThumbLength});
    thumbs("hscroll.thumb", {kThumbLength, kBar});
    // Grips have no face of their own: they are three lines, 3 pixels apart, over the key colour.
    auto grips = [&](const std::string& name, TSize size, bool vertical) {
        a.PlaceStates(name, {"normal", "hot", "down"}, size.cx, size.cy,
            [t, vertical](cairo_t* cr, const TRect& r, const std::string& s) {
                FillRect(cr, r, Key());
                if (t.style == Style::Soft) {
                    // In the Soft style the lines are plain, white while down and otherwise the
                    // face darkened by 0.3. The return skips the drawing used by the other styles.
                    Rgb c = s == "down" ? Rgb {1, 1, 1} : t.face.Darker(0.3);
                    for (int i = 0; i < 3; ++i)
                        if (vertical)
                            FillRect(
                                cr, TRect(r.left + 2, r.top + 1 + 3 * i, r.right - 2, r.top + 2 + 3 * i), c);
                        else
                            FillRect(cr,
                                TRect(r.left + 1 + 3 * i, r.top + 2, r.left + 2 + 3 * i, r.bottom - 2), c);
                    return;
                }
                // In the other styles each dark line gets a light line one pixel to its right and
                // below it, and the dark line turns accent when hot.
                Rgb dark = s == "hot" ? t.accent : t.shadow;
                for (int i = 0; i < 3; ++i) {
                    if (vertical) {
                        FillRect(
                            cr, TRect(r.left + 1, r.top + 1 + 3 * i, r.right - 2, r.top + 2 + 3 * i), dark);
                        FillRect(cr, TRect(r.left + 2, r.top + 2 + 3 * i, r.right - 1, r.top + 3 + 3 * i),
                            t.light);
                    } else {
                        FillRect(
                            cr, TRect(r.left + 1 + 3 * i, r.top + 1, r.left + 2 + 3 * i, r.bottom - 2), dark);
                        FillRect(cr, TRect(r.left + 2 + 3 * i, r.top + 2, r.left + 3 + 3 * i, r.bottom - 1),
                            t.light);
                    }
                }
            });
    };
    grips("vscroll.glyph", kVGlyph, true);
    // The horizontal grip uses the vertical grip's size turned, with width and height swapped.
    grips("hscroll.glyph", {kVGlyph.cy, kVGlyph.cx}, false);

    // Check boxes and radio buttons.
    a.NextShelf();
    // Both states are plain face, so the state name goes unused.
    a.PlaceStates("checkback", {"normal", "hot"}, kCheckBack.cx, kCheckBack.cy,
        [t](cairo_t* cr, const TRect& r, const std::string&) { FillRect(cr, r, t.face); });
    struct CheckState {
        const char* name;
        int check;
        State state;
    };
    // check is 0 for unchecked, 1 for checked and 2 for grayed, as passed to DrawCheckBox. This
    // table yields eight check elements.
    const CheckState checks[] = {{"checked", 1, State::Normal}, {"unchecked", 0, State::Normal},
        {"hotchecked", 1, State::Hot}, {"hotunchecked", 0, State::Hot},
        {"disabledchecked", 1, State::Disabled}, {"disabledunchecked", 0, State::Disabled},
        {"grayed", 2, State::Normal}, {"hotgrayed", 2, State::Hot}};
    a.NextShelf();
    for (const CheckState& c : checks)
        a.Place(std::string("check.") + c.name, kCheck, kCheck, [t, c](cairo_t* cr, const TRect& r) {
            FillRect(cr, r, t.face);
            DrawCheckBox(cr, t, r, c.check, c.state);
        });
    // Radios skip the two grayed rows, which gives six elements, and DrawRadio receives only
    // whether the radio is checked.
    for (const CheckState& c : checks)
        if (c.check != 2)
            a.Place(std::string("radio.") + c.name, kCheck, kCheck, [t, c](cairo_t* cr, const TRect& r) {
                FillRect(cr, r, t.face);
                DrawRadio(cr, t, r, c.check == 1, c.state);
            });
    // checked counts 1 and then 0, so the checked look is placed first, and the int goes to
    // DrawCheckBox as the check value.
    for (int checked = 1; checked >= 0; --checked)
        a.Place(checked ? "listcheck.checked" : "listcheck.unchecked", kCheck, kCheck,
            [t, checked](cairo_t* cr, const TRect& r) {
                FillRect(cr, r, t.window);
                DrawCheckBox(cr, t, r, checked, State::Normal);
            });

    // Lists, combo boxes and edits.
    a.NextShelf();
    Faces(a, t, "listbox", kList, Face::Field, {"normal"});
    // The normal state is bare window colour. Selected and focused draw the item face, and only
    // focused uses the Focused state.
    a.PlaceStates("listbox.item", {"normal", "selected", "focused"}, kListItem.cx, kListItem.cy,
        [t](cairo_t* cr, const TRect& r, const std::string& s) {
            FillRect(cr, r, t.window);
            if (s != "normal")
                DrawFace(cr, t, r, Face::Item, s == "focused" ? State::Focused : State::Normal);
        });
    a.NextShelf();
    a.PlaceStates("combobox", {"normal", "hot"}, kComboBox.cx, kComboBox.cy,
        [t](cairo_t* cr, const TRect& r, const std::string& s) {
            FieldWithButton(cr, t, r, StateFromName(s), Sign::RollDown, true);
        });
    // The field button's separate looks, on window colour because the button sits inside the
    // field.
    a.PlaceStates("combobox.button", {"hot", "down", "disabled"}, kFieldButton, kFieldButton,
        [t](cairo_t* cr, const TRect& r, const std::string& s) {
            FillRect(cr, r, t.window); // the button sits inside the field
            ArrowBox(cr, t, r, StateFromName(s), Dir::Down, Face::Button);
        });
    a.NextShelf();
    a.PlaceStates("combobox.item", {"normal", "selected", "focused"}, kComboItem.cx, kComboItem.cy,
        [t](cairo_t* cr, const TRect& r, const std::string& s) {
            FillRect(cr, r, t.window);
            if (s != "normal")
                DrawFace(cr, t, r, Face::Item, s == "focused" ? State::Focused : State::Normal);
        });
    Faces(a, t, "edit", kEdit, Face::Field, {"normal", "hot"});
    a.NextShelf();
    a.PlaceStates("buttonedit", {"normal", "hot"}, kButtonEdit.cx, kButtonEdit.cy,
        [t](cairo_t* cr, const TRect& r, const std::string& s) {
            FieldWithButton(cr, t, r, StateFromName(s), Sign::Ellipsis, false);
        });
    a.PlaceStates("buttonedit.button", {"hot", "down", "disabled"}, kFieldButton, kFieldButton,
        [t](cairo_t* cr, const TRect& r, const std::string& s) {
            const State st = StateFromName(s);
            FillRect(cr, r, t.window);
            DrawFace(cr, t, r, Face::Button, st);
            DrawSign(cr, r, Sign::Ellipsis, GlyphColor(t, Face::Button, st));
        });
    a.NextShelf();
    a.PlaceStates("spinedit", {"normal", "hot"}, kSpinEdit.cx, kSpinEdit.cy,
        [t](cairo_t* cr, const TRect& r, const std::string& s) {
            DrawFace(cr, t, r, Face::Field, StateFromName(s));
            // The spin buttons sit at x+64, up at top+2 and down at top+11, both drawn normal.
            // Their hot and down looks follow as the "spin.up" and "spin.dn" elements.
            ArrowBox(cr, t, TRect::FromSize(r.left + 64, r.top + 2, kSpinButton.cx, kSpinButton.cy),
                State::Normal, Dir::Up);
            ArrowBox(cr, t, TRect::FromSize(r.left + 64, r.top + 11, kSpinButton.cx, kSpinButton.cy),
                State::Normal, Dir::Down);
        });
    for (const char* part : {"up", "dn"})
        a.PlaceStates(std::string("spin.") + part, {"hot", "down"}, kSpinButton.cx, kSpinButton.cy,
            [t, part](cairo_t* cr, const TRect& r, const std::string& s) {
                FillRect(cr, r, t.window);
                // part is compared as text: "up" gives an up arrow, and anything else gives a down
                // arrow.
                ArrowBox(cr, t, r, StateFromName(s), std::string(part) == "up" ? Dir::Up : Dir::Down);
            });
    a.NextShelf();
    Faces(a, t, "memo", kList, Face::Field, {"normal", "hot"});
    Faces(a, t, "scrollbox", kList, Face::Field, {"normal"});

    // Panels and bars.
    Faces(a, t, "panel", kPanel, Face::Panel, {"normal"});
    Faces(a, t, "toolpanel", kToolPanel, Face::ToolPanel, {"normal"});
    // A tool panel face with a one-pixel line at the bottom and a lighter line at the top.
    a.Place("resizetoolpanel", kResizeToolPanel.cx, kResizeToolPanel.cy, [t](cairo_t* cr, const TRect& r) {
        DrawFace(cr, t, r, Face::ToolPanel, State::Normal);
        FillRect(
            cr, TRect(r.left, r.bottom - 1, r.right, r.bottom), t.style == Style::Soft ? t.border : t.shadow);
        FillRect(cr, TRect(r.left, r.top, r.right, r.top + 1), t.light, 0.7);
    });
    // Names only have to be unique within one atlas; the bars' picture places a "statusbar" of its
    // own.
    a.Place("statusbar", kStatusBar.cx, kStatusBar.cy,
        [t](cairo_t* cr, const TRect& r) { DrawStatusBand(cr, t, r); });
    a.NextShelf();
    a.Place("groupbox", kGroupBox.cx, kGroupBox.cy, [t](cairo_t* cr, const TRect& r) {
        FillRect(cr, r, t.face);
        // The frame starts 8 pixels down, so the rows above it stay face colour.
        const TRect box(r.left, r.top + 8, r.right, r.bottom);
        if (t.style == Style::Bevel) {
            StrokeRectInside(cr, box, t.shadow);
            StrokeRectInside(cr, box.Inflated(-1, -1), t.light);
        } else {
            // The half-pixel offsets put the one-pixel stroke on pixel centres.
            RoundedPath(cr, box.left + 0.5, box.top + 0.5, box.Width() - 1, box.Height() - 1, t.radius + 1);
            SetColor(cr, t.style == Style::Soft ? t.light : t.border);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    });
    a.Place("groupbox.plate", kGroupPlate.cx, kGroupPlate.cy, [t](cairo_t* cr, const TRect& r) {
        FillRect(cr, r, t.face);
        if (t.style != Style::Bevel) {
            // A radius of half the height less one rounds both ends fully. In the Bevel style the
            // plate stays plain face.
            RoundedPath(cr, r.left + 0.5, r.top + 0.5, r.Width() - 1, r.Height() - 1, r.Height() / 2.0 - 1);
            SetColor(cr, t.style == Style::Soft ? t.btnTop : t.btnHotTop);
            cairo_fill(cr);
        }
    });
    a.Place("label", kLabel.cx, kLabel.cy, [t](cairo_t* cr, const TRect& r) { FillRect(cr, r, t.face); });

    // Tabs.
    a.NextShelf();
    Faces(a, t, "tab", kTab, Face::Tab, {"normal", "hot", "down", "focused"});
    a.Place("tab.strip", kTabStrip.cx, kTabStrip.cy, [t](cairo_t* cr, const TRect& r) {
        FillRect(cr, r, t.face);
        FillRect(
            cr, TRect(r.left, r.bottom - 1, r.right, r.bottom), t.style == Style::Bevel ? t.light : t.border);
    });
    a.Place("tab.page", kTabPage.cx, kTabPage.cy, [t](cairo_t* cr, const TRect& r) {
        FillRect(cr, r, t.face);
        if (t.style == Style::Bevel) {
            FillRect(cr, TRect(r.left, r.top, r.right, r.top + 1), t.light);
            FillRect(cr, TRect(r.left, r.top, r.left + 1, r.bottom), t.light);
            FillRect(cr, TRect(r.right - 1, r.top, r.right, r.bottom), t.darkShadow);
            FillRect(cr, TRect(r.left, r.bottom - 1, r.right, r.bottom), t.darkShadow);
            FillRect(cr, TRect(r.right - 2, r.top + 1, r.right - 1, r.bottom - 1), t.shadow);
            FillRect(cr, TRect(r.left + 1, r.bottom - 2, r.right - 1, r.bottom - 1), t.shadow);
        } else {
            StrokeRectInside(cr, r, t.border);
        }
    });
    a.NextShelf();
    auto small = [&](const std::string& name, Sign sign) {
        a.PlaceStates(name, {"normal", "hot", "down"}, kSmallButton, kSmallButton,
            [t, sign](cairo_t* cr, const TRect& r, const std::string& s) {
                // Normal mixes the text colour toward the face by 0.35, hot uses the accent, and
                // down uses the full text colour.
                Rgb c = s == "normal" ? t.faceText.Mix(t.face, 0.35) : s == "hot" ? t.accent : t.faceText;
                KeyedSign(cr, r, sign, c);
            });
    };
    small("tab.close", Sign::Close);
    small("mdi.close", Sign::Close);
    small("mdi.restore", Sign::Restore);
    small("mdi.min", Sign::Minimize);

    // Gauge, track bar, up-downs, splitters.
    a.NextShelf();
    a.Place("gauge", kGauge.cx, kGauge.cy, [t](cairo_t* cr, const TRect& r) {
        FillRect(cr, r, t.face);
        DrawFace(cr, t, r, Face::Groove, State::Normal);
    });
    // The fill piece is 4 pixels shorter than the gauge, and it is 10 pixels wide in the Bevel
    // style and 20 otherwise.
    a.Place("gauge.fill", t.style == Style::Bevel ? 10 : 20, kGauge.cy - 4,
        [t](cairo_t* cr, const TRect& r) { DrawFace(cr, t, r, Face::Progress, State::Normal); });
    a.PlaceStates("trackbar", {"normal", "hot"}, kTrackBar.cx, kTrackBar.cy,
        [t](cairo_t* cr, const TRect& r, const std::string& s) {
            FillRect(cr, r, t.face);
            // The groove is 4 pixels tall and centred by integer halving: with a height of 21, y
            // is top+8 and the groove covers rows 8 to 11.
            const int y = r.top + r.Height() / 2 - 2;
            DrawFace(cr, t, TRect(r.left + 2, y, r.right - 2, y + 4), Face::Groove, State::Normal);
            if (s == "hot" && t.style != Style::Bevel)
                FillRect(cr, TRect(r.left + 3, y + 1, r.right - 3, y + 3), t.accent, 0.6);
        });
    a.PlaceStates("trackbar.thumb", {"normal", "hot"}, kTrackThumb.cx, kTrackThumb.cy,
        [t](cairo_t* cr, const TRect& r, const std::string& s) {
            FillRect(cr, r, t.face);
            DrawFace(cr, t, r, Face::Button, StateFromName(s));
        });
    a.NextShelf();
    a.Place("vupdown", kVUpDown.cx, kVUpDown.cy, [t](cairo_t* cr, const TRect& r) {
        FillRect(cr, r, t.face);
        // Two 15x11 buttons stacked, the same size as the "vupdown.up" and "vupdown.dn" elements
        // below.
        ArrowBox(cr, t, TRect::FromSize(r.left, r.top, 15, 11), State::Normal, Dir::Up, Face::Button);
        ArrowBox(cr, t, TRect::FromSize(r.left, r.top + 11, 15, 11), State::Normal, Dir::Down, Face::Button);
    });
    for (const char* part : {"up", "dn"})
        a.PlaceStates(std::string("vupdown.") + part, {"hot", "down"}, 15, 11,
            [t, part](cairo_t* cr, const TRect& r, const std::string& s) {
                FillRect(cr, r, t.face);
                ArrowBox(cr, t, r, StateFromName(s), std::string(part) == "up" ? Dir::Up : Dir::Down,
                    Face::Button);
            });
    // Two 13x15 buttons side by side, with the left arrow first.
    a.Place("hupdown", kHUpDown.cx, kHUpDown.cy, [t](cairo_t* cr, const TRect& r) {
        FillRect(cr, r, t.face);
        ArrowBox(cr, t, TRect::FromSize(r.left, r.top, 13, 15), State::Normal, Dir::Left, Face::Button);
        ArrowBox(cr, t, TRect::FromSize(r.left + 13, r.top, 13, 15), State::Normal, Dir::Right, Face::Button);
    });
    for (const char* part : {"up", "dn"})
        a.PlaceStates(std::string("hupdown.") + part, {"hot", "down"}, 13, 15,
            [t, part](cairo_t* cr, const TRect& r, const std::string& s) {
                FillRect(cr, r, t.face);
                // Here "up" draws a right arrow and "dn" draws a left arrow.
                ArrowBox(cr, t, r, StateFromName(s), std::string(part) == "up" ? Dir::Right : Dir::Left,
                    Face::Button);
            });
    a.NextShelf();
    a.Place("vsplitter", kSplitter, kSplitterLength,
        [t](cairo_t* cr, const TRect& r) { FillRect(cr, r, t.face); });
    a.Place("hsplitter", kSplitterLength, kSplitter,
        [t](cairo_t* cr, const TRect& r) { FillRect(cr, r, t.face); });
    // Splitter grips are drawn on the key colour, like the other grips.
    a.Place("splitter.vgrip", 4, 20, [t](cairo_t* cr, const TRect& r) {
        FillRect(cr, r, Key());
        DrawGrip(cr, r, true, t.shadow, t.light);
    });
    a.Place("splitter.hgrip", 20, 4, [t](cairo_t* cr, const TRect& r) {
        FillRect(cr, r, Key());
        DrawGrip(cr, r, false, t.shadow, t.light);
    });

    // Grid, tree, slider, control bar.
    a.Place("grid.fixed", kGridFixed.cx, kGridFixed.cy,
        [t](cairo_t* cr, const TRect& r) { DrawFace(cr, t, r, Face::Header, State::Normal); });
    a.Place("grid.select", kGridCell.cx, kGridCell.cy,
        [t](cairo_t* cr, const TRect& r) { DrawFace(cr, t, r, Face::Item, State::Normal); });
    a.Place("grid.focus", kGridCell.cx, kGridCell.cy,
        [t](cairo_t* cr, const TRect& r) { DrawFace(cr, t, r, Face::Item, State::Focused); });
    // plus 1 places "tree.expand" with a plus sign, and plus 0 places "tree.collapse" with a minus
    // sign.
    for (int plus = 1; plus >= 0; --plus)
        a.Place(plus ? "tree.expand" : "tree.collapse", kTreeSign, kTreeSign,
            [t, plus](cairo_t* cr, const TRect& r) {
                FillRect(cr, r, t.window);
                cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
                StrokeRectInside(cr, r, t.style == Style::Soft ? t.light.Lighter(0.2) : t.shadow);
                DrawSign(cr, r, plus ? Sign::Plus : Sign::Minus, t.windowText, 1.0);
            });
    a.NextShelf();
    a.Place("slider.hruler", kSliderRuler.cx, kSliderRuler.cy,
        [t](cairo_t* cr, const TRect& r) { DrawFace(cr, t, r, Face::Groove, State::Normal); });
    a.Place("slider.vruler", kSliderRuler.cy, kSliderRuler.cx,
        [t](cairo_t* cr, const TRect& r) { DrawFace(cr, t, r, Face::Groove, State::Normal); });
    a.Place("slider.hthumb", kSliderThumb.cx, kSliderThumb.cy, [t](cairo_t* cr, const TRect& r) {
        FillRect(cr, r, t.face);
        DrawFace(cr, t, r, Face::Button, State::Normal);
    });
    a.Place("slider.vthumb", kSliderThumb.cy, kSliderThumb.cx, [t](cairo_t* cr, const TRect& r) {
        FillRect(cr, r, t.face);
        DrawFace(cr, t, r, Face::Button, State::Normal);
    });
    Faces(a, t, "controlbar", kPanel, Face::Panel, {"normal"});
    a.Place("controlbar.item", kControlBarItem.cx, kControlBarItem.cy, [t](cairo_t* cr, const TRect& r) {
        DrawFace(cr, t, r, Face::ToolPanel, State::Normal);
        StrokeRectInside(cr, r, t.style == Style::Soft ? t.border : t.shadow);
    });
    a.Place("controlbar.hgrip", 5, 20, [t](cairo_t* cr, const TRect& r) {
        FillRect(cr, r, Key());
        DrawGrip(cr, r, true, t.shadow, t.light);
    });
    a.Place("controlbar.vgrip", 20, 5, [t](cairo_t* cr, const TRect& r) {
        FillRect(cr, r, Key());
        DrawGrip(cr, r, false, t.shadow, t.light);
    });

    // The expanding panel: the panel with its caption, its rolled-up looks and its buttons.
    a.NextShelf();
    // The caption band is a vertical gradient, using caption colours in the Bevel style and button
    // colours otherwise, with a one-pixel line along its bottom. The rectangle is added as the
    // path before it is filled.
    auto exCaption = [t](cairo_t* cr, const TRect& r) {
        cairo_rectangle(cr, r.left, r.top, r.Width(), r.Height());
        if (t.style == Style::Bevel)
            FillVertical(cr, r.top, r.bottom, t.capTop, t.capBottom);
        else
            FillVertical(cr, r.top, r.bottom, t.btnTop, t.btnBottom);
        FillRect(
            cr, TRect(r.left, r.bottom - 1, r.right, r.bottom), t.style == Style::Soft ? t.border : t.shadow);
    };
    // The panel face, with its caption drawn from one pixel inside the border down to kExCaption.
    a.Place("expanel", kExPanel.cx, kExPanel.cy, [t, exCaption](cairo_t* cr, const TRect& r) {
        DrawFace(cr, t, r, Face::Panel, State::Normal);
        exCaption(cr, TRect(r.left + 1, r.top + 1, r.right - 1, r.top + kExCaption));
    });
    a.Place("expanel.rollh", kExPanel.cx, kExCaption, [t, exCaption](cairo_t* cr, const TRect& r) {
        exCaption(cr, r);
        StrokeRectInside(cr, r, t.style == Style::Soft ? t.border : t.shadow);
    });
    // The vertical rolled-up caption runs its gradient from left to right, as the caption turned
    // upright. The pattern is destroyed after the fill because cairo_set_source keeps its own
    // reference.
    a.Place("expanel.rollv", kExCaption, kExPanel.cx, [t](cairo_t* cr, const TRect& r) {
        cairo_rectangle(cr, r.left, r.top, r.Width(), r.Height());
        cairo_pattern_t* p = cairo_pattern_create_linear(r.left, 0, r.right, 0);
        Rgb a0 = t.style == Style::Bevel ? t.capTop : t.btnTop,
            a1 = t.style == Style::Bevel ? t.capBottom : t.btnBottom;
        cairo_pattern_add_color_stop_rgb(p, 0, a0.r, a0.g, a0.b);
        cairo_pattern_add_color_stop_rgb(p, 1, a1.r, a1.g, a1.b);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        StrokeRectInside(cr, r, t.style == Style::Soft ? t.border : t.shadow);
    });
    a.NextShelf();
    // The sign colour for the panel's buttons is the caption text colour of the style.
    const Rgb exText = t.style == Style::Bevel ? t.capText : t.btnText;
    auto exButtons = [&](const std::string& name, Sign sign) {
        a.PlaceStates(name, {"normal", "hot", "down"}, kExButton, kExButton,
            [exText, t, sign](cairo_t* cr, const TRect& r, const std::string& s) {
                // Normal uses exText, hot uses a lightened accent, and down uses exText mixed
                // halfway with the accent.
                KeyedSign(cr, r, sign,
                    s == "normal"    ? exText
                        : s == "hot" ? t.accent.Lighter(0.2)
                                     : exText.Mix(t.accent, 0.5));
            });
    };
    exButtons("expanel.close", Sign::Close);
    exButtons("expanel.hroll", Sign::RollUp);
    exButtons("expanel.hrestore", Sign::RollDown);
    // The vertical roll buttons start a shelf of their own.
    a.NextShelf();
    exButtons("expanel.vroll", Sign::RollUp);
    exButtons("expanel.vrestore", Sign::RollDown);
}

} // namespace zp
