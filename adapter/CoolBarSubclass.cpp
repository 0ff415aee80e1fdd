/*
 * Paints a rebar-style bar from the skin: the bar is filled from the adapter's cool-bar panel
 * description, then each band that has a place on the bar gets a frame, its caption and, where the
 * rebar would draw one, a gripper. Paint reads every band's style and text first, through
 * ReadBand, because whether a band has a gripper depends on how many bands are shown in all
 * (Grippers). Band rectangles and borders are asked of the window at each paint, so nothing is
 * kept between paints.
 */
#include "adapter/CoolBarSubclass.h"

#include "adapter/Mantler.h"
#include "adapter/SkinLookup.h"
#include "platform/comctl/Rebar.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/PlainLook.h"
#include "platform/win/Windows.h"
#include "skin/zpSkinData.h"

#include <string>

namespace zp {

namespace {

constexpr UINT kBandInfoSize32 = 80; // the size callers written for the system's layout pass

struct BandInfo {
    UINT style = 0;
    std::string text;
};

// Fills out with the band's style and text; returns false, leaving out unchanged, when the control
// does not answer.
bool ReadBand(HWND wnd, int index, BandInfo& out)
{
    char text[300] = {};
    REBARBANDINFOA info;
    info.cbSize = kBandInfoSize32;
    info.fMask = RBBIM_TEXT | RBBIM_STYLE;
    info.lpText = text;
    info.cch = UINT(sizeof text);
    if (!SendMessage(wnd, RB_GETBANDINFOA, WPARAM(index), reinterpret_cast<LPARAM>(&info)))
        return false;
    out.style = info.fStyle;
    out.text = text;
    return true;
}

// The bands a gripper is drawn for, as the rebar decides it: never with RBBS_NOGRIPPER, always
// with RBBS_GRIPPERALWAYS, else on a band that can be sized while more than one band shows.
std::vector<bool> Grippers(const std::vector<BandInfo>& bands)
{
    // For bands with styles {0, RBBS_FIXEDSIZE, RBBS_HIDDEN}, shown is 2, so the first and third
    // are marked; the third is hidden, and Paint skips it because its rectangle is empty.
    int shown = 0;
    for (const BandInfo& b : bands)
        shown += !(b.style & RBBS_HIDDEN);
    std::vector<bool> out;
    for (const BandInfo& b : bands)
        out.push_back(!(b.style & RBBS_NOGRIPPER)
            && ((b.style & RBBS_GRIPPERALWAYS) || (!(b.style & RBBS_FIXEDSIZE) && shown > 1)));
    return out;
}

} // namespace

TzpaCoolBarSubclass::TzpaCoolBarSubclass() = default;

const TzpaSubclassClass& TzpaCoolBarSubclass::Class()
{
    return SubclassClassFor<TzpaCoolBarSubclass>("TzpaCoolBarSubclass");
}

const TzpaMessageTable& TzpaCoolBarSubclass::Messages() const
{
    static const TzpaMessageTable table = BarMessages();
    return table;
}

void TzpaCoolBarSubclass::Paint(TCanvas& canvas)
{
    if (!CanPaint(canvas))
        return;
    const HWND wnd = Window();
    HDC dc = canvas.Handle();
    const TzpSkinColors& colors = SkinData()->SkinColors();
    FillBar(*dc, Adapter()->CoolBarSkinDataName());

    const int count = int(SendMessage(wnd, RB_GETBANDCOUNT, 0, 0));
    // A negative count is taken as no bands.
    std::vector<BandInfo> bands(size_t(std::max(0, count)));
    // A band that cannot be read keeps style 0 and no text, so it gets no caption.
    for (int i = 0; i < count; ++i)
        ReadBand(wnd, i, bands[size_t(i)]);
    const std::vector<bool> grippers = Grippers(bands);
    const bool bandBorders = GetWindowLong(wnd, GWL_STYLE) & RBS_BANDBORDERS;

    // The saved level restores the font, background mode and text colour set below once every band
    // is drawn.
    const int level = dc->SaveDC();
    if (auto font = KeepFont(reinterpret_cast<HFONT>(SendMessage(wnd, WM_GETFONT, 0, 0))))
        dc->SetFont(font);
    else if (Control())
        dc->SetFont(Control()->Font()->Handle());
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(colors.cbtntext);
    for (int i = 0; i < count; ++i) {
        TRect B;
        // A hidden band has no place on the bar.
        if (!SendMessage(wnd, RB_GETRECT, WPARAM(i), reinterpret_cast<LPARAM>(&B)) || B.IsEmpty())
            continue;
        TRect borders;
        SendMessage(wnd, RB_GETBANDBORDERS, WPARAM(i), reinterpret_cast<LPARAM>(&borders));
        // Without RBS_BANDBORDERS only the left border, the width of the band's header, is kept.
        if (!bandBorders)
            borders.top = borders.right = borders.bottom = 0;
        // The frame lies one pixel outside the band's rectangle on every side.
        B.Inflate(1, 1);
        TRect frame = B;
        Frame3D(canvas, frame, colors.cbtnhighlight, colors.cbtnshadow, 1);

        const BandInfo& band = bands[size_t(i)];
        if (!band.text.empty() && !(band.style & RBBS_HIDETITLE)) {
            // With a gripper the caption starts at 10, past the bevels covering 3–4 and 6–7 from
            // the band's left edge, else at 3; it ends where the header ends, at the band's left
            // plus its left border.
            TRect T {B.left + (grippers[size_t(i)] ? 10 : 3), B.top, B.left + borders.left, B.bottom};
            dc->DrawText(band.text, T, DT_SINGLELINE | DT_VCENTER);
        }
        if (grippers[size_t(i)])
            for (const int x : {3, 6}) {
                TRect bevel {B.left + x, B.top + 2, B.left + x + 2, B.bottom - 2};
                Frame3D(canvas, bevel, colors.cbtnhighlight, colors.cbtnshadow, 1);
            }
    }
    dc->RestoreDC(level);
}

} // namespace zp
