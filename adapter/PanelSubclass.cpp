/*
 * Paints a panel from the adapter's panel description and relays size changes to its children. The
 * message table adds only WM_SIZE to the base table. The paint either covers the panel with the
 * description's background picture, or draws border bands when a bevel is set and fills the rest
 * with the picture's client part. It then writes the caption. After a resize, each child is told
 * that its background changed.
 */
#include "adapter/PanelSubclass.h"

#include "adapter/AdapterMessages.h"
#include "adapter/ButtonFamily.h"
#include "adapter/Mantler.h"
#include "adapter/PanelFamily.h"
#include "platform/stdctrls/StdTypes.h"
#include "platform/vcl/Canvas.h"
#include "platform/win/Windows.h"
#include "skin/SkinControls.h"
#include "skin/zpSkinData.h"

namespace zp {

TzpaPanelSubclass::TzpaPanelSubclass()
{
    m_paintOwn = true;
    m_eraseOwn = true;
}

const TzpaSubclassClass& TzpaPanelSubclass::Class()
{
    return SubclassClassFor<TzpaPanelSubclass>("TzpaPanelSubclass");
}

const TzpaMessageTable& TzpaPanelSubclass::Messages() const
{
    // Built once, on the first call, from a copy of the base table.
    static const TzpaMessageTable table = [] {
        TzpaMessageTable t = BaseMessages();
        t.On(WM_SIZE, &TzpaPanelSubclass::WMSize);
        return t;
    }();
    return table;
}

void TzpaPanelSubclass::Paint(TCanvas& canvas)
{
    const TzpSkinData* skin = SkinData();
    if (!SkinActive() || !Control() || !Adapter())
        return;
    const int index = skin->FindSkinControl(Adapter()->PanelSkinDataName());
    // A negative index or a description that is not a panel yields null, and painting stops below.
    const auto* d = index < 0
        ? nullptr
        : dynamic_cast<const TzpDataSkinPanelControl*>(skin->SkinControls()[size_t(index)].get());
    HDC dc = canvas.Handle();
    const int width = ControlWidth(), height = ControlHeight();
    if (!d || !dc || width <= 0 || height <= 0)
        return;
    const TRect all {0, 0, width, height};
    const Bitmap* picture = DescriptionPicture(*skin, *d);
    // The index is checked against both ends of ActivePictures; any index outside them means no
    // background picture.
    const Bitmap* background
        = d->bgpictureindex >= 0 && size_t(d->bgpictureindex) < skin->ActivePictures().size()
        ? skin->ActivePictures()[size_t(d->bgpictureindex)].get()
        : nullptr;
    // A background picture covers the whole panel, and no border is drawn over it.
    if (background && !background->IsEmpty()) {
        FillWithPart(
            *dc, *background, {0, 0, background->Width(), background->Height()}, all, d->stretcheffect);
    } else if (picture) {
        // Either bevel counts, with bvNone taken when the property is absent.
        const bool bevelled = OrdinalProperty(*Control(), "BevelInner", bvNone) != bvNone
            || OrdinalProperty(*Control(), "BevelOuter", bvNone) != bvNone;
        TRect inside = all;
        if (bevelled)
            inside = DrawSkinBorder(*dc, *d, *picture, all);
        // clientrect is relative to skinrect, so this places it in the picture: skinrect at
        // (10,20) and clientrect (4,4,60,30) give (14,24,70,50).
        const TRect client = d->clientrect.Translated(d->skinrect.TopLeft());
        FillWithPart(*dc, *picture, client, inside, d->stretcheffect);
    }

    // The fallback is 1, so a control without ShowCaption still shows its caption.
    if (OrdinalProperty(*Control(), "ShowCaption", 1) == 0)
        return;
    const std::string caption = GetCaption();
    if (caption.empty())
        return;
    canvas.SetFont(*Control()->Font());
    // The skin's label colour is used, or the description's font colour when the skin has no
    // "stdlabel".
    canvas.Font()->SetColor(LabelColor(*skin, d->fontcolor));
    // A clear brush keeps the text from painting a box over the skin.
    canvas.Brush()->SetStyle(bsClear);
    const int alignment = OrdinalProperty(*Control(), "Alignment", taCenter);
    // Any alignment other than left or right is centred.
    const uint32_t horizontal = alignment == taLeftJustify ? DT_LEFT
        : alignment == taRightJustify                      ? DT_RIGHT
                                                           : DT_CENTER;
    TRect r = all;
    // Keeps the caption 2 pixels inside each edge.
    r.Inflate(-2, -2);
    canvas.TextRect(r, caption, BiDiFlags(DT_SINGLELINE | DT_VCENTER | horizontal));
}

void TzpaPanelSubclass::WMSize(TMessage& message)
{
    // The previous procedure resizes first. The children are notified afterwards because a
    // stretched or tiled face under them has changed.
    CallPrevious(message);
    NotifyChildrenOfBackground(Control());
    SetHandled(true);
}

} // namespace zp
