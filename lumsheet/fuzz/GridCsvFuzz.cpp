// Hunts for crashes, sanitizer faults, leaks and malformed text in the
// grid's comma-separated export: each input makes a small random grid in a
// window (format, rows and select type read from its first bytes), merges
// and splits random ranges of its bands through mergeContentsCell and
// splitContentsCell, selects random cells, rows and areas (with Shift and
// Ctrl), then takes getCsvData with and without selOnly and keepRepeats.
// It aborts when a law of the scene breaks (GridFuzzScene.h), or when an
// export:
//   1. answers anything but 0, or text that is not engine text;
//   2. of all rows does not hold one line per display row and body row;
//   3. has a line that is not fields separated by commas, each field empty
//      or in double quotes with a quote inside written \";
//   4. changes its line or field count with keepRepeats (which only fills
//      fields that suppression leaves empty).
#include "../../lumwidgets/fuzz/FuzzSceneFlags.h"
#include "GridFuzzFormats.h"
#include "GridFuzzScene.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using grid_fuzz::Bytes;
using grid_fuzz::Check;
using grid_fuzz::Scene;

constexpr int kMaxSteps = 16;

const char* const kBands[] = {"body", "body", "head", "summ", "left"};

// Small band positions, now and then outside the band.
int32_t Position(Bytes& in) { return in.Pick(6) - 1; }

void MergeOrSplit(Bytes& in, Scene& scene)
{
    std::vector<Cy_Variant> args = {Cy_Variant(Cy_XString(grid_fuzz::PickOf(in, kBands)))};
    for (int i = 0; i < 4; ++i)
        args.emplace_back(Position(in));
    const bool merge = in.Pick(3) != 0;
    if (merge)
        args.emplace_back(Position(in));  // the cell that stays
    args.emplace_back(in.Pick(2) != 0);   // keep, or make, sub-cells
    Cy_Variant result;
    (void)scene.Call(merge ? "mergeContentsCell" : "splitContentsCell", args, result);
}

void Select(Bytes& in, Scene& scene)
{
    Cy_Grid& grid = scene.grid();
    const int32_t rows = grid.m_nRowCount;
    const int32_t cells = grid.GetBodyBand() ? grid.GetBodyBand()->Count() : 0;
    if (in.Pick(8) == 0) {
        Cy_Variant result;
        (void)scene.Call("selectAll", {}, result);
        return;
    }
    const int32_t cell = cells > 0 ? in.Pick(cells) : 0, row = rows > 0 ? in.Pick(rows) : 0;
    (void)grid.ChangeSelect(cell, row, 0, in.Pick(4), 0, Cy_Grid::kNoRow);
}

// Checks the lines of an export: their count, and that each is well-formed
// fields; the field count of each line.
std::vector<int> Lines(const std::string& text)
{
    std::vector<int> fields;
    if (text.empty())
        return fields;
    size_t at = 0;
    for (;;) {
        int count = 0;
        bool any = false;
        while (at < text.size() && text[at] != '\n') {
            if (any) {
                Check(text[at] == ',');
                ++at;
            }
            any = true;
            ++count;
            if (at < text.size() && text[at] == '"') {
                for (++at; at < text.size() && text[at] != '"'; ++at)
                    if (text[at] == '\\' && at + 1 < text.size() && text[at + 1] == '"')
                        ++at;
                Check(at < text.size());
                ++at;
            }
            Check(at == text.size() || text[at] == ',' || text[at] == '\n');
        }
        fields.push_back(count);
        if (at == text.size())
            return fields;
        ++at;
    }
}

std::string Export(Scene& scene, bool selOnly, bool keepRepeats)
{
    Cy_Variant result;
    Check(scene.Call("getCsvData", {Cy_Variant(selOnly), Cy_Variant(keepRepeats)}, result) == 0);
    const std::string text = grid_fuzz::Str(result.Deref().ToString());
    Check(grid_fuzz::IsEngineText(text));
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    lum_fuzz_scene::AddSceneFuzzFlags(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Scene& scene = Scene::Get();
    const grid_fuzz::PaintAtEnd paint;
    Bytes in(data, size);
    const std::string formats = grid_fuzz::RandomFormats(in);
    scene.Reset(formats, grid_fuzz::RandomRows(in, 10));
    static const char* const kSelectTypes[] = {"row", "cell", "area", "multirow", "multiarea"};
    const char* selectType = grid_fuzz::PickOf(in, kSelectTypes);
    (void)scene.grid().SetProperty(Cy_XString("selecttype"), Cy_Variant(Cy_XString(selectType)));
    (void)scene.grid().SetProperty(Cy_XString("suppresslevel"),
                                   Cy_Variant(Cy_XString(in.Pick(2) ? "sameskip" : "allcompare")));
    for (int step = 0; step < kMaxSteps && in.More(); ++step) {
        if (in.Pick(3) == 0)
            MergeOrSplit(in, scene);
        else
            Select(in, scene);
        grid_fuzz::Pump();
        scene.CheckLaws();
    }
    Cy_Grid& grid = scene.grid();
    for (bool selOnly : {false, true}) {
        const std::string text = Export(scene, selOnly, false);
        const std::vector<int> plain = Lines(text);
        Check(Lines(Export(scene, selOnly, true)) == plain);
        const int32_t bodyRows = grid.GetBandRowCount(0);
        // A body band without cells makes empty lines, and a single empty
        // line is an empty text.
        const bool noCells = !grid.GetBodyBand() || grid.GetBodyBand()->Count() == 0;
        const size_t lines = text.empty() && noCells ? 1 : plain.size();
        if (!selOnly && grid.m_nRowCount > 0 && bodyRows > 0 && grid.m_pCols && grid.m_pCols->Count() > 0)
            Check(lines == size_t(grid.m_nRowCount) * size_t(bodyRows));
    }
    return 0;
}
