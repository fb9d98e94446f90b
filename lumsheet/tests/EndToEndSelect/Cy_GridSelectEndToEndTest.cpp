// The grid's selection and in-cell editor end to end, on the form of
// select.xfdl: a grid bound to dsRows (id in a fixed left column, name
// edited in a text edit, amount as currency, day edited in a calendar,
// code edited in a combo over dsCodes), whose script notes every
// onselectchanged (old and new row and cell, the select bounds) and every
// column change of dsRows in one log. The form asks the serving peer on
// 127.0.0.1 for 100,000 rows (id, name, amount, day, code) in SSV by
// transaction.
//
// Until the grid takes input from scripts, the grid's own calls stand in
// for the user: ChangeSelect under each select type with each mode
// (plain, Shift, Ctrl, both), then the editor opened on the three edited
// cells, a value put into the control, the control's text changed as a
// user types and the value written back. The test checks the log, the
// dataset's select flags, the values in the dataset and the window with
// the editor over its cell (scenes/editor.png; the suite runs once more
// on the GTK back end under Xvfb, where the screen must look the same).
#include "../EndToEnd/GridServedRows.h"

#include "lumsheet/Registration/Cy_SheetLoadTime.h"
#include "lumsheet/Core/Cy_Grid.h"
#include "lumsheet/Edit/Cy_CellEdit.h"

#include "lumwidgets/Calendar/Cy_Calendar.h"
#include "lumwidgets/List/Cy_Combo.h"
#include "lumwidgets/Edit/Cy_Edit.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "platform/image/PngWrite.h"
#include "platform/module/Module.h"
#include "platform/window/Headless.h"
#include "tests/PlatformLib/App/TransactionRoad_p.h"
#include "tests/PlatformLib/Window/Cy_PaintScene.h"
#include "tests/doubles/Cy_TestTabForm.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace road = cy_transaction_road;
using lumtest::ScriptedHttpPeer;

constexpr int kRows = 100000;
const char* const kCodes[] = {"AX", "BY", "CZ", "DW"};

std::string Folder() { return std::string(LUM_ENGINE_SOURCE_DIR) + "lumsheet/tests/EndToEndSelect/"; }

using grid_served_rows::ReadFile;

// The server's answer, made once for the program: 100,000 rows as its
// dataset "out" in SSV.
const std::string& ServerAnswer()
{
    static const std::string answer = [] {
        Cy_ObjectPtrT<Cy_NormalDataset> out(new Cy_NormalDataset);
        out->SetName(Cy_XString("out"));
        out->AddColumn(Cy_XString("id"), CY_COLTYPE_INT, 4, 0);
        out->AddColumn(Cy_XString("name"), CY_COLTYPE_STRING, 32, 0);
        out->AddColumn(Cy_XString("amount"), CY_COLTYPE_BIGDECIMAL, 16, 0);
        out->AddColumn(Cy_XString("day"), CY_COLTYPE_DATE, 8, 0);
        out->AddColumn(Cy_XString("code"), CY_COLTYPE_STRING, 2, 0);
        for (int i = 0; i < kRows; ++i) {
            char amount[32], day[16];
            std::snprintf(amount, sizeof amount, "%d.%02d", i * 3, i % 100);
            std::snprintf(day, sizeof day, "2024%02d%02d", i % 12 + 1, i % 28 + 1);
            const int at = out->AppendRow(CY_ROWTYPE_NORMAL);
            out->SetColumn(at, 0, Cy_Variant(int32_t(i)));
            out->SetColumn(at, 1, Cy_Variant(Cy_XString(("item " + std::to_string(i)).c_str())));
            out->SetColumn(at, 2, Cy_Variant(Cy_XString(amount)));
            out->SetColumn(at, 3, Cy_Variant(Cy_XString(day)));
            out->SetColumn(at, 4, Cy_Variant(Cy_XString(kCodes[i % 4])));
        }
        Cy_VariableArray variables;
        Cy_DatasetArray datasets;
        (void)datasets.Add("out", out.Get());
        Cy_Buffer bytes;
        (void)CySsvStreamSave(variables, datasets, bytes, 65001, 0);
        return road::Bytes(bytes);
    }();
    return answer;
}

// A window holding the form of select.xfdl with the component and grid
// libraries loaded by name, the process's load managers started and the
// peer serving the answer.
class GridSelectEndToEndPaint : public grid_served_rows::ServedRowsScene {
protected:
    GridSelectEndToEndPaint() : ServedRowsScene(Folder(), "select.xfdl", "/tmp/lum-gridselect-XXXXXX") {}

    // The log's notes since the last call, one by one.
    std::vector<std::string> Notes()
    {
        const std::string log = Variable("log");
        (void)form->SetVariable(Cy_XString("log"), Cy_Variant(Cy_XString("")));
        std::vector<std::string> notes;
        for (size_t from = 0, end; (end = log.find(';', from)) != std::string::npos; from = end + 1)
            notes.push_back(log.substr(from, end - from));
        return notes;
    }

