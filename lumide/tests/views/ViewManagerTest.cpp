// The view manager headless over real MDI child frames: stepping through
// the windows with wrap-around, the close-all-but-this command's state,
// finding a view whatever the case of its path, closing a folder's views
// (subfolders yes, a sibling of a longer name no, the box once at most),
// closing all with the idle bit cleared meanwhile, and the modified list.
#include "lumide/views/CQDViewManager.h"

#include "lumide/tests/views/doubles/ViewsScene.h"

#include "lummfc/app/CWinApp.h"
#include "lummfc/docview/CDocTemplate.h"
#include "lummfc/docview/CDocument.h"
#include "lummfc/object/CCmdUI.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace ViewManagerTest_ns {

// Drives one view manager over real frames: each test opens small text files through the
// application's document template, sends commands or direct calls to the manager, and checks which
// frames remain, in what order, and which is active. SetUp must open the scene and register the
// template before a test opens anything. The view class writes the manager's status into a static
// list as its window is destroyed, which is how the last test sees inside a close that has already
// finished.
class ManagerDoc : public CDocument {
    LUM_DECLARE_DYNCREATE(ManagerDoc)
public:
    BOOL OnOpenDocument(LPCWSTR) override
    {
        // The base class is not called and the file is never read, so every document starts
        // unmodified and only a test's own SetModifiedFlag(TRUE) makes it count as changed.
        SetModifiedFlag(FALSE);
        return TRUE;
    }
};
LUM_IMPLEMENT_DYNCREATE(ManagerDoc, CDocument)

// Records the close-all step's idle bit as each frame goes.
class ManagerView : public CQDView {
    LUM_DECLARE_DYNCREATE(ManagerView)
public:
    void OnDestroy()
    {
        if (CQDViewManager* manager = CQDViewManager::GetProcessManager())
            s_idleWhileClosing.push_back((manager->GetStatus() & CQDViewManager::kStatusIdle) != 0);
        // Runs after the recording, so the bit is read before the base class begins its own
        // teardown of the view.
        CQDView::OnDestroy();
    }
    // Static because the views are created from their runtime class and are gone by the time a
    // test reads the results.
    static std::vector<bool> s_idleWhileClosing;
    LUM_DECLARE_MESSAGE_MAP()
};
std::vector<bool> ManagerView::s_idleWhileClosing;
LUM_IMPLEMENT_DYNCREATE(ManagerView, CQDView)
LUM_BEGIN_MESSAGE_MAP(ManagerView, CQDView)
    LUM_ON_WM_DESTROY()
LUM_END_MESSAGE_MAP()

class UpdateProbe : public CCmdUI {
public:
    void Enable(BOOL on) override { enabled = on; }
    // Starts at -1, neither TRUE nor FALSE, so a command whose update handler never calls Enable
    // fails either comparison.
    BOOL enabled = -1;
};

class ViewManagerSuite : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The list outlives each fixture object, so entries of an earlier test would otherwise be
        // compared too.
        ManagerView::s_idleWhileClosing.clear();
        // A failure here leaves SetUp at once and the test body is not run, so the pointers below
        // are never used unset.
        ASSERT_TRUE(scene.Open(u"Views", "lumide-views-"));
        m_root = scene.root;
        // The raw pointers are borrowed from the scene and are for use only until TearDown closes
        // it.
        app = scene.app.get();
        main = scene.main;
        manager = scene.manager.get();
        auto* templ = new CMultiDocTemplate(186, LUM_RUNTIME_CLASS(ManagerDoc), LUM_RUNTIME_CLASS(CQDFrameWnd),
                                            LUM_RUNTIME_CLASS(ManagerView));
        // The strings are newline-separated fields in MFC's order; the fifth, ".txt", is the
        // extension by which a file is matched to this template, so test files need that ending.
        templ->m_strDocStrings = u"\nText\nText\n\n.txt\n\n";
        app->AddDocTemplate(templ);
    }
    void TearDown() override { scene.Close(); }
    // Opens a file below the scene's folder (made when missing) in a new frame.
    CQDFrameWnd* Open(const std::string& name)
    {
        const std::filesystem::path path = m_root / name;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the byte is on disk before
        // the document is opened.
        std::ofstream(path) << "x";
        CDocument* document = app->OpenDocumentFile(CString::FromUtf8(path.c_str()).GetString());
        if (document == nullptr)
            return nullptr;
        POSITION at = document->GetFirstViewPosition();
        CView* view = document->GetNextView(at);
        return view != nullptr ? dynamic_cast<CQDFrameWnd*>(view->GetParentFrame()) : nullptr;
    }
    CString Path(const std::string& name) const { return CString::FromUtf8((m_root / name).c_str()); }
    CMDIChildWnd* Active() const { return main->MDIGetActive(); }
    void Command(UINT id) { manager->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    // Gives paths relative to the scene's folder, in the manager's own frame order and with their
    // case kept, such as "svc2/c.txt", so a comparison checks order as well as membership.
    std::vector<std::string> OpenNames() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < manager->GetFrameCount(); ++i)
            names.push_back(std::filesystem::path(manager->GetViewAt(i)->GetDocumentPath().ToUtf8())
                                .lexically_relative(m_root)
                                .string());
        return names;
    }

    lumide::views::tests::ViewsScene scene;
    std::filesystem::path m_root;
    CWinApp* app = nullptr;
    CMDIFrameWnd* main = nullptr;
    CQDViewManager* manager = nullptr;
};

