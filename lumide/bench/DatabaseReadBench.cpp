// The database view's reading beside the sqlite3 shell on the same file,
// in interleaved rounds: a table of 100,000 rows of 5 columns read into
// the record grid (the runner's query: rows through the result set into a
// dataset, then the grid's texts) beside `sqlite3 -csv db 'select * from
// t'`; and the schema tree of 500 tables (each 4 fields, an index and a
// trigger) beside `sqlite3 db .schema`. Each round checks what ours read.
// Reported: the medians side by side and ours/peer (goal for the rows:
// within 3x).
#include "lumide/database/model/CQDDbRunner.h"

#include "lumsqlite/Cy_SQLConnection.h"

#include "Cy_BenchKit.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using cy_bench::Samples;
using namespace lumide::database;

constexpr int kRows = 100000;
constexpr int kTables = 500;
constexpr int kRounds = 5;

class Quiet : public DbOutput {
public:
    void AddLine(int, const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
    void RaiseSystemError(int32_t code, const Cy_Object*, const char*, int, const std::vector<std::string>&) override
    {
        std::fprintf(stderr, "error %d\n", code);
    }
};

// Runs argv with its output thrown away (or to path): the milliseconds.
double RunPeer(std::vector<std::string> argv, const char* out = "/dev/null")
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> args;
    for (std::string& arg : argv)
        args.push_back(arg.data());
    args.push_back(nullptr);
    int status = -1;
    const double ms = cy_bench::Millis([&] {
        pid_t pid = 0;
        if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0)
            waitpid(pid, &status, 0);
    });
    posix_spawn_file_actions_destroy(&actions);
    if (status != 0)
        cy_bench::Fail(argv[0].c_str());
    return ms;
}

Cy_ObjectPtr Connect(const fs::path& path)
{
    Cy_ObjectPtrT<Cy_SQLConnection> connection(new Cy_SQLConnection);
    connection->SetDataSource(Cy_XString(path.c_str()));
    return Cy_ObjectPtr(connection.Get());
}

}  // namespace

int main()
{
    const fs::path base = fs::temp_directory_path() / ("lumidedbbench-" + std::to_string(::getpid()));
    fs::create_directories(base);
    const fs::path rows = base / "rows.db";
    const fs::path schema = base / "schema.db";
    RunPeer({"sqlite3", rows.string(),
             "create table t(id integer primary key, name text, price real, note text, qty integer);"
             "with recursive n(i) as (select 1 union all select i + 1 from n where i < " + std::to_string(kRows) +
                 ") insert into t select i, 'name ' || i, i * 0.5, 'a note of some length ' || i, i % 97 from n;"});
    std::string tables = "begin;";
    for (int i = 0; i < kTables; ++i) {
        const std::string t = "t" + std::to_string(i);
        tables += "create table " + t + "(id integer primary key, a text, b real, c integer);create index i" + t +
                  " on " + t + "(a);create trigger g" + t + " after insert on " + t + " begin select 1; end;";
    }
    RunPeer({"sqlite3", schema.string(), tables + "commit;"});

    Samples oursRows, peerRows, oursSchema, peerSchema;
    Quiet output;
    for (int round = 0; round < kRounds; ++round) {
        {
            CQDDbRunner runner(output);
            Cy_ObjectPtr connection = Connect(rows);
            runner.OpenDatabase(connection.Get(), "rows");
            oursRows.values.push_back(cy_bench::Millis([&] {
                if (runner.ExecuteSQL(connection.Get(), "select * from t", true, "t", false) != 0)
                    cy_bench::Fail("the rows read");
            }));
            if (runner.Grid().cells.size() != size_t(kRows) || runner.Grid().columns.size() != 5)
                cy_bench::Fail("every row and column in the grid");
        }
        peerRows.values.push_back(RunPeer({"sqlite3", "-csv", rows.string(), "select * from t"}));
        {
            CQDDbRunner runner(output);
            Cy_ObjectPtr connection = Connect(schema);
            oursSchema.values.push_back(cy_bench::Millis([&] { runner.OpenDatabase(connection.Get(), "schema"); }));
            const DbTreeItem* group = runner.Tree().Find(kItemTables);
            if (!group || group->children.size() != size_t(kTables) || group->children[0].children.size() != 6)
                cy_bench::Fail("every table with its fields, index and trigger");
        }
        peerSchema.values.push_back(RunPeer({"sqlite3", schema.string(), ".schema"}));
    }
    std::printf("database tools, %d rounds\n", kRounds);
    std::printf("  %d rows x 5 columns into the grid: ours %.1f ms (min %.1f), sqlite3 -csv %.1f ms; ours/peer %.2fx\n",
                kRows, oursRows.Median(), oursRows.Min(), peerRows.Median(), oursRows.Median() / peerRows.Median());
    std::printf("  schema tree of %d tables: ours %.1f ms (min %.1f), sqlite3 .schema %.1f ms; ours/peer %.2fx\n",
                kTables, oursSchema.Median(), oursSchema.Min(), peerSchema.Median(),
                oursSchema.Median() / peerSchema.Median());
    fs::remove_all(base);
    return 0;
}
