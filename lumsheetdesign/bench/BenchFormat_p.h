// What the design grid's benchmarks share: the 500-cell format they work
// on (a head row and 24 body rows of 20 cells, every tenth with a mask),
// the plain grid holding it as its stored contents, and the timing of a
// round.
#pragma once

#include "lumsheetdesign/grid/Cy_DesignGrid.h"

#include "lumbase/xml/Cy_XmlDoc.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace design_grid_bench {

constexpr int kColumns = 20;
constexpr int kBodyRows = 24;

// A head row and 24 body rows of 20 cells: 500 cells with texts, every
// tenth with a mask; the same with another count of body rows for a size
// series.
inline std::string FormatsText(int bodyRows = kBodyRows)
{
    std::string text = "<Formats>\n<Format id=\"f\">\n<Columns>\n";
    for (int c = 0; c < kColumns; ++c)
        text += "<Col size=\"" + std::to_string(40 + c) + "\"/>\n";
    text += "</Columns>\n<Rows>\n<Row band=\"head\" size=\"24\"/>\n";
    for (int r = 0; r < bodyRows; ++r)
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
    band("body", bodyRows, "bind:c");
    text += "</Format>\n</Formats>\n";
    return text;
}

inline Cy_ObjectPtrT<Cy_Grid> PlainGrid(const std::string& formats)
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

// The seconds one run of f takes, over runs runs; and the rounds' samples.
using Clock = std::chrono::steady_clock;

template <class F>
inline double PerRun(int runs, F&& f)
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

}  // namespace design_grid_bench
