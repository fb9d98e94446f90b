// The theme manager over a theme folder and a project file of the test's
// own: global and external themes, the recent list and its records in the
// project file, the names below an application, deletion with its
// question, renames with their messages and paths kept inside the theme
// and project folders, and a failed project save.
#include "lumide/themes/CQDThemeManager.h"

#include "lumide/project/model/lookup/ProjectXml.h"
#include "tests/ModelTestSupport.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <filesystem>
#include <string>
#include <vector>

namespace theme_manager_test {

using lumide::themes::CQDThemeManager;

struct Box {
    std::string text;
    std::u16string caption;
    UINT style;
};

class FileProject : public lumide::themes::ThemeProjectAccess {
public:
    explicit FileProject(std::string path) : m_path(std::move(path)), m_doc(m_path.c_str()) {}
    std::string ProjectFilePath() override { return open ? m_path : std::string(); }
    _xmlNode* ProjectElement() override { return m_doc.Root(); }
    bool SaveProject() override { return !failSave && m_doc.Write(m_path.c_str()); }
    int ShowMessage(const std::string& text, const char16_t* caption, UINT style) override
    {
        boxes.push_back({text, caption, style});
        return answer;
    }
    bool open = true;
    bool failSave = false;
    int answer = IDOK;
    std::vector<Box> boxes;

private:
    std::string m_path;
    lumide::project::ProjectDocument m_doc;
};

class ThemeManagerTest : public model_test_support::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        themes = Path("themes");
        std::filesystem::create_directories(Path("project/sub"));
        std::filesystem::create_directories(themes + "/nested");
        Write("themes/default.jtheme", "g");
        Write("themes/nested/inner.jtheme", "n");
        Write("project/blue.jtheme", "b");
        Write("project/app.xadl", "<Application/>");
        Write("project/sub/other.xadl", "<Application/>");
        projectFile = Write("project/sample.xprj", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Project/>\n");
    }
    std::string themes;
    std::string projectFile;
};

TEST_F(ThemeManagerTest, LocationOfAPath)
{
    struct Case {
        std::string path;
        int location;
    } cases[] = {
        {"", 0},
        {themes + "/default.jtheme", 1},
        {themes + "/DEFAULT.JTHEME", 1},
        {themes + "/nested/inner.jtheme", 2},
        {themes + "/nested/../default.jtheme", 1},
        {Path("project/blue.jtheme"), 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CQDThemeManager::GetThemeLocation(themes, c.path), c.location) << c.path;
}

TEST_F(ThemeManagerTest, GlobalThemeAddedOnceAndDeletedAfterTheQuestion)
{
    FileProject project(projectFile);
    CQDThemeManager manager(themes, &project);
    EXPECT_EQ(manager.Reload(true), -1);  // no record in the project yet
    ASSERT_EQ(manager.GlobalThemes().size(), 1u);
    EXPECT_EQ(manager.GlobalThemes()[0].first, "default.jtheme");
    const std::string path = themes + "/default.jtheme";
    EXPECT_TRUE(manager.IsListed(path.c_str()));
    EXPECT_FALSE(manager.AddTheme(path));

    project.answer = IDCANCEL;
    EXPECT_FALSE(manager.RemoveTheme("", path));
    ASSERT_EQ(project.boxes.size(), 1u);
    EXPECT_EQ(project.boxes[0].text, "Are you sure you want to delete the file?\n\"" + path + "\"");
    EXPECT_EQ(project.boxes[0].caption, u"Confirm");
    EXPECT_EQ(project.boxes[0].style, UINT(MB_OKCANCEL | MB_ICONQUESTION));
    EXPECT_TRUE(Exists(path));

    project.answer = IDOK;
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);  // read-only
    EXPECT_TRUE(manager.RemoveTheme("", path));
    EXPECT_FALSE(Exists(path));
    EXPECT_FALSE(manager.IsListed(path.c_str()));
}