TEST_F(ViewManagerSuite, NextAndPreviousWrapAroundTheFramesInCreationOrder)
{
    CQDFrameWnd* a = Open("a.txt");
    CQDFrameWnd* b = Open("b.txt");
    CQDFrameWnd* c = Open("c.txt");
    ASSERT_TRUE(a && b && c);
    ASSERT_EQ(3, manager->GetFrameCount());
    EXPECT_EQ(a, manager->GetFrameAt(0));
    // The newest frame is active, at index 2 of 0 to 2: next wraps to 0, previous wraps back to 2,
    // and one more previous gives 1.
    ASSERT_EQ(c, Active());
    Command(CQDViewManager::kCmdNext);
    EXPECT_EQ(a, Active()) << "next on the last frame";
    Command(CQDViewManager::kCmdPrevious);
    EXPECT_EQ(c, Active()) << "previous on the first frame";
    Command(CQDViewManager::kCmdPrevious);
    EXPECT_EQ(b, Active());
    EXPECT_EQ(manager->GetViewAt(1), manager->GetActiveView());
}

// Close All But This, Next and Previous: each needs another view to go to.
TEST_F(ViewManagerSuite, CloseAllButThisNextAndPreviousAreEnabledOnlyWithMoreThanOneFrame)
{
    const UINT commands[] = {CQDViewManager::kCmdCloseAllButThis, CQDViewManager::kCmdNext,
                             CQDViewManager::kCmdPrevious};
    const auto enabled = [this](UINT id) {
        // A fresh probe for each query keeps an earlier answer from passing as this one's.
        UpdateProbe probe;
        probe.m_nID = id;
        manager->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &probe, nullptr);
        return probe.enabled;
    };
    for (UINT id : commands)
        EXPECT_EQ(FALSE, enabled(id)) << id;
    Open("a.txt");
    for (UINT id : commands)
        EXPECT_EQ(FALSE, enabled(id)) << id;
    // Leaving out the only view leaves none, while a null argument leaves out nothing, so the same
    // single view counts.
    EXPECT_FALSE(manager->HasOtherViews(manager->GetViewAt(0)));
    EXPECT_TRUE(manager->HasOtherViews(nullptr));
    Open("b.txt");
    for (UINT id : commands)
        EXPECT_EQ(TRUE, enabled(id)) << id;
    EXPECT_TRUE(manager->HasOtherViews(manager->GetViewAt(0)));

    int asked = 0;
    manager->saveModified = [&](bool includeActive) {
        ++asked;
        EXPECT_FALSE(includeActive);
        return TRUE;
    };
    // b.txt was opened last and is therefore the active view that stays; the save step is asked
    // with false because that view is not closing.
    Command(CQDViewManager::kCmdCloseAllButThis);
    EXPECT_EQ(1, asked);
    EXPECT_EQ((std::vector<std::string>{"b.txt"}), OpenNames());
}

