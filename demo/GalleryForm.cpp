/*
 * Builds the gallery's first form. The constructor reads the compiled-in resource for the skinned
 * form, the skin data and the skin list, then makes a page control with five pages of the
 * platform's standard controls in code. Only afterwards does it make the adapter, so that the
 * adapter's Loaded step finds every control to skin. The adapter is kept in m_adapter and can be
 * freed and made again with Ctrl+A, and F2 steps the skin data through the list. A button opens
 * the single engine form with the same skin index. The destructor frees the adapter before the
 * skinned form, while the controls still exist.
 */
#include "demo/GalleryForm.h"

#include "adapter/zpaAdapter.h"
#include "controls/zpSkinCtrls.h"
#include "demo/GalleryEngineForm.h"
#include "form/ZephraForm.h"
#include "platform/comctrls/ComCtrls.h"
#include "platform/comctrls/CoolBar.h"
#include "platform/comctrls/DateTimePicker.h"
#include "platform/comctrls/ListView.h"
#include "platform/comctrls/PageControl.h"
#include "platform/comctrls/ProgressBar.h"
#include "platform/comctrls/StatusBar.h"
#include "platform/comctrls/TabControl.h"
#include "platform/comctrls/ToolBar.h"
#include "platform/comctrls/TrackBar.h"
#include "platform/comctrls/TreeView.h"
#include "platform/comctrls/UpDown.h"
#include "platform/stdctrls/BitBtn.h"
#include "platform/stdctrls/CheckBox.h"
#include "platform/stdctrls/CheckListBox.h"
#include "platform/stdctrls/ComboBox.h"
#include "platform/stdctrls/Edit.h"
#include "platform/stdctrls/Grids.h"
#include "platform/stdctrls/GroupBox.h"
#include "platform/stdctrls/Label.h"
#include "platform/stdctrls/ListBox.h"
#include "platform/stdctrls/Memo.h"
#include "platform/stdctrls/Panel.h"
#include "platform/stdctrls/RadioButton.h"
#include "platform/stdctrls/RadioGroup.h"
#include "platform/stdctrls/RichEdit.h"
#include "platform/stdctrls/ScrollBox.h"
#include "platform/stdctrls/SpeedButton.h"
#include "platform/stdctrls/SpinEdit.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/vcl/Menus.h"
#include "platform/win/Constants.h"
#include "platform/win/Windows.h"
#include "skin/zpSkinData.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace zp {

namespace resources {
// The text of Gallery.zfm, compiled into the program and read by the constructor.
extern const std::string_view GalleryZfm;
} // namespace resources

namespace {

// Makes a named control on parent at the given bounds, with a caption when one is given.
template<class T>
T* Place(
    TComponent* owner, TWinControl* parent, const char* name, TRect bounds, const char* caption = nullptr)
{
    auto* c = new T(owner);
    // The name is set first, then the parent, then the bounds, which Place takes as a rectangle
    // and passes on as left, top, width and height.
    c->SetName(name);
    c->SetParent(parent);
    c->SetBounds(bounds.left, bounds.top, bounds.Width(), bounds.Height());
    // A null caption leaves the control's own default caption.
    if (caption)
        c->SetCaption(caption);
    return c;
}

// Converts position and size to edges: At(8, 8, 100, 25) is left 8, top 8, right 108, bottom 33.
TRect At(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }

void AddLines(TStrings* strings, const char* prefix, int count)
{
    // Lines are numbered from 1: AddLines(s, "Choice", 3) adds Choice 1, Choice 2 and Choice 3.
    for (int i = 1; i <= count; ++i)
        strings->Add(std::string(prefix) + " " + std::to_string(i));
}

} // namespace

