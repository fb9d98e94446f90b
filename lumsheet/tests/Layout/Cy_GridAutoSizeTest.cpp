// Auto-size: one cell's need by display type against the font's own
// measure, the bands the band type picks, the cell's limits, spanning
// cells, hidden rows, and the two script methods with their result codes
// and size events.
#include "../Core/GridCursorFixture_p.h"

#include "lumsheet/Format/Cy_CellProps.h"

#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"

#include "lumbase/core/Cy_ResultCodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace grid_cursor_test;

namespace {

constexpr int32_t kOutOfRange = 0x5000002;
constexpr const char* kFont = "antialias 10 DejaVu Sans";

std::string Format(const std::string& head, const std::string& body,
                   const std::string& summ, const char* cols = R"(<Column size="80"/><Column size="60"/><Column size="50"/>)",
                   const char* rows = R"(<Row size="8" band="head"/><Row size="8"/><Row size="8" band="summ"/>)")
{
    const std::string font = std::string(" cellfont=\"") + kFont + "\"";
    return std::string("<Grid><Formats><Format id=\"default\"><Columns>") + cols + "</Columns><Rows>" + rows +
           "</Rows><Band id=\"head\"" + font + ">" + head + "</Band><Band id=\"body\"" + font + ">" + body +
           "</Band><Band id=\"summary\"" + font + ">" + summ + "</Band></Format></Formats></Grid>";
}

// The grid laid out over the data, then given the properties (name,
// keyword) and laid out again as a script's change would.
Cy_ObjectPtrT<CursorGrid> Grid(Cy_Dataset* data, const std::string& format,
                               const std::vector<std::pair<const char*, const char*>>& props = {})
{
    Cy_ObjectPtrT<CursorGrid> g = LaidOut(data, format.c_str());
    for (const auto& [name, value] : props)
        EXPECT_EQ(g->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value))), 0) << name;
    EXPECT_EQ(g->RequestStyledReset(Cy_Grid::kResetAll, 1), 0);
    return g;
}

// A dataset of column "a" with the texts.
Cy_ObjectPtrT<Cy_NormalDataset> Texts(const std::vector<const char*>& texts)
{
    Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
    dataset->SetName("rows");
    EXPECT_GE(dataset->AddColumn(Cy_XString("a"), CY_COLTYPE_STRING, 64, 0), 0);
    for (const char* text : texts)
        EXPECT_GE(dataset->SetColumn(dataset->AppendRow(0), 0, Cy_Variant(Cy_XString(text))), 0);
    return dataset;
}

// The one-line extent of the text in the grid's cell font.
Cy_Rect Extent(Cy_Grid& g, const char* text)
{
    Cy_ObjectPtrT<Cy_Painter> painter(new Cy_Painter());
    Cy_Rect out;
    // The answer is the first glyph's bearing, not a status: the extent
    // tells whether the text was measured.
    (void)painter->GetTextExtent(g.FontInfoOf(g.m_styleBody.font.value), &out, Cy_XString(text));
    EXPECT_GT(out.Height(), 0) << text;
    return out;
}

int32_t Read(Cy_Object& info, const char* name)
{
    Cy_Variant value;
    EXPECT_EQ(info.GetProperty(Cy_XString(name), value), 0) << name;
    return value.ToInt32();
}

int32_t Call(Cy_Grid& g, int32_t (Cy_Grid::*method)(const Cy_Variant*, int, Cy_Variant&),
             const std::vector<Cy_Variant>& args, Cy_Variant* result = nullptr)
{
    Cy_Variant out;
    const int32_t code = (g.*method)(args.data(), int(args.size()), out);
    if (result)
        *result = out;
    return code;
}

Cy_Variant Text(const char* text) { return Cy_Variant(Cy_XString(text)); }

}  // namespace

