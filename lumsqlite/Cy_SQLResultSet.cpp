// Cy_SQLResultSet: stepping a prepared query and copying its rows into a
// dataset.
#include "lumsqlite/Cy_SQLResultSet.h"
#include "Cy_SQLText_p.h"

#include "lumdata/Cy_ColInfo.h"
#include "lumdata/Cy_Dataset.h"

#include <sqlite3.h>

#include <limits>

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
    m_columnNames.clear();
    const int count = sqlite3_column_count(statement);
    for (int i = 0; i < count; ++i)
        m_columnNames.push_back(CyEngineText(sqlite3_column_name(statement, i)));
}

bool Cy_SQLResultSet::Next()
{
    m_errorCode = 0;
    if (!m_statement) {
        m_errorCode = -1;
        return false;
    }
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW)
        return true;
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
    const int columns = GetColumnCount();
    std::vector<std::vector<Cy_Variant>> rows;
    std::vector<int> types(columns, SQLITE_NULL);
    for (int index = 1; count < 0 || int(rows.size()) < count;) {
        if (!Next()) {
            if (m_errorCode != 0)
                return -2;
            break;
        }
        if (index++ < start)
            continue;
        std::vector<Cy_Variant>& row = rows.emplace_back();
        for (int c = 0; c < columns; ++c) {
            if (types[c] == SQLITE_NULL)
                types[c] = sqlite3_column_type(m_statement, c);
            row.push_back(GetValue(c));
        }
    }
    std::vector<int> targets(columns);
    for (int c = 0; c < columns; ++c) {
        targets[c] = dataset.GetColIndex(m_columnNames[c].GetString());
        if (targets[c] < 0) {
            dataset.AddColumn(m_columnNames[c], ColumnTypeOf(types[c]), 256, 0);
            targets[c] = dataset.GetColIndex(m_columnNames[c].GetString());
        }
    }
    for (const std::vector<Cy_Variant>& row : rows) {
        const int at = dataset.AppendRow(CY_ROWTYPE_NORMAL);
        if (at < 0)
            return -3;
        for (int c = 0; c < columns; ++c)
            if (targets[c] >= 0 && !row[c].IsNull())
                dataset.SetColumn(at, targets[c], row[c]);
    }
    return int32_t(rows.size());
}
