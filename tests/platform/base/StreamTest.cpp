/*
 * Tests the three streams. TMemoryStream is a growable buffer that zero-fills any gap written past
 * its end. TSpanStream reads a caller's bytes in place and refuses writes and resizing.
 * TFileStream opens a file in the given mode and reports failures with the path and the system's
 * reason. MessageOf runs a callable and returns the message of the expected exception type,
 * records a failure if nothing is thrown, and lets other exception types escape.
 */
#include "platform/base/Stream.h"
#include "platform/base/Exceptions.h"
#include "tests/platform/base/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace zp;

namespace {

template<class E, class F> std::string MessageOf(F&& f)
{
    try {
        f();
    } catch (const E& e) {
        return e.what();
    }
    ADD_FAILURE() << "no exception of the expected type";
    return {};
}

} // namespace

TEST(MemoryStream, WriteSeekReadAndGrow)
{
    TMemoryStream s;
    s.WriteBuffer("hello", 5);
    EXPECT_EQ(s.Size(), 5);
    EXPECT_EQ(s.Position(), 5);
    EXPECT_EQ(s.Seek(-2, soFromEnd), 3);
    char buf[8] = {};
    // Read returns the count it got: from position 3 only 2 of the 8 requested bytes remain.
    EXPECT_EQ(s.Read(buf, 8), 2); // short read at the end is not an error
    EXPECT_EQ(std::string(buf, 2), "lo");
    EXPECT_EQ(s.Read(buf, 1), 0);

    // Writing past the end fills the gap with zeros.
    s.SetPosition(8);
    s.WriteByte(0x7F);
    ASSERT_EQ(s.Size(), 9);
    EXPECT_EQ(std::memcmp(s.Memory(), "hello\0\0\0\x7F", 9), 0);

    s.SetSize(2);
    EXPECT_EQ(s.Position(), 2) << "shrinking pulls the position back";
    EXPECT_EQ(s.Seek(1, soFromCurrent), 3);
    // A seek to before the start throws, while the earlier seeks returned the new position.
    EXPECT_THROW(s.Seek(-1, soFromBeginning), EStreamError);
    s.Clear();
    EXPECT_EQ(s.Size(), 0);
    EXPECT_EQ(s.Position(), 0);
}

TEST(MemoryStream, BufferErrorsCarryTheFrameworkMessages)
{
    TMemoryStream s(std::vector<uint8_t> {1, 2, 3});
    uint8_t buf[4];
    // ReadBuffer demands the full count, unlike Read, and raises EReadError when only 3 of 4 bytes
    // are there.
    EXPECT_EQ(MessageOf<EReadError>([&] { s.ReadBuffer(buf, 4); }), "Stream read error");
    s.SetPosition(0);
    EXPECT_NO_THROW(s.ReadBuffer(buf, 3));
    EXPECT_THROW(s.ReadByte(), EReadError);
    EXPECT_THROW(s.SetSize(TMemoryStream::kMaxSize + 1), EStreamError);

    uint8_t bytes[2] = {1, 2};
    TSpanStream view(bytes);
    EXPECT_EQ(MessageOf<EWriteError>([&] { view.WriteBuffer(bytes, 1); }), "Stream write error");
    EXPECT_THROW(view.SetSize(0), EStreamError);
    // A damaged length must not be allocated before it is compared with what is left.
    EXPECT_THROW(view.ReadBytes(int64_t(1) << 40), EReadError);
}

TEST(MemoryStream, LittleEndianHelpersAndCopyFrom)
{
    TMemoryStream a;
    // Little-endian: −2 is stored as FE FF FF FF.
    a.WriteInt32(-2);
    a.WriteUInt32(0x01020304);
    a.WriteByte(9);
    EXPECT_EQ(a.Data(), (std::vector<uint8_t> {0xFE, 0xFF, 0xFF, 0xFF, 4, 3, 2, 1, 9}));

    TMemoryStream b;
    b.WriteByte(0xAA);
    EXPECT_EQ(b.CopyFrom(a, 0), 9) << "count 0 copies the whole source from its start";
    EXPECT_EQ(b.Size(), 10);
    b.SetPosition(1);
    EXPECT_EQ(b.ReadInt32(), -2);
    EXPECT_EQ(b.ReadUInt32(), 0x01020304u);

    a.SetPosition(4);
    TMemoryStream c;
    // Starts at the source's position 4 and leaves it at 8, so one byte of the nine remains.
    EXPECT_EQ(c.CopyFrom(a, 4), 4);
    EXPECT_THROW(c.CopyFrom(a, 4), EReadError) << "only one byte left in the source";

    TMemoryStream d;
    a.SetPosition(7);
    // The source's position 7 is ignored, and the loaded stream starts at position 0.
    d.LoadFromStream(a);
    EXPECT_EQ(d.Data(), a.Data()) << "LoadFromStream takes the whole source";
    EXPECT_EQ(d.Position(), 0);
}

