// Nothing lost on the orders sample opened as a project, headless, on the
// real design-time engines: an application definition opens as the project
// it names (an existing project file kept as it stands), a write cut short
// leaves every file as it was, a save into a folder the user may not write
// names the file and changes nothing, and a form file cut in the middle
// opens with an error naming the file and its line while the rest of the
// project stays usable.
#include "lumide/project/model/engines/DesignEngines.h"
#include "lumide/project/model/paths/CBarProjectModel.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignmodel/project/CTiProjectItem.h"
#include "platform/window/MessageBox.h"

#include "tests/ModelTestSupport.h"
#include "tests/TiBoxAnswer.h"
#include "tests/project/doubles/RecordingPorts.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include <sys/stat.h>

namespace project_nothing_lost_test {

namespace fs = std::filesystem;
using lumide::project::CBarProjectModel;
using lumide::project::DesignEngines;

struct SampleEngines : DesignEngines {
    SampleEngines() : DesignEngines({"lumwidgets", "lumsheet", "lumplot"}) {}
};

std::string Slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every file under a folder with its bytes.
std::map<std::string, std::string> Files(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] = Slurp(entry.path());
    return files;
}

HTREEITEM FindType(const CTiTreeCtrl& tree, HTREEITEM item, int type)
{
    for (; item; item = tree.GetNextSiblingItem(item)) {
        if (tree.GetItemType(item) == type)
            return item;
        if (HTREEITEM found = FindType(tree, tree.GetChildItem(item), type))
            return found;
    }
    return nullptr;
}

class ProjectNothingLost : public model_test_support::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        TiBoxAnswer::ResetBoxes();
        folder = Path("orders");
        fs::copy(std::string(LUM_IDE_FIXTURES) + "/../../../samples/orders/app", folder, fs::copy_options::recursive);
        adl = folder + "/start.jadl";
        project = folder + "/start.jprj";
        model.SetFrame(&frame);
        model.SetDesignTools(engines.get());
    }
    void TearDown() override
    {
        ::chmod(folder.c_str(), 0755);
        model.CloseProject(false);
        engines.reset();
        ModelTest::TearDown();
    }
    CTiFileItem* FileOfType(int type)
    {
        HTREEITEM item = FindType(model.GetTree(), model.GetTree().GetRootItem(), type);
        return item ? dynamic_cast<CTiFileItem*>(model.GetTree().GetItemData(item)) : nullptr;
    }
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (const auto& line : m_output.lines)
            lines.push_back(line.text);
        return lines;
    }

    std::string folder, adl, project;
    std::unique_ptr<SampleEngines> engines = std::make_unique<SampleEngines>();
    CBarProjectModel model;
    project_doubles::RecordingFrame frame;
};

TEST_F(ProjectNothingLost, AnApplicationOpensAsItsProjectAndAKeptProjectFileIsNotWrittenOver)
{
    ASSERT_EQ(model.OpenProject(adl.c_str()), 1);
    EXPECT_TRUE(model.GetProjectItem() != nullptr);
    ASSERT_TRUE(Exists(project));
    model.CloseProject(false);
    // A project file that exists is the user's: opened as it stands.
    const std::string kept = Read(project) + "<!-- kept -->\n";
    Write(fs::relative(project, m_folder).string(), kept);
    ASSERT_EQ(model.OpenProject(adl.c_str()), 1);
    EXPECT_TRUE(model.GetProjectItem() != nullptr);
    EXPECT_EQ(Read(project), kept);
    EXPECT_TRUE(TiBoxAnswer::BoxesShown().empty());
}

TEST_F(ProjectNothingLost, AWriteCutShortLeavesNoProjectFileBehind)
{
    // A project file cut short would be opened as it stands next time.
    const auto before = Files(folder);
    int opened = -1;
    model_test_support::WithWritesCapped(8, [&] { opened = model.OpenAdlAsProject(adl.c_str()); });
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(Files(folder), before);
    EXPECT_EQ(Lines(), std::vector<std::string>{"Fail to save file : \"" + project + "\" : " + std::strerror(EFBIG)});
    ASSERT_EQ(model.OpenProject(adl.c_str()), 1);
    EXPECT_NE(model.GetProjectItem(), nullptr);
}

