// The cursor over the rows of one running query, used only inside the
// statement's query: the column names read once, the current row's
// column types and values, and the result of the last step.
#pragma once

#include "lumv8base/core/Cy_Object.h"
#include "lumv8base/text/Cy_XStrArray.h"
#include "lumv8base/text/Cy_XString.h"

#include <cstdint>

struct sqlite3_stmt;

namespace lumrt {

class Cy_SQLResultSet : public Cy_Object {
public:
    enum ColumnType : int32_t { kText = 1, kInteger = 2, kFloat = 3, kBlob = 8 };

    // One column of the current row. Integers keep all 64 bits; text and
    // blob bytes belong to SQLite until the next step.
    struct dsColumnValue {
        int32_t type = kText;
        int32_t length = 0;
        union {
            int64_t integer;
            double number;
            const void* bytes;
        };
        dsColumnValue() : integer(0) {}
    };

    // Takes the prepared statement (the caller keeps it until the set is
    // gone); the column count and names are read once.
    void Attach(sqlite3_stmt* statement);
    // Steps: out 1 on a row, else 0 with the step's result kept as
    // errorcode (-1 without a statement); 0.
    int method_next(int& out);

    int get_columncount();
    int GetResultSetColumnName(int i, Cy_XString& name);
    int GetResultSetColumnType(int i, int& type);
    int GetResultSetColumnValue(int i, dsColumnValue& value);
    const Cy_XStrArray& get_columnnames() const { return m_columnnames; }
    int get_errorcode() const { return m_errorcode; }
    const Cy_XString& get_errormsg() const { return m_errormsg; }

private:
    Cy_XStrArray m_columnnames;
    sqlite3_stmt* m_statement = nullptr;
    int m_columncount = 0;
    int m_errorcode = 0;
    Cy_XString m_errormsg;
};

}  // namespace lumrt
