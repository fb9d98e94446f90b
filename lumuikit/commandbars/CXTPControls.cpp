// The control list: ownership of one reference a control, the classes
// made for each control type, and menus turned into controls.
#include "lumuikit/commandbars/CXTPControls.h"

#include "lumuikit/commandbars/CXTPCommandBar.h"
#include "lumuikit/commandbars/CXTPControlButton.h"
#include "lumuikit/commandbars/CXTPControlComboBox.h"
#include "lumuikit/commandbars/CXTPControlGallery.h"
#include "lumuikit/commandbars/CXTPControlPopup.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "lummfc/controls/CMenu.h"

#include <algorithm>

// Keeps the ordered controls of one command bar, holding one reference to each and setting their
// pointers to the list and bar. Additions end in InsertAt, which places a control, adopts it and
// asks the bar for a new layout. Detach undoes this without releasing, so that a control can be
// moved as well as removed. Menus become controls item by item, with submenus turned into popup
// controls. Copying rebuilds each control from its runtime class.
LUM_IMPLEMENT_DYNCREATE(CXTPControls, CCmdTarget)

CXTPControls::CXTPControls() = default;

CXTPControls::~CXTPControls()
{
    RemoveAll();
}

namespace {

// Buttons, check boxes and radio buttons share one class, so the caller must set the type
// afterwards. A type not listed gives null, and Add then adds nothing.
CXTPControl* NewControlOfType(XTPControlType type)
{
    switch (type) {
    case xtpControlButton:
    case xtpControlCheckBox:
    case xtpControlRadioButton:
        return new CXTPControlButton;
    case xtpControlPopup:
    case xtpControlButtonPopup:
    case xtpControlSplitButtonPopup:
        return CXTPControlPopup::CreateControlPopup(type);
    case xtpControlComboBox:
        return new CXTPControlComboBox;
    case xtpControlLabel:
        return new CXTPControlLabel;
    case xtpControlGallery:
        return new CXTPControlGallery;
    default:
        return nullptr;
    }
}

}  // namespace

// Sets plain back pointers and takes no reference; the list's reference is the one handed in with
// the control.
void CXTPControls::Adopt(CXTPControl* pControl)
{
    pControl->m_pControls = this;
    pControl->m_pParent = m_pParent;
}

CXTPControl* CXTPControls::Add(XTPControlType controlType, int nId, LPCWSTR lpszParameter, int nBefore,
                               BOOL bTemporary)
{
    CXTPControl* control = NewControlOfType(controlType);
    if (!control)
        return nullptr;
    // Set here because CXTPControlButton's constructor cannot know which of the three button types
    // was asked for.
    control->m_controlType = controlType;
    return Add(control, nId, lpszParameter, nBefore, bTemporary);
}

CXTPControl* CXTPControls::Add(CXTPControl* pControl, int nId, LPCWSTR lpszParameter, int nBefore, BOOL bTemporary)
{
    if (!pControl)
        return nullptr;
    pControl->m_nId = nId;
    // A null parameter keeps the string the control already has.
    if (lpszParameter)
        pControl->m_strParameter = lpszParameter;
    pControl->m_bTemporary = bTemporary;
    return InsertAt(pControl, nBefore);
}

CXTPControl* CXTPControls::InsertAt(CXTPControl* pControl, int nBefore)
{
    if (!pControl)
        return nullptr;
    // A control in another list is refused and must be detached there first. On a null return the
    // reference stays with whoever held it.
    if (pControl->m_pControls != nullptr && pControl->m_pControls != this)
        return nullptr;
    // Moves a control within the list. The position counts after it is taken out: in A B C D,
    // moving A to 2 gives B C A D. Detach does not release, so the list's reference carries over.
    if (pControl->m_pControls == this)
        Detach(pControl);
    const int count = GetCount();
    const int at = nBefore < 0 || nBefore > count ? count : nBefore;
    m_arrControls.insert(m_arrControls.begin() + at, pControl);
    // Needed for a moved control too, since Detach cleared both pointers.
    Adopt(pControl);
    if (m_pParent)
        m_pParent->DelayLayout();
    return pControl;
}

