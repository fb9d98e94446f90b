// The popup menu on the headless window layer: its items over an inner
// dataset given as inline XML and as a form dataset's name, arranged into
// sub-menus by the level column, separators, disabled and checked items,
// the measured size, the hit test and the state an item is drawn in; the
// pointer and the keys choosing items with onmenuclick and its info, the
// menu mouse info's item, and where a tracked menu opens on the screen.
#include "lumwidgets/Menu/Cy_PopupMenu.h"

#include "tests/Button/ButtonScene.h"
#include "tests/doubles/Cy_TestDragListener.h"

#include "lumwidgets/Menu/Cy_MenuClickEventInfo.h"
#include "lumwidgets/Menu/Cy_MenuMouseEventInfo.h"

#include "lumcore/PlatformLib/AppServices/Cy_FrameState.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Component/Cy_PopupComponent.h"
#include "lumcore/PlatformLib/DragDrop/Cy_DragDropMgr.h"
#include "lumcore/PlatformLib/Style/Cy_Accessibility.h"
#include "lumcore/PlatformLib/Style/Cy_HotKey.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumdata/Cy_Dataset.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lum_button_test;

namespace {

// One menu row: level, caption and the optional cells.
struct Item {
    int level;
    const char* caption;
    const char* enable = "";
    const char* check = "";
    const char* hotkey = "";
};

// A menu dataset in XML: id ("m" and the row), caption, level, enable,
// check and hotkey columns. levelColumn false leaves the level column out.
std::string MenuDataset(const std::vector<Item>& items, bool levelColumn = true)
{
    std::string xml = "<Dataset id=\"inner\"><ColumnInfo><Column id=\"id\" type=\"STRING\" size=\"10\"/>"
                      "<Column id=\"caption\" type=\"STRING\" size=\"40\"/>";
    if (levelColumn)
        xml += "<Column id=\"level\" type=\"INT\" size=\"4\"/>";
    xml += "<Column id=\"enable\" type=\"STRING\" size=\"8\"/><Column id=\"check\" type=\"STRING\" size=\"8\"/>"
           "<Column id=\"hotkey\" type=\"STRING\" size=\"20\"/></ColumnInfo><Rows>";
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        xml += "<Row><Col id=\"id\">m" + std::to_string(i) + "</Col><Col id=\"caption\">" + item.caption + "</Col>";
        if (levelColumn)
            xml += "<Col id=\"level\">" + std::to_string(item.level) + "</Col>";
        xml += std::string("<Col id=\"enable\">") + item.enable + "</Col><Col id=\"check\">" + item.check +
               "</Col><Col id=\"hotkey\">" + item.hotkey + "</Col></Row>";
    }
    return xml + "</Rows></Dataset>";
}

class PopupMenuTest : public ButtonScene {
protected:
    void SetUp() override
    {
        ButtonScene::SetUp();
        if (IsSkipped())
            return;
        Build(300, 200, R"(<PopupMenu id="menu" left="10" top="20" width="160" height="150"/>)",
              R"(<Dataset id="dsMenu"/>)");
        menu = Get<Cy_PopupMenu>("menu");
        ASSERT_NE(menu, nullptr);
    }

    // Names the columns and binds the items.
    void Bind(const std::vector<Item>& items, bool levelColumn = true)
    {
        const char* names[] = {"id", "caption", "level", "enable", "", "", "hotkey", ""};
        for (int column = 0; column < Cy_PopupMenu::kColumnCount; ++column)
            menu->SetColumnName(column, Cy_XString(names[column]));
        ASSERT_EQ(menu->set_innerdataset(Cy_Variant(Cy_XString(MenuDataset(items, levelColumn).c_str()))), 0);
    }

    // The rows of the popup's items from firstRow.
    std::vector<int> Items(int first)
    {
        menu->SetFirstRow(first);
        std::vector<int> rows;
        for (int row = menu->NextItem(-1); row >= 0; row = menu->NextItem(row))
            rows.push_back(row);
        return rows;
    }

    Cy_Size Measured()
    {
        Cy_Size size;
        menu->MeasureMenu(size);
        return size;
    }

    // The window point dy below the top of the menu's client area.
    Cy_Point Below(int dy) const
    {
        const Cy_Rect rect = menu->GetRect();
        return Cy_Point(rect.left + 5, rect.top + dy);
    }

    Cy_PopupMenu* menu = nullptr;
};

TEST_F(PopupMenuTest, LevelsArrangeTheItemsIntoSubMenus)
{
    struct Case {
        std::vector<int> levels;
        int first;
        std::vector<int> items;
        std::vector<int> withSubMenu;
    };
    const Case cases[] = {
        {{0, 1, 1, 0}, 0, {0, 3}, {0}},
        {{0, 1, 1, 0}, 1, {1, 2}, {}},
        // A jump of two levels opens nothing; the deeper row is hidden.
        {{0, 2}, 0, {0}, {}},
        {{0, 1, 2, 1, 0}, 1, {1, 3}, {1}},
    };
    for (const Case& c : cases) {
        std::vector<Item> items;
        for (const int level : c.levels)
            items.push_back({level, "Item"});
        Bind(items);
        ASSERT_EQ(menu->GetDataCount(), int(c.levels.size()));
        EXPECT_EQ(Items(c.first), c.items) << "first row " << c.first;
        std::vector<int> opening;
        for (const int row : c.items)
            if (menu->HasSubMenu(row))
                opening.push_back(row);
        EXPECT_EQ(opening, c.withSubMenu);
    }
}

TEST_F(PopupMenuTest, WithoutIdCaptionAndLevelColumnsNothingIsBound)
{
    Bind({{0, "Open"}, {0, "Close"}}, false);
    EXPECT_EQ(menu->GetDataset(), nullptr);
    EXPECT_EQ(menu->GetDataCount(), -1);
    EXPECT_EQ(menu->GetLevel(0), -1);
    EXPECT_EQ(menu->GetInnerString(0, Cy_PopupMenu::kCaption), Cy_XString());
    EXPECT_EQ(menu->GetColumnIndex(Cy_PopupMenu::kId), -1);
    EXPECT_EQ(Measured(), Cy_Size(0, 0));
    EXPECT_EQ(menu->Pos2Index(Below(5)), -1);

    // A text that is neither a dataset's name nor a dataset binds nothing
    // and is not an error.
    EXPECT_EQ(menu->set_innerdataset(Cy_Variant(Cy_XString("<notadataset"))), 0);
    EXPECT_EQ(menu->GetDataCount(), -1);
    EXPECT_EQ(menu->GetInnerString(0, 99), Cy_XString());
}

