// The form object's side of Undo and Redo: recorded values written back
// into the engine objects and their project items, and what shows them
// (the surface, the selection marks, the property pane, the invisible-object
// pane) brought up to date. Nothing here records undo: the canvas host
// keeps its pending group locked while a record is applied.
//
// Element copies keep every node of the recorded element, blank text
// included, so a file undone to its saved state saves as the same bytes.
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumdesignmodel/project/TiUndoReplay.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Animation/Cy_CompositeAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_TransitionAnimation.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/TiProjectFormats.h"
#include "lumdesignmodel/util/CTiPositionUtil.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include <libxml/tree.h>

#include <cstring>
#include <optional>
#include <string>

namespace FormValuesDetail {

// The flag the form object's notifications of objects carry.
constexpr LPARAM kObjectNotice = 40;

_xmlNode* FirstElementChild(_xmlNode* element) { return element ? xmlFirstElementChild(element) : nullptr; }

bool NamedExactly(const _xmlNode* element, const char* name)
{
    return element && std::strcmp(reinterpret_cast<const char*>(element->name), name) == 0;
}

// The target takes the source's name, attributes and children, as copies;
// the target node itself stays, so the project items that point at it
// keep pointing at the restored element.
void BecomeCopyOf(_xmlNode* target, _xmlNode* source)
{
    // The components' elements inside stay the nodes their items hold.
    TiCopyInto(target, source);
}

// Puts a copy of the source where the old element was; the copy, or null
// (the old element then stays).
_xmlNode* ReplaceByCopy(_xmlNode* old, _xmlNode* source)
{
    if (!old || !source)
        return nullptr;
    _xmlNode* copy = xmlDocCopyNode(source, old->doc, 1);
    if (!copy)
        return nullptr;
    (void)xmlReplaceNode(old, copy);
    xmlFreeNode(old);
    return copy;
}

// The grid element's formats element: its first child when that is one,
// else a new last child.
_xmlNode* FormatsElement(_xmlNode* gridElement)
{
    _xmlNode* first = FirstElementChild(gridElement);
    if (NamedExactly(first, "Formats"))
        return first;
    return xmlNewChild(gridElement, nullptr, BAD_CAST "Formats", nullptr);
}

// The formats element replaced by the root of the parsed text; a text that
// does not parse leaves the element as it is. Blank text between the
// elements is dropped, as the binding that first wrote them drops it, so
// that a replayed edit saves the bytes the edit saved.
void ReplaceByParsed(_xmlNode* formats, const Cy_XString& text)
{
    if (!formats || text.IsEmpty())
        return;
    _xmlDoc* parsed = CyXmlReadMemory(text.GetString(), text.GetLength(), nullptr, false);
    if (!parsed)
        return;
    (void)ReplaceByCopy(formats, xmlDocGetRootElement(parsed));
    xmlFreeDoc(parsed);
}

Cy_XString VariantText(const Cy_Variant& value) { return value.Deref().ToString(); }

bool IsStyleValue(Cy_Object* object, const Cy_XString& name)
{
    Cy_Variant value;
    if (!object || object->GetProperty(name, value) < 0 || value.Deref().GetTag() != CY_VT_OBJECT)
        return false;
    return CyObjectAs<Cy_StyleObject>(value.Deref().ToObject()) != nullptr;
}

// The engine global the animation lists are made in.
Cy_PlatformGlobal* DesignGlobal(lumide::DesignResourceSite& site)
{
    if (Cy_PlatformGlobal* global = site.DefaultGlobal().value_or(nullptr))
        return global;
    return site.ProjectGlobal();
}

Cy_ObjectPtr MakeObject(Cy_PlatformGlobal* global, const char* className)
{
    Cy_ClassObjectBase* classObject = ::GetClassObjectBase(className, nullptr, global, 0);
    return Cy_ObjectPtr(classObject ? classObject->CreateInstanceObject() : nullptr);
}

// A new items list of the animation made from the contents element; false
// for an animation without a list kind or when the list cannot be made.
bool RebuildAnimationItems(Cy_Object* animation, _xmlNode* contents, Cy_PlatformGlobal* global)
{
    const bool transition = animation->IsInstanceOf(Cy_TransitionAnimation::_TypeCode());
    const char* kind = transition ? "TransitionPropItems"
                       : animation->IsInstanceOf(Cy_CompositeAnimation::_TypeCode()) ? "CompositeAnimationItems"
                                                                                       : nullptr;
    Cy_ObjectPtr list = kind ? MakeObject(global, kind) : Cy_ObjectPtr();
    if (!list)
        return false;
    Cy_XmlNode node(contents);
    if (list->RunOnCreate(animation, contents ? &node : nullptr, nullptr, 0) < 0)
        return false;
    if (transition && contents) {
        auto* items = dynamic_cast<Cy_ObjectArrayObject*>(list.Get());
        for (_xmlNode* child = FirstElementChild(contents); items && child; child = xmlNextElementSibling(child)) {
            Cy_ObjectPtr item = MakeObject(global, "TransitionPropItem");
            Cy_XmlNode childNode(child);
            if (item && item->RunOnCreate(list.Get(), &childNode, nullptr, 0) >= 0)
                (void)items->Add(item);
        }
    }
    Cy_Variant value;
    value.SetObjectValue(list.Get(), 0);
    (void)animation->SetProperty(Cy_XString("items"), value);
    return true;
}

}  // namespace FormValuesDetail

