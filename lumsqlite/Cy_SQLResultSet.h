// Cy_SQLResultSet: the cursor over the rows of a running query. Next()
// steps it; ApplyToDataset copies the rows into a dataset, making the
// columns they need. It owns the prepared statement and finalises it when
// it ends or is destroyed.
#pragma once

#include "lumsqlite/Cy_SQLConnection.h"

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>
#include <vector>

struct sqlite3_stmt;
class Cy_NormalDataset;

class Cy_SQLResultSet : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_SQLResultSet() = default;
    ~Cy_SQLResultSet() override;
    const char* GetTypeName() const override;

    // Takes over statement; connection receives its errors.
    void Attach(sqlite3_stmt* statement, Cy_SQLConnection* connection);
    // Steps to the next row: true on a row; false at the end or on an
    // error (errorcode then holds SQLite's result, else 0; -1 for a set
    // that was never attached).
    bool Next();
    int GetColumnCount() const;
    const Cy_XString& GetColumnName(int column) const { return m_columnNames[column]; }
    // The current row's value: INTEGER a number (32 bits when it fits, else
    // a double), FLOAT a double, TEXT a text, BLOB bytes, NULL a null.
    Cy_Variant GetValue(int column) const;
    int32_t GetErrorCode() const { return m_errorCode; }

    // Copies rows into dataset, counted from the cursor: row 1 is the row
    // Next() stands on, else the next one. From row start, count rows (-1
    // all that are left), so that "while (Next()) ApplyToDataset(d, 1, -1)"
    // copies every row. Columns the dataset lacks are added with the type
    // of the first non-NULL value: INTEGER as INT, FLOAT as FLOAT, TEXT and
    // NULL as STRING, BLOB as BLOB. The rows are read in full first, so a
    // failing step leaves the dataset untouched. The rows added, or a
    // negative code. Holds the connection's lock while it reads.
    int32_t ApplyToDataset(Cy_NormalDataset& dataset, int start, int count);

    // Script surface. "columnnames": the column names as a text array.
    // next(): true while a row was stepped to. applyToDataset(dataset[,
    // "append"]): the current row appended (ApplyToDataset(dataset, 1, 1));
    // before the first next() or after the last the columns only. False,
    // with nothing changed, when the dataset already has columns and lacks
    // one of the result's.
    int32_t get_columnnames(Cy_Variant& out) const;
    int32_t method_next(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_applyToDataset(const Cy_Variant* args, int argc, Cy_Variant& result);

private:
    void Finish();
    // Adds the columns the dataset lacks, as text (no row has been read to
    // type them by); false when the dataset has columns of its own and not
    // all of the result's.
    bool MakeColumns(Cy_NormalDataset& dataset) const;

    sqlite3_stmt* m_statement = nullptr;
    Cy_ObjectPtrT<Cy_SQLConnection> m_connection;
    std::vector<Cy_XString> m_columnNames;
    int32_t m_errorCode = 0;
    // Whether Next() stands on a row not copied yet.
    bool m_onRow = false;
    // Whether Next() has come to the end (or to an error).
    bool m_ended = false;
};
