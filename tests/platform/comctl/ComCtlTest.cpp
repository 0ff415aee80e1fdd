// What every control class shares: registration, notifications to the parent and the colour
// answers a parent gives.

#include "ComCtlFixture.h"

namespace zp::test {
namespace {

// Eight built-in class names are looked up one by one. The name is streamed into the expectation,
// so a failure shows which class was missing.
TEST_F(ComCtlTest, ClassesAreRegisteredAgainAfterAReset)
{
    WNDCLASS wc;
    for (std::string_view name :
        {WC_BUTTON, WC_EDIT, WC_LISTBOX, WC_COMBOBOX, WC_COMBOLBOX, WC_SCROLLBAR, WC_STATIC, WC_MDICLIENT})
        EXPECT_TRUE(GetClassInfo(name, wc)) << name;
}

TEST_F(ComCtlTest, NotificationsCarryIdCodeAndControl)
{
    // Control id 42 is the last argument. It must come back both in the WM_COMMAND note and in the
    // NMHDR that SendNotify fills in.
    HWND c = Create(WC_STATIC, 0, TRect(10, 10, 60, 30), "", 0, 42);
    NotifyParent(c, 7);
    ASSERT_EQ(Count(WM_COMMAND), 1u);
    EXPECT_EQ(notes.back().Id(), 42);
    EXPECT_EQ(notes.back().Code(), 7);
    EXPECT_EQ(reinterpret_cast<HWND>(notes.back().lParam), c);

    NMHDR h;
    // Only the code is set beforehand. SendNotify must fill hwndFrom and idFrom from the control
    // itself.
    h.code = -5;
    SendNotify(c, h);
    EXPECT_EQ(h.hwndFrom, c);
    EXPECT_EQ(h.idFrom, 42u);
    EXPECT_EQ(Count(WM_NOTIFY), 1u);
}

TEST_F(ComCtlTest, ParentColourAnswers)
{
    HWND c = Create(WC_STATIC, 0, TRect(10, 10, 60, 30));
    const struct {
        const char* what;
        std::optional<LRESULT> answer;
        std::optional<TColor> want;
    } cases[] = {
        {"default", std::nullopt, clWindow},
        {"black is a brush, not the default", BrushResult(clBlack), clBlack},
        {"a colour", BrushResult(TColor(0x123456)), TColor(0x123456)},
        {"null brush", NullBrushResult(), std::nullopt},
    };
    // Each case swaps in the parent's answer. No answer leaves the default clWindow, a null brush
    // yields no colour (nullopt), and black must not be taken for the default.
    for (auto& k : cases) {
        answer = [&](UINT, WPARAM, LPARAM) { return k.answer; };
        EXPECT_EQ(AskParentColors(c, nullptr, WM_CTLCOLORSTATIC, clWindow), k.want) << k.what;
    }
}

} // namespace
} // namespace zp::test
