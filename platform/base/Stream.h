#pragma once
// Byte streams with the framework's shape: an abstract TStream (Read, Write, Seek, Position,
// Size) and three kinds of storage:
//
//   TMemoryStream   growable bytes in memory, bounded by kMaxSize
//   TSpanStream     a read-only view over bytes someone else owns
//   TFileStream     a file, opened with fmOpenRead, fmOpenWrite, fmOpenReadWrite or fmCreate
//
// Read and Write move fewer bytes than asked when they must; ReadBuffer and WriteBuffer insist
// and raise EReadError / EWriteError. Integers written by the helpers are little-endian, as
// every binary format here stores them.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zp {

enum TSeekOrigin : int { soFromBeginning = 0, soFromCurrent = 1, soFromEnd = 2 };

class TStream {
public:
    virtual ~TStream() = default;

    // Move up to count bytes and return how many moved; 0 at the end of the stream.
    virtual int64_t Read(void* buffer, int64_t count) = 0;
    virtual int64_t Write(const void* buffer, int64_t count) = 0;
    // Returns the new position. A position before the start raises EStreamError.
    virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;
    virtual int64_t Size();
    // Streams that cannot change their size raise EStreamError.
    virtual void SetSize(int64_t newSize);
    // The next count bytes where they already lie in memory, for a reader that would only copy
    // them somewhere else; empty when the stream does not hold them in memory or fewer remain.
    // The position does not move.
    virtual std::span<const uint8_t> View(int64_t count)
    {
        (void)count;
        return {};
    }

    int64_t Position() { return Seek(0, soFromCurrent); }
    void SetPosition(int64_t position) { Seek(position, soFromBeginning); }
    int64_t Remaining() { return Size() - Position(); }

    // "Stream read error" / "Stream write error" when fewer than count bytes move.
    void ReadBuffer(void* buffer, int64_t count);
    void WriteBuffer(const void* buffer, int64_t count);
    void WriteBuffer(std::span<const uint8_t> bytes) { WriteBuffer(bytes.data(), int64_t(bytes.size())); }

    // Copies count bytes from source's current position; count 0 copies the whole source from
    // its start. Returns the number of bytes copied.
    int64_t CopyFrom(TStream& source, int64_t count);

    // Little-endian helpers; reads raise EReadError at the end of the stream.
    uint8_t ReadByte();
    int32_t ReadInt32();
    uint32_t ReadUInt32();
    void WriteByte(uint8_t value);
    void WriteInt32(int32_t value);
    void WriteUInt32(uint32_t value);
    // Reads exactly count bytes; the count is checked against what is left before any memory is
    // taken, so a damaged length cannot exhaust memory.
    std::vector<uint8_t> ReadBytes(int64_t count);
};

// Growable bytes in memory. Position may lie past the end; a write there fills the gap with zeros.
class TMemoryStream : public TStream {
public:
    // Largest size a memory stream grows to; beyond it writes fail and SetSize raises.
    static constexpr int64_t kMaxSize = int64_t(1) << 31;

    TMemoryStream() = default;
    explicit TMemoryStream(std::vector<uint8_t> bytes)
        : m_data(std::move(bytes))
    {
    }

    int64_t Read(void* buffer, int64_t count) override;
    int64_t Write(const void* buffer, int64_t count) override;
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;
    int64_t Size() override { return int64_t(m_data.size()); }
    void SetSize(int64_t newSize) override;
    std::span<const uint8_t> View(int64_t count) override
    {
        if (count < 0 || count > int64_t(m_data.size()) - m_position)
            return {};
        return std::span<const uint8_t>(m_data).subspan(size_t(m_position), size_t(count));
    }

    void Clear();
    uint8_t* Memory() { return m_data.data(); }
    const uint8_t* Memory() const { return m_data.data(); }
    std::span<const uint8_t> Bytes() const { return m_data; }
    const std::vector<uint8_t>& Data() const { return m_data; }
    // Hands the bytes out and leaves the stream empty.
    std::vector<uint8_t> TakeData();

    // Replaces the content with the whole of source (from its start); position becomes 0.
    void LoadFromStream(TStream& source);
    void SaveToStream(TStream& target) const;
    void LoadFromFile(const std::string& path);
    void SaveToFile(const std::string& path) const;

private:
    std::vector<uint8_t> m_data;
    int64_t m_position = 0;
};

// A read-only view over bytes owned elsewhere; they must outlive the stream.
class TSpanStream : public TStream {
public:
    explicit TSpanStream(std::span<const uint8_t> bytes)
        : m_bytes(bytes)
    {
    }

    int64_t Read(void* buffer, int64_t count) override;
    int64_t Write(const void*, int64_t) override { return 0; }
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;
    int64_t Size() override { return int64_t(m_bytes.size()); }
    std::span<const uint8_t> View(int64_t count) override
    {
        if (count < 0 || count > int64_t(m_bytes.size()) - m_position)
            return {};
        return m_bytes.subspan(size_t(m_position), size_t(count));
    }

private:
    std::span<const uint8_t> m_bytes;
    int64_t m_position = 0;
};

// Open modes. Share flags are accepted and ignored: this platform does not lock files.
constexpr uint16_t fmOpenRead = 0x0000;
constexpr uint16_t fmOpenWrite = 0x0001;
constexpr uint16_t fmOpenReadWrite = 0x0002;
constexpr uint16_t fmShareCompat = 0x0000;
constexpr uint16_t fmShareExclusive = 0x0010;
constexpr uint16_t fmShareDenyWrite = 0x0020;
constexpr uint16_t fmShareDenyRead = 0x0030;
constexpr uint16_t fmShareDenyNone = 0x0040;
constexpr uint16_t fmCreate = 0xFF00;

class TFileStream : public TStream {
public:
    // Raises EFOpenError ("Cannot open file "<path>". <reason>") or, for fmCreate,
    // EFCreateError ("Cannot create file "<path>". <reason>").
    TFileStream(const std::string& path, uint16_t mode);
    ~TFileStream() override;
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;

    int64_t Read(void* buffer, int64_t count) override;
    int64_t Write(const void* buffer, int64_t count) override;
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;
    void SetSize(int64_t newSize) override;

    const std::string& FileName() const { return m_path; }

private:
    std::string m_path;
    int m_fd = -1;
};

// The whole content of a file; raises EFOpenError or EReadError.
std::vector<uint8_t> ReadFileBytes(const std::string& path);

} // namespace zp
