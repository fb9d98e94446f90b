// The canvas's side of positions: the selection's place in the frame's
// position panes (2025), every move, resize and restyle made on the canvas
// written into the selected components' elements (2125), the sub-edited
// container's position written back (2229, and 2228 when sub-edit mode
// ends), and the layout-name check of the layout bar (2326).
//
// A move or resize keeps the element's coordinates plain attributes: each
// side the engine now reports differently from the element is written as
// its own attribute with its own record (a move to the right writes
// `left`), and no position text is ever composed.
#include "lumide/formdesigner/canvas/FormCtrlEdits.h"

#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/edits/FormLayoutEdits.h"
#include "lumide/formdesigner/canvas/FormNodes_p.h"
#include "lumide/formdesigner/layouts/FormLayouts.h"
#include "lumide/formdesigner/layouts/LayoutEntries.h"
#include "lumide/formdesigner/layouts/LayoutPositions.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumdesignkit/designsurface/overlays/Cy_StepLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_SubEditLayout.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/util/CTiPositionUtil.h"

#include <libxml/tree.h>

#include <string>

using namespace lumide::formedits;

// The rectangle is the engine's, read from the object behind the item and not from the element's
// attributes, so it already holds a move the definition has not taken yet. False for a null item,
// a failing read or a value that is no Cy_Position; rect then keeps what the caller had in it, so
// callers look at the answer before they use it.
bool lumide::formedits::PositionRect(CTiObject* item, Cy_Rect& rect)
{
    Cy_Variant value;
    if (!item || item->GetProperty("position1", value, "") < 0)
        return false;
    auto* position = dynamic_cast<Cy_Position*>(value.GetObjectRaw());
    if (!position)
        return false;
    rect = position->GetRect();
    return true;
}

