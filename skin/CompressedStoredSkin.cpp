/*
 * Holds one skin package as raw bytes in memory and moves it between forms. These forms are a
 * compressed file or description file read through the skin package helpers, the headered stream
 * used by list items, and the raw "CompressedData" property. At design time the file-name setters
 * load the named file before shortening the stored name to its file part. SourceName picks the
 * label handed to the package helpers for their error messages.
 */
#include "skin/CompressedStoredSkin.h"

#include "platform/base/Paths.h"
#include "platform/base/Stream.h"
#include "skin/SkinPackage.h"

namespace zp {

TzpCompressedStoredSkin::TzpCompressedStoredSkin(TComponent* owner)
    : TComponent(owner)
{
}

bool TzpCompressedStoredSkin::AtDesignTime() const
{
    const TComponentState s = ComponentState();
    return s.Contains(csDesigning) && !s.Contains(csLoading) && !s.Contains(csReading);
}

void TzpCompressedStoredSkin::SetFileName(const std::string& value)
{
    if (AtDesignTime()) {
        LoadFromDescriptionFile(value);
        m_fileName = ExtractFileName(value);
    } else {
        m_fileName = value;
    }
}

void TzpCompressedStoredSkin::SetCompressedFileName(const std::string& value)
{
    if (AtDesignTime()) {
        LoadFromCompressedFile(value);
        m_compressedFileName = ExtractFileName(value);
    } else {
        m_compressedFileName = value;
    }
}

void TzpCompressedStoredSkin::DecompressToStream(TStream& target) const
{
    // An empty package writes nothing to target.
    if (m_package.empty())
        return;
    const TzpPackageBytes body = InflateSkinPackage(m_package, SourceName());
    target.WriteBuffer(body.data(), int64_t(body.size()));
}

void TzpCompressedStoredSkin::LoadFromStreamWithHeader(TStream& source)
{
    // Cleared first, so a read that throws leaves the package empty instead of holding the old
    // bytes.
    m_package.clear();
    m_package = ReadStoredSkinPackage(source, SourceName());
}

void TzpCompressedStoredSkin::SaveToStreamWithHeader(TStream& target) const
{
    WriteStoredSkinPackage(target, m_package);
}

void TzpCompressedStoredSkin::LoadFromCompressedFile(const std::string& path)
{
    m_package.clear();
    TFileStream file(path, fmOpenRead | fmShareDenyWrite);
    m_package = ReadStoredSkinPackage(file, path);
}

void TzpCompressedStoredSkin::LoadFromDescriptionFile(const std::string& path)
{
    try {
        // An empty result from the packer leaves the package unchanged. An exception clears it and
        // is thrown on.
        if (auto zlib = PackSkinDescriptionFile(path))
            m_package = std::move(*zlib);
    } catch (...) {
        m_package.clear();
        throw;
    }
}

std::string TzpCompressedStoredSkin::SourceName() const
{
    // The preference order is the compressed file name, then the description file name, then the
    // component name, then a fixed label.
    if (!m_compressedFileName.empty())
        return m_compressedFileName;
    if (!m_fileName.empty())
        return m_fileName;
    if (!Name().empty())
        return Name();
    return "skin package";
}

void TzpCompressedStoredSkin::ReadCompressedData(TStream& source)
{
    // The whole stream is read from position 0, whatever position it arrives at, and the bytes are
    // kept with no header.
    source.SetPosition(0);
    m_package = source.ReadBytes(source.Size());
}

void TzpCompressedStoredSkin::WriteCompressedData(TStream& target) const { target.WriteBuffer(m_package); }

void TzpCompressedStoredSkin::DefineClassProperties(TPropertyTable<TzpCompressedStoredSkin>& p)
{
    using T = TzpCompressedStoredSkin;
    p.String("Description", &T::Description, &T::SetDescription);
    p.String("FileName", &T::FileName, &T::SetFileName);
    p.String("CompressedFileName", &T::CompressedFileName, &T::SetCompressedFileName);
    // Always written, also when empty.
    p.Binary("CompressedData", &T::ReadCompressedData, &T::WriteCompressedData);
}

} // namespace zp
