// The adapter's date-time picker on the headless screen: the drop-down button from the skin in
// its normal, hot and dropped looks over the control's own field, the calendar still dropping
// and closing, a time picker left with its own up-down, and the native look back once the
// adapter goes.

#include "AdapterFixture.h"

#include "adapter/DropDownButton.h"
#include "platform/comctl/DateTimePick.h"
#include "platform/comctrls/ComCtrls.h"
#include "platform/comctrls/DateTimePicker.h"

namespace zp::test {
namespace {

class DateTimeSubclassTest : public AdapterFixture {
protected:
    DateTimeSubclassTest() { RegisterCommonControls(); }
    TzpaMantler* MakeDateTimeAdapter(TzpSkinData* skin)
    {
        auto* a = new TzpaMantler(form);
        a->SetAdapterType(zpaUseClasses);
        a->DateTimeSubclass()->Add("tdatetimepicker");
        a->SetSkinData(skin);
        a->Loaded();
        ProcessMessages();
        return a;
    }
    // The button's place in the picker's client area.
    static TRect ButtonRect(TDateTimePicker* p)
    {
        const TRect client = GetClientRect(p->Handle());
        return {client.right - GetSystemMetrics(SM_CXVSCROLL), 0, client.right, client.bottom};
    }
    // What the screen shows at r of the picker's client area.
    Bitmap ClientShot(TDateTimePicker* p, const TRect& r)
    {
        ProcessMessages();
        const Bitmap all = screen.Capture();
        TPoint o {r.left, r.top};
        ClientToScreen(p->Handle(), o);
        Bitmap out(r.Width(), r.Height(), PixelFormat::Bgr24);
        for (int y = 0; y < r.Height(); ++y)
            for (int x = 0; x < r.Width(); ++x)
                out.SetPixel(x, y, all.GetPixel(o.x + x, o.y + y));
        return out;
    }
    Bitmap Expected(TzpaDropDownState state, const TRect& r)
    {
        Bitmap out(r.Width(), r.Height(), PixelFormat::Bgr24);
        DC dc(&out);
        DrawDropDownButton(dc, {0, 0, r.Width(), r.Height()}, state, *skinData);
        return out;
    }
};

TEST_F(DateTimeSubclassTest, TheButtonShowsNormalHotAndDropped)
{
    auto* p = Make<TDateTimePicker>(TRect::FromSize(20, 20, 186, 24));
    int drops = 0, closes = 0;
    p->OnDropDown = [&](TObject*) { ++drops; };
    p->OnCloseUp = [&](TObject*) { ++closes; };
    screen.MoveTo({5, 5});
    PumpFor(100);
    const TRect b = ButtonRect(p);
    const TRect all {0, 0, b.Width(), b.Height()};
    const Bitmap native = ClientShot(p, b);
    TzpaMantler* a = MakeDateTimeAdapter(Skin("obsidian"));
    PumpFor(100);
    ASSERT_GT(
        Differences(Expected(TzpaDropDownState::Normal, b), Expected(TzpaDropDownState::Dropped, b), all), 0);
    EXPECT_EQ(Differences(ClientShot(p, b), Expected(TzpaDropDownState::Normal, b), all), 0) << "normal";

    TPoint centre {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    ClientToScreen(p->Handle(), centre);
    screen.MoveTo(centre);
    PumpFor(50);
    EXPECT_EQ(Differences(ClientShot(p, b), Expected(TzpaDropDownState::Hot, b), all), 0) << "hot";
    screen.MoveTo({5, 5});
    PumpFor(50);
    EXPECT_EQ(Differences(ClientShot(p, b), Expected(TzpaDropDownState::Normal, b), all), 0) << "left";

    p->SetFocus();
    screen.KeyPress(VK_F4);
    PumpFor(400); // the control's own repaint of its button is over
    EXPECT_EQ(drops, 1);
    ASSERT_NE(p->CalendarHandle(), nullptr);
    EXPECT_EQ(Differences(ClientShot(p, b), Expected(TzpaDropDownState::Dropped, b), all), 0) << "dropped";
    screen.KeyPress(VK_ESCAPE);
    PumpFor(50);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Differences(ClientShot(p, b), Expected(TzpaDropDownState::Normal, b), all), 0) << "closed";

    // Typing in the field still works under the skin.
    const TDateTime before = p->Date();
    screen.KeyPress(VK_UP);
    EXPECT_NE(p->Date(), before);

    delete a;
    PumpFor(100);
    EXPECT_EQ(Differences(ClientShot(p, b), native, all), 0) << "native again";
}

// A time picker has an up-down where the button would be: the skin leaves it alone.
TEST_F(DateTimeSubclassTest, ATimePickerKeepsItsUpDown)
{
    auto* p = Make<TDateTimePicker>(TRect::FromSize(20, 20, 186, 24));
    p->SetKind(dtkTime);
    screen.MoveTo({5, 5});
    PumpFor(100);
    const TRect b = ButtonRect(p);
    const Bitmap native = ClientShot(p, b);
    MakeDateTimeAdapter(Skin("obsidian"));
    PumpFor(100);
    EXPECT_GT(
        Differences(ClientShot(p, b), Expected(TzpaDropDownState::Normal, b), {0, 0, b.Width(), b.Height()}),
        0);
    EXPECT_EQ(Differences(ClientShot(p, b), native, {0, 0, b.Width(), b.Height()}), 0);
}

} // namespace
} // namespace zp::test
