#pragma once
// Caption objects: the pieces of a skinned frame that the form builds from the skin's object
// list every time a skin is applied — the caption itself, the window buttons, animated buttons
// and user objects. Each owns a rectangle of the frame (ObjectRect, window coordinates), reacts
// to the mouse, may morph between its normal and hot look and may show a glow layer.
//
//   TzpActiveSkinObject           base: hover, morph, glow, drawing of the three looks
//     TzpUserObject               drawn by the form's OnPaintEvent
//     TzpSkinButtonObject         + press (Down), pressed and disabled looks, menu
//       TzpSkinStdButtonObject    + window command, restore looks, plain glyphs
//     TzpSkinAnimateObject        frame strip played forward on hover and back on leave
//     TzpSkinCaptionObject        caption text and its image, caption animation
//
// Behaviour (the state machines) lives in CaptionObjects.cpp, CaptionButton.cpp and
// CaptionAnimate.cpp; drawing in CaptionObjectsDraw.cpp. The state machine only sets the fields
// below and asks for a repaint; drawing only reads them.

#include "form/caption/QuickButtons.h"
#include "platform/base/Geometry.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/vcl/ControlMessages.h"
#include "platform/vcl/Persistent.h"
#include "skin/SkinObjects.h"

#include <cstdint>
#include <string>

namespace zp {

class TzpZephraForm;
class TzpBitmap;
class TMenuItem;

class TzpActiveSkinObject : public TObject {
    ZP_CLASS(TzpActiveSkinObject, TObject)
public:
    // data may be null (plain caption buttons). The description must outlive the object: objects
    // are freed before every skin change.
    TzpActiveSkinObject(TzpZephraForm* parent, const TzpDataSkinObject* data);
    ~TzpActiveSkinObject() override;
    TzpActiveSkinObject(const TzpActiveSkinObject&) = delete;
    TzpActiveSkinObject& operator=(const TzpActiveSkinObject&) = delete;

    // --- virtual operations (in slot order) ------------------------------------------------
    // X, Y relative to the object.
    virtual bool IsInObject(int32_t X, int32_t Y);
    virtual void ShowGlowLayer() { }
    virtual void HideGlowLayer() { }
    virtual bool MorphInProgress();
    // direct False: into a frame band that already shows the frame picture; True: onto the
    // window or a bitmap that does not.
    virtual void Draw(DC& canvas, bool direct);
    // Into the layered border's bitmap (the layered border calls it).
    virtual void DrawToLayer(DC& canvas, TzpBitmap& layer);
    virtual void DblClick() { }
    // X, Y in the coordinates of ObjectRect (the frame's, or the layered border band's while it
    // shows the objects), as the user's object mouse events get them.
    virtual void MouseDown(int32_t X, int32_t Y, TMouseButton Button);
    virtual void MouseUp(int32_t X, int32_t Y, TMouseButton Button);
    virtual void MouseMove(int32_t X, int32_t Y);
    virtual void MouseEnter();
    virtual void MouseLeave();

    // --- shared behaviour ------------------------------------------------------------------
    // Morphing is on for this object and the skin and frame allow it now.
    bool MorphAllowed() const;
    // Starts the form's morph timer when morphing, else repaints the object at once.
    void RequestRepaint();
    // One tick of the form's morph timer; true when the object made a step.
    bool MorphStep();
    // The object is in the frame and can take the mouse.
    bool Usable() const { return Enabled && Visible; }
    // r (window coordinates, as ObjectRect) on the screen: where the glow and the popups go.
    TRect ScreenRectOf(const TRect& r) const;

    // --- fields (names of the skin keys) ----------------------------------------------------
    TzpZephraForm* Parent = nullptr;
    const TzpDataSkinObject* Data = nullptr;
    std::string IDName;
    std::string Hint;
    bool SkinRectInAPicture = false;
    TRect SkinRect, ActiveSkinRect, InActiveSkinRect;
    const Bitmap* ActivePicture = nullptr; // null: no hot look, never morphs
    const Bitmap* ActiveMaskPicture = nullptr;
    const Bitmap* Picture = nullptr; // the skin's main picture
    bool Morphing = false;
    int MorphKind = 0;
    int32_t GlowLayerPictureIndex = -1, GlowLayerMaskPictureIndex = -1;
    int32_t GlowLayerOffsetX = 0, GlowLayerOffsetY = 0, GlowLayerAlphaBlendValue = 255;

