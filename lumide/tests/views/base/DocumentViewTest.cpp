// The document, frame and view bases headless over a real template: the
// document never reads its file, titles change the window only when they
// differ, File Save goes through the lock and the view's writing, a
// path-less save writes nothing and shows nothing, the close question's
// three answers, Save As always off, the read-only state by lock result,
// the editor's and file item's messages, and the frames' maximised state.
#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/views/CQDViewManager.h"
#include "lumide/views/base/CQDDocument.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignmodel/propgrid/CyEditType.h"
#include "lumide/views/base/CQDFrameWnd.h"
#include "lumide/views/base/CQDMDIView.h"
#include "lumide/views/base/CQDView.h"
#include "lumide/tests/views/doubles/RecordingViewHost.h"
#include "lumide/views/base/CQDDocTemplate.h"
#include "lumide/tests/views/doubles/ViewsScene.h"

#include "lummfc/app/CWinApp.h"
#include "lummfc/docview/CDocTemplate.h"
#include "lummfc/object/CCmdUI.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace DocumentViewTest_ns {

using lumide::views::tests::RecordingViewHost;
using Calls = std::vector<std::string>;

// A text view writing its text as UTF-8, counting its control updates.
class BaseTestView : public CQDView {
    // The document template creates the view through its runtime class, which needs this
    // declaration and the matching implementation below.
    LUM_DECLARE_DYNCREATE(BaseTestView)
public:
    BOOL GetText(Cy_XString& out) override
    {
        out = Cy_XString(text.c_str());
        return TRUE;
    }
    // Binary mode keeps the body unchanged on disk, so a test can compare the file with the text.
    // The count shows whether a save got this far at all.
    BOOL WriteFile(const Cy_XString& path, const Cy_XString& body) override
    {
        std::ofstream(path.GetString(), std::ios::binary) << body.GetString();
        ++writes;
        return TRUE;
    }
    // Counts instead of touching controls, which lets a test tell a real change of state from a
    // repeated one.
    void UpdateControlState() override { ++controlUpdates; }
    std::u16string text = u"new text";
    int writes = 0;
    int controlUpdates = 0;
};
LUM_IMPLEMENT_DYNCREATE(BaseTestView, CQDView)

class UpdateProbe : public CCmdUI {
public:
    void Enable(BOOL on) override { enabled = on; }
    // Stays at -1 until a handler calls Enable. A command that nobody answers therefore fails an
    // EXPECT_FALSE instead of passing as disabled.
    BOOL enabled = -1;
};

class DocumentViewSuite : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion here keeps the test body from running, as the pointers below would
        // then have nothing to point at.
        ASSERT_TRUE(scene.Open(u"DocumentViews", "lumide-docview-"));
        m_root = scene.root;
        app = scene.app.get();
        main = scene.main;
        manager = scene.manager.get();
        // The template ties the document, frame and view classes together, so one open creates all
        // three. It is given the recording host, where the tests later read the calls.
        auto* templ = new CQDDocTemplate(186, LUM_RUNTIME_CLASS(CQDDocument), LUM_RUNTIME_CLASS(CQDFrameWnd),
                                         LUM_RUNTIME_CLASS(BaseTestView), host);
        // The parts are separated by line breaks. The fifth, ".txt", is the extension of the files
        // that Open hands to the app.
        templ->m_strDocStrings = u"TxtEditView\nXml\nTxtEditView\nlumetra platform XML Files (*.txt)\n.txt\n"
                                 u"TXTEditView.Document\nlumetra platform XML";
        app->AddDocTemplate(templ);
    }
    void TearDown() override
    {
        // The modified documents close without their question.
        app->CloseAllDocuments(TRUE);
        // The scene goes last, because closing the documents still needs its app and windows.
        scene.Close();
    }
    // Opens a file of the scene (written when `body` is given) and binds
    // its view as an open would.
    BaseTestView* Open(const std::string& name, const char* body = "old")
    {
        const std::filesystem::path path = m_root / name;
        // With a null body no file is written, so the path may be missing from the disk.
        if (body != nullptr)
            std::ofstream(path) << body;
        auto* document =
            dynamic_cast<CQDDocument*>(app->OpenDocumentFile(CString::FromUtf8(path.c_str()).GetString()));
        // Null when the open fails, for instance when no frame could be created. Callers check the
        // result before they use it.
        if (document == nullptr)
            return nullptr;
        auto* view = dynamic_cast<BaseTestView*>(document->GetView());
        // The text views have no tree item behind them, so null is attached. The step still counts
        // as binding: the view's status shows it as attached afterwards.
        if (view != nullptr)
            view->AttachTreeItem(nullptr);
        return view;
    }
    CString Path(const std::string& name) const { return CString::FromUtf8((m_root / name).c_str()); }
    // Reads the whole file as bytes. A missing file gives an empty string, not an error.
    std::string Read(const std::string& name) const
    {
        std::ifstream in(m_root / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The command goes straight to the document's command routing, without a menu or a message
    // loop, and the result tells whether it was handled.
    static BOOL Command(CQDView* view, UINT id)
    {
        return view->GetDocument()->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
    }
    // Asks the same routing for the command's update handler. The probe takes the place of a menu
    // item and keeps what the handler decided.
    static BOOL Enabled(CQDView* view, UINT id)
    {
        UpdateProbe probe;
        probe.m_nID = id;
        view->GetDocument()->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &probe, nullptr);
        return probe.enabled;
    }

    // Declared before the scene and so destroyed after it, since templates registered with the
    // scene's app were given this host.
    RecordingViewHost host;
    lumide::views::tests::ViewsScene scene;
    std::filesystem::path m_root;
    // These three are borrowed from the scene and are valid only between its Open and Close.
    CWinApp* app = nullptr;
    CMDIFrameWnd* main = nullptr;
    CQDViewManager* manager = nullptr;
};

} // namespace DocumentViewTest_ns

