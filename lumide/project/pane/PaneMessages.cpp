// The project pane's private messages and the tree's notifications:
// 0x421 opens the selected item, 0x422 lets the panes follow it, 0x423
// empties an item (in both trees), 0x424 is ignored, 0x19B3 finds the
// next item, 0x2214 passes a form view's read-only state on to the
// property, style property and query panes; a click in the tree makes the
// next property edit the tree's, not a form layout's. The property pane's
// edits of project objects arrive as 0xBD0, its id checks as 0x915.
#include "lumide/project/pane/CBarProject.h"

#include "lumide/project/model/tree/ItemTypes.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiGlobalvarsItem.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"

#include <cstdint>
#include <string>

using namespace lumide::project;

LRESULT CBarProject::OnOpenItemMessage(WPARAM, LPARAM)
{
    if (HTREEITEM item = m_wndTree.GetSelectedItem())
        OpenItem(item, 1);
    return 0;
}

LRESULT CBarProject::OnSelectionChangedMessage(WPARAM, LPARAM)
{
    OnSelectionChanged(m_wndTree.GetSelectedItem());
    return 0;
}

LRESULT CBarProject::OnDeleteChildrenMessage(WPARAM, LPARAM lParam)
{
    if (HTREEITEM item = reinterpret_cast<HTREEITEM>(lParam))
        m_wndTree.DeleteChildItem(item);
    return 0;
}

LRESULT CBarProject::OnItemExpandedMessage(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CBarProject::OnFindNextMessage(WPARAM, LPARAM)
{
    FindNext(true);
    return 0;
}

LRESULT CBarProject::OnFollowReadOnlyMessage(WPARAM, LPARAM lParam)
{
    Host().SetFollowingPanesReadOnly(static_cast<int>(lParam));
    return 0;
}

void CBarProject::OnTreeSetFocus(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
}

void CBarProject::OnTreeClick(NMHDR*, LRESULT* pResult)
{
    Host().ClearCurrentLayout();
    *pResult = 0;
}


// 0x5E0: a file item was saved (the file item, its save point before).
LRESULT CBarProject::OnFileItemSavedMessage(WPARAM wParam, LPARAM lParam)
{
    return m_model.OnFileItemSaved(reinterpret_cast<CTiFileItem*>(wParam), static_cast<int>(lParam));
}

// 0x5DE: a file item replayed one record of an undo or redo ({file item,
// group, index, undo} in wParam): the tree items of an application or of
// the global variables, and the views open on them, follow it. The form
// views keep their trees in step themselves.
LRESULT CBarProject::OnUndoReplayedMessage(WPARAM wParam, LPARAM)
{
    const auto* values = reinterpret_cast<const intptr_t*>(wParam);
    auto* file = values ? reinterpret_cast<CTiFileItem*>(values[0]) : nullptr;
    if (!dynamic_cast<CTiADLItem*>(file) && !dynamic_cast<CTiGlobalvarsItem*>(file))
        return 0;
    return m_model.OnUndoReplayed(file, reinterpret_cast<CTiUndoItem*>(values[1]), static_cast<int>(values[2]),
                                  static_cast<int>(values[3]));
}

// 0x915 from the property pane: is the new id, the value of the grid row
// in lParam, of the object already used in its file? Non-zero used.
LRESULT CBarProject::OnIdCheckMessage(WPARAM wParam, LPARAM lParam)
{
    const auto* row = reinterpret_cast<CTiPropGridItem*>(lParam);
    const std::string id = row ? row->GetValue().ToUtf8() : std::string();
    return m_model.IsObjectIdUsed(reinterpret_cast<const CTiObject*>(wParam), id.c_str());
}

// 0xBD0 from the property pane: the row's edit of a project object written
// into its file with its undo record (-1 asks the pane to read the whole
// property again).
LRESULT CBarProject::OnPropertyEditedMessage(WPARAM wParam, LPARAM lParam)
{
    return m_model.OnPropertyChanged(reinterpret_cast<CTiObject*>(wParam), reinterpret_cast<CTiPropGridItem*>(lParam));
}

void CBarProject::OnFindBoxNotify(NMHDR*, LRESULT* pResult)
{
    FindNext(true);
    *pResult = 0;
}

void CBarProject::OnApplicationChosen(NMHDR*, LRESULT* pResult)
{
    if (HTREEITEM application = Host().GetChosenApplication()) {
        SetActiveAdl(application, true);
        Host().ReloadProperties();
    }
    *pResult = 0;
}

// The chosen theme becomes the active application's.
void CBarProject::OnThemeChosen(NMHDR*, LRESULT* pResult)
{
    const std::string theme = Host().GetChosenTheme();
    CTiObject* active = static_cast<CTiObject*>(m_model.GetActiveAdlItem());
    HTREEITEM application = nullptr;
    for (HTREEITEM item = m_wndTree.GetItem(kItemApplication, 0); item && active;
         item = m_wndTree.GetNextSiblingItem(item))
        if (m_wndTree.GetItemData(item) == active)
            application = item;
    if (application && !theme.empty())
        m_model.SetAdlTheme(application, theme.c_str());
    *pResult = 0;
}

void CBarProject::OnIgnoredNotify(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
}
