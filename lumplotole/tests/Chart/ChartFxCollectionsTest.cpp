// The collection pairs of the ChartFX component on a form, over the tests'
// chart control: the argument counts each pair takes, the items read and
// written through the collection's "Item", and what a pair answers when
// the control is missing, lacks the collection, answers something that is
// no object, or fails.
#include "tests/Support/ChartScene.h"

#include "lumcore/PlatformLib/AppServices/Cy_DesignMode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace chart_test;

namespace {

constexpr int32_t kWrongCount = int32_t(0x8500012bu);
constexpr const char* kChartElement = R"(<ChartFX id="chart" left="10" top="10" width="120" height="80"/>)";

Cy_Variant Text(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

std::string TextOf(const Cy_Variant& value)
{
    const Cy_XString text = value.Deref().ToString();
    return text.GetString() ? text.GetString() : "";
}

class ChartFxCollections : public ChartScene {
protected:
    void TearDown() override
    {
        Cy_DesignMode::Clear();
        ChartScene::TearDown();
    }
};

}  // namespace

TEST_F(ChartFxCollections, EachPairTakesItsIndexesAndForASetterTheValue)
{
    Build(kChartElement);
    Cy_ChartFX* chart = Chart("chart");
    ASSERT_NE(chart, nullptr);
    ASSERT_NE(ChartControlOf(chart), nullptr);
    struct Row {
        const char* method;
        std::vector<Cy_Variant> args;
        int32_t answer;
    };
    const Row rows[] = {
        {"get_Axis", {}, kWrongCount},
        {"set_Axis", {Cy_Variant(1)}, kWrongCount},
        {"get_Axis", {Cy_Variant(1), Cy_Variant(2)}, kWrongCount},
        {"set_Axis", {Cy_Variant(1), Cy_Variant(2), Text("v")}, kWrongCount},
        {"get_Axis", {Cy_Variant(1)}, 0},
        {"set_Axis", {Cy_Variant(1), Text("v")}, 0},
        {"get_Value", {Cy_Variant(1)}, kWrongCount},
        {"set_Value", {Cy_Variant(1), Text("v")}, kWrongCount},
        {"get_Value", {Cy_Variant(1), Cy_Variant(2), Cy_Variant(3)}, kWrongCount},
        {"get_Value", {Cy_Variant(1), Cy_Variant(2)}, 0},
        {"set_IniValue", {Cy_Variant(1), Cy_Variant(2), Text("v")}, 0},
        {"get_XValue", {Cy_Variant(1), Cy_Variant(2)}, 0},
        // "Point" takes its point with or without a series.
        {"get_Point", {}, kWrongCount},
        {"get_Point", {Cy_Variant(3)}, 0},
        {"get_Point", {Cy_Variant(1), Cy_Variant(3)}, 0},
        {"get_Point", {Cy_Variant(1), Cy_Variant(2), Cy_Variant(3)}, kWrongCount},
        {"set_Point", {Text("v")}, kWrongCount},
        {"set_Point", {Cy_Variant(3), Text("v")}, 0},
        {"set_Point", {Cy_Variant(1), Cy_Variant(3), Text("v")}, 0},
        {"set_Point", {Cy_Variant(1), Cy_Variant(2), Cy_Variant(3), Text("v")}, kWrongCount},
    };
    for (const Row& row : rows) {
        Cy_Variant result;
        EXPECT_EQ(chart->CallMethod(Cy_XString(row.method), row.args.data(), int(row.args.size()), result),
                  row.answer)
            << row.method << " with " << row.args.size();
    }
}

// What a pair reads and writes is the collection's item of those indexes.
TEST_F(ChartFxCollections, TheItemsOfTheControlsCollectionsAreReadAndWritten)
{
    Build(kChartElement, "function read(s, p) { return chart.get_Value(s, p); }");
    Cy_ChartFX* chart = Chart("chart");
    ChartFxTestControl* control = ChartControlOf(chart);
    ASSERT_NE(control, nullptr);
    control->Collection(u"Value").values[{1, 2}] = u"42";

    Cy_Variant result;
    EXPECT_EQ(Method(chart, "get_Value", {Cy_Variant(1), Cy_Variant(2)}, result), 0);
    EXPECT_EQ(TextOf(result), "42");
    EXPECT_EQ(Call("read", {Cy_Variant(1), Cy_Variant(2)}), "42");
    EXPECT_EQ(control->Collection(u"Value").calls, (std::vector<std::string> {"get(1,2)", "get(1,2)"}));

    EXPECT_EQ(Method(chart, "set_Axis", {Cy_Variant(0), Text("left")}, result), 0);
    EXPECT_EQ(control->Collection(u"Axis").values[std::vector<int32_t> {0}], u"left");
    EXPECT_EQ(control->Collection(u"Axis").calls, (std::vector<std::string> {"put(0)=left"}));

    EXPECT_EQ(Method(chart, "set_Point", {Cy_Variant(1), Cy_Variant(3), Text("p")}, result), 0);
    EXPECT_EQ((control->Collection(u"Point").values[std::vector<int32_t> {1, 3}]), u"p");
    EXPECT_EQ(Method(chart, "get_Point", {Cy_Variant(1), Cy_Variant(3)}, result), 0);
    EXPECT_EQ(TextOf(result), "p");
    // A point alone: the series the control is not given is left out.
    EXPECT_EQ(Method(chart, "set_Point", {Cy_Variant(4), Text("q")}, result), 0);
    EXPECT_EQ(control->Collection(u"Point").calls.back(), "put(4)=q");
    // Every other collection kept to itself.
    for (const char16_t* name : chartfx_test::kCollectionNames)
        if (std::u16string(name) != u"Value" && std::u16string(name) != u"Axis" && std::u16string(name) != u"Point")
            EXPECT_TRUE(control->Collection(name).calls.empty()) << Cy_XString(name).GetString();
}

// Without the control a getter leaves its result as it was.
TEST_F(ChartFxCollections, WithoutTheControlEveryPairAnswersMinusOne)
{
    WithoutChartControl();
    Build(kChartElement);
    Cy_ChartFX* chart = Chart("chart");
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->m_bCreated, 0);
    Cy_Variant result = Text("kept");
    EXPECT_EQ(Method(chart, "get_Value", {Cy_Variant(1), Cy_Variant(2)}, result), -1);
    EXPECT_EQ(TextOf(result), "kept");
    EXPECT_EQ(Method(chart, "set_Axis", {Cy_Variant(0), Text("left")}, result), -1);
    // The count is checked first.
    EXPECT_EQ(Method(chart, "get_Axis", {}, result), kWrongCount);
    // An inert chart is no error of the form's.
    EXPECT_TRUE(Global().errors.empty());
}

