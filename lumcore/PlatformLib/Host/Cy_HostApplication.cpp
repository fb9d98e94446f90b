// The host face's application: opening a definition as a host does (the
// platform global built from its URL, the main frame given its window at
// the place its element names), the message loop and its end conditions,
// the settled state pictures are taken in, and the errors the engine
// reported, sorted into the kinds a host tells apart.
#include "PlatformLib/Host/Cy_HostState_p.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumcore/PlatformLib/Load/Cy_LoadManager2.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace lumhost {

// What the engine tells the host of this application: its errors, from
// whichever thread reports them.
class HostEventHandler final : public Cy_PlatformEventHandler {
public:
    explicit HostEventHandler(Application::State& state) : m_state(state) {}
    void ErrorReportedAbout(int32_t code, const Cy_XString& message, std::span<const Cy_FmtArg> args,
                            const char* file, int line) override
    {
        ReportedError error{code, Text(message), {}, file ? file : "", line, false};
        for (const Cy_FmtArg& arg : args)
            error.args.push_back(arg.kind == Cy_FmtArg::Str ? arg.s
                                 : arg.kind == Cy_FmtArg::Int ? std::to_string(arg.i)
                                                              : std::to_string(arg.d));
        std::lock_guard<std::mutex> lock(m_state.inboxLock);
        if (uint32_t(code) == 0x80010008u && !error.args.empty())
            if (const auto failed = m_state.failedLoads.find(error.args[0]); failed != m_state.failedLoads.end())
                error.loadStatus = failed->second;
        m_state.errors.push_back(std::move(error));
    }

private:
    Application::State& m_state;
};

namespace {

constexpr int kMainFrameWaitMs = 10000;
constexpr int kDefaultWidth = 1024;
constexpr int kDefaultHeight = 700;
// How many quiet rounds of the loop in a row count as settled: a callback
// that starts a new load does so while its round's messages run.
constexpr int kQuietRounds = 3;

// A local path as the file URL the engine loads, made absolute.
std::string FileUrlOf(const std::string& path)
{
    std::error_code failed;
    std::filesystem::path absolute = std::filesystem::absolute(path, failed);
    if (failed)
        absolute = path;
    return "file://" + absolute.lexically_normal().string();
}

bool IsUrl(const std::string& text)
{
    return text.find("://") != std::string::npos;
}

// Why the engine could not load an application from url, or empty: only
// http, https and file addresses name one, the first two with a host.
std::string UnusableUrl(const std::string& url)
{
    const size_t mark = url.find("://");
    std::string scheme = url.substr(0, mark);
    for (char& c : scheme)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    const std::string rest = url.substr(mark + 3);
    if (scheme == "file")
        return rest.empty() || rest[0] != '/' ? "the address " + url + " names no absolute path" : std::string();
    if (scheme != "http" && scheme != "https")
        return "the address " + url + " is not an http, https or file address";
    const size_t hostEnd = rest.find_first_of("/?#");
    if (rest.substr(0, hostEnd).empty())
        return "the address " + url + " names no host";
    return std::string();
}

// A number property of the object; fallback when it has none.
int NumberProperty(Cy_Object* object, const char* name, int fallback)
{
    Cy_Variant value;
    if (!object || object->GetProperty(Cy_XString(name), value) != 0 || value.Deref().IsEmptyOrNull())
        return fallback;
    return value.Deref().ToInt32();
}

// Where the frame's element places it, with a size of its own when it
// names none.
Cy_Rect PlaceOf(Cy_Object* frame)
{
    const int left = NumberProperty(frame, "left", 0);
    const int top = NumberProperty(frame, "top", 0);
    const int width = NumberProperty(frame, "width", 0);
    const int height = NumberProperty(frame, "height", 0);
    return Cy_Rect(left, top, left + (width > 0 ? width : kDefaultWidth), top + (height > 0 ? height : kDefaultHeight));
}

// Every frame with a form to load has it, and every form is loaded.
bool FormsLoaded(Cy_PlatformGlobal* global)
{
    for (Cy_FrameBase* frame : AllFrames(global)) {
        Cy_Variant url;
        if (frame->GetProperty(Cy_XString("formurl"), url) == 0 && !url.Deref().ToString().IsEmpty()) {
            Cy_FormBase* form = frame->GetMainForm();
            if (!form || !form->IsUrlLoaded())
                return false;
        }
    }
    return true;
}

// Painted means on the screen, not in our own image: a native back end
// has drawn each window's last present and its display has taken it.
void PaintTopWindows(Cy_PlatformGlobal* global)
{
    std::vector<HWND> painted;
    for (Cy_FrameBase* frame : TopFrames(global))
        if (Cy_Window* window = frame->GetFormWindow()) {
            (void)UpdateWindow(window->GetWindowHandle());
            painted.push_back(window->GetWindowHandle());
        }
    for (HWND hwnd : painted)
        (void)plat::WaitUntilShown(hwnd);
}

}  // namespace

