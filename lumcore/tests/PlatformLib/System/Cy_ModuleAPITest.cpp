// The module API object: its own members while it has no device object,
// the forwarding of every member access once a subclass made one, the
// creation calls a subclass sees, the device object's end (also when it
// calls back on its way out), and the platform global found through the
// parent or the run base.
#include "lumcore/PlatformLib/System/Cy_ModuleAPI.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int32_t kDeviceAnswer = 77;

// A device object that notes every call and answers with its own values.
class RecordingDevice : public Cy_Object {
public:
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override
    {
        calls.push_back("get " + std::string(name.GetString()));
        out.Set(Cy_XString("from the device"));
        return kDeviceAnswer;
    }
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override
    {
        calls.push_back("set " + std::string(name.GetString()) + "=" + value.ToString().GetString());
        return kDeviceAnswer + 1;
    }
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant*, int argc, Cy_Variant& result) override
    {
        calls.push_back("call " + std::string(name.GetString()) + "/" + std::to_string(argc));
        result.Set(int32_t(5));
        return kDeviceAnswer + 2;
    }
    void OnDestroy() override
    {
        calls.push_back("destroy");
        if (owner) {
            // Asking its owner on the way out reaches the owner's own table.
            Cy_Variant name;
            ownerAnswer = owner->GetProperty(Cy_XString("name"), name);
            ownerName = name.ToString().GetString();
        }
    }
    Cy_Object* GetParentObject() const override { return parent; }
    void SetParentObject(const Cy_Object* object) override { parent = const_cast<Cy_Object*>(object); }

    mutable std::vector<std::string> calls;
    Cy_Object* parent = nullptr;
    Cy_ModuleAPI* owner = nullptr;
    int32_t ownerAnswer = -1;
    std::string ownerName;
};

// A device class as a device module writes one: it makes its device
// object when asked and counts how often it was asked.
class TestDeviceAPI : public Cy_ModuleAPI {
public:
    int CreateDeviceObject() override
    {
        ++creations;
        if (!makeDevice)
            return 0;
        device = new RecordingDevice();
        device->SetParentObject(this);
        SetDeviceObject(device.Get());
        return 7;
    }
    using Cy_ModuleAPI::CreateDeviceObject;

    int creations = 0;
    bool makeDevice = true;
    Cy_ObjectPtrT<RecordingDevice> device;
};

std::string Text(const Cy_Variant& value)
{
    return value.ToString().GetString();
}

}  // namespace

TEST(Cy_ModuleAPITest, IdentityAndTables)
{
    Cy_ModuleAPI::Cy_ModuleAPIClassObject* classObject = Cy_ModuleAPI::GetClassObject();
    ASSERT_NE(classObject, nullptr);
    EXPECT_STREQ(classObject->GetTypeName(), "Cy_ModuleAPIClassObject");
    Cy_ObjectPtr instance(classObject->CreateInstanceObject());
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->GetClassObjectBase(), classObject);
    for (const char* name : {"DeviceInterface", "Object"})
        EXPECT_EQ(instance->IsInstanceOf(name), 1) << name;
    EXPECT_EQ(instance->IsInstanceOf(Cy_ModuleAPI::_TypeCode()), 1);
    EXPECT_EQ(instance->IsInstanceOf("EventSinkObject"), 0);

    // One property of its own, before the object root's; the methods are
    // the event sink's, row for row.
    const _MAP_OBJPROP_INFO* name = instance->GetObjPropInfo(0);
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name->item.name, "name");
    EXPECT_STREQ(name->info.defaultText, "");
    EXPECT_NE(name->info.setter.byValue, nullptr);
    EXPECT_EQ(instance->GetObjPropMapCount(), CyObjMapCount(Cy_Object::GetPropertyMapList()) + 1);
    const Cy_ObjectMapPtr& sink = Cy_EventSinkObject::GetMethodMapList();
    ASSERT_EQ(instance->GetObjMethodMapCount(), CyObjMapCount(sink));
    for (int i = 0; i < CyObjMapCount(sink); ++i)
        EXPECT_EQ(instance->GetObjMethodInfo(i), CyObjMapMethodAt(sink, i)) << i;
    EXPECT_NE(instance->FindObjMethodInfo("findEventHandlerLookup"), nullptr);
}

