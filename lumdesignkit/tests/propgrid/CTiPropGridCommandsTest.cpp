// The grid's commands and notifications, refreshes and the end to end: a
// Button of a design form shown through its project item, a text typed
// into its "text" row committed with Enter, written by the owner with undo
// and shown again.
#include "lumdesignkit/propgrid/TiModelRow.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/CTiPropGridView.h"
#include "lumdesignmodel/propgrid/CyEditType.h"
#include "lumdesignkit/propgrid/TiPropGridResources.h"
#include "lumdesignkit/propgrid/dialogs/TiPropGridDialogs.h"
#include "platform/window/MessageBox.h"
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "tests/TiBoxAnswer.h"
#include "tests/TiDesignForm.h"
#include "tests/propgrid/TiGridScene.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceButton.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lummfc/controls/CMenu.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace CTiPropGridCommandsTest {

constexpr char kForm[] = R"(<FDL version="1.3"><Form id="main" width="400" height="300"><Layout>
<Button id="btn00" left="10" top="10" width="80" height="24" text="OK" note="one" memo="two"/>
</Layout></Form></FDL>)";

std::vector<UINT> MenuIds(CTiPropGrid& grid)
{
    CMenu menu;
    menu.Attach(grid.BuildContextMenu());
    std::vector<UINT> ids;
    for (UINT i = 0; i < menu.GetMenuItemCount(); ++i)
        ids.push_back(menu.GetMenuItemID(static_cast<int>(i)));
    menu.DestroyMenu();
    return ids;
}

TEST(CTiPropGridMenus, FullReducedAndApplicationEntries)
{
    TiDesignForm form;
    TiGridScene scene;  // before the form's tree: the scene resets the window layer
    ASSERT_TRUE(form.Open(kForm));
    CTiPropGrid& grid = scene.grid;
    const std::vector<UINT> full = {ID_PROP_COPY_NAME,       ID_PROP_COPY_DESC,     0, ID_PROPWND_EXPANDALL,
                                    ID_PROPWND_COLLAPSEALL,  0,                     ID_PROPWND_DESCRIPTION,
                                    ID_PROPWND_SEARCHWINDOW, 0,                     ID_PROPWND_OPENURL,
                                    ID_PROPWND_BINDDATASET,  ID_PROPWND_REMOVEBIND, 0,
                                    ID_PROP_POPUP_ADDUSERPROP, ID_PROP_POPUP_DELUSERPROP};
    EXPECT_EQ(full, MenuIds(grid));
    grid.m_bReducedMenu = true;
    const std::vector<UINT> reduced = {ID_PROP_COPY_NAME,      ID_PROP_COPY_DESC,      0, ID_PROPWND_EXPANDALL,
                                       ID_PROPWND_COLLAPSEALL, 0, ID_PROPWND_DESCRIPTION};
    EXPECT_EQ(reduced, MenuIds(grid));
    EXPECT_EQ(CString(u"Are you sure you want to delete the property?"), TiPropGridString(21000));
    EXPECT_EQ(CString(u"Add a new dynamic user property."), TiPropGridString(32788));
    EXPECT_EQ(CString(u"Delete the selected dynamic user property."), TiPropGridString(32789));

    // "Delete Application Property" for an application item's row under "Application".
    Cy_ObjectPtrT<CTiObject> app(new CTiObject(form.FormElement(), &form.Tree(), nullptr, "app", 90,
                                               form.Find("btn00"), 0));
    CTiPropGridItem* row = scene.AddRow(u"loginform", TI_CATEGORY_APPLICATION);
    CTiPropGridItem* other = scene.AddRow(u"note");
    grid.m_pTiObject = app.Get();
    for (bool onApplicationRow : {true, false}) {
        (onApplicationRow ? row : other)->Select();
        std::vector<UINT> ids = MenuIds(grid);
        EXPECT_EQ(onApplicationRow, ids.back() == ID_PROP_POPUP_DELAPPPROP);
    }
    grid.m_pTiObject = nullptr;
}

