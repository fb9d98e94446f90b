// The host face's process-wide half: starting and stopping the engine's
// managers, choosing the window back end, the script object tracker every
// script host installs, the load observer that feeds the open
// applications' load steps, and the message loop's two primitives.
#include "PlatformLib/Host/Cy_HostState_p.h"

#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Comm/Cy_LoadKind.h"
#include "lumcore/PlatformLib/DragDrop/Cy_DragDropMgr.h"
#include "lumcore/PlatformLib/Load/Cy_LoadObserver.h"
#include "platform/thread/Thread.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

namespace lumhost {
namespace {

constexpr int32_t kCommThreads = 3;

// Load ends go to every open application; the host opens one at a time,
// but nothing stops it from opening more.
class HostLoadObserver final : public Cy_LoadObserver {
public:
    void LoadEnded(int32_t kind, const Cy_XString& url, int32_t status, double ms) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        for (Application::State* state : m_applications) {
            LoadStep step;
            step.url = Text(url);
            step.status = status;
            step.milliseconds = ms;
            std::lock_guard<std::mutex> inbox(state->inboxLock);
            if (step.url == state->definitionUrl && state->definitionStatus < 0)
                state->definitionStatus = status;
            step.kind = KindName(kind, step.url, *state);
            // What the application is made of must come; an image, a
            // theme or a script that does not is reported but not fatal.
            const bool essential = step.kind == "definition" || step.kind == "type definition" || step.kind == "form";
            if (essential && status != 200 && status != 304)
                state->errors.push_back({kEssentialLoadFailed,
                                         "the " + step.kind + " " + step.url + " did not load (" +
                                             LoadEndWhy(*state, status) + ")",
                                         {}, step.url, 0, true});
            const std::string url = step.url;
            if (status != 200 && status != 304)
                state->failedLoads[url] = status;
            state->steps.push_back(std::move(step));
            // A failed transaction calls back before its load has ended:
            // its end waited for this status.
            auto& waiting = state->transactionsAwaitingStatus;
            const auto ended = std::stable_partition(waiting.begin(), waiting.end(),
                                                     [&](const LoadStep& awaiting) { return awaiting.url != url; });
            if (ended == waiting.end()) {
                state->lastStatusOf[url] = status;
                continue;
            }
            for (auto it = ended; it != waiting.end(); ++it) {
                it->status = status;
                state->steps.push_back(std::move(*it));
            }
            waiting.erase(ended, waiting.end());
        }
    }
    void TransactionEnded(const Cy_XString& id, const Cy_XString& url, int32_t errorCode,
                          const Cy_XString& message) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        for (Application::State* state : m_applications) {
            LoadStep step;
            step.kind = "transaction";
            step.url = Text(url);
            step.transactionId = Text(id);
            step.errorCode = errorCode;
            step.errorText = Text(message);
            std::lock_guard<std::mutex> inbox(state->inboxLock);
            const auto known = state->lastStatusOf.find(step.url);
            if (known == state->lastStatusOf.end()) {
                state->transactionsAwaitingStatus.push_back(std::move(step));
                continue;
            }
            step.status = known->second;
            state->lastStatusOf.erase(known);
            state->steps.push_back(std::move(step));
        }
    }
    void Attach(Application::State* state)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_applications.push_back(state);
    }
    void Detach(Application::State* state)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_applications.erase(std::remove(m_applications.begin(), m_applications.end(), state),
                             m_applications.end());
    }
    // The open applications, as they are now.
    std::vector<Application::State*> Attached()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_applications;
    }

private:
    static std::string KindName(int32_t kind, const std::string& url, Application::State& state)
    {
        // Themes and style sheets come by the loads of images and buffers:
        // their addresses tell them apart.
        const std::string path = url.substr(0, url.find_first_of("?#"));
        if (path.starts_with("theme://") || path.ends_with(".jtheme"))
            return "theme";
        if (path.ends_with(".css"))
            return "style sheet";
        switch (kind) {
        case CY_LOAD_FORM:
            return "form";
        case CY_LOAD_XML:
            // The type definition is the first document the definition
            // names: it is loaded before the theme and the global variables.
            if (url == state.definitionUrl)
                return "definition";
            if (state.typeDefinitionUrl.empty())
                state.typeDefinitionUrl = url;
            return url == state.typeDefinitionUrl ? "type definition" : "document";
        case CY_LOAD_DATA:
            return "transaction";
        case CY_LOAD_SCRIPT:
            return "script";
        case CY_LOAD_IMAGE:
            return "image";
        default:
            return "data";
        }
    }

    std::mutex m_lock;
    std::vector<Application::State*> m_applications;
};

struct Engine {
    bool started = false;
    bool headless = true;
    HostLoadObserver observer;
    Cy_ScriptObjectTracker tracker;
    Cy_ScriptObjectTracker* previousTracker = nullptr;
    std::chrono::steady_clock::time_point lastAdvance;
};

Engine& TheEngine()
{
    static Engine* engine = new Engine();  // outlives every static destructor that might ask
    return *engine;
}

// A headless thread that would block forever fails its wait instead of
// ending the process: the host's loop never blocks there, but a modal
// loop of the application might.
void ReturnFromBlockedWait(const char* what)
{
    std::fprintf(stderr, "lumhost: a wait would never end: %s\n", what ? what : "");
}

std::string DefaultDataFolder()
{
    const char* cache = std::getenv("XDG_CACHE_HOME");
    std::string base;
    if (cache && *cache == '/')
        base = cache;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::string(home) + "/.cache";
    else
        base = "/tmp";
    return base + "/lumetra/host";
}

}  // namespace