// One cell's need: its content, plus padding, plus 1, for the display
// types whose size is their own.
TEST(GridAutoSize, MeasuresOneCellByDisplayType)
{
    auto data = Texts({"some words"});
    auto g = Grid(data.Get(), Format("", R"(<Cell text="bind:a" padding="2 3 4 5"/>
        <Cell col="1" displaytype="none" padding="2 3 4 5"/><Cell col="2" displaytype="checkbox"/>)",
                                     ""));
    const Cy_Rect text = Extent(*g, "some words");
    ASSERT_GT(text.Width(), 0);
    struct Row {
        int cell;
        int64_t width, height;
    };
    // Padding top 2, right 3, bottom 4, left 5.
    const Row rows[] = {
        {0, text.Width() + 8 + 1, text.Height() + 6 + 1},
        {1, 10 + 8 + 1, 10 + 6 + 1},
        {2, 12 + 1, 12 + 1},  // the check box control's default size
    };
    for (const Row& row : rows) {
        Cy_Rect content(0, 0, 80, 8), need;
        ASSERT_EQ(g->MeasureCell(content, need, g->GetBodyBand()->Get(row.cell), nullptr, 0, 0, 1, 1, &g->m_styleBody),
                  1);
        EXPECT_EQ(need.Width(), row.width) << row.cell;
        EXPECT_EQ(need.Height(), row.height) << row.cell;
    }
    Cy_Rect content, need(1, 1, 5, 5);
    EXPECT_EQ(g->MeasureCell(content, need, nullptr, nullptr, 0, 0, 1, 1, &g->m_styleBody), 0);
    EXPECT_TRUE(need.IsEmpty());
    EXPECT_EQ(g->MeasureCell(content, need, g->GetBodyBand()->Get(0), nullptr, 0, 0, 1, 1, nullptr), 0);
}

// The band type picks the bands whose rows are measured; the others keep
// their format heights of 8.
TEST(GridAutoSize, BandTypeSizesOnlyItsBands)
{
    struct Row {
        const char* bandType;
        bool head, body, summ;
    };
    const Row rows[] = {
        {"body", false, true, false},
        {"head", true, false, false},
        {"summary", false, false, true},
        {"allband", true, true, true},
    };
    auto data = Texts({"body text"});
    for (const Row& row : rows) {
        auto g = Grid(data.Get(), Format(R"(<Cell text="head"/>)", R"(<Cell text="bind:a"/>)", R"(<Cell text="summary"/>)"),
                      {{"autosizingtype", "row"}, {"autosizebandtype", row.bandType}});
        const int32_t tall = Extent(*g, "head").Height() + 1;
        EXPECT_EQ(g->m_pHeadRowSizes->GetSize(0, 0, true), row.head ? tall : 8) << row.bandType;
        EXPECT_EQ(g->m_pBodyRowSizes->GetSize(0, 0, true), row.body ? tall : 8) << row.bandType;
        EXPECT_EQ(g->m_pSummRowSizes->GetSize(0, 0, true), row.summ ? tall : 8) << row.bandType;
    }
}

// A wrapped text in a narrow column needs several lines; "limitmax" keeps
// the row at its format height, "limitmin" never lets it shrink below it.
TEST(GridAutoSize, CellLimitsBoundTheMeasuredHeight)
{
    const char* rows = R"(<Row size="20" band="head"/><Row size="30"/>)";
    const char* cols = R"(<Column size="50"/>)";
    struct Row {
        const char* rule;
        const char* text;
        bool atFormat;
    };
    const Row cases[] = {
        {"default", "a long text that wraps over lines", false},
        {"limitmax", "a long text that wraps over lines", true},
        {"limitmin", "x", true},
    };
    for (const Row& c : cases) {
        auto data = Texts({c.text});
        const std::string cell = std::string(R"(<Cell text="bind:a" wordwrap="char" autosizerow=")") + c.rule + "\"/>";
        auto g = Grid(data.Get(), Format("", cell, "", cols, rows), {{"autosizingtype", "row"}});
        const int32_t height = g->m_pBodyRowSizes->GetSize(0, 0, true);
        if (c.atFormat)
            EXPECT_EQ(height, 30) << c.rule;
        else
            EXPECT_GT(height, 2 * Extent(*g, "x").Height()) << c.rule;
    }
}