    TRect ObjectRect;
    bool Active = false; // hot; for the caption: the frame is drawn active
    bool MouseIn = false;
    double MorphKf = 0.0; // 0 = normal look, 1 = hot look
    bool Enabled = true;
    bool Visible = true;

protected:
    // The three looks as stretched copies onto ObjectRect.
    void DrawRect(DC& canvas, const Bitmap* source, const TRect& sourceRect);
    // The morph between two looks (both stretched to the object's size), at ObjectRect.
    void DrawMorph(
        DC& canvas, const Bitmap* from, const TRect& fromRect, const Bitmap* to, const TRect& toRect);
    // The base look: normal, hot, inactive or a morph between normal and hot.
    void DrawBase(DC& canvas, bool direct);
    // Shows the glow picture beside the object through the form's layer manager (second manager
    // for buttons with a menu).
    void ShowGlowThrough(int manager);
    void FireMouseEnter();
    void FireMouseLeave();
};

class TzpUserObject : public TzpActiveSkinObject {
    ZP_CLASS(TzpUserObject, TzpActiveSkinObject)
public:
    using TzpActiveSkinObject::TzpActiveSkinObject;
    void Draw(DC& canvas, bool direct) override;
};

class TzpSkinButtonObject : public TzpActiveSkinObject {
    ZP_CLASS(TzpSkinButtonObject, TzpActiveSkinObject)
public:
    TzpSkinButtonObject(TzpZephraForm* parent, const TzpDataSkinObject* data);

    void ShowGlowLayer() override;
    void HideGlowLayer() override;
    bool MorphInProgress() override;
    void Draw(DC& canvas, bool direct) override;
    void MouseDown(int32_t X, int32_t Y, TMouseButton Button) override;
    void MouseUp(int32_t X, int32_t Y, TMouseButton Button) override;
    void MouseEnter() override;
    void MouseLeave() override;

    void SetDown(bool value);
    // Pops up MenuItem's children under the button (nothing without children).
    void OpenMenu();
    // The layer manager the glow goes through: 1 for a button with a menu, else 0.
    int GlowManager() const { return MenuItem ? 1 : 0; }

    TRect DownRect, DisabledRect;
    bool Down = false;
    TMenuItem* MenuItem = nullptr;
    bool PopupUp = false;
};

class TzpSkinStdButtonObject : public TzpSkinButtonObject {
    ZP_CLASS(TzpSkinStdButtonObject, TzpSkinButtonObject)
public:
    // data null: a plain button (FromSkin False) with rectangles (0, 0, 1, 1).
    TzpSkinStdButtonObject(TzpZephraForm* parent, const TzpDataSkinObject* data);
    TzpSkinStdButtonObject(TzpZephraForm* parent, std::string name, TzpStdCommand command);

    bool IsInObject(int32_t X, int32_t Y) override;
    void ShowGlowLayer() override;
    void HideGlowLayer() override;
    bool MorphInProgress() override;
    void Draw(DC& canvas, bool direct) override;
    void DrawToLayer(DC& canvas, TzpBitmap& layer) override;
    void DblClick() override;
    void MouseDown(int32_t X, int32_t Y, TMouseButton Button) override;
    void MouseUp(int32_t X, int32_t Y, TMouseButton Button) override;
    void MouseEnter() override;
    void MouseLeave() override;

    // The window command of the button, carried out through the form.
    void DoCommand();
    // Maximize button of a maximized form, minimize of a minimized one, roll-up of a rolled-up.
    bool InRestoreState() const;
    // The system-menu button drawn as the form's small icon.
    bool IsIconButton() const;
    // The plain look (no skin): face, hover frame and the command's glyph.
    void DrawPlain(DC& canvas);

    TzpStdCommand Command = zpcmDefault;
    TRect RestoreRect, RestoreActiveRect, RestoreInActiveRect, RestoreDownRect;
    std::string RestoreHint, NormalHint;
    bool FromSkin = true;
};

class TzpSkinAnimateObject : public TzpActiveSkinObject {
    ZP_CLASS(TzpSkinAnimateObject, TzpActiveSkinObject)
public:
    TzpSkinAnimateObject(TzpZephraForm* parent, const TzpDataSkinObject* data);

