// The small buttons of the caption on the headless screen with injected input: the quick buttons
// (drawn before the text with their hover and press looks, a click, a popup below, no move from a
// press among them), the caption's small icon (the form's, else the application's, else the
// default), and a caption button that owns a menu.
//
// The popups are recorded by a stand-in popup engine installed through the form's factory seam;
// the engine's own tests cover what the popups show.

#include "FormCoreFixture.h"

#include "form/FormSeams.h"
#include "form/caption/CaptionObjects.h"
#include "form/caption/QuickButtons.h"
#include "form/layered/LayeredBorder.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Picture.h"
#include "platform/vcl/SmallIcon.h"
#include "platform/win/SystemIcons.h"
#include "platform/win/WindowIcon.h"
#include "skin/SkinData.h"

#include <memory>
#include <vector>

namespace zp::test {
namespace {

constexpr TColor kImageA = 0x0000FF; // pure red
constexpr TColor kImageB = 0x00FF00; // pure green
constexpr TColor kHotFace = 15979713;
constexpr TColor kDownFace = 14990498;

// Records every popup run it is asked for; CloseAll tells the form, as the real engine does.
class RecordingEngine : public TzpPopupEngine {
public:
    struct Call {
        TMenuItem* items;
        TRect rect;
        bool upward;
    };
    explicit RecordingEngine(TzpZephraForm& form)
        : m_form(form)
    {
    }
    void Popup(TControl*, TzpSkinData*, bool upward, TMenuItem* items, const TRect& rect, int) override
    {
        calls.push_back({items, rect, upward});
        open = true;
    }
    bool Visible() const override { return open; }
    int Levels() const override { return open ? 1 : 0; }
    void CloseAll() override
    {
        if (!open)
            return;
        open = false;
        SendMessage(m_form.Form()->Handle(), WM_CLOSESKINMENUS, 0, 0);
    }
    void KeyDown(WORD) override { }

    std::vector<Call> calls;
    bool open = false;

private:
    TzpZephraForm& m_form;
};

std::unique_ptr<TBitmap> SolidBitmap(int w, int h, TColor color, uint8_t alpha = 255)
{
    Bitmap pixels(w, h, PixelFormat::Bgra32);
    pixels.Fill(color, alpha);
    auto b = std::make_unique<TBitmap>();
    b->SetImage(std::move(pixels));
    return b;
}

class CaptionSmallButtons : public FormCoreFixture {
protected:
    CaptionSmallButtons()
    {
        m_previousFactory = SetPopupEngineFactory([this](TzpZephraForm& f) {
            auto e = std::make_unique<RecordingEngine>(f);
            engine = e.get();
            return e;
        });
    }
    ~CaptionSmallButtons() override { SetPopupEngineFactory(std::move(m_previousFactory)); }

