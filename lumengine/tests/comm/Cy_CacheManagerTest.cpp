// The cache database: its files and tables, the cache decision by level,
// version and session, missing content files, the sandbox confirmations,
// processes working on copies and a file of another layout.
#include "lumengine/comm/Cy_CacheManager.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace lumrt {
namespace {

namespace fs = std::filesystem;

// The conversion result is dropped, so a text that fails to convert shows up only in a later
// check; pass valid UTF-8.
Cy_XString X(const std::string& utf8)
{
    Cy_XString out;
    (void)out.SetUtf8(utf8.data(), int32_t(utf8.size()));
    return out;
}

std::string S(const Cy_XString& text) { return text.ToUtf8String(); }

Cy_Buffer B(const std::string& bytes) { return Cy_Buffer(bytes.data(), int32_t(bytes.size())); }

// The length is passed along with the pointer, so content with zero bytes in it compares in full.
std::string S(const Cy_Buffer& bytes)
{
    return std::string(reinterpret_cast<const char*>(bytes.GetData()), size_t(bytes.GetLength()));
}

constexpr char kUrl[] = "http://127.0.0.1:8080/app/start.json";
constexpr char kFile[] = "http1270018080appstartjson.db";

// Every test gets a fresh fixture and with it a new empty folder, so the session numbers expected
// below count from a database that did not exist before.
class CacheDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/lumrt-cache-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        // The closing slash matters: the tests build paths by plain joining, such as m_root +
        // kFile and m_root + "demo".
        m_root = std::string(pattern) + "/";
    }
    void TearDown() override
    {
        std::error_code ignored;
        // This overload reports through the error code instead of throwing, so a failed cleanup
        // does not fail the test.
        fs::remove_all(m_root, ignored);
    }
    // Repeated calls with the defaults reach the same database file and content folder, which is
    // how the tests play a later run of the program.
    int Open(Cy_CacheManager& cache, const char* key = "demo", int copies = 0)
    {
        return cache.Open(X(key), X(m_root), X(kUrl), copies);
    }
    // The rows of a query on the file, fields joined by "|", rows by ";".
    std::string Query(const std::string& sql)
    {
        sqlite3* db = nullptr;
        std::string out;
        // A separate read-only connection sees what has reached the main file, not what a manager
        // still holds in a copy. Read-only also means a missing file is not created; the result is
        // then an empty string.
        if (sqlite3_open_v2((m_root + kFile).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
                while (sqlite3_step(statement) == SQLITE_ROW) {
                    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                        // A NULL column comes back as a null pointer and is shown as an empty
                        // field.
                        const unsigned char* text = sqlite3_column_text(statement, i);
                        out += (i ? "|" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "");
                    }
                    out += ";";
                }
            } else {
                // A query that does not compile, for instance on a missing table, is told apart
                // from one that finds no rows, which gives "".
                out = "error";
            }
            // After a failed prepare the statement is null, which sqlite3_finalize accepts.
            sqlite3_finalize(statement);
        }
        // SQLite hands out a handle even when the open fails, so the close stands outside the
        // success branch.
        sqlite3_close(db);
        return out;
    }
    std::string m_root;
};

TEST_F(CacheDatabase, FirstOpenMakesTheTablesAndCountsTheSession)
{
    {
        Cy_CacheManager cache;
        ASSERT_EQ(Open(cache), 0);
        EXPECT_EQ(S(cache.GetFileName()), kFile);
        EXPECT_EQ(cache.GetSession(), 2);
        EXPECT_TRUE(fs::is_directory(m_root + "demo"));
        // A second key has its own content folder in the same database.
        Cy_CacheManager other;
        // The folder name is the key without its punctuation, so "a:b/c.d" becomes "abcd". This
        // manager works on a copy while the first one is still open.
        EXPECT_EQ(other.Open(X("a:b/c.d"), X(m_root), X(kUrl), 1), 0);
        EXPECT_TRUE(fs::is_directory(m_root + "abcd"));
        EXPECT_EQ(S(other.GetFileName()), kFile);
        other.Close();
        cache.Close();
    }
    EXPECT_EQ(Query("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE '%temp' ORDER BY name"),
              "tbl_cache;tbl_localconfirm;tbl_remoteconfirm;tbl_session;");
    // The first open made the session 2 and the second open, by the other key, raised it to 3: the
    // count belongs to the file, not to the key.
    EXPECT_EQ(Query("SELECT basesession, baseversion FROM tbl_session"), "3|10000;");
}