Cy_Object* CQDPIDFormBase::RecordedComponent(const Cy_XString& path)
{
    if (Cy_Object* found = GetObjectByIDList(path))
        return found;
    return !path.IsEmpty() && NamesSurface(path.GetString()) ? this : nullptr;
}

void CQDPIDFormBase::ApplyComponentValue(const Cy_XString& path, const Cy_XString& name, const Cy_XString& value,
                                         const Cy_XString& pseudo, _xmlNode* contents)
{
    using namespace FormValuesDetail;
    (void)RequestStopAnimation();
    Cy_Object* component = RecordedComponent(path);
    CTiObject* item = ItemOf(component);
    if (!item)
        return;
    const bool isId = name.CompareNoCase("id") == 0;
    const Cy_XString oldId(isId ? component->GetName() : "");

    Cy_Variant written(value);
    if (value == "@innerdataset")
        if (_xmlNode* inner = TiFindChild(item->GetNode(), "Dataset")) {
            Cy_XmlNode innerNode(inner);
            if (Cy_Object* dataset = CreateInnerDataset(component, &innerNode, nullptr))
                written.SetObjectValue(dataset, 0);
        }
    (void)item->SetProperty(name, written, nullptr, 1, pseudo.GetString() ? pseudo.GetString() : "", nullptr);
    if (name.CompareNoCase("positiontype") == 0)
        (void)CTiPositionUtil::ConvertNodeByPositionType(component, item->GetNode());
    // A component without style values has no `style` attribute. Attribute
    // names keep their case: a user's own "Style" is another attribute.
    if (name.Compare("style") == 0 && value.IsEmpty())
        (void)Cy_XmlNode(item->GetNode()).RemoveAttribute("style");
    if (isId)
        if (Cy_FormBase* parent = CyObjectAs<Cy_FormBase>(component->GetParentObject()))
            (void)parent->ChangeChildID(oldId, value, component);

    if (component == this) {
        if (name.CompareNoCase("position1") == 0) {
            SyncLayoutRect();
            UpdateTrackerPosition();
        }
        InvalidateForm();
    } else {
        if (CompareStrNoCase(component->GetTypeName(), "Grid") == 0 &&
            !AlignGridFormats(component, item->GetNode(), name, value, contents))
            return;
        Cy_Variant step;
        if (component->GetProperty(Cy_XString("positionstep"), step) >= 0 && step.Deref().ToInt32() < 0) {
            // Shown in every step: every step's picture changes.
            Redraw(4);
            (void)SetInvalidateComp(component, 1);
        } else
            InvalidateCompRect(component);
    }

    const int selected = IsSelectedComp(component);
    if (selected)
        (void)UpdateTrackersOf(component);
    if (selected || (component == this && GetSelectedCompCount() == 0))
        RefreshComponentRows(component, name);
}

bool CQDPIDFormBase::AlignGridFormats(Cy_Object* grid, _xmlNode* element, const Cy_XString& name,
                                      const Cy_XString& value, _xmlNode* contents)
{
    using namespace FormValuesDetail;
    Cy_Variant result;
    Cy_Variant formats;
    if (name.CompareNoCase("binddataset") != 0) {
        if (grid->GetProperty(Cy_XString("formats"), formats) < 0)
            return false;
        ReplaceByParsed(FormatsElement(element), VariantText(formats));
        return true;
    }
    if (grid->CallMethod(Cy_XString("createFormat"), nullptr, 0, result) < 0)
        return false;
    if (value.IsEmpty()) {
        if (_xmlNode* first = FirstElementChild(element)) {
            xmlUnlinkNode(first);
            xmlFreeNode(first);
        }
        return true;
    }
    if (grid->GetProperty(Cy_XString("formats"), formats) < 0)
        return false;
    _xmlNode* target = FormatsElement(element);
    if (_xmlNode* recorded = FirstElementChild(contents)) {
        // Undo: the formats as they were, and the grid shows the same.
        _xmlNode* restored = ReplaceByCopy(target, recorded);
        Cy_XString text;
        if (restored && Cy_XmlNode(restored).SaveXML_NODECL(text, 0))
            (void)grid->SetProperty(Cy_XString("formats"), Cy_Variant(text));
    } else
        ReplaceByParsed(target, VariantText(formats));
    return true;
}

