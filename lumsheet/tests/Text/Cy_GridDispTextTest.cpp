// The display texts of format cells: the value chosen for the row, then
// laid out by display type and mask. Where the layout is the formatters'
// own, the expected text is the formatter's answer for the arguments the
// grid must pass.
#include "../Core/GridFixture_p.h"

#include "lumdata/Cy_ColInfo.h"
#include "lumdata/Cy_Dataset.h"

#include "lumbase/format/Cy_Mask.h"
#include "lumbase/text/Cy_Locale.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

using grid_test::GridFrom;
using grid_test::Str;

namespace {

std::string Number(const char* digits, double value, int g, int im, int maxF, int minI, int minF)
{
    Cy_XString out;
    SetMaskNumber(out, Cy_XString(digits), value, g, im, maxF, minI, minF);
    return Str(out);
}

std::string Currency(const char* digits, double value, int g, int im, int maxF, int minI, int minF)
{
    Cy_XString out;
    SetMaskCurrency(out, Cy_XString(digits), value, g, im, maxF, minI, minF, nullptr, nullptr, nullptr);
    return Str(out);
}

// A grid over one row (s "abc", n 1234, f "1234.5", z "") with one body
// cell per case.
struct DispGrid {
    Cy_ObjectPtrT<Cy_Grid> grid;
    Cy_ObjectPtrT<Cy_NormalDataset> dataset{new Cy_NormalDataset};

    explicit DispGrid(const std::string& cells)
    {
        grid = GridFrom("<Grid><Formats><Format id=\"default\"><Band id=\"body\">" + cells +
                        "</Band></Format></Formats></Grid>");
        dataset->SetName("ds");
        EXPECT_GE(dataset->AddColumn(Cy_XString("s"), CY_COLTYPE_STRING, 32, 0), 0);
        EXPECT_GE(dataset->AddColumn(Cy_XString("n"), CY_COLTYPE_INT, 4, 0), 0);
        EXPECT_GE(dataset->AddColumn(Cy_XString("f"), CY_COLTYPE_STRING, 32, 0), 0);
        EXPECT_GE(dataset->AddColumn(Cy_XString("z"), CY_COLTYPE_STRING, 32, 0), 0);
        EXPECT_GE(dataset->AppendRow(0), 0);
        EXPECT_GE(dataset->SetColumn(0, 0, Cy_Variant(Cy_XString("abc"))), 0);
        EXPECT_GE(dataset->SetColumn(0, 1, Cy_Variant(1234)), 0);
        EXPECT_GE(dataset->SetColumn(0, 2, Cy_Variant(Cy_XString("1234.5"))), 0);
        Cy_Variant bind;
        bind.SetObject(dataset.Get(), 0);
        EXPECT_EQ(grid->set_binddataset(bind), 0);
    }
    std::string Text(int cell, int row = 0)
    {
        return Str(grid->GetCellDispText(grid->GetBodyBand()->Get(cell), row, 0, 0, 1));
    }
};

}  // namespace

