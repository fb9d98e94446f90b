// Property sets, renames and items write-back of the shown animation.
#include "lumide/animation/core/AnimationWriter.h"

#include "lumide/animation/core/AnimationHost.h"
#include "lumide/animation/core/AnimationUtil.h"

#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/object/Cy_FunctionObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include <libxml/tree.h>

namespace lumide::animation {

namespace {

// The engine's type names carry the class prefix until a library
// registers the class under its script name; elements use the script name.
Cy_XString ElementNameOf(const char* typeName)
{
    // "Cy_TransitionAnimation" becomes "TransitionAnimation"; a name without the prefix is kept,
    // and null gives an empty name.
    Cy_XString name(typeName ? typeName : "");
    if (name.Left(3) == "Cy_")
        name = name.Mid(3);
    return name;
}

_xmlNode* AppendElement(_xmlNode* parent, const Cy_XString& name)
{
    return xmlNewChild(parent, nullptr, BAD_CAST name.GetString(), nullptr);
}

void SetAttribute(_xmlNode* element, const char* name, const Cy_XString& value)
{
    // Replaces an attribute of the same name, so writing twice leaves one attribute with the last
    // value.
    xmlSetProp(element, BAD_CAST name, BAD_CAST value.GetString());
}

void RemoveChildren(_xmlNode* element)
{
    for (_xmlNode* child = element->children; child;) {
        // The next sibling is read before the node is freed, and the node is unlinked first
        // because xmlFreeNode does not detach it from its parent. Attributes are not in the
        // children list and stay.
        _xmlNode* next = child->next;
        xmlUnlinkNode(child);
        xmlFreeNode(child);
        child = next;
    }
}

_xmlNode* ChildNamed(_xmlNode* element, const Cy_XString& name)
{
    for (_xmlNode* child = element->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE && name.CompareNoCase(reinterpret_cast<const char*>(child->name)) == 0)
            return child;
    return nullptr;
}

// The visible rows of an object's own property map, in map order.
template <class Visit>
void ForEachVisibleProperty(Cy_Object* object, Visit&& visit)
{
    // WriteItems and WriteItemProperty both pick the properties to write through this walk, so a
    // row hidden here never reaches the element.
    const Cy_ObjectMapPtr& map = object->GetObjPropertyMap();
    for (int i = 0; i < CyObjMapCount(map); ++i) {
        const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i);
        if (row && row->item.name && isVisibleProp(&row, false))
            visit(row->item.name);
    }
}

Cy_XString TextOf(const Cy_Variant& value)
{
    const Cy_Variant& held = value.Deref();
    // Empty and null values both give an empty text, which the items writers take as a sign to
    // leave the attribute out.
    return held.IsEmptyOrNull() ? Cy_XString() : held.ToString();
}

}  // namespace

AnimationWriter::AnimationWriter(AnimationHost& host)
    : m_host(host)
{
}

void AnimationWriter::StopPreview()
{
    if (m_stopPreview)
        m_stopPreview();
    else
        m_host.StopPreview();
}

void AnimationWriter::SetItem(CTiObject* item)
{
    m_item = item;
    // The sub-item belongs to the item shown before, so it is dropped here; SetSubItem has to be
    // called after SetItem. An item that is neither in a form nor in the global variables gets
    // kOwnerNone, and WriteItems then adds no undo record for it.
    m_subItem = nullptr;
    m_ownerKind = !item ? kOwnerNone : item->GetFDLItem() ? kOwnerForm : item->GetGlobalvarsItem(0) ? kOwnerGlobals
                                                                                                   : kOwnerNone;
}

