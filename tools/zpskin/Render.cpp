// zpskin render: a plain form carrying a TzpZephraForm with the package's skin, shown on the
// headless screen in the asked state (normal, maximized or rolled up; active or not), saved as
// PNG with its layered border composited over a checkerboard. The picture covers the form and
// every layer window around it; the line printed on success says where the form sits in it.

#include "Commands.h"
#include "SheetParts.h"

#include "form/ZephraForm.h"
#include "platform/backends/headless/Compositor.h"
#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/base/Exceptions.h"
#include "platform/vcl/Forms.h"
#include "platform/win/Windows.h"
#include "skin/zpSkinData.h"

#include <cstdio>
#include <memory>
#include <string>

namespace zpskin {

using namespace zp;

namespace {

// Room around a normal form for its layered border; the screen grows with the form.
constexpr int kMargin = 160;
constexpr int kMaxFormSide = 4096;
constexpr int kCheckerSquare = 8;

bool ParseSize(const std::string& text, int& w, int& h)
{
    int consumed = 0;
    if (std::sscanf(text.c_str(), "%dx%d%n", &w, &h, &consumed) != 2 || size_t(consumed) != text.size())
        return false;
    return w > 0 && h > 0 && w <= kMaxFormSide && h <= kMaxFormSide;
}

// Runs timers (fade-in, morphs) and pending paints on the screen's manual clock.
void Settle(headless::HeadlessScreen& screen)
{
    for (int i = 0; i < 60; ++i) {
        screen.Clock().Advance(10);
        ProcessMessages();
    }
}

Bitmap Checkerboard(int w, int h)
{
    Bitmap out(w, h, PixelFormat::Bgra32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool light = ((x / kCheckerSquare) + (y / kCheckerSquare)) % 2 == 0;
            out.SetPixel32(x, y, light ? 0xFFFFFFFFu : 0xFFCCCCCCu);
        }
    return out;
}

// The shown top-level windows but skip, composited over a checkerboard that just holds them.
Bitmap CompositeOverCheckerboard(HWND skip, TRect& bounds)
{
    std::vector<WindowPresentation> shown;
    bounds = {};
    for (HWND hwnd : GetTopLevelWindowsBottomToTop()) {
        WindowPresentation p;
        if (hwnd == skip || !GetWindowPresentation(hwnd, p) || !p.visible || p.screenRect.IsEmpty())
            continue;
        bounds.Unite(p.screenRect);
        shown.push_back(p);
    }
    if (bounds.IsEmpty())
        throw EInvalidOperation("render: the form shows nothing");
    Bitmap out = Checkerboard(bounds.Width(), bounds.Height());
    for (WindowPresentation p : shown) {
        p.screenRect.Translate(-bounds.left, -bounds.top);
        headless::CompositeWindow(out, p);
    }
    return out;
}

} // namespace

Bitmap RenderFormPicture(const RenderOptions& o, TRect& formRect)
{
    headless::ScreenOptions screenOptions;
    screenOptions.width = std::max(1280, o.width + 2 * kMargin);
    screenOptions.height = std::max(800, o.height + 2 * kMargin + screenOptions.taskBarHeight);
    headless::HeadlessScreen screen(screenOptions);
    // The forms go before the screen.
    struct FormsGo {
        ~FormsGo() { Application->Reset(); }
    } formsGo;

    auto stored = std::make_unique<TzpCompressedStoredSkin>(nullptr);
    stored->LoadFromCompressedFile(o.package);

    TForm* form = Application->CreateForm<TForm>();
    form->SetCaption(o.caption);
    form->SetBounds(kMargin, kMargin, o.width, o.height);
    auto* skinData = new TzpSkinData(form);
    skinData->LoadFromStoredSkin(*stored);
    if (skinData->Empty())
        throw EInvalidOperation(o.package + ": the package holds no skin");
    auto* skinned = new TzpZephraForm(form);
    skinned->SetSkinData(skinData);
    form->Show();
    Settle(screen);

    if (o.maximized)
        skinned->ExecuteCommand(zpcmMaximize);
    if (o.rolledUp)
        skinned->ExecuteCommand(zpcmRollUp);
    HWND other = nullptr;
    if (o.inactive) {
        // Another window takes the activation; it is left out of the picture.
        RegisterClass(WNDCLASS {0, DefWindowProc, clBtnFace, "ZpskinRenderOther"});
        other = CreateWindowEx(WS_EX_TOOLWINDOW, "ZpskinRenderOther", "", WS_POPUP, 0, 0, 8, 8, nullptr);
        ShowWindow(other, SW_SHOW);
        SetActiveWindow(other);
    }
    Settle(screen);

    TRect bounds;
    Bitmap picture = CompositeOverCheckerboard(other, bounds);
    formRect = form->BoundsRect();
    formRect.Translate(-bounds.left, -bounds.top);
    if (other)
        DestroyWindow(other);
    // The skinned frame and its border windows go first: a border window that takes the
    // activation while its form is being destroyed would call back into that form.
    delete skinned;
    return picture;
}

int Render(const std::vector<std::string>& args)
{
    RenderOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--size" && hasValue) {
            if (!ParseSize(args[++i], o.width, o.height))
                return Fail("render: size '" + args[i] + "' is not WxH with sides 1 to "
                    + std::to_string(kMaxFormSide));
        } else if (a == "--caption" && hasValue) {
            o.caption = args[++i];
        } else if (a == "-o" && hasValue) {
            o.output = args[++i];
        } else if (a == "--inactive") {
            o.inactive = true;
        } else if (a == "--maximized") {
            o.maximized = true;
        } else if (a == "--rolled-up") {
            o.rolledUp = true;
        } else if (!a.empty() && a[0] != '-' && o.package.empty()) {
            o.package = a;
        } else {
            return Fail("render: unexpected argument '" + a + "'");
        }
    }
    if (o.package.empty() || o.output.empty())
        return Fail("render: usage: render PACKAGE.skn [--size WxH] [--inactive] [--maximized] [--rolled-up] "
                    "[--caption TEXT] -o OUT.png");
    try {
        TRect f;
        const Bitmap picture = RenderFormPicture(o, f);
        SaveBitmapAsPng(picture, o.output);
        std::printf("%s: %d x %d, form at %d, %d size %d x %d%s%s%s\n", o.output.c_str(), picture.Width(),
            picture.Height(), f.left, f.top, f.Width(), f.Height(), o.maximized ? ", maximized" : "",
            o.rolledUp ? ", rolled up" : "", o.inactive ? ", inactive" : "");
        return 0;
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
}

} // namespace zpskin
