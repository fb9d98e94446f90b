// The cache database as an application and the sqlite3 shell see it: the
// file's name and tables, the session counter, what CheckCache answers at
// each level, sealed content that does not open elsewhere, the trust
// lists, the temporary-table mode's write-back, and a file of another
// schema version (replaced after a warning) beside a busy one (kept).
#include "lumcore/PlatformLib/Cache/Cy_CacheManager.h"

#include "lumbase/io/Cy_Folder.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumcore/PlatformLib/App/Cy_ParsedCmd.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Util/Cy_TraceLog.h"
#include "platform/sync/Event.h"
#include "platform/thread/Thread.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <openssl/err.h>
#include <pthread.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

// Copies by length rather than up to a terminator, so a string with an embedded zero byte would
// still compare in full.
std::string Text(const Cy_XString& text)
{
    return std::string(text.GetString(), size_t(text.GetLength()));
}

Cy_Buffer Bytes(const std::string& text)
{
    return Cy_Buffer(reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
}

std::string Plain(const Cy_Buffer& buffer)
{
    return std::string(reinterpret_cast<const char*>(buffer.GetData()), size_t(buffer.GetLength()));
}

// Gives each test a root folder of its own that holds both the cache folder and the user's data
// folder, so neither database nor key file carries over from one test to the next. The helpers
// below hide the manager's string and buffer types; Shell looks at the same file from a separate
// process.
class Cy_CacheManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X characters in place, so this has to be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/lum-cache-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_root = pattern;
        // The trailing slash matters: file names and "Temp" are appended to m_folder directly.
        m_folder = m_root + "/cache/";
        // The default key file is created under this folder, at lumetra/cache.key, so the variable
        // must be set before a manager seals anything. Otherwise a test would use the key of
        // whoever runs it.
        setenv("XDG_DATA_HOME", (m_root + "/data").c_str(), 1);
        // The record of message boxes belongs to the process, not to the fixture. Without a reset,
        // a box from an earlier test would show up in MessageBoxesShown here.
        plat::headless::Reset();
        plat::headless::ResetServices();
    }
    void TearDown() override
    {
        plat::headless::Reset();
        plat::headless::ResetServices();
        unsetenv("XDG_DATA_HOME");
        std::error_code ignored;
        // The error_code overload does not throw, so a failed clean-up cannot fail a test that
        // passed.
        std::filesystem::remove_all(m_root, ignored);
    }

    // A manager located at the test's folder under the usual names.
    std::unique_ptr<Cy_CacheManager> Make(const char* url = "http://127.0.0.1:8080/app/start.jadl",
                                          const char* key = "demo/1")
    {
        // The manager comes back located but not open; tests call OpenCacheDatabase themselves
        // because they choose the mode and the global.
        auto manager = std::make_unique<Cy_CacheManager>();
        manager->SetProfileKey(Cy_XString(key));
        manager->SetCacheLocation(Cy_XString(m_folder.c_str()), Cy_XString(url));
        return manager;
    }
    // Holds for Make's default arguments only: the URL loses its colons, slashes and dots, the key
    // "demo/1" becomes "demo1", and an underscore joins the two.
    std::string File() const { return m_folder + "http1270018080appstartjadl_demo1.db"; }

    // What the sqlite3 shell prints for sql on the file, rows joined by "\n".
    static std::string Shell(const std::string& file, const std::string& sql)
    {
        // Wraps text in single quotes for the shell. A quote inside closes the string, adds an
        // escaped quote and opens it again, so type='table' goes through as type='\''table'\''.
        // The SQL in these tests is full of such literals.
        auto quote = [](const std::string& text) {
            std::string out = "'";
            for (char c : text)
                out += c == '\'' ? std::string("'\\''") : std::string(1, c);
            return out + "'";
        };
        // Error output is merged into the result, so a failing statement gives its message as
        // text. That is why expecting "" from an UPDATE or CREATE also proves that it succeeded.
        const std::string command = "sqlite3 -batch " + quote(file) + " " + quote(sql) + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe)
            return "<no shell>";
        std::string out;
        char chunk[4096];
        size_t n = 0;
        while ((n = fread(chunk, 1, sizeof chunk, pipe)) > 0)
            out.append(chunk, n);
        pclose(pipe);
        // Trailing newlines go, so a one-row answer compares without "\n" and a statement that
        // prints nothing gives "".
        while (!out.empty() && out.back() == '\n')
            out.pop_back();
        return out;
    }

    // Everything one lookup yields, copied to plain types. The -1 defaults differ from a real
    // length and from a successful decode, which is 0.
    struct Check {
        int32_t answer;
        std::string etag;
        std::string date;
        int32_t length = -1;
        std::string plain;
        int32_t decoded = -1;
    };
    // Looks the entry up and then tries to decode whatever came back, whatever the answer was. It
    // is not a pure read: at level 3 the first lookup of an entry from an earlier session changes
    // what the next one answers.
    static Check CheckOf(Cy_CacheManager& manager, const char* id, int32_t level, const char* version = "")
    {
        Cy_XString etag;
        Cy_XString date;
        Cy_Buffer content;
        int32_t length = -1;
        Check check;
        check.answer = manager.CheckCache(Cy_XString(id), level, Cy_XString(version), etag, date, content, length);
        check.etag = Text(etag);
        check.date = Text(date);
        check.length = length;
        Cy_Buffer plain;
        check.decoded = manager.DecodeCacheContent(Cy_XString(id), content, length, plain);
        check.plain = Plain(plain);
        return check;
    }
    // Returns AddCache's own result, 0 or -1. Level and content come early here so that the rest
    // can default; AddCache itself takes them last.
    static int32_t Add(Cy_CacheManager& manager, const char* id, int32_t level, const std::string& content,
                       const char* version = "1.0", const char* etag = "\"e1\"",
                       const char* date = "Wed, 01 Jan 2025 00:00:00 GMT")
    {
        return manager.AddCache(Cy_XString(id), Cy_XString(version), Cy_XString(etag), Cy_XString(date), level,
                                Bytes(content));
    }

    std::string m_root;
    std::string m_folder;
};

