/*
 * Holds the three settings that choose a painter, and reports each real change of them through
 * OnChanged. Painter() resolves the painter from the manager on every call, in this order: a
 * registered skin name, then Standard under NativeStyle, then Kind.
 */
#include "platform/grid/LookAndFeel.h"

namespace zp {

void TcxLookAndFeel::SetKind(TcxLookAndFeelKind kind)
{
    // Setting an equal value does not call Changed.
    if (kind != m_kind) {
        m_kind = kind;
        Changed();
    }
}

void TcxLookAndFeel::SetSkinName(const std::string& name)
{
    if (name != m_skinName) {
        m_skinName = name;
        Changed();
    }
}

void TcxLookAndFeel::SetNativeStyle(bool value)
{
    if (value != m_nativeStyle) {
        m_nativeStyle = value;
        Changed();
    }
}

TcxCustomLookAndFeelPainter& TcxLookAndFeel::Painter() const
{
    auto& manager = TcxLookAndFeelPaintersManager::Instance();
    // A skin name that is not registered falls through to the Kind painter.
    if (!m_skinName.empty())
        if (TcxCustomLookAndFeelPainter* p = manager.GetPainter(m_skinName))
            return *p;
    // NativeStyle overrides Kind: lfUltraFlat with NativeStyle set gives the standard painter.
    return manager.GetPainter(m_nativeStyle ? lfStandard : m_kind);
}

void TcxLookAndFeel::Changed()
{
    if (OnChanged)
        OnChanged();
}

void TcxLookAndFeel::DefineClassProperties(TPropertyTable<TcxLookAndFeel>& p)
{
    // Names are listed in enumeration order; the default is lfStandard.
    p.Enumeration("Kind", {"lfFlat", "lfStandard", "lfUltraFlat", "lfOffice11"}, &TcxLookAndFeel::Kind,
        &TcxLookAndFeel::SetKind, lfStandard);
    p.String("SkinName", &TcxLookAndFeel::SkinName, &TcxLookAndFeel::SetSkinName);
    p.Boolean("NativeStyle", &TcxLookAndFeel::NativeStyle, &TcxLookAndFeel::SetNativeStyle, false);
}

} // namespace zp
