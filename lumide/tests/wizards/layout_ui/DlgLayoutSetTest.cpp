// The layout list dialogs run modally headless: the page's grid in both
// shapes (header, lists, buttons, icons and their places after a resize),
// the rows read from the copy of the list, the keys the page takes, the
// value-changed notifications going through the row rules, and OK checking
// the rows and writing them through the site into the form.
#include "lumide/wizards/ui/layout/DlgLayoutSet.h"

#include "tests/wizards/base/WizardHarness.h"
#include "tests/wizards/layout/LayoutDialogFixture.h"
#include "tests/wizards/layout_ui/LayoutGridSteps.h"
#include "tests/TiBoxAnswer.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/resources/LayoutListResources.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumuikit/report/CXTPReportColumn.h"
#include "platform/window/Headless.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace DlgLayoutSetTest {

using lumide::wizards::LayoutListTable;
using lumide::wizards::LayoutListWriteSite;
using layoutgridsteps::Cells;
using layoutgridsteps::TypeIntoCell;

using layoutdialogfixture::Find;

std::string TextOfNode(_xmlNode* node)
{
    Cy_XString text;
    Cy_XmlNode(node).SaveXML_NODECL(text, 0);
    return text.GetString();
}

// What OK wrote, as "13 before->after" lines, "12 width 320->360" for an
// attribute, and "finish" for the closing step.
class RecordingWriteSite : public LayoutListWriteSite {
public:
    explicit RecordingWriteSite(std::vector<std::string>& log, bool view) : m_log(log), m_view(view) {}
    bool HasDesignView() override { return m_view; }
    void RecordLayout(int action, _xmlNode* before, _xmlNode* after) override
    {
        m_log.push_back(std::to_string(action) + " " + NameOf(before) + "->" + NameOf(after));
    }
    void RecordLayoutAttr(const char* name, const CString& before, const CString& after) override
    {
        m_log.push_back("12 " + std::string(name) + " " + before.ToUtf8() + "->" + after.ToUtf8());
    }
    void Finish(bool formLayouts) override { m_log.push_back(formLayouts ? "finish form" : "finish sub"); }

private:
    static std::string NameOf(_xmlNode* layout)
    {
        if (!layout)
            return "none";
        const char* name = Cy_XmlNode(layout).GetAttrStr("name");
        return name ? name : "";
    }
    std::vector<std::string>& m_log;
    bool m_view;
};

class RecordingSite : public LayoutSetSite {
public:
    CTiFileItem* SelectedFileItem() override { return selected; }
    _xmlNode* ActiveApplication() override { return application; }
    std::unique_ptr<LayoutListWriteSite> WriteSite(CTiFileItem*, CTiObject*) override
    {
        return std::make_unique<RecordingWriteSite>(log, designView);
    }
    bool FormSize(CTiFileItem*, int& width, int& height) override
    {
        width = 640;
        height = 480;
        return true;
    }
    bool ComponentSize(CTiObject*, int&, int&) override { return false; }
    bool RunTemplatePicker(CWnd*, LayoutListTable& rows) override
    {
        ++pickerRuns;
        rows.AppendRow(u"phone_HD720_P", u"720", u"1280");
        return true;
    }

    CTiFileItem* selected = nullptr;
    _xmlNode* application = nullptr;
    bool designView = true;
    int pickerRuns = 0;
    std::vector<std::string> log;
};

// A form file with the given list under `Layouts`, its file item named as
// the project tree names it, and an application with two screens.
struct Form {
    explicit Form(const std::string& layouts, const char* version = "1.5") : doc(new Cy_XmlDoc()), app(new Cy_XmlDoc())
    {
        const std::string text = std::string("<FDL version=\"") + version + "\"><Form id=\"Form0\">" + layouts +
                                 "</Form></FDL>";
        EXPECT_TRUE(doc->LoadXML(text.c_str(), -1));
        EXPECT_TRUE(app->LoadXML("<ADL><Application><ScreenInfo><Screen name=\"Phone\"/><Screen name=\"Tablet\"/>"
                                 "</ScreenInfo></Application></ADL>",
                                 -1));
        item = new CTiFileItem(Find(doc->GetRootNode(), "Form"), nullptr, nullptr, "Form0.jfdl", 40, nullptr, 0);
        site.application = Find(app->GetRootNode(), "Application");
    }
    _xmlNode* FormNode() { return item->GetNode(); }
    Cy_ObjectPtrT<Cy_XmlDoc> doc;
    Cy_ObjectPtrT<Cy_XmlDoc> app;
    Cy_ObjectPtrT<CTiFileItem> item;
    RecordingSite site;
};

