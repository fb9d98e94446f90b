// The ActiveX host library as the platform library finds it: its class
// table read through the exports of the loaded module, the type identity
// its instances take before and after an application registers it, a
// name another library registered first, the load-time list, and its
// version export.
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"
#include "lumolehost/Host/Cy_AxComponent.h"
#include "lumolehost/Module/Cy_OleHostLoadTime.h"
#include "platform/module/Module.h"
#include "tests/Support/ModuleExports.h"

#include <gtest/gtest.h>

namespace {

class OleHostModule : public ole_module_test::LoadedModule {
protected:
    OleHostModule() : LoadedModule("lumolehost") {}
};

}  // namespace

TEST_F(OleHostModule, TheActiveXRowMakesAComponent)
{
    EXPECT_STREQ(exports.getName(0), "ActiveX");
    EXPECT_EQ(exports.getStatus(0), 4);
    EXPECT_EQ(exports.getGroup(0), 6);
    Cy_ClassObjectBase* classObject = exports.create(0);
    ASSERT_NE(classObject, nullptr);
    Cy_ObjectPtr instance(classObject->CreateInstanceObject());
    ASSERT_NE(instance.Get(), nullptr);
    EXPECT_TRUE(instance->IsInstanceOf("Component"));
    EXPECT_NE(dynamic_cast<Cy_AxComponent*>(instance.Get()), nullptr);
}

TEST_F(OleHostModule, GetModuleVersionReadsTheFileVersion)
{
    ole_module_test::ExpectModuleVersion(m_module, "2015,3,5,1");
}

TEST_F(OleHostModule, OutsideTheTableNoNameAndNoClassObject)
{
    for (int32_t index : {2, -1, 1000}) {
        EXPECT_EQ(exports.getName(index), nullptr) << index;
        EXPECT_EQ(exports.create(index), nullptr) << index;
    }
}

namespace {

using ole_module_test::Registered;

Cy_ClassObjectBase* g_firstActiveX = nullptr;
int32_t OneRow() { return 1; }
const char* FirstName(int32_t index) { return index == 0 ? "ActiveX" : nullptr; }
Cy_ClassObjectBase* FirstClass(int32_t index) { return index == 0 ? g_firstActiveX : nullptr; }
int32_t FirstStatus(int32_t) { return 4; }
int32_t FirstGroup(int32_t) { return 6; }

}  // namespace

// The class's name until an application registers it, the table's name
// after: the type name, the class object's status and what an instance
// counts itself as.
TEST_F(OleHostModule, RegistrationNamesTheClassActiveX)
{
    // A fresh load: no registry has renamed the class object yet.
    CyOleHostUnload();
    CyOleHostLoad();
    EXPECT_STREQ(Cy_AxComponent::_TypeName(), "Cy_AxComponent");
    EXPECT_EQ(Cy_AxComponent::GetClassObject()->GetStatus(), 1u);

    Registered app;
    ASSERT_EQ(CyRegisterInnerClasses(app.Registry(), exports), 0);
    EXPECT_STREQ(Cy_AxComponent::_TypeName(), "ActiveX");
    Cy_ClassObjectBase* registered = app.Registry().Find("ActiveX");
    ASSERT_NE(registered, nullptr);
    EXPECT_EQ(registered->GetStatus(), 0x101u);
    EXPECT_STREQ(registered->GetClassText().GetString(), "ActiveXControl");
    Cy_ObjectPtr instance(registered->CreateInstanceObject());
    ASSERT_TRUE(instance);
    EXPECT_STREQ(instance->GetTypeName(), "ActiveX");
    for (const char* name : {"ActiveX", "Component", "VisualObject"})
        EXPECT_TRUE(instance->IsInstanceOf(name)) << name;
    EXPECT_FALSE(instance->IsInstanceOf("activex"));
    EXPECT_FALSE(instance->IsInstanceOf("Plugin"));
    EXPECT_TRUE(instance->IsInstanceOf(Cy_AxComponent::_TypeCode()));
    EXPECT_TRUE(instance->IsInstanceOf(Cy_Component::_TypeCode()));
}

// A library that registered "ActiveX" first keeps the name; this
// library's class object is left as it was.
TEST_F(OleHostModule, AnActiveXRegisteredFirstKeepsTheName)
{
    CyOleHostUnload();
    CyOleHostLoad();
    Cy_ObjectPtrT<Cy_ClassObject> first = new Cy_ClassObject();
    g_firstActiveX = first.Get();
    Registered app;
    const Cy_InnerClassExports other{&OneRow, &FirstName, &FirstClass, &FirstStatus, &FirstGroup};
    ASSERT_EQ(CyRegisterInnerClasses(app.Registry(), other), 0);
    ASSERT_EQ(CyRegisterInnerClasses(app.Registry(), exports), 0);
    // The registry holds its own copy of the first class object.
    Cy_ClassObjectBase* found = app.Registry().Find("ActiveX");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(dynamic_cast<Cy_AxComponent::Cy_AxComponentClassObject*>(found), nullptr);
    EXPECT_STREQ(Cy_AxComponent::_TypeName(), "Cy_AxComponent");
    EXPECT_EQ(Cy_AxComponent::GetClassObject()->GetStatus(), 1u);
    g_firstActiveX = nullptr;
}

// Unload empties the slot before it lets go, so the table hands out
// nothing; a new load makes a new class object.
TEST_F(OleHostModule, AfterUnloadTheTableHandsOutNothing)
{
    ASSERT_TRUE(CyOleHostLoaded());
    CyOleHostUnload();
    EXPECT_FALSE(CyOleHostLoaded());
    EXPECT_EQ(exports.create(0), nullptr);
    EXPECT_EQ(Cy_AxComponent::GetClassObject(), nullptr);
    CyOleHostLoad();
    EXPECT_NE(exports.create(0), nullptr);
}
