// The application object: start and end, the profile's recent files, the
// document templates, the command line and the shell's open requests.
#include "lummfc/app/CWinApp.h"

#include "lummfc/app/DdeCommand.h"
#include "lummfc/docview/CDocTemplate.h"
#include "lummfc/docview/CDocument.h"
#include "lummfc/frame/CAppLink.h"
#include "lummfc/frame/CFrameWnd.h"
#include "platform/debug/DebugOutput.h"
#include "platform/error/LastError.h"
#include "platform/ipc/SingleInstance.h"

#include <atomic>

namespace {

// Stored with release and loaded with acquire, so a thread that sees the pointer also sees the
// members built before the store.
std::atomic<CWinApp*> g_app{nullptr};

// The application as the frames and documents see it.
class WinAppLink : public CAppLink {
public:
    explicit WinAppLink(CWinApp& app) : m_app(app) {}
    CCmdTarget* GetAppCmdTarget() override { return &m_app; }
    CWnd* GetMainWnd() override { return m_app.GetMainWnd(); }
    void OnMainWndDestroyed(CWnd* mainWnd) override
    {
        // Other windows may report here too; only the current main window's end may quit the
        // program.
        if (m_app.m_pMainWnd != mainWnd)
            return;
        // The main window gone ends the program.
        m_app.m_pMainWnd = nullptr;
        ::PostQuitMessage(0);
    }
    BOOL SaveAllModified() override { return m_app.SaveAllModified(); }
    void CloseAllDocuments(BOOL endSession) override { m_app.CloseAllDocuments(endSession); }
    void AddToRecentFileList(const char16_t* pathName) override { m_app.AddToRecentFileList(pathName); }
    BOOL DoPromptFileName(CString& fileName, UINT titleId, DWORD flags, BOOL openFileDialog,
                          CDocTemplate* templ) override
    {
        return m_app.DoPromptFileName(fileName, titleId, flags, openFileDialog, templ);
    }
    CString GetAppName() override { return m_app.m_pszAppName; }
    BOOL GetProfileBinary(const char16_t* section, const char16_t* entry, std::vector<BYTE>& data) override
    {
        // The qualified name calls CAppProfile's own version, even if a class derived from CWinApp
        // declares the same name.
        return m_app.CAppProfile::GetProfileBinary(section, entry, data);
    }
    BOOL WriteProfileBinary(const char16_t* section, const char16_t* entry, const BYTE* data, UINT bytes) override
    {
        return m_app.CAppProfile::WriteProfileBinary(section, entry, data, bytes);
    }

private:
    CWinApp& m_app;
};

// A plain function that looks the application up at each call. With no application it answers
// FALSE, so the message goes on to normal handling.
BOOL AppPreTranslate(MSG* pMsg)
{
    CWinApp* app = AfxGetApp();
    return app ? app->PreTranslateMessage(pMsg) : FALSE;
}

}  // namespace

CWinApp* AfxGetApp()
{
    return g_app.load(std::memory_order_acquire);
}

LUM_IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

LUM_BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
    LUM_ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, OnOpenRecentFile)
    LUM_ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
    LUM_ON_COMMAND(ID_APP_EXIT, OnAppExit)
LUM_END_MESSAGE_MAP()

CWinApp::CWinApp(LPCWSTR lpszAppName) : m_pszAppName(lpszAppName), m_link(std::make_unique<WinAppLink>(*this))
{
    m_pszProfileName = m_pszAppName;
    // Published only after the members are built. The link set next holds a reference to this
    // object, so the destructor has to withdraw both.
    g_app.store(this, std::memory_order_release);
    CAppLink::Set(m_link.get());
    // Modal loops give their messages to the application too.
    LumSetPreTranslateHook(&AppPreTranslate);
}

CWinApp::~CWinApp()
{
    // The listener thread may still queue a text: it stops first.
    m_shellInstance.reset();
    // The list owns its templates from AddDocTemplate on, so they must come from new and must not
    // be deleted elsewhere.
    while (!m_templateList.IsEmpty())
        delete static_cast<CDocTemplate*>(m_templateList.RemoveHead());
    LumSetPreTranslateHook(nullptr);
    // Cleared only if this application's link is still the one set; another link stays in place.
    if (CAppLink::Get() == m_link.get())
        CAppLink::Set(nullptr);
    // The exchange needs a variable it can overwrite, hence the copy of this. It clears the global
    // pointer only while that still names this object.
    CWinApp* self = this;
    g_app.compare_exchange_strong(self, nullptr);
}