// With "colmerge" a cell over two rows is measured for height: what the
// first row leaves short goes to the second. "nomerge" leaves it alone.
TEST(GridAutoSize, SpanningCellGivesItsNeedToItsLastRow)
{
    const char* rows = R"(<Row size="4"/><Row size="4"/>)";
    const char* cols = R"(<Column size="80"/><Column size="60"/>)";
    const char* body = R"(<Cell rowspan="2" text="bind:a"/><Cell col="1" text="x"/><Cell row="1" col="1" displaytype="checkbox"/>)";
    for (const char* merge : {"colmerge", "nomerge"}) {
        auto data = Texts({"three\nlines\nhigh"});
        auto g = Grid(data.Get(), Format("", body, "", cols, rows),
                      {{"autosizingtype", "row"}, {"extendsizetype", "row"}, {"autosizemergetype", merge}});
        const int32_t line = Extent(*g, "x").Height() + 1;
        EXPECT_EQ(g->m_pBodyRowSizes->GetSize(0, 0, true), line) << merge;
        Cy_Rect content(0, 0, 80, 8), span;
        ASSERT_EQ(g->MeasureCell(content, span, g->GetBodyBand()->Get(0), nullptr, 0, 0, 0, 1, &g->m_styleBody), 1);
        ASSERT_GT(span.Height(), 2 * line);
        // The second row holds the check box's need (12 + 1), or what the
        // spanning text needs below the first row.
        const int32_t second = merge == std::string("colmerge") ? int32_t(span.Height()) - line : 12 + 1;
        EXPECT_EQ(g->m_pBodyRowSizes->GetSize(0, 1, true), second) << merge;
    }
}

// Hidden rows are not measured; the others are.
TEST(GridAutoSize, HiddenRowsAreSkipped)
{
    auto data = Texts({"a", "b", "c"});
    auto g = Grid(data.Get(), Format("", R"(<Cell text="bind:a"/>)", ""), {{"extendsizetype", "row"}});
    ASSERT_TRUE(g->m_bSizePerRow);
    // Row 1 hidden: the real heights over the indexed dataset, its record
    // moved to the hidden total.
    data->SetSelect(1, 1);
    ASSERT_TRUE(data->IsIndexed());
    (void)g->m_pBodyRowSizes->InitPerEntry(g->m_pRows, data.Get(), data.Get(), 1, 0, g->m_nBodySubRows, 3, 3, -1, 0);
    ASSERT_GE(g->m_pBodyRowSizes->HideRecord(1, false), 0);
    ASSERT_LT(g->m_pBodyRowSizes->GetSize(1, 0, true), 0);
    g->m_layoutFlags.m_nAutoSizingType = 2;
    g->m_nAutoSizingType = 2;
    ASSERT_EQ(g->AutoSizeRows(0, 3, 0, 0), 1);
    const Cy_CellAutoSizeSet::Group& rows = g->m_pRealSizeStore->rows;
    const int32_t tall = Extent(*g, "a").Height() + 1;
    EXPECT_EQ(Cy_CellAutoSizeSet::GetSize(rows, Cy_CellAutoSizeSet::kBody, 0, 0), tall);
    EXPECT_EQ(Cy_CellAutoSizeSet::GetSize(rows, Cy_CellAutoSizeSet::kBody, 1, 0), -1);
    EXPECT_EQ(Cy_CellAutoSizeSet::GetSize(rows, Cy_CellAutoSizeSet::kBody, 2, 0), tall);
    EXPECT_EQ(g->AutoSizeRows(0, 0, 0, 0), 0);
}

