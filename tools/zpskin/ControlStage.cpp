// Engine controls on the headless screen for zpskin control and the preview sheet.

#include "ControlStage.h"

#include "controls/zpSkinBoxCtrls.h"
#include "controls/zpSkinCtrls.h"
#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/base/Exceptions.h"
#include "platform/vcl/Forms.h"
#include "platform/win/Windows.h"
#include "skin/SkinControls.h"
#include "skin/zpSkinData.h"

#include <algorithm>

namespace zpskin {

using namespace zp;

namespace {

// Largest side a shot may request; the form is made kMaxSide + 80 on each side so a control of
// that size placed at (8, 8) fits.
constexpr int kMaxSide = 2048;

bool Known(const std::vector<std::string>& list, const std::string& s)
{
    return std::find(list.begin(), list.end(), s) != list.end();
}

} // namespace

const std::vector<std::string>& ControlClasses()
{
    static const std::vector<std::string> list {
        "button", "checkbox", "radiobox", "listbox", "hscrollbar", "vscrollbar", "label"};
    return list;
}

const std::vector<std::string>& ControlStateNames()
{
    static const std::vector<std::string> list {
        "normal", "hot", "pressed", "focused", "disabled", "checked", "grayed"};
    return list;
}

// Every class but label uses a description named after the class; labels use "stdlabel".
std::string DefaultDescriptionName(const std::string& cls) { return cls == "label" ? "stdlabel" : cls; }

struct ControlStage::Impl {
    headless::HeadlessScreen screen;
    TForm* form = nullptr;
    TzpSkinData* skin = nullptr;
    // Application->Reset runs in the destructor body, so before the headless screen member is
    // destroyed.
    ~Impl() { Application->Reset(); }
    // Sixty steps of 10 on the screen clock, a total advance of 600, with messages processed after
    // each, so timers, morphs and animations started by the last change can finish.
    void Settle()
    {
        for (int i = 0; i < 60; ++i) {
            screen.Clock().Advance(10);
            ProcessMessages();
        }
    }
};

ControlStage::ControlStage(const std::string& package)
    : m(std::make_unique<Impl>())
{
    TzpCompressedStoredSkin stored(nullptr);
    stored.LoadFromCompressedFile(package);
    m->form = Application->CreateForm<TForm>();
    m->form->SetBounds(40, 40, kMaxSide + 80, kMaxSide + 80);
    m->skin = new TzpSkinData(m->form);
    m->skin->LoadFromStoredSkin(stored);
    // A package that yields no skin is refused here, before the form is shown or any control is
    // made.
    if (m->skin->Empty())
        throw EInvalidOperation(package + ": the package holds no skin");
    m->form->Show();
    m->Settle();
}

ControlStage::~ControlStage() = default;

Bitmap ControlStage::Shoot(const ControlShot& s)
{
    if (!Known(ControlClasses(), s.cls))
        throw EConvertError("unknown control class '" + s.cls + "'");
    for (const std::string& state : s.states)
        if (!Known(ControlStateNames(), state))
            throw EConvertError("unknown state '" + state + "'");
    // Zero is accepted and means the description's or control's own size; negative sides and sides
    // over kMaxSide are refused.
    if (s.width < 0 || s.height < 0 || s.width > kMaxSide || s.height > kMaxSide)
        throw EConvertError("size out of range 1 to " + std::to_string(kMaxSide));
    const std::string name = s.name.empty() ? DefaultDescriptionName(s.cls) : s.name;
    const int index = m->skin->FindSkinControl(name);
    if (index < 0)
        throw EInvalidOperation("the skin has no control description '" + name + "'");
    const TRect own = m->skin->SkinControls()[size_t(index)]->skinrect;
    auto has = [&](const char* state) { return Known(s.states, state); };

    // The controls are the form's children; each shot starts from a form without them.
    std::unique_ptr<TControl> control;
    // Typed views of the one control made below; at most one is set, and later steps test them to
    // apply class-specific states.
    TzpSkinButton* button = nullptr;
    TzpSkinCheckRadioBox* box = nullptr;
    TzpSkinListBox* list = nullptr;
    TzpSkinScrollBar* bar = nullptr;
    if (s.cls == "button") {
        control.reset(button = new TzpSkinButton(nullptr));
        button->SetCaption(s.caption);
    } else if (s.cls == "checkbox" || s.cls == "radiobox") {
        control.reset(box = new TzpSkinCheckRadioBox(nullptr));
        box->SetRadio(s.cls == "radiobox");
        box->SetCaption(s.caption);
        box->SetFlat(false);
    } else if (s.cls == "listbox") {
        control.reset(list = new TzpSkinListBox(nullptr));
        // A negative count gives four items, "Item 1" to "Item 4"; zero gives an empty list.
        const int n = s.items < 0 ? 4 : s.items;
        for (int i = 0; i < n; ++i)
            list->Items()->Add("Item " + std::to_string(i + 1));
    } else if (s.cls == "hscrollbar" || s.cls == "vscrollbar") {
        control.reset(bar = new TzpSkinScrollBar(nullptr));
        bar->SetKind(s.cls == "vscrollbar" ? sbVertical : sbHorizontal);
        // A negative position is replaced by 50.
        bar->SetPosition(s.position < 0 ? 50 : s.position);
    } else {
        auto* label = new TzpSkinStdLabel(nullptr);
        control.reset(label);
        label->SetCaption(s.caption.empty() ? "Label" : s.caption);
        label->SetSkinDataName(name);
        label->SetParent(m->form);
        label->SetSkinData(m->skin);
        // With one side given, the other keeps the label's current size; with neither, only the
        // position is set and auto size is left unchanged.
        if (s.width > 0 || s.height > 0) {
            label->SetAutoSize(false);
            label->SetBounds(
                8, 8, s.width > 0 ? s.width : label->Width(), s.height > 0 ? s.height : label->Height());
        } else {
            label->SetLeft(8);
            label->SetTop(8);
        }
        label->SetEnabled(!has("disabled"));
    }
    if (auto* c = dynamic_cast<TzpSkinControl*>(control.get())) {
        c->SetSkinDataName(name);
        // Each side is the requested one if positive, else the description's skinrect size, else
        // the control's current size: a 0x0 request on a 75x23 skinrect gives 75x23.
        const int w = s.width > 0 ? s.width : own.IsEmpty() ? c->Width() : own.Width();
        const int h = s.height > 0 ? s.height : own.IsEmpty() ? c->Height() : own.Height();
        c->SetBounds(8, 8, w, h);
        c->SetParent(m->form);
        c->SetSkinData(m->skin);
        // "checked" selects the first item of a list box, holds a button down and checks a check
        // or radio box.
        if (list && has("checked"))
            list->SetItemIndex(0);
        if (has("checked")) {
            if (button)
                button->SetDown(true);
            if (box)
                box->SetChecked(true);
        }
        // Grayed applies only to check and radio boxes, and AllowGrayed is switched on before the
        // state is set.
        if (box && has("grayed")) {
            box->SetAllowGrayed(true);
            box->SetState(cbGrayed);
        }
        // Focus goes to the inner list of a list box and to the control otherwise; a scroll bar is
        // first allowed to take focus.
        if (has("focused")) {
            if (bar)
                bar->SetCanFocused(true);
            if (list)
                list->ListBox()->SetFocus();
            else
                c->SetFocus();
        }
        if (has("disabled"))
            c->SetEnabled(false);
    }
    m->Settle();
    // The shot covers the control's outer width and height, starting at its client origin on the
    // screen.
    const TRect where = TRect::FromSize(
        control->ClientOrigin().x, control->ClientOrigin().y, control->Width(), control->Height());
    const TPoint centre(where.left + where.Width() / 2, where.top + where.Height() / 2);
    // Hot and pressed come from pointer input at the control's centre, after the first settle has
    // put the control in place.
    if (has("hot") || has("pressed"))
        m->screen.MoveTo(centre);
    if (has("pressed"))
        m->screen.Press(centre);
    m->Settle(); // morphs and animations run to their end
    const Bitmap all = m->screen.Capture();
    // Copies the control's area out of the whole screen capture pixel by pixel into a Bgr24
    // picture.
    Bitmap out(where.Width(), where.Height(), PixelFormat::Bgr24);
    for (int y = 0; y < where.Height(); ++y)
        for (int x = 0; x < where.Width(); ++x)
            out.SetPixel(x, y, all.GetPixel(where.left + x, where.top + y));
    // Releasing the press, moving the pointer to (1, 1) and settling again lets the next shot on
    // this stage start without hover or press.
    if (has("pressed"))
        m->screen.Release({1, 1});
    m->screen.MoveTo({1, 1});
    m->Settle();
    return out;
}

} // namespace zpskin