int AnimationWriter::SetAnimationProperty(const Cy_XString& name, const Cy_XString& value, bool compositeSender)
{
    StopPreview();
    if (!m_item)
        return 0;
    int result = 1;
    if (!EditsSubItem(compositeSender)) {
        // The old text has to be read before the set, since the undo record needs both values.
        Cy_Variant old;
        m_item->GetProperty(name.GetString(), old, "");
        const Cy_XString oldText = TextOf(old);
        result = m_item->SetProperty(name.GetString(), Cy_Variant(value), nullptr, kUndoAreaDesign, "", nullptr) < 0
                     ? 0
                     : 1;
        // A refused value leaves the old one; the record is made all the
        // same, so the undo step the caller closes is never empty.
        if (CTiUndoItem* undo = m_host.UndoGroupOf(m_item))
            undo->Add(kUndoAreaDesign, __qd_action_design(kUndoActionPropertyChange), m_item->GetObject(), name,
                      oldText, value, Cy_XString());
    } else {
        // A member has no project item of its own: the value goes straight to the engine object,
        // and WriteItems then brings the element in line and adds the undo record. It runs even
        // when the member refused the value.
        result = m_subItem->SetProperty(name, Cy_Variant(value)) < 0 ? 0 : 1;
        WriteItems();
    }
    m_host.RefreshPropertyRow(m_item, name.GetString());
    return result;
}

int AnimationWriter::RenameAnimation(const Cy_XString& value, bool compositeSender)
{
    StopPreview();
    if (!m_item || value.IsEmpty())
        return 0;
    if (EditsSubItem(compositeSender)) {
        // Only the engine object is renamed here; WriteItems writes the new name out as the
        // member's "id".
        m_subItem->SetName(value.GetString());
        WriteItems();
        return 1;
    }
    // The project item, its engine object and its element carry one id;
    // the design engines hold global items by it.
    const Cy_XString oldId(m_item->GetName());
    m_item->SetName(value.GetString());
    if (Cy_Object* animation = m_item->GetObject())
        animation->SetName(value.GetString());
    if (_xmlNode* element = m_item->GetNode()) {
        m_item->SetAttrStr("id", value.GetString());
        if (m_ownerKind == kOwnerGlobals)
            m_host.UpdateGlobalItem(element, reinterpret_cast<const char*>(element->name), oldId.GetString(),
                                    value.GetString());
    }
    // The form is told last, when the item, its object and its element already agree on the new
    // id.
    if (m_ownerKind == kOwnerForm)
        m_host.FormObjectRenamed(m_item);
    return 1;
}

// Rebuilds the element's list from the live engine objects instead of patching it, so the objects
// must hold the edit before this is called. The old list is copied first, then the children are
// replaced, then the undo record is added with both lists.
int AnimationWriter::WriteItems()
{
    if (!m_item || !m_item->GetNode() || !m_item->GetObject())
        return 0;
    Cy_Variant holder;
    Cy_ObjectArrayObject* items = CQdAnimationUtil::GetItems(m_item->GetObject(), holder);
    if (!items)
        return 0;
    _xmlNode* element = m_item->GetNode();
    const Cy_XString listName = ElementNameOf(items->GetTypeName());

    // The old state, for undo.
    Cy_ObjectPtrT<Cy_XmlDoc> scratch(new Cy_XmlDoc());
    // The scratch document owns the copy of the old list. Without it nothing has been changed yet,
    // so returning here leaves the element as it was.
    if (!scratch || !scratch->LoadXML("<Old/>", -1))
        return 0;
    _xmlNode* before = nullptr;
    if (_xmlNode* present = ChildNamed(element, listName)) {
        // The copy is deep and must be made before RemoveChildren, which frees the original. When
        // the element had no list yet, before stays null.
        before = xmlDocCopyNode(present, scratch->GetRootNode()->doc, 1);
        if (before)
            xmlAddChild(scratch->GetRootNode(), before);
    }

    // Takes away every child of the element, not just the old list; the element's own attributes
    // remain.
    RemoveChildren(element);
    _xmlNode* list = AppendElement(element, listName);
    SetAttribute(list, "id", "items");
    for (int i = 0; i < items->GetCount(); ++i) {
        Cy_Object* entry = items->GetAt(i).Get();
        if (!entry)
            continue;
        _xmlNode* written = AppendElement(list, ElementNameOf(entry->GetTypeName()));
        if (entry->GetName() && entry->GetName()[0])
            SetAttribute(written, "id", entry->GetName());
        ForEachVisibleProperty(entry, [&](const char* property) {
            Cy_Variant value;
            if (entry->GetProperty(Cy_XString(property), value) != 0)
                return;
            // WriteItemProperty gets the first say. Its 1 means the property is settled, even if
            // no attribute was written, and only a 0 falls through to the plain text.
            if (WriteItemProperty(entry, written, property, value))
                return;
            const Cy_XString text = TextOf(value);
            if (!text.IsEmpty())
                SetAttribute(written, property, text);
        });
    }

    // The owner kind chooses the undo area and action. Without an undo group the element is still
    // rewritten and the result is still 1.
    if (CTiUndoItem* undo = m_host.UndoGroupOf(m_item)) {
        if (m_ownerKind == kOwnerForm)
            undo->Add(kUndoAreaDesign, __qd_action_design(kUndoActionElementChange), m_item->GetObject(), 0, before,
                      list);
        else if (m_ownerKind == kOwnerGlobals)
            undo->Add(kUndoAreaGlobals, __qd_action_basic(kUndoActionGlobalsElement), m_item->GetObject(), 0, before,
                      list, -1);
    }
    return 1;
}

