// A head click that sorts: an 800 x 600 grid over 1,000,000 bound rows in
// a window of the headless window layer, whose "onheadclick" handler sets
// the dataset's "keystring" to the clicked column (a second click on it
// descending), beside the same sort on the dataset alone. The grid as it
// comes, then one with per-row heights ("extendsizetype" "row") in
// "multirow", whose row table and selection follow the rows.
//
//   click     a press and release injected on the head cell of the key
//             column, the handler's sort, then the repaint of the rows in
//             view, as one user action
//   sort      the dataset alone (a copy of the rows no grid hears): the
//             same "keystring" set, in the same order
//   repaint   the grid repainted, nothing changed
//
// The rows are the row number, a six-digit key that is a permutation of
// the rows (so a sort moves nearly every row) and a name. Before any time
// counts: a click sorts ascending and a second one descending, the rows
// in view show the keys in that order, and the current row stays on the
// record it was on. Printed: min and median per operation and the ratio
// to the sort alone per grid; then the goal: the click and its repaint
// within 1.1 times the sort alone on the grid as it comes (the grid's own
// share is the rows in view).
//
//   lumsheet_sort_bench [rounds]
#include "GridBench.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumsheet/EventInfo/Cy_GridEventInfos.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using lum_bench::Fail;
using lum_bench::GridFrame;
using lum_bench::Samples;

namespace {

constexpr int kWidth = 800, kHeight = 600;
constexpr int kRows = 1000000;
// The head row is 24 pixels; the key is the second column (80 + 160).
constexpr int kHeadY = 12, kKeyX = 160;
// The record the current row is put on before the clicks.
constexpr int kCurrentRecord = 123456;

// The grid's own settings go between the two parts.
constexpr char kGridStart[] =
    R"(<FDL version="2.0"><Form id="main"><Layout><Grid id="grid" left="0" top="0" width="800" height="600" )";
constexpr char kGridRest[] =
    R"(><Formats><Format id="default"><Columns><Col size="80"/><Col size="160"/><Col size="160"/></Columns>)"
    R"(<Rows><Row band="head" size="24"/><Row band="body" size="20"/></Rows>)"
    R"(<Band id="head" cellline="1px solid #9aa5b5" cellfont="antialias 10 DejaVu Sans"><Cell col="0" text="id"/>)"
    R"(<Cell col="1" text="key"/><Cell col="2" text="name"/></Band>)"
    R"(<Band id="body" cellline="1px solid #c8ced8" cellfont="antialias 10 DejaVu Sans"><Cell col="0")"
    R"( text="bind:id"/><Cell col="1" text="bind:key"/><Cell col="2" text="bind:name"/></Band>)"
    R"(</Format></Formats></Grid></Layout></Form></FDL>)";

std::string KeyOf(int row)
{
    char key[8];
    std::snprintf(key, sizeof key, "%06d", int((int64_t(row) * 7919) % kRows));
    return key;
}

Cy_ObjectPtrT<Cy_NormalDataset> Rows(const char* name)
{
    Cy_ObjectPtrT<Cy_NormalDataset> rows = lum_bench::MakeDataset(
        name, {{"id", CY_COLTYPE_INT, 4}, {"key", CY_COLTYPE_STRING, 6}, {"name", CY_COLTYPE_STRING, 16}});
    // Made as a script's constructor makes it: its key texts apply at once.
    Cy_Variant none;
    (void)rows->method_constructor(nullptr, 0, none);
    for (int i = 0; i < kRows; ++i) {
        const int row = rows->AppendRow(0);
        if (row < 0 || rows->SetColumn(row, 0, Cy_Variant(int32_t(i))) < 0 ||
            rows->SetColumn(row, 1, Cy_Variant(Cy_XString(KeyOf(i).c_str()))) < 0 ||
            rows->SetColumn(row, 2, Cy_Variant(Cy_XString(("row " + std::to_string(i)).c_str()))) < 0)
            Fail("a row");
    }
    return rows;
}

// The "keystring" a click on a column's head asks for: ascending, or
// descending when the rows are already ascending by that column.
Cy_XString NextKey(Cy_Dataset& rows, const char* column)
{
    const std::string ascending = std::string("S:+") + column;
    const Cy_XString was = rows.GetCurrentKeyStr();
    const bool up = was.GetString() && was.GetString() == ascending;
    return Cy_XString((up ? std::string("S:-") + column : ascending).c_str());
}

// The form's "onheadclick" handler: the clicked column's bound id becomes
// the dataset's key.
class HeadSorter : public Cy_Object {
public:
    int32_t OnHeadClick(const Cy_Object*, Cy_Object* info)
    {
        Cy_Variant col;
        if (!info || info->GetProperty(Cy_XString("col"), col) != 0)
            return 0;
        static const char* const columns[] = {"id", "key", "name"};
        const int32_t at = col.Deref().ToInt32();
        if (at < 0 || at >= 3 || !rows)
            return 0;
        ++clicks;
        (void)rows->SetProperty(Cy_XString("keystring"), Cy_Variant(NextKey(*rows, columns[at])));
        return 1;
    }
    Cy_Dataset* rows = nullptr;
    int clicks = 0;
};

// The keys of the rows sorted as a descending or ascending key asks.
std::vector<std::string> SortedKeys(bool descending)
{
    std::vector<std::string> keys;
    keys.reserve(kRows);
    for (int i = 0; i < kRows; ++i)
        keys.push_back(KeyOf(i));
    std::sort(keys.begin(), keys.end());
    if (descending)
        std::reverse(keys.begin(), keys.end());
    return keys;
}

// Every row in view shows the key the sorted order puts there, and the
// current row is the record it was on.
void CheckShown(GridFrame& frame, Cy_Dataset& rows, const std::vector<std::string>& sorted, const char* what)
{
    Cy_Grid& grid = *frame.grid;
    for (int32_t row = grid.m_scroll.m_nTopRow; row <= grid.m_scroll.m_nBottomRow; ++row)
        if (frame.CellText(1, row) != sorted[size_t(row)]) {
            std::fprintf(stderr, "row %d shows %s, sorted %s\n", row, frame.CellText(1, row).c_str(),
                         sorted[size_t(row)].c_str());
            Fail(what);
        }
    if (grid.m_current.m_nRow < 0 || rows.GetRawIndex(grid.m_current.m_nRow, -1) != kCurrentRecord ||
        rows.GetRowPosition() != grid.m_current.m_nRow)
        Fail("the current row stays on its record through a sort");
}

const char* Verdict(bool met) { return met ? "met" : "NOT met"; }

struct Figures {
    Samples clicks, sorts, repaint;
};

// The rounds over a grid of the settings.
Figures Measure(const char* settings, int rounds)
{
    GridFrame frame(std::string(kGridStart) + settings + kGridRest, "http://host/app/sort.xfdl", kWidth, kHeight);
    Cy_Grid& grid = *frame.grid;
    Cy_ObjectPtrT<Cy_NormalDataset> rows = Rows("rows");
    Cy_ObjectPtrT<Cy_NormalDataset> alone = Rows("alone");
    frame.Bind(*rows, kRows);
    (void)grid.ChangeSelect(0, kCurrentRecord, 0, 0, 0, Cy_Grid::kNoRow);
    frame.Paint();
    if (grid.m_current.m_nRow != kCurrentRecord)
        Fail("the current row");

    Cy_ObjectPtrT<HeadSorter> sorter(new HeadSorter);
    sorter->rows = rows.Get();
    Cy_EventObject* event = grid.GetEventObject(Cy_XString("onheadclick"));
    if (!event)
        Fail("the grid's onheadclick");
    event->AddHandler(sorter.Get(), CyEventHandler(&HeadSorter::OnHeadClick));
    const Cy_Point head = frame.WindowPoint(kKeyX, kHeadY);
    const auto click = [&] {
        // Apart enough on the virtual clock that no two make a double click.
        plat::headless::AdvanceClock(1000);
        plat::headless::MouseMove(head.x, head.y);
        plat::headless::MouseDown(head.x, head.y);
        plat::headless::MouseUp(head.x, head.y);
        frame.Paint();
    };

    // Ascending, then descending: the rows in view follow each.
    const std::vector<std::string> up = SortedKeys(false), down = SortedKeys(true);
    click();
    if (sorter->clicks != 1)
        Fail("a press and release on a head cell is one head click");
    CheckShown(frame, *rows, up, "a first click sorts ascending");
    click();
    CheckShown(frame, *rows, down, "a second click sorts descending");

    // The dataset alone goes through the same keys from the same state,
    // standing on the same record.
    if (alone->SetRowPosition(kCurrentRecord, 0) < 0 || alone->GetRowPosition() != kCurrentRecord)
        Fail("the dataset alone's position");
    const auto sortAlone = [&] {
        (void)alone->SetProperty(Cy_XString("keystring"), Cy_Variant(NextKey(*alone, "key")));
    };
    sortAlone();
    sortAlone();
    Figures f;
    for (int round = 0; round < rounds; ++round) {
        // Each round times both directions, each from the other.
        f.clicks.seconds.push_back((lum_bench::Time(click) + lum_bench::Time(click)) / 2);
        f.sorts.seconds.push_back((lum_bench::Time(sortAlone) + lum_bench::Time(sortAlone)) / 2);
        f.repaint.seconds.push_back(lum_bench::PerRun(10, [&] { frame.Repaint(); }));
    }
    CheckShown(frame, *rows, down, "the timed clicks end descending");
    if (alone->GetRawIndex(0, -1) != rows->GetRawIndex(0, -1) ||
        alone->GetRawIndex(alone->GetRowPosition(), -1) != kCurrentRecord)
        Fail("the dataset alone sorts the same rows and keeps its record");

    return f;
}

}  // namespace