TEST_F(PopupMenuTest, AFormDatasetIsFoundByName)
{
    auto* dataset = dynamic_cast<Cy_NormalDataset*>(form->GetDatasetObject(Cy_XString("dsMenu")));
    ASSERT_NE(dataset, nullptr);
    const std::string xml = MenuDataset({{0, "Open"}, {1, "Recent"}, {0, "Quit"}});
    Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc);
    ASSERT_TRUE(document->LoadXML(xml.c_str(), int(xml.size())));
    const Cy_XmlNode root(document->GetRootNode());
    ASSERT_GE(dataset->LoadDOM(&root, 1), 0);
    for (int column = 0; column < 3; ++column)
        menu->SetColumnName(column, Cy_XString(column == 0 ? "id" : column == 1 ? "caption" : "level"));
    ASSERT_EQ(menu->set_innerdataset(Cy_Variant(Cy_XString("dsMenu"))), 0);
    EXPECT_EQ(menu->GetDataset(), dataset);
    EXPECT_EQ(menu->GetInnerString(2, Cy_PopupMenu::kCaption), Cy_XString("Quit"));
    EXPECT_EQ(menu->GetInnerString(1, Cy_PopupMenu::kId), Cy_XString("m1"));
    EXPECT_EQ(menu->HasSubMenu(0), 1);
    // Not an object: the binding dataset for the form's binds is none.
    EXPECT_EQ(menu->GetBindDataset(), nullptr);
}

TEST_F(PopupMenuTest, EnableAndCheckCells)
{
    Bind({{0, "a", "false"}, {0, "b", ""}, {0, "c", "true"}, {0, "d", "0"}});
    menu->SetColumnName(Cy_PopupMenu::kCheckbox, Cy_XString("enable"));
    const int enabled[] = {0, 1, 1, 0};
    const int checked[] = {0, 0, 1, 0};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(menu->IsItemEnabled(row), enabled[row]) << row;
        EXPECT_EQ(menu->IsItemChecked(row), checked[row]) << row;
    }
    // Disabled wins over hot; hot or the keyboard's row draws mouseover.
    menu->hotRow = 0;
    EXPECT_EQ(menu->ItemState(0), Cy_PopupMenu::kPseudoDisabled);
    menu->hotRow = 1;
    EXPECT_EQ(menu->ItemState(1), Cy_PopupMenu::kPseudoMouseOver);
    menu->currentRow = 2;
    EXPECT_EQ(menu->ItemState(2), Cy_PopupMenu::kPseudoMouseOver);
    menu->keyboardHighlight = 0;
    EXPECT_EQ(menu->ItemState(2), Cy_PopupMenu::kPseudoNormal);
}

TEST_F(PopupMenuTest, SeparatorsAndEmptyCaptionsInTheLayout)
{
    // Item, separator, item at the default height 18: 18 + 3 + 18; an
    // empty caption between them takes no space.
    Bind({{0, "Open"}, {0, "-"}, {0, ""}, {0, "Close"}});
    // Without a font the text widths are 0: 20 and the arrow's 0.
    EXPECT_EQ(Measured(), Cy_Size(20, 39));
    struct Probe {
        int dy, row;
    };
    const Probe probes[] = {{0, 0}, {17, 0}, {18, -1}, {19, -1}, {20, -1}, {21, 3}, {38, 3}, {39, -1}, {-1, -1}};
    for (const Probe& probe : probes)
        EXPECT_EQ(menu->Pos2Index(Below(probe.dy)), probe.row) << probe.dy;

    // A first row with an empty caption: the next item is at the top.
    Bind({{0, ""}, {0, "Open"}});
    EXPECT_EQ(Measured(), Cy_Size(20, 18));
    EXPECT_EQ(menu->Pos2Index(Below(2)), 1);
}

TEST_F(PopupMenuTest, BordersPaddingsArrowAndIconColumnWiden)
{
    Bind({{0, "Open"}, {0, "Close"}});
    ASSERT_EQ(menu->SetProperty(Cy_XString("padding"), Cy_Variant(Cy_XString("2 3 4 5"))), 0);
    ASSERT_EQ(menu->SetItemStyle(menu->itempadding, "Padding", Cy_Variant(Cy_XString("0 6 0 7"))), 0);
    ASSERT_EQ(menu->SetItemStyle(menu->itemheight, "Scalar", Cy_Variant(Cy_XString("20"))), 0);
    // 20 + padding 5 + 3 + item padding 7 + 6, no arrow without a font.
    EXPECT_EQ(Measured(), Cy_Size(41, 2 * 20 + 2 + 4));
    EXPECT_EQ(menu->iconColumnShown, 0);
    // The padded top: row 0 from 2, row 1 from 22.
    EXPECT_EQ(menu->Pos2Index(Below(1)), -1);
    EXPECT_EQ(menu->Pos2Index(Below(2)), 0);
    EXPECT_EQ(menu->Pos2Index(Below(22)), 1);

    // A check column reserves one item height on every item.
    menu->SetColumnName(Cy_PopupMenu::kCheckbox, Cy_XString("check"));
    EXPECT_EQ(Measured(), Cy_Size(41 + 20, 46));
    EXPECT_EQ(menu->iconColumnShown, 1);

    // With a font the captions, the widest one counts, and the arrow is
    // added though no item has a sub-menu.
    ASSERT_EQ(menu->SetProperty(Cy_XString("font"), Cy_Variant(Cy_XString("antialias 11 DejaVu Sans"))), 0);
    const Cy_Size withFont = Measured();
    EXPECT_GT(withFont.cx, 41 + 20 + 20);
    Bind({{0, "Open"}, {0, "Close"}, {1, "Sub"}});
    menu->SetColumnName(Cy_PopupMenu::kCheckbox, Cy_XString("check"));
    EXPECT_EQ(Measured(), withFont) << "a sub-menu adds nothing more";
}

}  // namespace