TGalleryForm::TGalleryForm(TComponent* owner)
    : TForm(owner)
{
    RegisterClass<TzpZephraForm>();
    RegisterClass<TzpSkinData>();
    RegisterClass<TzpCompressedSkinList>();
    RegisterStdControls();
    RegisterCommonControls();
    // The automation tree tells the skin in force; the engine's controls would register this,
    // but the gallery has none of them.
    RegisterSkinUiDescribers();
    // The classes are registered before the resource is read, since the reader makes its
    // components by class.
    ReadResource(resources::GalleryZfm, "Gallery.zfm");
    // A component missing from the resource, or of another class, leaves its field null; NextSkin
    // and OpenEngineForm check for that.
    zpZephraForm1 = dynamic_cast<TzpZephraForm*>(FindComponent("zpZephraForm1"));
    zpSkinData1 = dynamic_cast<TzpSkinData*>(FindComponent("zpSkinData1"));
    zpCompressedSkinList1 = dynamic_cast<TzpCompressedSkinList*>(FindComponent("zpCompressedSkinList1"));

    // With key preview on, the form's key handler sees F2 and Ctrl+A before the focused control
    // does.
    SetKeyPreview(true);
    OnKeyDown = [this](TObject* sender, WORD& key, TShiftState shift) { FormKeyDown(sender, key, shift); };

    PageControl1 = Place<TPageControl>(this, this, "PageControl1", At(8, 8, 624, 400));
    // Anchored on all four sides, the page control grows and shrinks with the form.
    PageControl1->SetAnchors({akLeft, akTop, akRight, akBottom});
    // The pages are added in this order, so their indexes run from 0 for Buttons to 4 for Bars;
    // ShowPage and PageCount work with these indexes.
    FillButtonsPage(AddPage("ButtonsPage", "Buttons"));
    FillTextPage(AddPage("TextPage", "Text"));
    FillListsPage(AddPage("ListsPage", "Lists"));
    FillViewsPage(AddPage("ViewsPage", "Views"));
    FillBarsPage(AddPage("BarsPage", "Bars"));
    PageControl1->SetActivePageIndex(0);

    // Made last, after every page is filled, so the adapter collects the whole form.
    MakeAdapter();
}

TGalleryForm::~TGalleryForm()
{
    // The adapter gives the controls back while they are all still there; the skinned frame and
    // its border windows go before the form's window.
    delete m_adapter;
    m_adapter = nullptr;
    delete zpZephraForm1;
}

TTabSheet* TGalleryForm::AddPage(const char* name, const char* caption)
{
    auto* page = new TTabSheet(this);
    page->SetName(name);
    // Setting the page control makes the sheet one of its pages, after those already there.
    page->SetPageControl(PageControl1);
    page->SetCaption(caption);
    return page;
}

