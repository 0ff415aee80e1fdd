#include "adapter/TabSheetSubclass.h"

#include "adapter/AdapterMessages.h"
#include "adapter/PanelFamily.h"
#include "adapter/SkinLookup.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Control.h"
#include "platform/win/Window.h"
#include "platform/win/Windows.h"

namespace zp {

namespace {

// The tile of a page: the skin's background picture, or the inside of the page picture.
struct Tile {
    const Bitmap* picture = nullptr;
    TRect src;
};
Tile PageTile(const TzpSkinData& skin, const TzpDataSkinTabControl& d)
{
    const auto& pictures = skin.ActivePictures();
    if (d.bgpictureindex >= 0 && size_t(d.bgpictureindex) < pictures.size()
        && pictures[size_t(d.bgpictureindex)])
        return {pictures[size_t(d.bgpictureindex)].get(), pictures[size_t(d.bgpictureindex)]->Bounds()};
    return {DescriptionPicture(skin, d), d.clientrect.Translated(d.skinrect.left, d.skinrect.top)};
}

Bitmap Stretched(const Bitmap& tile, int w, int h)
{
    Bitmap out(w, h, PixelFormat::Bgr24);
    DC to(&out);
    to.StretchDrawBitmap({0, 0, w, h}, tile);
    return out;
}

} // namespace

TzpaTabSheetSubclass::TzpaTabSheetSubclass()
{
    m_paintOwn = true;
    m_eraseOwn = true;
}

// A page's own look is its erased background: once the skin's fill goes, the page is erased anew.
TzpaTabSheetSubclass::~TzpaTabSheetSubclass()
{
    TControl* control = Control();
    if (!control || control->ComponentState().Contains(csDestroying))
        return;
    if (const HWND wnd = Window())
        InvalidateRect(wnd, nullptr, true);
}

const TzpaSubclassClass& TzpaTabSheetSubclass::Class()
{
    return SubclassClassFor<TzpaTabSheetSubclass>("TzpaTabSheetSubclass");
}

const TzpaMessageTable& TzpaTabSheetSubclass::Messages() const
{
    static const TzpaMessageTable table = [] {
        TzpaMessageTable t = BaseMessages();
        t.On(WM_SIZE, &TzpaTabSheetSubclass::WMSize);
        return t;
    }();
    return table;
}

void TzpaTabSheetSubclass::Paint(TCanvas& canvas)
{
    HDC dc = canvas.Handle();
    const int w = ControlWidth(), h = ControlHeight();
    if (!dc || w < 1 || h < 1)
        return;
    const TzpSkinData* skin = SkinData();
    const auto* d = FindDescription<TzpDataSkinTabControl>(skin, "tab");
    if (!d)
        return;
    const Tile t = PageTile(*skin, *d);
    if (!t.picture || t.src.IsEmpty())
        return;
    const TRect page {0, 0, w, h};
    if (d->stretcheffect && d->stretchtype == zpstHorz) {
        // Columns: the tile stretched to the page's height, repeated across.
        const Bitmap column = Stretched(CutPicture(*t.picture, t.src), t.src.Width(), h);
        for (int x = 0; x < w; x += column.Width())
            dc->DrawBitmap({x, 0}, column);
    } else if (d->stretcheffect && d->stretchtype == zpstVert) {
        // Rows: the tile stretched to the page's width, repeated downward.
        const Bitmap row = Stretched(CutPicture(*t.picture, t.src), w, t.src.Height());
        for (int y = 0; y < h; y += row.Height())
            dc->DrawBitmap({0, y}, row);
    } else {
        FillWithPart(*dc, *t.picture, t.src, page, d->stretcheffect);
    }
}

// A stretched page changes all over with its size: it and what shows it through repaint.
void TzpaTabSheetSubclass::WMSize(TMessage& message)
{
    CallPrevious(message);
    const auto* d = FindDescription<TzpDataSkinTabControl>(SkinData(), "tab");
    if (d && d->stretcheffect) {
        Repaint();
        if (const HWND wnd = Window())
            for (HWND child : EnumChildWindows(wnd))
                SendMessage(child, WM_PARENT_BG_CHANGED, 0, 0);
    }
    SetHandled(true);
}

} // namespace zp
