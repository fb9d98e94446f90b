// The build tests' report road.
#include "LiveReports.h"

#include "lumide/build/core/CQDGenerateManager.h"
#include "lumide/build/core/DeployRun.h"
#include "platform/window/WinUser.h"

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

namespace lumide::build::test {

namespace {

// Hands the frame's messages to the receiver stored in the window's user data and falls back to
// default handling. The pointer is still null during CreateWindowExW, so messages sent while the
// window is being made take the default path.
LRESULT FrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* receiver = reinterpret_cast<ReportReceiver*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    LRESULT result = 0;
    if (receiver && receiver->HandleFrameMessage(message, wParam, lParam, &result))
        return result;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

HWND MakeFrame()
{
    static const char16_t* const kClass = u"BuildReportsFrame";
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    // A window class may be registered once per process, so a second LiveReports reuses the one
    // already there.
    if (!GetClassInfoExW(nullptr, kClass, &existing)) {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = FrameProc;
        wc.lpszClassName = kClass;
        RegisterClassExW(&wc);
    }
    return CreateWindowExW(0, kClass, u"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace

LiveReports::LiveReports(const std::string& runtimeFolder)
{
    std::filesystem::create_directories(runtimeFolder);
    ::chmod(runtimeFolder.c_str(), 0700);
    // The old value is kept and the variable set before the listener starts.
    if (const char* old = std::getenv("XDG_RUNTIME_DIR"))
        m_oldRuntime = old, m_hadRuntime = true;
    ::setenv("XDG_RUNTIME_DIR", runtimeFolder.c_str(), 1);
    m_frame = MakeFrame();
    // The receiver is attached before the listener starts, so no report can reach the frame
    // without it.
    SetWindowLongPtrW(m_frame, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&m_receiver));
    m_started = m_frame && m_listener.Start(m_frame);
}

LiveReports::~LiveReports()
{
    // The listener stops before its target window is destroyed, and the environment is restored
    // last.
    m_listener.Stop();
    if (m_frame)
        DestroyWindow(m_frame);
    if (m_hadRuntime)
        ::setenv("XDG_RUNTIME_DIR", m_oldRuntime.c_str(), 1);
    else
        ::unsetenv("XDG_RUNTIME_DIR");
}

IStartedProcess* LiveReports::Generator()
{
    return manager;
}

IStartedProcess* LiveReports::DeployCompressor()
{
    return deploy;
}

void LiveReports::DeployWizardLines(const Cy_XString& pending, uint32_t kind, const Cy_XString&)
{
    // Lines are kept even when no deploy run is open.
    wizardLines.push_back(std::to_string(kind) + ":" + pending.GetString());
    if (deploy)
        deploy->OnProcessMessage(pending.GetString(), static_cast<int>(kind));
}

}  // namespace lumide::build::test