void TGalleryForm::FillButtonsPage(TTabSheet* p)
{
    Place<TButton>(this, p, "Button1", At(8, 8, 100, 25), "Button");
    Place<TButton>(this, p, "Button2", At(116, 8, 100, 25), "Disabled")->SetEnabled(false);
    // A bit button's kind gives it its own caption, so none is passed here.
    Place<TBitBtn>(this, p, "BitBtn1", At(224, 8, 100, 25))->SetKind(bkOK);
    auto* bit = Place<TBitBtn>(this, p, "BitBtn2", At(332, 8, 100, 25));
    bit->SetKind(bkCancel);
    bit->SetEnabled(false);

    const char* speed[] = {"Left", "Centre", "Right"};
    for (int i = 0; i < 3; ++i) {
        auto* b = Place<TSpeedButton>(
            this, p, ("SpeedButton" + std::to_string(i + 1)).c_str(), At(8 + i * 60, 44, 58, 25), speed[i]);
        // Group index 1 ties the three speed buttons together so that only one is down, and the
        // first starts down.
        b->SetGroupIndex(1);
        b->SetDown(i == 0);
    }
    Place<TSpeedButton>(this, p, "SpeedButton4", At(196, 44, 70, 25), "Disabled")->SetEnabled(false);

    Place<TCheckBox>(this, p, "CheckBox1", At(8, 84, 140, 20), "Checked")->SetChecked(true);
    Place<TCheckBox>(this, p, "CheckBox2", At(8, 108, 140, 20), "Unchecked");
    auto* grayed = Place<TCheckBox>(this, p, "CheckBox3", At(8, 132, 140, 20), "Grayed");
    // The third state is allowed before the box is put into it.
    grayed->SetAllowGrayed(true);
    grayed->SetState(cbGrayed);
    auto* off = Place<TCheckBox>(this, p, "CheckBox4", At(8, 156, 140, 20), "Disabled, checked");
    off->SetChecked(true);
    off->SetEnabled(false);

    // The three radio buttons on the page share their parent, while RadioButton4 inside the group
    // box has another, so both it and RadioButton1 start checked.
    Place<TRadioButton>(this, p, "RadioButton1", At(160, 84, 140, 20), "Chosen")->SetChecked(true);
    Place<TRadioButton>(this, p, "RadioButton2", At(160, 108, 140, 20), "Not chosen");
    Place<TRadioButton>(this, p, "RadioButton3", At(160, 132, 140, 20), "Disabled")->SetEnabled(false);

    auto* group = Place<TGroupBox>(this, p, "GroupBox1", At(320, 80, 180, 90), "Group box");
    Place<TRadioButton>(this, group, "RadioButton4", At(12, 24, 150, 20), "In a group")->SetChecked(true);
    Place<TCheckBox>(this, group, "CheckBox5", At(12, 52, 150, 20), "Check in a group");

    auto* radios = Place<TRadioGroup>(this, p, "RadioGroup1", At(8, 190, 200, 110), "Radio group");
    AddLines(radios->Items(), "Choice", 3);
    // Index 1 selects the second line, Choice 2.
    radios->SetItemIndex(1);

    auto* panel = Place<TPanel>(this, p, "Panel1", At(224, 190, 276, 110), "Panel");
    Place<TButton>(this, panel, "Button3", At(12, 70, 100, 25), "On a panel");
    Place<TLabel>(
        this, p, "Label1", At(8, 320, 300, 16), "A label: Ctrl+A frees the adapter, F2 the next skin");
    // Clicking it opens the engine form, or shows it again if it exists.
    Place<TButton>(this, p, "EngineButton", At(340, 316, 160, 25), "Engine controls...")->OnClick
        = [this](TObject*) { OpenEngineForm(); };
}

void TGalleryForm::FillTextPage(TTabSheet* p)
{
    Place<TEdit>(this, p, "Edit1", At(8, 8, 200, 22))->SetText("Focused edit");
    auto* off = Place<TEdit>(this, p, "Edit2", At(8, 38, 200, 22));
    off->SetText("Disabled edit");
    off->SetEnabled(false);
    Place<TSpinEdit>(this, p, "SpinEdit1", At(8, 68, 100, 22))->SetValue(42);

    auto* upDownEdit = Place<TEdit>(this, p, "Edit3", At(120, 68, 70, 22));
    // The up-down sits right of its edit and is as high as it; its position is set last, after the
    // range and the associate.
    auto* upDown = Place<TUpDown>(this, p, "UpDown1", At(190, 68, 17, 22));
    upDown->SetMax(100);
    upDown->SetAssociate(upDownEdit);
    upDown->SetPosition(7);

    Place<TLabel>(this, p, "Label2", At(8, 100, 200, 16), "Memo, scrolled:");
    auto* memo = Place<TMemo>(this, p, "Memo1", At(8, 118, 280, 140));
    memo->SetScrollBars(ssVertical);
    AddLines(memo->Lines(), "Memo line", 40);
    // Five line-down scroll messages move the memo's first visible line down by five, so it is
    // seen scrolled.
    for (int i = 0; i < 5; ++i)
        SendMessage(memo->Handle(), WM_VSCROLL, SB_LINEDOWN, 0);

    Place<TLabel>(this, p, "Label3", At(300, 100, 200, 16), "Rich edit:");
    auto* rich = Place<TRichEdit>(this, p, "RichEdit1", At(300, 118, 300, 140));
    rich->SetScrollBars(ssBoth);
    AddLines(rich->Lines(), "Rich text paragraph", 20);

    auto* memoOff = Place<TMemo>(this, p, "Memo2", At(8, 270, 280, 80));
    AddLines(memoOff->Lines(), "Disabled memo", 3);
    // It is disabled after its lines are added, to show text in the disabled look.
    memoOff->SetEnabled(false);
}