TEST_F(Cy_CacheManagerTest, TheFileIsNamedAfterTheDefinitionUrlAndTheKey)
{
    // The second row runs through the characters that are dropped: colon, backslash, slash, space,
    // both quotes, dot, star, question mark, angle brackets and bar. The third shows that the
    // underscore and the extension remain even when URL and key are both empty.
    struct Row {
        const char* url;
        const char* key;
        const char* file;
    } rows[] = {
        {"http://127.0.0.1:8080/app/start.jadl", "demo/1", "http1270018080appstartjadl_demo1.db"},
        {"C:\\apps\\my app's \"x\".jadl", "a\\b/c:d*e?f<g>h|i", "Cappsmyappsxjadl_abcdefghi.db"},
        {"", "", "_.db"},
    };
    for (const Row& row : rows) {
        auto manager = Make(row.url, row.key);
        // The name is already known before the open; afterwards the database object reports the
        // same one.
        EXPECT_EQ(Text(manager->GetFileName()), row.file) << row.url;
        ASSERT_EQ(manager->OpenCacheDatabase(nullptr, 0), 0) << row.url;
        EXPECT_STREQ(manager->GetCacheDB()->GetName(), row.file);
        EXPECT_STREQ(manager->GetCacheDB()->GetTypeName(), "CacheDB");
        EXPECT_TRUE(std::filesystem::is_regular_file(m_folder + row.file)) << row.url;
    }
    // The Temp folder exists although every open above used mode 0, so it does not depend on
    // temporary-table mode.
    EXPECT_TRUE(std::filesystem::is_directory(m_folder + "Temp"));
}

// Both modes leave the same file: exactly these columns and keys, and a
// session counter of 1 in a new file raised by every open.
TEST_F(Cy_CacheManagerTest, TheShellSeesTheFourTablesAndTheSessionCounter)
{
    for (int mode : {0, 1}) {
        // Each mode starts without a file, so the counter starts over. On the first pass there is
        // nothing to remove, which is no error.
        std::filesystem::remove(File());
        for (int open = 1; open <= 2; ++open) {
            auto manager = Make();
            ASSERT_EQ(manager->OpenCacheDatabase(nullptr, mode), 0);
            // A new file holds 1 and the open itself raises it, so the first open gives 2 and the
            // second gives 3.
            EXPECT_EQ(manager->GetSessionNumber(), open + 1);
            manager->CloseCacheDatabase();
            EXPECT_EQ(Shell(File(), "SELECT BaseSession, BaseVersion FROM tbl_Session"),
                      std::to_string(open + 1) + "|1002")
                << "mode " << mode;
        }
        // Each line reads: position, name, type, not-null flag, default, place in the primary key.
        // A last field of 0 means the column is not part of the key.
        EXPECT_EQ(Shell(File(), "PRAGMA table_info(tbl_Session)"),
                  "0|BaseSession|INTEGER|1||0\n"
                  "1|BaseVersion|INTEGER|1||0");
        EXPECT_EQ(Shell(File(), "PRAGMA table_info(tbl_Cache)"),
                  "0|Id|TEXT|1||1\n"
                  "1|SessionValue|INTEGER|1||0\n"
                  "2|Version|VARCHAR(44)|0||0\n"
                  "3|Etag|VARCHAR(24)|0||0\n"
                  "4|CacheDate|VARCHAR(30)|0||0\n"
                  "5|CacheLevel|INTEGER|0|0|0\n"
                  "6|ContentLen|INTEGER|0|0|0\n"
                  "7|Content|BLOB|0||0\n"
                  "8|timeEnter|DATE|0||0");
        // The last field counts places within one composite key: userid first, path second. This
        // is what limits a user to one row per path, and in the next table to one row per domain
        // and port.
        EXPECT_EQ(Shell(File(), "PRAGMA table_info(tbl_LocalSBConfirm)"),
                  "0|userid|VARCHAR(256)|0||1\n"
                  "1|path|VARCHAR(260)|0||2");
        EXPECT_EQ(Shell(File(), "PRAGMA table_info(tbl_RemoteSBConfirm)"),
                  "0|userid|VARCHAR(256)|0||1\n"
                  "1|domain|VARCHAR(256)|0||2\n"
                  "2|port|INTEGER|0||3");
        // Shows that temporary-table mode leaves no working table behind in the file.
        EXPECT_EQ(Shell(File(), "SELECT count(*) FROM sqlite_master WHERE type='table'"), "4");
    }
}

