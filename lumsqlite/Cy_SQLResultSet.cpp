// Cy_SQLResultSet: stepping a prepared query and copying its rows into a
// dataset.
#include "lumsqlite/Cy_SQLResultSet.h"
#include "Cy_SQLText_p.h"

#include "lumdata/Cy_ColInfo.h"
#include "lumdata/Cy_Dataset.h"

#include <sqlite3.h>

#include <limits>
#include <mutex>

CY_IMPLEMENT_TYPE(Cy_SQLResultSet, Cy_Object, "SQLResultSet")

Cy_SQLResultSet::~Cy_SQLResultSet()
{
    Finish();
}

const char* Cy_SQLResultSet::GetTypeName() const
{
    return _TypeName();
}

void Cy_SQLResultSet::Finish()
{
    if (m_statement)
        sqlite3_finalize(m_statement);
    m_statement = nullptr;
}

void Cy_SQLResultSet::Attach(sqlite3_stmt* statement, Cy_SQLConnection* connection)
{
    Finish();
    m_statement = statement;
    m_connection = connection;
    m_ended = false;
    m_columnNames.clear();
    const int count = sqlite3_column_count(statement);
    for (int i = 0; i < count; ++i)
        m_columnNames.push_back(CyEngineText(sqlite3_column_name(statement, i)));
}

bool Cy_SQLResultSet::Next()
{
    m_errorCode = 0;
    m_onRow = false;
    if (!m_statement) {
        // After the last row the cursor stays at its end; never attached,
        // it is a bad call.
        m_errorCode = m_ended ? 0 : -1;
        return false;
    }
    std::unique_lock<std::recursive_mutex> hold;
    if (m_connection)
        hold = std::unique_lock<std::recursive_mutex>(m_connection->Mutex());
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW)
        return m_onRow = true;
    m_ended = true;
    if (result != SQLITE_DONE) {
        m_errorCode = result;
        if (m_connection)
            m_connection->CheckResult(result);
    }
    Finish();
    return false;
}

int Cy_SQLResultSet::GetColumnCount() const
{
    return int(m_columnNames.size());
}

Cy_Variant Cy_SQLResultSet::GetValue(int column) const
{
    Cy_Variant value;
    if (!m_statement || column < 0 || column >= GetColumnCount()) {
        value.SetNULL();
        return value;
    }
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER: {
        const sqlite3_int64 number = sqlite3_column_int64(m_statement, column);
        if (number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max())
            value.Set(int32_t(number));
        else
            value.Set(double(number));
        break;
    }
    case SQLITE_FLOAT:
        value.Set(sqlite3_column_double(m_statement, column));
        break;
    case SQLITE_TEXT: {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        value.Set(CyEngineText(text, sqlite3_column_bytes(m_statement, column)));
        break;
    }
    case SQLITE_BLOB: {
        const void* bytes = sqlite3_column_blob(m_statement, column);
        value.SetBinary(static_cast<const unsigned char*>(bytes), sqlite3_column_bytes(m_statement, column));
        break;
    }
    default:
        value.SetNULL();
    }
    return value;
}

namespace {

int16_t ColumnTypeOf(int sqliteType)
{
    switch (sqliteType) {
    case SQLITE_INTEGER:
        return CY_COLTYPE_INT;
    case SQLITE_FLOAT:
        return CY_COLTYPE_FLOAT;
    case SQLITE_BLOB:
        return CY_COLTYPE_BLOB;
    default:
        return CY_COLTYPE_STRING;
    }
}

}  // namespace

int32_t Cy_SQLResultSet::ApplyToDataset(Cy_NormalDataset& dataset, int start, int count)
{
    std::unique_lock<std::recursive_mutex> hold;
    if (m_connection)
        hold = std::unique_lock<std::recursive_mutex>(m_connection->Mutex());
    const int columns = GetColumnCount();
    // The rows, one after the other in one block: a query of many rows
    // costs one growing block rather than one per row.
    std::vector<Cy_Variant> cells;
    int taken = 0;
    std::vector<int> types(size_t(columns), SQLITE_NULL);
    for (int index = 1; count < 0 || taken < count; ++index) {
        if (!m_onRow && !Next()) {
            if (m_errorCode != 0)
                return -2;
            break;
        }
        m_onRow = false;
        if (index < start)
            continue;
        for (int c = 0; c < columns; ++c) {
            if (types[size_t(c)] == SQLITE_NULL)
                types[size_t(c)] = sqlite3_column_type(m_statement, c);
            cells.push_back(GetValue(c));
        }
        ++taken;
    }
    std::vector<int> targets(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c) {
        targets[size_t(c)] = dataset.GetColIndex(m_columnNames[size_t(c)].GetString());
        if (targets[size_t(c)] < 0) {
            dataset.AddColumn(m_columnNames[size_t(c)], ColumnTypeOf(types[size_t(c)]), 256, 0);
            targets[size_t(c)] = dataset.GetColIndex(m_columnNames[size_t(c)].GetString());
        }
    }
    const Cy_Variant* cell = cells.data();
    for (int row = 0; row < taken; ++row) {
        const int at = dataset.AppendRow(CY_ROWTYPE_NORMAL);
        if (at < 0)
            return -3;
        for (int c = 0; c < columns; ++c, ++cell)
            if (targets[size_t(c)] >= 0 && !cell->IsNull())
                dataset.SetColumn(at, targets[size_t(c)], *cell);
    }
    return int32_t(taken);
}
