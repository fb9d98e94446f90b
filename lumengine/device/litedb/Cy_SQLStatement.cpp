// The local database statement: parameter sets, binding, the query result
// text and the update passes.
//
// Two faults of the native engine are not repeated here: a failed update
// step is reported (1211 with SQLite's code) instead of being undone by a
// "rollback;" that also ended the script's own transaction, and a failed
// query step is reported (1210) instead of ending the rows as a success.
#include "lumengine/device/litedb/Cy_SQLStatement.h"

#include "lumengine/device/litedb/Cy_SQLQueryText.h"
#include "lumengine/device/litedb/Cy_SQLResultSet.h"
#include "lumv8base/core/Cy_DateTime.h"

#include <sqlite3.h>

#include <cstdlib>
#include <string>

namespace lumrt {
namespace {

constexpr int kMaxUpdateSteps = 4;
constexpr int kLockedBusyTimeoutMs = 1000;

const char16_t* StatementErrorText(int code)
{
    switch (code) {
    case Cy_SQLStatement::kErrQuery: return u"LiteDBStatement executeQuery fail";
    case Cy_SQLStatement::kErrUpdate: return u"LiteDBStatement executeUpdate fail";
    case Cy_SQLStatement::kErrClose: return u"LiteDBStatement close fail";
    default: return u"";
    }
}

bool IsDateType(const Cy_XString& type)
{
    return type == Cy_XString(u"date") || type == Cy_XString(u"time") || type == Cy_XString(u"datetime");
}

// The parameter of set whose name is name (the first wins), or null.
const Cy_SQLParameter* FindParameter(const Cy_SQLStatement::ParameterSet& set, const Cy_XString& name)
{
    for (const auto& parameter : set)
        if (parameter->m_name == name)
            return parameter.Get();
    return nullptr;
}

void BindOne(sqlite3_stmt* statement, int position, const Cy_SQLParameter& parameter)
{
    const Cy_XString& type = parameter.m_type;
    if (type == Cy_XString(u"blob")) {
        if (parameter.m_blob.IsEmpty())
            sqlite3_bind_null(statement, position);
        else
            sqlite3_bind_blob(statement, position, parameter.m_blob.GetData(), parameter.m_blob.GetLength(),
                              SQLITE_TRANSIENT);
        return;
    }
    if (parameter.m_value.IsEmpty()) {
        sqlite3_bind_null(statement, position);
        return;
    }
    if (type == Cy_XString(u"int")) {
        // All 64 bits: the native engine cut the value to 32.
        const std::string text = parameter.m_value.ToUtf8String();
        sqlite3_bind_int64(statement, position, std::strtoll(text.c_str(), nullptr, 10));
    } else if (type == Cy_XString(u"float") || type == Cy_XString(u"double")) {
        sqlite3_bind_double(statement, position, parameter.m_value.StrToDouble());
    } else {
        sqlite3_bind_text16(statement, position, parameter.m_value.GetString(),
                            parameter.m_value.GetLength() * 2, SQLITE_TRANSIENT);
    }
}

}  // namespace

Cy_SQLStatement::~Cy_SQLStatement()
{
    Finish(m_statement);
}

void Cy_SQLStatement::OnDestroy()
{
    Finish(m_statement);
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_sets.clear();
        m_connection.Reset();
    }
    Cy_DeviceObject::OnDestroy();
}

int Cy_SQLStatement::set_query(const Cy_XString& text)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_query = text;
    return 0;
}

int Cy_SQLStatement::set_sqlconnection(Cy_SQLConnection* connection)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_connection = connection;
    return 0;
}

int Cy_SQLStatement::InitSQLParameters()
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_sets.clear();
    return 0;
}

int Cy_SQLStatement::AddSQLParameters()
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_sets.emplace_back();
    return static_cast<int>(m_sets.size()) - 1;
}

int Cy_SQLStatement::GetParameterSetCount()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return static_cast<int>(m_sets.size());
}

int Cy_SQLStatement::set_parameter(const Cy_XString& name, const Cy_XString& type, const Cy_XString& value,
                                   int index)
{
    Cy_ObjectPtrT<Cy_SQLParameter> parameter(new Cy_SQLParameter(name, type));
    if (!parameter)
        return -1;
    if (IsDateType(type)) {
        Cy_DateTime time;
        if (!value.IsEmpty())
            time.SetFromText(value);
        parameter->m_value = time.Format(u"%Y-%m-%d %H:%M:%S");
    } else if (type == Cy_XString(u"blob")) {
        if (!value.IsEmpty() && parameter->m_blob.DecodeBase64(value.GetString(), value.GetLength()) != 0)
            return -1;
    } else {
        parameter->m_value = value;
    }
    std::lock_guard<std::mutex> lock(m_lock);
    if (index < 0 || static_cast<size_t>(index) >= m_sets.size())
        return -1;
    m_sets[static_cast<size_t>(index)].push_back(parameter);
    return 0;
}