void Application::State::DeliverSteps()
{
    std::deque<LoadStep> taken;
    {
        std::lock_guard<std::mutex> lock(inboxLock);
        taken.swap(steps);
    }
    if (stepListener)
        for (const LoadStep& step : taken)
            stepListener(step);
}

Application::Application() : m_state(std::make_unique<State>()) {}

Application::~Application()
{
    Close();
}

void Application::SetLoadStepListener(std::function<void(const LoadStep&)> listener)
{
    m_state->stepListener = std::move(listener);
}

Error Application::Open(const std::string& urlOrPath, const std::string& moduleFolder, int limitMs)
{
    if (!IsEngineStarted())
        return {ErrorKind::Failed, "the engine is not started"};
    Close();
    State& state = *m_state;
    if (urlOrPath.empty())
        return {ErrorKind::Refused, "no application definition was named"};
    const bool isUrl = IsUrl(urlOrPath);
    if (isUrl) {
        if (const std::string why = UnusableUrl(urlOrPath); !why.empty())
            return {ErrorKind::Refused, why};
    } else {
        std::ifstream probe(urlOrPath, std::ios::binary);
        std::error_code failed;
        if (!probe || std::filesystem::is_directory(urlOrPath, failed))
            return {ErrorKind::NotFound, "cannot read the application definition " + urlOrPath + ": " +
                                             (probe ? "it is a folder" : std::strerror(errno))};
    }
    const std::string url = isUrl ? urlOrPath : FileUrlOf(urlOrPath);
    const std::string modules = moduleFolder.empty() ? InstalledModuleFolder() : moduleFolder;

    {
        std::lock_guard<std::mutex> lock(state.inboxLock);
        state.errors.clear();
        state.steps.clear();
        state.definitionStatus = -1;
        state.definitionUrl = url;
        state.typeDefinitionUrl.clear();
        state.lastStatusOf.clear();
        state.transactionsAwaitingStatus.clear();
        state.failedLoads.clear();
    }
    state.closed = false;
    state.mainHadWindow = false;
    state.firstPaintMs = -1;
    state.opened = std::chrono::steady_clock::now();
    state.openLimitMs = limitMs;
    state.openDeadline = limitMs < 0 ? std::chrono::steady_clock::time_point::max()
                                     : state.opened + std::chrono::milliseconds(limitMs);
    // The definition, its type definition and the start's forms load on
    // this thread, each waiting for its transfer: the deadline reaches
    // those waits.
    struct SyncDeadline {
        explicit SyncDeadline(std::chrono::steady_clock::time_point at) { Cy_LoadManager2::SetSyncDeadline(at); }
        ~SyncDeadline() { Cy_LoadManager2::SetSyncDeadline(std::chrono::steady_clock::time_point::max()); }
    } const syncDeadline(state.openDeadline);
    const auto leftMs = [&](int cap) {
        if (limitMs < 0)
            return cap;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(state.openDeadline -
                                                                                std::chrono::steady_clock::now());
        return int(std::clamp<int64_t>(left.count(), 0, cap));
    };
    state.handler = new HostEventHandler(state);
    AttachApplication(&state);

    state.global = CyGetApp()->CreatePlatformGlobal(Cy_XString(url.c_str()), nullptr, Cy_XString(modules.c_str()),
                                                    state.handler, 0, Cy_XString(), nullptr, Cy_XString(),
                                                    Cy_XString());
    state.DeliverSteps();
    const auto failedOpen = [&](Error error) {
        Close();
        return error;
    };
    // The definition itself did not come: that is what the host hears,
    // whatever else the engine said about it.
    int definitionStatus;
    {
        std::lock_guard<std::mutex> lock(state.inboxLock);
        definitionStatus = state.definitionStatus;
    }
    if (definitionStatus >= 0 && definitionStatus != 200) {
        // A definition that was read but did not parse is said as such,
        // with the parser's reason and line.
        if (Error error = FirstError(); error && uint32_t(error.engineCode) == 0x80010026u)
            return failedOpen(error);
        return failedOpen({ErrorKind::NotFound, "the application definition " + url + " did not load (" +
                                                    LoadEndWhy(state, definitionStatus) + ")"});
    }
    if (Error error = FirstError())
        return failedOpen(error);
    if (!state.global)
        return failedOpen({ErrorKind::NotFound, "the application definition " + url + " did not load"});

    Cy_ApplicationObject* application = state.global->GetApplication();
    Cy_FrameBase* main = nullptr;
    (void)Run(leftMs(kMainFrameWaitMs), [&] {
        main = application ? application->GetMainFrame() : nullptr;
        return main != nullptr || FirstError();
    });
    if (Error error = FirstError())
        return failedOpen(error);
    if (!main)
        return failedOpen({ErrorKind::NotFound, "the application definition " + url + " names no MainFrame"});

    // A host gives the main frame its window at the place its element
    // names, as the host of a stand-alone application does.
    state.global->SetMainFrame(main);
    const Cy_Rect place = PlaceOf(main);
    if (!main->CreateFormWindow(WS_POPUP | WS_VISIBLE, int(place.left), int(place.top), int(place.Width()),
                                int(place.Height()), nullptr))
        return failedOpen({ErrorKind::Failed, "the main frame's window could not be made"});
    state.mainHadWindow = true;
    (void)main->OnMovePosition(Cy_Rect(0, 0, place.Width(), place.Height()));
    (void)main->OnRecalcLayout();
    (void)DispatchPending();
    state.DeliverSteps();
    if (Error error = FirstError())
        return failedOpen(error);
    return {};
}