namespace {

TEST_F(PopupMenuTest, ColumnAndItemStyleRowsReadBackAndBind)
{
    struct Case {
        const char* name;
        const char* value;
    };
    const Case cases[] = {
        {"idcolumn", "id"},         {"captioncolumn", "caption"}, {"levelcolumn", "level"},
        {"enablecolumn", "enable"}, {"checkboxcolumn", "check"},  {"hotkeycolumn", "hotkey"},
        {"iconcolumn", "icon"},     {"userdatacolumn", "data"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(menu->SetProperty(Cy_XString(c.name), Cy_Variant(Cy_XString(c.value))), 0) << c.name;
        Cy_Variant back;
        ASSERT_EQ(menu->GetProperty(Cy_XString(c.name), back), 0) << c.name;
        EXPECT_EQ(back.Deref().ToString(), Cy_XString(c.value)) << c.name;
    }
    const std::string xml = MenuDataset({{0, "Open"}, {0, "Quit", "false"}});
    ASSERT_EQ(menu->SetProperty(Cy_XString("innerdataset"), Cy_Variant(Cy_XString(xml.c_str()))), 0);
    EXPECT_EQ(menu->GetDataCount(), 2);
    EXPECT_EQ(menu->GetColumnIndex(Cy_PopupMenu::kEnable), 3);
    // Columns the dataset lacks stay unbound without unbinding the rest.
    EXPECT_EQ(menu->GetColumnIndex(Cy_PopupMenu::kIcon), -1);
    EXPECT_EQ(menu->IsItemEnabled(1), 0);

    ASSERT_EQ(menu->SetProperty(Cy_XString("itemheight"), Cy_Variant(int32_t(24))), 0);
    EXPECT_EQ(menu->GetItemHeight(Cy_PopupMenu::kPseudoNormal), 24);
    ASSERT_EQ(menu->SetProperty(Cy_XString("itemheight"), Cy_Variant()), 0);
    EXPECT_EQ(menu->GetItemHeight(Cy_PopupMenu::kPseudoNormal), Cy_PopupMenu::kDefaultItemHeight);
}

}  // namespace

namespace {

// Notes onmenuclick's id and userdata, and the pointer events' items as
// "event[bindindex level index]".
class MenuListener : public Cy_Object {
public:
    MenuListener(std::string event, std::vector<std::string>* log) : m_event(std::move(event)), m_log(log) {}
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        std::string note = m_event;
        if (auto* click = dynamic_cast<Cy_MenuClickEventInfo*>(info)) {
            Cy_Variant id, userdata;
            (void)click->GetProperty(Cy_XString("id"), id);
            (void)click->GetProperty(Cy_XString("userdata"), userdata);
            note += "(" + std::string(id.Deref().ToString().GetString()) + "," +
                    userdata.Deref().ToString().GetString() + ")";
        } else if (auto* mouse = dynamic_cast<Cy_MenuMouseEventInfo*>(info)) {
            note += "[" + std::to_string(mouse->GetBindIndex()) + " " + std::to_string(mouse->GetLevel()) + " " +
                    std::to_string(mouse->GetIndex()) + "]";
        }
        m_log->push_back(note);
        return 0;
    }

private:
    std::string m_event;
    std::vector<std::string>* m_log;
};

class PopupMenuInputTest : public PopupMenuTest {
protected:
    void SetUp() override
    {
        PopupMenuTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // 0 Open, 1 separator, 2 Recent (a sub-menu: 3), 4 Quit disabled,
        // 5 Help.
        Bind({{0, "Open"}, {0, "-"}, {0, "Recent"}, {1, "a.txt"}, {0, "Quit", "false"}, {0, "Help"}});
        menu->SetColumnName(Cy_PopupMenu::kUserdata, Cy_XString("caption"));
        for (const char* event : {"onmenuclick", "onlbuttonup"}) {
            listeners.emplace_back(new MenuListener(event, &notes));
            menu->GetEventObject(Cy_XString(event))
                ->AddHandler(listeners.back().Get(), CyEventHandler(&MenuListener::Handle));
        }
    }

    // The window point in the middle of a row's item (items of 18, the
    // separator 3).
    Cy_Point RowPoint(int row) const
    {
        const int tops[] = {0, 18, 21, -1, 39, 57};
        return Below(tops[row] + 9);
    }
    void Click(int row)
    {
        plat::headless::AdvanceClock(1000);
        const Cy_Point at = RowPoint(row);
        plat::headless::MouseMove(at.x, at.y);
        plat::headless::MouseDown(at.x, at.y);
        plat::headless::MouseUp(at.x, at.y);
        Pump();
    }
    void Key(UINT key)
    {
        plat::headless::KeyDown(key);
        plat::headless::KeyUp(key);
        Pump();
    }

