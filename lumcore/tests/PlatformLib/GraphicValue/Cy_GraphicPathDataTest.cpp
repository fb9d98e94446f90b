// Graphic path data: the path text reader and writer, the segment list and
// its script members, the script classes' registration, and the flattening
// into painter paths.
#include "lumpaint/PlatformLib/GraphicValue/Cy_GraphicPathData.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumpaint/PlatformLib/Geometry/Cy_PainterPath.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using DataPtr = Cy_GraphicPathDataPtr;
using SegmentPtr = Cy_GraphicPathSegmentPtr;

constexpr int32_t kWrongArgCount = int32_t(0x8500012b);
constexpr int32_t kWrongClass = 0x05000001;
constexpr int32_t kInvalidValue = 0x05000003;
constexpr int32_t kNotGiven = 0x7fffffff;

std::string Text(const DataPtr& data)
{
    return std::string(data->GetValue().GetString());
}

int32_t Call(Cy_Object* object, const char* name, std::vector<Cy_Variant> args, Cy_Variant& result)
{
    return object->CallMethod(Cy_XString(name), args.data(), int(args.size()), result);
}

Cy_Variant Obj(Cy_Object* object)
{
    Cy_Variant v;
    v.SetObject(object, 0);
    return v;
}

// A stand-in for the script Point value: the path methods know a Point by
// its type name and read its x and y properties.
class PointDouble : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    PointDouble(int px, int py) : x(px), y(py) {}
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override
    {
        out.Set(int32_t(name.Compare("x") == 0 ? x : y));
        return 0;
    }
    int x, y;
};
CY_IMPLEMENT_TYPE(PointDouble, Cy_Object, "Point")

}  // namespace

