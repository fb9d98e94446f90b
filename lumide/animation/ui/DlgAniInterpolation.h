// CDlgAniInterpolation: the animation pane's interpolation page (dialog
// 1749), one graph control filling the whole page and stretching with it
// horizontally. The pane tells it the animation to show (SetAnimation),
// whether it is enabled (SetGraphEnabled) and when the curve is to grow
// (PlayCurve); a left press anywhere on the page toggles the growth. The
// page never closes itself: Enter and Escape do nothing.
#pragma once

#include "lumide/animation/ui/InterpolationGraph.h"
#include "lumide/animation/ui/PaneKeyFilter.h"
#include "lumide/wizards/base/QDResizeDialog.h"

class Cy_Object;

namespace lumide::animation {

class CDlgAniInterpolation : public CQDResizeDialog {
    LUM_DECLARE_DYNAMIC(CDlgAniInterpolation)

public:
    static constexpr UINT IDD = 1749;
    static constexpr int kPlaceholderId = 1847;
    static constexpr int kExtraHeight = 20;

    explicit CDlgAniInterpolation(CWnd* ownerPane, PaneKeyFilter* keys = nullptr);
    ~CDlgAniInterpolation() override;

    // A project item stands for its engine object; null does nothing.
    void SetAnimation(Cy_Object* object);
    void SetGraphEnabled(int enabled);
    void PlayCurve();

    Cy_FunctionObject* Function() const { return m_function; }
    Cy_InterpolationInfo* Info() const { return m_info.Get(); }
    CQdInterpolationGraphCtrl& Graph() { return m_graph; }
    CWnd* OwnerPane() const { return m_ownerPane; }

    // Set by the pane on the page that serves composite animations.
    int m_bComposite = 0;

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    CWnd* m_ownerPane = nullptr;
    PaneKeyFilter* m_keys = nullptr;
    Cy_InterpolationInfoPtr m_info;
    Cy_FunctionObject* m_function = nullptr;
    CQdInterpolationGraphCtrl m_graph;
};

}  // namespace lumide::animation
