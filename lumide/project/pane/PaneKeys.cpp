// The project pane's keys. The main frame's pre-translation runs first;
// then the pane's keys on key-down: Tab from the tree to the find box,
// Enter in the find box (and F3 anywhere) finds the next item, Escape
// goes back to the active view, Delete and F2 act on the selected item
// while the tree has the focus (in the find box or a label edit they are
// the text's). Other keys try the main frame's accelerators, then the
// pane base. Enter on the tree is the tree's own (it opens the item).
#include "lumide/project/pane/CBarProject.h"

#include "lumide/project/model/tree/ItemTypes.h"
#include "platform/window/WinUser.h"

using namespace lumide::project;

BOOL CBarProject::PreTranslateMessage(MSG* pMsg)
{
    if (Host().PreTranslateFrameMessage(pMsg))
        return TRUE;
    if (pMsg->message == WM_KEYDOWN) {
        switch (pMsg->wParam) {
        case VK_TAB:
        case VK_RETURN:
        case VK_ESCAPE:
        case VK_DELETE:
        case VK_F2:
        case VK_F3:
            return HandlePaneKey(pMsg) ? TRUE : FALSE;
        default:
            break;
        }
    }
    // Only keys go to the accelerators: whatever they take never reaches
    // its window, and a paint left unvalidated comes back for ever.
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && Host().TranslateFrameAccelerator(pMsg))
        return TRUE;
    return CQDPane::PreTranslateMessage(pMsg);
}

bool CBarProject::HandlePaneKey(MSG* pMsg)
{
    switch (pMsg->wParam) {
    case VK_TAB:
        if (!IsTreeFocused())
            return CQDPane::PreTranslateMessage(pMsg) != FALSE;
        Host().FocusFindBox();
        return true;
    case VK_RETURN:
        if (Host().IsFindBoxFocused()) {
            FindNext(true);
            return true;
        }
        // The tree opens its selected item on Enter (message 0x421).
        if (IsTreeFocused())
            return (pMsg->hwnd == m_wndTree.GetSafeHwnd() ? m_wndTree.PreTranslateMessage(pMsg)
                                                           : m_wndTree.GetFilteredTree().PreTranslateMessage(pMsg)) !=
                   FALSE;
        return CQDPane::PreTranslateMessage(pMsg) != FALSE;
    case VK_ESCAPE:
        Host().ActivateActiveViewFrame();
        return true;
    case VK_DELETE: {
        if (!IsTreeFocused())
            return false;
        HTREEITEM item = m_wndTree.GetSelectedItem();
        if (IsStyleOfOpenForm(item))
            return false;
        if (item)
            DeleteItem(item);
        m_wndTree.SetFocus();
        return true;
    }
    case VK_F2:
        if (!IsTreeFocused())
            return false;
        if (CanRenameSelected())
            m_wndTree.EditSelectedLabel(0);
        return true;
    case VK_F3:
        FindNext(false);
        return true;
    default:
        return false;
    }
}

bool CBarProject::IsStyleOfOpenForm(HTREEITEM item) const
{
    if (!item || m_wndTree.GetItemType(item) != kItemStyleSheet)
        return false;
    HTREEITEM form = m_wndTree.GetParentItem(m_wndTree.GetParentItem(item), kItemForm);
    if (!form)
        return false;
    const std::string path = FilePathOf(form);
    return !path.empty() && Host().IsFileOpenInView(path.c_str());
}

void CBarProject::FindNext(bool focusTree)
{
    const std::string text = Host().TakeFindText();
    if (text.empty())
        return;
    const bool backwards = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    HTREEITEM selected = m_wndTree.GetSelectedItem();
    HTREEITEM found = m_wndTree.FindNextItem(text.c_str(), backwards);
    if (found && found != selected) {
        m_wndTree.SelectItem(found, TRUE, TRUE);
        m_wndTree.EnsureVisible(found);
    }
    if (focusTree)
        m_wndTree.SetFocus();
}
