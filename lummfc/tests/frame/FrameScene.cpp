// The recording classes and the scene's set-up.
#include "FrameScene.h"

#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"

namespace frame_scene {

std::vector<std::string>& Log()
{
    static std::vector<std::string> log;
    return log;
}

Switches& Takes()
{
    static Switches takes;
    return takes;
}

LUM_IMPLEMENT_DYNCREATE(SceneDoc, CDocument)
LUM_BEGIN_MESSAGE_MAP(SceneDoc, CDocument)
    LUM_ON_COMMAND_EX(kSharedCommand, OnShared)
LUM_END_MESSAGE_MAP()

int SceneDoc::s_answer = 0;
std::vector<std::u16string> SceneDoc::s_saved;
std::vector<std::u16string> SceneDoc::s_opened;

BOOL SceneDoc::OnShared(UINT)
{
    if (!Takes().document)
        return FALSE;
    Log().push_back("document");
    return TRUE;
}

BOOL SceneDoc::OnOpenDocument(LPCWSTR lpszPathName)
{
    // Nothing is read: the scene's paths need not exist, but one named
    // "gone" cannot be opened.
    if (std::u16string_view(lpszPathName).find(u"gone") != std::u16string_view::npos)
        return FALSE;
    s_opened.push_back(lpszPathName);
    DeleteContents();
    SetModifiedFlag(FALSE);
    return TRUE;
}

int SceneDoc::AskToSave(const CString&)
{
    Log().push_back("asked");
    return s_answer;
}

BOOL SceneDoc::OnSaveDocument(LPCWSTR lpszPathName)
{
    s_saved.push_back(lpszPathName);
    SetModifiedFlag(FALSE);
    return TRUE;
}

LUM_IMPLEMENT_DYNCREATE(SceneView, CView)
LUM_BEGIN_MESSAGE_MAP(SceneView, CView)
    LUM_ON_COMMAND_EX(kSharedCommand, OnShared)
LUM_END_MESSAGE_MAP()

BOOL SceneView::OnShared(UINT)
{
    if (!Takes().view)
        return FALSE;
    Log().push_back("view");
    return TRUE;
}

LUM_IMPLEMENT_DYNCREATE(SceneChild, CMDIChildWnd)
LUM_BEGIN_MESSAGE_MAP(SceneChild, CMDIChildWnd)
    LUM_ON_COMMAND_EX(kSharedCommand, OnShared)
LUM_END_MESSAGE_MAP()

BOOL SceneChild::OnShared(UINT)
{
    if (!Takes().child)
        return FALSE;
    Log().push_back("child");
    return TRUE;
}

LUM_IMPLEMENT_DYNCREATE(SceneMain, CMDIFrameWnd)
LUM_BEGIN_MESSAGE_MAP(SceneMain, CMDIFrameWnd)
    LUM_ON_COMMAND_EX(kSharedCommand, OnShared)
    LUM_ON_COMMAND(32915, OnShortcut)
LUM_END_MESSAGE_MAP()

BOOL SceneMain::OnShared(UINT)
{
    if (!Takes().main)
        return FALSE;
    Log().push_back("main");
    return TRUE;
}

void SceneMain::OnShortcut()
{
    Log().push_back("shortcut");
}

LUM_BEGIN_MESSAGE_MAP(SceneApp, CWinApp)
    LUM_ON_COMMAND_EX(kSharedCommand, OnShared)
    LUM_ON_COMMAND(kAppOnlyCommand, OnAppOnly)
LUM_END_MESSAGE_MAP()

BOOL SceneApp::OnShared(UINT)
{
    if (!Takes().app)
        return FALSE;
    Log().push_back("app");
    return TRUE;
}

void SceneApp::OnAppOnly()
{
    Log().push_back("app");
}

BOOL SceneApp::OnIdle(LONG lCount)
{
    idleCounts.push_back(lCount);
    return CWinApp::OnIdle(lCount);
}

void FrameScene::SetUp()
{
    Log().clear();
    Takes() = Switches{};
    SceneDoc::s_answer = 0;
    SceneDoc::s_saved.clear();
    SceneDoc::s_opened.clear();
    app = std::make_unique<SceneApp>();
    main = new SceneMain;
    ASSERT_TRUE(main->Create(nullptr, u"Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600)));
    app->m_pMainWnd = main;
}

void FrameScene::TearDown()
{
    if (app) {
        app->CloseAllDocuments(FALSE);
        if (app->m_pMainWnd)
            app->m_pMainWnd->DestroyWindow();
    }
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
    app.reset();
    CWnd::DeleteTempMap();
    // Print jobs, dialogs' answers and the like go with the windows.
    plat::headless::ResetServices();
    plat::headless::Reset();
}

CMultiDocTemplate* FrameScene::AddTemplate(UINT id, const char16_t* docStrings)
{
    auto* templ = new CMultiDocTemplate(id, LUM_RUNTIME_CLASS(SceneDoc), LUM_RUNTIME_CLASS(SceneChild),
                                        LUM_RUNTIME_CLASS(SceneView));
    templ->m_strDocStrings = docStrings;
    app->AddDocTemplate(templ);
    return templ;
}

void FrameScene::Pump()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT)
            break;
        if (!app->PreTranslateMessage(&msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
}

RECT FrameScene::ChildRect(CWnd* child)
{
    RECT window{};
    child->GetWindowRect(&window);
    POINT origin{window.left, window.top};
    ::ScreenToClient(::GetParent(child->GetSafeHwnd()), &origin);
    return RECT{origin.x, origin.y, origin.x + window.right - window.left, origin.y + window.bottom - window.top};
}

}  // namespace frame_scene
