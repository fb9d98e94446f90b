// Committing an edit: what the editor writes into the bound dataset, what
// it leaves alone, and what a refusing dataset leaves behind.
#include "CellEditScene_p.h"

#include "lumwidgets/Edit/Cy_Edit.h"
#include "lumwidgets/Edit/Cy_MaskEdit.h"

#include "lumdata/Cy_ColInfo.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_DatasetEventInfo.h"

#include "lumbase/object/Cy_EventObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using cell_edit_test::Str;

// Counts the dataset's column changes and answers them (0 refuses), the
// refuseAt-th with 0 in any case.
class ColumnGuard : public Cy_Object {
public:
    int32_t Ask(const Cy_Object*, Cy_Object* info)
    {
        ++asked;
        if (asked == refuseAt)
            return 0;
        if (auto* change = dynamic_cast<Cy_DSColChangeEventInfo*>(info))
            offered = change->newvalue;
        return answer;
    }
    int asked = 0;
    int refuseAt = 0;  // the change (counted from 1) that is refused
    Cy_Variant offered;  // the last value the dataset was asked to take
    int32_t answer = 1;
};

class CellEditCommit : public cell_edit_test::CellEditScene {
protected:
    // Text cells over a text and a number column, a combo, mask cells over
    // a text, a big-decimal and a number column, and a cell that edits its
    // suppressed run as a whole.
    Cy_Grid* BuildCommit()
    {
        Cy_Grid* grid = BuildGrid(
            R"(<Col size="60"/><Col size="60"/><Col size="60"/><Col size="60"/><Col size="60"/><Col size="60"/>)"
            R"(<Col size="60"/>)",
            R"(<Cell col="0" text="bind:s" edittype="text"/><Cell col="1" text="bind:n" edittype="text"/>)"
            R"(<Cell col="2" text="bind:s" edittype="combo"/>)"
            R"(<Cell col="3" text="bind:m" edittype="masknumber" mask="9999"/>)"
            R"(<Cell col="4" text="bind:big" edittype="masknumber" mask="9999"/>)"
            R"(<Cell col="5" text="bind:n" edittype="masknumber" mask="9999"/>)"
            R"(<Cell col="6" text="bind:g" edittype="text" suppress="1" suppressedit="true"/>)");
        if (!grid)
            return nullptr;
        dataset = Bind(*grid,
                       {{"s", CY_COLTYPE_STRING}, {"n", CY_COLTYPE_INT}, {"m", CY_COLTYPE_STRING},
                        {"big", CY_COLTYPE_BIGDECIMAL}, {"g", CY_COLTYPE_STRING}},
                       {{"alpha", "12", "1234", "1234", "same"},
                        {"beta", "34", "5678", "5678", "same"},
                        {"gamma", "56", "0000", "0000", "same"},
                        {"delta", "78", "1111", "1111", "other"}});
        if (Cy_EventObject* event = dataset->GetEventObject(CY_DSEVENT_CANCOLUMNCHANGE, 1))
            event->AddHandler(guard.Get(), CyEventHandler(&ColumnGuard::Ask));
        return grid;
    }
    void TearDown() override
    {
        if (dataset)
            if (Cy_EventObject* event = dataset->GetEventObject(CY_DSEVENT_CANCOLUMNCHANGE, 0))
                event->RemoveHandler(guard.Get());
        CellEditScene::TearDown();
    }
    std::string Cell(int row, const char* column)
    {
        Cy_Variant value;
        dataset->GetColumn(row, dataset->GetColIndex(Cy_XString(column)), value);
        return Str(value.ToString());
    }

    Cy_NormalDataset* dataset = nullptr;
    Cy_ObjectPtrT<ColumnGuard> guard = new ColumnGuard;
};

Cy_Variant Decimal(const char* text)
{
    Cy_Variant value;
    value.SetDecimal(text);
    return value;
}

}  // namespace

// A value equal to the one the control was given, of the same kind (a
// text and a decimal count as one), and nothing over nothing, write
// nothing; anything else goes to the dataset.
TEST_F(CellEditCommit, OnlyAChangedValueIsWritten)
{
    Cy_Grid* grid = BuildCommit();
    ASSERT_NE(grid, nullptr);
    Cy_CellEdit& editor = grid->m_cellEdit;
    ASSERT_EQ(Open(*grid, 0, 0), 1);
    struct Case {
        const char* what;
        Cy_Variant before, after;
        int written;
    } const cases[] = {
        {"equal texts", Cy_Variant(Cy_XString("alpha")), Cy_Variant(Cy_XString("alpha")), 0},
        {"a text and an equal decimal", Cy_Variant(Cy_XString("12")), Decimal("12"), 0},
        {"a decimal and an equal text", Decimal("12"), Cy_Variant(Cy_XString("12")), 0},
        {"empty text over nothing", Cy_Variant(), Cy_Variant(Cy_XString("")), 0},
        {"nothing over an empty text", Cy_Variant(Cy_XString("")), Cy_Variant(), 0},
        {"a number and an equal text", Cy_Variant(12), Cy_Variant(Cy_XString("12")), 1},
        {"another text", Cy_Variant(Cy_XString("alpha")), Cy_Variant(Cy_XString("omega")), 1},
    };
    for (const Case& c : cases) {
        guard->asked = 0;
        editor.m_varOrgValue = c.before;
        EXPECT_EQ(editor.WriteValue(c.after), 1) << c.what;
        EXPECT_EQ(guard->asked, c.written) << c.what;
    }
    EXPECT_EQ(Cell(0, "s"), "omega");
}

