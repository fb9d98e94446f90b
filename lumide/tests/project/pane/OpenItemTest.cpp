// Opening project items: the view asked for by item type (and what it is
// moved to), the reload offered first, and the Selection's panes.
#include "tests/project/pane/PaneScene.h"

#include "tests/TiBoxAnswer.h"
#include "lumdesignmodel/project/CTiADLItem.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

using namespace lumide::project;

namespace OpenItemTest {

// The form has one of each part opened below: a dataset with a column, a component, a named
// layout, a bind item, a style and a function. The application adds its own style and function.
class OpenItemSuite : public pane_scene::PaneScene {
protected:
    void PrepareProject() override
    {
        Write("p/Base/f.jfdl",
              "<FDL version=\"1.5\"><TypeDefinition url=\"../td.xml\"/><GlobalVariables url=\"../globals.xml\"/>"
              "<Form id=\"f\"><Objects><Dataset id=\"ds1\"><ColumnInfo><Column id=\"c1\"/></ColumnInfo></Dataset>"
              "</Objects><Layouts><Layout><Button id=\"b1\"/></Layout><Layout name=\"wide\"/></Layouts>"
              "<Bind><BindItem id=\"item0\" compid=\"b1\" propid=\"text\" datasetid=\"ds1\"/></Bind>"
              "<Style url=\"Base::form.css\"/><Script><![CDATA[function go() {}\n]]></Script></Form></FDL>");
        Write("p/a.jadl", "<ADL version=\"1.2\"><TypeDefinition url=\"td.xml\"/><GlobalVariables url=\"globals.xml\"/>"
                          "<Application id=\"a\" themeid=\"default.jtheme\"><Style url=\"app.css\"/>"
                          "<Script><![CDATA[function start() {}\n]]></Script></Application></ADL>");
        // Empty, but it has to exist: the application's style names it by a path relative to
        // a.jadl, while the form's style goes through the service "Base".
        Write("p/app.css", "");
    }
};

// The item of a type under an owner (first in pre-order).
HTREEITEM Under(CQDFilterTree& tree, HTREEITEM owner, int type)
{
    // A null owner gives null, so a failed lookup shows up in the caller's check instead of being
    // searched under.
    return owner ? tree.GetChildItem(owner, type, "", 1) : nullptr;
}

TEST_F(OpenItemSuite, ViewsByItemType)
{
    CQDFilterTree& tree = pane->GetTree();
    HTREEITEM form = FindItem(38, "f");
    HTREEITEM application = FindItem(21);
    HTREEITEM lib = FindItem(2, "Lib");
    ASSERT_TRUE(form && application && lib);
    // flag is the second argument of OpenItem. It matters for a service: "Base" opens nothing with
    // 1 and the type definition with 0. An empty calls means that no view may be asked for.
    struct Row {
        const char* name;
        HTREEITEM item;
        int flag;
        std::vector<std::string> calls;
    } rows[] = {
        {"type definition", FindItem(1), 1, {"open TypeDefinitionEditor"}},
        {"a service activated", FindItem(2, "Base"), 1, {}},
        {"a service edited", FindItem(2, "Base"), 0, {"open TypeDefinitionEditor"}},
        {"a variable", FindItem(16), 1, {"open ObjectListView globals.xml 15 object"}},
        {"the application", application, 1, {"open ApplicationView a.jadl"}},
        {"an application function", Under(tree, application, 44), 1, {"open ApplicationScript a.jadl 'start'"}},
        {"an application style", Under(tree, application, 34), 1, {"open CssView app.css"}},
        {"a form style by service", Under(tree, form, 34), 1, {"open CssView form.css"}},
        {"the form", form, 1, {"open FormView f.jfdl"}},
        {"a layout", FindItem(92, "wide"), 1, {"open FormView f.jfdl 'wide'"}},
        {"a form's dataset", FindItem(13, "ds1"), 1, {"open FormDataset f.jfdl 'ds1'"}},
        {"a column selects its dataset", FindItem(14, "c1"), 1, {"open FormDataset f.jfdl 'ds1'"}},
        {"a form component", FindItem(40, "b1"), 1, {"open FormObject f.jfdl object"}},
        {"a form function", Under(tree, form, 44), 1, {"open FormScript f.jfdl 'go'"}},
        {"a bind item", FindItem(46, "item0"), 1, {"open FormBinds f.jfdl"}},
        {"a script file's function", Under(tree, lib, 44), 1, {"open TextView calc.js 'calc'"}},
        {"nothing for a project", tree.GetRootItem(), 1, {}},
    };
    for (const Row& row : rows) {
        ASSERT_TRUE(row.item) << row.name;
        // Cleared for each row, since the comparison is with the whole list and calls of the row
        // before would make it fail.
        host.calls.clear();
        pane->OpenItem(row.item, row.flag);
        EXPECT_EQ(host.calls, row.calls) << row.name;
    }
}

TEST_F(OpenItemSuite, OpeningAnApplicationsPartRecordsItsFileLockState)
{
    CQDFilterTree& tree = pane->GetTree();
    HTREEITEM application = FindItem(21);
    ASSERT_TRUE(application);
    auto* adl = dynamic_cast<CTiADLItem*>(tree.GetItemData(application));
    ASSERT_TRUE(adl);
    // The function is what gets opened, but the lock state is read from the application's file
    // item, the owner of the file.
    HTREEITEM function = Under(tree, application, 44);
    const std::string path = folder + "/a.jadl";
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    pane->OpenItem(function, 1);
    EXPECT_EQ(adl->IsEditable(), 0);
    // The same item is opened a second time, so the state must be taken from the disk at each
    // opening: 0 after 0444, 1 after 0644.
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    pane->OpenItem(function, 1);
    EXPECT_EQ(adl->IsEditable(), 1);
}

TEST_F(OpenItemSuite, AFormViewWithoutItsFormLoadsIt)
{
    HTREEITEM form = FindItem(38, "f");
    // The host says that a view came up without its form. The pane then asks a second time with
    // 'reload' and still returns 1; a plain failure returns 0.
    host.openResult = OpenResult::OpenedWithoutForm;
    EXPECT_EQ(pane->OpenItem(form, 1), 1);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"open FormView f.jfdl", "open FormView f.jfdl 'reload'"}));
    host.calls.clear();
    host.openResult = OpenResult::Failed;
    EXPECT_EQ(pane->OpenItem(form, 1), 0);
}

