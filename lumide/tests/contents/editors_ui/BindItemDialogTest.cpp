// The bind item editor run modally headless over a form's Bind element:
// the rows and the "%s (%s)" Object entries, the Property list of the row
// about to open it, a new Object emptying Property, a refused Bind ID
// with its box and the old id back, OK rewriting Bind with the content
// before kept for the caller, and create mode's title, columns and OK
// without rows acting as Cancel; create mode's OK on a form that will not
// write keeps the dialog open and takes back the components it made.
#include "lumide/contents/ui/DlgEditBindItem.h"

#include "lumide/resources/ContentsEditorResources.h"

#include "tests/TiBoxAnswer.h"
#include "tests/formdesigner/XmlNodeText.h"
#include "tests/wizards/base/WizardHarness.h"

#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumwidgets/List/Cy_ListBox.h"
#include "platform/window/Headless.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bind_item_dialog_test {

using lumide::contents::BindItemModel;

constexpr char kForm[] =
    "<Form id=\"design\"><Layout><ListBox id=\"lb\"/></Layout><Bind>"
    "<BindItem id=\"item0\" compid=\"lb\" propid=\"value\" datasetid=\"ds1\" columnid=\"name\"/>"
    "</Bind></Form>";

class Site : public lumide::contents::ContentsHost {};

struct Scene {
    wizardharness::ImageListsForTest images;
    Site site;
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> doc{
        xmlReadMemory(kForm, int(std::strlen(kForm)), "f.xml", nullptr, XML_PARSE_NOBLANKS), xmlFreeDoc};
    Cy_ObjectPtrT<Cy_ListBox> listBox{new Cy_ListBox};
    CTiFDLItem form;
    Scene() { form.SetNode(xmlDocGetRootElement(doc.get())); }
    std::string Bind() { return formdesigner_test::NodeText(xmlLastElementChild(xmlDocGetRootElement(doc.get()))); }
};

std::string Cell(CTiReportControl& grid, int row, int column)
{
    CString text;
    grid.GetCellData(row, column, text);
    return text.ToUtf8();
}

std::string Choices(CTiReportControl& grid, int column)
{
    CXTPReportColumn* at = grid.GetColumns()->GetAt(column + grid.GetFixedColumnCount());
    std::string joined;
    CXTPReportRecordItemConstraints* all = at->GetEditOptions()->GetConstraints();
    for (int k = 0; k < all->GetCount(); ++k)
        joined += (k ? "," : "") + all->GetAt(k)->m_strConstraint.ToUtf8();
    return joined;
}

// A typed cell value, as the grid reports it.
void Change(CTiReportControl& grid, int row, int column, const char16_t* text)
{
    grid.SetCellData(row, column, text);
    XTP_NM_REPORTRECORDITEM record{};
    record.hdr.hwndFrom = grid.GetSafeHwnd();
    record.hdr.idFrom = UINT_PTR(grid.GetDlgCtrlID());
    record.hdr.code = XTP_NM_REPORT_VALUECHANGED;
    record.pItem = grid.GetCellItem(row, column);
    (void)::SendMessageW(::GetParent(grid.GetSafeHwnd()), WM_NOTIFY, record.hdr.idFrom, LPARAM(&record));
}

// The list of a column about to open for the row.
void Open(CTiReportControl& grid, int row, int column)
{
    XTP_NM_REPORTRECORDITEM record{};
    record.hdr.hwndFrom = grid.GetSafeHwnd();
    record.hdr.code = XTP_NM_REPORT_CREATEBUTTONS;
    record.pRow = grid.GetRows()->GetAt(row);
    record.pColumn = grid.GetColumns()->GetAt(column + grid.GetFixedColumnCount());
    (void)::SendMessageW(::GetParent(grid.GetSafeHwnd()), WM_NOTIFY, 0, LPARAM(&record));
}

INT_PTR RunModal(CDialog& dialog, const std::function<void(HWND)>& step)
{
    plat::headless::ScriptWhenBlocked([&] { step(dialog.GetSafeHwnd()); });
    return dialog.DoModal();
}

void Close(HWND dialog, int id)
{
    (void)SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(GetDlgItem(dialog, id)));
}

using BindItemDialog = wizardharness::WizardTest;

TEST_F(BindItemDialog, EditModeListsTheItemsAndOkRewritesBind)
{
    Scene scene;
    CDlgEditBindItem dialog(nullptr, scene.site, &scene.form, BindItemModel::Edit);
    dialog.Model().SetComponents({{"lb (ListBox)", scene.listBox.Get(), "lb"}});
    dialog.Model().SetDatasets({{"ds1", {"name", "code"}}});
    TiBoxAnswer::ResetBoxes();
    const INT_PTR answer = RunModal(dialog, [&](HWND h) {
        CTiReportControl& grid = dialog.Grid();
        ASSERT_EQ(grid.GetRowCount(), 1);
        EXPECT_EQ(Cell(grid, 0, 1), "lb (ListBox)");
        EXPECT_EQ(Choices(grid, 1), "lb (ListBox)");
        EXPECT_EQ(Choices(grid, 3), "ds1");
        // The Column ID list is the row's dataset's columns.
        Open(grid, 0, 4);
        EXPECT_EQ(Choices(grid, 4), "name,code");
        // The row's own binding is left out of its Property list.
        Open(grid, 0, 2);
        const std::string properties = Choices(grid, 2);
        EXPECT_EQ(properties.find("value"), std::string::npos) << properties;
        EXPECT_EQ(properties.find("id,"), std::string::npos) << properties;
        wizardharness::ExpectReferencePicture(h, "contents/bind_item_edit");

        // A refused id: the box and the old id back.
        TiBoxAnswer::AnswerBox(u"OK");
        Change(grid, 0, 0, u"1x");
        EXPECT_EQ(Cell(grid, 0, 0), "item0");
        // A new Dataset empties the Column ID.
        Change(grid, 0, 3, u"ds2");
        EXPECT_EQ(Cell(grid, 0, 4), "");
        Change(grid, 0, 4, u"c");
        Change(grid, 0, 1, u"lb (ListBox)");
        EXPECT_EQ(Cell(grid, 0, 2), "");
        Close(h, IDOK);
    });
    EXPECT_EQ(answer, IDOK);
    const auto boxes = TiBoxAnswer::BoxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(CString(boxes[0].caption.c_str()).ToUtf8(), "Error");
    EXPECT_EQ(CString(boxes[0].text.c_str()).ToUtf8(), "Invalid Bind Id.");
    EXPECT_EQ(scene.Bind(), "<Bind><BindItem id=\"item0\" compid=\"lb\" propid=\"\" datasetid=\"ds2\" columnid=\"c\"/></Bind>");
    ASSERT_NE(dialog.GetRootNode(), nullptr);
    std::string kept = formdesigner_test::NodeText(dialog.GetRootNode());
    EXPECT_NE(kept.find("propid=\"value\" datasetid=\"ds1\" columnid=\"name\""), std::string::npos) << kept;
}

