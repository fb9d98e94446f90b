// CXTPResizeFormView: a form view whose controls follow its size by their
// anchors (CXTPResize). Below its template's size the view scrolls and the
// controls keep the template's layout; above it they follow the growth.
// The view's first OnInitialUpdate runs OnInitDialog, where the kit sets
// the resize up before a derived view's own code anchors its controls;
// the controls are then laid out for the view's size. The kit's OnSize
// lays them out before a derived view's own size handling.
#pragma once

#include "lumuikit/resize/CXTPResize.h"
#include "lummfc/docview/CFormView.h"

class CXTPResizeFormView : public CFormView, public CXTPResize {
    LUM_DECLARE_DYNAMIC(CXTPResizeFormView)
public:
    explicit CXTPResizeFormView(UINT nIDTemplate, UINT nFlags = 0);
    explicit CXTPResizeFormView(LPCWSTR lpszTemplateName, UINT nFlags = 0);
    ~CXTPResizeFormView() override;

    void OnInitialUpdate() override;
    // The template's size is the first size.
    void Init() override;
    // The view's one-time set-up, from its first OnInitialUpdate: the kit's
    // resize set-up; a derived view adds its own after calling it.
    virtual BOOL OnInitDialog();

protected:
    CPoint GetLayoutOffset() const override;
    void OnSize(UINT nType, int cx, int cy);
    LUM_DECLARE_MESSAGE_MAP()

private:
    bool m_bDialogInitialised = false;
};
