// The map component on its own: its fixed readings, the alignment slots
// and the argument checks of its methods.
#include "tests/Support/DeviceEventLog.h"

#include "lumdevice/Map/Cy_Map.h"

#include "lumbase/value/Cy_VariantArray.h"

#include <gtest/gtest.h>

namespace {

using device_test::Invoke;
using device_test::Read;
using device_test::Write;

constexpr int32_t kTooMany = int32_t(0x85000030);
constexpr int32_t kTooFew = int32_t(0x8500012b);

Cy_ObjectPtrT<Cy_Map> NewMap()
{
    return Cy_ObjectPtrT<Cy_Map>(new Cy_Map);
}

Cy_Object* ReadObject(Cy_Object& object, const char* name)
{
    Cy_Variant value;
    (void)object.GetProperty(Cy_XString(name), value);
    return value.Deref().ToObject();
}

TEST(MapTest, StartsWithFixedReadings)
{
    Cy_ObjectPtrT<Cy_Map> map = NewMap();
    EXPECT_EQ(Read(*map, "zoomlevel"), "17");
    EXPECT_EQ(Read(*map, "viewmode"), "0");
    for (const char* flag : {"showmode", "showzoom", "shownavigator", "showmapscale"})
        EXPECT_EQ(Read(*map, flag), "false") << flag;
    Cy_Object* first = ReadObject(*map, "centerlocation");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ReadObject(*map, "centerlocation"), first);
}

TEST(MapTest, ReadingAnAlignmentCreatesItAndNullEmptiesIt)
{
    Cy_ObjectPtrT<Cy_Map> map = NewMap();
    EXPECT_EQ(map->PeekModeAlign(), nullptr);
    Cy_Object* align = ReadObject(*map, "modealign");
    ASSERT_NE(align, nullptr);
    EXPECT_EQ(ReadObject(*map, "modealign"), align);
    EXPECT_EQ(map->PeekModeAlign(), align);
    Cy_Variant null;
    null.SetObjectValue(nullptr, 0);  // the script's NULL
    ASSERT_TRUE(null.IsNull());
    EXPECT_EQ(Write(*map, "modealign", null), 0);
    EXPECT_EQ(map->PeekModeAlign(), nullptr);
    EXPECT_NE(ReadObject(*map, "modealign"), nullptr);
}

TEST(MapTest, MethodsCheckTheirArguments)
{
    Cy_ObjectPtrT<Cy_Map> map = NewMap();
    const Cy_Variant one(int32_t(1));
    const Cy_Variant two(int32_t(2));
    struct Row {
        const char* method;
        std::vector<Cy_Variant> args;
        int32_t code;
    } const rows[] = {
        {"load", {}, 0},           {"load", {one}, 0},        {"load", {one, two}, kTooMany},
        {"addItem", {one}, kTooFew}, {"addItem", {one, two}, 0}, {"addItem", {one, two, one}, kTooMany},
        {"removeItem", {one, two}, 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Invoke(*map, row.method, std::span<const Cy_Variant>(row.args)), row.code)
            << row.method << " with " << row.args.size();
    EXPECT_EQ(map->GetItems()->GetCount(), 0);
}

}  // namespace
