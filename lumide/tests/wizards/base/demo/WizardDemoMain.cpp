// lumide_wizard_demo: the four-page test wizard as a program, for the end
// to end run on a display with real input (test_wizard_e2e.py). It reports
// where its controls are ("rect NAME=left,top,right,bottom" in screen
// coordinates: the frame's buttons "wizard.ID", each page's edit when the
// page shows "page.N", a message box's OK "msgbox.1"), writes the frame's
// picture on F12 ("snapshot written PATH"), and says what OnFinish saw
// ("finished A|B|C|D") and how the dialog ended ("result N").
//
//     lumide_wizard_demo SNAPSHOT.png
#include "../TestWizard.h"

#include "demo/DemoPicture.h"
#include "lumide/resources/IdeResources.h"
#include "lummfc/controlwindows/ControlClasses.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/dialog/MessageBoxFace.h"
#include "lummfc/window/CWnd.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

using testwizard::TestWizard;

std::string g_snapshot;
TestWizard* g_wizard = nullptr;
HHOOK g_hook = nullptr;

void Report(const std::string& name, HWND hwnd)
{
    RECT r{};
    ::GetWindowRect(hwnd, &r);
    std::printf("rect %s=%d,%d,%d,%d\n", name.c_str(), int(r.left), int(r.top), int(r.right), int(r.bottom));
    std::fflush(stdout);
}

// Reports the wizard's controls and each page as it is shown, and a
// message box's OK.
LRESULT Watch(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code >= 0 && sent && sent->message == WM_SHOWWINDOW && sent->wParam && g_wizard) {
        if (::GetDlgItem(sent->hwnd, lummfc::kMessageBoxTextId))
            if (HWND ok = ::GetDlgItem(sent->hwnd, IDOK))
                Report("msgbox.1", ok);
        if (sent->hwnd == g_wizard->GetSafeHwnd())
            for (int id : {int(IDOK), int(IDCANCEL), lumide::kIdWizardPrevious, lumide::kIdWizardNext})
                Report("wizard." + std::to_string(id), ::GetDlgItem(sent->hwnd, id));
        for (int n = 0; n < 4; ++n)
            if (sent->hwnd == g_wizard->pages[n].GetSafeHwnd())
                Report("page." + std::to_string(n + 1), ::GetDlgItem(sent->hwnd, testwizard::kPageEdit));
    }
    return ::CallNextHookEx(g_hook, code, wParam, lParam);
}

BOOL PreTranslate(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_F12 && g_wizard) {
        ::RedrawWindow(g_wizard->GetSafeHwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        const bool written = demopicture::WriteWindowPicture(g_wizard->GetSafeHwnd(), g_snapshot);
        std::printf("snapshot %s %s\n", written ? "written" : "failed", g_snapshot.c_str());
        std::fflush(stdout);
        return TRUE;
    }
    return LumWalkPreTranslateTree(::GetAncestor(msg->hwnd, GA_ROOT), msg);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: lumide_wizard_demo SNAPSHOT.png\n");
        return 2;
    }
    g_snapshot = argv[1];
    LumRegisterControlClasses();
    lumide::RegisterIdeResources();
    // Message boxes the user answers, as the framework's application has.
    lummfc::InstallMessageBoxFace();
    TestWizard wizard;
    g_wizard = &wizard;
    g_hook = ::SetWindowsHookExW(WH_CALLWNDPROC, Watch, nullptr, ::GetCurrentThreadId());
    LumSetPreTranslateHook(&PreTranslate);
    const INT_PTR result = wizard.DoModal();
    ::UnhookWindowsHookEx(g_hook);
    std::string values;
    for (const CString& value : wizard.finished) {
        values += values.empty() ? "" : "|";
        values += value.ToUtf8();
    }
    std::printf("finished %s\nresult %d\n", values.c_str(), int(result));
    return 0;
}
