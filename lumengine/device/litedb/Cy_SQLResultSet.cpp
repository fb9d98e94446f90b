// The query cursor over a prepared SQLite statement.
#include "lumengine/device/litedb/Cy_SQLResultSet.h"

#include <sqlite3.h>

namespace lumrt {

// Steps through a prepared statement and hands out the current row's columns by index. Attach
// comes first and caches the column count and names; method_next then moves to a row before types
// and values are read. Lookups return 1 when they filled their output and 0 for a bad index or,
// for types and values, no statement.
void Cy_SQLResultSet::Attach(sqlite3_stmt* statement)
{
    m_statement = statement;
    if (m_columncount == 0 && statement)
        m_columncount = sqlite3_column_count(statement);
    if (m_columnnames.GetSize() == 0) {
        // With a null statement and no count held, the loop has no passes, so SQLite is not asked
        // for a name.
        for (int i = 0; i < m_columncount; ++i) {
            Cy_XString name;
            name.SetUtf8(sqlite3_column_name(statement, i));
            m_columnnames.Add(name);
        }
    }
}

int Cy_SQLResultSet::method_next(int& out)
{
    out = 0;
    m_errorcode = 0;
    if (!m_statement) {
        m_errorcode = -1;
        return 0;
    }
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW) {
        out = 1;
        return 0;
    }
    // The normal end lands here too: the code is then SQLITE_DONE, so a nonzero code with out 0 is
    // not by itself a failure.
    m_errorcode = result;
    m_errormsg.SetUtf8(sqlite3_errmsg(sqlite3_db_handle(m_statement)));
    return 0;
}

int Cy_SQLResultSet::get_columncount()
{
    if (m_columncount == 0 && m_statement)
        m_columncount = sqlite3_column_count(m_statement);
    return m_columncount;
}

int Cy_SQLResultSet::GetResultSetColumnName(int i, Cy_XString& name)
{
    if (i < 0 || i >= m_columnnames.GetSize())
        return 0;
    name = m_columnnames.GetAt(i);
    return 1;
}

int Cy_SQLResultSet::GetResultSetColumnType(int i, int& type)
{
    if (!m_statement || i < 0 || i >= get_columncount())
        return 0;
    switch (sqlite3_column_type(m_statement, i)) {
    case SQLITE_INTEGER: type = kInteger; break;
    case SQLITE_FLOAT: type = kFloat; break;
    case SQLITE_BLOB: type = kBlob; break;
    // NULL is reported as text as well.
    default: type = kText; break;
    }
    return 1;
}

int Cy_SQLResultSet::GetResultSetColumnValue(int i, dsColumnValue& value)
{
    if (!m_statement || i < 0 || i >= get_columncount())
        return 0;
    // Resets every field, so nothing of a value read earlier into the same object remains.
    value = dsColumnValue();
    switch (sqlite3_column_type(m_statement, i)) {
    case SQLITE_INTEGER:
        value.type = kInteger;
        value.integer = sqlite3_column_int64(m_statement, i);
        break;
    case SQLITE_FLOAT:
        value.type = kFloat;
        value.number = sqlite3_column_double(m_statement, i);
        break;
    case SQLITE_TEXT:
        value.type = kText;
        // The length is asked after the text, since fetching the text may convert it. SQLite owns
        // the bytes, and they last only until the statement is next stepped, reset or finalized,
        // or the column is converted.
        value.bytes = sqlite3_column_text(m_statement, i);
        value.length = sqlite3_column_bytes(m_statement, i);
        break;
    case SQLITE_BLOB:
        value.type = kBlob;
        value.bytes = sqlite3_column_blob(m_statement, i);
        value.length = sqlite3_column_bytes(m_statement, i);
        break;
    default:
        value.type = kText;
        // A null pointer marks SQL NULL.
        value.bytes = nullptr;
        value.length = 0;
        break;
    }
    return 1;
}

}  // namespace lumrt
