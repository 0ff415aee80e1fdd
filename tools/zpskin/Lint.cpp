// zpskin lint: finds the mistakes a skin author makes that the reader accepts silently: pieces cut
// from outside their picture, indexes past the picture list, corner points outside their piece,
// state looks of another size, masks that do not match what they shape, names that resolve to
// nothing and caption text that cannot be read on its caption.
//
// The checks walk the key lists of the description classes (VisitFields), so a key added to a
// class is checked by the rules its name and format imply, without naming the class here.

#include "Commands.h"

#include "platform/base/Exceptions.h"
#include "skin/CompressedStoredSkin.h"
#include "skin/zpSkinData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace zpskin {

using namespace zp;

namespace {

// One description's keys, by format.
class KeyCollector : public TzpSkinFieldVisitor {
public:
    std::map<std::string, int32_t> ints;
    std::map<std::string, TColor> colors;
    std::map<std::string, bool> bools;
    std::map<std::string, std::string> strings;
    std::vector<std::pair<std::string, TRect>> rects; // in reading order
    std::vector<std::pair<std::string, TPoint>> points;

    void Integer(const char* k, int32_t& v, int32_t) override { ints[k] = v; }
    void Color(const char* k, TColor& v, TColor) override { colors[k] = v; }
    void Boolean(const char* k, bool& v) override { bools[k] = v; }
    void String(const char* k, std::string& v, const char*) override { strings[k] = v; }
    void FontName(const char*, std::string&) override { }
    void FontHeight(const char*, int32_t&, int32_t) override { }
    void FontStyle(const char*, TzpFontStyles&) override { }
    void Point(const char* k, TPoint& v) override { points.emplace_back(k, v); }
    void Rect(const char* k, TRect& v) override { rects.emplace_back(k, v); }
    void Alignment(const char*, TzpAlignment&) override { }
    void StretchType(const char*, TzpStretchType&) override { }
    void MorphKind(const char*, TzpMorphKind&) override { }
    void InactiveEffect(const char*, TzpInactiveEffect&) override { }
    void Command(const char*, TzpStdCommand&) override { }

