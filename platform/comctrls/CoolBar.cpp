/*
 * Keeps a rebar window in step with the bar's Bands collection. Band setters report through
 * Changed, and the collection's Update hands any change to UpdateBands. UpdateBands deletes every
 * band in the window and inserts all of them again from the items' fields. m_updating blocks
 * re-entry and, while set, makes a band's Width answer its stored value. Each band's control is
 * tracked by free notification so a destroyed control is dropped from its band. Style properties
 * recreate the window; the others rebuild the bands.
 */
#include "platform/comctrls/CoolBar.h"

#include "platform/comctl/Rebar.h"
#include "platform/vcl/ControlMessages.h"

#include <algorithm>

namespace zp {

// --- TCoolBand ----------------------------------------------------------------------------------

void TCoolBand::DefineClassProperties(TPropertyTable<TCoolBand>& p)
{
    p.Reference<TWinControl>("Control", &TCoolBand::Control, &TCoolBand::SetControl);
    p.String("Text", &TCoolBand::Text, &TCoolBand::SetText);
    p.Integer("Width", &TCoolBand::Width, &TCoolBand::SetWidth, 100, 0, 0x7FFF);
    p.Integer("MinHeight", &TCoolBand::MinHeight, &TCoolBand::SetMinHeight, 25, 0, 0x7FFF);
    p.Integer("MinWidth", &TCoolBand::MinWidth, &TCoolBand::SetMinWidth, 0, 0, 0x7FFF);
    p.Boolean("Break", &TCoolBand::Break, &TCoolBand::SetBreak, true);
    p.Boolean("FixedSize", &TCoolBand::FixedSize, &TCoolBand::SetFixedSize, false);
    p.Boolean("Visible", &TCoolBand::Visible, &TCoolBand::SetVisible, true);
}

TCoolBand::TCoolBand(TCollection* collection)
    : TCollectionItem(collection)
{
}

TCoolBand::~TCoolBand()
{
    // Stops the bar's free notification for this control, if the band is still in a bar's
    // collection.
    if (m_control)
        if (TCoolBar* bar = Bar())
            m_control->RemoveFreeNotification(bar);
}

TCoolBar* TCoolBand::Bar() const
{
    // Null when the item is in no TCoolBands collection.
    auto* bands = dynamic_cast<TCoolBands*>(Collection());
    return bands ? bands->Bar() : nullptr;
}

void TCoolBand::SetControl(TWinControl* control)
{
    // Setting the same control again does nothing.
    if (control == m_control)
        return;
    TCoolBar* bar = Bar();
    if (m_control && bar)
        m_control->RemoveFreeNotification(bar);
    m_control = control;
    if (control && bar) {
        control->FreeNotification(bar);
        // The control is moved into the bar unless it is already there. The bar itself is never
        // made its own child.
        if (control->Parent() != bar && static_cast<TControl*>(control) != bar)
            control->SetParent(bar);
    }
    Changed(false);
}

int TCoolBand::Width() const
{
    TCoolBar* bar = Bar();
    // Asks the window only while it exists and is not being rebuilt, when the window's band order
    // matches the items' indexes. An empty rectangle falls back to the stored width.
    if (bar && bar->HandleAllocated() && !bar->m_updating) {
        TRect r;
        if (SendMessage(bar->Handle(), RB_GETRECT, WPARAM(Index()), reinterpret_cast<LPARAM>(&r))
            && !r.IsEmpty())
            return r.Width();
    }
    return m_width;
}

void TCoolBand::SetWidth(int value)
{
    // Negative widths and heights in these setters are stored as 0.
    m_width = std::max(0, value);
    Changed(false);
}

void TCoolBand::SetText(const std::string& text)
{
    m_text = text;
    Changed(false);
}

void TCoolBand::SetMinHeight(int value)
{
    m_minHeight = std::max(0, value);
    Changed(false);
}

void TCoolBand::SetMinWidth(int value)
{
    m_minWidth = std::max(0, value);
    Changed(false);
}

void TCoolBand::SetBreak(bool value)
{
    m_break = value;
    Changed(false);
}

void TCoolBand::SetFixedSize(bool value)
{
    m_fixedSize = value;
    Changed(false);
}

void TCoolBand::SetVisible(bool value)
{
    m_visible = value;
    Changed(false);
}

// --- TCoolBands ---------------------------------------------------------------------------------

TCoolBands::TCoolBands(TCoolBar* bar)
    : TCollection(bar, TCollection::ItemClass<TCoolBand>())
    , m_bar(bar)
{
}

// Any change to any item rebuilds every band.
void TCoolBands::Update(TCollectionItem*) { m_bar->UpdateBands(); }

// --- TCoolBar -----------------------------------------------------------------------------------

void TCoolBar::DefineClassProperties(TPropertyTable<TCoolBar>& p)
{
    p.Collection("Bands", &TCoolBar::Bands);
    p.Boolean("ShowText", &TCoolBar::ShowText, &TCoolBar::SetShowText, true);
    p.Boolean("FixedSize", &TCoolBar::FixedSize, &TCoolBar::SetFixedSize, false);
    p.Boolean("AutoSize", &TCoolBar::AutoSize, &TCoolBar::SetAutoSize, false);
    p.Boolean("BandBorderStyle", &TCoolBar::BandBorderStyle, &TCoolBar::SetBandBorderStyle, true);
}

TCoolBar::TCoolBar(TComponent* owner)
    : TWinControl(owner)
    , m_bands(std::make_unique<TCoolBands>(this))
{
    // A new bar is 150 by 75 and aligned to the top of its parent.
    StoreBounds(0, 0, 150, 75);
    SetAlign(alTop);
}

TCoolBar::~TCoolBar()
{
    m_updating = true; // the bands go without giving the window anything
    m_bands.reset();
}

void TCoolBar::CreateParams(TCreateParams& params)
{
    TWinControl::CreateParams(params);
    // Creates the window from the REBAR class.
    CreateSubClass(params, WC_REBAR);
    // The framework places the bar; it sizes its height itself only with AutoSize.
    params.style |= CCS_NOPARENTALIGN | CCS_NODIVIDER | WS_CLIPCHILDREN;
    // Without AutoSize, CCS_NORESIZE keeps the window at the bounds the framework gives it.
    if (!m_autoSize)
        params.style |= CCS_NORESIZE;
    if (m_bandBorders)
        params.style |= RBS_BANDBORDERS;
}

void TCoolBar::CreateWnd()
{
    TWinControl::CreateWnd();
    // The font is given before UpdateBands inserts the bands.
    SendMessage(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(Font()->Handle().get()), 0);
    UpdateBands();
}

void TCoolBar::Loaded()
{
    TWinControl::Loaded();
    // UpdateBands does nothing while loading, so the bands are given once loading ends.
    UpdateBands();
}

void TCoolBar::StyleChanged()
{
    if (HandleAllocated())
        RecreateWnd();
}

void TCoolBar::UpdateBands()
{
    // Returns without change when there are no bands or window, during a rebuild, or while
    // loading.
    if (!m_bands || !HandleAllocated() || m_updating || ComponentState().Contains(csLoading))
        return;
    m_updating = true;
    HWND h = Handle();
    // Deletes band 0 until none is left.
    while (SendMessage(h, RB_GETBANDCOUNT, 0, 0) > 0)
        SendMessage(h, RB_DELETEBAND, 0, 0);
    for (int i = 0; i < m_bands->Count(); ++i) {
        TCoolBand* band = m_bands->Items(i);
        REBARBANDINFO info;
        info.fMask = RBBIM_STYLE | RBBIM_SIZE | RBBIM_CHILDSIZE | RBBIM_ID | RBBIM_TEXT | RBBIM_CHILD;
        // The bar's FixedSize makes every band fixed, whatever the band's own setting.
        info.fStyle = (band->m_break ? RBBS_BREAK : 0u)
            | (band->m_fixedSize || m_fixedSize ? RBBS_FIXEDSIZE : 0u) | (band->m_visible ? 0u : RBBS_HIDDEN);
        info.cx = UINT(band->m_width);
        info.cxMinChild = UINT(band->m_minWidth);
        info.cyMinChild = UINT(band->m_minHeight);
        info.wID = UINT(band->ID());
        // The text lives until RB_INSERTBAND returns. With ShowText off, every band gets empty
        // text.
        const std::string text = m_showText ? band->m_text : std::string();
        info.lpText = const_cast<char*>(text.c_str());
        info.hwndChild
            = band->m_control && band->m_control->Parent() == this ? band->m_control->Handle() : nullptr;
        // WPARAM(-1) appends, so the window's order follows the collection.
        SendMessage(h, RB_INSERTBAND, WPARAM(-1), reinterpret_cast<LPARAM>(&info));
    }
    m_updating = false;
    FollowHeight();
    Invalidate();
}

void TCoolBar::FollowHeight()
{
    // Only with AutoSize are the bounds taken from the window's height.
    if (m_autoSize && HandleAllocated())
        UpdateBoundsFromWindow();
}

void TCoolBar::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case CN_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(m.LParam);
        // A height change is handled here and not passed to the base procedure.
        if (header && header->code == RBN_HEIGHTCHANGE) {
            FollowHeight();
            return;
        }
        break;
    }
    case CM_FONTCHANGED:
        if (HandleAllocated())
            SendMessage(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(Font()->Handle().get()), 1);
        break;
    default:
        break;
    }
    TWinControl::WndProc(m);
}