    // A skinned form with two 16 x 16 quick buttons (red, green); the second opens popup.
    void MakeQuickForm(const std::string& skin, bool layeredBorders = false)
    {
        MakeForm(skin, 500, 400, layeredBorders);
        images = new TImageList(form);
        images->Add(*SolidBitmap(16, 16, kImageA), nullptr);
        images->Add(*SolidBitmap(16, 16, kImageB), nullptr);
        popup = new TPopupMenu(form);
        for (const char* caption : {"One", "Two"}) {
            auto* item = new TMenuItem(popup);
            item->SetCaption(caption);
            popup->Items()->Add(item);
        }
        TzpQuickButtonItem* first = zf->QuickButtons()->Add();
        first->SetImageIndex(0);
        first->OnClick = [this](TObject*) { ++clicks; };
        TzpQuickButtonItem* second = zf->QuickButtons()->Add();
        second->SetImageIndex(1);
        second->SetPopupMenu(popup);
        zf->SetQuickImageList(images);
        ASSERT_NE(Caption(), nullptr);
        ASSERT_FALSE(Caption()->Quick.Empty());
    }
    TzpSkinCaptionObject* Caption() const
    {
        for (auto& o : zf->ActiveObjects)
            if (auto* c = dynamic_cast<TzpSkinCaptionObject*>(o.get()))
                return c;
        return nullptr;
    }
    // Quick button i in window coordinates.
    TRect QuickRect(int i) const
    {
        const TzpSkinCaptionObject* c = Caption();
        return c->Quick.buttons[size_t(i)].Translated(c->ObjectRect.left, c->ObjectRect.top);
    }
    TPoint QuickCentre(int i) const
    {
        const TRect r = QuickRect(i);
        return Screen({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }

    RecordingEngine* engine = nullptr;
    TImageList* images = nullptr;
    TPopupMenu* popup = nullptr;
    int clicks = 0;

private:
    TzpPopupEngineFactory m_previousFactory;
};

// ---- quick buttons -----------------------------------------------------------------------------

TEST_F(CaptionSmallButtons, QuickButtonsShowTheirImagesWithHoverAndPressLooks)
{
    for (const char* skin : {"obsidian", "glacier", "classic"}) {
        SCOPED_TRACE(skin);
        MakeQuickForm(skin);
        const TRect a = QuickRect(0), b = QuickRect(1);
        EXPECT_LT(a.right, b.left) << "side by side";
        // At rest: the images on the caption, no face around them.
        EXPECT_EQ(screen.PixelAt(QuickCentre(0)), kImageA);
        EXPECT_EQ(screen.PixelAt(QuickCentre(1)), kImageB);
        EXPECT_NE(screen.PixelAt(Screen({a.left + 1, a.top + 1})), kHotFace);

        screen.MoveTo(QuickCentre(0));
        EXPECT_EQ(Caption()->HotQuickButton, 0);
        EXPECT_EQ(screen.PixelAt(Screen({a.left + 1, a.top + 1})), kHotFace);
        EXPECT_NE(screen.PixelAt(Screen({b.left + 1, b.top + 1})), kHotFace);

        screen.Press(QuickCentre(0));
        EXPECT_EQ(screen.PixelAt(Screen({a.left + 1, a.top + 1})), kDownFace);
        // Pressed, the image sits a pixel lower and further right.
        EXPECT_EQ(screen.PixelAt(Screen({a.left + 3, a.top + 3})), kDownFace);
        EXPECT_EQ(screen.PixelAt(Screen({a.left + 4, a.top + 4})), kImageA);
        screen.Release(QuickCentre(0));
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(screen.PixelAt(Screen({a.left + 1, a.top + 1})), kHotFace);

        // Leaving the caption drops the hover.
        screen.MoveTo(Screen({form->Width() / 2, form->Height() / 2}));
        EXPECT_EQ(Caption()->HotQuickButton, -1);
        EXPECT_NE(screen.PixelAt(Screen({a.left + 1, a.top + 1})), kHotFace);
        Application->Reset();
        clicks = 0;
    }
}

// The first and last columns of row where the two pictures differ.
std::pair<int, int> ChangedColumns(const Bitmap& a, const Bitmap& b, TPoint origin, const TRect& row)
{
    int first = -1, last = -1;
    for (int x = row.left; x < row.right; ++x)
        for (int y = row.top; y < row.bottom; ++y)
            if (a.GetPixel(origin.x + x, origin.y + y) != b.GetPixel(origin.x + x, origin.y + y)) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

TEST_F(CaptionSmallButtons, CaptionTextMovesRightOfTheButtonsAndIsCentred)
{
    MakeQuickForm("obsidian");
    form->SetCaption("");
    const Bitmap without = screen.Capture();
    form->SetCaption("Quick");
    const Bitmap with = screen.Capture();
    TzpSkinCaptionObject* c = Caption();
    const TRect text = c->TextRect().Translated(c->ObjectRect.left, c->ObjectRect.top);
    EXPECT_GE(text.left, QuickRect(1).right + 5);
    const auto [first, last] = ChangedColumns(without, with, Screen({0, 0}), c->ObjectRect);
    ASSERT_GE(first, 0) << "caption text drawn";
    EXPECT_GE(first, QuickRect(1).right) << "no text over the buttons";
    // Centred in what is left of the caption, whatever the skin's alignment.
    EXPECT_NEAR((first + last + 1) / 2, (text.left + text.right) / 2, 3);

    // Without the image list the buttons go and the text takes its place again.
    const int firstButtonRight = QuickRect(0).right;
    zf->SetQuickImageList(nullptr);
    EXPECT_TRUE(c->Quick.Empty());
    EXPECT_LT(c->TextRect().left + c->ObjectRect.left, firstButtonRight);
}

TEST_F(CaptionSmallButtons, PressOpensThePopupBelowTheButtonUntilItCloses)
{
    MakeQuickForm("obsidian");
    ASSERT_NE(zf->SkinMenu(), nullptr);
    int popups = 0;
    popup->OnPopup = [&](TObject*) { ++popups; };
    screen.MoveTo(QuickCentre(1));
    screen.Press(QuickCentre(1));
    ASSERT_EQ(engine->calls.size(), 1u);
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(engine->calls[0].items, popup->Items());
    EXPECT_FALSE(engine->calls[0].upward);
    const TRect b = QuickRect(1);
    EXPECT_EQ(engine->calls[0].rect, TRect(Screen(b.TopLeft()), Screen(b.BottomRight())));
    screen.Release(QuickCentre(1));
    // Held down while the popup shows.
    EXPECT_EQ(Caption()->PressedQuickButton, 1);
    EXPECT_TRUE(zf->MenuOpen());
    EXPECT_EQ(screen.PixelAt(Screen({b.left + 1, b.top + 1})), kDownFace);
    engine->CloseAll();
    EXPECT_EQ(Caption()->PressedQuickButton, -1);
    EXPECT_FALSE(zf->MenuOpen());
    EXPECT_NE(screen.PixelAt(Screen({b.left + 1, b.top + 1})), kDownFace);

    // The menu freed: the button no longer names it, and a press opens nothing.
    delete popup;
    EXPECT_EQ(zf->QuickButtons()->Items(1)->PopupMenu(), nullptr);
    screen.Click(QuickCentre(1));
    EXPECT_EQ(engine->calls.size(), 1u);
}

TEST_F(CaptionSmallButtons, DividerAfterTheButtonsWhenTheSkinHasOne)
{
    MakeQuickForm("obsidian");
    TzpSkinCaptionObject* c = Caption();
    // The sample skins have no divider: a strip of the frame picture's client part stands in.
    const Bitmap& picture = c->ActivePicture ? *c->ActivePicture : skinData->Picture();
    const TRect client = skinData->FormInfo().clientrect;
    const TRect source = TRect::FromSize(client.left + 2, client.top + 2, 3, 14);
    ASSERT_TRUE(picture.Bounds().Contains(source));
    const_cast<TzpDataSkinCaption&>(c->Caption()).dividerrect = source;
    for (bool show : {true, false}) {
        SCOPED_TRACE(show);
        zf->QuickButtonsShowDivider = show;
        zf->QuickButtonsChanged();
        if (!show) {
            EXPECT_TRUE(c->Quick.divider.IsEmpty());
            EXPECT_EQ(c->Quick.textLeft, c->Quick.end + 5);
            continue;
        }
        const TRect d = c->Quick.divider;
        ASSERT_EQ(d.Size(), source.Size());
        EXPECT_EQ(d.left, c->Quick.end + 3);
        EXPECT_EQ(c->Quick.textLeft, d.right + 5);
        const TPoint mid {d.Width() / 2, d.Height() / 2};
        EXPECT_EQ(screen.PixelAt(Screen(d.TopLeft() + c->ObjectRect.TopLeft() + mid)),
            picture.GetPixel(source.left + mid.x, source.top + mid.y));
    }
}

// Images changed after the list was given to the form show at once: the form follows the list's
// changes beside any other listener, and listeners and list may go in either order.
TEST_F(CaptionSmallButtons, ImagesChangedAfterTheListWasGivenShowAtOnce)
{
    MakeQuickForm("obsidian");
    ProcessMessages();
    ASSERT_EQ(screen.PixelAt(QuickCentre(0)), kImageA);
    int heard = 0;
    TChangeLink other;
    other.OnChange = [&](TObject*) { ++heard; };
    other.Follow(images);
    {
        TChangeLink gone; // goes before the list
        gone.Follow(images);
    }
    images->Clear();
    images->Add(*SolidBitmap(16, 16, kImageB), nullptr);
    images->Add(*SolidBitmap(16, 16, kImageA), nullptr);
    ProcessMessages();
    EXPECT_EQ(screen.PixelAt(QuickCentre(0)), kImageB);
    EXPECT_EQ(screen.PixelAt(QuickCentre(1)), kImageA);
    EXPECT_EQ(heard, 3);
    delete images; // the list goes before its listeners
    images = nullptr;
    EXPECT_EQ(other.Sender(), nullptr);
    EXPECT_EQ(zf->QuickImageList(), nullptr);
}

TEST_F(CaptionSmallButtons, DisabledAndHiddenButtons)
{
    MakeQuickForm("obsidian");
    TzpQuickButtonItem* first = zf->QuickButtons()->Items(0);
    first->SetEnabled(false);
    screen.Click(QuickCentre(0));
    EXPECT_EQ(clicks, 0) << "a disabled button takes no click";
    first->SetVisible(false);
    EXPECT_TRUE(Caption()->Quick.buttons[0].IsEmpty());
    // The green one moves to where the red one was.
    EXPECT_EQ(screen.PixelAt(QuickCentre(1)), kImageB);
    EXPECT_EQ(QuickRect(1).left, Caption()->BaseTextRect().left + Caption()->ObjectRect.left + 5);
}

TEST_F(CaptionSmallButtons, PressAmongTheButtonsDoesNotMoveTheForm)
{
    MakeQuickForm("obsidian");
    const TRect a = QuickRect(0), b = QuickRect(1);
    const TRect caption = Caption()->ObjectRect;
    const int midY = (a.top + a.bottom) / 2;
    // On a button, and in the gap between the two: the buttons' part of the caption.
    for (TPoint p :
        {TPoint {(a.left + a.right) / 2, midY}, TPoint {a.right, midY}, TPoint {b.right - 1, midY}}) {
        SCOPED_TRACE(p.x);
        EXPECT_NE(HitAt(p), HTCAPTION);
        const TPoint before {form->Left(), form->Top()};
        screen.Drag(Screen(p), Screen({p.x + 40, p.y + 30}));
        EXPECT_EQ(TPoint(form->Left(), form->Top()), before);
    }
    // Right of the last button the caption moves the form as ever.
    const TPoint free {(b.right + caption.right) / 2, midY};
    ASSERT_EQ(HitAt(free), HTCAPTION);
    const TPoint before {form->Left(), form->Top()};
    screen.Drag(Screen(free), Screen({free.x + 40, free.y + 30}));
    EXPECT_EQ(TPoint(form->Left(), form->Top()), TPoint(before.x + 40, before.y + 30));
}

TEST_F(CaptionSmallButtons, QuickButtonsInTheCaptionOfAFullLayeredBorder)
{
    MakeQuickForm("glacier", true);
    ASSERT_TRUE(zf->LayeredFullBorderShown());
    // The border's top band carries the caption: its window's origin is the band's.
    const TRect top = GetWindowRect(zf->LayerBorder()->TopWindow()->Handle());
    auto onBand = [&](int i) {
        const TRect r = QuickRect(i);
        return TPoint(top.left + (r.left + r.right) / 2, top.top + (r.top + r.bottom) / 2);
    };
    ASSERT_EQ(WindowFromPoint(onBand(0)), zf->LayerBorder()->TopWindow()->Handle());
    // What the border presents: the band's own pixels (straight colour, alpha in the top byte).
    const TRect a = QuickRect(0);
    auto band = [&](int x, int y) { return zf->LayerBorder()->TopBand()->GetPixel(x, y); };
    EXPECT_EQ(band(a.left + 11, a.top + 11), 0xFFFF0000u) << "the red image, opaque on the glass";
    EXPECT_NE(band(a.left + 1, a.top + 1), 0xFFC1D4F3u);
    screen.MoveTo(onBand(0));
    EXPECT_EQ(Caption()->HotQuickButton, 0);
    EXPECT_EQ(band(a.left + 1, a.top + 1), 0xFFC1D4F3u) << "the hover face, opaque";
    const TPoint formAt {form->Left(), form->Top()};
    // Object events carry the point in the coordinates of the rectangle they carry, as on the
    // plain frame.
    TPoint eventAt {-1, -1};
    TRect eventRect;
    zf->OnMouseDownEvent = [&](const std::string&, int x, int y, TRect r, TMouseButton) {
        eventAt = {x, y};
        eventRect = r;
    };
    screen.Click(onBand(0));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(eventAt, onBand(0) - top.TopLeft());
    EXPECT_TRUE(eventRect.Contains(eventAt));
    zf->OnMouseDownEvent = nullptr;
    screen.Drag(onBand(0), onBand(0) + TPoint(30, 20));
    EXPECT_EQ(TPoint(form->Left(), form->Top()), formAt) << "a press on a quick button moves nothing";
    screen.MoveTo(onBand(1));
    screen.Press(onBand(1));
    ASSERT_EQ(engine->calls.size(), 1u);
    const TRect b = QuickRect(1);
    EXPECT_EQ(engine->calls[0].rect.TopLeft(), top.TopLeft() + b.TopLeft());
    screen.Release(onBand(1));
    engine->CloseAll();
    EXPECT_EQ(Caption()->PressedQuickButton, -1);
}

TEST_F(CaptionSmallButtons, QuickButtonsReadFromAFormResource)
{
    static constexpr const char* kText = R"(object QuickForm: TForm
  Caption = 'Quick'
  object Images1: TImageList
  end
  object Popup1: TPopupMenu
  end
  object zpZephraForm1: TzpZephraForm
    QuickButtons = <
      item
        ImageIndex = 1
        Hint = 'Save'
        PopupMenu = Popup1
        OnClick = SaveClick
      end
      item
        Visible = False
      end>
    QuickImageList = Images1
    QuickButtonsShowHint = True
  end
end
)";
    RegisterClass<TzpZephraForm>();
    TForm* f = Application->CreateForm<TForm>();
    f->Handlers().Add<TNotifyEvent>("SaveClick", [this](TObject*) { ++clicks; });
    f->ReadResource(kText, "QuickForm");
    auto* component = FindSkinFormComponent(f);
    ASSERT_NE(component, nullptr);
    ASSERT_EQ(component->QuickButtons()->Count(), 2);
    TzpQuickButtonItem* item = component->QuickButtons()->Items(0);
    EXPECT_EQ(item->ImageIndex(), 1);
    EXPECT_EQ(item->Hint(), "Save");
    EXPECT_EQ(item->PopupMenu(), f->FindComponent("Popup1"));
    ASSERT_TRUE(item->OnClick);
    item->OnClick(item);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(component->QuickButtons()->Items(1)->Visible());
    EXPECT_EQ(component->QuickImageList(), f->FindComponent("Images1"));
    EXPECT_TRUE(component->QuickButtonsShowHint);
    // The image list goes: the form lets it go.
    delete f->FindComponent("Images1");
    EXPECT_EQ(component->QuickImageList(), nullptr);
}

// ---- the small icon ------------------------------------------------------------------------------

TEST_F(CaptionSmallButtons, CaptionIconIsTheFormsElseTheApplicationsElseTheDefault)
{
    const Bitmap defaultIcon = ScaleIconImage(SystemIconImage(IDI_APPLICATION), SmallIconMetrics());
    struct Case {
        const char* what;
        bool formIcon, appIcon;
    } cases[] = {
        {"the form's own", true, true},
        {"the application's", false, true},
        {"the default", false, false},
    };
    for (const char* skin : {"obsidian", ""}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(skin) + ": " + c.what);
            MakeForm(skin);
            zf->SetShowIcon(true);
            if (c.appIcon)
                Application->Icon()->Assign(*SolidBitmap(32, 32, clBlue));
            if (c.formIcon)
                form->Icon()->Assign(*SolidBitmap(32, 32, kImageB));
            const TRect r = ButtonRect(zpcmSysMenu);
            EXPECT_EQ(r.Size(), SmallIconMetrics());
            // An inner pixel of the default icon's white client area, or the solid icons' colour.
            const TPoint probe {8, 12};
            const TColor expected = c.formIcon ? kImageB
                : c.appIcon                    ? clBlue
                                               : defaultIcon.GetPixel(probe.x, probe.y);
            EXPECT_EQ(screen.PixelAt(Screen(r.TopLeft() + probe)), expected);
            // The window's own icons (the task bar's) come from the same choice, big and small.
            const Bitmap* small = GetWindowIcon(form->Handle(), ICON_SMALL);
            const Bitmap* big = GetWindowIcon(form->Handle(), ICON_BIG);
            ASSERT_TRUE(small && big);
            EXPECT_EQ(small->GetPixel(probe.x, probe.y), expected);
            EXPECT_EQ(big->Width(), 32);
            const Bitmap defaultBig = ScaleIconImage(SystemIconImage(IDI_APPLICATION), {32, 32});
            EXPECT_EQ(big->GetPixel(2 * probe.x, 2 * probe.y),
                c.formIcon || c.appIcon ? expected : defaultBig.GetPixel(2 * probe.x, 2 * probe.y));
            Application->Reset();
        }
    }
}

TEST_F(CaptionSmallButtons, IconChangeShowsAtOnceAndSmallIconScalesWithAlpha)
{
    MakeForm("glacier");
    zf->SetShowIcon(true);
    const TRect r = ButtonRect(zpcmSysMenu);
    form->Icon()->Assign(*SolidBitmap(48, 48, kImageA));
    EXPECT_EQ(screen.PixelAt(Screen(r.TopLeft() + TPoint(8, 8))), kImageA);
    form->Icon()->Assign(*SolidBitmap(48, 48, kImageB));
    EXPECT_EQ(screen.PixelAt(Screen(r.TopLeft() + TPoint(8, 8))), kImageB);

    // A see-through icon leaves the caption showing; a 2 x 2 checker of opaque and clear halves
    // the alpha and keeps the colour.
    Bitmap checker(32, 32, PixelFormat::Bgra32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            checker.SetPixel32(x, y, (x + y) % 2 ? 0xFFFF0000u : 0x00000000u);
    const Bitmap small = ScaleIconImage(checker, {16, 16});
    EXPECT_EQ(small.GetPixel(5, 5), TColor(0x0000FF)) << "colour of the opaque half";
    EXPECT_EQ(small.Scanline(5)[5 * 4 + 3], 128);
}

// ---- a caption button that owns a menu ---------------------------------------------------------

TEST_F(CaptionSmallButtons, MenuButtonOpensItsOwnMenuAndComesUpWhenItCloses)
{
    for (bool upward : {false, true}) {
        SCOPED_TRACE(upward ? "upward" : "downward");
        MakeForm("obsidian");
        auto* menu = new TPopupMenu(form);
        auto* item = new TMenuItem(menu);
        item->SetCaption("Only");
        menu->Items()->Add(item);
        // A plain button of the skin's look, put in the middle of the caption.
        const int index = skinData->FindSkinObject("rollupbutton");
        ASSERT_GE(index, 0);
        auto button = std::make_unique<TzpSkinButtonObject>(zf, skinData->SkinObjects()[size_t(index)].get());
        TzpSkinButtonObject* b = button.get();
        b->MenuItem = menu->Items();
        b->PopupUp = upward;
        const TRect caption = zf->Layout().caption;
        const int cx = (caption.left + caption.right) / 2;
        b->ObjectRect = TRect(cx, caption.top + 2, cx + 20, caption.top + 18);
        zf->ActiveObjects.insert(zf->ActiveObjects.begin(), std::move(button));
        const TPoint centre = Screen({cx + 10, caption.top + 10});

        screen.MoveTo(centre);
        screen.Press(centre);
        ASSERT_EQ(engine->calls.size(), 1u);
        EXPECT_EQ(engine->calls[0].items, menu->Items()) << "its own menu, not the system menu";
        EXPECT_EQ(engine->calls[0].upward, upward);
        EXPECT_EQ(engine->calls[0].rect,
            TRect(Screen(b->ObjectRect.TopLeft()), Screen(b->ObjectRect.BottomRight())));
        screen.Release(centre);
        EXPECT_TRUE(b->Down) << "down while its menu shows";
        engine->CloseAll();
        EXPECT_FALSE(b->Down);
        EXPECT_FALSE(zf->MenuOpen());
        // An item without children opens nothing and leaves the button up.
        b->MenuItem = item;
        screen.Click(centre);
        EXPECT_EQ(engine->calls.size(), 1u);
        EXPECT_FALSE(b->Down);
        Application->Reset();
    }
}

} // namespace
} // namespace zp::test
