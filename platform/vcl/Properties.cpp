/*
 * Implements the run-time property queries, a class registry that ignores letter case, lookup of
 * colours by name, and a generic copier of published properties. TPropertyInfo decides read-only
 * and default status by kind, choosing which accessor counts for each kind. TClassInfo walks the
 * parent chain for ancestry and matches names with SameText. RegisterClass and FindClass share one
 * map keyed by the upper-cased class name. AssignPublishedProperties works from dest's property
 * list, looks each property up in source's class, and dispatches by kind.
 */
#include "platform/vcl/Properties.h"

#include "platform/base/Stream.h"
#include "platform/base/StringList.h"
#include "platform/base/Strings.h"
#include "platform/vcl/Collection.h"
#include "platform/vcl/Component.h"

#include <map>

namespace zp {

// --- TPropertyInfo / TClassInfo ----------------------------------------------------------------------

bool TPropertyInfo::IsReadOnly() const
{
    // A property is read-only when the setter its kind uses is missing; for Binary, readBinary
    // plays the setter's role. The default branch covers Integer, Boolean, Enumeration, Set and
    // Color, which all go through setOrdinal.
    switch (kind) {
    case TPropertyKind::Float:
        return !setFloat;
    case TPropertyKind::String:
    case TPropertyKind::Event:
        return !setString;
    case TPropertyKind::Component:
        return !setComponent;
    case TPropertyKind::Binary:
        return !readBinary;
    case TPropertyKind::Object:
    case TPropertyKind::Collection:
    case TPropertyKind::Strings:
        return false; // changed in place
    default:
        return !setOrdinal;
    }
}

bool TPropertyInfo::IsDefault(const TPersistent& instance) const
{
    // After NoDefault, hasDefault is false, so Float, String, Event and ordinal kinds never count
    // as default and are always written. Component, Object, Collection and Strings ignore
    // hasDefault and count as default only when empty or null.
    switch (kind) {
    case TPropertyKind::Float:
        return hasDefault && getFloat(instance) == defaultFloat;
    case TPropertyKind::String:
    case TPropertyKind::Event:
        return hasDefault && getString(instance) == defaultString;
    case TPropertyKind::Component:
        return getComponent(instance) == nullptr;
    case TPropertyKind::Binary:
        // A null hasData gives false here, so the value is always written; when hasData returns
        // false, the property counts as default and is left out.
        return hasData && !hasData(instance);
    case TPropertyKind::Object: // the writer looks inside
        return getObject(instance) == nullptr;
    case TPropertyKind::Collection: {
        // The dynamic_cast yields null when the object is not a TCollection, which is treated like
        // a missing object: default.
        auto* c = dynamic_cast<TCollection*>(getObject(instance));
        return !c || c->Count() == 0;
    }
    case TPropertyKind::Strings: {
        TStrings* s = getStrings(instance);
        return !s || s->Count() == 0;
    }
    default:
        return hasDefault && getOrdinal(instance) == defaultOrdinal;
    }
}

bool TClassInfo::InheritsFrom(const TClassInfo& other) const
{
    // The walk starts at this class, so every class inherits from itself; it ends when parent is
    // null.
    for (const TClassInfo* c = this; c; c = c->parent)
        if (c == &other)
            return true;
    return false;
}

const TPropertyInfo* TClassInfo::FindProperty(std::string_view propertyName) const
{
    // A linear scan in declaration order; the first name that matches without regard to case wins.
    for (const TPropertyInfo& p : properties)
        if (SameText(p.name, propertyName))
            return &p;
    return nullptr;
}

const TClassInfo* TClassInfo::FindAncestor(std::string_view className) const
{
    // Includes this class itself, so looking up a class's own name returns its own info.
    for (const TClassInfo* c = this; c; c = c->parent)
        if (SameText(c->name, className))
            return c;
    return nullptr;
}

// --- class registry ----------------------------------------------------------------------------------

namespace {

std::map<std::string, TRegisteredClass>& Registry()
{
    // A function-local static is built on first use, so RegisterClass works even when called
    // during another file's static initialisation.
    static std::map<std::string, TRegisteredClass> registry;
    return registry;
}

} // namespace

void RegisterClass(const TClassInfo& info, TComponentFactory factory)
{
    // The key is upper-cased so that lookups ignore case; assigning through operator[] overwrites
    // any earlier entry with the same name. Only the address of info is kept, so info must outlive
    // the registry, as a StaticClass function static does.
    Registry()[UpperCase(info.name)] = TRegisteredClass {&info, std::move(factory)};
}

const TRegisteredClass* FindClass(std::string_view className)
{
    auto& registry = Registry();
    // Uses the same upper-casing as RegisterClass, so "tscreen" finds an entry registered as
    // "TScreen". The returned pointer refers into the map and stays valid when other names are
    // inserted.
    auto it = registry.find(UpperCase(className));
    return it == registry.end() ? nullptr : &it->second;
}

// --- colours -------------------------------------------------------------------------------------------

namespace {

struct ColorName {
    TColor color;
    const char* name;
};

constexpr ColorName kColorNames[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {0x008080, "clOlive"},
    {clNavy, "clNavy"},
    {0x800080, "clPurple"},
    {0x808000, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {0xC0DCC0, "clMoneyGreen"},
    {0xF0CAA6, "clSkyBlue"},
    {0xF0FBFF, "clCream"},
    {0xA4A0A0, "clMedGray"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
    {SystemColor(COLOR_SCROLLBAR), "clScrollBar"},
    {SystemColor(COLOR_BACKGROUND), "clBackground"},
    {SystemColor(COLOR_ACTIVECAPTION), "clActiveCaption"},
    {SystemColor(COLOR_INACTIVECAPTION), "clInactiveCaption"},
    {SystemColor(COLOR_MENU), "clMenu"},
    {SystemColor(COLOR_WINDOW), "clWindow"},
    {SystemColor(COLOR_WINDOWFRAME), "clWindowFrame"},
    {SystemColor(COLOR_MENUTEXT), "clMenuText"},
    {SystemColor(COLOR_WINDOWTEXT), "clWindowText"},
    {SystemColor(COLOR_CAPTIONTEXT), "clCaptionText"},
    {SystemColor(COLOR_ACTIVEBORDER), "clActiveBorder"},
    {SystemColor(COLOR_INACTIVEBORDER), "clInactiveBorder"},
    {SystemColor(COLOR_APPWORKSPACE), "clAppWorkSpace"},
    {SystemColor(COLOR_HIGHLIGHT), "clHighlight"},
    {SystemColor(COLOR_HIGHLIGHTTEXT), "clHighlightText"},
    {SystemColor(COLOR_BTNFACE), "clBtnFace"},
    {SystemColor(COLOR_BTNSHADOW), "clBtnShadow"},
    {SystemColor(COLOR_GRAYTEXT), "clGrayText"},
    {SystemColor(COLOR_BTNTEXT), "clBtnText"},
    {SystemColor(COLOR_INACTIVECAPTIONTEXT), "clInactiveCaptionText"},
    {SystemColor(COLOR_BTNHIGHLIGHT), "clBtnHighlight"},
    {SystemColor(COLOR_3DDKSHADOW), "cl3DDkShadow"},
    {SystemColor(COLOR_3DLIGHT), "cl3DLight"},
    {SystemColor(COLOR_INFOTEXT), "clInfoText"},
    {SystemColor(COLOR_INFOBK), "clInfoBk"},
    {SystemColor(COLOR_HOTLIGHT), "clHotLight"},
    {SystemColor(COLOR_GRADIENTACTIVECAPTION), "clGradientActiveCaption"},
    {SystemColor(COLOR_GRADIENTINACTIVECAPTION), "clGradientInactiveCaption"},
    {SystemColor(COLOR_MENUHILIGHT), "clMenuHighlight"},
    {SystemColor(COLOR_MENUBAR), "clMenuBar"},
};

} // namespace

bool IdentToColor(std::string_view ident, TColor& color)
{
    // A linear search that ignores case; on no match, color is left untouched.
    for (const ColorName& c : kColorNames)
        if (SameText(c.name, ident)) {
            color = c.color;
            return true;
        }
    return false;
}

std::string ColorToIdent(TColor color)
{
    // Matches the exact value; when several entries share a value, the first in table order
    // supplies the name.
    for (const ColorName& c : kColorNames)
        if (c.color == color)
            return c.name;
    return {};
}

// --- copying ---------------------------------------------------------------------------------------------

void AssignPublishedProperties(TPersistent& dest, const TPersistent& source)
{
    const TClassInfo& sourceClass = source.ClassType();
    for (const TPropertyInfo& p : dest.ClassType().properties) {
        const TPropertyInfo* q = sourceClass.FindProperty(p.name);
        // Skipped when the source lacks the name, the kinds differ, or dest cannot be set. Object,
        // Collection and Strings are never read-only, so they always reach the switch.
        if (!q || q->kind != p.kind || p.IsReadOnly())
            continue;
        switch (p.kind) {
        case TPropertyKind::Float:
            p.setFloat(dest, q->getFloat(source));
            break;
        case TPropertyKind::String:
        case TPropertyKind::Event:
            p.setString(dest, q->getString(source));
            break;
        case TPropertyKind::Component: {
            TComponent* target = q->getComponent(source);
            // A null source reference is copied as a clearing. A target not of dest's required
            // class is skipped, leaving dest's old reference in place.
            if (!target || target->InheritsFrom(p.referenceClass()))
                p.setComponent(dest, target);
            break;
        }
        case TPropertyKind::Binary: {
            // The source writes into a temporary stream, which is rewound to 0 so the reader
            // starts at the first byte, and dest then reads it.
            TMemoryStream bytes;
            q->writeBinary(source, bytes);
            bytes.SetPosition(0);
            p.readBinary(dest, bytes);
            break;
        }
        case TPropertyKind::Object:
        case TPropertyKind::Collection: {
            TPersistent* to = p.getObject(dest);
            TPersistent* from = q->getObject(source);
            // Both objects must exist; the to != from test avoids assigning an object to itself
            // when both instances share one owned object. A nested Object is copied property by
            // property through recursion, a Collection through its own Assign.
            if (to && from && to != from) {
                if (p.kind == TPropertyKind::Collection)
                    to->Assign(*from);
                else
                    AssignPublishedProperties(*to, *from);
            }
            break;
        }
        case TPropertyKind::Strings: {
            TStrings* to = p.getStrings(dest);
            TStrings* from = q->getStrings(source);
            if (to && from && to != from)
                to->Assign(*from);
            break;
        }
        default:
            // Ordinal kinds are copied as the raw int64 value, which setOrdinal converts back with
            // FromOrdinal; the Integer range is not checked here.
            p.setOrdinal(dest, q->getOrdinal(source));
            break;
        }
    }
}

} // namespace zp
