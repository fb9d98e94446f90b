// The map on a served form, through the real module agent: which items
// its list takes, the checked write's refusal, load's completion, which
// fires onload once after the calling script returned, what a layout
// sets on a map and on the items it holds, and which platform global an
// item answers.
#include "tests/Support/DeviceEventLog.h"
#include "tests/Support/DeviceApplication.h"

#include "lumdevice/Map/Cy_Map.h"

#include "lumdevice/Map/Cy_MapMarker.h"

#include "lumbase/value/Cy_VariantArray.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kObjects =
    "<Map id=\"branches\" left=\"0\" top=\"0\" width=\"200\" height=\"100\"/>";

// The script's handler counts each firing and notes whether the load
// call had returned by then.
constexpr const char* kScript = R"(
var fired = 0;
var returned = 0;
var log = "";
function branches_onload(obj, e) { fired = fired + 1; log = log + "onload:" + returned + ";"; }
function attach() { branches.addEventHandler("onload", branches_onload, this); return 0; }
function loadNow() { branches.load(); returned = 1; return "called"; }
function firings() { return fired; }
function eventLog() { return log; }
function disable() { branches.enableevent = false; return 0; }
)";

// A map whose layout sets a hidden component value, a value the map only
// declares, and holds a marker.
constexpr const char* kLayoutObjects =
    "<Map id=\"branches\" left=\"0\" top=\"0\" width=\"200\" height=\"100\" opacity=\"50\""
    " tooltiptext=\"hint\">"
    "<MapMarker id=\"hq\" text=\"Head office\" visible=\"false\"/>"
    "</Map>";

constexpr const char* kLayoutScript = R"(
function clicked(obj, e) { return 0; }
function attachClick() { return branches.addEventHandler("onclick", clicked, this); }
function markerText() { return branches.hq.text; }
)";

class MapScriptTest : public ::testing::Test {
protected:
    bool Start(const char* objects = kObjects, const char* script = kScript)
    {
        if (!device_test::StartOrSkip(app))
            return false;
        form = app.Build(objects, script);
        if (!form)
            return false;
        map = dynamic_cast<Cy_Map*>(form->GetChildObject("branches"));
        EXPECT_NE(map, nullptr) << "the form holds no map";
        return map != nullptr;
    }

    device_test::DeviceApplication app;
    Cy_FormBase* form = nullptr;
    Cy_Map* map = nullptr;
};

// A write by name appends markers and polylines and refuses other kinds
// with -1; the checked write, which a script's assignment takes, reads
// the row's read-only flag and refuses before the setter runs.
TEST_F(MapScriptTest, ItemsTakeMarkersAndPolylinesOnly)
{
    if (!Start())
        return;
    Cy_ClassObjectBase* polygonClass = app.Registry().Find("MapPolygon");
    ASSERT_NE(polygonClass, nullptr);
    Cy_ObjectPtr polygon = polygonClass->CreateInstanceObject();
    ASSERT_TRUE(polygon);
    Cy_Variant value;
    value.SetObject(polygon.Get(), 0);
    EXPECT_EQ(map->SetProperty(Cy_XString("items"), value), -1);
    EXPECT_EQ(map->GetItems()->GetCount(), 0);

    Cy_ClassObjectBase* markerClass = app.Registry().Find("MapMarker");
    ASSERT_NE(markerClass, nullptr);
    Cy_ObjectPtr marker = markerClass->CreateInstanceObject();
    value.SetObject(marker.Get(), 0);
    _MAP_OBJPROP_INFO* row = map->FindObjPropInfo("items");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(map->InvokeSetProperty(&row->info, value), int32_t(0x85000114));
    EXPECT_EQ(map->GetItems()->GetCount(), 0);
    EXPECT_EQ(map->SetProperty(Cy_XString("items"), value), 0);
    EXPECT_EQ(map->SetProperty(Cy_XString("items"), value), 0);
    EXPECT_EQ(map->GetItems()->GetCount(), 2) << "the same marker twice is two entries";
    Cy_ClassObjectBase* lineClass = app.Registry().Find("MapPolyline");
    ASSERT_NE(lineClass, nullptr);
    Cy_ObjectPtr line = lineClass->CreateInstanceObject();
    value.SetObject(line.Get(), 0);
    EXPECT_EQ(map->SetProperty(Cy_XString("items"), value), 0);
    EXPECT_EQ(map->GetItems()->GetCount(), 3);
}