    // The served rows, fetched by the form's transaction.
    std::string Fetch()
    {
        const Cy_Variant argument(Cy_XString(peer.Url("/data/rows.ssv").c_str()));
        Cy_Variant result;
        EXPECT_EQ(form->CallMethod(Cy_XString("fetch"), &argument, 1, result), 0);
        EXPECT_TRUE(road::RunUntil([&] { return !Variable("calls").empty(); }, 60000));
        road::RunPending();
        return Variable("calls");
    }

    // The dataset rows whose select flag is set.
    std::vector<int> Flagged()
    {
        std::vector<int> rows;
        Cy_NormalDataset* dataset = Rows();
        for (int i = 0; i < dataset->GetRowCount(); ++i)
            if (dataset->GetSelect(i))
                rows.push_back(i);
        return rows;
    }
    std::string Value(int row, const char* column)
    {
        Cy_Variant value;
        (void)Rows()->GetColumn(row, Rows()->GetColIndex(Cy_XString(column)), value);
        return road::Text(value.ToString());
    }

    static void SelectType(Cy_Grid& grid, const char* type)
    {
        ASSERT_EQ(grid.SetProperty(Cy_XString("selecttype"), Cy_Variant(Cy_XString(type))), 0) << type;
    }
    // The editor opened at (cell, row) of the body, as the grid's edit
    // start puts it there.
    static int32_t Open(Cy_Grid& grid, int32_t cell, int32_t row)
    {
        Cy_CellEdit& editor = grid.m_cellEdit;
        editor.m_nCellIdx = cell;
        editor.m_nRow = row;
        editor.m_nPivot = 0;
        return editor.ShowEditor(nullptr);
    }
};

using Said = std::vector<std::string>;

