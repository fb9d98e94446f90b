// The layout manager's design road: what the form designer calls when a
// designed form is resized or switched to another of its layouts.
//
// Unlike the run-time road, which only adds a layout's values on top of the
// default layout, a change here first brings the form and the components of
// the default layout back to their class defaults, so that switching between
// layouts never leaves values of the previous layout behind:
//
//   1. the form's style and properties, then those of every component the
//      default layout names, go back to their class defaults;
//   2. the default layout is applied, then the enclosing form's values for
//      an embedded form (its parentLayoutItem), then the target layout;
//   3. an embedded form is told to select its own layout again; when it
//      switched, it keeps its own values and the enclosing layout's are not
//      forced on it.
//
// The layouts parsed here live for one call only; layoutChanging is held for
// the whole change so that the resizes it causes do not start another one.
#include "lumcore/PlatformLib/Form/Layout/Cy_LayoutManager.h"

#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Style/Cy_Anchor.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <cstring>
#include <memory>

namespace {

// Property-row flags and value types the reset reads.
constexpr uint32_t kEventRow = 0x1000;
constexpr uint32_t kNoResetFlags = 0xe8;
constexpr uint32_t kNoResetEventFlags = 0x5000;
constexpr int32_t kFormatContentsType = 12;
constexpr int32_t kDatasetReferenceType = 107;

const char* const kEdgeNames[] = {"left", "top", "right", "bottom", "width", "height"};

bool IsEdgeName(const char* name)
{
    for (const char* edge : kEdgeNames)
        if (std::strcmp(edge, name) == 0)
            return true;
    return false;
}

bool IsOneOf(const char* name, std::initializer_list<const char*> names)
{
    for (const char* candidate : names)
        if (std::strcmp(candidate, name) == 0)
            return true;
    return false;
}

// A form shown inside the designed form (a Div showing another form); a tab
// holds pages, not a form of its own.
Cy_FormBase* AsEmbeddedForm(Cy_Object* object)
{
    if (!object || !object->IsInstanceOf(Cy_FormBase::_TypeCode()) || object->IsInstanceOf("Tab"))
        return nullptr;
    return static_cast<Cy_FormBase*>(object);
}

// The form a component was built in, which the designer asks to lay an
// embedded form out again.
Cy_FormBase* BaseFormOf(Cy_Object* object)
{
    Cy_Component* component = CyObjectAs<Cy_Component>(object);
    Cy_Object* base = component ? component->GetBaseForm() : nullptr;
    return base && base->IsInstanceOf(Cy_FormBase::_TypeCode()) ? static_cast<Cy_FormBase*>(base) : nullptr;
}

Cy_Variant TextValue(const char* text)
{
    Cy_Variant value;
    value.Set(Cy_XString(text ? text : ""));
    return value;
}

// Whether a layout value may be set on object under name: events and
// format contents never come from a layout.
bool IsSettable(const Cy_Object* object, const char* name)
{
    const _MAP_OBJPROP_INFO* row = object->FindObjPropInfo(name);
    return !row || (!(row->info.flags & kEventRow) && row->info.valueType != kFormatContentsType);
}

// The property's current value as text against the row's default text: the
// value counts as changed unless both are empty or the texts are equal.
bool DiffersFromDefault(const Cy_Object* object, const _MAP_OBJPROP_INFO* row)
{
    Cy_Variant value;
    (void)object->GetProperty(Cy_XString(row->item.name), value);
    const char* defaultText = row->info.defaultText ? row->info.defaultText : "";
    if (!*defaultText && value.IsEmpty())
        return false;
    return !(value.ToString() == defaultText);
}

void SetText(Cy_Object* object, const char* name, const Cy_Variant& value)
{
    (void)object->SetProperty(Cy_XString(name), TextValue(value.ToString().GetString()));
}

// Sets the entries of props on object as text, those for which keep
// answers true.
template <class KEEP>
void SetEntries(Cy_Object* object, const Cy_VariableArray& props, KEEP keep)
{
    for (int i = 0; i < props.GetCount(); ++i) {
        const Cy_Variable* entry = props.GetAt(i);
        const char* name = entry ? entry->name.GetString() : nullptr;
        if (!name || !IsSettable(object, name) || !keep(name))
            continue;
        SetText(object, name, entry->value);
    }
}

bool HasPositionEntry(const Cy_VariableArray& props)
{
    return props.Lookup("position") || props.Lookup("position2");
}

// The anchored edges of a component hold their distance to its parent's
// rectangle as the designer now shows it.
void ResetAnchorRect(Cy_LayoutManager& manager, Cy_Component* component)
{
    Cy_Component* parent = component ? component->GetParentComponent() : nullptr;
    if (component && component->anchor && parent)
        component->anchor->SetParentRect(manager.GetCanvasMarginRect(parent));
}

// The first "Layout" element among the form element's children, or else
// its "Layouts" child's, that match answers true for.
template <class MATCH>
int FindLayoutElement(Cy_XmlNode& formElement, Cy_XmlNode& out, MATCH match)
{
    out.SetNode(nullptr);
    if (formElement.IsNull())
        return 0;
    Cy_XmlNode container(formElement.GetChild("Layout", 0) ? formElement.GetNode()
                                                           : formElement.GetChild("Layouts", 0));
    if (container.IsNull())
        return 1;
    for (int i = 0;; ++i) {
        Cy_XmlNode layout(container.GetChild("Layout", i));
        if (layout.IsNull())
            break;
        if (match(layout.GetAttrStr("name"))) {
            out = layout;
            break;
        }
    }
    return 1;
}

// The form's style and the properties a layout may set, back to the class
// defaults; a form whose layout style is linked keeps its properties.
void ResetFormToDefaults(Cy_FormBase* form)
{
    const int linked = form->GetLayoutStyleLinked();
    if (linked == 1) {
        if (Cy_LinkStyleObject* link = form->GetLinkStyleObject()) {
            link->SetDefault();
            (void)link->SetStyleProperty(" ");
        }
    } else {
        if (Cy_StyleObject* style = form->GetStyleObject())
            style->SetDefault();
        (void)form->SetProperty(Cy_XString("style"), TextValue(" "));
    }
    if (linked != 0)
        return;
    for (int i = 0; i < form->GetObjPropMapCount(); ++i) {
        const _MAP_OBJPROP_INFO* row = form->GetObjPropInfo(i);
        if (!row || !row->item.name)
            continue;
        const char* name = row->item.name;
        if (IsOneOf(name, {"id", "taborder", "style", "name", "screenid", "width", "height", "inheritanceid",
                           "position", "position2", "left", "top", "right", "bottom", "url"}))
            continue;
        if ((row->info.flags & kNoResetFlags) || (row->info.flags & kNoResetEventFlags) ||
            row->info.valueType == kDatasetReferenceType)
            continue;
        if (DiffersFromDefault(form, row))
            (void)form->SetProperty(Cy_XString(name), TextValue(row->info.defaultText));
    }
}

void ResetComponentToDefaults(Cy_Object* object)
{
    if (Cy_Component* component = CyObjectAs<Cy_Component>(object)) {
        if (Cy_StyleObject* style = component->GetStyleObject()) {
            style->SetDefault();
            (void)component->SetProperty(Cy_XString("style"), TextValue(" "));
        }
    }
    for (int i = 0; i < object->GetObjPropMapCount(); ++i) {
        const _MAP_OBJPROP_INFO* row = object->GetObjPropInfo(i);
        if (!row || !row->item.name)
            continue;
        const char* name = row->item.name;
        // "name" is the id under another name.
        if (IsOneOf(name, {"id", "name", "taborder", "style"}))
            continue;
        if ((row->info.flags & kNoResetFlags) || (row->info.flags & kNoResetEventFlags) ||
            row->info.valueType == kFormatContentsType || row->info.valueType == kDatasetReferenceType)
            continue;
        if (!DiffersFromDefault(object, row))
            continue;
        // What places the component or names its content stays as the
        // designer left it; the edges are recomputed from the position.
        if (IsOneOf(name, {"url", "position", "position2", "progid", "classid"}))
            continue;
        if (IsEdgeName(name)) {
            Cy_Variant null;
            null.SetNULL();
            (void)object->SetProperty(Cy_XString(name), null);
        } else {
            (void)object->SetProperty(Cy_XString(name), TextValue(row->info.defaultText));
        }
    }
}

// A layout's values for the form itself; a nested form keeps the place its
// container gives it.
void ApplyDesignFormValues(Cy_LayoutManager& manager, Cy_FormBase* form, Cy_Layout& layout)
{
    const bool hasParent = form->GetParentObject() != nullptr;
    SetEntries(form, layout.properties,
               [hasParent](const char* name) { return !(hasParent && std::strcmp(name, "position") == 0); });
    if (!layout.styleText.IsEmpty())
        (void)manager.ApplyLayoutStyle(form, layout.styleText, layout.styleSheet, form->GetLayoutStyleLinked(),
                                       nullptr);
}

}  // namespace

