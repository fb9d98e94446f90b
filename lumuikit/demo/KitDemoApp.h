// The kit demonstration's application: the framework demonstration's
// documents (text and note) shown in the kit's frame (KitDemoFrame), with
// the frame's pane layout kept in the profile between runs.
//
//   lumuikit_demo [--snapshot-dir DIR] [--report] FOLDER
//
// --snapshot-dir: F12 writes the active window's picture there (step1.png,
// step2.png, ...); --report: the places of what a driver clicks (the menu
// bar's and toolbars' controls, the views, the panes' captions, the
// grid's rows, the report's column captions, a popup bar's controls when
// it shows, the Options dialog and its buttons, a message box's buttons)
// go to the standard output as "rect NAME=left,top,right,bottom" in
// screen coordinates, and again whenever they moved.
#pragma once

#include "lumuikit/demo/KitDemoFrame.h"
#include "lummfc/app/CWinApp.h"

#include <string>

class CMultiDocTemplate;

namespace kitdemo {

class KitDemoApp : public CWinApp {
public:
    KitDemoApp();
    ~KitDemoApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;
    // The panes follow the documents before the bars are brought up to date.
    BOOL OnIdle(LONG lCount) override;

    KitDemoFrame* MainFrame() const { return static_cast<KitDemoFrame*>(m_pMainWnd); }
    CMultiDocTemplate* m_pTextTemplate = nullptr;
    CMultiDocTemplate* m_pNoteTemplate = nullptr;

    std::u16string m_folder;
    std::string m_snapshotFolder;
    bool m_report = false;

    // Prints the places of the frame's parts (with --report) when they
    // changed since they were last printed.
    void ReportFrame();

protected:
    void OnFileNewText();
    void OnFileNewNote();
    LUM_DECLARE_MESSAGE_MAP()

private:
    std::string m_reported;
};

}  // namespace kitdemo