TEST(Cy_GraphicPathDataTest, PathTextReadAndWrittenBack)
{
    struct Case {
        const char* text;
        int32_t result;
        const char* written;
    };
    const Case cases[] = {
        {"M10,20L30 40Z", 0, "M 10.0 20.0 L 30.0 40.0 Z"},
        {"m-1-2", 0, "m -1.0 -2.0"},
        {"M 10", -1, ""},
        {"M 1 2 L 3", -1, ""},  // segments read before the failure go too
        {"Z", 0, "Z"},
        {"10 20", 0, ""},
        {"", 0, ""},
        {" \t ", 0, ""},
        {"L 1 2 3 4", 0, "L 1.0 2.0 L 3.0 4.0"},
        {"M 1 2 3 4", 0, "M 1.0 2.0 M 3.0 4.0"},
        {"M 0 0 X 5 5", 0, "M 0.0 0.0 M 5.0 5.0"},
        {"A 5 5 0 1 0 10 10", 0, "A 5.0 5.0 0.0 1 0 10.0 10.0"},
        {"a 5 5 30 2 0 10 10", 0, "a 5.0 5.0 30.0 1 0 10.0 10.0"},
        {"C1 2 3 4 5 6S7 8 9 10Q1 2 3 4T5 6H7V8", 0,
         "C 1.0 2.0 3.0 4.0 5.0 6.0 S 7.0 8.0 9.0 10.0 Q 1.0 2.0 3.0 4.0 T 5.0 6.0 H 7.0 V 8.0"},
        {"h-5v-6", 0, "h -5.0 v -6.0"},
        {"M 0.25 1.75", 0, "M 0.2 1.8"},
        {"1e5", 0, ""},           // '1', 'e', '5': no command at all
        // A token that is no number reads as NaN and is written as 0.0, and
        // a number beyond single precision as the largest single, so that
        // what is written always reads back.
        {"M 1e5 2", 0, "M 1.0 0.0 M 5.0 2.0"},
        {"M 1000000000000000000000000000000000000000 -1000000000000000000000000000000000000000", 0,
         "M 340282346638528859811704183484516925440.0 -340282346638528859811704183484516925440.0"},
        // A number after a close repeats nothing: it is skipped.
        {"Z 5", 0, "Z"},
        {"z 1 2 L 3 4", 0, "z L 3.0 4.0"},
        {"M1 2Z3 4 5", 0, "M 1.0 2.0 Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DataPtr data(new Cy_GraphicPathData);
        data->LineTo(9, 9, 1);  // replaced by every load
        EXPECT_EQ(data->Load(Cy_XString(c.text), Cy_XString()), c.result);
        EXPECT_EQ(Text(data), c.written);
        Cy_XString saved;
        EXPECT_EQ(data->Save(saved, Cy_XString()), 0);
        EXPECT_STREQ(saved.GetString(), c.written);

        // What was written reads back to the same text.
        DataPtr again(new Cy_GraphicPathData);
        again->SetValue(data->GetValue());
        EXPECT_EQ(Text(again), c.written);
    }
}

TEST(Cy_GraphicPathDataTest, ParsedSegmentFields)
{
    DataPtr data(new Cy_GraphicPathData);
    ASSERT_EQ(data->Load(Cy_XString("m-1-2 A 5 6 7 1 0 10 11 H 3"), Cy_XString()), 0);
    ASSERT_EQ(data->Count(), 3);
    SegmentPtr m = data->GetSegment(0);
    EXPECT_EQ(m->GetType(), 'm');
    EXPECT_EQ(m->GetRelative(), 1);
    EXPECT_EQ(m->GetX(), -1);
    EXPECT_EQ(m->GetY(), -2);
    SegmentPtr a = data->GetSegment(1);
    EXPECT_EQ(a->GetRelative(), 0);
    EXPECT_EQ(a->GetRx(), 5);
    EXPECT_EQ(a->GetRy(), 6);
    EXPECT_EQ(a->GetAngle(), 7);
    EXPECT_EQ(a->GetLargeArcFlag(), 1);
    EXPECT_EQ(a->GetSweepFlag(), 0);
    EXPECT_EQ(a->GetX(), 10);
    EXPECT_EQ(a->GetY(), 11);
    EXPECT_EQ(data->GetSegment(2)->GetY(), 0);
    EXPECT_EQ(data->GetSegment(3).Get(), nullptr);
    EXPECT_EQ(data->GetSegment(-1).Get(), nullptr);
}

TEST(Cy_GraphicPathDataTest, SegmentList)
{
    DataPtr data(new Cy_GraphicPathData);
    SegmentPtr first(new Cy_GraphicPathSegment);
    SegmentPtr second(new Cy_GraphicPathSegment);
    EXPECT_EQ(data->Count(), 0);
    EXPECT_EQ(data->DeleteSegment(0, 3), 3);  // nothing to remove
    EXPECT_EQ(data->AppendSegment(first), 0);
    EXPECT_EQ(data->InsertSegment(0, second), 0);
    EXPECT_EQ(data->InsertSegment(99, first), 2);
    EXPECT_EQ(data->InsertSegment(-1, first), -1);
    EXPECT_EQ(data->Count(), 3);
    EXPECT_EQ(data->GetSegment(0).Get(), second.Get());  // shared, not copied

    EXPECT_EQ(data->ReplaceSegment(3, second), 1);
    EXPECT_EQ(data->ReplaceSegment(-1, second), 1);
    EXPECT_EQ(data->ReplaceSegment(1, second), 0);
    EXPECT_EQ(data->GetSegment(1).Get(), second.Get());

    EXPECT_EQ(data->DeleteSegment(1, 10), 0);  // cut at the end
    EXPECT_EQ(data->Count(), 1);
    EXPECT_EQ(data->DeleteSegment(5, 2), 2);
    data->Clear();
    EXPECT_EQ(data->Count(), 0);

    // The builders: lower case and relative when bAbs is 0; a close is "z".
    EXPECT_EQ(data->MoveTo(1, 2, 0), 0);
    EXPECT_EQ(data->LineTo(3, 4, 1), 1);
    data->HorizontalLineTo(5, 1);
    data->VerticalLineTo(6, 0);
    data->CurveTo(1, 2, 3, 4, 5, 6, 1);
    data->ArcTo(7, 8, 9, 1, 1, 10, 11, 0);
    EXPECT_EQ(data->ClosePath(), 6);
    EXPECT_EQ(Text(data), "m 1.0 2.0 L 3.0 4.0 H 5.0 v 6.0 C 1.0 2.0 3.0 4.0 5.0 6.0 a 7.0 8.0 9.0 1 1 10.0 11.0 z");
    EXPECT_EQ(data->GetSegment(6)->GetRelative(), 0);
    EXPECT_EQ(data->GetSegment(0)->GetRelative(), 1);
}

TEST(Cy_GraphicPathDataTest, SegmentProperties)
{
    SegmentPtr s(new Cy_GraphicPathSegment);
    Cy_Variant v;
    ASSERT_EQ(s->GetProperty(Cy_XString("type"), v), 0);
    EXPECT_STREQ(v.ToString().GetString(), "");

    // Numbers are kept in single precision.
    ASSERT_EQ(s->SetProperty(Cy_XString("x"), Cy_Variant(0.1)), 0);
    ASSERT_EQ(s->GetProperty(Cy_XString("x"), v), 0);
    EXPECT_EQ(v.ToDouble(), double(0.1f));
    EXPECT_NEAR(v.ToDouble(), 0.100000001490116, 1e-15);
    for (const char* name : {"y", "rx", "ry", "cx1", "cy1", "cx2", "cy2", "angle"}) {
        ASSERT_EQ(s->SetProperty(Cy_XString(name), Cy_Variant(1.5)), 0) << name;
        ASSERT_EQ(s->GetProperty(Cy_XString(name), v), 0) << name;
        EXPECT_EQ(v.ToDouble(), 1.5) << name;
    }
    ASSERT_EQ(s->SetProperty(Cy_XString("largearcflag"), Cy_Variant(int32_t(7))), 0);
    EXPECT_EQ(s->GetLargeArcFlag(), 1);
    ASSERT_EQ(s->GetProperty(Cy_XString("sweepflag"), v), 0);
    EXPECT_EQ(v.ToBoolean(), 0);

    struct TypeCase {
        const char* text;
        int32_t code;
        char type;
        int32_t relative;
    };
    const TypeCase types[] = {
        {"Q", 0, 'Q', 0}, {"q", 0, 'q', 1}, {"Z", 0, 'Z', 0}, {"T", kInvalidValue, 'Z', 0},
        {"", kInvalidValue, 'Z', 0}, {"MM", kInvalidValue, 'Z', 0}, {"x", kInvalidValue, 'Z', 0},
        {"a", 0, 'a', 1},
    };
    for (const TypeCase& c : types) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(s->SetProperty(Cy_XString("type"), Cy_Variant(Cy_XString(c.text))), c.code);
        EXPECT_EQ(s->GetType(), c.type);
        EXPECT_EQ(s->GetRelative(), c.relative);
    }
    ASSERT_EQ(s->GetProperty(Cy_XString("type"), v), 0);
    EXPECT_STREQ(v.ToString().GetString(), "a");

    s->Clear();
    EXPECT_EQ(s->GetType(), 0);
    EXPECT_EQ(s->GetX(), 0);
    EXPECT_EQ(s->GetLargeArcFlag(), 0);
}

