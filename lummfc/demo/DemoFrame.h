// The demonstration's frames: the MDI main frame with its menu bar,
// command bar and Documents pane, and the documents' child frame.
#pragma once

#include "demo/DemoBars.h"
#include "lummfc/frame/CMDIFrameWnd.h"

#include <string>

namespace demo {

class DemoMainFrame : public CMDIFrameWnd {
    LUM_DECLARE_DYNCREATE(DemoMainFrame)
public:
    DemoMenuBar m_menuBar;
    DemoToolBar m_toolBar;
    DocumentsBar m_documentsBar;

    // Where F12 writes the frame's picture (step1.png, step2.png, ...);
    // empty: nowhere.
    std::string m_snapshotFolder;
    int m_snapshotCount = 0;
    // Writes the picture of the window as the screen shows it (composed
    // headless, read from the screen on a display) to the path.
    static bool WritePicture(HWND hwnd, const std::string& path);

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnWindowNext();
    void OnSnapshot();
    void OnAbout();
    void OnUpdateDocumentsBar(CCmdUI* pCmdUI);
    BOOL OnDocumentsBar(UINT nID);
    // The frame's own face, where no bar or child covers it.
    void OnPaint();
    LUM_DECLARE_MESSAGE_MAP()
};

class DemoChildFrame : public CMDIChildWnd {
    LUM_DECLARE_DYNCREATE(DemoChildFrame)
};

}  // namespace demo
