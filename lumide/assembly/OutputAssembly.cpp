// The output pane's factory and the report listener's start for the main
// frame (OutputAssembly.h).
#include "lumide/assembly/OutputAssembly.h"

#include "lumide/assembly/BuildAssembly.h"
#include "lumide/assembly/DebuggerAssembly.h"
#include "lumide/debugger/ui/CBarDebug.h"
#include "lumide/base/IdeState.h"
#include "lumide/build/ui/CDlgDeployWizard.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/panes/CQDPaneManager.h"
#include "lumide/panes/output/CBarMessage.h"
#include "lumide/reports/ReportListener.h"
#include "lumide/reports/ReportReceiver.h"

#include <memory>

namespace {

using namespace lumide;

// The receiver's routes in the IDE as far as it is built: the frame's
// output pane, the debugging options and the generator; the other started
// processes' owners,
// the deploy wizard, the views and the debugger keep their defaults until
// their own libraries come.
class FrameRoutes : public IReportRoutes {
public:
    explicit FrameRoutes(CMainFrame& frame) : m_frame(frame) {}
    CBarMessage* OutputPane() override { return FrameOutputPane(m_frame); }
    CBarMessage* DebugPane() override { return FrameDebugPane(m_frame); }
    bool IsTerminate() override
    {
        debugger::CBarDebug* pane = FrameDebugPane(m_frame);
        return pane == nullptr || !pane->IsDebugging();
    }
    bool IsDebuggedProcess(plat::ProcessId peer) override
    {
        debugger::CBarDebug* pane = FrameDebugPane(m_frame);
        return pane != nullptr && peer > 0 && pane->GetRuntimeProcessId() == peer;
    }
    bool ShowErrors() override { return GetOptionItems().debuggingOutput.showerror != 0; }
    bool ShowWarnings() override { return GetOptionItems().debuggingOutput.showwaring != 0; }
    IStartedProcess* Generator() override { return FrameGenerator(); }
    bool DeployWizardOpen() override { return CDlgDeployWizard::Current() != nullptr; }
    IStartedProcess* DeployCompressor() override
    {
        CDlgDeployWizard* wizard = CDlgDeployWizard::Current();
        return wizard != nullptr ? wizard->Compressor() : nullptr;
    }
    void DeployWizardLines(const Cy_XString& pending, uint32_t kind, const Cy_XString&) override
    {
        if (CDlgDeployWizard* wizard = CDlgDeployWizard::Current())
            wizard->OnProcessMessage(pending.GetString() ? pending.GetString() : "", int(kind));
    }

private:
    CMainFrame& m_frame;
};

class ListenerPort : public FrameReportPort {
public:
    explicit ListenerPort(CMainFrame& frame) : m_routes(frame) {}
    bool Start(HWND frame) { return m_listener.Start(frame); }
    bool HandleFrameMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override
    {
        return m_receiver.HandleFrameMessage(message, wParam, lParam, result);
    }
    void Stop() override { m_listener.Stop(); }

private:
    FrameRoutes m_routes;
    ReportReceiver m_receiver{m_routes};
    ReportListener m_listener;
};

// The lines the project model and the frame's opening write for the user
// (IdeState's output): the main frame's output pane shows them, one line
// each. Without that pane (before the frame, after it) they go nowhere.
class PaneLines : public IdeOutputLines {
public:
    void AddMessage(int kind, uint32_t, const Cy_XString& text) override
    {
        CMainFrame* frame = GetMainFrame();
        if (CBarMessage* pane = frame ? FrameOutputPane(*frame) : nullptr)
            pane->PostLine(kind, "%s", text.GetString() ? text.GetString() : "");
    }
};

PaneLines g_paneLines;

void StartListener(CMainFrame& frame)
{
    auto port = std::make_unique<ListenerPort>(frame);
    // Without its socket the IDE still works; the programs it starts then
    // find no one to report to and say so themselves.
    port->Start(frame.GetSafeHwnd());
    frame.SetReportPort(std::move(port));
}

}  // namespace

namespace lumide {

void InstallOutputPane()
{
    RegisterPaneFactory(kOutputPaneId, [](const PaneInfo&) { return std::make_unique<CBarMessage>(nullptr); });
    SetReportListenerStart(StartListener);
    IdeState::Get().output = &g_paneLines;
}

void RemoveOutputPane()
{
    RemovePaneFactory(kOutputPaneId);
    SetReportListenerStart(nullptr);
    if (IdeState::Get().output == &g_paneLines)
        IdeState::Get().output = nullptr;
}

CBarMessage* FrameOutputPane(CMainFrame& frame)
{
    return dynamic_cast<CBarMessage*>(frame.m_paneManager.GetPaneWindow(kOutputPaneId));
}

}  // namespace lumide
