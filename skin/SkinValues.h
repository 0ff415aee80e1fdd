#pragma once
// The value formats of a skin description: integers, colours, booleans, font styles, points,
// rectangles and the keyword enumerations, each with its reading and its written form.
//
// Keywords inside values are matched with letter case ("stfull", not "STFULL"); an unknown
// keyword takes the fallback the format gives. Points and rectangles keep only the digits of each
// comma-separated field (coordinates in a description are never negative), and a field without a
// digit raises EConvertError "'<text>' is not a valid integer value".

#include "graphics/SkinEnums.h"
#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/vcl/Set.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zp {

enum TzpFontStyle { zpfsBold, zpfsItalic, zpfsUnderline, zpfsStrikeOut };
using TzpFontStyles = TSet<TzpFontStyle>;

// Ordinals as the framework's TAlignment stores them.
enum TzpAlignment { zptaLeftJustify = 0, zptaRightJustify = 1, zptaCenter = 2 };
// What a caption button does.
enum TzpStdCommand {
    zpcmClose = 0,
    zpcmMaximize = 1,
    zpcmMinimize = 2,
    zpcmSysMenu = 3,
    zpcmDefault = 4,
    zpcmRollUp = 5,
    zpcmMinimizeToTray = 6,
};

// Integers and colours: decimal with an optional sign, or "$" / "0x" / "0X" and hex digits;
// anything else gives fallback.
int32_t ParseSkinInteger(std::string_view text, int32_t fallback);
// True only for the integer 1.
bool ParseSkinBoolean(std::string_view text);
TzpFontStyles ParseSkinFontStyle(std::string_view text);
TPoint ParseSkinPoint(std::string_view text);
TRect ParseSkinRect(std::string_view text);
TzpAlignment ParseSkinAlignment(std::string_view text);
TzpStretchType ParseSkinStretchType(std::string_view text);
TzpMorphKind ParseSkinMorphKind(std::string_view text);
TzpInactiveEffect ParseSkinInactiveEffect(std::string_view text);
TzpStdCommand ParseSkinCommand(std::string_view text);

// Written forms: what the readers above read back to the same value.
std::string SkinBooleanText(bool value);
std::string SkinFontStyleText(TzpFontStyles styles);
std::string SkinPointText(TPoint p);
std::string SkinRectText(const TRect& r);
const char* SkinAlignmentText(TzpAlignment value);
const char* SkinStretchTypeText(TzpStretchType value);
const char* SkinMorphKindText(TzpMorphKind value);
const char* SkinInactiveEffectText(TzpInactiveEffect value);
const char* SkinCommandText(TzpStdCommand value);

} // namespace zp