    void ShowGlowLayer() override;
    void HideGlowLayer() override;
    void Draw(DC& canvas, bool direct) override;
    void DblClick() override;
    void MouseDown(int32_t X, int32_t Y, TMouseButton Button) override;
    void MouseUp(int32_t X, int32_t Y, TMouseButton Button) override;
    void MouseEnter() override;
    void MouseLeave() override;

    // One tick (25 ms) of the form's animation timer; true when a frame step was made or time
    // was counted towards one.
    bool AnimateStep();
    void DoCommand();
    bool InRestoreState() const;
    // Frame n (1-based) of the strip; the restore rectangles take over in the restore state.
    TRect FrameRect(int32_t n) const;
    // Ends the menu tracking: the frame goes to the last one and the animation resumes.
    void EndMenuTracking();

    int32_t CountFrames = 1;
    bool Cycle = false;
    bool ButtonStyle = false;
    int32_t TimerInterval = 50;
    TzpStdCommand Command = zpcmDefault;
    TRect DownSkinRect, RestoreRect, RestoreActiveRect, RestoreInActiveRect, RestoreDownRect;
    std::string RestoreHint, NormalHint;
    int32_t Frame = 1;
    bool Increment = true;
    int32_t TickAccumulator = 25;
    bool Down = false;
    bool MenuTracking = false;
    TMenuItem* MenuItem = nullptr;

private:
    void StartAnimation();
    void OpenMenu(TMenuItem* item);
};

class TzpSkinCaptionObject : public TzpActiveSkinObject {
    ZP_CLASS(TzpSkinCaptionObject, TzpActiveSkinObject)
public:
    TzpSkinCaptionObject(TzpZephraForm* parent, const TzpDataSkinObject* data);

    void Draw(DC& canvas, bool direct) override;
    void DrawToLayer(DC& canvas, TzpBitmap& layer) override;
    void MouseDown(int32_t X, int32_t Y, TMouseButton Button) override;
    void MouseUp(int32_t X, int32_t Y, TMouseButton Button) override;
    void MouseMove(int32_t X, int32_t Y) override;
    void MouseEnter() override;
    void MouseLeave() override;

    const TzpDataSkinCaption& Caption() const { return *static_cast<const TzpDataSkinCaption*>(Data); }
    // Skin effects on, a skin loaded and an animation strip.
    bool Animates() const;
    // One tick of the form's animation timer; true when a frame step was made.
    bool AnimateStep();
    // The text rectangle T relative to the object (follows the object's stretched width), right of
    // the quick buttons when they show.
    TRect TextRect() const;
    // The same before the quick buttons take their part.
    TRect BaseTextRect() const;
    // Lays the quick buttons out for the present rectangle (at every caption layout).
    void UpdateQuickLayout();
    // The quick button at p (the coordinates of ObjectRect, as mouse events pass them), or -1.
    int QuickButtonAt(TPoint p) const;
    // The quick buttons and the divider, the object's top-left at (X, Y).
    void DrawQuickButtons(DC& canvas, int32_t X, int32_t Y) const;
    // In the layered border's band: the quick buttons' faces and images take the alpha they are
    // drawn with, where the glass behind them lets the desktop through.
    void OpaqueQuickButtons(TzpBitmap& layer) const;
    // The caption's image (or only its text) by state, morph and animation frame.
    void DrawImageAndText(DC& canvas, bool direct);
    // The caption image of a state (or of an animation frame): a bitmap of the object's size.
    Bitmap CaptionImage(bool active, const TRect* frame) const;
    // The text (with its plate, light, shadow and glow) at the object's origin (X, Y).
    void DrawCaptionText(DC& canvas, int32_t X, int32_t Y, bool active) const;

    int32_t HotQuickButton = -1, PressedQuickButton = -1;
    TzpQuickButtonsLayout Quick; // object coordinates; empty: no quick buttons show
    int32_t AnimFrame = 0;
    int32_t AnimTicks = 25;
    // Pixels taken off both ends of the text area (the layered border's glow needs room).
    int32_t TextInset = 0;
};

// Appends to key what the object's look in a frame band depends on beyond the skin, the frame's
// size and its drawn active state (the frame painter shares composed frames between forms whose
// keys agree). False when the look cannot be told by such a key (drawn by the program's own event
// handlers): such a frame is composed for its form alone. Kept beside the drawing, which reads
// the same fields.
bool AppendObjectLook(std::string& key, TzpActiveSkinObject& object);

} // namespace zp