TEST_F(Cy_CacheManagerTest, CheckCacheAnswersPerLevel)
{
    {
        // This manager stores "s/old" in session 2 and closes. The one below then runs in session
        // 3, which is what makes the entry one from an earlier session.
        auto earlier = Make();
        ASSERT_EQ(earlier->OpenCacheDatabase(nullptr, 0), 0);
        ASSERT_EQ(Add(*earlier, "s/old", 3, "stored last session"), 0);
        earlier->CloseCacheDatabase();
    }
    auto manager = Make();
    // A closed manager answers 0 and does not use up the entry's revalidation: the first "s/old"
    // row in the table still answers 2.
    EXPECT_EQ(CheckOf(*manager, "s/old", 3).answer, 0);  // not open
    ASSERT_EQ(manager->OpenCacheDatabase(nullptr, 0), 0);
    ASSERT_EQ(Add(*manager, "none", 0, "n"), 0);
    ASSERT_EQ(Add(*manager, "static", 2, "st", "1.0.10"), 0);
    ASSERT_EQ(Add(*manager, "s/new", 3, "stored this session"), 0);
    ASSERT_EQ(Add(*manager, "dynamic", 4, "dy"), 0);

    // The rows run in order and the order counts: the two "s/old" rows are the same question,
    // answered 2 and then 3. Versions compare part by part as numbers: against the stored 1.0.10,
    // a wanted 1.0.9 is satisfied, though as text "1.0.10" sorts before "1.0.9". A wanted 1.0.11
    // is newer, hence 4, and an empty version asks for nothing.
    struct Row {
        const char* id;
        int32_t level;
        const char* version;
        int32_t answer;
    } rows[] = {
        {"static", 0, "", 0},            // level 0 never reads
        {"missing", 2, "", 1},
        {"none", -1, "", 0},             // -1 finds a level-0 entry as 0
        {"static", -1, "", 4},           // ... and any other as 4
        {"static", 3, "", 4},            // another level: fetch again
        {"static", 2, "1.0.9", 3},
        {"static", 2, "1.0.10", 3},
        {"static", 2, "", 3},
        {"static", 2, "1.0.11", 4},
        {"s/old", 3, "", 2},             // revalidated once per session
        {"s/old", 3, "", 3},
        {"s/new", 3, "", 3},
        {"dynamic", 4, "", 2},
        {"dynamic", 4, "", 2},
    };
    for (const Row& row : rows)
        EXPECT_EQ(CheckOf(*manager, row.id, row.level, row.version).answer, row.answer)
            << row.id << " at " << row.level << " wanting " << row.version;

    const Check found = CheckOf(*manager, "s/old", 3);
    EXPECT_EQ(found.etag, "\"e1\"");
    EXPECT_EQ(found.date, "Wed, 01 Jan 2025 00:00:00 GMT");
    // The length is that of the plain text, 19 characters, not of the longer sealed blob that
    // CheckCache hands out.
    EXPECT_EQ(found.length, 19);
    EXPECT_EQ(found.decoded, 0);
    EXPECT_EQ(found.plain, "stored last session");
}

TEST_F(Cy_CacheManagerTest, AddOfAStoredIdFailsAndUpdateOfAMissingOneChangesNothing)
{
    auto manager = Make();
    ASSERT_EQ(manager->OpenCacheDatabase(nullptr, 0), 0);
    ASSERT_EQ(Add(*manager, "u", 4, "first"), 0);
    // Adding is a pure insert: a second add of the same id reports -1 and leaves the first content
    // and its metadata in place.
    EXPECT_EQ(Add(*manager, "u", 4, "second"), -1);
    EXPECT_EQ(CheckOf(*manager, "u", 4).plain, "first");

    // The result is 0 although no row matched, so a caller cannot tell from it whether the entry
    // existed. The lookup below confirms that none was created.
    EXPECT_EQ(manager->UpdateCache(Cy_XString("gone"), Cy_XString("1"), Cy_XString(), Cy_XString(), 4,
                                   Bytes("x")),
              0);
    EXPECT_EQ(CheckOf(*manager, "gone", 4).answer, 1);

    // The update replaces the level too, from 4 to 2. Asked for at level 2 with version 2.0, the
    // entry now answers 3.
    EXPECT_EQ(manager->UpdateCache(Cy_XString("u"), Cy_XString("2.0"), Cy_XString("\"e2\""), Cy_XString("d2"), 2,
                                   Bytes("rewritten")),
              0);
    const Check updated = CheckOf(*manager, "u", 2, "2.0");
    EXPECT_EQ(updated.answer, 3);
    EXPECT_EQ(updated.etag, "\"e2\"");
    EXPECT_EQ(updated.plain, "rewritten");
    EXPECT_EQ(Text(manager->GetCacheVersion(Cy_XString("u"))), "2.0");
    EXPECT_EQ(Text(manager->GetCacheVersion(Cy_XString("gone"))), "");

    // After the close, writes and commits report -1 while the version lookup gives an empty
    // string, the same as for an id that was never stored.
    manager->CloseCacheDatabase();
    EXPECT_EQ(Add(*manager, "closed", 4, "x"), -1);
    EXPECT_EQ(Text(manager->GetCacheVersion(Cy_XString("u"))), "");
    EXPECT_EQ(manager->CacheDatabaseCommit(), -1);
    EXPECT_EQ(manager->CacheDatabaseCommitAndBeginTr(), -1);
}

