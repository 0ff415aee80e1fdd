/*
 * Implements the streams on three primitives each subclass supplies: Read, Write and Seek. The
 * base class builds Size, the exact-count buffer calls, block copying and little-endian integers
 * from them, so memory, span and file streams behave alike. Memory and span streams share
 * SeekTarget and ReadAt for their position arithmetic. The file stream maps the same calls onto a
 * POSIX descriptor and turns its failures into the platform's exceptions.
 */
#include "platform/base/Stream.h"

#include "platform/base/Exceptions.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zp {

namespace {

// Resolves a seek request against the current position and size; before the start is an error.
int64_t SeekTarget(int64_t offset, TSeekOrigin origin, int64_t position, int64_t size)
{
    int64_t base = origin == soFromBeginning ? 0 : origin == soFromCurrent ? position : size;
    // Overflow is tested before the addition. Only a target before the start raises; a target past
    // the end is allowed: 10 from the end of 100 bytes gives 110.
    if ((offset > 0 && base > INT64_MAX - offset) || base + offset < 0)
        throw EStreamError("Stream seek error");
    return base + offset;
}

// Copies from a block of bytes at a position; used by the memory and span streams.
int64_t ReadAt(std::span<const uint8_t> bytes, int64_t& position, void* buffer, int64_t count)
{
    // A position past the end reads nothing instead of failing.
    if (count <= 0 || position >= int64_t(bytes.size()))
        return 0;
    int64_t n = std::min(count, int64_t(bytes.size()) - position);
    std::memcpy(buffer, bytes.data() + position, size_t(n));
    position += n;
    return n;
}

} // namespace

// --- TStream -------------------------------------------------------------------------------------

int64_t TStream::Size()
{
    // Seeks to the end and back, so the stream must be seekable; memory and span streams override
    // this with their stored size.
    int64_t position = Seek(0, soFromCurrent);
    int64_t size = Seek(0, soFromEnd);
    Seek(position, soFromBeginning);
    return size;
}

void TStream::SetSize(int64_t) { throw EStreamError("Stream size cannot be changed"); }

void TStream::ReadBuffer(void* buffer, int64_t count)
{
    // A count of 0 never calls Read, so it succeeds even at the end.
    if (count < 0 || (count > 0 && Read(buffer, count) != count))
        throw EReadError("Stream read error");
}

void TStream::WriteBuffer(const void* buffer, int64_t count)
{
    if (count < 0 || (count > 0 && Write(buffer, count) != count))
        throw EWriteError("Stream write error");
}

int64_t TStream::CopyFrom(TStream& source, int64_t count)
{
    // Count 0 rewinds the source and takes its whole size.
    if (count == 0) {
        source.SetPosition(0);
        count = source.Size();
    }
    if (count < 0)
        throw EReadError("Stream read error");
    constexpr int64_t kBlock = 64 * 1024;
    // At most 64 KiB is buffered. A short source raises from ReadBuffer after earlier blocks are
    // already written.
    std::vector<uint8_t> block(size_t(std::min(count, kBlock)));
    int64_t left = count;
    while (left > 0) {
        int64_t n = std::min(left, kBlock);
        source.ReadBuffer(block.data(), n);
        WriteBuffer(block.data(), n);
        left -= n;
    }
    return count;
}

uint8_t TStream::ReadByte()
{
    uint8_t b = 0;
    ReadBuffer(&b, 1);
    return b;
}

uint32_t TStream::ReadUInt32()
{
    uint8_t b[4];
    ReadBuffer(b, 4);
    // Bytes 01 02 03 04 give 0x04030201.
    return uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
}

int32_t TStream::ReadInt32() { return int32_t(ReadUInt32()); }

void TStream::WriteByte(uint8_t value) { WriteBuffer(&value, 1); }

void TStream::WriteUInt32(uint32_t value)
{
    uint8_t b[4] = {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24)};
    WriteBuffer(b, 4);
}

void TStream::WriteInt32(int32_t value) { WriteUInt32(uint32_t(value)); }

std::vector<uint8_t> TStream::ReadBytes(int64_t count)
{
    // Checking against Remaining first means a huge count fails before the vector is allocated.
    if (count < 0 || count > Remaining())
        throw EReadError("Stream read error");
    std::vector<uint8_t> bytes(static_cast<size_t>(count));
    ReadBuffer(bytes.data(), count);
    return bytes;
}

// --- TMemoryStream -------------------------------------------------------------------------------

int64_t TMemoryStream::Read(void* buffer, int64_t count) { return ReadAt(m_data, m_position, buffer, count); }

int64_t TMemoryStream::Write(const void* buffer, int64_t count)
{
    if (count <= 0)
        return 0;
    // Subtracting keeps the check from overflowing. A write past kMaxSize moves nothing, which
    // WriteBuffer turns into EWriteError.
    if (m_position > kMaxSize - count)
        return 0;
    int64_t end = m_position + count;
    // resize zero-fills the gap up to a position sought past the end.
    if (end > int64_t(m_data.size()))
        m_data.resize(size_t(end));
    std::memcpy(m_data.data() + m_position, buffer, size_t(count));
    m_position = end;
    return count;
}

int64_t TMemoryStream::Seek(int64_t offset, TSeekOrigin origin)
{
    m_position = SeekTarget(offset, origin, m_position, int64_t(m_data.size()));
    return m_position;
}