void TCoolBar::Notification(TComponent* component, TOperation operation)
{
    TWinControl::Notification(component, operation);
    // Only removals matter, and only while the bands exist.
    if (operation != opRemove || !m_bands)
        return;
    for (int i = 0; i < m_bands->Count(); ++i)
        if (m_bands->Items(i)->m_control == component) {
            m_bands->Items(i)->m_control = nullptr;
            // While the bar is being destroyed, the reference is only cleared.
            if (!ComponentState().Contains(csDestroying))
                UpdateBands();
        }
}

void TCoolBar::SetShowText(bool value)
{
    // SetShowText and SetFixedSize change only band flags or text, so they rebuild the bands.
    // AutoSize and BandBorderStyle change window styles and go through StyleChanged.
    if (value != m_showText) {
        m_showText = value;
        UpdateBands();
    }
}

void TCoolBar::SetFixedSize(bool value)
{
    if (value != m_fixedSize) {
        m_fixedSize = value;
        UpdateBands();
    }
}

void TCoolBar::SetAutoSize(bool value)
{
    if (value != m_autoSize) {
        m_autoSize = value;
        StyleChanged();
    }
}

void TCoolBar::SetBandBorderStyle(bool value)
{
    if (value != m_bandBorders) {
        m_bandBorders = value;
        StyleChanged();
    }
}

} // namespace zp
