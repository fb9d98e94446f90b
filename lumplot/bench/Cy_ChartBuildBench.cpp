// The cost of a chart's format: a chart of 20 series built from its parsed
// element, switched to its second format (every part and series built
// again) and torn down, beside a floor that does the least any such build
// must do with the same text.
//
// The element: a Chart with a Formats child of two formats, each a title,
// a board, an x and a y axis and a series set of 20 series, each series
// with 10 attributes (type, data, label, datatext, selectdata, fills,
// pens, a point shape and its size).
//
//   floor   libxml2's xmlReadMemory of the text, then one plain script
//           object per series element of both formats given the element's
//           attributes through SetProperty; document and objects freed
//   build   the text parsed into a document, a chart made from its class
//           object and created from the element (attributes, formats, the
//           parts and series of the first format), then completed
//   switch  formatid set to the second format
//   down    the chart destroyed and released
//
// Before any time counts one round of each is checked: 20 series of the
// first format with their types and labels, 20 of the second after the
// switch; every floor object holding its values. The sides run
// interleaved, round by round. Printed: min and median microseconds of
// each phase, per series, the ratio of the three chart phases to the
// floor, and the heap the built chart holds per series (glibc's
// mallinfo2, bytes in use after minus before).
//
//   lumplot_build_bench [rounds]
#include "lumplot/Chart/Cy_Chart.h"
#include "lumplot/Series/Cy_ChartSeries.h"
#include "lumplot/Series/Cy_ChartSeriesSet.h"

#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kSeries = 20;

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "check failed: %s\n", what);
    std::exit(1);
}

std::string Label(int format, int i)
{
    return (format == 0 ? "Sales " : "Costs ") + std::to_string(i);
}

std::string Element()
{
    std::string text = R"(<Chart id="c" left="0" top="0" width="600" height="400" binddataset="ds">)"
                       "<Formats>";
    for (int format = 0; format < 2; ++format) {
        text += format == 0 ? R"(<Format id="Default">)" : R"(<Format id="other">)";
        text += R"(<ChartTitle id="title" text="Quarter" font="bold 12 Arial"/><ChartBoard id="board"/>)"
                R"(<ChartAxis id="xaxis" label="bind:cat"/><ChartAxis id="yaxis" rulermajorunit="10"/>)"
                R"(<ChartSeriesSet id="seriesset">)";
        for (int i = 0; i < kSeries; ++i)
            text += "<ChartSeries id=\"s" + std::to_string(i) + "\" type=\"" + (i % 2 ? "line" : "bar") +
                    "\" data=\"bind:v" + std::to_string(i % 4) + "\" label=\"" + Label(format, i) +
                    "\" datatext=\"bind:t\" selectdata=\"bind:sel\" fillbrush=\"#4a90d9\""
                    " strokepen=\"1px solid #1a202c\" pointshape=\"circle\" pointsize=\"9\"/>";
        text += "</ChartSeriesSet></Format>";
    }
    return text + "</Formats></Chart>";
}

// --- the floor ---------------------------------------------------------------------------

struct FloorResult {
    xmlDoc* doc = nullptr;
    std::vector<Cy_ObjectPtrT<Cy_JObjectObject>> objects;
    ~FloorResult()
    {
        if (doc)
            xmlFreeDoc(doc);
    }
};

void Walk(xmlNode* node, FloorResult& out)
{
    for (; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE)
            continue;
        if (std::strcmp(reinterpret_cast<const char*>(node->name), "ChartSeries") == 0) {
            Cy_ObjectPtrT<Cy_JObjectObject> object(new Cy_JObjectObject());
            for (xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
                const xmlNode* value = attribute->children;
                const char* content = value && value->content ? reinterpret_cast<const char*>(value->content) : "";
                (void)object->SetProperty(Cy_XString(reinterpret_cast<const char*>(attribute->name)),
                                          Cy_Variant(Cy_XString(content)));
            }
            out.objects.push_back(std::move(object));
            continue;
        }
        Walk(node->children, out);
    }
}

