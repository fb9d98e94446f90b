// The axis as an object: its kind by name, its initial values, its rows,
// its ruler bounds, and the changes the chart hears of.
#include "lumplot/Chart/Cy_Chart.h"
#include "lumplot/Parts/Cy_ChartAxis.h"
#include "lumplot/Parts/Cy_ChartAxisStyles.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Objects are made through the class object's CreateInstanceObject, not with new. A kind without a
// class object gives an empty pointer, so the tests assert the pointer before they use it. The
// static_cast is unchecked and relies on T's class object creating a T.
template <class T>
Cy_ObjectPtrT<T> Make()
{
    Cy_ClassObjectBase* kind = T::GetClassObject();
    return kind ? Cy_ObjectPtrT<T>(static_cast<T*>(kind->CreateInstanceObject())) : Cy_ObjectPtrT<T>();
}

// Gives the property's text form, so that numbers, keywords and booleans can share one table of
// expected strings. A failed read is recorded with the property's name, but the calling test goes
// on.
std::string Read(Cy_Object& object, const char* name)
{
    Cy_Variant out;
    EXPECT_EQ(object.GetProperty(Cy_XString(name), out), 0) << name;
    return out.ToString().GetString();
}

// Holds the number as a double, so that a fraction such as 2.75 reaches the property's setter
// whole.
Cy_Variant Number(double value)
{
    Cy_Variant v;
    v.Set(value);
    return v;
}

// Notes what onupdateaxis carried.
class UpdateLog : public Cy_Object {
public:
    // Joins the four fields as propid:oldvalue>newvalue:axisid. A viewmax going from 4 to 9 on an
    // axis with an empty axisid becomes "viewmax:4>9:", where the last colon has nothing after it.
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        Cy_Variant propid, oldvalue, newvalue, axisid;
        (void)info->GetProperty(Cy_XString("propid"), propid);
        (void)info->GetProperty(Cy_XString("oldvalue"), oldvalue);
        (void)info->GetProperty(Cy_XString("newvalue"), newvalue);
        (void)info->GetProperty(Cy_XString("axisid"), axisid);
        heard.push_back(std::string(propid.ToString().GetString()) + ":" + oldvalue.ToString().GetString() + ">" +
                        newvalue.ToString().GetString() + ":" + axisid.ToString().GetString());
        return 0;
    }
    // Entries stay in the order of arrival and repeats are kept, so one comparison of the whole
    // list catches a missing, doubled or misplaced event.
    std::vector<std::string> heard;
};

}  // namespace

TEST(ChartAxis, ItsKindComesFromItsName)
{
    struct Case {
        const char* name;
        Cy_ChartAxis::AxisKind kind;
    };
    // Names in all lower or all upper case are recognised, while the mixed "YAxis" is treated like
    // the unknown "foo" and gives kX. Only the empty name gives kNone.
    for (const Case& c : {Case{"xaxis", Cy_ChartAxis::kX}, {"yaxis", Cy_ChartAxis::kY}, {"y2axis", Cy_ChartAxis::kY2},
                          {"Y2AXIS", Cy_ChartAxis::kY2}, {"YAXIS", Cy_ChartAxis::kY}, {"YAxis", Cy_ChartAxis::kX},
                          {"foo", Cy_ChartAxis::kX}, {"", Cy_ChartAxis::kNone}})
        EXPECT_EQ(Cy_ChartAxis::KindOfName(c.name), c.kind) << c.name;

    // Decided when the axis is created in its chart.
    Cy_ObjectPtrT<Cy_Chart> chart = Make<Cy_Chart>();
    Cy_ObjectPtrT<Cy_ChartAxis> axis = Make<Cy_ChartAxis>();
    ASSERT_TRUE(chart && axis);
    // The name has to be in place before the two creation calls, since the kind is taken from it
    // there and not looked up again later.
    axis->SetName("Y2AXIS");
    ASSERT_EQ(axis->RunOnCreate(chart.Get(), nullptr, nullptr, 0), 0);
    EXPECT_EQ(axis->GetChart(), chart.Get());
    ASSERT_EQ(axis->RunOnCreated(), 0);
    EXPECT_EQ(axis->GetKind(), Cy_ChartAxis::kY2);
    // KindOfName would give kX for the new name, but a created axis keeps the kind it has.
    axis->SetName("xaxis");
    EXPECT_EQ(axis->GetKind(), Cy_ChartAxis::kY2);
    axis->Destroy();
}

