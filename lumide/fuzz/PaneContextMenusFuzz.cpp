// Hunts for crashes and malformed menus in the project tree's context
// menus: the input gives each file of a small project a state (as
// written, read-only, deleted after the project opened, or, for the one
// file the first byte names, the rest of the input as its bytes), the
// project pane opens the project, and every item's menu is built and
// checked: no menu opens with a separator, every submenu has entries, no
// command has id 0 or stands twice at one level.
#include "FuzzFlags.h"
#include "FuzzBoxes.h"
#include "FuzzIdle.h"
#include "FuzzScratch.h"

#include "lumide/project/model/engines/DesignEngines.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumide/resources/IdeResources.h"
#include "lumide/tests/project/doubles/RecordingPorts.h"

#include "lummfc/controls/CMenu.h"
#include "lummfc/controlwindows/ControlClasses.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinMenu.h"
#include "platform/window/WinUser.h"

#include <sanitizer/lsan_interface.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct File {
    const char* name;
    const char* bytes;
};

constexpr File kProject[] = {
    {"p.jprj", "<Project active_adl=\"a\" version=\"1.3\"><ADL id=\"a\" url=\"a.jadl\"/><TypeDefinition url=\"td.xml\"/>"
               "<GlobalVariables url=\"globals.xml\"/></Project>"},
    {"td.xml", "<TypeDefinition version=\"1.1\"><Components><Component id=\"Button\" classname=\"Button\" "
               "type=\"BIN\" module=\"lumwidgets\"/></Components><Services>"
               "<Service prefixid=\"Base\" type=\"form\" url=\"./Base/\"/><Service prefixid=\"Lib\" type=\"js\" "
               "url=\"./Lib/\"/><Service prefixid=\"Svc\" type=\"bs\" url=\"./svc/\"/></Services></TypeDefinition>"},
    {"globals.xml", "<GlobalVariables><Dataset id=\"ds\"><ColumnInfo><Column id=\"c\"/></ColumnInfo></Dataset>"
                    "<Variable id=\"v\"/><Images><Image id=\"i\" url=\"Base::i.png\"/></Images></GlobalVariables>"},
    {"a.jadl", "<ADL version=\"1.2\"><TypeDefinition url=\"td.xml\"/><GlobalVariables url=\"globals.xml\"/>"
               "<Application id=\"a\"><Style url=\"a.css\"/><Layout><MainFrame id=\"MainFrame\"><FrameSet id=\"fs\">"
               "<Frames><ChildFrame id=\"c\"/></Frames></FrameSet></MainFrame><Tray id=\"t\"><TrayPopupMenuItems>"
               "<PopupMenu id=\"m\"/></TrayPopupMenuItems></Tray></Layout><ScreenInfo><Screen name=\"s\"/>"
               "</ScreenInfo><Script><![CDATA[function go() {}]]></Script></Application></ADL>"},
    {"Base/f.jfdl", "<FDL version=\"1.5\"><TypeDefinition url=\"../td.xml\"/><GlobalVariables url=\"../globals.xml\"/>"
                    "<Form id=\"f\"><Objects><Dataset id=\"d\"/></Objects><Layouts><Layout><Button id=\"b\"/>"
                    "<Div id=\"v\"><Layouts><Layout name=\"x\"/><Layout/></Layouts></Div></Layout>"
                    "<Layout name=\"wide\"/></Layouts><Bind><BindItem id=\"x\" compid=\"b\" propid=\"text\" "
                    "datasetid=\"d\"/></Bind><Style url=\"Base::form.css\"/><Script>function a() {}</Script>"
                    "</Form></FDL>"},
    {"Base/form.css", "Button { color: red; }"},
    {"Lib/s.js", "function one() {}\nclass K { two() {} }\n"},
};
constexpr size_t kFiles = sizeof kProject / sizeof kProject[0];

[[noreturn]] void Malformed(const char* fault, int index)
{
    std::fprintf(stderr, "malformed menu: %s at entry %d\n", fault, index);
    std::abort();
}

