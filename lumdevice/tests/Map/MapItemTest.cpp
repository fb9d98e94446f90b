// The map's items on their own: the shared values (visible, the list of
// locations, the parent), the marker's location, text, image and
// alignment, the polygon's fill brush, and an item made from a layout
// element.
#include "tests/Support/DeviceEventLog.h"

#include "lumdevice/Map/Cy_MapMarker.h"
#include "lumdevice/Map/Cy_MapPolygon.h"
#include "lumdevice/Map/Cy_MapPolyline.h"

#include "lumbase/value/Cy_VariantArray.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_Effect.h"
#include "lumcore/PlatformLib/Style/Cy_FillBrush.h"
#include "lumcore/PlatformLib/Style/Cy_Location.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"

#include <gtest/gtest.h>

namespace {

using device_test::Read;
using device_test::Write;

Cy_Object* ReadObject(Cy_Object& object, const char* name)
{
    Cy_Variant value;
    (void)object.GetProperty(Cy_XString(name), value);
    return value.Deref().ToObject();
}

TEST(MapItemTest, SharedValuesStartAsTheRowsSay)
{
    Cy_ObjectPtrT<Cy_MapPolyline> line(new Cy_MapPolyline);
    EXPECT_EQ(Read(*line, "visible"), "true");
    EXPECT_EQ(line->GetParentObject(), nullptr);
    EXPECT_STREQ(line->GetName(), "");
    EXPECT_TRUE(line->IsInstanceOf("MapItem"));
    Cy_ObjectPtrT<Cy_MapMarker> parent(new Cy_MapMarker);
    line->SetParentObject(parent.Get());
    EXPECT_EQ(line->GetParentObject(), parent.Get());
    ASSERT_EQ(Write(*line, "visible", Cy_Variant(false)), 0);
    EXPECT_EQ(Read(*line, "visible"), "false");
}

// Only locations join the list, each write one more entry.
TEST(MapItemTest, LocationDataTakesLocationsOnly)
{
    Cy_ObjectPtrT<Cy_MapPolygon> polygon(new Cy_MapPolygon);
    Cy_ObjectPtrT<Cy_Location> location(new Cy_Location);
    Cy_ObjectPtrT<Cy_MapMarker> marker(new Cy_MapMarker);
    Cy_Variant value;
    value.SetObject(location.Get(), 0);
    EXPECT_EQ(Write(*polygon, "locationdata", value), 0);
    EXPECT_EQ(Write(*polygon, "locationdata", value), 0);
    value.SetObject(marker.Get(), 0);
    EXPECT_EQ(Write(*polygon, "locationdata", value), 0);
    EXPECT_EQ(Write(*polygon, "locationdata", Cy_Variant(int32_t(4))), 0);
    EXPECT_EQ(polygon->GetLocationData()->GetCount(), 2);
    EXPECT_EQ(ReadObject(*polygon, "locationdata"), polygon->GetLocationData());
}

// The location object stays the same across writes; the text is stored.
TEST(MapItemTest, MarkerLocationLoadsIntoItsObject)
{
    Cy_ObjectPtrT<Cy_MapMarker> marker(new Cy_MapMarker);
    Cy_Object* location = ReadObject(*marker, "location");
    ASSERT_NE(location, nullptr);
    EXPECT_EQ(Write(*marker, "location", Cy_Variant(Cy_XString("37 127"))), 0);
    EXPECT_EQ(ReadObject(*marker, "location"), location);
    EXPECT_EQ(Write(*marker, "text", Cy_Variant(Cy_XString("Head office"))), 0);
    EXPECT_EQ(Read(*marker, "text"), "Head office");
}

// Each style value is made on first read, of its own kind, kept after,
// loaded from text on a write and dropped by NULL.
TEST(MapItemTest, StyleValuesAreMadeOnReadAndEmptiedByNull)
{
    Cy_ObjectPtrT<Cy_MapPolygon> polygon(new Cy_MapPolygon);
    Cy_ObjectPtrT<Cy_MapMarker> marker(new Cy_MapMarker);
    Cy_Variant null;
    null.SetObjectValue(nullptr, 0);
    struct Row {
        Cy_MapItem* item;
        const char* name;
        const char* kind;
        const char* text;
    } const rows[] = {
        {polygon.Get(), "fillbrush", Cy_FillBrush::_TypeName(), "#ff0000"},
        {polygon.Get(), "strokepen", Cy_Stroke::_TypeName(), "1px solid #000000"},
        {marker.Get(), "strokepen", Cy_Stroke::_TypeName(), "1px solid #000000"},
        {marker.Get(), "image", Cy_Picture::_TypeName(), "URL('pin.png')"},
        {marker.Get(), "align", Cy_Align::_TypeName(), "center middle"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.item->GetTypeName()) + "." + row.name);
        Cy_Object* made = ReadObject(*row.item, row.name);
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(made->IsInstanceOf(row.kind));
        EXPECT_EQ(ReadObject(*row.item, row.name), made);
        EXPECT_EQ(Write(*row.item, row.name, Cy_Variant(Cy_XString(row.text))), 0);
        EXPECT_EQ(ReadObject(*row.item, row.name), made) << "a write loads into the value it has";
        // Held here, the dropped value keeps its address: an allocator
        // without a quarantine would hand it straight to the new one.
        const Cy_ObjectPtrT<Cy_Object> dropped(made);
        EXPECT_EQ(Write(*row.item, row.name, null), 0);
        Cy_Object* again = ReadObject(*row.item, row.name);
        EXPECT_NE(again, nullptr);
        EXPECT_NE(again, made) << "NULL dropped the value; the read made a new one";
    }
    ASSERT_EQ(Write(*marker, "image", Cy_Variant(Cy_XString("URL('pin.png')"))), 0);
    EXPECT_EQ(Read(*marker, "image"), "URL('pin.png')") << "a written image reads back as its text";
}

