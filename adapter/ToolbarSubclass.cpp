// The adapter's tool bar:
//   1. what a button is, read from the bar's messages
//   2. a button face in the speed-button look, with its drop-down arrow
//   3. images (grey when disabled) and captions
//   4. the member: messages and painting
#include "adapter/ToolbarSubclass.h"

#include "adapter/ButtonFamily.h"
#include "adapter/Mantler.h"
#include "adapter/SkinLookup.h"
#include "controls/looks/SkinPart.h"
#include "graphics/Arrow.h"
#include "platform/comctl/ToolBar.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/ControlMessages.h"
#include "platform/vcl/PlainLook.h"
#include "platform/win/Windows.h"
#include "skin/zpSkinData.h"

#include <string>

namespace zp {

namespace {

constexpr int kArrowWidth = 13; // the drop-down part of a button
constexpr TColor kGreyKey = TColor(0x007F007F); // stands for "no image here" in a greyed image

// ---- 1. A button, read from the bar ------------------------------------------------------------

struct ToolButtonInfo {
    int image = -1;
    BYTE state = 0;
    BYTE style = 0;
    std::string caption;
};

// Button index of wnd, or nothing when the bar does not answer for it.
bool ReadButton(HWND wnd, int index, ToolButtonInfo& out)
{
    TBBUTTON tb;
    if (!SendMessage(wnd, TB_GETBUTTON, WPARAM(index), reinterpret_cast<LPARAM>(&tb)))
        return false;
    char text[300] = {};
    TBBUTTONINFOA info;
    info.cbSize = kTBBUTTONINFOSize32;
    // By index: separators (and the buttons of some bars) share one command identifier.
    info.dwMask = TBIF_IMAGE | TBIF_TEXT | TBIF_STATE | TBIF_STYLE | TBIF_BYINDEX;
    info.pszText = text;
    info.cchText = int(sizeof text);
    if (SendMessage(wnd, TB_GETBUTTONINFOA, WPARAM(index), reinterpret_cast<LPARAM>(&info)) < 0)
        return false;
    out.image = info.iImage;
    out.state = info.fsState;
    out.style = tb.fsStyle;
    out.caption = text;
    return true;
}

// ---- 2. A button face ------------------------------------------------------------------------

struct ButtonSkin {
    const TzpDataSkinButtonControl* d = nullptr;
    const Bitmap* picture = nullptr;
    bool useSkinSize = false;
};

// The face of a button (or of its arrow part, arrow) over r; the DC's text colour becomes the
// colour of the state drawn.
void DrawToolButton(
    DC& dc, const ButtonSkin& skin, const TRect& r, bool arrow, bool flat, bool down, bool hot)
{
    const TzpDataSkinButtonControl* d = skin.d;
    if (!d)
        return;
    const TRect* source = nullptr;
    TColor color;
    if (down && !d->downskinrect.IsEmpty()) {
        source = &d->downskinrect;
        color = d->downfontcolor;
    } else if ((!down && !hot) || d->activeskinrect.IsEmpty()) {
        // A flat bar shows its buttons only when they are hot or down.
        source = flat ? nullptr : &d->skinrect;
        color = d->fontcolor;
    } else {
        source = &d->activeskinrect;
        color = d->activefontcolor;
    }
    dc.SetTextColor(color);
    if (source && skin.picture && r.Width() > 0 && r.Height() > 0) {
        Bitmap face(r.Width(), r.Height(), PixelFormat::Bgr24);
        ComposeStateImage(
            PartGeometryOf(*d), skin.useSkinSize, r.Width(), r.Height(), *source, *skin.picture, face);
        dc.DrawBitmap(r.TopLeft(), face);
    }
    if (!arrow)
        return;
    const TRect a {r.right - kArrowWidth, r.top, r.right, r.bottom};
    if (d->menumarkerrect.IsEmpty() || !skin.picture) {
        DrawArrow(dc, a, color, zpadDown);
        return;
    }
    const TRect& marker = down && !d->menumarkerdownrect.IsEmpty() ? d->menumarkerdownrect
        : !hot                                                     ? d->menumarkerrect
        : !d->menumarkeractiverect.IsEmpty()                       ? d->menumarkeractiverect
                                                                   : d->menumarkerrect;
    const TPoint at {
        a.left + a.Width() / 2 - marker.Width() / 2, a.top + a.Height() / 2 - marker.Height() / 2 + 1};
    DrawPicturePart(dc, at, *skin.picture, marker, true, d->menumarkertransparentcolor);
}

// ---- 3. Images and captions ------------------------------------------------------------------

// Image index of list, grey (the luminance 61 red, 174 green, 21 blue out of 256) where it shows.
void DrawGreyImage(DC& dc, HIMAGELIST list, int index, TPoint at, int width, int height)
{
    Bitmap grey(width, height, PixelFormat::Bgr24);
    grey.Fill(kGreyKey);
    {
        DC onGrey(&grey);
        ImageList_Draw(list, index, &onGrey, 0, 0, ILD_TRANSPARENT);
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const TColor c = grey.GetPixel(x, y);
            if (c == kGreyKey)
                continue;
            const uint32_t v = uint32_t(c);
            const uint32_t g = (61 * (v & 0xFF) + 174 * ((v >> 8) & 0xFF) + 21 * ((v >> 16) & 0xFF)) / 256;
            grey.SetPixel(x, y, TColor(g | g << 8 | g << 16));
        }
    DrawBitmapKeyed(dc, at, grey, kGreyKey);
}

// The bar's font: what the bar answers to WM_GETFONT, else the control's.
std::shared_ptr<const Font> BarFont(HWND wnd, const TControl* control)
{
    if (auto font = KeepFont(reinterpret_cast<HFONT>(SendMessage(wnd, WM_GETFONT, 0, 0))))
        return font;
    return control ? control->Font()->Handle() : nullptr;
}

} // namespace

// ---- 4. The member ---------------------------------------------------------------------------

TzpaToolbarSubclass::TzpaToolbarSubclass() { m_trackMouse = true; }

const TzpaSubclassClass& TzpaToolbarSubclass::Class()
{
    return SubclassClassFor<TzpaToolbarSubclass>("TzpaToolbarSubclass");
}

const TzpaMessageTable& TzpaToolbarSubclass::Messages() const
{
    static const TzpaMessageTable table = [] {
        TzpaMessageTable t = BarMessages();
        t.On(CN_NOTIFY, &TzpaToolbarSubclass::CNNotify)
            .On(CM_MOUSEENTER, &TzpaToolbarSubclass::CMMouseEnter)
            .On(CM_MOUSELEAVE, &TzpaToolbarSubclass::CMMouseLeave)
            .On(WM_MOUSEMOVE, &TzpaToolbarSubclass::WMMouseMove);
        return t;
    }();
    return table;
}

bool TzpaToolbarSubclass::MouseInBar() const { return m_mouseIn && IsMouseIn(); }

void TzpaToolbarSubclass::ResetDropDown()
{
    m_dropDownButton = -1;
    Repaint();
}

// The bar shows the menu of a drop-down button inside this call and returns once it closed: the
// button looks dropped for as long as the menu is open.
void TzpaToolbarSubclass::CNNotify(TMessage& message)
{
    const auto* header = reinterpret_cast<const NMHDR*>(message.LParam);
    const HWND wnd = Window();
    if (!header || header->code != TBN_DROPDOWN || !wnd || header->hwndFrom != wnd)
        return;
    const auto* note = reinterpret_cast<const NMTOOLBAR*>(message.LParam);
    m_dropDownButton = int(SendMessage(wnd, TB_COMMANDTOINDEX, WPARAM(note->iItem), 0));
    Repaint();
    UpdateWindow(wnd);
    CallPrevious(message);
    // A command of the menu may have ended the bar: then nothing is left to show.
    if (Window() == wnd && IsWindow(wnd))
        ResetDropDown();
    else
        m_dropDownButton = -1;
    SetHandled(true);
}

void TzpaToolbarSubclass::CMMouseEnter(TMessage& message)
{
    CallPrevious(message);
    m_mouseIn = true;
    Repaint();
    SetHandled(true);
}

// The framework's bar hears the mouse leave when it moves onto one of the bar's own buttons
// (controls of their own): the mouse is out only when it is off the bar's window.
void TzpaToolbarSubclass::CMMouseLeave(TMessage& message)
{
    CallPrevious(message);
    const HWND wnd = Window();
    m_mouseIn = wnd && WindowFromPoint(GetCursorPos()) == wnd;
    Repaint();
    SetHandled(true);
}

void TzpaToolbarSubclass::WMMouseMove(TMessage& message)
{
    const HWND wnd = Window();
    if (!wnd)
        return;
    const TPoint p = LParamToPoint(message.LParam);
    m_mouseIn = ClientBounds().Contains(p);
    int found = -1;
    const int count = int(SendMessage(wnd, TB_BUTTONCOUNT, 0, 0));
    for (int i = 0; i < count && found < 0; ++i) {
        TRect r;
        if (SendMessage(wnd, TB_GETITEMRECT, WPARAM(i), reinterpret_cast<LPARAM>(&r)) && r.Contains(p))
            found = i;
    }
    if (found >= 0 && found != m_hotButton) {
        m_hotButton = found;
        Repaint();
    } else if (found < 0 && m_hotButton >= 0) {
        m_hotButton = -1;
        Repaint();
    }
    // The bar tracks its own hot button and held press: the message goes on.
}

void TzpaToolbarSubclass::Paint(TCanvas& canvas)
{
    if (!CanPaint(canvas))
        return;
    const HWND wnd = Window();
    HDC dc = canvas.Handle();
    const TzpSkinData* skin = SkinData();
    const TzpaMantler* adapter = Adapter();
    const DWORD barStyle = DWORD(SendMessage(wnd, TB_GETSTYLE, 0, 0));
    // A bar that draws its own background hears its erase first.
    if (barStyle & TBSTYLE_CUSTOMERASE)
        SendMessage(wnd, WM_ERASEBKGND, 0, 0);
    const TzpSkinColors& colors = skin->SkinColors();
    FillBar(*dc, adapter->ToolBarSkinDataName());

    ButtonSkin look;
    look.d = FindDescription<TzpDataSkinButtonControl>(skin, adapter->SpeedButtonSkinDataName());
    look.picture = look.d ? DescriptionPicture(*skin, *look.d) : nullptr;
    look.useSkinSize = adapter->SpeedButtonUseSkinSize();

    HIMAGELIST images = reinterpret_cast<HIMAGELIST>(SendMessage(wnd, TB_GETIMAGELIST, 0, 0));
    int iw = 0, ih = 0;
    if (!ImageList_GetIconSize(images, &iw, &ih))
        images = nullptr;
    const int imageCount = images ? ImageList_GetImageCount(images) : 0;
    const bool flat = barStyle & TBSTYLE_FLAT;
    const bool list = barStyle & TBSTYLE_LIST;
    const bool barEnabled = IsWindowEnabled(wnd);
    const bool mouseIn = MouseInBar();
    const TColor textColor = Control() ? Control()->Font()->Color() : colors.cbtntext;

    const int level = dc->SaveDC();
    dc->SetFont(BarFont(wnd, Control()));
    dc->SetBkMode(TRANSPARENT);
    const int count = int(SendMessage(wnd, TB_BUTTONCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        ToolButtonInfo b;
        TRect R;
        if (!ReadButton(wnd, i, b) || (b.state & TBSTATE_HIDDEN)
            || !SendMessage(wnd, TB_GETITEMRECT, WPARAM(i), reinterpret_cast<LPARAM>(&R)) || R.IsEmpty())
            continue;
        const bool enabled = (b.state & TBSTATE_ENABLED) && barEnabled;
        const bool down = b.state & (TBSTATE_CHECKED | TBSTATE_PRESSED);
        const bool hot = enabled && !down
            && ((i == m_hotButton && mouseIn) || (i == m_dropDownButton && (b.style & BTNS_DROPDOWN)));
        dc->SetTextColor(enabled ? textColor : colors.cbtnshadow);

        if (b.style & BTNS_CHECK) {
            DrawToolButton(*dc, look, R, false, flat, down, hot);
        } else if (b.style & BTNS_WHOLEDROPDOWN) {
            DrawToolButton(*dc, look, R, true, flat, down, hot);
            R.right -= kArrowWidth;
        } else if (b.style & BTNS_DROPDOWN) {
            const TRect face {R.left, R.top, R.right - kArrowWidth, R.bottom};
            const TRect arrow {R.right - kArrowWidth, R.top, R.right, R.bottom};
            if (i == m_dropDownButton) {
                DrawToolButton(*dc, look, face, false, flat, false, true);
                DrawToolButton(*dc, look, arrow, true, flat, true, hot);
            } else {
                DrawToolButton(*dc, look, face, false, flat, down, hot);
                DrawToolButton(*dc, look, arrow, true, flat, down, hot);
            }
            R.right -= kArrowWidth;
        } else if (b.style & BTNS_SEP) {
            const int c = R.left + R.Width() / 2;
            TRect line {c - 1, R.top, c + 1, R.bottom};
            Frame3D(canvas, line, colors.cbtnshadow, colors.cbtnhighlight, 1);
            continue;
        } else {
            DrawToolButton(*dc, look, R, false, flat, down, hot);
        }
        if (!enabled)
            dc->SetTextColor(colors.cbtnshadow);

        const bool hasImage = images && b.image >= 0 && b.image < imageCount;
        TPoint imageAt {R.left + R.Width() / 2 - iw / 2, R.top + R.Height() / 2 - ih / 2};
        if (!b.caption.empty()) {
            TRect measured = R;
            dc->DrawText(b.caption, measured, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
            const int tw = measured.Width(), th = measured.Height();
            TRect T = TRect::FromSize(R.left + (R.Width() - tw) / 2, R.top + (R.Height() - th) / 2, tw, th);
            // A list bar puts the caption at the image's right, the others below it.
            if (list) {
                T.Translate(iw / 2, 0);
                imageAt.x -= tw / 2;
            } else if (hasImage) {
                T.Translate(0, ih / 2);
                imageAt.y -= th / 2;
            }
            dc->DrawText(b.caption, T, DT_WORDBREAK | DT_CENTER);
        }
        if (hasImage) {
            if (enabled)
                ImageList_Draw(images, b.image, dc, imageAt.x, imageAt.y, ILD_TRANSPARENT);
            else
                DrawGreyImage(*dc, images, b.image, imageAt, iw, ih);
        }
    }
    dc->RestoreDC(level);
}

} // namespace zp