// The file holds sealed bytes under a key file of the user's own; a blob
// moved onto another row, or altered, is fetched again rather than served.
TEST_F(Cy_CacheManagerTest, StoredContentIsSealedAndARowThatDoesNotOpenIsAMiss)
{
    auto manager = Make();
    ASSERT_EQ(manager->OpenCacheDatabase(nullptr, 0), 0);
    const std::string secret = "<Dataset>salary 1234</Dataset>";
    // The same content at the same level under three ids, so the id is what sets the rows apart
    // when blobs are swapped below.
    ASSERT_EQ(Add(*manager, "a", 2, secret), 0);
    ASSERT_EQ(Add(*manager, "b", 2, secret), 0);
    ASSERT_EQ(Add(*manager, "c", 2, secret), 0);
    // The commit makes the rows visible to the shell's own process and gives up the write lock,
    // without which the shell's UPDATE below could not go through.
    ASSERT_EQ(manager->CacheDatabaseCommit(), 0);

    // ContentLen keeps the plain length, 30, while the blob is 28 bytes longer, 58. instr counts
    // from 1, so 0 means the word does not occur in the stored bytes.
    EXPECT_EQ(Shell(File(), "SELECT ContentLen, length(Content), instr(Content, 'salary') FROM tbl_Cache "
                            "WHERE Id='a'"),
              std::to_string(secret.size()) + "|" + std::to_string(secret.size() + 28) + "|0");
    struct stat info {};
    ASSERT_EQ(stat((m_root + "/data/lumetra/cache.key").c_str(), &info), 0);
    // The mask drops the file-type bits, leaving the permissions: read and write for the owner,
    // nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_size, 32);

    // Row b receives a's intact blob with a matching ContentLen, so only a seal bound to the id
    // can refuse it. Row c keeps its length but loses its bytes.
    EXPECT_EQ(Shell(File(), "UPDATE tbl_Cache SET Content=(SELECT Content FROM tbl_Cache WHERE Id='a') "
                            "WHERE Id='b'; UPDATE tbl_Cache SET Content=zeroblob(length(Content)) WHERE Id='c'"),
              "");
    EXPECT_EQ(CheckOf(*manager, "a", 2).answer, 3);
    for (const char* id : {"b", "c"}) {
        const Check check = CheckOf(*manager, id, 2);
        // CheckCache finds this out itself and answers 4 where the untouched row answers 3, so a
        // caller that goes by the answer alone already fetches again.
        EXPECT_EQ(check.answer, 4) << id;
        EXPECT_EQ(check.decoded, -1) << id;
        EXPECT_EQ(check.plain, "") << id;
    }

    // Another manager of the same user reads it under the same key.
    manager->CloseCacheDatabase();
    auto again = Make();
    // Opened in the other mode, so content sealed in direct mode must also open from the temporary
    // copies.
    ASSERT_EQ(again->OpenCacheDatabase(nullptr, 1), 0);
    EXPECT_EQ(CheckOf(*again, "a", 2).plain, secret);
}

TEST_F(Cy_CacheManagerTest, AKeyFileOthersCanReadIsRefusedNotReplaced)
{
    const std::string path = m_root + "/key/cache.key";
    Cy_CacheCipher::Key first{};
    Cy_CacheCipher::Key second{};
    // The first call creates the file along with its missing folder, and the second has to load
    // it. Equal keys prove that it was not generated again.
    ASSERT_EQ(Cy_CacheCipher::LoadOrCreateKey(path, first), 0);
    ASSERT_EQ(Cy_CacheCipher::LoadOrCreateKey(path, second), 0);
    EXPECT_EQ(first, second);

    // Mode 0644 lets group and others read the file, which is enough to have it refused.
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    EXPECT_EQ(Cy_CacheCipher::LoadOrCreateKey(path, second), -1);
    auto manager = Make();
    manager->SetKeyPath(path);
    // A refused key does not stop the open; it shows at the first store, which fails with -1.
    ASSERT_EQ(manager->OpenCacheDatabase(nullptr, 0), 0);
    EXPECT_EQ(Add(*manager, "x", 4, "x"), -1);
    // The refused file keeps its 32 bytes. Replacing it would make everything sealed under the old
    // key unreadable.
    EXPECT_EQ(std::filesystem::file_size(path), 32u);
}