TEST_F(CacheDatabase, DecidesByLevelVersionAndSession)
{
    // Read a row as: stored with this level and version, then asked for with that level and
    // version. Equal levels give 3 when the stored version is at least the one asked for ("1.1"
    // serves "1.0"), and 4 when it is older. Differing levels give 4, even with equal versions.
    struct Row {
        int stored;
        const char* storedVersion;
        int requested;
        const char* version;
        int expected;
    } rows[] = {
        {2, "1.0", 2, "1.0", 3},
        {2, "1.0", 2, "1.1", 4},
        {2, "1.1", 2, "1.0", 3},
        {4, "", 4, "", 2},
        {1, "", 1, "", 2},
        {5, "", 5, "", 2},
        {1, "", 2, "", 4},
        {2, "1.0", 3, "1.0", 4},
        {3, "", 3, "", 3},  // written in this session
        {1, "", -1, "", 4},
    };
    Cy_CacheManager cache;
    ASSERT_EQ(Open(cache), 0);
    int n = 0;
    for (const Row& row : rows) {
        // Each row has its own id, so no row finds the entry of another. The increment happens
        // here, so a failure in the first row prints 1, not 0.
        const Cy_XString id = X("http://h/r" + std::to_string(n++));
        Cy_XString etag, date;
        Cy_Buffer content;
        int32_t length = 0;
        // 1 is the answer for an id that has no entry yet.
        EXPECT_EQ(cache.CheckCache(id, row.stored, X(row.storedVersion), etag, date, content, length), 1);
        ASSERT_EQ(cache.AddCache(id, X(row.storedVersion), X("\"e1\""), X("Mon, 01 Jan 2027"), row.stored,
                                 B("bytes")),
                  0);
        EXPECT_EQ(cache.CheckCache(id, row.requested, X(row.version), etag, date, content, length), row.expected)
            << n;
        // The validators and the content are handed back whatever the decision is, also with 4.
        EXPECT_EQ(S(etag), "\"e1\"") << n;
        EXPECT_EQ(S(date), "Mon, 01 Jan 2027") << n;
        EXPECT_EQ(S(content), "bytes") << n;
        EXPECT_EQ(length, 5) << n;
        // Level 0 never reaches the database.
        EXPECT_EQ(cache.CheckCache(id, 0, X(row.version), etag, date, content, length), 0);
    }
    // An entry stored at level 0 is not used.
    ASSERT_EQ(cache.AddCache(X("http://h/zero"), X(""), X(""), X(""), 0, B("z")), 0);
    Cy_XString etag, date;
    Cy_Buffer content;
    int32_t length = 0;
    // Asking with -1 gave 4 for the entry stored at level 1 in the table above, so the 0 here
    // comes from the stored level.
    EXPECT_EQ(cache.CheckCache(X("http://h/zero"), -1, X(""), etag, date, content, length), 0);
}

TEST_F(CacheDatabase, SessionEntriesRevalidateOncePerRun)
{
    const Cy_XString id = X("http://h/session.js");
    {
        Cy_CacheManager cache;
        ASSERT_EQ(Open(cache), 0);
        ASSERT_EQ(cache.AddCache(id, X(""), X("t"), X("d"), kCacheSession, B("one")), 0);
        cache.Close();
    }
    Cy_CacheManager cache;
    ASSERT_EQ(Open(cache), 0);
    ASSERT_EQ(cache.GetSession(), 3);
    Cy_XString etag, date;
    Cy_Buffer content;
    int32_t length = 0;
    // The entry was written in session 2 and this is session 3, so it must be revalidated. The
    // check itself moves the entry to session 3, which is why the same call then answers 3.
    EXPECT_EQ(cache.CheckCache(id, kCacheSession, X(""), etag, date, content, length), 2);
    EXPECT_EQ(cache.CheckCache(id, kCacheSession, X(""), etag, date, content, length), 3);
    EXPECT_EQ(S(content), "one");
    cache.Close();
    EXPECT_EQ(Query("SELECT sessionvalue FROM tbl_cache"), "3;");
}

