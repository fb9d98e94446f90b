// Inserting applications and style sheets over an opened scene project,
// the dialogs answered as a user does: the dialog's title, filters and
// folder; a new application made with default contents and active; style
// sheets referenced by service URL or relative path, made empty after the
// question; names refused by the check before anything is written; a form
// open in a view or holding the style left alone; the undo records.
#include "tests/project/ops/OpsProjectScene.h"

#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace insert_ops_test {

using namespace lumide::project;
namespace headless = plat::headless;

using ops_project_scene::Wide;

class InsertOps : public ops_project_scene::OpsProjectScene {
protected:
    // The folder tree's files with their sizes, for "nothing was written".
    std::string Listing() const
    {
        std::vector<std::string> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            paths.push_back(entry.path().string().substr(folder.size()));
        std::sort(paths.begin(), paths.end());
        std::string out;
        for (const std::string& path : paths)
            out += path + "\n";
        return out;
    }
    std::string StyleTexts(HTREEITEM owner) const
    {
        const auto& tree = model.GetTree();
        std::string out;
        for (HTREEITEM child = tree.GetChildItem(owner); child; child = tree.GetNextSiblingItem(child))
            if (tree.GetItemType(child) == kItemStyleFolder)
                for (HTREEITEM style = tree.GetChildItem(child); style; style = tree.GetNextSiblingItem(style))
                    out += std::string(tree.GetItemText(style).GetString()) + ";";
        return out;
    }
};

TEST_F(InsertOps, InsertAdlMakesTheApplicationActive)
{
    ASSERT_TRUE(Open());
    headless::CancelFileDialog();
    EXPECT_EQ(model.OnInsertAdl(), 0);
    headless::AnswerFileDialog({Wide(folder + "/main")});
    ASSERT_EQ(model.OnInsertAdl(), 1);
    const auto shown = headless::FileDialogsShown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].title, u"Insert ADL");
    EXPECT_EQ(shown[1].folder, Wide(folder + "/"));
    ASSERT_EQ(shown[1].filters.size(), 2u);
    EXPECT_EQ(shown[1].filters[0], (std::pair<std::u16string, std::u16string>(u"ADL Files (*.jadl)", u"*.jadl")));
    EXPECT_EQ(shown[1].filters[1], (std::pair<std::u16string, std::u16string>(u"All Files (*.*)", u"*.*")));

    const std::string adl = Read(folder + "/main.jadl");
    EXPECT_NE(adl.find("<ADL version=\"1.2\">"), std::string::npos) << adl;
    EXPECT_NE(adl.find("<TypeDefinition url=\"td.xml\"/>"), std::string::npos) << adl;
    EXPECT_NE(adl.find("<Application id=\"main\""), std::string::npos) << adl;
    const std::string project = Read(folder + "/p.jprj");
    EXPECT_NE(project.find("active_adl=\"main\""), std::string::npos) << project;
    EXPECT_NE(project.find("<ADL id=\"main\" url=\"main.jadl\"/>"), std::string::npos) << project;
    ASSERT_NE(model.GetActiveAdlItem(), nullptr);
    EXPECT_STREQ(model.GetTree().GetItemText(model.GetActiveAdlItem()->GetTreeItem()), "ADL 'main'");
    EXPECT_TRUE(Lines().empty());
}