TEST_F(GridSelectEndToEndPaint, SelectionAndEditorOverAHundredThousandServedRows)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    ASSERT_TRUE(peer.PutFile("/data/rows.ssv", ServerAnswer()));
    Cy_Grid* grid = Build();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(Fetch(), "rows|0|SUCCESS;");
    ASSERT_EQ(Rows()->GetRowCount(), kRows);
    ASSERT_EQ(grid->m_nRowCount, kRows);
    (void)Notes();
    const int32_t none = Cy_Grid::kNoRow;

    // "row": a plain move selects the one row and moves the dataset;
    // another cell of the same row moves the cell without an event.
    SelectType(*grid, "row");
    EXPECT_EQ(grid->ChangeSelect(1, 50000, 0, 0, 0, none), 1);
    EXPECT_EQ(grid->ChangeSelect(3, 50000, 0, 0, 0, none), 1);
    EXPECT_EQ(Notes(), (Said{"select 0>50000 cell 0>1 rows 50000..50000 cols -1..-1"}));
    EXPECT_EQ(grid->m_scroll.m_nTopRow, 49994);
    EXPECT_EQ(grid->GetRowHiddenHeight(50000), 0);
    EXPECT_EQ(Flagged(), (std::vector<int>{50000}));
    EXPECT_EQ(Rows()->GetRowPosition(), 50000);

    // "cell": the cell's column bounds the selection; the same cell again
    // is no move.
    SelectType(*grid, "cell");
    EXPECT_EQ(grid->ChangeSelect(2, 50001, 0, 0, 0, none), 1);
    EXPECT_EQ(grid->ChangeSelect(2, 50001, 0, 0, 0, none), 0);
    EXPECT_EQ(Notes(), (Said{"select 50000>50001 cell 3>2 rows 50001..50001 cols 2..2"}));
    EXPECT_EQ(Flagged(), (std::vector<int>{}));

    // "area": Shift stretches the rectangle from the plain move's cell.
    SelectType(*grid, "area");
    EXPECT_EQ(grid->ChangeSelect(1, 50002, 0, 0, 0, none), 1);
    EXPECT_EQ(grid->ChangeSelect(3, 50005, 0, 1, 0, none), 1);
    EXPECT_EQ(Notes(), (Said{"select 50001>50002 cell 2>1 rows 50002..50002 cols 1..1",
                             "select 50002>50005 cell 1>3 rows 50002..50005 cols 1..3"}));
    EXPECT_EQ(Flagged(), (std::vector<int>{}));

    // "multirow": Ctrl adds a row and takes it away again (its area stays
    // the last one, empty); Shift and Ctrl grow that area to row 25;
    // Shift alone clears every area and moves the edge the previous row
    // held (25, the start) to row 60,000: rows 30 to 60,000, one run.
    SelectType(*grid, "multirow");
    EXPECT_EQ(grid->ChangeSelect(0, 10, 0, 0, 0, none), 1);
    EXPECT_EQ(grid->ChangeSelect(0, 20, 0, 2, 0, none), 1);
    EXPECT_EQ(grid->ChangeSelect(0, 30, 0, 2, 0, none), 1);
    EXPECT_EQ(grid->ChangeSelect(0, 30, 0, 2, 0, none), 1);
    EXPECT_EQ(Flagged(), (std::vector<int>{10, 20}));
    EXPECT_EQ(grid->ChangeSelect(0, 25, 0, 3, 0, none), 1);
    EXPECT_EQ(Flagged(), (std::vector<int>{10, 20, 25, 26, 27, 28, 29, 30}));
    EXPECT_EQ(grid->m_nSelectCount, 3);
    EXPECT_EQ(grid->ChangeSelect(0, 60000, 0, 1, 0, none), 1);
    EXPECT_EQ(Notes(), (Said{"select 50005>10 cell 3>0 rows 10..10 cols 0..0",
                             "select 10>20 cell 0>0 rows 20..20 cols -1..-1",
                             "select 20>30 cell 0>0 rows 30..30 cols -1..-1",
                             "select 30>30 cell 0>0 rows 30..30 cols -1..-1",
                             "select 30>25 cell 0>0 rows 25..30 cols -1..-1",
                             "select 25>60000 cell 0>0 rows 30..60000 cols -1..-1"}));
    const std::vector<int> flagged = Flagged();
    ASSERT_EQ(flagged.size(), 59971u);
    EXPECT_EQ(flagged.front(), 30);
    EXPECT_EQ(flagged.back(), 60000);
    ASSERT_EQ(grid->m_nSelectCount, 1);
    EXPECT_EQ(grid->m_realAreas[0].startRow, 30);
    EXPECT_EQ(grid->m_realAreas[0].endRow, 60000);
    EXPECT_EQ(grid->GetSelectRowCount(), 59971);
    EXPECT_EQ(Rows()->GetRowPosition(), 60000);

    // The editor: a plain move to row 50,000 shows it, the text edit
    // opens over its name; a value put into the control is the value the
    // edit started from, so writing it back changes nothing; the text the
    // user types is written into the dataset.
    SelectType(*grid, "row");
    EXPECT_EQ(grid->ChangeSelect(1, 50000, 0, 0, 0, none), 1);
    (void)Notes();
    Cy_CellEdit& editor = grid->m_cellEdit;
    ASSERT_EQ(Open(*grid, 1, 50000), 1);
    int32_t kind = 0;
    ASSERT_EQ(editor.GetEditControl(kind), editor.m_pEdit.Get());
    EXPECT_EQ(kind, Cy_CellEdit::kEditText);
    EXPECT_EQ(road::Text(editor.m_pEdit->GetText()), "item 50000");
    EXPECT_EQ(editor.SetControlValue(Cy_Variant(Cy_XString("item fifty thousand"))), 1);
    EXPECT_EQ(editor.UpdateValue(), 1);
    EXPECT_EQ(Value(50000, "name"), "item 50000");
    ASSERT_EQ(editor.m_pEdit->SetValue(Cy_XString("renamed row"), 0), 1);
    EXPECT_EQ(editor.UpdateValue(), 1);
    EXPECT_EQ(Value(50000, "name"), "renamed row");
    PaintAll();
    CompareWith("editor");
    int32_t committed = 0;
    EXPECT_EQ(editor.EndEdit(committed, 1), 0);

    // The combo: the chosen item's code is written.
    ASSERT_EQ(Open(*grid, 4, 50000), 1);
    ASSERT_EQ(editor.GetEditControl(kind), editor.m_pCombo.Get());
    EXPECT_EQ(kind, Cy_CellEdit::kEditCombo);
    EXPECT_EQ(editor.m_pCombo->GetIndex(), 0);
    (void)editor.m_pCombo->ChangeIndex(2);
    EXPECT_EQ(editor.UpdateValue(), 1);
    EXPECT_EQ(Value(50000, "code"), "CZ");
    EXPECT_EQ(editor.EndEdit(committed, 1), 0);

    // The calendar: a new day is written as a date.
    ASSERT_EQ(Open(*grid, 3, 50000), 1);
    ASSERT_EQ(editor.GetEditControl(kind), editor.m_pCalendar.Get());
    EXPECT_EQ(kind, Cy_CellEdit::kEditDate);
    ASSERT_EQ(editor.m_pCalendar->set_value(Cy_Variant(Cy_XString("20241224"))), 0);
    EXPECT_EQ(editor.UpdateValue(), 1);
    EXPECT_EQ(Value(50000, "day"), "20241224");
    PaintAll();
    CompareWith("calendar");
    EXPECT_EQ(editor.EndEdit(committed, 1), 0);
    EXPECT_EQ(Notes(), (Said{"column 50000 name renamed row", "column 50000 code CZ", "column 50000 day 20241224"}));
    // Leaving "multirow" cleared its flags; "row" flags the current row.
    EXPECT_EQ(Flagged(), (std::vector<int>{50000}));
}

}  // namespace