void TGalleryForm::FillListsPage(TTabSheet* p)
{
    auto* list = Place<TListBox>(this, p, "ListBox1", At(8, 8, 180, 150));
    AddLines(list->Items(), "List item", 30);
    // Index 6 selects List item 7, and top index 4 puts List item 5 at the top, so the list is
    // shown scrolled.
    list->SetItemIndex(6);
    list->SetTopIndex(4);

    auto* checks = Place<TCheckListBox>(this, p, "CheckListBox1", At(200, 8, 180, 150));
    AddLines(checks->Items(), "Option", 12);
    // Indexes 0 and 2 check Option 1 and Option 3.
    checks->SetChecked(0, true);
    checks->SetChecked(2, true);

    auto* combo = Place<TComboBox>(this, p, "ComboBox1", At(392, 8, 200, 22));
    AddLines(combo->Items(), "Choice", 20);
    combo->SetItemIndex(2);
    auto* pick = Place<TComboBox>(this, p, "ComboBox2", At(392, 40, 200, 22));
    // The drop-down list style lets the text only be one of the items.
    pick->SetStyle(csDropDownList);
    AddLines(pick->Items(), "Fixed choice", 5);
    pick->SetItemIndex(0);
    auto* comboOff = Place<TComboBox>(this, p, "ComboBox3", At(392, 72, 200, 22));
    AddLines(comboOff->Items(), "Disabled", 2);
    comboOff->SetItemIndex(0);
    comboOff->SetEnabled(false);

    auto* grid = Place<TStringGrid>(this, p, "StringGrid1", At(8, 170, 372, 190));
    grid->SetColCount(8);
    grid->SetRowCount(30);
    for (int r = 0; r < 30; ++r)
        for (int c = 0; c < 8; ++c)
            grid->SetCells(c, r, r == 0 ? "Col " + std::to_string(c) : std::to_string(r * c));

    auto* box = Place<TScrollBox>(this, p, "ScrollBox1", At(392, 110, 210, 250));
    for (int i = 0; i < 8; ++i)
        Place<TCheckBox>(this, box, ("BoxCheck" + std::to_string(i + 1)).c_str(), At(8, 8 + i * 60, 150, 20),
            ("Scrolled check " + std::to_string(i + 1)).c_str());
}

void TGalleryForm::FillViewsPage(TTabSheet* p)
{
    auto* tree = Place<TTreeView>(this, p, "TreeView1", At(8, 8, 200, 240));
    for (int i = 1; i <= 6; ++i) {
        TTreeNode* node = tree->Items()->Add(nullptr, "Folder " + std::to_string(i));
        for (int j = 1; j <= 4; ++j)
            tree->Items()->AddChild(node, "Entry " + std::to_string(i) + "." + std::to_string(j));
        // Only the first three folders are expanded; the other three show collapsed with their
        // four entries hidden.
        node->SetExpanded(i <= 3);
    }

    auto* view = Place<TListView>(this, p, "ListView1", At(220, 8, 380, 160));
    view->SetViewStyle(vsReport);
    const char* columns[] = {"Name", "Size", "Kind"};
    for (const char* c : columns) {
        TListColumn* column = view->Columns()->Add();
        column->SetCaption(c);
        // Three columns of 110 pixels take 330 of the view's 380.
        column->SetWidth(110);
    }
    for (int i = 1; i <= 20; ++i) {
        TListItem* item = view->Items()->Add();
        item->SetCaption("File " + std::to_string(i));
        // Sizes run 3 KB, 6 KB and so on, and odd-numbered files are Text, even ones Picture.
        item->SubItems()->Add(std::to_string(i * 3) + " KB");
        item->SubItems()->Add(i % 2 ? "Text" : "Picture");
    }
    // Index 1 selects File 2.
    view->SetItemIndex(1);

    auto* tabs = Place<TTabControl>(this, p, "TabControl1", At(220, 180, 380, 90));
    tabs->Tabs()->Add("First");
    tabs->Tabs()->Add("Second");
    tabs->Tabs()->Add("Third");
    // Tab index 1 makes Second the current tab.
    tabs->SetTabIndex(1);

    Place<TDateTimePicker>(this, p, "DateTimePicker1", At(8, 260, 200, 22));
    Place<TDateTimePicker>(this, p, "DateTimePicker2", At(8, 290, 200, 22))->SetEnabled(false);
}

