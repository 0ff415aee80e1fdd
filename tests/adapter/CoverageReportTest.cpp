// The adapter's coverage report: the windows of its form that no member skins, with the list
// that would take each, through the method and on standard error when asked for.

#include "AdapterFixture.h"

#include "adapter/CoverageReport.h"
#include "platform/comctrls/ListView.h"

#include <cstdlib>
#include <sstream>

namespace zp::test {
namespace {

class CoverageReportTest : public AdapterFixture {
protected:
    template<class T> T* Named(const char* name, TWinControl* parent = nullptr, TComponent* owner = nullptr)
    {
        T* c = Make<T>(TRect::FromSize(10 + 30 * count, 10, 25, 25), parent, owner);
        c->SetName(name);
        ++count;
        return c;
    }
    int count = 0;
};

TEST_F(CoverageReportTest, ListsTheWindowsNoMemberSkinsWithTheListThatWouldTakeThem)
{
    // The edit member is missing for this test: an edit its list selects stays plain.
    MemberSlot noEdit(TzpaMember::Edit, nullptr);
    Named<TButton>("OkButton");
    Named<TMemo>("NotesMemo");
    Named<TEdit>("NameEdit");
    Named<TListView>("FilesList");
    Named<TStaticText>("Hint");
    auto* frame = Named<TFrame>("Frame1");
    Named<TMemo>("FrameMemo", frame, frame);
    Named<TLabel>("Caption"); // not a window: never reported
    TzpaMantler* a = MakeAdapter({"tbutton"}, Skin("classic"));
    a->EditSubclass()->Add("tedit");
    a->CollectForm();

    const std::vector<TzpaUncoveredControl> want {
        {"TMemo", "NotesMemo", "ScrollSubclass", false},
        {"TEdit", "NameEdit", "EditSubclass", true},
        {"TListView", "FilesList", "ListViewSubclass", false},
        {"TStaticText", "Hint", "", false},
        {"TMemo", "FrameMemo", "ScrollSubclass", false},
    };
    EXPECT_EQ(a->UncoveredControls(), want);

    // Taken into their lists, the memos leave the report.
    a->ScrollSubclass()->Add("tmemo");
    a->CollectForm();
    const auto after = a->UncoveredControls();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0].name, "NameEdit");
    EXPECT_EQ(after[1].name, "FilesList");
    EXPECT_EQ(after[2].name, "Hint");
}

TEST_F(CoverageReportTest, WrittenToStandardErrorAtEachCollectionWhenAskedFor)
{
    form->SetName("MainForm");
    Named<TMemo>("NotesMemo");
    Named<TStaticText>("Hint");
    TzpaMantler* a = MakeAdapter({"tbutton"}, Skin("classic"));

    unsetenv("ZEPHRA_ADAPTER_REPORT");
    ::testing::internal::CaptureStderr();
    a->CollectForm();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "not asked for";

    setenv("ZEPHRA_ADAPTER_REPORT", "1", 1);
    ::testing::internal::CaptureStderr();
    a->CollectForm();
    a->ChangeSkinData(); // a skin change collects again
    const std::string err = ::testing::internal::GetCapturedStderr();
    unsetenv("ZEPHRA_ADAPTER_REPORT");
    std::ostringstream once;
    WriteCoverageReport(once, "MainForm", a->UncoveredControls());
    EXPECT_EQ(err, once.str() + once.str());
    EXPECT_NE(err.find("TMemo NotesMemo: add it to ScrollSubclass"), std::string::npos) << err;
    EXPECT_NE(err.find("TStaticText Hint: no list takes this kind"), std::string::npos) << err;
    EXPECT_NE(err.find("MainForm: 2 windows stay unskinned"), std::string::npos) << err;
}

} // namespace
} // namespace zp::test