TEST(Cy_GraphicPathDataTest, ScriptMethodResultsAndCodes)
{
    DataPtr data(new Cy_GraphicPathData);
    SegmentPtr segment(new Cy_GraphicPathSegment);
    Cy_ObjectPtr point(new PointDouble(3, 4));
    Cy_ObjectPtr notSegment(new Cy_GraphicPathData);
    struct Case {
        const char* method;
        std::vector<Cy_Variant> args;
        int32_t code;
        int32_t result;  // as an integer (Booleans 1 and 0)
    };
    const Case cases[] = {
        {"getCount", {}, 0, 0},
        {"appendSegment", {}, kNotGiven, -1},
        {"appendSegment", {Obj(notSegment.Get())}, kWrongArgCount, -1},
        {"appendSegment", {Obj(segment.Get())}, 0, 0},
        {"insertSegment", {Cy_Variant(int32_t(0))}, kWrongArgCount, -1},
        {"insertSegment", {Cy_Variant(int32_t(0)), Cy_Variant(int32_t(5))}, kWrongClass, -1},
        {"insertSegment", {Cy_Variant(int32_t(7)), Obj(segment.Get())}, 0, 1},
        {"replaceSegment", {Cy_Variant(int32_t(0))}, kWrongArgCount, 1},
        {"replaceSegment", {Cy_Variant(int32_t(0)), Obj(point.Get())}, kWrongClass, 1},
        {"replaceSegment", {Cy_Variant(int32_t(9)), Obj(segment.Get())}, 0, 1},
        {"replaceSegment", {Cy_Variant(int32_t(1)), Obj(segment.Get())}, 0, 0},
        {"moveTo", {}, kWrongArgCount, -1},
        {"moveTo", {Obj(point.Get())}, 0, 2},
        {"moveTo", {Cy_Variant(1.25), Cy_Variant(2.0), Cy_Variant(false)}, 0, 3},
        {"lineTo", {Cy_Variant(int32_t(5))}, kNotGiven, 4},
        {"lineTo", {Obj(point.Get()), Cy_Variant(false)}, 0, 5},
        {"horizontalLineTo", {}, kWrongArgCount, -1},
        {"horizontalLineTo", {Cy_Variant(int32_t(8))}, 0, 6},
        {"verticalLineTo", {Cy_Variant(int32_t(9)), Cy_Variant(false)}, 0, 7},
        {"curveTo", {Obj(point.Get()), Obj(point.Get())}, kWrongArgCount, -1},
        {"curveTo", {Obj(point.Get()), Obj(point.Get()), Obj(point.Get())}, 0, 8},
        {"curveTo", {Cy_Variant(int32_t(1)), Cy_Variant(int32_t(2)), Cy_Variant(int32_t(3))}, kNotGiven, 9},
        {"curveTo",
         {Cy_Variant(int32_t(1)), Cy_Variant(int32_t(2)), Cy_Variant(int32_t(3)), Cy_Variant(int32_t(4)),
          Cy_Variant(int32_t(5)), Cy_Variant(int32_t(6)), Cy_Variant(false)},
         0, 10},
        {"arcTo",
         {Cy_Variant(int32_t(1)), Cy_Variant(int32_t(2)), Cy_Variant(int32_t(3)), Cy_Variant(true),
          Cy_Variant(false)},
         kWrongArgCount, -1},
        {"arcTo",
         {Cy_Variant(int32_t(5)), Cy_Variant(int32_t(5)), Cy_Variant(int32_t(0)), Cy_Variant(true),
          Cy_Variant(false), Obj(point.Get())},
         0, 11},
        {"arcTo",
         {Cy_Variant(int32_t(5)), Cy_Variant(int32_t(5)), Cy_Variant(int32_t(0)), Cy_Variant(false),
          Cy_Variant(true), Cy_Variant(int32_t(20)), Cy_Variant(int32_t(30)), Cy_Variant(false)},
         0, 12},
        {"closePath", {}, 0, 13},
        {"getCount", {}, 0, 14},
        {"deleteSegment", {}, kWrongArgCount, 0},
        {"deleteSegment", {Cy_Variant(int32_t(13))}, 0, 0},
        {"deleteSegment", {Cy_Variant(int32_t(20)), Cy_Variant(int32_t(4))}, 0, 4},
        {"getSegment", {}, kWrongArgCount, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " with " + std::to_string(c.args.size()));
        Cy_Variant result;
        EXPECT_EQ(Call(data.Get(), c.method, c.args, result), c.code);
        EXPECT_EQ(result.ToInt32(), c.result);
    }
    EXPECT_EQ(Text(data),
              "M 3.0 4.0 m 1.2 2.0 L 0.0 0.0 l 3.0 4.0 H 8.0 v 9.0 C 3.0 4.0 3.0 4.0 3.0 4.0 "
              "C 0.0 0.0 0.0 0.0 0.0 0.0 c 1.0 2.0 3.0 4.0 5.0 6.0 A 5.0 5.0 0.0 1 0 3.0 4.0 "
              "a 5.0 5.0 0.0 0 1 20.0 30.0");

    Cy_Variant result;
    ASSERT_EQ(Call(data.Get(), "getSegment", {Cy_Variant(int32_t(0))}, result), 0);
    EXPECT_EQ(result.ToObject(), segment.Get());
    ASSERT_EQ(Call(data.Get(), "getSegment", {Cy_Variant(int32_t(50))}, result), 0);
    EXPECT_TRUE(result.IsNull());
    ASSERT_EQ(Call(data.Get(), "clear", {}, result), 0);
    EXPECT_EQ(result.ToInt32(), 13);
    EXPECT_EQ(data->Count(), 0);
}