    std::vector<std::string> notes;
    std::vector<Cy_ObjectPtrT<MenuListener>> listeners;
};

TEST_F(PopupMenuInputTest, AClickOnAnEnabledLeafFiresOnmenuclick)
{
    Click(0);
    EXPECT_EQ(notes, (std::vector<std::string>{"onlbuttonup[0 0 0]", "onmenuclick(m0,Open)"}));
    EXPECT_EQ(menu->hotRow, -1) << "the chosen item closes the menu";
    notes.clear();
    // A disabled item: nothing at all; an item with a sub-menu: no click.
    Click(4);
    EXPECT_EQ(notes, std::vector<std::string>{});
    EXPECT_EQ(menu->currentRow, 4);
    Click(2);
    EXPECT_EQ(notes, std::vector<std::string>{"onlbuttonup[2 0 2]"});
    notes.clear();
    Click(5);
    EXPECT_EQ(notes, (std::vector<std::string>{"onlbuttonup[5 0 4]", "onmenuclick(m5,Help)"}));
}

TEST_F(PopupMenuInputTest, KeysStepThroughTheLevelAndEnterChooses)
{
    (void)menu->SetFocus();
    Pump();
    // Opened from the keyboard: the first key selects the first row.
    menu->currentRow = -2;
    Key(VK_DOWN);
    EXPECT_EQ(menu->currentRow, 0);
    EXPECT_EQ(menu->ItemState(0), Cy_PopupMenu::kPseudoMouseOver);
    Key(VK_DOWN);
    Key(VK_DOWN);
    EXPECT_EQ(menu->currentRow, 2) << "the separator counts, the sub-menu's row does not";
    Key(VK_RETURN);
    EXPECT_EQ(notes, std::vector<std::string>{}) << "Enter on a sub-menu";
    Key(VK_DOWN);
    Key(VK_RETURN);
    EXPECT_EQ(notes, std::vector<std::string>{}) << "Enter on a disabled item";
    Key(VK_DOWN);
    Key(VK_DOWN);
    EXPECT_EQ(menu->currentRow, 5) << "Down stops at the last item";
    Key(VK_UP);
    Key(VK_UP);
    Key(VK_UP);
    EXPECT_EQ(menu->currentRow, 1);
    Key(VK_RETURN);
    EXPECT_EQ(notes, std::vector<std::string>{}) << "Enter on the separator";
    Key(VK_UP);
    Key(VK_RETURN);
    EXPECT_EQ(notes, std::vector<std::string>{"onmenuclick(m0,Open)"});
    EXPECT_EQ(menu->currentRow, -1);
}

TEST_F(PopupMenuTest, MouseInfoLevelAndIndexResolveOnFirstRead)
{
    // Row 7 (level 1) under row 4: rows 5 and 7 are its level, 6 deeper.
    Bind({{0, "a"}, {0, "b"}, {1, "c"}, {0, "d"}, {0, "e"}, {1, "f"}, {2, "g"}, {1, "h"}});
    CY_WINMSG_MOUSE_ARG record{};
    record.size = sizeof(record);
    struct Case {
        int bindindex;
        bool indexFirst;
        int level, index;
    };
    const Case cases[] = {{7, false, 1, 1}, {7, true, 1, 1}, {3, false, 0, 2}, {6, true, 2, 0},
                          {-1, false, -1, -1}, {99, false, -1, -1}};
    for (const Case& c : cases) {
        Cy_ObjectPtrT<Cy_MenuMouseEventInfo> info(new Cy_MenuMouseEventInfo(&record));
        info->SetSource(menu);
        info->SetBindIndex(c.bindindex);
        Cy_Variant level, index;
        if (c.indexFirst)
            (void)info->GetProperty(Cy_XString("index"), index);
        (void)info->GetProperty(Cy_XString("level"), level);
        (void)info->GetProperty(Cy_XString("index"), index);
        EXPECT_EQ(level.Deref().ToInt32(), c.level) << c.bindindex;
        EXPECT_EQ(index.Deref().ToInt32(), c.index) << c.bindindex;
    }
    // Without a message (a pointer move's info has no row either) or once
    // the source is gone, nothing resolves.
    Cy_ObjectPtrT<Cy_MenuMouseEventInfo> bare(new Cy_MenuMouseEventInfo);
    bare->SetSource(menu);
    bare->SetBindIndex(7);
    EXPECT_EQ(bare->GetLevel(), -1);
    Cy_ObjectPtrT<Cy_PopupMenu> gone(new Cy_PopupMenu);
    Cy_ObjectPtrT<Cy_MenuMouseEventInfo> orphan(new Cy_MenuMouseEventInfo(&record));
    orphan->SetSource(gone.Get());
    orphan->SetBindIndex(7);
    gone.Release();
    EXPECT_EQ(orphan->GetIndex(), -1);
    EXPECT_EQ(orphan->GetBindIndex(), 7);

    // The type tests the handlers rely on.
    Cy_ObjectPtrT<Cy_MenuClickEventInfo> click(new Cy_MenuClickEventInfo);
    for (uintptr_t type : {Cy_ClickEventInfo::_TypeCode(), Cy_MouseEventInfo::_TypeCode(),
                           Cy_WinMsgEventInfo::_TypeCode(), Cy_EventInfo::_TypeCode()})
        EXPECT_TRUE(click->IsInstanceOf(type));
    EXPECT_TRUE(orphan->IsInstanceOf(Cy_MouseEventInfo::_TypeCode()));
    EXPECT_FALSE(orphan->IsInstanceOf(Cy_ClickEventInfo::_TypeCode()));
}

// The popup's own rows come first, in their order; itemaccessibility is a
// style row of the "Accessibility" kind between bindgestureset and
// popuptype.
TEST(PopupMenuTables, OwnPropertyRowsInOrder)
{
    const std::vector<std::string> own = {
        "innerdataset",   "idcolumn",      "captioncolumn",  "levelcolumn",       "enablecolumn", "iconcolumn",
        "checkboxcolumn", "hotkeycolumn",  "userdatacolumn", "itemheight",        "itempadding",  "itemborder",
        "itembordertype", "itembackground", "itemgradation", "expandimage",       "checkboximage", "autohotkey",
        "onmenuclick",    "onpopup",       "bindgestureset", "itemaccessibility", "popuptype"};
    const Cy_ObjectMapPtr& props = Cy_PopupMenu::GetPropertyMapList();
    ASSERT_GT(CyObjMapCount(props), int(own.size()));
    for (size_t i = 0; i < own.size(); ++i)
        EXPECT_STREQ(CyObjMapPropAt(props, int(i))->item.name, own[i].c_str()) << i;
    const _MAP_OBJPROP_INFO* row = CyObjMapFindProp(props, "itemaccessibility");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->info.flags, 0xeu);
    EXPECT_EQ(row->info.typeCode, 100);
    EXPECT_STREQ(row->info.typeName, "Accessibility");
    EXPECT_EQ(row->info.propertyId, 0);
}

TEST(PopupMenuPlacement, TheAlignmentSidesAndTheScreenEdges)
{
    const Cy_Rect screen(0, 0, 1024, 768);
    struct Case {
        int x, y, hcode, vcode;
        Cy_Rect expected;
    };
    const Case cases[] = {
        {100, 100, 8, 2, Cy_Rect(100, 100, 180, 160)},
        {100, 100, 0, 0, Cy_Rect(20, 40, 100, 100)},
        {100, 100, 4, 1, Cy_Rect(60, 70, 140, 130)},
        // Past the right edge: moved left by its width.
        {1000, 100, 8, 2, Cy_Rect(920, 100, 1000, 160)},
        // Past the bottom: its bottom one item height below the top.
        {100, 740, 8, 2, Cy_Rect(100, 698, 180, 758)},
        // Left of the screen with a left alignment: flipped right.
        {30, 100, 0, 2, Cy_Rect(30, 100, 110, 160)},
        // Above the screen with a top alignment: flipped down.
        {100, 20, 8, 0, Cy_Rect(100, 20, 180, 80)},
        // Centred parts are never flipped.
        {10, 100, 4, 2, Cy_Rect(-30, 100, 50, 160)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cy_PopupMenu::PlaceTracked(c.x, c.y, 80, 60, c.hcode, c.vcode, screen, 18), c.expected)
            << c.x << "," << c.y << " " << c.hcode << c.vcode;
}

}  // namespace

