// The theme manager over the project pane's model: the project item's
// path, element and save reach the manager; the recent records land in the
// project file; a path inside a recent theme's working folder is known;
// a rename moves the working folder and renames the theme's engine.
#include "lumide/themes/ProjectThemeAccess.h"
#include "lumide/themes/ThemePackages.h"

#include "tests/project/ops/OpsProjectScene.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace project_theme_access_test {

using lumide::themes::PaneThemeManager;

class ProjectThemeAccessSuite : public ops_project_scene::OpsProjectScene {};

TEST_F(ProjectThemeAccessSuite, TheManagerWorksOnTheOpenProjectItem)
{
    std::filesystem::create_directories(Path("themes"));
    // Built before any project is open and kept afterwards. The same object must first answer with
    // nothing and then follow the model once Open has run.
    auto pane = std::make_unique<PaneThemeManager>(model, Path("themes"));
    EXPECT_EQ("", pane->Access().ProjectFilePath()) << "no project yet";
    EXPECT_EQ(nullptr, pane->Access().ProjectElement());
    EXPECT_FALSE(pane->Access().SaveProject());

    Write("p/Other/blue.jtheme", "b");
    // A theme's working folder stands beside its file and has the same name without the extension:
    // "blue.jtheme" and "blue".
    std::filesystem::create_directories(folder + "/Other/blue/images");
    ASSERT_TRUE(Open());
    EXPECT_EQ(folder + "/p.jprj", pane->Access().ProjectFilePath());
    ASSERT_NE(nullptr, pane->Access().ProjectElement());
    EXPECT_STREQ("Project", reinterpret_cast<const char*>(pane->Access().ProjectElement()->name));

    lumide::themes::CQDThemeManager& manager = pane->Manager();
    const std::string blue = folder + "/Other/blue.jtheme";
    ASSERT_TRUE(manager.AddTheme(blue));
    // The file on disk is read back, so the record must have been saved and not only set in
    // memory. The url is relative to the project's folder although AddTheme got a full path.
    EXPECT_NE(std::string::npos, Read(folder + "/p.jprj").find("url=\"Other/blue.jtheme\"")) << "saved";

    const std::string typeDefinition = folder + "/td.xml";
    const std::string adl = folder + "/a.jadl";
    // Relative paths count from the project's folder. "blueish" guards against comparing bare
    // prefixes, "Other/blue" shows that the folder is not inside itself, "BLUE" that case matters,
    // and "Other/x/../blue/a.png" that dots are resolved first.
    const struct {
        std::string path;
        bool inside;
    } rows[] = {
        {"Other/blue/images/a.png", true},
        {folder + "/Other/blue/x.css", true},
        {"Other/blueish/a.png", false},
        {"Other/blue", false},
        {"Other/BLUE/a.png", false},
        {"Other/x/../blue/a.png", true},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.inside, manager.IsInsideRecentThemeFolder(row.path, typeDefinition, adl)) << row.path;

    std::vector<std::pair<std::string, std::string>> renamed;
    // The callback stands in for the engine and keeps each pair of names. It receives file names
    // without folders, as the comparison below shows, although RenameTheme is given full paths.
    manager.SetEngineRename([&](const std::string& from, const std::string& to) { renamed.emplace_back(from, to); });
    const std::string green = folder + "/Other/green.jtheme";
    ASSERT_TRUE(manager.RenameTheme(adl, blue, green));
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/Other/green/images")) << "the working folder moved";
    EXPECT_FALSE(std::filesystem::exists(folder + "/Other/blue"));
    EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{{"blue.jtheme", "green.jtheme"}}), renamed);
    // The recent record has followed the rename; otherwise the new folder would not be recognised.
    EXPECT_TRUE(manager.IsInsideRecentThemeFolder("Other/green/images/a.png", typeDefinition, adl));

    pane.reset();  // the model's port taken off with it
    model.CloseProject(false);
}

TEST(ThemeWorkFolderSuite, AFolderStandingThereIsNotReplaced)
{
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("lumide-workfolder-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "old");
    // The target already exists, so the move is refused and false comes back, with the old folder
    // left in place.
    std::filesystem::create_directories(root / "new");
    int engines = 0;
    EXPECT_FALSE(lumide::themes::RenameThemeWorkFolder((root / "old.jtheme").string(), (root / "new.jtheme").string(),
                                                        [&](const std::string&, const std::string&) { ++engines; }));
    EXPECT_TRUE(std::filesystem::exists(root / "old"));
    EXPECT_EQ(1, engines) << "the engine is renamed with the theme";
    // With no folder to move the answer is false as well, even though the target name is free. No
    // callback is passed here, so the count above is not affected.
    EXPECT_FALSE(lumide::themes::RenameThemeWorkFolder((root / "gone.jtheme").string(), (root / "x.jtheme").string()));
    std::filesystem::remove_all(root);
}

} // namespace project_theme_access_test
