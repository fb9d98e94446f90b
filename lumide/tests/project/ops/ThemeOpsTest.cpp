// The theme operations over an opened scene project with two applications
// and a recording theme manager: a theme in a service folder named by its
// service URL in every application, added once; the theme an application
// uses removed (it takes the default), the default refused; a rename
// followed by every application and saved; a read-only application left
// as it was; the work folder; the same-name-folder line; the exact bold
// mark.
#include "tests/project/ops/OpsProjectScene.h"

#include "lumide/datafiles/DataFiles.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/ports/ThemeManager.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace theme_ops_test {

using namespace lumide::project;
namespace headless = plat::headless;


class ThemeOps : public ops_project_scene::OpsProjectScene {
protected:
    void SetUp() override
    {
        OpsProjectScene::SetUp();
        Write("p/p.jprj", "<Project active_adl=\"a\" version=\"1.3\"><ADL id=\"a\" url=\"a.jadl\"/>"
                          "<ADL id=\"b\" url=\"b.jadl\"/><TypeDefinition url=\"td.xml\"/>"
                          "<GlobalVariables url=\"globals.xml\"/></Project>");
        Write("p/b.jadl", "<ADL version=\"1.2\"><TypeDefinition url=\"td.xml\"/><GlobalVariables url=\"globals.xml\"/>"
                          "<Application id=\"b\" themeid=\"Files::blue.jtheme\"/></ADL>");
        Write("p/Files/blue.jtheme", "theme");
        model.SetThemeManager(&themes);
    }
    void TearDown() override
    {
        std::filesystem::permissions(folder + "/a.jadl", std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
        OpsProjectScene::TearDown();
    }
    HTREEITEM Application(const char* id) { return FindApplication(id); }
    std::string Themes(const char* id)
    {
        auto& tree = model.GetTree();
        std::string out;
        for (HTREEITEM child = tree.GetChildItem(Application(id)); child; child = tree.GetNextSiblingItem(child))
            if (tree.GetItemType(child) == kItemThemeFolder)
                for (HTREEITEM theme = tree.GetChildItem(child); theme; theme = tree.GetNextSiblingItem(theme))
                    out += std::string(tree.GetItemText(theme).GetString()) +
                           (tree.GetItemState(theme, TVIS_BOLD) & TVIS_BOLD ? "*" : "") + ";";
        return out;
    }
    std::string ThemeId(const char* id)
    {
        auto* adl = dynamic_cast<CTiADLItem*>(model.GetTree().GetItemData(Application(id)));
        return adl ? AttributeOf(adl->GetNode(), "themeid") : "?";
    }

    ops_project_scene::SceneThemes themes;
};

TEST_F(ThemeOps, AddedOnceByServiceUrlAndRemoved)
{
    ASSERT_TRUE(Open());
    const std::string blue = folder + "/Files/blue.jtheme";
    ASSERT_EQ(model.AddThemeFile(blue.c_str(), false), 1);
    EXPECT_NE(Themes("a").find("Files::blue.jtheme;"), std::string::npos) << Themes("a");
    EXPECT_NE(Themes("b").find("Files::blue.jtheme"), std::string::npos) << Themes("b");
    EXPECT_EQ(model.AddThemeFile(blue.c_str(), false), 0);
    EXPECT_EQ(Lines().back(), "0 16631 Theme file is already exist : \"" + blue + "\"");
    const std::string a = Themes("a"), b = Themes("b");

    // Removed: gone from both; b used it and takes the default (an edit
    // of b, not written).
    const std::string bBytes = Read(folder + "/b.jadl");
    model.RemoveThemeFile(Application("b"), blue.c_str());
    EXPECT_EQ(Themes("a").find("blue"), std::string::npos);
    EXPECT_EQ(Themes("b").find("blue"), std::string::npos);
    EXPECT_EQ(ThemeId("b"), "default.jtheme");
    EXPECT_EQ(ThemeId("a"), "default.jtheme");
    EXPECT_EQ(Read(folder + "/b.jadl"), bBytes);
    auto* adl = dynamic_cast<CTiADLItem*>(model.GetTree().GetItemData(Application("b")));
    ASSERT_NE(adl->GetUndoList().GetUndoItem(), nullptr);
    EXPECT_EQ(adl->GetUndoList().GetUndoItem()->GetArea(0), 11);
    EXPECT_EQ(adl->GetUndoList().GetUndoItem()->GetAction(0), 3);

    // The default theme is never removed: 16546 in a box.
    Cy_XString themeFolder;
    lumide::ExpandThemeFolder(themeFolder, 0);
    const std::string fallback = std::string(themeFolder.GetString()) + "/default.jtheme";
    TiBoxAnswer::AnswerBox(u"OK");
    model.RemoveThemeFile(Application("a"), fallback.c_str());
    ASSERT_EQ(TiBoxAnswer::BoxesShown().size(), 1u);
    EXPECT_EQ(TiBoxAnswer::BoxesShown()[0].text, u"Cannot delete file.\n\"" +
                                                     std::u16string(fallback.begin(), fallback.end()) + u"\"");
    // A manager that fails: 16545, nothing else.
    ASSERT_EQ(model.AddThemeFile(blue.c_str(), false), 1);
    themes.removes = false;
    m_output.lines.clear();
    model.RemoveThemeFile(Application("a"), blue.c_str());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"0 16545 Fail to delete file : \"" + blue + "\""}));
    EXPECT_NE(Themes("a").find("Files::blue.jtheme"), std::string::npos);
    (void)a;
    (void)b;
}

