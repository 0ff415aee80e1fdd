// TzpSkinHint: the component's properties, its place in the application's hints, and the hints
// at the pointer for the skinned form.
//
//   1. The application's hints (installing, putting back, the show-hint handler)
//   2. Properties
//   3. Hints at the pointer (ActivateHintDelayed, ShowHintAtCursor, HideHint)

#include "menus/SkinHint.h"

#include "controls/SkinControl.h"
#include "menus/SkinHintWindow.h"
#include "platform/vcl/ComponentReference.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/GraphicsObjects.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/Properties.h"
#include "platform/vcl/Timer.h"
#include "platform/win/Windows.h"
#include "skin/SkinData.h"

#include <vector>

namespace zp {

// ---- 1. The application's hints ----------------------------------------------------------------

namespace {

// What the application had before the first component changed it, and the components that
// changed it since (in order of making), so the last to go puts it back.
struct TInstalledHints {
    std::vector<TzpSkinHint*> components;
    THintWindowClass savedClass;
    TShowHintEvent savedOnShowHint;
    int savedShortPause = 50;
};

TInstalledHints& Installed()
{
    static TInstalledHints installed;
    return installed;
}

// Makes the application build its hint window anew, of the class in force now.
void RenewApplicationHintWindow()
{
    const bool show = Application->ShowHint();
    Application->SetShowHint(!show);
    Application->SetShowHint(show);
}

} // namespace

TzpSkinHint* FindActiveSkinHint()
{
    TCustomForm* main = Application->MainForm();
    if (!main)
        return nullptr;
    for (int i = 0; i < main->ComponentCount(); ++i)
        if (auto* hint = dynamic_cast<TzpSkinHint*>(main->Components(i)); hint && hint->Active())
            return hint;
    return nullptr;
}

TzpSkinHint::TzpSkinHint(TComponent* owner)
    : TComponent(owner)
    , m_defaultFont(std::make_unique<TFont>())
    , m_hintWindow(std::make_unique<TzpSkinHintWindow>(nullptr))
    , m_timer(std::make_unique<TTimer>(nullptr))
{
    m_timer->OnTimer = [this](TObject*) { TimerTick(); };
    if (ComponentState().Contains(csDesigning) || (owner && owner->ComponentState().Contains(csDesigning)))
        return;
    TInstalledHints& in = Installed();
    if (in.components.empty()) {
        in.savedClass = Application->HintWindowClass;
        in.savedOnShowHint = Application->OnShowHint;
        in.savedShortPause = Application->HintShortPause;
    }
    in.components.push_back(this);
    m_installed = true;
    Application->HintWindowClass = [] { return std::make_unique<TzpSkinHintWindow>(nullptr); };
    RenewApplicationHintWindow();
    TakeApplicationEvent();
    Application->HintShortPause = 100;
}

TzpSkinHint::~TzpSkinHint()
{
    Destroying();
    m_timer->SetEnabled(false);
    SetSkinData(nullptr);
    if (m_hintImageList)
        m_hintImageList->RemoveFreeNotification(this);
    if (!m_installed)
        return;
    TInstalledHints& in = Installed();
    std::erase(in.components, this);
    if (in.components.empty()) {
        Application->HintWindowClass = std::move(in.savedClass);
        Application->OnShowHint = std::move(in.savedOnShowHint);
        Application->HintShortPause = in.savedShortPause;
        in = TInstalledHints {};
        RenewApplicationHintWindow();
        return;
    }
    // Another component serves the application's hints from now on.
    for (TzpSkinHint* other : in.components)
        if (other->Active()) {
            other->TakeApplicationEvent();
            return;
        }
    in.components.front()->TakeApplicationEvent();
}

void TzpSkinHint::TakeApplicationEvent()
{
    Application->OnShowHint = [this](std::string& hintStr, bool& canShow, THintInfo& info) {
        ShowHintHandler(hintStr, canShow, info);
    };
}

void TzpSkinHint::ClearHintData()
{
    m_hintTitle.clear();
    m_hintImageIndex = 0;
    if (m_hintImageList)
        m_hintImageList->RemoveFreeNotification(this);
    m_hintImageList = nullptr;
}

void TzpSkinHint::ShowHintHandler(std::string& hintStr, bool& canShow, THintInfo& info)
{
    ClearHintData();
    // The title and image go with the hint's text: a part without a hint of its own (the list
    // inside a list box) shows its owner's, as the text is its owner's.
    TControl* source = info.HintControl;
    while (source && source->Hint().empty() && source->Parent())
        source = source->Parent();
    if (auto* control = dynamic_cast<TzpSkinControl*>(source)) {
        m_hintTitle = control->HintTitle();
        m_hintImageIndex = control->HintImageIndex();
        m_hintImageList = control->HintImageList();
        if (m_hintImageList)
            m_hintImageList->FreeNotification(this);
    }
    if (OnShowHint)
        OnShowHint(hintStr, canShow, info);
}

// ---- 2. Properties -------------------------------------------------------------------------------

void TzpSkinHint::DefineClassProperties(TPropertyTable<TzpSkinHint>& p)
{
    using T = TzpSkinHint;
    p.Boolean("Active", &T::Active, &T::SetActive, true);
    p.Reference<TzpSkinData>("SkinData", &T::SkinData, &T::SetSkinData);
    p.String("LineSeparator", &T::LineSeparator, &T::SetLineSeparator, "@");
    p.Boolean("AlphaBlend", &T::AlphaBlend, &T::SetAlphaBlend, false);
    p.Integer("AlphaBlendValue", &T::AlphaBlendValue, &T::SetAlphaBlendValue, 0);
    p.Boolean("AlphaBlendAnimation", &T::AlphaBlendAnimation, &T::SetAlphaBlendAnimation, false);
    p.Object("DefaultFont", &T::DefaultFont);
    p.Boolean("UseSkinFont", &T::UseSkinFont, &T::SetUseSkinFont, true);
    p.Event(
        "OnShowHint", [](const T& c) { return c.EventNames().Get("OnShowHint"); },
        [](T& c, const std::string& v) { c.EventNames().Set("OnShowHint", v); });
}

void TzpSkinHint::SetActive(bool value)
{
    m_active = value;
    if (!value)
        return;
    // One component serves at a time: the others on the main form step back.
    if (TCustomForm* main = Application->MainForm())
        for (int i = 0; i < main->ComponentCount(); ++i)
            if (auto* other = dynamic_cast<TzpSkinHint*>(main->Components(i)); other && other != this)
                other->m_active = false;
    if (m_installed)
        TakeApplicationEvent();
}

void TzpSkinHint::SetSkinData(TzpSkinData* value)
{
    if (m_skinData == value)
        return;
    SetReference(this, m_skinData, value);
}

void TzpSkinHint::SetDefaultFont(TFont* value)
{
    if (value)
        m_defaultFont->Assign(*value);
}

void TzpSkinHint::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation != opRemove)
        return;
    if (component == m_skinData)
        m_skinData = nullptr;
    if (component == m_hintImageList)
        m_hintImageList = nullptr;
}