// autoSizeRow: the rows it takes and refuses; the size event with the old
// and new height.
TEST(GridAutoSize, AutoSizeRowChecksItsRow)
{
    std::vector<const char*> ten(10, "row");
    ten[9] = "last";
    auto data = Texts(ten);
    auto g = Grid(data.Get(), Format(R"(<Cell text="h"/>)", R"(<Cell text="bind:a"/>)", ""), {{"extendsizetype", "row"}});
    Cy_ObjectPtrT<grid_test::InfoLog> log(new grid_test::InfoLog);
    log->Listen(*g, "onrowresized");
    struct Row {
        std::vector<Cy_Variant> args;
        int32_t code;
    };
    const Row rows[] = {
        {{Text("row")}, CY_E_MORE_ARGUMENTS},
        {{Text("row"), Cy_Variant(99)}, kOutOfRange},
        {{Text("row"), Cy_Variant(10)}, kOutOfRange},  // one past the last row
        {{Text("row"), Cy_Variant(-3)}, kOutOfRange},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Call(*g, &Cy_Grid::method_autoSizeRow, row.args), row.code) << row.args.size();
    EXPECT_TRUE(log->infos.empty());
    EXPECT_EQ(g->m_nAutoSizingType, 0);

    Cy_Variant result;
    ASSERT_EQ(Call(*g, &Cy_Grid::method_autoSizeRow, {Text("row"), Cy_Variant(9)}, &result), 0);
    EXPECT_TRUE(result.ToBoolean());
    const int32_t tall = Extent(*g, "last").Height() + 1;
    EXPECT_EQ(g->m_pBodyRowSizes->GetSize(9, 0, true), tall);
    EXPECT_EQ(g->m_pBodyRowSizes->GetSize(8, 0, true), 8);
    EXPECT_EQ(g->m_nAutoSizingType, 0);
    EXPECT_EQ(g->m_layoutFlags.m_nAutoSizingType, 0);
    ASSERT_EQ(log->infos.size(), 1u);
    EXPECT_EQ(Read(*log->infos[0], "reason"), 2);
    EXPECT_EQ(Read(*log->infos[0], "index"), 9);
    EXPECT_EQ(Read(*log->infos[0], "oldvalue"), 8);
    EXPECT_EQ(Read(*log->infos[0], "newvalue"), tall);
    // The head band by its code.
    ASSERT_EQ(Call(*g, &Cy_Grid::method_autoSizeRow, {Text("row"), Cy_Variant(-1)}, &result), 0);
    EXPECT_EQ(g->m_pHeadRowSizes->GetSize(0, 0, true), Extent(*g, "h").Height() + 1);
}

// autoSizeCol("col", 0, 2): column 2 of pivot 0 fits the widest of its
// head, body and summary texts, and the event tells the old and new width.
TEST(GridAutoSize, AutoSizeColFitsColumnAndFiresEvent)
{
    auto data = Texts({"mid", "a body text"});
    auto g = Grid(data.Get(), Format(R"(<Cell col="2" text="head"/>)", R"(<Cell col="2" text="bind:a"/>)",
                                     R"(<Cell col="2" text="a much longer summary"/>)"));
    Cy_ObjectPtrT<grid_test::InfoLog> log(new grid_test::InfoLog);
    log->Listen(*g, "oncolresized");
    Cy_Variant result;
    ASSERT_EQ(Call(*g, &Cy_Grid::method_autoSizeCol, {Text("col"), Cy_Variant(0), Cy_Variant(2)}, &result), 0);
    EXPECT_TRUE(result.ToBoolean());
    const int32_t wide = Extent(*g, "a much longer summary").Width() + 1;
    EXPECT_EQ(g->m_pBodyColSizes->GetSize(0, 2, true), wide);
    EXPECT_EQ(g->m_pBodyColSizes->GetSize(0, 1, true), 60);
    ASSERT_EQ(log->infos.size(), 1u);
    EXPECT_EQ(Read(*log->infos[0], "reason"), 1);
    EXPECT_EQ(Read(*log->infos[0], "index"), 0);
    EXPECT_EQ(Read(*log->infos[0], "subindex"), 2);
    EXPECT_EQ(Read(*log->infos[0], "formatindex"), 2);
    EXPECT_EQ(Read(*log->infos[0], "oldvalue"), 50);
    EXPECT_EQ(Read(*log->infos[0], "newvalue"), wide);
    EXPECT_EQ(g->m_nAutoSizingType, 0);

    EXPECT_EQ(Call(*g, &Cy_Grid::method_autoSizeCol, {Text("col")}), CY_E_MORE_ARGUMENTS);
    EXPECT_EQ(Call(*g, &Cy_Grid::method_autoSizeCol, {Text("col"), Cy_Variant(-3), Cy_Variant(0)}), kOutOfRange);
    EXPECT_EQ(Call(*g, &Cy_Grid::method_autoSizeCol, {Text("col"), Cy_Variant(1), Cy_Variant(0)}), kOutOfRange);
    EXPECT_EQ(log->infos.size(), 1u);
}