// ---- the program ----

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    // The recent files are written to the profile before the base class ends the thread.
    SaveStdProfileSettings();
    return CWinThread::ExitInstance();
}

int CWinApp::Run()
{
    // The quit message is queued before the pump starts, so the base Run finds it instead of
    // waiting for input that no window would bring.
    if (!m_pMainWnd)
        ::PostQuitMessage(0);
    return CWinThread::Run();
}

void CWinApp::SetCommandLine(int argc, const char* const* argv)
{
    std::vector<CString> arguments;
    // A null argument becomes an empty text rather than being skipped, so the later ones keep
    // their positions.
    for (int i = 0; i < argc && argv; ++i)
        arguments.push_back(CString::FromUtf8(argv[i] ? argv[i] : ""));
    SetCommandLine(std::move(arguments));
}

void CWinApp::SetCommandLine(std::vector<CString> arguments)
{
    m_arguments = std::move(arguments);
    // The program name is what follows the last separator: "/opt/bin/viewer" gives "viewer". A
    // name set earlier is kept, and then the application name is not filled in here either.
    if (!m_arguments.empty() && m_pszExeName.IsEmpty()) {
        const std::u16string& program = m_arguments.front().str();
        const size_t slash = program.find_last_of(u"\\/");
        m_pszExeName = CString(slash == std::u16string::npos ? program : program.substr(slash + 1));
        if (m_pszAppName.IsEmpty())
            m_pszAppName = m_pszExeName;
    }
}

int AfxWinMain(int argc, const char* const* argv)
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return -1;
    // The arguments come first because InitInstance may parse them, and because the names taken
    // from argv[0] feed SetRegistryKey and the shell instance name.
    app->SetCommandLine(argc, argv);
    // A failed start never enters the pump: a main window already made is destroyed, and
    // ExitInstance still runs, saving the recent files.
    if (!app->InitInstance()) {
        if (app->m_pMainWnd)
            app->m_pMainWnd->DestroyWindow();
        return app->ExitInstance();
    }
    return app->Run();
}

// ---- the profile ----

void CWinApp::SetRegistryKey(LPCWSTR lpszRegistryKey)
{
    CAppProfile::SetRegistryKey(lpszRegistryKey);
    // The constructor copied the application name before SetCommandLine could supply one, so an
    // application built without a name gets its profile name here.
    if (m_pszProfileName.IsEmpty())
        m_pszProfileName = m_pszAppName;
}

void CWinApp::SetRegistryKey(UINT nIDRegistryKey)
{
    CString key;
    key.LoadString(nIDRegistryKey);
    SetRegistryKey(key.GetString());
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    // With no list held, adding, saving and opening recent files do nothing, and the menu item is
    // disabled.
    if (nMaxMRU == 0) {
        m_pRecentFileList.reset();
        return;
    }
    // The list limits its size to 16, so a request for 40 keeps 16. Paths added to a previous list
    // and not yet saved are lost with it.
    m_pRecentFileList = std::make_unique<CRecentFileList>(0, u"Recent File List", u"File%d",
                                                          static_cast<int>(nMaxMRU));
    m_pRecentFileList->ReadList(*this);
}

void CWinApp::SaveStdProfileSettings()
{
    if (m_pRecentFileList)
        m_pRecentFileList->WriteList(*this);
}

void CWinApp::AddToRecentFileList(LPCWSTR lpszPathName)
{
    if (m_pRecentFileList)
        m_pRecentFileList->Add(lpszPathName);
}

// ---- documents ----

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    // A template listed twice would be deleted twice by the destructor.
    if (!pTemplate || m_templateList.Find(pTemplate))
        return;
    pTemplate->LoadTemplate();
    m_templateList.AddTail(pTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const
{
    return m_templateList.GetHeadPosition();
}

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& pos) const
{
    // Moves pos on to the next template. A null pos gives null without touching the list, which
    // OnFileNew relies on when there are no templates.
    return pos ? static_cast<CDocTemplate*>(m_templateList.GetNext(pos)) : nullptr;
}