// The menu's faults; a well-formed one has none.
void CheckMenu(HMENU menu, int depth)
{
    const int count = ::GetMenuItemCount(menu);
    if (depth > 0 && count <= 0)
        Malformed("an empty submenu", 0);
    // A menu holds a few dozen entries: a plain list is the cheapest check.
    std::vector<UINT> ids;
    ids.reserve(count > 0 ? size_t(count) : 0);
    for (int i = 0; i < count; ++i) {
        const UINT state = ::GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
        if (state & MF_SEPARATOR) {
            if (i == 0)
                Malformed("a leading separator", i);
            continue;
        }
        if (HMENU sub = ::GetSubMenu(menu, i)) {
            CheckMenu(sub, depth + 1);
            continue;
        }
        const UINT id = ::GetMenuItemID(menu, i);
        if (id == 0 || std::find(ids.begin(), ids.end(), id) != ids.end())
            Malformed(id == 0 ? "a command of id 0" : "a command twice", i);
        ids.push_back(id);
    }
}

}  // namespace

LUMIDE_FUZZ_DEFAULT_FLAGS

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    using namespace lumide::project;
    const std::string folder = lumide_fuzz::ScratchFolder() + "/p";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    for (const char* sub : {"/Base", "/Lib"})
        std::filesystem::create_directories(folder + sub, ignored);
    // Byte 0: the file whose bytes the input replaces (none past the
    // list); byte 1: two bits a file, 1 read-only, 2 deleted after opening.
    const size_t replaced = data[0];
    const uint8_t states = data[1];
    for (size_t i = 0; i < kFiles; ++i) {
        std::ofstream out(folder + "/" + kProject[i].name, std::ios::binary);
        if (i == replaced)
            out.write(reinterpret_cast<const char*>(data + 2), std::streamsize(size - 2));
        else
            out << kProject[i].bytes;
    }
    const auto stateOf = [&](size_t i) { return (states >> ((i % 4) * 2)) & 3; };
    for (size_t i = 0; i < kFiles; ++i)
        if (stateOf(i) == 1 || stateOf(i) == 3)
            ::chmod((folder + "/" + kProject[i].name).c_str(), 0444);
    lumide_fuzz::AnswerBoxesWhenBlocked();
    // The window, the pane and the engines serve every input: each input
    // opens its project in the pane and closes it again, which empties the
    // tree and releases the engines' work.
    struct Pane {
        CWnd holder;
        CBarProject pane{nullptr};
        lumide::project::ProjectPaneHost host;
        bool made = false;
    };
    static Pane* const kept = [&folder] {
        // The font set the first window loads, and the window and pane
        // kept, live as long as the process: not a leak of an input.
        __lsan::ScopedDisabler lifetime;
        LumRegisterControlClasses();
        lumide::RegisterIdeResources();
        auto* engines = new DesignEngines;
        {
            // A pane that opens and closes the first input's project and is
            // destroyed, so that a run reaches the pane's teardown too.
            CWnd first;
            if (first.CreateEx(0, u"Static", u"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 400, nullptr, nullptr)) {
                CBarProject warm(nullptr);
                if (warm.Create(kBarProjectDialogId, &first)) {
                    lumide::project::ProjectPaneHost host;
                    project_doubles::RecordingFrame frame;
                    warm.SetHost(&host);
                    warm.GetModel().SetFrame(&frame);
                    warm.GetModel().SetDesignTools(engines);
                    (void)warm.OpenProject((folder + "/p.jprj").c_str());
                    warm.CloseProject(false);
                    warm.DestroyWindow();
                }
                first.DestroyWindow();
            }
        }
        auto* made = new Pane;
        made->made = made->holder.CreateEx(0, u"Static", u"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 400, nullptr,
                                           nullptr) &&
                     made->pane.Create(kBarProjectDialogId, &made->holder);
        if (made->made) {
            made->pane.SetHost(&made->host);
            made->pane.GetModel().SetDesignTools(engines);
        }
        return made;
    }();
    if (!kept->made)
        return 0;
    CBarProject& pane = kept->pane;
    project_doubles::RecordingFrame frame;
    pane.GetModel().SetFrame(&frame);
    if (pane.OpenProject((folder + "/p.jprj").c_str())) {
        for (size_t i = 0; i < kFiles; ++i)
            if (stateOf(i) >= 2)
                std::filesystem::remove(folder + "/" + kProject[i].name, ignored);
        CQDFilterTree& tree = pane.GetTree();
        for (HTREEITEM item = tree.GetRootItem(); item; item = tree.GetNextItem(item, FALSE)) {
            CMenu menu;
            if (pane.BuildContextMenu(item, menu))
                CheckMenu(menu.GetSafeHmenu(), 0);
            menu.DestroyMenu();
        }
    }
    pane.CloseProject(false);
    pane.GetModel().SetFrame(nullptr);
    lumide_fuzz::RunIdleCleanup();
    return 0;
}
