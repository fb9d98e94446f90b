// The "Variant" object of global variables: its property rows, values of
// its own and values of a holder, initval on an object without a value,
// and what a wrapper reads once its holder lost the variable.
#include "lumcore/PlatformLib/Form/Cy_VariantObject.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// A holder with named plain values, as the global-variable context keeps.
class Holder : public Cy_Object {
public:
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int) const override
    {
        const auto found = values.find(name.GetString());
        if (found == values.end())
            return -1;
        out = found->second;
        return 0;
    }
    int32_t SetVariable(const Cy_XString& name, const Cy_Variant& value) override
    {
        const auto found = values.find(name.GetString());
        if (found == values.end())
            return -1;
        found->second = value;
        return 0;
    }
    std::map<std::string, Cy_Variant> values;
};

std::string Text(const Cy_Variant& value)
{
    const Cy_XString text = value.Deref().ToString();
    return text.GetString() ? text.GetString() : "";
}

}  // namespace

TEST(VariantObject, PublishesFourPropertyRows)
{
    Cy_ObjectPtrT<Cy_VariantObject> object(new Cy_VariantObject());
    EXPECT_STREQ(object->GetTypeName(), "Variant");
    EXPECT_EQ(Cy_VariantObject::_TypeCode(), reinterpret_cast<uintptr_t>(Cy_VariantObject::_TypeName()));
    struct Want {
        const char* name;
        int32_t typeCode;
        uint32_t flags;
        const char* help;
    } const rows[] = {{"name", 6, 0x20, "id Property"},
                      {"value", 5, 0x20, "value Property"},
                      {"initval", 1, 0x0, "initval Property"},
                      {"usecookie", 2, 0x200, "usecookie Property"}};
    for (const Want& want : rows) {
        const _MAP_OBJPROP_INFO* row = object->FindObjPropInfo(want.name);
        ASSERT_NE(row, nullptr) << want.name;
        EXPECT_EQ(row->info.typeCode, want.typeCode) << want.name;
        EXPECT_EQ(row->info.flags, want.flags) << want.name;
        EXPECT_EQ(row->info.designFlag, 1) << want.name;
        EXPECT_EQ(row->info.category, 8) << want.name;
        EXPECT_STREQ(row->info.helpText, want.help);
    }
}

TEST(VariantObject, AnObjectWithoutAValueMakesOneOnTheFirstWrite)
{
    Cy_ObjectPtrT<Cy_VariantObject> object(new Cy_VariantObject());
    Cy_Variant value(Cy_XString("untouched"));
    // No value: value reads empty, initval leaves the result alone.
    EXPECT_EQ(object->GetProperty(Cy_XString("value"), value), 0);
    EXPECT_TRUE(value.IsEmpty());
    value.Set(Cy_XString("untouched"));
    EXPECT_EQ(object->GetProperty(Cy_XString("initval"), value), 0);
    EXPECT_EQ(Text(value), "untouched");

    // initval stores the text of what it is given.
    EXPECT_EQ(object->SetProperty(Cy_XString("initval"), Cy_Variant(int32_t(42))), 0);
    ASSERT_EQ(object->GetProperty(Cy_XString("value"), value), 0);
    EXPECT_EQ(value.Deref().GetTag(), CY_VT_STRING);
    EXPECT_EQ(Text(value), "42");

    // value keeps what it is given, an object too (counted while held).
    Cy_ObjectPtr held(new Holder());
    Cy_Variant object_value;
    object_value.SetObject(held.Get(), 0);
    EXPECT_EQ(object->SetProperty(Cy_XString("value"), object_value), 0);
    ASSERT_EQ(object->GetProperty(Cy_XString("value"), value), 0);
    EXPECT_EQ(value.Deref().ToObject(), held.Get());

    EXPECT_EQ(object->SetProperty(Cy_XString("name"), Cy_Variant(Cy_XString("gv_a"))), 0);
    EXPECT_STREQ(object->GetName(), "gv_a");
    EXPECT_EQ(object->SetProperty(Cy_XString("usecookie"), Cy_Variant(Cy_XString("true"))), 0);
    EXPECT_EQ(object->IsShared(), 1);
}

TEST(VariantObject, AHoldersVariableIsReadAndWrittenWhereItLives)
{
    Cy_ObjectPtrT<Holder> holder(new Holder());
    holder->values["gv"] = Cy_Variant(Cy_XString("first"));
    Cy_ObjectPtrT<Cy_VariantObject> object(new Cy_VariantObject(Cy_XString("gv"), holder.Get(), 0));
    // The wrapper keeps its holder alive.
    Holder* raw = holder.Get();
    holder.Release();
    EXPECT_EQ(object->GetHolder(), raw);

    Cy_Variant value;
    ASSERT_EQ(object->GetProperty(Cy_XString("initval"), value), 0);
    EXPECT_EQ(Text(value), "first");
    EXPECT_EQ(object->SetProperty(Cy_XString("value"), Cy_Variant(Cy_XString("second"))), 0);
    EXPECT_EQ(Text(raw->values["gv"]), "second");

    // A new name is only the object's name: the variable stays the same.
    EXPECT_EQ(object->SetProperty(Cy_XString("name"), Cy_Variant(Cy_XString("renamed"))), 0);
    ASSERT_EQ(object->GetProperty(Cy_XString("value"), value), 0);
    EXPECT_EQ(Text(value), "second");

    // Once the holder lost the variable the wrapper reads nothing.
    raw->values.clear();
    value.Set(Cy_XString("stale"));
    EXPECT_EQ(object->GetProperty(Cy_XString("value"), value), 0);
    EXPECT_TRUE(value.IsEmpty());
    EXPECT_LT(object->GetValue(value), 0);
}
