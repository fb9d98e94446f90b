// Loading a format of 500 cells into the design grid (the text checked,
// read into both copies, the design view decorated and labelled) beside
// the plain grid showing the same format from its stored contents
// (Cy_Grid::LoadFormatByID, the call a grid's users make to switch
// formats). The contents editor reloads its design view after every edit
// on the window's thread, so the goal is at most 3 times the plain grid.
// For scale, the plain grid taking the same text whole (set_formats: the
// text parsed, then the format shown) is printed beside them.
// The two take turns round by round, so that a busy machine slows them
// alike.
//
// Before any time counts both must hold the format's 500 cells, and the
// design grid's real record must write the format back as it was read.
//
//   lumsheetdesign_load_bench [rounds]
#include "lumsheetdesign/grid/Cy_DesignGrid.h"

#include "lumbase/xml/Cy_XmlDoc.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kColumns = 20;
constexpr int kBodyRows = 24;

// A head row and 24 body rows of 20 cells: 500 cells with texts, every
// tenth with a mask.
std::string FormatsText()
{
    std::string text = "<Formats>\n<Format id=\"f\">\n<Columns>\n";
    for (int c = 0; c < kColumns; ++c)
        text += "<Col size=\"" + std::to_string(40 + c) + "\"/>\n";
    text += "</Columns>\n<Rows>\n<Row band=\"head\" size=\"24\"/>\n";
    for (int r = 0; r < kBodyRows; ++r)
        text += "<Row size=\"22\"/>\n";
    text += "</Rows>\n";
    const auto band = [&](const char* id, int rows, const char* prefix) {
        text += std::string("<Band id=\"") + id + "\">\n";
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < kColumns; ++c) {
                text += "<Cell row=\"" + std::to_string(r) + "\" col=\"" + std::to_string(c) + "\" text=\"" + prefix +
                        std::to_string(r * kColumns + c) + "\"";
                if ((r * kColumns + c) % 10 == 0)
                    text += " displaytype=\"number\" mask=\"#,##0\"";
                text += "/>\n";
            }
        text += "</Band>\n";
    };
    band("head", 1, "h");
    band("body", kBodyRows, "bind:c");
    text += "</Format>\n</Formats>\n";
    return text;
}

Cy_ObjectPtrT<Cy_Grid> PlainGrid(const std::string& formats)
{
    const std::string xml = "<Grid id=\"g\">" + formats + "</Grid>";
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc);
    doc->LoadXML(xml.c_str(), static_cast<int>(xml.size()));
    Cy_XmlNode root(doc->GetRootNode());
    Cy_ObjectPtrT<Cy_Grid> grid(new Cy_Grid);
    if (grid->LoadContents(root) != 0) {
        std::fprintf(stderr, "the plain grid does not load the format\n");
        std::abort();
    }
    return grid;
}

int CellsOf(Cy_CellBand* head, Cy_CellBand* body) { return (head ? head->Count() : 0) + (body ? body->Count() : 0); }

void Check(const std::string& formats)
{
    const Cy_XString text(formats.c_str());
    Cy_ObjectPtrT<Cy_DesignGrid> design(new Cy_DesignGrid);
    if (design->LoadDesignContents(text, Cy_XString("f")) != 0 ||
        CellsOf(design->GetRealHeadBand(), design->GetRealBodyBand()) != 500) {
        std::fprintf(stderr, "the design grid does not load the format\n");
        std::abort();
    }
    Cy_ObjectPtrT<Cy_DesignGrid> again(new Cy_DesignGrid);
    if (again->LoadDesignContents(design->getRealContents(), Cy_XString("f")) != 0 ||
        std::string(again->SaveRealFormat().GetString()) != design->SaveRealFormat().GetString()) {
        std::fprintf(stderr, "the real record does not write the format back\n");
        std::abort();
    }
    Cy_ObjectPtrT<Cy_Grid> plain = PlainGrid(formats);
    if (plain->LoadFormatByID(Cy_XString("f")) != 0 || CellsOf(plain->GetHeadBand(), plain->GetBodyBand()) != 500) {
        std::fprintf(stderr, "the plain grid does not show the format\n");
        std::abort();
    }
}

using Clock = std::chrono::steady_clock;

template <class F>
double PerRun(int runs, F&& f)
{
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < runs; ++i)
        f();
    return std::chrono::duration<double>(Clock::now() - start).count() / runs;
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

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    constexpr int kRuns = 5;
    const std::string formats = FormatsText();
    Check(formats);
    const Cy_XString text(formats.c_str());
    Cy_ObjectPtrT<Cy_DesignGrid> design(new Cy_DesignGrid);
    Cy_ObjectPtrT<Cy_Grid> plain = PlainGrid(formats);
    Cy_ObjectPtrT<Cy_Grid> parsing = PlainGrid(formats);
    const Cy_Variant textValue(text);
    Samples designLoad, plainLoad, plainParse;
    for (int round = 0; round < rounds; ++round) {
        designLoad.seconds.push_back(
            PerRun(kRuns, [&] { (void)design->LoadDesignContents(text, Cy_XString("f")); }));
        plainLoad.seconds.push_back(PerRun(kRuns, [&] { (void)plain->LoadFormatByID(Cy_XString("f")); }));
        plainParse.seconds.push_back(PerRun(kRuns, [&] { (void)parsing->set_formats(textValue); }));
    }
    const double ratio = designLoad.Median() / plainLoad.Median();
    std::printf("\na format of 500 cells over %d columns; %d rounds of %d runs\n", kColumns, rounds, kRuns);
    std::printf("  %-52s %10s %10s %8s\n", "operation", "min ms", "median ms", "x peer");
    std::printf("  %-52s %10.3f %10.3f %8.2f\n", "plain grid: LoadFormatByID", plainLoad.Min() * 1e3,
                plainLoad.Median() * 1e3, 1.0);
    std::printf("  %-52s %10.3f %10.3f %8.2f\n", "plain grid: set_formats (the text parsed, then shown)",
                plainParse.Min() * 1e3, plainParse.Median() * 1e3, plainParse.Median() / plainLoad.Median());
    std::printf("  %-52s %10.3f %10.3f %8.2f\n", "design grid: LoadDesignContents, labelled", designLoad.Min() * 1e3,
                designLoad.Median() * 1e3, ratio);
    std::printf("\ngoal (medians): loading and labelling within 3 x the plain grid: %.2f x, %s\n", ratio,
                ratio <= 3.0 ? "met" : "NOT met");
    return 0;
}
