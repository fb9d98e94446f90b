// The chart's formats: which format is built, when a new id or a new text
// builds again, what onformatchanged hears, and the format members.
#include "lumplot/Chart/Cy_Chart.h"
#include "lumplot/Parts/Cy_ChartTitle.h"
#include "lumplot/Series/Cy_ChartSeries.h"
#include "lumplot/Series/Cy_ChartSeriesSet.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Drives a chart through its formats by three routes (contents loaded from XML, property writes
// and format methods) and checks which parts exist afterwards. A bare chart is made for each test;
// Load and Write feed it, and Title and the series set show what was built. Events are recorded
// just from Listen onwards, so where it is called decides what a test counts. The sample text puts
// "Default" second and gives each format its own tooltip, so the title tells which one was picked.
const char kFormats[] =
    "<Formats>"
    "<Format id=\"other\"><ChartTitle id=\"title\" tooltiptext=\"Other\"/></Format>"
    "<Format id=\"Default\"><ChartTitle id=\"title\" tooltiptext=\"Plain\"/><ChartBoard id=\"board\"/>"
    "<ChartSeriesSet id=\"seriesset\"><ChartSeries id=\"s1\" type=\"bar\"/><ChartSeries id=\"s2\"/>"
    "</ChartSeriesSet></Format>"
    "</Formats>";

// Keeps one line per event, the three fields joined by spaces. An empty field still gets its
// space, so reason 10 with no old value and the new value "other" reads "10  other", with two
// spaces.
class FormatLog : public Cy_Object {
public:
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        std::string line;
        for (const char* field : {"reason", "oldvalue", "newvalue"}) {
            Cy_Variant v;
            (void)info->GetProperty(Cy_XString(field), v);
            std::string text = v.ToString().GetString();
            // Text of 13 characters or more is cut to 9 plus "...", which keeps whole format
            // documents out of the log; 12 characters still pass unchanged.
            line += (line.empty() ? "" : " ") + (text.size() > 12 ? text.substr(0, 9) + "..." : text);
        }
        heard.push_back(line);
        return 0;
    }
    std::vector<std::string> heard;
};

class ChartFormat : public ::testing::Test {
protected:
    // The chart is instantiated but not taken through creation. A test that needs the created
    // state calls RunOnCreate and then RunOnCreated itself.
    void SetUp() override
    {
        chart = Cy_ObjectPtrT<Cy_Chart>(static_cast<Cy_Chart*>(Cy_Chart::GetClassObject()->CreateInstanceObject()));
        ASSERT_TRUE(chart);
    }
    void TearDown() override
    {
        // The log is null unless Listen ran. The handler has to come off before Destroy, with the
        // same object and method pair it was added with.
        if (log)
            chart->onformatchanged->RemoveHandler(log.Get(), CyEventHandler(&FormatLog::Handle));
        chart->Destroy();
    }
    // Returns the code of LoadContents so that a test can also expect a failure. The document is
    // local and ends with this call, yet tests choose other formats afterwards, so the chart must
    // not lean on this variable.
    int32_t Load(const std::string& inside)
    {
        const std::string text = "<Chart id=\"c\">" + inside + "</Chart>";
        Cy_XmlDoc document;
        EXPECT_TRUE(document.LoadXML(text.c_str(), int(text.size())));
        Cy_XmlNode root(document.GetRootNode());
        return chart->LoadContents(root);
    }
    FormatLog& Listen()
    {
        Cy_Variant made;
        // The property is read before onformatchanged is used as a pointer; keep that order, as
        // AddHandler is called through it without a null check. EXPECT is used because ASSERT
        // works just in functions returning void.
        EXPECT_EQ(chart->GetProperty(Cy_XString("onformatchanged"), made), 0);
        log = new FormatLog;
        chart->onformatchanged->AddHandler(log.Get(), CyEventHandler(&FormatLog::Handle));
        return *log;
    }
    std::string Title() const
    {
        Cy_ChartTitle* title = chart->GetTitle();
        // A marker of its own tells a chart without a title from a title whose tooltip is empty.
        if (!title)
            return "(none)";
        Cy_Variant out;
        (void)title->GetProperty(Cy_XString("tooltiptext"), out);
        return out.ToString().GetString();
    }
    // Expects success even for an unknown format id or broken formats text; those cases show in
    // the parts, not in the return code. A failed ASSERT here leaves this helper alone, and the
    // calling test runs on.
    void Write(const char* name, const char* text)
    {
        ASSERT_EQ(chart->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(text))), 0);
    }

    Cy_ObjectPtrT<Cy_Chart> chart;
    Cy_ObjectPtrT<FormatLog> log;
};

}  // namespace

