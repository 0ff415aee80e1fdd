#pragma once
// Image lists: Count images of Width x Height, kept with a per-pixel mask (32-bit, alpha 0 or 255
// after AddMasked / Add with a mask; a 32-bit source keeps its own alpha). Draw blends an image
// onto a canvas; a disabled image is drawn greyed. In a form resource the images stream as the
// binary value "Bitmap": width, height and count (little-endian 32-bit), then a 32-bit BMP of the
// images side by side.

#include "platform/comctl/ImageList.h"
#include "platform/gdi/Bitmap.h"
#include "platform/vcl/Component.h"
#include "platform/vcl/ControlMessages.h"

#include <functional>
#include <memory>
#include <vector>

namespace zp {

class TCanvas;
class TBitmap;
class TCustomImageList;

// Hears the changes of one image list (images added, deleted, cleared, resized) while it follows
// it. Several links may follow one list; the link and the list may go in either order.
class TChangeLink {
public:
    TChangeLink() = default;
    TChangeLink(const TChangeLink&) = delete;
    TChangeLink& operator=(const TChangeLink&) = delete;
    ~TChangeLink() { Follow(nullptr); }

    // Follows list instead of the one before (nullptr: none).
    void Follow(TCustomImageList* list);
    TCustomImageList* Sender() const { return m_sender; }

    TNotifyEvent OnChange;

private:
    friend class TCustomImageList;
    TCustomImageList* m_sender = nullptr;
};

class TCustomImageList : public TComponent {
    ZP_CLASS(TCustomImageList, TComponent)
public:
    explicit TCustomImageList(TComponent* owner);
    ~TCustomImageList() override;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Changing the size clears the list.
    void SetWidth(int width);
    void SetHeight(int height);
    int Count() const { return int(m_images.size()); }

    // Adds image (and mask: black = shown, white = left out; none = all shown); wider images are
    // cut into several. Returns the index of the first one added.
    int Add(const TBitmap& image, const TBitmap* mask);
    // Adds image with the pixels of maskColor left out.
    int AddMasked(const TBitmap& image, TColor maskColor);
    void Delete(int index);
    void Clear();
    // Draws image index with its top-left at (x, y); nothing for a bad index.
    void Draw(TCanvas& canvas, int x, int y, int index, bool enabled = true) const;
    // Copies image index into bitmap (24-bit, the masked pixels in clBtnFace).
    void GetBitmap(int index, TBitmap& bitmap) const;
    // The image itself (32-bit, straight alpha).
    const Bitmap& Image(int index) const { return m_images.at(size_t(index)); }
    // The window system's image list holding the same pictures (made on first use, kept in step
    // with every change, owned by this list), for controls that take an HIMAGELIST.
    HIMAGELIST Handle() const;

    TNotifyEvent OnChange;
    // The listeners besides OnChange (TChangeLink::Follow is the usual way).
    void RegisterChanges(TChangeLink* link);
    void UnRegisterChanges(TChangeLink* link);

    void DefineProperties(TFiler& filer) override;
    static void DefineClassProperties(TPropertyTable<TCustomImageList>& p);

private:
    int AddImage(const Bitmap& source, const std::function<bool(int, int)>& shown);
    void ReadData(TStream& stream);
    void WriteData(TStream& stream) const;
    void Changed();

    int m_width = 16;
    int m_height = 16;
    std::vector<Bitmap> m_images;
    mutable HIMAGELIST m_handle = nullptr;
    mutable bool m_handleStale = true;
    std::vector<TChangeLink*> m_links;
};

// A holder's link to the image list it shows: made on first use, it follows list (nullptr: none)
// and calls changed on each of its changes; changed also runs once now, for the new list itself.
void FollowImageList(
    std::unique_ptr<TChangeLink>& link, TCustomImageList* list, std::function<void()> changed);

class TImageList : public TCustomImageList {
    ZP_CLASS(TImageList, TCustomImageList)
public:
    explicit TImageList(TComponent* owner)
        : TCustomImageList(owner)
    {
    }
};

} // namespace zp
