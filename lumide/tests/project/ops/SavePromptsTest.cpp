// The save prompts over a fixture project: what the save-all dialog is
// given (files without view once, files with a view through the views),
// the refusals that answer 2, the closing of an application's design
// views with its item text, and whether an object id is free in its file.
#include "tests/project/ops/OpsProjectFixtureA.h"

#include "lumide/project/model/ports/SavePromptHost.h"
#include "lumide/project/model/tree/ItemTypes.h"
#include "platform/window/MessageBox.h"

namespace save_prompts_test {

using namespace lumide::project;

struct RecordingSaveHost : SavePromptHost {
    bool CanLeaveDatasetPane() override { return leavesDatasetPane; }
    bool CanLeaveActiveView() override { return leavesActiveView; }
    void CommitPropertyEdit() override { calls.push_back("commit"); }
    std::vector<std::string> CollectModifiedViews(bool includeActive) override
    {
        calls.push_back(includeActive ? "views with active" : "views");
        return modifiedViews;
    }
    int ShowSaveAll(int mode, const std::vector<std::string>& views, const std::vector<CTiFileItem*>& items) override
    {
        std::string line = "save all " + std::to_string(mode);
        for (const std::string& view : views)
            line += " view:" + view.substr(view.rfind('/') + 1);
        for (CTiFileItem* item : items)
            line += " item:" + std::string(item->GetFile()->GetFileName(1).GetString());
        calls.push_back(line);
        return answer;
    }
    void ActivateFirstView() override { calls.push_back("activate first"); }
    void CloseInactiveWindows() override { calls.push_back("close inactive"); }
    std::vector<std::string> OpenThemeViews() override { return themeViews; }
    bool leavesDatasetPane = true;
    bool leavesActiveView = true;
    int answer = IDOK;
    std::vector<std::string> modifiedViews, themeViews, calls;
};

class ProjectSavePrompts : public ops_fixture_a::OpsProject {
protected:
    void SetUp() override
    {
        OpsProject::SetUp();
        ASSERT_TRUE(Open());
        model.SetSavePromptHost(&host);
        formPath = folder + "/Base/f.jfdl";
    }
    void MarkModified(CTiFileItem* item)
    {
        item->GetUndoList().SetSavePointLost();
        item->UpdateModified();
    }
    RecordingSaveHost host;
    std::string formPath;
};

TEST_F(ProjectSavePrompts, EachModifiedFileOfferedOnce)
{
    MarkModified(FileOf(Find(kItemForm, "f")));
    MarkModified(FileOf(Find(kItemApplication, "ADL 'b'")));
    std::vector<CTiFileItem*> list;
    EXPECT_EQ(model.CollectModifiedItemsWithoutView(list), 2);
    EXPECT_EQ(model.SaveModified(true, false, false, 3), IDOK);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"commit", "views", "save all 3 item:b.jadl item:f.jfdl"}));

    // With a view the form comes through the views only.
    frame.openFiles.push_back(formPath);
    host.modifiedViews = {formPath};
    host.calls.clear();
    EXPECT_EQ(model.PromptSaveAll(nullptr), 1);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"views with active", "save all 0 view:f.jfdl item:b.jadl"}));
    // Without files only the views are asked about.
    host.calls.clear();
    EXPECT_EQ(model.SaveModified(false, true, true, 1), IDOK);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"commit", "views with active", "save all 1 view:f.jfdl",
                                                   "activate first"}));
}

// The list asked for named files (a refresh, a type definition switch):
// a modified view through its view, a modified file without one through
// its item, each once; what is not modified is left out.
TEST_F(ProjectSavePrompts, TheNamedFilesThatAreModified)
{
    const std::string theme = folder + "/t.jtheme";
    const std::string adl = folder + "/a.jadl";
    EXPECT_TRUE(model.AskSaveAll({formPath, adl}));
    EXPECT_TRUE(host.calls.empty());
    MarkModified(FileOf(Find(kItemForm, "f")));
    frame.openFiles = {theme};
    frame.modifiedFiles = {theme};
    host.answer = IDCANCEL;
    EXPECT_FALSE(model.AskSaveAll({formPath, theme, adl, formPath, theme}));
    EXPECT_EQ(host.calls, (std::vector<std::string>{"save all 0 view:t.jtheme item:f.jfdl"}));
    host.answer = IDNO;
    EXPECT_TRUE(model.AskSaveAll({formPath}));
    EXPECT_EQ(host.calls.back(), "save all 0 item:f.jfdl");
}