CXTPControl* CXTPControls::AddClone(CXTPControl* pClone, int nBefore, BOOL bRecursive)
{
    if (!pClone)
        return nullptr;
    // Creating from the runtime class keeps the derived type, so a colour popup is copied as a
    // colour popup.
    CObject* made = pClone->GetRuntimeClass()->CreateObject();
    auto* control = dynamic_cast<CXTPControl*>(made);
    if (!control) {
        delete made;
        return nullptr;
    }
    // The copy lives in this list while it copies, so that a popup's
    // drop-down finds its bars.
    Adopt(control);
    control->Copy(pClone, bRecursive);
    // Cleared so that InsertAt takes the copy as a new control and not as one to move within this
    // list.
    control->m_pControls = nullptr;
    return InsertAt(control, nBefore);
}

// Takes the control out but leaves its reference with the caller: Remove releases it, InsertAt
// puts it back in the list. FALSE means the control was not here and nothing changed.
BOOL CXTPControls::Detach(CXTPControl* pControl)
{
    auto at = std::find(m_arrControls.begin(), m_arrControls.end(), pControl);
    if (at == m_arrControls.end())
        return FALSE;
    m_arrControls.erase(at);
    if (m_pParent && m_pParent->GetSelected() == pControl)
        m_pParent->m_nSelected = -1;
    pControl->m_pControls = nullptr;
    pControl->m_pParent = nullptr;
    if (m_pParent)
        m_pParent->DelayLayout();
    return TRUE;
}

void CXTPControls::Remove(CXTPControl* pControl)
{
    // The release depends on Detach finding the control, so one that is not in this list keeps its
    // count.
    if (pControl && Detach(pControl))
        pControl->InternalRelease();
}

void CXTPControls::Remove(int nIndex)
{
    // An index out of range gives null from GetAt, which Remove ignores.
    Remove(GetAt(nIndex));
}

void CXTPControls::RemoveAll()
{
    while (!m_arrControls.empty())
        Remove(m_arrControls.back());
}

CXTPControl* CXTPControls::GetAt(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return nullptr;
    return m_arrControls[static_cast<size_t>(nIndex)];
}

int CXTPControls::IndexOf(const CXTPControl* pControl) const
{
    for (size_t i = 0; i < m_arrControls.size(); ++i)
        if (m_arrControls[i] == pControl)
            return static_cast<int>(i);
    return -1;
}

CXTPControl* CXTPControls::FindControl(int nId) const
{
    // xtpControlError serves as "any type" in the search.
    return FindControl(xtpControlError, nId, FALSE, FALSE);
}

// Looks through this whole list before any drop-down, so a match here wins over one in a submenu
// of an earlier control. With bVisible set, a hidden control is passed over together with its
// drop-down.
CXTPControl* CXTPControls::FindControl(XTPControlType type, int nId, BOOL bVisible, BOOL bRecursive) const
{
    for (CXTPControl* control : m_arrControls) {
        if (bVisible && !control->IsVisible())
            continue;
        if ((type == xtpControlError || control->GetType() == type) && control->GetID() == nId)
            return control;
    }
    if (!bRecursive)
        return nullptr;
    for (CXTPControl* control : m_arrControls) {
        if (bVisible && !control->IsVisible())
            continue;
        if (CXTPCommandBar* bar = control->GetCommandBar())
            if (CXTPControl* found = bar->FindControl(type, nId, bVisible, TRUE))
                return found;
    }
    return nullptr;
}

void CXTPControls::SetParent(CXTPCommandBar* pParent)
{
    m_pParent = pParent;
    // Controls keep their own copy of the parent pointer, so each must be updated when the list
    // changes bars.
    for (CXTPControl* control : m_arrControls)
        control->m_pParent = pParent;
}

