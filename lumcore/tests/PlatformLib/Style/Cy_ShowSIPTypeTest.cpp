// The on-screen keyboard kind class: its name and its class constants.
#include "lumcore/PlatformLib/Style/Cy_ShowSIPType.h"

#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// An instance made through the class object is tested on its name, then the class object on its
// constants. The name is reached both as the "name" property and through SetName and GetName, and
// a write by one way must be readable by the other. The constants are read from the class object,
// without an instance.
TEST(ShowSIPTypeTest, NameAndConstants)
{
    Cy_ObjectPtr made(Cy_ShowSIPType::GetClassObject()->CreateInstanceObject());
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->GetTypeName(), "Cy_ShowSIPType");
    Cy_Variant name;
    EXPECT_EQ(made->GetProperty(Cy_XString("name"), name), 0);
    EXPECT_EQ(name.GetTag(), CY_VT_STRING);
    EXPECT_EQ(made->SetProperty(Cy_XString("name"), Cy_Variant(int32_t(12))), 0);
    made->GetProperty(Cy_XString("name"), name);
    EXPECT_STREQ(name.ToString().GetString(), "12");
    EXPECT_STREQ(made->GetName(), "12");  // the object's name is the property
    std::string text = "qwerty";
    made->SetName(text.c_str());
    // SetName must have copied the characters: the caller's string changes here, and the name has
    // to stay "qwerty".
    text = "changed";
    EXPECT_STREQ(made->GetName(), "qwerty");
    made->SetName(nullptr);
    EXPECT_STREQ(made->GetName(), "");
    EXPECT_EQ(made->FindObjPropInfo("name")->info.flags, 0x20u);

    // The 5 is a marker: a failed call must leave the caller's result untouched.
    Cy_Variant result(int32_t(5));
    EXPECT_EQ(made->CallMethod(Cy_XString("constructor"), nullptr, 0, result), -1);
    EXPECT_EQ(result.GetInt32Raw(), 5);

    const Cy_ClassObjectBase* classObject = Cy_ShowSIPType::GetClassObject();
    EXPECT_STREQ(classObject->GetTypeName(), "Cy_ShowSIPTypeClassObject");
    struct Row {
        const char* name;
        int32_t value;
    };
    // Each constant must come back as an integer variant, and a write to it must report failure
    // with a nonzero result.
    for (const Row& row : {Row{"NATIVE", 0}, Row{"ENGLISH", 8192}, Row{"NUMBER", 4096}}) {
        Cy_Variant value;
        EXPECT_EQ(classObject->GetProperty(Cy_XString(row.name), value), 0) << row.name;
        EXPECT_EQ(value.GetTag(), CY_VT_INT32) << row.name;
        EXPECT_EQ(value.GetInt32Raw(), row.value) << row.name;
        // Read-only: there is no setter to call.
        EXPECT_NE(const_cast<Cy_ClassObjectBase*>(classObject)->SetProperty(Cy_XString(row.name), Cy_Variant(int32_t(1))),
                  0)
            << row.name;
    }
}

}  // namespace
