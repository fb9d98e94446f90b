// CQDDbRunner: the database view's window-free half. It is the one place
// where the database tools run SQL: it opens the connection, makes a
// statement of the connection's family, runs one text, reads a query's
// rows into a dataset for the record grid, re-queries a table under its
// key alias, drops schema objects and fills the schema tree.
//
// ExecuteSQL(connection, sql, isQuery, table, editable):
//   1. null connection or empty text: -1.
//   2. the statement by family (SQLStatement with "sqlconnection",
//      LiteDBStatement with "ldbconnection"); any other connection: -1.
//   3. EnsureConnected; the statement's connection and "query" set, the
//      values bound as parameters.
//   4. a query's rows go to ShowResult, unless the statement's first
//      keyword is CREATE (its grid is emptied); an update's false answer
//      is a failure.
//   5. the statement is released; the connection stays open.
// Failures are reported through DbReport::ReportError, module
// ".\DatabaseView", with the step numbers below.
#pragma once

#include "lumide/database/model/CQDDbReport.h"
#include "lumide/database/model/RecordGridStatements.h"

#include "lumbase/object/Cy_Object.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace lumide::database {

// The failing steps a report names.
enum DbStep : int {
    kStepOpenCall = 1,
    kStepOpenFalse = 2,
    kStepQueryCall = 3,
    kStepQueryNoRows = 4,
    kStepUpdateCall = 5,
    kStepUpdateFalse = 6,
    kStepApplyRows = 7,
    kStepNextRow = 8,
};

// Schema tree item types.
enum DbItemType : int {
    kItemDatabase = 20,
    kItemTables = 76,
    kItemTable = 77,
    kItemField = 78,
    kItemKeyField = 79,
    kItemIndexes = 80,
    kItemIndex = 81,
    kItemTriggers = 82,
    kItemTrigger = 83,
    kItemViews = 84,
    kItemView = 85,
};

struct DbTreeItem {
    int type = 0;
    std::string text;
    std::vector<DbTreeItem> children;

    // The child of that type (and text, compared without case, when given),
    // made at the end when missing.
    DbTreeItem& FindOrAdd(int childType, const std::string& childText);
    const DbTreeItem* Find(int childType) const;
};

class CQDDbRunner;

// Steps a result set to its end (a CREATE ... AS SELECT runs as it is
// stepped); 0, or -1 after reporting a failing step for module.
int StepToEnd(CQDDbRunner& runner, const Cy_Object* errors, Cy_Object* rows, const char* module);

// Opens connection when it is not connected: 0, or -1 after reporting a
// failed call or a false answer for module.
int OpenIfClosed(DbOutput& output, Cy_Object* connection, const char* module);
// Where a statement's failure is read: the wrapper's statement keeps its
// own record; the device's statement none, its connection SQLite's.
const Cy_Object* ErrorRecordOf(const Cy_Object* statement, const Cy_Object* connection);

class CQDDbRunner {
public:
    explicit CQDDbRunner(DbOutput& output) : m_output(output) {}

    // The connection of the tree's root (null with an empty tree).
    Cy_Object* GetConnection() const { return m_connection.Get(); }
    DbOutput& Output() { return m_output; }

    // 0 when connected or opened, -1 after reporting the failure.
    int EnsureConnected(Cy_Object* connection);
    int ExecuteSQL(Cy_Object* connection, const std::string& sql, bool isQuery, const std::string& table,
                   bool editable, const std::vector<std::pair<std::string, Cy_Variant>>* parameters = nullptr);

    // Closes the database shown and rebuilds the tree from connection
    // (named name in the tree and the titles).
    void OpenDatabase(Cy_Object* connection, const std::string& name);
    // The tree: empty (type 0) when no database is shown.
    const DbTreeItem& Tree() const { return m_tree; }

    // Edit Data: the table's columns and rowid, editable; a view's
    // columns, read-only.
    int EditTable(const std::string& table);
    int ShowView(const std::string& view);
    // Drops the object of a tree item type (77, 81, 83, 85) after the
    // question; the tree is reloaded after any drop run, failed or not.
    int Drop(int type, const std::string& name, const std::function<bool(const std::string&)>& confirm);

    // A builder's execute button: the statement run on the tree's
    // connection; on success the tree is read again and "Command has been
    // completed." printed. 0 when run, -1 when refused or failed (the
    // warning, if any, is the caller's to show); an empty statement runs
    // nothing and says nothing.
    int ExecuteBuilt(const std::string& sql, bool isQuery);

    GridContent& Grid() { return m_grid; }
    // The title line, "[table] - database" after a result.
    const std::string& Title() const { return m_title; }
    // The panel shown last: 4 once a result showed.
    int CurrentPanel() const { return m_panel; }

private:
    int ShowResult(Cy_Object* statement, Cy_Object* rows, const std::string& table, bool created, bool editable);
    // A table whose rowid is its INTEGER PRIMARY KEY column: its rows again,
    // with that column once more as rowid.
    int RequeryWithKeyAlias(const std::string& table);
    void FillGroup(DbTreeItem& root, const char* list, int groupType, const char* groupText, int itemType);
    void FillChildren(DbTreeItem& item, const Cy_Object& object);
    void Report(const Cy_Object* object, int step, int32_t code, const Cy_Variant* result);

    DbOutput& m_output;
    Cy_ObjectPtr m_connection;
    std::string m_databaseName;
    DbTreeItem m_tree;
    GridContent m_grid;
    std::string m_title;
    int m_panel = -1;
    // Whether the query running is a key-alias re-query already.
    bool m_requerying = false;
};

}  // namespace lumide::database
