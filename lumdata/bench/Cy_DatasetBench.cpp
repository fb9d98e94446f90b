// Dataset throughput and memory on 1,000,000 rows of ten mixed columns, each
// workload beside the same work on an in-memory SQLite table: append, reading
// every cell, writing one column, sorting by one and by two keys, grouping by
// one key with a count and two sums per group, filtering by an expression,
// summing a column and summing an expression, and finding the visible row of
// every stored row of a sorted dataset.
//
// Every workload produces a result on both sides (a checksum, a count, the
// group rows) and the two are compared before any time counts; a mismatch
// stops the run with an error. The two stores take turns going first, round
// by round, and the row generator runs outside the timed parts. The peak
// resident memory of each store is measured in a child process of its own
// (this program run again with --peak dataset|sqlite), so neither store's
// pages nor the other's allocator state show in the other's figure.
//
// Usage: lumdata_bench [--rounds N] [--rows N] [--only WORKLOAD]
// (--only runs one workload, without the append and memory figures, for a
// profiler.)
#include "lumdata/Cy_Dataset.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

int g_rows = 1000000;
constexpr int kColumns = 10;
constexpr int kChunk = 4096;
// i0 i1 g (INT), f0 f1 (FLOAT), s0 s1 s2 (STRING), m (BIGDECIMAL), d (DATE)
const char* const kIds[kColumns] = {"i0", "i1", "g", "f0", "f1", "s0", "s1", "s2", "m", "d"};
const int16_t kTypes[kColumns] = {CY_COLTYPE_INT,    CY_COLTYPE_INT,    CY_COLTYPE_INT,        CY_COLTYPE_FLOAT,
                                  CY_COLTYPE_FLOAT,  CY_COLTYPE_STRING, CY_COLTYPE_STRING,     CY_COLTYPE_STRING,
                                  CY_COLTYPE_BIGDECIMAL, CY_COLTYPE_DATE};

using Clock = std::chrono::steady_clock;

// The values of one row, the same for both stores.
struct RowValues {
    int32_t ints[3];
    double floats[2];
    char texts[3][12];
    char decimal[24];
    char date[12];
};

// The rows in chunks: the next chunk is made before the timer starts.
class RowSource {
public:
    // The next chunk, or an empty span when every row was given.
    int Next(std::vector<RowValues>& chunk)
    {
        const int n = std::min(kChunk, g_rows - m_given);
        chunk.resize(size_t(n));
        for (RowValues& row : chunk)
            MakeRow(row);
        m_given += n;
        return n;
    }

private:
    void MakeRow(RowValues& row)
    {
        row.ints[0] = int32_t(m_random() % 1000000);
        row.ints[1] = int32_t(m_random() % 100);
        row.ints[2] = int32_t(m_random() % 1000);
        row.floats[0] = double(m_random() % 100000) / 100.0;
        row.floats[1] = double(m_random() % 1000) / 10.0;
        for (auto& text : row.texts)
            std::snprintf(text, sizeof text, "n%07u", unsigned(m_random() % 5000000));
        std::snprintf(row.decimal, sizeof row.decimal, "%u.%02u", unsigned(m_random() % 100000),
                      unsigned(m_random() % 100));
        std::snprintf(row.date, sizeof row.date, "2024%02u%02u", unsigned(1 + m_random() % 12),
                      unsigned(1 + m_random() % 28));
    }

    std::mt19937 m_random{1};
    int m_given = 0;
};

[[noreturn]] void Fail(const char* work, const std::string& what)
{
    std::fprintf(stderr, "lumdata_bench: %s: %s\n", work, what.c_str());
    std::exit(1);
}

// --- the two stores ---------------------------------------------------------------------

struct DatasetStore {
    Cy_ObjectPtrT<Cy_NormalDataset> ds;

