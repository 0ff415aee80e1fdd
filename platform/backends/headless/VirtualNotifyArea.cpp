/*
 * Simulates the notification area for tests. It installs itself for its lifetime and shows the
 * registered icons only while marked present. It lays the icons out right to left in a strip under
 * the first monitor's work area, renders them as one picture and sends mouse actions to an icon's
 * owner at the centre of its rectangle. A change of presence announces the area appearing or going
 * and pumps messages; each mouse action pumps too.
 */
#include "platform/backends/headless/VirtualNotifyArea.h"

#include "platform/win/Backend.h"
#include "platform/win/Clock.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Monitors.h"

#include <algorithm>
#include <cassert>

namespace zp::headless {

namespace {
TPoint Centre(const TRect& r) { return {r.left + r.Width() / 2, r.top + r.Height() / 2}; }
} // namespace

VirtualNotifyArea::VirtualNotifyArea(bool present)
    : m_present(present)
{
    InstallNotifyArea(this);
}

VirtualNotifyArea::~VirtualNotifyArea()
{
    // Uninstalls only while still current, so destroying an older area does not remove a newer
    // one.
    if (CurrentNotifyArea() == this)
        InstallNotifyArea(nullptr);
}

void VirtualNotifyArea::SetPresent(bool present)
{
    if (present == m_present)
        return;
    m_present = present;
    if (present)
        NotifyAreaAppeared();
    else
        NotifyAreaGone();
    ProcessMessages();
}

// While absent the count is zero, so Icon, IndexOf and Act see no icons.
int VirtualNotifyArea::Count() const { return m_present ? int(NotifyIcons().size()) : 0; }

const NotifyIconRecord& VirtualNotifyArea::Icon(int index) const
{
    assert(index >= 0 && index < Count());
    return NotifyIcons()[size_t(index)];
}

int VirtualNotifyArea::IndexOf(HWND hwnd, UINT id) const
{
    for (int i = 0; i < Count(); ++i)
        if (Icon(i).hwnd == hwnd && Icon(i).id == id)
            return i;
    return -1;
}

TRect VirtualNotifyArea::IconRect(int index) const
{
    // The strip below the primary monitor's work area; its bottom edge when there is none.
    const std::vector<MonitorDesc> monitors = CurrentBackend().Monitors();
    const MonitorDesc& m = monitors.front();
    // With a task bar (the work area ends above the monitor's bottom) the strip starts at the work
    // area's bottom; without one it starts kIconSize above the monitor's bottom.
    const int top = m.rcWork.bottom < m.rcMonitor.bottom ? m.rcWork.bottom : m.rcMonitor.bottom - kIconSize;
    const int bottom = std::max(top + kIconSize, int(m.rcMonitor.bottom));
    // The icon is centred vertically in the strip; with the default 760 to 800 strip, y = 760 +
    // (40 - kIconSize) / 2.
    const int y = top + (bottom - top - kIconSize) / 2;
    // Index 0 sits 4 px from the monitor's right edge, and each later index one icon width further
    // left.
    const int right = m.rcMonitor.right - 4 - index * kIconSize;
    return TRect(right - kIconSize, y, right, y + kIconSize);
}

Bitmap VirtualNotifyArea::Picture() const
{
    const int n = Count();
    // The picture is at least one icon wide, so an empty area still gives a non-empty panel.
    Bitmap out(std::max(1, n) * kIconSize, kIconSize, PixelFormat::Bgra32);
    out.Fill(kPanelColor);
    for (int i = 0; i < n; ++i) {
        const Bitmap& icon = Icon(i).icon;
        // Icon i goes into slot n - 1 - i, the same right-to-left order IconRect uses, centred in
        // its slot.
        const int left = (n - 1 - i) * kIconSize + (kIconSize - icon.Width()) / 2;
        const int top = (kIconSize - icon.Height()) / 2;
        for (int y = 0; y < icon.Height(); ++y)
            for (int x = 0; x < icon.Width(); ++x) {
                const int tx = left + x, ty = top + y;
                if (tx < 0 || ty < 0 || tx >= out.Width() || ty >= out.Height())
                    continue;
                const uint32_t s = icon.GetPixel32(x, y), d = out.GetPixel32(tx, ty);
                const uint32_t a = s >> 24;
                uint32_t px = 0xFF000000u;
                for (int shift = 0; shift < 24; shift += 8) {
                    const uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
                    // Straight (not premultiplied) alpha over the panel, rounded to nearest by
                    // adding 127 before dividing by 255.
                    px |= ((sc * a + dc * (255 - a) + 127) / 255) << shift;
                }
                out.SetPixel32(tx, ty, px);
            }
    }
    return out;
}

void VirtualNotifyArea::Act(int index, NotifyIconAction action, MouseButton button)
{
    // Out-of-range indices, which include every index while absent, do nothing.
    if (index < 0 || index >= Count())
        return;
    const NotifyIconRecord& r = Icon(index);
    NotifyIconMouse(r.hwnd, r.id, action, button, Centre(IconRect(index)));
    ProcessMessages();
}

void VirtualNotifyArea::MoveOver(int index) { Act(index, NotifyIconAction::Move, MouseButton::Left); }
void VirtualNotifyArea::Press(int index, MouseButton button) { Act(index, NotifyIconAction::Down, button); }
void VirtualNotifyArea::Release(int index, MouseButton button) { Act(index, NotifyIconAction::Up, button); }

void VirtualNotifyArea::Click(int index, MouseButton button)
{
    Press(index, button);
    Release(index, button);
}

void VirtualNotifyArea::DoubleClick(int index, MouseButton button)
{
    Click(index, button);
    // The 50 ms pause happens only when the current clock is a ManualClock; otherwise the two
    // clicks follow at once.
    if (auto* clock = dynamic_cast<ManualClock*>(&CurrentClock()))
        clock->Advance(50);
    Click(index, button);
}

} // namespace zp::headless