namespace position_edit_detail {

using lumide::formnodes::ElementAttr;

// These names serve both as attribute and property names in WriteSides and as row names of the
// pane in OnUpdateProperty; their order is the order of the undo records.
const char* const kSides[] = {"left", "top", "width", "height", "right", "bottom"};


// Presence counts, not content: width="" is present. WriteSides needs the difference, because an
// absent side is written only under conditions an existing one does not have.
bool HasAttr(_xmlNode* element, const char* name)
{
    return element && xmlHasProp(element, reinterpret_cast<const xmlChar*>(name)) != nullptr;
}

// The attribute's former text is gone after this call, so callers copy it with ElementAttr first
// when a record needs it. They also make sure the element is not null.
void SetAttr(_xmlNode* element, const char* name, const std::string& value)
{
    (void)xmlSetProp(element, reinterpret_cast<const xmlChar*>(name), reinterpret_cast<const xmlChar*>(value.c_str()));
}

// Empty stands for three cases alike: no object, a property that cannot be read, and a value that
// is empty.
std::string EngineText(Cy_Object* object, const char* name)
{
    Cy_Variant value;
    if (!object || object->GetProperty(Cy_XString(name), value) < 0)
        return std::string();
    return value.ToString().GetString();
}

// The sides the engine reports differently from the element, written and
// recorded one by one; sides the element lacks are written only when the
// engine has a value for them and they are one of the four that always
// place a component. The number of sides written.
int WriteSides(Cy_Object* object, _xmlNode* element, FormEditRecorder& recorder)
{
    // Example: an element with left="10" top="20" width="100" height="50" whose component was
    // dragged 20 to the right reports left 30. Only `left` differs, so one record "10" to "30" is
    // made and the answer is 1. `right` and `bottom` are absent and get skipped before the engine
    // is even asked.
    int written = 0;
    for (const char* side : kSides) {
        const bool has = HasAttr(element, side);
        const bool always = std::string(side) != "right" && std::string(side) != "bottom";
        if (!has && !always)
            continue;
        const std::string now = EngineText(object, side);
        const std::string old = ElementAttr(element, side);
        // The comparison is one of text, so "10" and "10px" count as different. A side that is
        // missing in the element and empty in the engine is no change and must not add an empty
        // attribute.
        if (now == old || (!has && now.empty()))
            continue;
        // The old text was copied above, so writing before recording loses nothing.
        SetAttr(element, side, now);
        recorder.RecordValue(kActionProperty, object, Cy_XString(side), Cy_XString(old.c_str()),
                             Cy_XString(now.c_str()));
        ++written;
    }
    return written;
}

// A component of the form dragged onto another step page: its
// "positionstep" becomes that page and its left edge relative to it. While
// a named layout is shown the step is the component's in that layout (its
// entry there), else its own (recorded on its element). 1 when it moved to
// another page.
int MoveToOtherStep(Cy_PIDFormBase* form, CTiObject* item, CanvasEditSites& sites, _xmlNode* namedLayout)
{
    // Without step pages, or without a rectangle for the item, there is no page to move to and
    // nothing is touched.
    Cy_StepLayout* steps = form->GetStepLayoutPtr();
    Cy_Rect rect;
    if (!steps || !PositionRect(item, rect))
        return 0;
    _xmlNode* element = item->GetNode();
    // The entry is looked up only while a named layout is passed in; the caller passes null when
    // the change belongs to the component's own element.
    _xmlNode* holder = namedLayout ? lumide::layouts::FindComponentEntry(item, namedLayout, false) : nullptr;
    int page = 0;
    // rect and page carry the result back: page becomes the new step and rect.left the left edge
    // set on the object below. StepOf is given both the entry and the element to find the step the
    // component has now.
    if (!lumide::layouts::MoveToStepPage(lumide::layouts::StepOf(holder, element), steps->GetStepWidth(),
                                         steps->GetStepCount(), rect, page))
        return 0;
    Cy_Object* object = item->GetObject();
    const std::string now = std::to_string(page);
    // Only the answer 1 means that the layout's entry took the step. With any other answer, or
    // with no named layout, the step is recorded and written on the component itself.
    if (!namedLayout ||
        ApplyLayoutPropertyEdit(item, Cy_XString("positionstep"), Cy_XString(now.c_str()), sites) != 1) {
        // Read before the set below, since the record needs the step as it was before the move.
        const std::string old = ElementAttr(element, "positionstep");
        sites.recorder.RecordValue(kActionProperty, object, Cy_XString("positionstep"), Cy_XString(old.c_str()),
                                   Cy_XString(now.c_str()));
        (void)object->SetProperty(Cy_XString("positionstep"), Cy_Variant(Cy_XString(now.c_str())));
        SetAttr(element, "positionstep", now);
    }
    (void)object->SetProperty(Cy_XString("left"), Cy_Variant(Cy_XString(std::to_string(rect.left).c_str())));
    // The new left edge has reached only the engine object here. OnUpdateProperty reads the sides
    // from the engine right after this call and writes them on, so the step has to be moved before
    // the sides are written.
    return 1;
}

// Whether a change made on the canvas belongs to the component's own
// element: nothing but the default layout is shown and the component lies
// on the form, or its container shows its own default layout.
bool GoesToOwnElement(FormCtrlView* view, Cy_PIDFormBase* form, Cy_Object* object)
{
    // The shown layout is asked first: while a named one is up, not even a component lying
    // directly on the form writes to its own element.
    if (view && view->ShowsNonDefaultLayout())
        return false;
    Cy_Object* parent = object->GetParentObject();
    if (!parent || parent == static_cast<Cy_Object*>(form))
        return true;
    // The nearest enclosing container decides and the walk ends there, so the layout of a
    // container further out is not considered.
    for (Cy_Object* up = parent; up; up = up->GetParentObject())
        if (auto* container = dynamic_cast<Cy_FormBase*>(up)) {
            // An unnamed current layout counts as the default one, as does "default" in any letter
            // case.
            const Cy_XString current = container->GetCurrentLayoutName();
            return current.IsEmpty() || current.CompareNoCase("default") == 0;
        }
    return true;
}

// Names of a whole position only. A single side such as "left" is not among them and takes the
// general property road in OnUpdateProperty.
bool IsPositionName(const Cy_XString& name)
{
    return name.CompareNoCase("position1") == 0 || name.CompareNoCase("position2") == 0 ||
           name.CompareNoCase("position") == 0;
}

}  // namespace position_edit_detail

using namespace position_edit_detail;

// Field 3 gets the place and field 4 the size: a rectangle with left 10, top 20, right 110 and
// bottom 70 shows as "10,20" and "100x50".
void CQDFormCtrl::ShowSelectionPlace(CTiObject* item)
{
    lumide::FrameShellSite& shell = m_sites.shell;
    Cy_Rect rect;
    if (PositionRect(item, rect)) {
        Cy_XString place;
        place.Format("%d,%d", rect.left, rect.top);
        Cy_XString size;
        size.Format("%dx%d", rect.right - rect.left, rect.bottom - rect.top);
        shell.SetStatusText(3, place);
        shell.SetStatusText(4, size);
    } else {
        // Both fields are emptied, or the numbers of the item shown before would stay beside a
        // selection that has no rectangle.
        shell.SetStatusText(3, Cy_XString());
        shell.SetStatusText(4, Cy_XString());
    }
}

