// A 100,000-row, five-column query turned into the query result text
// through the local database statement, beside python3's sqlite3 reading
// the same rows and json.dumps writing them, in the same run. Both sides
// check their row count; rounds alternate between the sides, and the min
// and median of each are printed (the peer times itself, without its
// start-up).
//
//   lumengine_litedb_query_bench [rounds]
#include "lumengine/device/litedb/Cy_SQLStatement.h"

#include "../../lumcore/bench/BenchTiming_p.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using namespace lumrt;
using lum_bench::Now;
using lum_bench::Samples;

// The database is filled with this many rows, and both sides' counts are held against it.
constexpr int kRows = 100000;

// Hands paths back unchanged and answers 0 to both questions, so the connection works on the
// benchmark's own file.
class AllowAll : public Cy_DeviceAccessHost {
public:
    int ConvertRealPath(const Cy_XString& path, Cy_XString& out) override
    {
        out = path;
        return 0;
    }
    int CheckFileAccess(const Cy_XString&) override { return 0; }
};

// Writes the table in one transaction: BEGIN ends the first statement text and COMMIT follows the
// loop. Without it each insert would commit on its own, 100,000 times.
void MakeDatabase(const std::string& path)
{
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE t (id INTEGER, price REAL, name TEXT, note TEXT, qty INTEGER); BEGIN;", nullptr,
                 nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO t VALUES (?, ?, ?, ?, ?)", -1, &insert, nullptr);
    for (int i = 0; i < kRows; ++i) {
        const std::string name = "item " + std::to_string(i);
        // Rows whose number divides by 7 (14,286 of them) carry quotes and a line break, so both
        // writers have to escape text as well as copy it.
        const std::string note = i % 7 ? "plain note" : "a \"quoted\"\nnote";
        sqlite3_bind_int64(insert, 1, i);
        // Quarter steps are exact in binary, so row 3 holds exactly 1.25.
        sqlite3_bind_double(insert, 2, i * 0.25 + 0.5);
        // SQLITE_TRANSIENT makes SQLite copy the text, as name and note go away at the end of each
        // pass.
        sqlite3_bind_text(insert, 3, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 4, note.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(insert, 5, i % 100);
        sqlite3_step(insert);
        // A stepped statement has to be reset before new values can be bound to it.
        sqlite3_reset(insert);
    }
    // The statement must be finalized before the close, since sqlite3_close refuses a connection
    // that still has one open.
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// The peer's own seconds for one query and dump; negative on a failure.
double RunPeer(const std::string& script, const std::string& db)
{
    const std::string command = "python3 '" + script + "' '" + db + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    double seconds = -1;
    int rows = 0;
    // The script prints its seconds and then its row count. Unless both can be read and the count
    // matches, the time is dropped and -1 returned.
    if (std::fscanf(pipe, "%lf %d", &seconds, &rows) != 2 || rows != kRows)
        seconds = -1;
    pclose(pipe);
    return seconds;
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 5;
    // The process number keeps the folders of runs going on at the same time apart.
    const std::string folder = "/tmp/lumlitedb_bench_" + std::to_string(getpid());
    std::system(("mkdir -p '" + folder + "'").c_str());
    const std::string db = folder + "/bench.db";
    const std::string script = folder + "/peer.py";
    MakeDatabase(db);
    // The temporary stream closes at the end of this statement, so the script is complete before
    // the first peer run. Its clock starts after connecting and covers the query, the row
    // dictionaries and the dump.
    std::ofstream(script) << "import sqlite3, json, sys, time\n"
                             "c = sqlite3.connect(sys.argv[1])\n"
                             "start = time.perf_counter()\n"
                             "cur = c.execute('SELECT id, price, name, note, qty FROM t')\n"
                             "names = [d[0] for d in cur.description]\n"
                             "rows = [dict(zip(names, r)) for r in cur]\n"
                             "text = json.dumps({'columnInfos': names, 'rows': rows})\n"
                             "print(time.perf_counter() - start, len(rows))\n";

    // Declared before the connection, which is given its address, so that the host outlives it.
    AllowAll host;
    Cy_ObjectPtrT<Cy_SQLConnection> connection(new Cy_SQLConnection);
    connection->SetAccessHost(&host);
    int ok = 0;
    Cy_XString path;
    path.SetUtf8(db.c_str());
    connection->method_open(path, 0, ok);
    Cy_ObjectPtrT<Cy_SQLStatement> statement(new Cy_SQLStatement);
    statement->set_sqlconnection(connection.Get());
    statement->set_query(u"SELECT id, price, name, note, qty FROM t");

    Samples ours;
    Samples peer;
    for (int round = 0; round < rounds; ++round) {
        // The clock covers the query and its result text; copying and counting that text come
        // after it.
        const double start = Now();
        const Cy_Buffer text = statement->method_executeQuery(ok);
        const double seconds = Now() - start;
        // Every row's object begins with its first key.
        const std::string body(reinterpret_cast<const char*>(text.GetData()), static_cast<size_t>(text.GetLength()));
        size_t count = 0;
        // Stepping one character past a match lets the search go on to the next row. The stored
        // names and notes do not contain this pattern, so the matches equal the rows.
        for (size_t at = 0; (at = body.find("{\"id\":", at)) != std::string::npos; ++at)
            ++count;
        if (ok != 1 || count != static_cast<size_t>(kRows)) {
            std::fprintf(stderr, "query text check failed (%zu rows)\n", count);
            return 1;
        }
        ours.seconds.push_back(seconds);
        const double theirs = RunPeer(script, db);
        if (theirs < 0) {
            std::fprintf(stderr, "peer failed\n");
            return 1;
        }
        peer.seconds.push_back(theirs);
    }
    std::printf("query text, %d rows x 5 columns, %d rounds\n", kRows, rounds);
    std::printf("  Cy_SQLStatement        min %.1f ms  median %.1f ms\n", ours.Min() * 1e3, ours.Median() * 1e3);
    std::printf("  python3 sqlite3+json   min %.1f ms  median %.1f ms\n", peer.Min() * 1e3, peer.Median() * 1e3);
    // The statement is let go before the connection it was given, and both before their database
    // file is deleted.
    statement.Reset();
    connection.Reset();
    std::system(("rm -rf '" + folder + "'").c_str());
    return 0;
}