TEST_F(ThemeOps, RenameFollowedByEveryApplication)
{
    ASSERT_TRUE(Open());
    const std::string blue = folder + "/Files/blue.jtheme";
    ASSERT_EQ(model.AddThemeFile(blue.c_str(), false), 1);
    auto& tree = model.GetTree();
    HTREEITEM item = nullptr;
    for (HTREEITEM child = tree.GetRootItem(); child && !item; child = tree.GetNextItem(child, FALSE))
        if (tree.GetItemType(child) == kItemTheme && tree.GetItemText(child) == Cy_XString("Files::blue.jtheme") &&
            tree.GetParentItem(child, kItemApplication) == Application("b"))
            item = child;
    ASSERT_NE(item, nullptr);
    // Names that leave the folder are refused before the manager is asked.
    for (const char* name : {"../up", "a/b", "x\ty", "..", "\xea\xb0\x80"}) {
        TiBoxAnswer::ResetBoxes();
        TiBoxAnswer::AnswerBox(u"OK");
        EXPECT_EQ(model.RenameTheme(item, "Files::blue.jtheme", name), 0) << name;
        ASSERT_EQ(TiBoxAnswer::BoxesShown().size(), 1u) << name;
        EXPECT_EQ(TiBoxAnswer::BoxesShown()[0].caption, u"Error");
    }
    EXPECT_EQ(model.RenameTheme(item, "Files::blue.jtheme", ""), 0);
    EXPECT_TRUE(themes.calls.empty());
    ASSERT_EQ(model.RenameTheme(item, "Files::blue.jtheme", "green"), 1);
    EXPECT_EQ(themes.calls, (std::vector<std::string>{"rename " + blue + " " + folder + "/Files/green.jtheme"}));
    EXPECT_TRUE(Exists(folder + "/Files/green.jtheme"));
    EXPECT_NE(Themes("a").find("Files::green.jtheme"), std::string::npos);
    EXPECT_NE(Themes("b").find("Files::green.jtheme"), std::string::npos);
    EXPECT_EQ(ThemeId("b"), "Files::green.jtheme");
    EXPECT_NE(Read(folder + "/b.jadl").find("themeid=\"Files::green.jtheme\""), std::string::npos);
    EXPECT_EQ(Read(folder + "/a.jadl").find("green"), std::string::npos);  // a did not use it
}

