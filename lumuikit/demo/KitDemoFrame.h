// The kit demonstration's main frame: an MDI frame with the kit's command
// bars in place of the plain bars (the menu bar and two toolbars, the
// caption themed through the frame hook), the kit's status bar, document
// tabs over the MDI client, and three docking panes (the documents' tree
// on the left, the active document's property grid on the right, its
// lines' report at the bottom) whose layout is kept in the profile when
// the frame goes and loaded when it is made again.
#pragma once

#include "lumuikit/commandbars/CXTPCommandBarsFrameHook.h"
#include "lumuikit/commandbars/CXTPMDIFrameWnd.h"
#include "lumuikit/commandbars/CXTPStatusBar.h"
#include "lumuikit/commandbars/CXTPTabClientWnd.h"
#include "lumuikit/demo/KitDemoPanes.h"
#include "lumuikit/docking/CXTPDockingPaneManager.h"

#include <string>

namespace kitdemo {

class KitDemoFrame : public CXTPMDIFrameWnd, public CXTPCommandBarsFrameHook {
    LUM_DECLARE_DYNCREATE(KitDemoFrame)
public:
    CXTPStatusBar m_statusBar;
    CXTPTabClientWnd m_tabClient;
    CXTPDockingPaneManager m_paneManager;
    DocumentsTree m_documentsTree;
    PropertiesGrid m_propertiesGrid;
    LinesReport m_linesReport;
    // The Options dialog's notes, kept while the program runs.
    CString m_notes;

    // Where F12 writes the picture of the active window, the frame or a
    // dialog it owns (step1.png, step2.png, ...); empty: nowhere.
    std::string m_snapshotFolder;
    int m_snapshotCount = 0;
    // Whether the pane layout came from the profile.
    bool m_layoutLoaded = false;

    // The panes and the status bar follow the documents (when the queue
    // empties).
    void Follow();

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnSnapshot();
    void OnToolsOptions();
    LRESULT OnDockingPaneNotify(WPARAM wParam, LPARAM lParam);
    LUM_DECLARE_MESSAGE_MAP()

private:
    BOOL CreateBars();
    BOOL CreatePanes();
    CWnd* PaneWindow(UINT nID);
};

}  // namespace kitdemo
