// The constant classes VirtualKey and DeviceButton: every key row and its
// code, the names several codes share, the names left out, read-only
// constants, and the instances, which keep only a name and refuse their
// constructor.
#include "lumcore/PlatformLib/System/Cy_DeviceButton.h"
#include "lumcore/PlatformLib/System/Cy_VirtualKey.h"

#include "lumcore/PlatformLib/Style/Cy_ShowSIPType.h"
#include "lumbase/value/Cy_Variant.h"
#include "tests/PlatformLib/GraphicValue/GraphicScriptHost.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Answers GetProperty's own code, 0 for a name the class object knows, and leaves the constant in
// value. The callers hold the class object by const reference, so the cast is kept here for the
// reads.
int32_t ReadConstant(const Cy_ClassObjectBase& classObject, const char* name, Cy_Variant& value)
{
    return const_cast<Cy_ClassObjectBase&>(classObject).GetProperty(Cy_XString(name), value);
}

// What every constant class's instance is: a name, "" until set, and a
// constructor that answers -1 and leaves the result alone.
void ExpectNameOnlyInstance(const Cy_ClassObjectBase& classObject, const char* typeName)
{
    SCOPED_TRACE(typeName);
    Cy_ObjectPtr instance(classObject.CreateInstanceObject());
    // A failed ASSERT in this helper returns from the helper alone; the calling test goes on after
    // it.
    ASSERT_NE(instance, nullptr);
    EXPECT_STREQ(instance->GetTypeName(), typeName);
    EXPECT_EQ(instance->GetClassObjectBase(), &classObject);
    Cy_Variant name;
    // A new instance must answer with a string variant, not an unset one, so the tag is checked as
    // well as the text.
    ASSERT_EQ(instance->GetProperty(Cy_XString("name"), name), 0);
    EXPECT_EQ(name.GetTag(), CY_VT_STRING);
    EXPECT_STREQ(name.ToString().GetString(), "");
    const _MAP_OBJPROP_INFO* row = instance->FindObjPropInfo("name");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->info.flags, 0x20u);
    EXPECT_EQ(row->info.valueType, 1);
    // The row's default text is "0" although a new instance reads as empty: the two are
    // independent, and filling the name from the row would break the check above.
    EXPECT_STREQ(row->info.defaultText, "0");
    // The setter takes any variant it can turn into text: the integer 12 is stored as "12", and
    // GetName reads the same member.
    EXPECT_EQ(instance->SetProperty(Cy_XString("name"), Cy_Variant(int32_t(12))), 0);
    EXPECT_STREQ(instance->GetName(), "12");

    const _MAP_OBJMETHOD_INFO* constructor = instance->FindObjMethodInfo("constructor");
    ASSERT_NE(constructor, nullptr);
    EXPECT_STREQ(constructor->info.helpText, "constructor()");
    EXPECT_EQ(constructor->info.callKind, 1);
    EXPECT_EQ(constructor->info.methodTag, 1000);
    EXPECT_EQ(constructor->info.methodCount, 0);
    EXPECT_EQ(constructor->info.methodFlag, 0);
    EXPECT_EQ(constructor->info.accessFlags, 0u);
    // The result starts as 5 so that a refused call that still wrote an answer would show.
    Cy_Variant result(int32_t(5));
    Cy_Variant argument(Cy_XString("x"));
    // The call passes one argument although the row above describes none; the refusal comes all
    // the same. A script sees this -1 as code 0xffffffff.
    EXPECT_EQ(instance->CallMethod(Cy_XString("constructor"), &argument, 1, result), -1);
    EXPECT_EQ(result.GetInt32Raw(), 5);
    // The constants are the class object's, not the instance's.
    EXPECT_EQ(instance->FindObjPropInfo(classObject.GetObjPropInfo(0)->item.name), nullptr);
}

}  // namespace

