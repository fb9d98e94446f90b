// A user-mode row edit made on the design view in place leaves the grid
// exactly as the rebuild from the real contents would: the view's and the
// record's cells (place, spans, text, look) and size entries, both
// documents and every text read back. Each case edits, notes the state,
// rebuilds the view from the real contents, and compares.
#include "lumsheetdesign/grid/Cy_DesignGrid.h"

#include "../grid/DesignGridFixture_p.h"

#include "lumsheet/Format/Cy_CellSize.h"

#include "lumcore/PlatformLib/Style/Cy_Contents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace design_grid_in_place_test {

using namespace design_grid_test;
using D = Cy_DesignGrid;

// Each entry is printed as size/band/fix in list order, so a view that has the right sizes but a
// wrong band or fix value still compares as different. A null list gives the bare name and reads
// the same as an empty one.
std::string Sizes(const char* name, const Cy_CellSizeList* list)
{
    std::string out = std::string(name) + ":";
    for (int i = 0; list && i < list->Count(); ++i) {
        const Cy_CellSize* entry = list->Get(i);
        out += " " + std::to_string(entry->GetSize()) + "/" + std::to_string(entry->GetBand()) + "/" +
               std::to_string(entry->GetFix());
    }
    return out + "\n";
}

// One line per cell with its place, spans and four properties. Only these four are compared, so a
// difference in some other property, such as a tooltip, does not show. A null band prints as max
// row -1 with no cells.
std::string Cells(const char* name, Cy_CellBand* band)
{
    std::vector<std::tuple<int, int, std::string>> cells;
    for (int i = 0; band && i < band->Count(); ++i) {
        Cy_Cell* cell = band->Get(i);
        std::string text = std::to_string(cell->GetRowSpan()) + "x" + std::to_string(cell->GetColSpan());
        for (const char* property : {"text", "style", "celltype", "displaytype"})
            text += " " + Prop(cell, property);
        cells.emplace_back(cell->GetRow(), cell->GetCol(), text);
    }
    // The band's storage order may differ between an edited and a rebuilt view, so the cells are
    // put in row, column, text order first. Two cells at one position still come out in a fixed
    // order, because the text breaks the tie.
    std::sort(cells.begin(), cells.end());
    std::string out = std::string(name) + " (max row " + std::to_string(band ? band->GetMaxRow() : -1) + "):\n";
    for (const auto& [row, col, text] : cells)
        out += "  " + std::to_string(row) + "," + std::to_string(col) + " " + text + "\n";
    return out;
}

// Everything a rebuild could change goes into one string, so a single comparison covers it and a
// failure prints both sides. Taking the state reads the contents as text as well as the bands, so
// it is not a neutral step between edits: a test that checks waiting documents must not call it
// first.
std::string State(D& grid)
{
    Cy_Variant design, real;
    EXPECT_EQ(grid.method_getDesignContents(nullptr, 0, design), 0);
    EXPECT_EQ(grid.get_realcontents(real), 0);
    return Sizes("design cols", grid.GetDesignCols()) + Sizes("design rows", grid.GetDesignRows()) +
           Sizes("real cols", grid.GetRealCols()) + Sizes("real rows", grid.GetRealRows()) +
           Cells("design head", grid.GetDesignHeadBand()) + Cells("design body", grid.GetDesignBodyBand()) +
           Cells("design summ", grid.GetDesignSummBand()) + Cells("real head", grid.GetRealHeadBand()) +
           Cells("real body", grid.GetRealBodyBand()) + Cells("real summ", grid.GetRealSummBand()) +
           "getRealContents:\n" + Str(grid.getRealContents()) + "getDesignContents:\n" +
           Str(design.Deref().ToString()) + "realcontents:\n" + Str(real.Deref().ToString());
}

// One row edit as data. The row is a design index and is ignored for an append, where the tables
// simply put 0.
struct Edit {
    const char* method;  // insert, append, delete
    const char* band;
    int row;
};

// Builds the argument list the script method expects: band, then row unless it appends, then the
// record's handle if there is one. Insert at body 1 with handle 7 passes ("body", 1, 7), an append
// passes ("body", 7). Only the call's status is checked here; the answered value goes back to the
// caller, so a refused edit is no failure.
int32_t Apply(D& grid, const Edit& edit, int32_t handle)
{
    std::vector<Cy_Variant> args{Cy_Variant(Cy_XString(edit.band))};
    const std::string method = edit.method;
    if (method != "append")
        args.emplace_back(edit.row);
    if (handle)
        args.emplace_back(handle);
    Cy_Variant result;
    const auto call = method == "insert" ? &D::method_insertRow
                      : method == "append" ? &D::method_appendRow
                                           : &D::method_deleteRow;
    EXPECT_EQ((grid.*call)(args.data(), static_cast<int>(args.size()), result), 0);
    return result.ToInt32();
}

// With record set, one record is lent to all edits of the case, so what a delete stored in it is
// there for a later insert.
struct Case {
    const char* fixture;
    const char* format;
    std::vector<Edit> edits;
    bool record;
};