int CWinApp::GetDocTemplateCount() const
{
    return static_cast<int>(m_templateList.GetCount());
}

CDocument* CWinApp::OpenDocumentFile(LPCWSTR lpszFileName)
{
    if (!lpszFileName || !*lpszFileName)
        return nullptr;
    CDocTemplate* best = nullptr;
    CDocTemplate::Confidence bestMatch = CDocTemplate::noAttempt;
    CDocument* open = nullptr;
    for (POSITION pos = GetFirstDocTemplatePosition(); pos;) {
        CDocTemplate* templ = GetNextDocTemplate(pos);
        CDocument* match = nullptr;
        const CDocTemplate::Confidence confidence = templ->MatchDocType(lpszFileName, match);
        // Only a strictly better match replaces the best one, so among equals the template added
        // first wins. One that answers noAttempt is never chosen.
        if (confidence > bestMatch) {
            bestMatch = confidence;
            best = templ;
            open = match;
        }
        // The document is already open, so the remaining templates need not be asked.
        if (confidence == CDocTemplate::yesAlreadyOpen)
            break;
    }
    if (!best)
        return nullptr;
    // The open document is returned, not read again. Its first frame is brought up; without frames
    // it is returned as it is.
    if (bestMatch == CDocTemplate::yesAlreadyOpen && open) {
        const std::vector<CFrameWnd*> frames = open->GetFrames();
        if (!frames.empty())
            frames.front()->ActivateFrame();
        return open;
    }
    return best->OpenDocumentFile(lpszFileName);
}

BOOL CWinApp::SaveAllModified()
{
    // Stops at the first template that refuses, so those after it are not asked.
    for (POSITION pos = GetFirstDocTemplatePosition(); pos;)
        if (!GetNextDocTemplate(pos)->SaveAllModified())
            return FALSE;
    return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession)
{
    for (POSITION pos = GetFirstDocTemplatePosition(); pos;)
        GetNextDocTemplate(pos)->CloseAllDocuments(bEndSession);
}

void CWinApp::OnFileNew()
{
    // The first template makes new documents.
    POSITION pos = GetFirstDocTemplatePosition();
    if (CDocTemplate* templ = GetNextDocTemplate(pos))
        templ->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen()
{
    CString name;
    if (DoPromptFileName(name, 0, 0, TRUE, nullptr))
        OpenDocumentFile(name);
}

BOOL CWinApp::OnOpenRecentFile(UINT nID)
{
    if (!m_pRecentFileList)
        return FALSE;
    // Signed arithmetic, since the list takes an int index. The command range covers 16 ids
    // whatever the list's size: in a list of 4, the tenth id gives index 9, which yields an empty
    // text and FALSE.
    const int index = static_cast<int>(nID) - static_cast<int>(ID_FILE_MRU_FILE1);
    // A copy, not a reference: a path added to the list during the open would shift the entries
    // under it.
    const CString path = (*m_pRecentFileList)[index];
    if (path.IsEmpty())
        return FALSE;
    if (!OpenDocumentFile(path))
        m_pRecentFileList->Remove(index);
    // The command counts as handled even when the file could not be opened.
    return TRUE;
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    if (!m_pRecentFileList) {
        pCmdUI->Enable(FALSE);
        return;
    }
    m_pRecentFileList->UpdateMenu(pCmdUI);
}

void CWinApp::OnAppExit()
{
    // Asks the window to close rather than destroying it, so its own WM_CLOSE handling decides
    // whether the program ends.
    if (m_pMainWnd)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

// ---- the command line and the shell ----

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    // Argument 0 is the program. For "viewer -p /a.jfdl", ParseParam gets "p" as a flag, then
    // "/a.jfdl" whole as a file with last TRUE.
    for (size_t i = 1; i < m_arguments.size(); ++i) {
        CString word;
        const bool flag = CCommandLineInfo::IsFlag(m_arguments[i], word);
        rCmdInfo.ParseParam(flag ? word.GetString() : m_arguments[i].GetString(), flag,
                            i + 1 == m_arguments.size());
    }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        OnFileNew();
        // Success is judged by the main window, not by the new document, so a start without a main
        // window ends here.
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
        // The running instance opens it and this start ends; a path the
        // hand-over cannot carry (or no instance taking it) opens here.
        if (m_bSecondInstance && HandOverToFirstInstance(MakeDdeOpen(rCmdInfo.m_strFileName)))
            return FALSE;
        return OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr;
    case CCommandLineInfo::FileDDE:
    case CCommandLineInfo::FileNothing:
        return TRUE;
    default:
        // Printing from the shell and registration are not carried out.
        return FALSE;
    }
}

