#pragma once
// Composed control faces, kept so that a repaint copies a face instead of composing its nine (or
// three) parts again: a form of a few hundred controls shows the same few faces (a button's
// normal and hot picture at one size) over and over.
//
// A face is found by everything its pixels follow from: the skin it was cut from (the skin data's
// generation, never used twice), the picture, the state rectangle, the sizing geometry, the target
// size and pixel format. The faces of a skin are dropped when that skin goes; the whole cache
// stays under kMaxBytes, the least recently used faces going first.

#include "controls/looks/SkinPart.h"
#include "platform/gdi/Bitmap.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace zp {

struct TzpFaceKey {
    uint64_t generation = 0;
    const Bitmap* picture = nullptr;
    TRect S;
    TzpPartGeometry geometry;
    int width = 0, height = 0;
    PixelFormat format = PixelFormat::Bgr24;
    bool operator==(const TzpFaceKey&) const = default;
};

class TzpFaceCache {
public:
    static constexpr size_t kMaxBytes = size_t(16) << 20;

    // The one cache of the program's controls (everything runs on the user-interface thread).
    static TzpFaceCache& Shared();

    // The face stored under key, or nullptr.
    const Bitmap* Find(const TzpFaceKey& key);
    // Keeps a copy of face under key (a face larger than a quarter of the budget is not kept).
    void Store(const TzpFaceKey& key, const Bitmap& face);
    // The faces cut from the skin of this generation go (the skin is about to be freed).
    void DropGeneration(uint64_t generation);
    void Clear();

    size_t Count() const { return m_faces.size(); }
    size_t Bytes() const { return m_bytes; }

private:
    struct KeyHash {
        size_t operator()(const TzpFaceKey& k) const;
    };
    struct Entry {
        std::unique_ptr<Bitmap> face;
        uint64_t lastUse = 0;
    };
    void EvictTo(size_t bytes);

    std::unordered_map<TzpFaceKey, Entry, KeyHash> m_faces;
    size_t m_bytes = 0;
    uint64_t m_clock = 0;
};

} // namespace zp
