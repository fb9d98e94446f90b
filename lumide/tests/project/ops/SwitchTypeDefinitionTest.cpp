// Switching the type definition over an opened scene project: the chosen
// file checked first (not parsed, another root: reported, nothing
// changed), then every project file that names a type definition
// rewritten with the path relative to it ("./name" beside it) after the
// list box, a file whose element went on disk warned of and left, the
// save question's cancel honoured, the project reopened; the global
// variables' variant changing nothing.
#include "tests/project/ops/OpsProjectScene.h"

#include "lumide/project/model/tree/ItemTypes.h"

#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiTypedefItem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace switch_type_definition_test {

using namespace lumide::project;
namespace headless = plat::headless;

using ops_project_scene::Wide;

class SwitchTypeDefinition : public ops_project_scene::OpsProjectScene {
protected:
    std::vector<std::string> Files() const
    {
        return {Read(folder + "/p.jprj"), Read(folder + "/a.jadl"), Read(folder + "/Base/f.jfdl"),
                Read(folder + "/globals.xml")};
    }
};

TEST_F(SwitchTypeDefinition, ChosenFileCheckedFirst)
{
    ASSERT_TRUE(Open());
    Write("p/gv.xml", "<GlobalVariables/>");
    Write("p/broken.xml", "<TypeDefinition>\n<Components>");
    const std::vector<std::string> before = Files();
    EXPECT_EQ(model.ChangeReferencedFile((folder + "/gv.xml").c_str(), kItemTypeDefinition), 0);
    EXPECT_EQ(model.ChangeReferencedFile((folder + "/broken.xml").c_str(), kItemTypeDefinition), 0);
    EXPECT_EQ(model.ChangeReferencedFile((folder + "/none.xml").c_str(), kItemTypeDefinition), 0);
    ASSERT_EQ(m_output.lines.size(), 2u);
    EXPECT_EQ(Lines()[0], "0 0 Fail to recognize Type Definition file : \"" + folder + "/gv.xml\"");
    const std::string parse = Lines()[1];
    const std::string start = "0 16549 Fail to load xml : \"" + folder + "/broken.xml\", ";
    EXPECT_EQ(parse.substr(0, start.size()), start);
    EXPECT_GT(parse.size(), start.size());  // the parser's text
    EXPECT_EQ(parse.find('\n'), std::string::npos);
    EXPECT_EQ(Files(), before);
    EXPECT_TRUE(TiBoxAnswer::BoxesShown().empty());

    // The global variables' command: the dialog, then nothing.
    model.GetTree().SelectItem(Find(kItemGlobals));
    headless::AnswerFileDialog({Wide(folder + "/gv.xml")});
    EXPECT_EQ(model.OnSelectReferencedFile(), 0);
    ASSERT_EQ(headless::FileDialogsShown().size(), 1u);
    const auto shown = headless::FileDialogsShown()[0];
    EXPECT_EQ(shown.title, u"Select New File to Use");
    ASSERT_EQ(shown.filters.size(), 2u);
    EXPECT_EQ(shown.filters[0].first, u"Global Variables File (*.xml)");
    EXPECT_EQ(shown.filters[1].first, u"All Files (*.*)");
    EXPECT_EQ(Files(), before);
}

TEST_F(SwitchTypeDefinition, EveryReferenceRewrittenAndTheProjectReopened)
{
    ASSERT_TRUE(Open());
    Write("p/Base/typedef.xml", ops_project_scene::kSceneTypedef);
    // A modified form: the save-all question; cancel ends with nothing done.
    HTREEITEM form = Find(kItemForm);
    frame.modifiedFiles.push_back(folder + "/Base/f.jfdl");
    frame.saveAllAnswer = false;
    const std::vector<std::string> before = Files();
    model.GetTree().SelectItem(Find(kItemTypeDefinition));
    headless::AnswerFileDialog({Wide(folder + "/Base/typedef.xml")});
    EXPECT_EQ(model.OnSelectReferencedFile(), 0);
    EXPECT_EQ(headless::FileDialogsShown()[0].folder, Wide(folder + "/"));
    EXPECT_EQ(headless::FileDialogsShown()[0].filters[0].first, u"Type Definition File (*.xml)");
    EXPECT_EQ(frame.calls.back(), "save all " + folder + "/Base/f.jfdl");
    EXPECT_EQ(Files(), before);
    ASSERT_NE(form, nullptr);

    frame.saveAllAnswer = true;
    frame.calls.clear();
    TiBoxAnswer::AnswerBox(u"OK");
    ASSERT_EQ(model.ChangeReferencedFile((folder + "/Base/typedef.xml").c_str(), kItemTypeDefinition), 1);
    const auto boxes = TiBoxAnswer::BoxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"The current process will try to modify following files :");
    // The chosen file's services named the folders beside the old one:
    // it is rewritten as well.
    EXPECT_EQ(boxes[0].list, (std::vector<std::u16string>{Wide(folder + "/p.jprj"), Wide(folder + "/a.jadl"),
                                                           Wide(folder + "/Base/f.jfdl"),
                                                           Wide(folder + "/Base/typedef.xml")}));
    EXPECT_NE(Read(folder + "/p.jprj").find("<TypeDefinition url=\"Base/typedef.xml\"/>"), std::string::npos);
    EXPECT_NE(Read(folder + "/a.jadl").find("<TypeDefinition url=\"Base/typedef.xml\"/>"), std::string::npos);
    EXPECT_NE(Read(folder + "/Base/f.jfdl").find("<TypeDefinition url=\"./typedef.xml\"/>"), std::string::npos);
    EXPECT_EQ(Read(folder + "/globals.xml"), before[3]);
    ASSERT_GE(frame.calls.size(), 2u);
    EXPECT_EQ(frame.calls[0], "save all " + folder + "/Base/f.jfdl");
    EXPECT_EQ(frame.calls[1], "close all views");
    EXPECT_NE(std::find(frame.calls.begin(), frame.calls.end(), "save modified"), frame.calls.end());
    // Reopened on the new file.
    ASSERT_NE(model.GetTypedefItem(), nullptr);
    EXPECT_STREQ(model.GetTypedefItem()->GetFile()->GetFileFullPath(), (folder + "/Base/typedef.xml").c_str());
    EXPECT_TRUE(Lines().empty());
}