TEST(CTiPropGridCommands, CopyFindSelectFitAndReadOnly)
{
    TiGridScene scene;
    CTiPropGrid& grid = scene.grid;
    CTiPropGridItem* left = scene.AddRow(u"left", 3);
    CTiPropGridItem* longer = scene.AddRow(u"a rather long caption");
    longer->SetDescription(u"What it does.");
    auto* child = new CTiPropGridItem(CString(u"inner"));
    left->AddChildItem(child);
    CTiPropGridItem* inherit = scene.AddRow(u"inheritanceid", TI_CATEGORY_ITEM_INFORMATION);
    CTiPropGridItem* kept = scene.AddRow(u"classname", TI_CATEGORY_ITEM_INFORMATION);

    longer->Select();
    grid.PropCopyName();
    Cy_XString copied;
    ASSERT_EQ(1, Cy_Window::CyGetClipBoardData(13, &copied));
    EXPECT_STREQ("a rather long caption", copied.GetString());
    grid.PropCopyDesc();
    ASSERT_EQ(1, Cy_Window::CyGetClipBoardData(13, &copied));
    EXPECT_STREQ("What it does.", copied.GetString());

    child->Select();
    grid.SaveSelectionStatus();
    EXPECT_EQ(CString(u"left.inner"), grid.m_strSelPath);

    grid.SetCurSelPropName(u"LEFT");
    EXPECT_EQ(left, grid.GetSelectedItem());

    grid.AutoFitColumnSize();
    const int plain = grid.GetGridView().GetDividerPos();
    grid.m_bAnyMode = true;
    grid.AutoFitColumnSize();
    EXPECT_EQ(plain + 16, grid.GetGridView().GetDividerPos());
    EXPECT_GT(plain, 14 + 60);  // the longest caption measured

    grid.SetReadOnly(1);
    EXPECT_TRUE(inherit->GetReadOnly());
    EXPECT_FALSE(kept->GetReadOnly());
    EXPECT_TRUE(left->GetReadOnly());
    EXPECT_TRUE(child->GetReadOnly());
    grid.SetReadOnly(0);
    EXPECT_FALSE(left->GetReadOnly());
    grid.SetReadOnly(CString(u"A Rather Long Caption"));
    EXPECT_TRUE(longer->GetReadOnly());
}

// Fitting the caption column moves the divider under an open editor: the
// editor is made again over the selected row's new value rectangle.
TEST(CTiPropGridCommands, FittingTheColumnMovesTheOpenEditor)
{
    TiGridScene scene;
    CTiPropGrid& grid = scene.grid;
    CTiPropGridItem* row = scene.AddRow(u"left");
    row->SetValue(u"10");
    scene.AddRow(u"a caption much longer than the column");
    grid.GetGridView().SetDividerPos(40);
    scene.EditRow(row);
    CXTPPropertyGridInplaceEdit& edit = grid.GetInplaceEdit();
    ASSERT_EQ(row, edit.GetItem());
    const auto placed = [&edit, &grid] {
        CRect rect;
        edit.GetWindowRect(&rect);
        grid.GetGridView().ScreenToClient(&rect);
        return rect;
    };
    EXPECT_EQ(placed().left, 40 + 1 + 3);
    scene.Type(u"25");

    grid.AutoFitColumnSize();
    const int divider = grid.GetGridView().GetDividerPos();
    ASSERT_GT(divider, 100);
    EXPECT_EQ(row, edit.GetItem());
    EXPECT_TRUE(edit.IsWindowVisible());
    const CRect value = row->GetValueRect();
    EXPECT_EQ(placed().left, value.left + 3);
    EXPECT_EQ(placed().right, value.right);
    EXPECT_EQ(placed().top, value.top + 1);
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(CString(u"25"), text);  // what was typed stays
    scene.Press(VK_RETURN);
    EXPECT_EQ(CString(u"25"), row->GetValue());
}

TEST(CTiPropGridCommands, ADatasetRowChoosesTheDatasetOnlyWhenTheOwnerLetsIt)
{
    TiDesignForm form;  // before the windows: the form's module starts the window layer afresh
    TiGridScene scene;  // before the form's tree: the scene resets the window layer
    ASSERT_TRUE(form.Open(kForm));
    CTiPropGrid& grid = scene.grid;
    Cy_Object* dataset = form.Find("btn00");  // any named object stands in
    Cy_ObjectPtrT<Cy_ObjectArrayObject> datasets(new Cy_ObjectArrayObject);
    ASSERT_GE(datasets->Add(Cy_ObjectPtr(dataset)), 0);
    grid.m_pDatasets = datasets.Get();
    CTiPropGridItem* row =
        grid.AddChildItem(grid.GetCategoryItem(4, true), CY_VTDATASET, u"binddataset", u"", u"", nullptr);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(1, row->GetConstraints()->GetCount());
    for (LRESULT answer : {1, 0}) {
        scene.owner.answers[XTP_PGN_ITEMVALUE_CHANGED] = answer;
        grid.m_pCurDataset = nullptr;
        row->OnValueChanged(CString(u"btn00"));
        EXPECT_EQ(answer == 0 ? dataset : nullptr, grid.m_pCurDataset) << answer;
        row->SetValue(CString());
    }
}

class CTiPropGridItemScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(form.Open(kForm));
        item = form.Item("btn00");
        ASSERT_EQ(1, grid.ShowProperties(item, true, true, false));
    }
    std::vector<CString> UserProperties()
    {
        std::vector<CString> names;
        CXTPPropertyGridItem* user = grid.GetCategoryItem(TI_CATEGORY_USER_PROPERTIES, false);
        for (int i = 0; user && i < user->GetChilds()->GetCount(); ++i)
            names.push_back(user->GetChilds()->GetAt(i)->GetCaption());
        return names;
    }
    TiDesignForm form;
    TiGridScene scene;
    CTiPropGrid& grid = scene.grid;
    CTiObject* item = nullptr;
};

TEST_F(CTiPropGridItemScene, RefreshesKeepUserPropertiesInNodeOrder)
{
    EXPECT_EQ((std::vector<CString>{u"memo", u"note"}), UserProperties());  // the category sorts
    Cy_XmlNode(item->GetNode()).SetAttrStr("extra", "3");
    grid.ResetValues(false, false);
    EXPECT_EQ((std::vector<CString>{u"extra", u"memo", u"note"}), UserProperties());
    Cy_XmlNode(item->GetNode()).RemoveAttribute("memo");
    Cy_XmlNode(item->GetNode()).RemoveAttribute("extra");
    grid.ResetValues(false, false);
    EXPECT_EQ((std::vector<CString>{u"note"}), UserProperties());

    // A style-only refresh leaves the other rows as they are.
    CTiPropGridItem* text = grid.FindItem(CString(u"text"), 0);
    ASSERT_NE(nullptr, text);
    text->SetValue(u"typed");
    grid.ResetValues(true, false);
    EXPECT_EQ(CString(u"typed"), text->GetValue());
    grid.ResetValues(false, false);
    EXPECT_EQ(CString(u"OK"), text->GetValue());

    grid.m_bBindMode = true;
    EXPECT_EQ(0, grid.ResetValues(text, form.Find("btn00")));
    EXPECT_TRUE(text->GetValue().IsEmpty());
    grid.m_bBindMode = false;
}

TEST_F(CTiPropGridItemScene, DeletingTheLastUserPropertyRemovesItsCategory)
{
    for (const char16_t* name : {u"memo", u"note"}) {
        CTiPropGridItem* row = grid.FindItem(CString(name), 0);
        ASSERT_NE(nullptr, row);
        row->Select();
        TiBoxAnswer::AnswerBox(u"&Yes");
        scene.owner.heard.clear();
        std::string deleted;
        scene.owner.during = [&deleted](WPARAM code, LPARAM param) {
            if (code == XTP_PGN_USERPROP_DELETED)
                deleted = reinterpret_cast<Cy_XString*>(param)->GetString();
        };
        grid.DeleteSelectedUserProperty();
        scene.owner.during = nullptr;
        ASSERT_EQ(1, scene.owner.Count(XTP_PGN_USERPROP_DELETED));
        EXPECT_EQ(CString(name).ToUtf8(), deleted);
    }
    std::vector<TiBoxAnswer::BoxShown> boxes = TiBoxAnswer::BoxesShown();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(std::u16string(u"Are you sure you want to delete the property?"), boxes.back().text);
    EXPECT_EQ(std::u16string(u"Confirm"), boxes.back().caption);
    EXPECT_EQ(nullptr, grid.GetCategoryItem(TI_CATEGORY_USER_PROPERTIES, false));
    EXPECT_EQ(nullptr, grid.FindItem(CString(u"note"), 0));
}

