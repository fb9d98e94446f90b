// The demonstration's frames: the MDI main frame with its command bar and Documents pane, and the documents' child frame.
#pragma once

#include "lummfc/demo/DemoBars.h"
#include "lummfc/frame/CMDIFrameWnd.h"

#include <string>

namespace demo {

class DemoMainFrame : public CMDIFrameWnd {
    LUM_DECLARE_DYNCREATE(DemoMainFrame)
public:
    CToolBar m_toolBar;
    DocumentsBar m_documentsBar;

    // Where F12 writes the picture of the active window, the frame or a
    // dialog it owns (step1.png, step2.png, ...); empty: nowhere.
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
    void OnDocumentPicked(NMHDR* pNMHDR, LRESULT* pResult);
    LUM_DECLARE_MESSAGE_MAP()
};

class DemoChildFrame : public CMDIChildWnd {
    LUM_DECLARE_DYNCREATE(DemoChildFrame)
};

}  // namespace demo
