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
#include "BenchFormat_p.h"

#include "lumbase/xml/Cy_XmlDoc.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace design_grid_bench;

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