TEST_F(ProjectNothingLost, ATypeDefinitionWriteCutShortLeavesTheFileAsItWas)
{
    ASSERT_EQ(model.OpenProject(adl.c_str()), 1);
    const std::string typeDefinition = folder + "/td.xml";
    const std::string bytes = Read(typeDefinition);
    m_output.lines.clear();
    int added = -1;
    model_test_support::WithWritesCapped(8, [&] { added = model.AddTypedefComponent("Extra", "", "JavaScript"); });
    EXPECT_EQ(added, 0);
    EXPECT_EQ(Read(typeDefinition), bytes);
    EXPECT_EQ(Lines(), std::vector<std::string>{"Fail to save file : \"" + typeDefinition + "\" : " +
                                                std::strerror(EFBIG)});
}

TEST_F(ProjectNothingLost, AReadOnlyFolderNamesTheFileAndChangesNothing)
{
    ASSERT_EQ(model.OpenProject(adl.c_str()), 1);
    CTiFileItem* form = FileOfType(lumide::project::kItemForm);
    ASSERT_NE(form, nullptr);
    const std::string formPath = form->GetFile()->GetFileFullPath().GetString();
    form->GetUndoList().SetSavePointLost();
    form->UpdateModified();
    const auto before = Files(folder);
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    ASSERT_EQ(::chmod(fs::path(formPath).parent_path().c_str(), 0555), 0);
    m_output.lines.clear();
    // Root writes everywhere: the save runs as a user without that power.
    const int code = model_test_support::RunUnprivileged([&] {
        if (model.ConfirmSaveFileItem(form, IDYES) != 0)
            return 1;
        if (Lines() != std::vector<std::string>{"Fail to save file : \"" + formPath + "\" : " + std::strerror(EACCES)})
            return 2;
        return form->IsModified() ? 0 : 3;
    });
    ::chmod(fs::path(formPath).parent_path().c_str(), 0755);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Files(folder), before);
}

// A project whose folder takes no new file (its files writable) has no
// editable item and refuses a rename in its tree with a line naming the
// project; nothing on disk changes.
TEST_F(ProjectNothingLost, AReadOnlyProjectRefusesATreeEdit)
{
    ASSERT_EQ(model.OpenProject(adl.c_str()), 1);
    HTREEITEM formItem = FindType(model.GetTree(), model.GetTree().GetRootItem(), lumide::project::kItemForm);
    ASSERT_NE(formItem, nullptr);
    const auto before = Files(folder);
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    m_output.lines.clear();
    const int code = model_test_support::RunUnprivileged([&] {
        if (!model.IsProjectReadOnly())
            return 1;
        // Its form file is writable, but no save could replace it.
        if (model.IsItemEditable(formItem))
            return 3;
        model.OnLabelEdited(formItem, "renamed");
        return Lines() == std::vector<std::string>{"The project is read only, the change is not made : \"" + project +
                                                   "\""} ? 0 : 2;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Files(folder), before);
}

TEST_F(ProjectNothingLost, AFormCutInTheMiddleNamesItsFileAndLineAndTheRestOpens)
{
    const std::string entry = folder + "/forms/entry.jfdl";
    const std::string bytes = Read(entry);
    Write(fs::relative(entry, m_folder).string(), bytes.substr(0, bytes.size() / 2));
    ASSERT_EQ(model.OpenProject(adl.c_str()), 1);
    EXPECT_TRUE(model.GetProjectItem() != nullptr);
    int named = 0;
    for (const std::string& line : Lines())
        named += line.rfind("Form file is not valid XML : \"" + entry + "\" (", 0) == 0 &&
                 line.find(" [on line ") != std::string::npos;
    EXPECT_EQ(named, 1) << ::testing::PrintToString(Lines());
    // The other forms and the application are there to work on.
    EXPECT_NE(FileOfType(lumide::project::kItemApplication), nullptr);
    EXPECT_NE(model.GetTree().GetRootItem(), nullptr);
}

} // namespace project_nothing_lost_test
