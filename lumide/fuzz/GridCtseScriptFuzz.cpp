// Hunts for crashes, leaks and broken contents when a grid's Formats text
// from a project file reaches the grid contents editor and the user runs a
// random session on it: the first four bytes seed the session (a dozen commands
// of rows, columns, bands, copy and paste, merge and split, formats, pane
// edits, sizes and undo and redo, each over a random selection, the
// questions answered at random); the rest is the text. After every command
// the real contents parse; undo and redo never record; every group is
// undone and redone at the end and the contents still parse. The grid and
// widget libraries live in one design-mode engine kept for the process.
#include "FuzzDesignGlobal.h"
#include "FuzzFlags.h"
#include "FuzzIdle.h"

#include "lumide/contents/core/gridctse/GridCtseModel.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/AppServices/Cy_DesignFlag.h"
#include "platform/window/WinUser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace {

using namespace lumide::contents;

// A session's length. Short sessions over the same mix of commands reach
// what long ones do, a few inputs further on, and each input ends sooner;
// the fuzzer's mutations of the seed make the longer runs it needs.
constexpr int kSessionCommands = 12;

struct Engine {
    Cy_PlatformGlobal* global = nullptr;
    HWND window = nullptr;
};

Engine& TheEngine()
{
    static Engine engine = [] {
        Engine made;
        CySetDesignMode(1);
        made.global = lumide_fuzz::MakeDesignGlobal({"lumwidgets", "lumsheet"});
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = DefWindowProcW;
        wc.lpszClassName = u"GridCtseFuzzHost";
        (void)RegisterClassExW(&wc);
        made.window = CreateWindowExW(0, u"GridCtseFuzzHost", u"", WS_POPUP, 0, 0, 640, 480, nullptr, nullptr,
                                      nullptr, nullptr);
        return made;
    }();
    return engine;
}

// Every question answered from the session's generator.
class Host : public GridCtseHost {
public:
    explicit Host(std::mt19937& random) : m_random(random) {}
    Cy_PlatformGlobal* DesignEngine() override { return TheEngine().global; }
    bool HasProjectApplication() override { return true; }
    HWND FormParent() override { return TheEngine().window; }
    void FormFrame(int& x, int& y, int& width, int& height) override
    {
        x = y = 0;
        width = 480;
        height = 320;
    }
    int AskYesNoCancel(const std::string&, const std::string&) override
    {
        return Pick(0, 2) == 0 ? IDYES : Pick(0, 1) ? IDNO : IDCANCEL;
    }
    void ShowMessage(const std::string&, const std::string&, unsigned) override {}
    void Beep() override {}
    bool AskName(const std::string&, std::string& text) override
    {
        text = Pick(0, 3) == 0 ? std::string() : "f" + std::to_string(Pick(0, 5));
        return Pick(0, 4) != 0;
    }
    int AskColumnsOrRows(const std::string&) override { return Pick(0, 2); }
    int AskPasteMode() override { return Pick(0, 2) == 0 ? 0 : Pick(0, 1) ? 1401 : 1781; }
    bool AskSameSize(int, bool& direct, std::string& typed) override
    {
        direct = Pick(0, 1) != 0;
        typed = std::to_string(Pick(0, 90));
        return Pick(0, 3) != 0;
    }
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

private:
    std::mt19937& m_random;
};

bool Parses(const std::string& text)
{
    xmlDoc* doc = CyXmlReadMemory(text.data(), static_cast<int>(text.size()), "noname.xml");
    if (doc)
        xmlFreeDoc(doc);
    return doc != nullptr;
}

// A random area of the shown format, as the grid publishes a selection,
// and the selection event the editor would have had for it.
void Select(CGridCtseCore& core, Host& host)
{
    Cy_DesignGrid* grid = core.DesignGrid();
    const int32_t bands[] = {-1, 0, -2};
    const int kinds[] = {kSelNone,    kSelCell,     kSelColumn,  kSelRow,
                         kSelHeadBand, kSelBodyBand, kSelSummBand, kSelSubCell};
    Cy_GridSelectState::Area area;
    area.startRow = bands[host.Pick(0, 2)];
    area.endRow = host.Pick(0, 3) == 0 ? bands[host.Pick(0, 2)] : area.startRow;
    area.startSubRow = host.Pick(-1, 3);
    area.endSubRow = area.startSubRow + host.Pick(0, 2);
    area.startCol = host.Pick(0, 6);
    area.endCol = area.startCol + host.Pick(0, 2);
    grid->m_realAreas.assign(1, area);
    if (host.Pick(0, 3) == 0) {
        Cy_GridSelectState::Area second = area;
        second.startCol = second.endCol = host.Pick(0, 6);
        grid->m_realAreas.push_back(second);
    }
    grid->m_areas = grid->m_realAreas;
    grid->m_current.m_nRow = area.startRow;
    grid->m_current.m_nSubRow = area.endSubRow;
    grid->m_current.m_nCol = area.endCol;
    grid->m_current.m_nCell = host.Pick(-1, 12);
    const int kind = kinds[host.Pick(0, 7)];
    core.SetSelection(kind, area.startRow, grid->m_current.m_nCell, kind == kSelSubCell ? host.Pick(0, 2) : -1);
    const GridCtseSelectEvent event{area.startRow, grid->m_current.m_nCell, area.startSubRow};
    const int messages[] = {kMsgColumnSelected, kMsgRowSelected, kMsgCellSelected, kMsgHeadSelected,
                            kMsgBodySelected,   kMsgSummSelected, kMsgSubCellChanged};
    (void)core.OnSelectionMessage(messages[host.Pick(0, 6)], &event);
}

