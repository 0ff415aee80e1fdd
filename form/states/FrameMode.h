#pragma once
// Which frame a skinned form shows now, decided in one place from its skin, its style and its
// state (TzpZephraForm::FrameMode); the frame paint and the paint requests of other windows
// follow it.

namespace zp {

enum class TzpFrameMode {
    None, // no frame: bsNone, or a maximized MDI child (the main form shows its caption)
    Plain, // no skin in force: the plain frame
    Skinned, // the skin's frame
    LayeredFull, // the layered "fullborder" windows carry the whole frame; the form shows none
};

} // namespace zp
