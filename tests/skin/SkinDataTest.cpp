// The skin data component: loading, the broadcast and its order, properties, lookups, texts.

#include "SkinFixtures.h"

#include "platform/base/Stream.h"
#include "platform/vcl/FormResource.h"
#include "skin/zpSkinData.h"

#include <gtest/gtest.h>

namespace zp {
namespace {

// Tests how TzpSkinData loads a skin and broadcasts the change to a replaceable list of forms.
// Each load sends a before-change, a change and an after-change phase, and the tests check the
// order of receivers, the state a receiver can see, what a failed load leaves behind, and how the
// skin list, index and notification properties behave. SetUp swaps in a target source that records
// every delivery in `heard` as a (form name, message) pair, and TearDown restores the previous
// source. The optional onMessage hook runs while a message is being delivered, so it sees `heard`
// without that message. The last tests cover the resource string defaults and the round trip of a
// skin list through a form resource.
struct Heard {
    std::string form;
    UINT msg;
    bool operator==(const Heard&) const = default;
};

// Three forms in the list, and a layered frame window that must never hear anything.
class SkinDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets fresh forms; a test that creates TzpSkinData with one of them as owner
        // changes that form's place in the broadcast.
        formA = std::make_unique<TComponent>(nullptr);
        formB = std::make_unique<TComponent>(nullptr);
        formC = std::make_unique<TComponent>(nullptr);
        // The lambda captures `this`, so every target built from it records into this fixture; the
        // previous source is kept so TearDown can put it back.
        m_previous = SetSkinDataBroadcastTargets([this] {
            std::vector<TzpBroadcastTarget> out;
            auto add = [&](TComponent* form, std::string name, bool skipped) {
                TzpBroadcastTarget t;
                t.form = form;
                t.skipped = skipped;
                // On every delivery this checks that lParam is 1000, hands wParam to onMessage as
                // the sending TzpSkinData, and only then records the pair.
                t.send = [this, name](UINT msg, WPARAM wParam, LPARAM lParam) {
                    EXPECT_EQ(lParam, 1000);
                    if (onMessage)
                        onMessage(msg, reinterpret_cast<TzpSkinData*>(wParam));
                    heard.push_back({name, msg});
                };
                out.push_back(std::move(t));
            };
            add(formA.get(), "A", false);
            // The skipped entry has no form; any message that reached it would appear as "layer"
            // in `heard`, and no expectation contains that name.
            add(nullptr, "layer", true);
            add(formB.get(), "B", false);
            add(formC.get(), "C", false);
            return out;
        });
    }
    // Restoring the source here keeps the closures that capture `this` from being called after the
    // fixture is gone.
    void TearDown() override { SetSkinDataBroadcastTargets(m_previous); }

    // Drops the form names when a test checks only the sequence of message ids.
    std::vector<UINT> Messages() const
    {
        std::vector<UINT> out;
        for (const Heard& h : heard)
            out.push_back(h.msg);
        return out;
    }

    std::unique_ptr<TComponent> formA, formB, formC;
    std::vector<Heard> heard;
    std::function<void(UINT, TzpSkinData*)> onMessage;

private:
    TzpBroadcastTargetSource m_previous;
};

// Wraps a fixture package in a stored-skin component with no owner; the caller holds it through
// the unique_ptr.
std::unique_ptr<TzpCompressedStoredSkin> Stored(const test::PackageParts& parts)
{
    auto s = std::make_unique<TzpCompressedStoredSkin>(nullptr);
    s->SetPackage(test::MakePackage(parts));
    return s;
}

// Adds a LAYERFRAME section that uses picture 1 with mask picture 2; `fullBorder` adds
// "fullborder=1", which later tests show gives buttons alpha looks.
test::PackageParts WithLayerFrame(bool fullBorder)
{
    test::PackageParts parts = test::SampleParts();
    parts.description += "[LAYERFRAME]\r\npictureindex=1\r\nmaskpictureindex=2\r\n";
    if (fullBorder)
        parts.description += "fullborder=1\r\n";
    return parts;
}

