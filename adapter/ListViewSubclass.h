#pragma once
// TzpaListViewSubclass: a list view skinned as the scroll member skins scrolling controls (frame
// and bars), plus its column header. The header is a raw child window of the list view: the
// member puts its own procedure in front of the header's through the hook layer and paints the
// sections from the skin's "resizebutton" description (normal, hot from HDM_HITTEST, pressed
// while held), captions cut with "..." when they do not fit. The header keeps its own mouse
// handling (clicks, divider dragging); freeing the member gives the header its procedure back.

#include "adapter/ScrollSubclass.h"

#include <memory>

namespace zp {

class TzpaHook;

class TzpaListViewSubclass : public TzpaScrollSubclass {
public:
    TzpaListViewSubclass();
    ~TzpaListViewSubclass() override;
    static const TzpaSubclassClass& Class();
    const TzpaSubclassClass& ClassRef() const override { return Class(); }
    const TzpaMessageTable& Messages() const override;

    void Init() override;
    void ChangeSkinData() override;

    // The header window hooked (0 while none: not in report style, or not yet found).
    HWND HeaderWindow() const { return m_header; }
    int HotSection() const { return m_hotSection; }
    // Paints the whole header on dc, its client origin at dc's (0, 0). False when the skin has
    // no usable "resizebutton" description (the header then paints itself).
    bool PaintHeader(HDC dc);

private:
    // Hooks the list view's current header when it is not hooked yet (it may come later, with
    // the report style).
    void HookHeader();
    void UnhookHeader();
    void HeaderMessage(HWND wnd, TMessage& message, const TWndMethod& callPrevious);
    void SetHotSection(int section);

    void WMNotify(TMessage& message);
    void WMSkinnedHeaderPaint(TMessage& message);
    void WMStyleChanged(TMessage& message);
    void WMCreate(TMessage& message);

    HWND m_header = nullptr;
    std::unique_ptr<TzpaHook> m_headerHook;
    int m_hotSection = -1;
    int m_pressedSection = -1;
};

} // namespace zp