TEST_F(InsertOps, RefusedNamesWriteNothing)
{
    ASSERT_TRUE(Open());
    model.GetTree().SelectItem(Find(kItemApplication));
    struct Case {
        std::u16string answer;
        bool adl;
        std::u16string box;
    } cases[] = {
        {Wide(folder + "/a;b"), false,
         u"( ; ) is an invalid character in File names.\n\"( space(' '), \\t, \\n, \\r, \\, /, :, ;, *, ?, ', \", <, >, "
         u"| )\""},
        {Wide(folder + "/\u65e5\u672c"), false, u"No double-byte character is allowed as a part of file name."},
        {Wide(folder + "/Base/../../out"), false, u""},
        {Wide(folder + "/x\ty"), true, u""},
        {Wide(folder + "/../other"), true, u""},
    };
    const std::string before = Listing();
    const std::string project = Read(folder + "/p.jprj");
    for (const Case& c : cases) {
        TiBoxAnswer::ResetBoxes();
        TiBoxAnswer::AnswerBox(u"OK");
        headless::AnswerFileDialog({c.answer});
        EXPECT_EQ(c.adl ? model.OnInsertAdl() : model.OnInsertStyleSheet(), 0);
        const auto boxes = TiBoxAnswer::BoxesShown();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, u"Error");
        if (!c.box.empty())
            EXPECT_EQ(boxes[0].text, c.box);
        else
            EXPECT_NE(boxes[0].text.find(u"is an invalid character in File names."), std::u16string::npos);
    }
    EXPECT_EQ(Listing(), before);
    EXPECT_EQ(Read(folder + "/p.jprj"), project);
    EXPECT_EQ(std::filesystem::exists(folder + "/../out.css"), false);
}

TEST_F(InsertOps, StyleSheetsOfApplicationsAndForms)
{
    ASSERT_TRUE(Open());
    HTREEITEM application = Find(kItemApplication);
    HTREEITEM form = Find(kItemForm);
    ASSERT_TRUE(application && form);
    auto& tree = model.GetTree();

    // A new sheet in the Base service folder: the question, then an empty
    // file referenced by the service URL; undo area 13, action 1.
    tree.SelectItem(application);
    TiBoxAnswer::AnswerBox(u"OK");
    headless::AnswerFileDialog({Wide(folder + "/Base/name")});
    ASSERT_EQ(model.OnInsertStyleSheet(), 1);
    EXPECT_EQ(headless::FileDialogsShown().back().title, u"Insert Style Sheet File");
    EXPECT_EQ(headless::FileDialogsShown().back().folder, Wide(folder + "/"));
    EXPECT_EQ(headless::FileDialogsShown().back().filters[0].first, u"Style Sheet Files (*.css)");
    EXPECT_EQ(TiBoxAnswer::BoxesShown().back().text, u"This file is not exist. Do you wish to make file?\n\"name.css\"");
    EXPECT_EQ(Read(folder + "/Base/name.css"), "");
    EXPECT_EQ(StyleTexts(application), "Base::form.css;Base::name.css;");
    auto* adl = dynamic_cast<CTiADLItem*>(tree.GetItemData(application));
    CTiUndoItem* undo = adl->GetUndoList().GetUndoItem();
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->GetArea(0), 13);
    EXPECT_EQ(undo->GetAction(0), 1);
    EXPECT_TRUE(adl->IsModified());

    // The new item is selected. Cancel at the question: nothing made.
    // "theme" beside the project: a relative reference.
    EXPECT_STREQ(tree.GetItemText(tree.GetSelectedItem()), "Base::name.css");
    tree.SelectItem(application);
    TiBoxAnswer::AnswerBox(u"Cancel");
    headless::AnswerFileDialog({Wide(folder + "/theme")});
    EXPECT_EQ(model.OnInsertStyleSheet(), 0);
    EXPECT_FALSE(Exists(folder + "/theme.css"));
    TiBoxAnswer::AnswerBox(u"OK");
    headless::AnswerFileDialog({Wide(folder + "/theme")});
    ASSERT_EQ(model.OnInsertStyleSheet(), 1);
    EXPECT_EQ(Read(folder + "/theme.css"), "");
    EXPECT_EQ(StyleTexts(application), "Base::form.css;Base::name.css;./theme.css;");

    // A form: through its Styles folder; its style again reports 16631;
    // open in a view it gets nothing.
    tree.SelectItem(tree.GetChildItem(form));
    while (tree.GetItemType(tree.GetSelectedItem()) != kItemStyleFolder)
        tree.SelectItem(tree.GetNextSiblingItem(tree.GetSelectedItem()));
    headless::AnswerFileDialog({Wide(folder + "/Base/name.css")});
    ASSERT_EQ(model.OnInsertStyleSheet(), 1);
    EXPECT_EQ(StyleTexts(form), "Base::form.css;Base::name.css;");
    auto* fdl = dynamic_cast<CTiFDLItem*>(tree.GetItemData(form));
    ASSERT_NE(fdl->GetUndoList().GetUndoItem(), nullptr);
    EXPECT_EQ(fdl->GetUndoList().GetUndoItem()->GetArea(0), 1);
    EXPECT_EQ(fdl->GetUndoList().GetUndoItem()->GetAction(0), 29);
    tree.SelectItem(form);
    headless::AnswerFileDialog({Wide(folder + "/Base/form.css")});
    EXPECT_EQ(model.OnInsertStyleSheet(), 0);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"0 16631 Style is already exist : \"Base::form.css\""}));
    frame.openFiles.push_back(folder + "/Base/f.jfdl");
    headless::AnswerFileDialog({Wide(folder + "/theme.css")});
    EXPECT_EQ(model.OnInsertStyleSheet(), 0);
    EXPECT_EQ(StyleTexts(form), "Base::form.css;Base::name.css;");
    // Nothing of it was written: the user saves the edits.
    EXPECT_EQ(Read(folder + "/Base/f.jfdl").find("name.css"), std::string::npos);
}

} // namespace insert_ops_test

