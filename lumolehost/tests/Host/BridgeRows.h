// Rows for a control's members in an ActiveX component's instance maps,
// as the plug-in component builds them when it loads a class, for the
// tests of what the bridge does with such rows: the class's rows first,
// then a property row for each control property, an event row (and event
// object) for each event and a method row for each method whose name is
// not taken yet. The blocks are the host's, freed with its class
// information.
#pragma once

#include "lumolehost/Host/Cy_AxComponent.h"

#include <cstring>

#include <gtest/gtest.h>

namespace bridge_test {

inline void BuildControlRows(Cy_AxComponent& component)
{
    Cy_AxClassWrap& wrap = *component.m_AxClass;
    const Cy_AxTypeInfo& description = wrap.GetTypeDescription();
    const Cy_AxTypeInfo& events = wrap.GetEventDescription();
    _MAP_OBJPROP_INFO* propRows = Cy_AxHost::NewPropRows(description.GetPropertyCount() + events.GetMethodCount());
    _MAP_OBJMETHOD_INFO* methodRows = Cy_AxHost::NewMethodRows(description.GetMethodCount());
    ASSERT_TRUE(propRows && methodRows);
    component.m_pPropRows = propRows;
    component.m_pMethodRows = methodRows;

    Cy_ObjectMapPtr props(new Cy_ObjectMapObject);
    ASSERT_TRUE(props->MergeMap(*Cy_AxComponent::GetPropertyMapList()));
    for (int i = 0; i < description.GetPropertyCount(); ++i) {
        const Cy_AxPropInfo* prop = description.GetPropertyAt(i);
        if (props->FindRow(prop->name.GetString()))
            continue;
        _MAP_OBJPROP_INFO& row = *propRows++;
        row.item = {CY_MAP_PROPERTY, prop->name.GetString()};
        row.info.callKind = 1;
        row.info.propertyId = prop->dispId;
        row.info.reserved7 = prop->GetIndexCount();
        ASSERT_GE(props->AddRow(&row.item), 0);
    }
    component.m_arAxEvent = new Cy_AxEventObjectArrayObject;
    for (int i = 0; i < events.GetMethodCount(); ++i) {
        const Cy_AxMethodInfo* event = events.GetMethodAt(i);
        if (props->FindRow(event->name.GetString()))
            continue;
        _MAP_OBJPROP_INFO& row = *propRows++;
        row.item = {0x13, event->name.GetString()};
        row.info.callKind = 2;
        row.info.propertyId = event->dispId;
        row.info.flags = 0x1000;
        row.info.typeCode = 37;
        ASSERT_GE(props->AddRow(&row.item), 0);
        Cy_ObjectPtrT<Cy_AxEventObject> object(new Cy_AxEventObject);
        object->SetName(event->name.GetString());
        ASSERT_GE(component.m_arAxEvent->Add(Cy_ObjectPtr(object.Get())), 0);
    }
    Cy_ObjectMapPtr methods(new Cy_ObjectMapObject);
    ASSERT_TRUE(methods->MergeMap(*Cy_AxComponent::GetMethodMapList()));
    for (int i = 0; i < description.GetMethodCount(); ++i) {
        const Cy_AxMethodInfo* method = description.GetMethodAt(i);
        if (methods->FindRow(method->name.GetString()))
            continue;
        _MAP_OBJMETHOD_INFO& row = *methodRows++;
        row.item = {CY_MAP_METHOD, method->name.GetString()};
        row.info.callKind = 1;
        row.info.methodTag = method->dispId;
        row.info.methodCount = method->GetParamCount();
        row.info.methodFlag = 1;
        ASSERT_GE(methods->AddRow(&row.item), 0);
    }
    component.m_nPropRows = props->GetCount();
    component.m_nMethodRows = methods->GetCount();
    component.m_mapInstProp = props;
    component.m_mapInstMethod = methods;
}

// The row of that name built from the control, or null.
inline _MAP_OBJPROP_INFO* ControlRow(Cy_AxComponent& component, const char* name)
{
    for (_MAP_OBJPROP_INFO* row = component.m_pPropRows; row && row->item.kind != 0; ++row)
        if (std::strcmp(row->item.name, name) == 0)
            return row;
    return nullptr;
}

}  // namespace bridge_test
