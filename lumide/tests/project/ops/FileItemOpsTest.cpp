// Deleting, copying and moving file items over a fixture project: the
// folder contents and file bytes after each operation, the questions
// asked, the refusals that leave everything as it was (the last
// application, an open file moved, a cancelled question, a copy that
// cannot be written), and the form's environment entry dropped with it.
#include "tests/project/ops/OpsProjectFixtureA.h"

#include "lumide/project/CQDOptionsFileItem.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/tree/ItemTypes.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"

#include <libxml/tree.h>

#include <algorithm>

namespace file_item_ops_test {

using namespace lumide::project;

class ProjectFileItemOps : public ops_fixture_a::OpsProject {
protected:
    void SetUp() override
    {
        OpsProject::SetUp();
        ASSERT_TRUE(Open());
    }
    std::vector<std::string> Children(HTREEITEM parent) const
    {
        std::vector<std::string> out;
        const auto& tree = model.GetTree();
        for (HTREEITEM child = tree.GetChildItem(parent); child; child = tree.GetNextSiblingItem(child))
            out.push_back(std::to_string(tree.GetItemType(child)) + " " + tree.GetItemText(child).GetString());
        return out;
    }
    std::u16string LastBox() const
    {
        const auto boxes = TiBoxAnswer::BoxesShown();
        return boxes.empty() ? u"" : boxes.back().text;
    }
};

TEST_F(ProjectFileItemOps, PasteBesideTheSourceNamesACopy)
{
    const std::string bytes = Read(folder + "/Base/f.jfdl");
    HTREEITEM base = Find(kItemService, "Base");
    EXPECT_EQ(model.CopyFileItemToService(Find(kItemForm, "f"), base, kItemForm, false), 1);
    EXPECT_EQ(model.CopyFileItemToService(Find(kItemForm, "f"), Find(kItemForm, "g"), kItemForm, false), 1);
    EXPECT_EQ(Files("Base"),
              (std::vector<std::string>{"f.css", "f.jfdl", "f_copy.jfdl", "f_copy_1.jfdl", "g.jfdl", "logo.png"}));
    EXPECT_EQ(Read(folder + "/Base/f_copy.jfdl"), bytes);
    EXPECT_EQ(Read(folder + "/Base/f_copy_1.jfdl"), bytes);
    EXPECT_EQ(Children(base), (std::vector<std::string>{"38 f", "38 f_copy", "38 f_copy_1", "38 g"}));
    // A move onto its own service does nothing; a target that is no
    // service, nothing either.
    EXPECT_EQ(model.CopyFileItemToService(Find(kItemForm, "g"), base, kItemForm, true), 1);
    EXPECT_EQ(model.CopyFileItemToService(Find(kItemForm, "g"), Find(kItemGlobals), kItemForm, true), 0);
    EXPECT_EQ(Children(base), (std::vector<std::string>{"38 f", "38 f_copy", "38 f_copy_1", "38 g"}));
    EXPECT_TRUE(TiBoxAnswer::BoxesShown().empty());
}

TEST_F(ProjectFileItemOps, MovesAndTheirRefusals)
{
    const std::string bytes = Read(folder + "/Base/g.jfdl");
    HTREEITEM other = Find(kItemService, "Other");
    // Open in a view: 16514, nothing moved.
    frame.openFiles = {folder + "/Base/g.jfdl"};
    TiBoxAnswer::AnswerBox(u"OK");
    EXPECT_EQ(model.CopyFileItemToService(Find(kItemForm, "g"), other, kItemForm, true), 0);
    EXPECT_EQ(LastBox(), u"This file is already opened. Cannot move.");
    EXPECT_EQ(Files("Other"), std::vector<std::string>{});
    frame.openFiles.clear();

    // A destination that exists: No keeps both.
    Write("p/Other/g.jfdl", "old");
    TiBoxAnswer::AnswerBox(u"&No");
    EXPECT_EQ(model.CopyFileItemToService(Find(kItemForm, "g"), other, kItemForm, true), 0);
    EXPECT_EQ(LastBox(), u"This file is already exist. Do you want to overwrite?\n\"" +
                             std::u16string(CString((folder + "/Other/g.jfdl").c_str()).GetString()) + u"\"");
    EXPECT_EQ(Read(folder + "/Other/g.jfdl"), "old");
    EXPECT_EQ(Read(folder + "/Base/g.jfdl"), bytes);

    // A copy that cannot be written leaves the source, its item and the
    // destination.
    TiBoxAnswer::AnswerBox(u"&Yes");
    int moved = -1;
    model_test_support::WithWritesCapped(8, [&] {
        moved = model.CopyFileItemToService(Find(kItemForm, "g"), other, kItemForm, true);
    });
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(Read(folder + "/Other/g.jfdl"), "old");
    EXPECT_EQ(Read(folder + "/Base/g.jfdl"), bytes);
    EXPECT_NE(Find(kItemForm, "g"), nullptr);
    EXPECT_EQ(Files("Other"), std::vector<std::string>{"g.jfdl"});

    // Yes: overwritten, the source gone; the type definition's url is the
    // same from the new folder, so the bytes are the source's.
    TiBoxAnswer::AnswerBox(u"&Yes");
    EXPECT_EQ(model.CopyFileItemToService(Find(kItemForm, "g"), other, kItemForm, true), 1);
    EXPECT_EQ(Read(folder + "/Other/g.jfdl"), bytes);
    EXPECT_FALSE(Exists(folder + "/Base/g.jfdl"));
    EXPECT_EQ(Children(other), std::vector<std::string>{"38 g"});
    EXPECT_EQ(Children(Find(kItemService, "Base")), (std::vector<std::string>{"38 f"}));
}

TEST_F(ProjectFileItemOps, AMovedFormGetsItsTypeDefinitionUrl)
{
    // A service one level deeper: the form's url changes with the folder.
    std::filesystem::create_directories(folder + "/Other/deep");
    model.CloseProject(false);
    std::string td = Read(folder + "/td.xml");
    td.replace(td.find("./Other/"), 8, "./Other/deep/");
    Write("p/td.xml", td);
    ASSERT_TRUE(Open());
    EXPECT_EQ(model.CopyFileItemToService(Find(kItemForm, "g"), Find(kItemService, "Other"), kItemForm, true), 1);
    const std::string moved = Read(folder + "/Other/deep/g.jfdl");
    EXPECT_NE(moved.find("<TypeDefinition url=\"../../td.xml\"/>"), std::string::npos) << moved;
    EXPECT_FALSE(Exists(folder + "/Base/g.jfdl"));
}

TEST_F(ProjectFileItemOps, ScriptsCopyAndMove)
{
    const std::string bytes = Read(folder + "/Lib/s.js");
    EXPECT_EQ(model.CopyFileItemToService(Find(kItemScript, "s"), Find(kItemService, "Tools"), kItemScript, true),
              1);
    EXPECT_EQ(Files("Lib"), std::vector<std::string>{});
    EXPECT_EQ(Read(folder + "/Tools/s.js"), bytes);
    HTREEITEM script = Find(kItemScript, "s");
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(Children(script), std::vector<std::string>{"44 one"});
    // A form does not go into a script service's folder by kind 47 rules
    // here: the kind decides, not the file.
    EXPECT_EQ(model.CopyFileItemToService(script, Find(kItemForm, "f"), 12, false), 0);
}

TEST_F(ProjectFileItemOps, DeletingFiles)
{
    const std::string formPath = folder + "/Base/g.jfdl";
    CQDOptionsFileItem::GetInstance()->SetFormPositionUnits({1, 1, 0, 0, 1, 1}, Cy_XString("Base"),
                                                           Cy_XString(formPath.c_str()));
    // Cancel: nothing deleted, the options kept.
    TiBoxAnswer::AnswerBox(u"Cancel");
    EXPECT_EQ(model.DeleteItem(Find(kItemForm, "g")), 0);
    EXPECT_EQ(LastBox(), u"Are you sure you want to delete the file?\n\"" + std::u16string(CString(formPath.c_str()).GetString()) + u"\"");
    EXPECT_TRUE(Exists(formPath));
    _ST_POSITIONUNIT units{};
    CQDOptionsFileItem::GetInstance()->GetFormPositionUnits(&units, Cy_XString("Base"), Cy_XString(formPath.c_str()));
    EXPECT_EQ(units.left, 1);

    frame.openFiles = {formPath};
    TiBoxAnswer::AnswerBox(u"OK");
    EXPECT_EQ(model.DeleteItem(Find(kItemForm, "g")), 1);
    EXPECT_FALSE(Exists(formPath));
    EXPECT_EQ(Find(kItemForm, "g"), nullptr);
    EXPECT_TRUE(frame.openFiles.empty());
    EXPECT_EQ(panes.calls.back(), "delete g.jfdl");
    CQDOptionsFileItem::GetInstance()->GetFormPositionUnits(&units, Cy_XString("Base"), Cy_XString(formPath.c_str()));
    EXPECT_EQ(units.left, 0);

    // A script the same way.
    TiBoxAnswer::AnswerBox(u"OK");
    EXPECT_EQ(model.DeleteItem(Find(kItemScript, "s")), 1);
    EXPECT_FALSE(Exists(folder + "/Lib/s.js"));
}

TEST_F(ProjectFileItemOps, DeletingApplications)
{
    // The active one: another becomes active first.
    TiBoxAnswer::AnswerBox(u"OK");
    EXPECT_EQ(model.DeleteItem(Find(kItemApplication, "ADL 'a'")), 1);
    EXPECT_FALSE(Exists(folder + "/a.jadl"));
    EXPECT_EQ(Find(kItemApplication, "ADL 'a'"), nullptr);
    ASSERT_NE(model.GetActiveAdlItem(), nullptr);
    EXPECT_EQ(std::string(model.GetActiveAdlItem()->GetFile()->GetFileName(1).GetString()), "b.jadl");
    const std::string project = Read(folder + "/p.jprj");
    EXPECT_EQ(project.find("a.jadl"), std::string::npos) << project;
    EXPECT_NE(project.find("active_adl=\"b\""), std::string::npos) << project;

    // The last one: 16520, nothing deleted.
    TiBoxAnswer::AnswerBox(u"OK");
    EXPECT_EQ(model.DeleteItem(Find(kItemApplication, "ADL 'b'")), 0);
    EXPECT_EQ(LastBox(), u"Cannot delete. Project must contain ADL at least one.");
    EXPECT_EQ(TiBoxAnswer::BoxesShown().back().type, UINT(MB_OK | MB_ICONSTOP));
    EXPECT_TRUE(Exists(folder + "/b.jadl"));
}

TEST_F(ProjectFileItemOps, DeletingAFormsLastStyle)
{
    HTREEITEM form = Find(kItemForm, "f");
    HTREEITEM style = Find(kItemStyleSheet);
    ASSERT_NE(style, nullptr);
    // Not while the form is open.
    frame.openFiles = {folder + "/Base/f.jfdl"};
    EXPECT_EQ(model.DeleteItem(style), 0);
    EXPECT_NE(Find(kItemStyleSheet), nullptr);
    frame.openFiles.clear();

    EXPECT_EQ(model.DeleteItem(style), 1);
    EXPECT_EQ(Find(kItemStyleSheet), nullptr);
    EXPECT_EQ(Find(kItemStyleFolder), nullptr);
    auto* fdl = dynamic_cast<CTiFDLItem*>(FileOf(form));
    ASSERT_NE(fdl, nullptr);
    EXPECT_EQ(FirstChildNamed(fdl->GetNode(), "Style"), nullptr);
    EXPECT_TRUE(Exists(folder + "/Base/f.css"));  // the file stays
    CTiUndoItem* undo = fdl->GetUndoList().GetUndoItem();
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->GetArea(0), 1);
    EXPECT_EQ(undo->GetAction(0), 30);
}

} // namespace file_item_ops_test

