// zpskin compose: what a control of a skin's control description draws at a given size, written
// as a picture. The rectangle of the chosen state, the corner points, client rectangle and
// stretch keys are read through the description's field list, so every control class that has
// them works the same way.

#include "Commands.h"
#include "ImageFiles.h"
#include "SheetParts.h"

#include "graphics/SkinBlit.h"
#include "graphics/zpUtils.h"
#include "platform/base/Exceptions.h"
#include "skin/zpSkinData.h"

#include <map>
#include <string>
#include <vector>

namespace zpskin {

using namespace zp;

namespace {

// The geometry keys of one description, by key.
class GeometryFields : public TzpSkinFieldVisitor {
public:
    // Filled only by VisitFields: each visited key overwrites any earlier value under the same
    // key, whether or not the composer later reads it.
    std::map<std::string, TRect> rects;
    std::map<std::string, TPoint> points;
    std::map<std::string, bool> flags;
    std::map<std::string, int32_t> integers;
    // Stays stFull unless the description visits a key named exactly "stretchtype"; StretchType
    // ignores every other stretch-type key.
    int stretchType = stFull;

    void Integer(const char* k, int32_t& v, int32_t) override { integers[k] = v; }
    // Colours, strings, fonts, alignments, morphs, effects and commands play no part in geometry,
    // so these overrides discard them.
    void Color(const char*, TColor&, TColor) override { }
    void Boolean(const char* k, bool& v) override { flags[k] = v; }
    void String(const char*, std::string&, const char*) override { }
    void FontName(const char*, std::string&) override { }
    void FontHeight(const char*, int32_t&, int32_t) override { }
    void FontStyle(const char*, TzpFontStyles&) override { }
    void Point(const char* k, TPoint& v) override { points[k] = v; }
    void Rect(const char* k, TRect& v) override { rects[k] = v; }
    void Alignment(const char*, TzpAlignment&) override { }
    void StretchType(const char* k, TzpStretchType& v) override
    {
        if (std::string(k) == "stretchtype")
            stretchType = int(v);
    }
    void MorphKind(const char*, TzpMorphKind&) override { }
    void InactiveEffect(const char*, TzpInactiveEffect&) override { }
    void Command(const char*, TzpStdCommand&) override { }

