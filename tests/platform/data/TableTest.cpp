// TTable over dBase files: persistent fields from a form resource, reading, the cursor and the
// notifications, the checks that refuse damaged files, and sorting.

#include "DataTestUtil.h"

#include "platform/data/DataSource.h"
#include "platform/data/Table.h"
#include "platform/vcl/FormResource.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zp {
namespace {

using test::ReadBytes;
using test::WriteBytes;
using test::WriteSampleTable;

// Link that records each data event kind in order, ignoring the event's argument.
class RecordingLink : public TDataLink {
public:
    std::vector<TDataEvent> events;

protected:
    void DataEvent(TDataEvent event, intptr_t) override { events.push_back(event); }
};

// A root holding Table1 (with the persistent fields given) and DataSource1.
struct TableFixture {
    // Owns the table and data source that the resource creates.
    TComponent root {nullptr};
    TTable* table = nullptr;
    TDataSource* source = nullptr;
    RecordingLink link;

    // The fields text is spliced inside Table1's object, so an empty string declares no persistent
    // fields. "DataSet = Table1" ties the source to the table. The events list is cleared after
    // attaching, so attaching never shows up in a test's expectations.
    explicit TableFixture(const std::string& fields)
    {
        RegisterDataClasses();
        ReadComponentResource(root,
            "object Root: TComponent\n  object Table1: TTable\n" + fields
                + "  end\n  object DataSource1: TDataSource\n    DataSet = Table1\n  end\nend\n",
            "test.zfm");
        table = dynamic_cast<TTable*>(root.FindComponent("Table1"));
        source = dynamic_cast<TDataSource*>(root.FindComponent("DataSource1"));
        link.SetDataSource(source);
        link.events.clear();
    }
};

// Declares CODE, NAME and OK but not CITY. NAME's size 12 matches its width in the file, which
// Open checks.
const char* kSampleFields
    = "    object Table1CODE: TFloatField\n      FieldName = 'CODE'\n    end\n"
      "    object Table1NAME: TStringField\n      FieldName = 'NAME'\n      Size = 12\n    end\n"
      "    object Table1OK: TBooleanField\n      FieldName = 'OK'\n    end\n";

TEST(Table, PersistentFieldsReadTheRecordsInUtf8AndFollowTheCursor)
{
    TableFixture f(kSampleFields);
    ASSERT_EQ(f.table->FieldCount(), 3);
    f.table->SetTableName(WriteSampleTable("sample.dbf"));
    f.table->Open();
    // Opening reports the activation first, then the change of the whole data set.
    EXPECT_EQ(f.link.events, (std::vector<TDataEvent> {deActiveChange, deDataSetChange}));
    EXPECT_EQ(f.table->RecordCount(), 3);
    EXPECT_EQ(f.table->RecNo(), 1);
    // "name" finds NAME, so lookup ignores case. The pointer stays valid and keeps following the
    // cursor in the loop below.
    TField* name = f.table->FieldByName("name");
    EXPECT_EQ(name->AsString(), "Zoë Café");
    EXPECT_EQ(f.table->FieldByName("CODE")->AsFloat(), 30.0);
    EXPECT_EQ(f.table->FieldByName("CODE")->DisplayText(), "30");
    EXPECT_TRUE(f.table->FieldByName("OK")->AsBoolean());
    EXPECT_THROW(f.table->FieldByName("CITY"), EDatabaseError); // not declared: not a field

    std::vector<std::string> names;
    // When Next runs past the last record it sets Eof without moving, so RecNo stays at 3.
    for (f.table->First(); !f.table->Eof(); f.table->Next())
        names.push_back(name->AsString());
    EXPECT_EQ(names, (std::vector<std::string> {"Zoë Café", "Anders", "Mañana"}));
    EXPECT_EQ(f.table->RecNo(), 3);
    // The third record's OK was written empty, so it reads as null with empty display text.
    EXPECT_TRUE(f.table->FieldByName("OK")->IsNull());
    EXPECT_EQ(f.table->FieldByName("OK")->DisplayText(), "");
    {
        // The peek index is 0-based: index 1 is Anders, the second record written, while RecNo
        // counts from 1. When the peek's scope ends, the cursor is back on record 3.
        TRecordPeek peek(*f.table, 1);
        EXPECT_EQ(name->AsString(), "Anders");
    }
    EXPECT_EQ(name->AsString(), "Mañana");

    f.link.events.clear();
    // Closing sends only the activation change. The persistent field survives but reads empty.
    f.table->Close();
    EXPECT_EQ(f.link.events, (std::vector<TDataEvent> {deActiveChange}));
    EXPECT_EQ(name->AsString(), "");
    EXPECT_EQ(f.table->RecordCount(), 0);
}

TEST(Table, WithoutPersistentFieldsTheFileGivesTheFields)
{
    TableFixture f("");
    f.table->SetTableName(WriteSampleTable("sample.dbf"));
    f.table->Open();
    // With no declared fields, opening makes one field per column of the file, in file order, and
    // closing removes them again.
    ASSERT_EQ(f.table->FieldCount(), 4);
    EXPECT_EQ(f.table->Fields(2)->FieldName(), "CITY");
    EXPECT_EQ(f.table->Fields(2)->AsString(), "Zürich");
    // The file's 'N' column becomes a float field and its 'L' column a boolean field.
    EXPECT_EQ(f.table->Fields(0)->DataType(), ftFloat);
    EXPECT_EQ(f.table->Fields(3)->DataType(), ftBoolean);
    f.table->Close();
    EXPECT_EQ(f.table->FieldCount(), 0);
}

TEST(Table, OpeningAndReadingLeaveTheFileUntouched)
{
    TableFixture f(kSampleFields);
    const std::string path = WriteSampleTable("sample.dbf");
    const auto before = ReadBytes(path);
    // Both the bytes and the modification time are compared, so even an unchanged rewrite would
    // fail the test.
    const auto time = std::filesystem::last_write_time(path);
    f.table->SetTableName(path);
    f.table->Open();
    for (f.table->First(); !f.table->Eof(); f.table->Next())
        f.table->FieldByName("NAME")->AsString();
    (void)f.table->SortedRecords(*f.table->FieldByName("NAME"), false);
    f.table->Close();
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(std::filesystem::last_write_time(path), time);
}

TEST(Table, MovingTheCursorTellsTheLinksHowFar)
{
    TableFixture f(kSampleFields);
    f.table->SetTableName(WriteSampleTable("sample.dbf"));
    f.table->Open();
    f.link.events.clear();
    // Moving from record 1 to 3 notifies once and repeating the move notifies nothing. First
    // notifies once more, giving two scroll events.
    f.table->SetRecNo(3);
    f.table->SetRecNo(3); // no move: no notification
    f.table->First();
    EXPECT_EQ(f.link.events, (std::vector<TDataEvent> {deDataSetScroll, deDataSetScroll}));
    // Starting from record 1, the move stops at the last record and returns the rows actually
    // moved: 3 - 1 = 2.
    EXPECT_EQ(f.table->MoveBy(10), 2);
    EXPECT_EQ(f.table->RecNo(), 3);
}

TEST(Table, SortsRecordsByTextAndByNumber)
{
    TableFixture f(kSampleFields);
    f.table->SetTableName(WriteSampleTable("sample.dbf"));
    f.table->Open();
    // The result lists 0-based record indices in sorted order, and the second argument true
    // reverses it. NAME gives Anders (1), Mañana (2), Zoë Café (0). CODE gives 10 (1), 20 (2), 30
    // (0).
    EXPECT_EQ(f.table->SortedRecords(*f.table->FieldByName("NAME"), false), (std::vector<int> {1, 2, 0}));
    EXPECT_EQ(f.table->SortedRecords(*f.table->FieldByName("NAME"), true), (std::vector<int> {0, 2, 1}));
    EXPECT_EQ(f.table->SortedRecords(*f.table->FieldByName("CODE"), false), (std::vector<int> {1, 2, 0}));
    EXPECT_EQ(f.table->SortedRecords(*f.table->FieldByName("CODE"), true), (std::vector<int> {0, 2, 1}));
}

// Each damaged file or mismatched declaration raises the engine's error naming the file and the
// reason, and leaves the table closed without telling its links anything.
TEST(Table, DamagedFilesAndMismatchedFieldsAreRefusedWithTheirReason)
{
    // A case either corrupts the written bytes or declares a mismatched field, and names a
    // substring the error must contain.
    struct Case {
        const char* what;
        std::string fields; // persistent fields (empty: the file's own)
        void (*damage)(std::vector<uint8_t>&);
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"cut header", "", [](std::vector<uint8_t>& b) { b.resize(20); }, "header cut short"},
        {"descriptors past the header", "",
            [](std::vector<uint8_t>& b) {
                b[8] = 65; // room for one descriptor and a byte: the second runs past it
                b[9] = 0;
            },
            "runs past the header"},
        {"no end mark", "",
            [](std::vector<uint8_t>& b) {
                // In a dBase file, bytes 8 and 9 hold the header length, little-endian, and the
                // header's last byte is its end mark. Writing a space there removes the mark.
                const int header = b[8] | b[9] << 8;
                b[size_t(header - 1)] = ' ';
            },
            "past the header"},
        {"record length", "", [](std::vector<uint8_t>& b) { ++b[10]; }, "record length"},
        {"records cut off", "", [](std::vector<uint8_t>& b) { b.resize(b.size() - 20); },
            "shorter than its 3 records"},
        {"header length outside the file", "", [](std::vector<uint8_t>& b) { b[9] = 0x7F; },
            "outside the file"},
        {"field of the wrong type",
            "    object Table1NAME: TBooleanField\n      FieldName = 'NAME'\n    end\n",
            [](std::vector<uint8_t>&) {}, "field NAME is of type 'C' in the file, declared boolean"},
        {"string field of another size",
            "    object Table1CITY: TStringField\n      FieldName = 'CITY'\n      Size = 20\n    end\n",
            [](std::vector<uint8_t>&) {}, "field CITY is 10 characters wide in the file, declared 20"},
        {"missing field", "    object Table1ZIP: TStringField\n      FieldName = 'ZIP'\n    end\n",
            [](std::vector<uint8_t>&) {}, "no field ZIP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TableFixture f(c.fields);
        // Each case rewrites the same scratch file from scratch and uses a fresh fixture, so no
        // damage carries over between cases.
        const std::string path = WriteSampleTable("damaged.dbf");
        auto bytes = ReadBytes(path);
        c.damage(bytes);
        WriteBytes(path, bytes);
        f.table->SetTableName(path);
        try {
            f.table->Open();
            ADD_FAILURE() << "opened";
        } catch (const EDatabaseError& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
        EXPECT_FALSE(f.table->Active());
        EXPECT_TRUE(f.link.events.empty());
        // Declared fields stay after the failed open, and each case declares at most one. So the
        // count is 1 with declarations and 0 without.
        EXPECT_EQ(f.table->FieldCount(), int(!c.fields.empty()));
    }
}

TEST(Table, AMissingFileNamesThePathAndTheSystemsReason)
{
    TableFixture f("");
    f.table->SetTableName(test::ScratchPath("absent.dbf"));
    try {
        f.table->Open();
        ADD_FAILURE() << "opened";
    } catch (const EDatabaseError& e) {
        EXPECT_NE(
            std::string(e.what()).find("absent.dbf: cannot open the table (No such file"), std::string::npos)
            << e.what();
    }
    EXPECT_FALSE(f.table->Active());
    // A table with no name at all is refused too.
    EXPECT_THROW(TTable(nullptr).Open(), EDatabaseError); // no name at all
}

TEST(Table, TheNameOfAnOpenTableStays)
{
    TableFixture f("");
    const std::string path = WriteSampleTable("sample.dbf");
    f.table->SetTableName(path);
    f.table->Open();
    // Renaming an open table is refused and the old name stays.
    EXPECT_THROW(f.table->SetTableName("other.dbf"), EDatabaseError);
    EXPECT_EQ(f.table->TableName(), path);
}

TEST(Table, ALinkWhoseSourceGoesAwayIsDetached)
{
    RecordingLink link;
    {
        // Both objects are destroyed at the end of this scope. The link must then have let go of
        // the source instead of keeping a pointer to it.
        TDataSource source(nullptr);
        TTable table(nullptr);
        source.SetDataSet(&table);
        link.SetDataSource(&source);
    }
    EXPECT_EQ(link.DataSource(), nullptr);
    EXPECT_FALSE(link.Active());
}

} // namespace
} // namespace zp