TEST_F(ViewManagerSuite, FindViewByPathIgnoresCaseAndActivatesWhenAsked)
{
    CQDFrameWnd* form = Open("Forms/Main.txt");
    Open("other.txt");
    CString upper = Path("Forms/Main.txt");
    upper.MakeUpper();
    EXPECT_EQ(nullptr, manager->FindViewByPath(Path("Forms/Missing.txt"), 1, -1));
    // With 0 as the second argument the frame is only found and other.txt stays active; the later
    // call with 1 brings the form forward.
    EXPECT_EQ(form, manager->FindViewByPath(upper, 0, -1));
    EXPECT_NE(form, Active());
    EXPECT_EQ(form, manager->FindViewByPath(upper, 1, 22));
    EXPECT_EQ(form, Active()) << "a plain view matches every view kind";
    // The views are of a class derived from CQDView, so asking for the base finds one; CQDMDIView
    // is not among their bases.
    EXPECT_EQ(form, manager->FindViewByClass(LUM_RUNTIME_CLASS(CQDView)));
    EXPECT_EQ(nullptr, manager->FindViewByClass(LUM_RUNTIME_CLASS(CQDMDIView)));
}

TEST_F(ViewManagerSuite, AFoldersViewsCloseWithItsSubfoldersButNotALongerSibling)
{
    Open("svc/a.txt");
    Open("svc/sub/b.txt");
    Open("svc2/c.txt");
    // On a case-sensitive disk this is a different directory from svc, yet its view must close
    // too, because folder paths are compared without regard to case.
    Open("SVC/d.txt");
    // The answer is queued beforehand because the box comes up inside the call that follows.
    plat::headless::AnswerMessageBox(IDOK);
    EXPECT_TRUE(manager->CloseViewsInFolder(Path("svc"), TRUE));
    EXPECT_EQ((std::vector<std::string>{"svc2/c.txt"}), OpenNames());
    const auto boxes = plat::headless::MessageBoxesShown();
    ASSERT_EQ(1u, boxes.size()) << "one box for three windows";
    EXPECT_EQ(u"To apply this changes, the windows which contain the prefixid will be closed.", boxes[0].text);
    EXPECT_EQ(u"Information", boxes[0].caption);
    EXPECT_EQ(static_cast<UINT>(MB_OK | MB_ICONINFORMATION), boxes[0].type);

    EXPECT_FALSE(manager->CloseViewsInFolder(Path("none/"), TRUE));
    // The record of boxes accumulates, so a count still at 1 means the second call added none.
    EXPECT_EQ(1u, plat::headless::MessageBoxesShown().size()) << "no box without a view in the folder";
    manager->CloseViewsByPath(Path("SVC2/C.TXT").ToUtf8().c_str());
    EXPECT_EQ(0, manager->GetFrameCount());
}

TEST_F(ViewManagerSuite, CloseAllClearsTheIdleBitWhileItClosesAndListsTheModifiedFirst)
{
    Open("a.txt");
    Open("b.txt");
    Open("c.txt");
    manager->GetViewAt(0)->GetDocument()->SetModifiedFlag(TRUE);
    manager->GetViewAt(2)->GetDocument()->SetModifiedFlag(TRUE);
    std::vector<CQDView*> modified;
    EXPECT_EQ(1, manager->CollectModifiedViews(modified, FALSE)) << "the active view left out";
    // The vector is not cleared between the calls and only two documents are modified, so the
    // expected 3 fits one entry from the first call plus two from this one.
    EXPECT_EQ(3, manager->CollectModifiedViews(modified, TRUE));
    EXPECT_TRUE(manager->IsAnyFrameMaximized()) << "the first frame opens maximised, the others follow";

    // Refuses only when the active view is included, so three surviving frames also show that
    // closing all asks with true.
    manager->saveModified = [](bool includeActive) { return includeActive ? FALSE : TRUE; };
    Command(CQDViewManager::kCmdCloseAll);
    EXPECT_EQ(3, manager->GetFrameCount()) << "the save step refused";
    // Without the hook the next attempt goes through, although a.txt and c.txt are still marked
    // modified.
    manager->saveModified = nullptr;
    Command(CQDViewManager::kCmdCloseAll);
    EXPECT_EQ(0, manager->GetFrameCount());
    // One entry per destroyed view: exactly three also shows that the refused attempt destroyed
    // none.
    EXPECT_EQ((std::vector<bool>{false, false, false}), ManagerView::s_idleWhileClosing);
    EXPECT_NE(0u, manager->GetStatus() & CQDViewManager::kStatusIdle);
    EXPECT_TRUE(manager->IsAnyFrameMaximized()) << "no frame open";
}

}  // namespace ViewManagerTest_ns
