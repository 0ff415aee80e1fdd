#pragma once
// A small store of things derived from a skin, a size and a state (window regions, composed
// bands, stretched backgrounds), made once and shared by every form that asks with the same key.
// Forms with the same skin and size ask for the same pictures at every skin change; made once,
// ten open forms cost little more than one.
//
// The key names its skin by TzpSkinData::SkinGeneration(), which no later skin reuses, so an
// entry never outlives the meaning of its key; the oldest entries go when the store is full.
// The values are immutable and held by shared_ptr: a form keeps what it got while the store
// moves on. UI thread only.

#include <cstddef>
#include <list>
#include <memory>
#include <utility>

namespace zp {

template<class Key, class Value> class TzpSharedPictures {
public:
    explicit TzpSharedPictures(size_t capacity)
        : m_capacity(capacity)
    {
    }

    // The value for key, made by make() (returning a Value) when the store has none.
    template<class Make> std::shared_ptr<const Value> Get(const Key& key, Make&& make)
    {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
            if (it->first == key) {
                m_entries.splice(m_entries.begin(), m_entries, it); // most recent first
                return it->second;
            }
        auto value = std::make_shared<const Value>(make());
        m_entries.emplace_front(key, value);
        if (m_entries.size() > m_capacity)
            m_entries.pop_back();
        return value;
    }

    void Clear() { m_entries.clear(); }

private:
    size_t m_capacity;
    std::list<std::pair<Key, std::shared_ptr<const Value>>> m_entries;
};

} // namespace zp
