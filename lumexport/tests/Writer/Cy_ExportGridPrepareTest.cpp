// The opening both roads share: which bands a head option and a select
// option leave, the selection's forced settings, the sheet and start cell
// of a range, and the band copies with their row markers.
#include "WriterFixture_p.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using writer_test::LooseGrid;
using writer_test::Walk;

TEST(ExportGridPrepare, HeadOptionsAndSelectionChooseTheBands)
{
    LooseGrid loose({"a"}, {{"x"}}, "<Cell text=\"bind:a\"/>");
    struct Row {
        int32_t head;
        int32_t select;
        int32_t selectType;
        int32_t writeHead, writeSumm, rowSelect, areaSelect;
    } rows[] = {
        {0xF000, 1, 1, 1, 1, 0, 0}, {0, 1, 1, 1, 1, 0, 0},    {1, 1, 1, 0, 1, 0, 0},
        {2, 1, 1, 1, 0, 0, 0},      {3, 1, 1, 0, 0, 0, 0},    {0x11, 1, 1, 0, 1, 0, 0},
        // Selected records: the default drops both bands, "allband" keeps
        // them; an area select type drops them whatever the option.
        {0xF000, 2, 17, 0, 0, 1, 0}, {0, 2, 17, 1, 1, 1, 0}, {0, 1, 8, 0, 0, 0, 0},
        {0, 2, 24, 0, 0, 0, 1},
    };
    for (const Row& row : rows) {
        loose.grid->m_nSelectType = row.selectType;
        Walk walk;
        walk.Rows(loose.grid.Get(), {.head = row.head, .select = row.select, .merge = 0x10});
        const Cy_ExportGridWork& w = walk.work;
        EXPECT_EQ((std::vector<int32_t>{w.writeHead, w.writeSumm, w.rowSelect, w.areaSelect}),
                  (std::vector<int32_t>{row.writeHead, row.writeSumm, row.rowSelect, row.areaSelect}))
            << row.head << " " << row.select << " " << row.selectType;
        // A selection is written without merged runs.
        EXPECT_EQ(Cy_ExportWriterProbe::MergeMode(*walk.exporter), row.rowSelect || row.areaSelect ? 2 : 0x10);
    }
}

TEST(ExportGridPrepare, TheRangeNamesTheSheetAndTheStartCell)
{
    LooseGrid loose({"a"}, {{"x"}}, "<Cell text=\"bind:a\"/>");
    struct Row {
        const char* range;
        const char* sheet;
        int32_t row, column;
    } rows[] = {
        {"Data!B3", "Data", 2, 1}, {"B3", "Report", 2, 1}, {"", "Report", 0, 0}, {"Sums!", "Sums", 0, 0},
        {"!AA10", "", 9, 26},
    };
    for (const Row& row : rows) {
        Walk walk;
        Cy_ExportWriterProbe::SetPageName(*walk.exporter, "Report");
        walk.Rows(loose.grid.Get(), {.head = 3, .range = row.range});
        EXPECT_EQ(std::string(walk.work.sheetName.GetString()), row.sheet) << row.range;
        EXPECT_EQ(walk.work.startRow, row.row) << row.range;
        EXPECT_EQ(walk.work.startColumn, row.column) << row.range;
    }
}

TEST(ExportGridPrepare, BandCopiesAreSortedWithAMarkerClosingEachRow)
{
    // Cells out of order, and a second row whose only cell is covered from
    // above.
    LooseGrid loose({"a", "b"}, {{"x", "y"}},
                    "<Cell col=\"1\" text=\"bind:b\"/><Cell text=\"bind:a\" rowspan=\"2\"/>");
    Walk walk;
    // The covered row still ends a table row of its own.
    EXPECT_EQ(writer_test::Count(walk.Rows(loose.grid.Get(), {.head = 3}), "</tr>\n<tr>\n"), 1);
    Cy_CellBand& body = *walk.work.body;
    std::vector<std::string> places;
    for (int i = 0; i < body.Count(); ++i)
        places.push_back(std::to_string(body.Get(i)->GetRow()) + "," + std::to_string(body.Get(i)->GetCol()));
    EXPECT_EQ(places, (std::vector<std::string>{"0,0", "0,1", "0,99999", "1,99999"}));
    // The grid's cells keep their band.
    EXPECT_EQ(loose.grid->GetBodyBand()->Get(0)->GetParentObject(), loose.grid->GetBodyBand());
    walk.work.ClearBands();
    EXPECT_EQ(walk.work.body.Get(), nullptr);
    EXPECT_EQ(loose.grid->GetBodyBand()->Count(), 2);
}

}  // namespace
