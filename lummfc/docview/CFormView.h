// CFormView: a view whose face is a dialog table: the controls of the
// table fill the view, which scrolls when its window is smaller than the
// dialog. The controls' values move through DoDataExchange (UpdateData),
// first when the frame is shown (OnInitialUpdate), and the view's keys are
// the dialog's (Tab among the controls).
#pragma once

#include "lummfc/dialog/DataExchange.h"
#include "lummfc/docview/CScrollView.h"
#include "lummfc/resource/DialogTemplate.h"

class CFormView : public CScrollView {
    LUM_DECLARE_DYNAMIC(CFormView)
public:
    explicit CFormView(UINT nIDTemplate);
    explicit CFormView(LPCWSTR lpszTemplateName);

    using CScrollView::Create;
    // The view from its table, a child of pParentWnd with id nID; it joins
    // the create context's document. FALSE when the table is missing.
    BOOL Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, CCreateContext* pContext = nullptr) override;
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    void OnInitialUpdate() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    UINT m_nIDHelp = 0;
    LPCWSTR m_lpszTemplateName = nullptr;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    // A dialog's window brings no create context: the view joins its
    // document in Create.
    int OnCreate(LPCREATESTRUCT lpcs);

    LUM_DECLARE_MESSAGE_MAP()

private:
    UINT m_nIDTemplate = 0;
};
