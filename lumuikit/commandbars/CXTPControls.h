// CXTPControls: the ordered list of a command bar's controls. The list
// holds one reference to each control (Add takes over the caller's first
// reference); Remove lets it go, so a removed control lives on only while
// someone else holds it. Find walks the list in order, optionally into the
// drop-downs of popup controls.
//
// LoadMenu turns a menu of the window layer into controls, one item at a
// time through AddMenuItem (a derived list makes its own controls there):
// an item with a submenu becomes a popup whose drop-down loads the
// submenu; a separator marks the next item as beginning a group; grayed
// or disabled items become disabled controls.
#pragma once

#include "lumuikit/commandbars/XTPCommandBarsDefines.h"
#include "lummfc/object/CCmdTarget.h"

#include <vector>

class CMenu;
class CXTPCommandBar;
class CXTPCommandBars;
class CXTPControl;

class CXTPControls : public CCmdTarget {
    LUM_DECLARE_DYNCREATE(CXTPControls)
public:
    CXTPControls();
    ~CXTPControls() override;
    CXTPControls(const CXTPControls&) = delete;
    CXTPControls& operator=(const CXTPControls&) = delete;

    // A new control of the type's class (buttons, popups, combos,
    // galleries...), inserted before nBefore (-1: at the end); null for a
    // type the bars have no control for.
    CXTPControl* Add(XTPControlType controlType, int nId, LPCWSTR lpszParameter = nullptr, int nBefore = -1,
                     BOOL bTemporary = FALSE);
    // pControl (its first reference handed over) with the id and parameter.
    CXTPControl* Add(CXTPControl* pControl, int nId, LPCWSTR lpszParameter = nullptr, int nBefore = -1,
                     BOOL bTemporary = FALSE);
    // A copy of pClone made through its run-time class; bRecursive copies
    // its drop-down's controls too.
    CXTPControl* AddClone(CXTPControl* pClone, int nBefore = -1, BOOL bRecursive = FALSE);
    // pControl put in at nBefore, keeping its id.
    CXTPControl* InsertAt(CXTPControl* pControl, int nBefore);

    void Remove(CXTPControl* pControl);
    void Remove(int nIndex);
    void RemoveAll();
    // Detaches pControl from the list without releasing it.
    BOOL Detach(CXTPControl* pControl);

    int GetCount() const { return static_cast<int>(m_arrControls.size()); }
    CXTPControl* GetAt(int nIndex) const;
    int IndexOf(const CXTPControl* pControl) const;
    // The first visible-or-not control with the id, in list order.
    CXTPControl* FindControl(int nId) const;
    // The first control of the type (xtpControlError: any) and id; with
    // bVisible only visible ones; with bRecursive inside drop-downs too.
    CXTPControl* FindControl(XTPControlType type, int nId, BOOL bVisible, BOOL bRecursive) const;

    CXTPCommandBar* GetParent() const { return m_pParent; }
    void SetParent(CXTPCommandBar* pParent);
    CXTPCommandBars* GetCommandBars() const;

    // The menu's items as controls (see above); FALSE for a null menu.
    BOOL LoadMenu(CMenu* pMenu);
    // One item of pMenu (by position) as a control added at the end; null
    // when the item makes none (a separator, a bad position).
    virtual CXTPControl* AddMenuItem(CMenu* pMenu, int nIndex);
    // The controls of pControls, copied (bRecursive: with their drop-downs).
    virtual void Copy(CXTPControls* pControls, BOOL bRecursive = FALSE);

protected:
    // A menu item's state on its control: grayed or disabled, checked, a
    // menu-bar break (wrap) and the default item.
    static void ApplyMenuItemState(CXTPControl* pControl, UINT nState);

private:
    void Adopt(CXTPControl* pControl);

    std::vector<CXTPControl*> m_arrControls;
    CXTPCommandBar* m_pParent = nullptr;
};
