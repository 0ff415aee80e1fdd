#include "demo/Unit1.h"

#include "adapter/zpaAdapter.h"
#include "controls/zpSkinCtrls.h"
#include "dialogs/zpDialogs.h"
#include "form/ZephraForm.h"
#include "gridpainter/zpaDevExSkin.h"
#include "menus/RegisterMenus.h"
#include "platform/data/DataSource.h"
#include "platform/data/Table.h"
#include "platform/grid/Grid.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/win/Constants.h"
#include "skin/zpSkinData.h"

#include <mutex>
#include <string_view>

namespace zp {

namespace resources {
extern const std::string_view Unit1Zfm;
} // namespace resources

TForm1::TForm1(TComponent* owner)
    : TForm(owner)
{
    RegisterDemoClasses();
    Handlers().Add<TNotifyEvent>("FormCreate", [this](TObject* sender) { FormCreate(sender); });
    Handlers().Add<TKeyEvent>("FormKeyDown",
        [this](TObject* sender, WORD& key, TShiftState shift) { FormKeyDown(sender, key, shift); });
    Handlers().Add<TNotifyEvent>(
        "zpSkinButton1Click", [this](TObject* sender) { zpSkinButton1Click(sender); });
    ReadResource(resources::Unit1Zfm, "Unit1.zfm");
    zpZephraForm1 = dynamic_cast<TzpZephraForm*>(FindComponent("zpZephraForm1"));
    zpSkinData1 = dynamic_cast<TzpSkinData*>(FindComponent("zpSkinData1"));
    zpCompressedSkinList1 = dynamic_cast<TzpCompressedSkinList*>(FindComponent("zpCompressedSkinList1"));
    zpSkinButton1 = dynamic_cast<TzpSkinButton*>(FindComponent("zpSkinButton1"));
    zpSelectSkinDialog1 = dynamic_cast<TzpSelectSkinDialog*>(FindComponent("zpSelectSkinDialog1"));
    zpaMantler1 = dynamic_cast<TzpaMantler*>(FindComponent("zpaMantler1"));
    cxGrid1 = dynamic_cast<TcxGrid*>(FindComponent("cxGrid1"));
    cxGrid1DBTableView1 = dynamic_cast<TcxGridDBTableView*>(FindComponent("cxGrid1DBTableView1"));
    DataSource1 = dynamic_cast<TDataSource*>(FindComponent("DataSource1"));
    Table1 = dynamic_cast<TTable*>(FindComponent("Table1"));
    // Until the control adapter points the grid painter at the skin data, the form does: now, and
    // after every skin load, with a repaint of the grid at the next paint.
    if (zpSkinData1) {
        SetPainterSkinData(zpSkinData1);
        zpSkinData1->OnLoadData = [this](TObject*) {
            SetPainterSkinData(zpSkinData1);
            if (cxGrid1)
                cxGrid1->LayoutChanged();
        };
    }
    if (cxGrid1)
        cxGrid1->LayoutChanged();
}

TForm1::~TForm1()
{
    if (zpSkinData1)
        zpSkinData1->OnLoadData = nullptr;
    // The skinned frame and its border windows go before the form's window: a border window that
    // took the activation from the dying form would call back into it.
    delete zpZephraForm1;
}

void TForm1::FormCreate(TObject*)
{
    m_vendorsTableName = VendorsTableFile(Application->ExeName());
    if (!Table1)
        return;
    Table1->Close();
    Table1->SetTableName(m_vendorsTableName);
    // A missing or damaged table is reported, and the form shows an empty grid.
    try {
        Table1->Open();
    } catch (const EDatabaseError&) {
        Application->HandleException(this);
    }
}

void TForm1::FormKeyDown(TObject*, WORD& key, TShiftState shift)
{
    if (key == VK_F2 && shift.Empty()) {
        NextSkin();
        key = 0;
    }
}

void TForm1::zpSkinButton1Click(TObject*)
{
    if (!zpSelectSkinDialog1 || !zpSkinData1)
        return;
    // The same index again, or none (-1), changes nothing.
    if (zpSelectSkinDialog1->Execute(zpSkinData1->SkinIndex()))
        zpSkinData1->SetSkinIndex(zpSelectSkinDialog1->SelectedSkinIndex());
}

void TForm1::NextSkin()
{
    if (!zpSkinData1 || !zpCompressedSkinList1)
        return;
    const int count = zpCompressedSkinList1->Skins()->Count();
    if (count > 0)
        zpSkinData1->SetSkinIndex((zpSkinData1->SkinIndex() + 1) % count);
}

std::string VendorsTableFile(const std::string& exePath)
{
    const size_t slash = exePath.find_last_of('/');
    if (slash == std::string::npos)
        return "vendors.dbf"; // no folder: the current one
    // The folder part keeps its closing "/", also for the root folder.
    return exePath.substr(0, slash + 1) + "vendors.dbf";
}

void RegisterDemoClasses()
{
    RegisterClass<TzpZephraForm>();
    RegisterClass<TzpSkinData>();
    RegisterClass<TzpCompressedSkinList>();
    RegisterSkinControls();
    RegisterDialogs();
    RegisterAdapterClasses();
    RegisterStdControls();
    RegisterGridClasses();
    RegisterZpfSkinPainter();
    // The form's system menu shows as a skinned popup; the popups stay registered for the
    // program's life.
    static std::once_flag menus;
    std::call_once(menus, [] { RegisterSkinMenus(); });
}

} // namespace zp