// The same behaviour on the file's tables and on the temporary copies; in
// temporary-table mode a cleared list stays cleared at the next start.
TEST_F(Cy_CacheManagerTest, TrustListsKeepOneRowPerPairAndClearPerUser)
{
    for (int mode : {0, 1}) {
        std::filesystem::remove(File());
        {
            // A first session puts rows for "gone" into the file, so that the manager below starts
            // with them. In mode 1 the deletion must then reach the file at the close and not only
            // the temporary copy.
            auto manager = Make();
            ASSERT_EQ(manager->OpenCacheDatabase(nullptr, mode), 0);
            ASSERT_EQ(manager->AddSBTrustPath(Cy_XString("gone"), Cy_XString("/old")), 0);
            ASSERT_EQ(manager->AddSBTrustDomain(Cy_XString("gone"), Cy_XString("old.example"), 80), 0);
            manager->CloseCacheDatabase();
        }
        auto manager = Make();
        ASSERT_EQ(manager->OpenCacheDatabase(nullptr, mode), 0);
        EXPECT_EQ(manager->AddSBTrustPath(Cy_XString("kim"), Cy_XString("/data/app")), 0);
        // Adding a pair that is already there succeeds and adds no row; the count of 1 below
        // depends on it.
        EXPECT_EQ(manager->AddSBTrustPath(Cy_XString("kim"), Cy_XString("/data/app")), 0);
        EXPECT_EQ(manager->AddSBTrustDomain(Cy_XString("kim"), Cy_XString("example.com"), -1), 0);
        // The port is part of the key, so -1 and 8080 are two entries for the same domain.
        EXPECT_EQ(manager->AddSBTrustDomain(Cy_XString("kim"), Cy_XString("example.com"), 8080), 0);
        EXPECT_EQ(manager->AddSBTrustDomain(Cy_XString("kim"), Cy_XString("example.com"), 8080), 0);
        EXPECT_EQ(manager->AddSBTrustPath(Cy_XString("__Guest__"), Cy_XString("/tmp")), 0);

        Cy_ObjectPtrT<Cy_XStrArrayObject> paths;
        ASSERT_EQ(manager->GetSBTrustPathList(Cy_XString("kim"), paths), 0);
        ASSERT_TRUE(paths);
        ASSERT_EQ(paths->GetCount(), 1);
        EXPECT_EQ(Text(paths->GetAt(0)), "/data/app");
        Cy_ObjectPtrT<Cy_XStrArrayObject> domains;
        Cy_ObjectPtrT<Cy_IntArrayObject> ports;
        ASSERT_EQ(manager->GetSBTrustDomainList(Cy_XString("kim"), domains, ports), 0);
        ASSERT_EQ(domains->GetCount(), 2);
        // Domains and ports are parallel arrays: index i in both describes one row, so their
        // counts must agree.
        ASSERT_EQ(ports->GetCount(), 2);
        EXPECT_EQ(Text(domains->GetAt(0)) + ":" + std::to_string(ports->GetAt(0)) + " " + Text(domains->GetAt(1)) +
                      ":" + std::to_string(ports->GetAt(1)),
                  "example.com:-1 example.com:8080");

        EXPECT_EQ(manager->DeleteSBTrustPath(Cy_XString("gone")), 0);
        EXPECT_EQ(manager->DeleteSBTrustDomain(Cy_XString("gone")), 0);
        Cy_ObjectPtrT<Cy_XStrArrayObject> none;
        // A user without rows gets -1, not 0 with an empty list.
        EXPECT_EQ(manager->GetSBTrustPathList(Cy_XString("gone"), none), -1);
        manager->CloseCacheDatabase();

        // The underscore sorts before lower-case letters, so "__Guest__" comes first. It also
        // shows that clearing "gone" left the other users' rows alone.
        EXPECT_EQ(Shell(File(), "SELECT userid, path FROM tbl_LocalSBConfirm ORDER BY userid"),
                  "__Guest__|/tmp\nkim|/data/app")
            << "mode " << mode;
        EXPECT_EQ(Shell(File(), "SELECT userid, domain, port FROM tbl_RemoteSBConfirm ORDER BY port"),
                  "kim|example.com|-1\nkim|example.com|8080")
            << "mode " << mode;
    }
}

// What this run stores reaches the file at the close, even within the
// second of the open; the file's version lookup sees it only then.
TEST_F(Cy_CacheManagerTest, TemporaryTableModeWritesBackAtTheClose)
{
    auto manager = Make();
    ASSERT_EQ(manager->OpenCacheDatabase(nullptr, 1), 0);
    // This sqlite variable is global to the process. Left set, it would send the temporary files
    // of every other connection to this folder, so it must be null again after the open and after
    // the close.
    EXPECT_EQ(sqlite3_temp_directory, nullptr);
    ASSERT_EQ(Add(*manager, "comp/lumgrid", 4, "module bytes", "2,0,0,1"), 0);
    // The version lookup reads the file's own table, where the entry is not yet written, whereas
    // CheckCache on the next line reads the temporary copy and finds it.
    EXPECT_EQ(Text(manager->GetCacheVersion(Cy_XString("comp/lumgrid"))), "");
    EXPECT_EQ(CheckOf(*manager, "comp/lumgrid", 4).answer, 2);
    EXPECT_EQ(Shell(File(), "SELECT count(*) FROM tbl_Cache"), "0");
    manager->CloseCacheDatabase();
    EXPECT_EQ(sqlite3_temp_directory, nullptr);

    // Session 2 is that of the first open of a new file, and 12 is the plain length of "module
    // bytes".
    EXPECT_EQ(Shell(File(), "SELECT Id, SessionValue, Version, CacheLevel, ContentLen FROM tbl_Cache"),
              "comp/lumgrid|2|2,0,0,1|4|12");
    auto next = Make();
    ASSERT_EQ(next->OpenCacheDatabase(nullptr, 1), 0);
    EXPECT_EQ(Text(next->GetCacheVersion(Cy_XString("comp/lumgrid"))), "2,0,0,1");
    EXPECT_EQ(CheckOf(*next, "comp/lumgrid", 4).plain, "module bytes");
}

// The temporary tables live in files in the cache's Temp folder (deleted
// on open, so only the open descriptors show them).
TEST_F(Cy_CacheManagerTest, TemporaryTablesLiveInTheTempFolder)
{
    // Counts this process's descriptors that point into the Temp folder. For a deleted file the
    // link target keeps its old path with a suffix, so comparing the start still matches. Links
    // that cannot be read are skipped.
    auto openTempFiles = [&] {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            std::error_code error;
            const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
            if (!error && target.rfind(m_folder + "Temp/", 0) == 0)
                ++count;
        }
        return count;
    };
    auto manager = Make();
    ASSERT_EQ(manager->OpenCacheDatabase(nullptr, 1), 0);
    // Three contents of 4 MiB each. Small ones could stay in sqlite's page cache, and no file
    // would ever be opened.
    const std::string large(4 << 20, 'x');
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(Add(*manager, ("big" + std::to_string(i)).c_str(), 4, large), 0);
    EXPECT_GT(openTempFiles(), 0);
    EXPECT_EQ(sqlite3_temp_directory, nullptr);
    manager->CloseCacheDatabase();
    EXPECT_EQ(openTempFiles(), 0);
}

