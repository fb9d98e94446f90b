// Auto-size of one column over 100,000 bound rows beside measuring the
// same texts with the rasteriser alone:
//
//   autosize  autoSizeCol("col", 0, 1) on a grid whose column 1 shows a
//             text per row: every row's cell measured (plain and select
//             font), the widest applied, the layout taken again
//   plain     the painter's one-line extent of each of the 100,000 texts
//             in the cell's font, once
//
// The grid's measure goes through the cell's display text and its two
// fonts, so it costs some multiple of the plain measure; what matters is
// that it stays linear in the rows and close to the measure itself.
#include "../../lumwidgets/bench/FormBench.h"

#include "lumsheet/Core/Cy_Grid.h"

#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumdata/Cy_Dataset.h"

#include "lumbase/xml/Cy_XmlDoc.h"

#include <cstdio>
#include <string>
#include <vector>

using lum_bench::Fail;
using lum_bench::Samples;

namespace {

constexpr int kRows = 100000;

class SizedGrid : public Cy_Grid {
public:
    int GetClientRect(Cy_Rect& rect, _CYCANVASCOORDINATE) override
    {
        rect = Cy_Rect(0, 0, 600, 400);
        return 0;
    }
};

constexpr const char* kFormat = R"(<Grid><Formats><Format id="default">
    <Columns><Column size="60"/><Column size="80"/></Columns>
    <Rows><Row size="24" band="head"/><Row size="20"/></Rows>
    <Band id="head" cellfont="antialias 10 DejaVu Sans"><Cell text="n"/><Cell col="1" text="text"/></Band>
    <Band id="body" cellfont="antialias 10 DejaVu Sans"><Cell text="bind:n"/><Cell col="1" text="bind:t"/></Band>
    </Format></Formats></Grid>)";

// Texts of varied lengths, so that no run of rows repeats one width.
std::string TextOf(int row)
{
    static const char* const words[] = {"order", "invoice", "delivery", "north", "account", "pending", "paid"};
    std::string text;
    for (int w = 0; w <= row % 5; ++w)
        text += std::string(words[(row / 7 + w) % 7]) + (w < row % 5 ? " " : "");
    return text + " " + std::to_string(row);
}

Cy_ObjectPtrT<Cy_NormalDataset> Rows(std::vector<Cy_XString>& texts)
{
    Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
    dataset->SetName("rows");
    (void)dataset->AddColumn(Cy_XString("n"), CY_COLTYPE_INT, 4, 0);
    (void)dataset->AddColumn(Cy_XString("t"), CY_COLTYPE_STRING, 64, 0);
    for (int i = 0; i < kRows; ++i) {
        const int row = dataset->AppendRow(0);
        texts.emplace_back(TextOf(i).c_str());
        (void)dataset->SetColumn(row, 0, Cy_Variant(i));
        (void)dataset->SetColumn(row, 1, Cy_Variant(texts.back()));
    }
    return dataset;
}

Cy_ObjectPtrT<SizedGrid> BoundGrid(Cy_Dataset* dataset)
{
    Cy_ObjectPtrT<SizedGrid> grid(new SizedGrid);
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc);
    const std::string xml = kFormat;
    (void)doc->LoadXML(xml.c_str(), static_cast<int>(xml.size()));
    Cy_XmlNode root(doc->GetRootNode());
    (void)grid->LoadContents(root);
    Cy_Variant value;
    value.SetObject(dataset, 0);
    (void)grid->set_binddataset(value);
    grid->statusFlags = CY_COMPONENT_CREATED;
    (void)grid->RequestStyledReset(Cy_Grid::kResetAll, 1);
    return grid;
}

}  // namespace

int main(int argc, char** argv)
{
    lum_bench::UseBundledFonts();
    const int rounds = lum_bench::Rounds(argc, argv);
    std::vector<Cy_XString> texts;
    Cy_ObjectPtrT<Cy_NormalDataset> dataset = Rows(texts);
    Cy_ObjectPtrT<SizedGrid> grid = BoundGrid(dataset.Get());
    if (grid->m_nRowCount != kRows)
        Fail("the grid's rows");

    // The plain measure's widest text is what the column must reach.
    Cy_ObjectPtrT<Cy_Painter> painter(new Cy_Painter());
    const Cy_VGFontInfo font = grid->FontInfoOf(grid->m_styleBody.font.value);
    int64_t widest = 0;
    const auto plain = [&] {
        widest = 0;
        for (const Cy_XString& text : texts) {
            // The answer is the first glyph's bearing, not a status: a
            // measure that fails leaves the extent empty.
            Cy_Rect extent;
            (void)painter->GetTextExtent(font, &extent, text);
            widest = std::max<int64_t>(widest, extent.Width());
        }
    };
    const Cy_Variant args[] = {Cy_Variant(Cy_XString("col")), Cy_Variant(0), Cy_Variant(1)};
    const auto autosize = [&] {
        Cy_Variant result;
        if (grid->method_autoSizeCol(args, 3, result) != 0 || !result.ToBoolean())
            Fail("autoSizeCol");
    };
    plain();
    autosize();
    if (grid->m_pBodyColSizes->GetSize(0, 1, true) != widest + 1)
        Fail("the column's width against the widest text");

    Samples measured, fitted;
    for (int i = 0; i < rounds; ++i) {
        measured.seconds.push_back(lum_bench::Time(plain));
        fitted.seconds.push_back(lum_bench::Time(autosize));
    }
    std::printf("auto-size of one column over %d rows (widest text %lld px)\n", kRows,
                static_cast<long long>(widest));
    lum_bench::PrintHeader(40, "x plain");
    lum_bench::PrintRow(40, "plain: the painter measures the texts", measured, measured);
    lum_bench::PrintRow(40, "grid: autoSizeCol over the rows", fitted, measured);
    return 0;
}
