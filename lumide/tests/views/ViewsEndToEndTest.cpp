// The document views headless from the shell's open road to the last
// close, over the views' real host (the file lock manager's locks, the
// project model's recovery timer, the frame's generation queue and MDI
// tabs): the generator's fixture project gives a form on the form
// template, its script on the text template, and the MainFrame and menu
// items of its application definition on two item templates; each is
// edited (" *" in its title and its tab), the application definition is
// saved, and every view is closed with the question answered by script.
// Afterwards no lock is held, the recovery timer is off and every file
// holds exactly the bytes expected (the mark EF BB BF and the document).
//
// On the GTK back end the same form is saved by Ctrl+S and closed with the
// question's No clicked, both as real X input through xdotool (skipped
// without a display and xdotool).
#include "tests/app/StudioScene.h"
#include "tests/open/OpenRecording.h"
#include "lumide/tests/views/doubles/ScriptRoad.h"
#include "tests/controls/ControlScenes.h"

#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumide/app/StudioTemplates.h"
#include "lumide/assembly/RecoveryAssembly.h"
#include "lumide/assembly/ViewAssembly.h"
#include "lumide/images/CQDImageListArray.h"
#include "lumide/project/CQDFileLockManager.h"
#include "lumide/project/model/recovery/AutoRecovery.h"
#include "lumide/views/base/CQDDocument.h"
#include "lumide/views/base/CQDMDIView.h"
#include "lumide/views/base/CQDView.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/dialog/MessageBoxFace.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WindowBackend.h"

#include <libxml/tree.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <iterator>
#include <map>

namespace ViewsEndToEndTest_ns {

namespace fs = std::filesystem;
using namespace studio_scene;
using namespace open_recording;

constexpr const char* kMark = "\xEF\xBB\xBF";

std::string Bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The view's file as text, without the mark.
std::string FileText(const CQDView& view)
{
    std::string text = Bytes(view.GetFilePath().ToUtf8());
    if (text.rfind(kMark, 0) == 0)
        text.erase(0, 3);
    return text;
}

// A document view over its file's text, as the form and text views keep
// theirs in an editor: loaded as it is bound, written whole with the mark.
class EndToEndTextView : public CQDView {
    LUM_DECLARE_DYNCREATE(EndToEndTextView)
public:
    void InitialiseView(const QDViewOpenArgs& args) override
    {
        CQDView::InitialiseView(args);
        m_text = FileText(*this);
        AttachTreeItem(args.item);
    }
    BOOL GetText(Cy_XString& out) override
    {
        out = Cy_XString(m_text.c_str());
        return TRUE;
    }
    BOOL WriteFile(const Cy_XString& path, const Cy_XString& text) override
    {
        return CTiFile::ReplaceFile(path.GetString(), text) == 0;
    }
    void Edit(const std::string& text)
    {
        m_text = text;
        SetModified(TRUE);
    }

private:
    std::string m_text;
};
LUM_IMPLEMENT_DYNCREATE(EndToEndTextView, CQDView)

// The text template's view, holding the script editor panel: its text
// loaded from the file as it is bound, edited by typing into the panel's
// editor.
class EndToEndScriptView : public lumide::views::tests::ScriptTextView {
    LUM_DECLARE_DYNCREATE(EndToEndScriptView)
public:
    void InitialiseView(const QDViewOpenArgs& args) override
    {
        CQDView::InitialiseView(args);
        editor.SetTextUtf8(FileText(*this));
        SetModified(FALSE);
        AttachTreeItem(args.item);
    }
};
LUM_IMPLEMENT_DYNCREATE(EndToEndScriptView, lumide::views::tests::ScriptTextView)

// The item templates' view: bound to the shared file item and its object.
class EndToEndItemView : public CQDMDIView {
    LUM_DECLARE_DYNCREATE(EndToEndItemView)
public:
    void InitialiseView(const QDViewOpenArgs& args) override
    {
        CQDView::InitialiseView(args);
        SetViewObject(args.fileItem, args.object);
    }
};
LUM_IMPLEMENT_DYNCREATE(EndToEndItemView, CQDMDIView)

// The generate manager as the frame's saves reach it.
class RecordingGenerate : public lumide::ShellGeneratePort {
public:
    void AddPendingTarget(const CString& path, int kind, int definition) override
    {
        calls.push_back("queue " + path.ToUtf8() + " " + std::to_string(kind) + " " + std::to_string(definition));
    }
    void GeneratePendingTargets() override { calls.push_back("generate"); }
    std::vector<std::string> calls;
};

// The project explorer's items of the fixture: the form, the application
// definition with its real file item, and its MainFrame and menu objects.
class FixturePort : public RecordingOpenPort {
public:
    CTiFileItem* GetItemFile(HTREEITEM item) override
    {
        return item == application ? applicationFile : RecordingOpenPort::GetItemFile(item);
    }
    HTREEITEM GetObjectItem(CTiObject* object) override
    {
        auto at = objects.find(object);
        return at != objects.end() ? at->second : nullptr;
    }
    HTREEITEM GetFileItemTreeItem(CTiFileItem* file) override
    {
        return file == applicationFile ? application : RecordingOpenPort::GetFileItemTreeItem(file);
    }