int Cy_LayoutManager::FindDefaultLayoutNode(Cy_XmlNode& formElement, Cy_XmlNode& out)
{
    return FindLayoutElement(formElement, out, [](const char* name) {
        return !name || !*name || std::strcmp(name, "default") == 0;
    });
}

int Cy_LayoutManager::FindLayoutNode(Cy_XmlNode& formElement, Cy_XmlNode& out, const Cy_XString& name)
{
    return FindLayoutElement(formElement, out,
                             [&name](const char* own) { return own && name == own; });
}

Cy_XString Cy_LayoutManager::GetSelectedLayoutName(Cy_Object* object)
{
    Cy_FormBase* form = AsEmbeddedForm(object);
    return form ? form->GetPreviousLayoutName() : Cy_XString();
}

void Cy_LayoutManager::NotifyEmbeddedForm(Cy_FormBase* baseForm, Cy_Object* component)
{
    Cy_FormBase* embedded = AsEmbeddedForm(component);
    if (!embedded || embedded->GetLayoutStyleLinked() != 0)
        return;
    // An emptied name makes the form select its layout again even for the
    // same size.
    embedded->SetPreviousLayoutName(Cy_XString());
    if (baseForm)
        baseForm->OnSizeFormBaseComponent(component);
}

int Cy_LayoutManager::EmbeddedFormSwitched(Cy_Object* component, const Cy_XString& oldName,
                                           const Cy_XString& newName)
{
    Cy_FormBase* embedded = AsEmbeddedForm(component);
    return embedded && embedded->GetLayoutStyleLinked() != 1 && !(oldName == newName.GetString()) ? 1 : 0;
}