TEST(SpanStream, ReadsAViewWithoutCopying)
{
    const uint8_t bytes[] = {10, 20, 30, 40};
    TSpanStream s(bytes);
    EXPECT_EQ(s.Size(), 4);
    s.Seek(1, soFromBeginning);
    EXPECT_EQ(s.ReadByte(), 20);
    // Seeking past the end is allowed: 2 + 10 = 12; reading there returns 0 instead of throwing.
    EXPECT_EQ(s.Seek(10, soFromCurrent), 12);
    uint8_t b;
    EXPECT_EQ(s.Read(&b, 1), 0);
}

TEST(Streams, ViewShowsTheNextBytesInPlaceOrNothing)
{
    const uint8_t bytes[] = {10, 20, 30, 40};
    TSpanStream span(bytes);
    TMemoryStream memory(std::vector<uint8_t>(bytes, bytes + 4));
    for (TStream* s : {static_cast<TStream*>(&span), static_cast<TStream*>(&memory)}) {
        s->SetPosition(1);
        // From position 1 three bytes remain, so asking for 4 gives an empty view.
        const std::span<const uint8_t> v = s->View(3);
        ASSERT_EQ(v.size(), 3u);
        EXPECT_EQ(v[0], 20);
        EXPECT_EQ(v[2], 40);
        EXPECT_EQ(s->Position(), 1); // a view does not read
        EXPECT_TRUE(s->View(4).empty()); // more than is left
        EXPECT_TRUE(s->View(-1).empty());
        s->SetPosition(9); // past the end
        EXPECT_TRUE(s->View(1).empty());
    }
}

TEST(FileStream, CreateWriteReopenAndModes)
{
    test::TempDir dir;
    std::string path = dir.File("data.bin");
    {
        TFileStream f(path, fmCreate);
        f.WriteBuffer("abcdef", 6);
        // Truncating below the position pulls the position back from 6 to 4.
        f.SetSize(4);
        EXPECT_EQ(f.Size(), 4);
        EXPECT_EQ(f.Position(), 4);
    }
    {
        TFileStream f(path, fmOpenRead | fmShareDenyWrite);
        EXPECT_EQ(f.Size(), 4);
        char buf[4];
        f.ReadBuffer(buf, 4);
        EXPECT_EQ(std::string(buf, 4), "abcd");
        EXPECT_THROW(f.WriteBuffer("x", 1), EWriteError) << "opened for reading only";
    }
    {
        TFileStream f(path, fmOpenReadWrite);
        // fmOpenReadWrite keeps the file's content, so the write after seeking to the end appends.
        f.Seek(0, soFromEnd);
        f.WriteBuffer("Z", 1);
    }
    EXPECT_EQ(ReadFileBytes(path), (std::vector<uint8_t> {'a', 'b', 'c', 'd', 'Z'}));

    TMemoryStream m;
    m.LoadFromFile(path);
    EXPECT_EQ(m.Size(), 5);
    m.Seek(0, soFromEnd);
    m.WriteBuffer("!", 1);
    m.SaveToFile(dir.File("copy.bin"));
    EXPECT_EQ(ReadFileBytes(dir.File("copy.bin")).size(), 6u);
}

TEST(FileStream, OpenAndCreateErrorsNameThePathAndReason)
{
    test::TempDir dir;
    std::string missing = dir.File("missing.skn");
    // The message quotes the path and adds the system's error text.
    EXPECT_EQ(MessageOf<EFOpenError>([&] { TFileStream f(missing, fmOpenRead); }),
        "Cannot open file \"" + missing + "\". No such file or directory");
    std::string deep = dir.File("no/such/folder.bin");
    EXPECT_EQ(MessageOf<EFCreateError>([&] { TFileStream f(deep, fmCreate); }),
        "Cannot create file \"" + deep + "\". No such file or directory");
    // A folder opens on this system; the stream refuses it like any other unreadable file.
    EXPECT_EQ(MessageOf<EFOpenError>([&] { TFileStream f(dir.Path(), fmOpenRead); }),
        "Cannot open file \"" + dir.Path() + "\". Is a directory");
    TMemoryStream m;
    EXPECT_THROW(m.LoadFromFile(missing), EFOpenError);
}