TEST_F(ProjectSavePrompts, RefusalsAnswerTwo)
{
    struct Case {
        bool datasetPane, activeView;
        int answer;
        int result;
        const char* lastCall;
    };
    const Case cases[] = {
        {false, true, IDOK, 2, ""},
        {true, false, IDOK, 2, "commit"},
        {true, true, IDCANCEL, 2, "save all 0 item:f.jfdl"},
        {true, true, IDOK, 1, "close inactive"},
    };
    CTiFileItem* form = FileOf(Find(kItemForm, "f"));
    MarkModified(form);
    for (const Case& c : cases) {
        host.calls.clear();
        host.leavesDatasetPane = c.datasetPane;
        host.leavesActiveView = c.activeView;
        host.answer = c.answer;
        EXPECT_EQ(model.SaveModified(true, true, false, 0), c.result) << c.lastCall;
        EXPECT_EQ(host.calls.empty() ? "" : host.calls.back(), c.lastCall);
    }
    host.answer = IDCANCEL;
    EXPECT_EQ(model.PromptSaveAll(nullptr), 2);
    // Nothing modified: no dialog, 0.
    form->GetUndoList().SetSavePoint();
    form->UpdateModified();
    host.calls.clear();
    EXPECT_EQ(model.SaveModified(true, false, false, 0), 0);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"commit", "views"}));
    EXPECT_EQ(model.PromptSaveAll(nullptr), 1);
}

TEST_F(ProjectSavePrompts, ApplicationDesignViewsClosed)
{
    auto& tree = model.GetTree();
    HTREEITEM adlItem = Find(kItemApplication, "ADL 'a'");
    const std::string adlPath = folder + "/a.jadl";
    tree.SetItemText(adlItem, "ADL 'a' *");
    frame.openFiles = {adlPath, folder + "/t.jtheme"};
    frame.modifiedFiles = {folder + "/t.jtheme"};
    host.themeViews = {folder + "/t.jtheme"};

    // The theme view's changes cancelled: the application's own views are
    // closed already, the theme's stay.
    host.answer = IDCANCEL;
    EXPECT_EQ(model.CloseApplicationDesignViews(FileOf(adlItem)), 0);
    EXPECT_EQ(std::string(tree.GetItemText(adlItem).GetString()), "ADL 'a'");
    EXPECT_EQ(frame.openFiles, std::vector<std::string>{folder + "/t.jtheme"});
    EXPECT_EQ(host.calls.back(), "save all 0 view:t.jtheme");
    host.answer = IDOK;
    EXPECT_EQ(model.CloseApplicationDesignViews(FileOf(adlItem)), 1);
    EXPECT_TRUE(frame.openFiles.empty());

    // A modified application asks first; Cancel closes nothing.
    frame.openFiles = {adlPath};
    MarkModified(FileOf(adlItem));
    TiBoxAnswer::AnswerBox(u"Cancel");
    EXPECT_EQ(model.CloseApplicationDesignViews(FileOf(adlItem)), 0);
    EXPECT_EQ(frame.openFiles, std::vector<std::string>{adlPath});
    ASSERT_EQ(TiBoxAnswer::BoxesShown().size(), 1u);
    EXPECT_EQ(TiBoxAnswer::BoxesShown()[0].text, u"Save changes?");
    // The globals have no style or theme views to close.
    frame.openFiles = {folder + "/globals.xml"};
    EXPECT_EQ(model.CloseApplicationDesignViews(FileOf(Find(kItemGlobals))), 1);
    EXPECT_TRUE(frame.openFiles.empty());
    EXPECT_EQ(model.CloseApplicationDesignViews(nullptr), 0);
}

TEST_F(ProjectSavePrompts, ObjectIdsOfTheSameFile)
{
    CTiObject* mainFrame = model.GetTree().GetItemData(Find(kItemMainFrameFolder));
    ASSERT_NE(mainFrame, nullptr);
    struct Case {
        const CTiObject* object;
        const char* id;
        int used;
    };
    const Case cases[] = {
        {mainFrame, "MainFrame", -1},  // the same application
        {mainFrame, "btn", 0},         // only in a form
        {mainFrame, "ds", 0},          // only in the global variables
        {mainFrame, "mainframe", 0},   // compared exactly
        {model.GetTree().GetItemData(Find(kItemApplication, "ADL 'b'")), "MainFrame", 0},  // another application
        {model.GetTree().GetItemData(Find(kItemDataset)), "MainFrame", 0},
        {nullptr, "x", -1},
        {model.GetTree().GetItemData(Find(kItemForm)), "x", -1},  // no application or globals above
    };
    for (const Case& c : cases)
        EXPECT_EQ(model.IsObjectIdUsed(c.object, c.id), c.used) << c.id;
}

} // namespace save_prompts_test
