// CXTPCustomizeCommandsPage: the customise sheet's commands page: a list
// of categories and the commands of the chosen one. A caller fills the
// categories before the sheet runs: one category for each top-level popup
// of a menu (its caption without the mnemonic, its items' commands), an
// all-commands category (the commands of every category, by name), the
// built-in menus (the menu's popups themselves) and a new-menu category.
// A command dragged out of the list and let go over one of the frame's
// command bars becomes a button of that bar where it was let go.
#pragma once

#include "lumuikit/resize/CXTPPropertyPage.h"
#include "lummfc/controls/CListBox.h"

#include <vector>

class CMenu;
class CXTPCommandBar;
class CXTPCustomizeCommandsPage;
class CXTPCustomizeSheet;

// The commands list: it keeps its own selection and tracking and tells
// its page where a command dragged out of it was let go.
class CXTPCustomizeCommandList : public CListBox {
public:
    CXTPCustomizeCommandsPage* m_pPage = nullptr;

protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnCaptureChanged(CWnd* pWnd);
    LUM_DECLARE_MESSAGE_MAP()

private:
    bool m_bPressed = false;
    bool m_bDragging = false;
    CPoint m_ptPress;
};

// One category of commands; a command id of 0 names a popup (a menu).
struct CXTPCustomizeCategory {
    struct Command {
        UINT nID = 0;
        CString strCaption;
    };
    CString strName;
    std::vector<Command> commands;
};

class CXTPCustomizeCommandsPage : public CXTPPropertyPage {
    LUM_DECLARE_DYNAMIC(CXTPCustomizeCommandsPage)
public:
    explicit CXTPCustomizeCommandsPage(CXTPCustomizeSheet* pSheet);
    ~CXTPCustomizeCommandsPage() override;

    BOOL OnInitDialog() override;

    // A category for each top-level popup of menu table nIDResource;
    // FALSE when it does not load. A popup of a name already listed adds
    // its commands to that category.
    BOOL InsertCategories(UINT nIDResource);
    // The category of every command listed so far, sorted by caption, each
    // once, named by kit string nIDCategory.
    BOOL InsertAllCommandsCategory(UINT nIDCategory = 9169);
    // The category of menu nIDResource's top-level popups themselves.
    BOOL InsertBuiltInMenus(UINT nIDResource, UINT nIDCategory = 9174);
    // The category holding one new, empty menu.
    BOOL InsertNewMenuCategory(UINT nIDCategory = 9162);

    CXTPCustomizeSheet* GetSheet() const { return m_pSheet; }
    // The command nID (a button captioned lpszCaption) dropped at a screen
    // point: onto the customisable bar of the sheet's bars under it, before
    // the control there. FALSE when no bar is there or it takes nothing.
    BOOL DropCommand(UINT nID, LPCWSTR lpszCaption, CPoint ptScreen);
    // The sheet's bar shown under a screen point, or null.
    CXTPCommandBar* CommandBarFromPoint(CPoint ptScreen) const;

    int GetCategoryCount() const { return static_cast<int>(m_categories.size()); }
    const CXTPCustomizeCategory* GetCategory(int nIndex) const;
    // The category's index by name, -1 for none.
    int FindCategory(LPCWSTR lpszName) const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCategoryChanged();
    LUM_DECLARE_MESSAGE_MAP()

    CListBox m_lstCategories;
    CXTPCustomizeCommandList m_lstCommands;

private:
    friend class CXTPCustomizeCommandList;
    // The list's selected command dropped at a screen point.
    void DropSelectedCommand(CPoint ptScreen);

    CXTPCustomizeCategory& CategoryNamed(const CString& name);
    void FillCommands(int nCategory);

    CXTPCustomizeSheet* m_pSheet;
    std::vector<CXTPCustomizeCategory> m_categories;
};
