// The geometry of a tool bar: one common button size from the images and the widest caption
// (or TB_SETBUTTONSIZE), buttons left to right in rows that break after TBSTATE_WRAP and, on a
// wrapable bar, where the next button would pass the right edge. Drop-down buttons are wider by
// their arrow part; separators are narrow; hidden buttons take no room.
#include "platform/comctl/ToolBarState.h"
#include "platform/gdi/DC.h"
#include "platform/win/Windows.h"

#include <algorithm>

namespace zp::comctl {

namespace {

const std::string kNoText;

TSize ImageSize(const ToolBarState& s)
{
    int cx = 0, cy = 0;
    if (ImageList_GetIconSize(s.images, &cx, &cy))
        return TSize(cx, cy);
    return s.bitmapSize;
}

} // namespace

const std::string& Caption(const ToolBarState& s, const ToolButton& b)
{
    if (b.Separator() || ((s.exStyle & TBSTYLE_EX_MIXEDBUTTONS) && !(b.style & BTNS_SHOWTEXT)))
        return kNoText;
    return b.text;
}

const ToolBarLayout& Layout(HWND hwnd, ToolBarState& s)
{
    const int width = GetClientRect(hwnd).Width();
    // The image list may change its image size under the bar (it is not the bar's).
    if (!s.layoutStale && width == s.width && ImageSize(s) == s.layout.image)
        return s.layout;
    s.width = width;
    s.layoutStale = false;
    ToolBarLayout& l = s.layout;
    l.image = ImageSize(s);

    DC dc;
    if (s.font)
        dc.SetFont(s.font);
    const int textHeight = dc.CurrentFont().Metrics().height;
    std::vector<int> textWidths(s.buttons.size(), 0);
    int widest = 0;
    bool anyText = false;
    for (size_t i = 0; i < s.buttons.size(); ++i) {
        const std::string& t = Caption(s, s.buttons[i]);
        if (t.empty())
            continue;
        anyText = true;
        textWidths[i] = dc.GetTextExtent(t).cx;
        widest = std::max(widest, textWidths[i]);
    }
    // The size a button needs for its image and a caption of textWidth.
    auto needed = [&](int textWidth) {
        if (s.List())
            return TSize(l.image.cx + 7 + (textWidth ? textWidth + 4 : 0),
                std::max(l.image.cy, anyText ? textHeight : 0) + 7);
        return TSize(std::max(l.image.cx + 7, textWidth ? textWidth + 6 : 0),
            l.image.cy + 7 + (anyText ? textHeight + 1 : 0));
    };
    l.captions = anyText;
    l.button = needed(widest);
    if (s.buttonSize.cx > 0)
        l.button.cx = s.buttonSize.cx;
    if (s.buttonSize.cy > 0)
        l.button.cy = s.buttonSize.cy;

    l.top = (s.style & CCS_NODIVIDER) ? 0 : 2;
    l.rects.assign(s.buttons.size(), TRect());
    l.rows = 0;
    l.extent = TSize(0, 0);
    int x = 0, y = l.top;
    bool rowOpen = false;
    for (size_t i = 0; i < s.buttons.size(); ++i) {
        const ToolButton& b = s.buttons[i];
        if (b.Hidden())
            continue;
        int w = l.button.cx;
        if (b.Separator())
            w = b.image > 0 ? b.image : kSeparatorWidth;
        else if (b.cx > 0)
            w = b.cx;
        else if (b.style & BTNS_AUTOSIZE)
            w = needed(textWidths[i]).cx;
        if (!b.Separator() && s.HasArrow(b))
            w += kDropDownWidth;
        if ((s.style & TBSTYLE_WRAPABLE) && rowOpen && x + w > width) {
            x = 0;
            y += l.button.cy;
            rowOpen = false;
        }
        if (!rowOpen)
            ++l.rows;
        rowOpen = true;
        l.rects[i] = TRect(x, y, x + w, y + l.button.cy);
        l.extent.cx = std::max(l.extent.cx, x + w);
        l.extent.cy = std::max(l.extent.cy, y + l.button.cy);
        x += w;
        if (b.state & TBSTATE_WRAP) {
            x = 0;
            y += l.button.cy;
            rowOpen = false;
        }
    }
    return l;
}

int BarHeight(HWND hwnd, ToolBarState& s)
{
    const ToolBarLayout& l = Layout(hwnd, s);
    return l.top + std::max(1, l.rows) * l.button.cy + 2;
}

int ButtonAt(HWND hwnd, ToolBarState& s, TPoint p)
{
    const ToolBarLayout& l = Layout(hwnd, s);
    for (size_t i = 0; i < l.rects.size(); ++i)
        if (l.rects[i].Contains(p))
            return int(i);
    return -1;
}

TRect ArrowRect(const ToolBarState& s, const ToolBarLayout& l, int i)
{
    if (!s.Valid(i) || !s.HasArrow(s.buttons[size_t(i)]) || s.buttons[size_t(i)].Separator())
        return TRect();
    const TRect& r = l.rects[size_t(i)];
    return TRect(r.right - kDropDownWidth, r.top, r.right, r.bottom);
}

} // namespace zp::comctl
