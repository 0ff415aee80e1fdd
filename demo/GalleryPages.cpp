/*
 * Holds the gallery's page table, one row per page, each with a title and a factory. A page's
 * number is its row index. CreateGalleryPage clamps the number and calls that row's factory, which
 * makes the form, applies the skin and shows the page.
 */
#include "demo/GalleryPages.h"

#include "demo/GalleryEngineForm.h"
#include "demo/GalleryForm.h"
#include "demo/GalleryMdiForm.h"
#include "skin/zpSkinData.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace zp {

namespace {

struct GalleryPage {
    const char* title;
    std::function<TForm*(int skin)> create;
};

// Makes a form of class F, gives it skin item skin unless that is 0, and shows page number page on
// it.
template<class F> F* CreateOn(int skin, int page)
{
    F* form = nullptr;
    Application->CreateForm<F>(&form);
    // Skin 0 leaves the skin the form's resource chose.
    if (skin != 0)
        form->zpSkinData1->SetSkinIndex(skin);
    form->ShowPage(page);
    return form;
}

const std::vector<GalleryPage>& Pages()
{
    // Built on first use. Rows 0 to 4 are the five pages of one gallery form, and the MDI form
    // ignores its page number.
    static const std::vector<GalleryPage> pages = {
        {"Buttons (standard controls)", [](int skin) { return CreateOn<TGalleryForm>(skin, 0); }},
        {"Text (standard controls)", [](int skin) { return CreateOn<TGalleryForm>(skin, 1); }},
        {"Lists (standard controls)", [](int skin) { return CreateOn<TGalleryForm>(skin, 2); }},
        {"Views (standard controls)", [](int skin) { return CreateOn<TGalleryForm>(skin, 3); }},
        {"Bars (standard controls)", [](int skin) { return CreateOn<TGalleryForm>(skin, 4); }},
        {"Engine controls, menus, hints and the tray icon (second form)",
            [](int skin) { return CreateOn<TGalleryEngineForm>(skin, 0); }},
        {"MDI main form with children", [](int skin) { return CreateOn<TGalleryMdiForm>(skin, 0); }},
    };
    return pages;
}

} // namespace

int GalleryPageCount() { return int(Pages().size()); }

std::string GalleryPageList()
{
    std::string out;
    for (size_t i = 0; i < Pages().size(); ++i)
        out += "  " + std::to_string(i) + "  " + Pages()[i].title + "\n";
    return out;
}

TForm* CreateGalleryPage(int index, int skin)
{
    // Out-of-range numbers go to the nearest end: with 7 rows, 9 opens row 6 (MDI) and -1 opens
    // row 0.
    return Pages()[size_t(std::clamp(index, 0, GalleryPageCount() - 1))].create(skin);
}

} // namespace zp