void Application::State::Close()
{
    if (handler || global) {
        KeepLoadedModules();
        DetachApplication(this);
        if (Cy_PlatformGlobalPtr closing = global) {
            global = nullptr;
            closing->SetMainFrame(nullptr);
            closing->OnDestroy();
            (void)CyGetApp()->RemovePlatformGlobal(closing->GetKey(), closing->GetADLUrl(), closing.Get(), handler);
            // Destroyed, the global reports nothing more; it lets go of
            // the handler before the handler goes.
            closing->SetPlatformEventHandler(nullptr);
        }
        (void)DispatchPending();
    }
    if (handler) {
        handler->Release();
        handler = nullptr;
    }
    closed = true;
}

void Application::Close()
{
    m_state->Close();
}

bool Application::IsOpen() const
{
    return m_state->global && !m_state->closed;
}

RunEnd Application::Run(int limitMs, const std::function<bool()>& until)
{
    State& state = *m_state;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs < 0 ? 0 : limitMs);
    for (;;) {
        if (DispatchPending())
            state.closed = true;
        state.DeliverSteps();
        if (state.closed || !state.global)
            return RunEnd::Closed;
        Cy_FrameBase* main = state.global->GetApplication() ? state.global->GetApplication()->GetMainFrame() : nullptr;
        // A main frame whose window has gone has closed, though the
        // loop's end may not have been posted.
        if (main && !main->GetFormWindow() && state.mainHadWindow) {
            state.closed = true;
            return RunEnd::Closed;
        }
        if (until && until())
            return RunEnd::ConditionHeld;
        if (limitMs >= 0 && std::chrono::steady_clock::now() >= end)
            return RunEnd::TimedOut;
        WaitForMore();
    }
}

bool Application::WaitUntilSettled(int limitMs)
{
    State& state = *m_state;
    int quiet = 0;
    const RunEnd ended = Run(limitMs, [&] {
        Cy_PlatformGlobal* global = state.global.Get();
        const bool settled = global && !TopFrames(global).empty() && FormsLoaded(global) &&
                             Cy_LoadManager2::GetManager().GetBusyCount() == 0;
        quiet = settled ? quiet + 1 : 0;
        if (quiet < kQuietRounds)
            return false;
        PaintTopWindows(global);
        if (state.firstPaintMs < 0) {
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - state.opened;
            state.firstPaintMs = took.count();
        }
        return true;
    });
    return ended == RunEnd::ConditionHeld;
}

Error Application::FirstError() const
{
    std::lock_guard<std::mutex> lock(m_state->inboxLock);
    for (const ReportedError& reported : m_state->errors)
        if (Error error = WordError(reported, m_state->definitionUrl))
            return error;
    return {};
}

std::vector<std::string> Application::ErrorTexts() const
{
    std::lock_guard<std::mutex> lock(m_state->inboxLock);
    std::vector<std::string> texts;
    for (const ReportedError& entry : m_state->errors)
        texts.push_back(entry.text);
    return texts;
}

std::string Application::ThemeNote() const
{
    Cy_PlatformGlobal* global = m_state->global.Get();
    if (!global || (global->GetThemeStyleResult() >= 0 && global->GetDefaultThemeFlag() != 1))
        return std::string();
    const std::string theme = Text(global->GetThemeId());
    const std::string package = Text(GetModuleFolder()) + "default.jtheme";
    if (global->GetThemeStyleResult() >= 0)
        return "the theme " + theme + " could not be read; the default theme " + package + " draws instead";
    const std::string named = theme == "default.jtheme" ? std::string() : theme + " nor ";
    return "no theme could be read, neither " + named + "the default theme " + package +
           " (missing); only the built-in sheet of the message boxes applies";
}

}  // namespace lumhost