// With no main component, or one without a project item, the fields are left as they are and not
// emptied.
void CQDFormCtrl::ShowMainSelectionPlace()
{
    Cy_Object* main = m_pDesignForm ? m_pDesignForm->GetMainSelectedComp() : nullptr;
    if (CTiObject* item = main && m_pFDLItem ? m_pFDLItem->FindObjectItem(main) : nullptr)
        ShowSelectionPlace(item);
}

LRESULT CQDFormCtrl::OnInvSelectionChanged(WPARAM wParam, LPARAM lParam)
{
    // A canvas that is its own top-level window has no frame to tell, and sending the message on
    // would bring it back to this window.
    CWnd* frame = GetTopLevelParent();
    if (frame == nullptr || frame == this)
        return 0;
    return frame->SendMessage(QDFORM_MSG_INVSELECTION, wParam, lParam);
}

// wParam points to the list of selected items. An empty or missing list answers -1; a view that is
// no form design view answers 0 and leaves pane and status fields alone.
LRESULT CQDFormCtrl::OnSelectionPositionChanged(WPARAM wParam, LPARAM)
{
    auto* list = reinterpret_cast<const CTiObjectList*>(wParam);
    const int count = list && list->Get() ? list->Get()->GetCount() : 0;
    if (count == 0)
        return -1;
    if (!m_pView || !m_pView->IsFormDesignView())
        return 0;
    // Of several selected items the first one stands for the selection, both in the pane and in
    // the status fields.
    auto* first = static_cast<CTiObject*>(list->GetAt(0));
    // On the source page the pane is given no item, while the status fields below still get the
    // place.
    if (m_pView->GetCurrentPageTab() == 1) {
        m_sites.pane.ShowItem(m_pView, nullptr);
    } else {
        m_sites.pane.ShowItem(m_pView, first);
    }
    ShowSelectionPlace(first);
    return 0;
}

// Writes the position while sub-editing may go on: m_pSubEditItem stays set and the undo group
// stays open. OnSubEditEnded is the one that clears the item and closes the group.
void CQDFormCtrl::CommitSubEditPosition()
{
    CTiObject* container = m_pSubEditItem;
    if (!container)
        return;
    m_sites.pane.ShowItem(m_pView, nullptr);
    container->SetSubLayoutEdit(0);
    _xmlNode* element = container->GetNode();
    // Anything but "position2" in the element's positiontype, a missing attribute included, means
    // "position". The result is both the property read from the engine and the attribute written.
    const char* name = Cy_XString(ElementAttr(element, "positiontype").c_str()).CompareNoCase("position2") == 0
                           ? "position2"
                           : "position";
    const std::string text = EngineText(container->GetObject(), name);
    CanvasEditSites sites(*this);
    PendingUndoRecorder& recorder = sites.recorder;
    // The layout road is asked first, even for a container without an element. Any answer but 0
    // ends the work here, so the position is not written a second time into the container's own
    // element.
    if (ApplyLayoutPropertyEdit(container, Cy_XString(name), Cy_XString(text.c_str()), sites) != 0 || !element)
        return;
    const std::string old = ElementAttr(element, name);
    SetAttr(element, name, text);
    recorder.RecordValue(kActionProperty, container->GetObject(), Cy_XString(name), Cy_XString(old.c_str()),
                         Cy_XString(text.c_str()));
}

LRESULT CQDFormCtrl::OnSubEditPositionChanged(WPARAM, LPARAM)
{
    CommitSubEditPosition();
    return 0;
}

