// The map's items on their own: the shared values (visible, the list of
// locations, the parent), the marker's location and text and the
// polygon's fill brush.
#include "tests/Support/DeviceEventLog.h"

#include "lumdevice/Map/Cy_MapMarker.h"
#include "lumdevice/Map/Cy_MapPolygon.h"
#include "lumdevice/Map/Cy_MapPolyline.h"

#include "lumbase/value/Cy_VariantArray.h"
#include "lumcore/PlatformLib/Style/Cy_Location.h"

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

TEST(MapItemTest, StyleValuesAreMadeOnReadAndEmptiedByNull)
{
    Cy_ObjectPtrT<Cy_MapPolygon> polygon(new Cy_MapPolygon);
    Cy_Variant null;
    null.SetObjectValue(nullptr, 0);
    for (const char* name : {"fillbrush", "strokepen"}) {
        SCOPED_TRACE(name);
        Cy_Object* made = ReadObject(*polygon, name);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(ReadObject(*polygon, name), made);
        EXPECT_EQ(Write(*polygon, name, null), 0);
    }
}

}  // namespace
