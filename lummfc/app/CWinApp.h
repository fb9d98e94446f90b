// CWinApp: the application object: one a process, made before anything
// else, reached through AfxGetApp. It starts the program (InitInstance,
// then Run, then ExitInstance), keeps the profile and the recent-file
// list, knows the document templates and opens files through them, takes
// the start's command line and the shell's open requests, and ends the
// routing of commands (its map comes after the main frame's).
//
// Shell open (EnableShellOpen): the first start holds the application's
// single-instance name; a later start hands its open command (a text
// record, "[open("<path>")]") to the first and ends, and the first runs it
// through OnDDECommand on its own thread, as a message of that thread.
#pragma once

#include "lummfc/app/CAppProfile.h"
#include "lummfc/app/CCommandLineInfo.h"
#include "lummfc/app/CRecentFileList.h"
#include "lummfc/app/CWinThread.h"
#include "lumstrings/collections/CList.h"

#include <deque>
#include <memory>
#include <mutex>
#include <vector>

class CAppLink;
class CDocTemplate;
class CDocument;

namespace plat {
class SingleInstance;
}

class CWinApp : public CWinThread, public CAppProfile {
    LUM_DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCWSTR lpszAppName = nullptr);
    ~CWinApp() override;

    // ---- the program ----
    BOOL InitInstance() override;
    int ExitInstance() override;
    // Without a main window there is nothing to run: the pump ends at once.
    int Run() override;
    // The program's arguments (argv[0] the program), for ParseCommandLine.
    void SetCommandLine(int argc, const char* const* argv);
    void SetCommandLine(std::vector<CString> arguments);

    // ---- the profile ----
    // Also names the profile after the application when it has no name.
    void SetRegistryKey(LPCWSTR lpszRegistryKey);
    void SetRegistryKey(UINT nIDRegistryKey);
    // The recent-file list of nMaxMRU entries (none for 0), read from the
    // profile's "Recent File List".
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void SaveStdProfileSettings();
    virtual void AddToRecentFileList(LPCWSTR lpszPathName);

    // ---- documents ----
    void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
    int GetDocTemplateCount() const;
    // Opens the path with the template that suits it best, or brings up
    // the frame of the document that has it open; null when no template
    // takes it or the document cannot be read.
    virtual CDocument* OpenDocumentFile(LPCWSTR lpszFileName);
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL bEndSession);
    // Asks for a file name with the templates' filters; FALSE when none.
    virtual BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                  CDocTemplate* pTemplate);
    void OnFileNew();
    void OnFileOpen();
    // Opens the n-th recent file (nID from ID_FILE_MRU_FILE1); one that
    // cannot be opened leaves the list.
    BOOL OnOpenRecentFile(UINT nID);
    void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);
    void OnAppExit();

    // ---- the command line and the shell ----
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    // Carries the command out: FileNew a new document, FileOpen the file
    // (handed to the running instance when shell open found one, else
    // opened here), FileDDE and FileNothing nothing; FALSE when the start
    // should end here.
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);
    // Takes the application's instance name for shell open; TRUE when this
    // start holds it (FALSE: another start does, or it cannot be had).
    BOOL EnableShellOpen();
    // The single-instance name of shell open: the program's name.
    CString GetShellInstanceName() const;
    // Whether another start held the name when EnableShellOpen ran.
    BOOL IsSecondInstance() const { return m_bSecondInstance; }
    // Hands a command text to the running instance; FALSE when none takes it.
    BOOL HandOverToFirstInstance(const CString& command);
    // A shell command text: [open("path")] opens the path (TRUE when it
    // opened); an open without its closing quote, and any other command,
    // are refused (FALSE).
    virtual BOOL OnDDECommand(LPWSTR lpszCommand);

    CString m_pszAppName;
    CString m_pszExeName;
    int m_nCmdShow = SW_SHOWNORMAL;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    std::vector<CString> m_arguments;

protected:
    BOOL ProcessThreadMessage(MSG* pMsg) override;

    LUM_DECLARE_MESSAGE_MAP()

private:
    void RunShellCommands();

    CPtrList m_templateList;
    std::unique_ptr<CAppLink> m_link;
    std::unique_ptr<plat::SingleInstance> m_shellInstance;
    BOOL m_bSecondInstance = FALSE;
    // Texts from later starts, taken on the listener's thread.
    std::mutex m_shellLock;
    std::deque<std::u16string> m_shellCommands;
    UINT m_nShellMessage = 0;
};

CWinApp* AfxGetApp();
// The program's entry: the application's InitInstance, Run while it
// succeeded, and ExitInstance; the exit code.
int AfxWinMain(int argc, const char* const* argv);