TEST_F(Cy_CacheManagerTest, DirectModeWritesReachTheFileAtACommit)
{
    auto manager = Make();
    ASSERT_EQ(manager->OpenCacheDatabase(nullptr, 0), 0);
    ASSERT_EQ(Add(*manager, "one", 4, "1"), 0);
    // The insert sits in an open transaction, so another process still counts 0 rows.
    EXPECT_EQ(Shell(File(), "SELECT count(*) FROM tbl_Cache"), "0");
    EXPECT_EQ(manager->CacheDatabaseCommitAndBeginTr(), 0);
    EXPECT_EQ(Shell(File(), "SELECT Id FROM tbl_Cache"), "one");
    ASSERT_EQ(Add(*manager, "two", 4, "2"), 0);
    EXPECT_EQ(manager->CacheDatabaseCommit(), 0);
    EXPECT_EQ(Shell(File(), "SELECT Id FROM tbl_Cache ORDER BY Id"), "one\ntwo");
    // A plain commit leaves the manager in a transaction as well, so later writes again wait for
    // the next commit or the close.
    EXPECT_EQ(manager->GetCacheDB()->InTransaction(), 1);

    // Deleting does not leave the manager closed: it goes on with a new, empty file, whose counter
    // is 2 after its first open. It also moves from the requested mode 0 to temporary-table mode.
    EXPECT_EQ(manager->DeleteCacheDatabase(), 0);
    EXPECT_EQ(manager->IsOpen(), 1);
    EXPECT_EQ(manager->GetTempTableMode(), 1);
    EXPECT_EQ(CheckOf(*manager, "one", 4).answer, 1);
    EXPECT_EQ(manager->GetSessionNumber(), 2);
}

class Cy_CacheVersionTest : public Cy_CacheManagerTest {
protected:
    // A platform global with the engine's catalogue, its own cache in a
    // folder of its own.
    Cy_ObjectPtrT<Cy_PlatformGlobal> MakeGlobal()
    {
        Cy_ObjectPtrT<Cy_PlatformGlobal> global(new Cy_PlatformGlobal());
        const std::string base = m_root + "/global/";
        std::filesystem::create_directories(base);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and so compiles only
        // in functions returning void.
        EXPECT_EQ(global->Init(Cy_XString(base.c_str()), Cy_XString(), Cy_XString()), 0);
        return global;
    }
    void WriteOldFile()
    {
        // The shell creates the file but not its folder. The file carries version 1001 where the
        // manager writes 1002, plus a session of 7 and one row, so that a replacement can be told
        // from an upgrade.
        std::filesystem::create_directories(m_folder);
        ASSERT_EQ(Shell(File(), "CREATE TABLE tbl_Session (BaseSession INTEGER NOT NULL, BaseVersion INTEGER NOT "
                                "NULL); INSERT INTO tbl_Session VALUES(7, 1001); CREATE TABLE tbl_Cache (Id TEXT); "
                                "INSERT INTO tbl_Cache VALUES('old');"),
                  "");
    }
};

TEST_F(Cy_CacheVersionTest, AnOlderSchemaIsWarnedAboutAndTheFileMadeAnew)
{
    Cy_ObjectPtrT<Cy_PlatformGlobal> global = MakeGlobal();
    WriteOldFile();
    // The answer is queued first because the box opens inside OpenCacheDatabase.
    plat::headless::AnswerMessageBox(IDOK);
    auto manager = Make();
    ASSERT_EQ(manager->OpenCacheDatabase(global.Get(), 0), 0);
    // The manager reports no global although one was passed in, and mode 1 although 0 was asked
    // for: replacing the file resets both.
    EXPECT_EQ(manager->GetPlatformGlobal(), nullptr);
    EXPECT_EQ(manager->GetTempTableMode(), 1);
    manager->CloseCacheDatabase();

    const auto boxes = plat::headless::MessageBoxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].owner, nullptr);
    // The version in the caption is the one read from the old file, not the current one.
    EXPECT_EQ(boxes[0].caption, u"[Ver.1001] http1270018080appstartjadl_demo1.db");
    // The text tells the user to set the folder and domain permissions again, since the trust
    // lists go with the old file.
    EXPECT_EQ(boxes[0].text, u"프로그램 개선에 따라 폴더/도메인 접근 경고창에서 기존에 설정 하였던 허용 여부를 재설정 "
                             u"하여야만 합니다. 고객님의 많은 양해 부탁드립니다.");
    EXPECT_EQ(boxes[0].type, UINT(MB_OK | MB_ICONWARNING));
    // The session is 2, not 8: the old counter of 7 is not carried over.
    EXPECT_EQ(Shell(File(), "SELECT BaseSession, BaseVersion FROM tbl_Session"), "2|1002");
    EXPECT_EQ(Shell(File(), "SELECT count(*) FROM tbl_Cache"), "0");
    global->OnDestroy();
}

TEST_F(Cy_CacheVersionTest, QuickViewAndAMissingGlobalReplaceTheFileSilently)
{
    Cy_ObjectPtrT<Cy_PlatformGlobal> global = MakeGlobal();
    Cy_ParsedCmd cmd;
    ASSERT_EQ(cmd.ParseCommandLineWithOption(Cy_XString("-VQ true")), 1);
    global->SetParsedCmd(&cmd);
    ASSERT_EQ(global->GetQuickViewMode(), 1);
    // The cast gives both elements of the list one type. The first pass has a global in quick
    // view, the second has none at all.
    for (Cy_PlatformGlobal* owner : {global.Get(), static_cast<Cy_PlatformGlobal*>(nullptr)}) {
        WriteOldFile();
        auto manager = Make();
        ASSERT_EQ(manager->OpenCacheDatabase(owner, 0), 0);
        manager->CloseCacheDatabase();
        EXPECT_EQ(Shell(File(), "SELECT BaseSession, BaseVersion FROM tbl_Session"), "2|1002");
        // WriteOldFile creates its tables without checking for them, so the second pass needs the
        // file gone.
        std::filesystem::remove(File());
    }
    EXPECT_TRUE(plat::headless::MessageBoxesShown().empty());
    // The global was given the address of the local cmd, so it is cleared before cmd goes out of
    // scope.
    global->SetParsedCmd(nullptr);
    global->OnDestroy();
}

