// The eight chart event infos: their defaults as scripts read them, their
// read-only rows above their bases' rows, and their type identity.
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_DragEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumplot/EventInfo/Cy_ChartAxisEventInfo.h"
#include "lumplot/EventInfo/Cy_ChartClickEventInfo.h"
#include "lumplot/EventInfo/Cy_ChartDataEventInfo.h"
#include "lumplot/EventInfo/Cy_ChartDragEventInfo.h"
#include "lumplot/EventInfo/Cy_ChartFormatChangeEventInfo.h"
#include "lumplot/EventInfo/Cy_ChartMouseEventInfo.h"
#include "lumplot/EventInfo/Cy_ChartSelectEventInfo.h"
#include "lumplot/EventInfo/Cy_ChartSeriesEventInfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// What a script reads of a property: the value's tag and text.
struct Read {
    const char* name;
    uint8_t tag;
    // Compared only when the tag is not CY_VT_NULL, so the empty text in the null rows of the
    // table is never checked.
    const char* text;
};

// A null class object gives an empty pointer instead of a crash, and the callers' ASSERT_TRUE then
// reports it under the type's name.
Cy_ObjectPtr Make(Cy_ClassObjectBase* kind)
{
    return kind ? Cy_ObjectPtr(kind->CreateInstanceObject()) : Cy_ObjectPtr();
}

struct InfoCase {
    // Used only to label failures; the identity checks take the name from the class object
    // instead.
    const char* type;
    Cy_ClassObjectBase* kind;
    // The rows the class itself adds. What it gets from its bases is left out, and only "eventid"
    // is sampled in the tests.
    std::vector<Read> reads;
    // Nearest base first, without the class itself. The number of entries matters too: the type
    // identity test takes more than one to mean a mouse-based info.
    std::vector<const char*> bases;
};

std::vector<InfoCase> Cases()
{
    const uint8_t num = CY_VT_INT32;
    const uint8_t text = CY_VT_STRING;
    const uint8_t boolean = CY_VT_BOOLEAN;
    const uint8_t null = CY_VT_NULL;
    // The same property name can start with another type in another class, so each case lists its
    // own tags: "value" is null for click and mouse but the number -1 for drag, and "newvalue" is
    // -1 for axis and series but an empty string for a format change.
    return {
        {"Cy_ChartAxisEventInfo", Cy_ChartAxisEventInfo::GetClassObject(),
         {{"axisid", text, ""}, {"newvalue", num, "-1"}, {"oldvalue", num, "-1"}, {"propid", text, ""}},
         {"Cy_EventInfo"}},
        {"Cy_ChartClickEventInfo", Cy_ChartClickEventInfo::GetClassObject(),
         {{"itemindex", num, "-1"}, {"value", null, ""}},
         {"Cy_ClickEventInfo", "Cy_MouseEventInfo", "Cy_WinMsgEventInfo", "Cy_EventInfo"}},
        {"Cy_ChartDataEventInfo", Cy_ChartDataEventInfo::GetClassObject(),
         {{"datacount", num, "-1"}, {"dataindex", num, "-1"}, {"seriesid", text, ""}, {"seriesindex", num, "-1"}},
         {"Cy_EventInfo"}},
        {"Cy_ChartDragEventInfo", Cy_ChartDragEventInfo::GetClassObject(),
         {{"itemindex", num, "-1"}, {"value", num, "-1"}},
         {"Cy_DragEventInfo", "Cy_MouseEventInfo", "Cy_WinMsgEventInfo", "Cy_EventInfo"}},
        {"Cy_ChartMouseEventInfo", Cy_ChartMouseEventInfo::GetClassObject(),
         {{"itemindex", num, "-1"}, {"value", null, ""}},
         {"Cy_MouseEventInfo", "Cy_WinMsgEventInfo", "Cy_EventInfo"}},
        {"Cy_ChartSelectEventInfo", Cy_ChartSelectEventInfo::GetClassObject(),
         {{"dataindex", num, "-1"}, {"select", boolean, "false"}, {"seriesid", text, ""}, {"seriesindex", num, "-1"}},
         {"Cy_EventInfo"}},
        {"Cy_ChartSeriesEventInfo", Cy_ChartSeriesEventInfo::GetClassObject(),
         {{"newvalue", num, "-1"},
          {"oldvalue", num, "-1"},
          {"propid", text, ""},
          {"seriesid", text, ""},
          {"seriesindex", num, "-1"},
          {"type", text, ""}},
         {"Cy_EventInfo"}},
        {"Cy_ChartFormatChangeEventInfo", Cy_ChartFormatChangeEventInfo::GetClassObject(),
         {{"newvalue", text, ""}, {"oldvalue", text, ""}, {"reason", num, "10"}},
         {"Cy_EventInfo"}},
    };
}

}  // namespace

TEST(ChartEventInfos, ANewInfoReadsItsDefaults)
{
    // A failed ASSERT leaves the whole test, so the types after it go unchecked; a failed EXPECT
    // lets the loop go on.
    for (const InfoCase& c : Cases()) {
        Cy_ObjectPtr info = Make(c.kind);
        ASSERT_TRUE(info) << c.type;
        EXPECT_EQ(info->GetClassObjectBase(), c.kind) << c.type;
        for (const Read& r : c.reads) {
            // Fresh for each property, so a value left by the previous read cannot pass for this
            // one.
            Cy_Variant out;
            ASSERT_EQ(info->GetProperty(Cy_XString(r.name), out), 0) << c.type << "." << r.name;
            // The tag is checked apart from the text because the text alone cannot tell the number
            // -1 from the string "-1".
            EXPECT_EQ(out.Deref().GetTag(), r.tag) << c.type << "." << r.name;
            if (r.tag != CY_VT_NULL)
                EXPECT_STREQ(out.ToString().GetString(), r.text) << c.type << "." << r.name;
            // Every property is read-only.
            EXPECT_NE(info->SetProperty(Cy_XString(r.name), Cy_Variant(int32_t(5))), 0) << c.type << "." << r.name;
        }
        // The base's rows come along.
        Cy_Variant eventid;
        // "eventid" is in none of the read lists, so finding it shows that the lookup goes on into
        // the base's rows. Only the success code 0 is checked, not the value.
        EXPECT_EQ(info->GetProperty(Cy_XString("eventid"), eventid), 0) << c.type;
    }
}

