// CDlgNewTempL: the user object template dialog (1049): a header picture,
// one page, a separator and OK and Cancel. Mode 2 shows the new user
// object page and OK creates; OK is enabled by the page's own test. The
// add modes (3 function, 4 override, 5 property) read the chosen script
// first; Add Property on a script that declares no class says so, ends as
// cancelled and opens the script as text. The page of an add mode is the
// caller's (SetAddPage); without one the add modes end as cancelled.
#pragma once

#include "lumide/wizards/core/userobject/UserObjectCreate.h"
#include "lumide/wizards/core/userobject/UserObjectScan.h"
#include "lumide/wizards/ui/userobject/UserObjectAddPage.h"
#include "lumide/wizards/ui/userobject/DlgNewUserComp.h"

#include "lummfc/dialog/CDialog.h"
#include "lummfc/gdi/CBitmap.h"
#include "lummfc/gdi/CGdiObject.h"

class CCmdUI;

class CDlgNewTempL : public CDialog {
public:
    static constexpr int kModeNewUserObject = 2;
    static constexpr int kModeAddFunction = 3;
    static constexpr int kModeAddOverride = 4;
    static constexpr int kModeAddProperty = 5;

    CDlgNewTempL(lumide::wizards::UserObjectHost& host, lumide::wizards::WizardMessages& messages,
                 CWnd* pParent = nullptr);

    void SetMode(int mode) { m_mode = mode; }
    // The script of the add modes; viewText, when given, is the text of the
    // view that shows it, unsaved edits included.
    void SetScript(const Cy_XString& path, const Cy_XString* viewText);
    const lumide::wizards::UserObjectScan& GetScan() const { return m_scan; }
    // The page of modes 3 to 5 (not owned).
    void SetAddPage(lumide::wizards::UserObjectAddPage* page) { m_addPage = page; }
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
    // The add modes' start; false when the dialog ended there.
    bool StartAddMode();

    lumide::wizards::UserObjectHost& m_host;
    lumide::wizards::WizardMessages& m_messages;
    lumide::wizards::NewUserObject m_model;
    CDlgNewUserComp m_newUserObject;
    int m_mode = 0;
    Cy_XString m_scriptPath;
    Cy_XString m_viewText;
    bool m_hasViewText = false;
    lumide::wizards::UserObjectScan m_scan;
    lumide::wizards::UserObjectAddPage* m_addPage = nullptr;
    int m_bitmapId = 0;
    CBitmap m_bitmap;
    CBrush m_brLine;
};
