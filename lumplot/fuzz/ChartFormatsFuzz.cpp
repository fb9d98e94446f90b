// Fuzzes a chart built from its element: a Chart element with random
// attributes and a Formats child (from a small grammar of Format, part,
// series set and series elements with random ids, types, nesting and
// huge attribute texts, or taken as raw text) goes through the whole
// build (attributes, formats, parts, created), then through format
// switches and a replaced formats text, and is torn down. It aborts when:
//   1. the series set is missing or holds a series of another chart, or a
//      series of no type the painters know;
//   2. getFormatString gives a text that is not well-formed XML;
//   3. getCurFormatString and formatid disagree;
//   4. a bad formats text loses the parts the chart had.
#include "ChartFuzzKit.h"

#include "lumplot/Parts/Cy_ChartBoard.h"
#include "lumplot/Parts/Cy_ChartTitle.h"

#include "lumbase/xml/Cy_XmlNode.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using chart_fuzz::Check;
using chart_fuzz::Reader;

constexpr size_t kMaxText = 64 * 1024;
constexpr int kMaxDepth = 6;

const char* const kIds[] = {"Default", "default", "other", "OTHER", "", "x\"y", "<&>", "\xEA\xB0\x80", "title",
                            "board", "legend", "xaxis", "yaxis", "y2axis", "seriesset", "s1", "s2"};
const char* const kTags[] = {"Format", "ChartTitle", "ChartBoard", "ChartLegend", "ChartAxis", "ChartSeriesSet",
                             "ChartSeries", "ChartDetail", "Chart", "Button", "Formats", "Nope"};
const char* const kAttributes[] = {"id", "type", "data", "selectdata", "datatext", "label", "rulermax",
                                   "rulermajorunit", "binddataset", "formatid", "fillbrush", "text", "select",
                                   "visible", "pointshape", "titletext"};
const char* const kValues[] = {"bar", "line", "pie", "BAR", "bind:v", "expr:v*2", "BIND(v)", "-1", "0", "1e300",
                               "nan", "2147483647", "true", "", "circle", "red"};

std::string Escaped(const std::string& value)
{
    std::string out;
    for (char c : value)
        out += c == '"' ? std::string("&quot;") : c == '&' ? std::string("&amp;") : c == '<' ? std::string("&lt;")
                                                                                            : std::string(1, c);
    return out;
}

std::string Attribute(Reader& in)
{
    const char* name = in.Pick(kAttributes);
    std::string value = in.Byte() & 1 ? in.Pick(kIds) : in.Pick(kValues);
    // Now and then a huge one, as a server might send.
    if (in.Byte() % 16 == 0)
        value = std::string(size_t(in.Byte()) * 256, 'x');
    return std::string(" ") + name + "=\"" + Escaped(value) + "\"";
}

void Element(Reader& in, int depth, std::string& text)
{
    if (text.size() > kMaxText)
        return;
    const char* tag = in.Pick(kTags);
    text += std::string("<") + tag;
    for (int i = in.Byte() % 4; i > 0; --i)
        text += Attribute(in);
    const int children = depth < kMaxDepth ? in.Byte() % 4 : 0;
    if (children == 0) {
        text += "/>";
        return;
    }
    text += ">";
    for (int i = 0; i < children; ++i)
        Element(in, depth + 1, text);
    text += std::string("</") + tag + ">";
}

std::string Formats(Reader& in)
{
    if (in.Byte() % 8 == 0) {
        // Raw text: anything a script may assign.
        std::string text;
        const size_t length = size_t(in.Byte()) * 8;
        while (in.size > 0 && text.size() < length)
            text += char(0x20 + in.Byte() % 0x5F);
        return text;
    }
    std::string text = "<Formats>";
    for (int f = in.Byte() % 4; f > 0; --f) {
        text += std::string("<Format id=\"") + Escaped(in.Pick(kIds)) + "\">";
        for (int i = in.Byte() % 6; i > 0; --i)
            Element(in, 1, text);
        text += "</Format>";
    }
    // A deep one, past the nesting a chart reads.
    if (in.Byte() % 16 == 0) {
        std::string open, close;
        for (int i = 0; i < 400; ++i) {
            open += "<ChartSeriesSet>";
            close += "</ChartSeriesSet>";
        }
        text += "<Format id=\"default\">" + open + close + "</Format>";
    }
    return text + "</Formats>";
}

// The two format members have no script rows: they are called as members.
using FormatMember = int32_t (Cy_Chart::*)(const Cy_Variant*, int, Cy_Variant&);

std::string Call(Cy_Chart& chart, FormatMember member, int argc = 0)
{
    Cy_Variant result;
    const Cy_Variant arg(int32_t(1));
    (void)(chart.*member)(&arg, argc, result);
    return result.IsNull() || result.IsEmpty() ? std::string() : std::string(result.ToString().GetString());
}

void CheckLaws(Cy_Chart& chart)
{
    chart_fuzz::CheckSeries(chart);
    const std::string printed = Call(chart, &Cy_Chart::method_getFormatString);
    Check(printed.empty() || chart_fuzz::WellFormed(printed));
    Cy_Variant id;
    (void)chart.GetProperty(Cy_XString("formatid"), id);
    Check(Call(chart, &Cy_Chart::method_getCurFormatString) == std::string(id.ToString().GetString()));
    // Any argument is refused.
    Check(Call(chart, &Cy_Chart::method_getFormatString, 1).empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    Reader in{data, size};
    std::string element = "<Chart id=\"c\"";
    for (int i = in.Byte() % 3; i > 0; --i)
        element += Attribute(in);
    const std::string formats = Formats(in);
    element += ">" + formats + "</Chart>";

    Cy_ObjectPtrT<Cy_Chart> chart = chart_fuzz::MakeChart();
    Check(bool(chart));
    Cy_XmlDoc document;
    if (document.LoadXML(element.c_str(), int(element.size()))) {
        Cy_XmlNode root(document.GetRootNode());
        (void)chart->RunOnCreate(nullptr, &root, nullptr, 0);
    }
    (void)chart->RunOnCreated();
    CheckLaws(*chart);

    // Switches, then the text once more, then a text that does not parse.
    for (int i = in.Byte() % 4; i > 0; --i) {
        (void)chart->SetProperty(Cy_XString("formatid"), Cy_Variant(Cy_XString(in.Pick(kIds))));
        CheckLaws(*chart);
    }
    (void)chart->SetProperty(Cy_XString("formats"), Cy_Variant(Cy_XString(formats.c_str())));
    CheckLaws(*chart);
    Cy_ChartTitle* title = chart->GetTitle();
    Cy_ChartBoard* board = chart->GetBoard();
    (void)chart->SetProperty(Cy_XString("formats"), Cy_Variant(Cy_XString("<Formats><Format id=\"default\">")));
    Check(chart->GetTitle() == title && chart->GetBoard() == board);
    CheckLaws(*chart);
    chart->Destroy();
    return 0;
}
