// The reserved value table of placeholder instances and what the two
// instance classes share: the names they keep to themselves, loading an
// attribute of a form definition, and storing the declared defaults.
#include "lumcore/PlatformLib/Registry/Cy_DummyInstance.h"

#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_VariableLookup.h"
#include "lumcore/PlatformLib/Registry/Cy_DummyClassObject.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include <cstring>
#include <iterator>

namespace {

// The tag a caller puts in the value to ask for a style value without
// having one made.
constexpr uint8_t kNoCreateTag = 'B';

// The style value types a placeholder component makes, by the row's
// object-info text, and the style class each one is registered as.
struct StyleValueName {
    const char* objectInfo;
    const char* styleClass;
};
constexpr StyleValueName kStyleValueTypes[] = {
    {"Color", "Color"},         {"Font", "Font"},         {"Background", "Background"},
    {"Border", "Border"},       {"Padding", "Padding"},   {"Margin", "Margin"},
    {"Scalar", "Scalar"},       {"FillBrush", "FillBrush"}, {"Stroke", "Stroke"},
    {"Align", "Align"},         {"LineType", "LineType"}, {"BorderType", "BorderType"},
    {"Gradation", "Gradations"}, {"Shadow", "Shadow"},    {"Blur", "Blur"},
    {"Glow", "Glow"},           {"Accessibility", "Accessibility"}, {"Hatch", "Hatch"},
};

bool IsStyleRow(const _MAP_OBJPROP_INFO* row)
{
    return row && (row->info.flags & CY_PROPFLAG_STYLE);
}

// Makes the style value the row asks for and lets holder keep it; null for
// a non-visual owner or an object-info text of no value type.
Cy_Object* MakeStyleValue(Cy_StyleProperty& holder, const _MAP_OBJPROP_INFO* row, Cy_VisualObject* owner)
{
    if (!owner || !row || !row->info.typeName)
        return nullptr;
    for (const StyleValueName& type : kStyleValueTypes)
        if (std::strcmp(type.objectInfo, row->info.typeName) == 0)
            return holder.InitNewObject(owner, Cy_XString(type.styleClass));
    return nullptr;
}

void SetObjectValue(Cy_Variant& value, Cy_Object* object)
{
    value.SetObjectValue(object, 0);
}

}  // namespace

// --- the reserved value table -----------------------------------------------------------------

Cy_DummyReserved::Cy_DummyReserved() = default;
Cy_DummyReserved::~Cy_DummyReserved() = default;

Cy_DummyReserved::Entry* Cy_DummyReserved::Find(const char* name) const
{
    if (!name)
        return nullptr;
    for (const std::unique_ptr<Entry>& entry : m_entries)
        if (std::strcmp(entry->name.GetString() ? entry->name.GetString() : "", name) == 0)
            return entry.get();
    return nullptr;
}

Cy_DummyReserved::Entry& Cy_DummyReserved::Add(const char* name)
{
    m_entries.push_back(std::make_unique<Entry>());
    m_entries.back()->name = name;
    return *m_entries.back();
}

int32_t Cy_DummyReserved::Get(const _MAP_OBJPROP_INFO* row, Cy_VisualObject* styleOwner, const char* name,
                              Cy_Variant& value)
{
    const bool style = IsStyleRow(row);
    Entry* entry = Find(name);
    if (entry && !style) {
        value = entry->value;
        return 0;
    }
    if (!entry) {
        if (!style)
            return -1;
        entry = &Add(name);
        entry->style = std::make_unique<Cy_StyleProperty>();
        SetObjectValue(value, MakeStyleValue(*entry->style, row, styleOwner));
        return 0;
    }
    if (!entry->style)
        return 0;
    if (value.GetTag() == kNoCreateTag || entry->style->IsNotNull()) {
        SetObjectValue(value, entry->style->GetObject());
        return 0;
    }
    SetObjectValue(value, MakeStyleValue(*entry->style, row, styleOwner));
    return 0;
}

int32_t Cy_DummyReserved::Set(const _MAP_OBJPROP_INFO* row, Cy_VisualObject* styleOwner, const char* name,
                              const Cy_Variant& value)
{
    Entry* entry = Find(name);
    if (!IsStyleRow(row)) {
        if (!entry)
            entry = &Add(name);
        entry->value = value;
        return 0;
    }
    if (!entry)
        entry = &Add(name);
    if (!entry->style)
        entry->style = std::make_unique<Cy_StyleProperty>();
    if (value.Deref().GetTag() == CY_VT_NULL) {
        entry->style->SetNull();
        return 0;
    }
    if (entry->style->IsNull())
        (void)MakeStyleValue(*entry->style, row, styleOwner);
    (void)entry->style->SetValue(value);
    return 0;
}

