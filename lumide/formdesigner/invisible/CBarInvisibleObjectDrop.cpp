// CBarInvisibleObject (CBarInvisibleObject.h): drops of dataset entries
// from the project explorer. Only the explorer's own drag record, written
// by this process, is read (any other program's drag data, or a record of
// another process, reads as absent), and only a dataset entry or an entry
// under one, inside a service, is taken, over a form design view. A drop
// the form view's check maps to a dataset the form already has is refused;
// otherwise the form view makes a "Dataset" object of the entry and an
// undo point is set.
#include "lumide/formdesigner/invisible/CBarInvisibleObject.h"

#include "lumide/controls/tree/QDTreeCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/invisible/InvisibleObjectRules.h"
#include "lumide/project/model/lookup/TreeLookups.h"
#include "lumide/project/model/tree/CQDTreeModel.h"

#include <string>
#include <string_view>

CTiObject* CBarInvisibleObject::DroppedEntry(COleDataObject* pDataObject) const
{
    const lumide::project::CQDTreeModel* tree = m_pOwner ? m_pOwner->GetProjectTree() : nullptr;
    std::string record;
    if (!tree || !pDataObject ||
        !pDataObject->GetProcessRecord(CLIPFORMAT(QdsComponentClipboardFormat()), &record) ||
        record.size() % sizeof(char16_t) != 0)
        return nullptr;
    std::u16string text(record.size() / sizeof(char16_t), u'\0');
    record.copy(reinterpret_cast<char*>(text.data()), record.size());
    const HTREEITEM item = tree->ParseProjectDragData(text);
    CTiObject* entry = item ? tree->GetItemData(item) : nullptr;
    if (!entry || !lumide::invisible::IsDatasetEntryKind(tree->GetItemType(item)) ||
        !lumide::project::IsServiceFileDragItem(entry))
        return nullptr;
    return entry;
}

DROPEFFECT CBarInvisibleObject::DragEffect(COleDataObject* pDataObject) const
{
    return m_pOwner && m_pOwner->IsFormDesignView() && DroppedEntry(pDataObject) ? DROPEFFECT_COPY
                                                                                  : DROPEFFECT_NONE;
}

BOOL CBarInvisibleObject::DropEntry(COleDataObject* pDataObject)
{
    CTiObject* entry = DragEffect(pDataObject) == DROPEFFECT_COPY ? DroppedEntry(pDataObject) : nullptr;
    if (!entry || m_pOwner->FindDropDataset(entry))
        return FALSE;
    if (!m_pOwner->CreateDropDataset(entry))
        return FALSE;
    if (CQDPIDFormBase* form = Form())
        (void)form->OnUndoPoint();
    return TRUE;
}

DROPEFFECT CBarInvisibleObject::_QdInvObjectDropTarget::OnDragEnter(CWnd*, COleDataObject* pDataObject, DWORD,
                                                                    CPoint)
{
    return m_pPane->DragEffect(pDataObject);
}

DROPEFFECT CBarInvisibleObject::_QdInvObjectDropTarget::OnDragOver(CWnd*, COleDataObject* pDataObject, DWORD,
                                                                   CPoint)
{
    return m_pPane->DragEffect(pDataObject);
}

BOOL CBarInvisibleObject::_QdInvObjectDropTarget::OnDrop(CWnd*, COleDataObject* pDataObject, DROPEFFECT, CPoint)
{
    return m_pPane->DropEntry(pDataObject);
}

void CBarInvisibleObject::_QdInvObjectDropTarget::OnDragLeave(CWnd*) {}