namespace {

// trackPopup as a script calls it; its result code.
int32_t Track(Cy_PopupMenu* menu, std::vector<Cy_Variant> args)
{
    Cy_Variant result;
    return menu->CallMethod(Cy_XString("trackPopup"), args.data(), int(args.size()), result);
}

Cy_Rect WindowRectOf(Cy_PopupMenu* menu)
{
    Cy_Rect rect;
    menu->GetPopupWindow()->innerWindow->GetWindowRect(rect);
    return rect;
}

TEST_F(PopupMenuInputTest, TrackPopupOpensBesideThePointOnItsMonitor)
{
    EXPECT_EQ(Track(menu, {Cy_Variant(int32_t(100))}), int32_t(0x8500012b));
    EXPECT_EQ(menu->IsPopup(), 0);

    Cy_Size size;
    menu->MeasureMenu(size);
    ASSERT_EQ(size.cy, 18 + 3 + 18 + 18 + 18);
    listeners.emplace_back(new MenuListener("onpopup", &notes));
    menu->GetEventObject(Cy_XString("onpopup"))
        ->AddHandler(listeners.back().Get(), CyEventHandler(&MenuListener::Handle));
    ASSERT_EQ(Track(menu, {Cy_Variant(int32_t(100)), Cy_Variant(int32_t(100))}), 0);
    ASSERT_EQ(menu->IsPopup(), 1);
    EXPECT_EQ(notes, std::vector<std::string>{"onpopup"});
    EXPECT_EQ(WindowRectOf(menu), Cy_Rect(100, 100, 100 + size.cx, 100 + size.cy));
    EXPECT_EQ(menu->currentRow, 0);

    // Left and top of the point; near the monitor's bottom right corner
    // it flips left, and its bottom comes one item below the point.
    ASSERT_EQ(Track(menu, {Cy_Variant(int32_t(300)), Cy_Variant(int32_t(300)),
                           Cy_Variant(Cy_XString("left top"))}),
              0);
    EXPECT_EQ(WindowRectOf(menu), Cy_Rect(300 - size.cx, 300 - size.cy, 300, 300));
    const int right = plat::headless::kScreenWidth - 5, bottom = plat::headless::kScreenHeight - 5;
    ASSERT_EQ(Track(menu, {Cy_Variant(int32_t(right)), Cy_Variant(int32_t(bottom))}), 0);
    EXPECT_EQ(WindowRectOf(menu), Cy_Rect(right - size.cx, bottom + 18 - size.cy, right, bottom + 18));

    // Relative to a component: the point in its coordinates.
    Cy_Variant ignored;
    const Cy_Variant byText[] = {Cy_Variant(Cy_XString("menu")), Cy_Variant(int32_t(0)), Cy_Variant(int32_t(0))};
    EXPECT_EQ(menu->CallMethod(Cy_XString("trackPopupByComponent"), byText, 3, ignored), int32_t(0x85000001));
    EXPECT_EQ(menu->CallMethod(Cy_XString("trackPopupByComponent"), byText, 2, ignored), int32_t(0x8500012b));
    Cy_Variant byForm[] = {Cy_Variant(), Cy_Variant(int32_t(30)), Cy_Variant(int32_t(40))};
    byForm[0].SetObject(form.Get(), 0);
    ASSERT_EQ(menu->CallMethod(Cy_XString("trackPopupByComponent"), byForm, 3, ignored), 0);
    const Cy_Point origin = form->Component2Screen(Cy_Point(30, 40));
    EXPECT_EQ(WindowRectOf(menu), Cy_Rect(origin.x, origin.y, origin.x + size.cx, origin.y + size.cy));

    Cy_Variant shown;
    ASSERT_EQ(menu->CallMethod(Cy_XString("closePopup"), nullptr, 0, shown), 0);
    EXPECT_EQ(menu->IsPopup(), 0);
    EXPECT_EQ(menu->currentRow, -1);
    Cy_Variant empty;
    EXPECT_EQ(menu->CallMethod(Cy_XString("getInnerDataset"), nullptr, 0, empty), 0);
}

// Tracked before any rows are bound, the menu has nothing chosen: Enter
// fires no click.
TEST_F(PopupMenuTest, ATrackedMenuWithoutRowsChoosesNothing)
{
    std::vector<std::string> notes;
    Cy_ObjectPtrT<MenuListener> listener(new MenuListener("onmenuclick", &notes));
    menu->GetEventObject(Cy_XString("onmenuclick"))
        ->AddHandler(listener.Get(), CyEventHandler(&MenuListener::Handle));
    ASSERT_EQ(Track(menu, {Cy_Variant(int32_t(100)), Cy_Variant(int32_t(100))}), 0);
    EXPECT_EQ(menu->currentRow, -1);
    CY_WINMSG_KEY_ARG record{};
    record.size = sizeof(record);
    record.code = 0x500;
    record.virtualKey = int32_t(VK_RETURN);
    const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
    (void)menu->OnKeyDown(menu->GetComponentCanvas(), info.Get());
    EXPECT_EQ(notes, std::vector<std::string>{});
    (void)menu->ClosePopup();
}

TEST_F(PopupMenuInputTest, AClickOutsideClosesUnlessTrackedWithoutCapture)
{
    // The form's window lies at the screen's origin; the menu opens over
    // it away from the form's own point (10, 20).
    const auto clickAt = [&](int x, int y) {
        plat::headless::AdvanceClock(1000);
        plat::headless::MouseMove(x, y);
        plat::headless::MouseDown(x, y);
        plat::headless::MouseUp(x, y);
        Pump();
    };
    ASSERT_EQ(Track(menu, {Cy_Variant(int32_t(400)), Cy_Variant(int32_t(300))}), 0);
    ASSERT_EQ(menu->IsPopup(), 1);
    clickAt(50, 150);
    EXPECT_EQ(menu->IsPopup(), 0) << "a click outside the items";
    EXPECT_EQ(notes, std::vector<std::string>{});

    ASSERT_EQ(Track(menu, {Cy_Variant(int32_t(400)), Cy_Variant(int32_t(300)), Cy_Variant(false)}), 0);
    clickAt(50, 150);
    EXPECT_EQ(menu->IsPopup(), 1) << "no capture: the outside click is not the menu's";

    // Losing the pointer it took closes the menu.
    ASSERT_EQ(Track(menu, {Cy_Variant(int32_t(400)), Cy_Variant(int32_t(300))}), 0);
    ASSERT_EQ(menu->captureStatus, 50);
    (void)form->GetComponentCanvas()->SetCapture();
    Pump();
    EXPECT_EQ(menu->IsPopup(), 0);
    EXPECT_EQ(menu->captureStatus, 51);
    (void)form->GetComponentCanvas()->ReleaseCapture();

    ASSERT_EQ(Track(menu, {Cy_Variant(int32_t(400)), Cy_Variant(int32_t(300)), Cy_Variant(false)}), 0);
    // A click on an item of the open menu chooses it and closes it.
    clickAt(400 + 5, 300 + 9);
    EXPECT_EQ(notes, (std::vector<std::string>{"onlbuttonup[0 0 0]", "onmenuclick(m0,Open)"}));
    EXPECT_EQ(menu->IsPopup(), 0);
}

}  // namespace

