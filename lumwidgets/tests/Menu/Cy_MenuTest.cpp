// The menu bar's items and surface on the headless window layer: the top
// items and drop-downs the level column makes, what binds and what does
// not, the cells the layout gives and the hit test, the state an item is
// drawn in, the styles lent to the drop-down, accessibility, the mouse
// info of a top item, and the script tables.
#include "tests/Menu/MenuScene.h"
#include "tests/doubles/Cy_TestDragListener.h"

#include "lumwidgets/Menu/Cy_MenuDragEventInfo.h"

#include "lumbase/value/Cy_VariantArray.h"
#include "lumcore/PlatformLib/DragDrop/Cy_DragDropMgr.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace lum_menu_test;

namespace {

class MenuTest : public MenuScene {
protected:
    void SetUp() override
    {
        MenuScene::SetUp();
        if (IsSkipped())
            return;
        BuildBar(400, 200, 10, 10);
        // No font: every item is as wide as its padding.
        Set("itempadding", "0 20 0 20");
    }

    std::vector<int> TopItems()
    {
        std::vector<int> rows;
        for (int row = bar->NextTopItem(-1); row >= 0; row = bar->NextTopItem(row))
            rows.push_back(row);
        return rows;
    }
};

std::vector<Row> Levels(std::initializer_list<int> levels)
{
    std::vector<Row> rows;
    for (const int level : levels)
        rows.push_back({level, "Item"});
    return rows;
}

TEST_F(MenuTest, LevelsMakeTopItemsAndDropDowns)
{
    struct Case {
        std::vector<Row> rows;
        std::vector<int> top;
        std::vector<int> withDropDown;
    };
    const Case cases[] = {
        {Levels({0, 1, 1, 0, 0, 1}), {0, 3, 4}, {0, 4}},
        // Only a next row of exactly level 1 opens a drop-down.
        {Levels({0, 2, 0}), {0, 2}, {}},
    };
    for (const Case& c : cases) {
        Bind(c.rows);
        ASSERT_NE(bar->GetDataset(), nullptr);
        EXPECT_EQ(TopItems(), c.top);
        std::vector<int> opening;
        for (const int row : c.top)
            if (bar->HasSubItem(row))
                opening.push_back(row);
        EXPECT_EQ(opening, c.withDropDown);
        EXPECT_EQ(bar->GetAccessibleChildCount(), int(c.top.size()));
    }
}

TEST_F(MenuTest, WhatDoesNotBindLeavesNoItems)
{
    // The level column names no column of the dataset.
    Bind(Levels({0, 1}), false);
    EXPECT_EQ(bar->GetDataset(), nullptr);
    EXPECT_EQ(bar->GetDataCount(), -1);
    Cy_Rect cell;
    EXPECT_EQ(bar->Pos2Index(Cy_Point(15, 15), cell), -1);
    EXPECT_EQ(bar->GetItemRect(0, cell), -1);
    // A text that names no dataset and is no dataset in XML: unbound, and
    // the setter still succeeds.
    EXPECT_EQ(bar->SetProperty(Cy_XString("innerdataset"), Cy_Variant(Cy_XString("<Dataset><oops"))), 0);
    EXPECT_EQ(bar->GetDataset(), nullptr);
    EXPECT_EQ(bar->GetAccessibleChildCount(), 0);
    // A form dataset by name binds.
    Bind(Levels({0}));
    ASSERT_NE(bar->GetDataset(), nullptr);
    EXPECT_EQ(bar->SetProperty(Cy_XString("innerdataset"), Cy_Variant(Cy_XString("dsMenu"))), 0);
    EXPECT_EQ(bar->GetDataset(), nullptr) << "dsMenu has no columns";
}

TEST_F(MenuTest, CellsSitSideBySideAndHitTestHalfOpen)
{
    Bind(Levels({0, 1, 0, 0}));
    // Bar at (10, 10), 300 × 24; items 40 wide from its left edge.
    struct Case {
        Cy_Point at;
        int row;
        Cy_Rect cell;
    };
    const Case cases[] = {
        {{10, 10}, 0, {0, 0, 40, 24}},
        {{49, 33}, 0, {0, 0, 40, 24}},
        {{50, 20}, 2, {40, 0, 80, 24}},
        {{125, 20}, 3, {80, 0, 120, 24}},
        {{130, 20}, -1, {}},
        {{50, 34}, -1, {}},
        {{9, 20}, -1, {}},
    };
    for (const Case& c : cases) {
        Cy_Rect cell;
        EXPECT_EQ(bar->Pos2Index(c.at, cell), c.row) << c.at.x << "," << c.at.y;
        if (c.row >= 0) {
            EXPECT_EQ(cell, c.cell);
            Cy_Rect same;
            ASSERT_EQ(bar->GetItemRect(c.row, same), 0);
            EXPECT_EQ(same, c.cell);
        }
    }
    // The bar's padding moves the item area in.
    Set("padding", "2 0 2 6");
    Cy_Rect cell;
    EXPECT_EQ(bar->Pos2Index(Cy_Point(17, 20), cell), 0);
    EXPECT_EQ(cell, Cy_Rect(6, 2, 46, 22));
    EXPECT_EQ(bar->Pos2Index(Cy_Point(17, 11), cell), -1);
}

TEST_F(MenuTest, ItemsBeyondTheRightEdgeKeepCellsAndTheKeysReachThem)
{
    Bind(Levels({0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Nine items of 40 on a bar of 300: the eighth crosses the edge, the
    // ninth lies beyond it.
    Cy_Rect cell;
    ASSERT_EQ(bar->GetItemRect(8, cell), 0);
    EXPECT_EQ(cell, Cy_Rect(320, 0, 360, 24));
    EXPECT_EQ(bar->Pos2Index(Cy_Point(10 + 330, 20), cell), -1) << "outside the item area";
    EXPECT_EQ(bar->Pos2Index(Cy_Point(10 + 295, 20), cell), 7);
    (void)bar->SetFocus();
    Pump();
    for (int i = 0; i < 8; ++i)
        Key(VK_RIGHT);
    EXPECT_EQ(bar->hotRow, 8);
    PaintAll();
}

TEST_F(MenuTest, AnEnableCellDisablesOnlyWhenItReadsFalse)
{
    Bind({{0, "a", ""}, {0, "b", "false"}, {0, "c", "true"}, {0, "d", "0"}});
    EXPECT_EQ(bar->IsItemEnabled(0), 1);
    EXPECT_EQ(bar->IsItemEnabled(1), 0);
    EXPECT_EQ(bar->IsItemEnabled(2), 1);
    EXPECT_EQ(bar->IsItemEnabled(3), 0);
    // Disabled wins over hot; hot over selected.
    bar->hotRow = 1;
    EXPECT_EQ(bar->ItemState(1), Cy_Menu::kPseudoDisabled);
    bar->hotRow = 2;
    bar->selectedRow = 2;
    EXPECT_EQ(bar->ItemState(2), Cy_Menu::kPseudoMouseOver);
    bar->hotRow = -1;
    EXPECT_EQ(bar->ItemState(2), Cy_Menu::kPseudoSelected);
    EXPECT_EQ(bar->ItemState(0), Cy_Menu::kPseudoNormal);
    // Child n is row n - 1 here.
    EXPECT_EQ(bar->GetAccessibleState(3) & 0x200001, 0x200000);
    EXPECT_EQ(bar->GetAccessibleState(2) & 0x200001, 0x1);
    EXPECT_EQ(bar->GetAccessibleState(4) & 0x200001, 0x1);
}

TEST_F(MenuTest, TheDropDownAsksTheBarForItsPopupValues)
{
    Set("popupitemheight", "24");
    Set("popupcolor", "#112233");
    Cy_Variant value;
    ASSERT_EQ(bar->OnRequestRefStyleValue(nullptr, Cy_XString("itemheight"), value, 1), 0);
    auto* height = dynamic_cast<Cy_Scalar*>(value.ToObject());
    ASSERT_NE(height, nullptr);
    EXPECT_EQ(height->GetValue().Deref().ToInt32(), 24);
    // A name the table lacks answers 0 and leaves the value alone.
    Cy_Variant untouched(int32_t(7));
    EXPECT_EQ(bar->OnRequestRefStyleValue(nullptr, Cy_XString("popupcolor"), untouched, 1), 0);
    EXPECT_EQ(untouched.Deref().ToInt32(), 7);

    // The drop-down reads them as its own.
    Bind({{0, "File"}, {1, "Open"}, {1, "Save"}});
    ASSERT_EQ(bar->ShowSubMenu(1, Cy_Rect(0, 0, 40, 24)), 1);
    Cy_PopupMenu* popup = bar->GetPopupMenu();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetItemHeight(1), 24);
    Cy_Size size;
    popup->MeasureMenu(size);
    EXPECT_EQ(size.cy, 48);
    Cy_Variant read;
    ASSERT_EQ(bar->GetProperty(Cy_XString("popupmenu"), read), 0);
    EXPECT_EQ(read.ToObject(), popup);
}

TEST_F(MenuTest, AccessibilityOfTheBarAndItsTopItems)
{
    Bind({{0, "File", "", "Ctrl+F"}, {1, "Open"}, {1, "Save"}, {0, "Edit"}, {0, "Help", "false"}});
    EXPECT_EQ(bar->GetAccessibleRole(0), 2);
    EXPECT_EQ(bar->GetAccessibleRole(2), 12);
    EXPECT_EQ(bar->ChildRow(2), 3);
    EXPECT_EQ(bar->GetAccessibleChildIndex(4), 3);
    EXPECT_EQ(bar->GetAccessibleChild(1), nullptr);
    EXPECT_STREQ(bar->GetAccessibleName(2).GetString(), "Edit");
    EXPECT_STREQ(bar->GetAccessibleHotKey(1).GetString(), "Ctrl+F");
    EXPECT_STREQ(bar->GetAccessibleValue(1).GetString(), "");
    EXPECT_EQ(bar->GetAccessibleState(1) & 0x40000000, 0x40000000) << "File has a drop-down";
    EXPECT_EQ(bar->AccessibleHitTest(55, 20), 2);
    EXPECT_EQ(bar->AccessibleHitTest(300, 20), 0);
    // The selection is the open row plus one, not the child number.
    Cy_VariantArray selection;
    EXPECT_EQ(bar->GetAccessibleSelection(selection), -1);
    bar->selectedRow = 3;
    ASSERT_EQ(bar->GetAccessibleSelection(selection), 1);
    ASSERT_EQ(selection.GetCount(), 1);
    EXPECT_EQ(selection.GetAt(0).Deref().ToInt32(), 4);
}

// The items' accessibility value names and describes them: its label and
// description when given, else the caption and the bar's tooltip; "none",
// "child" or a disabled value leave both empty.
TEST_F(MenuTest, TheItemAccessibilityNamesAndDescribesTheItems)
{
    Bind({{0, "File"}, {1, "Open"}, {0, "Edit"}});
    Set("tooltiptext", "Main menu");
    struct Case {
        const char* value;
        const char* name;
        const char* description;
    };
    const Case cases[] = {
        {nullptr, "Edit", "Main menu"},
        {"menuitem enable all 'Edit items' 'Cut, copy, paste' 'Open'", "Edit items", "Cut, copy, paste"},
        {"menuitem enable all '' '' 'Open'", "Edit", "Main menu"},
        {"menuitem enable self 'Edit items' '' 'Open'", "Edit items", "Main menu"},
        {"menuitem enable none 'Edit items' 'Cut, copy, paste' 'Open'", "", ""},
        {"menuitem enable child 'Edit items' 'Cut, copy, paste' 'Open'", "", ""},
        {"menuitem disable all 'Edit items' 'Cut, copy, paste' 'Open'", "", ""},
    };
    for (const Case& c : cases) {
        if (c.value)
            Set("itemaccessibility", c.value);
        EXPECT_STREQ(bar->GetAccessibleName(2).GetString(), c.name) << (c.value ? c.value : "unset");
        EXPECT_STREQ(bar->GetAccessibleDescription(2).GetString(), c.description) << (c.value ? c.value : "unset");
    }
    // The bar itself keeps its own name.
    EXPECT_STRNE(bar->GetAccessibleName(0).GetString(), "");
}

// A bind text in itemaccessibility is read for each item's row: every item
// is named and described by its own cell, an item whose cell is empty by
// its caption; the getter hands the text back.
TEST_F(MenuTest, ABoundItemAccessibilityIsReadForEachItem)
{
    Bind({{0, "File", "", "menuitem enable all 'File items' 'Open and save' ''"},
          {1, "Open"},
          {0, "Edit", "", "menuitem enable all 'Edit items' 'Cut, copy, paste' ''"},
          {0, "Help"}});
    Set("tooltiptext", "Main menu");
    Set("itemaccessibility", "bind:hotkey");
    Cy_Variant text;
    ASSERT_EQ(bar->GetProperty(Cy_XString("itemaccessibility"), text), 0);
    EXPECT_STREQ(text.Deref().ToString().GetString(), "bind:hotkey");
    const std::pair<const char*, const char*> expected[] = {
        {"File items", "Open and save"}, {"Edit items", "Cut, copy, paste"}, {"Help", "Main menu"}};
    for (int child = 1; child <= 3; ++child) {
        EXPECT_STREQ(bar->GetAccessibleName(child).GetString(), expected[child - 1].first) << child;
        EXPECT_STREQ(bar->GetAccessibleDescription(child).GetString(), expected[child - 1].second) << child;
    }
}

TEST_F(MenuTest, AMouseInfoOfTheBarNamesTheTopItem)
{
    Bind(Levels({0, 1, 1, 0, 0}));
    ListenMenu(bar, {"onlbuttonup", "onmousemove"});
    Click(Cy_Point(55, 20));
    MoveTo(Cy_Point(60, 20));
    // The click's own move is heard first.
    EXPECT_NE(std::find(notes.begin(), notes.end(), "onlbuttonup[3 0 1]"), notes.end());
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.back(), "onmousemove[-1 -1 -1]");
}

TEST(MenuTables, RowsStatusAndPseudoStates)
{
    const Cy_ObjectMapPtr& props = Cy_Menu::GetPropertyMapList();
    const Cy_ObjectMapPtr& base = Cy_ContainerComponent::GetPropertyMapList();
    int own = 0, events = 0;
    for (int i = 0; i < CyObjMapCount(props); ++i) {
        const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(props, i);
        if (CyObjMapFindProp(base, row->item.name) == row)
            continue;
        ++own;
        events += row->info.typeCode == 37 ? 1 : 0;
    }
    EXPECT_EQ(own, 59);
    EXPECT_EQ(events, 19);
    const _MAP_OBJPROP_INFO* click = CyObjMapFindProp(props, "onmenuclick");
    ASSERT_NE(click, nullptr);
    EXPECT_STREQ(click->info.helpText, "onmenuclick(obj:Object,e:lumetra.MenuClickEventInfo)");
    EXPECT_STREQ(CyObjMapFindProp(props, "ondrop")->info.helpText, "ondrop(obj:Object,e:lumetra.MenuDragEventInfo)");
    EXPECT_STREQ(CyObjMapFindProp(props, "popuppadding")->info.helpText, "PopupPaddig Property");
    EXPECT_EQ(CyObjMapFindProp(props, "itemaccessibility")->info.propertyId, 0);
    EXPECT_EQ(CyObjMapFindProp(props, "itembackground")->info.designFlag, 2);
    EXPECT_EQ(CyObjMapFindProp(props, "popupmenu")->info.category, 20);

    Cy_ObjectPtrT<Cy_Menu> menu(new Cy_Menu);
    EXPECT_EQ(menu->GetObjStatusMapCount(), 5);
    EXPECT_EQ(menu->GetObjPseudoMapCount(), 5);
    ASSERT_NE(menu->FindObjStatusInfo("mousemove"), nullptr);
    EXPECT_EQ(menu->FindObjStatusInfo("mousemove")->statusValue, 17);
    EXPECT_STREQ(menu->FindObjStatusInfo("selected")->statusText, "select");
    ASSERT_NE(menu->FindObjPseudoInfo("mouseover"), nullptr);
    EXPECT_EQ(menu->FindObjPseudoInfo("mouseover")->pseudoValue, 17);
    // The popuptype value reads its keywords.
    ASSERT_EQ(menu->SetProperty(Cy_XString("popuptype"), Cy_Variant(Cy_XString("center"))), 0);
    Cy_Variant type;
    ASSERT_EQ(menu->GetProperty(Cy_XString("popuptype"), type), 0);
    ASSERT_NE(type.ToObject(), nullptr);
    Cy_XString typeText;
    ASSERT_EQ(type.ToObject()->ConvToString(typeText), 1);
    EXPECT_STREQ(typeText.GetString(), "center");
    // Column names read back as texts.
    ASSERT_EQ(menu->SetProperty(Cy_XString("captioncolumn"), Cy_Variant(Cy_XString("cap"))), 0);
    Cy_Variant column;
    ASSERT_EQ(menu->GetProperty(Cy_XString("captioncolumn"), column), 0);
    EXPECT_STREQ(column.Deref().ToString().GetString(), "cap");
    menu->Destroy();
}

}  // namespace

namespace {

// Each drag event of the bar names the top item under its point: the
// second top item, row 3, is bindindex 3, level 0, index 1.
TEST_F(MenuTest, ItsDragEventsNameTheTopItemUnderThePoint)
{
    Bind({{0, "File"}, {1, "Open"}, {1, "Save"}, {0, "Edit"}, {0, "Help"}});
    std::vector<std::string> log;
    std::vector<Cy_ObjectPtrT<Cy_TestDragListener>> listeners;
    for (const char* event : {"ondrag", "ondragenter", "ondragmove", "ondragleave", "ondrop"}) {
        listeners.emplace_back(new Cy_TestDragListener(event, {"bindindex", "level", "index"}, &log));
        ASSERT_TRUE(Cy_TestDragListener::Listen(*bar, listeners.back().Get())) << event;
    }
    Cy_Variant data;
    struct Step {
        int (Cy_Menu::*handler)(Cy_Canvas*, Cy_WinMsgEventInfo*);
        Cy_Point at;
        const char* note;
    };
    const Step steps[] = {
        {&Cy_Menu::OnDrag, {55, 20}, "ondrag[3,0,1]"},
        {&Cy_Menu::OnDragEnter, {95, 20}, "ondragenter[4,0,2]"},
        {&Cy_Menu::OnDragMove, {130, 20}, "ondragmove[-1,-1,-1]"},
        {&Cy_Menu::OnDragLeave, {15, 20}, "ondragleave[0,0,0]"},
        {&Cy_Menu::OnDrop, {95, 20}, "ondrop[4,0,2]"},
    };
    for (const Step& step : steps) {
        CY_WINMSG_DRAG_ARG record = Cy_TestDragRecord(*bar, step.at, &data);
        const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
        EXPECT_EQ((bar->*step.handler)(bar->GetComponentCanvas(), info.Get()), 1) << step.note;
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), step.note);
        if (step.handler == &Cy_Menu::OnDrag) {
            EXPECT_EQ(record.dragSource, bar->GetComponentCanvas());
            EXPECT_EQ(g_DragDropMgr.GetDragMode(), CY_DRAGMODE_ENGINE);
        }
    }
    EXPECT_EQ(listeners[0]->typeName, "MenuDragEventInfo");
    // The taken drop ended the drag; without one nothing more fires.
    EXPECT_EQ(g_DragDropMgr.GetDragMode(), CY_DRAGMODE_NONE);
    CY_WINMSG_DRAG_ARG record = Cy_TestDragRecord(*bar, {55, 20}, &data);
    const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
    EXPECT_EQ(bar->OnDragMove(bar->GetComponentCanvas(), info.Get()), 0);
    EXPECT_EQ(log.size(), 5u);

    // The info is a drag info of the three script types above it.
    Cy_ObjectPtrT<Cy_MenuDragEventInfo> plain(new Cy_MenuDragEventInfo);
    for (uintptr_t type : {Cy_DragEventInfo::_TypeCode(), Cy_MouseEventInfo::_TypeCode(),
                           Cy_WinMsgEventInfo::_TypeCode(), Cy_EventInfo::_TypeCode()})
        EXPECT_TRUE(plain->IsInstanceOf(type));
    EXPECT_EQ(plain->GetBindIndex(), -1) << "no message, no source: nothing resolves";
}

}  // namespace
