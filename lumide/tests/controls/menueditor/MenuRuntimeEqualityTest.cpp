// What the editor shows is what the application will show: for well-formed
// menu datasets, the items the editor reads equal the menu the runtime's
// application menu builds from the same dataset (its top items and their
// drop-downs, as its popup menus list them), in ids, captions, levels and
// enable and check states. The enable cells are spelled as both read them
// alike: the runtime disables only for "false" itself, while the editor
// reads "FALSE" in any case as disabled.
#include "lumide/controls/menueditor/MenuDataset.h"

#include "tests/controls/menueditor/MenuEditorTestSupport.h"

#include "lumbase/text/Cy_XString.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumwidgets/Menu/Cy_ApplicationMenu.h"
#include "lumwidgets/Menu/Cy_PopupMenu.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace menu_runtime_equality_test {

using namespace lumide::menueditor;
using menueditor_test::WrittenBy;

// One item as either side shows it, its drop-down nested.
std::string Describe(const std::string& id, const std::string& caption, int level, bool enable, bool check)
{
    return id + "|" + caption + "|" + std::to_string(level) + (enable ? "|on" : "|off") + (check ? "|checked" : "");
}

std::string OfEditor(const std::vector<MenuItem>& items)
{
    std::string text;
    for (const MenuItem& item : items) {
        text += "(" + Describe(item.id, item.caption, item.level, item.enable, item.checkbox);
        if (!item.children.empty())
            text += " " + OfEditor(item.children);
        text += ")";
    }
    return text;
}

const char* const kColumns[cy_menu_items::kColumnCount] = {"idcolumn",     "captioncolumn", "levelcolumn",
                                                          "enablecolumn", "iconcolumn",    "checkboxcolumn",
                                                          "hotkeycolumn", "userdatacolumn"};

// The runtime's menu from the dataset text: the application menu's top
// items, each drop-down as a popup menu over the same rows lists it.
class RuntimeMenu {
public:
    explicit RuntimeMenu(const std::string& dataset)
    {
        bar = static_cast<Cy_ApplicationMenu*>(Cy_ApplicationMenu::GetClassObject()->CreateInstanceObject());
        popup = static_cast<Cy_PopupMenu*>(Cy_PopupMenu::GetClassObject()->CreateInstanceObject());
        for (int column = 0; column < cy_menu_items::kColumnCount; ++column)
            bar->SetColumnName(column, Cy_XString(kColumns[column]));
        const Cy_Variant source{Cy_XString(dataset.c_str())};
        bar->set_innerdataset(source);
        // The bar's drop-downs take its rows and columns, as it hands them on.
        popup->SetMenuInfo(bar->GetDataset(), 0, bar->GetColumnIndexes());
    }
    ~RuntimeMenu()
    {
        bar->Destroy();
        popup->Destroy();
    }
    bool Bound() const { return bar->GetDataset() && popup->GetDataset(); }

    std::string Describe() const
    {
        std::string text;
        for (int row = bar->NextTopItem(-1); row >= 0; row = bar->NextTopItem(row)) {
            text += "(" + Item(row);
            if (bar->HasSubItem(row))
                text += " " + DropDown(row + 1);
            text += ")";
        }
        return text;
    }

private:
    std::string Item(int row) const
    {
        using namespace cy_menu_items;
        return menu_runtime_equality_test::Describe(
            popup->GetInnerString(row, kId).GetString(), popup->GetInnerString(row, kCaption).GetString(),
            popup->GetLevel(row), popup->IsItemEnabled(row) != 0, popup->IsItemChecked(row) != 0);
    }
    std::string DropDown(int firstRow) const
    {
        std::string text;
        popup->SetFirstRow(firstRow);
        std::vector<int> rows;
        for (int row = popup->NextItem(-1); row >= 0; row = popup->NextItem(row))
            rows.push_back(row);
        for (int row : rows) {
            text += "(" + Item(row);
            if (popup->HasSubMenu(row))
                text += " " + DropDown(row + 1);
            text += ")";
        }
        return text;
    }

