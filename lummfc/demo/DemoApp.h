// The demonstration program's application: it registers the tables, the
// Text (*.txt), Note (*.note) and Script (*.js) templates and the main frame, opens every
// document of the folder it was given, and takes the File commands that
// are no document's.
//
//   lummfc_demo [--snapshot-dir DIR] [--report] FOLDER
//
// --snapshot-dir: F12 writes the main frame's picture there (step1.png,
// step2.png, ...); --report: the places of what a driver clicks (the
// menu bar's items, the command bar's buttons, the views, the Properties
// dialog's controls, a message box's buttons) go to the standard output
// as "rect NAME=left,top,right,bottom" in screen coordinates.
#pragma once

#include "lummfc/demo/DemoFrame.h"
#include "lummfc/app/CWinApp.h"

#include <string>
#include <vector>

class CMultiDocTemplate;

namespace demo {

class DemoApp : public CWinApp {
public:
    DemoApp();
    ~DemoApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;

    DemoMainFrame* MainFrame() const { return static_cast<DemoMainFrame*>(m_pMainWnd); }
    CMultiDocTemplate* m_pTextTemplate = nullptr;
    CMultiDocTemplate* m_pNoteTemplate = nullptr;
    CMultiDocTemplate* m_pScriptTemplate = nullptr;

    std::u16string m_folder;
    std::string m_snapshotFolder;
    bool m_report = false;

    // Prints the places of the frame's items (with --report).
    void ReportFrame() const;

protected:
    void OnFileNewText();
    void OnFileNewNote();
    void OnFileOpenDocument();
    LUM_DECLARE_MESSAGE_MAP()

};

// A demonstration's arguments, [--snapshot-dir DIR] [--report] FOLDER
// after the program's name; FALSE (the usage written to the standard
// error under `program`'s name) for any other.
bool ParseDemoArguments(const std::vector<CString>& arguments, const char* program, std::u16string& folder,
                        std::string& snapshotFolder, bool& report);
// Opens the folder's .txt, .note and .js files, in the order of their names.
void OpenDemoFolder(CWinApp& app, const std::u16string& folder, const char* program);

// One "rect NAME=l,t,r,b" line for a window's screen rectangle.
void ReportWindow(const std::string& name, HWND hwnd);
// Prints the places of a message box's buttons whenever one shows.
void StartReportingMessageBoxes();
void StopReportingMessageBoxes();

}  // namespace demo