// A combo whose list has no chosen item commits nothing and succeeds.
TEST_F(CellEditCommit, AComboWithoutAChosenItemWritesNothing)
{
    Cy_Grid* grid = BuildCommit();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(Open(*grid, 2, 1), 1);
    int32_t committed = 0;
    EXPECT_EQ(grid->m_cellEdit.EndEdit(committed, 1), 0);
    EXPECT_EQ(committed, 1);
    EXPECT_EQ(guard->asked, 0);
    EXPECT_EQ(Cell(1, "s"), "beta");
    EXPECT_FALSE(grid->m_cellEdit.IsEditing());
}

// A refused write keeps the editor open with the old value and the caret
// where it was; once the dataset takes it, the edit ends.
TEST_F(CellEditCommit, ARefusedWriteKeepsTheEditorTheOldValueAndTheCaret)
{
    Cy_Grid* grid = BuildCommit();
    ASSERT_NE(grid, nullptr);
    Cy_CellEdit& editor = grid->m_cellEdit;
    ASSERT_EQ(Open(*grid, 0, 2), 1);
    Cy_Edit* edit = editor.m_pEdit.Get();
    ASSERT_NE(edit, nullptr);
    ASSERT_EQ(edit->SetValue(Cy_XString("gammas"), 0), 1);
    (void)edit->SetCaretPos(3);
    ASSERT_EQ(edit->GetCaretPos(), 3);
    guard->answer = 0;
    int32_t committed = -1;
    EXPECT_EQ(editor.EndEdit(committed, 1), 1);
    EXPECT_EQ(committed, 0);
    EXPECT_EQ(guard->asked, 1);
    EXPECT_TRUE(editor.IsEditing());
    EXPECT_TRUE(edit->IsVisible());
    EXPECT_TRUE(edit->IsFocused());
    EXPECT_EQ(Str(edit->GetText()), "gamma");
    EXPECT_EQ(edit->GetCaretPos(), 3);
    EXPECT_EQ(Cell(2, "s"), "gamma");
    EXPECT_EQ(editor.m_bIdle, 1);

    guard->answer = 1;
    ASSERT_EQ(edit->SetValue(Cy_XString("gammas"), 0), 1);
    EXPECT_EQ(editor.EndEdit(committed, 1), 0);
    EXPECT_EQ(committed, 1);
    EXPECT_EQ(Cell(2, "s"), "gammas");
    EXPECT_FALSE(editor.IsEditing());
}

// A mask cell over a text or big-decimal column commits the text with the
// mask applied; over a number column its value (the dataset then stores
// what it is offered in the column's type).
TEST_F(CellEditCommit, AMaskCellCommitsItsMaskedTextToTextColumns)
{
    Cy_Grid* grid = BuildCommit();
    ASSERT_NE(grid, nullptr);
    Cy_CellEdit& editor = grid->m_cellEdit;
    struct Case {
        int32_t cell;
        const char* column;
        bool text;
    } const cases[] = {{3, "m", true}, {4, "big", true}, {5, "n", false}};
    for (const Case& c : cases) {
        ASSERT_EQ(Open(*grid, c.cell, 0), 1) << c.column;
        Cy_MaskEdit* mask = editor.m_pMaskEdit.Get();
        ASSERT_NE(mask, nullptr);
        ASSERT_EQ(static_cast<Cy_Edit*>(mask)->set_value(Cy_Variant(Cy_XString("4321"))), 0) << c.column;
        const Cy_Variant expected = c.text ? mask->GetValueString() : mask->GetValue(0);
        int32_t committed = 0;
        EXPECT_EQ(editor.EndEdit(committed, 1), 0) << c.column;
        EXPECT_EQ(Str(guard->offered.ToString()), Str(expected.ToString())) << c.column;
    }
}