using namespace DocumentViewTest_ns;

TEST_F(DocumentViewSuite, OpenNeverReadsTheFileAndBindsInOrder)
{
    // The null body leaves the path without a file, so a view can only come back if opening does
    // not depend on reading it.
    BaseTestView* view = Open("missing.txt", nullptr);
    ASSERT_NE(view, nullptr) << "a missing path still opens";
    const std::string path = Path("missing.txt").ToUtf8();
    // The lock is taken first and the timer started after it. In these records lock mode 0 takes
    // the lock, 3 lets go for a write and 1 lets go at the close.
    EXPECT_EQ(host.calls, (Calls{"lock " + path + " 0", "timer on"}));
    EXPECT_EQ(view, static_cast<CQDDocument*>(view->GetDocument())->GetView());
    auto* frame = dynamic_cast<CQDFrameWnd*>(view->GetParentFrame());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(view, frame->GetView());
    EXPECT_NE(0u, view->GetStatus() & lumide::views::kViewAttached);
    EXPECT_FALSE(view->IsReadOnly());
}

TEST_F(DocumentViewSuite, ReadOnlyByLockResultAndControlsToldOnce)
{
    // The result must be set before the open, because that is when the lock is requested and the
    // read-only state decided.
    host.lockResult = 2;
    BaseTestView* view = Open("a.txt");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsReadOnly());
    EXPECT_EQ(1, view->controlUpdates);
    // The view is already read-only, so setting it again has to return without a second control
    // update.
    view->SetReadOnly(TRUE);
    EXPECT_EQ(1, view->controlUpdates) << "no change, no update";
}

TEST_F(DocumentViewSuite, TitleChangesTheWindowOnlyWhenItDiffers)
{
    BaseTestView* view = Open("a.txt");
    ASSERT_NE(view, nullptr);
    CString shown;
    view->GetWindowText(shown);
    EXPECT_EQ(shown.ToUtf8(), "a.txt");
    // Opening may refresh the tab as well, so the count is taken afterwards and only the
    // difference is checked.
    const int refreshes = host.tabRefreshes;
    view->SetModified(TRUE);
    // The title is already "a.txt *" or becomes so here. Either way the window text and the tab
    // change once for both calls.
    view->UpdateTitle();
    view->GetWindowText(shown);
    EXPECT_EQ(shown.ToUtf8(), "a.txt *");
    EXPECT_EQ(view->GetDocument()->GetTitle().ToUtf8(), "a.txt *");
    EXPECT_EQ(refreshes + 1, host.tabRefreshes) << "two equal updates, one change";
}

TEST_F(DocumentViewSuite, FileSaveLetsGoOfTheLockAroundTheWrite)
{
    BaseTestView* view = Open("a.txt");
    ASSERT_NE(view, nullptr);
    // Nothing has been modified yet, so File Save is off. The next lines show that the modified
    // flag alone turns it on.
    EXPECT_FALSE(Enabled(view, CQDDocument::kCmdFileSave));
    EXPECT_FALSE(Enabled(view, CQDDocument::kCmdFileSaveAs));
    view->SetModified(TRUE);
    EXPECT_TRUE(Enabled(view, CQDDocument::kCmdFileSave));
    EXPECT_FALSE(Enabled(view, CQDDocument::kCmdFileSaveAs)) << "Save As is never offered";

    // Drops the open's lock and timer calls, so the list below holds the save and nothing else.
    host.calls.clear();
    EXPECT_TRUE(Command(view, CQDDocument::kCmdFileSave));
    const std::string path = Path("a.txt").ToUtf8();
    // Mode 3 comes before the write and mode 0 after it, with the recovery step in between. The
    // generation runs last, when the file is written and locked again.
    EXPECT_EQ(host.calls, (Calls{"lock " + path + " 3", "recovery", "lock " + path + " 0", "generate"}));
    EXPECT_EQ(Read("a.txt"), "new text");
    EXPECT_FALSE(view->IsModified());
}

