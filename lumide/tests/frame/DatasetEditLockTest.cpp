// The dataset source editing lock: outside the dataset contents editor a
// click, key or context menu is dropped with one box, a close always; the
// editor's own windows and the normal mode let everything through; the
// frame's toolbars are under the same lock.
#include "tests/app/StudioScene.h"

#include "lumuikit/commandbars/CXTPToolBar.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"

namespace DatasetEditLockTest_ns {

using namespace studio_scene;

// Stands for the dataset contents editor's view: the lock knows it by its
// class's runtime name.
class CDatasetContentsView : public CWnd {
    LUM_DECLARE_DYNAMIC(CDatasetContentsView)
};
LUM_IMPLEMENT_DYNAMIC(CDatasetContentsView, CWnd)

class DatasetEditLock : public StudioScene {};

TEST_F(DatasetEditLock, InputOutsideTheEditorIsDroppedWithOneBox)
{
    ASSERT_TRUE(Start());
    CMainFrame* frame = Frame();
    CDatasetContentsView editor;
    ASSERT_TRUE(editor.CreateEx(0, nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), frame, 4712));
    CWnd inside;
    ASSERT_TRUE(inside.CreateEx(0, nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &editor, 1));
    const HWND outside = frame->m_wndStatusBar.GetSafeHwnd();

    EXPECT_EQ(0, frame->FilterInputWhileDatasetEditing(outside, WM_LBUTTONDOWN)) << "the normal mode";
    EXPECT_EQ(0, frame->FilterInputWhileDatasetEditing(outside, WM_CLOSE));
    for (int mode : {CMainFrame::kDatasetEditSource, CMainFrame::kDatasetEditSourceOther}) {
        frame->SetDatasetEditMode(mode);
        for (unsigned message : {WM_CONTEXTMENU, WM_KEYDOWN, WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN}) {
            EXPECT_EQ(0, frame->FilterInputWhileDatasetEditing(inside.GetSafeHwnd(), message)) << message;
            plat::headless::AnswerMessageBox(IDOK);
            EXPECT_EQ(1, frame->FilterInputWhileDatasetEditing(outside, message)) << message;
        }
        EXPECT_EQ(1, frame->FilterInputWhileDatasetEditing(inside.GetSafeHwnd(), WM_CLOSE));
        EXPECT_EQ(0, frame->FilterInputWhileDatasetEditing(outside, WM_MOUSEMOVE));
    }
    const auto boxes = plat::headless::MessageBoxesShown();
    ASSERT_EQ(10u, boxes.size());
    EXPECT_EQ(u"Dataset Source is Editing.", boxes[0].text);
    EXPECT_EQ(u"Information", boxes[0].caption);

    // A click on a toolbar: one box, and the click goes no further.
    CXTPToolBar* standard = frame->GetToolBar(u"Standard");
    ASSERT_NE(nullptr, standard);
    MSG click{standard->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5), 0, {}};
    plat::headless::AnswerMessageBox(IDOK);
    EXPECT_TRUE(frame->PreTranslateMessage(&click));
    EXPECT_EQ(11u, plat::headless::MessageBoxesShown().size());
    frame->SetDatasetEditMode(CMainFrame::kDatasetEditNormal);
    EXPECT_FALSE(frame->PreTranslateMessage(&click));
    EXPECT_EQ(11u, plat::headless::MessageBoxesShown().size());
    inside.DestroyWindow();
    editor.DestroyWindow();
}

}  // namespace DatasetEditLockTest_ns
