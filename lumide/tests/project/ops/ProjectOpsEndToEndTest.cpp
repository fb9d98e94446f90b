// Every project operation of the pane in one scripted user's session, on a
// copy of the explorer's fixture project and on a copy of the repository's
// orders sample (headless, the real design-time engines): forms copied,
// pasted and deleted, a script moved to another service, a form and an
// application renamed, an application and a style sheet inserted, themes
// added, chosen, renamed and removed, an application deleted, the modified
// files saved, the type definition switched, the project reopened. The
// folder (every file's bytes, as one listing), the tree dump, the output
// lines and the boxes shown equal the checked-in files (the test's folder
// written "<p>").
#include "tests/project/open/ExplorerFixtureProject.h"
#include "tests/project/ops/OpsProjectScene.h"

#include "lumide/project/model/tree/ItemTypes.h"

#include "lumdesignmodel/project/CTiFileItem.h"
#include "tests/project/doubles/TreeDump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace project_ops_end_to_end_test {

using namespace lumide::project;
using ops_project_scene::Wide;
namespace headless = plat::headless;

class ProjectOpsEndToEnd : public explorer_fixture_project::ExplorerFixtureProject {
protected:
    void SetUp() override
    {
        ExplorerFixtureProject::SetUp();
        TiBoxAnswer::ResetBoxes();
        headless::ResetServices();
        model.SetFrame(&frame);
        model.SetDesignTools(engines.get());
        model.SetThemeManager(&themes);
        themes.deletesFiles = true;
    }
    void TearDown() override
    {
        model.CloseProject(false);
        engines.reset();
        headless::ResetServices();
        ExplorerFixtureProject::TearDown();
    }
    HTREEITEM Find(int type, const char* text) const
    {
        const auto& tree = model.GetTree();
        for (HTREEITEM item = tree.GetRootItem(); item; item = tree.GetNextItem(item, FALSE))
            if (tree.GetItemType(item) == type && std::string(tree.GetItemText(item).GetString()) == text)
                return item;
        return nullptr;
    }
    // An application item by its id (its text gains " *" once modified).
    HTREEITEM FindApplication(const char* id) const
    {
        const auto& tree = model.GetTree();
        const std::string text = std::string("ADL '") + id + "'";
        for (HTREEITEM item = tree.GetRootItem(); item; item = tree.GetNextItem(item, FALSE))
            if (tree.GetItemType(item) == kItemApplication &&
                std::string(tree.GetItemText(item).GetString()).rfind(text, 0) == 0)
                return item;
        return nullptr;
    }
    void SaveModified()
    {
        std::vector<CTiFileItem*> modified;
        model.CollectModifiedItemsWithoutView(modified);
        for (CTiFileItem* item : modified)
            model.SaveItem(item->GetTreeItem());
    }
    // The new application inserted, a new style sheet "extra" of the
    // folder inserted into the application, and its themes.
    void InsertsAndThemes(const char* newAdl, const char* application, const char* styleFolder,
                          const std::string& themeFolder, const char* prefix)
    {
        headless::AnswerFileDialog({Wide(folder + "/" + newAdl)});
        ASSERT_EQ(model.OnInsertAdl(), 1);
        model.GetTree().SelectItem(FindApplication(application));
        TiBoxAnswer::AnswerBox(u"OK");
        headless::AnswerFileDialog({Wide(folder + "/" + styleFolder + "/extra")});
        ASSERT_EQ(model.OnInsertStyleSheet(), 1);
        ThemesOf(application, themeFolder, prefix);
    }
    // The themes added, chosen for the application, renamed and removed.
    void ThemesOf(const char* application, const std::string& themeFolder, const char* prefix)
    {
        const std::string blue = folder + "/" + themeFolder + "/blue.jtheme";
        const std::string red = folder + "/" + themeFolder + "/red.jtheme";
        Write(std::filesystem::relative(blue, m_folder).string(), "blue");
        Write(std::filesystem::relative(red, m_folder).string(), "red");
        ASSERT_EQ(model.AddThemeFile(blue.c_str(), false), 1);
        ASSERT_EQ(model.AddThemeFile(red.c_str(), false), 1);
        const std::string reference = std::string(prefix) + "::blue.jtheme";
        model.SetAdlTheme(FindApplication(application), reference.c_str());
        SaveModified();
        ASSERT_EQ(model.RenameTheme(Find(kItemTheme, reference.c_str()), reference.c_str(), "green"), 1);
        model.RemoveThemeFile(FindApplication(application), red.c_str());
    }
    // The type definition switched to a copy of it beside it, then the
    // project closed and opened again.
    void SwitchTypeDefinitionAndReopen(const std::string& typedefName, const char* projectFile)
    {
        Write(std::filesystem::relative(folder + "/td2.xml", m_folder).string(), Read(folder + "/" + typedefName));
        TiBoxAnswer::AnswerBox(u"OK");
        ASSERT_EQ(model.ChangeReferencedFile((folder + "/td2.xml").c_str(), kItemTypeDefinition), 1);
        model.CloseProject(false);
        ASSERT_EQ(model.OpenProject((folder + "/" + projectFile).c_str()), 1);
    }
    // Every file of the folder with its bytes, in path order; a file equal
    // to the one of the pristine copy is listed as unchanged, one the copy
    // has and the folder lacks as gone.
    std::string Listing() const
    {
        std::vector<std::string> paths;
        for (const std::string& root : {folder, pristine})
            for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
                if (entry.is_regular_file())
                    paths.push_back(std::filesystem::relative(entry.path(), root).string());
        std::sort(paths.begin(), paths.end());
        paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
        std::string out;
        for (const std::string& path : paths) {
            const std::string now = folder + "/" + path, before = pristine + "/" + path;
            if (!std::filesystem::exists(now))
                out += "== " + path + " (gone)\n";
            else if (std::filesystem::exists(before) && Read(now) == Read(before))
                out += "== " + path + " (unchanged)\n";
            else
                out += "== " + path + "\n" + Read(now) + "\n";
        }
        return out;
    }
    std::string Log() const
    {
        std::string out;
        for (const auto& line : m_output.lines)
            out += std::to_string(line.kind) + " " + std::to_string(line.id) + " " + line.text + "\n";
        for (const auto& box : TiBoxAnswer::BoxesShown()) {
            out += "box " + CString(box.caption.c_str()).ToUtf8() + ": " + CString(box.text.c_str()).ToUtf8() + "\n";
            for (const auto& row : box.list)
                out += "  " + CString(row.c_str()).ToUtf8() + "\n";
        }
        for (size_t at; (at = out.find(folder)) != std::string::npos;)
            out.replace(at, folder.size(), "<p>");
        return out;
    }
    // Compares (or, with LUM_UPDATE_EXPECTED set, writes) the run's folder,
    // tree and log against the expected files of the set.
    void ExpectFiles(const std::string& set)
    {
        const std::string expected = std::string(LUM_IDE_FIXTURES) + "/projects/" + set + "/";
        const auto& tree = model.GetTree();
        const std::pair<const char*, std::string> files[] = {
            {"folder.txt", Listing()},
            {"tree.txt", project_doubles::DumpTree(tree, tree.GetRootItem())},
            {"log.txt", Log()},
        };
        for (const auto& [name, actual] : files) {
            if (std::getenv("LUM_UPDATE_EXPECTED")) {
                std::filesystem::create_directories(expected);
                Write(std::filesystem::relative(expected + name, m_folder).string(), actual);
            }
            EXPECT_EQ(actual, Read(expected + name)) << set << "/" << name;
        }
    }

