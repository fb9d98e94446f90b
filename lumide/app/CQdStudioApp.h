// CQdStudioApp: the IDE's one application object. It brings the IDE up in
// a fixed order and takes it down again:
//
//   1. registry key "AppDataLow\Software\lumetra\lumetrastudio", profile "14";
//   2. splash steps 0-2 (each, while a splash shows: its image n, then 100 ms);
//   3. sockets and OLE (nothing to start here; the failure paths of
//      strings 112 and 101 stay reachable through the start hooks);
//   4. the folders, the default data files, the configuration, the line
//      markers and the image lists;
//   5. the recent-file and recent-project lists (display length 30);
//   6. the clipboard format "_QDS_Copy_Clip_Component_", splash step 3;
//   7. the eleven templates (the first that fails stops registration, a
//      later one is skipped);
//   8. the main frame from resource 128, shown; the splash ends;
//   9. the engine's process-wide managers; the command line.
//
// Shut-down: the managers stop, the recent lists are written, then the
// framework's exit. The whole road runs headless; the start hooks let a
// test record the order, stand in for the clock and fail the early steps.
#pragma once

#include "lumide/controls/pane/QDStatus.h"
#include "lumide/core/FormViewsSite.h"
#include "lumide/core/FrameRecoverySite.h"
#include "lumide/core/NoSite.h"
#include "lumide/core/ViewHost.h"
#include "lumide/core/WhatsNewSite.h"
#include "lumide/printing/PageSetup.h"
#include "lumbase/text/Cy_XString.h"
#include "lummfc/app/CWinApp.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CCmdUI;

class CLumcodeedit;
class CMainFrame;
class CMenu;

namespace lumide {

// The test seam of the start: each step's name as it runs, the splash's
// sleeps, and failures of the steps that cannot fail on this system.
struct StudioStartHooks {
    std::function<void(const std::string& step)> onStep;
    std::function<void(int ms)> sleep;
    // Whether the splash shows (its steps sleep only then); the program
    // shows it, the tests ask for it.
    bool splash = false;
    bool failSockets = false;
    bool failOle = false;
    int failTemplateIndex = -1;  // the template row that cannot be created
    bool startManagers = true;
    // More "stats:" lines after the first paint's (what the start opened).
    std::function<std::vector<std::string>()> moreStats;
};

// The help file for a country code: "81" Japanese, "82" as named, any other
// English ("<folder>/Help/lumetra_manual_ENG.chm").
std::string MakeHelpFilePath(const std::string& installFolder, const std::string& countryCode,
                             const std::string& helpName);
// A path's real form (symbolic links resolved), else the path as given.
CString MakeLongPath(const CString& path);

}  // namespace lumide

class CQdStudioApp : public CWinApp, public CQDStatus {
public:
    // The sites the main frame is made with and the views' host the
    // document templates are made with (the assembly's in the program);
    // without them the frame and the views get the answers of none.
    explicit CQdStudioApp(lumide::FormViewsSite& formViews = lumide::NoSite<lumide::FormViewsSite>(),
                          lumide::FrameRecoverySite& recovery = lumide::NoSite<lumide::FrameRecoverySite>(),
                          lumide::ViewHost& views = lumide::NoSite<lumide::ViewHost>(),
                          lumide::WhatsNewSite& whatsNew = lumide::NoSite<lumide::WhatsNewSite>());
    ~CQdStudioApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;
    BOOL OnDDECommand(LPWSTR lpszCommand) override;
    // The first time the queue empties after the start, with m_printStats,
    // the frame is painted whole and, once that paint is on the screen,
    // "stats: first-paint-ms N" printed (milliseconds since m_startedAt).
    BOOL OnIdle(LONG lCount) override;

    void GetInstallFolder(Cy_XString& folder, int withSeparator) const;
    Cy_XString GetDefaultProjectFolder() const { return m_defaultProjectFolder; }
    Cy_XString GetDefaultOutputFolder() const { return m_defaultOutputFolder; }
    Cy_XString GetCountryCode() const { return m_countryCode; }

