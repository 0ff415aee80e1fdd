/*
 * Skins a list view's column header on top of the scroll skinning. HookHeader asks for the header
 * with LVM_GETHEADER and puts a TzpaHook window handler in front of it. It runs again from Init,
 * from skin changes and from WM_NOTIFY, WM_STYLECHANGED, WM_CREATE and the skinned-header paint
 * message, because the header can appear or be replaced. HeaderMessage takes over painting and
 * tracks the hot and pressed sections from mouse messages, passing those messages on to the
 * header. PaintHeader composes every section into an off-screen bitmap with DrawSection. m_header,
 * m_hotSection and m_pressedSection are shared by the hook, the unhook callback and painting, and
 * are reset together whenever the header goes.
 */
#include "adapter/ListViewSubclass.h"

#include "adapter/AdapterMessages.h"
#include "adapter/ButtonFamily.h"
#include "adapter/Hook.h"
#include "controls/looks/SkinPart.h"
#include "platform/comctl/Header.h"
#include "platform/comctl/ListView.h"
#include "platform/win/Painting.h"
#include "platform/win/Windows.h"
#include "skin/SkinControls.h"
#include "skin/zpSkinData.h"

#include <vector>

namespace zp {

namespace {

// Room between a section's edge and its caption.
constexpr int kCaptionMargin = 6;

// Returns null when there is no skin, the skin has no "resizebutton" control, or that control is
// not a button description. Every header path checks this, so such a skin leaves the header to
// paint itself.
const TzpDataSkinButtonControl* SectionDescription(const TzpSkinData* skin)
{
    if (!skin)
        return nullptr;
    const int index = skin->FindSkinControl("resizebutton");
    if (index < 0)
        return nullptr;
    return dynamic_cast<const TzpDataSkinButtonControl*>(skin->SkinControls()[size_t(index)].get());
}

// An index out of range or an empty bitmap yields null, and the sections are then painted in the
// plain face colour.
const Bitmap* PictureOf(const TzpSkinData& skin, const TzpDataSkinCustomControl& d)
{
    if (d.pictureindex < 0 || size_t(d.pictureindex) >= skin.ActivePictures().size())
        return nullptr;
    const Bitmap* p = skin.ActivePictures()[size_t(d.pictureindex)].get();
    return p && !p->IsEmpty() ? p : nullptr;
}

enum class SectionState { Normal, Hot, Pressed, Disabled };

// One section face with its caption, composed at r's size and drawn at r.
void DrawSection(DC& dc, const TzpDataSkinButtonControl& d, const Bitmap* picture, TColor face,
    const TRect& r, SectionState state, const std::string& caption, int fmt)
{
    if (r.IsEmpty())
        return;
    // A state rectangle left empty in the skin falls back to the normal skinrect, while that
    // state's own font colour is still used.
    const auto pick = [&](const TRect& a) { return a.IsEmpty() ? d.skinrect : a; };
    TRect S = d.skinrect;
    TColor color = d.fontcolor;
    switch (state) {
    case SectionState::Pressed:
        S = pick(d.downskinrect);
        color = d.downfontcolor;
        break;
    case SectionState::Hot:
        S = pick(d.activeskinrect);
        color = d.activefontcolor;
        break;
    case SectionState::Disabled:
        S = pick(d.disabledskinrect);
        color = d.disabledfontcolor;
        break;
    case SectionState::Normal:
        break;
    }
    // The bitmap is filled with the face colour first, so anything the picture leaves uncovered
    // shows the face.
    Bitmap bitmap(r.Width(), r.Height(), PixelFormat::Bgr24);
    bitmap.Fill(face);
    if (picture)
        ComposeStateImage(PartGeometryOf(d), false, r.Width(), r.Height(), S, *picture, bitmap);
    dc.DrawBitmap(r.TopLeft(), bitmap);
    // The caption is inset by kCaptionMargin on each side. A section 12 pixels wide gives a
    // zero-width text rectangle (6 + 6), so no caption is drawn.
    TRect text(r.left + kCaptionMargin, r.top, r.right - kCaptionMargin, r.bottom);
    if (caption.empty() || text.IsEmpty())
        return;
    // A caption wider than its section ends in "..." rather than running into the next one.
    uint32_t flags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
    // Left alignment is the default when neither the right nor the centre format is set.
    if ((fmt & HDF_JUSTIFYMASK) == HDF_RIGHT)
        flags |= DT_RIGHT;
    else if ((fmt & HDF_JUSTIFYMASK) == HDF_CENTER)
        flags |= DT_CENTER;
    // Saving and restoring the DC returns the clip, text colour and background mode, so the next
    // section starts from the same state.
    dc.SaveDC();
    dc.IntersectClipRect(text);
    dc.SetTextColor(color);
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText(caption, text, flags);
    dc.RestoreDC(-1);
}

} // namespace

TzpaListViewSubclass::TzpaListViewSubclass() = default;

// The hook's handler and unhook callback capture this, so the header is unhooked before the member
// goes.
TzpaListViewSubclass::~TzpaListViewSubclass() { UnhookHeader(); }

const TzpaSubclassClass& TzpaListViewSubclass::Class()
{
    return SubclassClassFor<TzpaListViewSubclass>("TzpaListViewSubclass");
}

// The table is built once and extends the scroll member's messages with the header-related ones.
const TzpaMessageTable& TzpaListViewSubclass::Messages() const
{
    static const TzpaMessageTable table = [] {
        using S = TzpaListViewSubclass;
        TzpaMessageTable t = ScrollMessages();
        t.On(WM_NOTIFY, &S::WMNotify)
            .On(WM_SKINNED_HEADER_PAINT, &S::WMSkinnedHeaderPaint)
            .On(WM_STYLECHANGED, &S::WMStyleChanged)
            .On(WM_CREATE, &S::WMCreate);
        return t;
    }();
    return table;
}

void TzpaListViewSubclass::Init()
{
    TzpaScrollSubclass::Init();
    HookHeader();
}

void TzpaListViewSubclass::ChangeSkinData()
{
    TzpaScrollSubclass::ChangeSkinData();
    HookHeader();
    if (m_header)
        InvalidateRect(m_header, nullptr, true);
}

// Does nothing when the same header is already hooked and active. Otherwise the old registration
// is dropped first. The new TzpaHook is owned by this member, not by a collection, and because it
// starts active, SetWindow attaches it.
void TzpaListViewSubclass::HookHeader()
{
    const HWND wnd = Window();
    if (!wnd)
        return;
    const HWND header = reinterpret_cast<HWND>(SendMessage(wnd, LVM_GETHEADER, 0, 0));
    if (header == m_header && m_headerHook && m_headerHook->Active())
        return;
    UnhookHeader();
    if (!header || !IsWindow(header))
        return;
    m_header = header;
    m_headerHook = std::make_unique<TzpaHook>(
        nullptr, [this](HWND h, TMessage& message, const TWndMethod& callPrevious) {
            HeaderMessage(h, message, callPrevious);
        });
    // The header was destroyed under the hook: nothing is left to give back.
    m_headerHook->OnUnhook = [this](TControl*, HWND) {
        // Only the member's own state is reset here; the hook object stays until the next
        // HookHeader or UnhookHeader.
        m_header = nullptr;
        m_hotSection = m_pressedSection = -1;
    };
    m_headerHook->SetWindow(header);
    InvalidateRect(header, nullptr, true);
}

// OnUnhook is cleared first so resetting the hook does not run the destroyed-header callback. The
// header is then repainted so it shows its own look again.
void TzpaListViewSubclass::UnhookHeader()
{
    if (!m_headerHook)
        return;
    const HWND header = m_header;
    TControlHook* left = m_headerHook->ControlHook();
    m_headerHook->OnUnhook = nullptr;
    m_headerHook.reset(); // gives the header its own procedure back
    // The hook object itself goes once its procedure has unwound (we may be inside it).
    if (left && left->Hooks().empty() && THookList::Instance().Contains(left))
        THookList::Instance().RequestFree(left);
    m_header = nullptr;
    m_hotSection = m_pressedSection = -1;
    if (header && IsWindow(header))
        InvalidateRect(header, nullptr, true);
}

// Repaints only when the hot section changes, and without erasing, since the sections cover the
// whole header.
void TzpaListViewSubclass::SetHotSection(int section)
{
    if (section == m_hotSection)
        return;
    m_hotSection = section;
    if (m_header)
        InvalidateRect(m_header, nullptr, false);
}

// The header's own procedure still receives every mouse message first, so clicks and divider
// dragging keep working. The member only records hot and pressed sections afterwards.
void TzpaListViewSubclass::HeaderMessage(HWND wnd, TMessage& message, const TWndMethod& callPrevious)
{
    if (message.Msg == WM_DESTROY) {
        // The hook layer has given the procedure back already; a later header is hooked anew.
        callPrevious(message);
        m_header = nullptr;
        m_hotSection = m_pressedSection = -1;
        return;
    }
    // Without a skin (or without the description) the header is left to itself.
    if (!SkinActive() || !SectionDescription(SkinData())) {
        callPrevious(message);
        return;
    }
    // HDM_HITTEST works in header client coordinates; iItem counts only when HHT_ONHEADER is set
    // in the flags.
    const auto hitTest = [&](TPoint p) {
        HDHITTESTINFO info;
        info.pt = p;
        SendMessage(wnd, HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&info));
        return info;
    };
    switch (message.Msg) {
    // The header's own WM_PAINT handling never runs while skinned. EndPaint is called even when
    // BeginPaint yields no DC.
    case WM_PAINT: {
        PAINTSTRUCT ps;
        if (HDC dc = BeginPaint(wnd, ps))
            PaintHeader(dc);
        EndPaint(wnd, ps);
        message.Result = 0;
        return;
    }
    case WM_PRINTCLIENT:
        if (message.WParam)
            PaintHeader(reinterpret_cast<HDC>(message.WParam));
        message.Result = 0;
        return;
    case WM_ERASEBKGND:
        message.Result = 1; // every pixel is painted by the sections
        return;
    // TrackMouseEvent is requested on each move, so a WM_MOUSELEAVE follows and clears the hot
    // section once the pointer leaves.
    case WM_MOUSEMOVE: {
        callPrevious(message);
        const HDHITTESTINFO hit = hitTest(LParamToPoint(message.LParam));
        SetHotSection((hit.flags & HHT_ONHEADER) ? hit.iItem : -1);
        TRACKMOUSEEVENT tme;
        tme.dwFlags = TME_LEAVE;
        tme.hwndTrack = wnd;
        TrackMouseEvent(&tme);
        return;
    }
    case WM_MOUSELEAVE:
        callPrevious(message);
        SetHotSection(-1);
        return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        callPrevious(message);
        // Only a press on a section's face (not on a divider) of a clickable header shows pressed.
        const HDHITTESTINFO hit = hitTest(LParamToPoint(message.LParam));
        const bool buttons = (DWORD(GetWindowLong(wnd, GWL_STYLE)) & HDS_BUTTONS) != 0;
        // For example, on a header without HDS_BUTTONS a press on section 2 leaves pressed at -1
        // but makes section 2 hot.
        m_pressedSection = buttons && (hit.flags & HHT_ONHEADER) ? hit.iItem : -1;
        m_hotSection = (hit.flags & HHT_ONHEADER) ? hit.iItem : -1;
        InvalidateRect(wnd, nullptr, false);
        return;
    }
    case WM_LBUTTONUP:
    // Losing the capture while a section is held also ends the pressed look.
    case WM_CAPTURECHANGED:
        callPrevious(message);
        if (m_pressedSection >= 0) {
            m_pressedSection = -1;
            InvalidateRect(wnd, nullptr, false);
        }
        return;
    default:
        callPrevious(message);
    }
}