    // A missing key yields TRect(); ComposeControl tests the result with IsEmpty to decide on
    // fallbacks.
    TRect RectOf(const std::string& k) const
    {
        const auto it = rects.find(k);
        return it == rects.end() ? TRect() : it->second;
    }
    TPoint PointOf(const std::string& k) const
    {
        const auto it = points.find(k);
        return it == points.end() ? TPoint() : it->second;
    }
    // An absent flag reads as false.
    bool FlagOf(const std::string& k) const
    {
        const auto it = flags.find(k);
        return it != flags.end() && it->second;
    }
    // Callers pass -1 for picture indices, which PictureAt then rejects as naming no picture.
    int32_t IntegerOf(const std::string& k, int32_t fallback) const
    {
        const auto it = integers.find(k);
        return it == integers.end() ? fallback : it->second;
    }
};

// Splits at the first 'x': "120x40" gives w 120 and h 40. Text with no 'x' raises, and so does a
// side outside 1 to Bitmap::kMaxSide.
void ParseSize(const std::string& text, int32_t& w, int32_t& h)
{
    const size_t x = text.find('x');
    if (x == std::string::npos)
        throw EConvertError("'" + text + "' is not a size WIDTHxHEIGHT");
    w = ParseInteger(text.substr(0, x), "width");
    h = ParseInteger(text.substr(x + 1), "height");
    if (w <= 0 || h <= 0 || w > Bitmap::kMaxSide || h > Bitmap::kMaxSide)
        throw EConvertError(
            "'" + text + "': width and height must be 1 to " + std::to_string(Bitmap::kMaxSide));
}

// Right and bottom are compared with <=, so a rectangle may reach the far edge: R (0, 0, 64, 32)
// fits a 64x32 picture.
bool Inside(const TRect& r, const Bitmap& picture)
{
    return r.left >= 0 && r.top >= 0 && r.right <= picture.Width() && r.bottom <= picture.Height();
}

// Corner points are relative to the rectangle and may lie on its far edge, so p.x == W passes.
bool Inside(TPoint p, int32_t W, int32_t H) { return p.x >= 0 && p.y >= 0 && p.x <= W && p.y <= H; }

// Composes the rectangle R of picture as the description's fields say, at w x h.
Bitmap ComposeFields(const GeometryFields& fields, const Bitmap& picture, const TRect& R,
    const TRect& skinrect, const TRect& C, int32_t w, int32_t h, bool nine, const std::string& what)
{
    if (!Inside(R, picture))
        throw EInvalidOperation("the rectangle of '" + what + "' lies outside its picture");
    const int32_t W = R.Width(), H = R.Height();
    // The corners are in R's own coordinates, which is why they are checked against W and H rather
    // than the picture.
    const TPoint lt = fields.PointOf("lefttoppoint"), rt = fields.PointOf("righttoppoint"),
                 lb = fields.PointOf("leftbottompoint"), rb = fields.PointOf("rightbottompoint");
    for (TPoint p : {lt, rt, lb, rb})
        if (!Inside(p, W, H))
            throw EInvalidOperation("a corner point of '" + what + "' lies outside its rectangle");
    const bool stretch = fields.FlagOf("stretcheffect");
    // --nine forces kind 1, the full corner-point composition; otherwise SkinSizingKind picks the
    // kind from R and the corners. Kinds 2 and 3 take only w or only h, and any other kind copies
    // R at its own size.
    const int kind = nine ? 1 : SkinSizingKind(R, lt, rt, lb, rb);

    TPoint qlt, qrt, qlb, qrb;
    TRect D;
    // Fills the target corner points and D from the source corners, the client rectangle C and the
    // requested w x h; only the kind-1 branch passes these results on.
    ComputeTargetGeometry(kind, lt, rt, lb, rb, C, W, H, w, h, qlt, qrt, qlb, qrb, D);
    // Placeholder: the default branch resizes it itself, and the other branches hand it to the
    // compose routines to fill.
    Bitmap target(1, 1, PixelFormat::Bgr24);
    switch (kind) {
    case 1:
        ComposeSkinImage(target, picture, R, lt, rt, lb, rb, C, qlt, qrt, qlb, qrb, D, w, h, true,
            fields.FlagOf("leftstretch"), fields.FlagOf("topstretch"), fields.FlagOf("rightstretch"),
            fields.FlagOf("bottomstretch"), stretch, fields.stretchType);
        break;
    case 2:
        // The margins passed are lt.x and skinrect's width minus rt.x, measured on skinrect rather
        // than R, so a state rectangle uses the normal look's right margin.
        ComposeHorzSkinImage(lt.x, skinrect.Width() - rt.x, target, stretch, w, picture, R);
        break;
    case 3:
        ComposeVertSkinImage(lt.y, skinrect.Height() - lb.y, target, stretch, h, picture, R);
        break;
    default:
        // This kind ignores w and h: the result is R copied pixel for pixel at W x H.
        target.SetSize(W, H);
        skinblit::Copy(target, TRect(0, 0, W, H), picture, {R.left, R.top});
        break;
    }
    return target;
}

// Negative, out-of-range, null and empty entries are all rejected alike, e.g. index 3 when three
// pictures are active.
const Bitmap& PictureAt(TzpSkinData& data, int32_t index, const std::string& what)
{
    const auto& pictures = data.ActivePictures();
    if (index < 0 || size_t(index) >= pictures.size() || !pictures[size_t(index)]
        || pictures[size_t(index)]->IsEmpty())
        throw EInvalidOperation("'" + what + "' names no picture (index " + std::to_string(index) + ")");
    return *pictures[size_t(index)];
}

} // namespace

Bitmap ComposeControl(
    TzpSkinData& data, const std::string& name, const std::string& state, int32_t w, int32_t h, bool nine)
{
    TzpDataSkinControl* control = data.SkinControl(name);
    if (!control)
        throw EInvalidOperation("no control description named '" + name + "'");
    GeometryFields fields;
    control->VisitFields(fields);
    // skinrect is required because it is both the normal state's look and the fallback for every
    // other state.
    const TRect skinrect = fields.RectOf("skinrect");
    if (skinrect.IsEmpty())
        throw EInvalidOperation("control description '" + name + "' has an empty \"skinrect\"");
    // A state without its own look draws the normal one.
    TRect R = state == "normal" ? skinrect : fields.RectOf(state + "skinrect");
    // For --state down the key looked up is "downskinrect"; if the description has none or it is
    // empty, R becomes skinrect.
    if (R.IsEmpty())
        R = skinrect;
    // A missing pictureindex gives -1, which PictureAt rejects with the control's name in the
    // message.
    const Bitmap& picture = PictureAt(data, fields.IntegerOf("pictureindex", -1), name);
    return ComposeFields(fields, picture, R, skinrect, fields.RectOf("clientrect"), w, h, nine, name);
}

// Lists the states that have their own non-empty rectangle, in the fixed order below; "normal"
// appears only when skinrect is non-empty.
std::vector<std::string> ControlStates(TzpDataSkinControl& control)
{
    GeometryFields fields;
    control.VisitFields(fields);
    std::vector<std::string> states;
    for (const char* state : {"normal", "active", "down", "focused", "disabled"}) {
        const std::string key = std::string(state) == "normal" ? "skinrect" : std::string(state) + "skinrect";
        if (!fields.RectOf(key).IsEmpty())
            states.push_back(state);
    }
    return states;
}

// Window descriptions use other keys: the client area is itemsrect for popup windows and
// clientrect for hint windows, and the picture key is windowpictureindex.
Bitmap ComposeWindowFrame(TzpSkinData& data, const std::string& which, int32_t w, int32_t h)
{
    GeometryFields fields;
    TRect client;
    if (which == "popupwindow") {
        // GeometryFields only copies the values it is handed, so visiting through const_cast
        // leaves the description unchanged.
        const_cast<TzpDataSkinPopupWindow&>(data.PopupWindow()).VisitFields(fields);
        client = fields.RectOf("itemsrect");
    } else if (which == "hintwindow") {
        const_cast<TzpDataSkinHintWindow&>(data.HintWindow()).VisitFields(fields);
        client = fields.RectOf("clientrect");
    } else {
        throw EInvalidOperation("no window frame named '" + which + "'");
    }
    // The frame is the whole window picture.
    const Bitmap& picture = PictureAt(data, fields.IntegerOf("windowpictureindex", -1), which);
    // R and skinrect are both the whole picture, so horizontal and vertical kinds measure their
    // margins on it; nine is false, so SkinSizingKind decides the kind.
    const TRect R(0, 0, picture.Width(), picture.Height());
    return ComposeFields(fields, picture, R, R, client, w, h, false, which);
}

int Compose(const std::vector<std::string>& argv)
{
    try {
        // --state takes a value and --nine is a flag; three positionals and an output are
        // required.
        const Arguments args = Arguments::Parse(argv, {"--state"}, {"--nine"});
        if (args.positional.size() != 3 || !args.output)
            return Fail("usage: zpskin compose PACKAGE.skn CONTROL WIDTHxHEIGHT [--state "
                        "normal|active|down|focused|disabled] [--nine] -o OUT.bmp|OUT.png");
        const std::string& path = args.positional[0];
        const std::string& name = args.positional[1];
        int32_t w = 0, h = 0;
        ParseSize(args.positional[2], w, h);
        std::string state = "normal";
        if (const std::string* s = args.Option("--state"))
            state = *s;
        if (state != "normal" && state != "active" && state != "down" && state != "focused"
            && state != "disabled")
            return Fail("unknown state '" + state + "' (normal, active, down, focused or disabled)");

        // An empty result covers both a package holding nothing and one of a newer format, and the
        // message reports them together.
        TzpCompressedStoredSkin stored(nullptr);
        stored.LoadFromCompressedFile(path);
        if (stored.IsEmpty())
            return Fail(path + ": the package is empty or of a newer format");
        stored.SetCompressedFileName(path);
        TzpSkinData data(nullptr);
        data.LoadFromStoredSkin(stored);

        Bitmap target(1, 1, PixelFormat::Bgr24);
        // Only description errors get the package path prefixed; other zp exceptions reach the
        // outer handler without it.
        try {
            target = ComposeControl(data, name, state, w, h, args.Flag("--nine"));
        } catch (const EInvalidOperation& e) {
            return Fail(path + ": " + e.what());
        }
        WriteImageFile(target, *args.output);
    } catch (const zp::Exception& e) {
        return Fail(e.what());
    }
    return 0;
}

} // namespace zpskin
