// The frames' bars and commands.
#include "lummfc/demo/DemoFrame.h"

#include "lummfc/demo/DemoIds.h"
#include "lummfc/dialog/MessageBoxFace.h"
#include "lummfc/object/CCmdUI.h"
#include "platform/window/WinControls.h"
#include "platform/window/Headless.h"
#include "platform/window/WindowBackend.h"

#include <cstdio>
#include <cstring>

namespace demo {

LUM_IMPLEMENT_DYNCREATE(DemoMainFrame, CMDIFrameWnd)
LUM_IMPLEMENT_DYNCREATE(DemoChildFrame, CMDIChildWnd)

LUM_BEGIN_MESSAGE_MAP(DemoMainFrame, CMDIFrameWnd)
    LUM_ON_WM_CREATE()
    LUM_ON_COMMAND(ID_WINDOW_NEXT, OnWindowNext)
    LUM_ON_COMMAND(ID_DEMO_SNAPSHOT, OnSnapshot)
    LUM_ON_COMMAND(ID_APP_ABOUT, OnAbout)
    LUM_ON_UPDATE_COMMAND_UI(IDW_DOCUMENTS_BAR, OnUpdateDocumentsBar)
    LUM_ON_COMMAND_EX(IDW_DOCUMENTS_BAR, OnDocumentsBar)
    LUM_ON_NOTIFY(TVN_SELCHANGEDW, IDC_DOCUMENTS_TREE, OnDocumentPicked)
LUM_END_MESSAGE_MAP()

int DemoMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The bars dock from the top of the z-order down, and a bar made later
    // lies above: the pane first, then the command bar, which so takes the
    // frame's whole width below the menu bar.
    if (!m_documentsBar.Create(this) || !CreateCommandBar(m_toolBar, this))
        return -1;
    return 0;
}

void DemoMainFrame::OnDocumentPicked(NMHDR* pNMHDR, LRESULT* pResult)
{
    m_documentsBar.OnSelChanged(pNMHDR, pResult);
}

void DemoMainFrame::OnWindowNext()
{
    MDINext();
}

void DemoMainFrame::OnAbout()
{
    AfxMessageBox(u"A program made of the framework's frames, views, dialogs and controls.", MB_OK);
}

void DemoMainFrame::OnUpdateDocumentsBar(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_documentsBar.IsWindowVisible());
}

BOOL DemoMainFrame::OnDocumentsBar(UINT)
{
    ShowControlBar(&m_documentsBar, !m_documentsBar.IsWindowVisible());
    return TRUE;
}

bool DemoMainFrame::WritePicture(HWND hwnd, const std::string& path)
{
    plat::headless::Image image;
    if (std::strcmp(plat::CurrentWindowBackend().Name(), "headless") == 0) {
        if (!plat::headless::GetComposedImage(hwnd, &image))
            return false;
    } else {
        plat::WindowPixels pixels;
        if (!plat::ReadWindowPixels(hwnd, &pixels))
            return false;
        image.width = pixels.width;
        image.height = pixels.height;
        image.bgra = std::move(pixels.bgra);
        // The screen keeps no alpha for an ordinary window.
        for (size_t i = 3; i < image.bgra.size(); i += 4)
            image.bgra[i] = 255;
    }
    return plat::headless::SaveImagePng(image, path);
}

void DemoMainFrame::OnSnapshot()
{
    if (m_snapshotFolder.empty())
        return;
    // What is waiting to be painted shows first.
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    const std::string path = m_snapshotFolder + "/step" + std::to_string(++m_snapshotCount) + ".png";
    // The active window: the frame, or a dialog in front of it.
    HWND shown = ::GetActiveWindow();
    if (shown == nullptr || (shown != m_hWnd && ::GetWindow(shown, GW_OWNER) != m_hWnd))
        shown = m_hWnd;
    const bool written = WritePicture(shown, path);
    std::printf("snapshot %s %s\n", written ? "written" : "failed", path.c_str());
    std::fflush(stdout);
}

}  // namespace demo