TEST_F(DocumentViewSuite, APathlessSaveWritesNothingAndReportsNoSuccess)
{
    BaseTestView* view = Open("a.txt");
    ASSERT_NE(view, nullptr);
    view->SetModified(TRUE);
    host.calls.clear();
    // In the usual framework a null path would bring up a file dialog. Here DoSave returns FALSE
    // before it reaches the view's writing or the host, so the flag and the file stay as they
    // were.
    EXPECT_FALSE(view->GetDocument()->DoSave(nullptr, TRUE));
    EXPECT_EQ(0, view->writes);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_TRUE(plat::headless::MessageBoxesShown().empty()) << "no save dialog, no box";
    EXPECT_TRUE(view->IsModified());
    EXPECT_EQ(Read("a.txt"), "old");
}

TEST_F(DocumentViewSuite, CloseQuestionAnswers)
{
    // This document stays open through the first part and is used again for the Yes answer. It is
    // the reason why two frames are counted after Cancel.
    BaseTestView* unchanged = Open("u.txt");
    ASSERT_NE(unchanged, nullptr);
    EXPECT_TRUE(unchanged->GetDocument()->SaveModified());
    EXPECT_TRUE(plat::headless::MessageBoxesShown().empty()) << "unchanged: no question";

    BaseTestView* view = Open("a.txt");
    ASSERT_NE(view, nullptr);
    view->SetModified(TRUE);
    // The answer has to be queued before the command, since the box is answered while the command
    // runs.
    plat::headless::AnswerMessageBox(IDCANCEL);
    Command(view, CQDDocument::kCmdFileClose);
    ASSERT_EQ(2, manager->GetFrameCount()) << "Cancel keeps the frame";
    // Taken now, while a single question has been asked, so the count and the text belong to the
    // cancelled close.
    const auto boxes = plat::headless::MessageBoxesShown();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(u"Save changes to \"" + Path("a.txt").str() + u"\"?", boxes[0].text) << "the question names its file";
    EXPECT_EQ(u"Confirm", boxes[0].caption);
    EXPECT_EQ(35u, boxes[0].type);

    plat::headless::AnswerMessageBox(IDNO);
    // The frame is gone after this command and its view with it, so view is not used again below.
    Command(view, CQDDocument::kCmdFileClose);
    EXPECT_EQ(1, manager->GetFrameCount());
    EXPECT_EQ(Read("a.txt"), "old") << "No closes without writing";

    unchanged->SetModified(TRUE);
    // Cleared after the close of a.txt, so the list that follows belongs to u.txt alone.
    host.calls.clear();
    plat::headless::AnswerMessageBox(IDYES);
    Command(unchanged, CQDDocument::kCmdFileClose);
    EXPECT_EQ(0, manager->GetFrameCount());
    EXPECT_EQ(Read("u.txt"), "new text");
    const std::string path = Path("u.txt").ToUtf8();
    // A Yes runs the same four steps as File Save and then the close: the lock is let go with mode
    // 1 after the save has taken it again. The timer stops because no other view is left.
    EXPECT_EQ(host.calls, (Calls{"lock " + path + " 3", "recovery", "lock " + path + " 0", "generate",
                                 "lock " + path + " 1", "delete copy", "timer off"}))
        << "saved, generated, then the close lets go and the last view stops the timer";
}

