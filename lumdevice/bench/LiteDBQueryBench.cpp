// A query of many rows into a dataset beside the system Python's sqlite3
// reading the same rows, in the same run.
//
//   dataset   the statement's query road: Cy_SQLStatement's executeQuery
//             by name, then Next() and ApplyToDataset(dataset, 1, -1) into
//             a new Cy_NormalDataset, as the LiteDBStatement worker reads a
//             query's rows
//   python    /usr/bin/python3 started once per round (an argument vector,
//             no shell) running cursor.execute(...).fetchall() over the
//             same file; it times the fetch alone and prints milliseconds
//
// The file holds 100,000 rows of five columns (integer, real, text, text,
// integer), written once before the rounds. Each round checks both sides:
// the row count and the sum of the first column. The sides run
// interleaved, round by round. Printed: min and median per side and the
// ratio of the dataset's median to Python's; the goal is within 2x.
//
//   lumdevice_litedb_bench [rounds]
#include "../../lumcore/bench/BenchTiming_p.h"

#include "lumdata/Cy_Dataset.h"
#include "lumsqlite/Cy_SQLConnection.h"
#include "lumsqlite/Cy_SQLResultSet.h"
#include "lumsqlite/Cy_SQLStatement.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

using lum_bench::Samples;
using lum_bench::Time;

namespace {

constexpr int kRows = 100000;
constexpr const char* kQuery = "SELECT a, b, c, d, e FROM t";

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "check failed: %s\n", what);
    std::exit(1);
}

// Runs argv and answers its standard output.
std::string Run(std::vector<std::string> argv)
{
    char name[] = "/tmp/litedb-bench-out-XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0)
        Fail("a scratch file");
    close(fd);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, name, O_WRONLY | O_TRUNC, 0600);
    std::vector<char*> args;
    for (std::string& arg : argv)
        args.push_back(arg.data());
    args.push_back(nullptr);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) == 0)
        waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream file(name);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::filesystem::remove(name);
    if (status != 0)
        Fail(argv[0].c_str());
    return text;
}

struct Outcome {
    long long rows = 0;
    long long sum = 0;
};

Outcome ReadIntoDataset(Cy_SQLConnection& connection)
{
    Cy_ObjectPtrT<Cy_SQLStatement> statement(new Cy_SQLStatement);
    statement->SetConnection(&connection);
    (void)statement->SetProperty(Cy_XString("query"), Cy_Variant(Cy_XString(kQuery)));
    Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
    Cy_Variant result;
    if (statement->CallMethod(Cy_XString("executeQuery"), nullptr, 0, result) != 0)
        Fail("executeQuery");
    auto* rows = dynamic_cast<Cy_SQLResultSet*>(result.ToObject());
    if (!rows)
        Fail("a result set");
    while (rows->Next())
        if (rows->ApplyToDataset(*dataset, 1, -1) < 0)
            Fail("ApplyToDataset");
    Outcome outcome;
    outcome.rows = dataset->GetRowCount();
    for (int r = 0; r < dataset->GetRowCount(); ++r) {
        Cy_Variant value;
        dataset->GetColumn(r, 0, value);
        outcome.sum += value.ToInt32();
    }
    return outcome;
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    char folder[] = "/tmp/litedb-bench-XXXXXX";
    if (!mkdtemp(folder))
        Fail("a scratch folder");
    const std::string path = std::string(folder) + "/bench.db";
    Run({"/usr/bin/python3", "-c",
         "import sqlite3,sys\n"
         "db = sqlite3.connect(sys.argv[1])\n"
         "db.execute('CREATE TABLE t(a INTEGER, b REAL, c TEXT, d TEXT, e INTEGER)')\n"
         "db.executemany('INSERT INTO t VALUES(?,?,?,?,?)', ((i, i * 0.5, 'name %d' % i, 'city %d' % (i % 97), i % 7)"
         " for i in range(" + std::to_string(kRows) + ")))\n"
         "db.commit()\n",
         path});
    const std::string python =
        "import sqlite3,sys,time\n"
        "cur = sqlite3.connect(sys.argv[1]).cursor()\n"
        "t0 = time.perf_counter()\n"
        "rows = cur.execute('" + std::string(kQuery) + "').fetchall()\n"
        "t1 = time.perf_counter()\n"
        "print((t1 - t0) * 1000.0, len(rows), sum(r[0] for r in rows))\n";

    Cy_ObjectPtrT<Cy_SQLConnection> connection(new Cy_SQLConnection);
    connection->SetDataSource(Cy_XString(path.c_str()));
    if (!connection->Open())
        Fail("open");
    const long long wantSum = (long long)kRows * (kRows - 1) / 2;

    Samples mine;
    Samples theirs;
    for (int round = 0; round < rounds; ++round) {
        Outcome outcome;
        mine.seconds.push_back(Time([&] { outcome = ReadIntoDataset(*connection); }));
        if (outcome.rows != kRows || outcome.sum != wantSum)
            Fail("the dataset's rows");
        double ms = 0;
        long long rows = 0;
        long long sum = 0;
        const std::string printed = Run({"/usr/bin/python3", "-c", python, path});
        if (std::sscanf(printed.c_str(), "%lf %lld %lld", &ms, &rows, &sum) != 3 || rows != kRows || sum != wantSum)
            Fail("python's rows");
        theirs.seconds.push_back(ms / 1000.0);
    }
    std::printf("rows %d x 5 columns, %d rounds\n", kRows, rounds);
    std::printf("dataset  min %8.2f ms  median %8.2f ms\n", mine.Min() * 1e3, mine.Median() * 1e3);
    std::printf("python   min %8.2f ms  median %8.2f ms\n", theirs.Min() * 1e3, theirs.Median() * 1e3);
    std::printf("ratio of medians %.2f (goal: within 2x)\n", mine.Median() / theirs.Median());
    connection->Close();
    std::filesystem::remove_all(folder);
    return 0;
}
