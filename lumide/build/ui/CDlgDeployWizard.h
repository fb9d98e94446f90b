// The deploy wizard (dialog 4088) and its pages: the info page (4101: the
// deploy folder and the merge and compressor options, stored with the
// project) and the result page (4089: the run's lines, ending with the
// summary). The run itself is DeployRun. Deploy Application (kind 0)
// goes from the info page straight to the result page; the other kinds
// choose their themes, files or modules on the files page (4093) between.
//
// States, and what ends them:
//   1. choosing: Next ("Deploy") is enabled once the folder exists;
//   2. running: from the result page's showing until the run finishes or
//      is cancelled; the run waits in nested loops for the generator and
//      the compressor, so Cancel can come meanwhile. Cancel then only
//      cancels the run (its processes ended, the notice shown) and the
//      wizard closes once the wait has returned, never from inside it;
//   3. finished: the summary shown, Next reads "Finish" and closes,
//      Cancel is disabled.
#pragma once

#include "lumide/build/core/DeployRun.h"
#include "lumide/build/ui/CDlgDeployFiles.h"
#include "lumide/wizards/base/DlgWizardPage.h"
#include "lumide/wizards/base/QDResizeDialog.h"
#include "lummfc/gdi/GdiTypes.h"

#include <memory>
#include <string>

namespace lumide::build {

class BuildHost;
class CQDGenerateManager;

inline constexpr UINT kDeployWizardDialog = 4088;
inline constexpr UINT kDeployInfoDialog = 4101;
inline constexpr UINT kDeployResultDialog = 4089;
inline constexpr int kDeployPrevious = 1231;
inline constexpr int kDeployNext = 1232;
inline constexpr int kDeployCancel = 2319;
inline constexpr int kDeployPagePlace = 1312;
inline constexpr int kDeployLine = 1760;
inline constexpr int kDeployFolderEdit = 2121;
inline constexpr int kDeployFolderButton = 1831;
inline constexpr int kDeployOptionsCaption = 2332;
inline constexpr int kDeployMerge = 1651;
inline constexpr int kDeployCompress = 1650;
inline constexpr int kDeployShrink = 1700;
inline constexpr int kDeployIgnoreEval = 1701;
inline constexpr int kDeployResultList = 1294;
inline constexpr COLORREF kDeployNoteColour = RGB(252, 176, 64);
inline constexpr COLORREF kDeployLineColour = RGB(157, 159, 161);

void RegisterDeployDialogs();

}  // namespace lumide::build

class CDlgDeployInfoPage : public CDlgWizardPage {
public:
    CDlgDeployInfoPage(lumide::build::BuildHost& host, lumide::build::DeployKind kind);

    BOOL CanGoNext() override;
    void OnShowPage() override;
    // The request's folder and options as the page shows them.
    void FillRequest(lumide::build::DeployRequest& request);

protected:
    BOOL OnInitDialog() override;
    void OnChooseFolder();
    void OnCompressClicked();
    void OnShrinkClicked();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    LUM_DECLARE_MESSAGE_MAP()

private:
    bool CompressorInstalled() const;
    bool Checked(int id) const;
    void ApplyOptionStates();
    // A compressor box ticked without the compressor: the error, unticked.
    void RefuseWithoutCompressor(int id);

    lumide::build::BuildHost& m_host;
    lumide::build::DeployKind m_kind;
};

class CDlgDeployExcute : public CDlgWizardPage {
public:
    CDlgDeployExcute();
    // Lines the list does not show yet appended, the last one shown.
    void ShowLines(const std::vector<std::string>& lines);

protected:
    BOOL OnInitDialog() override;

private:
    size_t m_shown = 0;
};

class CDlgDeployWizard : public CQDResizeDialog {
public:
    CDlgDeployWizard(lumide::build::BuildHost& host, lumide::build::CQDGenerateManager& generator,
                     lumide::build::DeployKind kind, CWnd* pParent = nullptr);
    ~CDlgDeployWizard() override;

    // The wizard open now, which the process records go to; null.
    static CDlgDeployWizard* Current();
    // A record of the generator or the compressor during the run.
    void OnProcessMessage(const std::string& text, int code);
    lumide::IStartedProcess* Compressor() { return m_run.get(); }

    bool IsRunning() const { return m_run && m_run->IsRunning(); }
    bool IsFinished() const { return m_run && m_run->IsFinished(); }
    CDlgDeployFiles& FilesPage() { return m_files; }

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override;
    void OnCancel() override;
    void OnNext();
    void OnPrevious();
    void OnCancelButton();
    void OnTimer(UINT_PTR id);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    LUM_DECLARE_MESSAGE_MAP()

private:
    void UpdateButtons();
    void StartRun();

    lumide::build::BuildHost& m_host;
    lumide::build::CQDGenerateManager& m_generator;
    lumide::build::DeployKind m_kind;
    CDlgDeployInfoPage m_info;
    CDlgDeployFiles m_files;
    CDlgDeployExcute m_result;
    CDlgWizardPage* m_current = nullptr;
    std::unique_ptr<lumide::build::DeployRun> m_run;
    bool m_inRun = false;
    bool m_closeAfterRun = false;
    CDlgDeployWizard* m_previous = nullptr;
};