std::string Text(const Cy_XString& text)
{
    return text.GetString() ? std::string(text.GetString(), size_t(text.GetLength())) : std::string();
}

Error StartEngine(const EngineOptions& options)
{
    Engine& engine = TheEngine();
    const char* wanted = options.backend == Backend::Gtk ? "gtk" : "headless";
    if (engine.started) {
        if (std::strcmp(plat::CurrentWindowBackend().Name(), wanted) != 0)
            return {ErrorKind::Failed, std::string("the engine already runs on the ") +
                                           plat::CurrentWindowBackend().Name() + " window back end"};
        return {};
    }
    // The layer picks its back end once, at its first use, from the
    // environment; a process that has used it already keeps what it chose.
    (void)::setenv("LUM_WINDOW_BACKEND", wanted, 1);
    const char* chosen = plat::CurrentWindowBackend().Name();
    const bool displayless =
        options.backend == Backend::Gtk && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
    if (std::strcmp(chosen, wanted) != 0)
        return {ErrorKind::Failed, std::string("the ") + wanted + " window back end could not start (" +
                                       (displayless ? "no display" : std::string("the process runs on ") + chosen) +
                                       ")"};
    // A display that is named but does not open would leave every wait
    // failing at once, the loop turning without end.
    if (!plat::CurrentWindowBackend().Usable())
        return {ErrorKind::Failed, std::string("the ") + wanted + " window back end could not start (" +
                                       (displayless ? "no display" : "the display did not open") + ")"};
    engine.headless = std::strcmp(chosen, "headless") == 0;
    if (engine.headless)
        plat::headless::SetFailureHook(&ReturnFromBlockedWait);

    std::string folder = options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder;
    std::error_code failed;
    std::filesystem::create_directories(folder, failed);
    if (failed)
        return {ErrorKind::Failed, "cannot make the data folder " + folder + ": " + failed.message()};
    if (folder.back() != '/')
        folder += '/';

    engine.previousTracker = Cy_ScriptObjectTracker::SetCurrent(&engine.tracker);
    CySetLoadObserver(&engine.observer);
    if (CyGetApp()->InitManagers(kCommThreads, -1, Cy_XString(folder.c_str()), Cy_XString(), 0) != 1) {
        CySetLoadObserver(nullptr);
        (void)Cy_ScriptObjectTracker::SetCurrent(engine.previousTracker);
        return {ErrorKind::Failed, "the engine's managers did not start"};
    }
    engine.lastAdvance = std::chrono::steady_clock::now();
    engine.started = true;
    g_DragDropMgr.SetInit(options.systemDragDrop ? 1 : 0);
    return {};
}

void StopEngine()
{
    Engine& engine = TheEngine();
    if (!engine.started)
        return;
    for (Application::State* state : engine.observer.Attached())
        state->Close();
    g_DragDropMgr.SetInit(0);
    CyGetApp()->Destroy();
    (void)DispatchPending();
    CyGetApp()->CloseManagers(-1);
    CySetLoadObserver(nullptr);
    engine.tracker.DestroyAll();
    (void)Cy_ScriptObjectTracker::SetCurrent(engine.previousTracker);
    engine.previousTracker = nullptr;
    (void)DispatchPending();
    engine.started = false;
}

bool IsEngineStarted()
{
    return TheEngine().started;
}

std::string InstalledModuleFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&InstalledModuleFolder), &info) == 0 || !info.dli_fname)
        return std::string();
    std::error_code failed;
    const std::filesystem::path library = std::filesystem::canonical(info.dli_fname, failed);
    return failed ? std::filesystem::path(info.dli_fname).parent_path().string() : library.parent_path().string();
}

void KeepLoadedModules()
{
    // Every shared object loaded from the folder the engine's own library
    // came from: the component modules and the window back end.
    const std::string folder = InstalledModuleFolder();
    if (folder.empty())
        return;
    std::vector<std::string> paths;
    (void)dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            if (info->dlpi_name && *info->dlpi_name)
                static_cast<std::vector<std::string>*>(data)->emplace_back(info->dlpi_name);
            return 0;
        },
        &paths);
    const std::string prefix = folder + "/";
    for (const std::string& path : paths) {
        std::error_code failed;
        const std::string real = std::filesystem::canonical(path, failed).string();
        if (failed || real.compare(0, prefix.size(), prefix) != 0)
            continue;
        // NOLOAD: only what is loaded already; the extra reference this
        // takes is never given back, on purpose.
        (void)dlopen(real.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

void AttachApplication(Application::State* state)
{
    TheEngine().observer.Attach(state);
}

void DetachApplication(Application::State* state)
{
    TheEngine().observer.Detach(state);
}

bool DispatchPending()
{
    bool quit = false;
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            quit = true;
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return quit;
}

void WaitForMore()
{
    Engine& engine = TheEngine();
    if (!engine.headless) {
        // The GTK thread serves the display only while it waits for its
        // queue: a thread timer ends the wait soon enough for the host's
        // checks.
        const UINT_PTR timer = SetTimer(nullptr, 0, 5, nullptr);
        (void)WaitMessage();
        if (timer)
            (void)KillTimer(nullptr, timer);
        return;
    }
    plat::Sleep(1);
    const auto now = std::chrono::steady_clock::now();
    const auto passed = std::chrono::duration_cast<std::chrono::milliseconds>(now - engine.lastAdvance).count();
    if (passed > 0) {
        plat::headless::AdvanceClock(uint32_t(std::min<int64_t>(passed, 1000)));
        engine.lastAdvance = now;
    }
}

}  // namespace lumhost