void TGalleryForm::FillBarsPage(TTabSheet* p)
{
    auto* progress = Place<TProgressBar>(this, p, "ProgressBar1", At(8, 8, 300, 20));
    progress->SetPosition(60);
    auto* track = Place<TTrackBar>(this, p, "TrackBar1", At(8, 40, 300, 40));
    track->SetMax(10);
    track->SetPosition(3);
    auto* trackOff = Place<TTrackBar>(this, p, "TrackBar2", At(8, 90, 300, 40));
    trackOff->SetMax(10);
    trackOff->SetPosition(7);
    trackOff->SetEnabled(false);

    // The bars sit where they are put, not along the page's top.
    auto* tools = Place<TToolBar>(this, p, "ToolBar1", At(8, 150, 400, 40));
    tools->SetAlign(alNone);
    // Place set these bounds while the bar could still be aligned; giving them again once
    // alignment is off makes them hold.
    tools->SetBounds(8, 150, 400, 40);
    tools->SetShowCaptions(true);
    // Buttons 60 by 36 match the step of 60 used for the buttons' left edges below.
    tools->SetButtonWidth(60);
    tools->SetButtonHeight(36);
    const char* buttons[] = {"Open", "Save", "Bold", "Print"};
    for (int i = 0; i < 4; ++i) {
        auto* b = Place<TToolButton>(
            this, tools, ("ToolButton" + std::to_string(i + 1)).c_str(), At(i * 60, 0, 60, 36), buttons[i]);
        // The third button, Bold, is a check button shown down, and the fourth, Print, is
        // disabled.
        if (i == 2) {
            b->SetStyle(tbsCheck);
            b->SetDown(true);
        }
        b->SetEnabled(i != 3);
    }
    // A drop-down button opens its own menu.
    auto* toolMenu = new TPopupMenu(this);
    toolMenu->SetName("ToolMenu1");
    for (const char* caption : {"Recent", "Templates"}) {
        auto* item = new TMenuItem(toolMenu);
        item->SetCaption(caption);
        // The items belong to the popup menu and are added at its top level.
        toolMenu->Items()->Add(item);
    }
    // The fifth button starts at x 240, right after the four 60-pixel buttons.
    auto* more = Place<TToolButton>(this, tools, "ToolButton5", At(240, 0, 73, 36), "More");
    more->SetStyle(tbsDropDown);
    more->SetDropdownMenu(toolMenu);

    auto* cool = Place<TCoolBar>(this, p, "CoolBar1", At(8, 200, 400, 60));
    cool->SetAlign(alNone);
    cool->SetBounds(8, 200, 400, 60);
    // The edit is made on the cool bar first so the band can take it as its control.
    auto* bandEdit = Place<TEdit>(this, cool, "Edit4", At(0, 0, 150, 22));
    bandEdit->SetText("In a cool bar");
    // The band is added within one update, and the edit becomes the band's control rather than a
    // loose child of the bar.
    cool->Bands()->BeginUpdate();
    TCoolBand* band = cool->Bands()->Add();
    band->SetText("Band");
    band->SetControl(bandEdit);
    cool->Bands()->EndUpdate();

    auto* status = Place<TStatusBar>(this, p, "StatusBar1", At(0, 0, 0, 22));
    // The zero width from At is replaced by the alignment, which stretches the bar along the
    // page's bottom.
    status->SetAlign(alBottom);
    // In one update: a panel added to a bar that has its window is otherwise shown before it
    // is fully made.
    const char* panels[] = {"Ready", "Gallery", "Skinned controls"};
    status->Panels()->BeginUpdate();
    for (const char* text : panels) {
        TStatusPanel* panel = status->Panels()->Add();
        panel->SetText(text);
        panel->SetWidth(150);
    }
    status->Panels()->EndUpdate();
}

