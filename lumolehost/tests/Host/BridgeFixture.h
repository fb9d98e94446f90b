// What the bridge tests share: a registry in a temporary store with the
// bridge's control class and the hosting core's test controls registered,
// and an "ActiveX" component whose control class is loaded and whose
// control is made and attached as the component's creation does it, so a
// test sets only the state it is about (initialised, a canvas).
#pragma once

#include "lumolehost/Host/Cy_AxComponent.h"
#include "platform/com/tests/controls/AxSiteControl.h"
#include "platform/com/tests/controls/AxTestTypeLib.h"
#include "tests/Host/BridgeControl.h"
#include "tests/Host/BridgeRows.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "platform/com/ClassRegistry.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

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

    void BuildControlRows() { bridge_test::BuildControlRows(*component); }
    _MAP_OBJPROP_INFO* ControlRow(const char* name) { return bridge_test::ControlRow(*component, name); }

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
        component->canvas.Release();
        component.Release();
        control = nullptr;
    }

    std::string m_root;
    std::optional<std::string> m_savedHome;
};