TEST(Cy_ConstantClassesTest, VirtualKeyPublishesEveryKeyReadOnly)
{
    const Cy_ClassObjectBase& keys = *Cy_VirtualKey::GetClassObject();
    EXPECT_STREQ(keys.GetTypeName(), "Cy_VirtualKeyClassObject");
    EXPECT_EQ(keys.IsInstanceOf("ClassObjectBase"), 1);

    // Every row reads its own code as a 32-bit integer and has no setter.
    std::set<std::string> names;
    // The rows are checked against the class's own table here, which ties the property map to
    // Keys() but would not notice a wrong code in that table; the literal rows further down do
    // that.
    for (size_t i = 0; i < Cy_VirtualKey::kKeyCount; ++i) {
        const Cy_NamedConstant& key = Cy_VirtualKey::Keys()[i];
        SCOPED_TRACE(key.name);
        // insert answers false for a name already seen. Codes may repeat, as 21 does for kana,
        // hangeul and hangul, but names may not.
        EXPECT_TRUE(names.insert(key.name).second);
        const _MAP_OBJPROP_INFO* row = keys.FindObjPropInfo(key.name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->info.flags, 0u);
        EXPECT_EQ(row->info.category, 8);
        EXPECT_EQ(row->info.typeCode, 0);
        EXPECT_STREQ(row->info.helpText, key.name);
        EXPECT_STREQ(row->info.defaultText, "");
        Cy_Variant value;
        ASSERT_EQ(ReadConstant(keys, key.name, value), 0);
        EXPECT_EQ(value.GetTag(), CY_VT_INT32);
        EXPECT_EQ(value.GetInt32Raw(), key.code);
        // Any nonzero code counts as a refusal. For lbutton, whose code is 1 already, this answer
        // is the only sign of a refused write, since reading it again gives 1 either way.
        EXPECT_NE(const_cast<Cy_ClassObjectBase&>(keys).SetProperty(Cy_XString(key.name), Cy_Variant(int32_t(1))), 0);
        ASSERT_EQ(ReadConstant(keys, key.name, value), 0);
        EXPECT_EQ(value.GetInt32Raw(), key.code);
    }
    // The count is written out so that a key added or dropped fails here even when both tables
    // change together; the last index below, 158, has to move with it.
    EXPECT_EQ(names.size(), 159u);
    EXPECT_STREQ(Cy_VirtualKey::Keys()[0].name, "lbutton");
    EXPECT_STREQ(Cy_VirtualKey::Keys()[158].name, "oem_clear");

    struct Row {
        const char* name;
        int32_t code;
    };
    // These codes are literals on purpose. They cover both ends of the table, names that share a
    // code, such as hanja and kanji at 25 or oem_nec_equal and oem_fj_jisho at 146, and rows on
    // both sides of gaps in the numbering.
    const Row rows[] = {
        {"lbutton", 1},  {"back", 8},          {"return", 13},      {"kana", 21},         {"hangeul", 21},
        {"hangul", 21},  {"hanja", 25},        {"kanji", 25},       {"escape", 27},       {"help", 47},
        {"lwin", 91},    {"sleep", 95},        {"numpad9", 105},    {"f1", 112},          {"f24", 135},
        {"numlock", 144}, {"oem_nec_equal", 146}, {"oem_fj_jisho", 146}, {"oem_fj_roya", 150}, {"lshift", 160},
        {"launch_app2", 183}, {"oem_1", 186}, {"oem_3", 192},      {"oem_4", 219},       {"oem_8", 223},
        {"oem_ax", 225}, {"packet", 231},      {"oem_reset", 233},  {"play", 250},        {"noname", 252},
        {"pa1", 253},    {"oem_clear", 254},
    };
    for (const Row& row : rows) {
        Cy_Variant value;
        ASSERT_EQ(ReadConstant(keys, row.name, value), 0) << row.name;
        EXPECT_EQ(value.GetInt32Raw(), row.code) << row.name;
    }
    // No names for letters and digits, for zoom (251), nor in capitals.
    for (const char* missing : {"a", "0", "zoom", "ESCAPE", "VK_ESCAPE"})
        EXPECT_EQ(keys.FindObjPropInfo(missing), nullptr) << missing;

    ExpectNameOnlyInstance(keys, "Cy_VirtualKey");
}

