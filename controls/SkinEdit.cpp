// The skinned edit. Index:
//   1. TzpCustomEdit: transparent text composed off-screen, guards, Enter and Escape, context menu
//   2. TzpSkinCustomEdit: properties, lookup and sizing
//   3. Frame, background and image buttons
//   4. Mouse, focus and state messages
//   5. Skin change
//   6. TzpSkinEdit's published properties

#include "controls/SkinEdit.h"

#include "form/ZephraForm.h"
#include "platform/comctl/ComCtl.h"
#include "platform/comctl/Edit.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/ComponentReference.h"
#include "platform/vcl/Form.h"
#include "platform/win/Clipboard.h"
#include "platform/win/Windows.h"
#include "skin/zpSkinData.h"

#include <algorithm>

namespace zp {

// ---- 1. TzpCustomEdit ------------------------------------------------------------------------

void TzpCustomEdit::DefineClassProperties(TPropertyTable<TzpCustomEdit>& p)
{
    // Publishes Text with TControl's own getter and setter, so the streamed text goes through
    // SetText like any control's.
    p.String("Text", &TControl::Text, &TControl::SetText);
}

TzpCustomEdit::TzpCustomEdit(TComponent* owner)
    : TCustomEdit(owner)
{
}

TzpCustomEdit::~TzpCustomEdit()
{
    // A command of the menu may be what frees the edit: the menu goes once its popup has unwound.
    if (m_contextMenu)
        FreeDeferred(std::unique_ptr<TObject>(m_contextMenu.release()));
}

// Builds the whole client area in one bitmap and copies it to the target in a single draw, so the
// skinned background and the text never reach the screen one without the other.
// PaintClientBackground draws the background first. Then either the disabled text is drawn by
// hand, or the platform edit paints its text, selection and caret into the same DC. An empty
// client rectangle draws nothing.
void TzpCustomEdit::ComposeTo(DC& target)
{
    const TRect client = GetClientRect(Handle());
    if (client.IsEmpty())
        return;
    // The window surface's format, so the final copy is a straight copy of rows.
    Bitmap image(client.Width(), client.Height(), PixelFormat::Bgra32);
    DC dc(&image);
    PaintClientBackground(dc);
    if (!IsEnabledInTree()) {
        PaintDisabledText(dc);
    } else {
        // The platform edit adds its text, selection and caret over the background.
        m_offscreen = true;
        auto alive = AliveToken();
        SendMessage(Handle(), WM_PAINT, reinterpret_cast<WPARAM>(&dc), 0);
        // Handlers run during the sent paint can free the edit. In that case nothing of this
        // object is touched again; the bitmap and its DC are locals.
        if (!*alive)
            return;
        // Cleared only after the paint returns. If it stayed set, every later WM_PAINT would skip
        // composition and paint without the background.
        m_offscreen = false;
    }
    target.DrawBitmap({0, 0}, image);
}

void TzpCustomEdit::PaintDisabledText(DC& dc)
{
    // A masked text is TextLength() copies of PasswordChar(), whatever the real characters are.
    // For example, a length of 5 with "*" gives "*****".
    std::string text = Text();
    if (!PasswordChar().empty()) {
        std::string masked;
        for (size_t n = size_t(TextLength()); n > 0; --n)
            masked += PasswordChar();
        text = std::move(masked);
    }
    if (text.empty())
        return;
    dc.SetFont(DisabledFont()->Handle());
    dc.SetTextColor(ColorToRGB(DisabledTextColor()));
    dc.SetBkMode(TRANSPARENT);
    const TRect r = GetClientRect(Handle());
    // Where the platform edit shows the first character, so the text does not jump when the
    // control is disabled.
    const LRESULT pos = SendMessage(Handle(), EM_POSFROMCHAR, 0, 0);
    TPoint at {2, 0};
    if (pos != -1)
        at = {int(int16_t(LOWORD(uintptr_t(pos)))), int(int16_t(HIWORD(uintptr_t(pos))))};
    // The clip to the client rectangle is undone by RestoreDC, so it does not stay on the DC after
    // the text is drawn.
    dc.SaveDC();
    dc.IntersectClipRect(r);
    dc.TextOut(at, text);
    dc.RestoreDC(-1);
}

std::string TzpCustomEdit::CommandText(const char* key, const char* builtIn) const
{
    // Walks from the parent form to its skin form component, then to the skin data and its string
    // table. A missing link, or an empty string for the key, gives the built-in English text.
    if (TCustomForm* form = GetParentForm(this))
        if (TzpZephraForm* skinned = FindSkinFormComponent(form))
            if (TzpSkinData* data = skinned->SkinData())
                if (TzpResourceStrData* texts = data->ResourceStrData()) {
                    std::string text = texts->GetResStr(key);
                    // A table without the key would leave the item blank.
                    if (!text.empty())
                        return text;
                }
    return builtIn;
}

TPopupMenu* TzpCustomEdit::BuildContextMenu()
{
    // A menu from an earlier popup may still be unwinding, so it is freed deferred, as in the
    // destructor, before it is replaced.
    if (m_contextMenu)
        FreeDeferred(std::unique_ptr<TObject>(m_contextMenu.release()));
    m_contextMenu = CreateControlPopupMenu(*this);
    TPopupMenu& menu = *m_contextMenu;

    // All the enabled states are read once here, when the menu is built; the items do not follow
    // changes while the menu is open.
    const bool readOnly = ReadOnly();
    // A password is never handed out: Cut and Copy stay off for it.
    const bool password = !PasswordChar().empty();
    const int selStart = SelStart(), selLength = SelLength(), length = TextLength();
    const bool selected = selLength > 0;
    // Each item's click sends the matching edit message to this window. The alive token and the
    // HandleAllocated check make a click after the edit or its window is gone do nothing. The
    // messages pass through WndProc, so its read-only guards apply to them too.
    auto send = [this, alive = AliveToken()](UINT msg, WPARAM w = 0, LPARAM l = 0) {
        return [this, alive, msg, w, l](TObject*) {
            if (*alive && HandleAllocated())
                SendMessage(Handle(), msg, w, l);
        };
    };
    struct Item {
        const char* key;
        const char* text;
        bool enabled;
        TNotifyEvent click;
    };
    // Separators have no key and no handler. Select All is disabled only when everything is
    // already selected. With a length of 10, a selection from 0 of length 10 disables it, and a
    // selection of length 4 enables it. An empty text (0 >= 0) disables it.
    const Item items[] = {
        {"EDIT_UNDO", "Undo", CanUndo() && !readOnly, send(WM_UNDO)},
        {nullptr, "-", true, nullptr},
        {"EDIT_CUT", "Cut", selected && !readOnly && !password, send(WM_CUT)},
        {"EDIT_COPY", "Copy", selected && !password, send(WM_COPY)},
        {"EDIT_PASTE", "Paste", !readOnly && IsClipboardFormatAvailable(CF_UNICODETEXT), send(WM_PASTE)},
        {"EDIT_DELETE", "Delete", selected && !readOnly, send(WM_CLEAR)},
        {nullptr, "-", true, nullptr},
        {"EDIT_SELECTALL", "Select All", !(selStart == 0 && selStart + selLength >= length),
            send(EM_SETSEL, 0, -1)},
    };
    for (const Item& i : items) {
        auto* item = new TMenuItem(&menu);
        // Only keyed items are looked up in the skin's strings; separators keep "-".
        item->SetCaption(i.key ? CommandText(i.key, i.text) : std::string(i.text));
        item->SetEnabled(i.enabled);
        item->OnClick = i.click;
        menu.Items()->Add(item);
    }
    return &menu;
}

void TzpCustomEdit::ShowContextMenu(TPoint at)
{
    // A coordinate below zero is taken as the keyboard's request. For example, an edit 120 wide
    // and 20 high opens at 60, 10 from its client origin.
    if (at.x < 0 || at.y < 0) {
        // From the keyboard: the middle of the edit.
        at = ClientToScreen({0, 0}) + TPoint {Width() / 2, Height() / 2};
    }
    auto alive = AliveToken();
    // Focusing first makes the commands act on this edit. Focus handlers may free the edit, so it
    // is checked before the menu is built.
    if (!Focused())
        SetFocus();
    if (!*alive)
        return;
    TPopupMenu* menu = BuildContextMenu();
    menu->SetPopupComponent(this);
    menu->Popup(at.x, at.y);
}

// Only a transparent edit outside design time composes its own paint. There, the colour messages
// set only the text colour, erasing is skipped, and WM_PAINT goes to ComposeTo. At design time all
// messages get the platform's painting.
void TzpCustomEdit::WndProc(TMessage& m)
{
    const bool designing = ComponentState().Contains(csDesigning);
    switch (m.Msg) {
    case CN_CTLCOLOREDIT:
    case CN_CTLCOLORSTATIC:
        if (m_transparent && !designing) {
            // Only the text: the background under it is already in the off-screen image.
            if (HDC dc = reinterpret_cast<HDC>(m.WParam)) {
                dc->SetBkMode(TRANSPARENT);
                dc->SetTextColor(ColorToRGB(Font()->Color()));
            }
            // NullBrushResult's value is returned as the brush in place of the default one.
            m.Result = NullBrushResult();
            return;
        }
        break;
    case WM_ERASEBKGND:
        if (m_transparent && !designing) {
            m.Result = 1; // the paint composes every pixel
            return;
        }
        break;
    case WM_PAINT:
        if (!m_transparent || designing || m_offscreen)
            break;
        // A DC in WParam means the paint was sent by code, not by an invalid region. Otherwise
        // BeginPaint and EndPaint take and validate the update region. EndPaint runs even when
        // BeginPaint gave no DC.
        if (m.WParam) {
            ComposeTo(*reinterpret_cast<HDC>(m.WParam));
        } else {
            PAINTSTRUCT ps;
            if (HDC dc = BeginPaint(Handle(), ps))
                ComposeTo(*dc);
            EndPaint(Handle(), ps);
        }
        m.Result = 0;
        return;
    case CM_WANTSPECIALKEY:
        // Enter and Escape come as characters and go to the form from there.
        if (m.WParam == VK_RETURN || m.WParam == VK_ESCAPE) {
            // Claiming the keys keeps them from being used as dialog keys before they reach the
            // edit; the WM_CHAR case below then routes them.
            m.Result = 1;
            return;
        }
        break;
    case WM_CHAR: {
        uint32_t key = uint32_t(m.WParam);
        // 13 and 27 are the Enter and Escape characters. A handled key, a freed edit, or a key
        // zeroed by OnKeyPress ends here. Otherwise the form gets them as CM_DIALOGKEY.
        if (key == 13 || key == 27) {
            // Never into the text: OnKeyPress, then the form (its default or cancel button).
            auto alive = AliveToken();
            if (DoKeyPress(key) || !*alive || key == 0)
                return;
            if (TCustomForm* form = GetParentForm(this))
                form->Perform(CM_DIALOGKEY, key, m.LParam);
            return;
        }
        // In a read-only edit, every character but 3 (Ctrl+C) is dropped, so copying still works.
        if (ReadOnly() && key != 3)
            return;
        break;
    }
    case WM_KEYDOWN:
        // The Delete key is dropped for a read-only edit, like the editing messages below.
        if (m.WParam == VK_DELETE && ReadOnly())
            return;
        break;
    // WM_COPY is not in this list, so a read-only edit can still be copied from.
    case WM_CUT:
    case WM_PASTE:
    case WM_CLEAR:
    case WM_UNDO:
        if (ReadOnly()) {
            m.Result = 0;
            return;
        }
        break;
    case WM_CONTEXTMENU:
        // A PopupMenu assigned by the user takes precedence over the built-in menu.
        if (PopupMenu())
            break;
        ShowContextMenu(LParamToPoint(m.LParam));
        m.Result = 0;
        return;
    default:
        break;
    }
    TCustomEdit::WndProc(m);
}

namespace {

// WM_NCCALCSIZE again at the present size: the frame around the text changed.
void FrameChanged(HWND h)
{
    // Used in place of RecreateWnd when only the frame's size changes.
    SetWindowPos(
        h, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

// ---- 2. TzpSkinCustomEdit: properties, lookup and sizing ---------------------------------------

TzpSkinCustomEdit::TzpSkinCustomEdit(TComponent* owner)
    : TzpCustomEdit(owner)
    , m_defaultFont(std::make_unique<TFont>())
{
    // Turns on ComposeTo's path in TzpCustomEdit::WndProc.
    m_transparent = true;
    m_controlStyle.Include(csOpaque);
    TFont* font = Font();
    font->SetName("Tahoma");
    font->SetHeight(13);
    font->SetColor(clBlack);
    font->SetStyle({});
    // m_defaultFont keeps the look used without a skin, or without the skin's font: Tahoma, height
    // 13, black.
    m_defaultFont->Assign(*font);
    // Edits to DefaultFont are copied into Font only while no edit description is in use and
    // nothing is loading. Otherwise ChangeSkinData decides which font applies.
    m_defaultFont->OnChange = [this](TObject*) {
        if (m_index >= 0 || ComponentState().Contains(csLoading))
            return;
        Font()->Assign(*m_defaultFont);
    };
    // The bounds start at 121 by 20. Heights set later go through SetBounds, which may replace
    // them.
    StoreBounds(0, 0, 121, 20);
    SetHeight(20);
}

TzpSkinCustomEdit::~TzpSkinCustomEdit()
{
    // The handler captures this, so it is removed before teardown.
    m_defaultFont->OnChange = nullptr;
    // Free notifications are removed so the skin data and the image list do not notify an edit
    // that is gone.
    if (m_skinData)
        m_skinData->RemoveFreeNotification(this);
    if (m_images)
        m_images->RemoveFreeNotification(this);
}

void TzpSkinCustomEdit::Loaded()
{
    // Events are streamed as names and bound to handlers only here, once loading is done. The skin
    // is then applied once, because the setters skip ChangeSkinData while loading.
    TzpCustomEdit::Loaded();
    for (auto [name, event] : {std::pair {"OnButtonClick", &OnButtonClick},
             {"OnLeftButtonClick", &OnLeftButtonClick}, {"OnRightButtonClick", &OnRightButtonClick},
             {"OnMouseEnter", &OnMouseEnter}, {"OnMouseLeave", &OnMouseLeave}})
        EventNames().Bind(this, name, *event);
    if (m_skinData && !m_skinData->Empty())
        ChangeSkinData();
}

void TzpSkinCustomEdit::Notification(TComponent* component, TOperation operation)
{
    TzpCustomEdit::Notification(component, operation);
    if (operation != opRemove)
        return;
    if (component == m_skinData)
        m_skinData = nullptr;
    // Once the list is gone, LayoutImages gives the whole client width back to the text.
    if (component == m_images) {
        m_images = nullptr;
        LayoutImages();
    }
}

void TzpSkinCustomEdit::SetSkinData(TzpSkinData* value)
{
    if (m_skinData != value) {
        SetReference(this, m_skinData, value);
    }
    // The skin is applied even when the same skin data is set again, but only at run time and
    // outside loading, where Loaded does it.
    if (value && !value->Empty() && !ComponentState().Contains(csDesigning)
        && !ComponentState().Contains(csLoading))
        ChangeSkinData();
}

void TzpSkinCustomEdit::SetUseSkinFont(bool value)
{
    if (value == m_useSkinFont)
        return;
    m_useSkinFont = value;
    // Switching between the skin's font and DefaultFont changes the font, the colour and the
    // height, so the whole skin is applied again.
    if (!ComponentState().Contains(csLoading))
        ChangeSkinData();
}

void TzpSkinCustomEdit::SetDefaultColor(TColor value)
{
    m_defaultColor = value;
    // Repaints only while no edit description is in use (m_index < 0).
    if (m_index < 0)
        Invalidate();
}

void TzpSkinCustomEdit::SetDefaultWidth(int value)
{
    m_defaultWidth = value;
    // A width of 0 or less is stored but not applied, and a skin description's presence also
    // leaves the width alone.
    if (m_index < 0 && value > 0)
        SetWidth(value);
}

void TzpSkinCustomEdit::SetDefaultHeight(int value)
{
    m_defaultHeight = value;
    // Without the skin's font, or with a description in use, the height follows the font and
    // images instead of the value.
    if (m_index < 0 && value > 0 && m_useSkinFont)
        SetHeight(value);
    else
        ApplyNaturalHeight();
}

void TzpSkinCustomEdit::SetAlignment(TAlignment value)
{
    if (value == m_alignment)
        return;
    m_alignment = value;
    // The alignment is a window style (see CreateParams), so the window must be recreated.
    if (HandleAllocated())
        RecreateWnd();
}

void TzpSkinCustomEdit::SetButtonMode(bool value)
{
    if (value == m_buttonMode)
        return;
    m_buttonMode = value;
    // At design time the description name follows the mode, "buttonedit" or "edit"; at run time
    // the name is left as set.
    if (ComponentState().Contains(csDesigning) && !ComponentState().Contains(csLoading))
        m_skinDataName = value ? "buttonedit" : "edit";
    // The end button takes room from the frame, so the client area is computed again.
    if (HandleAllocated())
        FrameChanged(Handle());
}

void TzpSkinCustomEdit::SetImages(TCustomImageList* value)
{
    if (value == m_images)
        return;
    SetReference(this, m_images, value);
    // On each change of the list, the image rectangles, the height and the paint are brought up to
    // date. The height is kept while the skin's font and a description decide it.
    FollowImageList(m_imagesLink, value, [this] {
        LayoutImages();
        if (!(m_index >= 0 && m_useSkinFont))
            ApplyNaturalHeight();
        Invalidate();
    });
}

void TzpSkinCustomEdit::SetButtonImageIndex(int value)
{
    if (value == m_buttonImageIndex)
        return;
    m_buttonImageIndex = value;
    // The end button's image is drawn in the frame, so only the frame needs repainting.
    RepaintFrame();
}

void TzpSkinCustomEdit::SetLeftImageIndex(int value)
{
    m_leftImage.index = value;
    // The image rectangles narrow the text rectangle, so they are laid out again; no equality
    // check is made here.
    LayoutImages();
    Invalidate();
}

void TzpSkinCustomEdit::SetRightImageIndex(int value)
{
    m_rightImage.index = value;
    LayoutImages();
    Invalidate();
}

void TzpSkinCustomEdit::LookUp()
{
    // Reset first, so each failure below leaves the built-in look (m_index -1, no m_skin). Most
    // paint and sizing paths call this first, so the description always follows the current skin
    // data and name.
    m_index = -1;
    m_skin.reset();
    if (!m_skinData || m_skinData->Empty())
        return;
    const int index = m_skinData->FindSkinControl(m_skinDataName);
    // The index from FindSkinControl is checked against the list before it is used.
    if (index < 0 || size_t(index) >= m_skinData->SkinControls().size())
        return;
    // A description of another kind is no edit: the built-in look.
    const auto* d
        = dynamic_cast<const TzpDataSkinEditControl*>(m_skinData->SkinControls()[size_t(index)].get());
    if (!d)
        return;
    m_index = index;
    m_skin = EditSkinOf(*d, *m_skinData);
}

const TzpDataSkinEditControl* TzpSkinCustomEdit::Description() const
{
    // Reads the same description as LookUp without changing any state; any mismatch gives nullptr.
    if (m_index < 0 || !m_skinData || m_skinData->Empty()
        || size_t(m_index) >= m_skinData->SkinControls().size())
        return nullptr;
    return dynamic_cast<const TzpDataSkinEditControl*>(m_skinData->SkinControls()[size_t(m_index)].get());
}

TzpEditLayout TzpSkinCustomEdit::Layout()
{
    LookUp();
    // Lays out the whole window size; PaintFrame and HitTest use its client and button rectangles
    // in window coordinates.
    return ComputeEditLayout(m_skin ? &*m_skin : nullptr, {Width(), Height()}, m_buttonMode, m_useSkinFont);
}

int TzpSkinCustomEdit::NaturalHeight()
{
    LookUp();
    const int text = Font()->Handle()->Metrics().height;
    const int images = m_images ? m_images->Height() : 0;
    // Without a skin: max(text + 2, images) + 4. A text height of 16 and images 16 high give
    // max(18, 16) + 4 = 22.
    if (!m_skin)
        return std::max(text + 2, images) + 4;
    // With a skin, the text or image height is added to S's height less C's. A text of 16, no
    // images, S 21 high and C 15 high give 16 + 6 = 22.
    return std::max(text, images) + m_skin->S.Height() - m_skin->C.Height();
}

void TzpSkinCustomEdit::ApplyNaturalHeight()
{
    // Skipped while loading; Loaded applies the skin and sizes the edit afterwards.
    if (ComponentState().Contains(csLoading))
        return;
    SetHeight(NaturalHeight());
}

void TzpSkinCustomEdit::SetBounds(int left, int top, int width, int height)
{
    LookUp();
    // changed stays false when there is no skin but the skin's font is wanted, so such sizes are
    // only adjusted by the first rule below.
    const bool changed = (width != Width() || height != Height()) && !(!m_skin && m_useSkinFont);
    const TAlign align = Align();
    // Without a skin, and unless aligned left, right or to the client, the height is always the
    // natural one. With the skin's font, a size change takes the height of S. For example,
    // SetBounds(0, 0, 100, 40) gives a height of 21 when S is 21 high. Without the skin's font, a
    // size change takes the natural height. A move alone keeps the requested height.
    if (!m_skin && align != alLeft && align != alRight && align != alClient)
        height = NaturalHeight();
    else if (changed && m_useSkinFont && m_skin)
        height = m_skin->S.Height();
    else if (changed && !m_useSkinFont)
        height = NaturalHeight();
    // Negative sizes are clamped to 0. The frame is then repainted, because it is drawn at the
    // whole window size.
    TzpCustomEdit::SetBounds(left, top, std::max(0, width), std::max(0, height));
    RepaintFrame();
}

void TzpSkinCustomEdit::CreateParams(TCreateParams& params)
{
    TzpCustomEdit::CreateParams(params);
    // The standard border and client edge are removed because PaintFrame draws the frame in the
    // non-client area.
    params.style &= ~DWORD(WS_BORDER);
    params.exStyle &= ~DWORD(WS_EX_CLIENTEDGE | WS_EX_TRANSPARENT);
    if (m_alignment == taRightJustify)
        params.style |= ES_RIGHT;
    else if (m_alignment == taCenter)
        params.style |= ES_CENTER;
}

void TzpSkinCustomEdit::CreateWnd()
{
    TzpCustomEdit::CreateWnd();
    // Left and right margins of 2 pixels; CM_FONTCHANGED sets them again after each font change.
    SendMessage(Handle(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(2, 0));
    LayoutImages();
}

// ---- 3. Frame, background and image buttons ----------------------------------------------------

bool TzpSkinCustomEdit::Active() const { return m_mouseIn || m_focused; }

void TzpSkinCustomEdit::LayoutImages()
{
    if (!HandleAllocated())
        return;
    // Both rectangles are cleared first, so an image whose index is below zero keeps an empty
    // rectangle that DrawImageButton and HitTest ignore.
    m_leftImage.rect = m_rightImage.rect = TRect();
    TRect r = GetClientRect(Handle());
    if (!m_images || (m_leftImage.index < 0 && m_rightImage.index < 0)) {
        // The platform edit's own text rectangle, inside its margins.
        SendMessage(Handle(), EM_SETRECTNP, 0, 0);
        return;
    }
    // Each image takes its width plus a gap of 2 from the text. With a client of 0..120 and images
    // 16 wide on both sides, the left image is 0..16, the right one 104..120 and the text 18..102.
    const int w = m_images->Width();
    if (m_leftImage.index >= 0) {
        m_leftImage.rect = TRect(r.left, r.top, r.left + w, r.bottom);
        r.left += w + 2;
    }
    if (m_rightImage.index >= 0) {
        m_rightImage.rect = TRect(r.right - w, r.top, r.right, r.bottom);
        r.right -= w + 2;
    }
    // The text rectangle never has a negative width when the images fill the client.
    r.right = std::max(r.left, r.right);
    SendMessage(Handle(), EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&r));
}

void TzpSkinCustomEdit::DrawImageButton(DC& dc, const ImageButton& b)
{
    if (!m_images || b.index < 0 || b.rect.IsEmpty())
        return;
    const int count = m_images->Count();
    auto valid = [count](int i) { return i >= 0 && i < count; };
    // The down image needs the button both pressed and hot, and the hot image needs it hot. Each
    // must be a valid index, or the plain index is drawn. With 5 images, a hot button whose hot
    // index is 7 draws b.index.
    const int index = b.pressed && b.hot && valid(b.downIndex) ? b.downIndex
        : b.hot && valid(b.hotIndex)                           ? b.hotIndex
                                                               : b.index;
    // Centred vertically, but never above the rectangle's top: a 20-high rectangle and 16-high
    // images give top + 2.
    const int y = std::max(b.rect.top, b.rect.top + b.rect.Height() / 2 - m_images->Height() / 2);
    TCanvas canvas;
    canvas.SetHandle(&dc);
    m_images->Draw(canvas, b.rect.left, y, index, IsEnabledInTree());
    // The canvas is detached so it does not keep the DC it does not own.
    canvas.SetHandle(nullptr);
}

void TzpSkinCustomEdit::PaintClientBackground(DC& dc)
{
    LookUp();
    const TRect client = GetClientRect(Handle());
    // The hook ComposeTo calls first: the skin or default background, then the image buttons,
    // before the text is added.
    DrawEditBackground(dc, m_skin ? &*m_skin : nullptr, {client.Width(), client.Height()}, Active(),
        m_useSkinFont, m_defaultColor);
    DrawImageButton(dc, m_leftImage);
    DrawImageButton(dc, m_rightImage);
}

TColor TzpSkinCustomEdit::DisabledTextColor() const
{
    // Used only by PaintDisabledText.
    return m_skin ? m_skin->disabledFontColor : TColor(clGrayText);
}

TFont* TzpSkinCustomEdit::DisabledFont() const
{
    // The skin's font only while it is in use; otherwise DefaultFont.
    return m_skin && m_useSkinFont ? Font() : m_defaultFont.get();
}

void TzpSkinCustomEdit::PaintFrame(DC& dc)
{
    // Layout also runs LookUp, so m_skin is current for the rest of the paint.
    const TzpEditLayout layout = Layout();
    if (Width() <= 0 || Height() <= 0)
        return;
    TzpEditFrameState state;
    state.active = Active();
    state.enabled = IsEnabledInTree();
    state.buttonMode = m_buttonMode;
    state.button = m_buttonPressed && m_buttonHot ? TzpEditButtonState::Pressed
        : m_buttonHot                             ? TzpEditButtonState::Hot
                                                  : TzpEditButtonState::Normal;
    state.color = Color();
    state.defaultColor = m_defaultColor;
    state.useSkinFont = m_useSkinFont;
    // Without the skin's font the end button is a button of its own.
    const TzpDataSkinCustomControl* separate = nullptr;
    const Bitmap* separatePicture = nullptr;
    // The first of the three names that the skin data has is used, even when that control is not
    // of the expected kind. Its picture is taken only when its index lies within the active
    // pictures.
    if (m_skin && !m_useSkinFont && m_buttonMode)
        for (const char* name : {"editbutton", "combobutton", "resizebutton"}) {
            const int i = m_skinData->FindSkinControl(name);
            if (i < 0)
                continue;
            separate
                = dynamic_cast<const TzpDataSkinCustomControl*>(m_skinData->SkinControls()[size_t(i)].get());
            const auto& pictures = m_skinData->ActivePictures();
            if (separate && separate->pictureindex >= 0 && size_t(separate->pictureindex) < pictures.size())
                separatePicture = pictures[size_t(separate->pictureindex)].get();
            break;
        }
    Bitmap frame(Width(), Height(), PixelFormat::Bgra32);
    DrawEditFrame(frame, m_skin ? &*m_skin : nullptr, layout, state, separate, separatePicture);
    // The end button's image is centred in the button. A button 17 by 20 with 16-by-16 images
    // draws at left + 0, top + 2.
    if (m_buttonMode && m_images && m_buttonImageIndex >= 0 && m_buttonImageIndex < m_images->Count()) {
        DC fdc(&frame);
        TCanvas canvas;
        canvas.SetHandle(&fdc);
        const TRect& b = layout.button;
        m_images->Draw(canvas, b.left + b.Width() / 2 - m_images->Width() / 2,
            b.top + b.Height() / 2 - m_images->Height() / 2, m_buttonImageIndex, state.enabled);
        canvas.SetHandle(nullptr);
    }
    dc.SaveDC();
    // The client rectangle is excluded, so the frame never covers the text that the WM_PAINT path
    // draws.
    dc.ExcludeClipRect(layout.client);
    dc.DrawBitmap({0, 0}, frame);
    dc.RestoreDC(-1);
}

void TzpSkinCustomEdit::RepaintFrame()
{
    // Needs a window and a parent. WM_NCPAINT is sent straight to this window, whose WndProc
    // paints the frame, and the client is invalidated for the background.
    if (!HandleAllocated() || !Parent())
        return;
    SendMessage(Handle(), WM_NCPAINT, 0, 0);
    TzpCustomEdit::Invalidate();
}

// ---- 4. Mouse, focus and state messages -------------------------------------------------------

void TzpSkinCustomEdit::SetTextColor(TColor color)
{
    if (Font()->Color() == color)
        return;
    // m_settingColor tells CM_FONTCHANGED that only the colour changed, so the height is not
    // recomputed. A colour already set does nothing.
    m_settingColor = true;
    Font()->SetColor(color);
    m_settingColor = false;
}

void TzpSkinCustomEdit::TrackLeave(bool nonClient)
{
    TRACKMOUSEEVENT tme;
    tme.cbSize = sizeof tme;
    // Asks for one leave message, for the frame or the client. It is requested on each move
    // because a request ends once its message is sent.
    tme.dwFlags = TME_LEAVE | (nonClient ? DWORD(TME_NONCLIENT) : 0);
    tme.hwndTrack = Handle();
    TrackMouseEvent(&tme);
}

void TzpSkinCustomEdit::MouseEnter()
{
    m_mouseIn = true;
    // A focused edit already shows the active colour; hovering changes it only without focus.
    if (!m_focused && m_skin)
        SetTextColor(m_skin->activeFontColor);
    LayoutImages();
    RepaintFrame();
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TzpSkinCustomEdit::MouseLeave()
{
    m_mouseIn = false;
    if (!m_focused && m_skin)
        SetTextColor(m_skin->fontColor);
    LayoutImages();
    // Leaving clears every hot and pressed state, so no button stays highlighted or pressed.
    m_buttonHot = m_buttonPressed = false;
    m_leftImage.hot = m_leftImage.pressed = false;
    m_rightImage.hot = m_rightImage.pressed = false;
    RepaintFrame();
    if (OnMouseLeave)
        OnMouseLeave(this);
}

void TzpSkinCustomEdit::FocusIfNot()
{
    if (!Focused() && CanFocus())
        SetFocus();
}

int TzpSkinCustomEdit::HitTest(TPoint screenPt, TMessage& m)
{
    // The first hit test after the pointer arrives stands in for a mouse-enter message.
    if (!m_mouseIn)
        MouseEnter();
    const TPoint p = ScreenToClient(screenPt);
    // Image buttons are tested first, and the left one wins where both contain the point. Each
    // hover change repaints only when the state flips.
    if (m_images) {
        auto hover = [this](ImageButton& b, bool on) {
            if (b.hot != on) {
                b.hot = on;
                Invalidate();
            }
        };
        const bool left = m_leftImage.index >= 0 && m_leftImage.rect.Contains(p);
        const bool right = !left && m_rightImage.index >= 0 && m_rightImage.rect.Contains(p);
        hover(m_leftImage, left);
        hover(m_rightImage, right);
        if (left)
            return kHitLeftImage;
        if (right)
            return kHitRightImage;
    }
    if (m_buttonMode) {
        const TzpEditLayout l = Layout();
        // p is in client coordinates, and the layout's rectangles are in window coordinates, so
        // the client's offset is added. The kHit codes returned here come back in WParam of the
        // non-client mouse messages below.
        const TPoint w = p + l.client.TopLeft();
        if (l.button.Contains(w))
            return kHitButton;
        if (!l.client.Contains(w))
            return kHitFrame;
    }
    // Anywhere else, the base class's hit-test result is used.
    TzpCustomEdit::WndProc(m);
    return int(m.Result);
}

void TzpSkinCustomEdit::WndProc(TMessage& m)
{
    const bool designing = ComponentState().Contains(csDesigning);
    switch (m.Msg) {
    case WM_NCCALCSIZE: {
        // With a WParam of TRUE, LParam points to NCCALCSIZE_PARAMS, whose first member is the new
        // window rectangle, so the same cast reads it. The layout is computed for the proposed
        // size. A window at (10,10)-(131,30) with a layout client of (3,3)-(104,17) gets a client
        // of (13,13)-(114,27).
        auto* r = reinterpret_cast<TRect*>(m.LParam);
        if (!r)
            break;
        LookUp();
        const TzpEditLayout l = ComputeEditLayout(
            m_skin ? &*m_skin : nullptr, {r->Width(), r->Height()}, m_buttonMode, m_useSkinFont);
        *r = TRect(r->left + l.client.left, r->top + l.client.top, r->left + l.client.right,
            r->top + l.client.bottom);
        m.Result = 0;
        return;
    }
    case WM_NCPAINT: {
        // The whole frame is drawn on the window DC, whatever region WParam gives; the default
        // frame painting is never run.
        if (auto dc = GetWindowDC(Handle()))
            PaintFrame(*dc);
        m.Result = 0;
        return;
    }
    case WM_NCHITTEST:
        // At design time the default hit testing is kept.
        if (designing)
            break;
        m.Result = HitTest(LParamToPoint(m.LParam), m);
        return;
    case WM_NCMOUSEMOVE:
        TrackLeave(true);
        if (m_buttonMode) {
            // WParam carries the code that HitTest returned. Moves over the button end here, so
            // the default handling does not act on them.
            const bool over = m.WParam == WPARAM(kHitButton);
            if (over != m_buttonHot) {
                m_buttonHot = over;
                RepaintFrame();
            }
            if (over) {
                m.Result = 0;
                return;
            }
        }
        break;
    case WM_MOUSEMOVE:
        TrackLeave(false);
        // A move inside the client means the pointer is not over the end button.
        if (m_buttonHot) {
            m_buttonHot = false;
            RepaintFrame();
        }
        break;
    case WM_MOUSELEAVE:
    case WM_NCMOUSELEAVE:
        // Also sent when the pointer only moved between the frame and the text.
        if (m_mouseIn && WindowFromPoint(GetCursorPos()) != Handle())
            MouseLeave();
        break;
    // A double-click counts as a press, so quick clicks are not lost. Pressing an image also
    // focuses the edit.
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK: {
        const int code = int(m.WParam);
        ImageButton* image = !m_images ? nullptr
            : code == kHitLeftImage    ? &m_leftImage
            : code == kHitRightImage   ? &m_rightImage
                                       : nullptr;
        if (image) {
            image->pressed = true;
            FocusIfNot();
            Invalidate();
            m.Result = 0;
            return;
        }
        if (code == kHitButton && m_buttonMode) {
            m_buttonPressed = true;
            RepaintFrame();
            m.Result = 0;
            return;
        }
        break;
    }
    case WM_NCLBUTTONUP: {
        const int code = int(m.WParam);
        auto alive = AliveToken();
        if (m_images && (code == kHitLeftImage || code == kHitRightImage)) {
            ImageButton& b = code == kHitLeftImage ? m_leftImage : m_rightImage;
            // A click fires only for the button that was pressed: pressing left and releasing over
            // right clears both without a click. The event runs last, since it may free the edit.
            const bool click = b.pressed;
            m_leftImage.pressed = m_rightImage.pressed = false;
            Invalidate();
            TNotifyEvent& event = code == kHitLeftImage ? OnLeftButtonClick : OnRightButtonClick;
            if (click && event)
                event(this);
            m.Result = 0;
            return;
        }
        m_leftImage.pressed = m_rightImage.pressed = false;
        if (code == kHitButton && m_buttonMode) {
            // A click is a press and a release on the button, as with any button.
            const bool click = m_buttonPressed;
            m_buttonPressed = false;
            RepaintFrame();
            FocusIfNot();
            if (*alive && click && OnButtonClick)
                OnButtonClick(this);
            m.Result = 0;
            return;
        }
        // Releasing elsewhere in the frame ends the press without a click.
        if (m_buttonPressed) {
            m_buttonPressed = false;
            RepaintFrame();
        }
        break;
    }
    case WM_LBUTTONUP:
        // Releasing inside the client ends any press without a click.
        m_leftImage.pressed = m_rightImage.pressed = false;
        if (m_buttonPressed) {
            m_buttonPressed = false;
            RepaintFrame();
        }
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        const bool gaining = m.Msg == WM_SETFOCUS;
        // m_focused is set before the base handler, so a repaint there sees the new state. The
        // handler may free the edit or its window, so both are checked before any further work.
        m_focused = gaining;
        auto alive = AliveToken();
        TzpCustomEdit::WndProc(m);
        if (!*alive || !HandleAllocated())
            return;
        RepaintFrame();
        // With the pointer inside, the colour is left as hovering set it.
        if (!m_mouseIn && m_skin)
            SetTextColor(gaining ? m_skin->activeFontColor : m_skin->fontColor);
        LayoutImages();
        Invalidate();
        return;
    }
    case WM_SIZE:
        TzpCustomEdit::WndProc(m);
        // The image rectangles depend on the client size.
        LayoutImages();
        RepaintFrame();
        return;
    case CM_ENABLEDCHANGED:
        TzpCustomEdit::WndProc(m);
        RepaintFrame();
        return;
    case CM_FONTCHANGED:
        TzpCustomEdit::WndProc(m);
        if (HandleAllocated())
            SendMessage(Handle(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(2, 0));
        // A colour that follows the mouse or the focus changes nothing else.
        if (!m_settingColor && !(m_useSkinFont && m_index >= 0) && !ComponentState().Contains(csLoading))
            ApplyNaturalHeight();
        return;
    case WM_DESTROY:
        // Cleared so a recreated window starts without hover or focus, which would otherwise keep
        // Active() true.
        m_mouseIn = m_focused = false;
        break;
    default:
        break;
    }
    TzpCustomEdit::WndProc(m);
}

// ---- 5. Skin change ------------------------------------------------------------------------

void TzpSkinCustomEdit::BeforeChangeSkinData()
{
    // The description and its picture go with the old skin.
    m_index = -1;
    // ChangeSkinData's LookUp rebuilds both from the new skin.
    m_skin.reset();
}

void TzpSkinCustomEdit::ChangeSkinData()
{
    LookUp();
    TFont* font = Font();
    // Three cases. With no description, the default font is used, along with any width and height
    // above 0. With the skin's font, its font and colour are used, with S's height. Otherwise the
    // default font is used with the skin's colours.
    if (!m_skin) {
        font->Assign(*m_defaultFont);
        if (m_defaultWidth > 0)
            SetWidth(m_defaultWidth);
        if (m_defaultHeight > 0)
            SetHeight(m_defaultHeight);
    } else if (m_useSkinFont) {
        // The font changes made by SetSpec and SetColor would otherwise make CM_FONTCHANGED apply
        // the natural height.
        m_settingColor = true; // the height follows the description, not the font
        font->SetSpec(m_skin->font);
        font->SetColor(m_focused ? m_skin->activeFontColor : m_skin->fontColor);
        m_settingColor = false;
        SetHeight(m_skin->S.Height());
    } else {
        font->Assign(*m_defaultFont);
        SetTextColor(m_focused ? m_skin->activeFontColor : m_skin->fontColor);
    }
    // The frame's size may have changed: the window computes its client area again (keeping
    // the focus, the caret and the undo step that a new window would lose).
    if (HandleAllocated())
        FrameChanged(Handle());
    LookUp();
    // The final colour also counts hovering. Without a skin it is DefaultFont's colour.
    if (!m_skin)
        SetTextColor(m_defaultFont->Color());
    else
        SetTextColor(m_focused || m_mouseIn ? m_skin->activeFontColor : m_skin->fontColor);
    // Without the skin's font, the height follows the font that was just set.
    if (!m_useSkinFont)
        ApplyNaturalHeight();
    LayoutImages();
    RepaintFrame();
    Invalidate();
}

// ---- 6. TzpSkinEdit ------------------------------------------------------------------------

void TzpSkinEdit::DefineClassProperties(TPropertyTable<TzpSkinEdit>& p)
{
    using T = TzpSkinCustomEdit;
    // Each property's last argument is its stored default: "edit" matches SetButtonMode's name for
    // the plain edit, and -1 means no image.
    p.Reference<TzpSkinData>("SkinData", &T::SkinData, &T::SetSkinData);
    p.String("SkinDataName", &T::SkinDataName, &T::SetSkinDataName, "edit");
    p.Boolean("UseSkinFont", &T::UseSkinFont, &T::SetUseSkinFont, true);
    p.Object("DefaultFont", &T::DefaultFont);
    p.Color("DefaultColor", &T::DefaultColor, &T::SetDefaultColor, clWindow);
    p.Integer("DefaultWidth", &T::DefaultWidth, &T::SetDefaultWidth, 0);
    p.Integer("DefaultHeight", &T::DefaultHeight, &T::SetDefaultHeight, 0);
    p.Enumeration("Alignment", {"taLeftJustify", "taRightJustify", "taCenter"}, &T::Alignment,
        &T::SetAlignment, taLeftJustify);
    p.Boolean("ButtonMode", &T::ButtonMode, &T::SetButtonMode, false);
    p.Reference<TCustomImageList>("Images", &T::Images, &T::SetImages);
    p.Integer("ButtonImageIndex", &T::ButtonImageIndex, &T::SetButtonImageIndex, -1);
    p.Integer("LeftImageIndex", &T::LeftImageIndex, &T::SetLeftImageIndex, -1);
    p.Integer("LeftImageHotIndex", &T::LeftImageHotIndex, &T::SetLeftImageHotIndex, -1);
    p.Integer("LeftImageDownIndex", &T::LeftImageDownIndex, &T::SetLeftImageDownIndex, -1);
    p.Integer("RightImageIndex", &T::RightImageIndex, &T::SetRightImageIndex, -1);
    p.Integer("RightImageHotIndex", &T::RightImageHotIndex, &T::SetRightImageHotIndex, -1);
    p.Integer("RightImageDownIndex", &T::RightImageDownIndex, &T::SetRightImageDownIndex, -1);
    // Events are stored as names in EventNames; Loaded binds them to handlers.
    for (const char* e :
        {"OnButtonClick", "OnLeftButtonClick", "OnRightButtonClick", "OnMouseEnter", "OnMouseLeave"})
        p.Event(
            e, [e](const T& c) { return c.EventNames().Get(e); },
            [e](T& c, const std::string& v) { c.EventNames().Set(e, v); });
}

} // namespace zp