TEST(ChartAxis, ANewAxisReadsItsInitialValuesAndRows)
{
    Cy_ObjectPtrT<Cy_ChartAxis> axis = Make<Cy_ChartAxis>();
    ASSERT_TRUE(axis);
    struct Case {
        const char* name;
        const char* value;
    };
    // The view's values agree with each other: five categories from viewmin 0 end at viewmax 4.
    // All of this is read from an axis that has not been created in a chart.
    for (const Case& c : {Case{"rulermin", "0"}, {"rulermax", "0"}, {"rulermajorunit", "-1"},
                          {"rulerminorunit", "-1"}, {"viewcount", "5"}, {"viewmax", "4"}, {"viewmin", "0"},
                          {"rulerbasetype", "point"}, {"rulersort", "none"}, {"markdata", "0"}, {"gdidebug", "false"}})
        EXPECT_EQ(Read(*axis, c.name), c.value) << c.name;

    EXPECT_EQ(axis->GetObjStatusMapCount(), 5);
    EXPECT_EQ(axis->GetObjPseudoMapCount(), 6);
    for (const char* name : {"axissize", "titlerotate", "padding", "label", "viewmin", "position", "height",
                             "position2", "positiontype", "positionstep", "onclick", "onrbuttonup", "border"})
        EXPECT_NE(axis->FindObjPropInfo(name), nullptr) << name;
    const _MAP_OBJPROP_INFO* rotate = axis->FindObjPropInfo("titlerotate");
    EXPECT_EQ(rotate->info.designFlag, 2);
    EXPECT_EQ(axis->FindObjPropInfo("padding")->info.flags, 0x28u);
    EXPECT_EQ(axis->FindObjPropInfo("labelfont")->info.typeCode, 8);
    // The text is compared letter for letter, so a change of its wording in the property table
    // fails here.
    EXPECT_STREQ(axis->FindObjPropInfo("markfont")->info.helpText, "Mask Font Property");
    EXPECT_EQ(axis->FindObjPropInfo("positiontype")->info.flags, 0x80u);
    EXPECT_NE(axis->FindObjPropInfo("positiontype")->info.getter.byValue, nullptr);
}

// A null takes away the written value and the note that there was one. The bounds then read 0 and
// the major unit reads -1.
TEST(ChartAxis, RulerBoundsAndUnitsGoBackToAutomaticOnNull)
{
    Cy_ObjectPtrT<Cy_ChartAxis> axis = Make<Cy_ChartAxis>();
    ASSERT_TRUE(axis);
    Cy_Variant null;
    (void)null.SetNULL();
    ASSERT_EQ(axis->SetProperty(Cy_XString("rulermax"), Number(120)), 0);
    EXPECT_EQ(Read(*axis, "rulermax"), "120");
    // The text alone can't tell an unset maximum from a written 0, since both read "0".
    // HasRulerValue is what separates them.
    EXPECT_TRUE(axis->HasRulerValue(Cy_ChartAxis::kRulerMax));
    ASSERT_EQ(axis->SetProperty(Cy_XString("rulermax"), null), 0);
    EXPECT_EQ(Read(*axis, "rulermax"), "0");
    EXPECT_FALSE(axis->HasRulerValue(Cy_ChartAxis::kRulerMax));
    ASSERT_EQ(axis->SetProperty(Cy_XString("rulermajorunit"), Number(25)), 0);
    ASSERT_EQ(axis->SetProperty(Cy_XString("rulermajorunit"), null), 0);
    EXPECT_EQ(Read(*axis, "rulermajorunit"), "-1");
    // The mark reads whole; the value is kept.
    ASSERT_EQ(axis->SetProperty(Cy_XString("markdata"), Number(2.75)), 0);
    // The fraction is cut off, not rounded: rounding 2.75 would read "3".
    EXPECT_EQ(Read(*axis, "markdata"), "2");
    // Unknown keywords store 0.
    ASSERT_EQ(axis->SetProperty(Cy_XString("rulerbasetype"), Cy_Variant(Cy_XString("distance"))), 0);
    EXPECT_EQ(Read(*axis, "rulerbasetype"), "distance");
    // Keywords are matched by case. "Distance" is unknown, yet the write still returns 0, and the
    // property goes to "point" instead of keeping the "distance" written before.
    ASSERT_EQ(axis->SetProperty(Cy_XString("rulerbasetype"), Cy_Variant(Cy_XString("Distance"))), 0);
    EXPECT_EQ(Read(*axis, "rulerbasetype"), "point");
}