TEST_F(DocumentViewSuite, EditorAndFileItemMessages)
{
    BaseTestView* view = Open("a.txt");
    ASSERT_NE(view, nullptr);
    host.calls.clear();
    // The last argument travels through to the host: 7 shows up in "bookmarks 7", and 12 in the
    // breakpoint record below.
    EXPECT_EQ(0, view->SendMessage(CQDView::kMsgBookmarksChanged, 0, 7));
    EXPECT_EQ(view, host.bookmarksView);
    EXPECT_EQ(0, view->SendMessage(CQDView::kMsgRemoveBreakpoint, 0, 12));
    // The view passes on whether the host toggled anything, -1 for no and 0 for yes. Neither
    // toggle adds to the recorded calls, which is why the list below has two entries.
    EXPECT_EQ(-1, view->SendMessage(CQDView::kMsgToggleBreakpoint, 0, 0)) << "no editor toggled";
    host.toggles = true;
    EXPECT_EQ(0, view->SendMessage(CQDView::kMsgToggleBreakpoint, 0, 0));
    EXPECT_EQ(host.calls, (Calls{"bookmarks 7", "breakpoint " + Path("a.txt").ToUtf8() + " 12"}));

    // The flag is set on the document itself, not through the view, so the message that follows is
    // what has to bring the title up to date.
    view->GetDocument()->SetModifiedFlag(TRUE);
    EXPECT_EQ(0, view->SendMessage(CQDView::kMsgFileItemChanged, 0, 0));
    CString shown;
    view->GetWindowText(shown);
    EXPECT_EQ(shown.ToUtf8(), "a.txt *") << "the file item's change reaches the title";
}

TEST_F(DocumentViewSuite, FramesMaximisedAfterTheFirstAndNeedCommandBars)
{
    BaseTestView* first = Open("a.txt");
    ASSERT_NE(first, nullptr);
    CWnd* frame = first->GetParentFrame();
    // The mask drops style bits this test does not care about. The first frame is maximised too,
    // with no earlier frame to copy the state from.
    EXPECT_EQ(CQDFrameWnd::kFrameStyle | WS_MAXIMIZE,
              frame->GetStyle() & (CQDFrameWnd::kFrameStyle | WS_MAXIMIZE));
    BaseTestView* second = Open("b.txt");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(0u, second->GetParentFrame()->GetStyle() & WS_MAXIMIZE) << "the first is maximised";

    // Without command bars the frame's creation fails and the open returns null. The count below
    // shows that the manager keeps no trace of the failed frame.
    host.commandBars = false;
    EXPECT_EQ(nullptr, Open("c.txt")) << "no command bars, no frame";
    EXPECT_EQ(2, manager->GetFrameCount());
}

namespace DocumentViewTest_ns {

// An application-definition view whose editor reports its own changes to
// the file item, as views with editors do.
class BaseTestMdiView : public CQDMDIView {
    LUM_DECLARE_DYNCREATE(BaseTestMdiView)
public:
    // Answers the file item when it asks whether this view has changes. IsModified therefore goes
    // from the view to the item and back to the dirty flag of each linked view.
    LRESULT OnIsModified(WPARAM, LPARAM) { return dirty; }
    // The object that an edited property row is applied to. With null an edit has no target.
    CTiObject* GetSelectedObject() const override { return selected; }
    // Keeps each notified object in order, so a test can see a missing call as well as a double
    // one.
    void OnObjectChanged(CTiObject* object) override { changed.push_back(object); }
    BOOL dirty = FALSE;
    CTiObject* selected = nullptr;
    std::vector<CTiObject*> changed;
    // OnIsModified is not virtual and is reached only through this map. Without the entry the
    // dirty flag would have no effect.
    LUM_DECLARE_MESSAGE_MAP()
};
LUM_IMPLEMENT_DYNCREATE(BaseTestMdiView, CQDMDIView)
LUM_BEGIN_MESSAGE_MAP(BaseTestMdiView, CQDMDIView)
    LUM_ON_MESSAGE(kTiMsgIsModified, OnIsModified)
LUM_END_MESSAGE_MAP()

class MdiViewSuite : public DocumentViewSuite {
protected:
    void SetUp() override
    {
        // The base set-up comes first, as the app and the folder used below are filled there.
        DocumentViewSuite::SetUp();
        m_mdi = new CQDDocTemplate(134, LUM_RUNTIME_CLASS(CQDDocument), LUM_RUNTIME_CLASS(CQDFrameWnd),
                                   LUM_RUNTIME_CLASS(BaseTestMdiView), host);
        m_mdi->m_strDocStrings = u"AdlFrameView\nAdlFrame\nAdlFrame\nQDStudio AdlFrameView Files (*.*)\n"
                                 u"._qds_adlframe_\nAdlFrameDocument\nAdlFrame Document";
        app->AddDocTemplate(m_mdi);
        std::ofstream(m_root / "app.jadl") << "<ADL/>";
        m_item = new CTiFileItem(nullptr, nullptr, nullptr, "app", 21, nullptr, nullptr, 0);
        // The suite holds a reference of its own, so the item outlives the views linked to it
        // until TearDown releases it.
        m_item->AddRef();
    }
    void TearDown() override
    {
        // The views point at m_item, so they are closed before the reference is given up. The
        // base's own closing then finds no documents left.
        app->CloseAllDocuments(TRUE);
        m_item->Release();
        DocumentViewSuite::TearDown();
    }
    BaseTestMdiView* OpenItem(int itemType)
    {
        // A document of its own for each item of the file, as the opener
        // makes them (the template alone would bring up the open one).
        CDocument* document = m_mdi->CreateNewDocument();
        // A null frame means the creation was refused, and the open ends before a path is set.
        CFrameWnd* frame = m_mdi->CreateNewFrame(document, nullptr);
        if (frame == nullptr)
            return nullptr;
        document->OnOpenDocument(Path("app.jadl").GetString());
        // The path is what the manager later finds the view by. FALSE keeps it out of the recent
        // files.
        document->SetPathName(Path("app.jadl").GetString(), FALSE);
        m_mdi->InitialUpdateFrame(frame, document, TRUE);
        auto* view = document != nullptr ? dynamic_cast<BaseTestMdiView*>(
                                               static_cast<CQDDocument*>(document)->GetView())
                                         : nullptr;
        if (view != nullptr) {
            // Views of app.jadl differ by this kind, which the title and FindViewByPath go by.
            // They share one m_item, so a change reported by one view counts for the others too.
            view->SetViewKind(itemType);
            view->SetViewObject(m_item, nullptr);
        }
        return view;
    }
    // Reads the text the window shows, not the document's title, so a title that never reached the
    // window would be noticed.
    CString Title(CQDView* view)
    {
        CString shown;
        view->GetWindowText(shown);
        return shown;
    }

