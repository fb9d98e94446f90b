// CPrintInfo: the state of one print job as a view prints it: the dialog
// with the page range, the page being printed, where on the page to draw
// and whether to go on.
#pragma once

#include "lummfc/gdi/CGeometry.h"
#include "lummfc/print/CPrintDialog.h"
#include "lumstrings/strings/CString.h"

#include <memory>

class CPrintInfo {
public:
    CPrintInfo();
    ~CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    void SetMinPage(UINT nMinPage) { m_pPD->m_pd.nMinPage = WORD(nMinPage); }
    void SetMaxPage(UINT nMaxPage) { m_pPD->m_pd.nMaxPage = WORD(nMaxPage); }
    UINT GetMinPage() const { return m_pPD->m_pd.nMinPage; }
    // 0xFFFF while the document's length is not known.
    UINT GetMaxPage() const { return m_pPD->m_pd.nMaxPage; }
    UINT GetOffsetPage() const { return 0; }
    // The range asked for in the dialog, else the document's pages.
    UINT GetFromPage() const;
    UINT GetToPage() const;

    CPrintDialog* m_pPD;
    BOOL m_bDirect = FALSE;   // no dialog: the default printer
    BOOL m_bPreview = FALSE;
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    UINT m_nNumPreviewPages = 1;
    void* m_lpUserData = nullptr;
    // The page's printable area in the page picture's pixels.
    CRect m_rectDraw;
    CString m_strPageDesc;

private:
    std::unique_ptr<CPrintDialog> m_dialog;
};
