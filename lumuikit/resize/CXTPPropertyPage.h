// CXTPPropertyPage: a property page whose controls follow its size by their
// anchors (CXTPResize). The page keeps its resize initialisation in the
// virtual Init: the kit runs it once, when the page is first made active in
// its sheet, with the page's template size as the first size, then lays
// the controls out for the page's size. A page shown outside a sheet (a
// hand-made wizard's) is given its Init by its host; a derived page may
// replace Init with its own one-time set-up. The kit's OnSize lays the
// controls out before a derived page's own size handling.
#pragma once

#include "lumuikit/resize/CXTPResize.h"
#include "lummfc/dialog/CPropertySheet.h"

class CXTPPropertyPage : public CPropertyPage, public CXTPResize {
    LUM_DECLARE_DYNAMIC(CXTPPropertyPage)
public:
    CXTPPropertyPage();
    explicit CXTPPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0, UINT nFlags = 0);
    explicit CXTPPropertyPage(LPCWSTR lpszTemplateName, UINT nIDCaption = 0, UINT nFlags = 0);
    ~CXTPPropertyPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    // The kit's resize initialisation.
    void Init() override;

protected:
    void OnSize(UINT nType, int cx, int cy);
    LUM_DECLARE_MESSAGE_MAP()

private:
    CSize m_szTemplate;
    bool m_bActivatedOnce = false;
};
