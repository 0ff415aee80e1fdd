#pragma once
// The enumerations that skin descriptions store and drawing routines take: one definition for
// both. Each value answers to the skin reader's prefixed name (zpmkPush) and to the short name
// the drawing code uses (mkPush).

namespace zp {

// "stretchtype": how a stretched centre is stretched.
enum TzpStretchType : int {
    zpstFull = 0,
    zpstHorz = 1,
    zpstVert = 2,
    stFull = zpstFull,
    stHorz = zpstHorz,
    stVert = zpstVert,
};

// "morphkind" of elements that morph between two looks.
enum TzpMorphKind : int {
    zpmkDefault = 0,
    zpmkGradient = 1,
    zpmkLeftGradient = 2,
    zpmkRightGradient = 3,
    zpmkLeftSlide = 4,
    zpmkRightSlide = 5,
    zpmkPush = 6,
    mkDefault = zpmkDefault,
    mkGradient = zpmkGradient,
    mkLeftGradient = zpmkLeftGradient,
    mkRightGradient = zpmkRightGradient,
    mkLeftSlide = zpmkLeftSlide,
    mkRightSlide = zpmkRightSlide,
    mkPush = zpmkPush,
};

// "inactiveeffect" of [FORMINFO] and the effects of the effect bitmap.
enum TzpInactiveEffect : int {
    zpieBrightness = 0,
    zpieDarkness = 1,
    zpieGrayscale = 2,
    zpieNoise = 3,
    zpieSplitBlur = 4,
    zpieInvert = 5,
    ieBrightness = zpieBrightness,
    ieDarkness = zpieDarkness,
    ieGrayscale = zpieGrayscale,
    ieNoise = zpieNoise,
    ieSplitBlur = zpieSplitBlur,
    ieInvert = zpieInvert,
};

} // namespace zp