TEST_F(SkinDataTest, LoadSendsThreeMessagesInListOrder)
{
    // A fresh component starts empty and not changing; after one load it holds the skin, and nine
    // deliveries arrive: three phases, each to A, B and C in list order, with the skipped entry
    // left out.
    TzpSkinData data(nullptr);
    EXPECT_TRUE(data.Empty());
    EXPECT_FALSE(data.SkinChanging());
    auto stored = Stored(test::SampleParts());
    data.LoadFromStoredSkin(*stored);
    EXPECT_FALSE(data.Empty());
    EXPECT_FALSE(data.SkinChanging());
    const std::vector<Heard> expected
        = {{"A", WM_SKINDATA_BEFORECHANGE}, {"B", WM_SKINDATA_BEFORECHANGE}, {"C", WM_SKINDATA_BEFORECHANGE},
            {"A", WM_SKINDATA_CHANGE}, {"B", WM_SKINDATA_CHANGE}, {"C", WM_SKINDATA_CHANGE},
            {"A", WM_SKINDATA_AFTERCHANGE}, {"B", WM_SKINDATA_AFTERCHANGE}, {"C", WM_SKINDATA_AFTERCHANGE}};
    EXPECT_EQ(heard, expected);
    // Pins the numeric values of the first and last message ids.
    EXPECT_EQ(WM_SKINDATA_BEFORECHANGE, 1225u);
    EXPECT_EQ(WM_SKINDATA_AEROBLUR, 1428u);
}

TEST_F(SkinDataTest, LayeredBordersReverseTheOrderOfTheSkinThatHasThem)
{
    TzpSkinData data(nullptr);
    auto layered = Stored(WithLayerFrame(false));
    // The phase order follows the skin that has the layer frame: before-change sees the old empty
    // skin, so it keeps list order, while change and after-change run from C back to A.
    data.LoadFromStoredSkin(*layered);
    // Before the change the old (empty) skin has no layer frame; after it the new one has.
    const std::vector<Heard> first
        = {{"A", WM_SKINDATA_BEFORECHANGE}, {"B", WM_SKINDATA_BEFORECHANGE}, {"C", WM_SKINDATA_BEFORECHANGE},
            {"C", WM_SKINDATA_CHANGE}, {"B", WM_SKINDATA_CHANGE}, {"A", WM_SKINDATA_CHANGE},
            {"C", WM_SKINDATA_AFTERCHANGE}, {"B", WM_SKINDATA_AFTERCHANGE}, {"A", WM_SKINDATA_AFTERCHANGE}};
    EXPECT_EQ(heard, first);

    heard.clear();
    auto plain = Stored(test::SampleParts());
    // Going back from layered to plain reverses the order of the before-change phase (index 0 is
    // C), but change uses list order again (index 3 is A).
    data.LoadFromStoredSkin(*plain);
    ASSERT_EQ(heard.size(), 9u);
    EXPECT_EQ(heard[0], (Heard {"C", WM_SKINDATA_BEFORECHANGE}));
    EXPECT_EQ(heard[3], (Heard {"A", WM_SKINDATA_CHANGE}));

    // Switched off, the list order holds whatever the skin has.
    heard.clear();
    // Switching layered borders off sends LAYEREDBORDERS once to each form in list order. After
    // that, even reloading the layered skin puts A first in the change phase.
    data.SetShowLayeredBorders(false);
    EXPECT_EQ(heard,
        (std::vector<Heard> {{"A", WM_SKINDATA_LAYEREDBORDERS}, {"B", WM_SKINDATA_LAYEREDBORDERS},
            {"C", WM_SKINDATA_LAYEREDBORDERS}}));
    heard.clear();
    data.LoadFromStoredSkin(*layered);
    EXPECT_EQ(heard.at(3), (Heard {"A", WM_SKINDATA_CHANGE}));
}

