// Hunts for crashes, hangs, leaks and broken invariants where the running
// IDE takes text from outside: the shell-open command a second start hands
// over (OnDDECommand), and the pane layout read back from the registry
// store (a damaged "NormalLayout"). The IDE starts once, headless, on a
// scratch profile; the first byte picks the road, the rest is the text.
//
//   - a command: only a quoted open is acted on, as a document opened
//     (its views are closed again); anything else is refused or left to
//     the framework, and no answer but TRUE or FALSE comes back;
//   - a layout: whatever the stored text, loading leaves the IDE's panes
//     in an arrangement, the one it then saves loads again and gives the
//     same text.
#include "FuzzFlags.h"
#include "FuzzStudio.h"

#include "lumide/frame/CMainFrame.h"
#include "lumstrings/strings/CString.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

void Check(bool holds)
{
    if (!holds)
        std::abort();
}

// What the IDE's message loop would run next, but for painting, which no
// check here reads: among it the docking panes' collection of the windows
// a layout left (were they kept, every later layout would walk them).
void RunPostedMessages()
{
    for (const auto& [first, last] : {std::pair<UINT, UINT>{0, WM_PAINT - 1}, {WM_PAINT + 1, UINT_MAX}})
        for (MSG msg; ::PeekMessageW(&msg, nullptr, first, last, PM_REMOVE);) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
}

void TryCommand(CQdStudioApp& app, const std::string& text)
{
    CString command = CString::FromUtf8(text);
    // Any question a form import asks is declined.
    plat::headless::AnswerMessageBox(IDNO);
    const BOOL answer = app.OnDDECommand(const_cast<LPWSTR>(command.GetString()));
    Check(answer == TRUE || answer == FALSE);
    app.MainFrame()->m_viewManager.CloseAllViews();
    // The lines an open said are the output pane's to show; kept from one
    // input to the next they would make every input look like a leak.
    if (lumide::FrameOpenPort* port = app.MainFrame()->GetOpenPort())
        port->ClearOutputLines();
    plat::headless::ResetServices();
}

std::u16string StoredLayout(CQdStudioApp& app)
{
    return std::u16string(app.GetProfileString(u"DockingPaneLayouts", u"NormalLayout", u"").GetString());
}

void TryLayout(CQdStudioApp& app, const std::string& bytes)
{
    // One unit a byte, as the store gives a text back.
    std::u16string text(bytes.begin(), bytes.end());
    for (char16_t& unit : text)
        unit = static_cast<unsigned char>(unit);
    app.WriteProfileString(u"DockingPaneLayouts", u"NormalLayout", text.c_str());
    CQDPaneManager& panes = app.MainFrame()->m_paneManager;
    panes.LoadLayout(CQDPaneManager::kNormalLayout);
    panes.SaveLayout(CQDPaneManager::kNormalLayout);
    const std::u16string saved = StoredLayout(app);
    panes.LoadLayout(CQDPaneManager::kNormalLayout);
    panes.SaveLayout(CQDPaneManager::kNormalLayout);
    Check(StoredLayout(app) == saved);
}

}  // namespace

LUMIDE_FUZZ_DEFAULT_FLAGS

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    CQdStudioApp* app = lumide_fuzz::StartedStudio();
    if (app == nullptr || app->MainFrame() == nullptr)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (text.find('\0') != std::string::npos)
        return 0;
    if (data[0] & 1)
        TryLayout(*app, text);
    else
        TryCommand(*app, text);
    RunPostedMessages();
    return 0;
}