    int32_t Int(const std::string& k, int32_t fallback = -1) const
    {
        auto it = ints.find(k);
        return it == ints.end() ? fallback : it->second;
    }
    bool Has(const std::string& k) const { return ints.count(k) != 0; }
    TRect RectOf(const std::string& k) const
    {
        for (const auto& [key, r] : rects)
            if (key == k)
                return r;
        return {};
    }
};

template<class T> KeyCollector Collect(const T& object)
{
    KeyCollector keys;
    // The visitor only reads; the interface is shared with the reader that writes.
    const_cast<T&>(object).VisitFields(keys);
    return keys;
}

bool EndsWith(const std::string& s, std::string_view tail) { return s.ends_with(tail); }

// Rectangles given relative to the description's piece (or to an item), not in a picture.
const std::set<std::string> kRelativeRects {"clientrect", "textrect", "trackarea", "checkimagearea",
    "textarea", "itemtextrect", "imagerect", "captionrect", "frametextrect", "progressarea", "itemsrect",
    "celltextrect", "fixedcelltextrect", "trackbuttonrect", "itemcheckrect", "rollvcaptionrect",
    "rollhcaptionrect", "borderrect", "buttonsrect", "maskrectarea", "sysmenubuttonrect",
    "intersectblurmaskrect", "excludeblurmaskrect", "buttonsarea"};

// The other looks of a piece that the drawing puts exactly where the normal look goes.
const std::set<std::string> kStateRects {"activeskinrect", "downskinrect", "focusedskinrect",
    "disabledskinrect", "inactiveskinrect", "downrect", "disableskinrsect", "restorerect",
    "restoreactiverect", "restoredownrect", "restoreinactiverect"};

std::string RectText(const TRect& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + ","
        + std::to_string(r.bottom);
}
std::string SizeText(int32_t w, int32_t h) { return std::to_string(w) + "x" + std::to_string(h); }

double Luminance(TColor c)
{
    auto channel = [](uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(GetRValue(c)) + 0.7152 * channel(GetGValue(c)) + 0.0722 * channel(GetBValue(c));
}

// Captions are read at a glance and in small type; below this the title blurs into its picture.
constexpr double kMinCaptionContrast = 3.0;

class Linter {
public:
    explicit Linter(const TzpSkin& skin)
        : s(skin)
    {
        for (const auto& c : s.SkinControls)
            names.insert(c->SectionName);
        for (const auto& o : s.SkinObjects)
            names.insert(o->SectionName);
    }

    std::vector<std::string> findings;

    void Run()
    {
        Frame();
        Singleton("forminfo", Collect(s.FormInfo), &s.Picture);
        Singleton("popupwindow", Collect(s.PopupWindow), nullptr);
        Singleton("hintwindow", Collect(s.HintWindow), nullptr);
        Singleton("layerframe", Collect(s.LayerFrame), nullptr);
        LayerUnderForm();
        for (const auto& c : s.SkinControls)
            Description(c->SectionName, Collect(*c), false);
        for (const auto& o : s.SkinObjects)
            Description(o->SectionName, Collect(*o), true);
    }

private:
    const TzpSkin& s;
    std::set<std::string> names;

    void Report(const std::string& section, const std::string& key, const std::string& problem)
    {
        findings.push_back("[" + section + "] " + key + ": " + problem);
    }

    // The active picture an index key names; null for -1 or an index past the list.
    const Bitmap* Active(int32_t index) const
    {
        return index >= 0 && size_t(index) < s.ActivePictures.size() ? s.ActivePictures[size_t(index)].get()
                                                                     : nullptr;
    }

    void Frame()
    {
        if (s.Picture.IsEmpty())
            return;
        auto sameSize = [&](const Bitmap& b, const char* key, const char* what) {
            if (!b.IsEmpty() && (b.Width() != s.Picture.Width() || b.Height() != s.Picture.Height()))
                Report("pictures", key,
                    std::string(what) + " is " + SizeText(b.Width(), b.Height()) + ", the picture "
                        + SizeText(s.Picture.Width(), s.Picture.Height()));
        };
        sameSize(s.InactivePicture, "inactivepicture", "the inactive picture");
        sameSize(s.MaskPicture, "mask", "the mask");
    }

    void PictureIndexes(const std::string& section, const KeyCollector& keys)
    {
        for (const auto& [key, value] : keys.ints)
            if (EndsWith(key, "pictureindex") && value != -1 && !Active(value))
                Report(section, key,
                    "picture index " + std::to_string(value) + " outside the picture list ("
                        + std::to_string(s.ActivePictures.size()) + " pictures)");
    }

    void Inside(const std::string& section, const std::string& key, const TRect& r, const Bitmap& pic,
        const std::string& what)
    {
        if (r.IsEmpty())
            return;
        if (r.left < 0 || r.top < 0 || r.right > pic.Width() || r.bottom > pic.Height())
            Report(section, key,
                "rectangle " + RectText(r) + " lies outside " + what + " ("
                    + SizeText(pic.Width(), pic.Height()) + ")");
    }

    // Corner points are offsets into a piece of width x height.
    void Corners(const std::string& section, const KeyCollector& keys, int32_t w, int32_t h)
    {
        for (const auto& [key, p] : keys.points)
            if (p.x < 0 || p.y < 0 || p.x > w || p.y > h)
                Report(section, key,
                    "point " + std::to_string(p.x) + "," + std::to_string(p.y)
                        + " does not fit its rectangle (" + SizeText(w, h) + ")");
    }

    void MaskSize(const std::string& section, const std::string& key, const Bitmap& mask, int32_t w,
        int32_t h, const std::string& what)
    {
        if (mask.Width() != w || mask.Height() != h)
            Report(section, key,
                "mask is " + SizeText(mask.Width(), mask.Height()) + ", " + what + " " + SizeText(w, h));
    }

    // The skin-wide sections: rectangles and points are offsets into one picture (the frame picture
    // for the form, the window or layer picture otherwise); each mask has the size of its picture.
    void Singleton(const std::string& section, const KeyCollector& keys, const Bitmap* frame)
    {
        PictureIndexes(section, keys);
        const Bitmap* pic = frame;
        if (!pic)
            pic = Active(keys.Int("windowpictureindex", keys.Int("pictureindex")));
        if (!pic || pic->IsEmpty())
            return;
        for (const auto& [key, r] : keys.rects)
            Inside(section, key, r, *pic, "its picture");
        Corners(section, keys, pic->Width(), pic->Height());
        for (const auto& [key, value] : keys.ints) {
            const Bitmap* mask = Active(value);
            if (!mask || !EndsWith(key, "maskpictureindex") || key.starts_with("blur"))
                continue;
            std::string owner = key;
            owner.erase(owner.find("mask"), 4);
            const Bitmap* shaped = Active(keys.Int(owner));
            if (!shaped)
                shaped = pic;
            MaskSize(section, key, *mask, shaped->Width(), shaped->Height(), "its picture");
        }
    }

    // A decoration layer frame lies below its form: what of its pictures falls where the form
    // will be is never seen, yet blended at every push of a band. (A full border lies above the
    // form, where such pixels show.)
    void LayerUnderForm()
    {
        const TzpDataSkinLayerFrame& lf = s.LayerFrame;
        if (!lf.HasPicture() || lf.fullborder || lf.clientrect.IsEmpty())
            return;
        // The form's rectangle in the picture: the client rectangle, moved back by the offsets
        // that shift the window and narrowed by those that enlarge it.
        const TRect form(lf.clientrect.left - lf.leftoffset, lf.clientrect.top - lf.topoffset,
            lf.clientrect.right - lf.leftoffset - lf.widthoffset,
            lf.clientrect.bottom - lf.topoffset - lf.heightoffset);
        for (auto [key, layer] :
            {std::pair<const char*, const TzpSkinAlphaBitmap*> {"maskpictureindex", lf.ActiveLayer.get()},
                std::pair<const char*, const TzpSkinAlphaBitmap*> {
                    "inactivemaskpictureindex", lf.InactiveLayer.get()}}) {
            if (!layer)
                continue;
            const Bitmap& pic = layer->bitmap;
            const TRect area = form.Intersected(pic.Bounds());
            int64_t count = 0;
            TRect seen;
            for (int32_t y = area.top; y < area.bottom; ++y)
                for (int32_t x = area.left; x < area.right; ++x)
                    if ((pic.GetPixel32(x, y) >> 24) != 0) {
                        ++count;
                        seen.Unite(TRect(x, y, x + 1, y + 1));
                    }
            if (count > 0)
                Report("layerframe", key,
                    std::to_string(count) + " pixels in " + RectText(seen)
                        + " are not fully transparent where the form lies (" + RectText(form)
                        + "); the form hides them, so they should be transparent");
        }
    }

    void Description(const std::string& section, const KeyCollector& keys, bool object)
    {
        PictureIndexes(section, keys);
        // Controls cut every look from "pictureindex"; objects cut "skinrect" from the frame
        // picture unless "skinrectinapicture", and their other looks from "activepictureindex"
        // (the frame picture when they have none).
        const int32_t index = keys.Int(object ? "activepictureindex" : "pictureindex");
        const Bitmap* own = Active(index);
        const auto inAPicture = keys.bools.find("skinrectinapicture");
        const bool inFrame = object && (inAPicture == keys.bools.end() || !inAPicture->second);
        const Bitmap* frame = s.Picture.IsEmpty() ? nullptr : &s.Picture;
        const TRect skinrect = keys.RectOf("skinrect");
        for (const auto& [key, r] : keys.rects) {
            if (kRelativeRects.count(key) || r.IsEmpty())
                continue;
            const Bitmap* pic
                = key == "skinrect" && inFrame ? frame : (own ? own : (object ? frame : nullptr));
            if (pic)
                Inside(section, key, r, *pic,
                    pic == frame ? "the frame picture" : "picture " + std::to_string(index));
            else
                Report(section, key, "rectangle " + RectText(r) + " has no picture to lie in");
            if (kStateRects.count(key) && !skinrect.IsEmpty()
                && (r.Width() != skinrect.Width() || r.Height() != skinrect.Height()))
                Report(section, key,
                    "size " + SizeText(r.Width(), r.Height()) + " differs from skinrect "
                        + SizeText(skinrect.Width(), skinrect.Height()));
        }
        if (!skinrect.IsEmpty())
            Corners(section, keys, skinrect.Width(), skinrect.Height());
        // Masks shape the piece itself, glow masks their glow picture.
        for (const auto& [key, value] : keys.ints) {
            const Bitmap* mask = Active(value);
            if (!mask || !EndsWith(key, "pictureindex") || key.find("mask") == std::string::npos)
                continue;
            if (key.starts_with("glowlayer")) {
                if (const Bitmap* glow = Active(keys.Int("glowlayerpictureindex")))
                    MaskSize(section, key, *mask, glow->Width(), glow->Height(), "the glow picture");
            } else if (key.starts_with("quickbutton")) {
                continue; // shapes the caption's quick buttons, whose size the form decides
            } else if (!skinrect.IsEmpty()) {
                MaskSize(section, key, *mask, skinrect.Width(), skinrect.Height(), "skinrect");
            }
        }
        // Every string key that is not a hint names another description.
        for (const auto& [key, value] : keys.strings)
            if (key.find("hint") == std::string::npos && !value.empty() && !names.count(value))
                Report(section, key, "names '" + value + "', which is no description");
        if (object && inFrame && keys.colors.count("fontcolor") && keys.colors.count("activefontcolor"))
            CaptionContrast(section, keys, skinrect);
    }

    // The text of a piece drawn on the frame: the active colour on the frame picture, the inactive
    // one on the inactive picture (the frame picture when there is none).
    void CaptionContrast(const std::string& section, const KeyCollector& keys, const TRect& skinrect)
    {
        TRect area = keys.RectOf("textrect");
        area = area.IsEmpty() ? skinrect
                              : TRect(skinrect.left + area.left, skinrect.top + area.top,
                                  skinrect.left + area.right, skinrect.top + area.bottom);
        const Bitmap& inactive = s.InactivePicture.IsEmpty() ? s.Picture : s.InactivePicture;
        for (auto [key, pic] : {std::pair<const char*, const Bitmap*> {"activefontcolor", &s.Picture},
                 std::pair<const char*, const Bitmap*> {"fontcolor", &inactive}}) {
            const TRect r = area.Intersected(TRect(0, 0, pic->Width(), pic->Height()));
            if (r.IsEmpty() || IsSystemColor(keys.colors.at(key)))
                continue;
            double sum = 0;
            for (int32_t y = r.top; y < r.bottom; ++y)
                for (int32_t x = r.left; x < r.right; ++x)
                    sum += Luminance(pic->GetPixel(x, y));
            const double back = sum / (double(r.Width()) * r.Height());
            const double text = Luminance(keys.colors.at(key));
            const double ratio = (std::max(back, text) + 0.05) / (std::min(back, text) + 0.05);
            if (ratio < kMinCaptionContrast) {
                char buf[64];
                std::snprintf(buf, sizeof buf, "%.2f", ratio);
                Report(section, key,
                    std::string("contrast ") + buf + ":1 against the caption picture (at least "
                        + std::to_string(int(kMinCaptionContrast)) + ":1 needed)");
            }
        }
    }
};

} // namespace

int Lint(const std::vector<std::string>& args)
{
    if (args.size() != 1)
        return Fail("usage: zpskin lint PACKAGE.skn|DESCRIPTION_FILE");
    const std::string& path = args[0];
    // No forms here: the broadcast goes nowhere.
    SetSkinDataBroadcastTargets([] { return std::vector<TzpBroadcastTarget> {}; });
    std::vector<std::string> findings;
    try {
        TzpCompressedStoredSkin stored(nullptr);
        if (path.ends_with(".skn"))
            stored.LoadFromCompressedFile(path);
        else
            stored.LoadFromDescriptionFile(path);
        if (stored.IsEmpty())
            return Fail(
                path + ": no skin (an empty or newer package, or a description without its sections)");
        TzpSkinData data(nullptr);
        data.LoadFromStoredSkin(stored);
        Linter linter(data.Skin());
        linter.Run();
        findings = std::move(linter.findings);
    } catch (const zp::Exception& e) {
        return Fail(e.what());
    }
    for (const std::string& f : findings)
        std::printf("%s\n", f.c_str());
    if (!findings.empty())
        return 1;
    std::printf("clean\n");
    return 0;
}

} // namespace zpskin