// Returns false when there is no DC, no description or no header, so callers let the header paint
// itself. An empty client area counts as done, with nothing drawn.
bool TzpaListViewSubclass::PaintHeader(HDC dc)
{
    const TzpSkinData* skin = SkinActive() ? SkinData() : nullptr;
    const TzpDataSkinButtonControl* d = SectionDescription(skin);
    if (!dc || !d || !m_header)
        return false;
    const TRect client = GetClientRect(m_header);
    if (client.IsEmpty())
        return true;
    const Bitmap* picture = PictureOf(*skin, *d);
    const TColor face = skin->SkinColors().cbtnface;
    // Composed off screen and shown at once: the sections never flicker through their parts.
    Bitmap buffer(client.Width(), client.Height(), PixelFormat::Bgr24);
    buffer.Fill(face);
    {
        DC out(&buffer);
        // The header's font is selected into the bitmap's DC so the captions match the header's
        // own font.
        if (const auto font = reinterpret_cast<HFONT>(SendMessage(m_header, WM_GETFONT, 0, 0)))
            out.SetFont(KeepFont(font));
        const bool enabled = IsWindowEnabled(m_header);
        const int count = int(SendMessage(m_header, HDM_GETITEMCOUNT, 0, 0));
        std::vector<int> order(size_t(std::max(count, 0)));
        // HDM_GETORDERARRAY gives the display order. If it fails, index order is used. Each
        // rectangle comes from HDM_GETITEMRECT, so the order only decides which section is drawn
        // last.
        if (count > 0
            && !SendMessage(
                m_header, HDM_GETORDERARRAY, WPARAM(count), reinterpret_cast<LPARAM>(order.data())))
            for (int i = 0; i < count; ++i)
                order[size_t(i)] = i;
        int right = 0;
        for (int index : order) {
            TRect r;
            if (!SendMessage(m_header, HDM_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(&r)))
                continue;
            // HDM_GETITEM copies at most cchTextMax characters of the caption into this buffer.
            char text[260] = {};
            HDITEM item;
            item.mask = HDI_TEXT | HDI_FORMAT;
            item.pszText = text;
            item.cchTextMax = int(sizeof text);
            SendMessage(m_header, HDM_GETITEM, WPARAM(index), reinterpret_cast<LPARAM>(&item));
            // Disabled wins over everything else. Pressed needs the section to be hot as well. For
            // example, with pressed 1 and hot 3, section 1 draws Normal and section 3 draws Hot.
            SectionState state = SectionState::Normal;
            if (!enabled)
                state = SectionState::Disabled;
            else if (index == m_pressedSection && index == m_hotSection)
                state = SectionState::Pressed;
            else if (index == m_hotSection)
                state = SectionState::Hot;
            DrawSection(out, *d, picture, face, r, state, text, item.fmt);
            right = std::max(right, r.right);
        }
        // The space after the last section is an empty face of the same kind.
        if (right < client.right)
            DrawSection(out, *d, picture, face, {right, client.top, client.right, client.bottom},
                enabled ? SectionState::Normal : SectionState::Disabled, {}, 0);
    }
    // The whole header reaches the screen in one blit.
    dc->DrawBitmap(client.TopLeft(), buffer);
    return true;
}

