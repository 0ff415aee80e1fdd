#pragma once
// The skinned hint's geometry as a value: the window's size and the nine-part target geometry of
// its frame, computed once from the measured text, title and image and read by the painter and
// the mask region alike.

#include "platform/base/Geometry.h"

namespace zp {

class TzpDataSkinHintWindow;

struct TzpHintMeasure {
    TSize text; // the hint text, every line
    TSize title; // (0, 0) without a title
    TSize image; // (0, 0) without an image (no list, or an index outside it)
    bool titled = false; // the variant with title and image
};

struct TzpHintLayout {
    int32_t width = 0, height = 0;
    // The frame's target geometry (with a skin only): corner points and the client rectangle D.
    TPoint Q_LT, Q_RT, Q_LB, Q_RB;
    TRect D;
};

// frame is the "[HINTWINDOW]" description and pictureSize its picture's size; frame null: the
// plain tooltip look.
TzpHintLayout ComputeHintLayout(
    const TzpHintMeasure& m, const TzpDataSkinHintWindow* frame, TSize pictureSize);

} // namespace zp
