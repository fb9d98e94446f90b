// Same Width in the grid contents editor beside the bare writes it makes:
// a format of 200 columns and 10 body rows (2,000 cells) open in the
// editor with every column selected.
//
//   ours  Same Width to a typed size: 200 property writes through the
//         editor's writer, each read back for its undo record, and the
//         design view's 200 widths, as one undo group
//   peer  the same sizes set directly: 200 times the real column's and
//         the design column's "size" and the design view's width
//
// Rounds alternate the two sides and the size (50, 60), so every round
// changes every width; before any time counts and after every round the
// widths are checked. Printed: "ours: min-ms X median-ms Y", "peer: ..."
// and the ratio of the medians (the goal is within 3x).
//
//   lumide_gridctse_bench [rounds]
#include "lumide/contents/core/gridctse/GridCtseModel.h"

#include "Cy_BenchKit.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/AppServices/Cy_DesignFlag.h"
#include "platform/module/Module.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace lumide::contents;

constexpr int kColumns = 200, kRows = 10;

std::string FormatsText()
{
    std::string text = "<Formats>\n<Format id=\"default\">\n<Columns>\n";
    for (int c = 0; c < kColumns; ++c)
        text += "<Col size=\"40\"/>\n";
    text += "</Columns>\n<Rows>\n";
    for (int r = 0; r < kRows; ++r)
        text += "<Row size=\"22\"/>\n";
    text += "</Rows>\n<Band id=\"body\">\n";
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            text += "<Cell row=\"" + std::to_string(r) + "\" col=\"" + std::to_string(c) + "\" text=\"c" +
                    std::to_string(r * kColumns + c) + "\"/>\n";
    return text + "</Band>\n</Format>\n</Formats>\n";
}

// Types the size of the round into the Same Size dialog.
class Host : public GridCtseHost {
public:
    Cy_PlatformGlobal* DesignEngine() override { return global; }
    bool HasProjectApplication() override { return true; }
    HWND FormParent() override { return window; }
    void FormFrame(int& x, int& y, int& width, int& height) override
    {
        x = y = 0;
        width = 800;
        height = 600;
    }
    int AskYesNoCancel(const std::string&, const std::string&) override { return IDCANCEL; }
    void ShowMessage(const std::string& text, const std::string&, unsigned) override
    {
        cy_bench::Fail(text.c_str());
    }
    void Beep() override {}
    bool AskName(const std::string&, std::string&) override { return false; }
    int AskColumnsOrRows(const std::string&) override { return 0; }
    int AskPasteMode() override { return 0; }
    bool AskSameSize(int, bool& direct, std::string& typed) override
    {
        direct = true;
        typed = std::to_string(size);
        return true;
    }

    Cy_PlatformGlobal* global = nullptr;
    HWND window = nullptr;
    int size = 50;
};

void SelectEveryColumn(CGridCtseCore& core)
{
    Cy_DesignGrid* grid = core.DesignGrid();
    Cy_GridSelectState::Area area;
    area.startRow = area.endRow = -1;
    area.startSubRow = area.endSubRow = 0;
    area.startCol = 1;
    area.endCol = kColumns;
    grid->m_realAreas.assign(1, area);
    grid->m_areas.assign(1, area);
    grid->m_current.m_nRow = -1;
    grid->m_current.m_nCol = 1;
    core.SetSelection(kSelColumn, -1, 0);
}

void Check(CGridCtseCore& core, int size)
{
    Cy_DesignGrid* grid = core.DesignGrid();
    for (int i = 0; i < kColumns; ++i) {
        Cy_Variant value;
        if (grid->GetRealCol(i)->GetProperty(Cy_XString("size"), value) != 0 || value.Deref().ToInt32() != size ||
            grid->GetDesignCols()->GetSize(i + 1) != size)
            cy_bench::Fail("a column kept its width", i);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(std::atoi(argv[1]), 1) : 20;
    Cy_PlatformApp::SetDesignMode(1);
    CySetDesignMode(1);
    Host host;
    host.global = new Cy_PlatformGlobal();
    host.global->AddRef();
    host.global->SetDesignMode(1);
    if (host.global->InitClassRegistry() != 0)
        cy_bench::Fail("no class registry");
    for (const char* name : {"lumwidgets", "lumsheet"}) {
        plat::ModuleHandle module = plat::LoadModule(name);
        if (!module || host.global->RegisterModuleClasses(module) != 0)
            cy_bench::Fail(name);
    }
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProcW;
    wc.lpszClassName = u"GridCtseBenchHost";
    (void)RegisterClassExW(&wc);
    host.window = CreateWindowExW(0, u"GridCtseBenchHost", u"", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr, nullptr,
                                  nullptr);
    const std::string text = FormatsText();
    xmlDoc* doc = CyXmlReadMemory(text.data(), static_cast<int>(text.size()), "noname.xml");
    {
        CGridCtseCore core(host);
        (void)core.SetContentsNode(xmlDocGetRootElement(doc));
        if (core.Start() != IDOK || core.CountColumns() != kColumns)
            cy_bench::Fail("the format did not open");
        Cy_DesignGrid* grid = core.DesignGrid();
        SelectEveryColumn(core);
        core.OnSameSize();
        Check(core, 50);
        cy_bench::Samples ours, peer;
        for (int round = 0; round < rounds; ++round) {
            host.size = round % 2 ? 50 : 60;
            ours.values.push_back(cy_bench::Millis([&] { core.OnSameSize(); }));
            Check(core, host.size);
            const int size = round % 2 ? 60 : 50;
            const Cy_Variant value(Cy_XString(std::to_string(size).c_str()));
            peer.values.push_back(cy_bench::Millis([&] {
                for (int i = 0; i < kColumns; ++i) {
                    (void)grid->GetRealCol(i)->SetProperty(Cy_XString("size"), value);
                    (void)grid->GetDesignCol(i + 1)->SetProperty(Cy_XString("size"), value);
                    (void)grid->SetDesignColSize(i, size);
                }
            }));
            Check(core, size);
        }
        std::printf("ours: min-ms %.2f median-ms %.2f\n", ours.Min(), ours.Median());
        std::printf("peer: min-ms %.2f median-ms %.2f\n", peer.Min(), peer.Median());
        std::printf("ratio of medians: %.2f (goal <= 3)\n", ours.Median() / peer.Median());
    }
    xmlFreeDoc(doc);
    DestroyWindow(host.window);
    host.global->Close();
    host.global->Release();
    return 0;
}
