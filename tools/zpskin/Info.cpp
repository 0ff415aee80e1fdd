// zpskin info: what the engine reads from a package, as a summary or as one JSON object.

#include "Commands.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Strings.h"
#include "skin/zpSkinData.h"

#include <cstdio>
#include <map>
#include <string>

namespace zpskin {

using namespace zp;

namespace {

// Every field as "key": value, in reading order.
class JsonFields : public TzpSkinFieldVisitor {
public:
    // The text starts as "{". Add treats a length above 1 as meaning a field is already written
    // and puts a comma first.
    std::string text = "{";

    // Each visitor method writes only the current value and ignores the default it is given.
    void Integer(const char* k, int32_t& v, int32_t) override { Add(k, std::to_string(v)); }
    // A colour is written as the decimal integer of its TColor value.
    void Color(const char* k, TColor& v, TColor) override { Add(k, std::to_string(v)); }
    void Boolean(const char* k, bool& v) override { Add(k, v ? "true" : "false"); }
    void String(const char* k, std::string& v, const char*) override { Add(k, JsonQuote(v)); }
    void FontName(const char* k, std::string& v) override { Add(k, JsonQuote(v)); }
    void FontHeight(const char* k, int32_t& v, int32_t) override { Add(k, std::to_string(v)); }
    void FontStyle(const char* k, TzpFontStyles& v) override
    {
        std::string list = "[";
        // Styles come out in a fixed order whatever order they were set in. For example, bold with
        // underline gives ["fsbold", "fsunderline"]. A length above 1 means an item already
        // follows the "[".
        for (auto [style, name] : {std::pair {zpfsBold, "fsbold"}, std::pair {zpfsItalic, "fsitalic"},
                 std::pair {zpfsUnderline, "fsunderline"}, std::pair {zpfsStrikeOut, "fsstrikeout"}})
            if (v.Contains(style))
                list += std::string(list.size() > 1 ? ", " : "") + JsonQuote(name);
        Add(k, list + "]");
    }
    void Point(const char* k, TPoint& v) override
    {
        Add(k, "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + "]");
    }
    void Rect(const char* k, TRect& v) override
    {
        Add(k,
            "[" + std::to_string(v.left) + ", " + std::to_string(v.top) + ", " + std::to_string(v.right)
                + ", " + std::to_string(v.bottom) + "]");
    }
    void Alignment(const char* k, TzpAlignment& v) override { Add(k, JsonQuote(SkinAlignmentText(v))); }
    void StretchType(const char* k, TzpStretchType& v) override { Add(k, JsonQuote(SkinStretchTypeText(v))); }
    void MorphKind(const char* k, TzpMorphKind& v) override { Add(k, JsonQuote(SkinMorphKindText(v))); }
    void InactiveEffect(const char* k, TzpInactiveEffect& v) override
    {
        Add(k, JsonQuote(SkinInactiveEffectText(v)));
    }
    void Command(const char* k, TzpStdCommand& v) override { Add(k, JsonQuote(SkinCommandText(v))); }

