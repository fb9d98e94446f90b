// Typing into a cell editor: an 800 x 600 grid over 10,000 and 1,000,000
// bound rows in a window of the headless window layer, an Edit editor
// open on a text cell of a row in the middle, and one character typed.
//
//   key       the character injected, through the editor's relays to the
//             grid ("onchar", "ontextchange", "ontextchanged"), to the end
//             of the paint it asked for; the commit is not part of it
//   repaint   the grid repainted with the editor open, nothing changed
//
// Before any time counts: the editor is open on the current cell, typed
// characters arrive in its text after the cell's own, and the dataset
// keeps the cell's value until a commit. Printed per row count: min and
// median per operation; then the goals: a keystroke to its paint under
// 16.7 ms, and 10,000 against 1,000,000 rows within 10 % (by the fastest
// runs: nothing a keystroke does walks the rows).
//
//   lumsheet_edit_bench [rounds]
#include "GridBench.h"

#include "lumsheet/Edit/Cy_CellEdit.h"

#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"

#include <cstdio>
#include <string>

using lum_bench::Fail;
using lum_bench::GridFrame;
using lum_bench::Samples;

namespace {

constexpr int kWidth = 800, kHeight = 600;
// Characters typed a round; the editor's text is put back between rounds.
constexpr int kKeys = 20;

constexpr char kDefinition[] =
    R"(<FDL version="2.0"><Form id="main"><Layout><Grid id="grid" left="0" top="0" width="800" height="600">)"
    R"(<Formats><Format id="default"><Columns><Col size="80"/><Col size="200"/><Col size="200"/></Columns>)"
    R"(<Rows><Row band="head" size="24"/><Row band="body" size="20"/></Rows>)"
    R"(<Band id="head" cellline="1px solid #9aa5b5" cellfont="antialias 10 DejaVu Sans"><Cell col="0" text="id"/>)"
    R"(<Cell col="1" text="name"/><Cell col="2" text="note"/></Band>)"
    R"(<Band id="body" cellline="1px solid #c8ced8" cellfont="antialias 10 DejaVu Sans"><Cell col="0")"
    R"( text="bind:id"/><Cell col="1" text="bind:name" edittype="text"/><Cell col="2" text="bind:note")"
    R"( edittype="text"/></Band></Format></Formats></Grid></Layout></Form></FDL>)";

std::string NameOf(int row) { return "row " + std::to_string(row); }

Cy_ObjectPtrT<Cy_NormalDataset> Rows(int count)
{
    Cy_ObjectPtrT<Cy_NormalDataset> rows = lum_bench::MakeDataset(
        "rows", {{"id", CY_COLTYPE_INT, 4}, {"name", CY_COLTYPE_STRING, 64}, {"note", CY_COLTYPE_STRING, 16}});
    for (int i = 0; i < count; ++i) {
        const int row = rows->AppendRow(0);
        if (row < 0 || rows->SetColumn(row, 0, Cy_Variant(int32_t(i))) < 0 ||
            rows->SetColumn(row, 1, Cy_Variant(Cy_XString(NameOf(i).c_str()))) < 0)
            Fail("a row");
    }
    return rows;
}

std::string Str(const Cy_XString& text) { return text.GetString() ? text.GetString() : ""; }

struct Figures {
    Samples key, repaint;
};

Figures Measure(int count, int rounds)
{
    GridFrame frame(kDefinition, "http://host/app/edit.xfdl", kWidth, kHeight);
    Cy_Grid& grid = *frame.grid;
    Cy_ObjectPtrT<Cy_NormalDataset> rows = Rows(count);
    frame.Bind(*rows, count);
    const int32_t row = count / 2;
    (void)grid.ChangeSelect(1, row, 0, 0, 0, Cy_Grid::kNoRow);
    frame.Paint();
    Cy_Variant result;
    const Cy_Variant open(true);
    if (grid.m_current.m_nRow != row || grid.m_current.m_nCell != 1 || grid.method_showEditor(&open, 1, result) != 0 ||
        !grid.m_cellEdit.m_bEditing)
        Fail("the editor opens on the current cell");
    (void)grid.m_cellEdit.FocusControl();
    frame.Paint();
    int32_t kind = 0;
    Cy_EditCompCtx* context = grid.m_cellEdit.GetEditContext(kind);
    if (!context || Str(context->GetValueText()) != NameOf(row))
        Fail("the editor shows the cell's text");

    // The cell's text again, the caret at its end.
    const auto restart = [&] {
        (void)context->SetText(Cy_XString(NameOf(row).c_str()));
        (void)context->Method_SetCaretPos(int32_t(NameOf(row).size()));
        frame.Paint();
    };
    const auto key = [&] {
        plat::headless::Characters(u"x");
        frame.Paint();
    };
    restart();
    key();
    key();
    if (Str(context->GetValueText()) != NameOf(row) + "xx" || frame.CellText(1, row) != NameOf(row) ||
        !grid.m_cellEdit.m_bEditing)
        Fail("typed characters reach the editor, not yet the dataset");

    Figures f;
    for (int round = 0; round < rounds; ++round) {
        restart();
        double seconds = 0;
        for (int i = 0; i < kKeys; ++i)
            seconds += lum_bench::Time(key);
        f.key.seconds.push_back(seconds / kKeys);
        f.repaint.seconds.push_back(lum_bench::PerRun(5, [&] { frame.Repaint(); }));
    }
    if (Str(context->GetValueText()) != NameOf(row) + std::string(kKeys, 'x'))
        Fail("every timed keystroke reached the editor");
    return f;
}

const char* Verdict(bool met) { return met ? "met" : "NOT met"; }

}  // namespace

int main(int argc, char** argv)
{
    lum_bench::UseBundledFonts();
    const int rounds = lum_bench::Rounds(argc, argv);
    const Figures small = Measure(10000, rounds);
    const Figures large = Measure(1000000, rounds);
    for (const auto& [count, f] : {std::pair<int, const Figures&>{10000, small}, {1000000, large}}) {
        std::printf("\n%d rows, a %d x %d grid, an Edit editor open in the middle; %d rounds\n", count, kWidth,
                    kHeight, rounds);
        lum_bench::PrintHeader(44, "x key");
        lum_bench::PrintRow(44, "a keystroke to the end of its paint", f.key, f.key);
        lum_bench::PrintRow(44, "grid repaint, editor open, nothing changed", f.repaint, f.key);
    }
    const double ms = large.key.Median() * 1e3, rowsRatio = large.key.Min() / small.key.Min();
    std::printf("\ngoals (medians; the row counts by their fastest runs):\n");
    std::printf("  a keystroke to its paint at 1,000,000 rows under 16.7 ms: %.2f ms, %s\n", ms,
                Verdict(ms < 16.7));
    std::printf("  10,000 against 1,000,000 rows within 10 %%: %.2f, %s\n", rowsRatio,
                Verdict(rowsRatio <= 1.10 && rowsRatio >= 0.90));
    return 0;
}