void Floor(const std::string& text, FloorResult& out)
{
    out.doc = xmlReadMemory(text.c_str(), int(text.size()), "chart.xml", nullptr, XML_PARSE_NONET);
    if (!out.doc)
        Fail("floor parse");
    Walk(xmlDocGetRootElement(out.doc), out);
}

void CheckFloor(const FloorResult& result)
{
    if (result.objects.size() != 2 * kSeries)
        Fail("floor object count");
    for (size_t i = 0; i < result.objects.size(); ++i) {
        Cy_Variant held;
        const std::string label = Label(int(i / kSeries), int(i % kSeries));
        if (result.objects[i]->GetProperty(Cy_XString("label"), held) != 0 ||
            held.Deref().ToString() != Cy_XString(label.c_str()))
            Fail("floor object value");
    }
}

// --- the chart ---------------------------------------------------------------------------

struct ChartRun {
    Cy_ObjectPtrT<Cy_Chart> chart;

    void Build(const std::string& text)
    {
        Cy_XmlDoc document;
        if (!document.LoadXML(text.c_str(), int(text.size())))
            Fail("parse");
        Cy_XmlNode root(document.GetRootNode());
        chart = Cy_ObjectPtrT<Cy_Chart>(static_cast<Cy_Chart*>(Cy_Chart::GetClassObject()->CreateInstanceObject()));
        if (!chart || chart->RunOnCreate(nullptr, &root, nullptr, 0) != 0 || chart->RunOnCreated() != 0)
            Fail("build");
    }
    void Switch()
    {
        if (chart->SetProperty(Cy_XString("formatid"), Cy_Variant(Cy_XString("other"))) != 0)
            Fail("switch");
    }
    void Down()
    {
        chart->Destroy();
        chart = nullptr;
    }
    void Check(int format) const
    {
        Cy_ChartSeriesSet* set = chart->GetSeriesSet();
        if (!set || set->GetSeriesCount() != kSeries)
            Fail("series count");
        for (int i = 0; i < kSeries; ++i) {
            Cy_ChartSeries* series = set->GetSeries(i);
            if (!series || series->GetType() != (i % 2 ? Cy_ChartSeries::kLine : Cy_ChartSeries::kBar) ||
                series->GetLabel() != Cy_XString(Label(format, i).c_str()) || series->GetSeriesIndex() != i)
                Fail("series");
        }
    }
};

// --- measuring ---------------------------------------------------------------------------

size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

template <class F>
double Seconds(F&& f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Samples {
    std::vector<double> values;
    double Min() const { return *std::min_element(values.begin(), values.end()); }
    double Median() const
    {
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};

void Print(const char* name, const Samples& samples, const Samples* floor)
{
    std::printf("  %-7s min %8.1f us  median %8.1f us  per series %6.2f us", name, samples.Min() * 1e6,
                samples.Median() * 1e6, samples.Median() * 1e6 / kSeries);
    if (floor)
        std::printf("  x %.2f of the floor", samples.Median() / floor->Median());
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    const std::string text = Element();

    // The checked round, untimed.
    {
        FloorResult floor;
        Floor(text, floor);
        CheckFloor(floor);
    }
    size_t held = 0;
    {
        ChartRun run;
        const size_t before = HeapInUse();
        run.Build(text);
        const size_t after = HeapInUse();
        held = after > before ? after - before : 0;
        run.Check(0);
        run.Switch();
        run.Check(1);
        run.Down();
    }

    Samples floor, build, change, down;
    for (int round = 0; round < rounds; ++round) {
        floor.values.push_back(Seconds([&] {
            FloorResult result;
            Floor(text, result);
        }));
        ChartRun run;
        build.values.push_back(Seconds([&] { run.Build(text); }));
        change.values.push_back(Seconds([&] { run.Switch(); }));
        down.values.push_back(Seconds([&] { run.Down(); }));
    }
    std::printf("a chart of %d series, %zu bytes of text, %d rounds\n", kSeries, text.size(), rounds);
    Print("floor", floor, nullptr);
    Print("build", build, &floor);
    Print("switch", change, &floor);
    Print("down", down, &floor);
    std::printf("  heap the built chart holds: %zu bytes, %zu per series\n", held, held / kSeries);
    return 0;
}