BOOL CWinApp::EnableShellOpen()
{
    // The name is asked for only once; a further call does not create the instance again.
    if (m_shellInstance)
        return !m_bSecondInstance;
    m_shellInstance = std::make_unique<plat::SingleInstance>();
    const uint32_t taken = m_shellInstance->Create(GetShellInstanceName().str());
    if (taken != 0) {
        // Only a name already held marks a second instance. After any other error the flag stays
        // FALSE and files open in this start. The object is kept, as HandOverToFirstInstance
        // signals through it.
        m_bSecondInstance = taken == plat::ERROR_ALREADY_EXISTS ? TRUE : FALSE;
        return FALSE;
    }
    // Set before listening starts, since ProcessThreadMessage recognises the posted message by
    // this value.
    m_nShellMessage = ::RegisterWindowMessageW(u"LumShellCommand");
    // Copied into locals so that the callback, which runs on the listener's thread, does not read
    // these members.
    const DWORD thread = m_nThreadID;
    const UINT message = m_nShellMessage;
    return m_shellInstance->Listen(
               [] {},
               [this, thread, message](std::u16string text) {
                   {
                       // The text is queued before the message is posted, so the woken thread
                       // finds it. The lock covers only the queue, not the post.
                       std::lock_guard<std::mutex> hold(m_shellLock);
                       m_shellCommands.push_back(std::move(text));
                   }
                   ::PostThreadMessageW(thread, message, 0, 0);
               })
               ? TRUE
               : FALSE;
}

CString CWinApp::GetShellInstanceName() const
{
    // Both starts must form the same name to meet. The program name is preferred, as in "lummfc
    // shell open:viewer", so the command line should be set before EnableShellOpen.
    return CString(u"lummfc shell open:" + (m_pszExeName.IsEmpty() ? m_pszAppName : m_pszExeName).str());
}

BOOL CWinApp::HandOverToFirstInstance(const CString& command)
{
    // The tests run left to right, so a text is sent only by a second instance and only when it is
    // not empty.
    return m_shellInstance && m_bSecondInstance && !command.IsEmpty() && m_shellInstance->SignalText(command.str())
               ? TRUE
               : FALSE;
}

BOOL CWinApp::ProcessThreadMessage(MSG* pMsg)
{
    // The id is 0 until shell open is enabled; without the first test a WM_NULL message, also 0,
    // would be taken for a shell command.
    if (m_nShellMessage == 0 || pMsg->message != m_nShellMessage)
        return CWinThread::ProcessThreadMessage(pMsg);
    RunShellCommands();
    return TRUE;
}

void CWinApp::RunShellCommands()
{
    // Empties the whole queue on one message. A later message whose text was already taken finds
    // nothing and returns.
    for (;;) {
        std::u16string command;
        {
            std::lock_guard<std::mutex> hold(m_shellLock);
            if (m_shellCommands.empty())
                return;
            // The text is moved out so the lock is released before the command runs. Opening a
            // file can take long, and the listener must be able to queue more meanwhile; a nested
            // call on this thread would otherwise block on the lock.
            command = std::move(m_shellCommands.front());
            m_shellCommands.pop_front();
        }
        // Passes the local text's own writable, null-terminated buffer. The result is dropped, so
        // a refused command does not stop the ones after it.
        OnDDECommand(command.data());
    }
}

BOOL CWinApp::OnDDECommand(LPWSTR lpszCommand)
{
    CString path;
    // The null test comes first, so the parser is not given a null text.
    if (!lpszCommand || ParseDdeOpen(lpszCommand, path) != DdeOpen::Path)
        return FALSE;
    return OpenDocumentFile(path) != nullptr;
}