CXTPCommandBars* CXTPControls::GetCommandBars() const
{
    return m_pParent ? m_pParent->GetCommandBars() : nullptr;
}

// Appends to what the list holds already. Separators make no controls but mark the next item as
// the start of a group: Open, separator, separator, Exit gives two controls, with Exit starting a
// group. A separator at the end leaves no trace.
BOOL CXTPControls::LoadMenu(CMenu* pMenu)
{
    if (!pMenu || !pMenu->GetSafeHmenu())
        return FALSE;
    const int count = static_cast<int>(pMenu->GetMenuItemCount());
    BOOL beginGroup = FALSE;
    for (int i = 0; i < count; ++i) {
        const UINT state = pMenu->GetMenuState(static_cast<UINT>(i), MF_BYPOSITION);
        // For a submenu, GetMenuState puts its item count in the high byte. Eight items give
        // 0x800, the same bit as MF_SEPARATOR, so MF_POPUP has to be ruled out as well.
        if ((state & MF_SEPARATOR) && !(state & MF_POPUP)) {
            // A separator ahead of the first control is dropped, as there is no group before it.
            beginGroup = GetCount() > 0;
            continue;
        }
        CXTPControl* control = AddMenuItem(pMenu, i);
        if (!control)
            continue;
        if (beginGroup)
            control->SetBeginGroup(TRUE);
        beginGroup = FALSE;
    }
    return TRUE;
}

CXTPControl* CXTPControls::AddMenuItem(CMenu* pMenu, int nIndex)
{
    if (!pMenu || nIndex < 0 || nIndex >= static_cast<int>(pMenu->GetMenuItemCount()))
        return nullptr;
    const UINT state = pMenu->GetMenuState(static_cast<UINT>(nIndex), MF_BYPOSITION);
    CString text;
    pMenu->GetMenuString(static_cast<UINT>(nIndex), text, MF_BYPOSITION);
    CString shortcut;
    // Menu text holds the shortcut after a tab: "Save\tCtrl+S" becomes the caption "Save" and the
    // shortcut "Ctrl+S".
    const int tab = text.Find(u'\t');
    if (tab >= 0) {
        shortcut = text.Mid(tab + 1);
        text = text.Left(tab);
    }
    CXTPControl* control = nullptr;
    if (CMenu* sub = pMenu->GetSubMenu(nIndex)) {
        CXTPControlPopup* popup = CXTPControlPopup::CreateControlPopup(xtpControlPopup);
        // Added before its submenu is loaded, because the new drop-down gets its command bars
        // through the control's place in this list. Popups take the id 0.
        control = Add(popup, 0);
        popup->SetCommandBar(sub);
    } else {
        control = Add(xtpControlButton, static_cast<int>(pMenu->GetMenuItemID(nIndex)));
    }
    if (!control)
        return nullptr;
    control->SetCaption(text);
    control->SetShortcutText(shortcut);
    ApplyMenuItemState(control, state);
    return control;
}

// Flags that are not set change nothing, so a new control keeps its defaults for them.
void CXTPControls::ApplyMenuItemState(CXTPControl* pControl, UINT nState)
{
    if (nState & (MF_GRAYED | MF_DISABLED))
        pControl->SetEnabled(FALSE);
    if (nState & MF_CHECKED)
        pControl->SetChecked(TRUE);
    if (nState & MF_MENUBARBREAK)
        pControl->SetWrap(TRUE);
    if (nState & MF_DEFAULT)
        pControl->SetItemDefault(TRUE);
}

void CXTPControls::Copy(CXTPControls* pControls, BOOL bRecursive)
{
    // Copying a list onto itself would empty it at RemoveAll before anything was read.
    if (!pControls || pControls == this)
        return;
    RemoveAll();
    // Appending one by one keeps the source's order. A control that AddClone cannot create is left
    // out.
    for (int i = 0; i < pControls->GetCount(); ++i)
        AddClone(pControls->GetAt(i), -1, bRecursive);
}
