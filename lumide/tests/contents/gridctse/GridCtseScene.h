// What the grid contents editor core's tests share: a design-time engine
// with the component and grid libraries, a headless window for the design
// form, a host whose answers each test scripts and which notes what it was
// asked, the fixture documents, and a core opened on one of them.
#pragma once

#include "lumide/contents/core/gridctse/GridCtseModel.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/AppServices/Cy_DesignFlag.h"
#include "platform/module/Module.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace gridctse_test {

inline std::string Str(const Cy_XString& text)
{
    return text.GetString() ? std::string(text.GetString(), size_t(text.GetLength())) : "";
}

// A format "default" of h head, b body and s summary rows over c columns,
// each cell's text its band letter, row and column.
inline std::string Sized(int h, int b, int s, int c)
{
    std::string text = "<Formats>\n<Format id=\"default\">\n<Columns>\n";
    for (int i = 0; i < c; ++i)
        text += "<Col size=\"40\"/>\n";
    text += "</Columns>\n<Rows>\n";
    for (int i = 0; i < h; ++i)
        text += "<Row band=\"head\" size=\"24\"/>\n";
    for (int i = 0; i < b; ++i)
        text += "<Row size=\"22\"/>\n";
    for (int i = 0; i < s; ++i)
        text += "<Row band=\"summ\" size=\"26\"/>\n";
    text += "</Rows>\n";
    const struct {
        const char* id;
        char letter;
        int rows;
    } bands[] = {{"head", 'h', h}, {"body", 'b', b}, {"summary", 's', s}};
    for (const auto& band : bands) {
        if (band.rows == 0)
            continue;
        text += std::string("<Band id=\"") + band.id + "\">\n";
        for (int r = 0; r < band.rows; ++r)
            for (int col = 0; col < c; ++col)
                text += "<Cell row=\"" + std::to_string(r) + "\" col=\"" + std::to_string(col) + "\" text=\"" +
                        band.letter + std::to_string(r) + std::to_string(col) + "\"/>\n";
        text += "</Band>\n";
    }
    return text + "</Format>\n</Formats>\n";
}

