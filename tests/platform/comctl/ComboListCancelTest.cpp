// A combo box's list reports a cancelled selection (LBN_SELCANCEL) to its combo box, which tells
// its parent CBN_SELENDCANCEL from it; a choice sends no cancel.

#include "ComCtlFixture.h"

#include "platform/comctl/ComboBox.h"
#include "platform/comctl/ListBox.h"

#include <algorithm>

namespace zp::test {
namespace {

class ComboListCancelTest : public ComCtlTest {
protected:
    void TearDown() override
    {
        if (GetCapture())
            ReleaseCapture();
    }
};

TEST_F(ComboListCancelTest, CancelComesFromTheListAndChoiceDoesNot)
{
    HWND cb = Create(WC_COMBOBOX, CBS_DROPDOWNLIST, TRect(20, 20, 170, 220));
    for (const char* s : {"one", "two", "three"})
        SendMessage(cb, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    COMBOBOXINFO info;
    ASSERT_TRUE(GetComboBoxInfo(cb, &info));
    // What reaches the combo box from its list, and when, against what its parent is told.
    std::vector<std::pair<WORD, size_t>> fromList; // (code, parent notices so far)
    WNDPROC old = SetWindowProc(cb, [&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (m == WM_COMMAND && reinterpret_cast<HWND>(l) == info.hwndList)
            fromList.push_back({HIWORD(w), Codes().size()});
        return CallWindowProc(old, h, m, w, l);
    });
    SetActiveWindow(parent);
    SetFocus(cb);
    ProcessMessages();

    const struct {
        const char* what;
        int key; // closes the list
        bool cancels;
    } cases[] = {{"Escape", VK_ESCAPE, true}, {"Enter", VK_RETURN, false}, {"F4", VK_F4, false}};
    for (const auto& c : cases) {
        SendMessage(cb, CB_SHOWDROPDOWN, 1, 0);
        ASSERT_EQ(SendMessage(cb, CB_GETDROPPEDSTATE, 0, 0), 1) << c.what;
        notes.clear();
        fromList.clear();
        screen.KeyPress(c.key);
        ASSERT_EQ(SendMessage(cb, CB_GETDROPPEDSTATE, 0, 0), 0) << c.what;
        const bool cancelled = std::count_if(fromList.begin(), fromList.end(), [](auto& f) {
            return f.first == LBN_SELCANCEL;
        }) == 1;
        EXPECT_EQ(cancelled, c.cancels) << c.what;
        const auto codes = Codes();
        EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_SELENDCANCEL), c.cancels ? 1 : 0) << c.what;
        if (c.cancels) { // the list's report comes first, the parent's notice from it
            auto it = std::find_if(
                fromList.begin(), fromList.end(), [](auto& f) { return f.first == LBN_SELCANCEL; });
            EXPECT_EQ(codes.at(it->second), CBN_SELENDCANCEL) << c.what;
        }
    }
    SetWindowProc(cb, old);
    // A plain list box has no selection to cancel: Escape sends nothing.
    HWND lb = Create(WC_LISTBOX, LBS_NOTIFY, TRect(200, 20, 300, 120), {}, 0, 101);
    SendMessage(lb, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("x"));
    SetFocus(lb);
    notes.clear();
    screen.KeyPress(VK_ESCAPE);
    const auto codes = Codes();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), WORD(LBN_SELCANCEL)), 0);
}

} // namespace
} // namespace zp::test
