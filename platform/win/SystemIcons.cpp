#include "platform/win/SystemIcons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>

namespace zp {

namespace {

constexpr int kSamples = 4; // per pixel and axis: smooth edges without a rasteriser

using Shape = std::function<bool(double x, double y)>;

// Blends color over dc where shape holds, with the coverage of kSamples x kSamples samples.
void Fill(DC& dc, TPoint at, TColor color, const Shape& inside)
{
    std::array<uint8_t, kSystemIconSize * kSystemIconSize> coverage {};
    for (int py = 0; py < kSystemIconSize; ++py)
        for (int px = 0; px < kSystemIconSize; ++px) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    if (inside(px + (sx + 0.5) / kSamples, py + (sy + 0.5) / kSamples))
                        ++hits;
            coverage[size_t(py * kSystemIconSize + px)] = uint8_t(hits * 255 / (kSamples * kSamples));
        }
    dc.BlendMask(at, coverage.data(), kSystemIconSize, kSystemIconSize, kSystemIconSize, color);
}

Shape Disc(double cx, double cy, double r)
{
    return [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

// A stroke of width w along the segment a-b, with round ends.
Shape Stroke(double ax, double ay, double bx, double by, double w)
{
    return [=](double x, double y) {
        const double dx = bx - ax, dy = by - ay;
        const double len2 = dx * dx + dy * dy;
        const double t = len2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / len2, 0.0, 1.0) : 0.0;
        const double ex = ax + t * dx - x, ey = ay + t * dy - y;
        return ex * ex + ey * ey <= w * w / 4;
    };
}

Shape Triangle(double ax, double ay, double bx, double by, double cx, double cy)
{
    return [=](double x, double y) {
        auto side = [&](double px, double py, double qx, double qy) {
            return (qx - px) * (y - py) - (qy - py) * (x - px);
        };
        const double s1 = side(ax, ay, bx, by), s2 = side(bx, by, cx, cy), s3 = side(cx, cy, ax, ay);
        return (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
    };
}

Shape Either(Shape a, Shape b)
{
    return [=](double x, double y) { return a(x, y) || b(x, y); };
}

void Badge(DC& dc, TPoint at, TColor edge, TColor face)
{
    Fill(dc, at, edge, Disc(16, 16, 15));
    Fill(dc, at, face, Disc(16, 16, 13.8));
}

} // namespace

bool IsSystemIcon(int id)
{
    return id == IDI_APPLICATION || id == IDI_HAND || id == IDI_QUESTION || id == IDI_EXCLAMATION
        || id == IDI_ASTERISK;
}

void DrawSystemIcon(DC& dc, TPoint at, int id)
{
    switch (id) {
    case IDI_APPLICATION: {
        // A window: dark outline, blue title bar, white client.
        const auto box = [](double l, double t, double r, double b) {
            return [=](double x, double y) { return x >= l && x < r && y >= t && y < b; };
        };
        Fill(dc, at, RGB(40, 50, 70), box(2, 4, 30, 28));
        Fill(dc, at, RGB(52, 110, 200), box(3, 5, 29, 10));
        Fill(dc, at, clWhite, box(3, 10, 29, 27));
        Fill(dc, at, RGB(230, 235, 245), box(24, 6, 28, 9));
        break;
    }
    case IDI_HAND:
        Badge(dc, at, RGB(150, 20, 20), RGB(214, 48, 40));
        Fill(dc, at, clWhite, Either(Stroke(10.5, 10.5, 21.5, 21.5, 4), Stroke(21.5, 10.5, 10.5, 21.5, 4)));
        break;
    case IDI_QUESTION: {
        Badge(dc, at, RGB(20, 60, 150), RGB(44, 104, 206));
        // The hook: the upper half of a ring and its right side down to 60 degrees below the
        // middle, then the stem and the dot.
        const Shape hook = [](double x, double y) {
            const double dx = x - 16, dy = y - 12.5;
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d < 3.4 || d > 6.8)
                return false;
            return dy <= 0 || (dx > 0 && dy < dx * 1.73);
        };
        Fill(dc, at, clWhite, Either(hook, Stroke(18.6, 17.1, 16, 19.5, 3.4)));
        Fill(dc, at, clWhite, Disc(16, 24.2, 2.1));
        break;
    }
    case IDI_EXCLAMATION:
        Fill(dc, at, RGB(170, 120, 0), Triangle(16, 1.5, 31, 29.5, 1, 29.5));
        Fill(dc, at, RGB(250, 200, 30), Triangle(16, 4, 28.6, 28, 3.4, 28));
        Fill(dc, at, clBlack, Stroke(16, 11, 16, 19.5, 3.6));
        Fill(dc, at, clBlack, Disc(16, 24, 2));
        break;
    case IDI_ASTERISK:
        Badge(dc, at, RGB(20, 60, 150), RGB(44, 104, 206));
        Fill(dc, at, clWhite, Disc(16, 9, 2.2));
        Fill(dc, at, clWhite, Stroke(16, 14.5, 16, 23.5, 4));
        break;
    default:
        break;
    }
}

namespace {

Bitmap MakeSystemIconImage(int id)
{
    // Drawn over transparent black the pixels come out premultiplied: divide the alpha back out.
    Bitmap image(kSystemIconSize, kSystemIconSize, PixelFormat::Bgra32);
    image.Fill(clBlack, 0);
    {
        DC dc(&image);
        DrawSystemIcon(dc, {0, 0}, id);
    }
    for (int y = 0; y < image.Height(); ++y) {
        uint8_t* p = image.Scanline(y);
        for (int x = 0; x < image.Width(); ++x, p += 4) {
            const int a = p[3];
            for (int c = 0; c < 3; ++c)
                p[c] = a ? uint8_t(std::min(255, (p[c] * 255 + a / 2) / a)) : 0;
        }
    }
    return image;
}

} // namespace

Bitmap SystemIconImage(int id)
{
    // Drawn once per icon: every form's window asks for the default icon when it is made.
    static std::map<int, Bitmap> s_made;
    if (!IsSystemIcon(id))
        return Bitmap();
    auto it = s_made.find(id);
    if (it == s_made.end())
        it = s_made.emplace(id, MakeSystemIconImage(id)).first;
    return it->second;
}

} // namespace zp