CString WindowText(HWND hwnd)
{
    char16_t text[256] = {};
    GetWindowTextW(hwnd, text, 256);
    return CString(text);
}

// A key as the program's loop hands it to the page first.
BOOL PressIn(CDlgLayoutManager& page, HWND target, UINT key)
{
    MSG msg{target, WM_KEYDOWN, WPARAM(key), 0, 0, {0, 0}};
    return page.PreTranslateMessage(&msg);
}

bool IsEnabled(HWND page, int id) { return IsWindowEnabled(GetDlgItem(page, id)) != FALSE; }

using LayoutSetDialogs = layoutdialogfixture::LayoutDialogTest;

TEST_F(LayoutSetDialogs, TheFormListShowsItsCaptionHeaderListsButtonsAndNamedRows)
{
    Form form(R"(<Layouts><Layout width="640" height="480"/><Layout name="Wide" screenid="Tablet" width="1280")"
              R"( height="800" description="big"/><Layout name="Tall" width="360" height="640"/></Layouts>)");
    CDlgLayoutSet dlg(nullptr, &form.site);
    dlg.SetFileItem(form.item.Get());
    plat::headless::ScriptWhenBlocked([&] {
        EXPECT_EQ(WindowText(dlg.GetSafeHwnd()).ToUtf8(), "Layout List - 'Form0'");
        CDlgLayoutManager& page = dlg.GetPage();
        ASSERT_TRUE(page.GetSafeHwnd());
        CTiReportControl& grid = page.GetGrid();
        struct Column {
            std::string caption;
            int kind;
            int width;
        };
        const std::vector<Column> expected = {
            {"name", 0, 110}, {"screenid", 11, 110}, {"width", 1, 65}, {"height", 1, 65}, {"description", 0, 200}};
        ASSERT_EQ(grid.GetHeaderInfoCount() - grid.GetFixedColumnCount(), int(expected.size()));
        for (size_t c = 0; c < expected.size(); ++c) {
            const tig_header_info_* info = grid.GetHeaderInfo(int(c) + grid.GetFixedColumnCount());
            ASSERT_NE(info, nullptr);
            EXPECT_EQ(grid.GetColumns()->GetAt(int(c) + grid.GetFixedColumnCount())->GetCaption().ToUtf8(),
                      expected[c].caption);
            EXPECT_EQ(info->type, expected[c].kind) << expected[c].caption;
            EXPECT_EQ(info->width, expected[c].width) << expected[c].caption;
        }
        EXPECT_FALSE(grid.IsCopyAndPaste());
        const DWORD style = DWORD(GetWindowLongW(grid.GetSafeHwnd(), GWL_STYLE));
        EXPECT_EQ(style & (WS_VISIBLE | WS_TABSTOP | WS_CHILD), DWORD(WS_VISIBLE | WS_TABSTOP | WS_CHILD));
        // The default layout is the form's own size: never a row.
        EXPECT_EQ(Cells(grid, 5), (std::vector<std::string>{"Wide|Tablet|1280|800|big", "Tall||360|640|"}));
        EXPECT_GE(grid.GetComboStrIndex(0, 1, u"Tablet"), 0);
        EXPECT_GE(grid.GetComboStrIndex(0, 2, u"3200"), 0);
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(page.GetSafeHwnd(), lumide::kIdLayoutListTemplate)));

        // The buttons keep their distance to the right edge as the dialog grows.
        RECT outer{};
        GetWindowRect(dlg.GetSafeHwnd(), &outer);
        MoveWindow(dlg.GetSafeHwnd(), outer.left, outer.top, outer.right - outer.left + 100,
                   outer.bottom - outer.top + 40, TRUE);
        wizardharness::Pump();
        RECT client{};
        GetClientRect(page.GetSafeHwnd(), &client);
        const int right = client.right;
        const struct {
            int id;
            int left;
            int right;
        } places[] = {{lumide::kIdLayoutListTemplate, right - 230, right - 160},
                      {lumide::kIdLayoutListAdd, right - 155, right - 65},
                      {lumide::kIdLayoutListDelete, right - 60, right}};
        for (const auto& place : places) {
            const CRect at = wizardharness::ChildRect(page.GetSafeHwnd(), place.id);
            EXPECT_EQ(at.left, place.left) << place.id;
            EXPECT_EQ(at.right, place.right) << place.id;
        }
        const CRect gridAt = wizardharness::RectInParent(grid.GetSafeHwnd());
        EXPECT_EQ(gridAt.right, right);
        EXPECT_EQ(gridAt.bottom, client.bottom);
        dlg.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(form.site.log.empty());
}

