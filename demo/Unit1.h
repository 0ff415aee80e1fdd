#pragma once
// TForm1: the demonstration's main form. Everything it shows is settings of components read from
// its form resource (Unit1.zfm, compiled in): the skin list with the three sample skins, the skin
// data that loads item 0 of it while the resource is read, the skinned frame, the skin
// selection dialog and the control adapter. Its code is the creation handler (which opens the vendors table
// the grid shows), the "Change skin..." button that runs the dialog and sets the chosen skin, and F2, a
// shortcut that steps through the skins.

#include "platform/vcl/Forms.h"

#include <string>

namespace zp {

class TzpCompressedSkinList;
class TzpSkinData;
class TzpZephraForm;
class TzpSkinButton;
class TzpSelectSkinDialog;
class TzpaMantler;
class TcxGrid;
class TcxGridDBTableView;
class TDataSource;
class TTable;

class TForm1 : public TForm {
    ZP_CLASS(TForm1, TForm)
public:
    explicit TForm1(TComponent* owner);
    ~TForm1() override;

    // The components of the resource, found by their names once it is read.
    TzpZephraForm* zpZephraForm1 = nullptr;
    TzpSkinData* zpSkinData1 = nullptr;
    TzpCompressedSkinList* zpCompressedSkinList1 = nullptr;
    TzpSkinButton* zpSkinButton1 = nullptr;
    TzpSelectSkinDialog* zpSelectSkinDialog1 = nullptr;
    TzpaMantler* zpaMantler1 = nullptr;
    TcxGrid* cxGrid1 = nullptr;
    TcxGridDBTableView* cxGrid1DBTableView1 = nullptr;
    TDataSource* DataSource1 = nullptr;
    TTable* Table1 = nullptr;

    // The vendors table beside the executable, as the creation handler names it.
    const std::string& VendorsTableName() const { return m_vendorsTableName; }

    // F2: the next skin of the list, after the last the first.
    void NextSkin();

private:
    void FormCreate(TObject* sender);
    void FormKeyDown(TObject* sender, WORD& key, TShiftState shift);
    // "Change skin...": the skin selection dialog, starting at the skin in force; a confirmed
    // choice becomes the skin of the whole program.
    void zpSkinButton1Click(TObject* sender);

    std::string m_vendorsTableName;
};

// The table file "vendors.dbf" in the folder of the executable at exePath, with one "/" between.
std::string VendorsTableFile(const std::string& exePath);

// Makes the classes of the demonstration's resource known to the form-resource reader (safe twice).
void RegisterDemoClasses();

} // namespace zp
