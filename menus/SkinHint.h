#pragma once
// TzpSkinHint: the component that gives the application skinned hints. Placed on the main form,
// it makes the application's hint window a TzpSkinHintWindow, takes the bold title and the image
// of an engine control's hint (HintTitle, HintImageIndex, HintImageList) as the hint starts, and
// shows the skinned form's caption-object hints at the pointer after the hint pause.
//
// What it changes in the application (the hint-window class, OnShowHint, HintShortPause) is put
// back when the last such component goes; while several live, the active one serves.
//
// A hint at the pointer (ActivateHintDelayed):
//   pending (timer at HintPause) --> shown (timer at HintHidePause) --> hidden (timer stopped);
//   a new ActivateHintDelayed starts again from pending, HideHint ends any state.

#include "form/FormSeams.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Component.h"
#include "platform/vcl/Events.h"

#include <algorithm>
#include <memory>
#include <string>

namespace zp {

class TCustomImageList;
class TFont;
class TTimer;
class TzpSkinData;
class TzpSkinHintWindow;

class TzpSkinHint : public TComponent, public TzpObjectHintHost {
    ZP_CLASS(TzpSkinHint, TComponent)
public:
    explicit TzpSkinHint(TComponent* owner);
    ~TzpSkinHint() override;

    bool Active() const { return m_active; }
    void SetActive(bool value);
    TzpSkinData* SkinData() const { return m_skinData; }
    void SetSkinData(TzpSkinData* value);
    const std::string& LineSeparator() const { return m_lineSeparator; }
    void SetLineSeparator(const std::string& value) { m_lineSeparator = value; }
    bool AlphaBlend() const { return m_alphaBlend; }
    void SetAlphaBlend(bool value) { m_alphaBlend = value; }
    int AlphaBlendValue() const { return m_alphaBlendValue; }
    void SetAlphaBlendValue(int value) { m_alphaBlendValue = std::clamp(value, 0, 255); }
    bool AlphaBlendAnimation() const { return m_alphaBlendAnimation; }
    void SetAlphaBlendAnimation(bool value) { m_alphaBlendAnimation = value; }
    TFont* DefaultFont() const { return m_defaultFont.get(); }
    void SetDefaultFont(TFont* value);
    bool UseSkinFont() const { return m_useSkinFont; }
    void SetUseSkinFont(bool value) { m_useSkinFont = value; }
    // Called after the component has taken the title and image of the hint's control.
    TShowHintEvent OnShowHint;

    // The hint now being shown: title, image index and list (empty, 0, none between hints).
    const std::string& HintTitle() const { return m_hintTitle; }
    int HintImageIndex() const { return m_hintImageIndex; }
    TCustomImageList* HintImageList() const { return m_hintImageList; }
    // The component's own window, for the hints at the pointer.
    TzpSkinHintWindow* HintWindow() const { return m_hintWindow.get(); }

    // TzpObjectHintHost: the hints of the skinned form's caption objects.
    TComponent* HintComponent() override { return this; }
    void ActivateHintDelayed(const std::string& text) override;
    void HideHint() override;
    void ShowHintAtCursor();

    // The application's show-hint event while this component serves it.
    void ShowHintHandler(std::string& hintStr, bool& canShow, THintInfo& hintInfo);

    TEventNames& EventNames() { return m_events; }
    const TEventNames& EventNames() const { return m_events; }
    static void DefineClassProperties(TPropertyTable<TzpSkinHint>& p);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    void TakeApplicationEvent();
    void ClearHintData();
    void TimerTick();

    bool m_active = true;
    TzpSkinData* m_skinData = nullptr;
    std::string m_lineSeparator = "@";
    bool m_alphaBlend = false;
    int m_alphaBlendValue = 0;
    bool m_alphaBlendAnimation = false;
    std::unique_ptr<TFont> m_defaultFont;
    bool m_useSkinFont = true;
    bool m_installed = false; // it changed the application's hints (not designing)

    std::string m_hintTitle;
    int m_hintImageIndex = 0;
    TCustomImageList* m_hintImageList = nullptr;
    std::string m_pendingText;
    std::unique_ptr<TzpSkinHintWindow> m_hintWindow;
    // One timer, running only while a hint at the pointer is pending or shown.
    std::unique_ptr<TTimer> m_timer;
    bool m_timerShows = false; // the timer's next tick shows the pending hint (else it hides)
    TEventNames m_events;
};

// The first active TzpSkinHint among the components of the application's main form.
TzpSkinHint* FindActiveSkinHint();

} // namespace zp
