// The chart serialisers: the chart's parts as contents with their whole
// subtrees and no text; a series added with $addSeries and a series set
// written as its children, over the chart library's real rows.
#include "lumemit/serialize/components/ChartSerializers.h"

#include "lumemit/tests/serialize/components/ComponentsTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace ChartSerializersTest {

using namespace lumemit;

const char kChartCreate[] = "obj = new Chart(\"chart00\", \"absolute\", \"0\", \"0\", \"300\", \"200\", null, null, this);\n";

class EmitChartSerializers : public ComponentsTestSupport::ComponentClasses {};

}  // namespace ChartSerializersTest

using namespace ChartSerializersTest;

TEST_F(EmitChartSerializers, ChartPartsAreItsContents)
{
    const std::string open = "<Chart id=\"chart00\" left=\"0\" top=\"0\" width=\"300\" height=\"200\">";
    EXPECT_EQ(Run<CSerializeChart>(open + "<ChartTitle text=\"Sales\">Sales</ChartTitle><ChartAxis id=\"x\">"
                                          "<ChartAxisLabel font=\"9\"/></ChartAxis></Chart>")
                  .main,
              std::string(kChartCreate) +
                  "obj._setContents(\"<ChartTitle text=\\\"Sales\\\"/><ChartAxis id=\\\"x\\\"><ChartAxisLabel "
                  "font=\\\"9\\\"/></ChartAxis>\");\nthis.addChild(obj.name, obj);\n");
    EXPECT_EQ(Run<CSerializeChart>(open + "</Chart>").main,
              std::string(kChartCreate) + "obj._setContents(\"\");\nthis.addChild(obj.name, obj);\n");
}

TEST_F(EmitChartSerializers, SeriesAndSeriesSetInAForm)
{
    // A set makes no object: each child is a plain component of the form.
    EXPECT_EQ(Run<CSerializeChartSeriesSet>("<ChartSeriesSet id=\"set\" label=\"no\"><ChartSeries id=\"s1\" "
                                            "label=\"A\" nope=\"1\"/><ChartSeries id=\"s2\" label=\"B\"/>"
                                            "</ChartSeriesSet>")
                  .main,
              "\nobj = new ChartSeries(\"s1\", \"absolute\", null, null, null, null, null, null, this);\n"
              "obj.set_label(\"A\");\nobj.getSetter(\"nope\").set(\"1\");\nthis.addChild(obj.name, obj);\n"
              "\nobj = new ChartSeries(\"s2\", \"absolute\", null, null, null, null, null, null, this);\n"
              "obj.set_label(\"B\");\nthis.addChild(obj.name, obj);\n");
    EXPECT_EQ(Run<CSerializeChartSeriesSet>("<ChartSeriesSet id=\"set\"/>").main, "");
    EXPECT_EQ(Run<CSerializeChartSeries>("<ChartSeries id=\"s\" label=\"x\" nope=\"1\"/>", "this.div00").main,
              "obj = new ChartSeries(\"s\", \"absolute\", null, null, null, null, null, null, this.div00);\n"
              "obj.set_label(\"x\");\nobj.getSetter(\"nope\").set(\"1\");\nthis.div00.$addSeries(obj.name, obj);\n");
}