    HTREEITEM application = nullptr;
    CTiFileItem* applicationFile = nullptr;
    std::map<CTiObject*, HTREEITEM> objects;
};

class ViewsEndToEnd : public StudioScene {
protected:
    void SetUp() override
    {
        recoverySite = &lumide::AutoRecoverySite();
        viewHost = &lumide::AssembledViewHost();
        StudioScene::SetUp();
        lumide::SetTemplateViewClass(129, LUM_RUNTIME_CLASS(EndToEndTextView));
        lumide::SetTemplateViewClass(186, LUM_RUNTIME_CLASS(EndToEndScriptView));
        lumide::SetTemplateViewClass(134, LUM_RUNTIME_CLASS(EndToEndItemView));
        lumide::SetTemplateViewClass(135, LUM_RUNTIME_CLASS(EndToEndItemView));
    }
    void TearDown() override
    {
        if (app != nullptr)
            app->CloseAllDocuments(TRUE);
        StudioScene::TearDown();
        for (UINT id : {129u, 186u, 134u, 135u})
            lumide::SetTemplateViewClass(id, nullptr);
        for (CTiObject* object : {m_mainFrame, m_menu})
            if (object != nullptr)
                object->Release();
        if (m_application != nullptr)
            m_application->Release();
        lumide::project::SetAutoRecoveryTimerWindow(nullptr);
        CQDFileLockManager::GetInstance()->ReleaseAll();
    }
    // The application definition's file item and its two objects, on the
    // Application element, in the port's tree.
    void LoadApplication(const std::string& adl)
    {
        m_application = new CTiFileItem(nullptr, nullptr, nullptr, "app", 21, nullptr, nullptr, 0);
        m_application->AddRef();
        ASSERT_EQ(1, m_application->Open(Cy_XString(adl.c_str()), 0));
        _xmlNode* element = m_application->GetDocument()->GetRootNode()->children;
        while (element != nullptr && std::string(reinterpret_cast<const char*>(element->name)) != "Application")
            element = element->next;
        ASSERT_NE(element, nullptr);
        m_mainFrame = new CTiObject(element, nullptr, nullptr, "MainFrame", 22, nullptr, 0);
        m_menu = new CTiObject(element, nullptr, nullptr, "ApplicationMenu", 30, nullptr, 0);
        m_mainFrame->AddRef();
        m_menu->AddRef();
        port.application = port.AddItem(lumide::kItemApplication, adl);
        port.applicationFile = m_application;
        port.objects[m_mainFrame] = port.AddItem(22, adl, port.application);
        port.objects[m_menu] = port.AddItem(30, adl, port.application);
    }
    // An edit of the shared item, recorded in its undo list as the item
    // views record theirs; the linked views hear of it (1501).
    void EditApplication()
    {
        m_application->GetUndoItem()->Add(13, __qd_action_basic(3), Cy_XString("app"), Cy_XString("themeid"),
                                          Cy_XString("missing.jtheme"), Cy_XString("edited.jtheme"), 0);
        m_mainFrame->SetAttrStr("themeid", "edited.jtheme");
        m_application->OnUndoPoint();
        TellItemViews();
    }
    void TellItemViews()
    {
        for (int i = 0; i < m_application->GetLinkedViewCount(); ++i)
            m_application->GetLinkedView(i)->SendMessage(CQDView::kMsgFileItemChanged);
    }
    static CString Title(CQDView* view)
    {
        CString shown;
        view->GetWindowText(shown);
        return shown;
    }
    CString TabCaption(CQDView* view)
    {
        CXTPTabClientWnd& tabs = Frame()->m_wndTabClient;
        for (int i = 0; i < tabs.GetItemCount(); ++i)
            if (tabs.GetItemFrame(i) == view->GetParentFrame())
                return tabs.GetItemCaption(i);
        return CString(u"(no tab)");
    }
    static void Command(CQDView* view, UINT id) { view->GetDocument()->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    // The form of the fixture opened through the shell's road.
    EndToEndTextView* OpenForm(std::string* path)
    {
        const fs::path fixture = fs::path(Folder("project"));
        fs::copy(LUM_EMIT_FIXTURES "/project", fixture, fs::copy_options::recursive);
        *path = (fixture / "Base/form1.jfdl").string();
        if (!Start({(fixture / "app.jadl").string()}))
            return nullptr;
        Frame()->SetOpenPort(&port);
        port.AddItem(lumide::kItemForm, *path);
        if (!Frame()->OpenFile(Cy_XString(path->c_str()), nullptr))
            return nullptr;
        return dynamic_cast<EndToEndTextView*>(Frame()->m_viewManager.GetViewAt(0));
    }
    // The loop for about `milliseconds` of real time, each message through
    // the application's translation first, as its own loop takes them.
    void PumpFor(int milliseconds)
    {
        constexpr UINT_PTR kStop = 4244;
        HWND frame = Frame()->GetSafeHwnd();
        ::SetTimer(frame, kStop, static_cast<UINT>(milliseconds), nullptr);
        MSG msg{};
        while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
            if (msg.message == WM_TIMER && msg.hwnd == frame && msg.wParam == kStop)
                break;
            if (!app->PreTranslateMessage(&msg)) {
                ::TranslateMessage(&msg);
                ::DispatchMessageW(&msg);
            }
        }
        ::KillTimer(frame, kStop);
    }
    // One xdotool step beside the loop, which takes what the display sends.
    void XInput(const std::string& step)
    {
        const std::string command = "xdotool " + step;
        std::thread driver([command] { (void)std::system(command.c_str()); });
        PumpFor(500);
        driver.join();
        PumpFor(200);
    }

