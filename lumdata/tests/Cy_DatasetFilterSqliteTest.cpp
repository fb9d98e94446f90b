// The filter and the aggregates against SQLite: the same random rows in a
// dataset and in a table, the filter as the WHERE clause; the rows left and
// SUM, COUNT, MIN, MAX and AVG must agree.
#include "lumdata/Cy_Dataset.h"

#include "Cy_DatasetTestUtil.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <random>
#include <string>
#include <vector>

namespace {

// sqlite3_close refuses to close while a statement is open, so a statement prepared on this
// connection must be finalized before the object goes out of scope.
class SqliteDb {
public:
    // An in-memory database belongs to its connection, so the table can be reached only through
    // this one handle.
    SqliteDb() { sqlite3_open(":memory:", &m_db); }
    ~SqliteDb() { sqlite3_close(m_db); }
    sqlite3* Get() const { return m_db; }
    // A failed ASSERT_EQ leaves Exec, not the test that called it, and the macro needs a function
    // that returns void.
    void Exec(const char* sql) { ASSERT_EQ(sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; }

private:
    sqlite3* m_db = nullptr;
};

// One row of a query's answer, column by column.
struct Answer {
    std::vector<int> types;
    std::vector<double> numbers;
    std::vector<std::string> texts;
};

// One step is enough here: aggregates without GROUP BY give exactly one row. If preparing fails or
// no row comes, the vectors stay empty, so check their size before indexing.
Answer Query(sqlite3* db, const std::string& sql)
{
    Answer answer;
    sqlite3_stmt* statement = nullptr;
    // ASSERT_EQ cannot be used in a function that returns a value, hence EXPECT_EQ and the
    // separate null check.
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
    if (!statement)
        return answer;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            // The type has to be read first, because sqlite3_column_text may convert the value and
            // the type is undefined after that.
            answer.types.push_back(sqlite3_column_type(statement, i));
            answer.numbers.push_back(sqlite3_column_double(statement, i));
            const unsigned char* text = sqlite3_column_text(statement, i);
            // SQL NULL comes back as a null pointer and is stored as "". The text is copied
            // because SQLite's buffer does not outlive the statement.
            answer.texts.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
    }
    sqlite3_finalize(statement);
    return answer;
}

TEST(DatasetFilterAgainstSqlite, RowsAndAggregatesMatchWhere)
{
    constexpr int kRows = 100000;
    Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset());
    ds->AddColumn(Cy_XString("a"), CY_COLTYPE_INT, 4, 0);
    ds->AddColumn(Cy_XString("b"), CY_COLTYPE_FLOAT, 8, 0);
    ds->AddColumn(Cy_XString("c"), CY_COLTYPE_STRING, 10, 0);
    SqliteDb db;
    db.Exec("CREATE TABLE t(a INTEGER, b REAL, c TEXT)");
    db.Exec("BEGIN");
    sqlite3_stmt* insert = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db.Get(), "INSERT INTO t VALUES(?,?,?)", -1, &insert, nullptr), SQLITE_OK);

    // Quarters keep every double sum exact, so the sums compare exactly.
    std::mt19937 random(20261217);
    // The bounds keep SUM(a) inside int32_t: 100000 rows of at most 1000 give at most 100000000.
    std::uniform_int_distribution<int> intValue(-1000, 1000);
    std::uniform_int_distribution<int> quarter(-4000, 4000);
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<int> key(0, 9);
    Cy_RecordsetObject* records = ds->GetRecordset().WritableRecordset();
    for (int i = 0; i < kRows; ++i) {
        const int raw = lumtest::AddRawRow(*ds);
        // SQLite numbers the rows of a fresh table 1, 2, 3, so raw index i pairs with rowid i + 1.
        // The row comparison below depends on this.
        ASSERT_EQ(raw, i);
        const int a = intValue(random);
        records->SetColumnValue(raw, 0, Cy_Variant(int32_t(a)));
        // A statement must be reset before it is bound again. Reset keeps the old bindings, but
        // all three parameters are bound anew in each round.
        sqlite3_reset(insert);
        sqlite3_bind_int(insert, 1, a);
        if (percent(random) < 10) {
            Cy_Variant null;
            null.SetNULL();
            records->SetColumnValue(raw, 1, null);
            sqlite3_bind_null(insert, 2);
        } else {
            const double b = quarter(random) * 0.25;
            records->SetColumnValue(raw, 1, Cy_Variant(b));
            sqlite3_bind_double(insert, 2, b);
        }
        // Here the dataset cell is simply left unset while the table gets NULL; neither may match
        // c == 'k3'.
        if (percent(random) < 5) {
            sqlite3_bind_null(insert, 3);
        } else {
            const std::string c = "k" + std::to_string(key(random));
            records->SetColumnValue(raw, 2, Cy_Variant(Cy_XString(c.c_str())));
            // SQLITE_TRANSIENT makes SQLite copy the text, since c is destroyed before
            // sqlite3_step runs.
            sqlite3_bind_text(insert, 3, c.c_str(), -1, SQLITE_TRANSIENT);
        }
        ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE);
    }
    sqlite3_finalize(insert);
    db.Exec("COMMIT");

    // && binds tighter than ||. So a = 101 stays (101 % 3 is 2), while a = 102 stays only if c is
    // k3.
    ds->SetCurrentFilterStr(Cy_XString("a > 100 && a % 3 != 0 || c == 'k3'"));
    ASSERT_EQ(ds->ReFilter(0), 0);
    const std::string where = " FROM t WHERE (a > 100 AND a % 3 != 0) OR c = 'k3'";

    // The same rows, in stored order.
    {
        sqlite3_stmt* rows = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db.Get(), ("SELECT rowid" + where + " ORDER BY rowid").c_str(), -1, &rows,
                                     nullptr),
                  SQLITE_OK);
        int visible = 0;
        while (sqlite3_step(rows) == SQLITE_ROW) {
            // Stops the loop before GetRawIndex is asked for a row past the end.
            ASSERT_LT(visible, ds->GetRowCount());
            ASSERT_EQ(ds->GetRawIndex(visible), sqlite3_column_int(rows, 0) - 1) << visible;
            ++visible;
        }
        sqlite3_finalize(rows);
        // The loop notices rows the dataset lacks; this notices rows it shows in excess.
        EXPECT_EQ(visible, ds->GetRowCount());
    }

    // The order of the select list fixes the indexes used below: numbers[0] is SUM(a), texts[9] is
    // MAX(c), numbers[10] the expression.
    const Answer expected =
        Query(db.Get(), "SELECT SUM(a), COUNT(a), MIN(a), MAX(a), SUM(b), COUNT(b), MIN(b), MAX(b), AVG(b), "
                        "MAX(c), SUM(a * 2 + 1)" +
                            where);
    ASSERT_EQ(expected.numbers.size(), 11u);
    Cy_Variant out;
    ds->GetSum(0, 0, -1, out);
    EXPECT_EQ(out.GetTag(), CY_VT_INT32);
    EXPECT_EQ(out.GetInt32Raw(), int32_t(expected.numbers[0]));
    EXPECT_EQ(ds->GetCount(0, 0, -1), int(expected.numbers[1]));
    ds->GetMin(0, 0, -1, out);
    EXPECT_EQ(out.GetInt32Raw(), int32_t(expected.numbers[2]));
    ds->GetMax(0, 0, -1, out);
    EXPECT_EQ(out.GetInt32Raw(), int32_t(expected.numbers[3]));
    ds->GetSum(1, 0, -1, out);
    EXPECT_EQ(out.GetDoubleRaw(), expected.numbers[4]);
    EXPECT_EQ(ds->GetCount(1, 0, -1), int(expected.numbers[5]));
    ds->GetMin(1, 0, -1, out);
    EXPECT_EQ(out.GetDoubleRaw(), expected.numbers[6]);
    ds->GetMax(1, 0, -1, out);
    EXPECT_EQ(out.GetDoubleRaw(), expected.numbers[7]);
    ds->GetAvg(1, 0, -1, out);
    // The sum is exact but the quotient need not be, so this comparison allows a few units in the
    // last place.
    EXPECT_DOUBLE_EQ(out.GetDoubleRaw(), expected.numbers[8]);
    ds->GetMax(2, 0, -1, out);
    EXPECT_EQ(std::string(out.ToString().GetString()), expected.texts[9]);
    out = Cy_Variant();
    ds->GetExprSum(Cy_XString("a * 2 + 1"), 0, -1, out);
    // For a = 101 and 103 the expression gives 203 + 207 = 410.
    EXPECT_EQ(out.ToDouble(), expected.numbers[10]);

    // The stored-row forms see every row.
    const Answer all = Query(db.Get(), "SELECT SUM(a), COUNT(b) FROM t");
    // The filter is still set, so a form that honoured it would miss the totals of the unfiltered
    // table.
    ds->GetSumNF(0, 0, -1, out, -1);
    EXPECT_EQ(out.GetInt32Raw(), int32_t(all.numbers[0]));
    EXPECT_EQ(ds->GetCountNF(1, -1), int(all.numbers[1]));
}

}  // namespace