// A wParam of 0 skips writing the position, but the view is still told, the container leaves its
// edit state and the canvas forgets it. Each step allows for a canvas without a view or without a
// sub-edited item.
LRESULT CQDFormCtrl::OnSubEditEnded(WPARAM wParam, LPARAM)
{
    if (m_pView)
        m_pView->OnSubEditEnded();
    CTiObject* container = m_pSubEditItem;
    if (container)
        container->SetSubLayoutEdit(0);
    m_sites.pane.ShowItem(m_pView, nullptr);
    m_sites.pane.ShowItem(m_pView, container);
    if (wParam != 0 && container && container->GetObject()) {
        CTiObject* owner = container;
        Cy_XString name;
        Cy_XString text;
        Cy_Object* object = container->GetObject();
        // A tab page's position is its tab's.
        Cy_Object* parent = object->GetParentObject();
        // Only a parent of type Tab that has a project item takes over; in other cases the
        // container itself stays the owner of the position.
        CTiObject* parentItem = parent && m_pFDLItem && Cy_XString(parent->GetTypeName()).CompareNoCase("Tab") == 0
                                    ? m_pFDLItem->FindObjectItem(parent)
                                    : nullptr;
        if (parentItem && parentItem->GetObject()) {
            owner = parentItem;
            // The tab's positiontype is used directly as the property name, with "position" for an
            // empty one. A container of its own, below, is held to the two names "position2" and
            // "position".
            name = Cy_XString(EngineText(parentItem->GetObject(), "positiontype").c_str());
            if (name.IsEmpty())
                name = Cy_XString("position");
        } else {
            name = Cy_XString(EngineText(object, "positiontype").c_str()).CompareNoCase("position2") == 0
                       ? Cy_XString("position2")
                       : Cy_XString("position");
        }
        text = Cy_XString(EngineText(owner->GetObject(), name.GetString()).c_str());
        CanvasEditSites sites(*this);
        PendingUndoRecorder& recorder = sites.recorder;
        // As in CommitSubEditPosition, the owner's element is written only when the layout road
        // answers 0; otherwise the layout has dealt with the position.
        if (ApplyLayoutPropertyEdit(owner, name, text, sites) == 0 && owner->GetNode()) {
            const std::string old = ElementAttr(owner->GetNode(), name.GetString());
            SetAttr(owner->GetNode(), name.GetString(), text.GetString());
            recorder.RecordValue(kActionProperty, owner->GetObject(), name, Cy_XString(old.c_str()), text);
        }
        (void)CloseEditGroup(*this);
    }
    // Cleared after the write above, which needs the container. From here on OnUpdateProperty
    // treats it like any other component and no longer as the container being sub-edited.
    m_pSubEditItem = nullptr;
    (void)UpdateTrackers();
    return 0;
}

LRESULT CQDFormCtrl::OnUpdatePropertyMessage(WPARAM wParam, LPARAM)
{
    const auto* name = reinterpret_cast<const Cy_XString*>(wParam);
    return name ? OnUpdateProperty(*name) : -1;
}

