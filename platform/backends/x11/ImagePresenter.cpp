#include "platform/backends/x11/ImagePresenter.h"

#include "platform/backends/x11/X11Errors.h"

#include <algorithm>
#include <cstring>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace zp::x11 {

ImagePresenter::ImagePresenter(Display* display, Visual* visual, int depth, bool tryShm)
    : m_display(display)
    , m_visual(visual)
    , m_depth(depth)
{
    m_shm = tryShm && XShmQueryExtension(display);
    // Probe the layout with a one-pixel image of this depth.
    static char probeData[4];
    if (XImage* probe = XCreateImage(display, visual, unsigned(depth), ZPixmap, 0, probeData, 1, 1, 32, 4)) {
        m_fastLayout = probe->bits_per_pixel == 32 && probe->byte_order == LSBFirst
            && probe->red_mask == 0xFF0000 && probe->green_mask == 0xFF00 && probe->blue_mask == 0xFF;
        probe->data = nullptr;
        XDestroyImage(probe);
    }
}

ImagePresenter::~ImagePresenter() { ReleaseShm(); }

void ImagePresenter::ReleaseShm()
{
    if (!m_shmImage)
        return;
    XSync(m_display, False); // the server may still read the segment
    XShmDetach(m_display, &m_segment);
    XDestroyImage(m_shmImage); // frees only the XImage: its data is the segment
    shmdt(m_segment.shmaddr);
    m_shmImage = nullptr;
    m_segment = {};
    m_nextRow = 0;
    m_inFlight = false;
}

bool ImagePresenter::EnsureShm(int32_t width, int32_t height)
{
    if (m_shmImage && m_shmImage->width >= width && m_shmImage->height >= height)
        return true;
    // Grow with room to spare, so a window being resized does not reallocate at every step.
    int32_t capW = std::max(width, DisplayWidth(m_display, DefaultScreen(m_display)));
    int32_t capH = std::max(height, DisplayHeight(m_display, DefaultScreen(m_display)));
    if (m_shmImage) {
        capW = std::max<int32_t>(capW, m_shmImage->width);
        capH = std::max<int32_t>(capH, m_shmImage->height);
    }
    ReleaseShm();
    XImage* image = XShmCreateImage(
        m_display, m_visual, unsigned(m_depth), ZPixmap, nullptr, &m_segment, unsigned(capW), unsigned(capH));
    if (!image) {
        m_shm = false;
        return false;
    }
    const size_t bytes = size_t(image->bytes_per_line) * size_t(image->height);
    m_segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (m_segment.shmid < 0) {
        XDestroyImage(image);
        m_shm = false;
        return false;
    }
    m_segment.shmaddr = image->data = static_cast<char*>(shmat(m_segment.shmid, nullptr, 0));
    m_segment.readOnly = False;
    bool ok = m_segment.shmaddr != reinterpret_cast<char*>(-1);
    if (ok) {
        // A server on another machine cannot attach: it answers with an error, and we fall back.
        ErrorTrap trap(m_display);
        XShmAttach(m_display, &m_segment);
        ok = !trap.Failed();
        if (!ok)
            shmdt(m_segment.shmaddr);
    }
    // Marked for removal now: it goes away when both sides have detached, even after a crash.
    shmctl(m_segment.shmid, IPC_RMID, nullptr);
    if (!ok) {
        image->data = nullptr;
        XDestroyImage(image);
        m_segment = {};
        m_shm = false;
        return false;
    }
    m_shmImage = image;
    m_nextRow = 0;
    return true;
}