TEST(Cy_GraphicPathDataTest, ScriptClassesRegistered)
{
    Cy_ObjectPtrT<Cy_PlatformGlobal> global(new Cy_PlatformGlobal);
    ASSERT_EQ(global->InitClassRegistry(), 0);
    Cy_ClassObjectBase* dataClass = global->GetClassObjectManager().Find("GraphicPathData");
    Cy_ClassObjectBase* segmentClass = global->GetClassObjectManager().Find("GraphicPathSegment");
    ASSERT_EQ(dataClass, Cy_GraphicPathData::GetClassObject());
    ASSERT_EQ(segmentClass, Cy_GraphicPathSegment::GetClassObject());

    Cy_ObjectPtr data(dataClass->CreateInstanceObject());
    Cy_ObjectPtr segment(segmentClass->CreateInstanceObject());
    ASSERT_TRUE(data && segment);
    EXPECT_EQ(data->GetClassObjectBase(), dataClass);
    EXPECT_EQ(segment->GetClassObjectBase(), segmentClass);
    EXPECT_TRUE(segment->IsInstanceOf(Cy_GraphicPathSegment::_TypeCode()));
    EXPECT_STREQ(data->GetTypeName(), dataClass->GetClassName());
    EXPECT_NE(data->FindObjMethodInfo("arcTo"), nullptr);
    EXPECT_NE(segment->FindObjPropInfo("sweepflag"), nullptr);

    // A clone of a class object is a class object of the same kind.
    Cy_ClassObjectBasePtr clone(segmentClass->GetCloneObj());
    ASSERT_TRUE(clone);
    EXPECT_STREQ(clone->GetClassName(), segmentClass->GetClassName());
    Cy_ObjectPtr made(clone->CreateInstanceObject());
    EXPECT_TRUE(made->IsInstanceOf(Cy_GraphicPathSegment::_TypeCode()));
    global->Close();
}