// Brings one property the canvas has changed on the engine objects into the definition of each
// selected item. Values flow from engine to element here, the reverse of the pane's edit. The
// records go into the pending undo group, which this method does not close.
int CQDFormCtrl::OnUpdateProperty(const Cy_XString& name)
{
    if (name.IsEmpty())
        return -1;
    CQDPIDFormBase* form = m_pDesignForm.Get();
    if (!form || !m_pFormDoc)
        return 0;
    CanvasEditSites sites(*this);
    PendingUndoRecorder& recorder = sites.recorder;
    _xmlNode* namedLayout = m_pView ? m_pView->GetShownFormLayout() : nullptr;
    const CTiObjectList& list = form->GetSelectedItems();
    const int count = list.Get() ? list.Get()->GetCount() : 0;
    CTiObject* last = nullptr;
    for (int index = 0; index < count; ++index) {
        auto* item = static_cast<CTiObject*>(list.GetAt(index));
        _xmlNode* element = item ? item->GetNode() : nullptr;
        Cy_Object* object = item ? item->GetObject() : nullptr;
        if (!element || !object)
            continue;
        // Noted before the branches, some of which leave the loop early, so the status fields also
        // follow a resized sub-edited container.
        last = item;
        // The sub-edited container resized: only its selected sub layout
        // takes the size.
        if (item == m_pSubEditItem && IsPositionName(name) && m_pView) {
            Cy_Rect rect;
            if (PositionRect(item, rect))
                (void)lumide::layouts::ResizeSubLayout(item, m_pView->GetSubLayoutTabName().GetString(),
                                                       rect.right - rect.left, rect.bottom - rect.top, &recorder);
            // Skips both the container's own element and the layout pass of its parent.
            continue;
        }
        // Settled per item, since one selection can mix components of the form with components of
        // a container that shows another layout.
        const bool own = GoesToOwnElement(m_pView, form, object);
        if (IsPositionName(name)) {
            Cy_Object* parent = object->GetParentObject();
            // Only components lying directly on the form can change step pages, and only through
            // "position1". The pane's step row is refreshed just when the page really changed.
            if (name.CompareNoCase("position1") == 0 && (!parent || parent == static_cast<Cy_Object*>(form)) &&
                MoveToOtherStep(form, item, sites, own ? nullptr : namedLayout))
                m_sites.pane.RefreshRow("positionstep");
            // In a named layout the entry takes the place the engine now
            // reports, as plain coordinates: writing one side rewrites all
            // of them from the engine.
            const std::string left = EngineText(object, "left");
            // The order matters: with own set, the layout road is not tried at all. Otherwise the
            // sides go to the element only if that road did not answer 1.
            if (own || ApplyLayoutPropertyEdit(item, Cy_XString("left"), Cy_XString(left.c_str()), sites) != 1)
                (void)WriteSides(object, element, recorder);
        } else if (!own && !name.IsEmpty()) {
            // The layout receives the value as the item now reports it. An item that cannot give
            // the property is passed over, and the others go on.
            Cy_Variant value;
            if (name.CompareNoCase("style") == 0) {
                if (!dynamic_cast<Cy_VisualObject*>(object) || item->GetStylePropValue(value, "", "", "", 0) < 0)
                    continue;
            } else if (item->GetProperty(name.GetString(), value, "") < 0) {
                continue;
            }
            (void)ApplyLayoutPropertyEdit(item, name, value.ToString(), sites);
        } else {
            Cy_Variant value;
            if (name.CompareNoCase("style") == 0) {
                if (!dynamic_cast<Cy_VisualObject*>(object) ||
                    item->GetStylePropValue(value, "", "", "", 0) < 0)
                    continue;
            } else if (item->GetProperty(name.GetString(), value, "") < 0) {
                continue;
            }
            const std::string now = value.ToString().GetString();
            const std::string old = ElementAttr(element, name.GetString());
            if (now != old) {
                // For "formats" and "contents" only the undo record is made here; their text is
                // not set as an attribute of the element.
                if (name.CompareNoCase("formats") != 0 && name.CompareNoCase("contents") != 0)
                    SetAttr(element, name.GetString(), now);
                recorder.RecordValue(kActionProperty, object, name, Cy_XString(old.c_str()),
                                     Cy_XString(now.c_str()));
            }
        }
        // A component inside a container may have changed the container's layout, so the nearest
        // enclosing one is laid out again. One lying directly on the form needs no such pass.
        Cy_Object* parent = object->GetParentObject();
        if (parent && parent != static_cast<Cy_Object*>(form))
            for (Cy_Object* up = parent; up; up = up->GetParentObject())
                if (auto* enclosing = dynamic_cast<Cy_FormBase*>(up)) {
                    (void)enclosing->RecalcLayout(4);
                    break;
                }
    }
    if (name.CompareNoCase("style") != 0) {
        m_sites.pane.RefreshRow(name.GetString());
        // A position also changes the single side rows, so all six are refreshed along with the
        // position's own row.
        if (CTiPositionUtil::IsPositionID(name.GetString(), 0, 0))
            for (const char* side : kSides)
                m_sites.pane.RefreshRow(side);
    } else {
        m_sites.pane.RefreshRow("style");
    }
    if (last && CTiPositionUtil::IsPositionID(name.GetString(), 0, 0))
        ShowSelectionPlace(last);
    return 0;
}

LRESULT CQDFormCtrl::OnIsLayoutNameUsed(WPARAM, LPARAM lParam)
{
    const auto* name = reinterpret_cast<const Cy_XString*>(lParam);
    // The form item's node is either the Form element itself or an element with Form among its
    // direct children. If neither holds, the search ends with null and the answer is 0.
    _xmlNode* formElement = m_pFDLItem ? m_pFDLItem->GetNode() : nullptr;
    if (formElement && xmlStrcmp(formElement->name, BAD_CAST "Form") != 0)
        for (formElement = formElement->children; formElement; formElement = formElement->next)
            if (formElement->type == XML_ELEMENT_NODE && xmlStrcmp(formElement->name, BAD_CAST "Form") == 0)
                break;
    // 0 stands both for a free name and for a question that cannot be answered, such as an empty
    // name or a canvas without a form.
    if (!name || name->IsEmpty() || !formElement || !m_pDesignForm)
        return 0;
    return lumide::layouts::IsLayoutNameUsed(formElement, name->GetString()) ? 1 : 0;
}
