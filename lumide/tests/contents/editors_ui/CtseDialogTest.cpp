// The generic contents editor run modally headless over a list box: the
// columns from its class, the rows from its contents, Insert without a
// focused row, a typed cell, Delete of selected rows, the Dataset element
// OK writes, Ctrl+V outside the list, and Close after edits.
#include "lumide/contents/ui/DlgCtse.h"

#include "lumide/resources/ContentsEditorResources.h"

#include "tests/formdesigner/XmlNodeText.h"
#include "tests/wizards/base/WizardHarness.h"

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

namespace ctse_dialog_test {

constexpr char kListBox[] =
    "<ListBox id=\"lb\"><Dataset id=\"innerdataset\"><Rows>"
    "<Row><Col id=\"codecolumn\">0</Col><Col id=\"datacolumn\">zero</Col><Col id=\"note\">kept</Col></Row>"
    "<Row><Col id=\"codecolumn\">1</Col><Col id=\"datacolumn\"/></Row>"
    "</Rows></Dataset></ListBox>";

class Site : public lumide::contents::ContentsHost {
public:
    void AddOutputLine(bool error, const std::string& text) override
    {
        lines.push_back((error ? "[Error:] " : "") + text);
    }
    std::vector<std::string> lines;
};

struct Scene {
    wizardharness::ImageListsForTest images;
    Site site;
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> doc{
        xmlReadMemory(kListBox, int(std::strlen(kListBox)), "lb.xml", nullptr, XML_PARSE_NOBLANKS), xmlFreeDoc};
    Cy_ObjectPtrT<Cy_ListBox> component{new Cy_ListBox};
    CDlgCtse dialog{nullptr, &site};
    Scene()
    {
        _xmlNode* node = xmlDocGetRootElement(doc.get());
        dialog.SetTarget(component.Get(), node);
        dialog.SetContentsNode(xmlFirstElementChild(node));
    }
    INT_PTR Run(const std::function<void(HWND)>& step)
    {
        plat::headless::ScriptWhenBlocked([&] { step(dialog.GetSafeHwnd()); });
        return dialog.DoModal();
    }
    std::string Cell(int row, int column)
    {
        CString text;
        dialog.List().GetCellData(row, column, text);
        return text.ToUtf8();
    }
};

void Click(HWND dialog, int id)
{
    (void)SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(GetDlgItem(dialog, id)));
    wizardharness::Pump();
}

// The last click of a step: the modal loop ends on what the click posts,
// so nothing is pumped after it.
void Close(HWND dialog, int id)
{
    (void)SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(GetDlgItem(dialog, id)));
}

void Key(UINT key)
{
    plat::headless::KeyDown(key);
    plat::headless::KeyUp(key);
    wizardharness::PumpPreTranslated();
}

using CtseDialog = wizardharness::WizardTest;

TEST_F(CtseDialog, EditsTheRowsAndOkWritesTheDataset)
{
    Scene scene;
    std::string caption;
    int columns = 0;
    const INT_PTR answer = scene.Run([&](HWND h) {
        char16_t text[64] = {};
        (void)GetWindowTextW(h, text, 64);
        caption = CString(text).ToUtf8();
        CTiReportControl& list = scene.dialog.List();
        columns = list.GetColCount();
        EXPECT_EQ(scene.Cell(0, 1), "zero");
        wizardharness::ExpectReferencePicture(h, "contents/ctse_dialog");
        // No focused row yet: Insert appends.
        list.RemoveSelectedItemAll();
        Click(h, lumide::kIdCtseInsert);
        EXPECT_EQ(list.GetRowCount(), 3);
        EXPECT_EQ(list.GetFocusRow(), 2);
        // A typed value in the new row's first cell.
        plat::headless::Characters(u"9");
        wizardharness::PumpPreTranslated();
        Key(VK_RETURN);
        // Row 1 selected and deleted.
        list.SetCurCell(1, 0);
        Click(h, lumide::kIdCtseDelete);
        EXPECT_EQ(list.GetRowCount(), 2);
        Close(h, IDOK);
    });
    EXPECT_EQ(caption, "Contents Editor");
    EXPECT_EQ(columns, 2);
    EXPECT_EQ(answer, IDOK);
    ASSERT_NE(scene.dialog.GetResult(), nullptr);
    EXPECT_EQ(formdesigner_test::NodeText(scene.dialog.GetResult()),
              "<Dataset id=\"innerdataset\"><ColumnInfo><Column id=\"codecolumn\" size=\"256\"/>"
              "<Column id=\"datacolumn\" size=\"256\"/></ColumnInfo><Rows>"
              "<Row><Col id=\"codecolumn\">0</Col><Col id=\"datacolumn\">zero</Col><Col id=\"note\">kept</Col></Row>"
              "<Row><Col id=\"codecolumn\">9</Col><Col id=\"datacolumn\"/></Row></Rows></Dataset>");
}

TEST_F(CtseDialog, CtrlVOutsideTheListAndCloseChangeNothing)
{
    Scene scene;
    const std::string before = formdesigner_test::NodeText(xmlDocGetRootElement(scene.doc.get()));
    const INT_PTR answer = scene.Run([&](HWND h) {
        CTiReportControl& list = scene.dialog.List();
        ::SetFocus(GetDlgItem(h, IDOK));
        plat::headless::KeyDown(VK_CONTROL);
        Key('V');
        plat::headless::KeyUp(VK_CONTROL);
        wizardharness::PumpPreTranslated();
        EXPECT_EQ(list.GetRowCount(), 2);
        Click(h, lumide::kIdCtseAdd);
        EXPECT_EQ(list.GetRowCount(), 3);
        Close(h, IDCANCEL);
    });
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(formdesigner_test::NodeText(xmlDocGetRootElement(scene.doc.get())), before);
    EXPECT_EQ(xmlFirstElementChild(scene.dialog.GetResult()), nullptr);
}

}  // namespace ctse_dialog_test