TEST_F(SkinDataTest, OwnerFormHearsFirstAndOnceWithoutLayeredBorders)
{
    // With formB as its owner, B is moved to the front of every phase and is not repeated later; A
    // and C follow in list order.
    auto* data = new TzpSkinData(formB.get());
    data->SetShowLayeredBorders(false);
    heard.clear();
    auto stored = Stored(WithLayerFrame(false));
    data->LoadFromStoredSkin(*stored);
    const std::vector<Heard> expected
        = {{"B", WM_SKINDATA_BEFORECHANGE}, {"A", WM_SKINDATA_BEFORECHANGE}, {"C", WM_SKINDATA_BEFORECHANGE},
            {"B", WM_SKINDATA_CHANGE}, {"A", WM_SKINDATA_CHANGE}, {"C", WM_SKINDATA_CHANGE},
            {"B", WM_SKINDATA_AFTERCHANGE}, {"A", WM_SKINDATA_AFTERCHANGE}, {"C", WM_SKINDATA_AFTERCHANGE}};
    EXPECT_EQ(heard, expected);
}

TEST_F(SkinDataTest, StateSeenByFormsAndOnLoadData)
{
    TzpSkinData data(nullptr);
    auto first = Stored(test::SampleParts());
    data.LoadFromStoredSkin(*first);
    heard.clear();

    std::vector<std::string> log;
    // Checks what a receiver can see in each phase. During before-change the component already
    // reports Empty, yet lookups still answer from the old skin.
    onMessage = [&](UINT msg, TzpSkinData* sender) {
        ASSERT_EQ(sender, &data);
        if (msg == WM_SKINDATA_BEFORECHANGE) {
            // Empty already, but the old skin can still be read.
            EXPECT_TRUE(sender->Empty());
            EXPECT_TRUE(sender->SkinChanging());
            // This evaluates to 0, the index of the old skin's first "button" control.
            EXPECT_EQ(sender->FindSkinControl("button"), -1 + 1);
            EXPECT_FALSE(sender->LayerFrame().HasPicture());
        } else if (msg == WM_SKINDATA_CHANGE) {
            EXPECT_FALSE(sender->Empty());
            EXPECT_TRUE(sender->SkinChanging());
            EXPECT_TRUE(sender->LayerFrame().HasPicture());
        } else if (msg == WM_SKINDATA_AFTERCHANGE) {
            EXPECT_FALSE(sender->SkinChanging());
        }
        // Repeated ids in a row are collapsed, so the three deliveries of one phase leave a single
        // entry; a callback logged in between starts a new run.
        if (log.empty() || log.back() != std::to_string(msg))
            log.push_back(std::to_string(msg));
    };
    // OnLoadData is expected once the new skin is readable (not empty, "close" found), before any
    // form hears the change phase.
    data.OnLoadData = [&](TObject* sender) {
        EXPECT_EQ(sender, &data);
        EXPECT_FALSE(data.Empty());
        EXPECT_NE(data.FindSkinObject("close"), -1);
        log.push_back("OnLoadData");
    };
    auto second = Stored(WithLayerFrame(false));
    data.LoadFromStoredSkin(*second);
    // The log puts OnLoadData after the whole before-change phase and before the change phase.
    EXPECT_EQ(log, (std::vector<std::string> {"1225", "OnLoadData", "1226", "1227"}));
}

