// CDlgUCompPage: what the three member pages share: a child dialog over
// the user object dialog's page area with the class information on the
// left (class name, super class, the class's list), the orange title and
// the site that reaches the script's editor.
#pragma once

#include "lumide/dialogs/ucomp/UCompSite.h"
#include "lumide/wizards/ui/userobject/UserObjectAddPage.h"

#include "lummfc/dialog/CDialog.h"
#include "lummfc/gdi/GdiTypes.h"

#include <string>
#include <vector>

class CDlgUCompPage : public CDialog, public lumide::wizards::UserObjectAddPage {
public:
    static constexpr COLORREF kTitleColour = RGB(252, 176, 64);

    CDlgUCompPage(UINT templateId, lumide::dialogs::UCompSite& site);

    void SetScan(const lumide::wizards::UserObjectScan& scan) override;
    bool CreatePage(CWnd* parent, const CRect& place) override;
    BOOL OnInitDialog() override;
    // Enter and Escape go to the user object dialog.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    // Fills the class information and the left list.
    void ShowClass(int superId, int listId, const std::vector<std::string>& rows);
    std::string Text(int id) const;
    // The access drop-down's word ("public" without a choice).
    std::string AccessWord() const;
    static constexpr const char* kAccessWords[] = {"public", "private", "protected"};
    void SetText(int id, const std::string& text);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    LUM_DECLARE_MESSAGE_MAP()

    lumide::dialogs::UCompSite& m_site;
    std::string m_className;
    std::string m_superName;
    std::vector<std::string> m_functions;
    std::vector<std::string> m_properties;
};