// A cell whose sub-cells carry its content is measured by them, each in
// its own row; the cell's own text counts for nothing.
TEST(GridAutoSize, SubCellsAreMeasuredInTheirRows)
{
    auto data = Texts({"tall\nown\ntext"});
    auto g = Grid(data.Get(), Format("", R"(<Cell rowspan="2" text="bind:a"/>)", "", R"(<Column size="80"/>)",
                                     R"(<Row size="4"/><Row size="4"/>)"),
                  {{"extendsizetype", "row"}, {"autosizemergetype", "bothmerge"}});
    Cy_Cell* cell = g->GetBodyBand()->Get(0);
    for (int k = 0; k < 2; ++k) {
        Cy_Cell* sub = cell->SubAppend(nullptr);
        ASSERT_NE(sub, nullptr);
        ASSERT_EQ(sub->SetProperty(Cy_XString("row"), Cy_Variant(k)), 0);
        ASSERT_EQ(sub->SetProperty(Cy_XString("text"), Cy_Variant(Cy_XString(k ? "x" : "x\ny"))), 0);
    }
    ASSERT_EQ(cell->SubGet(1)->GetRow(), 1);
    g->m_layoutFlags.m_nAutoSizingType = g->m_nAutoSizingType = 2;
    ASSERT_EQ(g->AutoSizeRows(0, 1, 0, 0), 1);
    const int32_t line = Extent(*g, "x").Height();
    EXPECT_GT(g->m_pBodyRowSizes->GetSize(0, 0, true), line + 1);
    EXPECT_LT(g->m_pBodyRowSizes->GetSize(0, 0, true), 3 * line);
    EXPECT_EQ(g->m_pBodyRowSizes->GetSize(0, 1, true), line + 1);
}

namespace {

constexpr const char* kSmall = "antialias 10 DejaVu Sans";

// Rows of a text column "a" and a font column "f".
Cy_ObjectPtrT<Cy_NormalDataset> TextsAndFonts(const std::vector<std::pair<const char*, const char*>>& rows)
{
    Cy_ObjectPtrT<Cy_NormalDataset> dataset = Texts({});
    EXPECT_GE(dataset->AddColumn(Cy_XString("f"), CY_COLTYPE_STRING, 64, 0), 0);
    for (const auto& [text, font] : rows) {
        const int row = dataset->AppendRow(0);
        EXPECT_GE(dataset->SetColumn(row, 0, Cy_Variant(Cy_XString(text))), 0);
        EXPECT_GE(dataset->SetColumn(row, 1, Cy_Variant(Cy_XString(font))), 0);
    }
    return dataset;
}

int32_t WidthIn(const char* font, const char* text)
{
    Cy_ObjectPtrT<Cy_Painter> painter(new Cy_Painter());
    Cy_ObjectPtrT<Cy_Font> face(new Cy_Font());
    (void)face->Load(Cy_XString(font), Cy_XString());
    Cy_Rect out;
    (void)painter->GetTextExtent(face->GetFontInfo(), &out, Cy_XString(text));
    EXPECT_GT(out.Height(), 0) << text;
    return out.Width();
}

}  // namespace