    // The fixture's script opened through the shell's road in a frame of
    // the display's size, and the script panel's road walked in it; after
    // the last close no lock is held and the recovery timer is off.
    void WalkTheScriptRoad(lumide::views::tests::RoadDriver& input, UINT tick)
    {
        const fs::path fixture = fs::path(Folder("project"));
        fs::copy(LUM_EMIT_FIXTURES "/project", fixture, fs::copy_options::recursive);
        const fs::path script = fixture / "Base/script1.jjs";
        ASSERT_TRUE(Start({(fixture / "app.jadl").string()}));
        CMainFrame* frame = Frame();
        frame->SetOpenPort(&port);
        frame->MoveWindow(0, 0, 1280, 800);
        frame->ShowWindow(SW_SHOW);
        ASSERT_TRUE(frame->OpenFile(Cy_XString(script.c_str()), nullptr));
        lumide::views::tests::ScriptRoadPlace place;
        auto* view = dynamic_cast<EndToEndScriptView*>(frame->m_viewManager.GetViewAt(0));
        ASSERT_NE(view, nullptr);
        place.view = view;
        place.editor = &view->editor;
        place.panel = &view->panel;
        if (input.Headless()) {
            Pump();
        } else {
            PumpFor(600);
            // Without a window manager the keys go to the window under the
            // pointer.
            RECT r{};
            view->editor.GetWindowRect(&r);
            XInput("mousemove " + std::to_string((r.left + r.right) / 2) + " " + std::to_string((r.top + r.bottom) / 2));
        }
        place.timerWindow = frame->GetSafeHwnd();
        place.file = script;
        place.title = "script1.jjs";
        place.pictures = "../views/shell-road";
        // The list's popup and the panel in its document frame are both
        // held to their headless pictures as presented.
        place.presented = true;
        place.frameCount = [frame] { return frame->m_viewManager.GetFrameCount(); };
        place.closed = [] {
            EXPECT_EQ(0, CQDFileLockManager::GetInstance()->GetCount()) << "no lock left";
            EXPECT_FALSE(lumide::project::IsAutoRecoveryTimerRunning());
        };
        RunScriptRoad(input, place, tick);
    }