void TMemoryStream::SetSize(int64_t newSize)
{
    if (newSize < 0 || newSize > kMaxSize)
        throw EStreamError("Out of memory while expanding memory stream");
    m_data.resize(size_t(newSize));
    // Shrinking below the position pulls the position back to the new end.
    m_position = std::min(m_position, newSize);
}

void TMemoryStream::Clear()
{
    m_data.clear();
    // This frees the capacity too, though the library may ignore shrink_to_fit.
    m_data.shrink_to_fit();
    m_position = 0;
}

std::vector<uint8_t> TMemoryStream::TakeData()
{
    std::vector<uint8_t> out = std::move(m_data);
    // A moved-from vector is valid but unspecified, so clear makes it surely empty.
    m_data.clear();
    m_position = 0;
    return out;
}

void TMemoryStream::LoadFromStream(TStream& source)
{
    source.SetPosition(0);
    int64_t size = source.Size();
    // Sizing first lets ReadBuffer fill m_data in place; a source that delivers fewer bytes raises
    // EReadError.
    SetSize(size);
    source.ReadBuffer(m_data.data(), size);
    m_position = 0;
}

void TMemoryStream::SaveToStream(TStream& target) const
{
    target.WriteBuffer(m_data.data(), int64_t(m_data.size()));
}

void TMemoryStream::LoadFromFile(const std::string& path)
{
    TFileStream file(path, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(file);
}

void TMemoryStream::SaveToFile(const std::string& path) const
{
    TFileStream file(path, fmCreate);
    SaveToStream(file);
}

// --- TSpanStream ---------------------------------------------------------------------------------

int64_t TSpanStream::Read(void* buffer, int64_t count) { return ReadAt(m_bytes, m_position, buffer, count); }

int64_t TSpanStream::Seek(int64_t offset, TSeekOrigin origin)
{
    m_position = SeekTarget(offset, origin, m_position, int64_t(m_bytes.size()));
    return m_position;
}

// --- TFileStream ---------------------------------------------------------------------------------

TFileStream::TFileStream(const std::string& path, uint16_t mode)
    : m_path(path)
{
    // fmCreate fills the whole high byte. Otherwise the low two bits choose the access, and share
    // flags (0x10 to 0x40) have no effect.
    bool create = (mode & 0xFF00) == fmCreate;
    int flags = O_CLOEXEC;
    if (create)
        flags |= O_RDWR | O_CREAT | O_TRUNC;
    else if ((mode & 3) == fmOpenWrite)
        flags |= O_WRONLY;
    else if ((mode & 3) == fmOpenReadWrite)
        flags |= O_RDWR;
    else
        flags |= O_RDONLY;

    // Always throws: EFCreateError when creating, else EFOpenError, with the system's text for
    // err.
    auto fail = [&](int err) {
        std::string reason = std::strerror(err);
        if (create)
            throw EFCreateError("Cannot create file \"" + path + "\". " + reason);
        throw EFOpenError("Cannot open file \"" + path + "\". " + reason);
    };
    // The 0666 mode is reduced by the process umask when the file is created.
    m_fd = ::open(path.c_str(), flags, 0666);
    if (m_fd < 0)
        fail(errno);
    // A folder opens read-only on this system; a file stream over it would fail on every read.
    struct stat st { };
    if (::fstat(m_fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(m_fd);
        m_fd = -1;
        fail(EISDIR);
    }
}

TFileStream::~TFileStream()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

int64_t TFileStream::Read(void* buffer, int64_t count)
{
    int64_t done = 0;
    auto* out = static_cast<uint8_t*>(buffer);
    while (done < count) {
        // read may return fewer bytes, so this loops in chunks of at most 1 GiB and retries on
        // EINTR. End of file or another error returns the count so far.
        ssize_t n = ::read(m_fd, out + done, size_t(std::min<int64_t>(count - done, 1 << 30)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    return done;
}

int64_t TFileStream::Write(const void* buffer, int64_t count)
{
    int64_t done = 0;
    auto* in = static_cast<const uint8_t*>(buffer);
    while (done < count) {
        // Same loop as Read: partial writes continue, and a failure returns the short count for
        // WriteBuffer to report.
        ssize_t n = ::write(m_fd, in + done, size_t(std::min<int64_t>(count - done, 1 << 30)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    return done;
}

int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origin)
{
    int whence = origin == soFromBeginning ? SEEK_SET : origin == soFromCurrent ? SEEK_CUR : SEEK_END;
    // lseek allows positions past the end; only its failure raises.
    off_t result = ::lseek(m_fd, off_t(offset), whence);
    if (result < 0)
        throw EStreamError("Stream seek error");
    return int64_t(result);
}

void TFileStream::SetSize(int64_t newSize)
{
    if (newSize < 0)
        throw EStreamError("Stream size cannot be negative");
    // Growing with ftruncate fills the new bytes with zeros.
    if (::ftruncate(m_fd, off_t(newSize)) != 0)
        throw EStreamError("Cannot set the size of \"" + m_path + "\". " + std::strerror(errno));
    // A position beyond the new end is moved back to it.
    if (Position() > newSize)
        Seek(newSize, soFromBeginning);
}

std::vector<uint8_t> ReadFileBytes(const std::string& path)
{
    TFileStream file(path, fmOpenRead | fmShareDenyWrite);
    // ReadBytes checks the size against what remains, so a file that shrinks while being read
    // raises EReadError.
    return file.ReadBytes(file.Size());
}

} // namespace zp
