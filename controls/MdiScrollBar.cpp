// The skinned scroll bars of an MDI main form: the form (a layer below) makes them through the
// factory installed here when the controls are registered.

#include "form/mdi/MdiScrollBar.h"
#include "controls/SkinScrollBar.h"
#include "controls/zpSkinCtrls.h"

namespace zp {

namespace {

class TzpMdiSkinScrollBar final : public TzpMdiScrollBar {
public:
    explicit TzpMdiSkinScrollBar(const TzpMdiScrollBarInit& init)
        : m_bar(std::make_unique<TzpSkinScrollBar>(nullptr))
    {
        m_bar->SetVisible(false);
        m_bar->SetKind(init.vertical ? sbVertical : sbHorizontal);
        // The kind picks its description only while designed: named here.
        m_bar->SetSkinDataName(init.vertical ? "vscrollbar" : "hscrollbar");
        m_bar->SetSmallChange(init.smallChange);
        if (init.vertical)
            m_bar->SetWidth(init.thickness);
        else
            m_bar->SetHeight(init.thickness);
        m_bar->OnChange = [bar = m_bar.get(), onChange = init.onChange](TObject*) {
            if (onChange)
                onChange(bar->Position());
        };
        m_bar->SetParent(init.parent);
    }

    TWinControl* Control() override { return m_bar.get(); }
    void SetSkinData(TzpSkinData* skinData) override { m_bar->SetSkinData(skinData); }
    void SetParams(int min, int max, int page, int position) override
    {
        m_bar->SetLargeChange(std::max(1, page));
        m_bar->SetParams(min, max, page, position);
    }
    int Position() const override { return m_bar->Position(); }

private:
    std::unique_ptr<TzpSkinScrollBar> m_bar;
};

} // namespace

void InstallMdiScrollBars()
{
    SetMdiScrollBarFactory([](const TzpMdiScrollBarInit& init) -> std::unique_ptr<TzpMdiScrollBar> {
        return std::make_unique<TzpMdiSkinScrollBar>(init);
    });
}

} // namespace zp