namespace {

TEST_F(PopupMenuInputTest, SubMenusOpenBesideTheirItemAndTellTheRoot)
{
    const auto moveTo = [&](int x, int y) {
        plat::headless::MouseMove(x, y);
        Pump();
    };
    ASSERT_EQ(Track(menu, {Cy_Variant(int32_t(400)), Cy_Variant(int32_t(300))}), 0);
    Cy_Size size;
    menu->MeasureMenu(size);
    // Onto "Recent": its child opens at once beside the menu, level with
    // the item (below Open and the separator).
    moveTo(405, 300 + 21 + 9);
    ASSERT_EQ(menu->IsChildPopup(), 1);
    Cy_PopupMenu* child = menu->GetChildPopup();
    EXPECT_EQ(child->GetFirstRow(), 3);
    Cy_Rect childRect;
    child->GetPopupWindow()->innerWindow->GetWindowRect(childRect);
    EXPECT_EQ(childRect.left, 400 + size.cx);
    EXPECT_EQ(childRect.top, 300 + 21);
    EXPECT_EQ(childRect.Height(), 18);
    // A sibling closes it.
    moveTo(405, 300 + 9);
    EXPECT_EQ(menu->IsChildPopup(), 0);

    // Open again, choose the child's item: the child tells it, then the
    // root with the same info, and every level closes.
    moveTo(405, 300 + 21 + 9);
    ASSERT_EQ(menu->IsChildPopup(), 1);
    std::vector<std::string> childNotes;
    listeners.emplace_back(new MenuListener("child.onmenuclick", &childNotes));
    child->GetEventObject(Cy_XString("onmenuclick"))
        ->AddHandler(listeners.back().Get(), CyEventHandler(&MenuListener::Handle));
    plat::headless::AdvanceClock(1000);
    const int x = childRect.left + 5, y = childRect.top + 9;
    plat::headless::MouseMove(x, y);
    plat::headless::MouseDown(x, y);
    plat::headless::MouseUp(x, y);
    Pump();
    EXPECT_EQ(childNotes, std::vector<std::string>{"child.onmenuclick(m3,a.txt)"});
    EXPECT_EQ(notes, std::vector<std::string>{"onmenuclick(m3,a.txt)"});
    EXPECT_EQ(menu->IsPopup(), 0);
    EXPECT_EQ(child->IsPopup(), 0);
}

// The application's popup-open flag follows the open chain: set while the
// menu is shown, kept while a child gives way to a sibling's, cleared when
// the menu closes; a menu a form shows for a component leaves it alone.
TEST_F(PopupMenuInputTest, ThePopupOpenFlagFollowsTheShownMenu)
{
    Cy_FrameState* state = Cy_FrameStateOf(m_global);
    ASSERT_NE(state, nullptr);
    const auto open = [&] { return (m_global->GetApplication()->GetStatusFlags() & 0x10) != 0; };
    EXPECT_FALSE(open());
    ASSERT_EQ(Track(menu, {Cy_Variant(int32_t(400)), Cy_Variant(int32_t(300))}), 0);
    EXPECT_TRUE(open());
    EXPECT_EQ(state->IsPopupOpen(), 1);
    plat::headless::MouseMove(405, 300 + 21 + 9);
    Pump();
    ASSERT_EQ(menu->IsChildPopup(), 1);
    plat::headless::MouseMove(405, 300 + 9);
    Pump();
    ASSERT_EQ(menu->IsChildPopup(), 0);
    EXPECT_TRUE(open()) << "a child closing leaves its parent open";
    Cy_Variant closed;
    ASSERT_EQ(menu->CallMethod(Cy_XString("closePopup"), nullptr, 0, closed), 0);
    EXPECT_FALSE(open());
    ASSERT_EQ(menu->ShowMangedPopup(Cy_Rect(400, 300, 480, 380)), 1);
    ASSERT_EQ(menu->IsPopup(), 1);
    EXPECT_FALSE(open());
    (void)menu->ClosePopup();

    // Closing a menu that is not shown leaves another's flag.
    ASSERT_EQ(Track(menu, {Cy_Variant(int32_t(400)), Cy_Variant(int32_t(300))}), 0);
    ASSERT_TRUE(open());
    Cy_ObjectPtrT<Cy_PopupMenu> other(static_cast<Cy_PopupMenu*>(menu->GetClassObject()->CreateInstanceObject()));
    ASSERT_NE(other, nullptr);
    other->SetPlatformGlobal(m_global);
    EXPECT_EQ(other->ClosePopup(), 1);
    EXPECT_TRUE(open());
    (void)menu->ClosePopup();
    EXPECT_FALSE(open());
}

TEST_F(PopupMenuInputTest, RightOpensTheSubMenuAndLeftClosesIt)
{
    ASSERT_EQ(Track(menu, {Cy_Variant(int32_t(400)), Cy_Variant(int32_t(300))}), 0);
    // The keys as the open menu is handed them (the form keeps the focus).
    const auto Key = [&](UINT key) {
        CY_WINMSG_KEY_ARG record{};
        record.size = sizeof(record);
        record.code = 0x500;
        record.virtualKey = int32_t(key);
        const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
        (void)menu->OnKeyDown(menu->GetComponentCanvas(), info.Get());
        Pump();
    };
    Key(VK_DOWN);
    Key(VK_DOWN);
    ASSERT_EQ(menu->currentRow, 2);
    Key(VK_RIGHT);
    ASSERT_EQ(menu->IsChildPopup(), 1);
    EXPECT_EQ(menu->GetChildPopup()->currentRow, 3) << "its first row selected";
    Key(VK_LEFT);
    EXPECT_EQ(menu->IsChildPopup(), 0);
    EXPECT_EQ(menu->IsPopup(), 1);
    // Right again, then Enter chooses the child's row through the root.
    Key(VK_RIGHT);
    Key(VK_RETURN);
    EXPECT_EQ(notes, std::vector<std::string>{"onmenuclick(m3,a.txt)"});
    EXPECT_EQ(menu->IsPopup(), 0);
}

}  // namespace

