// Closing the main frame (the save question, the configuration and line
// markers, the command-bar and pane layouts, the window position) and the
// auto-recovery timer.
//
// Close, in order:
//   1. with auto-recovery on, every open view writes its recovery copy at
//      once, so the edits outlive a close that fails half way; then the
//      project explorer saves or asks, naming each modified file; a
//      cancel (2) stops here (the copies stay, as the timer would leave
//      them);
//   2. the project closes; the panes are unfolded when the hide-all toggle
//      folded them, so the saved arrangement never has them folded away;
//   3. the configuration and the line markers are written (a failed save
//      of the markers is reported with string 16557);
//   4. "CommandBars", the pane layout and the window position are saved;
//   5. the framework's close runs; as the window goes, the report listener
//      stops (OnDestroy).
#include "lumide/frame/CMainFrame.h"

#include "lumide/options/CQDLineMarkersFileItem.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/resources/StudioIds.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/misc/CXTPWindowPos.h"

void CMainFrame::OnClose()
{
    if (AutoRecoveryWanted())
        WriteRecoveryCopies();
    if (m_project->SaveModified() == 2)
        return;
    m_project->CloseProject();
    if (m_paneManager.IsAllHidden())
        m_paneManager.ToggleAllPanesHidden();
    SaveConfiguration(GetConfigureFileItem());
    // The line-marker item reports its own failed save (string 16557).
    if (CQDLineMarkersFileItem* markers = GetLineMarkersFileItem())
        markers->SaveLineMarkers();
    SaveFrameState();
    CXTPMDIFrameWnd::OnClose();
}

void CMainFrame::SaveFrameState()
{
    if (CXTPCommandBars* bars = GetCommandBars())
        bars->SaveCommandBars(u"CommandBars");
    m_paneManager.SaveLayout(m_paneManager.GetCurrentLayout());
    CXTPWindowPos position;
    position.SaveWindowPos(this);
}

void CMainFrame::OnDestroy()
{
    // No record may reach the output pane once the panes start to go.
    if (m_reportPort)
        m_reportPort->Stop();
    m_recovery.AttachTimerWindow(nullptr);
    CXTPMDIFrameWnd::OnDestroy();
    m_wndTabClient.Detach();
    if (m_toolBoxRegistered)
        lumide::RemovePaneFactory(kToolBoxPane);
    m_toolBoxRegistered = false;
}

void CMainFrame::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == lumide::kAutoRecoveryTimer) {
        // The project explorer starts the timer again when it wants it.
        KillTimer(nIDEvent);
        if (AutoRecoveryWanted() && WriteRecoveryCopies() > 0) {
            const int minutes = GetOptionItems().autoRecover.autosavetime;
            SetTimer(nIDEvent, static_cast<UINT>(minutes > 0 ? minutes : 1) * 60000u, nullptr);
        } else {
            m_recovery.TimerStopped();
        }
    }
    Default();
}
