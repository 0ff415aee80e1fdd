// Controls that show pictures of an image list follow the list's changes: an image added after the
// list was given to the control shows at once.

#include "ControlsFixture.h"

#include <functional>

namespace zp::test {
namespace {

class ImageListChanges : public ControlsFixture {
protected:
    // Red pixels the screen shows inside c.
    int RedIn(TControl* c)
    {
        const Bitmap shot = screen.Capture();
        const TPoint o = c->ClientToScreen({0, 0});
        int n = 0;
        for (int y = 0; y < c->Height(); ++y)
            for (int x = 0; x < c->Width(); ++x)
                n += shot.GetPixel(o.x + x, o.y + y) == clRed;
        return n;
    }
};

TEST_F(ImageListChanges, ControlsShowImagesAddedToTheirListLater)
{
    struct Case {
        const char* name;
        // Makes the control, showing image 0 of images.
        std::function<TControl*(TImageList*)> make;
    };
    const Case cases[] = {
        {"button",
            [this](TImageList* images) {
                auto* b = Make<TzpSkinButton>(TRect::FromSize(20, 20, 120, 40), Skin("glacier"));
                b->SetImageList(images);
                b->SetImageIndex(0);
                return b;
            }},
        {"check box",
            [this](TImageList* images) {
                auto* c = Make<TzpSkinCheckRadioBox>(TRect::FromSize(20, 20, 120, 30), Skin("glacier"));
                c->SetImages(images);
                c->SetImageIndex(0);
                return c;
            }},
        {"panel caption",
            [this](TImageList* images) {
                auto* p = Make<TzpSkinPanel>(TRect::FromSize(20, 20, 200, 100)); // the plain caption band
                p->SetCaptionMode(true);
                p->SetCaption("Panel");
                p->SetCaptionImageList(images);
                p->SetCaptionImageIndex(0);
                return p;
            }},
        {"edit",
            [this](TImageList* images) {
                auto* e = Make<TzpSkinEdit>(TRect::FromSize(20, 20, 150, 24), Skin("glacier"));
                e->SetImages(images);
                e->SetLeftImageIndex(0);
                return e;
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* images = new TImageList(form);
        TControl* control = c.make(images);
        ProcessMessages();
        EXPECT_EQ(RedIn(control), 0);
        AddSolidImage(*images, clRed, 16);
        ProcessMessages();
        EXPECT_GE(RedIn(control), 16 * 16 / 2);
        delete control;
        delete images;
    }
}

} // namespace
} // namespace zp::test