// The tree's own paths on a theme item: the label edit renames through
// the theme operations, closing goes by the theme's views (with the save
// question), and the Delete key asks 16527 before the file goes.
TEST_F(ThemeOps, LabelEditCloseAndDeleteOfAThemeItem)
{
    ASSERT_TRUE(Open());
    themes.deletesFiles = true;
    const std::string blue = folder + "/Files/blue.jtheme";
    ASSERT_EQ(model.AddThemeFile(blue.c_str(), false), 1);
    auto themeOf = [&](const char* text) {
        auto& tree = model.GetTree();
        for (HTREEITEM child = tree.GetRootItem(); child; child = tree.GetNextItem(child, FALSE))
            if (tree.GetItemType(child) == kItemTheme && tree.GetItemText(child) == Cy_XString(text) &&
                tree.GetParentItem(child, kItemApplication) == Application("b"))
                return child;
        return static_cast<HTREEITEM>(nullptr);
    };
    ASSERT_NE(themeOf("Files::blue.jtheme"), nullptr);

    // The label as shown, with its service prefix and extension, or the
    // bare name: the same rename; a name that leaves the folder refused.
    TiBoxAnswer::AnswerBox(u"OK");
    model.OnLabelEdited(themeOf("Files::blue.jtheme"), "../green");
    EXPECT_TRUE(themes.calls.empty());
    model.OnLabelEdited(themeOf("Files::blue.jtheme"), "Files::green.jtheme");
    const std::string green = folder + "/Files/green.jtheme";
    EXPECT_EQ(themes.calls, (std::vector<std::string>{"rename " + blue + " " + green}));
    EXPECT_NE(Themes("a").find("Files::green.jtheme"), std::string::npos) << Themes("a");
    EXPECT_EQ(ThemeId("b"), "Files::green.jtheme");
    model.OnLabelEdited(themeOf("Files::green.jtheme"), "red");
    const std::string red = folder + "/Files/red.jtheme";
    EXPECT_TRUE(Exists(red));
    ASSERT_NE(themeOf("Files::red.jtheme"), nullptr);

    // Closing: a modified view is asked to save; a refusal stops there.
    frame.openFiles = {red};
    frame.modifiedFiles = {red};
    frame.savesViews = false;
    frame.calls.clear();
    model.CloseItemViews(themeOf("Files::red.jtheme"), true);
    EXPECT_EQ(frame.calls, (std::vector<std::string>{"save view " + red}));
    frame.savesViews = true;
    frame.calls.clear();
    model.CloseItemViews(themeOf("Files::red.jtheme"), true);
    EXPECT_EQ(frame.calls, (std::vector<std::string>{"save view " + red, "close views " + red}));

    // Delete: Cancel to 16527 keeps file, items and views.
    frame.openFiles = {red};
    TiBoxAnswer::ResetBoxes();
    TiBoxAnswer::AnswerBox(u"Cancel");
    EXPECT_EQ(model.DeleteItem(themeOf("Files::red.jtheme")), 0);
    ASSERT_EQ(TiBoxAnswer::BoxesShown().size(), 1u);
    EXPECT_EQ(TiBoxAnswer::BoxesShown()[0].text, u"Are you sure you want to delete the file?\n\"" + ops_project_scene::Wide(red) + u"\"");
    EXPECT_TRUE(Exists(red));
    EXPECT_NE(Themes("a").find("Files::red.jtheme"), std::string::npos);
    EXPECT_EQ(frame.openFiles, std::vector<std::string>{red});
    // OK: the views closed without the question, the theme gone from
    // every application and the disk, b back on the default.
    frame.modifiedFiles = {red};
    frame.calls.clear();
    TiBoxAnswer::AnswerBox(u"OK");
    EXPECT_EQ(model.DeleteItem(themeOf("Files::red.jtheme")), 1);
    EXPECT_EQ(frame.calls.front(), "close views " + red);
    EXPECT_EQ(std::count(frame.calls.begin(), frame.calls.end(), "save view " + red), 0);
    EXPECT_FALSE(Exists(red));
    EXPECT_EQ(Themes("a").find("red"), std::string::npos);
    EXPECT_EQ(Themes("b").find("red"), std::string::npos);
    EXPECT_EQ(ThemeId("b"), "default.jtheme");
}

