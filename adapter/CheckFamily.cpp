/*
 * Implements the member shared by check box and radio button, and its picture helpers. Paint draws
 * the parent's image, then the state's picture chosen by CheckImageRect, then the caption beside
 * it, with a dotted frame when focused. Derived members supply only the description name and
 * whether a grayed state exists; CheckState reads the grayed state as checked where there is none.
 * The handlers let the control act on keys, clicks and BM_SETCHECK, then repaint or invalidate so
 * the skin's look is what shows.
 */
#include "adapter/CheckFamily.h"

#include "adapter/AdapterMessages.h"
#include "adapter/ButtonFamily.h"
#include "adapter/ParentImage.h"
#include "controls/looks/CheckLook.h"
#include "controls/looks/SkinPart.h"
#include "platform/comctl/Button.h"
#include "platform/stdctrls/StdTypes.h"
#include "platform/vcl/Canvas.h"
#include "platform/win/Windows.h"
#include "skin/SkinControls.h"
#include "skin/zpSkinData.h"

namespace zp {

namespace {

void DrawCheck(int x, int y, const Bitmap& picture, TCanvas& target, const TRect& source, bool bright)
{
    if (HDC dc = target.Handle())
        DrawCheckPicture(*dc, picture, TzpCheckPicture {source, bright}, {x, y});
}

// The gap between the check picture and the caption.
constexpr int kCaptionGap = 5;

} // namespace

void DrawCheckImage(int x, int y, const Bitmap& picture, TCanvas& target, const TRect& source)
{
    DrawCheck(x, y, picture, target, source, false);
}

void DrawCheckImageBright(int x, int y, const Bitmap& picture, TCanvas& target, const TRect& source)
{
    DrawCheck(x, y, picture, target, source, true);
}

TRect CheckImageRect(
    const TzpDataSkinCheckRadioControl& d, int checkState, bool mouseIn, bool enabled, bool& brighten)
{
    // Grayed uses the checked rectangles and only sets brighten, so it draws as the checked
    // picture brightened.
    brighten = checkState == BST_INDETERMINATE;
    const bool checked = checkState == BST_CHECKED || checkState == BST_INDETERMINATE;
    const TRect& plain = checked ? d.checkimagerect : d.uncheckimagerect;
    const TRect& disabled = checked ? d.unenabledcheckimagerect : d.unenableduncheckimagerect;
    const TRect& active = checked ? d.activecheckimagerect : d.activeuncheckimagerect;
    // Disabled outranks mouse in: a disabled box under the mouse shows its disabled picture where
    // one is given, else the plain one, never the active one.
    if (!enabled && !disabled.IsEmpty())
        return disabled;
    if (mouseIn && !active.IsEmpty())
        return active;
    return plain;
}

TzpaCheckFamilySubclass::TzpaCheckFamilySubclass()
{
    m_trackMouse = true;
    m_paintOwn = true;
    m_eraseOwn = true;
    m_buffered = true;
}

const TzpaMessageTable& TzpaCheckFamilySubclass::Messages() const
{
    static const TzpaMessageTable table = [] {
        using S = TzpaCheckFamilySubclass;
        TzpaMessageTable t = BaseMessages();
        t.On(WM_MOVE, &S::WMMove)
            .On(WM_PARENT_BG_CHANGED, &S::WMParentBgChanged)
            .On(BM_SETCHECK, &S::BMSetCheck)
            .On(WM_KEYDOWN, &S::WMKeyDownUp)
            .On(WM_KEYUP, &S::WMKeyDownUp)
            .On(WM_LBUTTONDOWN, &S::WMLButtonDown)
            .On(WM_LBUTTONUP, &S::WMLButtonUp)
            .On(WM_LBUTTONDBLCLK, &S::WMLButtonDblClk)
            .On(WM_MOUSEMOVE, &S::WMMouseMoveWhilePressed)
            .On(CM_MOUSEENTER, &S::CMMouseEnterShown)
            .On(CM_MOUSELEAVE, &S::CMMouseLeaveShown);
        return t;
    }();
    return table;
}

const TzpDataSkinCheckRadioControl* TzpaCheckFamilySubclass::Description() const
{
    const TzpSkinData* skin = SkinData();
    if (!skin || skin->Empty())
        return nullptr;
    const int index = skin->FindSkinControl(DescriptionName());
    if (index < 0)
        return nullptr;
    return dynamic_cast<const TzpDataSkinCheckRadioControl*>(skin->SkinControls()[size_t(index)].get());
}

int TzpaCheckFamilySubclass::CheckState() const
{
    const HWND wnd = Window();
    if (!wnd)
        return BST_UNCHECKED;
    // Masked to the low two bits, which hold the BST_* check state.
    const int state = int(SendMessage(wnd, BM_GETCHECK, 0, 0)) & 3;
    // Without a grayed state (a radio button), an indeterminate answer reads as checked.
    if (state == BST_INDETERMINATE && !HasGrayedState())
        return BST_CHECKED;
    return state;
}

void TzpaCheckFamilySubclass::Paint(TCanvas& canvas)
{
    if (!SkinActive())
        return;
    const int width = ControlWidth(), height = ControlHeight();
    if (width <= 0 || height <= 0)
        return;
    // The parent's image goes first, so a control without a description still shows its parent's
    // background.
    DrawParentImage(Control(), canvas);
    const TzpDataSkinCheckRadioControl* d = Description();
    if (!d)
        return;

    const bool enabled = IsEnabled();
    bool brighten = false;
    const TRect S = CheckImageRect(*d, CheckState(), IsMouseIn(), enabled, brighten);
    const TzpSkinData* skin = SkinData();
    const Bitmap* picture = d->pictureindex >= 0 && size_t(d->pictureindex) < skin->ActivePictures().size()
        ? skin->ActivePictures()[size_t(d->pictureindex)].get()
        : nullptr;
    // The box keeps its place (and the caption its offset) even when a state has no picture.
    const int boxWidth = std::max(S.Width(), d->checkimagerect.Width());
    // A control whose caption is left-justified has its box at the right, as it has natively.
    const bool boxRight
        = Control() && OrdinalProperty(*Control(), "Alignment", taRightJustify) == taLeftJustify;
    if (picture && !S.IsEmpty()) {
        // A box at the right of a control 100 wide with a 13-wide state starts at x 87; it is
        // centred vertically either way.
        const int x = boxRight ? width - S.Width() : 0;
        const int y = (height - S.Height()) / 2;
        if (brighten)
            DrawCheckImageBright(x, y, *picture, canvas, S);
        else
            DrawCheckImage(x, y, *picture, canvas, S);
    }

    const std::string caption = GetCaption();
    if (caption.empty() || !Control())
        return;
    canvas.SetFont(*Control()->Font());
    canvas.Font()->SetColor(enabled ? d->framefontcolor : d->unenabledfontcolor);
    canvas.Brush()->SetStyle(bsClear);
    // The caption is measured in the room beside the box and gap, never less than zero.
    TRect measured {0, 0, std::max(0, width - boxWidth - kCaptionGap), height};
    canvas.TextRect(measured, caption, DT_SINGLELINE | DT_LEFT | DT_CALCRECT);
    const int room = std::max(0, width - boxWidth - kCaptionGap);
    // A caption wider than the room is cut to it.
    const int textWidth = std::min(measured.Width(), room);
    // Example with the box at the right: width 100, box 13 and gap 5 give a room of 82, so a
    // 40-wide caption starts at 42 and ends just before the gap.
    const int left = boxRight ? room - textWidth : boxWidth + kCaptionGap;
    const TRect text = TRect::FromSize(left, (height - measured.Height()) / 2, textWidth, measured.Height());
    TRect drawn = text;
    // Drawing uses a copy, so text keeps the measured place for the focus frame.
    canvas.TextRect(drawn, caption, DT_SINGLELINE | (boxRight ? DT_RIGHT : DT_LEFT) | DT_VCENTER);
    if (IsFocused())
        if (HDC dc = canvas.Handle()) {
            TRect frame = text;
            // The frame stands two pixels outside the text on each side.
            frame.Inflate(2, 2);
            DrawDottedFrame(*dc, frame, canvas.Font()->Color());
        }
}

void TzpaCheckFamilySubclass::Invalidate()
{
    if (const HWND wnd = Window())
        InvalidateRect(wnd, nullptr, false);
}

// --- messages: the control works, the skin paints ---------------------------------------------

// The parent's image behind the control changes with its place.
void TzpaCheckFamilySubclass::WMMove(TMessage& message)
{
    CallPrevious(message);
    Invalidate();
    SetHandled(true);
}

void TzpaCheckFamilySubclass::WMParentBgChanged(TMessage&)
{
    Invalidate();
    SetHandled(true);
}

void TzpaCheckFamilySubclass::BMSetCheck(TMessage& message)
{
    const HWND wnd = Window();
    if (wnd && IsWindowVisible(wnd)) {
        // A visible control takes the check change quietly; a false answer leaves this object
        // untouched apart from marking the message handled.
        if (!CallPreviousQuietly(message)) {
            SetHandled(true);
            return;
        }
    } else {
        // A hidden control shows nothing, so the message goes on normally.
        CallPrevious(message);
    }
    // In both remaining paths the new check state is painted.
    Repaint();
    SetHandled(true);
}

void TzpaCheckFamilySubclass::WMKeyDownUp(TMessage& message)
{
    if (message.WParam == VK_SPACE) {
        // Space goes on quietly with no state given, unlike the push button, which sets "pressed".
        PassOnQuietlyAndShow(message, {});
        return;
    }
    CallPrevious(message);
    SetHandled(true);
}

void TzpaCheckFamilySubclass::WMLButtonDown(TMessage& message)
{
    // "pressed" follows the left button down and, on release, goes back to false.
    PassOnQuietlyAndShow(message, {{"pressed", true}});
}

void TzpaCheckFamilySubclass::WMLButtonUp(TMessage& message)
{
    PassOnQuietlyAndShow(message, {{"pressed", false}});
}

// A double click goes on quietly with no state changed.
void TzpaCheckFamilySubclass::WMLButtonDblClk(TMessage& message) { PassOnQuietlyAndShow(message, {}); }

} // namespace zp
