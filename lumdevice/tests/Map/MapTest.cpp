// The map component on its own: its fixed readings, the alignment slots,
// the argument checks of its methods and the component rows it lists
// again.
#include "tests/Support/DeviceEventLog.h"

#include "lumdevice/Core/Cy_DeviceKeywordTables.h"
#include "lumdevice/Map/Cy_Map.h"

#include "lumbase/value/Cy_VariantArray.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"

#include <gtest/gtest.h>

namespace {

using device_test::Invoke;
using device_test::Read;
using device_test::Write;

// Both literals lie above the int32_t maximum of 0x7FFFFFFF, so the cast makes them negative, and
// they compare directly with the int32_t code column of the argument table below.
constexpr int32_t kTooMany = int32_t(0x85000030);
constexpr int32_t kTooFew = int32_t(0x8500012b);

// The map gets no window, form or parent, so the tests see only what the constructor and the
// accessors set up. The returned pointer keeps the map alive; the raw pointers read from it below
// are borrowed.
Cy_ObjectPtrT<Cy_Map> NewMap()
{
    return Cy_ObjectPtrT<Cy_Map>(new Cy_Map);
}

// What the engine hands a read that only probes: an empty value whose tag
// byte is the probe tag (the tag leads the value).
void MakeProbe(Cy_Variant& value)
{
    // Only the first byte changes, so pass a freshly made value: one already holding an object
    // would lose the tag that says so.
    reinterpret_cast<unsigned char*>(&value)[0] = 66;
}

// The result code is dropped, so a failed read that leaves the value empty looks the same as an
// empty slot. The pointer outlives the local variant, so the object must be held elsewhere, here
// by the component it was read from.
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
    // The same address twice shows that the reading is a kept object and not one built for each
    // read.
    EXPECT_EQ(ReadObject(*map, "centerlocation"), first);
}

TEST(MapTest, ReadingAnAlignmentCreatesItAndNullEmptiesIt)
{
    Cy_ObjectPtrT<Cy_Map> map = NewMap();
    // This check has to come before the first read, because reading the property would itself fill
    // the slot.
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
    // Only presence is checked, not a new address: the old alignment may already be freed, and an
    // allocator can hand its address out again.
    EXPECT_NE(ReadObject(*map, "modealign"), nullptr);
}

// A read that only probes (the probe tag) answers what the slot holds and
// makes nothing.
TEST(MapTest, AProbingReadMakesNoAlignment)
{
    Cy_ObjectPtrT<Cy_Map> map = NewMap();
    Cy_Variant probe;
    MakeProbe(probe);
    // Confirms that the byte write reached the tag; otherwise the calls below would be ordinary
    // reads and would prove nothing about probing.
    ASSERT_EQ(probe.GetTag(), 66);
    EXPECT_EQ(map->get_zoomalign(probe), 0);
    EXPECT_EQ(probe.Deref().ToObject(), nullptr);
    Cy_Object* made = ReadObject(*map, "zoomalign");
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsInstanceOf(Cy_Align::_TypeCode()));
    // The getter answers into the value it is given, so the second probe starts from a new one
    // instead of reusing the first.
    Cy_Variant again;
    MakeProbe(again);
    EXPECT_EQ(map->get_zoomalign(again), 0);
    EXPECT_EQ(again.Deref().ToObject(), made);
}

