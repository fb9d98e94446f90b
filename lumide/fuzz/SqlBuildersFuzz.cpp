// Hunts for statements the SQL builders make that SQLite cannot read, and
// for crashes and undefined behaviour on any names: the input is split at
// 0x01 bytes into names (tables, columns, indexes, triggers, views, any
// bytes but NUL), and its bytes pick each column's type, flags, size and
// clauses from well-formed fragments, as the editors' lists offer them.
// Every statement a builder makes must prepare in an in-memory database
// that holds the tables it refers to; a builder may refuse instead. Names
// SQLite keeps for itself, and one name for two objects, are SQLite's to
// refuse and stay out of the inputs.
#include "FuzzFlags.h"

#include "lumide/database/model/IndexSql.h"
#include "lumide/database/model/SqlNames.h"
#include "lumide/database/model/TableSql.h"
#include "lumide/database/model/TriggerSql.h"
#include "lumide/database/model/ViewSql.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

LUMIDE_FUZZ_DEFAULT_FLAGS

using namespace lumide::database;

namespace {

sqlite3* Database()
{
    static sqlite3* db = [] {
        sqlite3* opened = nullptr;
        sqlite3_open(":memory:", &opened);
        return opened;
    }();
    return db;
}

void MustPrepare(const BuiltSql& built)
{
    if (built.code != 0 || built.sql.empty())
        return;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(Database(), built.sql.c_str(), int(built.sql.size()), &statement, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "refused by SQLite: %s\n%s\n", sqlite3_errmsg(Database()), built.sql.c_str());
        std::abort();
    }
    sqlite3_finalize(statement);
}

void Exec(const std::string& sql)
{
    sqlite3_exec(Database(), sql.c_str(), nullptr, nullptr, nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::string> names(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 1)
            names.emplace_back();
        else if (data[i] != 0)
            names.back() += char(data[i]);
    }
    // SQLite keeps names beginning with "sqlite_" for itself and says so in
    // its own words: such names are left out here.
    for (const std::string& given : names)
        if (given.size() >= 7 && EqualsNoCase(given.substr(0, 7), "sqlite_"))
            return 0;
    auto name = [&](size_t i) { return names[i % names.size()]; };
    auto pick = [&](size_t i) { return i < size ? data[i] : uint8_t(i); };

    TableInputs table;
    table.mode = kTableCreate;
    table.name = name(0);
    table.ifNotExists = pick(0) & 1;
    const char* defaults[] = {"", "0", "'x'", "NULL", "CURRENT_TIMESTAMP"};
    const char* collations[] = {"", "NOCASE", "RTRIM", "BINARY"};
    // Two columns of one name are the user's mistake, which SQLite reports:
    // each name once.
    auto taken = [&](const std::string& column) {
        for (const TableRow& row : table.rows)
            if (EqualsNoCase(row[kColName], column))
                return true;
        return false;
    };
    for (size_t r = 1; r < names.size() && r < 6; ++r) {
        if (taken(name(r)))
            continue;
        TableRow row = NewTableRow(table.rows);
        row[kColName] = name(r);
        row[kColType] = kTableTypeNames[pick(r) % 14];
        row[kColSize] = (pick(r + 1) & 1) ? "" : std::to_string(pick(r + 2) % 100);
        row[kColPrecision] = (pick(r + 3) & 1) ? "" : "2";
        row[kColPrimaryKey] = r == 1 && (pick(r) & 2) ? "TRUE" : "FALSE";
        row[kColNotNull] = (pick(r) & 4) ? "TRUE" : "FALSE";
        row[kColUnique] = (pick(r) & 8) ? "TRUE" : "FALSE";
        row[kColCheck] = (pick(r) & 16) ? "TRUE" : "FALSE";
        row[kColCollate] = collations[pick(r + 4) % 4];
        row[kColDefault] = defaults[pick(r + 5) % 5];
        // AUTOINCREMENT is only SQLite's for an INTEGER PRIMARY KEY.
        if (row[kColPrimaryKey] == "TRUE" && row[kColType] == "INTEGER" && (pick(r) & 32))
            row[kColAutoIncrement] = "TRUE";
        if (pick(r) & 64) {
            row[kColForeignTable] = name(r + 1);
            row[kColForeignColumn] = name(r + 2);
        }
        table.rows.push_back(row);
    }
    const BuiltSql created = MakeTableSql(table);
    MustPrepare(created);

    TableInputs rename;
    rename.mode = kTableRename;
    rename.currentName = name(0);
    rename.name = name(1);
    TableInputs added = rename;
    added.mode = kTableAddColumn;
    if (!table.rows.empty()) {
        added.rows = {table.rows.back()};
        added.rows[0][kColName] += "\x02";
        added.rows[0][kColPrimaryKey] = added.rows[0][kColUnique] = added.rows[0][kColAutoIncrement] = "FALSE";
        if (added.rows[0][kColNotNull] == "TRUE" && added.rows[0][kColDefault].empty())
            added.rows[0][kColNotNull] = "FALSE";
        added.rows[0][kColDefault] = added.rows[0][kColDefault] == "CURRENT_TIMESTAMP" ? "" : added.rows[0][kColDefault];
    }

    // The statements below refer to the table: without it there is
    // nothing more to check.
    if (created.code != 0 || taken(added.rows.empty() ? "" : added.rows[0][kColName]))
        return 0;
    Exec(created.sql);
    MustPrepare(MakeTableSql(added));
    // The other objects' names must be free.
    std::vector<std::string> used = {name(0)};
    auto fresh = [&](const std::string& object) {
        for (const std::string& other : used)
            if (EqualsNoCase(other, object))
                return false;
        used.push_back(object);
        return true;
    };
    if (fresh(name(1)))
        MustPrepare(MakeTableSql(rename));

    IndexInputs index;
    index.name = name(2);
    index.table = name(0);
    index.unique = pick(1) & 1;
    const char* sorts[] = {"", "ASC", "DESC"};
    for (size_t r = 1; r < table.rows.size() + 1; ++r)
        index.rows.push_back({table.rows[r - 1][kColName], collations[pick(r + 6) % 4], sorts[pick(r + 7) % 3]});
    if (fresh(index.name))
        MustPrepare(MakeIndexSql(index));

    TriggerInputs trigger;
    trigger.name = name(3);
    trigger.eventIndex = pick(2) % 4;
    trigger.target = name(0);
    const char* timings[] = {"", "BEFORE", "AFTER"};
    trigger.timing = timings[pick(3) % 3];
    for (const TableRow& row : table.rows)
        trigger.columns.push_back(row[kColName]);
    if (trigger.eventIndex == kTriggerUpdateOf && trigger.columns.empty())
        trigger.eventIndex = 2;
    trigger.action = (pick(4) & 1) ? "FOR EACH ROW" : "";
    if (pick(4) & 2) {
        trigger.condition = "WHEN";
        trigger.expression = "1";
    }
    trigger.body = "BEGIN\nSELECT 1;\nEND ";
    if (fresh(trigger.name))
        MustPrepare(MakeTriggerSql(trigger));

    ViewInputs view;
    view.name = name(4);
    view.ifNotExists = pick(5) & 1;
    view.selectText = "SELECT * FROM " + QuoteName(name(0));
    if (fresh(view.name))
        MustPrepare(MakeViewSql(view));
    Exec("DROP TABLE " + QuoteName(name(0)));
    return 0;
}
