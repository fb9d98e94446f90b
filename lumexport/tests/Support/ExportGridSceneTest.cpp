// The shared scene itself: what its grid shows and holds, so that a test
// built on it fails here first when the grid library reads the format
// differently from what the scene's description promises.
#include "ExportGridScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using export_test::ExportGridScene;

// Reads the scene's grid back through its cell bands, so expectations compare displayed text and
// resolved colours rather than the XML that defined them. Build must have succeeded before a
// helper is called, because each goes through Grid().
class ExportGridSceneTest : public ExportGridScene {
protected:
    // Texts follow the band's cell order across all its format rows. A null band yields an empty
    // list, so the comparison fails without dereferencing it.
    std::vector<std::string> Shown(Cy_CellBand* band, int row)
    {
        std::vector<std::string> texts;
        for (int cell = 0; band && cell < band->Count(); ++cell)
            texts.push_back(Grid()->GetCellDispText(band->Get(cell), row, 0, 0, 1).GetString());
        return texts;
    }
    // Colours compare as alpha, red, green, blue: "#e8f0fe" in the format reads back as
    // 0xFFE8F0FE.
    uint32_t Background(Cy_CellBand* band, int cell)
    {
        return Grid()->GetCellBkColor(band->Get(cell), 0, 0, 0, 1, nullptr, nullptr).GetValue();
    }
    uint32_t Foreground(Cy_CellBand* band, int cell)
    {
        return Grid()->GetCellFgColor(band->Get(cell), 0, 0, 0, 1, nullptr, nullptr).GetValue();
    }
};

using Texts = std::vector<std::string>;

TEST_F(ExportGridSceneTest, HeadBodySummaryMaskSuppressAndColours)
{
    Cy_Grid* grid = Build({.records = 7});
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetRealRowCount(), 7);
    EXPECT_EQ(grid->IsSuppress(), 1);
    EXPECT_EQ(grid->GetHeadBand()->GetMaxRow(), 1);
    EXPECT_EQ(Shown(grid->GetHeadBand(), 0), (Texts{"Dept", "Amount", "Name"}));
    EXPECT_EQ(Shown(grid->GetBodyBand(), 0), (Texts{"Sales", "1,234.50", "item 0"}));
    // Record 4 is the second of the "Service" run (4 / 3 = 1), so this also pins that suppression
    // leaves the cell's text readable.
    EXPECT_EQ(Shown(grid->GetBodyBand(), 4), (Texts{"Service", "5,234.50", "item 4"}));
    // The sum is 7 * 1234.5 + 1000 * (0 + ... + 6) = 8641.5 + 21000.
    EXPECT_EQ(Shown(grid->GetSummBand(), 0), (Texts{"Total", "29,641.50", "7"}));
    EXPECT_EQ(std::string(grid->GetCellMask(grid->GetBodyBand()->Get(1), 0, 0, 1).GetString()), "#,##0.00");
    EXPECT_EQ(Background(grid->GetBodyBand(), 0), 0xFFE8F0FEu);
    EXPECT_EQ(Foreground(grid->GetBodyBand(), 0), 0xFF1A3C8Cu);
    EXPECT_EQ(Foreground(grid->GetBodyBand(), 2), 0xFFB00020u);
    EXPECT_EQ(Rows()->GetRowCount(), 7);
}

TEST_F(ExportGridSceneTest, TheFormsScriptSeesTheGridAndTheDataset)
{
    ASSERT_NE(Build({.records = 4, .script = "function rows(extra) { return grid.rowcount + ds.rowcount + extra; }"}),
              nullptr);
    // 4 grid rows + 4 dataset rows + the argument 2.
    EXPECT_EQ(Call("rows", {Cy_Variant(2)}), "10");
}

TEST_F(ExportGridSceneTest, KnobsChangeRecordsSelectionBodyRowsAndAlignment)
{
    Cy_Grid* grid = Build({.records = 10, .bodyRows = 2, .suppressAlign = "middle"});
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetBodyBand()->GetMaxRow(), 2);
    // The note cell sits in the second format row but is defined last, hence fourth. Record 9
    // wraps round to "Sales": (9 / 3) % 3 = 0.
    EXPECT_EQ(Shown(grid->GetBodyBand(), 9), (Texts{"Sales", "10,234.50", "item 9", "note 9"}));
    EXPECT_EQ(std::string(grid->GetBodyBand()->Get(0)->GetHolder(kSuppressalign)->GetSetValue().GetString()),
              "middle");

    EXPECT_EQ(grid->GetSelectRowCount(), 1);
    // The first row is a plain click, which replaces the row selected at the start; otherwise four
    // would be counted.
    SelectRows({2, 3, 7});
    EXPECT_EQ(grid->GetSelectRowCount(), 3);
    // Counts the dataset's own flags, which must agree with the grid's selection.
    int flagged = 0;
    for (int row = 0; row < Rows()->GetRowCount(); ++row)
        flagged += Rows()->GetSelect(row) ? 1 : 0;
    EXPECT_EQ(flagged, 3);

    SetRecordCount(3);
    EXPECT_EQ(grid->GetRealRowCount(), 3);
    // 3 * 1234.5 + 1000 * (0 + 1 + 2) = 6703.5, so the summary follows the replaced rows.
    EXPECT_EQ(Shown(grid->GetSummBand(), 0), (Texts{"Total", "6,703.50", "3"}));
    SetRecordCount(0);
    EXPECT_EQ(grid->GetRealRowCount(), 0);
}

}  // namespace
