// What the IDE report control draws, compared with the pictures in
// tests/scenes/report/: each kind with a column of every cell type, a
// selected block beside the row numbers, the image list and the check-box
// list open, a check tree with partly checked parents and an edit under
// way.
#include "TiReportScene.h"

#include "lumdesignkit/controls/report/CTiReportPopups.h"

using ti_report_scene::ExpectPicture;
using ti_report_scene::Scene;
using ti_report_scene::TiReportTest;

namespace ti_report_picture_test {

// Columns of the types 0 to 11 and three rows of values.
void FillEveryType(CTiReportControl& report)
{
    static const char16_t* const kCaptions[] = {u"Text", u"Combo", u"List", u"Check", u"Button", u"Number",
                                                u"Expand", u"Fixed", u"Row", u"Image", u"Text2", u"Multi"};
    for (int type = 0; type <= 11; ++type)
        report.AddColumn(kCaptions[type], type == 8 ? 30 : 56, type, 0);
    for (int type : {1, 2, 6, 9, 11})
        report.SetCellList(0, type, u"1,2,3");
    static const char16_t* const kValues[][12] = {
        {u"alpha", u"one", u"two", u"", u"a.txt", u"12.5", u"x", u"fixed", u"", u"1", u"beta", u"bold,italic"},
        {u"gamma", u"two", u"one", u"", u"b.txt", u"0x10", u"y", u"fixed", u"", u"2", u"delta", u"none"},
        {u"", u"", u"", u"", u"", u"abc", u"", u"", u"", u"3", u"", u""},
    };
    for (const auto& values : kValues) {
        const int row = report.AddRow();
        for (int type = 0; type <= 11; ++type)
            report.SetCellData(row, type, values[type]);
    }
    report.GetRecordItem(1, 3)->SetChecked(TRUE);
    report.Populate();
}

}  // namespace ti_report_picture_test

TEST_F(TiReportTest, EachKindDrawsEveryCellType)
{
    struct Kind {
        int kind;
        const char* name;
    };
    for (const Kind& kind : {Kind{TIR_CONTROL_GRID, "grid-types"}, Kind{TIR_CONTROL_EDITLIST, "editlist-types"},
                             Kind{TIR_CONTROL_READONLYLIST, "readonly-types"}}) {
        Scene scene(kind.kind, 720, 110);
        ti_report_picture_test::FillEveryType(scene.Report());
        ti_report_scene::Pump();
        ExpectPicture(kind.name, scene.Report().m_hWnd);
    }
}

TEST_F(TiReportTest, ASelectedBlockBesideTheRowNumbers)
{
    Scene scene(TIR_CONTROL_GRID, 360, 150);
    CTiReportControl& report = scene.Report();
    for (const char16_t* caption : {u"A", u"B", u"C"})
        report.AddColumn(caption, 80, TIG_CELL_TEXT, 0);
    for (int r = 0; r < 5; ++r) {
        report.AddRow();
        for (int c = 0; c < 3; ++c) {
            const std::string text = std::string(1, char('A' + c)) + std::to_string(r + 1);
            report.SetCellData(r, c, CString(text.c_str()).GetString());
        }
    }
    report.Populate();
    report.SetCurCell(1, 0);
    report.SetSelectedBlock(3, 2);
    report.SetFocus();
    report.RedrawControl();
    ti_report_scene::Pump();
    ExpectPicture("selected-block", report.m_hWnd);
}

TEST_F(TiReportTest, ThePopUpListsOpenUnderTheirCells)
{
    Scene scene(TIR_CONTROL_GRID, 360, 200);
    CTiReportControl& report = scene.Report();
    report.AddColumn(u"Image", 90, TIG_CELL_IMAGECOMBO, 0);
    report.AddColumn(u"Font", 120, TIG_CELL_MULTIENUM, 0);
    report.SetCellList(0, 0, u"1,2,3,name");
    report.SetCellList(0, 1, u"none,bold,italic");
    report.AddRow();
    report.SetCellData(0, 0, u"2");
    report.SetCellData(0, 1, u"bold");
    report.Populate();
    XTP_REPORTRECORDITEM_ARGS args(&report, report.GetRows()->GetAt(0), report.GetColumns()->GetAt(1));
    args.pItem = report.GetRecordItem(0, 0);
    report.EditItem(&args);
    ti_report_scene::Pump();
    ExpectPicture("image-list-open", report.m_hWnd, {::GetFocus()});
    report.EditItem(nullptr);
    report.SetFocus();
    XTP_REPORTRECORDITEM_ARGS multi(&report, report.GetRows()->GetAt(0), report.GetColumns()->GetAt(2));
    multi.pItem = report.GetRecordItem(0, 1);
    report.EditItem(&multi);
    ti_report_scene::Pump();
    ASSERT_NE(dynamic_cast<CTiReportRecordInplaceCheckCombo*>(CWnd::FromHandlePermanent(::GetFocus())), nullptr);
    ExpectPicture("check-list-open", report.m_hWnd, {::GetFocus()});
    ti_report_scene::Press(VK_ESCAPE);
}

TEST_F(TiReportTest, ACheckTreeWithPartlyCheckedParents)
{
    Scene scene(TIR_CONTROL_READONLYLIST, 300, 170);
    CTiReportControl& report = scene.Report();
    report.AddColumn(u"Item", 200, TIG_CELL_TEXT2, 0);
    report.SetTreeColumn(0, TRUE);
    CXTPReportRecord* root = report.AddRow2();
    report.SetCellData(root, 0, u"Project");
    const char16_t* const names[] = {u"Forms", u"Scripts"};
    for (const char16_t* name : names) {
        CXTPReportRecord* parent = report.GetChildRecord(root, report.AddChildRow(root));
        report.SetCellData(parent, 0, name);
        for (int i = 0; i < 2; ++i) {
            CXTPReportRecord* child = report.GetChildRecord(parent, report.AddChildRow(parent));
            report.SetCellData(child, 0, i == 0 ? u"first" : u"second");
        }
    }
    report.SetCheckItem(root, kTiCheckUnchecked);
    report.SetCheckItem(report.GetChildRecord(report.GetChildRecord(root, 0), 1), kTiCheckChecked);
    report.SetCheckItem(report.GetChildRecord(root, 1), kTiCheckChecked);
    report.Populate();
    report.ExpandAll();
    ti_report_scene::Pump();
    ExpectPicture("check-tree", report.m_hWnd);
}

TEST_F(TiReportTest, AnEditUnderWay)
{
    Scene scene(TIR_CONTROL_GRID, 300, 110);
    CTiReportControl& report = scene.Report();
    report.AddColumn(u"Name", 120, TIG_CELL_TEXT, 0);
    report.AddColumn(u"Path", 120, TIG_CELL_BUTTON, 0);
    report.AddRow();
    report.AddRow();
    report.SetCellData(0, 0, u"first");
    report.SetCellData(1, 1, u"c:/data");
    report.Populate();
    report.SetCurCell(1, 1);
    report.SetFocus();
    report.BeginEdit();
    ti_report_scene::Type(u"d:/");
    ExpectPicture("edit-under-way", report.m_hWnd);
    report.EditItem(nullptr);
}