TEST(ChartAxis, TheChartHearsOfEachRealChangeOnce)
{
    Cy_ObjectPtrT<Cy_Chart> chart = Make<Cy_Chart>();
    Cy_ObjectPtrT<Cy_ChartAxis> axis = Make<Cy_ChartAxis>();
    ASSERT_TRUE(chart && axis);
    axis->SetName("yaxis");
    ASSERT_EQ(axis->RunOnCreate(chart.Get(), nullptr, nullptr, 0), 0);
    ASSERT_EQ(axis->RunOnCreated(), 0);
    Cy_Variant event;
    // The value read into event is not used afterwards. The read comes before onupdateaxis is
    // first dereferenced below, so keep this order.
    ASSERT_EQ(chart->GetProperty(Cy_XString("onupdateaxis"), event), 0);
    Cy_ObjectPtrT<UpdateLog> log(new UpdateLog);
    chart->onupdateaxis->AddHandler(log.Get(), CyEventHandler(&UpdateLog::Handle));

    ASSERT_EQ(axis->SetProperty(Cy_XString("titletext"), Cy_Variant(Cy_XString("Sales"))), 0);
    // The same text again is not a change: the write succeeds, but the expected list has one
    // titletext entry only.
    ASSERT_EQ(axis->SetProperty(Cy_XString("titletext"), Cy_Variant(Cy_XString("Sales"))), 0);
    ASSERT_EQ(axis->SetProperty(Cy_XString("viewmax"), Cy_Variant(int32_t(9))), 0);
    // With enableevent off the chart reports nothing. The next write, from 9 to 3, still returns 0
    // but leaves no entry.
    ASSERT_EQ(chart->SetProperty(Cy_XString("enableevent"), Cy_Variant(false)), 0);
    ASSERT_EQ(axis->SetProperty(Cy_XString("viewmax"), Cy_Variant(int32_t(3))), 0);
    // The first old value is empty because titletext had not been set, and the 4 is viewmax's
    // initial value.
    const std::vector<std::string> expected = {"titletext:>Sales:", "viewmax:4>9:"};
    EXPECT_EQ(log->heard, expected);
    // The handler is taken off while log and chart are both alive, so the event is not left with a
    // handler on an object that is gone.
    chart->onupdateaxis->RemoveHandler(log.Get(), CyEventHandler(&UpdateLog::Handle));
    axis->Destroy();
}

// A mark label's colour: its own, else the labels', else the axis's,
// else the chart's.
TEST(ChartAxis, MarkColourFallsBackToTheChart)
{
    Cy_ObjectPtrT<Cy_Chart> chart = Make<Cy_Chart>();
    Cy_ObjectPtrT<Cy_ChartAxis> axis = Make<Cy_ChartAxis>();
    ASSERT_TRUE(chart && axis);
    // RunOnCreated is not called here: the link to the chart that RunOnCreate makes is enough for
    // the fallback.
    ASSERT_EQ(axis->RunOnCreate(chart.Get(), nullptr, nullptr, 0), 0);
    // A missing colour gives -1, which can't be mistaken for a colour whose red is 0.
    auto red = [](const Cy_Color* c) { return c ? int(c->GetColorref().r) : -1; };
    struct Step {
        Cy_Object* target;
        const char* property;
        const char* colour;
        int expectedRed;
    };
    // The steps run from the weakest source to the strongest, and earlier colours stay set. Each
    // step so proves that its property wins over all those before it; in the reverse order
    // markcolor would hide the rest.
    const Step steps[] = {{chart.Get(), "color", "#100000", 0x10},
                          {axis.Get(), "color", "#200000", 0x20},
                          {axis.Get(), "labelcolor", "#300000", 0x30},
                          {axis.Get(), "markcolor", "#400000", 0x40}};
    AxisStyleSet none;
    // With no colour set anywhere, resolving still succeeds and leaves markcolor null, so a caller
    // has to allow for a null colour.
    ASSERT_EQ(ResolveAxisStyles(*axis, &none), 1);
    EXPECT_EQ(none.markcolor, nullptr);
    ReleaseAxisStyles(none);
    for (const Step& s : steps) {
        ASSERT_EQ(s.target->SetProperty(Cy_XString(s.property), Cy_Variant(Cy_XString(s.colour))), 0) << s.property;
        AxisStyleSet set;
        ASSERT_EQ(ResolveAxisStyles(*axis, &set), 1);
        EXPECT_EQ(red(set.markcolor.Get()), s.expectedRed) << s.property;
        // Each resolved set is released once its values have been read, which also clears its
        // pointers, as the next check shows.
        ReleaseAxisStyles(set);
        EXPECT_EQ(set.markcolor, nullptr);
    }
    EXPECT_EQ(ResolveAxisStyles(*axis, nullptr), 0);
    axis->Destroy();
}
