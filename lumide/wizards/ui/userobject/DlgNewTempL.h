// CDlgNewTempL: the user object template dialog (1049): a header picture,
// one page, a separator and OK and Cancel. Mode 2 shows the new user
// object page and OK creates; OK is enabled by the page's own test. The
// add modes (3 function, 4 override, 5 property) have no page yet and end
// as cancelled as they open.
#pragma once

#include "lumide/wizards/core/userobject/UserObjectCreate.h"
#include "lumide/wizards/ui/userobject/DlgNewUserComp.h"

#include "lummfc/dialog/CDialog.h"
#include "lummfc/gdi/CBitmap.h"
#include "lummfc/gdi/CGdiObject.h"

class CCmdUI;

class CDlgNewTempL : public CDialog {
public:
    static constexpr int kModeNewUserObject = 2;

    CDlgNewTempL(lumide::wizards::UserObjectHost& host, lumide::wizards::WizardMessages& messages,
                 CWnd* pParent = nullptr);

    void SetMode(int mode) { m_mode = mode; }
    void SetPreviewBitmap(int bitmapId);
    CDlgNewUserComp& GetNewUserObjectPage() { return m_newUserObject; }
    // After IDOK in mode 2.
    const Cy_XString& GetLocation() const { return m_model.createdLocation; }
    const Cy_XString& GetFilePath() const { return m_model.filePath; }

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void OnOK() override;
    void OnUpdateOK(CCmdUI* pCmdUI);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    LUM_DECLARE_MESSAGE_MAP()

private:
    lumide::wizards::NewUserObject m_model;
    CDlgNewUserComp m_newUserObject;
    int m_mode = 0;
    int m_bitmapId = 0;
    CBitmap m_bitmap;
    CBrush m_brLine;
};
