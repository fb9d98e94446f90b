// Loading and saving a format of 2,000 cells (a head and a body band of
// 1,000 cells each over 1,000 columns, every cell with a text, the body's
// bound, with masks and keywords on every tenth) beside its peers in the
// same run: libxml2 parsing the same bytes into a document the way its own
// users call it (xmlReadMemory with the options the loader's parse sets,
// the document freed), and serializing that document. A grid loads and saves its
// format on the window's thread, so both must stay well under a frame.
// The four take turns round by round, so that a busy machine slows them
// alike.
//
// Before any time counts the format is loaded and saved and the text must
// come back byte for byte, and the peer's document must hold every cell.
//
// Printed: min and median per operation, the ratios to the peers and the
// goals (loading and saving within 1.5 times parsing and serializing);
// then the memory a grid holds per column for formats of 10,000 columns,
// with no cells and with a body cell a column.
//
//   lumsheet_format_bench [rounds]
#include "lumsheet/Core/Cy_Grid.h"
#include "lumsheet/Format/Cy_CellBand.h"
#include "lumsheet/Format/Cy_CellSizeList.h"
#include "lumsheet/Format/Cy_GridFormatXml.h"
#include "lumsheet/Format/Cy_GridXml.h"

#include "lumbase/xml/Cy_XmlDoc.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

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

// The options the loader's parse of outside XML sets (CyXmlReadMemory).
constexpr int kPeerOptions = XML_PARSE_NONET | XML_PARSE_NOBLANKS;

// The peer: libxml2's parse of the text into a document, freed.
xmlDocPtr PeerParse(const Cy_XString& text)
{
    return xmlReadMemory(text.GetString(), text.GetLength(), "noname.xml", nullptr, kPeerOptions);
}

// The element children of node named name.
int CountChildren(const xmlNode* node, const char* name)
{
    int count = 0;
    for (const xmlNode* child = node ? node->children : nullptr; child; child = child->next)
        count += child->type == XML_ELEMENT_NODE && xmlStrcmp(child->name, BAD_CAST name) == 0 ? 1 : 0;
    return count;
}

// The peer's document holds the format's columns and both bands' cells.
void CheckPeer(const Cy_XString& text)
{
    xmlDocPtr doc = PeerParse(text);
    const xmlNode* root = doc ? xmlDocGetRootElement(doc) : nullptr;
    int columns = 0, cells = 0;
    for (const xmlNode* child = root ? root->children : nullptr; child; child = child->next) {
        columns += CountChildren(child, "Column");
        cells += CountChildren(child, "Cell");
    }
    xmlFreeDoc(doc);
    if (!root || xmlStrcmp(root->name, BAD_CAST "Format") != 0 || columns != kColumns || cells != 2 * kColumns) {
        std::fprintf(stderr, "the peer's document does not hold the format\n");
        std::abort();
    }
}

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The seconds of one call of f, on average over runs calls.
template <class F>
double PerRun(int runs, F&& f)
{
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < runs; ++i)
        f();
    return Since(start) / runs;
}

struct Samples {
    std::vector<double> seconds;
    double Min() const { return *std::min_element(seconds.begin(), seconds.end()); }
    double Median() const
    {
        std::vector<double> sorted = seconds;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};

void PrintRow(const char* label, const Samples& s, const Samples& peer)
{
    std::printf("  %-44s %10.3f %10.3f %8.2f\n", label, s.Min() * 1e3, s.Median() * 1e3, s.Median() / peer.Median());
}

const char* Verdict(bool met) { return met ? "met" : "NOT met"; }

size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The bytes a grid holds per column once it has loaded a format of
// columns columns, with a body cell a column or none; the document's text
// is parsed before the count starts.
double BytesPerColumn(int columns, bool cells)
{
    std::string xml = "<Grid id=\"g\"><Formats><Format id=\"default\"><Columns>";
    for (int c = 0; c < columns; ++c)
        xml += "<Column size=\"80\"/>";
    xml += "</Columns><Rows><Row size=\"24\"/></Rows>";
    if (cells) {
        xml += "<Band id=\"body\">";
        for (int c = 0; c < columns; ++c)
            xml += "<Cell col=\"" + std::to_string(c) + "\" text=\"bind:Column" + std::to_string(c) + "\"/>";
        xml += "</Band>";
    }
    xml += "</Format></Formats></Grid>";
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc);
    doc->LoadXML(xml.c_str(), static_cast<int>(xml.size()));
    Cy_XmlNode root(doc->GetRootNode());
    const size_t before = HeapInUse();
    Cy_ObjectPtrT<Cy_Grid> grid(new Cy_Grid);
    if (grid->LoadContents(root) != 0 || grid->GetColSizeList()->Count() != columns ||
        grid->GetBodyBand()->Count() != (cells ? columns : 0)) {
        std::fprintf(stderr, "the wide format does not load\n");
        std::abort();
    }
    return double(HeapInUse() - before) / columns;
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    constexpr int kRuns = 5;
    const Cy_XString& text = Text();
    CheckPeer(text);
    Format kept;
    (void)Cy_GridFormatXml::Load(text, kept.Parts());
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
    doc->LoadXML(text.GetString(), text.GetLength());
    const Cy_XmlNode root(doc->GetRootNode());

    Samples load, parse, save, serialize;
    for (int round = 0; round < rounds; ++round) {
        // Fresh objects for every load, made and released off the clock.
        std::vector<std::unique_ptr<Format>> fresh;
        for (int i = 0; i < kRuns; ++i)
            fresh.push_back(std::make_unique<Format>());
        int next = 0;
        load.seconds.push_back(PerRun(kRuns, [&] { (void)Cy_GridFormatXml::Load(text, fresh[next++]->Parts()); }));
        fresh.clear();
        parse.seconds.push_back(PerRun(kRuns, [&] {
            xmlDocPtr parsed = PeerParse(text);
            if (!parsed)
                std::abort();
            xmlFreeDoc(parsed);
        }));
        save.seconds.push_back(PerRun(kRuns, [&] {
            Cy_XString out;
            (void)Cy_GridFormatXml::Save(out, Cy_XString("bench"), kept.Parts());
        }));
        serialize.seconds.push_back(PerRun(kRuns, [&] {
            Cy_XString out;
            (void)root.SaveXML_NODECL(out, 0);
        }));
    }

    std::printf("\na format of %d cells over %d columns; %d rounds of %d runs\n", 2 * kColumns, kColumns, rounds,
                kRuns);
    std::printf("  %-44s %10s %10s %8s\n", "operation", "min ms", "median ms", "x peer");
    PrintRow("parse: libxml2's document alone", parse, parse);
    PrintRow("load: the format read from its text", load, parse);
    PrintRow("serialize: the document alone", serialize, serialize);
    PrintRow("save: the format written", save, serialize);
    const double loadRatio = load.Median() / parse.Median();
    const double saveRatio = save.Median() / serialize.Median();
    std::printf("\ngoals (medians):\n");
    std::printf("  loading within 1.5 x parsing: %.2f x, %s\n", loadRatio, Verdict(loadRatio <= 1.5));
    std::printf("  saving within 1.5 x serializing: %.2f x, %s\n", saveRatio, Verdict(saveRatio <= 1.5));
    std::printf("\na grid's memory per column, formats of 10,000 columns:\n");
    std::printf("  no cells: %.0f bytes a column\n", BytesPerColumn(10000, false));
    std::printf("  a body cell a column: %.0f bytes a column\n", BytesPerColumn(10000, true));
    return 0;
}