// A type definition moved into a sub-folder keeps naming the services'
// folders: after the switch and the reopen every service resolves where
// it did; folders found beside the chosen file, and those found nowhere,
// are left as written.
TEST_F(SwitchTypeDefinition, ServiceFoldersFollowTheMovedFile)
{
    ASSERT_TRUE(Open());
    Cy_XString baseBefore, libBefore;
    ASSERT_EQ(model.GetServiceFolder("Base", &baseBefore), 1);
    ASSERT_EQ(model.GetServiceFolder("Lib", &libBefore), 1);
    Write("p/defs/td.xml", Read(folder + "/td.xml"));
    Write("p/defs/Lib/calc.js", "");  // a Lib beside the moved file: its own
    TiBoxAnswer::AnswerBox(u"OK");
    ASSERT_EQ(model.ChangeReferencedFile((folder + "/defs/td.xml").c_str(), kItemTypeDefinition), 1);
    const std::string moved = Read(folder + "/defs/td.xml");
    EXPECT_NE(moved.find("prefixid=\"Base\" type=\"form\" url=\"../Base/\""), std::string::npos) << moved;
    EXPECT_NE(moved.find("url=\"./Lib/\""), std::string::npos) << moved;
    EXPECT_NE(moved.find("url=\"../Files/\""), std::string::npos) << moved;
    Cy_XString base, lib;
    ASSERT_EQ(model.GetServiceFolder("Base", &base), 1);
    EXPECT_EQ(std::filesystem::weakly_canonical(base.GetString()), std::filesystem::weakly_canonical(baseBefore.GetString()));
    ASSERT_EQ(model.GetServiceFolder("Lib", &lib), 1);
    EXPECT_EQ(std::filesystem::weakly_canonical(lib.GetString()), std::filesystem::weakly_canonical(folder + "/defs/Lib/"));
    EXPECT_NE(Find(kItemForm), nullptr) << "the form is listed under its service again";
    EXPECT_TRUE(Lines().empty());

    // Switching back: the folders are found beside the first file, nothing
    // in it changes.
    const std::string first = Read(folder + "/td.xml");
    TiBoxAnswer::AnswerBox(u"OK");
    ASSERT_EQ(model.ChangeReferencedFile((folder + "/td.xml").c_str(), kItemTypeDefinition), 1);
    EXPECT_EQ(Read(folder + "/td.xml"), first);
}

TEST_F(SwitchTypeDefinition, FileWithoutTheElementOnDiskIsLeft)
{
    ASSERT_TRUE(Open());
    Write("p/next.xml", ops_project_scene::kSceneTypedef);
    const std::string form = Write("p/Base/f.jfdl", "<FDL version=\"1.5\"><Form id=\"f\"><Layout/></Form></FDL>");
    const std::string formBytes = Read(form);
    TiBoxAnswer::AnswerBox(u"OK");
    ASSERT_EQ(model.ChangeReferencedFile((folder + "/next.xml").c_str(), kItemTypeDefinition), 1);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"1 16560 <Type Definition> tag  not found : \"" + form + "\""}));
    EXPECT_EQ(Read(form), formBytes);
    EXPECT_NE(Read(folder + "/a.jadl").find("<TypeDefinition url=\"./next.xml\"/>"), std::string::npos);
}

} // namespace switch_type_definition_test