TEST_F(ThemeOps, ChoosingMarkingAndFolders)
{
    ASSERT_TRUE(Open());
    const std::string blue = folder + "/Files/blue.jtheme";
    ASSERT_EQ(model.AddThemeFile(blue.c_str(), false), 1);
    HTREEITEM a = Application("a");
    model.SetAdlTheme(a, "Files::blue.jtheme");
    EXPECT_EQ(ThemeId("a"), "Files::blue.jtheme");
    EXPECT_NE(Themes("a").find("Files::blue.jtheme*"), std::string::npos) << Themes("a");
    EXPECT_NE(std::find(frame.calls.begin(), frame.calls.end(), "apply theme"), frame.calls.end());
    // Bold only for the exact text.
    auto* adl = dynamic_cast<CTiADLItem*>(model.GetTree().GetItemData(a));
    SetAttributeText(adl->GetNode(), "themeid", "files::BLUE.jtheme");
    model.MarkActiveTheme(a);
    EXPECT_EQ(Themes("a").find('*'), std::string::npos) << Themes("a");

    // A read-only application: the mark cleared, nothing changed.
    SetAttributeText(adl->GetNode(), "themeid", "Files::blue.jtheme");
    std::filesystem::permissions(folder + "/a.jadl", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    std::filesystem::permissions(folder + "/a.jadl", std::filesystem::perms::group_write | std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    EXPECT_TRUE(model.IsApplicationEditable(a));
    model.SetAdlTheme(a, "default.jtheme");
    EXPECT_EQ(ThemeId("a"), "Files::blue.jtheme");
    EXPECT_FALSE(model.IsApplicationEditable(a));
    // The mark lives on the item and follows the next editability test.
    EXPECT_FALSE(adl->IsEditable());
    std::filesystem::permissions(folder + "/a.jadl", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    EXPECT_EQ(model.IsItemEditable(a), 1);
    EXPECT_TRUE(model.IsApplicationEditable(a));

    EXPECT_EQ(model.GetThemeWorkFolder("/x/y/a.b.jtheme"), "/x/y/a");
    Cy_XString themeFolder;
    lumide::ExpandThemeFolder(themeFolder, 0);
    EXPECT_EQ(model.GetThemeWorkFolder((std::string(themeFolder.GetString()) + "/c.jtheme").c_str()), "");

    // The insert dialog: a missing file and one beside a folder of its
    // name are reported; the other added.
    Write("p/Files/red.jtheme", "theme");
    std::filesystem::create_directories(folder + "/Files/red");
    Write("p/Files/plain.jtheme", "theme");
    headless::AnswerFileDialog({std::u16string(folder.begin(), folder.end()) + u"/Files/red.jtheme",
                                std::u16string(folder.begin(), folder.end()) + u"/Files/none.jtheme",
                                std::u16string(folder.begin(), folder.end()) + u"/Files/plain.jtheme"});
    m_output.lines.clear();
    EXPECT_EQ(model.OnInsertTheme(), 1);
    const auto shown = headless::FileDialogsShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, u"Select Theme File(s) to Add");
    EXPECT_EQ(shown[0].kind, plat::FileDialogKind::kOpenMultiple);
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "0 0 Fail to insert theme, same name of folder is already exist. Theme name should be "
                           "different with folder name : \"" + folder + "/Files/red.jtheme\"",
                           "0 16633 This file is not exist : \"" + folder + "/Files/none.jtheme\""}));
    EXPECT_NE(Themes("b").find("Files::plain.jtheme"), std::string::npos);
}

} // namespace theme_ops_test