namespace {

struct PathCase {
    const char* text;
    std::vector<int32_t> kinds;
    std::vector<int> counts;
};

std::vector<Cy_PainterPath*> Paths(const Cy_ObjectArray& array)
{
    std::vector<Cy_PainterPath*> out;
    for (int i = 0; i < array.GetCount(); ++i)
        out.push_back(static_cast<Cy_PainterPath*>(array.GetAt(i)));
    return out;
}

}  // namespace

TEST(Cy_GraphicPathDataTest, PainterPathsOnePerSubPath)
{
    const int32_t open = Cy_PainterPath::kOpen;
    const int32_t closed = Cy_PainterPath::kClosed;
    const PathCase cases[] = {
        {"M 0 0 L 10 0 Z L 0 10", {closed, open}, {2, 2}},
        {"M 0 0 M 5 5 L 6 6", {open}, {2}},
        {"M 1 1 Z Z M 2 2", {}, {}},
        {"L 1 1 L 2 2 M 0 0 H 5 V 5 Z", {open, closed}, {3, 3}},
        {"M 0 0 C 0 30 30 30 30 0", {open}, {102}},
        {"M 0 0 Q 50 100 100 0 T 200 0", {open}, {204}},
        {"M 0 0 A 10 10 0 0 1 20 0", {open}, {38}},
        {"M 0 0 A 0.5 10 0 0 1 20 0 L 30 0", {open}, {3}},
        {"M 1 1 L 1 1 L 1 1 z", {closed}, {3}},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.text);
        DataPtr data(new Cy_GraphicPathData);
        ASSERT_EQ(data->Load(Cy_XString(c.text), Cy_XString()), 0);
        const Cy_ObjectArray array = GetPainterPath(data.Get());
        const auto paths = Paths(array);
        ASSERT_EQ(paths.size(), c.kinds.size());
        for (size_t i = 0; i < paths.size(); ++i) {
            EXPECT_EQ(paths[i]->GetKind(), c.kinds[i]) << i;
            EXPECT_EQ(paths[i]->GetCount(), c.counts[i]) << i;
        }
    }
    EXPECT_EQ(GetPainterPath(nullptr).Get(), nullptr);
    DataPtr empty(new Cy_GraphicPathData);
    EXPECT_EQ(GetPainterPath(empty.Get()).Get(), nullptr);
}

