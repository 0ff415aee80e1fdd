#pragma once
// The pages of the gallery program, numbered as --page takes them: first the pages of the main
// gallery form (TGalleryForm), then one entry per page that another form of the gallery shows.
// A new page is one more row of the table in GalleryPages.cpp.

#include "platform/vcl/Forms.h"

#include <string>

namespace zp {

int GalleryPageCount();
// "1  Text (standard controls)" and so on, for the usage text.
std::string GalleryPageList();
// Creates (as the application's main form) the form that shows page index, clamped to the pages
// there are, on skin item skin, and shows that page on it.
TForm* CreateGalleryPage(int index, int skin);

} // namespace zp
