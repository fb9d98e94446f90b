// The push client library as the platform library finds it: the three rows
// of its class table read through the exports of the loaded module, the
// class object a BIN component asks for by name, the version its file
// carries, the class objects' own identity, and the two event infos'
// read-only rows.
#include "Tyrse/EventInfo/Cy_ErrEventInfo.h"
#include "Tyrse/EventInfo/Cy_KeepAliveEventInfo.h"
#include "Tyrse/Object/Cy_PushObject.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"
#include "platform/module/Module.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

class TyrseModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_module = plat::LoadModule("Tyrse");
        ASSERT_NE(m_module, nullptr);
        ASSERT_EQ(CyGetInnerClassExports(m_module, exports), 0);
    }
    void TearDown() override
    {
        if (m_module)
            plat::FreeModule(m_module);
    }

    template <class F>
    F Export(const char* name) const
    {
        return reinterpret_cast<F>(plat::GetProcAddress(m_module, name));
    }

    plat::ModuleHandle m_module = nullptr;
    Cy_InnerClassExports exports{};
};

// A property row of the object's map by name, or null.
const _OBJECTPROPINFO* Row(const Cy_Object& object, const char* name)
{
    const _MAP_OBJPROP_INFO* row = object.FindObjPropInfo(Cy_XString(name));
    return row ? &row->info : nullptr;
}

}  // namespace

TEST_F(TyrseModule, ThreeRowsInTheirOrder)
{
    const struct {
        const char* name;
        Cy_ClassObjectBase* classObject;
        int32_t status, group;
    } rows[] = {
        {"Tyrse", Cy_PushObject::GetClassObject(), 0, 0},
        {"PushErrorEventInfo", Cy_ErrEventInfo::GetClassObject(), 0, 2},
        {"PushKeepAliveEventInfo", Cy_KeepAliveEventInfo::GetClassObject(), 0, 2},
    };
    ASSERT_EQ(exports.getCount(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_STREQ(exports.getName(i), rows[i].name) << i;
        ASSERT_NE(rows[i].classObject, nullptr) << i;
        EXPECT_EQ(exports.create(i), rows[i].classObject) << i;
        ASSERT_NE(exports.getStatus, nullptr);
        EXPECT_EQ(exports.getStatus(i), rows[i].status) << i;
        EXPECT_EQ(exports.getGroup(i), rows[i].group) << i;
    }
    // Indexes are taken as unsigned: anything past 2 names nothing.
    for (int32_t index : {3, -1, 1000}) {
        EXPECT_EQ(exports.getName(index), nullptr) << index;
        EXPECT_EQ(exports.create(index), nullptr) << index;
    }
}

TEST_F(TyrseModule, CreateClassObjectKnowsTheExactClassNameOnly)
{
    using Create = Cy_ClassObjectBase* (*)(const char*);
    const Create create = Export<Create>("CreateClassObject");
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create("Tyrse"), Cy_PushObject::GetClassObject());
    for (const char* name : {"tyrse", "TYRSE", "Tyrse ", "", "PushErrorEventInfo", "Cy_PushObject"})
        EXPECT_EQ(create(name), nullptr) << name;
    EXPECT_EQ(create(nullptr), nullptr);
}

TEST_F(TyrseModule, GetModuleVersionReadsTheFilesNote)
{
    using Version = int32_t (*)(Cy_XString&);
    const Version version = Export<Version>("GetModuleVersion");
    ASSERT_NE(version, nullptr);
    Cy_XString text;
    EXPECT_EQ(version(text), 0);
    EXPECT_STREQ(text.GetString(), "2015,3,5,1");
}

// Each class object answers for its own kind and as a class object; what it
// makes is an instance of its class that holds it as its class object.
TEST_F(TyrseModule, ClassObjectsAndTheirInstances)
{
    const struct {
        Cy_ClassObjectBase* classObject;
        const char* kind;
        const char* base;  // the instance's base, by type name
    } rows[] = {
        {Cy_PushObject::GetClassObject(), "Cy_PushObjectClassObject", Cy_Object::_TypeName()},
        {Cy_ErrEventInfo::GetClassObject(), "Cy_ErrEventInfoClassObject", Cy_EventInfo::_TypeName()},
        {Cy_KeepAliveEventInfo::GetClassObject(), "Cy_KeepAliveEventInfoClassObject", Cy_EventInfo::_TypeName()},
    };
    for (const auto& row : rows) {
        ASSERT_NE(row.classObject, nullptr) << row.kind;
        EXPECT_STREQ(row.classObject->GetTypeName(), row.kind);
        EXPECT_TRUE(row.classObject->IsInstanceOf(row.kind));
        EXPECT_TRUE(row.classObject->IsInstanceOf(Cy_ClassObjectBase::_TypeName())) << row.kind;
        EXPECT_FALSE(row.classObject->IsInstanceOf("Cy_ClassObject")) << row.kind;

        Cy_ObjectPtr instance(row.classObject->CreateInstanceObject());
        ASSERT_TRUE(instance) << row.kind;
        EXPECT_EQ(instance->GetClassObjectBase(), row.classObject) << row.kind;
        // The instance's type name is its class object's current name.
        EXPECT_STREQ(instance->GetTypeName(), row.classObject->GetClassName()) << row.kind;
        EXPECT_TRUE(instance->IsInstanceOf(row.classObject->GetClassName())) << row.kind;
        EXPECT_TRUE(instance->IsInstanceOf(row.base)) << row.kind;
        if (row.base != Cy_Object::_TypeName())
            EXPECT_FALSE(instance->IsInstanceOf(Cy_PushObject::_TypeName())) << row.kind;
    }
    EXPECT_FALSE(Cy_ObjectPtr(Cy_PushObject::GetClassObject()->CreateInstanceObject())
                     ->IsInstanceOf(Cy_EventInfo::_TypeName()));
}

