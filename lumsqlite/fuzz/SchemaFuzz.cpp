// Hunts for crashes, leaks, hangs and broken error rules when the schema
// lists are read from a damaged database: a small database with tables,
// indexes, triggers and a view is made once; each input changes bytes of
// its image (pairs of a position and a value), which is written over one
// scratch file in /dev/shm and read through every list by name. A read
// either answers its list or fails; once SQLite reports corruption the
// connection is closed (the one report) and every later read fails.
#include "lumsqlite/Cy_SQLConnection.h"

#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_Variant.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::string ScratchPath()
{
    static const std::string path = "/dev/shm/lumsqlite-schema-fuzz-" + std::to_string(::getpid()) + ".db";
    return path;
}

const std::vector<uint8_t>& Image()
{
    static const std::vector<uint8_t> image = [] {
        const std::string path = ScratchPath();
        std::remove(path.c_str());
        std::atexit([] { std::remove(ScratchPath().c_str()); });
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_exec(db,
                     "PRAGMA page_size=512;"
                     "create table t(id integer primary key, name text not null, \"a]b\" blob);"
                     "create index ix on t(name); create unique index iu on t(\"a]b\");"
                     "create trigger tr after insert on t begin select 1; end;"
                     "create table u(k text primary key, v) without rowid;"
                     "create view v as select * from t;",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
        std::ifstream file(path, std::ios::binary);
        return std::vector<uint8_t>((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    }();
    return image;
}

bool IsCorruption(int32_t code)
{
    return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB;
}

// Reads name from object; checks the closing rule on the connection.
void Read(const Cy_Object& object, const char* name, Cy_SQLConnection& connection, std::vector<Cy_Variant>& kept)
{
    Cy_Variant out;
    const int32_t code = object.GetProperty(Cy_XString(name), out);
    if (code < 0 && out.ToObject())
        std::abort();
    if (IsCorruption(connection.GetErrorCode()) && connection.IsConnected())
        std::abort();
    if (code >= 0)
        kept.push_back(out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> image = Image();
    if (image.empty())
        return 0;
    for (size_t i = 0; i + 2 < size; i += 3) {
        const size_t at = (size_t(data[i]) << 8 | data[i + 1]) % image.size();
        image[at] = data[i + 2];
    }
    {
        std::ofstream file(ScratchPath(), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(image.data()), std::streamsize(image.size()));
    }
    Cy_ObjectPtrT<Cy_SQLConnection> connection(new Cy_SQLConnection);
    connection->SetDataSource(Cy_XString(ScratchPath().c_str()));
    connection->SetOpenFlag(Cy_SQLConnection::kOpenReadWrite);
    if (!connection->Open())
        return 0;
    std::vector<Cy_Variant> lists;
    for (const char* name : {"tables", "views", "collations"})
        Read(*connection, name, *connection, lists);
    for (size_t l = 0; l < lists.size(); ++l) {
        auto* array = dynamic_cast<Cy_ObjectArrayObject*>(lists[l].ToObject());
        for (int i = 0; array && i < array->GetCount() && i < 16; ++i) {
            const Cy_Object* item = array->GetAt(i).Get();
            if (!item)
                continue;
            for (const char* name : {"name", "sql", "fields", "indexes", "triggers"})
                Read(*item, name, *connection, lists);
        }
        if (lists.size() > 256)
            break;
    }
    // Closed after a corruption: nothing reads any more.
    if (IsCorruption(connection->GetErrorCode())) {
        Cy_Variant out;
        if (connection->GetProperty(Cy_XString("tables"), out) >= 0)
            std::abort();
    }
    return 0;
}