TEST(Cy_ModuleAPITest, WithoutADeviceObjectItAnswersItself)
{
    Cy_ObjectPtrT<Cy_ModuleAPI> api(new Cy_ModuleAPI());
    EXPECT_STREQ(api->GetName(), "");
    EXPECT_EQ(api->GetDeviceObject(), nullptr);
    EXPECT_EQ(api->CreateDeviceObject(), 0);
    EXPECT_EQ(api->DeleteDeviceObject(), 0);

    ASSERT_EQ(api->SetProperty(Cy_XString("name"), Cy_Variant(Cy_XString("scanner1"))), 0);
    EXPECT_STREQ(api->GetName(), "scanner1");
    Cy_Variant value;
    ASSERT_EQ(api->GetProperty(Cy_XString("name"), value), 0);
    EXPECT_EQ(Text(value), "scanner1");
    // The exported accessors read and write the same member.
    ASSERT_EQ(api->set_id(Cy_Variant(Cy_XString("scanner2"))), 0);
    ASSERT_EQ(api->get_id(value), 0);
    EXPECT_EQ(Text(value), "scanner2");
    EXPECT_STREQ(api->GetName(), "scanner2");

    Cy_Variant result;
    EXPECT_EQ(api->CallMethod(Cy_XString("addEventHandler"), nullptr, 0, result), CY_E_MORE_ARGUMENTS);
    // Unknown members answer as on any plain object.
    Cy_ObjectPtr plain(new Cy_Object());
    Cy_Variant ignored;
    EXPECT_EQ(api->GetProperty(Cy_XString("nosuch"), value), plain->GetProperty(Cy_XString("nosuch"), ignored));
    EXPECT_EQ(api->CallMethod(Cy_XString("nosuch"), nullptr, 0, result),
              plain->CallMethod(Cy_XString("nosuch"), nullptr, 0, ignored));
}

TEST(Cy_ModuleAPITest, WithADeviceObjectEveryAccessGoesToIt)
{
    Cy_ObjectPtrT<TestDeviceAPI> api(new TestDeviceAPI());
    api->SetName("own");
    ASSERT_EQ(api->CreateDeviceObject(), 7);
    ASSERT_EQ(api->GetDeviceObject(), api->device.Get());

    Cy_Variant value;
    EXPECT_EQ(api->GetProperty(Cy_XString("name"), value), kDeviceAnswer);
    EXPECT_EQ(Text(value), "from the device");
    EXPECT_EQ(api->SetProperty(Cy_XString("name"), Cy_Variant(Cy_XString("x"))), kDeviceAnswer + 1);
    Cy_Variant args[2] = {Cy_Variant(int32_t(1)), Cy_Variant(int32_t(2))};
    Cy_Variant result;
    EXPECT_EQ(api->CallMethod(Cy_XString("addEventHandler"), args, 2, result), kDeviceAnswer + 2);
    EXPECT_EQ(result.ToInt32(), 5);
    EXPECT_EQ(api->device->calls, (std::vector<std::string>{"get name", "set name=x", "call addEventHandler/2"}));
    // The name member itself was not touched.
    EXPECT_STREQ(api->GetName(), "own");
}

TEST(Cy_ModuleAPITest, CreatingUnderTheCurrentNameStillAsksTheSubclass)
{
    Cy_ObjectPtrT<TestDeviceAPI> api(new TestDeviceAPI());
    api->makeDevice = false;
    EXPECT_EQ(api->GetDeviceClassName().GetLength(), 0);
    EXPECT_EQ(api->CreateDeviceObject(Cy_XString("printer")), 0);
    EXPECT_STREQ(api->GetDeviceClassName().GetString(), "printer");
    EXPECT_EQ(api->creations, 1);
    const char* const kept = api->GetDeviceClassName().GetString();
    EXPECT_EQ(api->CreateDeviceObject(Cy_XString("printer")), 0);
    EXPECT_EQ(api->creations, 2);
    EXPECT_EQ(api->GetDeviceClassName().GetString(), kept);  // the same text, not replaced
    api->SetDeviceClassName(Cy_XString("scanner"));
    EXPECT_STREQ(api->GetDeviceClassName().GetString(), "scanner");
    EXPECT_EQ(api->creations, 2);
}

