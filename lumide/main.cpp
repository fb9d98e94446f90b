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
// paint adds "stats: designer-form PATH components N".
#include "lumide/app/CQdStudioApp.h"
#include "lumide/assembly/FormViewAssembly.h"
#include "lumide/assembly/OutputAssembly.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/assembly/RecoveryAssembly.h"
#include "lumide/assembly/ViewAssembly.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lummfc/dialog/MessageBoxFace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

int main(int argc, char** argv)
{
    const auto startedAt = std::chrono::steady_clock::now();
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
    lumide::InstallOutputPane();
    lumide::InstallProjectPane();
    lumide::InstallAutoRecovery();
    lumide::InstallViewHost();
    lumide::InstallFormViews();
    // The boxes the IDE asks with are drawn by the framework and answered
    // by the user.
    lummfc::InstallMessageBoxFace();
    CQdStudioApp app;
    app.m_printStats = stats || exitAfterPaint;
    app.m_exitAfterPaint = exitAfterPaint;
    app.m_hooks.splash = splash;
    app.m_startedAt = startedAt;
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