TEST(Cy_GraphicPathDataTest, PainterPathPoints)
{
    DataPtr data(new Cy_GraphicPathData);
    // After a close the next figure starts at the last end point.
    ASSERT_EQ(data->Load(Cy_XString("M 0 0 L 10 0 Z L 0 10"), Cy_XString()), 0);
    Cy_ObjectArray array = GetPainterPath(data.Get());
    auto paths = Paths(array);
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[1]->GetPoint(0), Cy_PointF(10, 0));
    EXPECT_EQ(paths[1]->GetPoint(1), Cy_PointF(0, 10));

    // Relative commands add the current point; H and V keep the other axis.
    ASSERT_EQ(data->Load(Cy_XString("m 10 10 l 5 0 h 5 v 5 m 1 1 l 1 1"), Cy_XString()), 0);
    array = GetPainterPath(data.Get());
    paths = Paths(array);
    ASSERT_EQ(paths.size(), 2u);
    ASSERT_EQ(paths[0]->GetCount(), 4);
    EXPECT_EQ(paths[0]->GetPoint(0), Cy_PointF(10, 10));
    EXPECT_EQ(paths[0]->GetPoint(1), Cy_PointF(15, 10));
    EXPECT_EQ(paths[0]->GetPoint(2), Cy_PointF(20, 10));
    EXPECT_EQ(paths[0]->GetPoint(3), Cy_PointF(20, 15));
    EXPECT_EQ(paths[1]->GetPoint(0), Cy_PointF(21, 16));
    EXPECT_EQ(paths[1]->GetPoint(1), Cy_PointF(22, 17));

    // T reflects the control point of the curve before it; S is a quadratic
    // curve through its control point; relative curves offset every point.
    struct Mid {
        const char* text;
        int index;
        Cy_PointF expected;
    };
    const Mid mids[] = {
        {"M 0 0 Q 50 100 100 0 T 200 0", 102 + 50, {150, -50}},
        {"M 0 0 L 100 0 T 200 0", 2 + 50, {125, 0}},  // control at the current point
        {"M 0 0 S 50 100 100 0", 50, {50, 50}},
        {"M 100 100 q 50 100 100 0", 50, {150, 150}},
        {"M 0 0 c 0 30 30 30 30 0", 50, {15, 22.5}},
    };
    for (const Mid& m : mids) {
        SCOPED_TRACE(m.text);
        ASSERT_EQ(data->Load(Cy_XString(m.text), Cy_XString()), 0);
        array = GetPainterPath(data.Get());
        paths = Paths(array);
        ASSERT_EQ(paths.size(), 1u);
        ASSERT_GT(paths[0]->GetCount(), m.index);
        EXPECT_NEAR(paths[0]->GetPoint(m.index).x, m.expected.x, 1e-4);
        EXPECT_NEAR(paths[0]->GetPoint(m.index).y, m.expected.y, 1e-4);
    }
}