    CMultiDocTemplate* m_mdi = nullptr;
    CTiFileItem* m_item = nullptr;
};

} // namespace DocumentViewTest_ns

TEST_F(MdiViewSuite, TitlesCarryTheItemTypeName)
{
    // Kind 22 adds "[MainFrame]" to the title, while kind 21, opened further down, shows the bare
    // file name.
    BaseTestMdiView* frameView = OpenItem(22);
    ASSERT_NE(frameView, nullptr);
    EXPECT_EQ(Title(frameView).ToUtf8(), "app.jadl [MainFrame]");
    frameView->dirty = TRUE;
    EXPECT_TRUE(frameView->IsModified()) << "the file item asks its linked views";
    // Setting dirty tells nobody. This message makes the view ask again, and the star goes behind
    // the type name.
    frameView->SendMessage(CQDView::kMsgFileItemChanged);
    EXPECT_EQ(Title(frameView).ToUtf8(), "app.jadl [MainFrame] *");

    BaseTestMdiView* application = OpenItem(21);
    ASSERT_NE(application, nullptr);
    // Both views share the file item, so a frame view left dirty would put a star on the
    // application's title as well.
    frameView->dirty = FALSE;
    application->UpdateTitle();
    EXPECT_EQ(Title(application).ToUtf8(), "app.jadl") << "no type name";
    EXPECT_NE(frameView, application) << "two views of one file stay open";
}

TEST_F(MdiViewSuite, TwoItemsOfOneFileAreFoundByType)
{
    BaseTestMdiView* frameView = OpenItem(22);
    BaseTestMdiView* menus = OpenItem(30);
    ASSERT_TRUE(frameView && menus);
    // The path is given in capitals and still matches, so the type alone decides between the two
    // views. The manager returns the frame, not the view.
    EXPECT_EQ(menus->GetParentFrame(), manager->FindViewByPath(Path("APP.JADL"), 0, 30));
    EXPECT_EQ(frameView->GetParentFrame(), manager->FindViewByPath(Path("app.jadl"), 0, 22));
}

TEST_F(MdiViewSuite, SaveQueuesTheApplicationAndFileSaveFollowsTheItem)
{
    BaseTestMdiView* view = OpenItem(22);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Enabled(view, CQDDocument::kCmdFileSave));
    // No SetModified is called: File Save is enabled because the file item finds a linked view
    // with changes.
    view->dirty = TRUE;
    EXPECT_TRUE(Enabled(view, CQDDocument::kCmdFileSave));
    host.calls.clear();
    EXPECT_TRUE(view->SaveToFile(Path("app.jadl"), TRUE));
    // The save hands the item to the host and queues its application instead of writing text
    // itself. That is why no lock calls appear in the list.
    EXPECT_EQ(host.calls, (Calls{"save item", "queue " + Path("app.jadl").ToUtf8() + " 0 1", "recovery"}));
}

