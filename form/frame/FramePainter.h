#pragma once
// Frame painting: the non-client frame of a skinned form composed off-screen and put on the
// window in one copy, with the client area clipped out.
//
// TzpFramePainter works on a snapshot of the form (TzpFrameSnapshot: size, scaled geometry,
// activation and the caption objects to draw), so it paints into any DC without a window. The
// form's PaintSkinFrame / PaintPlainFrame take the snapshot and hand it over.
//
//   skinned frame   four border bands from the (inactive) picture, caption objects drawn into
//                   them, the inactive effect when the skin asks, all into one frame bitmap
//   plain frame     three one-pixel rings and a grey caption with the plain caption buttons
//   client          the skin's background piece tiled or stretched, then the logo

#include "form/frame/FrameLayout.h"
#include "platform/base/Geometry.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "skin/SkinValues.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zp {

class TzpZephraForm;
class TzpSkinData;
class TzpActiveSkinObject;

// The frame is drawn active: always in the preview; MDI forms follow FormActive, every other
// form its own Active.
bool IsDrawnActive(const TzpZephraForm& form);

struct TzpFrameSnapshot {
    const TzpSkinData* SkinData = nullptr; // null or empty: the plain frame
    int32_t FrameWidth = 0, FrameHeight = 0;
    bool DrawnActive = true;
    // The frame's layout (window coordinates).
    TzpFrameLayout Layout;
    // The caption objects to draw, in list order (visible ones only).
    std::vector<TzpActiveSkinObject*> Objects;

    // Plain frame only.
    int32_t PlainCaptionHeight = 19;
    TRect PlainCaptionRect; // window coordinates
    std::string Caption;
    FontSpec CaptionFont;
    TColor CaptionColor = clBtnText;
    // Replaces the caption text of the plain frame when set (the form's OnCaptionPaint).
    std::function<void(DC& dc, TRect& r, bool active)> CaptionPaint;
};

class TzpFramePainter {
public:
    // Paints the whole frame into dc (window coordinates; the client area is not touched).
    void PaintSkinFrame(DC& dc, const TzpFrameSnapshot& s);
    void PaintPlainFrame(DC& dc, const TzpFrameSnapshot& s);
    // Forgets the skinned frames composed for sharing between forms (they are also replaced as
    // new ones come): what a benchmark of composing needs, and what frees their memory.
    static void DropSharedFrames();

private:
    // Makes the frame bitmap at least width x height; its pixels are kept between paints.
    void PrepareFrame(int32_t width, int32_t height);
    void PutFrame(DC& dc, const TRect& client);

    Bitmap m_frame {0, 0, PixelFormat::Bgra32};
    TSize m_size;
};

// Which picture a client background shows and how: the form's "bgpictureindex" keys, or the
// MDI client's "mdibg..." keys.
struct TzpBackgroundKeys {
    int32_t pictureindex = -1; // -1: the "clientrect" part of the skin's picture
    bool stretcheffect = false;
    TzpStretchType stretchtype = zpstFull;
};

// The client background: the skin's piece tiled or stretched
// over the client area (clientWidth x clientHeight), or clBtnFace.
void PaintSkinClientBackground(DC& dc, const TzpSkinData* skin, int32_t clientWidth, int32_t clientHeight,
    int32_t frameWidth, int32_t frameHeight);
void PaintSkinClientBackground(DC& dc, const TzpSkinData* skin, const TzpBackgroundKeys& keys,
    int32_t clientWidth, int32_t clientHeight, int32_t frameWidth, int32_t frameHeight);

} // namespace zp