    // The timed part of building the store: seconds.
    double Build()
    {
        ds.Release();
        double seconds = 0;
        auto start = Clock::now();
        ds = new Cy_NormalDataset();
        for (int c = 0; c < kColumns; ++c)
            ds->AddColumn(Cy_XString(kIds[c]), kTypes[c], 8, 0);
        ds->SetLoadStatus(1);
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        RowSource source;
        std::vector<RowValues> chunk;
        while (source.Next(chunk) > 0) {
            start = Clock::now();
            for (const RowValues& values : chunk) {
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
            seconds += std::chrono::duration<double>(Clock::now() - start).count();
        }
        start = Clock::now();
        ds->SetLoadStatus(0);
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        return seconds;
    }
};

struct SqliteStore {
    sqlite3* db = nullptr;

    ~SqliteStore() { Close(); }
    void Close()
    {
        if (db)
            sqlite3_close(db);
        db = nullptr;
    }

    double Build()
    {
        Close();
        double seconds = 0;
        auto start = Clock::now();
        sqlite3_open(":memory:", &db);
        sqlite3_exec(db,
                     "CREATE TABLE t(i0 INTEGER, i1 INTEGER, g INTEGER, f0 REAL, f1 REAL, s0 TEXT, s1 TEXT, s2 TEXT, "
                     "m TEXT, d TEXT); BEGIN",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO t VALUES(?,?,?,?,?,?,?,?,?,?)", -1, &insert, nullptr);
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        RowSource source;
        std::vector<RowValues> chunk;
        while (source.Next(chunk) > 0) {
            start = Clock::now();
            for (const RowValues& values : chunk) {
                sqlite3_reset(insert);
                for (int c = 0; c < 3; ++c)
                    sqlite3_bind_int(insert, 1 + c, values.ints[c]);
                sqlite3_bind_double(insert, 4, values.floats[0]);
                sqlite3_bind_double(insert, 5, values.floats[1]);
                for (int c = 0; c < 3; ++c)
                    sqlite3_bind_text(insert, 6 + c, values.texts[c], -1, SQLITE_STATIC);
                sqlite3_bind_text(insert, 9, values.decimal, -1, SQLITE_STATIC);
                sqlite3_bind_text(insert, 10, values.date, -1, SQLITE_STATIC);
                if (sqlite3_step(insert) != SQLITE_DONE)
                    Fail("Append", sqlite3_errmsg(db));
            }
            seconds += std::chrono::duration<double>(Clock::now() - start).count();
        }
        start = Clock::now();
        sqlite3_finalize(insert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        return seconds;
    }

    sqlite3_stmt* Prepare(const char* sql) const
    {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &query, nullptr) != SQLITE_OK)
            Fail(sql, sqlite3_errmsg(db));
        return query;
    }

    int64_t Number(const char* sql) const
    {
        sqlite3_stmt* query = Prepare(sql);
        const int64_t value = sqlite3_step(query) == SQLITE_ROW ? sqlite3_column_int64(query, 0) : -1;
        sqlite3_finalize(query);
        return value;
    }

    double Real(const char* sql) const
    {
        sqlite3_stmt* query = Prepare(sql);
        const double value = sqlite3_step(query) == SQLITE_ROW ? sqlite3_column_double(query, 0) : -1;
        sqlite3_finalize(query);
        return value;
    }
};

DatasetStore g_dataset;
SqliteStore g_sqlite;

// An order-sensitive checksum of a sequence of integers.
struct Checksum {
    uint64_t value = 0;
    uint64_t position = 0;
    void Add(int64_t x) { value += uint64_t(x) * (++position * 2 + 1); }
};

// --- the workloads ----------------------------------------------------------------------------
//
// Each side of a workload returns its result as text; the two texts must be
// equal. Untimed preparation goes in the workload's setup, run before each
// timed call.

struct Side {
    std::function<void()> setup;
    std::function<std::string()> run;
};

struct Workload {
    const char* name;
    Side dataset;
    Side sqlite;
};

Cy_Variant DatasetCell(int row, int col)
{
    Cy_Variant value;
    g_dataset.ds->GetColumn(row, col, value);
    return value;
}

void PlainDataset()
{
    Cy_NormalDataset& ds = *g_dataset.ds;
    ds.SetCurrentKeyStr(Cy_XString(""));
    ds.SetCurrentFilterStr(Cy_XString(""));
    ds.SortOrGroup();
    ds.ReFilter(0);
}

// Every cell read: the integer columns summed, the floats summed in
// hundredths, the texts' lengths summed, the decimal and date cells counted.
std::string DatasetReadAll()
{
    Cy_NormalDataset& ds = *g_dataset.ds;
    int64_t ints = 0, floats = 0, lengths = 0, held = 0;
    Cy_Variant value;
    const int rows = ds.GetRowCount();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < 3; ++c) {
            ds.GetColumn(r, c, value);
            ints += value.GetInt32Raw();
        }
        for (int c = 3; c < 5; ++c) {
            ds.GetColumn(r, c, value);
            floats += std::llround(value.GetDoubleRaw() * 100);
        }
        for (int c = 5; c < 8; ++c) {
            ds.GetColumn(r, c, value);
            lengths += value.GetStringRaw().GetLength();
        }
        for (int c = 8; c < kColumns; ++c) {
            ds.GetColumn(r, c, value);
            held += value.IsEmptyOrNull() ? 0 : 1;
        }
    }
    return std::to_string(ints) + " " + std::to_string(floats) + " " + std::to_string(lengths) + " " +
           std::to_string(held);
}