TEST_F(CacheDatabase, RewritesAndMissingContentFiles)
{
    Cy_CacheManager cache;
    ASSERT_EQ(Open(cache), 0);
    const Cy_XString id = X("http://h/a.xml");
    ASSERT_EQ(cache.AddCache(id, X("1.0"), X("t1"), X("d1"), kCacheDefault, B("first")), 0);
    Cy_Buffer content;
    EXPECT_EQ(cache.ReadContent(id, content), 0);
    EXPECT_EQ(S(content), "first");
    // ReadContent tells two misses apart: 1 for an id without an entry, -1 further down for an
    // entry whose file is gone.
    EXPECT_EQ(cache.ReadContent(X("http://h/none"), content), 1);
    EXPECT_EQ(S(cache.GetVersion(id)), "1.0");
    EXPECT_EQ(S(cache.GetVersion(X("http://h/none"))), "");

    // The rewrite replaces the content file: one file stays.
    ASSERT_EQ(cache.UpdateCache(id, X("1.1"), X("t2"), X("d2"), kCacheDefault, B("second")), 0);
    int files = 0;
    fs::path left;
    for (const auto& entry : fs::directory_iterator(m_root + "demo")) {
        ++files;
        // Holds the last path seen, which is the entry's content file only because the count must
        // be one.
        left = entry.path();
    }
    EXPECT_EQ(files, 1);
    EXPECT_EQ(fs::status(left).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    Cy_XString etag, date;
    int32_t length = 0;
    EXPECT_EQ(cache.CheckCache(id, kCacheDefault, X(""), etag, date, content, length), 2);
    EXPECT_EQ(S(etag), "t2");
    EXPECT_EQ(S(content), "second");
    EXPECT_EQ(S(cache.GetVersion(id)), "1.1");

    // Without its file the entry keeps its decision but loses its validators.
    fs::remove(left);
    // The buffer still holds "second"; emptying it lets the length check below show that nothing
    // was read.
    content.Empty();
    EXPECT_EQ(cache.CheckCache(id, kCacheDefault, X(""), etag, date, content, length), 2);
    EXPECT_EQ(S(etag), "");
    EXPECT_EQ(S(date), "");
    EXPECT_EQ(content.GetLength(), 0);
    EXPECT_EQ(cache.ReadContent(id, content), -1);
}

TEST_F(CacheDatabase, ConfirmationsAreKeptOnceAndMergedFromCopies)
{
    // Both passes share one folder, so the second, working on a copy, adds confirmations the file
    // already has. The merge must still leave one row in each table.
    for (int copies : {0, 1}) {
        {
            Cy_CacheManager cache;
            ASSERT_EQ(Open(cache, "demo", copies), 0);
            EXPECT_EQ(cache.AddTrustPath(X("ann"), X("/home/ann/Documents/")), 0);
            EXPECT_EQ(cache.AddTrustPath(X("ann"), X("/home/ann/Documents/")), 0);
            EXPECT_EQ(cache.AddTrustDomain(X("ann"), X("app.example.com"), 8080), 0);
            EXPECT_EQ(cache.AddTrustDomain(X("ann"), X("app.example.com"), 8080), 0);
            std::vector<Cy_XString> paths, domains;
            std::vector<int32_t> ports;
            EXPECT_EQ(cache.GetTrustPaths(X("ann"), paths), 0);
            ASSERT_EQ(paths.size(), 1u);
            EXPECT_EQ(S(paths[0]), "/home/ann/Documents/");
            EXPECT_EQ(cache.GetTrustDomains(X("ann"), domains, ports), 0);
            ASSERT_EQ(domains.size(), 1u);
            // Domains and ports are parallel lists: ports[i] belongs to domains[i].
            EXPECT_EQ(ports[0], 8080);
            EXPECT_EQ(cache.GetTrustDomains(X("bob"), domains, ports), -1);
            cache.Close();
        }
        EXPECT_EQ(Query("SELECT userid, path FROM tbl_localconfirm"), "ann|/home/ann/Documents/;") << copies;
        EXPECT_EQ(Query("SELECT userid, domain, port FROM tbl_remoteconfirm"), "ann|app.example.com|8080;")
            << copies;
    }
}

TEST_F(CacheDatabase, TwoProcessesOnCopiesBothMergeTheirEntries)
{
    // The managers run one after the other, each on its own copy. The second merge must add its
    // row without losing the first one.
    for (const char* name : {"http://h/first", "http://h/second"}) {
        Cy_CacheManager cache;
        ASSERT_EQ(Open(cache, "demo", 1), 0);
        ASSERT_EQ(cache.AddCache(X(name), X(""), X(""), X(""), kCacheDefault, B(name)), 0);
        // Another process reads only what has been merged.
        cache.Close();
    }
    EXPECT_EQ(Query("SELECT id FROM tbl_cache ORDER BY id"), "http://h/first;http://h/second;");
    EXPECT_EQ(Query("SELECT basesession FROM tbl_session"), "3;");
}

TEST_F(CacheDatabase, AnotherLayoutIsDeletedAndTheCacheStaysShut)
{
    {
        Cy_CacheManager cache;
        ASSERT_EQ(Open(cache), 0);
        cache.Close();
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((m_root + kFile).c_str(), &db), SQLITE_OK);
    // The tables stay intact and only the stored layout number changes, from 10000 to 9999, so the
    // refusal below rests on that number alone.
    ASSERT_EQ(sqlite3_exec(db, "UPDATE tbl_session SET baseversion=9999", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    Cy_CacheManager cache;
    EXPECT_EQ(Open(cache), -1);
    EXPECT_FALSE(fs::exists(m_root + kFile));
    Cy_XString etag, date;
    Cy_Buffer content;
    int32_t length = 0;
    // After a failed open the manager can still be called: a check answers 0 and an add answers
    // -1.
    EXPECT_EQ(cache.CheckCache(X("http://h/x"), kCacheDefault, X(""), etag, date, content, length), 0);
    EXPECT_EQ(cache.AddCache(X("http://h/x"), X(""), X(""), X(""), kCacheDefault, B("x")), -1);
    // The next start makes a new database.
    Cy_CacheManager next;
    EXPECT_EQ(Open(next), 0);
    // The session is back at 2, as after a very first open, because the old count went with the
    // deleted file.
    EXPECT_EQ(next.GetSession(), 2);
}

}  // namespace
}  // namespace lumrt