TEST_F(ThemeManagerTest, ExternalThemesNeedAProject)
{
    FileProject project(projectFile);
    project.open = false;
    CQDThemeManager manager(themes, &project);
    const std::string inner = themes + "/nested/inner.jtheme";
    EXPECT_FALSE(manager.AddTheme(inner));
    EXPECT_FALSE(manager.RemoveTheme("", inner));
    Write("themes/second.jtheme", "2");
    EXPECT_TRUE(manager.AddTheme(themes + "/second.jtheme"));  // global ones can
    EXPECT_EQ(Read(projectFile), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Project/>\n");
}

TEST_F(ThemeManagerTest, RecentThemesAreRecordedRelativeToTheProject)
{
    FileProject project(projectFile);
    CQDThemeManager manager(themes, &project);
    manager.Reload(true);
    const std::string blue = Path("project/blue.jtheme");
    const std::string inner = themes + "/nested/inner.jtheme";
    ASSERT_TRUE(manager.AddTheme(blue));
    ASSERT_TRUE(manager.AddTheme(inner));
    EXPECT_FALSE(manager.AddTheme(blue));
    manager.SetExtracted(blue.c_str(), true);
    EXPECT_EQ(Read(projectFile), Saved("<Project>\n"
                                       "  <Themes>\n"
                                       "    <RecentlyUsed>\n"
                                       "      <Theme url=\"blue.jtheme\" extern=\"true\"/>\n"
                                       "      <Theme url=\"../themes/nested/inner.jtheme\" extern=\"false\"/>\n"
                                       "    </RecentlyUsed>\n"
                                       "  </Themes>\n"
                                       "</Project>\n"));

    // A fresh manager reads the records back; a theme whose file is gone
    // is not listed, and its record stays.
    std::filesystem::remove(inner);
    FileProject reread(projectFile);
    CQDThemeManager again(themes, &reread);
    EXPECT_EQ(again.Reload(true), 1);
    EXPECT_TRUE(again.IsRecentTheme(blue.c_str()));
    EXPECT_TRUE(again.IsRecentThemeExtern(blue));
    EXPECT_FALSE(again.IsRecentTheme(inner.c_str()));
    EXPECT_NE(Read(projectFile).find("inner.jtheme"), std::string::npos);

    // The names below applications in different folders.
    EXPECT_EQ(again.GetThemeName(Path("project/app.xadl").c_str(), blue.c_str()), "blue.jtheme");
    EXPECT_EQ(again.GetThemeName(Path("project/sub/other.xadl").c_str(), blue.c_str()), "../blue.jtheme");
    EXPECT_EQ(again.GetThemeName("", (themes + "/default.jtheme").c_str()), "default.jtheme");
    CQDThemeManager::EntryList list;
    EXPECT_EQ(again.GetThemeList(Path("project/sub/other.xadl"), list), 2);
    EXPECT_EQ(list[0], CQDThemeManager::Entry("default.jtheme", themes + "/default.jtheme"));
    EXPECT_EQ(list[1], CQDThemeManager::Entry("../blue.jtheme", blue));

    EXPECT_TRUE(again.RemoveTheme("", blue));
    EXPECT_EQ(Read(projectFile).find("blue.jtheme"), std::string::npos);
    EXPECT_FALSE(again.IsRecentTheme(blue.c_str()));
}

TEST_F(ThemeManagerTest, FailedProjectSaveIsReportedAndChangesNoList)
{
    FileProject project(projectFile);
    CQDThemeManager manager(themes, &project);
    project.failSave = true;
    EXPECT_FALSE(manager.AddTheme(Path("project/blue.jtheme")));
    ASSERT_EQ(m_output.lines.size(), 1u);
    EXPECT_EQ(m_output.lines[0].id, 16557u);
    EXPECT_EQ(m_output.lines[0].text, "Fail to save file : \"" + projectFile + "\"");
    EXPECT_TRUE(manager.RecentThemes().empty());
}

TEST_F(ThemeManagerTest, RenameChecksBothFilesAndMovesTheRecord)
{
    FileProject project(projectFile);
    CQDThemeManager manager(themes, &project);
    manager.Reload(true);
    const std::string blue = Path("project/blue.jtheme");
    ASSERT_TRUE(manager.AddTheme(blue));
    std::filesystem::create_directories(Path("project/blue"));

    struct Case {
        std::string from, to, message;
    } refused[] = {
        {Path("project/gone.jtheme"), Path("project/x.jtheme"),
         "This file is not exist.\n\"" + Path("project/gone.jtheme") + "\""},
        {blue, themes + "/default.jtheme", "This file is already exist.\n\"" + themes + "/default.jtheme\""},
        // Outside both folders, after normalisation.
        {blue, Path("project/../outside.jtheme"),
         "This file is already exist.\n\"" + Path("project/../outside.jtheme") + "\""},
        {Path("project/../project/../x.jtheme"), Path("project/y.jtheme"),
         "This file is not exist.\n\"" + Path("project/../project/../x.jtheme") + "\""},
    };
    for (const Case& c : refused) {
        project.boxes.clear();
        EXPECT_FALSE(manager.RenameTheme("", c.from, c.to)) << c.to;
        ASSERT_EQ(project.boxes.size(), 1u) << c.to;
        EXPECT_EQ(project.boxes[0].text, c.message);
        EXPECT_EQ(project.boxes[0].caption, u"Error");
    }
    EXPECT_TRUE(Exists(blue));
    EXPECT_FALSE(Exists(Path("outside.jtheme")));

    const std::string green = Path("project/sub/green.jtheme");
    EXPECT_TRUE(manager.RenameTheme("", blue, green));
    EXPECT_TRUE(Exists(green));
    EXPECT_TRUE(std::filesystem::is_directory(Path("project/sub/green")));
    EXPECT_TRUE(manager.IsRecentTheme(green.c_str()));
    EXPECT_NE(Read(projectFile).find("url=\"sub/green.jtheme\""), std::string::npos);
}

} // namespace theme_manager_test