TEST_F(MdiViewSuite, AModifiedViewClosesWithoutAQuestionAndKeepsTheLock)
{
    BaseTestMdiView* kept = OpenItem(22);
    BaseTestMdiView* released = OpenItem(30);
    ASSERT_TRUE(kept && released);
    const std::string path = Path("app.jadl").ToUtf8();

    kept->dirty = TRUE;
    host.calls.clear();
    Command(kept, CQDDocument::kCmdFileClose);
    EXPECT_TRUE(plat::headless::MessageBoxesShown().empty()) << "no question";
    EXPECT_EQ(1, manager->GetFrameCount());
    // No "lock ... 1" is recorded, as letting go would open the file to others while the item
    // still has unsaved changes. No "timer off" either, since the second view is still there.
    EXPECT_EQ(host.calls, (Calls{"delete copy"})) << "the file item's changes keep the lock";

    // The view went with its frame, so the pointer is cleared to rule out a later use.
    kept = nullptr;
    host.calls.clear();
    Command(released, CQDDocument::kCmdFileClose);
    // The remaining view has no changes, so its close lets go of the lock, and as the last view it
    // stops the timer.
    EXPECT_EQ(host.calls, (Calls{"lock " + path + " 1", "delete copy", "timer off"}));
}

// The form design view as the bases find it, by its class's name: the
// real one, without its child windows, writing a fixed text.
class FormViewDouble : public CFormDesignView {
    LUM_DECLARE_DYNCREATE(FormViewDouble)
public:
    // Left empty so that the view comes up without its child windows.
    void InitControls() override {}
    // A fixed text that differs from the "old" on disk, so the file's content tells whether a save
    // went through.
    BOOL GetText(Cy_XString& out) override
    {
        out = Cy_XString(u"new text");
        return TRUE;
    }
    BOOL WriteFile(const Cy_XString& path, const Cy_XString& body) override
    {
        std::ofstream(path.GetString(), std::ios::binary) << body.GetString();
        return TRUE;
    }
    BOOL CanSaveForm() override { return agrees; }
    // The document's road to the save is tested here; the form's own
    // writing is the form view's tests'.
    BOOL SaveToFile(const CString& path, BOOL replace) override { return CQDView::SaveToFile(path, replace); }
    // Stands for the form's own verdict on a save. It agrees by default, so a test has to ask for
    // the refusal.
    BOOL agrees = TRUE;
};
LUM_IMPLEMENT_DYNCREATE(FormViewDouble, CFormDesignView)

namespace DocumentViewTest_ns {

class FormViewSuite : public DocumentViewSuite {
protected:
    void SetUp() override
    {
        DocumentViewSuite::SetUp();
        // A third template next to the text one. Files ending in .jfdl open with the form view
        // double.
        m_form = new CQDDocTemplate(129, LUM_RUNTIME_CLASS(CQDDocument), LUM_RUNTIME_CLASS(CQDFrameWnd),
                                    LUM_RUNTIME_CLASS(FormViewDouble), host);
        m_form->m_strDocStrings = u"\nQDS_Form\nQDStudio Form\nQDStudio Form Files (*.jfdl)\n.jfdl\n"
                                  u"QDS_Form.Document\nQDS_Form.Document";
        app->AddDocTemplate(m_form);
    }
    void TearDown() override
    {
        // The order matters: the views let go of the item first, then the item is released, and
        // the XML that its node belongs to is freed last. Both pointers are still null when a test
        // never got to OpenForm.
        app->CloseAllDocuments(TRUE);
        if (m_item != nullptr)
            m_item->Release();
        if (m_xml != nullptr)
            xmlFreeDoc(m_xml);
        DocumentViewSuite::TearDown();
    }
    // A form whose node sits under an element of the name and version.
    FormViewDouble* OpenForm(const char* parent, const char* version)
    {
        // For "FDL" and "1.2" this gives <FDL version="1.2"><Form/></FDL>. Call it once per test,
        // since m_xml and m_item are overwritten and TearDown frees just the last pair.
        const std::string xml = std::string("<") + parent + " version=\"" + version + "\"><Form/></" + parent + ">";
        m_xml = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, nullptr, 0);
        // The item gets the inner Form element, so the version has to be looked up on its parent.
        m_item = new CTiFileItem(xmlDocGetRootElement(m_xml)->children, nullptr, nullptr, "f", 2, nullptr, nullptr, 0);
        m_item->AddRef();
        // Set before the open, so that the item is there as soon as the host is asked for it.
        host.fileItem = m_item;
        std::ofstream(m_root / "f.jfdl") << "old";
        auto* document = dynamic_cast<CQDDocument*>(m_form->OpenDocumentFile(Path("f.jfdl").GetString()));
        auto* view = document != nullptr ? dynamic_cast<FormViewDouble*>(document->GetView()) : nullptr;
        // A made-up handle that points at nothing and must not be dereferenced. The form counts as
        // bound to a tree item, unlike the text views with their null.
        if (view != nullptr)
            view->AttachTreeItem(reinterpret_cast<HTREEITEM>(1));
        // Drops what the open recorded, so the tests see only the calls of their own saves.
        host.calls.clear();
        return view;
    }

