// lumide: the IDE program.
//
//   lumide [--backend headless|gtk] [--stats] [--exit-after-paint] [--no-splash] [FILE...]
//
// --backend chooses where the windows go before the first one is made:
// memory images (the default) or the desktop through GTK. FILE is a
// project, application definition or form to open, the files after the
// first opened after it in order (a project and then its forms); a second
// start with a file hands the first to the running IDE and ends. --stats prints
// "stats: first-paint-ms N" once the frame's first complete paint is done;
// --exit-after-paint then closes the frame as a user would (the start-up
// benchmark's runs). --no-splash starts without the splash and its four
// pauses of 100 ms. With --stats each form open in the designer at that
// paint adds "stats: designer-form PATH components N". --help prints the
// usage.
//
// Headless (the default), no input can come: once the start has opened
// the files and painted, the IDE says so and closes as a user would, so a
// headless start checks that the files open. Exit status: 0 when the
// frame closed, 1 when the window back end could not start, 2 for a usage
// error, 3 when the headless start stopped with nothing left to wait for
// before its first paint.
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"
#include "lumide/app/CQdStudioApp.h"
#include "lumide/assembly/AnimationAssembly.h"
#include "lumide/assembly/BuildAssembly.h"
#include "lumide/assembly/ContentsAssembly.h"
#include "lumide/assembly/DebuggerAssembly.h"
#include "lumide/assembly/FormViewAssembly.h"
#include "lumide/assembly/OutputAssembly.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/assembly/RecoveryAssembly.h"
#include "lumide/assembly/ShellDialogsAssembly.h"
#include "lumide/assembly/AdlViewAssembly.h"
#include "lumide/assembly/CssViewAssembly.h"
#include "lumide/assembly/PanesAssembly.h"
#include "lumide/assembly/ThemeViewAssembly.h"
#include "lumide/assembly/GlobalDatasetViewAssembly.h"
#include "lumide/assembly/ObjectListViewAssembly.h"
#include "lumide/assembly/TextViewsAssembly.h"
#include "lumide/assembly/ViewAssembly.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lummfc/dialog/MessageBoxFace.h"
#include "platform/window/Headless.h"
#include "platform/window/WindowBackend.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

const char kUsage[] =
    "usage: lumide [--backend headless|gtk] [--stats] [--exit-after-paint] [--no-splash] [--verbose] [FILE...]\n"
    "       lumide --help\n"
    "The IDE. FILE is a project (.jprj), an application definition (.jadl) or a form or other file to\n"
    "open; the files after the first open after it in order. A second start with a file hands it to\n"
    "the running IDE and ends.\n"
    "  --backend headless|gtk  where windows go: memory images (the default) or the desktop. Headless,\n"
    "                          the IDE opens the files, paints once, says so and closes\n"
    "  --stats                 print stats: first-paint-ms N once the first complete paint is done\n"
    "  --exit-after-paint      close after that paint, as a user would\n"
    "  --no-splash             start without the splash\n"
    "  --verbose               print the component libraries' registry notes\n"
    "  --help, -h              print this text\n"
    "Exit status: 0 when the main frame closed; 1 when the window back end could not start; 2 for a\n"
    "usage error; 3 when a headless start stopped before its first paint with nothing left to wait for.\n";

constexpr int kExitNothingToWaitFor = 3;

// A headless start that stops before its first paint with nothing left to
// wait for ends its loop instead of waiting for ever.
void EndWhenNothingCanCome(const char*)
{
    std::fprintf(stderr, "lumide: headless and nothing can come in before the first paint; ending\n");
    std::fflush(stderr);
    ::PostQuitMessage(kExitNothingToWaitFor);
}

}  // namespace