// A cell's look is resolved once for a whole column only while nothing of
// it follows the rows: a font bound to the data or given by an expression
// is taken at every row, so the row in the larger font sets the width; a
// fixed select font counts on every row.
TEST(GridAutoSize, PerRowFontsAreMeasuredAtEveryRow)
{
    constexpr const char* kLarge = "antialias 20 DejaVu Sans";
    // The row in the large font comes after a row of longer text, which
    // is the widest in the small font.
    auto data = TextsAndFonts({{"some longer text", kSmall}, {"wide text", kLarge}, {"short", kSmall}});
    const int32_t small = WidthIn(kSmall, "some longer text"), large = WidthIn(kLarge, "wide text");
    ASSERT_GT(large, small);
    struct Row {
        const char* cell;
        int32_t widest;
    };
    const Row rows[] = {
        {R"(<Cell text="bind:a" font="bind:f"/>)", large},
        {R"(<Cell text="bind:a" font="expr:f"/>)", large},
        {R"(<Cell text="bind:a"/>)", small},
        {R"(<Cell text="bind:a" selectfont="antialias 20 DejaVu Sans"/>)", WidthIn(kLarge, "some longer text")},
    };
    for (const Row& row : rows) {
        auto g = Grid(data.Get(), Format("", row.cell, "", R"(<Column size="20"/>)"));
        ASSERT_EQ(Call(*g, &Cy_Grid::method_autoSizeCol, {Text("col"), Cy_Variant(0), Cy_Variant(0)}), 0) << row.cell;
        EXPECT_EQ(g->m_pBodyColSizes->GetSize(0, 0, true), row.widest + 1) << row.cell;
    }
}

// Texts whose first glyph gives the measure a negative answer ("r" in
// DejaVu Sans) are measured like any other: alone, as the widest of the
// column, and in a select font.
TEST(GridAutoSize, TextsStartingWithANegativeBearingAreMeasured)
{
    constexpr const char* kLarge = "antialias 20 DejaVu Sans";
    struct Case {
        std::vector<const char*> texts;
        const char* cell;
        int32_t widest;
    };
    const Case cases[] = {
        {{"ruler", "ruler"}, R"(<Cell text="bind:a"/>)", WidthIn(kSmall, "ruler")},
        {{"ab", "rr rr rr"}, R"(<Cell text="bind:a"/>)", WidthIn(kSmall, "rr rr rr")},
        {{"ruler"}, R"(<Cell text="bind:a" selectfont="antialias 20 DejaVu Sans"/>)", WidthIn(kLarge, "ruler")},
    };
    for (const Case& c : cases) {
        auto data = Texts(c.texts);
        auto g = Grid(data.Get(), Format("", c.cell, "", R"(<Column size="7"/>)"));
        ASSERT_EQ(Call(*g, &Cy_Grid::method_autoSizeCol, {Text("col"), Cy_Variant(0), Cy_Variant(0)}), 0) << c.cell;
        EXPECT_EQ(g->m_pBodyColSizes->GetSize(0, 0, true), c.widest + 1) << c.texts.back() << " " << c.cell;
    }
}

// Row heights over several rows: a wrapped cell is measured wrapped at
// every row, a text with line breaks on as many lines, a one-line text on
// one.
TEST(GridAutoSize, WrappedAndBrokenTextsKeepTheirLinesOnEveryRow)
{
    auto data = Texts({"x", "a long text that wraps over lines", "one\ntwo", "y"});
    for (const char* wrap : {"char", "none"}) {
        const std::string cell = std::string(R"(<Cell text="bind:a" wordwrap=")") + wrap + "\"/>";
        auto g = Grid(data.Get(), Format("", cell, "", R"(<Column size="50"/>)", R"(<Row size="4"/>)"),
                      {{"autosizingtype", "row"}, {"extendsizetype", "row"}});
        const int32_t line = Extent(*g, "x").Height();
        SCOPED_TRACE(wrap);
        EXPECT_EQ(g->m_pBodyRowSizes->GetSize(0, 0, true), line + 1);
        if (wrap == std::string("char"))
            EXPECT_GT(g->m_pBodyRowSizes->GetSize(1, 0, true), 2 * line + 1);
        else
            EXPECT_EQ(g->m_pBodyRowSizes->GetSize(1, 0, true), line + 1);
        EXPECT_EQ(g->m_pBodyRowSizes->GetSize(2, 0, true), 2 * line + 1);
        EXPECT_EQ(g->m_pBodyRowSizes->GetSize(3, 0, true), line + 1);
    }
}
