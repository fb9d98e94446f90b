// The customise sheet's two optional pages: the menus page lists the
// frame's menus (the menu bar and the context menus, by title); the
// options page sets the options the command bars share (full menus, large
// icons, screen tips and the shortcut keys in them), each taking effect
// when ticked.
#pragma once

#include "lumuikit/resize/CXTPPropertyPage.h"
#include "lummfc/controls/CListBox.h"

class CXTPCommandBars;
class CXTPCustomizeSheet;

class CXTPCustomizeMenusPage : public CXTPPropertyPage {
    LUM_DECLARE_DYNAMIC(CXTPCustomizeMenusPage)
public:
    explicit CXTPCustomizeMenusPage(CXTPCustomizeSheet* pSheet);
    ~CXTPCustomizeMenusPage() override;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    CListBox m_lstMenus;
    CXTPCustomizeSheet* m_pSheet;
};

class CXTPCustomizeOptionsPage : public CXTPPropertyPage {
    LUM_DECLARE_DYNAMIC(CXTPCustomizeOptionsPage)
public:
    explicit CXTPCustomizeOptionsPage(CXTPCustomizeSheet* pSheet);
    ~CXTPCustomizeOptionsPage() override;

    BOOL OnInitDialog() override;

protected:
    void OnOptionClicked(UINT nID);
    LUM_DECLARE_MESSAGE_MAP()

    CXTPCustomizeSheet* m_pSheet;
};
