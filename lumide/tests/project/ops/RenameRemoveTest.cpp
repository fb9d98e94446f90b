// Renames through the label edit and removals of application and global
// objects over a fixture project: the files on disk, the item texts, the
// project and environment entries, the panes told, the refused names that
// move nothing, and the one undo record a removal leaves.
#include "tests/project/ops/OpsProjectFixtureA.h"

#include "lumide/project/CQDOptionsFileItem.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/lookup/TreeLookups.h"
#include "lumide/project/model/tree/ItemTypes.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiGlobalvarsItem.h"
#include "lumdesignmodel/project/CTiSmallItems.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"

#include <libxml/tree.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace rename_remove_test {

using namespace lumide::project;

class ProjectRenameRemove : public ops_fixture_a::OpsProject {
protected:
    void SetUp() override
    {
        OpsProject::SetUp();
        Write("p/Base/g.jfdl", "<FDL version=\"1.5\"><TypeDefinition url=\"../td.xml\"/><GlobalVariables "
                               "url=\"../globals.xml\"/><Form id=\"g\" titletext=\"T\"><Layout/></Form></FDL>");
        Write("p/a.jadl", "<ADL version=\"1.2\"><TypeDefinition url=\"td.xml\"/><GlobalVariables "
                          "url=\"globals.xml\"/><Application id=\"a\"><Layout><MainFrame id=\"MainFrame\">"
                          "<ApplicationMenu id=\"menu\"/><ChildFrame id=\"c0\"/></MainFrame></Layout><ScreenInfo>"
                          "<Screen name=\"desk\"/><Screen name=\"phone\"/></ScreenInfo></Application></ADL>");
        ASSERT_TRUE(Open());
        model.SetObjectPanes(&panes);
    }
    std::string Text(HTREEITEM item) const { return model.GetTree().GetItemText(item).GetString(); }
};

TEST_F(ProjectRenameRemove, FormRenamedWithItsEntry)
{
    const std::string before = Read(folder + "/Base/f.jfdl");
    const std::string oldPath = folder + "/Base/f.jfdl";
    CQDOptionsFileItem::GetInstance()->SetFormPositionUnits({1, 1, 0, 0, 1, 1}, Cy_XString("Base"),
                                                           Cy_XString(oldPath.c_str()));
    HTREEITEM form = Find(kItemForm, "f");
    model.GetTree().SelectItem(form);
    model.OnLabelEdited(form, "b");
    EXPECT_EQ(Files("Base"), (std::vector<std::string>{"b.jfdl", "f.css", "g.jfdl", "logo.png"}));
    EXPECT_EQ(Read(folder + "/Base/b.jfdl"), before);
    EXPECT_EQ(Text(form), "b");
    EXPECT_EQ(panes.calls, (std::vector<std::string>{"move f.jfdl b.jfdl", "clear", "show",
                                                     "source control f.jfdl b.jfdl"}));
    _ST_POSITIONUNIT units{};
    CQDOptionsFileItem::GetInstance()->GetFormPositionUnits(&units, Cy_XString("Base"),
                                                           Cy_XString((folder + "/Base/b.jfdl").c_str()));
    EXPECT_EQ(units.left, 1);
    EXPECT_EQ(units.right, 1);
    EXPECT_EQ(units.width, 0);

    // With the title-text option the title follows the new name; the
    // text of a modified form carries its mark.
    panes.titleText = true;
    HTREEITEM titled = Find(kItemForm, "g");
    model.OnLabelEdited(titled, "h");
    EXPECT_EQ(Text(titled), "h - T");
    FileOf(form)->GetUndoList().SetSavePointLost();
    FileOf(form)->UpdateModified();
    model.UpdateAllFormItemTexts();
    EXPECT_EQ(Text(form), "b *");
    EXPECT_EQ(Text(titled), "h - T");
}

TEST_F(ProjectRenameRemove, RefusedNamesMoveNothing)
{
    const std::string names[] = {"a/b", "..", "../x", "x\x01y", std::string("n\0m", 3), "a:b", "", "a..b"};
    HTREEITEM form = Find(kItemForm, "f");
    const std::vector<std::string> files = Files("Base");
    for (const std::string& name : names) {
        TiBoxAnswer::ResetBoxes();
        TiBoxAnswer::AnswerBox(u"OK");
        model.OnLabelEdited(form, name);
        EXPECT_EQ(Files("Base"), files) << name;
        EXPECT_EQ(Text(form), "f") << name;
        ASSERT_EQ(TiBoxAnswer::BoxesShown().size(), 1u) << name;
        EXPECT_EQ(TiBoxAnswer::BoxesShown()[0].caption, u"Error");
        EXPECT_NE(TiBoxAnswer::BoxesShown()[0].text.find(u"is an invalid character in file name."),
                  std::u16string::npos)
            << name;
    }
    // A name another file has: the rename fails, nothing follows it.
    TiBoxAnswer::ResetBoxes();
    TiBoxAnswer::AnswerBox(u"OK");
    model.OnLabelEdited(form, "g");
    EXPECT_EQ(Files("Base"), files);
    EXPECT_EQ(Text(form), "f");
    EXPECT_TRUE(panes.calls.empty());
}