namespace file_item_ops_test {

TEST_F(ProjectFileItemOps, SaveAsAndCutPaste)
{
    auto& tree = model.GetTree();
    // A form open in a view saves itself.
    frame.openFiles = {folder + "/Base/f.jfdl"};
    tree.SelectItem(Find(kItemForm, "f"));
    model.SaveFileItemAs();
    EXPECT_EQ(panes.calls.back(), "save as f.jfdl");

    // A script open in a view is saved by the pane: a new item, the new
    // file opened, the old views closed.
    const std::string scriptPath = folder + "/Lib/s.js";
    frame.openFiles = {scriptPath};
    tree.SelectItem(Find(kItemScript, "s"));
    plat::headless::AnswerFileDialog({std::u16string(CString((folder + "/Lib/t").c_str()).GetString())});
    model.SaveFileItemAs();
    EXPECT_EQ(Read(folder + "/Lib/t.jjs"), Read(scriptPath));
    HTREEITEM added = Find(kItemScript, "t");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(tree.GetSelectedItem(), added);
    EXPECT_NE(std::find(frame.calls.begin(), frame.calls.end(), "open " + folder + "/Lib/t.jjs"), frame.calls.end());
    EXPECT_EQ(frame.openFiles, std::vector<std::string>{});
    ASSERT_FALSE(plat::headless::FileDialogsShown().empty());
    EXPECT_EQ(plat::headless::FileDialogsShown().back().title, u"Save As");

    // A cut script pasted onto another service: moved, its item there.
    const std::string bytes = Read(folder + "/Lib/t.jjs");
    EXPECT_EQ(model.MoveFileIntoService(Find(kItemService, "Lib"), Find(kItemService, "Tools"),
                                        (folder + "/Lib/t.jjs").c_str(), kItemScript),
              1);
    EXPECT_FALSE(Exists(folder + "/Lib/t.jjs"));
    EXPECT_EQ(Read(folder + "/Tools/t.jjs"), bytes);
    EXPECT_EQ(Children(Find(kItemService, "Tools")), std::vector<std::string>{"47 t"});
    // Pasted again where it is: the service has it already.
    EXPECT_EQ(model.MoveFileIntoService(nullptr, Find(kItemService, "Tools"), (folder + "/Tools/t.jjs").c_str(),
                                        kItemScript),
              0);
    EXPECT_EQ(Read(folder + "/Tools/t.jjs"), bytes);
}

} // namespace file_item_ops_test