namespace {

TEST_F(PopupMenuTest, AutoHotKeyRegistersEveryRowsKeyAndADisabledOneDoesNothing)
{
    Bind({{0, "Open", "", "", "CTRL+O"}, {0, "File", "", "", ""}, {1, "Save", "", "", "CTRL+S"},
          {0, "Quit", "false", "", "CTRL+Q"}});
    std::vector<std::string> notes;
    Cy_ObjectPtrT<MenuListener> listener(new MenuListener("onmenuclick", &notes));
    menu->GetEventObject(Cy_XString("onmenuclick"))
        ->AddHandler(listener.Get(), CyEventHandler(&MenuListener::Handle));
    EXPECT_FALSE(menu->hotKey && menu->hotKey->GetKeyCode(0) != -1) << "off by default";

    ASSERT_EQ(menu->SetProperty(Cy_XString("autohotkey"), Cy_Variant(true)), 0);
    ASSERT_NE(menu->hotKey, nullptr);
    for (const char* key : {"CTRL+O", "CTRL+S", "CTRL+Q"})
        EXPECT_GE(menu->hotKey->Find(Cy_HotKey::ConvToKeyCode(Cy_XString(key))), 0) << key;

    // The key as the form hands a registered hot key to its owner.
    const auto press = [&](const char* text) {
        const int code = Cy_HotKey::ConvToKeyCode(Cy_XString(text));
        CY_WINMSG_KEY_ARG key{};
        key.size = sizeof(key);
        key.code = CYWM_KEYDOWN;
        key.keys = code / 256;
        key.virtualKey = code % 256;
        const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&key));
        EXPECT_EQ(menu->OnHotKeyDown(nullptr, info.Get()), 1) << text;
    };
    press("CTRL+S");
    press("CTRL+Q");
    EXPECT_EQ(notes, std::vector<std::string>{"onmenuclick(m2,)"})
        << "a key of a sub-menu's row; not the disabled row's";

    ASSERT_EQ(menu->SetProperty(Cy_XString("autohotkey"), Cy_Variant(false)), 0);
    EXPECT_EQ(menu->hotKey->Find(Cy_HotKey::ConvToKeyCode(Cy_XString("CTRL+O"))), -1);
}

}  // namespace

