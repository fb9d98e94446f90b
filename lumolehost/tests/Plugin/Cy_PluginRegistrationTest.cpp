// The library's two rows as the engine registers them: the "Plugin" row
// beside the "ActiveX" one, the status each class object ends with, and
// the type identity instances take from the registered names.
#include "lumolehost/Host/Cy_AxComponent.h"
#include "lumolehost/Module/Cy_OleHostLoadTime.h"
#include "lumolehost/Plugin/Cy_PluginComponent.h"

#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"
#include "platform/module/Module.h"

#include <gtest/gtest.h>

namespace {

class PluginRegistration : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_module = plat::LoadModule("lumolehost");
        ASSERT_NE(m_module, nullptr);
        ASSERT_EQ(CyGetInnerClassExports(m_module, exports), 0);
        RestoreSingletons();
    }
    void TearDown() override
    {
        // Registration renames the singletons and sets their status: later
        // tests see the classes as the library built them.
        RestoreSingletons();
        if (m_module)
            plat::FreeModule(m_module);
    }
    // The singletons as the library builds them (an application of an
    // earlier test may have registered them).
    static void RestoreSingletons()
    {
        if (auto* ax = Cy_AxComponent::GetClassObject()) {
            ax->SetClassName("Cy_AxComponent");
            ax->SetStatus(1);
            ax->SetClassFlags(0);
        }
        if (auto* plugin = Cy_PluginComponent::GetClassObject()) {
            plugin->SetClassName("Cy_PluginComponent");
            plugin->SetStatus(1);
            plugin->SetClassFlags(0);
        }
    }

    plat::ModuleHandle m_module = nullptr;
    Cy_InnerClassExports exports {};
};

TEST_F(PluginRegistration, ThePluginRowFollowsTheActiveXRow)
{
    EXPECT_EQ(exports.getCount(), 2);
    EXPECT_STREQ(exports.getName(1), "Plugin");
    EXPECT_EQ(exports.getStatus(1), 0x11);
    EXPECT_EQ(exports.getGroup(1), 6);
    EXPECT_EQ(exports.create(1), Cy_PluginComponent::GetClassObject());
    EXPECT_EQ(exports.getName(2), nullptr);
    EXPECT_EQ(exports.getName(-1), nullptr);
    EXPECT_EQ(exports.create(-1), nullptr);
}

TEST_F(PluginRegistration, RegisteredClassesTakeTheirScriptNames)
{
    EXPECT_STREQ(Cy_PluginComponent::_TypeName(), "Cy_PluginComponent");
    EXPECT_STREQ(Cy_AxComponent::_TypeName(), "Cy_AxComponent");
    Cy_ClassObjectManager manager;
    ASSERT_EQ(CyRegisterInnerClasses(manager, exports), 0);

    // ActiveX (stat-ex 4) becomes 0x101; Plugin (0x11) keeps its 1.
    EXPECT_EQ(Cy_AxComponent::GetClassObject()->GetStatus(), 0x101u);
    EXPECT_EQ(Cy_PluginComponent::GetClassObject()->GetStatus(), 1u);
    EXPECT_STREQ(Cy_PluginComponent::_TypeName(), "Plugin");
    EXPECT_STREQ(Cy_AxComponent::_TypeName(), "ActiveX");

    for (const char* name : {"ActiveX", "Plugin"}) {
        SCOPED_TRACE(name);
        Cy_ClassObjectBase* registered = manager.Find(name);
        ASSERT_NE(registered, nullptr);
        Cy_ObjectPtr instance(registered->CreateInstanceObject());
        ASSERT_NE(instance.Get(), nullptr);
        EXPECT_STREQ(instance->GetTypeName(), name);
        EXPECT_TRUE(instance->IsInstanceOf(name));
        EXPECT_TRUE(instance->IsInstanceOf("Component"));
        EXPECT_TRUE(instance->IsInstanceOf("VisualObject"));
    }
    Cy_ObjectPtr plugin(manager.Find("Plugin")->CreateInstanceObject());
    ASSERT_NE(dynamic_cast<Cy_PluginComponent*>(plugin.Get()), nullptr);
    EXPECT_FALSE(plugin->IsInstanceOf("ActiveX"));
    EXPECT_TRUE(plugin->IsInstanceOf(Cy_PluginComponent::_TypeCode()));
    EXPECT_FALSE(plugin->IsInstanceOf(Cy_AxComponent::_TypeCode()));
    Cy_ObjectPtr ax(manager.Find("ActiveX")->CreateInstanceObject());
    EXPECT_FALSE(ax->IsInstanceOf("Plugin"));
}

// Unload lets the Plugin's class object go and empties its download list
// (the Plugin first); a new load makes the class object anew.
TEST_F(PluginRegistration, UnloadEmptiesThePluginsDownloadList)
{
    Cy_ObjectPtrT<Cy_PluginComponent> waiting(new Cy_PluginComponent);
    ASSERT_GE(Cy_PluginComponent::m_arDownload.Add(waiting.Get()), 0);
    CyOleHostUnload();
    EXPECT_EQ(Cy_PluginComponent::GetClassObject(), nullptr);
    EXPECT_EQ(exports.create(1), nullptr);
    EXPECT_EQ(Cy_PluginComponent::m_arDownload.GetSize(), 0);
    CyOleHostLoad();
    EXPECT_NE(Cy_PluginComponent::GetClassObject(), nullptr);
    EXPECT_EQ(exports.create(1), Cy_PluginComponent::GetClassObject());
}

}  // namespace
