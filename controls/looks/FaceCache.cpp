/*
 * Implements the shared face cache. A hash map takes each face key to an owned bitmap copy and a
 * last-use tick. A running byte count is kept in step on every store, replacement, dropped
 * generation and eviction. Find advances the tick of what it returns. Store evicts the least
 * recently used faces until the new face fits under kMaxBytes.
 */
#include "controls/looks/FaceCache.h"

#include <algorithm>
#include <vector>

namespace zp {

namespace {

// Counted by stride times height, so row padding counts against the budget.
size_t FaceBytes(const Bitmap& b) { return size_t(b.Stride()) * size_t(b.Height()); }

// The familiar hash_combine mixing step, with the 64-bit golden-ratio constant.
void Mix(size_t& h, uint64_t v) { h ^= size_t(v) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); }

void MixRect(size_t& h, const TRect& r)
{
    // The uint32_t casts keep a negative left from sign-extending over top in the high half of the
    // packed word.
    Mix(h, uint64_t(uint32_t(r.left)) << 32 | uint32_t(r.top));
    Mix(h, uint64_t(uint32_t(r.right)) << 32 | uint32_t(r.bottom));
}

} // namespace

size_t TzpFaceCache::KeyHash::operator()(const TzpFaceKey& k) const
{
    // The geometry's points rarely tell faces of one picture apart; the rectangles and the size do.
    size_t h = 0;
    Mix(h, k.generation);
    Mix(h, reinterpret_cast<uintptr_t>(k.picture));
    MixRect(h, k.S);
    MixRect(h, k.geometry.R);
    Mix(h, uint64_t(uint32_t(k.width)) << 32 | uint32_t(k.height));
    // The geometry's kind is masked to eight bits and shares a word with the format. The fields
    // left out still take part in ==, so equal keys always hash alike.
    Mix(h, uint64_t(k.format) << 8 | uint64_t(uint32_t(k.geometry.kind) & 0xFF));
    return h;
}

TzpFaceCache& TzpFaceCache::Shared()
{
    static TzpFaceCache cache;
    return cache;
}

const Bitmap* TzpFaceCache::Find(const TzpFaceKey& key)
{
    auto it = m_faces.find(key);
    if (it == m_faces.end())
        return nullptr;
    it->second.lastUse = ++m_clock;
    return it->second.face.get();
}

void TzpFaceCache::Store(const TzpFaceKey& key, const Bitmap& face)
{
    const size_t bytes = FaceBytes(face);
    // The limit is 4 MiB. A 1024 by 1024 Bgra32 face with a 4096-byte stride is exactly 4 MiB and
    // is still kept.
    if (bytes > kMaxBytes / 4)
        return;
    auto it = m_faces.find(key);
    // An existing entry is removed first, so its bytes do not push out other faces to make room
    // for its replacement.
    if (it != m_faces.end()) {
        m_bytes -= FaceBytes(*it->second.face);
        m_faces.erase(it);
    }
    // Evicting down to kMaxBytes - bytes leaves exactly enough room for the new face.
    EvictTo(kMaxBytes - bytes);
    m_faces.emplace(key, Entry {std::make_unique<Bitmap>(face), ++m_clock});
    m_bytes += bytes;
}

void TzpFaceCache::DropGeneration(uint64_t generation)
{
    // Each dropped face's bytes come off the running count as it is erased.
    std::erase_if(m_faces, [&](const auto& kv) {
        if (kv.first.generation != generation)
            return false;
        m_bytes -= FaceBytes(*kv.second.face);
        return true;
    });
}

void TzpFaceCache::Clear()
{
    m_faces.clear();
    m_bytes = 0;
}

void TzpFaceCache::EvictTo(size_t bytes)
{
    if (m_bytes <= bytes)
        return;
    // Rare (the budget holds thousands of faces): oldest first.
    std::vector<std::pair<uint64_t, TzpFaceKey>> byAge;
    byAge.reserve(m_faces.size());
    for (const auto& [key, entry] : m_faces)
        byAge.emplace_back(entry.lastUse, key);
    std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [use, key] : byAge) {
        if (m_bytes <= bytes)
            break;
        auto it = m_faces.find(key);
        m_bytes -= FaceBytes(*it->second.face);
        m_faces.erase(it);
    }
}

} // namespace zp