// The marker lists the item's location list and stroke pen again, hidden.
TEST(MapItemTest, MarkerHidesTheItemRows)
{
    Cy_ObjectPtrT<Cy_MapMarker> marker(new Cy_MapMarker);
    Cy_ObjectPtrT<Cy_MapPolyline> line(new Cy_MapPolyline);
    for (const char* name : {"locationdata", "strokepen"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(marker->FindObjPropInfo(name), nullptr);
        EXPECT_EQ(marker->FindObjPropInfo(name)->info.flags & 0x80u, 0x80u);
        EXPECT_EQ(line->FindObjPropInfo(name)->info.flags & 0x80u, 0u);
    }
    EXPECT_EQ(line->FindObjPropInfo("image"), nullptr);
}

// The style rows name the style type they are edited with.
TEST(MapItemTest, StyleRowsNameTheirEditor)
{
    Cy_ObjectPtrT<Cy_MapMarker> marker(new Cy_MapMarker);
    Cy_ObjectPtrT<Cy_MapPolygon> polygon(new Cy_MapPolygon);
    struct Row {
        Cy_Object* item;
        const char* name;
        const char* editor;
    } const rows[] = {
        {marker.Get(), "image", "Picture"},     {marker.Get(), "align", "Align"},
        {marker.Get(), "strokepen", "Stroke"},  {polygon.Get(), "strokepen", "Stroke"},
        {polygon.Get(), "fillbrush", "FillBrush"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const _MAP_OBJPROP_INFO* found = row.item->FindObjPropInfo(row.name);
        ASSERT_NE(found, nullptr);
        EXPECT_STREQ(found->info.typeName, row.editor);
        EXPECT_EQ(found->info.category, 5);
        EXPECT_EQ(found->info.typeCode, 100);
    }
}

// Made from an element: the parent is set, the element's id names the
// item and its attributes load as properties, each once.
TEST(MapItemTest, MadeFromALayoutElement)
{
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc);
    ASSERT_GE(doc->LoadXML("<MapMarker id=\"hq\" text=\"Head office\" visible=\"false\" location=\"37 127\"/>", -1), 0);
    Cy_XmlNode node(doc->GetRootNode());
    ASSERT_FALSE(node.IsNull());
    Cy_ObjectPtrT<Cy_MapPolyline> parent(new Cy_MapPolyline);
    Cy_ObjectPtrT<Cy_MapMarker> marker(new Cy_MapMarker);
    Cy_Object* location = ReadObject(*marker, "location");
    EXPECT_GE(marker->OnCreate(parent.Get(), &node, nullptr, 0), 0);
    EXPECT_GE(marker->OnCreated(), 0);
    EXPECT_EQ(marker->GetParentObject(), parent.Get());
    EXPECT_STREQ(marker->GetName(), "hq");
    EXPECT_EQ(Read(*marker, "text"), "Head office");
    EXPECT_EQ(Read(*marker, "visible"), "false");
    EXPECT_EQ(ReadObject(*marker, "location"), location);
    // No element: only the parent.
    Cy_ObjectPtrT<Cy_MapPolygon> bare(new Cy_MapPolygon);
    EXPECT_GE(bare->OnCreate(parent.Get(), nullptr, nullptr, 0), 0);
    EXPECT_EQ(bare->GetParentObject(), parent.Get());
    EXPECT_EQ(Read(*bare, "visible"), "true");
}

// The list of locations and the style values go with the item; a list a
// script still holds stays usable.
TEST(MapItemTest, DestroyLetsTheValuesGo)
{
    Cy_ObjectPtrT<Cy_MapMarker> marker(new Cy_MapMarker);
    Cy_ObjectPtrT<Cy_Object> list(ReadObject(*marker, "locationdata"));
    Cy_ObjectPtrT<Cy_Object> location(ReadObject(*marker, "location"));
    ASSERT_TRUE(list && location);
    (void)ReadObject(*marker, "image");
    marker->OnDestroy();
    EXPECT_EQ(marker->GetLocationData(), nullptr);
    EXPECT_EQ(ReadObject(*marker, "locationdata"), nullptr);
    EXPECT_EQ(ReadObject(*marker, "location"), nullptr);
    EXPECT_EQ(Read(*list, "length"), "0");

    // The polygon's fill brush goes too: a probing read finds the slot empty.
    Cy_ObjectPtrT<Cy_MapPolygon> polygon(new Cy_MapPolygon);
    Cy_ObjectPtr brush(ReadObject(*polygon, "fillbrush"));
    ASSERT_TRUE(brush);
    polygon->OnDestroy();
    Cy_Variant probe;
    reinterpret_cast<unsigned char*>(&probe)[0] = 66;  // the probe tag leads the value
    EXPECT_EQ(polygon->get_fillbrush(probe), 0);
    EXPECT_EQ(probe.Deref().ToObject(), nullptr);
}

}  // namespace