TEST_F(OpenItemSuite, AFileChangedOnDiskIsOfferedForReloadFirst)
{
    HTREEITEM function = pane->GetTree().GetChildItem(FindItem(38, "f"), 44, "", 1);
    // Only the file's time is moved, its text stays the same. Five seconds are enough to differ
    // even where times are kept in whole seconds.
    ASSERT_TRUE(function);
    // The form changes on disk; the user agrees to reload it.
    std::filesystem::last_write_time(folder + "/Base/f.jfdl",
                                     std::filesystem::last_write_time(folder + "/Base/f.jfdl") +
                                         std::chrono::seconds(5));
    // The box is clicked where it stands: nothing of the scene over it.
    holder.ShowWindow(SW_HIDE);
    // The answer is prepared beforehand, because OpenItem does not return until the box is closed.
    TiBoxAnswer::AnswerBox(u"&Yes");
    EXPECT_EQ(pane->OpenItem(function, 1), 0);
    // rfind with position 0 tests for the prefix "open ". Other calls caused by the reload are
    // allowed, but no view may be opened, and OpenItem returns 0.
    for (const std::string& call : host.calls)
        EXPECT_NE(call.rfind("open ", 0), 0u) << call;
    ASSERT_EQ(TiBoxAnswer::BoxesShown().size(), 1u);
}

TEST_F(OpenItemSuite, SelectionShowsNewObjectsAndTheReadOnlyState)
{
    HTREEITEM form = FindItem(38, "f");
    HTREEITEM layouts = pane->GetTree().GetChildItem(form, 39, "", 0);
    HTREEITEM style = pane->GetTree().GetChildItem(FindItem(21), 34, "", 1);
    // The rows run in order and each depends on the selection left by the one before. The layout
    // folder follows its form and the style follows itself, so neither shows a new object.
    struct Row {
        const char* name;
        HTREEITEM item;
        std::vector<std::string> calls;
    } rows[] = {
        {"a form", form, {"show object", "read-only 1"}},
        {"its layout folder shows the form again: no new object", layouts, {"read-only 1"}},
        {"a form component, whatever the lock", FindItem(40, "b1"), {"show object", "read-only 1"}},
        {"the application's style sheet", style, {"show object", "read-only 0", "style folder " + folder + "/"}},
        {"the same again", style, {"read-only 0", "style folder " + folder + "/"}},
    };
    for (const Row& row : rows) {
        host.calls.clear();
        pane->OnSelectionChanged(row.item);
        EXPECT_EQ(host.calls, row.calls) << row.name;
    }
    // A read-only application file leaves its items read-only.
    ::chmod((folder + "/a.jadl").c_str(), 0444);
    host.calls.clear();
    // The style sheet was selected last, so the application counts as a new object. Its file is
    // now 0444, which turns the state from 0 to 1.
    pane->OnSelectionChanged(FindItem(21));
    EXPECT_EQ(host.calls, (std::vector<std::string>{"show object", "read-only 1"}));
    ::chmod((folder + "/a.jadl").c_str(), 0644);
}

}  // namespace OpenItemTest
