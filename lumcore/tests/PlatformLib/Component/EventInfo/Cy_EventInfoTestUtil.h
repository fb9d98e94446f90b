// Helpers the event-info tests share: making an info as a script does
// (through its class object), reading a property, and listing the names a
// script's enumeration shows.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace cy_info_test {

template <class Info>
Cy_ObjectPtrT<Info> Make()
{
    return Cy_ObjectPtrT<Info>(static_cast<Info*>(Info::GetClassObject()->CreateInstanceObject()));
}

// The value of a property that must be readable.
inline Cy_Variant Read(Cy_Object* info, const char* name)
{
    Cy_Variant value;
    EXPECT_EQ(info->GetProperty(Cy_XString(name), value), 0) << name;
    return value;
}

inline std::string Text(const Cy_Variant& value) { return value.ToString().GetString(); }

inline std::vector<std::string> Listed(Cy_Object* info)
{
    std::vector<std::string> names;
    Cy_XString name;
    for (int index = info->GetNextEnumerable(-1, name, 1); index >= 0; index = info->GetNextEnumerable(index, name, 1))
        names.push_back(name.GetString());
    return names;
}

// One registered class: its script name, its type name, its class object,
// status word and class-object flag, and the bases its instance test
// answers for besides its own: named classes by their class objects (whose
// names registration changes) and literal type names.
struct InfoClass {
    const char* scriptName;
    const char* typeName;
    Cy_ClassObjectBase* classObject;
    int32_t status;
    uint32_t classFlags;
    std::vector<Cy_ClassObjectBase*> bases;
    std::vector<const char*> literalBases = {};
    bool isEventInfo = true;
};

// Checks each class's identity, its row in the platform library's class
// table (group 2) and that an application's registry resolves its name.
inline void ExpectRegistered(const std::vector<InfoClass>& classes)
{
    const Cy_InnerClassExports& table = CyPlatformInnerClasses();
    Cy_ObjectPtrT<Cy_PlatformGlobal> platform(new Cy_PlatformGlobal);
    ASSERT_EQ(platform->InitClassRegistry(), 0);
    Cy_ClassObjectManager& registry = platform->GetClassObjectManager();
    for (const InfoClass& c : classes) {
        ASSERT_NE(c.classObject, nullptr) << c.typeName;
        EXPECT_STREQ(c.classObject->GetTypeName(), (std::string(c.typeName) + "ClassObject").c_str());
        EXPECT_EQ(c.classObject->GetClassFlags(), c.classFlags) << c.typeName;
        Cy_ObjectPtr instance(c.classObject->CreateInstanceObject());
        ASSERT_TRUE(instance) << c.typeName;
        EXPECT_EQ(instance->GetClassObjectBase(), c.classObject) << c.typeName;
        EXPECT_EQ(instance->IsInstanceOf(c.classObject->GetClassName()), 1) << c.typeName;
        for (Cy_ClassObjectBase* base : c.bases)
            EXPECT_EQ(instance->IsInstanceOf(base->GetClassName()), 1) << c.typeName << " is " << base->GetClassName();
        for (const char* base : c.literalBases)
            EXPECT_EQ(instance->IsInstanceOf(base), 1) << c.typeName << " is " << base;
        EXPECT_EQ(instance->IsInstanceOf(Cy_EventInfo::_TypeCode()), c.isEventInfo ? 1 : 0) << c.typeName;

        int32_t index = -1;
        for (int32_t i = 0; i < table.getCount() && index < 0; ++i)
            if (std::strcmp(table.getName(i), c.scriptName) == 0)
                index = i;
        ASSERT_GE(index, 0) << c.scriptName;
        EXPECT_EQ(table.create(index), c.classObject) << c.scriptName;
        EXPECT_EQ(table.getStatus(index), c.status) << c.scriptName;
        EXPECT_EQ(table.getGroup(index), 2) << c.scriptName;
        EXPECT_EQ(registry.Request(c.scriptName, "", 1), c.classObject) << c.scriptName;
    }
    platform->Close();
}

}  // namespace cy_info_test