    // Adds a project to the recent-project list and writes the list at once.
    void AddRecentProject(const CString& path);
    CRecentFileList* GetRecentProjectList() const { return m_recentProjectList.get(); }
    // The n-th recent project (nID from 32031) through the project
    // explorer; one that fails leaves the list; outside the list: nothing.
    BOOL OnOpenRecentProject(UINT nID);
    // Opens the help file beside the program by its full path with the
    // desktop's opener; FALSE, after a message naming the path, when there
    // is none or nothing can open it.
    BOOL OnHelpManual();
    // The path of the help file this start would open.
    std::string HelpFilePath() const;

    CMainFrame* MainFrame() const;

    // Menu nIDResource with the source-control commands and the external
    // tools into the main frame's menu bar (menus/MainMenu.h); nothing
    // without a frame or the menu.
    BOOL LoadMainMenu(UINT nIDResource);
    // The configuration's external tools as a new popup, null when there
    // are none.
    std::unique_ptr<CMenu> BuildExternalToolsMenu() const;

    // ---- printing and the About box (StudioPrinting.cpp) ----
    // Prints the editor's text (or its selection, chosen in the print
    // dialog shown when showDialog is non-zero) under the title, with the
    // print options' margins and the application's printer.
    void PrintEditorText(CLumcodeedit* editor, const std::u16string& title, int showDialog);
    // Print Set-up (57606): the page set-up dialog over the print options'
    // margins and the printer's paper; confirmed margins are stored and the
    // configuration saved, the paper kept for the next jobs.
    // TRUE when confirmed.
    BOOL RunPrintSetup();
    // Help > About (57664): the About box, modal; its answer.
    INT_PTR RunAboutBox();

    // Help > What's New (35018) through the site the application is made
    // with: enabled while there are pages. Runs the dialog over the
    // start-up option "whatsnew".
    void ShowWhatsNew();

    // The printer the jobs lay pages out for, and the dialogs they ask
    // (a test answers them; an empty one is the framework's).
    lumide::printing::PrinterGeometry m_printer;
    lumide::printing::PrintDialogHook m_printDialog;
    lumide::printing::PageSetupDialog m_pageSetupDialog;
    // A harness's road: the jobs written to this PDF file.
    std::string m_printExportPdf;
    // What the last job did.
    lumide::printing::EditorPrintReport m_lastPrint;

    lumide::StudioStartHooks m_hooks;
    Cy_XString m_installFolder;
    Cy_XString m_defaultProjectFolder;
    Cy_XString m_defaultOutputFolder;
    Cy_XString m_engineLibraryFolder;
    Cy_XString m_countryCode;
    uint32_t m_localeCodePage = 0;
    int m_widgetsEnabled = 1;
    UINT m_clipboardFormat = 0;
    int m_templatesRegistered = 0;
    bool m_printStats = false;
    bool m_exitAfterPaint = false;  // after the stats line, WM_CLOSE to the frame
    // Headless with no input to come: after the first complete paint, a
    // line saying so and WM_CLOSE to the frame.
    bool m_closeAfterStart = false;
    std::chrono::steady_clock::time_point m_startedAt = std::chrono::steady_clock::now();

protected:
    LUM_DECLARE_MESSAGE_MAP()

private:
    void Step(const std::string& name);
    void SplashStep(int n);
    void FindFolders();
    void LoadStartData();
    void MakeRecentLists();
    void RegisterTemplates();
    BOOL MakeMainFrame();
    void ProcessStartCommandLine();
    BOOL FailStart(UINT stringId);
    void OnHelpCommand();
    void OnRecentProject(UINT nID);
    void OnAppAbout();
    void OnFilePrintSetup();
    void OnUpdateWhatsNew(CCmdUI* pCmdUI);
    void OnUpdateRecentProject(CCmdUI* pCmdUI);

    lumide::FormViewsSite& m_formViews;
    lumide::FrameRecoverySite& m_recovery;
    lumide::WhatsNewSite& m_whatsNew;
    // The document views' host, which the templates are made with.
    lumide::ViewHost& m_views;
    std::unique_ptr<CRecentFileList> m_recentProjectList;
    bool m_managersStarted = false;
    bool m_statsPrinted = false;
};