TEST_F(ChartFormat, TheDefaultFormatIsBuiltWithItsSeries)
{
    ASSERT_EQ(Load(kFormats), 0);
    // No formatid was given, so the second format wins by its id and not by its position.
    EXPECT_EQ(Title(), "Plain");
    EXPECT_NE(chart->GetBoard(), nullptr);
    Cy_ChartSeriesSet* set = chart->GetSeriesSet();
    ASSERT_EQ(set->GetSeriesCount(), 2);
    EXPECT_STREQ(set->GetSeries(0)->GetSeriesTypeName(), "bar");
    EXPECT_EQ(set->GetSeries(1)->GetSeriesIndex(), 1);
    EXPECT_EQ(set->GetSeries(1)->GetChart(), chart.Get());

    // The document prints as the whole Formats element.
    Cy_Variant result;
    ASSERT_EQ(chart->method_getFormatString(nullptr, 0, result), 0);
    const std::string printed = result.ToString().GetString();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(printed.rfind("<Formats>", 0), 0u) << printed;
    EXPECT_NE(printed.find("<ChartSeries id=\"s2\"/>"), std::string::npos);
    // An argument is refused here. The result still held the printed text, so the null check below
    // shows that the refusal clears it.
    EXPECT_EQ(chart->method_getFormatString(&result, 1, result), int32_t(0x8500012b));
    EXPECT_TRUE(result.IsNull());

    // No Formats element: nothing to build.
    EXPECT_EQ(Load("<Other/>"), -1);
}

TEST_F(ChartFormat, CreatingFromItsElementBuildsTheChosenFormat)
{
    for (const char* element : {"<Chart id=\"c\" formatid=\"other\">", "<Chart id=\"c\">"}) {
        Cy_ObjectPtrT<Cy_Chart> made(static_cast<Cy_Chart*>(Cy_Chart::GetClassObject()->CreateInstanceObject()));
        ASSERT_TRUE(made);
        const bool withFormats = element[13] == 'f';
        const std::string text = std::string(element) + (withFormats ? kFormats : "") + "</Chart>";
        Cy_XmlDoc document;
        ASSERT_TRUE(document.LoadXML(text.c_str(), int(text.size())));
        Cy_XmlNode root(document.GetRootNode());
        EXPECT_EQ(made->RunOnCreate(nullptr, &root, nullptr, 0), 0) << element;
        EXPECT_EQ(made->GetTitle() != nullptr, withFormats) << element;
        if (Cy_ChartTitle* title = made->GetTitle()) {
            Cy_Variant tip;
            (void)title->GetProperty(Cy_XString("tooltiptext"), tip);
            EXPECT_EQ(std::string(tip.ToString().GetString()), "Other");
        }
        // TearDown destroys just the fixture's chart, so this local one needs its own call.
        made->Destroy();
    }
}

TEST_F(ChartFormat, ALaterFormatsPartsAreTheChartsChildren)
{
    // Created from its element, then another format chosen: its parts are
    // found by name as the first format's were.
    Cy_ObjectPtrT<Cy_Chart> made(static_cast<Cy_Chart*>(Cy_Chart::GetClassObject()->CreateInstanceObject()));
    ASSERT_TRUE(made);
    const std::string text = std::string("<Chart id=\"c\" formatid=\"other\">") + kFormats + "</Chart>";
    Cy_XmlDoc document;
    ASSERT_TRUE(document.LoadXML(text.c_str(), int(text.size())));
    Cy_XmlNode root(document.GetRootNode());
    ASSERT_EQ(made->RunOnCreate(nullptr, &root, nullptr, 0), 0);
    ASSERT_EQ(made->RunOnCreated(), 0);
    EXPECT_EQ(made->GetChildObject("title"), static_cast<Cy_Object*>(made->GetTitle()));
    ASSERT_EQ(made->SetProperty(Cy_XString("formatid"), Cy_Variant(Cy_XString("Default"))), 0);
    ASSERT_NE(made->GetTitle(), nullptr);
    EXPECT_EQ(made->GetChildObject("title"), static_cast<Cy_Object*>(made->GetTitle()));
    // The "other" format has no board, so this child can only have come from the format chosen
    // later.
    EXPECT_NE(made->GetChildObject("board"), nullptr);
    made->Destroy();
}

