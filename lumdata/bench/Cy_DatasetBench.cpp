// Dataset throughput on 1,000,000 rows of ten mixed columns, each workload
// beside the same work on an in-memory SQLite table in the same run: append,
// reading every cell, writing one column, sorting by one and by two keys,
// grouping by one key, filtering by an expression, summing a column and
// summing an expression. The ratios (dataset time / SQLite time) and the peak
// resident memory are printed at the end; a workload whose answer differs
// from SQLite's is reported as an error.
#include "lumdata/Cy_Dataset.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>

namespace {

constexpr int kRows = 1000000;
constexpr int kColumns = 10;
// i0 i1 g (INT), f0 f1 (FLOAT), s0 s1 s2 (STRING), m (BIGDECIMAL), d (DATE)
const char* const kIds[kColumns] = {"i0", "i1", "g", "f0", "f1", "s0", "s1", "s2", "m", "d"};
const int16_t kTypes[kColumns] = {CY_COLTYPE_INT,    CY_COLTYPE_INT,    CY_COLTYPE_INT,       CY_COLTYPE_FLOAT,
                                  CY_COLTYPE_FLOAT,  CY_COLTYPE_STRING, CY_COLTYPE_STRING,    CY_COLTYPE_STRING,
                                  CY_COLTYPE_BIGDECIMAL, CY_COLTYPE_DATE};

Cy_ObjectPtrT<Cy_NormalDataset> g_dataset;
sqlite3* g_db = nullptr;

// The value of row r in column c, the same for both stores.
struct RowValues {
    int32_t ints[3];
    double floats[2];
    char texts[3][12];
    char decimal[24];
    char date[12];
};

void MakeRow(std::mt19937& random, RowValues& row)
{
    row.ints[0] = int32_t(random() % 1000000);
    row.ints[1] = int32_t(random() % 100);
    row.ints[2] = int32_t(random() % 1000);
    row.floats[0] = double(random() % 100000) / 100.0;
    row.floats[1] = double(random() % 1000) / 10.0;
    for (auto& text : row.texts)
        std::snprintf(text, sizeof text, "n%07u", unsigned(random() % 5000000));
    std::snprintf(row.decimal, sizeof row.decimal, "%u.%02u", unsigned(random() % 100000), unsigned(random() % 100));
    std::snprintf(row.date, sizeof row.date, "2024%02u%02u", unsigned(1 + random() % 12), unsigned(1 + random() % 28));
}

Cy_ObjectPtrT<Cy_NormalDataset> BuildDataset()
{
    Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset());
    for (int c = 0; c < kColumns; ++c)
        ds->AddColumn(Cy_XString(kIds[c]), kTypes[c], 8, 0);
    std::mt19937 random(1);
    RowValues values;
    ds->SetLoadStatus(1);
    for (int r = 0; r < kRows; ++r) {
        MakeRow(random, values);
        const int row = ds->AppendRow(CY_ROWTYPE_NORMAL);
        for (int c = 0; c < 3; ++c)
            ds->SetColumn(row, c, Cy_Variant(values.ints[c]));
        ds->SetColumn(row, 3, Cy_Variant(values.floats[0]));
        ds->SetColumn(row, 4, Cy_Variant(values.floats[1]));
        for (int c = 0; c < 3; ++c)
            ds->SetColumn(row, 5 + c, Cy_Variant(Cy_XString(values.texts[c])));
        ds->SetColumnStr(row, 8, Cy_XString(values.decimal));
        ds->SetColumnStr(row, 9, Cy_XString(values.date));
    }
    ds->SetLoadStatus(0);
    return ds;
}