TEST_F(SkinDataTest, BadPackageKeepsTheSkinInForceAndSendsNothing)
{
    // Three unreadable packages must each throw Exception, while the loaded skin stays in force
    // (three controls, a picture 60 wide), nothing is left changing, and no message is sent.
    TzpSkinData data(nullptr);
    auto good = Stored(test::SampleParts());
    data.LoadFromStoredSkin(*good);
    heard.clear();

    test::PackageParts badRect = test::SampleParts();
    badRect.description += "[button]\r\nskinrect=1,2\r\n"; // the first "skinrect" wins; add a new key
    // Empty fields in a rectangle value are another conversion failure.
    badRect.description += "[edit]\r\nclientrect=,,,\r\n";
    test::PackageParts v4 = test::SampleParts();
    v4.bodyVersion = 4;
    std::vector<std::unique_ptr<TzpCompressedStoredSkin>> bad;
    bad.push_back(Stored(badRect));
    bad.push_back(Stored(v4));
    // The third package holds only a few bytes that cannot be read as a skin.
    bad.push_back(std::make_unique<TzpCompressedStoredSkin>(nullptr));
    bad.back()->SetPackage({0x78, 0xDA, 1, 2, 3});
    for (auto& s : bad) {
        EXPECT_THROW(data.LoadFromStoredSkin(*s), Exception);
        EXPECT_FALSE(data.Empty());
        EXPECT_FALSE(data.SkinChanging());
        EXPECT_EQ(data.SkinControls().size(), 3u);
        EXPECT_EQ(data.Picture().Width(), 60);
    }
    EXPECT_TRUE(heard.empty());

    // An empty package changes nothing either.
    TzpCompressedStoredSkin empty(nullptr);
    // A component with no package is accepted without an exception, and it sends nothing.
    data.LoadFromStoredSkin(empty);
    EXPECT_TRUE(heard.empty());
}

TEST_F(SkinDataTest, LookupsAndAlphaLooks)
{
    TzpSkinData data(nullptr);
    // A lookup on an empty component answers -1.
    EXPECT_EQ(data.FindSkinControl("button"), -1);
    test::PackageParts parts = WithLayerFrame(true);
    // Raising the count to 4 makes the reader take the added entry 3; 7 is the length of
    // "count=3". If "count=3" were absent, find would return npos and replace would throw.
    parts.description.replace(parts.description.find("count=3"), 7, "count=4");
    // Adds a second control named "button", so the lookup below must return the first of the two.
    parts.description += "[SKINCONTROLS]\r\n3=button:panel\r\n";
    auto stored = Stored(parts);
    data.LoadFromStoredSkin(*stored);
    EXPECT_EQ(data.FindSkinControl("button"), 0); // the first of two
    // Names are matched with case: "Button" is not found.
    EXPECT_EQ(data.FindSkinControl("Button"), -1);
    EXPECT_EQ(data.FindSkinObject("close"), 1);
    EXPECT_NE(dynamic_cast<TzpDataSkinButtonControl*>(data.SkinControl("button")), nullptr);

    // The close button sits on a full layered border: its looks carry alpha. Its picture 0 has
    // no alpha mask, so it is opaque.
    auto* close = dynamic_cast<TzpDataSkinStdButton*>(data.SkinObject("close"));
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(close->AlphaNormal);
    EXPECT_EQ(close->AlphaNormal->bitmap.Width(), 8);
    // The top byte of a 32-bit pixel is its alpha; 255 is fully opaque.
    EXPECT_EQ(close->AlphaNormal->bitmap.GetPixel32(0, 0) >> 24, 255u);
    ASSERT_TRUE(close->AlphaActive);
    EXPECT_FALSE(close->AlphaDown); // no "downrect"
    // The layer takes its alpha from the grey picture 2: (128 * 3 + 1) / 3 = 128, only where the
    // mask reaches (8 x 8 of a 24 x 12 picture).
    const TzpDataSkinLayerFrame& lf = data.LayerFrame();
    ASSERT_TRUE(lf.ActiveLayer);
    // Inside the mask's 8 x 8 area the alpha is 128; at x = 20, outside it, the alpha is 0.
    EXPECT_EQ(lf.ActiveLayer->bitmap.GetPixel32(2, 2) >> 24, 128u);
    EXPECT_EQ(lf.ActiveLayer->bitmap.GetPixel32(20, 2) >> 24, 0u);
    EXPECT_TRUE(lf.ActiveLayer->needsBlending);
    // WithLayerFrame names no inactive picture, so no inactive layer is built.
    EXPECT_FALSE(lf.InactiveLayer);

    // With "fullborder" off no button has alpha looks.
    auto plain = Stored(WithLayerFrame(false));
    data.LoadFromStoredSkin(*plain);
    close = dynamic_cast<TzpDataSkinStdButton*>(data.SkinObject("close"));
    EXPECT_FALSE(close->AlphaNormal);
    EXPECT_FALSE(close->AlphaRestoreNormal);
}

