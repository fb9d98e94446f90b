// CQDFormCtrl (CQDFormCtrl.h): the design form's two selections (its
// tracked components and its selected invisible objects) exchanged as
// dotted id paths, which stay valid across a reload of the form, and
// Select All on the side that has the focus.
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"

#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/invisible/CBarInvisibleObject.h"
#include "platform/window/WinUser.h"

#include <string>
#include <vector>

namespace FormSelectionDetail {

// Yields an empty string both for a null item and for an item whose id has no text, because
// building a std::string from a null pointer is undefined.
std::string DottedOf(CTiObject* item)
{
    const Cy_XString dotted = item ? item->GetDottedID() : Cy_XString();
    return dotted.GetString() ? dotted.GetString() : "";
}

}  // namespace FormSelectionDetail

// Appends to ids without clearing it and returns the total size: a list that arrives with 2
// entries and gains 3 gives 5. Without a form or its item the list stays as it was.
int CQDFormCtrl::GetSelectionIds(Cy_XStrArray& ids, int invisible)
{
    using namespace FormSelectionDetail;
    CQDPIDFormBase* form = m_pDesignForm.Get();
    if (!form || !m_pFDLItem)
        return ids.GetSize();
    if (invisible) {
        CTiObjectList& selected = form->GetSelectedInvItems();
        for (int i = 0; i < selected.GetSize(); ++i)
            if (auto* item = static_cast<CTiObject*>(selected.GetAt(i)))
                (void)ids.Add(Cy_XString(DottedOf(item).c_str()));
        return ids.GetSize();
    }
    for (int i = 0; i < form->GetSelectedCompCount(); ++i) {
        Cy_Object* component = form->GetSelectedComp(i);
        // The form itself is left out, so a selection of the form alone adds nothing; SelectByIds
        // turns an empty list back into the form.
        if (component && component != form)
            if (CTiObject* item = m_pFDLItem->FindObjectItem(component))
                (void)ids.Add(Cy_XString(DottedOf(item).c_str()));
    }
    return ids.GetSize();
}

// Replaces the selection on one side. The result is -1 when the form, its item or the needed pane
// is absent, otherwise the number of ids passed in, not the number found: 3 ids with one unknown
// still return 3.
int CQDFormCtrl::SelectByIds(const Cy_XStrArray& ids, int invisible)
{
    CQDPIDFormBase* form = m_pDesignForm.Get();
    if (!form || !m_pFDLItem || (invisible && !m_pInvisiblePane))
        return -1;
    if (invisible) {
        form->GetSelectedInvItems().Clear();
        if (m_pInvisiblePane->GetSafeHwnd())
            m_pInvisiblePane->ClearSelection();
        for (int i = 0; i < ids.GetSize(); ++i) {
            CTiObject* item = m_pFDLItem->FindObjectItem(ids.GetAt(i).GetString());
            if (item && item->GetObject() && m_pInvisiblePane->GetSafeHwnd())
                m_pInvisiblePane->SelectItemByData(item->GetObject());
        }
        (void)form->OnUpdateInvSelection();
        return ids.GetSize();
    }
    (void)form->ClearTracker();
    bool any = false;
    for (int i = 0; i < ids.GetSize(); ++i) {
        const char* id = ids.GetAt(i).GetString();
        CTiObject* item = m_pFDLItem->FindObjectItem(id);
        // The form's own id: the form alone, whatever follows.
        const char* own = m_pFDLItem->GetNode() ? Cy_XmlNode(m_pFDLItem->GetNode()).GetAttrStr("id") : nullptr;
        // The text comparison recognises the form's id even when the lookup finds no item.
        if ((item && (item == m_pFDLItem || item->GetObject() == form)) || (id && own && std::string(id) == own)) {
            // Resetting the flag sends control to SelectForm below. For the ids A, form, B, A is
            // tracked and then cleared, and B is never reached.
            any = false;
            (void)form->ClearTracker();
            break;
        }
        // AddTracker stands before "|| any" so that short-circuiting cannot skip it once one
        // component has been added.
        if (item && item->GetObject() && item->GetObject() != form)
            any = form->AddTracker(0, nullptr, item->GetObject(), 1) == 1 || any;
    }
    // Reached with an empty list, with no id that could be tracked, or with the form's own id.
    if (!any)
        form->SelectForm();
    (void)form->OnUpdateSelection();
    form->SetFocusFormLayout();
    return ids.GetSize();
}