void ImagePresenter::CopyRows(
    XImage* image, int32_t imageTop, const Bitmap& pixels, const TRect& rect, bool opaque)
{
    const int32_t w = rect.Width();
    for (int32_t y = 0; y < rect.Height(); ++y) {
        const uint8_t* src = pixels.Scanline(rect.top + y) + size_t(rect.left) * 4;
        char* dst = image->data + size_t(imageTop + y) * size_t(image->bytes_per_line);
        if (m_fastLayout) {
            if (!opaque) {
                std::memcpy(dst, src, size_t(w) * 4);
            } else {
                // Written as words so the compiler vectorises the OR.
                uint32_t* d = reinterpret_cast<uint32_t*>(dst);
                for (int32_t x = 0; x < w; ++x) {
                    uint32_t v;
                    std::memcpy(&v, src + size_t(x) * 4, 4);
                    d[x] = v | 0xFF000000u;
                }
            }
            continue;
        }
        for (int32_t x = 0; x < w; ++x) {
            const uint8_t* p = src + size_t(x) * 4;
            const unsigned long r = p[2], g = p[1], b = p[0], a = opaque ? 255 : p[3];
            auto place = [](unsigned long v, unsigned long mask) {
                if (!mask)
                    return 0ul;
                int shift = 0;
                while (!(mask & 1)) {
                    mask >>= 1;
                    ++shift;
                }
                int bits = 0;
                while (mask & 1) {
                    mask >>= 1;
                    ++bits;
                }
                return (v >> (8 - std::min(bits, 8))) << shift;
            };
            unsigned long pixel
                = place(r, image->red_mask) | place(g, image->green_mask) | place(b, image->blue_mask);
            if (m_depth == 32)
                pixel |= a << 24;
            XPutPixel(image, x, imageTop + y, pixel);
        }
    }
}

void ImagePresenter::Put(Drawable window, GC gc, const Bitmap& pixels, const TRect& rectIn, bool opaque)
{
    if (pixels.Format() != PixelFormat::Bgra32)
        return;
    TRect rect = rectIn.Intersected(pixels.Bounds());
    if (rect.IsEmpty())
        return;
    if (m_shm && EnsureShm(rect.Width(), rect.Height())) {
        if (m_nextRow + rect.Height() > m_shmImage->height) {
            if (m_inFlight)
                XSync(m_display, False); // the server has read everything sent so far
            m_inFlight = false;
            m_nextRow = 0;
        }
        // A large rectangle goes in bands, each sent as soon as it is copied: the server reads
        // one band while the next is being copied, rather than waiting for the whole copy.
        const int32_t band = std::max<int32_t>(16, int32_t(kBandBytes / (size_t(rect.Width()) * 4)));
        for (int32_t top = rect.top; top < rect.bottom; top += band) {
            const TRect part(rect.left, top, rect.right, std::min(rect.bottom, top + band));
            CopyRows(m_shmImage, m_nextRow, pixels, part, opaque);
            XShmPutImage(m_display, window, gc, m_shmImage, 0, m_nextRow, part.left, part.top,
                unsigned(part.Width()), unsigned(part.Height()), False);
            m_nextRow += part.Height();
            if (part.bottom < rect.bottom)
                XFlush(m_display);
        }
        m_inFlight = true;
        return;
    }
    // Without shared memory the rows travel in the request; Xlib splits large ones.
    if (m_fastLayout && !opaque) {
        // The bitmap's own rows can be sent as they are.
        XImage* image = XCreateImage(m_display, m_visual, unsigned(m_depth), ZPixmap, 0,
            const_cast<char*>(reinterpret_cast<const char*>(pixels.Scanline(0))), unsigned(pixels.Width()),
            unsigned(pixels.Height()), 32, pixels.Stride());
        if (!image)
            return;
        XPutImage(m_display, window, gc, image, rect.left, rect.top, rect.left, rect.top,
            unsigned(rect.Width()), unsigned(rect.Height()));
        image->data = nullptr;
        XDestroyImage(image);
        return;
    }
    const int32_t stride = rect.Width() * 4;
    m_buffer.resize(size_t(stride) * size_t(rect.Height()));
    XImage* image = XCreateImage(m_display, m_visual, unsigned(m_depth), ZPixmap, 0, m_buffer.data(),
        unsigned(rect.Width()), unsigned(rect.Height()), 32, stride);
    if (!image)
        return;
    CopyRows(image, 0, pixels, rect, opaque);
    XPutImage(m_display, window, gc, image, 0, 0, rect.left, rect.top, unsigned(rect.Width()),
        unsigned(rect.Height()));
    image->data = nullptr;
    XDestroyImage(image);
}

} // namespace zp::x11