TEST_F(SkinDataTest, ButtonAlphaFromMaskIsPremultiplied)
{
    test::PackageParts parts = WithLayerFrame(true);
    // Gives the close button picture 2 as its alpha mask, so its normal look takes alpha from that
    // grey picture.
    parts.description += "[close]\r\nalphamaskpictureindex=2\r\n";
    auto stored = Stored(parts);
    TzpSkinData data(nullptr);
    data.LoadFromStoredSkin(*stored);
    auto* close = dynamic_cast<TzpDataSkinStdButton*>(data.SkinObject("close"));
    ASSERT_TRUE(close && close->AlphaNormal);
    // Normal look: "skinrect" 40,2,48,10 of picture 0 (16 x 16): only 40.. is outside, so black.
    // Active look: 0,0,8,8 of picture 0 with the opaque mask index -1 for the active state.
    ASSERT_TRUE(close->AlphaActive);
    EXPECT_EQ(close->AlphaActive->bitmap.GetPixel32(3, 4) >> 24, 255u);
    // The normal look's first pixel gets alpha 128 from the mask, and the look is flagged as
    // premultiplied.
    const uint32_t px = close->AlphaNormal->bitmap.GetPixel32(0, 0);
    EXPECT_EQ(px >> 24, 128u);
    EXPECT_TRUE(close->AlphaNormal->premultiplied);
}

TEST_F(SkinDataTest, SkinListPropertiesAndFreeNotification)
{
    TComponent owner(nullptr);
    auto* list = new TzpCompressedSkinList(&owner);
    // Two items: the first holds the plain sample package, the second the layered one.
    list->Skins()->Add()->Skin().SetPackage(test::MakePackage(test::SampleParts()));
    list->Skins()->Add()->Skin().SetPackage(test::MakePackage(WithLayerFrame(false)));
    EXPECT_EQ(list->Skins()->Items(1)->Name(), "zpSkin1");
    auto* data = new TzpSkinData(&owner);
    // Setting an index before a list exists only stores it: no load, no message.
    data->SetSkinIndex(1); // no list yet: stored only
    EXPECT_TRUE(heard.empty());
    // Attaching the list loads the stored index 1, the layered skin, which has a layer frame.
    data->SetSkinList(list);
    EXPECT_FALSE(data->Empty());
    EXPECT_TRUE(data->LayerFrame().HasPicture());
    heard.clear();
    // Setting the same index again, or an index past the end of the two items, neither reloads nor
    // changes SkinIndex.
    data->SetSkinIndex(1); // same index: no reload
    data->SetSkinIndex(2); // out of range: ignored
    EXPECT_EQ(data->SkinIndex(), 1);
    EXPECT_TRUE(heard.empty());
    // A real change loads item 0, the plain skin: one full nine-message broadcast, and no layer
    // frame after it.
    data->SetSkinIndex(0);
    EXPECT_EQ(heard.size(), 9u);
    EXPECT_FALSE(data->LayerFrame().HasPicture());

    // Deleting the list clears the component's pointer to it, but the skin already read is kept.
    delete list;
    EXPECT_EQ(data->SkinList(), nullptr);
    EXPECT_FALSE(data->Empty()); // the skin read stays

    heard.clear();
    // The second call with the same value adds no messages, so only one of the two calls
    // broadcasts. Each broadcast reaches all three forms.
    data->SetSkinnableForm(false);
    data->SetSkinnableForm(false);
    data->SetAeroBlurEnabled(false);
    auto* texts = new TzpResourceStrData(&owner);
    data->SetResourceStrData(texts);
    EXPECT_EQ(Messages(),
        (std::vector<UINT> {WM_SKINDATA_SKINNABLEFORM, WM_SKINDATA_SKINNABLEFORM, WM_SKINDATA_SKINNABLEFORM,
            WM_SKINDATA_AEROBLUR, WM_SKINDATA_AEROBLUR, WM_SKINDATA_AEROBLUR, WM_SKINDATA_RESSTRINGS,
            WM_SKINDATA_RESSTRINGS, WM_SKINDATA_RESSTRINGS}));
    // Deleting the text component also clears the component's pointer to it.
    delete texts;
    EXPECT_EQ(data->ResourceStrData(), nullptr);
}