std::string SqliteReadAll()
{
    sqlite3_stmt* query = g_sqlite.Prepare("SELECT * FROM t");
    int64_t ints = 0, floats = 0, lengths = 0, held = 0;
    while (sqlite3_step(query) == SQLITE_ROW) {
        for (int c = 0; c < 3; ++c)
            ints += sqlite3_column_int(query, c);
        for (int c = 3; c < 5; ++c)
            floats += std::llround(sqlite3_column_double(query, c) * 100);
        for (int c = 5; c < 8; ++c) {
            (void)sqlite3_column_text(query, c);
            lengths += sqlite3_column_bytes(query, c);
        }
        for (int c = 8; c < kColumns; ++c)
            held += sqlite3_column_type(query, c) == SQLITE_NULL ? 0 : 1;
    }
    sqlite3_finalize(query);
    return std::to_string(ints) + " " + std::to_string(floats) + " " + std::to_string(lengths) + " " +
           std::to_string(held);
}

// i1 = i1 + 1 on every row; the result is the column's sum afterwards
// (read untimed on both sides).
std::string DatasetIncrement()
{
    Cy_NormalDataset& ds = *g_dataset.ds;
    Cy_Variant value;
    const int rows = ds.GetRowCount();
    for (int r = 0; r < rows; ++r) {
        ds.GetColumn(r, 1, value);
        ds.SetColumn(r, 1, Cy_Variant(int32_t(value.GetInt32Raw() + 1)));
    }
    return {};
}

std::string SqliteIncrement()
{
    char* error = nullptr;
    if (sqlite3_exec(g_sqlite.db, "UPDATE t SET i1 = i1 + 1", nullptr, nullptr, &error) != SQLITE_OK)
        Fail("SetColumn", error ? error : "UPDATE failed");
    return {};
}

// Sorted by key, then the sorted column(s) read in order into a checksum.
std::string DatasetSorted(const char* key, std::initializer_list<int> cols)
{
    Cy_NormalDataset& ds = *g_dataset.ds;
    ds.SetCurrentKeyStr(Cy_XString(key));
    ds.SortOrGroup();
    Checksum sum;
    Cy_Variant value;
    const int rows = ds.GetRowCount();
    for (int r = 0; r < rows; ++r)
        for (int c : cols) {
            ds.GetColumn(r, c, value);
            sum.Add(value.GetTag() == CY_VT_STRING ? int64_t(std::atoll(value.GetStringRaw().GetString() + 1))
                                                   : int64_t(value.GetInt32Raw()));
        }
    return std::to_string(sum.value) + " " + std::to_string(rows);
}

std::string SqliteSorted(const char* sql)
{
    sqlite3_stmt* query = g_sqlite.Prepare(sql);
    Checksum sum;
    int rows = 0;
    const int cols = sqlite3_column_count(query);
    while (sqlite3_step(query) == SQLITE_ROW) {
        ++rows;
        for (int c = 0; c < cols; ++c)
            sum.Add(sqlite3_column_type(query, c) == SQLITE_TEXT
                        ? int64_t(std::atoll(reinterpret_cast<const char*>(sqlite3_column_text(query, c)) + 1))
                        : sqlite3_column_int64(query, c));
    }
    sqlite3_finalize(query);
    return std::to_string(sum.value) + " " + std::to_string(rows);
}

