#pragma once
// One picture of a skin: a canvas on which named elements are placed (shelf by shelf) and
// later drawn. The same names give the rectangles the description writer uses, so every
// rectangle of a description is the rectangle its picture was drawn in.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "skins/generator/Painter.h"

namespace zp {

enum class PictureKind {
    Color24, // a 24-bit picture
    Alpha24, // a 24-bit grey picture whose brightness is an alpha value
    Mask1, // a 1-bit shape mask, black inside
};

using DrawFn = std::function<void(cairo_t*, const TRect&)>;

class Atlas {
public:
    // A picture of fixed size (the form picture, a mask, a layer).
    Atlas(std::string fileName, PictureKind kind, int width, int height);
    // A growing atlas: elements are placed in shelves of the given width.
    Atlas(std::string fileName, PictureKind kind, int width);

    const std::string& FileName() const { return m_fileName; }
    PictureKind Kind() const { return m_kind; }
    int Width() const { return m_width; }
    int Height() const;

    // Places a w x h element on the current shelf and remembers its draw routine.
    TRect Place(const std::string& name, int w, int h, DrawFn draw);
    // Places a row of equally sized elements side by side, one per state name ("button.hot").
    void PlaceStates(const std::string& base, const std::vector<std::string>& states, int w, int h,
        const std::function<void(cairo_t*, const TRect&, const std::string&)>& draw);
    // Draws on the whole picture (fixed pictures).
    void Draw(DrawFn draw);
    // Starts a new shelf.
    void NextShelf();

    bool Has(const std::string& name) const { return m_rects.count(name) != 0; }
    TRect Rect(const std::string& name) const;
    const std::map<std::string, TRect>& Rects() const { return m_rects; }

    // Renders every element over the background; Color24 pictures start opaque.
    SurfacePtr Render() const;
    BmpImage ToBmp() const;

private:
    static constexpr int kGap = 2;
    std::string m_fileName;
    PictureKind m_kind;
    int m_width;
    int m_fixedHeight = 0;
    int m_x = 0, m_y = 0, m_shelf = 0;
    std::map<std::string, TRect> m_rects;
    std::vector<std::pair<TRect, DrawFn>> m_draws;
};

} // namespace zp
