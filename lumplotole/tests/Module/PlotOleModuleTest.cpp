// The ActiveX chart library as the platform library finds it: its one-row
// class table read through the exports of the loaded module, the type
// identity its instances take before and after an application registers
// it, the maps its class object hands out, the load-time list and its
// version export.
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"
#include "lumplotole/Chart/Cy_ChartFX.h"
#include "lumplotole/Module/Cy_PlotOleLoadTime.h"
#include "platform/module/Module.h"

#include <gtest/gtest.h>

namespace {

class PlotOleModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_module = plat::LoadModule("lumplotole");
        ASSERT_NE(m_module, nullptr);
        ASSERT_EQ(CyGetInnerClassExports(m_module, exports), 0);
    }
    void TearDown() override
    {
        if (m_module)
            plat::FreeModule(m_module);
    }

    plat::ModuleHandle m_module = nullptr;
    Cy_InnerClassExports exports{};
};

// An application's registry with the library's table registered, as the
// module agent registers a component module.
struct Registered {
    Cy_ObjectPtrT<Cy_PlatformGlobal> global = new Cy_PlatformGlobal();
    ~Registered() { global->Close(); }
    Cy_ClassObjectManager& Registry() { return global->GetClassObjectManager(); }
};

}  // namespace

TEST_F(PlotOleModule, OneRowNamesTheChart)
{
    EXPECT_EQ(exports.getCount(), 1);
    EXPECT_STREQ(exports.getName(0), "ChartFX");
    EXPECT_EQ(exports.getStatus(0), 0);
    EXPECT_EQ(exports.getGroup(0), 6);
    EXPECT_EQ(exports.create(0), Cy_ChartFX::GetClassObject());
    for (int32_t index : {1, -1, 1000}) {
        EXPECT_EQ(exports.getName(index), nullptr) << index;
        EXPECT_EQ(exports.create(index), nullptr) << index;
    }
}

TEST_F(PlotOleModule, GetModuleVersionReadsTheFileVersion)
{
    using VersionExport = int32_t (*)(Cy_XString&);
    auto version = reinterpret_cast<VersionExport>(plat::GetProcAddress(m_module, "GetModuleVersion"));
    ASSERT_NE(version, nullptr);
    Cy_XString text;
    EXPECT_EQ(version(text), 0);
    EXPECT_STREQ(text.GetString(), "2015,3,5,1");
}

// The class's name until an application registers it, the table's name
// after: the type name, the class object's status and word, and what an
// instance counts itself as.
TEST_F(PlotOleModule, RegistrationNamesTheClassChartFX)
{
    CyPlotOleUnload();
    CyPlotOleLoad();
    EXPECT_STREQ(Cy_ChartFX::_TypeName(), "Cy_ChartFX");
    EXPECT_EQ(Cy_ChartFX::GetClassObject()->GetStatus(), 1u);
    EXPECT_STREQ(Cy_ChartFX::GetClassObject()->GetTypeName(), "Cy_ChartFXClassObject");

    Registered app;
    ASSERT_EQ(CyRegisterInnerClasses(app.Registry(), exports), 0);
    EXPECT_STREQ(Cy_ChartFX::_TypeName(), "ChartFX");
    Cy_ClassObjectBase* registered = app.Registry().Find("ChartFX");
    ASSERT_NE(registered, nullptr);
    EXPECT_EQ(registered->GetStatus(), 0x101u);
    EXPECT_STREQ(registered->GetClassText().GetString(), "ChartFXControl");
    Cy_ObjectPtr instance(registered->CreateInstanceObject());
    ASSERT_TRUE(instance);
    EXPECT_STREQ(instance->GetTypeName(), "ChartFX");
    for (const char* name : {"ChartFX", Cy_AxComponent::_TypeName(), "Component", "VisualObject"})
        EXPECT_TRUE(instance->IsInstanceOf(name)) << name;
    EXPECT_FALSE(instance->IsInstanceOf("Plugin"));
    for (uintptr_t code : {Cy_ChartFX::_TypeCode(), Cy_AxComponent::_TypeCode(), Cy_Component::_TypeCode()})
        EXPECT_TRUE(instance->IsInstanceOf(code));
}

// The class object answers the ActiveX component's class maps; an
// instance answers its own 45 property and 62 method rows.
TEST_F(PlotOleModule, TheClassObjectHandsOutTheActiveXMaps)
{
    Cy_ChartFX::Cy_ChartFXClassObject* classObject = Cy_ChartFX::GetClassObject();
    ASSERT_NE(classObject, nullptr);
    EXPECT_EQ(classObject->GetInstanceObjPropertyMap().Get(), Cy_AxComponent::GetPropertyMapList().Get());
    EXPECT_EQ(classObject->GetInstanceObjMethodMap().Get(), Cy_AxComponent::GetMethodMapList().Get());
    Cy_ObjectPtr instance(classObject->CreateInstanceObject());
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->GetObjPropMapCount(), 45);
    EXPECT_EQ(instance->GetObjMethodMapCount(), 62);
    EXPECT_NE(instance->GetObjPropMapCount(), CyObjMapCount(Cy_AxComponent::GetPropertyMapList()));
}

TEST_F(PlotOleModule, AfterUnloadTheTableHandsOutNothing)
{
    ASSERT_TRUE(CyPlotOleLoaded());
    CyPlotOleUnload();
    EXPECT_FALSE(CyPlotOleLoaded());
    EXPECT_EQ(exports.create(0), nullptr);
    CyPlotOleLoad();
    EXPECT_NE(exports.create(0), nullptr);
}