inline std::string Fixture(const char* name)
{
    std::ifstream file(std::string(LUM_GRIDCTSE_FIXTURES) + "/" + name, std::ios::binary);
    EXPECT_TRUE(file.good()) << name;
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// Answers in the order given; what was asked, in order ("ask:TEXT|CAPTION",
// "box:TEXT|CAPTION|ICON", "beep", "name:TITLE", "colsrows:TITLE",
// "paste").
class ScriptedHost : public lumide::contents::GridCtseHost {
public:
    Cy_PlatformGlobal* DesignEngine() override { return engine; }
    bool HasProjectApplication() override { return hasApplication; }
    HWND FormParent() override { return window; }
    void FormFrame(int& x, int& y, int& width, int& height) override
    {
        x = 0;
        y = 0;
        width = 480;
        height = 320;
    }
    int AskYesNoCancel(const std::string& text, const std::string& caption) override
    {
        asked.push_back("ask:" + text + "|" + caption);
        return Next(IDCANCEL);
    }
    void ShowMessage(const std::string& text, const std::string& caption, unsigned icon) override
    {
        asked.push_back("box:" + text + "|" + caption + "|" + std::to_string(icon));
    }
    void Beep() override { asked.push_back("beep"); }
    bool AskName(const std::string& title, std::string& text) override
    {
        asked.push_back("name:" + title);
        if (names.empty())
            return false;
        text = names.front();
        names.pop_front();
        return true;
    }
    int AskColumnsOrRows(const std::string& title) override
    {
        asked.push_back("colsrows:" + title);
        return Next(0);
    }
    bool AskSameSize(int current, bool& direct, std::string& typed) override
    {
        asked.push_back("samesize:" + std::to_string(current));
        if (sizes.empty())
            return false;
        direct = sizes.front() != "=";
        typed = direct ? sizes.front() : "";
        sizes.pop_front();
        return true;
    }
    int AskPasteMode() override
    {
        asked.push_back("paste");
        return Next(0);
    }

    void ShowObjectProperties(Cy_Object* real, Cy_Object* design) override { shown.push_back({real, design}); }
    void ClearProperties() override { shown.push_back({nullptr, nullptr}); }
    void RefreshPropertyRow(const std::string& name, bool) override { refreshed.push_back(name); }
    std::vector<std::string> FrameImageNames() override { return images; }
    bool ShowPopupMenu(int menu, const std::vector<lumide::contents::GridCtseMenuItem>& items, int x,
                       int y) override
    {
        if (!menusLoad)
            return false;
        menus.push_back({menu, items, x, y});
        return true;
    }
    struct ShownMenu {
        int menu;
        std::vector<lumide::contents::GridCtseMenuItem> items;
        int x, y;
    };
    std::vector<ShownMenu> menus;
    bool menusLoad = true;

    Cy_PlatformGlobal* engine = nullptr;
    HWND window = nullptr;
    // What the pane was given to show, in order; a pair of nulls when it
    // was emptied.
    std::vector<std::pair<Cy_Object*, Cy_Object*>> shown;
    std::vector<std::string> images;
    // The pane rows refreshed, in order ("" for every row).
    std::vector<std::string> refreshed;
    bool hasApplication = true;
    std::deque<int> answers;
    std::deque<std::string> names;
    // Same Size answers: "=" the current size, any other text typed.
    std::deque<std::string> sizes;
    std::vector<std::string> asked;

private:
    int Next(int otherwise)
    {
        if (answers.empty())
            return otherwise;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

class GridCtseScene : public ::testing::Test {
public:
    void SetUp() override
    {
        plat::headless::Reset();
        Cy_PlatformApp::SetDesignMode(1);
        CySetDesignMode(1);
        global = new Cy_PlatformGlobal();
        global->AddRef();
        global->SetDesignMode(1);
        ASSERT_EQ(global->InitClassRegistry(), 0);
        for (const char* name : {"lumwidgets", "lumsheet"}) {
            modules.push_back(plat::LoadModule(name));
            ASSERT_NE(modules.back(), nullptr) << name;
            ASSERT_EQ(global->RegisterModuleClasses(modules.back()), 0) << name;
        }
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        if (!GetClassInfoExW(nullptr, u"GridCtseTestHost", &wc)) {
            wc.lpfnWndProc = DefWindowProcW;
            wc.lpszClassName = u"GridCtseTestHost";
            (void)RegisterClassExW(&wc);
        }
        window = CreateWindowExW(0, u"GridCtseTestHost", u"", WS_POPUP, 0, 0, 640, 480, nullptr, nullptr, nullptr,
                                 nullptr);
        ASSERT_NE(window, nullptr);
        host.engine = global;
        host.window = window;
    }

    void TearDown() override
    {
        core.reset();
        for (xmlDoc* doc : documents)
            xmlFreeDoc(doc);
        documents.clear();
        if (window)
            DestroyWindow(window);
        if (global) {
            global->Close();
            global->Release();
            global = nullptr;
        }
        for (plat::ModuleHandle module : modules)
            if (module)
                plat::FreeModule(module);
        modules.clear();
        CySetDesignMode(0);
        Cy_PlatformApp::ClearDesignMode();
        plat::headless::Reset();
    }

    // The root element of a text, kept for the test.
    xmlNode* Element(const std::string& text)
    {
        xmlDoc* doc = CyXmlReadMemory(text.data(), int(text.size()), "noname.xml");
        EXPECT_NE(doc, nullptr);
        if (!doc)
            return nullptr;
        documents.push_back(doc);
        return xmlDocGetRootElement(doc);
    }

    // A core opened on the text as the dialog opens (contents node, the
    // grid's formatid, start); the start's answer.
    int Open(const std::string& text, const char* formatId = "", bool readOnly = false)
    {
        core = std::make_unique<lumide::contents::CGridCtseCore>(host);
        core->SetContentsNode(Element(text));
        core->SetFormatId(Cy_XString(formatId));
        core->SetReadOnly(readOnly);
        return core->Start();
    }

    Cy_DesignGrid& Grid() { return *core->DesignGrid(); }
    std::string Real() { return core->RealContents(); }
    std::string Shown() { return Str(Grid().GetCurrentFormatID()); }

    // The selection as the grid publishes it and the events set it: one
    // area (band code, sub rows and design columns at both ends), the
    // current row and sub row, the kind and the selected cell.
    void SelectArea(int kind, int32_t band, int startSubRow, int startCol, int endSubRow, int endCol)
    {
        Cy_GridSelectState::Area area;
        area.startRow = area.endRow = band;
        area.startSubRow = startSubRow;
        area.endSubRow = endSubRow;
        area.startCol = startCol;
        area.endCol = endCol;
        Grid().m_realAreas.assign(1, area);
        Grid().m_areas.assign(1, area);
        Grid().m_current.m_nRow = band;
        Grid().m_current.m_nSubRow = endSubRow;
        core->SetSelection(kind, band, CellIndex(band, endSubRow < 0 ? 0 : endSubRow, endCol < 0 ? 1 : endCol));
    }

    // The index of the design cell at (row, column) of a band (-1 head, 0
    // body, -2 summary), -1 without.
    int CellIndex(int32_t band, int row, int col)
    {
        Cy_CellBand* cells = band == -1 ? Grid().GetDesignHeadBand()
                             : band == -2 ? Grid().GetDesignSummBand()
                                          : Grid().GetDesignBodyBand();
        for (int i = 0; cells && i < cells->Count(); ++i)
            if (Cy_Cell* cell = cells->Get(i); cell && cell->GetRow() == row && cell->GetCol() == col)
                return i;
        return -1;
    }

    Cy_PlatformGlobal* global = nullptr;
    std::vector<plat::ModuleHandle> modules;
    HWND window = nullptr;
    ScriptedHost host;
    std::vector<xmlDoc*> documents;
    std::unique_ptr<lumide::contents::CGridCtseCore> core;
};

}  // namespace gridctse_test