// A control whose type information has no such collection, a collection
// that answers a number, and a collection whose "Item" fails: the first
// two answer -1 and call nothing, the third answers the control's code.
TEST_F(ChartFxCollections, ACollectionThatIsNoObjectOrFailsAnswersWithoutAResult)
{
    Build(kChartElement);
    Cy_ChartFX* chart = Chart("chart");
    ChartFxTestControl* control = ChartControlOf(chart);
    ASSERT_NE(control, nullptr);

    control->plainCollections.insert(u"Axis");
    Cy_Variant result = Text("kept");
    EXPECT_EQ(Method(chart, "get_Axis", {Cy_Variant(0)}, result), -1);
    EXPECT_EQ(TextOf(result), "kept");
    EXPECT_TRUE(control->Collection(u"Axis").calls.empty());

    control->Collection(u"Titles").itemFailure = HRESULT(0x80040205u);
    EXPECT_EQ(Method(chart, "get_Titles", {Cy_Variant(0)}, result), int32_t(0x80040205u));
    EXPECT_EQ(TextOf(result), "kept");
    EXPECT_EQ(Method(chart, "set_Titles", {Cy_Variant(0), Text("t")}, result), int32_t(0x80040205u));
    EXPECT_EQ(control->Collection(u"Titles").calls, (std::vector<std::string> {"get(0)", "put(0)=t"}));

    // A collection that throws inside its call: the exception stays with
    // the control, the pair answers -1.
    control->Collection(u"Legend").itemThrows = true;
    EXPECT_EQ(Method(chart, "get_Legend", {Cy_Variant(0)}, result), -1);
    EXPECT_EQ(Method(chart, "set_Legend", {Cy_Variant(0), Text("l")}, result), -1);
    EXPECT_EQ(TextOf(result), "kept");

}

// Another control under the chart (made at once in design mode): its type
// information knows no "Axis", so no call is made.
TEST_F(ChartFxCollections, AControlWithoutTheCollectionAnswersMinusOne)
{
    Cy_DesignMode::Set(1);
    Build(kChartElement);
    Cy_ChartFX* chart = Chart("chart");
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->set_progid(Text("AxTest.Windowless")), 0);
    ASSERT_EQ(chart->m_bCreated, 1);
    ASSERT_NE(ControlOf(chart), nullptr);
    EXPECT_EQ(ControlOf(chart)->kind, ax_test::SiteKind::Windowless);
    const size_t calls = ControlOf(chart)->log.size();
    Cy_Variant result = Text("kept");
    EXPECT_EQ(Method(chart, "get_Axis", {Cy_Variant(0)}, result), -1);
    EXPECT_EQ(Method(chart, "set_Value", {Cy_Variant(1), Cy_Variant(2), Text("v")}, result), -1);
    EXPECT_EQ(TextOf(result), "kept");
    EXPECT_EQ(ControlOf(chart)->log.size(), calls);
    Cy_DesignMode::Clear();
}
