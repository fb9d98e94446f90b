// The location and coordinate values: how many parts a text must have,
// how they print, and which numbers scripts may set.
#include "lumcore/PlatformLib/Style/Cy_Location.h"

#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Loads coordinate texts, then reads the numbers back as script properties and as printed text. A
// pair takes two parts and the full set seven, and the count decides whether anything is stored.
// The last test separates the pair that scripts may write from the values whose properties refuse
// a set.
std::string Saved(const Cy_PropertyValue_Interface& value, const char* separator = " ")
{
    Cy_XString out;
    value.Save(out, Cy_XString(separator));
    return out.GetString();
}

// The tag check matters because an unset number is also returned as a double, holding NaN.
double Number(Cy_Object& value, const char* name)
{
    Cy_Variant out;
    EXPECT_EQ(value.GetProperty(name, out), 0);
    EXPECT_EQ(out.GetTag(), CY_VT_DOUBLE);
    return out.GetDoubleRaw();
}

// The result code and the loaded state are separate because a Load can return 0 and still store
// nothing.
struct CountCase {
    const char* text;
    int32_t result;
    bool loaded;
};

TEST(LocationValue, TakesExactlyItsNumberOfParts)
{
    // Too few parts return -1. Too many, or only spaces, return 0 but leave the value at its
    // default, so callers cannot take 0 to mean that a location was read.
    const CountCase pairs[] = {{"37.5 127", 0, true}, {"37.5", -1, false}, {"1 2 3", 0, false}, {"  ", 0, false}};
    for (const CountCase& c : pairs) {
        SCOPED_TRACE(c.text);
        Cy_ObjectPtrT<Cy_Location> location(new Cy_Location);
        EXPECT_EQ(location->Load(Cy_XString(c.text)), c.result);
        EXPECT_EQ(!location->ChkDefault(), c.loaded);
    }
    // The same rule with a count of seven, tested one below and one above it.
    const CountCase fixes[] = {{"1 2 3 4 5 6 7", 0, true}, {"1 2 3 4 5 6", -1, false}, {"1 2 3 4 5 6 7 8", 0, false}};
    for (const CountCase& c : fixes) {
        SCOPED_TRACE(c.text);
        Cy_ObjectPtrT<Cy_Coords> coords(new Cy_Coords);
        EXPECT_EQ(coords->Load(Cy_XString(c.text)), c.result);
        EXPECT_EQ(!coords->ChkDefault(), c.loaded);
    }

    Cy_ObjectPtrT<Cy_Coords> coords(new Cy_Coords);
    coords->Load(Cy_XString("1,2,3,4,5,6,7"), Cy_XString(","));
    // The names are listed in text order, so number i + 1 must land in names[i]: latitude gets 1
    // and altitudeaccuracy gets 7.
    const char* names[] = {"latitude", "longitude", "altitude", "heading", "speed", "accuracy", "altitudeaccuracy"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Number(*coords, names[i]), i + 1) << names[i];
}

TEST(LocationValue, PrintsUnsetNumbersAsZero)
{
    Cy_ObjectPtrT<Cy_Location> location(new Cy_Location);
    EXPECT_EQ(Saved(*location), "");
    // An unset number reads as NaN, while a wholly unset value prints as empty text.
    EXPECT_TRUE(std::isnan(Number(*location, "latitude")));
    location->Load(Cy_XString("37.5 127"));
    EXPECT_EQ(Saved(*location), "37.5 127");
    EXPECT_EQ(Number(*location, "longitude"), 127.0);

    Cy_ObjectPtrT<Cy_Coords> coords(new Cy_Coords);
    // Loading one number directly bypasses the count of seven. Once altitude (index 2) is set, the
    // whole value prints, with 0 for the six unset numbers.
    coords->GetNumber(2)->Load(Cy_XString("120"));
    EXPECT_EQ(Saved(*coords, ","), "0,0,120,0,0,0,0");
}

TEST(LocationValue, ScriptsSetOnlyTheWritablePair)
{
    Cy_ObjectPtrT<Cy_Location> location(new Cy_Location);
    EXPECT_EQ(location->SetProperty("latitude", Cy_Variant(Cy_XString("36.1"))), 0);
    EXPECT_EQ(Number(*location, "latitude"), 36.1);
    EXPECT_EQ(location->SetProperty("latitude", Cy_Variant(Cy_XString("north"))), CY_STYLE_E_BADVALUE);

    // Cy_Location1 has the same property name but refuses the set that Cy_Location accepts.
    Cy_ObjectPtrT<Cy_Location1> fixed(new Cy_Location1);
    EXPECT_NE(fixed->SetProperty("latitude", Cy_Variant(Cy_XString("36.1"))), 0);
    Cy_ObjectPtrT<Cy_Coords> coords(new Cy_Coords);
    EXPECT_NE(coords->SetProperty("speed", Cy_Variant(Cy_XString("3"))), 0);
    // The refused set must not leave a number behind.
    EXPECT_TRUE(coords->ChkDefault());

    // "Location" names the writable pair.
    Cy_StyleProperty holder;
    // ASSERT stops the test on null, since the next line dereferences the held object.
    ASSERT_NE(holder.InitNewObject(nullptr, Cy_XString("Location")), nullptr);
    EXPECT_STREQ(holder.GetObject()->GetTypeName(), "Cy_Location");
}

}  // namespace