namespace insert_ops_test {

// Hostile names through both insert dialogs: separators, "..", NUL,
// control characters, double-byte and overlong names. Each is refused by
// the check or fails to be written; nothing appears outside the project
// folder, nothing half-written inside it.
TEST_F(InsertOps, HostileNamesStayInTheProject)
{
    ASSERT_TRUE(Open());
    model.GetTree().SelectItem(Find(kItemApplication));
    const std::u16string base = Wide(folder);
    const std::u16string nul(u"x\0y", 3);
    struct Case {
        std::u16string path;
        bool refused;  // by the check (an error box), else it fails to write
    } cases[] = {
        {base + u"/../escape", true},
        {base + u"/Base/../../escape", true},
        {base + u"/..", true},
        {base + u"/" + nul, false},  // the chooser's text ends at the NUL: "x"
        {base + u"/a\x01" u"b", true},
        {base + u"/a\x7f\x1b" u"b", true},
        {base + u"/\uac00\ub098", true},
        {base + u"/" + std::u16string(300, u'a'), false},
        {base + u"/a:b", true},
        {base + u"/a b", true},
    };
    const std::string parent = std::filesystem::path(folder).parent_path().string();
    auto outside = [&] {
        std::string out;
        for (const auto& entry : std::filesystem::directory_iterator(parent))
            out += entry.path().filename().string() + "\n";
        return out;
    };
    const std::string before = outside();
    for (const Case& c : cases) {
        for (bool adl : {false, true}) {
            TiBoxAnswer::ResetBoxes();
            if (c.refused || !adl)
                TiBoxAnswer::AnswerBox(u"OK");
            headless::AnswerFileDialog({c.path});
            const int result = adl ? model.OnInsertAdl() : model.OnInsertStyleSheet();
            if (c.refused) {
                EXPECT_EQ(result, 0) << std::string(c.path.begin(), c.path.end()) << " adl " << adl;
                ASSERT_EQ(TiBoxAnswer::BoxesShown().size(), 1u);
                EXPECT_EQ(TiBoxAnswer::BoxesShown()[0].caption, u"Error");
            }
        }
    }
    EXPECT_EQ(outside(), before);
    // Only the NUL case made files, named by the text before the NUL.
    EXPECT_EQ(Listing(), "/Base\n/Base/f.jfdl\n/Base/form.css\n/Files\n/Lib\n/Lib/calc.js\n/Other\n/a.jadl\n/globals.xml\n"
                         "/p.jprj\n/td.xml\n/x.css\n/x.jadl\n");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        EXPECT_LT(name.size(), 256u);
        EXPECT_EQ(name.find_first_of(std::string("\x01\x1b\x7f:", 4)), std::string::npos) << name;
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;  // no temporary left
    }
}

} // namespace insert_ops_test