// Grouped by g: per group its key, row count, SUM(i1) and SUM(f0) (in
// hundredths, rounded, so the order of the additions does not show).
std::string DatasetGrouped()
{
    Cy_NormalDataset& ds = *g_dataset.ds;
    ds.SetCurrentKeyStr(Cy_XString("G:g"));
    ds.SortOrGroup();
    Checksum sum;
    int groups = 0;
    const int rows = ds.GetRowCount();
    for (int r = 0; r < rows; ++r) {
        if (ds.GetIndexType(r) != 3)
            continue;
        ++groups;
        sum.Add(DatasetCell(r, 2).ToInt32());
        sum.Add(ds.GetRangeCount(r));
        sum.Add(DatasetCell(r, 1).ToInt32());
        sum.Add(std::llround(DatasetCell(r, 3).ToDouble() * 100));
    }
    return std::to_string(sum.value) + " " + std::to_string(groups);
}

std::string SqliteGrouped()
{
    sqlite3_stmt* query = g_sqlite.Prepare("SELECT g, COUNT(*), SUM(i1), SUM(f0) FROM t GROUP BY g ORDER BY g");
    Checksum sum;
    int groups = 0;
    while (sqlite3_step(query) == SQLITE_ROW) {
        ++groups;
        sum.Add(sqlite3_column_int64(query, 0));
        sum.Add(sqlite3_column_int64(query, 1));
        sum.Add(sqlite3_column_int64(query, 2));
        sum.Add(std::llround(sqlite3_column_double(query, 3) * 100));
    }
    sqlite3_finalize(query);
    return std::to_string(sum.value) + " " + std::to_string(groups);
}

void SetGroupProps(bool on)
{
    Cy_NormalDataset& ds = *g_dataset.ds;
    ds.GetRawColInfo(2)->SetColProp(on ? CY_COLPROP_KEY : CY_COLPROP_NONE);
    ds.GetRawColInfo(1)->SetColProp(on ? CY_COLPROP_SUM : CY_COLPROP_NONE);
    ds.GetRawColInfo(3)->SetColProp(on ? CY_COLPROP_SUM : CY_COLPROP_NONE);
}

constexpr const char* kFilterText = "g < 100 && f0 > 100";

std::string DatasetFiltered()
{
    Cy_NormalDataset& ds = *g_dataset.ds;
    ds.SetCurrentFilterStr(Cy_XString(kFilterText));
    ds.ReFilter(0);
    Checksum sum;
    Cy_Variant value;
    const int rows = ds.GetRowCount();
    for (int r = 0; r < rows; ++r) {
        ds.GetColumn(r, 0, value);
        sum.Add(value.GetInt32Raw());
    }
    return std::to_string(sum.value) + " " + std::to_string(rows);
}

std::string DatasetSum()
{
    Cy_Variant sum;
    g_dataset.ds->GetSum(0, 0, -1, sum);
    // The dataset's integer sum is a 32-bit value; SQLite's is compared in
    // the same width.
    return std::to_string(uint32_t(sum.ToInt32()));
}

std::string SqliteSum()
{
    return std::to_string(uint32_t(g_sqlite.Number("SELECT SUM(i0) FROM t")));
}

std::string DatasetExprSum()
{
    Cy_Variant sum;
    g_dataset.ds->GetExprSum(Cy_XString("i0 * 2 + g"), 0, -1, sum);
    return std::to_string(std::llround(sum.ToDouble()));
}

std::string SqliteExprSum()
{
    return std::to_string(g_sqlite.Number("SELECT SUM(i0 * 2 + g) FROM t"));
}