TEST(Cy_ConstantClassesTest, DeviceButtonPublishesThreeButtons)
{
    const Cy_ClassObjectBase& buttons = *Cy_DeviceButton::GetClassObject();
    EXPECT_STREQ(buttons.GetTypeName(), "Cy_DeviceButtonClassObject");
    // The position in this list is the expected code: HOME 0, MENU 1, CANCEL 2. Reordering the
    // buttons changes the values scripts read.
    const char* const order[] = {"HOME", "MENU", "CANCEL"};
    for (int32_t code = 0; code < 3; ++code) {
        const char* name = order[code];
        EXPECT_STREQ(Cy_DeviceButton::Buttons()[code].name, name);
        Cy_Variant value;
        ASSERT_EQ(ReadConstant(buttons, name, value), 0) << name;
        EXPECT_EQ(value.GetTag(), CY_VT_INT32);
        EXPECT_EQ(value.GetInt32Raw(), code) << name;
        EXPECT_STREQ(buttons.FindObjPropInfo(name)->info.helpText, name);
        EXPECT_NE(const_cast<Cy_ClassObjectBase&>(buttons).SetProperty(Cy_XString(name), Cy_Variant(int32_t(9))), 0);
    }
    // Names are matched by case: these constants are in capitals, while the keys are in small
    // letters.
    EXPECT_EQ(buttons.FindObjPropInfo("home"), nullptr);
    ExpectNameOnlyInstance(buttons, "Cy_DeviceButton");
}

// What a form script sees: the class objects under their script names.
TEST(Cy_ConstantClassesTest, ScriptsReadTheConstantsByClassName)
{
    GraphicScriptHost host;
    // The host must hand out the very same class object, not an equal one, so the pointers are
    // compared.
    ASSERT_EQ(host.ClassObject("VirtualKey"), Cy_VirtualKey::GetClassObject());
    ASSERT_EQ(host.ClassObject("DeviceButton"), Cy_DeviceButton::GetClassObject());
    // The class objects are added as variables so that the scripts below can find them by name.
    for (const char* name : {"VirtualKey", "DeviceButton", "ShowSIPType"}) {
        Cy_Variant value;
        value.SetObject(host.ClassObject(name), 0);
        host.AddVariable(Cy_XString(name), value);
    }
    // The ',' texts turn the sums into joined text, so one result shows four values: 27 + ',' + 13
    // reads "27,13". The name return is a reserved word, hence the brackets.
    EXPECT_EQ(host.Eval("VirtualKey.escape + ',' + VirtualKey['return'] + ',' + VirtualKey.hangul + ',' + "
                        "VirtualKey.oem_clear"),
              "27,13,21,254");
    EXPECT_EQ(host.Eval("DeviceButton.HOME + ',' + DeviceButton.MENU + ',' + DeviceButton.CANCEL"), "0,1,2");
    EXPECT_EQ(host.Eval("ShowSIPType.NUMBER + ',' + ShowSIPType.ENGLISH"), "4096,8192");
    // Checked before the scripts that are meant to fail, so it speaks only for the reads above.
    EXPECT_TRUE(host.reports.empty());
    // The constructor refuses, so a script cannot make an instance.
    EXPECT_EQ(host.Eval("var d = new DeviceButton(); 1"), "<code 0xffffffff>");
    // The host gives a failed script's code as text. The read after it shows that the constant
    // kept its 27.
    EXPECT_EQ(host.Eval("VirtualKey.escape = 1"), "<code 0x85000114>");
    EXPECT_EQ(host.Eval("VirtualKey.escape"), "27");
}
