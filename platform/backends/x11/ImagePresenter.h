#pragma once
// Puts rectangles of Bgra32 bitmaps onto X windows of one depth. With MIT-SHM the rectangle is
// copied into a shared segment and the server reads it from there (XShmPutImage); otherwise it
// travels in the request (XPutImage). Several rectangles share the segment until it is full; the
// presenter waits for the server (XSync) only before it writes over a part still in flight. A large
// rectangle is sent in bands, so the server copies one while the next is written.
//
// Pixels of the usual 32-bit layouts (B, G, R, X in memory) are copied row by row; any other
// visual goes through XPutPixel.

#include "platform/gdi/Bitmap.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include <vector>

namespace zp::x11 {

class ImagePresenter {
public:
    // tryShm: use MIT-SHM when the server offers it and can attach our segment.
    ImagePresenter(Display* display, Visual* visual, int depth, bool tryShm);
    ~ImagePresenter();
    ImagePresenter(const ImagePresenter&) = delete;
    ImagePresenter& operator=(const ImagePresenter&) = delete;

    // Shows rect (bitmap coordinates, clipped to it) of pixels at the same place of the window.
    // opaque: alpha is set to 255 on the way (a 32-bit visual would otherwise show the painted
    // surface's undefined alpha).
    void Put(Drawable window, GC gc, const Bitmap& pixels, const TRect& rect, bool opaque);
    bool UsesShm() const { return m_shm; }
    // The caller has just waited for the server (XSync): the whole segment is free again.
    void ServerCaughtUp()
    {
        m_inFlight = false;
        m_nextRow = 0;
    }

private:
    bool EnsureShm(int32_t width, int32_t height);
    void ReleaseShm();
    void CopyRows(XImage* image, int32_t imageTop, const Bitmap& pixels, const TRect& rect, bool opaque);

    // The size of the bands a large rectangle is sent in.
    static constexpr size_t kBandBytes = 256 * 1024;

    Display* m_display;
    Visual* m_visual;
    int m_depth;
    bool m_shm = false;
    bool m_fastLayout = false; // 32 bits a pixel, red 0xFF0000, green 0xFF00, blue 0xFF, LSB first

    XShmSegmentInfo m_segment {};
    XImage* m_shmImage = nullptr;
    int32_t m_nextRow = 0; // first free row of the shared image
    bool m_inFlight = false; // puts were sent since the last XSync

    std::vector<char> m_buffer; // rows for XPutImage without shared memory
};

} // namespace zp::x11