namespace {

TEST_F(PopupMenuTest, AccessibleItemsAreTheRowsOfThePopupsLevel)
{
    Bind({{0, "Open"}, {0, "-"}, {0, "Recent"}, {1, "a.txt"}, {0, "Quit", "false"}});
    EXPECT_EQ(menu->GetAccessibleRole(0), 11);
    EXPECT_EQ(menu->GetAccessibleRole(1), 12);
    EXPECT_EQ(menu->GetAccessibleChildCount(), 4) << "the separator counts, the sub-menu's row does not";
    EXPECT_EQ(menu->GetAccessibleName(3), Cy_XString("Recent"));
    EXPECT_EQ(menu->GetAccessibleName(0), Cy_XString());
    const int base = menu->Cy_ContainerComponent::GetAccessibleState(1);
    EXPECT_EQ(menu->GetAccessibleState(1), base | 0x200000);
    EXPECT_EQ(menu->GetAccessibleState(3), base | 0x200000 | 0x40000000);
    EXPECT_EQ(menu->GetAccessibleState(4), base | 0x1);
    menu->SetFirstRow(3);
    EXPECT_EQ(menu->GetAccessibleName(0), Cy_XString("Recent")) << "a child popup is named by its item";
    EXPECT_EQ(menu->GetAccessibleChildCount(), 1);
}

// A bind text in itemaccessibility is read for each item's row, whichever
// comes first: the text, the rows, or the rows before their columns. An
// item whose cell holds a value is described by it, a switched-off value
// says nothing, an empty cell leaves the popup's tooltip.
TEST_F(PopupMenuTest, ABoundItemAccessibilityIsReadForEachItem)
{
    const std::vector<Item> items = {
        {0, "Open", "", "", "menuitem enable all 'Open' 'Opens a file' ''"},
        {0, "-"},
        {0, "Recent", "", "", "menuitem disable all 'Recent' 'Recent files' ''"},
        {1, "a.txt", "", "", "menuitem enable all 'a' 'Not of this level' ''"},
        {0, "Quit"},
    };
    const char* const expected[] = {"Opens a file", "Main menu", "", "Main menu"};
    enum Order { kTextAfterRows, kTextBeforeRows, kColumnsAfterRows };
    for (const Order order : {kTextAfterRows, kTextBeforeRows, kColumnsAfterRows}) {
        SCOPED_TRACE(int(order));
        ASSERT_EQ(menu->SetProperty(Cy_XString("itemaccessibility"), Cy_Variant()), 0);
        for (int column = 0; column < Cy_PopupMenu::kColumnCount; ++column)
            menu->SetColumnName(column, Cy_XString());
        ASSERT_EQ(menu->SetProperty(Cy_XString("tooltiptext"), Cy_Variant(Cy_XString("Main menu"))), 0);
        const Cy_Variant text(Cy_XString("bind:hotkey"));
        if (order == kTextBeforeRows)
            ASSERT_EQ(menu->SetProperty(Cy_XString("itemaccessibility"), text), 0);
        if (order == kColumnsAfterRows) {
            ASSERT_EQ(menu->set_innerdataset(Cy_Variant(Cy_XString(MenuDataset(items).c_str()))), 0);
            ASSERT_EQ(menu->GetDataset(), nullptr);
            ASSERT_EQ(menu->SetProperty(Cy_XString("itemaccessibility"), text), 0);
            const char* names[] = {"id", "caption", "level", "enable", "", "", "hotkey", ""};
            for (int column = 0; column < Cy_PopupMenu::kColumnCount; ++column)
                menu->SetColumnName(column, Cy_XString(names[column]));
        } else {
            Bind(items);
        }
        if (order == kTextAfterRows)
            ASSERT_EQ(menu->SetProperty(Cy_XString("itemaccessibility"), text), 0);
        ASSERT_NE(menu->GetDataset(), nullptr);
        Cy_Variant back;
        ASSERT_EQ(menu->GetProperty(Cy_XString("itemaccessibility"), back), 0);
        EXPECT_STREQ(back.Deref().ToString().GetString(), "bind:hotkey");
        ASSERT_EQ(menu->GetAccessibleChildCount(), 4);
        for (int child = 1; child <= 4; ++child)
            EXPECT_STREQ(menu->GetAccessibleDescription(child).GetString(), expected[child - 1]) << child;
        // A child popup's items are its own rows.
        menu->SetFirstRow(3);
        EXPECT_STREQ(menu->GetAccessibleDescription(1).GetString(), "Not of this level");
        menu->SetFirstRow(0);
    }
}

// A plain value describes every item alike; switched off it says nothing,
// without a description (or cleared) the popup's tooltip does.
TEST_F(PopupMenuTest, APlainItemAccessibilityDescribesEveryItem)
{
    Bind({{0, "Open"}, {0, "Quit", "false"}});
    ASSERT_EQ(menu->SetProperty(Cy_XString("tooltiptext"), Cy_Variant(Cy_XString("File menu"))), 0);
    struct Case {
        Cy_Variant value;
        const char* description;
    };
    const Case cases[] = {
        {Cy_Variant(Cy_XString("menuitem enable all 'Item' 'A menu item' ''")), "A menu item"},
        {Cy_Variant(Cy_XString("menuitem disable all 'Item' 'A menu item' ''")), ""},
        {Cy_Variant(Cy_XString("menuitem enable all 'Item' '' ''")), "File menu"},
        {Cy_Variant(), "File menu"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(menu->SetProperty(Cy_XString("itemaccessibility"), c.value), 0);
        for (int child = 1; child <= 2; ++child)
            EXPECT_STREQ(menu->GetAccessibleDescription(child).GetString(), c.description)
                << c.value.ToString().GetString() << " " << child;
    }
    // The getter hands back the value itself.
    ASSERT_EQ(menu->SetProperty(Cy_XString("itemaccessibility"),
                                Cy_Variant(Cy_XString("menuitem enable all 'Item' 'A menu item' ''"))),
              0);
    Cy_Variant back;
    ASSERT_EQ(menu->GetProperty(Cy_XString("itemaccessibility"), back), 0);
    Cy_Object* value = back.Deref().ToObject();
    ASSERT_NE(value, nullptr);
    ASSERT_TRUE(value->IsInstanceOf(Cy_Accessibility::_TypeCode()));
    EXPECT_STREQ(static_cast<Cy_Accessibility*>(value)->GetDescription(0).GetString(), "A menu item");
    // The popup itself keeps the component's own description.
    EXPECT_EQ(menu->GetAccessibleDescription(0), menu->Cy_ContainerComponent::GetAccessibleDescription(0));
}

}  // namespace

namespace {

// Odd level columns: negative levels, jumps, a first row past the end.
// Nothing may hang or read past the rows, and every walk ends.
TEST_F(PopupMenuTest, OddLevelsKeepEveryWalkBounded)
{
    struct Case {
        std::vector<int> levels;
        int first;
        int count;  // accessible children: the items the walk finds
    };
    const Case cases[] = {
        {{-3, 0, 0}, 0, 0}, {{0, -1, 0}, 0, 1}, {{0, 7, 0, 1}, 0, 2}, {{0, 1}, 5, 0}, {{2, 2, 1, 2}, 0, 2},
    };
    for (const Case& c : cases) {
        std::vector<Item> items;
        for (const int level : c.levels)
            items.push_back({level, "Item"});
        Bind(items);
        menu->SetFirstRow(c.first);
        EXPECT_EQ(menu->GetAccessibleChildCount(), c.count) << c.first;
        Cy_Size size;
        menu->MeasureMenu(size);
        EXPECT_EQ(size.cy, 18 * c.count) << c.first;
        for (int dy = -5; dy < 100; dy += 7)
            (void)menu->Pos2Index(Below(dy));
        menu->currentRow = c.count ? menu->NextItem(-1) : -1;
        for (UINT key : {VK_DOWN, VK_DOWN, VK_UP, VK_RIGHT, VK_LEFT, VK_RETURN}) {
            CY_WINMSG_KEY_ARG record{};
            record.size = sizeof(record);
            record.code = 0x500;
            record.virtualKey = int32_t(key);
            const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
            (void)menu->OnKeyDown(menu->GetComponentCanvas(), info.Get());
        }
        PaintAll();
    }
}

}  // namespace

namespace {

// The popup's drag events name the item under the point as its mouse
// events do: Recent (row 2) is the third top item counting the separator,
// Help (row 5) the fifth.
TEST_F(PopupMenuInputTest, ItsDragEventsNameTheItemUnderThePoint)
{
    std::vector<std::string> log;
    std::vector<Cy_ObjectPtrT<Cy_TestDragListener>> drags;
    for (const char* event : {"ondrag", "ondragmove", "ondrop"}) {
        drags.emplace_back(new Cy_TestDragListener(event, {"bindindex", "level", "index"}, &log));
        ASSERT_TRUE(Cy_TestDragListener::Listen(*menu, drags.back().Get())) << event;
    }
    Cy_Variant data;
    struct Step {
        int (Cy_PopupMenu::*handler)(Cy_Canvas*, Cy_WinMsgEventInfo*);
        Cy_Point at;
        const char* note;
    };
    const Step steps[] = {
        {&Cy_PopupMenu::OnDrag, RowPoint(2), "ondrag[2,0,2]"},
        {&Cy_PopupMenu::OnDragMove, Below(200), "ondragmove[-1,-1,-1]"},
        {&Cy_PopupMenu::OnDrop, RowPoint(5), "ondrop[5,0,4]"},
    };
    for (const Step& step : steps) {
        CY_WINMSG_DRAG_ARG record = Cy_TestDragRecord(*menu, step.at, &data);
        const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
        EXPECT_EQ((menu->*step.handler)(menu->GetComponentCanvas(), info.Get()), 1) << step.note;
    }
    EXPECT_EQ(log, (std::vector<std::string>{steps[0].note, steps[1].note, steps[2].note}));
    EXPECT_EQ(drags[0]->typeName, "MenuDragEventInfo");
    EXPECT_EQ(g_DragDropMgr.GetDragMode(), CY_DRAGMODE_NONE);
}

}  // namespace