// The rows as the design tools read them: read-only by having no setter,
// flags 0, group 8, the description the name, and the type code and
// default text each field takes.
TEST(TyrseEventInfo, RowsOfBothInfos)
{
    Cy_ObjectPtrT<Cy_ErrEventInfo> error = new Cy_ErrEventInfo();
    Cy_ObjectPtrT<Cy_KeepAliveEventInfo> keepAlive = new Cy_KeepAliveEventInfo();
    const struct {
        const Cy_Object* info;
        const char* name;
        int32_t typeCode;
        const char* defaultText;
    } rows[] = {
        {error.Get(), "url", 1, ""},
        {error.Get(), "errorcode", 0, "0"},
        {error.Get(), "errormsg", 1, ""},
        {keepAlive.Get(), "type", 0, "0"},
    };
    for (const auto& row : rows) {
        const _OBJECTPROPINFO* info = Row(*row.info, row.name);
        ASSERT_NE(info, nullptr) << row.name;
        EXPECT_TRUE(CyHasGetter(info)) << row.name;
        EXPECT_FALSE(CyHasSetter(info)) << row.name;
        EXPECT_EQ(info->flags, 0u) << row.name;
        EXPECT_EQ(info->category, 8) << row.name;
        EXPECT_EQ(info->typeCode, row.typeCode) << row.name;
        EXPECT_STREQ(info->helpText, row.name);
        EXPECT_STREQ(info->defaultText, row.defaultText) << row.name;
    }
    // The event info's own rows are merged in below them.
    for (const Cy_Object* info : {static_cast<const Cy_Object*>(error.Get()), static_cast<const Cy_Object*>(keepAlive.Get())})
        for (const char* name : {"eventid", "fromobject", "fromreferenceobject"})
            EXPECT_NE(Row(*info, name), nullptr) << name;
    EXPECT_EQ(Row(*keepAlive, "url"), nullptr);
    EXPECT_EQ(Row(*error, "type"), nullptr);
}

// A new info reads empty; what the push object wrote reads back; a script
// cannot write any of the four.
TEST(TyrseEventInfo, FieldsReadBackAndRefuseWrites)
{
    Cy_ObjectPtrT<Cy_ErrEventInfo> error = new Cy_ErrEventInfo();
    Cy_ObjectPtrT<Cy_KeepAliveEventInfo> keepAlive = new Cy_KeepAliveEventInfo();
    const auto read = [](Cy_Object& object, const char* name) {
        Cy_Variant value;
        EXPECT_EQ(object.GetProperty(Cy_XString(name), value), 0) << name;
        return std::string(value.Deref().ToString().GetString() ? value.Deref().ToString().GetString() : "");
    };
    EXPECT_EQ(read(*error, "url"), "");
    EXPECT_EQ(read(*error, "errorcode"), "0");
    EXPECT_EQ(read(*error, "errormsg"), "");
    EXPECT_EQ(read(*keepAlive, "type"), "0");

    error->url = "push://127.0.0.1:7001";
    error->errorcode = -100;
    error->errormsg = "Connection reset by peer";
    keepAlive->type = 2;
    EXPECT_EQ(read(*error, "url"), "push://127.0.0.1:7001");
    EXPECT_EQ(read(*error, "errorcode"), "-100");
    EXPECT_EQ(read(*error, "errormsg"), "Connection reset by peer");
    EXPECT_EQ(read(*keepAlive, "type"), "2");

    Cy_Variant number;
    number.Set(int32_t(7));
    EXPECT_EQ(error->SetProperty(Cy_XString("errorcode"), number), -1);
    EXPECT_EQ(keepAlive->SetProperty(Cy_XString("type"), number), -1);
    EXPECT_EQ(error->errorcode, -100);
    EXPECT_EQ(keepAlive->type, 2);
    Cy_Variant errorcode;
    EXPECT_EQ(error->GetProperty(Cy_XString("errorcode"), errorcode), 0);
    EXPECT_EQ(errorcode.Deref().ToInt32(), -100);
}
