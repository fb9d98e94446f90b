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
#include "lumide/project/model/engines/DesignEngines.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumwidgets/Frame/Cy_FrameSet.h"
#include "lumwidgets/Frame/Cy_MainFrame.h"
#include "lumwidgets/Frame/Cy_TabFrame.h"
#include "lumwidgets/Menu/Cy_ApplicationMenu.h"
#include "lumwidgets/Menu/Cy_PopupMenu.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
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
    // A menu the application built itself (a main frame's), left to it.
    explicit RuntimeMenu(Cy_ApplicationMenu* loaded) : ownsBar(false)
    {
        bar = loaded;
        popup = static_cast<Cy_PopupMenu*>(Cy_PopupMenu::GetClassObject()->CreateInstanceObject());
        popup->SetMenuInfo(bar->GetDataset(), 0, bar->GetColumnIndexes());
    }
    ~RuntimeMenu()
    {
        if (ownsBar)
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
    bool ownsBar = true;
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

// The first element child of each name in turn below node.
_xmlNode* ChildPath(_xmlNode* node, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        node = node ? node->children : nullptr;
        while (node && (node->type != XML_ELEMENT_NODE || std::string(reinterpret_cast<const char*>(node->name)) != name))
            node = node->next;
    }
    return node;
}

// A frame by its kind and id, a set's frames after it in their order.
std::string FramesOf(Cy_Object* frame)
{
    std::string text = std::string(frame->GetTypeName()) + " " + (frame->GetName() ? frame->GetName() : "");
    if (auto* set = dynamic_cast<Cy_FrameSet*>(frame))
        for (Cy_FrameBase* child : set->Children())
            text += "(" + FramesOf(child) + ")";
    return text;
}

// The orders sample as the IDE saved it after its frames were edited and
// File > Open added (the frame view's drive holds its bytes to this
// fixture), loaded again by a design-mode engine: the frames are there
// under their ids and kinds, and the main frame's menu shows what the
// editor reads from the saved element.
TEST(MenuRuntimeEquality, TheSavedApplicationReloadsInDesignMode)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("lum-menu-reload-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::copy(fs::path(LUM_IDE_FIXTURES) / "../../../samples/orders/app", folder, fs::copy_options::recursive);
    fs::copy_file(fs::path(LUM_IDE_FIXTURES) / "views/adl/start.jadl", folder / "start.jadl",
                  fs::copy_options::overwrite_existing);
    {
        // The saved element, outliving the engine that builds from it.
        Cy_XmlDoc doc;
        std::ifstream file(folder / "start.jadl", std::ios::binary);
        const std::string saved((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        ASSERT_GT(doc.LoadXML(saved.c_str(), static_cast<int>(saved.size())), 0);
        _xmlNode* layout = ChildPath(doc.GetRootNode(), {"Application", "Layout"});
        ASSERT_NE(layout, nullptr);
        // The engine in design mode, as the IDE's screens make theirs.
        lumide::project::DesignEngines engines;
        Cy_PlatformGlobal* global = engines.GetPlatformGlobal(nullptr, true);
        ASSERT_NE(global, nullptr);
        global->SetDesignMode(1);
        ASSERT_EQ(engines.LoadApplication((folder / "start.jadl").string().c_str()), 0);
        ASSERT_EQ(engines.GetPlatformGlobal(nullptr, false), global);
        Cy_ApplicationObject* application = global->GetApplication();
        ASSERT_NE(application, nullptr);
        // A design-mode load reads the application and leaves its layout to
        // the design tools, which build the saved Layout element.
        EXPECT_EQ(application->GetMainFrame(), nullptr);
        Cy_XmlNode layoutNode(layout);
        ASSERT_EQ(application->BuildLayout(&layoutNode), 0);
        auto* main = dynamic_cast<Cy_MainFrame*>(application->GetMainFrame());
        ASSERT_NE(main, nullptr);
        auto* desk = dynamic_cast<Cy_FrameSet*>(main->GetChildObject("desk"));
        ASSERT_NE(desk, nullptr);
        EXPECT_EQ(FramesOf(desk), "HFrameSet desk(ChildFrame entry)(ChildFrame list)(VFrameSet FrameSet0"
                                  "(ChildFrame ChildFrame0))(TabFrame TabFrame0)");
        Cy_TabFrame* tab = nullptr;
        for (Cy_FrameBase* frame : desk->Children())
            if (auto* found = dynamic_cast<Cy_TabFrame*>(frame))
                tab = found;
        ASSERT_NE(tab, nullptr);
        ASSERT_EQ(tab->GetPageCount(), 2);
        EXPECT_STREQ(tab->GetPage(1)->GetName(), "TabFramePage1");

        auto* bar = dynamic_cast<Cy_ApplicationMenu*>(main->GetApplicationMenu());
        ASSERT_TRUE(bar && bar->GetDataset());
        _xmlNode* element = ChildPath(layout, {"MainFrame", "ApplicationMenu"});
        ASSERT_NE(element, nullptr);
        MenuDataset editor;
        ASSERT_TRUE(editor.ReadDataset(Cy_XmlNode(element)).complete);
        RuntimeMenu runtime(bar);
        EXPECT_EQ(runtime.Describe(), "(NewMenu0|File|0|on (NewMenu1|Open|1|on))");
        EXPECT_EQ(runtime.Describe(), OfEditor(editor.Items()));
    }
    fs::remove_all(folder);
}

} // namespace menu_runtime_equality_test
