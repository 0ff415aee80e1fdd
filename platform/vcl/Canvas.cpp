/*
 * TCanvas draws through a device context using its own font, pen and brush. Each drawing method
 * first calls RequiredState, which takes the DC (making one with CreateHandle when none is set)
 * and loads the font, colors, pen and brush into it. The drawing is then bracketed by Changing and
 * Changed, so OnChanging and OnChange hear of it. When no DC can be had, drawing does nothing. The
 * pen position is kept on the canvas itself. TMemoryCanvas draws into a bitmap through a DC that
 * it owns.
 */
#include "platform/vcl/Canvas.h"

#include "platform/vcl/Picture.h"

namespace zp {

TCanvas::TCanvas()
    : m_font(std::make_unique<TFont>())
    , m_pen(std::make_unique<TPen>())
    , m_brush(std::make_unique<TBrush>())
{
}

TCanvas::~TCanvas() = default;

HDC TCanvas::Handle()
{
    if (!m_dc)
        CreateHandle();
    return m_dc;
}

void TCanvas::SetHandle(HDC dc)
{
    if (dc == m_dc)
        return;
    // Setting the same DC again does nothing; a different one first lets FreeHandle release the
    // old one.
    if (m_dc)
        FreeHandle();
    m_dc = dc;
}

bool TCanvas::RequiredState()
{
    HDC dc = Handle();
    if (!dc)
        return false;
    dc->SetFont(m_font->Handle());
    dc->SetTextColor(m_font->Color());
    dc->SetPen(m_pen->ToPen());
    dc->SetBrush(m_brush->ToBrush());
    // A clear brush leaves the background behind text untouched; otherwise the brush color fills
    // it.
    if (m_brush->Style() == bsClear)
        dc->SetBkMode(TRANSPARENT);
    else {
        dc->SetBkMode(OPAQUE);
        dc->SetBkColor(m_brush->Color());
    }
    return true;
}

void TCanvas::Changing()
{
    if (OnChanging)
        OnChanging(this);
}

void TCanvas::Changed()
{
    if (OnChange)
        OnChange(this);
}

void TCanvas::FillRect(const TRect& r)
{
    // A clear brush paints nothing, so no change is announced.
    if (!RequiredState() || m_brush->Style() == bsClear)
        return;
    Changing();
    m_dc->FillRect(r, m_brush->Color());
    Changed();
}

void TCanvas::FrameRect(const TRect& r)
{
    if (!RequiredState())
        return;
    Changing();
    m_dc->FrameRect(r, m_brush->Color());
    Changed();
}

void TCanvas::Rectangle(const TRect& r)
{
    if (!RequiredState())
        return;
    Changing();
    m_dc->Rectangle(r);
    Changed();
}

void TCanvas::MoveTo(int x, int y)
{
    m_penPos = {x, y};
    // The position is recorded even without a DC; LineTo sets it on the DC again before drawing.
    if (m_dc)
        m_dc->MoveTo(m_penPos);
}

void TCanvas::LineTo(int x, int y)
{
    if (!RequiredState())
        return;
    Changing();
    m_dc->MoveTo(m_penPos);
    m_dc->LineTo({x, y});
    m_penPos = {x, y};
    Changed();
}

void TCanvas::Polyline(std::span<const TPoint> points)
{
    if (!RequiredState() || points.empty())
        return;
    Changing();
    m_dc->Polyline(points);
    // The pen ends at the last point, so a following LineTo continues from there.
    m_penPos = points.back();
    Changed();
}

void TCanvas::DrawFocusRect(const TRect& r)
{
    if (!RequiredState() || r.IsEmpty())
        return;
    Changing();
    const TColor c = ColorToRGB(m_font->Color());
    // The dotted frame sets every second pixel along each edge in the font color: a rect 6 wide
    // sets x = left, left+2 and left+4 on the top row and on the bottom row (bottom-1, as bottom
    // is exclusive).
    for (int x = r.left; x < r.right; x += 2) {
        m_dc->SetPixel({x, r.top}, c);
        m_dc->SetPixel({x, r.bottom - 1}, c);
    }
    for (int y = r.top; y < r.bottom; y += 2) {
        m_dc->SetPixel({r.left, y}, c);
        m_dc->SetPixel({r.right - 1, y}, c);
    }
    Changed();
}

void TCanvas::TextOut(int x, int y, std::string_view text)
{
    if (!RequiredState())
        return;
    Changing();
    m_dc->TextOut({x, y}, text);
    // The pen moves to the end of the text, x advancing by the text's width.
    m_penPos = {x + m_dc->GetTextExtent(text).cx, y};
    Changed();
}

void TCanvas::TextRect(const TRect& r, int x, int y, std::string_view text)
{
    if (!RequiredState())
        return;
    Changing();
    // RestoreDC(-1) undoes the fill state, the clipping and the transparent mode, so the canvas
    // settings hold for later drawing.
    m_dc->SaveDC();
    if (m_brush->Style() != bsClear)
        m_dc->FillRect(r, m_brush->Color());
    m_dc->IntersectClipRect(r);
    m_dc->SetBkMode(TRANSPARENT);
    m_dc->TextOut({x, y}, text);
    m_dc->RestoreDC(-1);
    Changed();
}

int TCanvas::TextRect(TRect& r, std::string_view text, uint32_t flags)
{
    if (!RequiredState())
        return 0;
    // With DT_CALCRECT, r is only measured and nothing is drawn, so no change is announced.
    if (!(flags & DT_CALCRECT))
        Changing();
    int h = m_dc->DrawText(text, r, flags);
    if (!(flags & DT_CALCRECT))
        Changed();
    return h;
}

TSize TCanvas::TextExtent(std::string_view text)
{
    if (!RequiredState()) {
        // Without a DC the font alone measures.
        auto font = m_font->Handle();
        return {font->TextWidth(text), font->Metrics().height};
    }
    return m_dc->GetTextExtent(text);
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic)
{
    if (graphic.Empty() || !RequiredState())
        return;
    Changing();
    graphic.Draw(*this, TRect::FromSize(x, y, graphic.Width(), graphic.Height()));
    Changed();
}

void TCanvas::StretchDraw(const TRect& r, const TGraphic& graphic)
{
    if (graphic.Empty() || !RequiredState())
        return;
    Changing();
    graphic.Draw(*this, r);
    Changed();
}

void TCanvas::CopyRect(const TRect& dst, TCanvas& src, const TRect& srcRect)
{
    if (!RequiredState() || !src.Handle())
        return;
    Changing();
    // Equal sizes copy directly; otherwise the source is scaled to fit dst.
    if (dst.Width() == srcRect.Width() && dst.Height() == srcRect.Height())
        m_dc->BitBlt(dst, *src.Handle(), srcRect.TopLeft(), m_copyMode);
    else
        m_dc->StretchBlt(dst, *src.Handle(), srcRect, m_copyMode);
    Changed();
}

TColor TCanvas::Pixels(int x, int y)
{
    HDC dc = Handle();
    // With no DC the pixel reads as clNone.
    return dc ? dc->GetPixel({x, y}) : clNone;
}

void TCanvas::SetPixel(int x, int y, TColor color)
{
    if (!RequiredState())
        return;
    Changing();
    m_dc->SetPixel({x, y}, color);
    Changed();
}

TRect TCanvas::ClipRect()
{
    HDC dc = Handle();
    return dc ? dc->GetClipBox() : TRect();
}

// --- TMemoryCanvas ------------------------------------------------------------------------------

TMemoryCanvas::TMemoryCanvas(Bitmap* target)
    : m_own(std::make_unique<DC>(target))
{
    SetHandle(m_own.get());
}

// Detaches the owned DC before m_own destroys it, so the canvas does not hold a pointer to a freed
// DC.
TMemoryCanvas::~TMemoryCanvas() { SetHandle(nullptr); }

} // namespace zp
