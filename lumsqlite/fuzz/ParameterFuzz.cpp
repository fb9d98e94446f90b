// Fuzzes the statement's parameter binding with names, types and values
// from the input, hunting for crashes, leaks, undefined behaviour and any
// value that reaches the SQL text. The input is "name\0type\0value"; the
// statement is fixed. It aborts when a law breaks:
//   - the table's one column holds exactly the rows the updates reported,
//     and the table itself is never dropped or altered by a value;
//   - a name the SQL lacks is refused before anything runs.
#include "lumsqlite/Cy_SQLStatement.h"

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string NextPart(const uint8_t*& data, size_t& size)
{
    const void* end = std::memchr(data, 0, size);
    const size_t length = end ? size_t(static_cast<const uint8_t*>(end) - data) : size;
    std::string part(reinterpret_cast<const char*>(data), length);
    const size_t used = end ? length + 1 : length;
    data += used;
    size -= used;
    return part;
}

int CountRows(Cy_SQLConnection& connection)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection.GetHandle(), "SELECT count(*) FROM t", -1, &statement, nullptr);
    const int count = statement && sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    sqlite3_finalize(statement);
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string name = NextPart(data, size);
    const std::string type = NextPart(data, size);
    const std::string value(reinterpret_cast<const char*>(data), size);

    Cy_ObjectPtrT<Cy_SQLConnection> connection(new Cy_SQLConnection);
    connection->SetDataSource(Cy_XString(":memory:"));
    if (!connection->Open())
        return 0;
    sqlite3_exec(connection->GetHandle(), "CREATE TABLE t(v)", nullptr, nullptr, nullptr);
    Cy_ObjectPtrT<Cy_SQLStatement> statement(new Cy_SQLStatement);
    statement->SetConnection(connection.Get());
    statement->SetQuery(Cy_XString("INSERT INTO t(v) VALUES(:v)"));
    statement->SetParameter(Cy_XString(name.c_str()), Cy_XString(type.c_str()), Cy_Variant(Cy_XString(value.c_str())));
    const int32_t changed = statement->ExecuteUpdate();
    const bool known = name == "v";
    if (known ? changed != 1 : changed >= 0)
        std::abort();
    if (CountRows(*connection) != (known ? 1 : 0))
        std::abort();
    return 0;
}