Cy_SQLStatement::Snapshot Cy_SQLStatement::TakeSnapshot()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return Snapshot{m_query, m_connection, m_sets};
}

sqlite3_stmt* Cy_SQLStatement::Prepare(const Snapshot& snapshot)
{
    sqlite3* db = snapshot.connection ? snapshot.connection->GetRealDB() : nullptr;
    if (!db)
        return nullptr;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare16_v2(db, snapshot.query.GetString(), snapshot.query.GetLength() * 2, &statement,
                             nullptr) != SQLITE_OK ||
        !statement) {
        // An empty or comment-only text prepares to nothing: SQLite's
        // error code is then 0, which is no failure to report.
        SetDBError(db);
        if (statement)
            sqlite3_finalize(statement);
        return nullptr;
    }
    return statement;
}

void Cy_SQLStatement::BindSQLParameters(sqlite3_stmt* statement, const std::vector<ParameterSet>& sets,
                                        size_t index)
{
    sqlite3_clear_bindings(statement);
    const int count = sqlite3_bind_parameter_count(statement);
    for (int position = 1; position <= count; ++position) {
        const char* raw = sqlite3_bind_parameter_name(statement, position);
        const Cy_SQLParameter* parameter = nullptr;
        if (raw && index < sets.size()) {
            Cy_XString name;
            name.SetUtf8(raw);
            name.Replace(u":", u"");
            parameter = FindParameter(sets[index], name);
        }
        if (parameter)
            BindOne(statement, position, *parameter);
        else
            sqlite3_bind_null(statement, position);
    }
}

void Cy_SQLStatement::SetError(int code)
{
    m_error.SetError(code, StatementErrorText(code));
}

void Cy_SQLStatement::Finish(sqlite3_stmt* statement)
{
    if (!statement)
        return;
    sqlite3_clear_bindings(statement);
    sqlite3_reset(statement);
    sqlite3_finalize(statement);
    if (statement == m_statement)
        m_statement = nullptr;
}

namespace {

// Appends one row of the result set to rows (and, for the first row of
// the whole query, the column descriptions to columns).
void AppendRow(Cy_SQLResultSet& results, const std::vector<std::string>& names, bool firstRow, std::string& columns,
               std::string& rows)
{
    const int count = results.get_columncount();
    for (int k = 0; k < count; ++k) {
        int type = Cy_SQLResultSet::kText;
        results.GetResultSetColumnType(k, type);
        Cy_SQLResultSet::dsColumnValue value;
        results.GetResultSetColumnValue(k, value);
        if (firstRow) {
            columns.append(k == 0 ? "{\"name\":\"" : ",{\"name\":\"");
            columns.append(names[static_cast<size_t>(k)]);
            columns.append("\",\"type\":");
            CyAppendQueryInteger(columns, type);
            columns.push_back('}');
        }
        rows.append(k > 0 ? ",\"" : (firstRow ? "{\"" : ",{\""));
        rows.append(names[static_cast<size_t>(k)]);
        rows.append("\":");
        switch (value.type) {
        case Cy_SQLResultSet::kInteger: CyAppendQueryInteger(rows, value.integer); break;
        case Cy_SQLResultSet::kFloat: CyAppendQueryFloat(rows, value.number); break;
        case Cy_SQLResultSet::kBlob:
            rows.push_back('"');
            CyAppendQueryBase64(rows, static_cast<const uint8_t*>(value.bytes), static_cast<size_t>(value.length));
            rows.push_back('"');
            break;
        default:
            rows.push_back('"');
            if (value.bytes)
                CyAppendQueryTextEscaped(rows, static_cast<const char*>(value.bytes), static_cast<size_t>(value.length));
            rows.push_back('"');
            break;
        }
    }
    if (firstRow)
        columns.append("],");
    rows.push_back('}');
}

}  // namespace

Cy_Buffer Cy_SQLStatement::method_executeQuery(int& ok)
{
    return method_executeQuery(ok, TakeSnapshot());
}

