// The inserts, the theme operations and the switch of the type definition
// end to end on the scene project (headless, the real design-time
// engines): a scripted user inserts an application and style sheets into
// an application and a form, adds, chooses, renames and removes themes,
// saves every modified file, switches the type definition and reopens.
// The folder tree and every file, the tree dump, the output lines and the
// boxes shown equal the checked-in expected files byte for byte (the
// test's folder written "<p>").
#include "tests/project/ops/OpsProjectScene.h"

#include "lumide/project/CQDFileLockManager.h"
#include "lumide/project/model/ports/ThemeManager.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include "lumdesignmodel/project/CTiFileItem.h"
#include "tests/project/doubles/TreeDump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace insert_theme_end_to_end_test {

using namespace lumide::project;
using ops_project_scene::Wide;
namespace headless = plat::headless;

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

class InsertThemeEndToEnd : public ops_project_scene::OpsProjectScene {
protected:
    void SetUp() override
    {
        OpsProjectScene::SetUp();
        model.SetThemeManager(&themes);
        themes.deletesFiles = true;
        expected = std::string(LUM_IDE_FIXTURES) + "/projects/ops-inserts-themes";
    }
    void SaveModified()
    {
        auto& tree = model.GetTree();
        for (HTREEITEM item = tree.GetRootItem(); item; item = tree.GetNextItem(item, FALSE))
            if (auto* file = dynamic_cast<CTiFileItem*>(tree.GetItemData(item)); file && file->GetFile() &&
                                                                                 file->IsModified())
                ASSERT_GT(CQDFileLockManager::GetInstance()->UpdateLock(file, 0), 0);
    }
    std::string Log() const
    {
        std::string out;
        for (const std::string& line : Lines())
            out += line + "\n";
        for (const auto& box : TiBoxAnswer::BoxesShown()) {
            out += "box " + CString(box.caption.c_str()).ToUtf8() + ": " + CString(box.text.c_str()).ToUtf8() + "\n";
            for (const auto& row : box.list)
                out += "  " + CString(row.c_str()).ToUtf8() + "\n";
        }
        return Replaced(out, folder, "<p>");
    }
    // Compares (or, with LUM_REGENERATE set, writes) one expected file.
    void Expect(const std::string& name, const std::string& bytes)
    {
        const std::string path = expected + "/" + name;
        if (std::getenv("LUM_REGENERATE")) {
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            FILE* out = std::fopen(path.c_str(), "wb");
            ASSERT_NE(out, nullptr);
            std::fwrite(bytes.data(), 1, bytes.size(), out);
            std::fclose(out);
            return;
        }
        EXPECT_EQ(Read(path), bytes) << name;
    }

    ops_project_scene::SceneThemes themes;
    std::string expected;
};

TEST_F(InsertThemeEndToEnd, ScriptedUserThenReopen)
{
    Write("p/Files/blue.jtheme", "blue");
    Write("p/Files/red.jtheme", "red");
    Write("p/td2.xml", ops_project_scene::kSceneTypedef);
    ASSERT_TRUE(Open());
    auto& tree = model.GetTree();

    headless::AnswerFileDialog({Wide(folder + "/main")});
    ASSERT_EQ(model.OnInsertAdl(), 1);
    tree.SelectItem(FindApplication("a"));
    TiBoxAnswer::AnswerBox(u"OK");
    headless::AnswerFileDialog({Wide(folder + "/Base/extra")});
    ASSERT_EQ(model.OnInsertStyleSheet(), 1);
    tree.SelectItem(Find(kItemForm));
    headless::AnswerFileDialog({Wide(folder + "/Base/extra.css")});
    ASSERT_EQ(model.OnInsertStyleSheet(), 1);

    ASSERT_EQ(model.AddThemeFile((folder + "/Files/blue.jtheme").c_str(), false), 1);
    ASSERT_EQ(model.AddThemeFile((folder + "/Files/red.jtheme").c_str(), false), 1);
    model.SetAdlTheme(FindApplication("a"), "Files::blue.jtheme");
    SaveModified();
    HTREEITEM blue = Find(kItemTheme, "Files::blue.jtheme");
    ASSERT_EQ(model.RenameTheme(blue, "Files::blue.jtheme", "green"), 1);
    model.RemoveThemeFile(FindApplication("main"), (folder + "/Files/red.jtheme").c_str());
    SaveModified();

    TiBoxAnswer::AnswerBox(u"OK");
    ASSERT_EQ(model.ChangeReferencedFile((folder + "/td2.xml").c_str(), kItemTypeDefinition), 1);
    model.CloseProject(false);
    ASSERT_TRUE(Open());

    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(entry.path().string().substr(folder.size() + 1));
    std::sort(files.begin(), files.end());
    std::string listing;
    for (const std::string& name : files) {
        listing += name + "\n";
        Expect("tree/" + name, Read(folder + "/" + name));
    }
    Expect("files.txt", listing);
    Expect("dump.txt", project_doubles::DumpTree(tree, tree.GetRootItem()));
    Expect("log.txt", Log());
}

} // namespace insert_theme_end_to_end_test