void Cy_LayoutManager::CopyToParentLayoutItem(const Cy_LayoutItem& item, Cy_LayoutItem& copy)
{
    copy.styleText = item.styleText;
    copy.styleSheet = item.styleSheet;
    // Entry by entry: the lists are counted handles and must not be shared.
    for (int i = 0; i < item.properties.GetCount(); ++i)
        if (const Cy_Variable* entry = item.properties.GetAt(i))
            (void)copy.properties.Set(entry->name.GetString(), entry->value);
}

void Cy_LayoutManager::SetParentLayoutProperty(Cy_Object* object, Cy_LayoutItem* item)
{
    if (!object || !item)
        return;
    SetEntries(object, item->properties, [](const char* name) { return !IsEdgeName(name); });
    Cy_Component* component = CyObjectAs<Cy_Component>(object);
    if (component && !item->styleText.IsEmpty())
        (void)ApplyLayoutStyle(component, item->styleText, item->styleSheet, 0, nullptr);
    if (HasPositionEntry(item->properties))
        ResetAnchorRect(*this, component);
}

void Cy_LayoutManager::CheckValidAndChangeLayout(Cy_FormBase* form, Cy_XmlNode& formElement)
{
    if (!form || form->GetLayoutChanging())
        return;
    Cy_XmlNode element = formElement;
    if (form->IsUrlLoaded()) {
        // A form loaded from its own URL lays out by its own definition.
        element.SetNode(nullptr);
        auto* classObject = dynamic_cast<Cy_ClassObject*>(form->GetClassObjectBase());
        Cy_XmlDoc* document = classObject ? classObject->GetDefinitionDocument() : nullptr;
        if (document) {
            Cy_XmlNode root(document->GetRootNode());
            if (!root.IsNull())
                element.SetNode(root.GetChild("Form", 0));
        }
    }
    if (element.IsNull())
        return;

    ClearLayout(form);
    ParseLayouts(form, element, form->GetPlatformGlobal());
    if (form->IsInstanceOf("Tabpage")) {
        Cy_Layout* layout = GetDefaultLayout(form);
        if (layout && layout->width == -1 && layout->height == -1) {
            const Cy_Rect rect = GetCanvasMarginRect(form);
            layout->width = static_cast<int32_t>(rect.Width());
            layout->height = static_cast<int32_t>(rect.Height());
        }
    }

    if (form->GetLayoutList().GetCount() < 2) {
        if (form->GetParentObject() && form->IsUrlLoaded()) {
            (void)SetStepIndex(form, -1, 0);
            RefreshStepInfo(form);
            Cy_Variant showtype;
            if (form->get_stepshowtype(showtype) == 0)
                if (Cy_Object* value = showtype.Deref().ToObject(); value && value->IsInstanceOf(Cy_Enum::_TypeCode()))
                    SetStepShowtype(form, static_cast<Cy_Enum*>(value)->GetCurValue());
            (void)form->RecalcLayout(4);
        }
    } else if (form->GetComponentCanvas()) {
        const Cy_Rect rect = GetCanvasMarginRect(form);
        const int size[2] = {static_cast<int>(rect.Width()), static_cast<int>(rect.Height())};
        int index = -1;
        if (SelectLayout(form, size, &index) == 0) {
            const Cy_XString name = GetLayoutName(form, index);
            Cy_XmlNode defaultElement;
            Cy_XmlNode targetElement;
            (void)FindDefaultLayoutNode(element, defaultElement);
            if (!(name == "default"))
                (void)FindLayoutNode(element, targetElement, name);
            ChangeLayout(form, element, defaultElement, targetElement);
            const Cy_XString settled = name.IsEmpty() ? Cy_XString("default") : name;
            form->SetCurrentLayoutName(settled);
            form->SetPreviousLayoutName(settled);
        }
    }
    // This road keeps no parsed layouts.
    ClearLayout(form);
}

