// The status bar's panes (message, progress, position and size, read-only,
// insert mode) and the frame's title.
#include "lumide/frame/CMainFrame.h"

#include "lumide/base/IdeState.h"
#include "lumide/resources/StudioIds.h"
#include "lumuikit/commandbars/CXTPStatusBarPane.h"

#include <filesystem>


void CMainFrame::SetStatusPaneText(int pane, const CString& text)
{
    if (pane < 0 || pane >= m_wndStatusBar.GetPaneCount())
        return;
    m_wndStatusBar.SetPaneText(pane, text.GetString());
    if (::IsWindow(m_hWnd))
        SendMessage(WM_PAINT);
}

void CMainFrame::EnablePane(int pane, int enable)
{
    if (pane < 0 || pane >= m_wndStatusBar.GetPaneCount())
        return;
    m_wndStatusBar.EnablePane(pane, enable != 0);
}

BOOL CMainFrame::IsPaneEnabled(int pane) const
{
    return pane >= 0 && pane < m_wndStatusBar.GetPaneCount() && m_wndStatusBar.IsPaneEnabled(pane);
}

void CMainFrame::SetComponentPlace(int left, int top, int width, int height)
{
    SetStatusPaneText(2, CString());
    SetStatusText(3, u"%d,%d", left, top);
    SetStatusText(4, u"%dx%d", width, height);
}

void CMainFrame::SetInsertMode(bool hasEditor, bool overwrite, bool readOnly)
{
    const int pane = m_wndStatusBar.CommandToIndex(lumide::ID_INDICATOR_OVR_PANE);
    if (pane < 0)
        return;
    if (!hasEditor) {
        m_wndStatusBar.SetPaneText(pane, u"");
        return;
    }
    m_wndStatusBar.SetPaneText(pane, overwrite ? u"OVR" : u"INS");
    m_wndStatusBar.EnablePane(pane, !readOnly);
}

BOOL CMainFrame::ShowProgress()
{
    if (CXTPStatusBarPane* pane = m_wndStatusBar.FindPane(lumide::ID_INDICATOR_PROGRESS))
        pane->SetVisible(TRUE);
    m_wndStatusBar.RecalcPanes();
    m_wndProgress.SetPos(0);
    return TRUE;
}

void CMainFrame::SetProgressStep(int step)
{
    m_wndProgress.SetStep(step);
}

void CMainFrame::StepProgress()
{
    m_wndProgress.StepIt();
    if (::IsWindow(m_wndProgress.GetSafeHwnd()))
        m_wndProgress.UpdateWindow();
}

void CMainFrame::HideProgress()
{
    if (CXTPStatusBarPane* pane = m_wndStatusBar.FindPane(lumide::ID_INDICATOR_PROGRESS))
        pane->SetVisible(FALSE);
    m_wndStatusBar.RecalcPanes();
}

void CMainFrame::UpdateTitle()
{
    CString title(u"lumetra studio");
    const CString project = m_project->GetProjectPath();
    // A project whose folder takes no new file cannot be saved at all (every
    // save writes a temporary file beside the one it replaces): the title
    // and the status bar's read-only pane say so before a save fails.
    const std::filesystem::path path(project.ToUtf8());
    const bool readOnly = lumide::IsReadOnlyProject(path.c_str());
    if (!project.IsEmpty())
        title = CString(path.stem().string());
    if (readOnly)
        title += u" (read only)";
    // The indicator shows its text ("Read only") while it is enabled.
    const int pane = m_wndStatusBar.CommandToIndex(lumide::ID_INDICATOR_READONLY);
    if (pane >= 0 && (m_wndStatusBar.IsPaneEnabled(pane) != FALSE) != readOnly)
        m_wndStatusBar.EnablePane(pane, readOnly);
    // The stored title too: the frame's idle update shows it again.
    SetTitle(title.GetString());
    if (::IsWindow(m_hWnd))
        SetWindowText(title.GetString());
}