TEST_F(BindItemDialog, CreateModeTitleColumnsAndOkWithoutRows)
{
    Scene scene;
    const std::string before = scene.Bind();
    CDlgEditBindItem dialog(nullptr, scene.site, &scene.form, BindItemModel::Create);
    dialog.Model().SetCreateClasses({"Button", "Edit"});
    std::string title, objectCaption;
    const INT_PTR answer = RunModal(dialog, [&](HWND h) {
        char16_t text[64] = {};
        (void)GetWindowTextW(h, text, 64);
        title = CString(text).ToUtf8();
        CString caption;
        dialog.Grid().GetHeaderData(0, 1, caption);
        objectCaption = caption.ToUtf8();
        EXPECT_EQ(dialog.Grid().GetRowCount(), 0);
        Close(h, IDOK);
    });
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(title, "Create Component & Bind Item");
    EXPECT_EQ(objectCaption, "Object Type");
    EXPECT_EQ(scene.Bind(), before);
}

// Create mode's side of the IDE: the drop point's origin, the components
// made and removed, and whether the form writes.
class CreateSite : public lumide::contents::ContentsHost {
public:
    bool writes = false;
    std::vector<std::pair<int, int>> madeAt;
    std::vector<Cy_Object*> removed;
    std::vector<Cy_ObjectPtrT<Cy_ListBox>> made;

    void CreateOrigin(Cy_Object*, int& x, int& y) override
    {
        x = 30;
        y = 20;
    }
    Cy_Object* CreateComponent(const std::string&, Cy_Object*, int x, int y) override
    {
        madeAt.emplace_back(x, y);
        made.emplace_back(new Cy_ListBox);
        made.back()->SetName(("Edit0" + std::to_string(made.size() - 1)).c_str());
        return made.back().Get();
    }
    void DeleteComponent(Cy_Object* component) override { removed.push_back(component); }
    bool FormWrites() override { return writes; }
};

TEST_F(BindItemDialog, CreateModeOkOnAFormThatWillNotWriteStaysOpenAndRemovesWhatItMade)
{
    Scene scene;
    const std::string before = scene.Bind();
    CreateSite site;
    CDlgEditBindItem dialog(nullptr, site, &scene.form, BindItemModel::Create);
    dialog.Model().SetCreateClasses({"Edit"});
    dialog.Model().SetDatasets({{"ds1", {"name", "code"}}});
    dialog.Model().SetCreatePoint(nullptr, 130, 70);
    dialog.SetPresets("", "", "ds1", "code");
    TiBoxAnswer::ResetBoxes();
    std::string afterRefusal;
    bool openAfterRefusal = false;
    const INT_PTR answer = RunModal(dialog, [&](HWND h) {
        CTiReportControl& grid = dialog.Grid();
        ASSERT_EQ(grid.GetRowCount(), 1);
        Change(grid, 0, 1, u"Edit");
        Change(grid, 0, 2, u"value");
        TiBoxAnswer::AnswerBox(u"OK");
        Close(h, IDOK);
        afterRefusal = scene.Bind();
        openAfterRefusal = ::IsWindow(h) && ::IsWindowVisible(h);
        site.writes = true;
        Close(h, IDOK);
    });
    EXPECT_EQ(answer, IDOK);
    // The refused OK: its box, the component it made taken back, Bind as
    // it was, the dialog still open.
    const auto boxes = TiBoxAnswer::BoxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(CString(boxes[0].caption.c_str()).ToUtf8(), "Error");
    EXPECT_EQ(CString(boxes[0].text.c_str()).ToUtf8(), "Fail to save xml.\n\"\"");
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(afterRefusal, before);
    ASSERT_EQ(site.made.size(), 2u);
    ASSERT_EQ(site.removed.size(), 1u);
    EXPECT_EQ(site.removed[0], site.made[0].Get());
    // Both made at the drop point less the origin.
    EXPECT_EQ(site.madeAt, (std::vector<std::pair<int, int>>{{100, 50}, {100, 50}}));
    EXPECT_EQ(scene.Bind(), "<Bind><BindItem id=\"item0\" compid=\"lb\" propid=\"value\" datasetid=\"ds1\" columnid=\"name\"/>"
                            "<BindItem id=\"item1\" compid=\"Edit01\" propid=\"value\" datasetid=\"ds1\" columnid=\"code\"/>"
                            "</Bind>");
}

}  // namespace bind_item_dialog_test
