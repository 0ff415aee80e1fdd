// The menu the form gives its tray icon: Restore, a line and Close. The tray opens it like any
// popup menu (Popup at the pointer); here that goes through the form's skinned popups, and to the
// platform's plain popup when the form has no skin to draw them with.

#include "form/ZephraForm.h"

#include "platform/vcl/Menus.h"
#include "platform/win/Windows.h"

namespace zp {

namespace {

class TzpFormPopupMenu : public TPopupMenu {
public:
    explicit TzpFormPopupMenu(TzpZephraForm& form)
        : TPopupMenu(nullptr)
        , m_form(form)
    {
    }

    void Popup(int x, int y) override
    {
        if (OnPopup)
            OnPopup(this);
        if (!m_form.PopupSkinned(Items(), TRect(x, y, x, y)))
            TPopupMenu::Popup(x, y);
    }

private:
    TzpZephraForm& m_form;
};

} // namespace

TPopupMenu* TzpZephraForm::TrayPopupMenu()
{
    if (m_trayMenu)
        return m_trayMenu.get();
    m_trayMenu = std::make_unique<TzpFormPopupMenu>(*this);
    auto add = [this](const char* name, const std::string& caption, TNotifyEvent click) {
        auto* item = new TMenuItem(nullptr);
        item->SetName(name);
        item->SetCaption(caption);
        item->OnClick = std::move(click);
        m_trayMenu->Items()->Add(item);
        return item;
    };
    add("TRAY_ZPF_RESTORE", SystemMenuText("MI_RESTORECAPTION", "&Restore"),
        [this](TObject*) { RestoreFromTray(); });
    add("", "-", nullptr);
    TMenuItem* close = add(
        "TRAY_ZPF_CLOSE", SystemMenuText("MI_CLOSECAPTION", "&Close"), [this](TObject*) { CloseForm(); });
    const bool mdiChild = m_form->FormStyle() == fsMDIChild;
    close->SetShortCut(ShortCut(VK_F4, mdiChild ? TShiftState {ssCtrl} : TShiftState {ssAlt}));
    return m_trayMenu.get();
}

} // namespace zp