// The previous procedure handles the notification first; the header is then re-checked and the
// scroll windows refreshed.
void TzpaListViewSubclass::WMNotify(TMessage& message)
{
    CallPrevious(message);
    // Sections resized or reordered: the list scrolls sideways and the bars change.
    HookHeader();
    InvalidateScrollWindows();
    SetHandled(true);
}

void TzpaListViewSubclass::WMStyleChanged(TMessage& message)
{
    CallPrevious(message);
    // A change of view makes or drops the header.
    HookHeader();
    PlaceScrollWindows();
    SetHandled(true);
}

void TzpaListViewSubclass::WMCreate(TMessage& message)
{
    CallPrevious(message);
    // A list view made again (another view style) comes with a header of its own.
    HookHeader();
    SetHandled(true);
}

// WParam carries a DC of the list view's window. The viewport is shifted to the header's offset
// within that window. For example, a list view at (100, 50) with its header at (102, 52) paints at
// origin (2, 2). Result is 1 whether or not anything was painted.
void TzpaListViewSubclass::WMSkinnedHeaderPaint(TMessage& message)
{
    HookHeader();
    const HDC dc = reinterpret_cast<HDC>(message.WParam);
    const HWND wnd = Window();
    if (dc && wnd && m_header && IsWindowVisible(m_header)) {
        // At the header's place in the list view's window, as the frame and bars are painted.
        const TPoint at = GetWindowRect(m_header).TopLeft() - GetWindowRect(wnd).TopLeft();
        const TPoint old = dc->SetViewportOrg(at);
        PaintHeader(dc);
        dc->SetViewportOrg(old);
    }
    message.Result = 1;
    SetHandled(true);
}

} // namespace zp