TEST_F(Cy_CacheVersionTest, AFileAnotherProcessHoldsIsNeverDeleted)
{
    {
        auto first = Make();
        ASSERT_EQ(first->OpenCacheDatabase(nullptr, 0), 0);
        ASSERT_EQ(Add(*first, "kept", 4, "k"), 0);
        first->CloseCacheDatabase();
    }
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &holder), SQLITE_OK);
    // A second connection plays the other process. An exclusive transaction keeps even readers
    // out, so the manager cannot read the session row at all.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    auto manager = Make();
    // A busy file has to be told apart from a damaged one: the open fails and leaves the file,
    // where junk or an old schema would have it replaced.
    EXPECT_EQ(manager->OpenCacheDatabase(nullptr, 0), -1);  // after the 6 s busy wait
    EXPECT_EQ(manager->IsOpen(), 0);
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_EQ(Shell(File(), "SELECT Id FROM tbl_Cache"), "kept");
    EXPECT_TRUE(plat::headless::MessageBoxesShown().empty());
}

TEST_F(Cy_CacheVersionTest, AFileThatIsNoDatabaseIsReplaced)
{
    std::filesystem::create_directories(m_folder);
    {
        FILE* file = std::fopen(File().c_str(), "wb");
        ASSERT_NE(file, nullptr);
        // A page of 'j' has no sqlite header, so sqlite rejects the file as no database instead of
        // reporting a version or a lock.
        const std::string junk(4096, 'j');
        std::fwrite(junk.data(), 1, junk.size(), file);
        std::fclose(file);
    }
    auto manager = Make();
    ASSERT_EQ(manager->OpenCacheDatabase(nullptr, 0), 0);
    manager->CloseCacheDatabase();
    EXPECT_EQ(Shell(File(), "SELECT BaseSession, BaseVersion FROM tbl_Session"), "2|1002");
}


class Cy_CacheDamageTest : public Cy_CacheManagerTest {
protected:
    void SetUp() override
    {
        Cy_CacheManagerTest::SetUp();
        m_trace = CySystemPath(GetTraceFileName().GetString());
        std::filesystem::create_directories(std::filesystem::path(m_trace).parent_path());
        // Lines from earlier runs would spoil the counts, as the tests expect exactly one line.
        std::filesystem::remove(m_trace);
    }

    // A file of forty rows, each spilling over several pages.
    void WriteRows()
    {
        auto manager = Make();
        ASSERT_EQ(manager->OpenCacheDatabase(nullptr, 0), 0);
        // Forty contents of 3000 bytes make about 120 KB, or some 29 pages at a page size of 4096,
        // well over the 8 pages that Damage asks for.
        for (int i = 0; i < 40; ++i)
            ASSERT_EQ(Add(*manager, ("r" + std::to_string(i)).c_str(), 4, std::string(3000, char('a' + i % 26))), 0);
        manager->CloseCacheDatabase();
    }

    // Garbage over every page after the schema and the session table. With
    // moved, the header's change counter moves as well, as when another
    // process wrote the file: a connection holding the pages reads them anew.
    void Damage(bool moved)
    {
        std::fstream file(File(), std::ios::in | std::ios::out | std::ios::binary);
        ASSERT_TRUE(file.is_open());
        unsigned char header[100] = {};
        ASSERT_TRUE(file.read(reinterpret_cast<char*>(header), sizeof header));
        // The page size is stored big-endian at offset 16, so bytes 0x10 0x00 give 4096. The value
        // 1 stands for 65536, which does not fit in two bytes.
        const size_t page = header[16] == 0 && header[17] == 1 ? 65536 : size_t(header[16]) << 8 | header[17];
        const size_t size = size_t(std::filesystem::file_size(File()));
        // Guards the unsigned subtraction below against wrapping and makes sure that enough data
        // pages are hit.
        ASSERT_GT(size, 8 * page);
        std::string garbage(size - 2 * page, '\0');
        // A fixed pattern that keeps changing, cut to one byte: 7, 138, 13 and so on. The damage
        // is therefore the same in every run.
        for (size_t i = 0; i < garbage.size(); ++i)
            garbage[i] = char(i * 131 + 7);
        file.seekp(std::streamoff(2 * page));
        file.write(garbage.data(), std::streamsize(garbage.size()));
        if (moved) {
            // The change counter is the four bytes at offset 24. An open connection compares it to
            // decide whether its cached pages still hold; unchanged, it could go on answering from
            // memory and never meet the garbage.
            file.seekp(24);
            const unsigned char counter[4] = {0x7f, 0x01, 0x02, 0x03};
            file.write(reinterpret_cast<const char*>(counter), 4);
        }
        ASSERT_TRUE(file.good());
    }

