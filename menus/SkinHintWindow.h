#pragma once
// TzpSkinHintWindow: the hint window of the skinned hints. It serves the active TzpSkinHint of
// the main form (looked up at every activation; without one it shows nothing), draws its frame
// from the skin's "[HINTWINDOW]" description cut in nine parts, can be shaped by the
// description's mask and faded in as a layered window, and falls back to a plain tooltip look
// without a usable skin. Hints of the engine's controls add a bold title and an image.

#include "menus/HintLayout.h"
#include "platform/vcl/GraphicsObjects.h"
#include "platform/vcl/HintWindow.h"

#include <string>

namespace zp {

class Bitmap;
class TzpSkinData;
class TzpSkinHint;

class TzpSkinHintWindow : public THintWindow {
    ZP_CLASS(TzpSkinHintWindow, THintWindow)
public:
    explicit TzpSkinHintWindow(TComponent* owner);
    ~TzpSkinHintWindow() override;

    // Sizes, places and shows the hint with its top-left at rect's top-left.
    void ActivateHint(const TRect& rect, const std::string& hint) override;

    // What the last activation decided (for the paint and for tests).
    TzpSkinHint* HintComponent() const { return m_hint; }
    bool Titled() const { return m_titled; }
    // The skin the frame is drawn from; nullptr for the plain look.
    TzpSkinData* UsableSkin() const { return m_skin; }
    const TzpHintLayout& Layout() const { return m_layout; }
    // Draws the whole window as the paint does into bitmap (resized to the window).
    void DrawHint(Bitmap& bitmap);

protected:
    void Notification(TComponent* component, TOperation operation) override;
    void CreateParams(TCreateParams& params) override;
    void WndProc(TMessage& message) override;
    void Paint() override;

private:
    FontSpec TextFont() const;
    void PlaceAndShape(TRect r);
    void Fade();
    void Serve(TzpSkinHint* hint, TzpSkinData* skin);

    TzpSkinHint* m_hint = nullptr;
    TzpSkinData* m_skin = nullptr;
    uint64_t m_skinGeneration = 0; // the skin's load the layout was made for
    bool m_titled = false;
    TzpHintLayout m_layout;
    bool m_translucent = false; // the window is layered for translucency now
    int m_appliedAlpha = -1; // the opacity applied last (-1: none since it became layered)
};

// The skin data whose hint frame can be drawn: set, not empty, with a hint picture; else nullptr.
TzpSkinData* UsableHintSkin(TzpSkinData* skinData);

} // namespace zp