int main(int argc, char** argv)
{
    const auto startedAt = std::chrono::steady_clock::now();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
    }
    bool stats = false;
    bool exitAfterPaint = false;
    bool splash = true;
    std::vector<const char*> kept;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && std::strcmp(argv[i], "--backend") == 0) {
            const char* value = i + 1 < argc ? argv[i + 1] : "";
            if (std::strcmp(value, "headless") != 0 && std::strcmp(value, "gtk") != 0) {
                std::fprintf(stderr, "lumide: --backend takes headless or gtk, not \"%s\"\n", value);
                return 2;
            }
            // The window layer chose its back end as the framework loaded
            // (it registers its control classes then): a choice that
            // differs from the environment's takes a fresh start of the
            // program with the environment set, the same arguments.
            const char* current = std::getenv("LUM_WINDOW_BACKEND");
            const bool same = current != nullptr && std::strcmp(current, value) == 0;
            if (!same && !(current == nullptr && std::strcmp(value, "headless") == 0)) {
                setenv("LUM_WINDOW_BACKEND", value, 1);
                execv("/proc/self/exe", argv);
                std::fprintf(stderr, "lumide: cannot start again on the %s back end\n", value);
                return 1;
            }
            ++i;
            continue;
        }
        if (i > 0 && std::strcmp(argv[i], "--stats") == 0) {
            stats = true;
            continue;
        }
        if (i > 0 && std::strcmp(argv[i], "--verbose") == 0) {
            CySetRegistryNotes(true);
            continue;
        }
        if (i > 0 && std::strcmp(argv[i], "--no-splash") == 0) {
            splash = false;
            continue;
        }
        if (i > 0 && std::strcmp(argv[i], "--exit-after-paint") == 0) {
            exitAfterPaint = true;
            continue;
        }
        kept.push_back(argv[i]);
    }
    const char* backend = std::getenv("LUM_WINDOW_BACKEND");
    const bool headless = backend == nullptr || *backend == '\0' || std::strcmp(backend, "headless") == 0;
    // A named display that does not open would leave every wait failing.
    if (!headless && !plat::CurrentWindowBackend().Usable()) {
        std::fprintf(stderr, "lumide: the %s window back end could not start (no display that opens)\n", backend);
        return 1;
    }
    if (headless)
        plat::headless::SetFailureHook(&EndWhenNothingCanCome);
    lumide::InstallOutputPane();
    lumide::InstallProjectPane();
    lumide::InstallFormViews();
    lumide::InstallAnimationPane();
    lumide::InstallTextViews();
    lumide::InstallCssViews();
    lumide::InstallDatabaseAndPanes();
    lumide::InstallThemeViews();
    lumide::InstallGlobalDatasetViews();
    lumide::InstallObjectListViews();
    lumide::InstallAdlViews();
    lumide::InstallDebuggerPanes();
    lumide::InstallDatasetContentsPane();
    // The boxes the IDE asks with are drawn by the framework and answered
    // by the user.
    lummfc::InstallMessageBoxFace();
    CQdStudioApp app(lumide::FormDesignViewsSite(), lumide::AutoRecoverySite(), lumide::AssembledViewHost(),
                     lumide::StudioWhatsNewSite());
    app.m_printStats = stats || exitAfterPaint;
    app.m_exitAfterPaint = exitAfterPaint;
    app.m_closeAfterStart = headless && !exitAfterPaint;
    app.m_hooks.splash = splash;
    app.m_startedAt = startedAt;
    app.m_hooks.onStep = [&app](const std::string& step) {
        if (step != "frame" || app.MainFrame() == nullptr)
            return;
        lumide::InstallStudioDialogs(*app.MainFrame());
        lumide::InstallBuildManagers(*app.MainFrame());
        lumide::InstallDebuggerCommands(*app.MainFrame());
    };
    app.m_hooks.moreStats = [] {
        std::vector<std::string> lines;
        for (CFormDesignView* view : CFormDesignView::OpenViews()) {
            CQDPIDFormBase* form = view->GetDesignForm();
            lines.push_back("designer-form " + view->GetFilePath().ToUtf8() + " components " +
                            std::to_string(form != nullptr ? form->GetComponentObjectCount() : 0));
        }
        return lines;
    };
    return AfxWinMain(static_cast<int>(kept.size()), kept.data());
}
