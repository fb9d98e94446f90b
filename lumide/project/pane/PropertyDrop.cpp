// Datasets and their columns dragged from the project tree onto the
// property pane's bind rows: a row takes the dataset's name and the
// column's id as its binding. Only a global dataset, or one of the form
// the pane shows, may bind, and only in binds mode.
#include "lumide/project/pane/CBarProperty.h"

#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/tree/ItemTypes.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lummfc/docview/CView.h"
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"
#include "lumuikit/propgrid/CXTPPropertyGridView.h"

#include <libxml/tree.h>

using namespace lumide::project;

namespace property_drop {

// The dataset item a dragged item stands for: the item itself, or a
// column's dataset.
CTiObject* DatasetOf(CTiObject* dragged)
{
    if (!dragged)
        return nullptr;
    if (dragged->GetItemType() == kItemDataset)
        return dragged;
    CTiTreeCtrl* tree = dragged->GetTreeCtrl();
    HTREEITEM parent = tree ? tree->GetParentItem(dragged->GetTreeItem()) : nullptr;
    for (; parent; parent = tree->GetParentItem(parent)) {
        CTiObject* data = tree->GetItemData(parent);
        if (data && data->GetItemType() == kItemDataset)
            return data;
    }
    return nullptr;
}

}  // namespace property_drop

DROPEFFECT CBarProperty::_QdPropDropTarget::OnDragEnter(CWnd*, COleDataObject* data, DWORD, CPoint)
{
    CTiObject* dragged = m_pane.Host().GetDraggedProjectObject(data);
    return m_pane.IsBindMode() && dragged && dragged->GetItemType() == kItemDataset ? DROPEFFECT_MOVE
                                                                                     : DROPEFFECT_NONE;
}

DROPEFFECT CBarProperty::_QdPropDropTarget::OnDragOver(CWnd*, COleDataObject* data, DWORD, CPoint point)
{
    return m_pane.BindRowAt(m_pane.Host().GetDraggedProjectObject(data), point, false) ? DROPEFFECT_MOVE
                                                                                        : DROPEFFECT_NONE;
}

BOOL CBarProperty::_QdPropDropTarget::OnDrop(CWnd*, COleDataObject* data, DROPEFFECT, CPoint point)
{
    CTiObject* dragged = m_pane.Host().GetDraggedProjectObject(data);
    auto* row = dynamic_cast<CTiPropGridItemBind*>(m_pane.BindRowAt(dragged, point, true));
    if (!row)
        return FALSE;
    CTiObject* dataset = property_drop::DatasetOf(dragged);
    const bool column = dragged->GetItemType() == kItemDatasetColumn;
    // The engine's name of the dataset and the column's id; a dataset
    // whose engine object is not made yet, or a column without its node,
    // goes by its item's name.
    Cy_Object* engine = dataset ? dataset->GetObject() : nullptr;
    const char* named = engine && engine->GetName() ? engine->GetName() : dataset ? dataset->GetName() : nullptr;
    const std::string name = named ? named : "";
    std::string id = column ? AttributeOf(dragged->GetNode(), "id") : "";
    if (column && id.empty() && dragged->GetName())
        id = dragged->GetName();
    row->SetBindValue(CString(name.c_str()), CString(id.c_str()), TRUE);
    return TRUE;
}

bool CBarProperty::MayBindDataset(CTiObject* dataset) const
{
    if (!dataset)
        return false;
    CTiObject* form = dataset->GetFDLItem();
    if (!form)
        return dataset->GetGlobalvarsItem(0) != nullptr;
    auto* file = dynamic_cast<CTiFileItem*>(form);
    return file && file->GetLinkedViewCount() > 0 && m_pLinkedView &&
           static_cast<CWnd*>(file->GetLinkedView(0)) == m_pLinkedView;
}

CXTPPropertyGridItem* CBarProperty::BindRowAt(CTiObject* dragged, CPoint point, bool bindRowOnly)
{
    if (!IsBindMode() || !dragged)
        return nullptr;
    const int type = dragged->GetItemType();
    if (type != kItemDataset && type != kItemDatasetColumn)
        return nullptr;
    if (!MayBindDataset(property_drop::DatasetOf(dragged)) || !m_grid.GetSafeHwnd())
        return nullptr;
    // From the pane's client to the grid view's through the screen.
    CXTPPropertyGridView& view = m_grid.GetGridView();
    ClientToScreen(&point);
    view.ScreenToClient(&point);
    CXTPPropertyGridItem* row = view.ItemFromPoint(point);
    if (!row || row->IsCategory())
        return nullptr;
    if (bindRowOnly && !dynamic_cast<CTiPropGridItemBind*>(row))
        return nullptr;
    return row;
}
