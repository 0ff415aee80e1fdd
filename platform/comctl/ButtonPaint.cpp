/*
 * Draws the classic look of a button from a ButtonLook alone, without touching any window.
 * PaintButton saves the DC, applies the font and the parent's background, then takes one of three
 * paths by type. Push-like buttons, including BS_PUSHLIKE check boxes and radio buttons, go
 * through PaintPush. Group boxes go through PaintGroupBox. Check boxes and radio buttons are drawn
 * as a 13-pixel box beside their text. Every path places its text with TextFlags and draws it
 * through Label, which shows the image instead when one is set and embosses the text when the
 * button is disabled.
 */
#include "platform/comctl/ButtonPaint.h"

#include "platform/comctl/Button.h"
#include "platform/comctl/ImageHandle.h"
#include "platform/gdi/DC.h"
#include "platform/win/DrawControls.h"

#include <algorithm>

namespace zp::comctl {

namespace {

constexpr int kBox = 13; // check and radio boxes
constexpr int kGap = 4; // between the box and its text

DWORD TypeOf(const ButtonLook& l) { return l.style & BS_TYPEMASK; }

// Any type with BS_PUSHLIKE counts, so a push-like check box or radio button is drawn as a push
// button that stays down while checked.
bool IsPushLike(const ButtonLook& l)
{
    const DWORD t = TypeOf(l);
    return t == BS_PUSHBUTTON || t == BS_DEFPUSHBUTTON || t == BS_PUSHBOX || t == BS_USERBUTTON
        || (l.style & BS_PUSHLIKE);
}

uint32_t TextFlags(const ButtonLook& l, uint32_t defaultAlign)
{
    uint32_t align = defaultAlign;
    // BS_CENTER masks the two alignment bits: 0x100 left, 0x200 right, 0x300 centre; 0 keeps the
    // caller's default.
    switch (l.style & BS_CENTER) {
    case BS_LEFT:
        align = DT_LEFT;
        break;
    case BS_RIGHT:
        align = DT_RIGHT;
        break;
    case BS_CENTER:
        align = DT_CENTER;
        break;
    default:
        break;
    }
    // Single-line text is centred vertically by DrawText; multi-line text word-wraps and Label
    // centres it instead.
    return align | ((l.style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE | DT_VCENTER);
}

void UseFont(HDC dc, const ButtonLook& l)
{
    if (l.font)
        dc->SetFont(l.font);
}

// The rectangle the text takes inside r with flags (a multi-line text is centred vertically).
TRect TextBounds(HDC dc, const std::string& text, const TRect& r, uint32_t flags)
{
    TRect calc = r;
    dc->DrawText(text, calc, flags | DT_CALCRECT);
    // Example: r 100 wide, text 40 wide: centred gives left = r.left + 30, right-aligned r.left +
    // 60; the top is halved the same way.
    int left = r.left;
    if (flags & DT_CENTER)
        left = r.left + (r.Width() - calc.Width()) / 2;
    else if (flags & DT_RIGHT)
        left = r.right - calc.Width();
    const int top = r.top + (r.Height() - calc.Height()) / 2;
    return TRect(left, top, left + calc.Width(), top + calc.Height());
}

void Label(HDC dc, const TRect& r, const ButtonLook& l, uint32_t flags)
{
    // An image replaces the text entirely and is drawn centred, told whether the button is
    // disabled.
    if (l.image) {
        DrawImageCentred(dc, l.image, r, !l.enabled);
        return;
    }
    if (l.text.empty())
        return;
    dc->SetBkMode(TRANSPARENT);
    TRect where = r;
    if (flags & DT_WORDBREAK) { // DrawText centres only single lines
        const TRect b = TextBounds(dc, l.text, r, flags);
        where = TRect(r.left, b.top, r.right, b.bottom);
    }
    if (l.enabled) {
        dc->SetTextColor(l.textColor);
        dc->DrawText(l.text, where, flags);
        return;
    }
    // Disabled text is embossed: a light copy below right, the shadow on top.
    TRect lit = where.Translated(1, 1);
    dc->SetTextColor(clBtnHighlight);
    dc->DrawText(l.text, lit, flags);
    dc->SetTextColor(clBtnShadow);
    dc->DrawText(l.text, where, flags);
}

void PaintPush(HDC dc, const TRect& client, const ButtonLook& l)
{
    TRect r = client;
    const bool flat = (l.style & BS_FLAT) != 0;
    // Only a real BS_DEFPUSHBUTTON gets the one-pixel outline, and the face shrinks a pixel on
    // each side to make room.
    if (TypeOf(l) == BS_DEFPUSHBUTTON && !(l.style & BS_PUSHLIKE)) {
        dc->FrameRect(r, SystemColor(COLOR_WINDOWFRAME)); // the default button's dark outline
        r = r.Inflated(-1, -1);
    }
    const bool down = l.pushed || ((l.style & BS_PUSHLIKE) && l.check != BST_UNCHECKED);
    DrawFrameControl(
        dc, r, DFC_BUTTON, DFCS_BUTTONPUSH | (down ? DFCS_PUSHED : 0u) | (flat ? DFCS_FLAT : 0u));
    TRect text = r.Inflated(-3, -3);
    // Shifting the text one pixel right and down makes it look pressed.
    if (down)
        text = text.Translated(1, 1);
    Label(dc, text, l, TextFlags(l, DT_CENTER));
    if (l.focus)
        DrawFocusRect(dc, r.Inflated(-3, -3));
}

void PaintGroupBox(HDC dc, const TRect& client, const ButtonLook& l)
{
    const int textHeight = dc->CurrentFont().Metrics().height;
    // The frame starts half a text line down so its top edge passes through the middle of the
    // caption.
    TRect frame(client.left, client.top + textHeight / 2, client.right, client.bottom);
    DrawEdge(dc, frame, (l.style & BS_FLAT) ? BDR_SUNKENOUTER : EDGE_ETCHED,
        (l.style & BS_FLAT) ? BF_RECT | BF_FLAT | BF_MONO : BF_RECT);
    if (l.text.empty())
        return;
    const TRect room(client.left + 8, client.top, client.right - 8, client.top + textHeight);
    const uint32_t flags
        = (TextFlags(l, DT_LEFT) & (DT_LEFT | DT_CENTER | DT_RIGHT)) | DT_SINGLELINE | DT_TOP;
    const TRect b = TextBounds(dc, l.text, room, flags);
    // The text stands in a gap of the frame.
    const TRect gap(b.left - 2, client.top, std::min(b.right + 2, room.right), client.top + textHeight);
    dc->FillRect(gap, l.background.value_or(clBtnFace));
    Label(dc, room, l, flags);
}

} // namespace

TRect ButtonTextRect(const ButtonLook& l, const TRect& client)
{
    // The same three-pixel inset PaintPush uses before its pressed shift.
    if (IsPushLike(l))
        return client.Inflated(-3, -3);
    if (l.style & BS_LEFTTEXT)
        return TRect(client.left, client.top, client.right - kBox - kGap, client.bottom);
    return TRect(client.left + kBox + kGap, client.top, client.right, client.bottom);
}

void PaintButton(HDC dc, const TRect& client, const ButtonLook& l)
{
    // Nothing is drawn without a DC or into an empty client.
    if (!dc || client.IsEmpty())
        return;
    // Brackets all drawing so the font, text colour and background mode set here do not stay in
    // the caller's DC.
    dc->SaveDC();
    UseFont(dc, l);
    // With no background (the parent's null brush) the pixels already there stay.
    if (l.background)
        dc->FillRect(client, *l.background);
    const DWORD type = TypeOf(l);
    if (IsPushLike(l)) {
        PaintPush(dc, client, l);
    } else if (type == BS_GROUPBOX) {
        PaintGroupBox(dc, client, l);
    } else {
        const bool radio = type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
        UINT state = radio ? DFCS_BUTTONRADIO : DFCS_BUTTONCHECK;
        // An indeterminate check box swaps to DFCS_BUTTON3STATE | DFCS_CHECKED; a radio button
        // draws checked only at BST_CHECKED.
        if (l.check == BST_INDETERMINATE && !radio)
            state = DFCS_BUTTON3STATE | DFCS_CHECKED;
        else if (l.check == BST_CHECKED)
            state |= DFCS_CHECKED;
        if (l.pushed)
            state |= DFCS_PUSHED;
        if (!l.enabled)
            state |= DFCS_INACTIVE;
        if (l.style & BS_FLAT)
            state |= DFCS_FLAT;
        const int boxLeft = (l.style & BS_LEFTTEXT) ? client.right - kBox : client.left;
        // The box is kBox wide and the whole client tall, at the right edge with BS_LEFTTEXT.
        DrawFrameControl(dc, TRect(boxLeft, client.top, boxLeft + kBox, client.bottom), DFC_BUTTON, state);
        const TRect text = ButtonTextRect(l, client);
        const uint32_t flags = TextFlags(l, DT_LEFT);
        Label(dc, text, l, flags);
        if (l.focus && !l.text.empty()) {
            // The focus rectangle hugs the text one pixel out, clipped to the client; an empty
            // caption gets none.
            const TRect b = TextBounds(dc, l.text, text, flags).Inflated(1, 1);
            DrawFocusRect(dc,
                TRect(std::max(b.left, client.left), std::max(b.top, client.top),
                    std::min(b.right, client.right), std::min(b.bottom, client.bottom)));
        }
    }
    dc->RestoreDC(-1);
}

} // namespace zp::comctl
