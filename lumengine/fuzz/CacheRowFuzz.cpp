// Hunts for crashes, hangs and unbounded memory in the cache database's
// reading of its own rows, as a damaged or foreign file may hold them: the
// input's lines are the values of one tbl_cache row and of the session
// row (a line starting with '#' goes in as text even where a number
// belongs, an empty one as NULL), written with SQLite behind the cache's
// back. The cache then opens the file again and answers the look-ups of
// every level, the content and version reads and the trust lists.
#include "lumengine/comm/Cy_CacheManager.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace lumrt;

Cy_XString Text(const std::string& bytes)
{
    Cy_XString out;
    (void)out.SetUtf8(bytes.data(), int32_t(bytes.size()));
    return out;
}

const std::string& Folder()
{
    static std::string folder;
    if (folder.empty()) {
        char name[] = "/tmp/lumcacherowXXXXXX";
        if (!mkdtemp(name))
            std::abort();
        folder = std::string(name) + "/";
    }
    return folder;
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

void Write(const std::string& path, const char* sql, const std::vector<std::string>& lines, size_t first, int count)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
            for (int i = 0; i < count; ++i)
                Bind(statement, i + 1, first + size_t(i) < lines.size() ? lines[first + size_t(i)] : std::string());
            (void)sqlite3_step(statement);
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\n')
            lines.emplace_back();
        else
            lines.back() += char(data[i]);
    }
    const std::string& root = Folder();
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
    std::filesystem::create_directories(root, ignored);

    const Cy_XString key(u"fuzz");
    const Cy_XString url(u"http://127.0.0.1:8080/app/start.json");
    std::string file;
    {
        Cy_CacheManager cache;
        if (cache.Open(key, Text(root), url, 0) != 0)
            return 0;
        file = root + cache.GetFileName().ToUtf8String();
        (void)cache.Close();
    }
    Write(file, "DELETE FROM tbl_session", lines, 0, 0);
    Write(file, "INSERT INTO tbl_session (basesession, baseversion) VALUES(?, ?)", lines, 7, 2);
    Write(file,
          "INSERT OR REPLACE INTO tbl_cache (id, sessionvalue, version, etag, cachedate, cachelevel, contentlen, "
          "contentpath, timeenter) VALUES('http://h/x', ?, ?, ?, ?, ?, ?, ?, ?)",
          lines, 0, 8);

    Cy_CacheManager cache;
    if (cache.Open(key, Text(root), url, 0) == 0) {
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