TEST_F(ProjectRenameRemove, ApplicationRenamedInTheProject)
{
    HTREEITEM adl = Find(kItemApplication, "ADL 'b'");
    model.OnLabelEdited(adl, "second");
    EXPECT_FALSE(Exists(folder + "/b.jadl"));
    EXPECT_TRUE(Exists(folder + "/second.jadl"));
    EXPECT_EQ(Text(adl), "ADL 'second'");
    EXPECT_NE(Read(folder + "/p.jprj").find("<ADL id=\"b\" url=\"second.jadl\"/>"), std::string::npos);
    EXPECT_TRUE(m_output.lines.empty());

    // The project file cannot be written: the line of 16557 with the reason.
    const std::string project = Read(folder + "/p.jprj");
    model_test_support::WithWritesCapped(8, [&] { model.OnLabelEdited(adl, "third"); });
    EXPECT_TRUE(Exists(folder + "/third.jadl"));
    EXPECT_EQ(Read(folder + "/p.jprj"), project);
    EXPECT_EQ(Lines(), std::vector<std::string>{"0 16557 Fail to save file : \"" + folder + "/p.jprj\" : " +
                                                std::strerror(EFBIG)});
}

TEST_F(ProjectRenameRemove, GlobalObjectsTakeTheirFoldersAlong)
{
    auto* globals = dynamic_cast<CTiGlobalvarsItem*>(FileOf(Find(kItemGlobals)));
    ASSERT_NE(globals, nullptr);
    _xmlNode* root = globals->GetNode();
    ASSERT_NE(FirstChildNamed(root, "Dataset"), nullptr);
    EXPECT_EQ(model.RemoveObject(Find(kItemDataset, "ds")), 1);
    EXPECT_EQ(FirstChildNamed(root, "Dataset"), nullptr);
    EXPECT_EQ(Find(kItemDatasetFolder), nullptr);
    // The view of the globals was told (the datasets' folder kind).
    EXPECT_EQ(panes.calls, std::vector<std::string>{"view globals.xml 12 2 -1"});
    // One undo record: a delete of the element at its position.
    ASSERT_EQ(globals->GetUndoList().Count(), 1);
    CTiUndoItem* undo = globals->GetUndoList().GetUndoItem();
    ASSERT_NE(undo, nullptr);
    ASSERT_EQ(undo->Count(), 1);
    EXPECT_EQ(undo->GetAction(0), 2);
    EXPECT_EQ(undo->GetArea(0), GetUndoAreaOfItemType(kItemDataset));
    EXPECT_EQ(undo->GetSequence(0), 0);
    EXPECT_TRUE(globals->IsModified());

    ASSERT_NE(FirstChildNamed(root, "Images"), nullptr);
    EXPECT_EQ(model.RemoveObject(Find(kItemImage, "logo")), 1);
    EXPECT_EQ(FirstChildNamed(root, "Images"), nullptr);
    EXPECT_EQ(Find(kItemImageFolder), nullptr);
    EXPECT_EQ(globals->GetUndoList().Count(), 2);
}

TEST_F(ProjectRenameRemove, ApplicationObjects)
{
    auto* adl = dynamic_cast<CTiADLItem*>(FileOf(Find(kItemApplication, "ADL 'a'")));
    ASSERT_NE(adl, nullptr);
    const std::string adlPath = folder + "/a.jadl";
    frame.openFiles = {adlPath};
    // The MainFrame holds the menu: No changes nothing.
    TiBoxAnswer::AnswerBox(u"&No");
    EXPECT_EQ(model.RemoveObject(Find(kItemMainFrameFolder)), 0);
    ASSERT_EQ(TiBoxAnswer::BoxesShown().size(), 1u);
    EXPECT_EQ(TiBoxAnswer::BoxesShown()[0].text,
              u"MainFrame contains ApplicationMenu,\ncontinue operation and delete also ApplicationMenu?");
    EXPECT_NE(adl->GetMainFrameNode(), nullptr);
    EXPECT_NE(Find(kItemMainFrameFolder), nullptr);
    EXPECT_EQ(frame.openFiles, std::vector<std::string>{adlPath});
    EXPECT_EQ(adl->GetUndoList().Count(), 0);

    // Yes: the views of the application close, the MainFrame goes.
    TiBoxAnswer::AnswerBox(u"&Yes");
    EXPECT_EQ(model.RemoveObject(Find(kItemMainFrameFolder)), 1);
    EXPECT_EQ(adl->GetMainFrameNode(), nullptr);
    EXPECT_EQ(Find(kItemMainFrameFolder), nullptr);
    EXPECT_TRUE(frame.openFiles.empty());
    EXPECT_EQ(adl->GetUndoList().Count(), 1);

    // The second screen: its position recorded, the launch toolbar told.
    panes.calls.clear();
    EXPECT_EQ(model.RemoveObject(Find(kItemScreen, "phone")), 1);
    EXPECT_EQ(panes.calls.back(), "screens");
    EXPECT_EQ(adl->GetUndoList().GetUndoItem()->GetSequence(0), 1);
    _xmlNode* screens = adl->GetScreenInfoNode();
    ASSERT_NE(screens, nullptr);
    EXPECT_EQ(xmlChildElementCount(screens), 1u);

    // Not removable here: a form, a service, the application itself.
    for (HTREEITEM item : {Find(kItemForm), Find(kItemService, "Base"), Find(kItemApplication, "ADL 'a'")})
        EXPECT_EQ(model.RemoveObject(item), 0);
    EXPECT_EQ(model.RemoveObject(nullptr), 0);
}

