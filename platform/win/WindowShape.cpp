/*
 * Keeps each window's region and layered state, and turns it into what a screen backend shows.
 * Changes to a top-level window are reported to the current backend and the arrangement is marked
 * changed. A child's changes only repaint part of its top-level surface. The two layered modes
 * exclude each other: SetLayeredWindowAttributes sets layeredAttrs and drops stored content, and
 * UpdateLayeredWindow refuses once layeredAttrs is set, storing its own Bgra32 content instead.
 * GetWindowPresentation picks that content over the painted surface and gathers alpha, colour key
 * and region for the backend.
 */
#include "platform/win/WindowShape.h"

#include <cstring>

#include "platform/gdi/DC.h"
#include "platform/win/Constants.h"
#include "platform/win/Window.h"
#include "platform/win/WindowSystem.h"

namespace zp {

using namespace detail;

bool SetWindowRgn(HWND hwnd, std::optional<Region> region, bool redraw)
{
    Window* w = Get(hwnd);
    if (!w)
        return false;
    Window* top = TopLevelOf(w);
    TPoint o = OffsetInTopLevel(w);
    // The child's old box in top-level surface coordinates, taken before the region changes, so a
    // redraw repaints where it was.
    Region before(TRect::FromSize(o.x, o.y, w->rect.Width(), w->rect.Height()));
    w->windowRegion = std::move(region);
    // Top-level shapes are drawn by the backend, so it is told; a child only clips inside its
    // top-level's surface.
    if (!w->parent) {
        CurrentBackend().WindowShapeChanged(hwnd);
        NoteArrangementChanged();
        if (redraw)
            InvalidateWhole(w, true);
    } else if (redraw) {
        InvalidateSurfaceArea(top, before);
    }
    return true;
}

RegionKind GetWindowRgn(HWND hwnd, Region& out)
{
    Window* w = Get(hwnd);
    if (!w || !w->windowRegion)
        return RGN_ERROR;
    // A copy, so the caller can change out without touching the window's own region.
    out = *w->windowRegion;
    return out.Kind();
}

const Region* WindowRegionOf(HWND hwnd)
{
    Window* w = Get(hwnd);
    // Points into the window itself, not at a copy; a later SetWindowRgn changes what it holds.
    return w && w->windowRegion ? &*w->windowRegion : nullptr;
}

bool SetLayeredWindowAttributes(HWND hwnd, TColor colorKey, BYTE alpha, DWORD flags)
{
    Window* w = Get(hwnd);
    if (!w || !(w->exStyle & WS_EX_LAYERED))
        return false;
    // Noted before the content is dropped: only a window that was showing content must repaint
    // from its surface.
    const bool hadContent = w->layeredContent.has_value();
    w->layeredAttrs = true;
    w->lwaFlags = flags;
    // Without LWA_ALPHA the window is opaque (255); without LWA_COLORKEY the key is clNone, which
    // presentation ignores.
    w->constantAlpha = (flags & LWA_ALPHA) ? alpha : 255;
    w->colorKey = (flags & LWA_COLORKEY) ? colorKey : clNone;
    w->layeredContent.reset();
    w->ulwPerPixel = false;
    if (!w->parent) {
        CurrentBackend().WindowShapeChanged(hwnd);
        NoteArrangementChanged();
    }
    if (hadContent)
        InvalidateWhole(w, true);
    return true;
}

bool GetLayeredWindowAttributes(HWND hwnd, TColor* colorKey, BYTE* alpha, DWORD* flags)
{
    Window* w = Get(hwnd);
    if (!w || !(w->exStyle & WS_EX_LAYERED) || !w->layeredAttrs)
        return false;
    if (colorKey)
        *colorKey = w->colorKey;
    if (alpha)
        *alpha = w->constantAlpha;
    if (flags)
        *flags = w->lwaFlags;
    return true;
}

bool UpdateLayeredWindow(HWND hwnd, const TPoint* pos, const TSize* size, const Bitmap* src,
    const TPoint* srcPt, TColor colorKey, const BLENDFUNCTION* blend, DWORD flags)
{
    Window* w = Get(hwnd);
    // Only top-level layered windows that never called SetLayeredWindowAttributes qualify, since
    // layeredAttrs is never cleared here.
    if (!w || w->parent || !(w->exStyle & WS_EX_LAYERED) || w->layeredAttrs)
        return false;
    if (pos || size) {
        UINT swp = SWP_NOZORDER | SWP_NOACTIVATE;
        // A missing pos or size becomes SWP_NOMOVE or SWP_NOSIZE, so the zero placeholders are
        // ignored.
        if (!pos)
            swp |= SWP_NOMOVE;
        if (!size)
            swp |= SWP_NOSIZE;
        SetWindowPos(
            hwnd, nullptr, pos ? pos->x : 0, pos ? pos->y : 0, size ? size->cx : 0, size ? size->cy : 0, swp);
        // Looked up again: if the window is gone after SetWindowPos, the update fails.
        w = Get(hwnd);
        if (!w)
            return false;
    }
    const int32_t width = w->rect.Width();
    const int32_t height = w->rect.Height();
    // Without a new source the earlier content's alpha status carries over.
    bool contentHasAlpha = w->ulwPerPixel;
    if (src) {
        const TPoint from = srcPt ? *srcPt : TPoint {0, 0};
        contentHasAlpha = src->Format() == PixelFormat::Bgra32 && !(flags & ULW_OPAQUE);
        // The part of the source that covers the window; the rest stays clear.
        const TRect wanted = TRect::FromSize(from.x, from.y, width, height).Intersected(src->Bounds());
        // The last content's storage takes the new pixels (a layer is updated at every change of
        // its owner); it is cleared only where the source does not cover it.
        Bitmap content = w->layeredContent ? std::move(*w->layeredContent) : Bitmap();
        // Window 100x50, srcPt (20,0), source 100x50: wanted is (20,0)-(100,50), 80 wide, so Reset
        // clears and the right 20 columns stay clear.
        if (width <= 0 || height <= 0)
            content = Bitmap();
        else if (content.Format() != PixelFormat::Bgra32 || content.IsEmpty())
            content = Bitmap(width, height, PixelFormat::Bgra32);
        else if (wanted.Size() != TSize(width, height))
            content.Reset(width, height);
        else if (content.Width() != width || content.Height() != height)
            content.Reshape(width, height); // every pixel is written below
        if (!wanted.IsEmpty()) {
            Bitmap converted;
            const Bitmap* rows = src;
            // Other formats are converted in a copy so each row copies as 4-byte pixels.
            if (src->Format() != PixelFormat::Bgra32) {
                converted = *src;
                converted.SetFormat(PixelFormat::Bgra32);
                rows = &converted;
            }
            const size_t bytes = size_t(wanted.Width()) * 4;
            for (int32_t sy = wanted.top; sy < wanted.bottom; ++sy) {
                // Source pixel (sx, sy) lands at (sx - from.x, sy - from.y) in the content.
                auto* out
                    = reinterpret_cast<uint32_t*>(content.Scanline(sy - from.y)) + (wanted.left - from.x);
                std::memcpy(out, rows->Scanline(sy) + size_t(wanted.left) * 4, bytes);
                // Content without alpha gets alpha forced to 0xFF, so its alpha bytes are ignored.
                if (!contentHasAlpha)
                    for (int32_t i = 0; i < wanted.Width(); ++i)
                        out[i] |= 0xFF000000u;
            }
        }
        w->layeredContent = std::move(content);
    } else if (!w->layeredContent) {
        // No source and no earlier content leaves nothing to show; any move made above stays.
        return false;
    }
    // Without a source only the position and the blend change; the content keeps its alpha.
    w->ulwAlpha = blend ? blend->SourceConstantAlpha : 255;
    // Per-pixel alpha needs ULW_ALPHA, a blend with AC_SRC_ALPHA and content that has alpha;
    // otherwise only the constant alpha applies.
    w->ulwPerPixel = (flags & ULW_ALPHA) && blend && (blend->AlphaFormat & AC_SRC_ALPHA) && contentHasAlpha;
    w->colorKey = (flags & ULW_COLORKEY) ? colorKey : clNone;
    // Stored as LWA flags so GetWindowPresentation reads the colour key the same way in both
    // modes.
    w->lwaFlags = (flags & ULW_COLORKEY) ? DWORD(LWA_COLORKEY) : 0;
    CurrentBackend().WindowShapeChanged(hwnd);
    // The whole window, in window coordinates, changed, since the content replaces the surface.
    CurrentBackend().SurfaceChanged(hwnd, TRect(0, 0, width, height));
    return true;
}

// --- presentation for backends ----------------------------------------------------------------

std::vector<HWND> GetTopLevelWindowsBottomToTop()
{
    // The list is kept top first, so walking it backwards gives the order to paint in.
    std::vector<HWND> out;
    auto& list = Sys().topLevels;
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        out.push_back((*it)->handle);
    return out;
}

bool GetWindowPresentation(HWND hwnd, WindowPresentation& out)
{
    Window* w = Get(hwnd);
    if (!w || w->parent)
        return false;
    out = WindowPresentation {};
    out.hwnd = hwnd;
    out.screenRect = w->rect;
    // A minimized window keeps WS_VISIBLE but is not shown.
    out.visible = (w->style & WS_VISIBLE) && !w->minimized;
    out.region = w->windowRegion ? &*w->windowRegion : nullptr;
    out.topMost = (w->exStyle & WS_EX_TOPMOST) != 0;
    out.mouseTransparent = (w->exStyle & WS_EX_TRANSPARENT) != 0;
    const bool layered = (w->exStyle & WS_EX_LAYERED) != 0;
    // UpdateLayeredWindow content wins; otherwise the painted surface shows, with
    // SetLayeredWindowAttributes' alpha when it was set.
    if (layered && w->layeredContent) {
        out.pixels = &*w->layeredContent;
        out.perPixelAlpha = w->ulwPerPixel;
        out.constantAlpha = w->ulwAlpha;
    } else {
        out.pixels = &w->Surface();
        out.constantAlpha = layered && w->layeredAttrs ? w->constantAlpha : 255;
    }
    // The key applies only while WS_EX_LAYERED is set, LWA_COLORKEY is on and the key is a real
    // colour.
    if (layered && (w->lwaFlags & LWA_COLORKEY) && w->colorKey != clNone)
        out.colorKey = ColorToRGB(w->colorKey);
    return true;
}

} // namespace zp