int main(int argc, char** argv)
{
    lum_bench::UseBundledFonts();
    const int rounds = lum_bench::Rounds(argc, argv);
    // The grid as it comes, and one whose rows keep heights of their own
    // and take several selected runs.
    const char* const settings[] = {"", R"(extendsizetype="row" selecttype="multirow")"};
    const char* const names[] = {"as it comes", "per-row heights, multirow"};
    double plainRatio = 0;
    for (int i = 0; i < 2; ++i) {
        const Figures f = Measure(settings[i], rounds);
        std::printf("\n%d rows, a %d x %d grid (%s), a head click sorting by a six-digit key; %d rounds\n", kRows,
                    kWidth, kHeight, names[i], rounds);
        lum_bench::PrintHeader(44, "x sort");
        lum_bench::PrintRow(44, "sort: the dataset alone", f.sorts, f.sorts);
        lum_bench::PrintRow(44, "grid: head click, sort and repaint", f.clicks, f.sorts);
        lum_bench::PrintRow(44, "grid: repaint, nothing changed", f.repaint, f.sorts);
        if (i == 0)
            plainRatio = f.clicks.Median() / f.sorts.Median();
    }
    std::printf("\ngoal (medians): the head click and its repaint within 1.1 x the sort alone: %.2f x, %s\n",
                plainRatio, Verdict(plainRatio <= 1.1));
    return 0;
}
