#include "demo/Unit1.h"

#include "controls/zpSkinCtrls.h"
#include "form/ZephraForm.h"
#include "platform/win/Constants.h"
#include "skin/zpSkinData.h"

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
}

TForm1::~TForm1()
{
    // The skinned frame and its border windows go before the form's window: a border window that
    // took the activation from the dying form would call back into it.
    delete zpZephraForm1;
}

void TForm1::FormCreate(TObject*)
{
    // Table1 (closed, named, opened again) joins with the data components; until then the form
    // only works out the name it will open.
    m_vendorsTableName = VendorsTableFile(Application->ExeName());
}

void TForm1::FormKeyDown(TObject*, WORD& key, TShiftState shift)
{
    if (key == VK_F2 && shift.Empty()) {
        NextSkin();
        key = 0;
    }
}

void TForm1::zpSkinButton1Click(TObject*) { NextSkin(); }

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
}

} // namespace zp
