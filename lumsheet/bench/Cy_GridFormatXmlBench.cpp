// Loading and saving a format of 2,000 cells (a head and a body band of
// 1,000 cells each over 1,000 columns, every cell with a text, the body's
// bound, with masks and keywords on every tenth) beside its peers in the
// same run: parsing the same text into a document without building any
// format object, and serializing that document. A grid loads and saves its
// format on the window's thread, so both must stay well under a frame.
//
// Before any time counts the format is loaded and saved and the text must
// come back byte for byte.
#include "lumsheet/Format/Cy_CellBand.h"
#include "lumsheet/Format/Cy_CellSizeList.h"
#include "lumsheet/Format/Cy_GridFormatXml.h"
#include "lumsheet/Format/Cy_GridXml.h"

#include "lumbase/xml/Cy_XmlDoc.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kColumns = 1000;

struct Format {
    Format()
    {
        cols->Init(Cy_CellSizeList::kCols, Cy_XString("Columns"), Cy_XString("Column"));
        rows->Init(Cy_CellSizeList::kRows, Cy_XString("Rows"), Cy_XString("Row"));
        head->Init(nullptr, "head", "Band", "Cell");
        body->Init(nullptr, "body", "Band", "Cell");
        summ->Init(nullptr, "summary", "Band", "Cell");
    }
    Cy_GridFormatParts Parts() { return {cols.Get(), rows.Get(), head.Get(), body.Get(), summ.Get()}; }

    Cy_ObjectPtrT<Cy_CellSizeList> cols{new Cy_CellSizeList()};
    Cy_ObjectPtrT<Cy_CellSizeList> rows{new Cy_CellSizeList()};
    Cy_ObjectPtrT<Cy_CellBand> head{new Cy_CellBand()};
    Cy_ObjectPtrT<Cy_CellBand> body{new Cy_CellBand()};
    Cy_ObjectPtrT<Cy_CellBand> summ{new Cy_CellBand()};
};

// The text as the writer writes it.
std::string MakeText()
{
    std::string text = "\t<Format id=\"bench\">\n  <Columns>\n";
    for (int c = 0; c < kColumns; ++c)
        text += "    <Column size=\"80\" />\n";
    text += "  </Columns>\n  <Rows>\n    <Row size=\"24\" band=\"head\" />\n    <Row size=\"24\" />\n  </Rows>\n";
    for (const char* band : {"head", "body"}) {
        text += std::string("  <Band id=\"") + band + "\">\n";
        for (int c = 0; c < kColumns; ++c) {
            const std::string col = std::to_string(c);
            text += "    <Cell" + (c ? " col=\"" + col + "\"" : std::string());
            if (c % 10 == 0)
                text += " displaytype=\"number\" edittype=\"normal\"";
            text += std::string(" text=\"") + (band[0] == 'b' ? "bind:Column" : "Column&#32;") + col + "\"";
            if (c % 10 == 0)
                text += " mask=\"#,##0.00\" editlimit=\"10\" suppress=\"1\"";
            text += "/>\n";
        }
        text += "  </Band>\n";
    }
    return text + "\t</Format>";
}

const Cy_XString& Text()
{
    static const Cy_XString text = [] {
        Cy_XString made(MakeText().c_str());
        Format format;
        Cy_XString saved;
        if (Cy_GridFormatXml::Load(made, format.Parts()) != 0 ||
            Cy_GridFormatXml::Save(saved, Cy_XString("bench"), format.Parts()) != 0 || saved != made ||
            format.head->Count() + format.body->Count() != 2 * kColumns) {
            std::fprintf(stderr, "the format does not come back as it was written\n");
            std::abort();
        }
        return made;
    }();
    return text;
}

void LoadFormat(benchmark::State& state)
{
    const Cy_XString& text = Text();
    for (auto _ : state) {
        state.PauseTiming();
        auto* format = new Format;
        state.ResumeTiming();
        benchmark::DoNotOptimize(Cy_GridFormatXml::Load(text, format->Parts()));
        state.PauseTiming();
        delete format;  // releasing the cells is not loading them
        state.ResumeTiming();
    }
    state.counters["cells"] = 2 * kColumns;
}

void ParseOnly(benchmark::State& state)
{
    const Cy_XString& text = Text();
    for (auto _ : state)
        benchmark::DoNotOptimize(CyGridLoadText(text, [](Cy_XmlNode&) { return 0; }));
}

void SaveFormat(benchmark::State& state)
{
    Format format;
    Cy_GridFormatXml::Load(Text(), format.Parts());
    for (auto _ : state) {
        Cy_XString out;
        benchmark::DoNotOptimize(Cy_GridFormatXml::Save(out, Cy_XString("bench"), format.Parts()));
    }
}

void SerializeDocument(benchmark::State& state)
{
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
    doc->LoadXML(Text().GetString(), Text().GetLength());
    const Cy_XmlNode root(doc->GetRootNode());
    for (auto _ : state) {
        Cy_XString out;
        benchmark::DoNotOptimize(root.SaveXML_NODECL(out, 0));
    }
}

}  // namespace

BENCHMARK(LoadFormat)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveFormat)->Unit(benchmark::kMillisecond);
BENCHMARK(SerializeDocument)->Unit(benchmark::kMillisecond);