// The callers of Apply drop its answer on purpose: whether an edit was carried out or refused, the
// view must equal the one rebuilt from the real contents.
TEST(DesignGridInPlace, RowEditsLeaveWhatTheRebuildLeaves)
{
    // Indexes are design rows, and the head's design row 0 is its label row. So insert head 1
    // followed by delete head 2 removes the row that was there before, pushed down by the new one.
    // Deleting body 1 and then body 0 empties the two-row body of f1; the other order would not,
    // as index 1 is gone after the first delete. In merge_body.xml the tall cell covers body rows
    // 0 and 1, so an insert at 1 falls inside its span.
    const std::vector<Case> cases = {
        {"two_formats.xml", "f1", {{"insert", "body", 0}}, false},
        {"two_formats.xml", "f1", {{"insert", "body", 1}}, false},
        {"two_formats.xml", "f1", {{"insert", "body", 2}}, false},
        {"two_formats.xml", "f1", {{"append", "body", 0}}, false},
        {"two_formats.xml", "f1", {{"delete", "body", 0}}, false},
        {"two_formats.xml", "f1", {{"delete", "body", 1}}, false},
        {"two_formats.xml", "f1", {{"insert", "head", 1}, {"delete", "head", 2}}, false},
        {"two_formats.xml", "f1", {{"append", "head", 0}}, false},
        {"two_formats.xml", "f1", {{"insert", "summ", 0}, {"append", "summ", 0}, {"delete", "summ", 1}}, false},
        {"two_formats.xml", "f1", {{"delete", "body", 1}, {"delete", "body", 0}}, false},
        {"two_formats.xml", "f1", {{"delete", "body", 0}, {"insert", "body", 0}}, true},
        {"two_formats.xml", "f2", {{"insert", "body", 0}, {"insert", "head", 1}}, false},
        {"merge_body.xml", "m", {{"insert", "body", 1}}, false},
        {"merge_body.xml", "m", {{"delete", "body", 1}}, false},
        {"merge_body.xml", "m", {{"delete", "body", 0}, {"insert", "body", 2}}, true},
        {"merge_body.xml", "m", {{"insert", "head", 0}, {"insert", "head", 1}}, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        Cy_ObjectPtrT<D> grid = Loaded(Fixture(c.fixture), c.format);
        Cy_DesignCellInfo record;
        record.Init(grid.Get());
        const int32_t handle = c.record ? grid->RegisterCellInfo(&record) : 0;
        for (const Edit& edit : c.edits)
            (void)Apply(*grid, edit, handle);
        // The state has to be noted before the reload, which replaces the very view under test.
        const std::string inPlace = State(*grid);
        ASSERT_EQ(grid->ReloadFromRealContents(), 0) << "case " << i;
        EXPECT_EQ(inPlace, State(*grid)) << "case " << i;
        record.Destroy();
        grid->OnDestroy();
    }
}

// The view keeps its cells through an edit made in place (a mark put on a
// view cell only stays there); a merged cell next to the edit has the view
// rebuilt from the real format.
TEST(DesignGridInPlace, PlainRowsAreEditedInPlaceAndMergedOnesRebuilt)
{
    // kept tells whether the mark should survive the edit, that is, whether the view's cells were
    // left in place.
    const struct {
        const char* fixture;
        const char* format;
        bool kept;
    } cases[] = {{"two_formats.xml", "f1", true}, {"merge_body.xml", "m", false}};
    for (const auto& c : cases) {
        Cy_ObjectPtrT<D> grid = Loaded(Fixture(c.fixture), c.format);
        Cy_CellBand* body = grid->GetDesignBodyBand();
        // Design column 2 is real column 1, behind the left label column. Row 0 lies above the
        // insert at row 1, so the cell is looked up at the same position afterwards.
        Cy_Cell* marked = body->Get(IndexAt(body, 0, 2));
        ASSERT_NE(marked, nullptr);
        // The mark is set on the design cell alone. The real contents know nothing of it, so a
        // rebuild from them loses it.
        ASSERT_EQ(marked->SetProperty(Cy_XString("tooltiptext"), Cy_Variant(Cy_XString("mark"))), 0);
        (void)Apply(*grid, {"insert", "body", 1}, 0);
        // The band and the cell index are fetched again, since a rebuild may have replaced what
        // the earlier pointers named.
        body = grid->GetDesignBodyBand();
        EXPECT_EQ(Prop(body->Get(IndexAt(body, 0, 2)), "tooltiptext") == "mark", c.kept) << c.fixture;
        grid->OnDestroy();
    }
}

// An edit in place parses nothing: the documents wait for their next
// read, which gives them the text a rebuild would read; a grid that goes
// first leaves them standing on what they hold.
TEST(DesignGridInPlace, TheDocumentsTakeTheEditsWhenRead)
{
    Cy_ObjectPtrT<D> grid = Loaded(Fixture("two_formats.xml"), "f1");
    // This reference of the test's own keeps the contents alive after the grid is released further
    // down.
    Cy_ObjectPtrT<Cy_Contents> contents(grid->GetRealContents());
    ASSERT_TRUE(contents);
    const std::string loaded = Str(contents->GetStoredText());
    // Kept only to compare addresses: a new parse would put another document in its place.
    const Cy_XmlDoc* document = contents->GetStoredDocument();
    // Three edits in a row pile up without a read between them, and after each one the stored text
    // and document are still the loaded ones.
    for (const Edit& edit : {Edit{"insert", "body", 1}, Edit{"delete", "body", 0}, Edit{"insert", "head", 1}}) {
        (void)Apply(*grid, edit, 0);
        ASSERT_EQ(grid->GetRealContents(), contents.Get()) << edit.method;
        EXPECT_TRUE(contents->IsDeferred());
        EXPECT_EQ(contents->GetStoredDocument(), document);
        EXPECT_EQ(Str(contents->GetStoredText()), loaded);
    }
    // This read ends the waiting, and its text must hold all three edits at once.
    const std::string read = Str(contents->GetText());
    EXPECT_FALSE(contents->IsDeferred());
    EXPECT_NE(read, loaded);
    EXPECT_EQ(read, Str(grid->getRealContents()));

    (void)Apply(*grid, {"insert", "body", 0}, 0);
    // The earlier read settled the contents, so this new edit must set them waiting again before
    // the grid goes.
    ASSERT_TRUE(contents->IsDeferred());
    grid->OnDestroy();
    grid.Release();
    EXPECT_FALSE(contents->IsDeferred());
    // The last insert was never read, so the contents fall back to the text of the last read, not
    // to the text first loaded.
    EXPECT_EQ(Str(contents->GetText()), read);

    // A new real text while the shared contents wait: the design contents
    // keep what the edit gave them, as a twin that read them at once.
    Cy_ObjectPtrT<D> waiting = Loaded(Fixture("two_formats.xml"), "f1");
    // The twin gets the same edit and is read straight away, which gives the expected text without
    // touching the waiting grid.
    Cy_ObjectPtrT<D> twin = Loaded(Fixture("two_formats.xml"), "f1");
    for (D* g : {waiting.Get(), twin.Get()})
        (void)Apply(*g, {"insert", "body", 1}, 0);
    const std::string edited = Str(twin->contents->GetText());
    ASSERT_TRUE(waiting->contents->IsDeferred());
    // The real text is replaced while the edit is still pending, so the pending text has to be
    // settled from the old real format and not from the new one.
    ASSERT_EQ(waiting->set_realcontents(Cy_Variant(Cy_XString("<Formats>\n</Formats>\n"))), 0);
    EXPECT_EQ(Str(waiting->contents->GetText()), edited);
    waiting->OnDestroy();
    twin->OnDestroy();
}

// Runs of random row edits (some lending a record) over the fixtures,
// checked against the rebuild after every few.
TEST(DesignGridInPlace, RandomRunsLeaveWhatTheRebuildLeaves)
{
    // The runs take the fixtures in turn, so 40 runs give each of the four fixtures ten.
    const std::pair<const char*, const char*> fixtures[] = {
        {"two_formats.xml", "f1"}, {"two_formats.xml", "f2"}, {"merge_body.xml", "m"}, {"grid3x3.xml", ""}};
    const char* const methods[] = {"insert", "append", "delete"};
    const char* const bands[] = {"head", "body", "summ"};
    // The fixed seed makes each failure repeatable. The raw numbers are reduced with %, because
    // the standard fixes the engine's output but not that of the library's distributions.
    std::mt19937 random(20270102);
    for (int run = 0; run < 40; ++run) {
        const auto& [fixture, format] = fixtures[run % std::size(fixtures)];
        Cy_ObjectPtrT<D> grid = Loaded(Fixture(fixture), format);
        Cy_DesignCellInfo record;
        record.Init(grid.Get());
        const int32_t handle = grid->RegisterCellInfo(&record);
        std::string done;
        for (int step = 1; step <= 12; ++step) {
            // Braces evaluate from left to right, so the draws are always method, band, row. Rows
            // run from 0 to 4, which includes label rows and indexes past a band's end.
            const Edit edit{methods[random() % 3], bands[random() % 3], static_cast<int>(random() % 5)};
            const bool lend = random() % 4 == 0;
            // The history goes into the failure message, with +r for a lent record: "
            // insert:body:1+r" is enough to replay a step.
            done += std::string(" ") + edit.method + ":" + edit.band + ":" + std::to_string(edit.row) + (lend ? "+r" : "");
            (void)Apply(*grid, edit, lend ? handle : 0);
            // Checks fall on steps 3, 6, 9 and 12. The reload also renews the view, so at most
            // three edits build on one another in place before the next comparison.
            if (step % 3)
                continue;
            const std::string inPlace = State(*grid);
            ASSERT_EQ(grid->ReloadFromRealContents(), 0) << fixture << done;
            ASSERT_EQ(inPlace, State(*grid)) << fixture << done;
        }
        record.Destroy();
        grid->OnDestroy();
    }
}

}  // namespace design_grid_in_place_test
