// CDlgAniPreview: the animation pane's first group (dialog 376), the
// button that plays the shown animation and stops it again. A form's
// animation plays on the form's design surface; one of the global
// variables plays in the runtime program on a temporary application
// definition (RuntimePreview), whose end stops the preview at once.
//
// The pane owns the run: it arms the stop timer, locks the form and puts
// back what the animation changed (CBarAnimation::StopPreview); the dialog
// starts the play and ends the runtime.
#pragma once

#include "lumide/animation/core/RuntimePreview.h"
#include "lumide/wizards/base/QDResizeDialog.h"

namespace lumide::animation {

class CBarAnimation;

class CDlgAniPreview : public CQDResizeDialog {
    LUM_DECLARE_DYNAMIC(CDlgAniPreview)

public:
    static constexpr UINT IDD = 376;
    static constexpr int kIdPreview = 1090;
    static constexpr int kIdTarget = 1836;

    explicit CDlgAniPreview(CBarAnimation* pane);
    ~CDlgAniPreview() override;

    // The button: stops a running preview, else asks the pane to start one
    // and plays it.
    void OnPreview();
    LRESULT OnPreviewEnded(WPARAM wParam, LPARAM lParam);
    void SetStopCaption();
    void SetPreviewCaption();
    void EnableControls(BOOL enable);

    int RunInForm();
    int RunInRuntime();
    void Shutdown();

    int GetTargetSelection() const { return m_targetSelection; }
    RuntimePreview& Runtime() { return m_runtime; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override {}
    void OnCancel() override {}
    LUM_DECLARE_MESSAGE_MAP()

private:
    CBarAnimation* m_pane;
    int m_targetSelection = 2;
    RuntimePreview m_runtime;
};

}  // namespace lumide::animation