// "suppressedit" on a vertical run: one commit writes every row of the
// run and ends the edit; a refusal stops at the row that refused and keeps
// the editor.
TEST_F(CellEditCommit, ASuppressEditRunIsWrittenWhole)
{
    Cy_Grid* grid = BuildCommit();
    ASSERT_NE(grid, nullptr);
    Cy_CellEdit& editor = grid->m_cellEdit;
    Cy_Cell* cell = grid->GetBodyBand()->Get(6);
    if (grid->GetVSuppIdxForEdit(cell, Cy_XString("same"), 1, 0, 1, grid->m_nSuppressView) == 0)
        GTEST_SKIP() << "the suppression counts are not built";
    ASSERT_EQ(Open(*grid, 6, 1), 1);
    ASSERT_EQ(editor.m_pEdit->SetValue(Cy_XString("new"), 0), 1);
    int32_t committed = 0;
    EXPECT_EQ(editor.EndEdit(committed, 1), 0);
    EXPECT_EQ(committed, 1);
    EXPECT_EQ(guard->asked, 3);
    for (int row : {0, 1, 2})
        EXPECT_EQ(Cell(row, "g"), "new") << row;
    EXPECT_EQ(Cell(3, "g"), "other");

    // The second row of the run refuses: the first is written, the rest
    // not, and the editor stays.
    ASSERT_EQ(Open(*grid, 6, 0), 1);
    ASSERT_EQ(editor.m_pEdit->SetValue(Cy_XString("newer"), 0), 1);
    guard->asked = 0;
    guard->refuseAt = 2;
    EXPECT_EQ(editor.EndEdit(committed, 1), 1);
    EXPECT_EQ(committed, 0);
    EXPECT_EQ(guard->asked, 2);
    EXPECT_EQ(Cell(0, "g"), "newer");
    EXPECT_EQ(Cell(1, "g"), "new");
    EXPECT_EQ(Cell(2, "g"), "new");
    EXPECT_TRUE(editor.IsEditing());
}

// An editor whose grid turns read-only, or whose cell's edit type turns
// "none" (by the cell method, or through the column the edit type is bound
// to), closes at once and writes nothing; one whose cell object is told
// directly stays until its commit, which writes nothing either.
TEST_F(CellEditCommit, AnEditorOverACellThatTakesNoMoreEditsWritesNothing)
{
    Cy_Grid* grid = BuildGrid(R"(<Col size="80"/>)", R"(<Cell col="0" text="bind:s" edittype="bind:et"/>)");
    ASSERT_NE(grid, nullptr);
    dataset = Bind(*grid, {{"s", CY_COLTYPE_STRING}, {"et", CY_COLTYPE_STRING}}, {{"alpha", "text"}});
    if (Cy_EventObject* event = dataset->GetEventObject(CY_DSEVENT_CANCOLUMNCHANGE, 1))
        event->AddHandler(guard.Get(), CyEventHandler(&ColumnGuard::Ask));
    const auto setCellProperty = [&](const char* name, const char* value) {
        const Cy_Variant args[] = {Cy_Variant(Cy_XString("body")), Cy_Variant(0), Cy_Variant(Cy_XString(name)),
                                   Cy_Variant(Cy_XString(value))};
        Cy_Variant result;
        EXPECT_EQ(grid->method_setCellProperty(args, 4, result), 0);
    };
    const int et = dataset->GetColIndex(Cy_XString("et"));
    struct Case {
        const char* what;
        std::function<void()> change;
        bool stillShown;
    } const cases[] = {
        {"the grid made read-only", [&] { EXPECT_EQ(grid->set_readonly(Cy_Variant(true)), 0); }, false},
        {"setCellProperty edittype none", [&] { setCellProperty("edittype", "none"); }, false},
        {"the bound edit type turned none",
         [&] { EXPECT_GE(dataset->SetColumn(0, et, Cy_Variant(Cy_XString("none"))), 0); }, false},
        {"the cell object's own edittype",
         [&] {
             EXPECT_EQ(grid->GetBodyBand()->Get(0)->SetProperty(Cy_XString("edittype"),
                                                                 Cy_Variant(Cy_XString("none"))),
                       0);
         },
         true},
    };
    Cy_CellEdit& editor = grid->m_cellEdit;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Open(*grid, 0, 0), 1);
        ASSERT_NE(editor.m_pEdit, nullptr);
        ASSERT_EQ(editor.m_pEdit->SetValue(Cy_XString("omega"), 0), 1);
        c.change();
        EXPECT_EQ(editor.IsEditing() != 0, c.stillShown);
        EXPECT_EQ(editor.m_pEdit->IsVisible(), c.stillShown);
        const int asked = guard->asked;  // the bound case's own change counts
        int32_t committed = 0;
        EXPECT_EQ(editor.EndEdit(committed, 1), 0);
        EXPECT_FALSE(editor.IsEditing());
        EXPECT_EQ(Cell(0, "s"), "alpha");
        EXPECT_EQ(guard->asked, asked);

        // Editable again for the next case.
        EXPECT_EQ(grid->set_readonly(Cy_Variant(false)), 0);
        setCellProperty("edittype", "bind:et");
        (void)dataset->SetColumn(0, et, Cy_Variant(Cy_XString("text")));
    }
    // And editable it writes.
    ASSERT_EQ(Open(*grid, 0, 0), 1);
    ASSERT_EQ(editor.m_pEdit->SetValue(Cy_XString("omega"), 0), 1);
    int32_t committed = 0;
    EXPECT_EQ(editor.EndEdit(committed, 1), 0);
    EXPECT_EQ(Cell(0, "s"), "omega");
}