    CMultiDocTemplate* m_form = nullptr;
    CTiFileItem* m_item = nullptr;
    xmlDoc* m_xml = nullptr;
};

} // namespace DocumentViewTest_ns

TEST_F(FormViewSuite, AnOldFormAsksBeforeItIsSaved)
{
    // Version 1.2 counts as old and brings up the question, while the 1.4 used in the next test
    // saves without one.
    FormViewDouble* view = OpenForm("FDL", "1.2");
    ASSERT_NE(view, nullptr);
    plat::headless::AnswerMessageBox(IDNO);
    // A No makes DoSave return FALSE before anything is written, so the old text survives.
    EXPECT_FALSE(view->GetDocument()->DoSave(Path("f.jfdl").GetString(), TRUE));
    EXPECT_EQ(Read("f.jfdl"), "old");
    auto boxes = plat::headless::MessageBoxesShown();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(u"Warning", boxes[0].caption);
    EXPECT_EQ(52u, boxes[0].type);
    // Only the path is looked for, so the rest of the wording may change without breaking the
    // test.
    EXPECT_NE(std::u16string::npos, boxes[0].text.find(Path("f.jfdl").str()));

    plat::headless::AnswerMessageBox(IDYES);
    EXPECT_TRUE(view->GetDocument()->DoSave(Path("f.jfdl").GetString(), TRUE));
    EXPECT_EQ(Read("f.jfdl"), "new text");
    // Calling back() on an empty vector is undefined, so the test stops here if nothing was
    // recorded.
    ASSERT_FALSE(host.calls.empty());
    EXPECT_EQ(host.calls.back(), "refresh");
}

TEST_F(FormViewSuite, TheFormsOwnCheckCanRefuseFileSave)
{
    FormViewDouble* view = OpenForm("FDL", "1.4");
    ASSERT_NE(view, nullptr);
    view->agrees = FALSE;
    // The form is asked before the lock is let go, so a refusal leaves no host call behind, not
    // even the first step of a save.
    Command(view, CQDDocument::kCmdFileSave);
    EXPECT_EQ(Read("f.jfdl"), "old");
    EXPECT_TRUE(host.calls.empty()) << "nothing saved, nothing generated";
    view->agrees = TRUE;
    Command(view, CQDDocument::kCmdFileSave);
    EXPECT_EQ(Read("f.jfdl"), "new text");
    EXPECT_TRUE(plat::headless::MessageBoxesShown().empty()) << "a current form saves silently";
}

TEST_F(FormViewSuite, AFormsFrameTriesTheMainAcceleratorsFirst)
{
    FormViewDouble* form = OpenForm("FDL", "1.4");
    ASSERT_NE(form, nullptr);
    MSG key{};
    key.hwnd = form->GetSafeHwnd();
    key.message = WM_KEYDOWN;
    // TRUE means the key was used up by the main accelerators and goes no further. The counter
    // shows that they were tried once.
    EXPECT_TRUE(form->GetParentFrame()->PreTranslateMessage(&key));
    EXPECT_EQ(1, host.acceleratorTries);

    BaseTestView* text = Open("a.txt");
    ASSERT_NE(text, nullptr);
    // The same message is passed on, still carrying the form's window handle. What decides is the
    // view inside the frame, not the window the key was meant for.
    text->GetParentFrame()->PreTranslateMessage(&key);
    EXPECT_EQ(1, host.acceleratorTries) << "other views' frames do not";
}