void Cy_LayoutManager::ChangeLayout(Cy_FormBase* form, Cy_XmlNode& formElement, Cy_XmlNode& defaultElement,
                                    Cy_XmlNode& targetElement)
{
    (void)formElement;
    if (!form || (defaultElement.IsNull() && targetElement.IsNull()) || form->GetLayoutChanging())
        return;
    form->SetLayoutChanging(1);
    std::unique_ptr<Cy_Layout> defaults;
    std::unique_ptr<Cy_Layout> target;
    // A layout that does not parse in full still gives what was read.
    if (!defaultElement.IsNull()) {
        defaults = std::make_unique<Cy_Layout>();
        (void)ParseLayout(form, defaultElement, *defaults, 0);
    }
    if (!targetElement.IsNull()) {
        target = std::make_unique<Cy_Layout>();
        (void)ParseLayout(form, targetElement, *target, 0);
    }
    const bool hasParent = form->GetParentObject() != nullptr;

    if (defaults) {
        ResetFormToDefaults(form);
        for (const auto& item : defaults->items)
            if (Cy_Object* child = form->GetChildObject(item->id.GetString()))
                ResetComponentToDefaults(child);
        ApplyDesignFormValues(*this, form, *defaults);

        for (const auto& item : defaults->items) {
            Cy_Object* child = form->GetChildObject(item->id.GetString());
            if (!child)
                continue;
            SetEntries(child, item->properties, IsEdgeName);
            NotifyEmbeddedForm(BaseFormOf(child), child);
            if (AsEmbeddedForm(child)) {
                // The embedded form's own values win over the defaults of the
                // enclosing layout: only what it still holds at its class
                // default is set.
                for (int i = 0; i < item->properties.GetCount(); ++i) {
                    const Cy_Variable* entry = item->properties.GetAt(i);
                    const char* name = entry ? entry->name.GetString() : nullptr;
                    if (!name || IsEdgeName(name) || !IsSettable(child, name))
                        continue;
                    const _MAP_OBJPROP_INFO* row = child->FindObjPropInfo(name);
                    if (std::strcmp(name, "classid") == 0 || !row || !DiffersFromDefault(child, row))
                        SetText(child, name, entry->value);
                }
                if (!item->styleText.IsEmpty())
                    (void)ApplyLayoutStyle(CyObjectAs<Cy_Component>(child), item->styleText, item->styleSheet, 0, item.get());
                if (HasPositionEntry(item->properties))
                    ResetAnchorRect(*this, CyObjectAs<Cy_Component>(child));
            } else {
                SetParentLayoutProperty(child, item.get());
            }
        }
    }

    if (Cy_LayoutItem* parentItem = form->GetParentLayoutItem()) {
        SetEntries(form, parentItem->properties, [hasParent](const char* name) {
            return !IsEdgeName(name) && !(hasParent && std::strcmp(name, "position") == 0);
        });
        if (!parentItem->styleText.IsEmpty())
            (void)ApplyLayoutStyle(form, parentItem->styleText, parentItem->styleSheet, 0, nullptr);
    }

    if (target) {
        ApplyDesignFormValues(*this, form, *target);
        for (const auto& item : target->items) {
            Cy_Object* child = form->GetChildObject(item->id.GetString());
            if (!child)
                continue;
            Cy_FormBase* embedded = AsEmbeddedForm(child);
            const Cy_XString remembered = GetSelectedLayoutName(child);
            if (embedded) {
                auto copy = std::make_unique<Cy_LayoutItem>();
                CopyToParentLayoutItem(*item, *copy);
                embedded->SetParentLayoutItem(std::move(copy));
            }
            SetEntries(child, item->properties, IsEdgeName);
            NotifyEmbeddedForm(BaseFormOf(child), child);
            if (EmbeddedFormSwitched(child, remembered, GetSelectedLayoutName(child))) {
                // It chose a layout of its own: it keeps its own values.
                if (HasPositionEntry(item->properties))
                    ResetAnchorRect(*this, CyObjectAs<Cy_Component>(child));
                embedded->SetParentLayoutItem(nullptr);
            } else {
                SetParentLayoutProperty(child, item.get());
                if (embedded)
                    embedded->SetParentLayoutItem(nullptr);
            }
        }
        form->SetCurrentLayoutName(target->name);
        form->SetPreviousLayoutName(target->name);
    } else {
        form->SetCurrentLayoutName(Cy_XString("default"));
        form->SetPreviousLayoutName(Cy_XString("default"));
    }

    defaults.reset();
    target.reset();
    (void)form->RecalcLayout(4);
    form->SetLayoutChanging(0);
}
