// Loading a wrapped control's class into the component: the instance maps
// start as copies of the class's own tables, and each control event the
// class surfaces gets a control-event row that takes the place of a static
// row of the same name, with a fresh event object in the control-event
// array. No control property or method gets a row; script reaches them by
// name through the lookups' fallbacks.
//
//   control-event row  kind 0x13, the script event's name, call form 2
//                      (GetControlEvent by name), index word the event's
//                      dispatch id, the word after it its parameter count,
//                      third word 1, flags 0x1000, edit type 37, the help
//                      text of the class's description, group 6.
//
// The dynamic property block is sized as the design tools expect (every
// control property and event whose name is no static row), and never
// smaller than the count of event rows it receives, so that a control
// whose event is named exactly as a static row (or that repeats an event)
// writes no row outside it. A repeated event takes the place of the one
// before, row and event object both. The method block is sized alike and
// stays empty.
#include "lumolewidgets/Base/Cy_AxWrappedComponent.h"

#include "lumwidgets/ActiveX/Cy_AxEventObject.h"
#include "lumwidgets/ActiveX/Cy_AxTypeDesc.h"

#include <algorithm>
#include <vector>

namespace {

constexpr uint32_t kFlagUnlisted = 0x20;
constexpr int32_t kEditNone = 37;

bool Taken(const Cy_ObjectMapPtr& map, const Cy_XString& name)
{
    return map && map->FindRow(name.GetString()) != nullptr;
}

// The class's event a control event becomes, or null.
const Cy_AxWrappedEvent* MappedEvent(const Cy_AxWrappedClass& wrapped, const Cy_XString& controlName)
{
    return Cy_AxWrappedComponent::SurfacedEvent(wrapped, controlName);
}

// A fresh event object for the surfaced event name in the control-event
// array (made on first use), in the place of an earlier one of that name,
// which goes as ClearClassInfo lets them go.
void PutEventObject(Cy_ObjectPtrT<Cy_AxEventObjectArrayObject>& array, const char* name)
{
    Cy_ObjectPtrT<Cy_AxEventObject> object(new Cy_AxEventObject);
    if (!object)
        return;
    object->SetName(name);
    if (!array)
        array.Reset(new Cy_AxEventObjectArrayObject);
    if (!array)
        return;
    const int earlier = array->IndexOfName(name);
    if (earlier < 0) {
        (void)array->Add(Cy_ObjectPtr(object.Get()));
        return;
    }
    Cy_ObjectPtr replaced = array->GetAt(earlier);
    (void)array->SetAt(earlier, Cy_ObjectPtr(object.Get()));
    if (replaced) {
        replaced->Destroy();
        replaced->SetParentObject(nullptr);
    }
}

// The sizes of a class load: control properties and events that are no
// static row, the events the class surfaces, control methods that are no
// static method.
struct LoadSizes {
    int propertyRows = 0;
    int mapped = 0;
    int methodRows = 0;
};

LoadSizes CountRows(const Cy_AxClassWrap& wrap, const Cy_AxWrappedClass& wrapped, const Cy_ObjectMapPtr& classProps,
                    const Cy_ObjectMapPtr& classMethods)
{
    const Cy_AxTypeInfo& members = wrap.GetTypeDescription();
    const Cy_AxTypeInfo& events = wrap.GetEventDescription();
    LoadSizes sizes;
    for (int i = 0; i < members.GetPropertyCount(); ++i)
        if (const Cy_AxPropInfo* prop = members.GetPropertyAt(i); prop && !Taken(classProps, prop->name))
            ++sizes.propertyRows;
    for (int i = 0; i < events.GetMethodCount(); ++i) {
        const Cy_AxMethodInfo* event = events.GetMethodAt(i);
        if (!event)
            continue;
        if (!Taken(classProps, event->name))
            ++sizes.propertyRows;
        if (MappedEvent(wrapped, event->name))
            ++sizes.mapped;
    }
    for (int i = 0; i < members.GetMethodCount(); ++i)
        if (const Cy_AxMethodInfo* method = members.GetMethodAt(i); method && !Taken(classMethods, method->name))
            ++sizes.methodRows;
    return sizes;
}

}  // namespace

