// The popup menu on the headless window layer: its items over an inner
// dataset given as inline XML and as a form dataset's name, arranged into
// sub-menus by the level column, separators, disabled and checked items,
// the measured size, the hit test and the state an item is drawn in.
#include "lumwidgets/Menu/Cy_PopupMenu.h"

#include "tests/Button/ButtonScene.h"

#include "lumdata/Cy_Dataset.h"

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