sqlite3* BuildTable()
{
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    sqlite3_exec(db,
                 "CREATE TABLE t(i0 INTEGER, i1 INTEGER, g INTEGER, f0 REAL, f1 REAL, s0 TEXT, s1 TEXT, s2 TEXT, "
                 "m TEXT, d TEXT); BEGIN",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO t VALUES(?,?,?,?,?,?,?,?,?,?)", -1, &insert, nullptr);
    std::mt19937 random(1);
    RowValues values;
    for (int r = 0; r < kRows; ++r) {
        MakeRow(random, values);
        sqlite3_reset(insert);
        for (int c = 0; c < 3; ++c)
            sqlite3_bind_int(insert, 1 + c, values.ints[c]);
        sqlite3_bind_double(insert, 4, values.floats[0]);
        sqlite3_bind_double(insert, 5, values.floats[1]);
        for (int c = 0; c < 3; ++c)
            sqlite3_bind_text(insert, 6 + c, values.texts[c], -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 9, values.decimal, -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 10, values.date, -1, SQLITE_STATIC);
        sqlite3_step(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    return db;
}

// Steps a query to its end; the number of rows.
int64_t RunQuery(const char* sql)
{
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(g_db, sql, -1, &query, nullptr);
    int64_t rows = 0;
    while (sqlite3_step(query) == SQLITE_ROW)
        ++rows;
    sqlite3_finalize(query);
    return rows;
}

// Back to raw order (untimed), then the timed sort or group.
void SortDataset(benchmark::State& state, const char* key)
{
    state.PauseTiming();
    g_dataset->SetCurrentKeyStr(Cy_XString(""));
    g_dataset->SortOrGroup();
    state.ResumeTiming();
    g_dataset->SetCurrentKeyStr(Cy_XString(key));
    g_dataset->SortOrGroup();
}

// Builds what a workload reads when the append workloads did not run (a
// filtered run); outside the timed loop.
void EnsureData()
{
    if (!g_dataset)
        g_dataset = BuildDataset();
    if (!g_db)
        g_db = BuildTable();
}

// --- the workloads ---------------------------------------------------------------------

void Dataset_Append(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        g_dataset.Release();
        state.ResumeTiming();
        g_dataset = BuildDataset();
    }
}

void Sqlite_Append(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        if (g_db)
            sqlite3_close(g_db);
        state.ResumeTiming();
        g_db = BuildTable();
    }
}

void Dataset_GetColumn(benchmark::State& state)
{
    EnsureData();
    for (auto _ : state) {
        Cy_Variant value;
        int64_t tags = 0;
        const int rows = g_dataset->GetRowCount();
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < kColumns; ++c) {
                g_dataset->GetColumn(r, c, value);
                tags += value.GetTag();
            }
        benchmark::DoNotOptimize(tags);
    }
}

void Sqlite_GetColumn(benchmark::State& state)
{
    EnsureData();
    for (auto _ : state) {
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(g_db, "SELECT * FROM t", -1, &query, nullptr);
        int64_t sum = 0;
        while (sqlite3_step(query) == SQLITE_ROW) {
            for (int c = 0; c < 3; ++c)
                sum += sqlite3_column_int(query, c);
            sum += int64_t(sqlite3_column_double(query, 3) + sqlite3_column_double(query, 4));
            for (int c = 5; c < kColumns; ++c)
                sum += sqlite3_column_bytes(query, c) + (sqlite3_column_text(query, c) ? 1 : 0);
        }
        sqlite3_finalize(query);
        benchmark::DoNotOptimize(sum);
    }
}

void Dataset_SetColumn(benchmark::State& state)
{
    EnsureData();
    int32_t round = 0;
    for (auto _ : state) {
        ++round;
        const int rows = g_dataset->GetRowCount();
        for (int r = 0; r < rows; ++r)
            g_dataset->SetColumn(r, 1, Cy_Variant(int32_t(r + round)));
    }
}

void Sqlite_SetColumn(benchmark::State& state)
{
    EnsureData();
    for (auto _ : state)
        sqlite3_exec(g_db, "UPDATE t SET i1 = rowid + i1", nullptr, nullptr, nullptr);
}

void Dataset_SortOneKey(benchmark::State& state)
{
    EnsureData();
    for (auto _ : state)
        SortDataset(state, "S:i0");
}

void Sqlite_SortOneKey(benchmark::State& state)
{
    EnsureData();
    for (auto _ : state)
        benchmark::DoNotOptimize(RunQuery("SELECT rowid FROM t ORDER BY i0"));
}

void Dataset_SortTwoKeys(benchmark::State& state)
{
    EnsureData();
    for (auto _ : state)
        SortDataset(state, "S:s0+i1");
}

void Sqlite_SortTwoKeys(benchmark::State& state)
{
    EnsureData();
    for (auto _ : state)
        benchmark::DoNotOptimize(RunQuery("SELECT rowid FROM t ORDER BY s0, i1"));
}

void Dataset_GroupOneKey(benchmark::State& state)
{
    EnsureData();
    for (auto _ : state)
        SortDataset(state, "G:g");
    state.counters["rows_shown"] = g_dataset->GetRowCount();
}

void Sqlite_GroupOneKey(benchmark::State& state)
{
    EnsureData();
    for (auto _ : state)
        benchmark::DoNotOptimize(RunQuery("SELECT g, COUNT(*), SUM(i1), SUM(f0) FROM t GROUP BY g"));
}

// The filter, sum and expression workloads read only columns that no other
// workload writes, over the rows in stored order without a key or filter.
constexpr const char* kFilterText = "g < 100 && f0 > 100";
constexpr const char* kFilterWhere = "g < 100 AND f0 > 100";