    FixturePort port;
    RecordingGenerate generate;
    CTiFileItem* m_application = nullptr;
    CTiObject* m_mainFrame = nullptr;
    CTiObject* m_menu = nullptr;
};

} // namespace ViewsEndToEndTest_ns

using namespace ViewsEndToEndTest_ns;

TEST_F(ViewsEndToEnd, OpenEditSaveAndCloseTheFixturesViews)
{
    const fs::path fixture = fs::path(Folder("project"));
    fs::copy(LUM_EMIT_FIXTURES "/project", fixture, fs::copy_options::recursive);
    const std::string adl = (fixture / "app.jadl").string();
    const std::string form = (fixture / "Base/form1.jfdl").string();
    const std::string script = (fixture / "Base/script1.jjs").string();
    const std::string scriptBytes = Bytes(script);
    ASSERT_TRUE(Start({adl}));
    CMainFrame* frame = Frame();
    frame->SetOpenPort(&port);
    frame->SetGeneratePort(&generate);
    port.AddItem(lumide::kItemForm, form);
    LoadApplication(adl);

    ASSERT_TRUE(frame->OpenFile(Cy_XString(form.c_str()), nullptr));
    ASSERT_TRUE(frame->OpenFile(Cy_XString(script.c_str()), nullptr));
    auto* formView = dynamic_cast<EndToEndTextView*>(frame->m_viewManager.GetViewAt(0));
    auto* scriptView = dynamic_cast<EndToEndScriptView*>(frame->m_viewManager.GetViewAt(1));
    auto* frameView = dynamic_cast<EndToEndItemView*>(frame->OpenAdlFrameView(m_mainFrame));
    auto* menuView = dynamic_cast<EndToEndItemView*>(frame->OpenAdlMenuView(m_menu));
    ASSERT_TRUE(formView && scriptView && frameView && menuView);
    EXPECT_FALSE(scriptView->IsKindOf(LUM_RUNTIME_CLASS(EndToEndItemView)));
    EXPECT_TRUE(::IsWindowVisible(scriptView->panel.GetSafeHwnd())) << "the text view holds the script panel";
    EXPECT_EQ(4, frame->m_viewManager.GetFrameCount());
    EXPECT_EQ(frame->m_viewManager.FindViewByPath(CString::FromUtf8(adl), 0, 30), menuView->GetParentFrame());
    EXPECT_EQ(3, CQDFileLockManager::GetInstance()->GetCount()) << "the form, the script and the definition";
    EXPECT_FALSE(formView->IsReadOnly());
    EXPECT_TRUE(lumide::project::IsAutoRecoveryTimerRunning());
    // An item's frame shows its type's icon of the project tree's list.
    for (CQDView* view : {static_cast<CQDView*>(frameView), static_cast<CQDView*>(menuView)}) {
        HICON icon = GetImageListArray()->GetImageIndex(2, view->GetItemType());
        ASSERT_NE(icon, nullptr) << view->GetItemType();
        EXPECT_EQ(view->GetParentFrame()->GetIcon(TRUE), icon);
        EXPECT_EQ(view->GetParentFrame()->GetIcon(FALSE), icon);
    }

    formView->Edit("<FDL version=\"1.4\"/>");
    // The script is typed into its panel's editor.
    scriptView->editor.SetCurrentPos(scriptView->editor.GetLength());
    scriptView->editor.SetFocus();
    lumide::views::tests::HeadlessRoadDriver().Type("function f() {}");
    Pump();
    EXPECT_EQ(scriptView->editor.GetTextUtf8(), scriptBytes + "function f() {}");
    EditApplication();
    const std::pair<CQDView*, const char*> titles[] = {
        {formView, "form1.jfdl *"},
        {scriptView, "script1.jjs *"},
        {frameView, "app.jadl [MainFrame] *"},
        {menuView, "app.jadl [ApplicationMenu] *"},
    };
    frame->m_wndTabClient.Refresh();
    for (const auto& [view, title] : titles) {
        EXPECT_EQ(Title(view).ToUtf8(), title);
        EXPECT_EQ(TabCaption(view).ToUtf8(), title);
    }

    // File Save on the MainFrame's view saves the shared item and queues
    // the application for generation.
    Command(frameView, CQDDocument::kCmdFileSave);
    Cy_XString saved;
    ASSERT_TRUE(SaveDOM(m_application->GetDocument(), saved));
    EXPECT_EQ(Bytes(adl), kMark + std::string(saved.GetString()));
    EXPECT_NE(Bytes(adl).find("edited.jtheme"), std::string::npos);
    EXPECT_EQ(generate.calls, (std::vector<std::string>{"queue " + adl + " 0 1", "generate"}));
    TellItemViews();
    EXPECT_EQ(Title(menuView).ToUtf8(), "app.jadl [ApplicationMenu]") << "the shared item is saved";

    // The form is saved through the question, the script closed without.
    plat::headless::AnswerMessageBox(IDYES);
    Command(formView, CQDDocument::kCmdFileClose);
    plat::headless::AnswerMessageBox(IDNO);
    Command(scriptView, CQDDocument::kCmdFileClose);
    Command(frameView, CQDDocument::kCmdFileClose);
    Command(menuView, CQDDocument::kCmdFileClose);
    const auto boxes = plat::headless::MessageBoxesShown();
    ASSERT_EQ(2u, boxes.size()) << "the two modified documents asked";
    EXPECT_EQ(CString(boxes[0].text.c_str()).ToUtf8(), "Save changes to \"" + form + "\"?");
    EXPECT_EQ(CString(boxes[1].text.c_str()).ToUtf8(), "Save changes to \"" + script + "\"?");
    EXPECT_EQ(0, frame->m_viewManager.GetFrameCount());
    EXPECT_EQ(0, CQDFileLockManager::GetInstance()->GetCount()) << "no lock left";
    EXPECT_FALSE(lumide::project::IsAutoRecoveryTimerRunning());
    EXPECT_EQ(Bytes(form), kMark + std::string("<FDL version=\"1.4\"/>"));
    EXPECT_EQ(Bytes(script), scriptBytes) << "No wrote nothing";
}