TEST(ChartEventInfos, RowsAreShownAsTheChartDescribesThem)
{
    for (const InfoCase& c : Cases()) {
        Cy_ObjectPtr info = Make(c.kind);
        ASSERT_TRUE(info) << c.type;
        for (const Read& r : c.reads) {
            const _MAP_OBJPROP_INFO* row = info->FindObjPropInfo(r.name);
            ASSERT_NE(row, nullptr) << c.type << "." << r.name;
            // The row has no setter, which agrees with the refused SetProperty in the defaults
            // test.
            EXPECT_EQ(row->info.setter.byValue, nullptr) << r.name;
            EXPECT_EQ(row->info.propertyId, 0) << r.name;
            EXPECT_EQ(row->info.flags, 0u) << r.name;
            // This text is the same for every row and is not what a new info reads: "itemindex"
            // has "0" here, yet starts at -1.
            EXPECT_STREQ(row->info.defaultText, "0") << r.name;
            EXPECT_EQ(row->info.category, 8) << r.name;
            // Only "axisid" carries 1. The name is wrapped in std::string so that the characters
            // are compared and not the pointers.
            EXPECT_EQ(row->info.designFlag, std::string(r.name) == "axisid" ? 1 : 0) << c.type << "." << r.name;
        }
    }
    Cy_ObjectPtr format = Make(Cy_ChartFormatChangeEventInfo::GetClassObject());
    ASSERT_TRUE(format);
    // These lookups are dereferenced without a null check. That holds because the loop above has
    // already asserted the same rows for both types, so their entries must stay in Cases().
    EXPECT_EQ(format->FindObjPropInfo("newvalue")->info.typeCode, 5);
    EXPECT_EQ(format->FindObjPropInfo("reason")->info.typeCode, 0);
    Cy_ObjectPtr select = Make(Cy_ChartSelectEventInfo::GetClassObject());
    ASSERT_TRUE(select);
    EXPECT_EQ(select->FindObjPropInfo("select")->info.typeCode, 2);
}

TEST(ChartEventInfos, AnswerTheirChainOfClasses)
{
    for (const InfoCase& c : Cases()) {
        Cy_ObjectPtr info = Make(c.kind);
        ASSERT_TRUE(info) << c.type;
        // An instance's type is its class object's current name: the class's
        // own until registration gives it the table's.
        EXPECT_STREQ(info->GetTypeName(), c.kind->GetClassName());
        EXPECT_EQ(info->IsInstanceOf(c.kind->GetClassName()), 1) << c.type;
        // The message info's type text is lumcore's own; asked by its code.
        for (const char* base : c.bases)
            EXPECT_EQ(std::string(base) == "Cy_WinMsgEventInfo" ? info->IsInstanceOf(Cy_WinMsgEventInfo::_TypeCode())
                                                                : info->IsInstanceOf(base),
                      1)
                << c.type << " is " << base;
        // Click and drag list four bases and mouse three, while the other five list just
        // Cy_EventInfo. This also checks the negative side: those five must not answer to
        // Cy_MouseEventInfo. A new case with two or more bases but no mouse base would need
        // another test than the size.
        const bool pointer = c.bases.size() > 1;
        EXPECT_EQ(info->IsInstanceOf("Cy_MouseEventInfo") != 0, pointer) << c.type;
    }
}

// What the firing code writes, scripts read back; the variants are copies.
TEST(ChartEventInfos, FilledFieldsReadBack)
{
    // Held by its own type rather than through Make, since the fields are written directly and the
    // properties refuse to be set.
    Cy_ObjectPtrT<Cy_ChartSeriesEventInfo> series = new Cy_ChartSeriesEventInfo;
    ASSERT_TRUE(series);
    series->seriesid = "s1";
    series->seriesindex = 3;
    series->type = "bar";
    // The field starts as the number -1 and takes a string here, then a number again below: it
    // holds whatever type is assigned.
    series->newvalue = Cy_XString("red");
    Cy_Variant out;
    ASSERT_EQ(series->GetProperty(Cy_XString("newvalue"), out), 0);
    // Overwritten after the read: "out" must still say "red", where a reference to the field would
    // now give 7.
    series->newvalue = int32_t(7);
    EXPECT_STREQ(out.ToString().GetString(), "red");
    ASSERT_EQ(series->GetProperty(Cy_XString("seriesid"), out), 0);
    EXPECT_STREQ(out.ToString().GetString(), "s1");
    ASSERT_EQ(series->GetProperty(Cy_XString("seriesindex"), out), 0);
    EXPECT_EQ(out.ToInt32(), 3);

    Cy_ObjectPtrT<Cy_ChartSelectEventInfo> select = new Cy_ChartSelectEventInfo;
    ASSERT_TRUE(select);
    // A new info reads false, so only a value that was really written can read back as true.
    select->select = true;
    ASSERT_EQ(select->GetProperty(Cy_XString("select"), out), 0);
    EXPECT_EQ(out.ToBoolean(), 1);
}
