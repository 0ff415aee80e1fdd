#pragma once
// TzpCompressedStoredSkin: one skin package (the bare zlib stream) held in memory and streamed with
// its form as the binary property "CompressedData". Its package changes only by streaming, by the
// file loader and by the packer; a skin data object reads it when told to.

#include "platform/vcl/Component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zp {

class TStream;

class TzpCompressedStoredSkin : public TComponent {
    ZP_CLASS(TzpCompressedStoredSkin, TComponent)
public:
    explicit TzpCompressedStoredSkin(TComponent* owner);

    const std::string& Description() const { return m_description; }
    void SetDescription(const std::string& value) { m_description = value; }
    // At design time (designed and not being loaded) these load the named file first and then keep
    // only its file-name part; otherwise they only store the string.
    const std::string& FileName() const { return m_fileName; }
    void SetFileName(const std::string& value);
    const std::string& CompressedFileName() const { return m_compressedFileName; }
    void SetCompressedFileName(const std::string& value);

    bool IsEmpty() const { return m_package.empty(); }
    const std::vector<uint8_t>& Package() const { return m_package; }
    void SetPackage(std::vector<uint8_t> zlib) { m_package = std::move(zlib); }
    void Clear() { m_package.clear(); }

    // Inflates the whole package into target from target's position.
    void DecompressToStream(TStream& target) const;
    // The stored form: header (version, length) and zlib stream. A version above 3 leaves the
    // package empty without an error.
    void LoadFromStreamWithHeader(TStream& source);
    void SaveToStreamWithHeader(TStream& target) const;
    void LoadFromCompressedFile(const std::string& path);
    // The packer. A description without its five sections leaves the package as it was; a picture
    // that cannot be read raises its error and leaves the package empty.
    void LoadFromDescriptionFile(const std::string& path);

    // The name error messages give the package.
    std::string SourceName() const;

    static void DefineClassProperties(TPropertyTable<TzpCompressedStoredSkin>& p);

private:
    void ReadCompressedData(TStream& source);
    void WriteCompressedData(TStream& target) const;
    bool AtDesignTime() const;

    std::string m_description;
    std::string m_fileName;
    std::string m_compressedFileName;
    std::vector<uint8_t> m_package;
};

} // namespace zp
