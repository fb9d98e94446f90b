// Fuzzes a statement's parameter names and values on the device road: the
// input's name and value are written by name into an AsyncLiteDBParameters
// list (as a script's "p[name] = value" does), the list is copied as a
// request copies it and handed to the SQL statement by name, which binds
// it. The input is "name\0value"; the statement is fixed. It aborts when a
// law breaks:
//   - the list reads back the value written (its own members and "id"
//     aside, which never become parameters);
//   - the one name the SQL knows stores the value as one row of data,
//     byte for byte when it is ASCII (other texts cross the UTF-8
//     conversion of the SQLite boundary, which may repair bad sequences);
//   - "id" adds nothing and the row binds NULL;
//   - any other name is refused before anything runs: no row.
// The database is made once; each input runs inside a transaction that is
// rolled back.
#include "lumdevice/LiteDB/Cy_AsyncLiteDBParameters.h"

#include "lumsqlite/Cy_SQLConnection.h"
#include "lumsqlite/Cy_SQLResultSet.h"
#include "lumsqlite/Cy_SQLStatement.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

Cy_SQLConnection& Connection()
{
    static Cy_SQLConnection* const connection = [] {
        auto* made = new Cy_SQLConnection;
        made->AddRef();
        made->SetDataSource(Cy_XString(":memory:"));
        if (!made->Open())
            std::abort();
        Cy_ObjectPtrT<Cy_SQLStatement> create(new Cy_SQLStatement);
        create->SetConnection(made);
        create->SetQuery(Cy_XString("CREATE TABLE t(v)"));
        if (create->ExecuteUpdate() < 0)
            std::abort();
        return made;
    }();
    return *connection;
}

// The rows of t: their count and, when there is one, its value as text
// ("NULL" for a null).
std::string Rows(Cy_SQLConnection& connection, int& count)
{
    Cy_ObjectPtrT<Cy_SQLStatement> query(new Cy_SQLStatement);
    query->SetConnection(&connection);
    query->SetQuery(Cy_XString("SELECT v FROM t"));
    count = 0;
    std::string value;
    if (query->ExecuteQuery() != 0)
        std::abort();
    Cy_SQLResultSet* rows = query->GetResultSet();
    while (rows->Next()) {
        const Cy_Variant cell = rows->GetValue(0);
        value = cell.IsNull() ? "NULL" : std::string(cell.ToString().GetString(), size_t(cell.ToString().GetLength()));
        ++count;
    }
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const void* zero = std::memchr(data, 0, size);
    const size_t nameLength = zero ? size_t(static_cast<const uint8_t*>(zero) - data) : size;
    const std::string name(reinterpret_cast<const char*>(data), nameLength);
    const std::string value =
        zero ? std::string(reinterpret_cast<const char*>(data) + nameLength + 1, size - nameLength - 1) : "";
    // Texts end at their first zero byte, as script texts reach the engine.
    const Cy_XString nameText(name.c_str());
    const Cy_XString valueText(value.c_str());
    const std::string stored(valueText.GetString(), size_t(valueText.GetLength()));

    Cy_ObjectPtrT<Cy_AsyncLiteDBParameters> list(new Cy_AsyncLiteDBParameters);
    const bool own = list->FindObjPropInfo(nameText.GetString()) != nullptr;
    if (list->SetProperty(nameText, Cy_Variant(valueText)) != 0 && !own)
        std::abort();
    const bool isParameter = !own && std::strcmp(nameText.GetString(), "id") != 0;
    if (isParameter) {
        Cy_Variant back;
        if (list->GetProperty(nameText, back) != 0 || back.ToString() != valueText || list->GetCount() != 1)
            std::abort();
    } else if (list->GetCount() != 0) {
        std::abort();
    }

    Cy_SQLConnection& connection = Connection();
    if (!connection.Begin())
        std::abort();
    Cy_ObjectPtrT<Cy_SQLStatement> statement(new Cy_SQLStatement);
    statement->SetConnection(&connection);
    statement->SetQuery(Cy_XString("INSERT INTO t(v) VALUES(:v)"));
    Cy_Variant copy;
    copy.SetObject(list->Copy().Get(), 0);
    if (statement->SetProperty(Cy_XString("parameters"), copy) != 0)
        std::abort();
    const int32_t changed = statement->ExecuteUpdate();
    int count = 0;
    const std::string row = Rows(connection, count);
    const bool known = isParameter && std::strcmp(nameText.GetString(), "v") == 0;
    bool ascii = true;
    for (const char c : stored)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (known && (changed != 1 || count != 1 || (ascii && row != stored)))
        std::abort();
    if (!isParameter && (changed != 1 || count != 1 || row != "NULL"))
        std::abort();
    if (isParameter && !known && (changed >= 0 || count != 0))
        std::abort();
    if (!connection.Rollback())
        std::abort();
    return 0;
}
