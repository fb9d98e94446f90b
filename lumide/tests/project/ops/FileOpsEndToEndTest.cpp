// The pane's file operations end to end on the operations' fixture
// project (headless, the real design-time engines): a scripted user
// copies a form, moves a script to another service, renames a form and an
// application, deletes a form and an application, saves what is left
// modified and reopens. Every file of the folder (as one listing), the
// tree, the output lines and the boxes shown equal the checked-in files.
#include "tests/project/ops/OpsProjectFixtureA.h"

#include "lumide/project/model/tree/ItemTypes.h"
#include "tests/project/doubles/TreeDump.h"

#include <cstdlib>

namespace file_ops_end_to_end_test {

using namespace lumide::project;

class FileOpsEndToEnd : public ops_fixture_a::OpsProject {
protected:
    std::string Expected(const std::string& name, const std::string& actual)
    {
        const std::string path = std::string(LUM_IDE_FIXTURES) + "/projects/ops-e2e/" + name;
        if (std::getenv("LUM_UPDATE_EXPECTED")) {
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            Write(std::filesystem::relative(path, m_folder).string(), actual);
        }
        return Read(path);
    }
    // "== path" and the file's bytes, for every file, in path order.
    std::string Listing() const
    {
        std::vector<std::string> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                paths.push_back(std::filesystem::relative(entry.path(), folder).string());
        std::sort(paths.begin(), paths.end());
        std::string out;
        for (const std::string& path : paths)
            out += "== " + path + "\n" + Read(folder + "/" + path) + "\n";
        return out;
    }
    std::string Log() const
    {
        std::string out;
        for (const std::string& line : Lines())
            out += line + "\n";
        for (const auto& box : TiBoxAnswer::BoxesShown())
            out += "box " + CString(box.caption.c_str()).ToUtf8() + ": " + CString(box.text.c_str()).ToUtf8() + "\n";
        for (size_t at; (at = out.find(folder)) != std::string::npos;)
            out.replace(at, folder.size(), "<project>");
        return out;
    }
};

TEST_F(FileOpsEndToEnd, ScriptedUserThenReopen)
{
    ASSERT_TRUE(Open());
    // Copy f beside itself, move the script to Tools.
    ASSERT_EQ(model.CopyFileItemToService(Find(kItemForm, "f"), Find(kItemService, "Base"), kItemForm, false), 1);
    ASSERT_EQ(model.CopyFileItemToService(Find(kItemScript, "s"), Find(kItemService, "Tools"), kItemScript, true), 1);
    // Rename g to "start" and the application b to "second".
    model.OnLabelEdited(Find(kItemForm, "g"), "start");
    model.OnLabelEdited(Find(kItemApplication, "ADL 'b'"), "second");
    // Delete the copy and the active application a.
    TiBoxAnswer::AnswerBox(u"OK");
    ASSERT_EQ(model.DeleteItem(Find(kItemForm, "f_copy")), 1);
    TiBoxAnswer::AnswerBox(u"OK");
    ASSERT_EQ(model.DeleteItem(Find(kItemApplication, "ADL 'a'")), 1);
    // Save what is modified.
    std::vector<CTiFileItem*> modified;
    model.CollectModifiedItemsWithoutView(modified);
    for (CTiFileItem* item : modified)
        model.SaveItem(item->GetTreeItem());
    ASSERT_EQ(model.ReopenProject(), 1);

    const std::string tree = project_doubles::DumpTree(model.GetTree(), model.GetTree().GetRootItem());
    EXPECT_EQ(tree, Expected("tree.txt", tree));
    const std::string listing = Listing();
    EXPECT_EQ(listing, Expected("folder.txt", listing));
    const std::string log = Log();
    EXPECT_EQ(log, Expected("log.txt", log));
}

} // namespace file_ops_end_to_end_test