// --- shared by both instance classes ---------------------------------------------------------

namespace CyDummy {

bool IsOwnName(const char* name)
{
    static constexpr const char* kOwnNames[] = {"position", "left",      "top",          "right",
                                                "bottom",   "width",     "height",       "position1",
                                                "position2", "positionstep", "cssclass", "style"};
    if (!name)
        return false;
    for (const char* own : kOwnNames)
        if (std::strcmp(own, name) == 0)
            return true;
    return false;
}

int32_t LoadPropertyItem(Cy_Object& self, const char* name, const char* text)
{
    const Cy_XString propertyName(name);
    const char* given = text ? text : "";
    const _MAP_OBJPROP_INFO* row = self.FindObjPropInfo(name);
    if (!row) {
        (void)self.SetProperty(propertyName, Cy_Variant(Cy_XString(given)));
        return 0;
    }
    const _OBJECTPROPINFO& info = row->info;
    if (info.flags & CY_PROPFLAG_EVENT) {
        // The text names a script function of this object or a parent; the
        // event object comes from the row's getter, so a row without one
        // (every declared event) attaches nothing.
        const Cy_XString functionName(given);
        Cy_Object* object = &self;
        for (int steps = 0; object && steps < 1024; ++steps) {
            Cy_Variant found;
            Cy_Object* holder = CyFindVariableUp(object, functionName, found);
            if (!holder)
                break;
            Cy_Object* function = found.Deref().ToObject();
            if (function && function->IsInstanceOf(Cy_JFunctionObject::_TypeCode()) && CyHasGetter(&info)) {
                Cy_Variant event{propertyName};
                (void)self.InvokeGetProperty(const_cast<_OBJECTPROPINFO*>(&info), event);
                Cy_Object* held = event.ToObject();
                if (held && held->IsInstanceOf(Cy_EventObject::_TypeCode())) {
                    auto* eventObject = static_cast<Cy_EventObject*>(held);
                    eventObject->SetName(name);
                    eventObject->AddHandler(holder, static_cast<Cy_JFunctionObject*>(function));
                    break;
                }
            }
            Cy_Object* parent = holder->GetParentObject();
            object = parent == holder ? nullptr : parent;
        }
        return 0;
    }
    Cy_Variant value{Cy_XString(given)};
    if ((info.flags & CY_PROPFLAG_REFERENCE) && info.typeCode > 100 && given[0] == '@') {
        // "@name": the variable of that name on this object or the nearest
        // parent that has one, else the name itself.
        const Cy_XString variable(given + 1);
        Cy_Variant found;
        if (CyFindVariableUp(&self, variable, found))
            value = found;
        else
            value = variable;
    }
    (void)self.SetProperty(propertyName, value);
    return 0;
}

int32_t GetInherited(const Cy_Object* super, const char* name, Cy_Variant& value)
{
    return super ? super->GetProperty(Cy_XString(name), value) : CY_NO_MEMBER;
}

int32_t SetInherited(Cy_Object* super, const char* name, const Cy_Variant& value)
{
    return super ? super->SetProperty(Cy_XString(name), value) : CY_NO_MEMBER;
}

int32_t CallInherited(Cy_Object* super, const char* name, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return super ? super->CallMethod(Cy_XString(name), args, argc, result) : CY_NO_MEMBER;
}

void SetDefaults(Cy_Object& self, const Cy_DummyClassObject* classObject, Cy_DummyReserved& reserved,
                 Cy_VisualObject* styleOwner)
{
    if (!classObject)
        return;
    const Cy_ObjectMapPtr& declared = classObject->GetInstanceObjPropertyMap();
    const int count = CyObjMapCount(declared);
    for (int i = 0; i < count; ++i) {
        const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(declared, i);
        if (!row)
            continue;
        const char* defaultText = row->info.defaultText;
        if (defaultText && *defaultText)
            (void)self.SetProperty(Cy_XString(row->item.name), Cy_Variant(Cy_XString(defaultText)));
        else
            (void)reserved.Set(self.FindObjPropInfo(row->item.name), styleOwner, row->item.name,
                               Cy_Variant(Cy_XString("")));
    }
}

}  // namespace CyDummy