TEST_F(ChartFormat, ANewIdBuildsAgainAndIsHeard)
{
    ASSERT_EQ(Load(kFormats), 0);
    // Listening starts after the load, so the first build is not in the log.
    FormatLog& heard = Listen();
    Write("formatid", "other");
    EXPECT_EQ(Title(), "Other");
    // The set itself remains when the format has no series set element; it is just empty.
    EXPECT_EQ(chart->GetSeriesSet()->GetSeriesCount(), 0);
    Write("formatid", "other");
    Write("formatid", "OTHER");
    EXPECT_EQ(Title(), "Other");
    // An id no format has keeps the default one.
    Write("formatid", "none");
    EXPECT_EQ(Title(), "Plain");
    // Four writes give three events: repeating "other" exactly is silent, while "OTHER" is heard
    // although it finds the same format.
    EXPECT_EQ(heard.heard, (std::vector<std::string>{"10  other", "10 other OTHER", "10 OTHER none"}));

    Cy_Variant result;
    const Cy_Variant id(Cy_XString("other"));
    ASSERT_EQ(chart->method_setFormat(&id, 1, result), 0);
    // Setting the id by method leaves the parts as built for "none", while the current format
    // string already answers "other".
    EXPECT_EQ(Title(), "Plain");
    ASSERT_EQ(chart->method_getCurFormatString(nullptr, 0, result), 0);
    EXPECT_EQ(std::string(result.ToString().GetString()), "other");
}

TEST_F(ChartFormat, FormatsTextReplacesThemAndABadTextKeepsTheParts)
{
    FormatLog& heard = Listen();
    Write("formats", kFormats);
    Write("formats", kFormats);
    EXPECT_EQ(Title(), "Plain");
    // Unlike an unchanged id, an identical formats text is heard again, with reason 11.
    EXPECT_EQ(heard.heard.size(), 2u);
    EXPECT_EQ(heard.heard[1].substr(0, 3), "11 ");

    // A bare element and one whose id names no part build nothing.
    Write("formats", "<Formats><Format id=\"default\"><ChartTitle/><ChartTitle id=\"legend\" tooltiptext=\"x\"/>"
                     "<ChartTitle id=\"title\" tooltiptext=\"Only\"/></Format></Formats>");
    EXPECT_EQ(Title(), "Only");
    // A title element under the id "legend" does not become the legend.
    EXPECT_EQ(chart->GetLegend(), nullptr);

    // The elements are left unclosed, so the text does not parse; the earlier parts and the
    // earlier formats text both stay.
    Write("formats", "<Formats><Format id=\"default\">");
    EXPECT_EQ(Title(), "Only");
    Cy_Variant text;
    ASSERT_EQ(chart->GetProperty(Cy_XString("formats"), text), 0);
    EXPECT_NE(std::string(text.ToString().GetString()).find("Only"), std::string::npos);
}

// The chart's own style values its element gives survive the first
// format, built while the chart is created; a format chosen later starts
// them afresh.
TEST_F(ChartFormat, TheElementsStyleValuesOutliveTheFirstFormat)
{
    const std::string text = std::string("<Chart id=\"c\" scrollbarsize=\"9\" barspacing=\"4\">") + kFormats +
                             "</Chart>";
    Cy_XmlDoc document;
    ASSERT_TRUE(document.LoadXML(text.c_str(), int(text.size())));
    Cy_XmlNode root(document.GetRootNode());
    ASSERT_EQ(chart->RunOnCreate(nullptr, &root, nullptr, 0), 0);
    ASSERT_EQ(chart->RunOnCreated(), 0);
    // The property yields an object, so the number is unwrapped from the scalar inside it; -99
    // means that no scalar came back.
    const auto value = [&](const char* name) {
        Cy_Variant out;
        EXPECT_EQ(chart->GetProperty(Cy_XString(name), out), 0);
        auto* scalar = dynamic_cast<Cy_Scalar*>(out.Deref().ToObject());
        return scalar ? scalar->GetValue().Deref().ToInt32() : -99;
    };
    EXPECT_EQ(value("scrollbarsize"), 9);
    EXPECT_EQ(value("barspacing"), 4);
    // This format says nothing of either style value, so the 9 and 4 from the chart's element do
    // not carry over.
    Write("formatid", "other");
    EXPECT_NE(value("scrollbarsize"), 9);
    EXPECT_NE(value("barspacing"), 4);
}
