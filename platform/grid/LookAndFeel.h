#pragma once
// TcxLookAndFeel: which painter a control of the grid suite draws with. A SkinName that names a
// registered painter wins; otherwise (or with NativeStyle, which our platform draws as Standard)
// the base painter of Kind. The painter is looked up at every paint, so one registered later, or
// replaced, is used from the next paint on.

#include "platform/grid/PaintersManager.h"
#include "platform/vcl/Persistent.h"
#include "platform/vcl/Properties.h"

#include <functional>
#include <string>

namespace zp {

class TcxLookAndFeel : public TPersistent {
    ZP_CLASS(TcxLookAndFeel, TPersistent)
public:
    TcxLookAndFeelKind Kind() const { return m_kind; }
    void SetKind(TcxLookAndFeelKind kind);
    const std::string& SkinName() const { return m_skinName; }
    void SetSkinName(const std::string& name);
    bool NativeStyle() const { return m_nativeStyle; }
    void SetNativeStyle(bool value);

    TcxCustomLookAndFeelPainter& Painter() const;

    // Called after every change of a setting.
    std::function<void()> OnChanged;

    static void DefineClassProperties(TPropertyTable<TcxLookAndFeel>& p);

private:
    void Changed();

    TcxLookAndFeelKind m_kind = lfStandard;
    std::string m_skinName;
    bool m_nativeStyle = false;
};

} // namespace zp
