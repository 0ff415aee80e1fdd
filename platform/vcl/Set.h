#pragma once
// TSet<E>: a set of up to 32 values of an enumeration, the framework's "set of" type
// (ComponentState, BorderIcons, Font.Style). Stored as a bit mask indexed by the ordinal, which is
// also how published set properties travel through the property registry.

#include <cassert>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

namespace zp {

template<class E> class TSet {
    static_assert(std::is_enum_v<E>, "TSet holds values of an enumeration");

public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> items)
    {
        for (E e : items)
            m_bits |= Bit(e);
    }
    static constexpr TSet FromBits(uint32_t bits)
    {
        TSet s;
        s.m_bits = bits;
        return s;
    }

    constexpr uint32_t Bits() const { return m_bits; }
    constexpr bool Empty() const { return m_bits == 0; }
    constexpr bool Contains(E e) const { return (m_bits & Bit(e)) != 0; }
    constexpr TSet& Include(E e)
    {
        m_bits |= Bit(e);
        return *this;
    }
    constexpr TSet& Exclude(E e)
    {
        m_bits &= ~Bit(e);
        return *this;
    }

    friend constexpr TSet operator+(TSet a, TSet b) { return FromBits(a.m_bits | b.m_bits); }
    friend constexpr TSet operator-(TSet a, TSet b) { return FromBits(a.m_bits & ~b.m_bits); }
    friend constexpr TSet operator*(TSet a, TSet b) { return FromBits(a.m_bits & b.m_bits); }
    friend constexpr bool operator==(TSet a, TSet b) { return a.m_bits == b.m_bits; }

private:
    static constexpr uint32_t Bit(E e)
    {
        assert(unsigned(e) < 32);
        return uint32_t(1) << unsigned(e);
    }
    uint32_t m_bits = 0;
};

} // namespace zp