TEST(Cy_ModuleAPITest, OnCreateLoadsTheDefinitionThenMakesTheDeviceObject)
{
    constexpr char kDefinition[] = R"(<ModuleAPI name="reader"/>)";
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
    ASSERT_TRUE(doc->LoadXML(kDefinition, int(sizeof kDefinition - 1)));
    Cy_XmlNode node(doc->GetRootNode());
    Cy_ObjectPtr parent(new Cy_Object());

    Cy_ObjectPtrT<TestDeviceAPI> api(new TestDeviceAPI());
    EXPECT_EQ(api->OnCreate(parent.Get(), &node, nullptr, 0), 7);  // the subclass's answer
    EXPECT_EQ(api->GetParentObject(), parent.Get());
    EXPECT_STREQ(api->GetName(), "reader");  // loaded before the device object existed
    EXPECT_EQ(api->creations, 1);
    EXPECT_NE(api->GetDeviceObject(), nullptr);
    EXPECT_EQ(api->OnCreated(), 0);
}

TEST(Cy_ModuleAPITest, TheDeviceObjectEndsWithItsOwner)
{
    for (const bool byDestruction : {false, true}) {
        SCOPED_TRACE(byDestruction ? "destruction" : "OnDestroy");
        Cy_ObjectPtrT<RecordingDevice> device;
        {
            Cy_ObjectPtrT<TestDeviceAPI> api(new TestDeviceAPI());
            api->SetName("owner");
            ASSERT_EQ(api->CreateDeviceObject(), 7);
            device = api->device;
            api->device = nullptr;
            device->owner = api.Get();
            if (!byDestruction) {
                api->OnDestroy();
                EXPECT_EQ(api->GetDeviceObject(), nullptr);
                api->OnDestroy();  // nothing more to end
            }
        }
        EXPECT_EQ(device->calls, std::vector<std::string>{"destroy"});
        EXPECT_EQ(device->parent, nullptr);
        if (!byDestruction) {
            // While it was told, its owner already answered for itself.
            EXPECT_EQ(device->ownerAnswer, 0);
            EXPECT_EQ(device->ownerName, "owner");
        }
        EXPECT_EQ(device->GetRefCount(), 1);  // only the test holds it now
    }
}

class Cy_ModuleAPIGlobalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form->SetPlatformGlobal(global.Get());
        component->SetPlatformGlobal(global.Get());
    }
    void TearDown() override { global->Close(); }

    Cy_ObjectPtrT<Cy_PlatformGlobal> global = new Cy_PlatformGlobal();
    Cy_ObjectPtrT<Cy_FormBase> form = new Cy_FormBase();
    Cy_ObjectPtrT<Cy_Component> component = new Cy_Component();
    Cy_ObjectPtr plain = new Cy_Object();
};

TEST_F(Cy_ModuleAPIGlobalTest, TheParentOrTheRunBaseNamesTheGlobal)
{
    ASSERT_NE(global->GetApplication(), nullptr);
    struct Row {
        const char* what;
        Cy_Object* parent;
        Cy_Object* runBase;
        Cy_PlatformGlobal* expected;
    } rows[] = {
        {"a form", form.Get(), nullptr, global.Get()},
        {"the application", global->GetApplication(), nullptr, global.Get()},
        {"the platform global", global.Get(), nullptr, global.Get()},
        {"a form as the run base", nullptr, form.Get(), global.Get()},
        // A component knows its global too, but it is not a form.
        {"a component", component.Get(), nullptr, nullptr},
        {"a plain object", plain.Get(), nullptr, nullptr},
        // The parent is asked alone when there is one.
        {"a plain parent before a form", plain.Get(), form.Get(), nullptr},
        {"neither", nullptr, nullptr, nullptr},
    };
    for (const Row& row : rows) {
        Cy_ObjectPtrT<Cy_ModuleAPI> api(new Cy_ModuleAPI());
        api->SetParentObject(row.parent);
        api->SetRunBaseObject(row.runBase);
        EXPECT_EQ(api->GetRunBaseObject(), row.runBase) << row.what;
        EXPECT_EQ(api->GetPlatformGlobal(), row.expected) << row.what;
    }
}
