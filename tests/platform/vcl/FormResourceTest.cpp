// Form resources: reading creates, assigns, resolves and calls Loaded in the right order; writing
// gives back the same text; errors name the line.

#include "platform/vcl/FormResource.h"
#include "TestComponents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

using namespace zp;
using namespace zp::test;

namespace {

// Written exactly as the writer writes it. Three nodes refer to each other forwards, backwards
// and to the root; an item refers to a node.
const char* const kForm = R"(object Form1: TTestForm
  Caption = 'It''s'#13#10'Grün €'
  Width = 400
  Ratio = 0.25
  Mode = tmFast
  Options = [toBeta, toGamma]
  Color = clWindow
  Font.Name = 'Liberation Sans'
  Font.Color = 12345
  Peer = Node3
  Lines = (
    'first'
    ''
    'third')
  Items = <
    item
      Name = 'one'
      Buddy = Node1
      Skin = {
        0300000000000000}
    end
    item
      Name = 'two'
      Value = -7
      Skin = {}
    end>
  OnClick = Form1Click
  object Node1: TTestNode
    Tag = 5
    Width = 10
    Peer = Node2
  end
  object Node2: TTestNode
    Alpha = 0
    Visible = False
    Peer = Node1
    Data = {
      00FF10}
  end
  object Node3: TTestNode
    Options = []
    Color = -5
    Peer = Form1
  end
end
)";

class FormResource : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterTestClasses();
        Log().clear();
    }
    TTestNode* Node(TComponent& form, const char* name)
    {
        return dynamic_cast<TTestNode*>(form.FindComponent(name));
    }
};

} // namespace