int32_t Cy_AxWrappedComponent::BuildAxClassMaps()
{
    if (m_strProgId.IsEmpty())
        return -1;
    Cy_AxClassWrap& wrap = *m_AxClass;
    wrap.DetachObject();
    wrap.ClearTypeInfo();
    const int32_t found = ReadClassInfo(wrap, m_strProgId);
    if (found < 0)
        return found;
    // What a load before left goes (the callers cleared it already; a
    // direct call must not leak the old blocks).
    (void)ClearClassInfo();

    const Cy_ObjectMapPtr& classProps = ClassPropertyMap();
    const Cy_ObjectMapPtr& classMethods = ClassMethodMap();
    const Cy_AxTypeInfo& events = wrap.GetEventDescription();
    const Cy_AxWrappedClass& wrapped = WrappedClass();
    const LoadSizes sizes = CountRows(wrap, wrapped, classProps, classMethods);
    const int mapped = sizes.mapped;

    m_nPropRows = sizes.propertyRows + CyObjMapCount(classProps);
    m_nMethodRows = sizes.methodRows + CyObjMapCount(classMethods);
    m_pPropRows = NewPropRows(std::max(sizes.propertyRows, mapped));
    m_pMethodRows = NewMethodRows(sizes.methodRows);
    m_mapInstProp = CopyOfClassMap(classProps);
    m_mapInstMethod = CopyOfClassMap(classMethods);
    if (!m_pPropRows || !m_mapInstProp) {
        // Out of memory: the static maps answer, and no event is surfaced.
        m_mapInstProp.Release();
        m_bClassLoaded = 1;
        return 0;
    }

    int next = 0;
    for (int i = 0; i < events.GetMethodCount() && next < mapped; ++i) {
        const Cy_AxMethodInfo* event = events.GetMethodAt(i);
        const Cy_AxWrappedEvent* surfaced = event ? MappedEvent(wrapped, event->name) : nullptr;
        if (!surfaced)
            continue;
        _MAP_OBJPROP_INFO& row = m_pPropRows[next];
        FillControlEventRow(row, surfaced->name, surfaced->helpText, *event,
                            static_cast<CY_PROP_NAMED_GETTER>(&Cy_AxWrappedComponent::GetControlEvent));
        // In the place of a row of that name, the static one or an earlier
        // event's; appended otherwise.
        if (const _MAP_OBJITEM_INFO** held = m_mapInstProp->Lookup(surfaced->name)) {
            *held = &row.item;
        } else if (m_mapInstProp->AddRow(&row.item) < 0) {
            row = _MAP_OBJPROP_INFO {};
            continue;
        }
        ++next;

        PutEventObject(m_arAxEvent, surfaced->name);
    }
    m_bClassLoaded = 1;
    return 0;
}

// --- the dynamic rows after creation ----------------------------------------------------------

// Calls visit(row, property) for the rows among the first m_nPropRows of the
// instance property map that live in the dynamic block (the static rows are
// the class's constant data, never written) and are property rows whose
// index word names a property of the control.
template <class Visit>
static void ForEachDynamicPropertyRow(Cy_AxWrappedComponent& self, Visit visit)
{
    const Cy_ObjectMapPtr& map = self.m_mapInstProp;
    if (!self.m_pPropRows || CyObjMapCount(map) == 0)
        return;
    const int count = std::min(self.m_nPropRows, map->GetCount());
    for (int i = 0; i < count; ++i) {
        const _MAP_OBJITEM_INFO* item = map->GetRow(i);
        if (!item || item->kind != CY_MAP_PROPERTY)
            continue;
        _MAP_OBJPROP_INFO* row = self.m_pPropRows;
        while (row->item.kind != 0 && &row->item != item)
            ++row;
        if (row->item.kind == 0)
            continue;
        if (const Cy_AxPropInfo* prop = self.m_AxClass->FindProp(row->info.propertyId))
            visit(*row, *prop);
    }
}

int32_t Cy_AxWrappedComponent::RefreshAxPropDefaults()
{
    Cy_AxClassWrap& wrap = *m_AxClass;
    ForEachDynamicPropertyRow(*this, [&](_MAP_OBJPROP_INFO& row, const Cy_AxPropInfo& prop) {
        if (prop.getKind == 0) {
            row.info.flags = kFlagUnlisted;
            return;
        }
        const Cy_XString* text = wrap.GetDefPropValue(prop.dispId);
        row.info.defaultText = text ? text->GetString() : "";
    });
    return 0;
}

int32_t Cy_AxWrappedComponent::ReadAxPropDefaults()
{
    Cy_AxClassWrap& wrap = *m_AxClass;
    ForEachDynamicPropertyRow(*this, [&](_MAP_OBJPROP_INFO& row, const Cy_AxPropInfo& prop) {
        const VARTYPE type = prop.valueType.valueType;
        const bool shown = prop.visible && prop.putIndex != -1 && prop.GetIndexCount() == 0 && type != VT_DISPATCH &&
                           type != VT_UNKNOWN && type != VT_USERDEFINED;
        Cy_Variant current;
        if (!shown || wrap.GetProperty(prop.dispId, nullptr, 0, current) != 0) {
            row.info.flags = kFlagUnlisted;
            row.info.typeCode = kEditNone;
            return;
        }
        if (const Cy_XString* text = wrap.SetDefPropValue(prop.dispId, current.Deref().ToString()))
            row.info.defaultText = text->GetString();
    });
    return 0;
}

int32_t Cy_AxWrappedComponent::ApplyStoredProperties(Cy_NamedStrArrayObject* list)
{
    if (!list || CyObjMapCount(m_mapInstProp) == 0)
        return 0;
    // Names first: a setter may change the map (none does today) or the
    // list, and the walk must not follow either.
    std::vector<Cy_XString> names;
    const int count = std::min(m_nPropRows, m_mapInstProp->GetCount());
    for (int i = 0; i < count; ++i)
        if (const _MAP_OBJITEM_INFO* item = m_mapInstProp->GetRow(i); item && item->name)
            names.emplace_back(item->name);
    Cy_ObjectPtrT<Cy_NamedStrArrayObject> keep(list);
    for (const Cy_XString& name : names)
        if (const Cy_NamedStr* pair = list->Lookup(name.GetString()))
            (void)SetProperty(name, Cy_Variant(Cy_XString(pair->value)));
    return 0;
}

int32_t Cy_AxWrappedComponent::ClearClassInfo()
{
    return Cy_AxHost::ClearClassInfo();
}