TEST_F(MapScriptTest, LoadFiresOnloadOnceAfterTheScriptReturns)
{
    if (!Start())
        return;
    EXPECT_EQ(app.Call("attach"), "0");
    EXPECT_EQ(app.Call("loadNow"), "called");
    EXPECT_EQ(app.Call("firings"), "0") << "the completion is posted, not fired inside load";
    ASSERT_TRUE(app.PumpUntil([&] { return app.Call("firings") != "0"; }));
    app.PumpPending();
    EXPECT_EQ(app.Call("firings"), "1");
    EXPECT_EQ(app.Call("eventLog"), "onload:1;");
}

TEST_F(MapScriptTest, LoadFiresNothingWithEventsOff)
{
    if (!Start())
        return;
    EXPECT_EQ(app.Call("attach"), "0");
    EXPECT_EQ(app.Call("disable"), "0");
    EXPECT_EQ(app.Call("loadNow"), "called");
    // The completion is posted all the same; once it is handled, nothing fired.
    app.PumpPending();
    app.PumpPending();
    EXPECT_EQ(app.Call("firings"), "0");
}

// The hidden row takes the layout's opacity into the component's value;
// the declared tooltip text is not taken. The marker is made from its
// element, hangs from the map and is reached by its id; the map's click
// event takes a handler by name.
TEST_F(MapScriptTest, LayoutSetsTheMapAndItsMarker)
{
    if (!Start(kLayoutObjects, kLayoutScript))
        return;
    EXPECT_EQ(device_test::Read(*map, "opacity"), "50");
    Cy_Variant tip;
    ASSERT_EQ(map->Cy_Component::get_tooltiptext(tip), 0);
    Cy_XString tipText;
    if (const Cy_Object* text = tip.Deref().ToObject())
        (void)text->Save(tipText);
    EXPECT_STREQ(tipText.GetString() ? tipText.GetString() : "", "");

    EXPECT_EQ(app.Call("markerText"), "Head office");
    Cy_Variant held;
    ASSERT_EQ(map->GetVariable(Cy_XString("hq"), held, 0), 0);
    auto* marker = dynamic_cast<Cy_MapMarker*>(held.Deref().ToObject());
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->GetParentObject(), map);
    EXPECT_EQ(device_test::Read(*marker, "visible"), "false");
    EXPECT_EQ(map->GetItems()->GetCount(), 0) << "a layout's marker is no entry of items";
    (void)app.Call("attachClick");
    ASSERT_TRUE(map->onclick);
    EXPECT_EQ(map->onclick->GetHandlerCount(), 1);
}

// An item's platform global is its form's, or that of the platform global
// it runs under; a map above it gives none.
TEST_F(MapScriptTest, ItemsFindTheirPlatformGlobal)
{
    if (!Start())
        return;
    Cy_ClassObjectBase* markerClass = app.Registry().Find("MapMarker");
    ASSERT_NE(markerClass, nullptr);
    Cy_ObjectPtr made = markerClass->CreateInstanceObject();
    auto* marker = dynamic_cast<Cy_MapMarker*>(made.Get());
    ASSERT_NE(marker, nullptr);
    Cy_PlatformGlobal* global = form->GetPlatformGlobal();
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(marker->GetPlatformGlobal(), nullptr);
    marker->SetParentObject(map);
    EXPECT_EQ(marker->GetPlatformGlobal(), nullptr);
    marker->SetParentObject(form);
    EXPECT_EQ(marker->GetPlatformGlobal(), global);
    marker->SetParentObject(nullptr);
    marker->SetRunBaseObject(Cy_PlatformGlobalCast::AsObject(global));
    EXPECT_EQ(marker->GetPlatformGlobal(), global);
}

}  // namespace