TEST_F(LayoutSetDialogs, ButtonsAndKeysAddDeleteClearAndRunTheTemplate)
{
    Form form("<Layouts/>");
    CDlgLayoutSet dlg(nullptr, &form.site);
    dlg.SetFileItem(form.item.Get());
    plat::headless::ScriptWhenBlocked([&] {
        CDlgLayoutManager& page = dlg.GetPage();
        HWND hwnd = page.GetSafeHwnd();
        CTiReportControl& grid = page.GetGrid();
        auto update = [&] { PressIn(page, hwnd, VK_SHIFT); };
        update();
        EXPECT_FALSE(IsEnabled(hwnd, lumide::kIdLayoutListDelete));

        // Enter on a button runs it; the page takes the key.
        EXPECT_TRUE(PressIn(page, GetDlgItem(hwnd, lumide::kIdLayoutListAdd), VK_RETURN));
        SendMessageW(hwnd, WM_COMMAND, MAKEWPARAM(lumide::kIdLayoutListAdd, BN_CLICKED), 0);
        SendMessageW(hwnd, WM_COMMAND, MAKEWPARAM(lumide::kIdLayoutListTemplate, BN_CLICKED), 0);
        EXPECT_EQ(form.site.pickerRuns, 1);
        EXPECT_EQ(Cells(grid, 5), (std::vector<std::string>{"Layout00||800|600|", "Layout01||800|600|",
                                                            "phone_HD720_P||720|1280|"}));
        update();
        EXPECT_TRUE(IsEnabled(hwnd, lumide::kIdLayoutListDelete));

        // Delete on cells clears them: a cleared description stays empty.
        TypeIntoCell(page, 1, 4, u"note");
        grid.SetCurCell(1, 4);
        EXPECT_TRUE(PressIn(page, grid.GetSafeHwnd(), VK_DELETE));
        EXPECT_EQ(Cells(grid, 5)[1], "Layout01||800|600|");
        // Delete on a whole row deletes it.
        grid.RemoveSelectedItemAll();
        grid.SetSelectedRowItems(0, FALSE);
        EXPECT_TRUE(PressIn(page, grid.GetSafeHwnd(), VK_DELETE));
        EXPECT_EQ(Cells(grid, 5), (std::vector<std::string>{"Layout01||800|600|", "phone_HD720_P||720|1280|"}));
        EXPECT_EQ(page.GetRows()->RowCount(), 2);
        // Enter elsewhere is the host's: the page leaves it alone.
        EXPECT_FALSE(PressIn(page, grid.GetSafeHwnd(), VK_RETURN));
        // F2 starts editing in the grid; Tab moves between cells until the
        // last one, where the selection goes and the focus may move on.
        EXPECT_TRUE(PressIn(page, grid.GetSafeHwnd(), VK_F2));
        grid.SetCurCell(0, 0);
        EXPECT_TRUE(PressIn(page, grid.GetSafeHwnd(), VK_TAB));
        grid.SetCurCell(1, 4);
        EXPECT_FALSE(PressIn(page, grid.GetSafeHwnd(), VK_TAB));
        EXPECT_TRUE(grid.GetSelectedItems().empty());
        // The Delete button deletes the rows with a selected cell.
        grid.SetCurCell(1, 2);
        SendMessageW(hwnd, WM_COMMAND, MAKEWPARAM(lumide::kIdLayoutListDelete, BN_CLICKED), 0);
        EXPECT_EQ(Cells(grid, 5), (std::vector<std::string>{"Layout01||800|600|"}));
        dlg.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(LayoutSetDialogs, EditedCellsGoThroughTheRulesAndOkWritesThemThroughTheSite)
{
    Form form(R"(<Layouts><Layout width="640" height="480"/><Layout name="Wide" width="1280" height="800"/>)"
              R"(<Layout name="Tall" width="360" height="640"/></Layouts>)");
    CDlgLayoutSet dlg(nullptr, &form.site);
    dlg.SetFileItem(form.item.Get());
    plat::headless::ScriptWhenBlocked([&] {
        CDlgLayoutManager& page = dlg.GetPage();
        CTiReportControl& grid = page.GetGrid();
        // A name another row has is refused and put back; a size is
        // normalised; an emptied width is refused by OK, which stays open.
        TiBoxAnswer::AnswerBox(u"OK");
        TypeIntoCell(page, 1, 0, u"Wide");
        TypeIntoCell(page, 0, 2, u"01024");
        TypeIntoCell(page, 1, 0, u"Slim");
        TiBoxAnswer::AnswerBox(u"OK");
        TypeIntoCell(page, 1, 3, u"0");
        TiBoxAnswer::AnswerBox(u"OK");
        SendMessageW(dlg.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        EXPECT_TRUE(IsWindow(dlg.GetSafeHwnd()));
        EXPECT_TRUE(form.site.log.empty());
        TypeIntoCell(page, 1, 3, u"700");
        EXPECT_EQ(Cells(grid, 4), (std::vector<std::string>{"Wide||1024|800", "Slim||360|700"}));
        SendMessageW(dlg.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    std::vector<std::string> boxes;
    for (const TiBoxAnswer::BoxShown& box : TiBoxAnswer::BoxesShown())
        boxes.push_back(CString(box.text.c_str()).ToUtf8() + "|" + CString(box.caption.c_str()).ToUtf8());
    EXPECT_EQ(boxes, (std::vector<std::string>{"The name 'Wide' is already exist.|Error",
                                               "Layout height is Empty.|Warning", "Layout height is Empty.|Warning"}));
    EXPECT_EQ(form.site.log, (std::vector<std::string>{"13 Wide->Wide", "13 Tall->Slim", "finish form"}));
    EXPECT_EQ(TextOfNode(Find(form.FormNode(), "Layouts")),
              R"(<Layouts><Layout width="640" height="480"/><Layout name="Wide" width="1024" height="800"/>)"
              R"(<Layout name="Slim" width="360" height="700"/></Layouts>)");
}

TEST_F(LayoutSetDialogs, OkOnAFormWithoutLayoutsMakesItsDefaultOneFirst)
{
    // Without a design view nothing but the default layout is written.
    Form form("", "1.3");
    form.site.designView = false;
    CDlgLayoutSet dlg(nullptr, &form.site);
    dlg.SetFileItem(form.item.Get());
    plat::headless::ScriptWhenBlocked([&] {
        SendMessageW(dlg.GetPage().GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(lumide::kIdLayoutListAdd, BN_CLICKED), 0);
        SendMessageW(dlg.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(form.site.log.empty());
    EXPECT_EQ(TextOfNode(form.FormNode()), R"(<Form id="Form0"><Layout width="640" height="480"/></Form>)");
}

TEST_F(LayoutSetDialogs, WithoutAFormItemTheProjectTreeSelectionDecides)
{
    // Nothing selected: no page. A selection that is no form: an empty page.
    Form form("<Layouts><Layout name=\"Wide\" width=\"1\" height=\"1\"/></Layouts>");
    for (bool selected : {false, true}) {
        form.site.selected = selected ? form.item.Get() : nullptr;
        CDlgLayoutSet dlg(nullptr, &form.site);
        plat::headless::ScriptWhenBlocked([&] {
            EXPECT_EQ(dlg.GetPage().GetSafeHwnd() != nullptr, selected);
            if (selected)
                EXPECT_EQ(dlg.GetPage().GetGrid().GetRowCount(), 0);
            EXPECT_EQ(WindowText(dlg.GetSafeHwnd()).ToUtf8(), "Layout Template");
            dlg.EndDialog(IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
}

// The form's list as drawn, its buttons with the IDE's icons.
TEST_F(LayoutSetDialogs, TheLayoutListAsDrawn)
{
    wizardharness::ImageListsForTest icons;
    Form form(R"(<Layouts><Layout width="640" height="480"/><Layout name="Wide" screenid="Tablet" width="1280")"
              R"( height="800" description="big"/><Layout name="Tall" width="360" height="640"/></Layouts>)");
    CDlgLayoutSet dlg(nullptr, &form.site);
    dlg.SetFileItem(form.item.Get());
    plat::headless::ScriptWhenBlocked([&] {
        dlg.GetPage().GetGrid().SetCurCell(1, 0);
        wizardharness::Pump();
        wizardharness::ExpectReferencePicture(dlg.GetSafeHwnd(), "wizards/layoutlist");
        dlg.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

}  // namespace DlgLayoutSetTest