    Cy_ObjectPtrT<Cy_ApplicationMenu> bar;
    Cy_ObjectPtrT<Cy_PopupMenu> popup;
};

struct Row {
    int level;
    std::string enable = "";   // "" leaves the cell out
    std::string checkbox = "";
};

std::string DatasetOf(const std::vector<Row>& rows)
{
    std::string xml = "<Dataset id=\"innerdataset\"><ColumnInfo>";
    for (const char* column : kColumns)
        xml += std::string("<Column id=\"") + column + "\" size=\"256\" type=\"string\"/>";
    xml += "</ColumnInfo><Rows>";
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string n = std::to_string(i);
        xml += "<Row><Col id=\"idcolumn\">m" + n + "</Col><Col id=\"captioncolumn\">Item " + n +
               "</Col><Col id=\"levelcolumn\">" + std::to_string(rows[i].level) + "</Col>";
        if (!rows[i].enable.empty())
            xml += "<Col id=\"enablecolumn\">" + rows[i].enable + "</Col>";
        if (!rows[i].checkbox.empty())
            xml += "<Col id=\"checkboxcolumn\">" + rows[i].checkbox + "</Col>";
        xml += "</Row>";
    }
    return xml + "</Rows></Dataset>";
}

void ExpectTheSameMenu(const std::string& dataset)
{
    const std::string element = "<Menu>" + dataset + "</Menu>";
    Cy_XmlDoc doc;
    ASSERT_GT(doc.LoadXML(element.c_str(), static_cast<int>(element.size())), 0);
    MenuDataset editor;
    ASSERT_TRUE(editor.ReadDataset(Cy_XmlNode(doc.GetRootNode())).complete) << dataset;
    RuntimeMenu runtime(dataset);
    ASSERT_TRUE(runtime.Bound()) << dataset;
    EXPECT_EQ(runtime.Describe(), OfEditor(editor.Items())) << dataset;
}

TEST(MenuRuntimeEquality, TheTablesDatasetsShowAsTheApplicationShowsThem)
{
    const std::vector<std::vector<Row>> table = {
        {},
        {{0}},
        {{0}, {1}, {1}, {2}, {0}},
        {{0}, {1}, {2}, {3}, {2}, {1}, {0}, {0}, {1}},
        {{0, "false"}, {1, "false"}, {1, "True", "true"}, {0, "true", "TRUE"}, {1, "", "false"}},
        {{0, "true"}, {1, "TRUE", "True"}, {0}, {1, "", "true"}},
    };
    for (const auto& rows : table)
        ExpectTheSameMenu(DatasetOf(rows));
}

TEST(MenuRuntimeEquality, WhatTheEditorWritesShowsAsItReadIt)
{
    // Seeded well-formed menus (each level at most one below the row
    // before), read by the editor and written back, then read by both.
    std::mt19937 random(180);
    const char* const enables[] = {"", "true", "false", "TRUE", "True"};
    const char* const checks[] = {"", "true", "false", "TRUE"};
    for (int round = 0; round < 40; ++round) {
        std::vector<Row> rows;
        int level = 0;
        const int count = static_cast<int>(random() % 24);
        for (int i = 0; i < count; ++i) {
            level = i == 0 ? 0 : static_cast<int>(random() % static_cast<unsigned>(level + 2));
            rows.push_back({level, enables[random() % 5], checks[random() % 4]});
        }
        const std::string element = "<Menu>" + DatasetOf(rows) + "</Menu>";
        Cy_XmlDoc doc;
        ASSERT_GT(doc.LoadXML(element.c_str(), static_cast<int>(element.size())), 0);
        MenuDataset editor;
        editor.ReadDataset(Cy_XmlNode(doc.GetRootNode()));
        const std::string written = WrittenBy(editor);
        SCOPED_TRACE(round);
        ExpectTheSameMenu(DatasetOf(rows));
        ExpectTheSameMenu(written);
    }
}

} // namespace menu_runtime_equality_test