// The focus picks the side: form layout first, then in-place editing, which returns 0 and leaves
// both selections alone; anything else means the invisible objects.
int CQDFormCtrl::SelectAll()
{
    CQDPIDFormBase* form = m_pDesignForm.Get();
    if (!form)
        return 0;
    if (form->IsFocusFormLayout()) {
        (void)form->ClearTracker();
        // During sub-editing only the edited object's canvas is searched; otherwise the root
        // canvas is.
        Cy_Object* edited = IsSubEditing() && m_pSubEditItem ? m_pSubEditItem->GetObject() : nullptr;
        Cy_Canvas* container = edited ? Cy_PIDFormBase::GetCanvas(edited) : static_cast<Cy_Canvas*>(form->GetRootCanvas());
        Cy_PVOIDArray all;
        form->GetAllVisualComponents(container, all);
        bool any = false;
        for (int i = 0; i < all.GetSize(); ++i) {
            auto* component = static_cast<Cy_Object*>(all.GetAt(i));
            if (component && !form->IsTabPage(component) && !component->IsInstanceOf("Tabpage"))
                any = form->AddTracker(0, nullptr, component, 1) == 1 || any;
        }
        if (!any)
            form->SelectForm();
        (void)form->OnUpdateSelection();
        form->SetFocusFormLayout();
        return 1;
    }
    if (form->IsFocusInplaceEditLayout())
        return 0;
    if (!m_pFDLItem)
        return 0;
    form->GetSelectedInvItems().Clear();
    if (m_pInvisiblePane && m_pInvisiblePane->GetSafeHwnd()) {
        m_pInvisiblePane->ClearSelection();
        for (int i = 0; i < form->GetInvisibleObjectCount(); ++i)
            if (Cy_Object* object = form->GetInvisibleObject(i))
                m_pInvisiblePane->SelectItemByData(object);
    }
    (void)form->OnUpdateInvSelection();
    return 1;
}

// The pane's real window focus is tested first, so it counts even without a form; the form's own
// focus state is the fallback.
int CQDFormCtrl::IsInvObjectFocused()
{
    CQDPIDFormBase* form = m_pDesignForm.Get();
    HWND focus = ::GetFocus();
    HWND pane = m_pInvisiblePane ? m_pInvisiblePane->GetSafeHwnd() : nullptr;
    if (pane && focus && (focus == pane || ::IsChild(pane, focus)))
        return 1;
    return form && form->IsFocusInvLayout() ? 1 : 0;
}

// As a message result, 0 means yes and -1 means no.
LRESULT CQDFormCtrl::OnAskInvObjectFocus(WPARAM, LPARAM) { return IsInvObjectFocused() ? 0 : -1; }

// Replaces each selected descendant of the container with its ancestor directly under that
// container; a null container, or one without an object, means the form. With form > Div > Panel >
// Button and Button selected, the climb ends at Div, which is tracked in Button's place.
void CQDFormCtrl::LiftSelectionToChildren(CTiObject* container)
{
    CQDPIDFormBase* form = m_pDesignForm.Get();
    if (!form)
        return;
    Cy_Object* holder = container && container->GetObject() ? container->GetObject() : form;
    // Works on a copy, since adding and deleting trackers changes the list that GetSelectedComp
    // indexes.
    std::vector<Cy_Object*> selected;
    for (int i = 0; i < form->GetSelectedCompCount(); ++i)
        if (Cy_Object* component = form->GetSelectedComp(i))
            selected.push_back(component);
    // Last to first: each lifted component's ancestor joins the selection
    // once, at its end.
    bool changed = false;
    for (auto at = selected.rbegin(); at != selected.rend(); ++at) {
        Cy_Object* component = *at;
        if (component == holder || component == form)
            continue;
        Cy_Object* child = component;
        Cy_Object* up = component->GetParentObject();
        // The depth limit ends the climb if the parent chain loops; the component then stays
        // selected.
        for (int depth = 0; up && up != holder && depth < 256; ++depth) {
            child = up;
            up = up->GetParentObject();
        }
        // A direct child stays, and so does one outside the container.
        if (up != holder || child == component)
            continue;
        // Two selected components may share an ancestor, so it is added only if not yet selected.
        if (!form->IsSelectedComp(child))
            (void)form->AddTracker(0, nullptr, child, 1);
        (void)form->DeleteTracker(component);
        changed = true;
    }
    if (changed)
        (void)form->OnUpdateSelection();
}