    // Appends the closing brace, so it is called once, after VisitFields has finished.
    std::string Done() { return text + "}"; }

private:
    void Add(const char* key, const std::string& value)
    {
        if (text.size() > 1)
            text += ", ";
        text += JsonQuote(key) + ": " + value;
    }
};

// The fields of a description or section; the visitors only read, the interface is shared with the
// reader that writes.
template<class T> std::string Fields(const T& object)
{
    JsonFields json;
    // VisitFields takes a non-const object, and JsonFields only reads the references it is handed.
    const_cast<T&>(object).VisitFields(json);
    return json.Done();
}

std::string Image(const Bitmap& b)
{
    // An absent picture becomes JSON null rather than an object with zero sizes.
    if (b.IsEmpty())
        return "null";
    return "{\"width\": " + std::to_string(b.Width()) + ", \"height\": " + std::to_string(b.Height())
        + ", \"bitcount\": " + std::to_string(BitsPerPixel(b.Format())) + "}";
}

// These overloads let the Descriptions template print the type text of objects and of controls
// alike.
std::string_view TypeOf(const TzpDataSkinObject& o) { return SkinObjectTypeOf(o); }
std::string_view TypeOf(const TzpDataSkinControl& c) { return SkinControlTypeOf(c); }

template<class List> std::string Descriptions(const List& list)
{
    std::string out = "[";
    for (const auto& d : list) {
        if (out.size() > 1)
            out += ", ";
        // Each entry holds name, type, class and the full field object, in the order of the list.
        out += "{\"name\": " + JsonQuote(d->SectionName) + ", \"type\": " + JsonQuote(TypeOf(*d))
            + ", \"class\": " + JsonQuote(d->ClassName()) + ", \"fields\": " + Fields(*d) + "}";
    }
    return out + "]";
}

std::string Json(const TzpSkinData& data)
{
    const TzpSkin& s = data.Skin();
    std::string names = "[", images = "[";
    // Names and images are built as separate arrays. Their lengths are not checked against each
    // other.
    for (const std::string& n : s.ActivePictureNames)
        names += std::string(names.size() > 1 ? ", " : "") + JsonQuote(n);
    for (const auto& p : s.ActivePictures)
        images += std::string(images.size() > 1 ? ", " : "") + Image(*p);
    // The keys appear in a fixed order: body version, version, picture names, image sizes, the
    // five skin-wide sections, then both description lists.
    std::string out = "{";
    out += "\"bodyversion\": " + std::to_string(s.BodyVersion);
    out += ", \"version\": " + Fields(s.Version);
    out += ", \"pictures\": {\"picture\": " + JsonQuote(s.PictureName)
        + ", \"inactivepicture\": " + JsonQuote(s.InactivePictureName)
        + ", \"mask\": " + JsonQuote(s.MaskName) + ", \"activepictures\": " + names + "]}";
    out += ", \"images\": {\"picture\": " + Image(s.Picture)
        + ", \"inactivepicture\": " + Image(s.InactivePicture) + ", \"mask\": " + Image(s.MaskPicture)
        + ", \"activepictures\": " + images + "]}";
    out += ", \"forminfo\": " + Fields(s.FormInfo);
    out += ", \"popupwindow\": " + Fields(s.PopupWindow);
    out += ", \"layerframe\": " + Fields(s.LayerFrame);
    out += ", \"hintwindow\": " + Fields(s.HintWindow);
    out += ", \"skincolors\": " + Fields(s.SkinColors);
    out += ", \"skinobjects\": " + Descriptions(s.SkinObjects);
    out += ", \"skincontrols\": " + Descriptions(s.SkinControls);
    return out + "}";
}

void Summary(const TzpSkinData& data, const std::string& path)
{
    const TzpSkin& s = data.Skin();
    std::printf("%s: skin body version %d\n", path.c_str(), s.BodyVersion);
    std::printf("  name     %s\n  author   %s\n", s.Version.skinname.c_str(), s.Version.skinauthor.c_str());
    auto image = [](const char* what, const std::string& name, const Bitmap& b) {
        if (b.IsEmpty())
            std::printf("  %-16s (none)\n", what);
        else
            std::printf("  %-16s %s  %dx%d, %d bit\n", what, name.c_str(), b.Width(), b.Height(),
                BitsPerPixel(b.Format()));
    };
    image("picture", s.PictureName, s.Picture);
    image("inactive picture", s.InactivePictureName, s.InactivePicture);
    image("mask", s.MaskName, s.MaskPicture);
    // A picture without a matching name entry is printed with an empty name instead of reading
    // past the name list.
    for (size_t i = 0; i < s.ActivePictures.size(); ++i)
        image(("active " + std::to_string(i)).c_str(),
            i < s.ActivePictureNames.size() ? s.ActivePictureNames[i] : "", *s.ActivePictures[i]);
    std::printf("  layered frame    %s\n", s.LayerFrame.HasPicture() ? "yes" : "no");
    std::printf("  %zu object descriptions:\n", s.SkinObjects.size());
    for (const auto& o : s.SkinObjects)
        std::printf("    %-24s %s\n", o->SectionName.c_str(), o->ClassName().c_str());
    std::printf("  %zu control descriptions:\n", s.SkinControls.size());
    for (const auto& c : s.SkinControls)
        std::printf("    %-24s %s\n", c->SectionName.c_str(), c->ClassName().c_str());
}

} // namespace

int Info(const std::vector<std::string>& args)
{
    std::string path;
    bool json = false;
    // "--json" may come anywhere and may be repeated. The first other argument is the package, and
    // a second one is a usage error.
    for (const std::string& a : args) {
        if (a == "--json")
            json = true;
        else if (path.empty())
            path = a;
        else
            return Fail("usage: zpskin info PACKAGE.skn [--json]");
    }
    if (path.empty())
        return Fail("usage: zpskin info PACKAGE.skn [--json]");
    // No forms here: the broadcast goes nowhere.
    SetSkinDataBroadcastTargets([] { return std::vector<TzpBroadcastTarget> {}; });
    try {
        TzpCompressedStoredSkin stored(nullptr);
        stored.LoadFromCompressedFile(path);
        // Loading can finish without raising yet leave nothing behind. That case is reported here
        // instead of printing an empty skin.
        if (stored.IsEmpty())
            return Fail(path + ": the package is empty or of a newer format");
        stored.SetCompressedFileName(path);
        TzpSkinData data(nullptr);
        // The skin data is built from the stored package after it has loaded, so both summary and
        // JSON show what the engine reads.
        data.LoadFromStoredSkin(stored);
        if (json)
            std::printf("%s\n", Json(data).c_str());
        else
            Summary(data, path);
    } catch (const zp::Exception& e) {
        // Any zp::Exception from loading or building the data ends as a failing exit code with its
        // message.
        return Fail(e.what());
    }
    return 0;
}

} // namespace zpskin