int AnimationWriter::WriteItemProperty(Cy_Object* object, _xmlNode* element, const Cy_XString& name,
                                       const Cy_Variant& value)
{
    const Cy_Variant& held = value.Deref();
    if (name == "interpolation") {
        // A value that is neither an object nor null is left to the caller, which writes its text
        // unchanged.
        if (held.GetTag() != CY_VT_OBJECT && !held.IsNull())
            return 0;
        Cy_Object* function = held.ToObject();
        // A script function is written by its function name alone, an engine function with the
        // prefix: one named "linear" becomes "Interpolation.linear". Null or another object writes
        // nothing but still returns 1, so the caller does not write the object as text.
        if (function && function->IsInstanceOf(Cy_JFunctionObject::_TypeCode()))
            SetAttribute(element, "interpolation", static_cast<Cy_JFunctionObject*>(function)->GetFunctionName());
        else if (function && function->IsInstanceOf(Cy_FunctionObject::_TypeCode())) {
            Cy_XString text;
            text.Format("Interpolation.%s", function->GetName());
            SetAttribute(element, "interpolation", text);
        }
        return 1;
    }
    // The list of a member that has items itself, such as a transition inside a composite. Its
    // entries get their visible properties as plain text without coming back through this method,
    // so the nesting ends here.
    if (name == "items") {
        Cy_Variant holder;
        Cy_ObjectArrayObject* items = CQdAnimationUtil::GetItems(object, holder);
        if (!items)
            return 1;
        RemoveChildren(element);
        _xmlNode* list = AppendElement(element, ElementNameOf(items->GetTypeName()));
        SetAttribute(list, "id", "items");
        for (int i = 0; i < items->GetCount(); ++i) {
            Cy_Object* entry = items->GetAt(i).Get();
            if (!entry)
                continue;
            _xmlNode* written = AppendElement(list, ElementNameOf(entry->GetTypeName()));
            ForEachVisibleProperty(entry, [&](const char* property) {
                Cy_Variant entryValue;
                if (entry->GetProperty(Cy_XString(property), entryValue) != 0)
                    return;
                const Cy_XString text = TextOf(entryValue);
                if (!text.IsEmpty())
                    SetAttribute(written, property, text);
            });
        }
        return 1;
    }
    if (name == "targetcomp") {
        Cy_Variant target;
        // The target is read again from the object; the value passed in is not used for this
        // property.
        object->GetProperty(Cy_XString("targetcomp"), target);
        const Cy_Variant& given = target.Deref();
        if (given.GetTag() == CY_VT_OBJECT) {
            // A component object is written as its dotted id, which only the form can look up.
            // Under the global variables there is no form item, so an object target leaves the
            // attribute out, while a target given as text is written as it stands.
            auto* form = m_item ? static_cast<CTiFDLItem*>(m_item->GetFDLItem()) : nullptr;
            if (CTiObject* component = form ? form->FindObjectItem(given.ToObject()) : nullptr)
                SetAttribute(element, "targetcomp", component->GetDottedID());
        } else if (!given.IsNull()) {
            SetAttribute(element, "targetcomp", TextOf(given));
        }
        return 1;
    }
    return 0;
}

}  // namespace lumide::animation
