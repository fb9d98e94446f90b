// The themes of an application over fixture files and a recording theme
// manager: the current theme bold (also in another case and without a
// themeid), a theme the manager knows added once, the work folder's image
// only for a recent theme, and an unreadable themeid reported and replaced
// in memory only.
#include "lumide/project/model/paths/CBarProjectModel.h"

#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/ports/ThemeManager.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "tests/ModelTestSupport.h"
#include "tests/project/doubles/TreeDump.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <filesystem>
#include <string>
#include <vector>

namespace themes_loader_test {

using lumide::project::CBarProjectModel;
using lumide::project::ThemeManager;

// A theme manager whose answers are plain lists that a test fills before it calls the model. What
// the model registers through AddPair is kept in the same lists, so a later HasPair sees it.
struct RecordingThemes : ThemeManager {
    bool GetApplicationThemes(const char*, std::vector<Theme>& out) override
    {
        // No test here fills listed, so this answers false, and the themes the dumps show come
        // from GetAllThemes.
        out = listed;
        return !listed.empty();
    }
    std::vector<Theme> GetAllThemes() override { return all; }
    // Compares with case, unlike the model's own match of a themeid, which takes blue.JTHEME for
    // Blue.jtheme.
    bool HasThemeName(const char* name) override
    {
        for (const Theme& theme : all)
            if (theme.name == name)
                return true;
        return false;
    }
    // The first argument is ignored, so a path added once counts as held for whichever application
    // asks.
    bool HasPair(const char*, const char* path) override
    {
        for (const std::string& pair : pairs)
            if (pair == path)
                return true;
        return false;
    }
    void RegisterTheme(const char*) override {}
    void AddPair(const char*, const char* path) override { pairs.push_back(path); }
    bool IsRecentTheme(const char* path) override
    {
        for (const std::string& theme : recent)
            if (theme == path)
                return true;
        return false;
    }
    // Must agree with the folder Blue.jtheme.work made in SetUp, the only work folder that exists.
    std::string GetThemeWorkFolder(const char* path) override { return std::string(path) + ".work"; }
    std::vector<Theme> listed, all;
    std::vector<std::string> pairs, recent;
};

class ProjectThemes : public model_test_support::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        folder = Path("p");
        std::filesystem::create_directories(folder);
        for (const char* name : {"default.jtheme", "Blue.jtheme", "green.jtheme"})
            Write(std::string("p/") + name, "x");
        std::filesystem::create_directories(folder + "/Blue.jtheme.work");
        model.SetProjectFolder(folder.c_str());
        model.SetThemeManager(&themes);
        // green.jtheme is on disk but not among the known themes, so it can reach the tree only
        // through a themeid or AddThemeItem.
        themes.all = {{"default.jtheme", folder + "/default.jtheme"}, {"Blue.jtheme", folder + "/Blue.jtheme"}};
    }
    void TearDown() override
    {
        model.GetTree().DeleteAllItems();
        ModelTest::TearDown();
    }
    // A null themeid leaves the attribute out altogether. Each call rewrites p/a.jadl and inserts
    // a new item of type 21. The check is an EXPECT because the ASSERT macros return without a
    // value and do not compile in a function that returns one.
    HTREEITEM Application(const char* themeid)
    {
        std::string attribute = themeid ? std::string(" themeid=\"") + themeid + "\"" : "";
        const std::string path = Write("p/a.jadl", "<ADL version=\"1.2\"><Application id=\"a\"" + attribute + "/></ADL>");
        HTREEITEM item = model.GetTree().InsertItem("ADL 'a'", 21, nullptr, 0, nullptr);
        EXPECT_EQ(Adl(item)->Open(Cy_XString(path.c_str()), 111), 1);
        return item;
    }
    CTiADLItem* Adl(HTREEITEM item) { return dynamic_cast<CTiADLItem*>(model.GetTree().GetItemData(item)); }
    // The theme items, "*" after the bold one, "@" after one with image 88.
    std::string Themes(HTREEITEM application)
    {
        // The application's first child is taken as the themes folder and that folder's children
        // are listed in tree order. The local folder hides the fixture's path of the same name.
        auto& tree = model.GetTree();
        std::string out;
        HTREEITEM folder = tree.GetChildItem(application);
        for (HTREEITEM item = tree.GetChildItem(folder); item; item = tree.GetNextSiblingItem(item))
            out += tree.GetItemText(item).GetString() +
                   std::string(tree.GetItemState(item, TVIS_BOLD) & TVIS_BOLD ? "*" : "") +
                   (tree.GetItemImage(item) == 88 ? "@" : "") + ";";
        return out;
    }

    std::string folder;
    CBarProjectModel model;
    RecordingThemes themes;
};

