// The form design view's layout list site of FormViewLayoutList.h.
#include "lumide/formdesigner/view/FormViewLayoutList.h"

#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/canvas/FormCtrlEdits.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/edits/FormUndo.h"
#include "lumide/formdesigner/layouts/FormLayouts.h"

#include "lumide/wizards/core/layout/LayoutNames.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"

#include <libxml/tree.h>

#include <string>

namespace lumide::formview {

namespace {

std::string SizeText(_xmlNode* layout, const char* name)
{
    const char* value = Cy_XmlNode(layout).GetAttrStr(name);
    return value ? value : "";
}

}  // namespace

CFormDesignView* LinkedFormDesignView(CTiFileItem* item)
{
    for (int i = 0; item && i < item->GetLinkedViewCount(); ++i)
        if (auto* view = dynamic_cast<CFormDesignView*>(item->GetLinkedView(i)))
            return view;
    return nullptr;
}

FormViewLayoutListSite::FormViewLayoutListSite(CFormDesignView* view, Cy_Object* owner) : m_view(view), m_owner(owner) {}

bool FormViewLayoutListSite::HasDesignView()
{
    CQDFormCtrl* canvas = m_view ? m_view->GetCanvasHost() : nullptr;
    return canvas && canvas->GetPendingUndo() && m_owner;
}

void FormViewLayoutListSite::RecordLayout(int action, _xmlNode* before, _xmlNode* after)
{
    CTiUndoItem* undo = HasDesignView() ? m_view->GetCanvasHost()->GetPendingUndo() : nullptr;
    if (!undo)
        return;
    // A removed layout remembers its place, so that Undo puts it back there.
    if (undo->Add(1, __qd_action_design(action), m_owner, 0, before, after) == 1 && before && !after)
        lumide::formundo::NoteElementPlace(*undo, undo->Count() - 1, before);
}

void FormViewLayoutListSite::RecordLayoutAttr(const char* name, const CString& before, const CString& after)
{
    CTiUndoItem* undo = HasDesignView() ? m_view->GetCanvasHost()->GetPendingUndo() : nullptr;
    if (undo)
        (void)undo->Add(1, __qd_action_design(lumide::wizards::kLayoutAttrAction), m_owner, Cy_XString(name),
                        Cy_XString(before.ToUtf8().c_str()), Cy_XString(after.ToUtf8().c_str()), Cy_XString());
}

void FormViewLayoutListSite::Finish(bool formLayouts)
{
    if (!HasDesignView())
        return;
    CQDFormCtrl* canvas = m_view->GetCanvasHost();
    CTiFDLItem* item = m_view->GetFDLItem();
    Cy_Rect position;
    // A form that keeps its size in its default layout alone reports an
    // empty position: that layout keeps the size it has.
    if (formLayouts && item && lumide::formedits::PositionRect(item, position) && !position.IsEmpty()) {
        // The form's size goes into its default layout as one more record of
        // the group, so that Undo takes it back with the rest.
        _xmlNode* defaultLayout = nullptr;
        for (_xmlNode* at = lumide::layouts::FirstLayoutNode(item->GetNode()); at && !defaultLayout;
             at = lumide::layouts::NextLayoutNode(at))
            if (lumide::layouts::IsUnnamedLayoutNode(Cy_XmlNode(at)))
                defaultLayout = at;
        xmlNode* before = defaultLayout ? xmlCopyNode(defaultLayout, 1) : nullptr;
        lumide::formedits::CanvasEditSites sites(*canvas);
        if (lumide::layouts::SyncDefaultLayoutSize(item->GetNode(), position, sites) && before &&
            (SizeText(before, "width") != SizeText(defaultLayout, "width") ||
             SizeText(before, "height") != SizeText(defaultLayout, "height")))
            RecordLayout(lumide::wizards::kFormLayoutsAction, before, defaultLayout);
        if (before)
            xmlFreeNode(before);
    }
    (void)canvas->SendMessage(QDFORM_MSG_UNDOPOINT, 0, 0);
    m_view->ArrangeDesignPage();
}

}  // namespace lumide::formview