TEST_F(ProjectRenameRemove, ObjectChangesReachTheOwnersView)
{
    CTiObject* screen = model.GetTree().GetItemData(Find(kItemScreen, "desk"));
    panes.shown = screen;
    EXPECT_EQ(model.OnObjectChanged(screen, true), 7);
    model.NotifyObjectAdded(screen, 3);
    EXPECT_EQ(panes.calls,
              (std::vector<std::string>{"reload", "grid 6528", "view a.jadl 89 3 -1", "view a.jadl 89 1 3"}));
    // A form's objects have no application or globals above them.
    panes.calls.clear();
    EXPECT_EQ(model.OnObjectChanged(model.GetTree().GetItemData(Find(kItemComponent, "btn")), true), 0);
    EXPECT_EQ(model.OnObjectChanged(nullptr, true), 0);
    EXPECT_TRUE(panes.calls.empty());

    // A theme change restyles the frames: the shown one's rows read again.
    HTREEITEM frameItem = nullptr;
    for (int type = 23; type <= 29 && !frameItem; ++type)
        frameItem = Find(type, "c0");
    ASSERT_NE(frameItem, nullptr);
    panes.shown = model.GetTree().GetItemData(frameItem);
    ASSERT_NE(panes.shown->GetObject(), nullptr);
    model.ReapplyApplicationStyles();
    EXPECT_EQ(panes.calls, std::vector<std::string>{"reload"});
}

TEST_F(ProjectRenameRemove, ChangedScreenAndImageShownAgain)
{
    // A shown screen: its rows read again and told to the pane, with the
    // refresh flag only; an object not shown goes to its view alone.
    CTiObject* screen = model.GetTree().GetItemData(Find(kItemScreen, "desk"));
    panes.shown = screen;
    EXPECT_EQ(model.OnObjectChanged(screen, true), 7);
    EXPECT_EQ(model.OnObjectChanged(screen, false), 7);
    panes.shown = nullptr;
    EXPECT_EQ(model.OnObjectChanged(screen, true), 7);
    EXPECT_EQ(panes.calls, (std::vector<std::string>{"reload", "grid 6528", "view a.jadl 89 3 -1",
                                                     "view a.jadl 89 3 -1", "view a.jadl 89 3 -1"}));

    // A shown image whose url changed takes the new file and is shown
    // again; its url unchanged, nothing is reported; a url naming no file
    // is reported with the image's id.
    auto* image = dynamic_cast<CTiImageItem*>(model.GetTree().GetItemData(Find(kItemImage, "logo")));
    ASSERT_NE(image, nullptr);
    panes.shown = image;
    Write("p/Base/new.png", "png");
    SetAttributeText(image->GetNode(), "url", "Base::new.png");
    const std::vector<std::string> shownAgain{"image pane", "clear", "show", "view globals.xml 17 3 -1"};
    struct Case {
        const char* url;
        std::vector<std::string> calls;
        const char* file;
        std::vector<std::string> lines;
    } cases[] = {
        {"Base::new.png", shownAgain, "/Base/new.png", {}},
        {"Base::new.png", {"image pane", "view globals.xml 17 3 -1"}, "/Base/new.png", {}},
        {"Base::logo.png", shownAgain, "/Base/logo.png", {}},
        {"Base::none.png", {"image pane", "view globals.xml 17 3 -1"}, nullptr,
         {"0 16560 Image file not found : \"logo\""}},
    };
    for (const Case& c : cases) {
        panes.calls.clear();
        m_output.lines.clear();
        SetAttributeText(image->GetNode(), "url", c.url);
        EXPECT_EQ(model.OnObjectChanged(image, false), 7) << c.url;
        EXPECT_EQ(panes.calls, c.calls) << c.url;
        EXPECT_EQ(Lines(), c.lines) << c.url;
        if (c.file)
            EXPECT_EQ(std::string(image->GetFile()->GetFileFullPath().GetString()), folder + c.file) << c.url;
        else
            EXPECT_EQ(image->GetFile(), nullptr) << c.url;
    }
}

TEST_F(ProjectRenameRemove, ScriptViewOfAnApplicationReloaded)
{
    model.RefreshScriptView(Find(kItemApplication, "ADL 'a'"));
    model.RefreshScriptView(Find(kItemApplication, "ADL 'b'"));
    // Only application items have one.
    model.RefreshScriptView(Find(kItemForm, "f"));
    model.RefreshScriptView(nullptr);
    EXPECT_EQ(panes.calls, (std::vector<std::string>{"script a.jadl", "script b.jadl"}));
}

} // namespace rename_remove_test
