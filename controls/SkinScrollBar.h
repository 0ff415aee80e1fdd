#pragma once
// TzpSkinScrollBar: the engine's scroll bar. It keeps a range, a page and a position, shows them
// as a track, two arrow buttons and a thumb (controls/looks/ScrollBarLook), and reports every
// change through its events; it scrolls nothing itself.
//
// Parts are items of the shared press behaviour: 0 the thumb, 1 the increase button (far end),
// 2 the decrease button (near end); 3 stands for the track while a page click holds it, so the
// capture is held for page repeats too. Arrow and page presses repeat on window timer 1: 500 ms
// first, then every 50 ms.

#include "controls/SkinControl.h"
#include "controls/looks/ScrollBarLook.h"
#include "platform/stdctrls/StdTypes.h"
#include "platform/vcl/PressBehavior.h"

namespace zp {

class TzpDataSkinScrollBarControl;

class TzpSkinScrollBar : public TzpSkinCustomControl {
    ZP_CLASS(TzpSkinScrollBar, TzpSkinCustomControl)
public:
    enum Part { kThumb = 0, kIncrease = 1, kDecrease = 2, kTrack = 3 };
    static constexpr UINT kRepeatTimer = 1;
    static constexpr UINT kFirstDelay = 500;
    static constexpr UINT kRepeatInterval = 50;

    explicit TzpSkinScrollBar(TComponent* owner);
    ~TzpSkinScrollBar() override;

    TScrollBarKind Kind() const { return m_kind; }
    void SetKind(TScrollBarKind value);
    int Min() const { return m_min; }
    void SetMin(int value);
    int Max() const { return m_max; }
    void SetMax(int value);
    int PageSize() const { return m_page; }
    void SetPageSize(int value);
    int Position() const { return m_position; }
    void SetPosition(int value);
    void SetParams(int min, int max, int page, int position);
    int SmallChange() const { return m_smallChange; }
    void SetSmallChange(int value) { m_smallChange = value; }
    int LargeChange() const { return m_largeChange; }
    void SetLargeChange(int value) { m_largeChange = value; }
    bool CanFocused() const { return m_canFocused; }
    void SetCanFocused(bool value);
    bool Both() const { return m_both; }
    void SetBoth(bool value);
    int BothMarkerWidth() const { return m_bothMarkerWidth; }
    void SetBothMarkerWidth(int value);
    const std::string& BothSkinDataName() const { return m_bothSkinDataName; }
    void SetBothSkinDataName(const std::string& value) { m_bothSkinDataName = value; }

    // The layout for the present size and skin (for tests, tools and the list box).
    TzpScrollBarLayout Layout();
    int HotPart() const { return m_press.Hovered() <= kDecrease ? m_press.Hovered() : -1; }
    bool Dragging() const { return m_dragging; }

    TNotifyEvent OnChange;
    TNotifyEvent OnLastChange;
    TNotifyEvent OnUpButtonClick;
    TNotifyEvent OnDownButtonClick;
    TNotifyEvent OnPageUp;
    TNotifyEvent OnPageDown;

    void Loaded() override;
    static void DefineClassProperties(TPropertyTable<TzpSkinScrollBar>& p);

protected:
    void WndProc(TMessage& message) override;
    void DrawDefaultImage(Bitmap& bitmap) override;
    void DrawSkinImage(Bitmap& bitmap) override;

private:
    const TzpDataSkinScrollBarControl* BarDescription() const;
    TzpScrollBarParams Params() const;
    int PartAt(TPoint p);
    int Along(TPoint p) const { return m_kind == sbVertical ? p.y : p.x; }
    void ApplyHover(const TPressBehavior::Changes& c);
    void Step(int part);
    void StartRepeat(int mode);
    void StopRepeat();
    void TimerTick();
    void Changed(const TNotifyEvent& event);

    TScrollBarKind m_kind = sbHorizontal;
    int m_min = 0, m_max = 100, m_page = 0, m_position = 0;
    int m_smallChange = 1, m_largeChange = 1;
    bool m_canFocused = false;
    bool m_both = false;
    int m_bothMarkerWidth = 19;
    std::string m_bothSkinDataName = "bothhscrollbar";
    std::string m_savedSkinDataName;

    bool m_dragging = false;
    int m_dragStart = 0;
    int m_dragStartOffset = 0;
    TPoint m_lastMouse;
    int m_timerMode = 0; // 1 decrease, 2 increase, 3 page towards the start, 4 page towards the end
    bool m_firstDelay = false;
    bool m_timerRunning = false;
};

} // namespace zp