void TGalleryForm::MakeAdapter()
{
    // The adapter is made with the form as owner, and m_adapter keeps it for ToggleAdapter and the
    // destructor, which free it.
    auto* adapter = new TzpaMantler(this);
    adapter->SetName("zpaMantler1");
    adapter->SetAdapterType(zpaUseClasses);
    // The class lists are filled and the skin data set before Loaded, since Loaded collects the
    // form and applies that skin.
    adapter->FillDefaultClassLists();
    adapter->SetSkinData(zpSkinData1);
    adapter->Loaded(); // what the form reader does: collect the form, apply the skin
    m_adapter = adapter;
}

void TGalleryForm::ToggleAdapter()
{
    // After an earlier Ctrl+A freed the adapter, the next one makes a fresh adapter, collecting
    // the form again as at the start.
    if (m_adapter) {
        delete m_adapter;
        m_adapter = nullptr;
        Invalidate(); // the controls' own look at the next paint
    } else {
        MakeAdapter();
    }
}

void TGalleryForm::NextSkin()
{
    if (!zpSkinData1 || !zpCompressedSkinList1)
        return;
    const int count = zpCompressedSkinList1->Skins()->Count();
    // Wraps from the last skin to the first, and with no skins nothing changes; the engine form's
    // skin data is not touched here.
    if (count > 0)
        zpSkinData1->SetSkinIndex((zpSkinData1->SkinIndex() + 1) % count);
}

TGalleryEngineForm* TGalleryForm::OpenEngineForm()
{
    // One second form: made on first use (the application owns it), shown again afterwards.
    TGalleryEngineForm* engine = nullptr;
    // Searches the screen's forms for an engine form made by an earlier call, and stops at the
    // first one found.
    for (int i = 0; Screen && i < Screen->FormCount() && !engine; ++i)
        engine = dynamic_cast<TGalleryEngineForm*>(Screen->Forms(i));
    if (!engine)
        Application->CreateForm<TGalleryEngineForm>(&engine);
    // The engine form takes this form's current skin index each time it is opened.
    if (zpSkinData1 && engine->zpSkinData1)
        engine->zpSkinData1->SetSkinIndex(zpSkinData1->SkinIndex());
    // It opens on its first page, whichever page it showed last.
    engine->ShowPage(0);
    engine->Show();
    return engine;
}

int TGalleryForm::PageCount() const { return PageControl1 ? PageControl1->PageCount() : 0; }

void TGalleryForm::ShowPage(int index)
{
    // Without a page control or pages nothing is shown; otherwise the index is clamped, so -1
    // shows page 0 and 7 shows page 4.
    if (PageCount() == 0)
        return;
    PageControl1->SetActivePageIndex(std::clamp(index, 0, PageCount() - 1));
    // While the form is hidden, setting the focus is left to DoShow.
    if (Visible())
        FocusPage();
}

void TGalleryForm::DoShow()
{
    TForm::DoShow();
    // The focus is set after the inherited DoShow, so the form starts with a focused control on
    // its current page.
    FocusPage();
}

void TGalleryForm::FocusPage()
{
    // The first control of the page that takes the focus shows the focused look.
    TTabSheet* page = PageControl1 ? PageControl1->ActivePage() : nullptr;
    // Controls are tried in their order on the page, and a page with none that can take the focus
    // leaves the active control unchanged.
    for (int i = 0; page && i < page->ControlCount(); ++i)
        if (auto* c = dynamic_cast<TWinControl*>(page->Controls(i)); c && c->CanFocus()) {
            SetActiveControl(c);
            break;
        }
}

void TGalleryForm::FormKeyDown(TObject*, WORD& key, TShiftState shift)
{
    if (key == VK_F2 && shift.Empty()) {
        NextSkin();
        key = 0;
    } else if (key == 'A' && shift == TShiftState {ssCtrl}) {
        ToggleAdapter();
        // A handled key is cleared so it goes no further.
        key = 0;
    }
}

} // namespace zp