TEST(CyGridDispText, DisplayTypesAndMasks)
{
    struct Case {
        const char* cell;
        std::string want;
    };
    const Case cases[] = {
        {R"(text="bind:s" displaytype="number")", "abc"},
        {R"(text="bind:f" displaytype="number")", Number("1234.5", 1234.5, 3, -1, 20, 1, 0)},
        {R"(text="bind:n")", Number("1234", 1234, 3, -1, 20, 1, 0)},  // "normal" on a number column
        {R"(text="bind:f" displaytype="currency")", Currency("1234.5", 1234.5, 3, -1, 4, 1, 2)},
        {R"(text="bind:s" displaytype="currency")", "abc"},
        {R"(text="bind:f" displaytype="number" mask="$#,##0.00 won")",
         "$" + Number("1234.5", 1234.5, 3, 4, 2, 1, 2) + " won"},
        {R"(text="bind:z" displaytype="number" mask="#,###")", ""},
        {R"(text="bind:z" displaytype="number" mask="#,##0")", "0"},
        {R"(text="bind:f" displaytype="exponent" displayexpdec="2")", "1.23e+03"},
        {R"(text="bind:s")", "abc"},
        {R"(text="20240115" displaytype="date")", "2024-01-15"},
        {R"(text="20240115" displaytype="date" mask="dd.MM.yyyy")", "15.01.2024"},
        {R"(text="bind:z" displaytype="date" calendardisplaynulltype="none" mask="yyyy-MM-dd")", ""},
        {R"(text="bind:z" displaytype="date" calendardisplaynulltype="nulltext")", ""},
        {R"(text="bind:z" displaytype="date" calendardisplaynulltype="nulltext" calendardisplaynulltext="-")", "-"},
        {R"(text="bind:z" displaytype="date" calendardisplaynulltype="nullmask" mask="yyyy/MM/dd")", "____/__/__"},
        {R"(text="12ab" displaytype="text" mask="##-@@")", "12-ab"},
        // A space of the value is an empty place unless the cell excludes it.
        {R"(text="1 23" displaytype="text" mask="@@-@@" maskchar="*")", "1*-23"},
        {R"(text="1 23" displaytype="text" mask="@@-@@" maskchar="*" editclipmode="excludespace")", "1 -23"},
        {R"(expr="1+2" displaytype="number")", Number("3", 3, 3, -1, 20, 1, 0)},
        {R"(text="bind:s" displaytype="none")", "abc"},
    };
    std::string cells;
    for (size_t i = 0; i < std::size(cases); ++i)
        cells += "<Cell col=\"" + std::to_string(i) + "\" " + cases[i].cell + "/>";
    DispGrid g(cells);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(g.Text(int(i)), cases[i].want) << cases[i].cell;
    // The cells share one display cell: no text keeps anything (a mask, a
    // type, a null rule) from the text laid out before it.
    for (size_t before = 0; before < std::size(cases); ++before)
        for (size_t i = 0; i < std::size(cases); ++i) {
            (void)g.Text(int(before));
            EXPECT_EQ(g.Text(int(i)), cases[i].want) << cases[i].cell << " after " << cases[before].cell;
        }
    EXPECT_EQ(Str(g.grid->GetCellDispText(nullptr, 0, 0, 0, 1)), "");
    EXPECT_EQ(Str(g.grid->GetCellText(nullptr, 0, 0, 0)), "");
    EXPECT_EQ(Str(g.grid->GetCellText(g.grid->GetBodyBand()->Get(0), 0, 0, 0)), "abc");
}

// A cell's locale lays the number out by that locale's conventions, read
// from the table: another thread laying out by its own (C) conventions at
// the same time is not disturbed.
TEST(CyGridDispText, CellLocaleDoesNotTouchOtherThreads)
{
    DispGrid g(R"(<Cell text="bind:f" displaytype="number" locale="de_DE"/>)");
    Cy_XString expected;
    SetMaskNumberLoc(expected, nullptr, Cy_XString("1234.5"), 1234.5, 1, -1, 20, 1, 0);
    const std::string plain = Str(expected);
    std::atomic<bool> stop{false}, wrong{false};
    std::thread other([&] {
        while (!stop) {
            Cy_XString out;
            SetMaskNumberLoc(out, nullptr, Cy_XString("1234.5"), 1234.5, 1, -1, 20, 1, 0);
            if (Str(out) != plain)
                wrong = true;
        }
    });
    std::string shown;
    for (int i = 0; i < 200; ++i)
        shown = g.Text(0);
    stop = true;
    other.join();
    EXPECT_FALSE(wrong);
    EXPECT_EQ(shown, "1.234,5");
}

// A group's summary row shows the sub-total text, as written even for a
// number cell; its data row the bound value.
TEST(CyGridDispText, SummaryRowShowsTheSubTotalText)
{
    DispGrid g(R"(<Cell text="bind:n" subsumtext="Sum 1" displaytype="number"/>)");
    g.dataset->SetCurrentKeyStr(Cy_XString("G:s"));
    ASSERT_EQ(g.dataset->SortOrGroup(), 1);
    ASSERT_GT(g.dataset->GetRowLevel(1), 0);
    EXPECT_EQ(g.Text(0, 0), Number("1234", 1234, 3, -1, 20, 1, 0));
    EXPECT_EQ(g.Text(0, 1), "Sum 1");
}

// A number mask cuts at its last place, on the digits a double holds
// reliably (15 significant ones): a sum of two-place amounts kept as
// doubles (4699644.2299999995) shows its last cent, and a value the mask
// cuts is cut as before. Values the mask shows exactly keep their text.
TEST(CyGridDispText, NumberMasksCutTheValueNotItsBinaryNoise)
{
    const double values[] = {4699644.2299999995, 0.1 + 0.2, 2.345, -2.345, 558, 1234.5, -0.004, 2.5,
                             123456789012.345, 3e21};
    Cy_ObjectPtrT<Cy_NormalDataset> dataset{new Cy_NormalDataset};
    dataset->SetName("ds");
    ASSERT_GE(dataset->AddColumn(Cy_XString("v"), CY_COLTYPE_FLOAT, 8, 0), 0);
    for (double v : values) {
        const int row = dataset->AppendRow(0);
        ASSERT_GE(row, 0);
        ASSERT_GE(dataset->SetColumn(row, 0, Cy_Variant(v)), 0);
    }
    Cy_ObjectPtrT<Cy_Grid> grid = GridFrom(
        "<Grid><Formats><Format id=\"default\"><Band id=\"body\">"
        R"(<Cell col="0" text="bind:v" displaytype="number" mask="#,##0.00"/>)"
        R"(<Cell col="1" text="bind:v" displaytype="number" mask="#,##0.0000000000000000"/>)"
        R"(<Cell col="2" text="bind:v" displaytype="number" mask="#,##0.00" locale="de_DE"/>)"
        R"(<Cell col="3" text="bind:v" displaytype="currency" mask="#,##0.00"/>)"
        "</Band></Format></Formats></Grid>");
    Cy_Variant bind;
    bind.SetObject(dataset.Get(), 0);
    ASSERT_EQ(grid->set_binddataset(bind), 0);
    const auto text = [&](int cell, int row) {
        return Str(grid->GetCellDispText(grid->GetBodyBand()->Get(cell), row, 0, 0, 1));
    };
    struct Case {
        const char *two, *sixteen, *german;
    };
    const Case cases[] = {
        {"4,699,644.23", "4,699,644.2300000000000000", "4.699.644,23"},
        {"0.30", "0.3000000000000000", "0,30"},
        {"2.34", "2.3450000000000000", "2,34"},
        {"-2.34", "-2.3450000000000000", "- 2,34"},
        {"558.00", "558.0000000000000000", "558,00"},
        {"1,234.50", "1,234.5000000000000000", "1.234,50"},
        {"0.00", "-0.0040000000000000", "- 0,00"},
        {"2.50", "2.5000000000000000", "2,50"},
        {"123,456,789,012.34", "123,456,789,012.3450000000000000", "123.456.789.012,34"},
        {"3e+21", "3e+21", "3e+21"},
    };
    for (size_t row = 0; row < std::size(cases); ++row) {
        const Case& c = cases[row];
        EXPECT_EQ(text(0, int(row)), c.two) << values[row];
        EXPECT_EQ(text(1, int(row)), c.sixteen) << values[row];
        EXPECT_EQ(text(2, int(row)), c.german) << values[row];
    }
    // Currency takes the same digits.
    Cy_XString amount;
    SetMaskCurrency(amount, Cy_XString("4699644.23"), 4699644.23, 3, -1, 2, 1, 2, nullptr, nullptr, nullptr);
    EXPECT_EQ(text(3, 0), Str(amount));
}
