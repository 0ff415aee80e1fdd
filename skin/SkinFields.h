#pragma once
// The field visitor: every description class lists its keys once, in reading order, with their
// format and default (VisitFields), and reading, writing, comparing and printing all walk that
// one list. So the written form always holds exactly the keys the reader reads.

#include "skin/SkinValues.h"

#include <string>

namespace zp {

class TzpSkinFieldVisitor {
public:
    virtual ~TzpSkinFieldVisitor() = default;

    virtual void Integer(const char* key, int32_t& value, int32_t fallback) = 0;
    virtual void Color(const char* key, TColor& value, TColor fallback) = 0;
    virtual void Boolean(const char* key, bool& value) = 0;
    virtual void String(const char* key, std::string& value, const char* fallback) = 0;
    // The font formats: a name (default "Tahoma") and a height (default 13 unless a key says).
    virtual void FontName(const char* key, std::string& value) = 0;
    virtual void FontHeight(const char* key, int32_t& value, int32_t fallback) = 0;
    virtual void FontStyle(const char* key, TzpFontStyles& value) = 0;
    virtual void Point(const char* key, TPoint& value) = 0;
    virtual void Rect(const char* key, TRect& value) = 0;
    virtual void Alignment(const char* key, TzpAlignment& value) = 0;
    virtual void StretchType(const char* key, TzpStretchType& value) = 0;
    virtual void MorphKind(const char* key, TzpMorphKind& value) = 0;
    virtual void InactiveEffect(const char* key, TzpInactiveEffect& value) = 0;
    virtual void Command(const char* key, TzpStdCommand& value) = 0;
};

// Opens a description class derived from Base: its class info, its base's constructors and its
// own field list. Leaves the access public.
#define ZP_SKIN_DESCRIPTION(Self, Base)                                                                      \
    ZP_CLASS(Self, Base)                                                                                     \
public:                                                                                                      \
    using Base::Base;                                                                                        \
    void VisitFields(TzpSkinFieldVisitor& v) override;

} // namespace zp