// Sorted by i0 (untimed), then the visible row of every stored row in
// stored order; SQLite numbers the rows of the same order, ties in stored
// order as the dataset's stable sort leaves them.
std::string DatasetRowOfRaw()
{
    Cy_NormalDataset& ds = *g_dataset.ds;
    Checksum sum;
    const int raws = ds.GetRawCount();
    for (int raw = 0; raw < raws; ++raw)
        sum.Add(ds.GetIndexFromRaw(raw));
    return std::to_string(sum.value) + " " + std::to_string(raws);
}

std::string SqliteRowOfRaw()
{
    sqlite3_stmt* query = g_sqlite.Prepare(
        "SELECT n - 1 FROM (SELECT rowid AS id, ROW_NUMBER() OVER (ORDER BY i0, rowid) AS n FROM t) ORDER BY id");
    Checksum sum;
    int rows = 0;
    while (sqlite3_step(query) == SQLITE_ROW) {
        ++rows;
        sum.Add(sqlite3_column_int64(query, 0));
    }
    sqlite3_finalize(query);
    return std::to_string(sum.value) + " " + std::to_string(rows);
}

std::vector<Workload> Workloads()
{
    auto none = [] {};
    auto sortReset = [] {
        g_dataset.ds->SetCurrentKeyStr(Cy_XString(""));
        g_dataset.ds->SortOrGroup();
    };
    return {
        {"GetColumn", {PlainDataset, DatasetReadAll}, {none, SqliteReadAll}},
        {"SetColumn", {PlainDataset, DatasetIncrement}, {none, SqliteIncrement}},
        {"SortOneKey",
         {sortReset, [] { return DatasetSorted("S:i0", {0}); }},
         {none, [] { return SqliteSorted("SELECT i0 FROM t ORDER BY i0"); }}},
        {"SortTwoKeys",
         {sortReset, [] { return DatasetSorted("S:s0+i1", {5, 1}); }},
         {none, [] { return SqliteSorted("SELECT s0, i1 FROM t ORDER BY s0, i1"); }}},
        {"RowOfRaw",
         {[sortReset] {
              sortReset();
              g_dataset.ds->SetCurrentKeyStr(Cy_XString("S:i0"));
              g_dataset.ds->SortOrGroup();
          },
          DatasetRowOfRaw},
         {none, SqliteRowOfRaw}},
        {"GroupOneKey",
         {[] {
              PlainDataset();
              SetGroupProps(true);
          },
          DatasetGrouped},
         {none, SqliteGrouped}},
        {"Filter",
         {[] {
              SetGroupProps(false);
              PlainDataset();
          },
          DatasetFiltered},
         {none, [] { return SqliteSorted("SELECT i0 FROM t WHERE g < 100 AND f0 > 100"); }}},
        {"GetSum", {PlainDataset, DatasetSum}, {none, SqliteSum}},
        {"ExprSum", {PlainDataset, DatasetExprSum}, {none, SqliteExprSum}},
    };
}

// --- measuring --------------------------------------------------------------------------------

struct Times {
    std::vector<double> seconds;
    double Min() const { return *std::min_element(seconds.begin(), seconds.end()); }
    double Median() const
    {
        std::vector<double> sorted = seconds;
        std::sort(sorted.begin(), sorted.end());
        const size_t n = sorted.size();
        return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }
};

double TimeSide(const Side& side, std::string& result)
{
    side.setup();
    const auto start = Clock::now();
    result = side.run();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void PrintRow(const char* name, const Times& ours, const Times& theirs)
{
    std::printf("%-12s %10.1f %10.1f %10.1f %10.1f %8.2f %8.2f\n", name, ours.Min() * 1e3, ours.Median() * 1e3,
                theirs.Min() * 1e3, theirs.Median() * 1e3, ours.Min() / theirs.Min(),
                ours.Median() / theirs.Median());
    std::fflush(stdout);
}

long StatusKiB(const char* field)
{
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long value = -1;
    const size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, field, length) == 0)
            value = std::strtol(line + length, nullptr, 10);
    std::fclose(status);
    return value;
}

// The child: builds one store and prints its baseline and peak resident
// memory in KiB.
int PeakChild(const char* store)
{
    const long baseline = StatusKiB("VmRSS:");
    if (std::strcmp(store, "dataset") == 0)
        g_dataset.Build();
    else
        g_sqlite.Build();
    std::printf("%ld %ld\n", baseline, StatusKiB("VmHWM:"));
    std::fflush(stdout);
    std::_Exit(0);
}