TEST_F(FormResource, ReadsEveryKindOfValueAndResolvesReferences)
{
    TTestForm form;
    ReadComponentResource(form, kForm, "form1.zfm");
    // There are three object blocks, so there are three owned components; the two collection items
    // under Items are not components and do not count.
    ASSERT_EQ(form.ComponentCount(), 3);
    TTestNode* n1 = Node(form, "Node1");
    TTestNode* n2 = Node(form, "Node2");
    TTestNode* n3 = Node(form, "Node3");
    ASSERT_TRUE(n1 && n2 && n3);
    EXPECT_EQ(form.Components(0), n1); // resource order
    EXPECT_EQ(form.Name(), "Form1");
    // A doubled quote inside a quoted string reads as one quote, and #13#10 adds CR LF; the UTF-8
    // text Grün € is kept as its bytes.
    EXPECT_EQ(form.Caption(), "It's\r\nGrün €");
    EXPECT_EQ(form.Width(), 400);
    EXPECT_EQ(form.Ratio(), 0.25);
    EXPECT_EQ(form.Mode(), tmFast);
    EXPECT_EQ(form.Options(), (TTestOptions {toBeta, toGamma}));
    EXPECT_EQ(form.Color(), clWindow);
    EXPECT_EQ(form.Font()->Name(), "Liberation Sans");
    // The text sets no Font.Height, so the 13 expected here is whatever the read left in place,
    // while Font.Name and Font.Color are set through dotted names.
    EXPECT_EQ(form.Font()->Height(), 13);
    EXPECT_EQ(form.Font()->Color(), 12345);
    EXPECT_EQ(form.Lines()->Count(), 3);
    // The empty string between 'first' and 'third' still counts as a line, so 'third' sits at
    // index 2 and Count is 3.
    EXPECT_EQ(form.Lines()->Get(2), "third");
    EXPECT_EQ(form.OnClick(), "Form1Click");
    ASSERT_EQ(form.Items()->Count(), 2);
    auto* one = static_cast<TTestItem*>(form.Items()->Items(0));
    auto* two = static_cast<TTestItem*>(form.Items()->Items(1));
    EXPECT_EQ(one->Buddy(), n1);
    // The hex block 0300000000000000 is 16 digits, which is eight bytes with the first one equal
    // to 3.
    EXPECT_EQ(one->Skin(), (std::vector<uint8_t> {3, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(two->Skin().empty());
    EXPECT_EQ(two->Value(), -7);
    EXPECT_EQ(n1->Tag(), 5);
    EXPECT_EQ(n2->Alpha(), 0);
    EXPECT_FALSE(n2->Visible());
    EXPECT_EQ(n2->data, (std::vector<uint8_t> {0x00, 0xFF, 0x10}));
    EXPECT_TRUE(n3->Options().Empty());
    EXPECT_EQ(n3->Color(), -5);

    // Form1's Peer = Node3 names a component declared further down; this only works because
    // references are resolved after the whole text is read.
    EXPECT_EQ(form.Peer(), n3);
    EXPECT_EQ(n1->Peer(), n2);
    EXPECT_EQ(n2->Peer(), n1);
    // A reference may also name the root itself by its resource name, Form1.
    EXPECT_EQ(n3->Peer(), &form);
    // After a successful read, neither the root nor a child keeps csLoading or csReading.
    for (TComponent* c : {static_cast<TComponent*>(&form), static_cast<TComponent*>(n1)})
        EXPECT_FALSE(c->ComponentState().Contains(csLoading) || c->ComponentState().Contains(csReading));

    // Freeing a referenced component clears every reference to it.
    delete n1;
    // Node2 referred to Node1, so freeing Node1 must null that reference; the owner also drops the
    // freed component from its list.
    EXPECT_EQ(n2->Peer(), nullptr);
    EXPECT_EQ(form.ComponentCount(), 2);
}

TEST_F(FormResource, WritingWhatWasReadGivesTheSameText)
{
    TTestForm form;
    ReadComponentResource(form, kForm, "form1.zfm");
    // The writer must give back kForm byte for byte, including the two-space indents, quoting, the
    // hex blocks and the final newline.
    EXPECT_EQ(WriteComponentResource(form), kForm);
    // And the copy read from the written text is equal again.
    TTestForm copy;
    ReadComponentResource(copy, WriteComponentResource(form), "copy.zfm");
    EXPECT_EQ(WriteComponentResource(copy), kForm);
}

TEST_F(FormResource, SettersRunWhileLoadingAndLoadedOnceEachAfterEverything)
{
    TTestForm form;
    ReadComponentResource(form, kForm, "form1.zfm");
    const std::vector<std::string> expected = {
        "set Form1.Caption LR",
        "set Form1.Width LR",
        "set Node1.Width LR",
        // References are resolved after the whole text: still loading, no longer reading.
        "set Form1.Peer L",
        "set Node1.Peer L",
        "set Node2.Peer L",
        "set Node3.Peer L",
        // The root first, then resource order; every reference already in place.
        "loaded Form1 peer=Node3 ",
        "loaded Node1 peer=Node2 ",
        "loaded Node2 peer=Node1 ",
        "loaded Node3 peer=Form1 ",
    };
    // Only the setters that log show up here. The L and R flags record whether the component was
    // loading or reading at the time of the call.
    EXPECT_EQ(Log(), expected);
}

TEST_F(FormResource, DefaultsAreNotWritten)
{
    TTestForm form;
    // Width 0, Alpha 200 and font name Tahoma all leave the output empty below, so each of them is
    // treated as a default and not written.
    form.SetName("Form1");
    form.SetWidth(0);
    form.SetAlpha(200);
    form.Font()->SetName("Tahoma");
    EXPECT_EQ(WriteComponentResource(form), "object Form1: TTestForm\nend\n");
    // A node with no name is written as "object TTestNode", without the "Name:" part.
    auto* unnamed = new TTestNode(&form);
    // The empty set is written as "Options = []" for a node, so for TTestNode it is not the
    // unwritten default.
    unnamed->SetOptions({});
    EXPECT_EQ(WriteComponentResource(form),
        "object Form1: TTestForm\n  object TTestNode\n    Options = []\n  end\nend\n");
    TTestForm again;
    // Reading the written text back must give an empty set again, not whatever a fresh node starts
    // with.
    ReadComponentResource(again, WriteComponentResource(form), "again.zfm");
    ASSERT_EQ(again.ComponentCount(), 1);
    EXPECT_TRUE(static_cast<TTestNode*>(again.Components(0))->Options().Empty());
}

TEST_F(FormResource, BinaryValuesKeepTheirExactBytes)
{
    // The fixed seed makes the bytes the same on every run, and it is printed so that a failure
    // can be repeated.
    std::mt19937 rng(20240611);
    std::printf("seed 20240611\n");
    // Zero bytes gives "{}". The sizes 31 to 33 sit on either side of 32 bytes. 1000 bytes makes
    // 2000 hex digits, which cannot fit in one 80-character line, so line wrapping is exercised.
    for (size_t size : {0u, 1u, 31u, 32u, 33u, 100u, 1000u}) {
        SCOPED_TRACE(size);
        std::vector<uint8_t> bytes(size);
        for (auto& b : bytes)
            b = uint8_t(rng());
        TTestForm form;
        form.SetName("F");
        // The same bytes go into a component's binary property and a collection item's binary
        // property, so both write paths are covered.
        form.data = bytes;
        auto* item = static_cast<TTestItem*>(form.Items()->Add());
        item->Skin() = bytes;
        std::string text = WriteComponentResource(form);
        TTestForm copy;
        ReadComponentResource(copy, text, "bytes.zfm");
        EXPECT_EQ(copy.data, bytes);
        ASSERT_EQ(copy.Items()->Count(), 1);
        EXPECT_EQ(static_cast<TTestItem*>(copy.Items()->Items(0))->Skin(), bytes);
        EXPECT_EQ(WriteComponentResource(copy), text);
        // Hex lines stay short.
        size_t longest = 0, start = 0;
        // Each line length is nl - start, with the newline itself not counted.
        for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
            longest = std::max(longest, nl - start);
        EXPECT_LE(longest, 80u);
    }
}

TEST_F(FormResource, CollectionsRoundTripAndAreReplacedWhenReadAgain)
{
    TTestForm form;
    form.SetName("F");
    for (int i = 0; i < 4; ++i) {
        auto* item = static_cast<TTestItem*>(form.Items()->Add());
        item->SetName("item" + std::to_string(i));
        item->SetValue(i * 10);
    }
    std::string text = WriteComponentResource(form);
    TTestForm copy;
    // The copy holds a stale item before the read; a count of 4 rather than 5 shows the read
    // replaces the collection instead of appending to it.
    static_cast<TTestItem*>(copy.Items()->Add())->SetName("stale");
    ReadComponentResource(copy, text, "items.zfm");
    ASSERT_EQ(copy.Items()->Count(), 4);
    for (int i = 0; i < 4; ++i) {
        auto* item = static_cast<TTestItem*>(copy.Items()->Items(i));
        EXPECT_EQ(item->Name(), "item" + std::to_string(i));
        EXPECT_EQ(item->Value(), i * 10);
    }
    EXPECT_EQ(WriteComponentResource(copy), text);
}

TEST_F(FormResource, TextValuesEscapesAndJoins)
{
    TTestForm form;
    // A + at a line end joins string pieces. #9 is a tab, #$263A is a hex character code, #252 is
    // a decimal one, and Color is given as a $ hex number.
    ReadComponentResource(form,
        "object F: TTestForm\n  Caption = 'a'#9'b' +\n    'c'#$263A'd'#252\n  Ratio = -1.5e-3\n  Color = "
        "$8000000F\nend\n",
        "text.zfm");
    // Character codes are stored as UTF-8: #$263A gives E2 98 BA and #252 gives C3 BC.
    EXPECT_EQ(form.Caption(),
        "a\tbc\xE2\x98\xBA"
        "d\xC3\xBC");
    EXPECT_EQ(form.Ratio(), -1.5e-3);
    // Whole and negative-zero floats stay floats when written.
    TTestForm floats;
    floats.SetName("G");
    // The test values are a whole number, negative zero, a huge value and a value with no exact
    // binary form; each must read back equal.
    for (double v : {2.0, -0.0, 1e300, 0.1}) {
        floats.SetRatio(v);
        TTestForm back;
        ReadComponentResource(back, WriteComponentResource(floats), "floats.zfm");
        // This check is needed because -0.0 == 0.0 is true, so only signbit tells a lost sign
        // apart.
        EXPECT_EQ(std::signbit(back.Ratio()), std::signbit(v));
        EXPECT_EQ(back.Ratio(), v);
    }
    EXPECT_EQ(form.Color(), clBtnFace);
    // When written again, the tab stays as #9, the joined pieces become one quoted string with raw
    // UTF-8, -1.5e-3 comes out as -0.0015, and Color does not appear.
    EXPECT_EQ(WriteComponentResource(form),
        "object F: TTestForm\n  Caption = 'a'#9'bc\xE2\x98\xBA"
        "d\xC3\xBC'\n  Ratio = -0.0015\nend\n");
}

TEST_F(FormResource, ReadsIntoComponentsTheRootAlreadyOwns)
{
    TTestForm form;
    // Node1 exists before the read, so the read must find it by name and set Width on it, not
    // create a second Node1 (the count stays 1).
    auto* existing = new TTestNode(&form);
    existing->SetName("Node1");
    ReadComponentResource(
        form, "object Form1: TTestForm\n  object Node1: TTestNode\n    Width = 3\n  end\nend\n", "x");
    ASSERT_EQ(form.ComponentCount(), 1);
    EXPECT_EQ(existing->Width(), 3);
}

TEST_F(FormResource, CreatesTheRootFromTheRegisteredClass)
{
    // With no root given, the root's class is looked up from the header's class name; an
    // unregistered name such as TUnknown throws EParserError.
    std::unique_ptr<TComponent> root = CreateComponentFromResource(kForm, "form1.zfm");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->ClassName(), "TTestForm");
    EXPECT_EQ(WriteComponentResource(*root), kForm);
    EXPECT_THROW(CreateComponentFromResource("object X: TUnknown\nend\n", "u"), EParserError);
}

TEST_F(FormResource, ErrorsNameTheResourceTheLineAndTheProblem)
{
    auto nodeWith = [](const std::string& line) {
        return "object Form1: TTestForm\n  object Node1: TTestNode\n    " + line + "\n  end\nend\n";
    };
    std::string deep = "object Form1: TTestForm\n";
    for (int i = 0; i < 40; ++i)
        deep += "object N" + std::to_string(i) + ": TTestNode\n";
    // Each case holds the text, the line the message must name, and a substring the message must
    // contain.
    struct Case {
        std::string text;
        int line;
        const char* problem;
    } cases[] = {
        {nodeWith("Widht = 1"), 3, "unknown property Widht of TTestNode"},
        {nodeWith("Font.Size = 1"), 3, "unknown property Font.Size of TTestFont"},
        {nodeWith("Mode = tmMedium"), 3, "bad value for Mode"},
        {nodeWith("Visible = 1"), 3, "bad value for Visible"},
        {nodeWith("Width = 'ten'"), 3, "bad value for Width"},
        {nodeWith("Options = [toDelta]"), 3, "'toDelta' is not one of its elements"},
        {nodeWith("Color = clPlaid"), 3, "is not a colour"},
        {nodeWith("Alpha = 256"), 3, "value 256 out of range for Alpha (0 to 255)"},
        {nodeWith("Width = 4294967296"), 3, "out of range"},
        {nodeWith("Width = 99999999999999999999"), 3, "number too large"},
        {nodeWith("Peer = Node9"), 3, "unresolved reference to 'Node9' in Peer"},
        {nodeWith("Data = {ABC}"), 3, "odd number of hex digits"},
        {"object F: TTestForm\n  Data = {AB\n  ", 3, "binary value not closed"},
        {nodeWith("Data = {AZ}"), 3, "bad character in binary value"},
        {nodeWith("Caption = 'abc"), 3, "string not closed"},
        {nodeWith("Caption = #1114112"), 3, "character code out of range"},
        {nodeWith("Items = <\n item\n Foo = 1\n end>"), 5, "unknown property Foo of TTestItem"},
        {nodeWith("Items = <\n item\n Buddy = Nobody\n end>"), 5, "unresolved reference to 'Nobody'"},
        {nodeWith("Font = 1"), 3, "properties are set one by one"},
        {nodeWith("Width 1"), 3, "'=' expected but a number found"},
        {nodeWith("Width = 1 ]"), 3, "a property name, 'object' or 'end' expected but ']' found"},
        {nodeWith("Caption = 'a' ~"), 3, "unexpected character '~'"},
        {"object Form1: TTestForm\n  object Node1: TTestNode\n", 3, "unexpected end of text"},
        {"object Form1: TTestForm\n  object C: TCounted\n  end\n  object N: TTestNode\n    Peer = C\n  "
         "end\nend\n",
            5, "C is a TCounted, not a TTestNode"},
        {"object Form1: TTestForm\n  object Node1: TNope\n  end\nend\n", 2, "class TNope not found"},
        {"object Form1: TTestForm\n  object A: TTestNode\n  end\n  object A: TTestNode\n  end\nend\n", 4,
            "already exists"},
        {"object Form1: TTestForm\n  object 1: TTestNode\n", 2, "a class name expected"},
        {"object Form1: TCounted\nend\n", 1, "the resource is for a TCounted, not a TTestForm"},
        {"object Form1: TTestForm\nend\nend\n", 3, "text after the end of the root object"},
        {"", 1, "unexpected end of text, 'object' expected"},
        {deep, 33, "objects nested too deep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TTestForm form;
        try {
            ReadComponentResource(form, c.text, "bad.zfm");
            ADD_FAILURE() << "no error";
        } catch (const EParserError& e) {
            std::string message = e.what();
            // Every message starts with the resource name and the line number, then a colon and a
            // space.
            EXPECT_NE(message.find("bad.zfm, line " + std::to_string(c.line) + ": "), std::string::npos)
                << message;
            EXPECT_NE(message.find(c.problem), std::string::npos) << message;
        }
        // The components the read created are gone again; no Loaded ran.
        EXPECT_EQ(form.ComponentCount(), 0);
        EXPECT_FALSE(form.ComponentState().Contains(csLoading));
        EXPECT_TRUE(std::none_of(
            Log().begin(), Log().end(), [](const std::string& s) { return s.starts_with("loaded"); }));
    }
}