void CQDPIDFormBase::RefreshComponentRows(Cy_Object* component, const Cy_XString& name)
{
    using namespace FormValuesDetail;
    lumide::DesignFormPaneSite& site = m_sites.panes;
    const std::string full = name.GetString() ? name.GetString() : "";
    const size_t dot = full.find('.');
    const std::string first = full.substr(0, dot);
    if (IsStyleValue(component, Cy_XString(first.c_str()))) {
        const size_t next = dot == std::string::npos ? std::string::npos : full.find('.', dot + 1);
        const std::string second =
            dot == std::string::npos ? std::string() : full.substr(dot + 1, next == std::string::npos ? next : next - dot - 1);
        site.RefreshPropertyRow(dot == std::string::npos ? "style" : second.c_str());
        return;
    }
    if (CTiPositionUtil::IsPositionProperty(component, first.c_str())) {
        const Cy_XStrArray rows = CTiPositionUtil::GetPositionTypeProperty(component);
        for (int i = 0; i < rows.GetCount(); ++i)
            if (CompareStrNoCase(rows.GetAt(i), first.c_str()) != 0)
                site.RefreshPropertyRow(rows.GetAt(i));
    }
    site.RefreshPropertyRow(first.c_str());
}

void CQDPIDFormBase::ApplyInvObjectValue(const Cy_XString& path, const Cy_XString& name, const Cy_XString& value)
{
    using namespace FormValuesDetail;
    (void)RequestStopAnimation();
    Cy_Object* object = GetInvObjByIDList(path);
    CTiObject* item = ItemOf(object);
    if (!item)
        return;
    (void)item->SetProperty(name, Cy_Variant(value), nullptr, 1, "", nullptr);
    if (m_sites.panes.PropertyPaneShows(item))
        m_sites.panes.RefreshPropertyRow(name.GetString());
    if (name.CompareNoCase("id") == 0)
        (void)Notify(QDFORM_MSG_INVID, reinterpret_cast<WPARAM>(object), kObjectNotice);
}

void CQDPIDFormBase::ApplyInvObjectContents(const Cy_XString& path, _xmlNode* contents)
{
    using namespace FormValuesDetail;
    (void)RequestStopAnimation();
    Cy_Object* object = GetInvObjByIDList(path);
    CTiObject* item = ItemOf(object);
    if (!item)
        return;
    if (object->IsInstanceOf(Cy_Animation::_TypeCode())) {
        if (Cy_PlatformGlobal* global = DesignGlobal(m_sites.resources))
            (void)RebuildAnimationItems(object, contents, global);
        (void)object->RunOnCreated();
        return;
    }
    auto* dataset = CyObjectAs<Cy_NormalDataset>(object);
    if (!dataset)
        return;
    _xmlNode* element = item->GetNode();
    if (contents) {
        BecomeCopyOf(element, contents);
        Cy_XmlNode loaded(element);
        (void)dataset->LoadContents(loaded);
        (void)dataset->RunOnCreated();
    } else {
        // Nothing recorded: the dataset and its element lose their contents,
        // the element keeps its id and other attributes, the dataset its
        // name and its form (a whole reset would take those too, and the
        // form's items would no longer know the dataset).
        if (element)
            Cy_XmlNode(element).ClearChildList();
        (void)dataset->ClearLayout(0);
    }
    m_sites.panes.DatasetContentsRestored(item);
}

void CQDPIDFormBase::ReplaceComponentNode(const Cy_XString& path, _xmlNode* element)
{
    using namespace FormValuesDetail;
    (void)RequestStopAnimation();
    CTiObject* item = ItemOf(RecordedComponent(path));
    _xmlNode* own = item ? item->GetNode() : nullptr;
    if (!own || !element)
        return;
    const char* tag = reinterpret_cast<const char*>(element->name);
    BecomeCopyOf(NamedExactly(own, tag) ? own : Cy_XmlNode(own).GetChild(tag, 0), element);
}
