// What the bridge tests share: a registry in a temporary store with the
// bridge's control class and the hosting core's test controls registered,
// and an "ActiveX" component whose control class is loaded and whose
// control is made and attached as the component's creation does it, so a
// test sets only the state it is about (initialised, a canvas).
#pragma once

#include "lumolehost/Host/Cy_AxComponent.h"
#include "tests/ActiveX/controls/AxSiteControl.h"
#include "tests/ActiveX/controls/AxTestTypeLib.h"
#include "tests/Host/BridgeControl.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "platform/com/ClassRegistry.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

class BridgeFixture : public ::testing::Test {
public:
    // Read by the cases of the tables.
    Cy_ObjectPtrT<Cy_AxComponent> component;
    bridge_test::BridgeControl* control = nullptr;

protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/axbridge.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_root = pattern;
        const char* value = std::getenv("XDG_CONFIG_HOME");
        m_savedHome = value ? std::optional<std::string>(value) : std::nullopt;
        setenv("XDG_CONFIG_HOME", m_root.c_str(), 1);
        bridge_test::RegisterBridgeControl();
        ASSERT_EQ(RegisterInprocTypeLib(ax_test::AxTestTypeLibTable()), S_OK);
        ax_test::AxSiteControl::RegisterClasses();
        Reset();
    }
    void TearDown() override
    {
        Drop();
        ax_test::AxSiteControl::RevokeClasses();
        RevokeInprocTypeLib(u"AxTestLib");
        bridge_test::RevokeBridgeControl();
        if (m_savedHome)
            setenv("XDG_CONFIG_HOME", m_savedHome->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }

public:
    // A new component with a control of the class attached: with the
    // class's type information loaded (downloads names its download
    // properties), or without it (untyped calls).
    void Reset(const char* progId = bridge_test::kBridgeProgId, bool typed = true, const char* downloads = nullptr)
    {
        Drop();
        component = new Cy_AxComponent;
        if (typed)
            ASSERT_GE(component->m_AxClass->GetClassInfoFromProgID(progId), 0);
        if (downloads)
            component->m_AxClass->SetDownloadProps(downloads);
        IDispatch* dispatch = nullptr;
        CLSID clsid {};
        ASSERT_EQ(CLSIDFromProgID(Utf16(progId).c_str(), &clsid), S_OK);
        ASSERT_EQ(CoCreateInstance(clsid, nullptr, 0x17, IID_IDispatch, reinterpret_cast<void**>(&dispatch)), S_OK);
        Attach(dispatch);
        dispatch->Release();
        control = std::string(progId) == bridge_test::kBridgeProgId ? bridge_test::BridgeControl::Last() : nullptr;
    }
    // The control held by the component and its class wrapper.
    void Attach(IDispatch* dispatch)
    {
        dispatch->AddRef();
        component->m_pAxDispatch = dispatch;
        ASSERT_EQ(component->m_AxClass->AttachObject(component.Get(), dispatch, 0), 0);
        component->m_bCreated = 1;
    }
    // As OnCreated leaves the component.
    void Initialise() { component->statusFlags |= CY_COMPONENT_CREATED; }

    // Rows for the control's members in the instance maps, as the plug-in
    // component builds them when it loads a class: the class's rows first,
    // then a property row for each control property, an event row (and
    // event object) for each event and a method row for each method whose
    // name is not taken yet.
    void BuildControlRows()
    {
        Cy_AxClassWrap& wrap = *component->m_AxClass;
        const Cy_AxTypeInfo& description = wrap.GetTypeDescription();
        const Cy_AxTypeInfo& events = wrap.GetEventDescription();
        m_propRows.reserve(size_t(description.GetPropertyCount() + events.GetMethodCount()));
        m_methodRows.reserve(size_t(description.GetMethodCount()));
        Cy_ObjectMapPtr props(new Cy_ObjectMapObject);
        ASSERT_TRUE(props->MergeMap(*Cy_AxComponent::GetPropertyMapList()));
        for (int i = 0; i < description.GetPropertyCount(); ++i) {
            const Cy_AxPropInfo* prop = description.GetPropertyAt(i);
            if (props->FindRow(prop->name.GetString()))
                continue;
            _MAP_OBJPROP_INFO& row = m_propRows.emplace_back();
            row.item = {CY_MAP_PROPERTY, prop->name.GetString()};
            row.info.callKind = 1;
            row.info.propertyId = prop->dispId;
            row.info.reserved7 = prop->GetIndexCount();
            ASSERT_GE(props->AddRow(&row.item), 0);
        }
        component->m_arAxEvent = new Cy_AxEventObjectArrayObject;
        for (int i = 0; i < events.GetMethodCount(); ++i) {
            const Cy_AxMethodInfo* event = events.GetMethodAt(i);
            if (props->FindRow(event->name.GetString()))
                continue;
            _MAP_OBJPROP_INFO& row = m_propRows.emplace_back();
            row.item = {0x13, event->name.GetString()};
            row.info.callKind = 2;
            row.info.propertyId = event->dispId;
            row.info.flags = 0x1000;
            row.info.typeCode = 37;
            ASSERT_GE(props->AddRow(&row.item), 0);
            Cy_ObjectPtrT<Cy_AxEventObject> object(new Cy_AxEventObject);
            object->SetName(event->name.GetString());
            ASSERT_GE(component->m_arAxEvent->Add(Cy_ObjectPtr(object.Get())), 0);
        }
        Cy_ObjectMapPtr methods(new Cy_ObjectMapObject);
        ASSERT_TRUE(methods->MergeMap(*Cy_AxComponent::GetMethodMapList()));
        for (int i = 0; i < description.GetMethodCount(); ++i) {
            const Cy_AxMethodInfo* method = description.GetMethodAt(i);
            if (methods->FindRow(method->name.GetString()))
                continue;
            _MAP_OBJMETHOD_INFO& row = m_methodRows.emplace_back();
            row.item = {CY_MAP_METHOD, method->name.GetString()};
            row.info.callKind = 1;
            row.info.methodTag = method->dispId;
            row.info.methodCount = method->GetParamCount();
            row.info.methodFlag = 1;
            ASSERT_GE(methods->AddRow(&row.item), 0);
        }
        component->m_pPropRows = m_propRows.data();
        component->m_pMethodRows = m_methodRows.data();
        component->m_nPropRows = props->GetCount();
        component->m_nMethodRows = methods->GetCount();
        component->m_mapInstProp = props;
        component->m_mapInstMethod = methods;
    }
    // The row of that name in the instance property map.
    _MAP_OBJPROP_INFO* ControlRow(const char* name)
    {
        for (_MAP_OBJPROP_INFO& row : m_propRows)
            if (std::string(row.item.name) == name)
                return &row;
        return nullptr;
    }

    static std::u16string Utf16(const char* text)
    {
        std::u16string out;
        for (; *text; ++text)
            out += char16_t(*text);
        return out;
    }

private:
    // Lets the control and the component go in the order creation's
    // teardown does.
    void Drop()
    {
        if (!component)
            return;
        if (component->m_pAxDispatch) {
            component->m_AxClass->DetachObject();
            component->m_pAxDispatch->Release();
            component->m_pAxDispatch = nullptr;
            component->m_bCreated = 0;
        }
        // The rows are the test's: the component lets go of them first.
        component->m_pPropRows = nullptr;
        component->m_pMethodRows = nullptr;
        component->m_mapInstProp.Release();
        component->m_mapInstMethod.Release();
        component->canvas.Release();
        component.Release();
        m_propRows.clear();
        m_methodRows.clear();
        control = nullptr;
    }

    std::string m_root;
    std::optional<std::string> m_savedHome;
    std::vector<_MAP_OBJPROP_INFO> m_propRows;
    std::vector<_MAP_OBJMETHOD_INFO> m_methodRows;
};