Cy_Buffer Cy_SQLStatement::method_executeQuery(int& ok, const Snapshot& snapshot)
{
    ok = 0;
    SetError(kErrQuery);
    Cy_Buffer buffer;
    m_statement = Prepare(snapshot);
    if (!m_statement)
        return buffer;
    sqlite3* db = snapshot.connection->GetRealDB();

    std::string columns = "\"columnInfos\":[";
    std::string rows = "\"rows\":[";
    std::vector<std::string> names;
    int64_t rowCount = 0;
    bool failed = false;
    const size_t passes = snapshot.sets.empty() ? 1 : snapshot.sets.size();
    for (size_t pass = 0; pass < passes && !failed; ++pass) {
        sqlite3_reset(m_statement);
        BindSQLParameters(m_statement, snapshot.sets, pass);
        Cy_ObjectPtrT<Cy_SQLResultSet> results(new Cy_SQLResultSet);
        if (!results) {
            failed = true;
            break;
        }
        results->Attach(m_statement);
        if (names.empty()) {
            // Names are escaped once, in the same way as text values, so
            // that a quote in a column name cannot break the text.
            for (int k = 0; k < results->get_columncount(); ++k) {
                Cy_XString name;
                results->GetResultSetColumnName(k, name);
                const std::string utf8 = name.ToUtf8String();
                std::string escaped;
                CyAppendQueryTextEscaped(escaped, utf8.data(), utf8.size());
                names.push_back(std::move(escaped));
            }
        }
        for (int more = 0; results->method_next(more) == 0 && more;)
            AppendRow(*results, names, rowCount++ == 0, columns, rows);
        if (results->get_errorcode() != SQLITE_DONE) {
            SetDBError(db);
            failed = true;
        }
    }
    Finish(m_statement);
    if (failed)
        return buffer;
    if (rowCount == 0)
        columns.append("],");
    rows.push_back(']');
    uint8_t* out = buffer.GetSafeBuff(static_cast<int32_t>(columns.size() + rows.size() + 2));
    if (!out)
        return Cy_Buffer();
    *out++ = '{';
    out = std::copy(columns.begin(), columns.end(), out);
    out = std::copy(rows.begin(), rows.end(), out);
    *out = '}';
    SetError(0);
    ok = 1;
    return buffer;
}

int Cy_SQLStatement::method_executeUpdate(int64_t& changes, int& ok)
{
    return method_executeUpdate(changes, ok, TakeSnapshot());
}

int Cy_SQLStatement::method_executeUpdate(int64_t& changes, int& ok, const Snapshot& snapshot)
{
    changes = 0;
    ok = 0;
    SetError(kErrUpdate);
    m_statement = Prepare(snapshot);
    if (!m_statement)
        return 0;
    sqlite3* db = snapshot.connection->GetRealDB();
    const int busyTimeout = snapshot.connection->GetBusyTimeout();
    const size_t passes = snapshot.sets.empty() ? 1 : snapshot.sets.size();
    for (size_t pass = 0; pass < passes; ++pass) {
        sqlite3_reset(m_statement);
        BindSQLParameters(m_statement, snapshot.sets, pass);
        // A busy or locked database is tried again, four steps in all,
        // without undoing anything: the script's transaction stays its own.
        int result = SQLITE_OK;
        int steps = 0;
        bool shortened = false;
        while (steps < kMaxUpdateSteps) {
            ++steps;
            result = sqlite3_step(m_statement);
            if (result == SQLITE_DONE || result == SQLITE_ROW)
                break;
            if (result != SQLITE_BUSY && result != SQLITE_LOCKED)
                break;
            if (result == SQLITE_LOCKED && !shortened) {
                sqlite3_busy_timeout(db, kLockedBusyTimeoutMs);
                shortened = true;
            }
        }
        m_lastSteps = steps;
        if (result == SQLITE_DONE || result == SQLITE_ROW) {
            changes += sqlite3_changes(db);
            continue;
        }
        SetDBError(db);
        if (shortened && sqlite3_busy_timeout(db, busyTimeout) != SQLITE_OK) {
            Finish(m_statement);
            SetDBError(db);
            return -1;
        }
        Finish(m_statement);
        return 0;
    }
    Finish(m_statement);
    SetError(0);
    ok = 1;
    return 0;
}

int Cy_SQLStatement::method_close(int& ok)
{
    ok = 0;
    SetError(kErrClose);
    if (m_statement) {
        sqlite3_stmt* statement = m_statement;
        m_statement = nullptr;
        sqlite3* db = sqlite3_db_handle(statement);
        if (sqlite3_finalize(statement) != SQLITE_OK) {
            SetDBError(db);
            return 0;
        }
    }
    SetError(0);
    ok = 1;
    return 0;
}

}  // namespace lumrt