namespace ViewsEndToEndTest_ns {

// Clicks a button of the question box once it shows: the frame's timer
// runs inside the box's loop, finds the box and its button, and has
// xdotool click the button's middle. A click that never lands cancels the
// box after ten seconds, so the test fails rather than waits for ever.
struct BoxClicker {
    static constexpr UINT_PTR kTimer = 0x7A11;
    static inline int s_button = 0;
    static inline int s_ticksAfterClick = 0;
    static inline std::thread s_driver;
    static void Tick(HWND window, UINT, UINT_PTR, DWORD)
    {
        HWND box = ::FindWindowW(nullptr, u"Confirm");
        if (box == nullptr || !::IsWindowVisible(box))
            return;
        if (s_driver.joinable()) {
            if (++s_ticksAfterClick == 100) {
                ::KillTimer(window, kTimer);
                ::PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
            }
            return;
        }
        HWND button = ::GetDlgItem(box, s_button);
        RECT place{};
        if (button == nullptr || !::GetWindowRect(button, &place))
            return;
        const std::string command = "xdotool mousemove " + std::to_string((place.left + place.right) / 2) + " " +
                                    std::to_string((place.top + place.bottom) / 2) + " click 1";
        s_driver = std::thread([command] { (void)std::system(command.c_str()); });
    }
};

} // namespace ViewsEndToEndTest_ns