TEST(ResourceStrData, DefaultsAndLookup)
{
    TzpResourceStrData texts(nullptr);
    // A fresh text component comes with 131 default strings.
    EXPECT_EQ(texts.ResStrings().Count(), 131);
    EXPECT_EQ(texts.GetResStr("MI_MINCAPTION"), "Mi&nimize");
    EXPECT_EQ(texts.GetResStr("FLV_LOOKIN"), "Look in: ");
    EXPECT_EQ(texts.CharSet(), 1);
    TStringList lines;
    lines.Assign(texts.ResStrings());
    // Put replaces the whole line at that index, so the key is written again along with the new
    // value.
    lines.Put(lines.IndexOfName("MSG_BTN_OK"), "MSG_BTN_OK=Fine");
    texts.SetResStrings(lines);
    // Keys are matched without case; an unknown key gives an empty string.
    EXPECT_EQ(texts.GetResStr("msg_btn_ok"), "Fine");
    EXPECT_EQ(texts.GetResStr("NO_SUCH_KEY"), "");
}

TEST(SkinListStreaming, PackagesTravelInTheFormResource)
{
    // Registration lets the reader create these components by class name.
    RegisterClass<TzpCompressedSkinList>();
    RegisterClass<TzpCompressedStoredSkin>();
    TComponent root(nullptr);
    auto* list = new TzpCompressedSkinList(&root);
    list->SetName("SkinList1");
    list->Skins()->Add()->SetDescription("Empty one");
    list->Skins()->Add()->Skin().SetPackage(test::MakePackage(test::SampleParts()));
    auto* stored = new TzpCompressedStoredSkin(&root);
    stored->SetName("Stored1");
    const std::string text = WriteComponentResource(root);
    // The empty item's package is written as its 8-byte stored form.
    EXPECT_NE(text.find("0300000000000000"), std::string::npos) << text;
    EXPECT_NE(text.find("CompressedData = {}"), std::string::npos) << text;

    TComponent copy(nullptr);
    // Reading into a new root must restore the item count, the description, the empty package, the
    // package bytes and the item name.
    ReadComponentResource(copy, text, "copy");
    auto* list2 = dynamic_cast<TzpCompressedSkinList*>(copy.FindComponent("SkinList1"));
    ASSERT_NE(list2, nullptr);
    ASSERT_EQ(list2->Skins()->Count(), 2);
    EXPECT_EQ(list2->Skins()->Items(0)->Description(), "Empty one");
    EXPECT_TRUE(list2->Skins()->Items(0)->Skin().IsEmpty());
    EXPECT_EQ(list2->Skins()->Items(1)->Skin().Package(), list->Skins()->Items(1)->Skin().Package());
    EXPECT_EQ(list2->Skins()->Items(1)->Name(), "zpSkin1");
}

} // namespace
} // namespace zp
