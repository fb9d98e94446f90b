// Band editing of a 500-cell format (25 rows of 20 cells, a merged cell
// with sub-cells in every fifth row) beside its floor in the same run: a
// blank row inserted and deleted again; a row deleted with its record and
// replayed; a column deleted with its record and replayed; a merge and
// its split. The floor is what the edits cannot avoid: walking the
// band's cells once and copying one row of cells through their text.
// The contents editor edits on the window's thread, so each must stay
// under a millisecond.
//
// Before any time counts a recorded delete and its replay must give the
// band's text back byte for byte.
#include "lumsheet/Format/Cy_CellBand.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kRows = 25;
constexpr int kCols = 20;

Cy_ObjectPtrT<Cy_CellBand> MakeBand()
{
    std::string cells;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            const std::string at = " row=\"" + std::to_string(r) + "\" col=\"" + std::to_string(c) + "\"";
            if (r % 5 == 0 && c == 0)
                cells += "<Cell" + at + " colspan=\"2\" text=\"m\"><Cell text=\"a\"/><Cell col=\"1\" text=\"b\"/></Cell>";
            else if (!(r % 5 == 0 && c == 1))
                cells += "<Cell" + at + " text=\"t" + std::to_string(c) + "\"/>";
        }
    Cy_ObjectPtrT<Cy_CellBand> band(new Cy_CellBand());
    band->Init(nullptr, "body", "Band", "Cell");
    (void)band->Load(Cy_XString(("<Band id=\"body\">" + cells + "</Band>").c_str()));
    return band;
}

Cy_ObjectPtrT<Cy_CellBand> NewRecord()
{
    Cy_ObjectPtrT<Cy_CellBand> record(new Cy_CellBand());
    record->Init(nullptr, "body", "Band", "Cell");
    return record;
}

std::string Text(const Cy_CellBand& band)
{
    Cy_XString text;
    (void)band.Save(text);
    return text.GetString() ? text.GetString() : "";
}

void CheckReplay()
{
    Cy_ObjectPtrT<Cy_CellBand> band = MakeBand();
    const std::string before = Text(*band);
    Cy_ObjectPtrT<Cy_CellBand> record = NewRecord();
    (void)band->DeleteRow(10, record.Get(), 1);
    (void)band->InsertRow(10, record.Get(), 1);
    if (Text(*band) != before) {
        std::fprintf(stderr, "band editing: a replayed delete did not give the band back\n");
        std::abort();
    }
}

void BM_Floor(benchmark::State& state)
{
    Cy_ObjectPtrT<Cy_CellBand> band = MakeBand();
    for (auto _ : state) {
        int64_t sum = 0;
        for (int i = 0; i < band->Count(); ++i)
            sum += band->Get(i)->GetRow();
        for (int i = 0; i < kCols; ++i) {
            Cy_XString text;
            (void)band->Get(i)->Save(text, Cy_XString("Cell"), 0);
            Cy_ObjectPtrT<Cy_Cell> copy(new Cy_Cell());
            (void)copy->Load(text);
        }
        benchmark::DoNotOptimize(sum);
    }
}

void BM_BlankRow(benchmark::State& state)
{
    Cy_ObjectPtrT<Cy_CellBand> band = MakeBand();
    for (auto _ : state) {
        (void)band->InsertRow(12, nullptr, 0);
        (void)band->DeleteRow(12, nullptr, 0);
    }
}

void BM_RecordedRow(benchmark::State& state)
{
    Cy_ObjectPtrT<Cy_CellBand> band = MakeBand();
    for (auto _ : state) {
        Cy_ObjectPtrT<Cy_CellBand> record = NewRecord();
        (void)band->DeleteRow(10, record.Get(), 1);
        (void)band->InsertRow(10, record.Get(), 1);
    }
}

void BM_RecordedCol(benchmark::State& state)
{
    Cy_ObjectPtrT<Cy_CellBand> band = MakeBand();
    for (auto _ : state) {
        Cy_ObjectPtrT<Cy_CellBand> record = NewRecord();
        (void)band->DeleteCol(7, record.Get(), 1);
        (void)band->InsertCol(7, record.Get(), 1);
    }
}

void BM_MergeSplit(benchmark::State& state)
{
    Cy_ObjectPtrT<Cy_CellBand> band = MakeBand();
    for (auto _ : state) {
        int index = -1;
        (void)band->MergeCell(1, 1, 2, 1, 3, band->Find(band->Get(kCols + 1)), &index);
        (void)band->SplitCell(1, 1, 2, 1, 2);
    }
}

const int kChecked = (CheckReplay(), 0);

}  // namespace

BENCHMARK(BM_Floor);
BENCHMARK(BM_BlankRow);
BENCHMARK(BM_RecordedRow);
BENCHMARK(BM_RecordedCol);
BENCHMARK(BM_MergeSplit);
