/*
 * Paints a group box entirely itself: the parent's background, then the skin's panel border with a
 * gap for the caption, then the caption text. The parent's background is kept in m_parentImage at
 * the control's size. It is refreshed on size, move, parent-background and skin changes, and in
 * Paint when its size no longer matches. After a size, move or parent-background change the
 * children are also told their background changed.
 */
#include "adapter/GroupBoxSubclass.h"

#include "adapter/AdapterMessages.h"
#include "adapter/PanelFamily.h"
#include "adapter/ParentImage.h"
#include "platform/vcl/Canvas.h"
#include "platform/win/Windows.h"
#include "skin/SkinControls.h"
#include "skin/zpSkinData.h"

namespace zp {

namespace {

// Where the caption starts, and the room left free of the frame on each side of it.
constexpr int kCaptionLeft = 8;
constexpr int kCaptionPad = 2;

} // namespace

TzpaGroupBoxSubclass::TzpaGroupBoxSubclass()
{
    m_paintOwn = true;
    m_eraseOwn = true;
    m_buffered = true;
}

const TzpaSubclassClass& TzpaGroupBoxSubclass::Class()
{
    return SubclassClassFor<TzpaGroupBoxSubclass>("TzpaGroupBoxSubclass");
}

const TzpaMessageTable& TzpaGroupBoxSubclass::Messages() const
{
    static const TzpaMessageTable table = [] {
        TzpaMessageTable t = BaseMessages();
        // A move changes which part of the parent shows behind the box, so it refreshes the image
        // just as sizing does.
        t.On(WM_SIZE, &TzpaGroupBoxSubclass::Changed)
            .On(WM_MOVE, &TzpaGroupBoxSubclass::Changed)
            .On(WM_PARENT_BG_CHANGED, &TzpaGroupBoxSubclass::WMParentBgChanged);
        return t;
    }();
    return table;
}

void TzpaGroupBoxSubclass::RefreshParentImage()
{
    const int width = ControlWidth(), height = ControlHeight();
    // No control or a zero size drops the image, and Paint then draws no background.
    if (!Control() || width <= 0 || height <= 0) {
        m_parentImage.reset();
        return;
    }
    auto image = std::make_unique<Bitmap>(width, height, PixelFormat::Bgr24);
    {
        TMemoryCanvas canvas(image.get());
        DrawParentImage(Control(), canvas);
    }
    m_parentImage = std::move(image);
}

void TzpaGroupBoxSubclass::Paint(TCanvas& canvas)
{
    const TzpSkinData* skin = SkinData();
    HDC dc = canvas.Handle();
    const int width = ControlWidth(), height = ControlHeight();
    if (!SkinActive() || !Control() || !dc || width <= 0 || height <= 0)
        return;
    if (!m_parentImage || m_parentImage->Width() != width || m_parentImage->Height() != height)
        RefreshParentImage();
    if (m_parentImage)
        dc->DrawBitmap({0, 0}, *m_parentImage);

    const int index = skin->FindSkinControl("panel");
    // Without a panel description, or without a picture for it, no border is drawn and LabelColor
    // is given clWindowText.
    const auto* d = index < 0
        ? nullptr
        : dynamic_cast<const TzpDataSkinPanelControl*>(skin->SkinControls()[size_t(index)].get());
    const Bitmap* picture = d ? DescriptionPicture(*skin, *d) : nullptr;

    canvas.SetFont(*Control()->Font());
    canvas.Font()->SetColor(LabelColor(*skin, d ? d->fontcolor : TColor(clWindowText)));
    canvas.Brush()->SetStyle(bsClear);
    const std::string caption = GetCaption();
    const int textHeight = canvas.TextHeight(caption.empty() ? std::string("Ag") : caption);
    // The frame's top line runs through the middle of the caption: with a 14-pixel text height it
    // starts at 7.
    const int frameTop = caption.empty() ? 0 : textHeight / 2;
    TRect text;
    if (!caption.empty()) {
        // The caption is measured within the width less 8 pixels on each side and cut to it: on a
        // 200-pixel box it starts at 8 and is at most 184 wide.
        TRect measured {0, 0, std::max(0, width - 2 * kCaptionLeft), textHeight};
        canvas.TextRect(measured, caption, DT_SINGLELINE | DT_CALCRECT);
        text = TRect::FromSize(
            kCaptionLeft, 0, std::min(measured.Width(), width - 2 * kCaptionLeft), textHeight);
    }
    if (picture) {
        // The gap reaches 2 pixels past the caption on each side.
        const int level = dc->SaveDC();
        // The frame's top edge leaves a gap for the caption.
        if (!text.IsEmpty())
            dc->ExcludeClipRect(text.Inflated(kCaptionPad, 0));
        DrawSkinBorder(*dc, *d, *picture, {0, frameTop, width, height});
        dc->RestoreDC(level);
    }
    if (!text.IsEmpty()) {
        TRect r = text;
        canvas.TextRect(r, caption, BiDiFlags(DT_SINGLELINE | DT_LEFT | DT_VCENTER));
    }
}

void TzpaGroupBoxSubclass::ChangeSkinData()
{
    RefreshParentImage();
    Repaint();
}

void TzpaGroupBoxSubclass::Changed(TMessage& message)
{
    CallPrevious(message);
    RefreshParentImage();
    // Invalidated without erasing, since Paint covers the whole box with the parent image.
    if (const HWND wnd = Window())
        InvalidateRect(wnd, nullptr, false);
    NotifyChildrenOfBackground(Control());
    SetHandled(true);
}

void TzpaGroupBoxSubclass::WMParentBgChanged(TMessage&)
{
    // Unlike Changed, this handler passes the message to no previous handler.
    RefreshParentImage();
    if (const HWND wnd = Window())
        InvalidateRect(wnd, nullptr, false);
    NotifyChildrenOfBackground(Control());
    SetHandled(true);
}

} // namespace zp