void PlainDataset()
{
    g_dataset->SetCurrentKeyStr(Cy_XString(""));
    g_dataset->SetCurrentFilterStr(Cy_XString(""));
    g_dataset->SortOrGroup();
    g_dataset->ReFilter(0);
}

int64_t QueryNumber(const char* sql)
{
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(g_db, sql, -1, &query, nullptr);
    int64_t value = -1;
    if (sqlite3_step(query) == SQLITE_ROW)
        value = sqlite3_column_int64(query, 0);
    sqlite3_finalize(query);
    return value;
}

void Dataset_Filter(benchmark::State& state)
{
    EnsureData();
    for (auto _ : state) {
        state.PauseTiming();
        PlainDataset();
        state.ResumeTiming();
        g_dataset->SetCurrentFilterStr(Cy_XString(kFilterText));
        g_dataset->ReFilter(0);
    }
    const std::string count = std::string("SELECT COUNT(*) FROM t WHERE ") + kFilterWhere;
    if (g_dataset->GetRowCount() != QueryNumber(count.c_str()))
        state.SkipWithError("the filter left other rows than the WHERE clause");
    state.counters["rows_shown"] = g_dataset->GetRowCount();
}

void Sqlite_Filter(benchmark::State& state)
{
    EnsureData();
    const std::string sql = std::string("SELECT rowid FROM t WHERE ") + kFilterWhere;
    for (auto _ : state)
        benchmark::DoNotOptimize(RunQuery(sql.c_str()));
}

void Dataset_GetSum(benchmark::State& state)
{
    EnsureData();
    PlainDataset();
    Cy_Variant sum;
    for (auto _ : state)
        g_dataset->GetSum(0, 0, -1, sum);
    if (sum.GetTag() != CY_VT_INT32 || sum.GetInt32Raw() != int32_t(QueryNumber("SELECT SUM(i0) FROM t")))
        state.SkipWithError("the sum differs from SQLite's");
}

void Sqlite_GetSum(benchmark::State& state)
{
    EnsureData();
    for (auto _ : state)
        benchmark::DoNotOptimize(QueryNumber("SELECT SUM(i0) FROM t"));
}

void Dataset_ExprSum(benchmark::State& state)
{
    EnsureData();
    PlainDataset();
    Cy_Variant sum;
    for (auto _ : state) {
        sum = Cy_Variant();
        g_dataset->GetExprSum(Cy_XString("i0 * 2 + g"), 0, -1, sum);
    }
    if (sum.ToDouble() != double(QueryNumber("SELECT SUM(i0 * 2 + g) FROM t")))
        state.SkipWithError("the expression sum differs from SQLite's");
}

void Sqlite_ExprSum(benchmark::State& state)
{
    EnsureData();
    for (auto _ : state)
        benchmark::DoNotOptimize(QueryNumber("SELECT SUM(i0 * 2 + g) FROM t"));
}

// Keeps each benchmark's time per iteration to print the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.iterations > 0)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> times;
};

long PeakResidentKiB()
{
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long peak = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            peak = std::strtol(line + 6, nullptr, 10);
    std::fclose(status);
    return peak;
}

}  // namespace

BENCHMARK(Dataset_Append)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Sqlite_Append)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Dataset_GetColumn)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(Sqlite_GetColumn)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(Dataset_SetColumn)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(Sqlite_SetColumn)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(Dataset_SortOneKey)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(Sqlite_SortOneKey)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(Dataset_SortTwoKeys)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(Sqlite_SortTwoKeys)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(Dataset_GroupOneKey)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(Sqlite_GroupOneKey)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(Dataset_Filter)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(Sqlite_Filter)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(Dataset_GetSum)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(Sqlite_GetSum)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(Dataset_ExprSum)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(Sqlite_ExprSum)->Iterations(2)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nratio dataset / sqlite (time per iteration):\n");
    for (const char* work : {"Append", "GetColumn", "SetColumn", "SortOneKey", "SortTwoKeys", "GroupOneKey", "Filter",
                             "GetSum", "ExprSum"}) {
        const std::string suffix = std::string(work) + "/iterations:";
        double ours = 0, theirs = 0;
        for (const auto& [name, time] : reporter.times) {
            if (name.rfind("Dataset_" + suffix, 0) == 0)
                ours = time;
            if (name.rfind("Sqlite_" + suffix, 0) == 0)
                theirs = time;
        }
        if (ours > 0 && theirs > 0)
            std::printf("  %-12s %8.2f\n", work, ours / theirs);
    }
    std::printf("peak resident memory: %ld MiB\n", PeakResidentKiB() / 1024);
    g_dataset.Release();
    if (g_db)
        sqlite3_close(g_db);
    benchmark::Shutdown();
    return 0;
}