TEST_F(ProjectThemes, CurrentThemeBold)
{
    struct Case {
        const char* themeid;
        // Without a themeid default.jtheme is the current theme. For blue.JTHEME the existing
        // Blue.jtheme turns bold and no third item is added.
        const char* shown;
    } cases[] = {
        {nullptr, "default.jtheme*;Blue.jtheme;"},
        {"blue.JTHEME", "default.jtheme;Blue.jtheme*;"},
    };
    for (const Case& c : cases) {
        HTREEITEM item = Application(c.themeid);
        ASSERT_EQ(model.LoadApplicationThemes(item), 1);
        EXPECT_EQ(Themes(item), c.shown);
        // Application() inserts a new item each time, so the old one goes before the next case
        // reuses the file.
        model.GetTree().DeleteItem(item);
    }
    EXPECT_EQ(model.LoadApplicationThemes(nullptr), 0);
}

TEST_F(ProjectThemes, AddedThemesAndWorkFolders)
{
    HTREEITEM item = Application("green.jtheme");
    // Set before the load, because that is when the items get their images.
    themes.recent = {folder + "/Blue.jtheme", folder + "/green.jtheme"};
    ASSERT_EQ(model.LoadApplicationThemes(item), 1);
    // green is not listed: added for the themeid, bold. Blue is recent and
    // has its work folder; green is recent without one.
    EXPECT_EQ(Themes(item), "default.jtheme;Blue.jtheme@;green.jtheme*;");
    // All four calls answer null, each for its own reason: the load above has already registered
    // the pair for green, Blue is a known name, the third file does not exist, and the last name
    // is empty.
    EXPECT_EQ(model.AddThemeItem(Adl(item), "green.jtheme"), nullptr);  // the pair is held
    EXPECT_EQ(model.AddThemeItem(Adl(item), "Blue.jtheme"), nullptr);   // the manager knows it
    EXPECT_EQ(model.AddThemeItem(Adl(item), "missing.jtheme"), nullptr);
    EXPECT_EQ(model.AddThemeItem(Adl(item), ""), nullptr);
}

TEST_F(ProjectThemes, UnreadableThemeidReplacedInMemory)
{
    HTREEITEM item = Application("gone.jtheme");
    // Read before the load, to compare with the file once the theme has been replaced.
    const std::string bytes = Read(folder + "/a.jadl");
    ASSERT_EQ(model.LoadApplicationThemes(item), 1);
    ASSERT_EQ(m_output.lines.size(), 1u);
    EXPECT_EQ(m_output.lines[0].kind, 0);
    EXPECT_EQ(m_output.lines[0].text, "Fail to read file : 'gone.jtheme'");
    EXPECT_EQ(Themes(item), "default.jtheme*;Blue.jtheme;");
    // The fallback is written into the opened document, so the item counts as modified while the
    // file keeps gone.jtheme.
    EXPECT_EQ(lumide::project::AttributeOf(Adl(item)->GetNode(), "themeid"), "default.jtheme");
    EXPECT_TRUE(Adl(item)->IsModified());
    EXPECT_EQ(Read(folder + "/a.jadl"), bytes);  // nothing written
    // The replacement is a single undo step: one Undo brings the old themeid back.
    ASSERT_EQ(Adl(item)->Undo(), 1);
    EXPECT_EQ(lumide::project::AttributeOf(Adl(item)->GetNode(), "themeid"), "gone.jtheme");
}

} // namespace themes_loader_test