// The alignments name their editors and the two readings carry their unit
// tables; the component's rows come back
// hidden, reaching the component's accessors, or only declared, taking
// nothing; its methods come back hidden too.
TEST(MapTest, ComponentRowsListedAgain)
{
    Cy_ObjectPtrT<Cy_Map> map = NewMap();
    for (const char* name : {"modealign", "zoomalign", "navigatoralign", "mapscalealign"}) {
        const _MAP_OBJPROP_INFO* row = map->FindObjPropInfo(name);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_STRCASEEQ(row->info.typeName, name) << "the editor is named as the row";
        EXPECT_EQ(row->info.category, 5) << name;
    }
    // The tables are compared by address, so an equal copy of a table would fail here.
    EXPECT_EQ(map->FindObjPropInfo("viewmode")->info.valueTable, &g_Unit_Viemode);
    EXPECT_EQ(map->FindObjPropInfo("zoomlevel")->info.valueTable, &g_Unit_Zoomlevel);

    const Cy_ObjectMapPtr& component = Cy_Component::GetPropertyMapList();
    for (const char* name : {"align", "background", "blur", "color", "cursor", "font", "glow", "gradation", "margin",
                             "hideeffect", "mouseentereffect", "mouseleaveeffect", "moveeffect", "opacity", "padding",
                             "shadow", "showeffect", "transformation", "accessibility", "onmove", "onlbuttondown",
                             "onlbuttonup", "onmouseenter", "onmousemove", "onmouseleave", "onsize"}) {
        SCOPED_TRACE(name);
        const _MAP_OBJPROP_INFO* row = map->FindObjPropInfo(name);
        const _MAP_OBJPROP_INFO* base = CyObjMapFindProp(component, name);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(base, nullptr);
        // Two different addresses show that the map has a row of its own instead of handing back
        // the component's.
        EXPECT_NE(row, base);
        // The row must carry the component's flags plus the hidden bit and nothing else: base
        // flags of 0x01 would require 0x81, and a base that already had 0x80 would stay as it is.
        EXPECT_EQ(row->info.flags, base->info.flags | 0x80u);
        EXPECT_STREQ(row->info.typeName, base->info.typeName);
        EXPECT_EQ(row->info.valueTable, base->info.valueTable);
        EXPECT_TRUE(CyHasGetter(&row->info));
    }
    EXPECT_STREQ(map->FindObjPropInfo("cursor")->info.defaultText, "auto");
    EXPECT_STREQ(map->FindObjPropInfo("opacity")->info.typeName, "Scalar");
    // Through the hidden row the component's own value is made and kept.
    Cy_Object* font = ReadObject(*map, "font");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(ReadObject(*map, "font"), font);

    for (const char* name : {"bindgestureset", "dropformat", "tooltiptype", "tooltiptext", "transparenthittest",
                             "usebitmapcache", "hotkey"}) {
        SCOPED_TRACE(name);
        const _MAP_OBJPROP_INFO* row = map->FindObjPropInfo(name);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->info.flags & 0x80u);
        EXPECT_FALSE(CyHasGetter(&row->info));
        EXPECT_FALSE(CyHasSetter(&row->info));
        // Any nonzero code passes, since the point is that the write is refused, not which code
        // says so.
        EXPECT_NE(Write(*map, name, Cy_Variant(Cy_XString("1"))), 0);
    }
    EXPECT_STREQ(map->FindObjPropInfo("tooltiptype")->info.defaultText, "default");
    EXPECT_STREQ(map->FindObjPropInfo("hotkey")->info.typeName, "HotKey");
    // The click and drag events stay as the component has them.
    EXPECT_EQ(map->FindObjPropInfo("onclick")->info.flags & 0x80u, 0u);
    EXPECT_EQ(map->FindObjPropInfo("ondrop")->info.flags & 0x80u, 0u);

    for (const char* name : {"saveToImage", "constructor", "saveToImageObject", "print", "redraw", "DefaultDraw",
                             "DefaultDrawNC", "DefaultSetRegion", "DefaultSetNCRegion"}) {
        SCOPED_TRACE(name);
        const _MAP_OBJMETHOD_INFO* row = map->FindObjMethodInfo(name);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->info.accessFlags & 0x80u);
        // Unlike the declared-only value rows above, these hidden methods still have a handler
        // behind them.
        EXPECT_TRUE(CyHasHandler(&row->info));
    }
    EXPECT_EQ(map->FindObjMethodInfo("load")->info.accessFlags & 0x80u, 0u);
}

TEST(MapTest, MethodsCheckTheirArguments)
{
    Cy_ObjectPtrT<Cy_Map> map = NewMap();
    const Cy_Variant one(int32_t(1));
    const Cy_Variant two(int32_t(2));
    // The rows probe both sides of each limit: load takes zero or one argument and answers
    // kTooMany at two, while addItem takes exactly two, with kTooFew at one and kTooMany at three.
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
    // The accepted addItem call passed plain integers and answered 0, yet the list ends empty, so
    // a result of 0 must not be read as proof that an item was stored.
    EXPECT_EQ(map->GetItems()->GetCount(), 0);
}

}  // namespace