TEST_F(ViewsEndToEnd, TheSameStepsByXInputOnTheDisplay)
{
    if (std::string(plat::CurrentWindowBackend().Name()) == "headless" || !std::getenv("DISPLAY") ||
        std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs the GTK back end on a display and xdotool";
    // The program's boxes have the framework's drawn face (main.cpp).
    lummfc::InstallMessageBoxFace();
    struct FaceGoes {
        ~FaceGoes() { lummfc::RemoveMessageBoxFace(); }
    } faceGoes;
    std::string form;
    EndToEndTextView* view = OpenForm(&form);
    ASSERT_NE(view, nullptr);
    CMainFrame* frame = Frame();
    frame->MoveWindow(0, 0, 1280, 800);
    frame->ShowWindow(SW_SHOW);
    PumpFor(600);
    view->SetFocus();
    RECT place{};
    view->GetWindowRect(&place);
    // Without a window manager the keys go to the window under the pointer.
    XInput("mousemove " + std::to_string((place.left + place.right) / 2) + " " +
           std::to_string((place.top + place.bottom) / 2));

    view->Edit("<FDL version=\"1.4\"/>");
    XInput("key ctrl+s");
    EXPECT_EQ(Bytes(form), kMark + std::string("<FDL version=\"1.4\"/>")) << "Ctrl+S saved the form";
    EXPECT_FALSE(view->IsModified());

    view->Edit("<FDL version=\"1.5\"/>");
    BoxClicker::s_button = IDNO;
    ::SetTimer(frame->GetSafeHwnd(), BoxClicker::kTimer, 100, &BoxClicker::Tick);
    Command(view, CQDDocument::kCmdFileClose);
    ::KillTimer(frame->GetSafeHwnd(), BoxClicker::kTimer);
    ASSERT_TRUE(BoxClicker::s_driver.joinable()) << "the question showed";
    BoxClicker::s_driver.join();
    PumpFor(200);
    EXPECT_EQ(0, frame->m_viewManager.GetFrameCount()) << "No closed the form";
    EXPECT_EQ(Bytes(form), kMark + std::string("<FDL version=\"1.4\"/>")) << "and wrote nothing";
    EXPECT_EQ(0, CQDFileLockManager::GetInstance()->GetCount());
}

TEST_F(ViewsEndToEnd, TheScriptPanelsRoadInTheShellByInjectedInput)
{
    if (controlscenes::OnDisplay())
        GTEST_SKIP() << "the headless road";
    lumide::views::tests::HeadlessRoadDriver input;
    WalkTheScriptRoad(input, 40);
}

TEST_F(ViewsEndToEnd, TheSameStepsByXInputOnTheScriptPanel)
{
    if (!controlscenes::CanDriveXInput())
        GTEST_SKIP() << "needs the GTK back end on a display and xdotool";
    lummfc::InstallMessageBoxFace();
    struct FaceGoes {
        ~FaceGoes() { lummfc::RemoveMessageBoxFace(); }
    } faceGoes;
    lumide::views::tests::XRoadDriver input;
    WalkTheScriptRoad(input, 150);
}