TEST_F(CTiPropGridItemScene, ACollectionEditorsOkSurvivesAnOwnerThatRebuilds)
{
    int count = 3, answer = IDOK;
    TiGridDialogs().editItems = [&](CWnd*, CTiPropGrid*, CTiPropGridItem*, int& out) {
        out = count;
        return answer;
    };
    CXTPPropertyGridItem* misc = grid.GetCategoryItem(TI_CATEGORY_MISC, true);
    auto press = [&](CTiPropGridItem* row) {
        scene.owner.heard.clear();
        row->OnInplaceButtonDown(row->GetInplaceButtons()->Find(XTP_ID_PROPERTYGRID_EXPANDBUTTON));
        return scene.owner.Count(XTP_PGN_ITEMVALUE_CHANGED);
    };
    CTiPropGridItem* items = grid.AddChildItem(misc, CY_VTCOLLECTION, u"items", u"", u"", nullptr);
    ASSERT_NE(nullptr, items);
    answer = IDCANCEL;
    EXPECT_EQ(0, press(items));
    answer = IDOK;
    EXPECT_EQ(1, press(items));
    EXPECT_EQ(CString(u"Collection:3"), items->GetViewValue());
    count = 0;
    EXPECT_EQ(1, press(items));
    EXPECT_TRUE(items->GetViewValue().IsEmpty());

    // The owner rebuilds the grid inside the notification: the row goes on
    // to its view value after it, and is deleted only afterwards.
    count = 2;
    int rebuilt = 0;
    scene.owner.during = [&](WPARAM code, LPARAM) {
        if (code == XTP_PGN_ITEMVALUE_CHANGED && !rebuilt++) {
            grid.ResetContent(false, false);
            grid.ShowProperties(item, true, true, false);
        }
    };
    EXPECT_EQ(1, press(items));
    scene.owner.during = nullptr;
    EXPECT_EQ(1, rebuilt);
    TiGridScene::Pump();
    EXPECT_NE(nullptr, grid.FindItem(CString(u"text"), 0));
    TiGridDialogs().editItems = [](CWnd*, CTiPropGrid*, CTiPropGridItem*, int&) { return int(IDCANCEL); };
}

// The owner of the end to end: writes a committed row into the project
// item with undo and refreshes the grid inside the notification.
struct Writer {
    CTiPropGrid* grid;
    CTiObject* item;
    CTiFDLItem* file;
    std::vector<std::string> log;
    void operator()(WPARAM code, LPARAM param)
    {
        log.push_back(std::to_string(code));
        if (code != XTP_PGN_ITEMVALUE_CHANGED || grid->m_bLoading)
            return;
        auto* row = reinterpret_cast<CTiPropGridItem*>(param);
        const std::string name = row->GetPropID(1).ToUtf8();
        const std::string value = row->GetValue().ToUtf8();
        item->SetProperty(name.c_str(), Cy_Variant(Cy_XString(value.c_str())), file->GetUndoItem(), 1, "", TiModelRow(row));
        file->OnUndoPoint();
        grid->ResetValues(false, false);
    }
};

TEST_F(CTiPropGridItemScene, EndToEndTypedTextReachesTheElementAndUndoes)
{
    Writer writer{&grid, item, form.FormItem(), {}};
    scene.owner.during = [&writer](WPARAM code, LPARAM param) { writer(code, param); };
    CTiPropGridItem* text = grid.FindItem(CString(u"text"), 0);
    ASSERT_NE(nullptr, text);
    scene.EditRow(text);
    ASSERT_EQ(text, grid.GetInplaceEdit().GetItem());
    writer.log.clear();
    scene.Type(u"Go");
    scene.Press(VK_RETURN);
    EXPECT_EQ(1, scene.owner.Count(XTP_PGN_ITEMVALUE_CHANGED));
    text = grid.FindItem(CString(u"text"), 0);
    EXPECT_EQ(CString(u"Go"), text->GetValue());
    EXPECT_STREQ("Go", Cy_XmlNode(item->GetNode()).GetAttrStr("text"));
    std::string sequence;
    for (const std::string& code : writer.log)
        sequence += code + " ";
    EXPECT_EQ("16 12 3 ", sequence);

    // The grid as it shows the committed row equals its stored picture
    // (the bundled font set; LUM_UPDATE_PICTURES=1 writes it anew).
    grid.CollapseAll();
    text->CXTPPropertyGridItem::GetParentItem()->Expand();
    // No row selected: no editor and no caret in the picture.
    grid.GetGridView().SelectItem(nullptr);
    scene.ExpectPicture("endtoend.png");

    // The designer undoes the group the owner recorded (the test stands in).
    CTiUndoItem* group = form.FormItem()->GetUndoList().GetUndoItemAndMoveNextUndo();
    ASSERT_NE(nullptr, group);
    form.FormItem()->LockUndo();
    for (int i = group->Count() - 1; i >= 0; --i)
        ASSERT_GE(item->SetProperty(group->GetXmlAttrID(i, 1), Cy_Variant(Cy_XString(group->GetXmlAttrVal(i, 1))),
                                    nullptr, 1, "", nullptr), 0);
    form.FormItem()->UnlockUndo();
    grid.ShowProperties(item, true, true, false);
    EXPECT_EQ(CString(u"OK"), grid.FindItem(CString(u"text"), 0)->GetValue());
    EXPECT_STREQ("OK", Cy_XmlNode(item->GetNode()).GetAttrStr("text"));
    scene.owner.during = nullptr;
}

} // namespace CTiPropGridCommandsTest
