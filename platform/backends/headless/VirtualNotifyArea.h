#pragma once
// A notification area for tests on the headless screen: installed while it lives, present or
// not as the test says, with its icons in a row at the right end of the primary monitor's task
// bar (the strip below its work area) so that clicks on them have a screen position.
//
//   headless::HeadlessScreen screen;
//   headless::VirtualNotifyArea area;          // after the screen: it goes first
//   ... a program adds an icon ...
//   area.DoubleClick(0);                       // injected and pumped, like the screen's helpers
//   area.SetPresent(false);                    // the area leaves the screen (NIN_AREAGONE)

#include "platform/win/NotifyIcon.h"

#include <optional>

namespace zp::headless {

class VirtualNotifyArea : public NotifyArea {
public:
    static constexpr int kIconSize = 24; // each icon's square in the row

    explicit VirtualNotifyArea(bool present = true);
    ~VirtualNotifyArea() override;
    VirtualNotifyArea(const VirtualNotifyArea&) = delete;
    VirtualNotifyArea& operator=(const VirtualNotifyArea&) = delete;

    bool Present() const override { return m_present; }
    // Comes onto the screen ("TaskbarCreated" broadcast) or leaves it (NIN_AREAGONE); pumps.
    void SetPresent(bool present);
    void IconsChanged() override { ++m_changes; }
    size_t ChangeCount() const { return m_changes; }

    // The icons seen: none while the area is not present.
    int Count() const;
    const NotifyIconRecord& Icon(int index) const;
    // The index of the icon of hwnd and id among those seen, or -1.
    int IndexOf(HWND hwnd, UINT id) const;
    // Where icon index lies on the screen (the first one rightmost); its picture is centred.
    TRect IconRect(int index) const;
    // The row as the panel shows it: each icon's picture over the panel colour.
    Bitmap Picture() const;

    // --- input on icon index (each step pumps) ------------------------------------------------
    void MoveOver(int index);
    void Press(int index, MouseButton button = MouseButton::Left);
    void Release(int index, MouseButton button = MouseButton::Left);
    void Click(int index, MouseButton button = MouseButton::Left);
    // Two clicks 50 ms apart on the screen's clock.
    void DoubleClick(int index, MouseButton button = MouseButton::Left);

    static constexpr TColor kPanelColor = 0x00302820;

private:
    void Act(int index, NotifyIconAction action, MouseButton button);

    bool m_present;
    size_t m_changes = 0;
};

} // namespace zp::headless