void Edit(CGridCtseCore& core, Host& host)
{
    static const char* const names[] = {"size", "text", "color", "band", "cssclass", "line.left", "nosuch"};
    static const char* const values[] = {"", "55", "left", "body", "a<b&c", "1px solid red", "bold 9 Arial"};
    core.SetSelectedPseudo(host.Pick(0, 20));
    GridCtsePaneNote note;
    note.name = names[host.Pick(0, 6)];
    note.value = values[host.Pick(0, 6)];
    note.style = host.Pick(0, 1) != 0;
    (void)core.OnPropGridNotify(kPaneValueChanged, note);
}

}  // namespace

LUMIDE_FUZZ_DEFAULT_FLAGS

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    const lumide_fuzz::ParseErrorForgottenAtEnd forgotten;
    const uint32_t seed = data[0] | uint32_t(data[1]) << 8 | uint32_t(data[2]) << 16 | uint32_t(data[3]) << 24;
    const std::string text(reinterpret_cast<const char*>(data + 4), size - 4);
    xmlDoc* doc = CyXmlReadMemory(text.data(), static_cast<int>(text.size()), "noname.xml");
    if (!doc)
        return 0;
    std::mt19937 random(seed);
    Host host(random);
    {
        CGridCtseCore core(host);
        (void)core.SetContentsNode(xmlDocGetRootElement(doc));
        if (core.Start() != IDOK) {
            xmlFreeDoc(doc);
            return 0;
        }
        using Command = void (CGridCtseCore::*)();
        static const Command commands[] = {
            &CGridCtseCore::OnAddColumn,    &CGridCtseCore::OnAddHeadRow,   &CGridCtseCore::OnAddBodyRow,
            &CGridCtseCore::OnAddSummRow,   &CGridCtseCore::OnAdd,          &CGridCtseCore::OnInsert,
            &CGridCtseCore::OnDelete,       &CGridCtseCore::OnCut,          &CGridCtseCore::OnCopy,
            &CGridCtseCore::OnPaste,        &CGridCtseCore::OnMergeCells,   &CGridCtseCore::OnSplitCell,
            &CGridCtseCore::OnAddFormat,    &CGridCtseCore::OnCopyAndAddFormat, &CGridCtseCore::OnDeleteFormat,
            &CGridCtseCore::OnRenameFormat, &CGridCtseCore::OnSameSize,     &CGridCtseCore::UndoStep,
            &CGridCtseCore::RedoStep,
        };
        constexpr int kCommands = static_cast<int>(std::size(commands));
        for (int step = 0; step < kSessionCommands; ++step) {
            Select(core, host);
            const int before = core.UndoList().Count();
            const int pick = host.Pick(0, kCommands + 2);
            if (pick < kCommands) {
                (core.*commands[pick])();
            } else if (pick == kCommands) {
                Edit(core, host);
            } else if (pick == kCommands + 1) {
                (void)core.OnColResizing(host.Pick(-1, 5), 40, host.Pick(0, 90));
            } else {
                core.SelectTab(host.Pick(0, core.FormatTabs().GetItemCount()));
            }
            const bool replay = pick < kCommands && (commands[pick] == &CGridCtseCore::UndoStep ||
                                                     commands[pick] == &CGridCtseCore::RedoStep);
            if ((replay && core.UndoList().Count() != before) || !Parses(core.RealContents()))
                std::abort();
        }
        for (int i = 0, n = core.UndoList().Count(); i < n; ++i)
            core.UndoStep();
        if (!Parses(core.RealContents()))
            std::abort();
        for (int i = 0, n = core.UndoList().Count(); i < n; ++i)
            core.RedoStep();
        if (!Parses(core.RealContents()))
            std::abort();
    }
    xmlFreeDoc(doc);
    return 0;
}