namespace DocumentViewTest_ns {

// An item object that writes a set property into its element and records
// the call's undo, area and pseudo state.
class EditedObject : public CTiObject {
public:
    explicit EditedObject(xmlNode* node) : CTiObject(node, nullptr, nullptr, "button", 23, nullptr, 0) {}
    // Writes the value as a plain attribute, so GetAttrStr gives back exactly what the view passed
    // in.
    int SetProperty(const char* name, const Cy_Variant& value, CTiUndoItem* undo, int area, const char* pseudo,
                    const TiPropRow*) override
    {
        SetAttrStr(name, value.ToString().GetString());
        // Gives texts such as "url area 13 pseudo 'focused'". A null pseudo state is written as
        // '', the same as an empty one.
        record = std::string(name) + " area " + std::to_string(area) + " pseudo '" + (pseudo ? pseudo : "") + "'";
        // Kept to compare the pointer with the file item's undo item. It is not used for an undo
        // here.
        undoItem = undo;
        return 0;
    }
    std::string record;
    CTiUndoItem* undoItem = nullptr;
};

class MdiPropertyEditSuite : public MdiViewSuite {
protected:
    void SetUp() override
    {
        MdiViewSuite::SetUp();
        auto* file = new CTiFile;
        // File names are made relative to this path's folder: /prj/img/a.png becomes img/a.png. It
        // is unrelated to the app.jadl that lies in the scene's folder.
        file->SetPath("/prj/app.jadl");
        m_item->SetFile(file);
        // 9 is the length of "<Button/>" without the closing null character.
        m_xml = xmlReadMemory("<Button/>", 9, nullptr, nullptr, 0);
        m_object = new EditedObject(xmlDocGetRootElement(m_xml));
        m_object->AddRef();
    }
    void TearDown() override
    {
        // The views are closed first, as they still point at the object. The object is released
        // before the XML, because its element lives there.
        MdiViewSuite::TearDown();
        m_object->Release();
        xmlFreeDoc(m_xml);
    }
    static LRESULT Edit(CQDView* view, CTiPropGridItem* row)
    {
        // The row travels as a bare pointer. SendMessage returns after the handler has run, so a
        // row on the caller's stack lives long enough.
        return view->SendMessage(CQDMDIView::kMsgPropertyEdited, 0, reinterpret_cast<LPARAM>(row));
    }

    xmlDocPtr m_xml = nullptr;
    EditedObject* m_object = nullptr;
};

} // namespace DocumentViewTest_ns

TEST_F(MdiPropertyEditSuite, NothingChangesWithoutARowObjectOrFileItem)
{
    BaseTestMdiView* view = OpenItem(22);
    ASSERT_NE(view, nullptr);
    CTiPropGridItem row(CString(u"text"), u"hello");
    // A missing row is answered with -1, whereas a missing object or file item gives 0 and simply
    // changes nothing.
    EXPECT_EQ(-1, Edit(view, nullptr));
    EXPECT_EQ(0, Edit(view, &row)) << "no selected object";
    // The object is selected before the file item is taken away, so the second edit fails for want
    // of the item alone.
    view->selected = m_object;
    view->SetViewObject(nullptr, nullptr);
    EXPECT_EQ(0, Edit(view, &row)) << "no file item";
    EXPECT_TRUE(m_object->record.empty());
    EXPECT_TRUE(view->changed.empty());
}

TEST_F(MdiPropertyEditSuite, RowsAreSetOnTheSelectedObject)
{
    struct Case {
        int itemType;
        int editType;
        const char16_t* value;
        int status;
        const char* stored;
        const char* record;
    };
    // The area follows the view's kind: 22 gives 13 and 30 gives 30. Status 12 turns into
    // 'focused' for kind 22 but is ignored for kind 30. A path is shortened only for the file name
    // edit type, and one that is already relative stays as it is.
    const Case cases[] = {
        {22, CY_VTFILENAME, u"/prj/img/a.png", 12, "img/a.png", "url area 13 pseudo 'focused'"},
        {22, 1, u"/prj/img/a.png", 0, "/prj/img/a.png", "url area 13 pseudo ''"},
        {30, CY_VTFILENAME, u"/prj/img/a.png", 12, "img/a.png", "url area 30 pseudo ''"},
        {30, CY_VTFILENAME, u"img/b.png", 0, "img/b.png", "url area 30 pseudo ''"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        BaseTestMdiView* view = OpenItem(c.itemType);
        ASSERT_NE(view, nullptr);
        view->selected = m_object;
        // The status comes from the host at the time of the edit, so it has to be in place before
        // the message is sent.
        host.selectedStatus = c.status;
        CTiPropGridItem row(CString(u"url"), c.value);
        row.SetEditType(c.editType);
        // One object serves all the cases, so the record is emptied to keep an earlier case from
        // passing for this one.
        m_object->record.clear();
        EXPECT_EQ(0, Edit(view, &row));
        // The view writes the shortened path back into the row. Otherwise the grid would go on
        // showing /prj/img/a.png while img/a.png is stored.
        EXPECT_EQ(row.GetValue().ToUtf8(), c.stored) << "the row shows what was stored";
        EXPECT_EQ(m_object->GetAttrStr("url").GetString(), std::string(c.stored));
        EXPECT_EQ(m_object->record, c.record);
        // The change is entered in the file item's own undo item, so it belongs to the same
        // history as the file's other edits.
        EXPECT_EQ(m_object->undoItem, m_item->GetUndoItem());
        EXPECT_EQ(view->changed, (std::vector<CTiObject*>{m_object})) << "told once";
        // Takes the view down with its frame, so the next case starts without it.
        view->GetParentFrame()->DestroyWindow();
    }
}