    // The project's folder and the copy of it as it was before the user.
    std::string folder, pristine;
    std::unique_ptr<ops_project_scene::SceneEngines> engines = std::make_unique<ops_project_scene::SceneEngines>();
    CBarProjectModel model;
    ops_project_scene::SceneFrame frame;
    ops_project_scene::SceneThemes themes;
};

TEST_F(ProjectOpsEndToEnd, ExplorerFixtureProject)
{
    folder = WriteProject();
    pristine = Path("pristine");
    std::filesystem::copy(folder, pristine, std::filesystem::copy_options::recursive);
    ASSERT_EQ(model.OpenProject((folder + "/p.jprj").c_str()), 1);
    // Copy form1 beside itself, move the script tools.jjs to Files.
    ASSERT_EQ(model.CopyFileItemToService(Find(kItemForm, "form1"), Find(kItemService, "Base"), kItemForm, false), 1);
    ASSERT_EQ(model.CopyFileItemToService(Find(kItemScript, "tools"), Find(kItemService, "Files"), kItemScript, true),
              1);
    // Rename form2 and the application "first".
    model.OnLabelEdited(Find(kItemForm, "form2"), "renamed");
    model.OnLabelEdited(FindApplication("first"), "primary");
    ASSERT_NO_FATAL_FAILURE(InsertsAndThemes("main", "second", "Base", "Files", "Files"));
    // Delete form3 and the application "primary".
    TiBoxAnswer::AnswerBox(u"OK");
    ASSERT_EQ(model.DeleteItem(Find(kItemForm, "form3")), 1);
    TiBoxAnswer::AnswerBox(u"OK");
    ASSERT_EQ(model.DeleteItem(FindApplication("primary")), 1);
    SaveModified();
    SwitchTypeDefinitionAndReopen("td.xml", "p.jprj");
    ExpectFiles("explorer-ops");
}

TEST_F(ProjectOpsEndToEnd, OrdersSample)
{
    folder = Path("orders");
    pristine = std::string(LUM_IDE_FIXTURES) + "/../../../samples/orders/app";
    std::filesystem::copy(pristine, folder, std::filesystem::copy_options::recursive);
    ASSERT_EQ(model.OpenAdlAsProject((folder + "/start.jadl").c_str()), 1);
    model.OnLabelEdited(Find(kItemForm, "help"), "about");
    ASSERT_EQ(model.CopyFileItemToService(Find(kItemForm, "list"), Find(kItemForm, "list"), kItemForm, false), 1);
    TiBoxAnswer::AnswerBox(u"OK");
    ASSERT_EQ(model.DeleteItem(Find(kItemForm, "list_copy")), 1);
    ASSERT_NO_FATAL_FAILURE(InsertsAndThemes("desk", "start", "theme", "theme", "Theme"));
    TiBoxAnswer::AnswerBox(u"OK");
    ASSERT_EQ(model.DeleteItem(FindApplication("desk")), 1);
    SaveModified();
    SwitchTypeDefinitionAndReopen("td.xml", "start.jprj");
    ExpectFiles("orders-ops-all");
}

} // namespace project_ops_end_to_end_test