// ---- 3. Hints at the pointer -------------------------------------------------------------------

void TzpSkinHint::ActivateHintDelayed(const std::string& text)
{
    m_timer->SetEnabled(false);
    m_pendingText = text;
    ClearHintData();
    m_timerShows = true;
    m_timer->SetInterval(UINT(std::max(Application->HintPause, 1)));
    m_timer->SetEnabled(true);
}

void TzpSkinHint::ShowHintAtCursor()
{
    const TPoint p = GetCursorPos() + TPoint {0, GetCursorHeightMargin()};
    m_hintWindow->ActivateHint(TRect(p.x, p.y, p.x, p.y), m_pendingText);
    m_timerShows = false;
    m_timer->SetEnabled(false);
    m_timer->SetInterval(UINT(std::max(Application->HintHidePause, 1)));
    m_timer->SetEnabled(true);
}

void TzpSkinHint::TimerTick()
{
    if (m_timerShows)
        ShowHintAtCursor();
    else
        HideHint();
}

void TzpSkinHint::HideHint()
{
    m_timer->SetEnabled(false);
    if (m_hintWindow->IsHintShowing()) {
        SetWindowPos(m_hintWindow->Handle(), HWND_TOPMOST, 0, 0, 0, 0,
            SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
        ClearHintData();
    }
}

} // namespace zp