// Runs this program again to build one store; false when the child failed.
bool MeasurePeak(const char* store, long& baseline, long& peak)
{
    int pipes[2];
    if (pipe(pipes) != 0)
        return false;
    const std::string rows = std::to_string(g_rows);
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipes[1], 1);
        close(pipes[0]);
        close(pipes[1]);
        execl("/proc/self/exe", "lumdata_bench", "--peak", store, "--rows", rows.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    close(pipes[1]);
    char text[128] = {};
    size_t used = 0;
    ssize_t got;
    while (used < sizeof text - 1 && (got = read(pipes[0], text + used, sizeof text - 1 - used)) > 0)
        used += size_t(got);
    close(pipes[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
           std::sscanf(text, "%ld %ld", &baseline, &peak) == 2;
}

}  // namespace

int main(int argc, char** argv)
{
    int rounds = 5;
    const char* peakStore = nullptr;
    const char* only = nullptr;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--rounds") == 0)
            rounds = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--rows") == 0)
            g_rows = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--peak") == 0)
            peakStore = argv[i + 1];
        else if (std::strcmp(argv[i], "--only") == 0)
            only = argv[i + 1];
    }
    if (peakStore)
        return PeakChild(peakStore);
    if (only) {
        g_dataset.Build();
        g_sqlite.Build();
    }

    std::printf("%d rows x %d columns, %d rounds, the stores alternating which goes first\n\n", g_rows, kColumns,
                rounds);
    for (const char* store : {"dataset", "sqlite"}) {
        if (only)
            break;
        long baseline = 0, peak = 0;
        if (!MeasurePeak(store, baseline, peak))
            Fail("peak", std::string("the child for ") + store + " failed");
        std::printf("peak resident memory, %-7s %7.1f MiB (%6.1f bytes a row over a baseline of %.1f MiB)\n", store,
                    double(peak) / 1024, double(peak - baseline) * 1024 / g_rows, double(baseline) / 1024);
    }

    std::printf("\n%-12s %10s %10s %10s %10s %8s %8s\n", "ms", "ds min", "ds median", "sql min", "sql median",
                "min", "median");
    // Append: each round builds both stores anew; the results are checked
    // through the reads below.
    Times ours, theirs;
    for (int round = 0; round < rounds && !only; ++round) {
        if (round % 2 == 0) {
            ours.seconds.push_back(g_dataset.Build());
            theirs.seconds.push_back(g_sqlite.Build());
        } else {
            theirs.seconds.push_back(g_sqlite.Build());
            ours.seconds.push_back(g_dataset.Build());
        }
    }
    if (!only)
        PrintRow("Append", ours, theirs);

    for (const Workload& work : Workloads()) {
        if (only && std::strcmp(only, work.name) != 0)
            continue;
        Times dsTimes, sqlTimes;
        for (int round = 0; round < rounds; ++round) {
            std::string dsResult, sqlResult;
            if (round % 2 == 0) {
                dsTimes.seconds.push_back(TimeSide(work.dataset, dsResult));
                sqlTimes.seconds.push_back(TimeSide(work.sqlite, sqlResult));
            } else {
                sqlTimes.seconds.push_back(TimeSide(work.sqlite, sqlResult));
                dsTimes.seconds.push_back(TimeSide(work.dataset, dsResult));
            }
            if (std::strcmp(work.name, "SetColumn") == 0) {
                Cy_Variant sum;
                g_dataset.ds->GetSum(1, 0, -1, sum);
                dsResult = std::to_string(sum.ToInt32());
                sqlResult = std::to_string(g_sqlite.Number("SELECT SUM(i1) FROM t"));
            }
            if (dsResult != sqlResult)
                Fail(work.name, "the dataset gave " + dsResult + ", SQLite " + sqlResult);
        }
        PrintRow(work.name, dsTimes, sqlTimes);
    }
    benchmark::DoNotOptimize(g_dataset.ds.Get());
    g_dataset.ds.Release();
    g_sqlite.Close();
    return 0;
}
