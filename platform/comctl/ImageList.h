#pragma once
// Image lists of the control classes: a handle (HIMAGELIST) to a list of images of one size, each
// kept 32-bit with straight alpha. A masked list (ILC_MASK) leaves the masked pixels out (alpha
// 0); a 32-bit list (ILC_COLOR32) keeps a 32-bit source's own alpha. Handles are never reused, so a
// destroyed one is recognised and every call with it fails (-1 / false) instead of crashing.
//
// The tool bar draws its buttons' images from the lists it is given; it never owns them.

#include "platform/base/Color.h"
#include "platform/comctl/ComCtl.h"
#include "platform/win/Types.h"

namespace zp {

class Bitmap;

struct IMAGELIST__;
using HIMAGELIST = IMAGELIST__*;

// Creation flags.
enum : UINT {
    ILC_MASK = 0x0001,
    ILC_COLOR = 0x0000,
    ILC_COLOR4 = 0x0004,
    ILC_COLOR8 = 0x0008,
    ILC_COLOR16 = 0x0010,
    ILC_COLOR24 = 0x0018,
    ILC_COLOR32 = 0x0020,
};
// Drawing styles.
enum : UINT {
    ILD_NORMAL = 0x0000, // the background colour under masked pixels (none: left as they are)
    ILD_TRANSPARENT = 0x0001, // masked pixels left as they are
    ILD_MASK = 0x0010, // the mask only: black where the image shows
    ILD_IMAGE = 0x0020, // the image without its mask
};
inline constexpr TColor CLR_NONE = TColor(0xFFFFFFFF);

// A list of images cx x cy (1 ... 4096 each); null for a bad size.
HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int grow);
bool ImageList_Destroy(HIMAGELIST list);
// Whether list names a live image list.
bool ImageList_IsValid(HIMAGELIST list);

// Adds the images of image (cut into pieces cx wide; a narrower one gives one image) with an
// optional 1-bit or colour mask (black: shown, white: left out). Returns the first new index, -1
// on failure.
int ImageList_Add(HIMAGELIST list, const Bitmap* image, const Bitmap* mask);
// Adds the images of image with the pixels of maskColor left out.
int ImageList_AddMasked(HIMAGELIST list, const Bitmap* image, TColor maskColor);
// Replaces image index; false for a bad index.
bool ImageList_Replace(HIMAGELIST list, int index, const Bitmap* image, const Bitmap* mask);
// Removes image index, or every image for -1.
bool ImageList_Remove(HIMAGELIST list, int index);
inline bool ImageList_RemoveAll(HIMAGELIST list) { return ImageList_Remove(list, -1); }

int ImageList_GetImageCount(HIMAGELIST list); // -1 for a bad handle
bool ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy);
// Changing the size removes every image.
bool ImageList_SetIconSize(HIMAGELIST list, int cx, int cy);
TColor ImageList_SetBkColor(HIMAGELIST list, TColor color); // answers the previous colour
TColor ImageList_GetBkColor(HIMAGELIST list);

// Draws image index with its top-left at (x, y), blending its alpha; false for a bad index.
bool ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style);
// Draws image index greyed (its luminance, lightened), as a disabled button shows it.
bool ImageList_DrawGrayed(HIMAGELIST list, int index, HDC dc, int x, int y);

} // namespace zp
