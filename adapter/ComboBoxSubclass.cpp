/*
 * Skins a combo box field: Paint fills the client area, draws the memo frame, then draws the
 * drop-down button as dropped, hot or normal, and for drop-down-list combos draws the selected
 * item's text as a skinned list row. The combo's drop-down list window goes to the combo-list
 * member through HookList, reached from Init or from WM_CTLCOLORLISTBOX; m_listWindow makes that
 * happen at most once. Mouse moves keep m_buttonHot so that only a change of the button's hot
 * state asks for a redraw. A cancelled selection invalidates the field, and the remaining
 * notifications go on to the previous procedure.
 */
#include "adapter/ComboBoxSubclass.h"

#include "adapter/AdapterMessages.h"
#include "adapter/DropDownButton.h"
#include "adapter/SkinManager.h"
#include "adapter/SubclassRegistry.h"
#include "controls/looks/ListRowLook.h"
#include "platform/comctl/ComboBox.h"
#include "platform/vcl/Canvas.h"
#include "platform/win/Windows.h"
#include "skin/SkinControls.h"
#include "skin/zpSkinData.h"

#include <utility>
#include <vector>

namespace zp {

TzpaComboBoxSubclass::TzpaComboBoxSubclass()
{
    m_trackMouse = true;
    m_paintOwn = true;
    m_eraseOwn = true;
}

const TzpaSubclassClass& TzpaComboBoxSubclass::Class()
{
    return SubclassClassFor<TzpaComboBoxSubclass>("TzpaComboBoxSubclass");
}

const TzpaMessageTable& TzpaComboBoxSubclass::Messages() const
{
    // Built once on first call and shared by every instance; the base table's entries come first,
    // then these are added.
    static const TzpaMessageTable table = [] {
        using S = TzpaComboBoxSubclass;
        TzpaMessageTable t = BaseMessages();
        t.On(WM_CTLCOLORLISTBOX, &S::WMCtlColorListBox)
            .On(WM_SKINNED_PAINT, &S::WMSkinnedPaint)
            .On(CN_COMMAND, &S::CNCommand)
            .On(WM_DRAWITEM, &S::PassOn)
            .On(CN_DRAWITEM, &S::PassOn)
            .On(WM_MOUSEMOVE, &S::WMMouseMove)
            .On(CN_CTLCOLOREDIT, &S::PassOn)
            .On(CN_CTLCOLORSTATIC, &S::PassOn);
        return t;
    }();
    return table;
}

void TzpaComboBoxSubclass::Init()
{
    const HWND wnd = Window();
    COMBOBOXINFO info;
    // Init hooks the list when the combo already has one; otherwise WM_CTLCOLORLISTBOX gives
    // HookList a later chance.
    if (wnd && GetComboBoxInfo(wnd, &info))
        HookList(info.hwndList);
}

void TzpaComboBoxSubclass::HookList(HWND list)
{
    const HWND wnd = Window();
    // A set m_listWindow makes any later call return, so the list is hooked once; without a
    // manager there is nothing to hook with.
    if (m_listWindow || !list || !wnd || !Manager())
        return;
    // Only the combo's own drop-down list: a simple combo's list is a child that stays.
    COMBOBOXINFO info;
    if (!GetComboBoxInfo(wnd, &info) || info.hwndList != list || GetParent(list) == wnd)
        return;
    // While the combo-list member does not exist the list keeps its own look.
    const TzpaSubclassClass* cls = SubclassClassOf(TzpaMember::ComboListBox);
    if (!cls)
        return;
    m_listWindow = list;
    Manager()->HookWindowWith(list, cls);
    // Without moving or resizing, SWP_FRAMECHANGED makes the list recompute and repaint its frame,
    // so the new member's look shows at once.
    SetWindowPos(list, nullptr, 0, 0, 0, 0,
        SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

bool TzpaComboBoxSubclass::ButtonHot() const
{
    const HWND wnd = Window();
    COMBOBOXINFO info;
    if (!wnd || !IsMouseIn() || !GetComboBoxInfo(wnd, &info))
        return false;
    // rcButton is in the combo's client coordinates, so the cursor is converted before the test.
    TPoint p = GetCursorPos();
    ScreenToClient(wnd, p);
    return info.rcButton.Contains(p);
}

void TzpaComboBoxSubclass::Paint(TCanvas& canvas)
{
    const TzpSkinData* skin = SkinData();
    const HWND wnd = Window();
    HDC dc = canvas.Handle();
    COMBOBOXINFO info;
    if (!SkinActive() || !wnd || !dc || !Control() || !GetComboBoxInfo(wnd, &info))
        return;
    const TRect client = GetClientRect(wnd);
    dc->FillRect(client, skin->SkinColors().cwindow);
    PaintMemoFrame(canvas);

    // Dropped wins over hot: with the list open, the button shows dropped even under the pointer.
    const bool dropped = SendMessage(wnd, CB_GETDROPPEDSTATE, 0, 0) != 0;
    const TzpaDropDownState state = dropped ? TzpaDropDownState::Dropped
        : ButtonHot()                       ? TzpaDropDownState::Hot
                                            : TzpaDropDownState::Normal;
    DrawDropDownButton(*dc, info.rcButton, state, *skin);

    // A drop-down list shows its selected item; the other kinds have their edit there.
    const DWORD style = DWORD(GetWindowLong(wnd, GWL_STYLE));
    // CBS_DROPDOWNLIST has both bits of CBS_SIMPLE and CBS_DROPDOWN, so only a full match passes:
    // CBS_DROPDOWN & CBS_DROPDOWNLIST equals CBS_DROPDOWN, which differs, and it returns here.
    if ((style & CBS_DROPDOWNLIST) != CBS_DROPDOWNLIST)
        return;
    std::string text;
    const LRESULT index = SendMessage(wnd, CB_GETCURSEL, 0, 0);
    // With no selection CB_GETCURSEL gives a negative value, so text stays empty and the row is
    // drawn without text.
    if (index >= 0) {
        const LRESULT length = SendMessage(wnd, CB_GETLBTEXTLEN, WPARAM(index), 0);
        if (length > 0) {
            // The reported length excludes the terminating zero, hence the extra char.
            std::vector<char> buffer(size_t(length) + 1, '\0');
            SendMessage(wnd, CB_GETLBTEXT, WPARAM(index), reinterpret_cast<LPARAM>(buffer.data()));
            text = buffer.data();
        }
    }
    const int listIndex = skin->FindSkinControl("listbox");
    const auto* list = listIndex < 0
        ? nullptr
        : dynamic_cast<const TzpDataSkinListBox*>(skin->SkinControls()[size_t(listIndex)].get());
    // A picture is used only when the "listbox" description exists and its pictureindex lies
    // within the active pictures; otherwise the row gets none.
    const Bitmap* picture
        = list && list->pictureindex >= 0 && size_t(list->pictureindex) < skin->ActivePictures().size()
        ? skin->ActivePictures()[size_t(list->pictureindex)].get()
        : nullptr;
    canvas.SetFont(*Control()->Font());
    dc = canvas.Handle();
    // The row shows as focused and selected only while the list is closed.
    const bool focused = IsFocused() && !dropped;
    DrawListRow(*dc, info.rcItem, list, picture, TzpListRowState {focused, focused}, text,
        skin->SkinColors().cwindowtext);
}

void TzpaComboBoxSubclass::WMCtlColorListBox(TMessage& message)
{
    // LParam carries the list's window; HookList ignores it after the first hook, and the colours
    // still come from the previous procedure.
    HookList(reinterpret_cast<HWND>(message.LParam));
    CallPrevious(message);
    SetHandled(true);
}

// Another painter asks for the control's picture: the control prints itself (with our hooks).
void TzpaComboBoxSubclass::WMSkinnedPaint(TMessage& message)
{
    if (const HWND wnd = Window())
        SendMessage(wnd, WM_PRINT, message.WParam, 30);
    message.Result = kSkinnedPaintDone;
    SetHandled(true);
}

void TzpaComboBoxSubclass::CNCommand(TMessage& message)
{
    CallPrevious(message);
    if (HIWORD(message.WParam) == CBN_SELENDCANCEL)
        if (const HWND wnd = Window())
            InvalidateRect(wnd, nullptr, false);
    SetHandled(true);
}

void TzpaComboBoxSubclass::WMMouseMove(TMessage& message)
{
    PassOnAndShowIf(message, [this] {
        const bool hot = ButtonHot();
        // std::exchange stores the new state and returns the old one, so the test is true only on
        // a change: entering the button gives false→true once, and further moves inside give
        // false.
        return std::exchange(m_buttonHot, hot) != hot;
    });
}

void TzpaComboBoxSubclass::PassOn(TMessage& message)
{
    CallPrevious(message);
    SetHandled(true);
}

} // namespace zp
