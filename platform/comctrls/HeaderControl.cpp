/*
 * Mirrors a collection of header sections into the system header window, and reads widths the user
 * drags back into them. Changes to sections come to THeaderSections::Update, which passes the
 * section's index, or -1 for all of them, to UpdateSections. UpdateSections sets one window
 * section when the counts already match and rebuilds every section otherwise. While a section is
 * still being constructed, the collection's m_making holds it and Update does nothing until the
 * section's own constructor clears it. m_syncing marks the control's own pushes, so their change
 * notifications are not taken as user drags.
 */
#include "platform/comctrls/HeaderControl.h"

#include "platform/comctl/Header.h"
#include "platform/vcl/ControlMessages.h"
#include "platform/win/Windows.h"

#include <algorithm>

namespace zp {

namespace {

// Every format carries HDF_STRING so the item text is drawn; any alignment other than right or
// center is left.
int FormatOf(TAlignment a)
{
    switch (a) {
    case taRightJustify:
        return HDF_RIGHT | HDF_STRING;
    case taCenter:
        return HDF_CENTER | HDF_STRING;
    default:
        return HDF_LEFT | HDF_STRING;
    }
}

} // namespace

// --- THeaderSection ---------------------------------------------------------------------------

THeaderSection::THeaderSection(TCollection* collection)
    : TCollectionItem(collection)
{
    // Whole now: the window may take it.
    if (auto* sections = static_cast<THeaderSections*>(Collection())) {
        sections->m_making = nullptr;
        // m_making is cleared before Changed(true), or Update would still ignore the report. A
        // section made without a collection skips both steps.
        Changed(true);
    }
}

void THeaderSection::DefineClassProperties(TPropertyTable<THeaderSection>& p)
{
    p.Enumeration("Alignment", {"taLeftJustify", "taRightJustify", "taCenter"}, &THeaderSection::Alignment,
        &THeaderSection::SetAlignment, taLeftJustify);
    p.String("Text", &THeaderSection::Text, &THeaderSection::SetText);
    // Width is bounded to 0..0x7FFF, the same range SetWidth clamps to.
    p.Integer("Width", &THeaderSection::Width, &THeaderSection::SetWidth, 50, 0, 0x7FFF);
}

void THeaderSection::SetText(const std::string& value)
{
    if (value == m_text)
        return;
    m_text = value;
    Changed(false);
}

void THeaderSection::SetWidth(int value)
{
    // Clamping comes before the compare, so setting 40000 on a section already at 0x7FFF changes
    // nothing.
    value = std::clamp(value, 0, 0x7FFF);
    if (value == m_width)
        return;
    m_width = value;
    Changed(false);
}

void THeaderSection::SetAlignment(TAlignment value)
{
    if (value == m_alignment)
        return;
    m_alignment = value;
    Changed(false);
}

int THeaderSection::Left() const
{
    int x = 0;
    // Sums the widths of the sections before this one, so the cost grows with Index(); the first
    // section has Left 0.
    for (int i = 0; i < Index(); ++i)
        x += static_cast<THeaderSection*>(Collection()->Items(i))->Width();
    return x;
}

// --- THeaderSections ---------------------------------------------------------------------------

THeaderSections::THeaderSections(THeaderControl* header)
    : TCollection(header, ItemClass<THeaderSection>())
    , m_header(header)
{
}

void THeaderSections::Update(TCollectionItem* item)
{
    // A null item stands for the whole collection and is passed as -1.
    if (!m_making)
        m_header->UpdateSections(item ? item->Index() : -1);
}

void THeaderSections::Notify(TCollectionItem* item, TCollectionNotification action)
{
    // A section is not whole when its collection first hears of it (from the base constructor).
    if (action == cnAdded)
        m_making = item;
    else if (m_making == item)
        m_making = nullptr;
}

// --- THeaderControl ----------------------------------------------------------------------------

THeaderControl::THeaderControl(TComponent* owner)
    : TWinControl(owner)
    , m_sections(std::make_unique<THeaderSections>(this))
{
    // The default height is 17, and alTop places the header along its parent's top edge.
    StoreBounds(0, 0, 250, 17);
    SetAlign(alTop);
    m_controlStyle = TControlStyle {csOpaque};
}

THeaderControl::~THeaderControl() = default;

void THeaderControl::DefineClassProperties(TPropertyTable<THeaderControl>& p)
{
    p.Boolean("HotTrack", &THeaderControl::HotTrack, &THeaderControl::SetHotTrack, false);
    p.Collection("Sections", &THeaderControl::Sections);
    ZP_EVENT_PROPERTY(p, THeaderControl, "OnSectionClick");
    ZP_EVENT_PROPERTY(p, THeaderControl, "OnSectionResize");
}

void THeaderControl::Loaded()
{
    TWinControl::Loaded();
    EventNames().Bind(this, "OnSectionClick", OnSectionClick);
    EventNames().Bind(this, "OnSectionResize", OnSectionResize);
}

void THeaderControl::SetHotTrack(bool value)
{
    if (value == m_hotTrack)
        return;
    m_hotTrack = value;
    RecreateWnd();
}

void THeaderControl::CreateParams(TCreateParams& params)
{
    TWinControl::CreateParams(params);
    CreateSubClass(params, WC_HEADER);
    params.style |= HDS_BUTTONS | HDS_FULLDRAG | HDS_HORZ;
    if (m_hotTrack)
        params.style |= HDS_HOTTRACK;
}

void THeaderControl::CreateWnd()
{
    TWinControl::CreateWnd();
    // A new window has no sections yet, so all of them are pushed.
    UpdateSections(-1);
}

void THeaderControl::UpdateSections(int index)
{
    if (!HandleAllocated())
        return;
    HWND h = Handle();
    // This is set around the pushes so the HDN_ITEMCHANGED notices sent for them are not read as
    // user drags.
    m_syncing = true;
    auto item = [](const THeaderSection& s) {
        HDITEM hi;
        hi.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
        // pszText points into the section's own string, which stays alive for the SendMessage
        // calls below.
        hi.pszText = const_cast<char*>(s.Text().c_str());
        hi.cxy = s.Width();
        hi.fmt = FormatOf(s.Alignment());
        return hi;
    };
    // One section is set only when the window's count equals the collection's. For example, with 3
    // sections in the window and 4 in the collection after an Add, every section is rebuilt
    // instead.
    if (index >= 0 && index < m_sections->Count()
        && SendMessage(h, HDM_GETITEMCOUNT, 0, 0) == m_sections->Count()) {
        HDITEM hi = item(*m_sections->Items(index));
        SendMessage(h, HDM_SETITEM, WPARAM(index), reinterpret_cast<LPARAM>(&hi));
    } else {
        // Sections added, removed or moved: the window's sections are made anew.
        while (SendMessage(h, HDM_GETITEMCOUNT, 0, 0) > 0)
            SendMessage(h, HDM_DELETEITEM, 0, 0);
        for (int i = 0; i < m_sections->Count(); ++i) {
            HDITEM hi = item(*m_sections->Items(i));
            SendMessage(h, HDM_INSERTITEM, WPARAM(i), reinterpret_cast<LPARAM>(&hi));
        }
    }
    m_syncing = false;
    Invalidate();
}

void THeaderControl::SectionClick(THeaderSection* section)
{
    if (OnSectionClick)
        OnSectionClick(this, section);
}

void THeaderControl::SectionResize(THeaderSection* section)
{
    if (OnSectionResize)
        OnSectionResize(this, section);
}

void THeaderControl::WndProc(TMessage& m)
{
    if (m.Msg == CN_NOTIFY) {
        const auto& nm = *reinterpret_cast<const NMHEADER*>(m.LParam);
        // iItem is checked against the collection before any section is looked up.
        const bool valid = nm.iItem >= 0 && nm.iItem < m_sections->Count();
        switch (nm.hdr.code) {
        case HDN_ITEMCLICKA:
        case HDN_ITEMCLICKW:
            if (valid)
                SectionClick(m_sections->Items(nm.iItem));
            break;
        case HDN_ITEMCHANGEDA:
        case HDN_ITEMCHANGEDW:
            // A width the user dragged: the section takes it without pushing it back.
            if (valid && !m_syncing && nm.pitem && (nm.pitem->mask & HDI_WIDTH)) {
                // Writing m_width directly skips SetWidth and its Changed, so the width is not
                // pushed back to the window.
                m_sections->Items(nm.iItem)->m_width = nm.pitem->cxy;
                SectionResize(m_sections->Items(nm.iItem));
            }
            break;
        default:
            break;
        }
        // Every reflected notification returns 0 and skips the base handling.
        m.Result = 0;
        return;
    }
    if (ClassMouseFirst(m))
        return;
    TWinControl::WndProc(m);
}

} // namespace zp