    // Splits at the newline only, so a carriage return stays at the end of each line; kMadeAnew
    // ends in one for that reason. A trace file that does not exist gives no lines.
    std::vector<std::string> TraceLines() const
    {
        std::ifstream in(m_trace, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    static constexpr const char* kMadeAnew =
        "The cache database http1270018080appstartjadl_demo1.db is damaged (database disk image is malformed) "
        "and was made anew\r";
    std::string m_trace;
};

// Where the session row still reads, the open's check finds the damage.
TEST_F(Cy_CacheDamageTest, AFileDamagedInItsDataPagesIsMadeAnewAtTheOpen)
{
    WriteRows();
    // No connection is open here, so there are no cached pages and the change counter can stay as
    // it is.
    Damage(false);
    // Makes sure the damage took hold; otherwise the test would pass on an intact file.
    EXPECT_NE(Shell(File(), "PRAGMA quick_check"), "ok");
    auto manager = Make();
    ASSERT_EQ(manager->OpenCacheDatabase(nullptr, 0), 0);
    EXPECT_EQ(manager->IsOpen(), 1);
    EXPECT_EQ(CheckOf(*manager, "r1", 4).answer, CY_CACHECHECK_NOTCACHED);
    ASSERT_EQ(Add(*manager, "r1", 4, "fresh"), 0);
    EXPECT_EQ(CheckOf(*manager, "r1", 4).plain, "fresh");
    manager->CloseCacheDatabase();

    EXPECT_EQ(Shell(File(), "PRAGMA quick_check"), "ok");
    EXPECT_EQ(Shell(File(), "SELECT Id FROM tbl_Cache"), "r1");
    const std::vector<std::string> lines = TraceLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(0, 3), "SE ");
    // The message is compared from index 16 on. The characters between the "SE " mark and that
    // point are not checked.
    EXPECT_EQ(lines[0].substr(16), kMadeAnew);
    EXPECT_TRUE(plat::headless::MessageBoxesShown().empty());
}

// Damage a statement meets while the file is open: the file is made anew
// once, the lookup that met it answers "not cached", and later work goes to
// the new file.
TEST_F(Cy_CacheDamageTest, DamageMetWhileOpenMakesTheFileAnewOnce)
{
    WriteRows();
    auto manager = Make();
    ASSERT_EQ(manager->OpenCacheDatabase(nullptr, 0), 0);
    Damage(true);
    EXPECT_EQ(CheckOf(*manager, "r1", 4).answer, CY_CACHECHECK_NOTCACHED);
    // This lookup already runs on the new, empty file. "r2" was stored before the damage, so the
    // miss shows that nothing was carried over.
    EXPECT_EQ(CheckOf(*manager, "r2", 4).answer, CY_CACHECHECK_NOTCACHED);
    ASSERT_EQ(Add(*manager, "r2", 4, "again"), 0);
    EXPECT_EQ(manager->CacheDatabaseCommit(), 0);
    EXPECT_EQ(CheckOf(*manager, "r2", 4).plain, "again");
    manager->CloseCacheDatabase();

    EXPECT_EQ(Shell(File(), "PRAGMA quick_check"), "ok");
    EXPECT_EQ(Shell(File(), "SELECT Id FROM tbl_Cache"), "r2");
    // One trace line for several operations after the damage: the file was replaced once, not at
    // each call.
    EXPECT_EQ(TraceLines().size(), 1u);
}


// A thread that sealed (and left an error in OpenSSL's per-thread queue)
// has let go of that state by the time it counts as ended, so that a
// process ending then leaves nothing of it behind. The check runs in the
// destructor of a thread-specific value made before OpenSSL makes its own,
// which runs after the thread has counted as ended and before OpenSSL's.
TEST(Cy_CacheSealThreadTest, AThreadsCryptoStateIsGoneWhenItCountsAsEnded)
{
    // These are static so that the key's destructor, a lambda that must convert to a plain
    // function pointer and so captures nothing, can still reach them.
    static pthread_key_t key;
    // The starting values -1 and -2 are results that neither the check nor a successful Seal
    // gives, so a step that never ran fails the test.
    static std::atomic<int> queued{-1};
    static std::atomic<int32_t> sealed{-2};
    static plat::Event checked(true, false);
    ASSERT_EQ(pthread_key_create(&key,
                                 [](void*) {
                                     // Peeking reads the calling thread's queue without removing
                                     // anything; 0 means that it is empty.
                                     queued = ERR_peek_error() != 0;
                                     checked.Set();
                                 }),
              0);
    auto thread = plat::Thread::Create([] {
        // The destructor runs only for a value that is not null. The address of key is merely a
        // convenient one and is never used.
        pthread_setspecific(key, &key);
        Cy_CacheCipher::Key cipherKey{};
        Cy_Buffer out;
        sealed = Cy_CacheCipher::Seal(cipherKey, Cy_XString("id"), reinterpret_cast<const uint8_t*>("x"), 1, out);
        // Puts an error in the queue on purpose. Without it, an empty queue later would not prove
        // that the state had been released.
        ERR_raise(ERR_LIB_USER, 1);
        return 0u;
    });
    ASSERT_NE(thread, nullptr);
    ASSERT_EQ(thread->Wait(plat::INFINITE), plat::WAIT_OBJECT_0);
    // Waiting for the thread is not enough: the destructor runs after the thread counts as ended,
    // so queued may not be written yet when the first wait returns.
    ASSERT_EQ(checked.Wait(plat::INFINITE), plat::WAIT_OBJECT_0);
    EXPECT_EQ(sealed.load(), 0);
    EXPECT_EQ(queued.load(), 0);
    thread.reset();
    // Deleted only after the check has run, since deleting a key calls no destructors and would
    // cancel one still to come.
    pthread_key_delete(key);
}

}  // namespace
