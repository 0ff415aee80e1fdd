/*
 * Drives the system status bar window from a collection of panels. Each TStatusPanel setter calls
 * Changed only when the value really differs, and TStatusPanels::Update passes any update on to
 * TStatusBar::UpdatePanels. UpdatePanels rebuilds the part layout and text of every panel when a
 * window exists; with no window it does nothing until CreateWnd calls it. Owner-drawn panels come
 * back as CN_DRAWITEM in WndProc, where the one shared canvas is bound to the supplied device
 * context only for the length of a DrawPanel call. Simple mode and its text are kept in fields and
 * sent again after each rebuild.
 */
#include "platform/comctrls/StatusBar.h"

#include "platform/comctl/ComCtl.h"
#include "platform/comctl/StatusBar.h"
#include "platform/vcl/ControlMessages.h"
#include "platform/win/Windows.h"

#include <algorithm>
#include <vector>

namespace zp {

// --- TStatusPanel -------------------------------------------------------------------------------

void TStatusPanel::DefineClassProperties(TPropertyTable<TStatusPanel>& p)
{
    p.String("Text", &TStatusPanel::Text, &TStatusPanel::SetText);
    p.Integer("Width", &TStatusPanel::Width, &TStatusPanel::SetWidth, 50, 0, 100000);
    p.Enumeration("Alignment", {"taLeftJustify", "taRightJustify", "taCenter"}, &TStatusPanel::Alignment,
        &TStatusPanel::SetAlignment, taLeftJustify);
    p.Enumeration("Bevel", {"pbNone", "pbLowered", "pbRaised"}, &TStatusPanel::Bevel, &TStatusPanel::SetBevel,
        pbLowered);
    p.Enumeration("Style", {"psText", "psOwnerDraw"}, &TStatusPanel::Style, &TStatusPanel::SetStyle, psText);
}

TStatusPanel::TStatusPanel(TCollection* collection)
    : TCollectionItem(collection)
{
}

void TStatusPanel::SetText(const std::string& value)
{
    if (value != m_text) {
        m_text = value;
        Changed(false);
    }
}

void TStatusPanel::SetWidth(int value)
{
    // Negative widths are stored as 0, so SetWidth(-5) leaves a panel that adds nothing to the
    // running edge in UpdatePanels.
    value = std::max(0, value);
    if (value != m_width) {
        m_width = value;
        Changed(true); // the panels after it move
    }
}

void TStatusPanel::SetAlignment(TAlignment value)
{
    if (value != m_alignment) {
        m_alignment = value;
        Changed(false);
    }
}

void TStatusPanel::SetBevel(TStatusPanelBevel value)
{
    if (value != m_bevel) {
        m_bevel = value;
        Changed(false);
    }
}

void TStatusPanel::SetStyle(TStatusPanelStyle value)
{
    if (value != m_style) {
        m_style = value;
        Changed(false);
    }
}

// --- TStatusPanels ------------------------------------------------------------------------------

TStatusPanels::TStatusPanels(TStatusBar* statusBar)
    : TCollection(statusBar, ItemClass<TStatusPanel>())
    , m_statusBar(statusBar)
{
}

// The item argument is ignored: a change to any panel rebuilds all of them.
void TStatusPanels::Update(TCollectionItem*) { m_statusBar->UpdatePanels(); }

// --- TStatusBar ---------------------------------------------------------------------------------

void TStatusBar::DefineClassProperties(TPropertyTable<TStatusBar>& p)
{
    // A status bar sits at the bottom unless told otherwise.
    p.Enumeration("Align", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient", "alCustom"},
        &TControl::Align, &TControl::SetAlign, alBottom);
    p.Collection("Panels", &TStatusBar::Panels);
    p.Boolean("SimplePanel", &TStatusBar::SimplePanel, &TStatusBar::SetSimplePanel, false);
    p.String("SimpleText", &TStatusBar::SimpleText, &TStatusBar::SetSimpleText);
    p.Boolean("SizeGrip", &TStatusBar::SizeGrip, &TStatusBar::SetSizeGrip, true);
    ZP_EVENT_PROPERTY(p, TStatusBar, "OnDrawPanel");
}

TStatusBar::TStatusBar(TComponent* owner)
    : TWinControl(owner)
    , m_panels(std::make_unique<TStatusPanels>(this))
    , m_canvas(std::make_unique<TCanvas>())
{
    StoreBounds(0, 0, 150, 19);
    // Matches the alBottom default declared for the Align property above.
    SetAlign(alBottom);
}

TStatusBar::~TStatusBar() = default;

void TStatusBar::Loaded()
{
    TWinControl::Loaded();
    // Binds the OnDrawPanel handler by name only after the base class has finished loading.
    EventNames().Bind(this, "OnDrawPanel", OnDrawPanel);
}

HWND TStatusBar::WindowIfAny() const
{
    return HandleAllocated() ? const_cast<TStatusBar*>(this)->Handle() : nullptr;
}

void TStatusBar::CreateParams(TCreateParams& params)
{
    TWinControl::CreateParams(params);
    CreateSubClass(params, WC_STATUSBAR);
    // The framework's alignment places the bar; the class must not move it.
    params.style |= CCS_NOPARENTALIGN | CCS_NORESIZE;
    if (m_sizeGrip)
        params.style |= SBARS_SIZEGRIP;
}

void TStatusBar::CreateWnd()
{
    TWinControl::CreateWnd();
    // The redraw flag is 0 because the window is new; the CM_FONTCHANGED path passes 1 so the bar
    // repaints.
    SendMessage(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(Font()->Handle().get()), 0);
    UpdatePanels();
}

void TStatusBar::UpdatePanels()
{
    HWND h = WindowIfAny();
    if (!h)
        return;
    // SB_SETPARTS accepts at most 256 parts, so panels past the 256th are never sent to the
    // window.
    const int count = std::min(m_panels->Count(), 256);
    std::vector<int> rights;
    int edge = 0;
    // Each entry is a right edge in pixels. Widths 50, 80 and 60 give {50, 130, -1}: the last
    // part's -1 stretches it to the bar's right edge, whatever its Width.
    for (int i = 0; i < count; ++i) {
        edge += m_panels->Items(i)->Width();
        rights.push_back(i == count - 1 ? -1 : edge);
    }
    // With no panels, one full-width part is still sent, and its text is cleared just below.
    if (rights.empty())
        rights.push_back(-1);
    SendMessage(h, SB_SETPARTS, rights.size(), reinterpret_cast<LPARAM>(rights.data()));
    if (count == 0)
        SendMessage(h, SB_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    for (int i = 0; i < count; ++i) {
        const TStatusPanel* panel = m_panels->Items(i);
        // The low byte carries the part number; the bevel flags are ORed above it.
        WPARAM type = WPARAM(i);
        if (panel->Bevel() == pbNone)
            type |= SBT_NOBORDERS;
        else if (panel->Bevel() == pbRaised)
            type |= SBT_POPOUT;
        if (panel->Style() == psOwnerDraw) {
            // For owner draw, lParam is item data rather than text. WndProc finds the panel from
            // the part number in itemID, which here equals i.
            SendMessage(h, SB_SETTEXT, type | SBT_OWNERDRAW, LPARAM(i));
            continue;
        }
        // The class aligns what follows a tab in the middle, what follows two at the right.
        const std::string prefix = panel->Alignment() == taCenter ? "\t"
            : panel->Alignment() == taRightJustify                ? "\t\t"
                                                                  : "";
        const std::string text = prefix + panel->Text();
        // The local string must outlive the call; SendMessage is synchronous, so the pointer stays
        // valid until the window has copied the text.
        SendMessage(h, SB_SETTEXT, type, reinterpret_cast<LPARAM>(text.c_str()));
    }
    // The simple text is sent again on every rebuild, and simple mode is applied last so the bar
    // shows whichever mode m_simplePanel selects.
    SendMessage(h, SB_SETTEXT, SB_SIMPLEID, reinterpret_cast<LPARAM>(m_simpleText.c_str()));
    SendMessage(h, SB_SIMPLE, m_simplePanel ? 1 : 0, 0);
}

void TStatusBar::SetSimplePanel(bool value)
{
    if (value == m_simplePanel)
        return;
    m_simplePanel = value;
    if (HWND h = WindowIfAny())
        SendMessage(h, SB_SIMPLE, value ? 1 : 0, 0);
}

void TStatusBar::SetSimpleText(const std::string& value)
{
    // The text is stored and sent even when it equals the current value.
    m_simpleText = value;
    if (HWND h = WindowIfAny())
        SendMessage(h, SB_SETTEXT, SB_SIMPLEID, reinterpret_cast<LPARAM>(m_simpleText.c_str()));
}

void TStatusBar::SetSizeGrip(bool value)
{
    if (value == m_sizeGrip)
        return;
    m_sizeGrip = value;
    // SBARS_SIZEGRIP is a creation style applied in CreateParams, so a change takes effect only in
    // a new window.
    if (HandleAllocated())
        RecreateWnd();
}

void TStatusBar::DrawPanel(TStatusPanel* panel, const TRect& rect)
{
    // With no handler, the panel is filled with the brush that WndProc set to the bar's Color.
    if (OnDrawPanel)
        OnDrawPanel(this, panel, rect);
    else
        m_canvas->FillRect(rect);
}

void TStatusBar::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case CN_DRAWITEM: {
        const auto* dis = reinterpret_cast<const DRAWITEMSTRUCT*>(m.LParam);
        const int index = int(dis->itemID);
        // A part number outside the collection is not drawn, but the message is still answered as
        // handled.
        if (index >= 0 && index < m_panels->Count()) {
            // The canvas borrows the system's device context only for this one draw and is
            // detached afterwards, so it never keeps a handle the window owns.
            m_canvas->SetHandle(dis->hDC);
            m_canvas->SetFont(*Font());
            m_canvas->Brush()->SetColor(Color());
            DrawPanel(m_panels->Items(index), dis->rcItem);
            m_canvas->SetHandle(nullptr);
        }
        // Returning here skips ClassMouseFirst and the base handler for CN_DRAWITEM.
        m.Result = 1;
        return;
    }
    case CM_FONTCHANGED:
        if (HandleAllocated())
            SendMessage(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(Font()->Handle().get()), 1);
        break;
    default:
        break;
    }
    if (ClassMouseFirst(m))
        return;
    TWinControl::WndProc(m);
}

} // namespace zp
