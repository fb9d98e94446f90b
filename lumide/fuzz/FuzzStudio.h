// The IDE the shell's fuzz targets drive: started once per process,
// headless, on a scratch profile (its registry store, runtime and
// documents folders in the scratch folder), without pauses or the
// engine's managers. It lives as long as the process.
#pragma once

#include "FuzzScratch.h"

#include "lumide/app/CQdStudioApp.h"

#include <sanitizer/lsan_interface.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace lumide_fuzz {

inline CQdStudioApp* StartedStudio()
{
    static CQdStudioApp* app = [] {
        // What the start makes is never freed, and not a leak of an input.
        __lsan::ScopedDisabler lifetime;
        const std::string& folder = ScratchFolder();
        for (const char* name : {"config", "runtime", "documents"})
            std::filesystem::create_directories(folder + "/" + name);
        setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (folder + "/runtime").c_str(), 1);
        setenv("XDG_DOCUMENTS_DIR", (folder + "/documents").c_str(), 1);
        auto* started = new CQdStudioApp();
        started->m_hooks.sleep = [](int) {};
        started->m_hooks.startManagers = false;
        started->SetCommandLine({CString(u"lumide")});
        if (!started->InitInstance())
            std::abort();
        return started;
    }();
    return app;
}

}  // namespace lumide_fuzz
