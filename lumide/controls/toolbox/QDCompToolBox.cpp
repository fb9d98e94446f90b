// CQDCompToolBox (QDCompToolBox.h).
#include "lumide/controls/toolbox/QDCompToolBox.h"

#include "lumdesignmodel/project/CBasicCompList.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "platform/window/WinUser.h"

// Fills a task panel with one group of design components, headed by a Select entry. CreateToolBox
// makes the window and its look once; RebuildToolBox then replaces the group from a component
// list. The shell answers what the list cannot: a class's group and kind, the user's text for it
// and whether only supported ones are shown.
LUM_IMPLEMENT_DYNAMIC(CQDCompToolBox, CXTPTaskPanel)

namespace lumide::controls {

CString MakeComponentTooltip(int kindCode, const CString& id, const CString& userKindText)
{
    if (id.IsEmpty())
        return CString();
    return GetObjectTypeTooltip(kindCode, id, userKindText);
}

}  // namespace lumide::controls

namespace {

bool IsListedGroup(int group) { return group == 0 || group == 1 || group == 6 || group == 10; }

CString Text(const Cy_XString& text) { return CString(text.GetString()); }

}  // namespace

BOOL CQDCompToolBox::CreateToolBox(UINT nID, CWnd* pParentWnd)
{
    // Created with an empty rectangle, so it shows nothing until it is given a size.
    if (!Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), pParentWnd, nID))
        return FALSE;
    SetOwner(pParentWnd);
    // The kit's toolbox look: theme 17, behaviour 2, hot-track style 3.
    SetTheme(17);
    SetBehaviour(2);
    SetHotTrackStyle(3);
    SetSelectItemOnFocus(TRUE);
    SetSingleSelection(TRUE);
    AllowDrag(TRUE);
    SetImageList(m_pImages, CSize(16, 16));
    return TRUE;
}

void CQDCompToolBox::RemoveAllGroups()
{
    for (int n = GetGroupCount(); n > 0; --n)
        RemoveGroup(GetAt(0));
    SetImageList(m_pImages, CSize(16, 16));
}

void CQDCompToolBox::RebuildToolBox(const CBasicCompList& components, CQDToolBoxShell& shell)
{
    if (GetGroupCount() > 0)
        RemoveAllGroups();
    CXTPTaskPanelGroup* group = AddGroup(kGroupId);
    group->SetCaption(u"Basic");
    CXTPTaskPanelGroupItem* select = group->AddLinkItem(kSelectId, 0);
    select->SetCaption(u"Select");
    select->SetTooltip(u"Select");
    const bool supportedOnly = shell.ShowSupportedOnly();
    for (int index = 0; index < components.GetCount(); ++index) {
        const _BASIC_COMP_INFO_* record = components.Items(index);
        if (record == nullptr)
            continue;
        const CString className = Text(record->classname);
        // Records are filtered by class group first, then by type, then by show mode; one that
        // fails any test gets no entry.
        if (!IsListedGroup(shell.GetClassGroup(className)))
            continue;
        const CString type = Text(record->type);
        if (type.CompareNoCase(u"UserForm") == 0 || type.CompareNoCase(u"Protocol") == 0)
            continue;
        const int code = shell.GetComponentClassKind(className);
        if (supportedOnly && GetShowModeType(code) == 2)
            continue;
        const CString id = Text(record->id);
        CXTPTaskPanelGroupItem* item =
            group->AddLinkItem(kFirstComponentId + static_cast<UINT>(index), record->imageIndex < 0 ? 0 : record->imageIndex);
        item->SetCaption(id);
        item->SetTooltip(lumide::controls::MakeComponentTooltip(code, id, shell.GetUserClassKindText(id)));
    }
    // Each rebuild ends with Select chosen; an earlier component selection is not carried over.
    group->SetSelectedItem(select);
}
