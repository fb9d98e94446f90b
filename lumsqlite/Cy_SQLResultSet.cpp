// Cy_SQLResultSet: stepping a prepared query and copying its rows into a
// dataset.
#include "lumsqlite/Cy_SQLResultSet.h"
#include "Cy_SQLText_p.h"

#include "lumdata/Cy_ColInfo.h"
#include "lumdata/Cy_Dataset.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_ArrayObject.h"

#include <sqlite3.h>

#include <limits>
#include <mutex>

// Turns a prepared SQLite statement into a forward-only cursor that C++ callers and scripts step
// through and copy into a dataset. Attach takes the statement and records its column names, Next
// steps it, and GetValue converts the cells of the row it stands on. m_onRow links stepping with
// copying: Next sets it, and ApplyToDataset clears it when it uses the row up. At the end or on an
// error the statement is finalised while the names stay, so a dataset can still be given the
// columns afterwards.
CY_IMPLEMENT_TYPE(Cy_SQLResultSet, Cy_Object, "SQLResultSet")

Cy_SQLResultSet::~Cy_SQLResultSet()
{
    Finish();
}

const char* Cy_SQLResultSet::GetTypeName() const
{
    return _TypeName();
}

// The pointer is cleared so that the end of the rows, a new Attach() and the destructor never
// finalise one statement twice. A null m_statement also tells Next() and GetValue() that there is
// no row to read.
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
    // The names are kept apart from the statement because SQLite's own strings go away when it is
    // finalised.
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
    // The lock is recursive, so ApplyToDataset() can hold it around its calls here. It spans the
    // step, the error report and the finalise.
    std::unique_lock<std::recursive_mutex> hold;
    if (m_connection)
        hold = std::unique_lock<std::recursive_mutex>(m_connection->Mutex());
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW)
        return m_onRow = true;
    // Set on an error too: the failing call reports SQLite's code, and later calls answer false
    // with code 0.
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
        // 2147483647 stays a 32-bit integer; 2147483648 becomes a double.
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
        // The text is fetched before its length, so that sqlite3_column_bytes measures the UTF-8
        // form just produced.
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

// With the cursor on row 3, start 2 and count 2, index 1 uses up row 3 and skips it, then indexes
// 2 and 3 step to rows 4 and 5, which are taken. A count of 0 reads nothing but still adds the
// columns.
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
    // SQLITE_NULL means not known yet: a column is asked again on each taken row until one holds a
    // value. Skipped rows have no say.
    std::vector<int> types(size_t(columns), SQLITE_NULL);
    for (int index = 1; count < 0 || taken < count; ++index) {
        if (!m_onRow && !Next()) {
            if (m_errorCode != 0)
                return -2;
            break;
        }
        // Cleared before the start check so that skipped rows are passed as well. The statement
        // itself still stands on the row, so GetValue() can read it below.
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
        // A column the dataset already has keeps its own type; the types found above serve only
        // the added ones.
        if (targets[size_t(c)] < 0) {
            dataset.AddColumn(m_columnNames[size_t(c)], ColumnTypeOf(types[size_t(c)]), 256, 0);
            targets[size_t(c)] = dataset.GetColIndex(m_columnNames[size_t(c)].GetString());
        }
    }
    // The cells lie row by row: with 3 columns, row 2, column 1 (both from 0) is cell 7. The
    // pointer must also advance past NULLs and columns without a target, or every later value
    // would shift.
    const Cy_Variant* cell = cells.data();
    for (int row = 0; row < taken; ++row) {
        const int at = dataset.AppendRow(CY_ROWTYPE_NORMAL);
        // Unlike a failed read, this leaves the columns and rows added so far in the dataset.
        if (at < 0)
            return -3;
        for (int c = 0; c < columns; ++c, ++cell)
            if (targets[size_t(c)] >= 0 && !cell->IsNull())
                dataset.SetColumn(at, targets[size_t(c)], *cell);
    }
    return int32_t(taken);
}

// --- script surface ---------------------------------------------------------------

bool Cy_SQLResultSet::MakeColumns(Cy_NormalDataset& dataset) const
{
    // Read before anything is added. All names are checked before the second loop starts, so a
    // false answer means nothing was changed.
    const bool ownColumns = dataset.GetRawColCount() > 0;
    for (const Cy_XString& name : m_columnNames)
        if (ownColumns && dataset.GetColIndex(name.GetString()) < 0)
            return false;
    for (int c = 0; c < GetColumnCount(); ++c) {
        const Cy_XString& name = m_columnNames[size_t(c)];
        if (dataset.GetColIndex(name.GetString()) >= 0)
            continue;
        // No value tells the type yet, and SQLite lets a column hold values
        // of any type whatever it was declared as: text holds them all.
        dataset.AddColumn(name, CY_COLTYPE_STRING, 256, 0);
    }
    return true;
}

int32_t Cy_SQLResultSet::get_columnnames(Cy_Variant& out) const
{
    auto* names = new Cy_XStrArrayObject;
    if (!names)
        return -2;
    out.SetObject(names, 0);
    for (const Cy_XString& name : m_columnNames)
        (void)names->Add(name);
    return 0;
}

int32_t Cy_SQLResultSet::method_next(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 0)
        return -1;
    result.SetBoolean(Next() ? 1 : 0);
    // The end of the rows is a plain false with 0; only a positive code makes the call fail.
    return m_errorCode > 0 ? -2 : 0;
}

int32_t Cy_SQLResultSet::method_applyToDataset(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result.SetBoolean(0);
    if (argc < 1 || argc > 2)
        return -1;
    auto* dataset = dynamic_cast<Cy_NormalDataset*>(args[0].Deref().ToObject());
    if (!dataset)
        return -1;
    // Because the columns are made first, ApplyToDataset() finds them and picks no types: a first
    // value of 7 goes into a text column here, but into an INT column when ApplyToDataset() is
    // called directly on an empty dataset.
    if (!MakeColumns(*dataset))
        return 0;
    // Also the case once the current row has been copied, so a second call on the same row appends
    // nothing and still answers true.
    if (!m_onRow) {
        result.SetBoolean(1);
        return 0;
    }
    const int32_t copied = ApplyToDataset(*dataset, 1, 1);
    result.SetBoolean(copied >= 0 ? 1 : 0);
    return copied >= 0 ? 0 : copied;
}

template <>
struct Cy_ScriptTable<Cy_SQLResultSet> {
    // The array sizes are repeated in the definitions below; adding a row means raising both.
    static const _MAP_OBJPROP_INFO properties[1];
    static const _MAP_OBJMETHOD_INFO methods[2];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_SQLResultSet>::properties[1] = {
    CyPropRow<&Cy_SQLResultSet::get_columnnames>("columnnames", -1),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_SQLResultSet>::methods[2] = {
    CyMethodRow<&Cy_SQLResultSet::method_next>("next", "next()"),
    CyMethodRow<&Cy_SQLResultSet::method_applyToDataset>("applyToDataset", "applyToDataset(dataset, \"append\")"),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_SQLResultSet, Cy_Object, Cy_ScriptTable<Cy_SQLResultSet>::properties,
                         Cy_ScriptTable<Cy_SQLResultSet>::methods)
