// A push client object made as its class object makes it and created as a
// form's invisible object would be (optionally from a definition element),
// torn down at the end of each test.
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "Tyrse/Object/Cy_PushObject.h"

#include <cstring>

#include <gtest/gtest.h>

namespace tyrse_test {

inline Cy_ObjectPtrT<Cy_PushObject> MakePushObject()
{
    Cy_Object* made = Cy_PushObject::GetClassObject()->CreateInstanceObject();
    return Cy_ObjectPtrT<Cy_PushObject>(static_cast<Cy_PushObject*>(made));
}

// Creates the object under parent from a definition element's text (none
// for null); OnCreate's result.
inline int32_t CreatePushObject(Cy_PushObject& object, Cy_Object* parent, const char* definition)
{
    if (!definition)
        return object.OnCreate(parent, nullptr, nullptr, 0);
    Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc);
    if (document->LoadXML(definition, int(std::strlen(definition))) != 1)
        ADD_FAILURE() << "definition does not parse: " << definition;
    Cy_XmlNode node(document->GetRootNode());
    return object.OnCreate(parent, &node, nullptr, 0);
}

inline Cy_Variant Read(const Cy_Object& object, const char* name)
{
    Cy_Variant value;
    EXPECT_EQ(object.GetProperty(Cy_XString(name), value), 0) << name;
    return value;
}

class PushObjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        object = MakePushObject();
        ASSERT_TRUE(object);
    }
    void TearDown() override
    {
        if (object) {
            object->OnDestroy();
            object->SetParentObject(nullptr);
        }
        object.Release();
    }

    Cy_ObjectPtrT<Cy_PushObject> object;
};

}  // namespace tyrse_test
