// Hunts for crashes, hangs and unbounded memory in the cache database's
// reading of its own rows, as a damaged or foreign file may hold them: the
// input's lines are the values of one tbl_cache row and of the session
// row (a line starting with '#' goes in as text even where a number
// belongs, an empty one as NULL), written with SQLite behind the cache's
// back. The cache then opens the file again and answers the look-ups of
// every level, the content and version reads and the trust lists.
//
// Every input starts from the same fresh database: the one the cache made
// in an empty folder on the first input, kept as bytes. The rows go into a
// copy of it in memory, which is then written whole; the folder is in
// shared memory where the system has one, so an input writes nothing to
// disk.
#include "lumengine/comm/Cy_CacheManager.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace lumrt;

const Cy_XString kKey(u"fuzz");
const Cy_XString kUrl(u"http://127.0.0.1:8080/app/start.json");

Cy_XString Text(const std::string& bytes)
{
    Cy_XString out;
    (void)out.SetUtf8(bytes.data(), int32_t(bytes.size()));
    return out;
}

// The folder the cache works in, made on first use and removed when the
// process ends.
const std::string& Folder()
{
    static const struct Made {
        std::string path;
        Made()
        {
            std::error_code ignored;
            std::string name = std::filesystem::is_directory("/dev/shm", ignored) ? "/dev/shm/lumcacherowXXXXXX"
                                                                                  : "/tmp/lumcacherowXXXXXX";
            if (!mkdtemp(name.data()))
                std::abort();
            path = name + "/";
        }
        ~Made()
        {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    } made;
    return made.path;
}

// The name the cache gives its database file, and the bytes of the fresh
// database it makes in an empty folder.
struct FreshCache {
    std::string name;
    std::string bytes;
};

const FreshCache& Fresh()
{
    static const FreshCache fresh = [] {
        FreshCache made;
        Cy_CacheManager cache;
        if (cache.Open(kKey, Text(Folder()), kUrl, 0) != 0)
            std::abort();
        made.name = cache.GetFileName().ToUtf8String();
        (void)cache.Close();
        std::ifstream in(Folder() + made.name, std::ios::binary);
        made.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (made.bytes.empty())
            std::abort();
        return made;
    }();
    return fresh;
}

// What an earlier input's run may have left beside the database: the
// journal of a transaction it did not end.
void RemoveLeftovers(const std::string& database)
{
    std::error_code ignored;
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        std::filesystem::remove(database + suffix, ignored);
}

// Binds line as a number when it reads as one (unless it starts with
// '#'), else as text; an empty line is NULL.
void Bind(sqlite3_stmt* statement, int index, const std::string& line)
{
    if (line.empty()) {
        sqlite3_bind_null(statement, index);
        return;
    }
    if (line[0] != '#') {
        char* end = nullptr;
        const long long value = std::strtoll(line.c_str(), &end, 10);
        if (end && *end == 0) {
            sqlite3_bind_int64(statement, index, value);
            return;
        }
    }
    sqlite3_bind_text(statement, index, line.data(), int(line.size()), SQLITE_TRANSIENT);
}

void Run(sqlite3* db, const char* sql, const std::vector<std::string>& lines, size_t first, int count)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
        for (int i = 0; i < count; ++i)
            Bind(statement, i + 1, first + size_t(i) < lines.size() ? lines[first + size_t(i)] : std::string());
        (void)sqlite3_step(statement);
    }
    sqlite3_finalize(statement);
}

// The fresh database with the session row and the cache row of the
// input's lines, written to path in one piece: the rows go in on a copy in
// memory, so no journal, lock or sync touches the file.
void Write(const std::string& path, const std::vector<std::string>& lines)
{
    const FreshCache& fresh = Fresh();
    static sqlite3* db = [] {
        sqlite3* opened = nullptr;
        if (sqlite3_open(":memory:", &opened) != SQLITE_OK)
            std::abort();
        return opened;
    }();
    const auto size = sqlite3_int64(fresh.bytes.size());
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(sqlite3_uint64(size)));
    if (!copy)
        std::abort();
    std::memcpy(copy, fresh.bytes.data(), size_t(size));
    if (sqlite3_deserialize(db, "main", copy, size, size,
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE) != SQLITE_OK)
        std::abort();
    Run(db, "DELETE FROM tbl_session", lines, 0, 0);
    Run(db, "INSERT INTO tbl_session (basesession, baseversion) VALUES(?, ?)", lines, 7, 2);
    Run(db,
        "INSERT OR REPLACE INTO tbl_cache (id, sessionvalue, version, etag, cachedate, cachelevel, contentlen, "
        "contentpath, timeenter) VALUES('http://h/x', ?, ?, ?, ?, ?, ?, ?, ?)",
        lines, 0, 8);
    sqlite3_int64 written = 0;
    unsigned char* bytes = sqlite3_serialize(db, "main", &written, 0);
    if (!bytes)
        std::abort();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes), std::streamsize(written));
    }
    sqlite3_free(bytes);
}

}  // namespace

// SQLite's count of the memory it holds takes a process-wide mutex on
// every allocation; nothing here reads it.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    (void)sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\n')
            lines.emplace_back();
        else
            lines.back() += char(data[i]);
    }
    const std::string database = Folder() + Fresh().name;
    RemoveLeftovers(database);
    Write(database, lines);

    Cy_CacheManager cache;
    if (cache.Open(kKey, Text(Folder()), kUrl, 0) == 0) {
        const Cy_XString id(u"http://h/x");
        for (int32_t level = 0; level <= 6; ++level) {
            Cy_XString etag;
            Cy_XString date;
            Cy_Buffer content;
            int32_t length = 0;
            (void)cache.CheckCache(id, level, lines.size() > 1 ? Text(lines[1]) : Cy_XString(), etag, date, content,
                                   length);
        }
        Cy_Buffer content;
        (void)cache.ReadContent(id, content);
        (void)cache.GetVersion(id);
        std::vector<Cy_XString> paths;
        (void)cache.GetTrustPaths(Cy_XString(u"u"), paths);
        (void)cache.Close();
    }
    return 0;
}
