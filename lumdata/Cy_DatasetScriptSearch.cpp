// Script methods of a dataset that search rows and aggregate over them:
// findRow, lookup, the aggregates, the case aggregates, the aggregates over
// all stored rows, and the column set of a group.
//
// Ranges are [start, end) of visible rows (stored rows for the NF forms).
// A first argument that names a column aggregates the column; any other
// text is an expression evaluated per row. Expression failures leave no
// error pending: the script goes on with the neutral result.
#include "lumdata/Cy_Dataset.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/error/Cy_LastError.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumbase/value/Cy_VariantOps.h"
#include "lumdata/Cy_ExprDataset.h"

#include <limits>

namespace {

constexpr int32_t kMissingColumn = 0x00010013;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

void ClearLastError()
{
    CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
}

int32_t MissingColumn(Cy_Variant& result, const Cy_Variant& column)
{
    return CyReturnErrorInfo(result, kMissingColumn, Cy_Variant(column.ToString()));
}

// An optional integer argument.
int IntArg(const Cy_Variant* args, int argc, int index, int fallback)
{
    return index < argc ? args[index].ToInt32() : fallback;
}

// A compiled expression; null (the error cleared) when it does not compile.
Cy_ObjectPtrT<Cy_ScriptModule> CompileExpr(const Cy_XString& text)
{
    Cy_ObjectPtrT<Cy_ScriptModule> module(new Cy_ScriptModule());
    if (!module || module->SetScriptInfo(Cy_XString(), text.GetString(), text.GetLength(), 0, 0) != 0 ||
        module->ParseScript(nullptr) != 0) {
        ClearLastError();
        return Cy_ObjectPtrT<Cy_ScriptModule>();
    }
    return module;
}

bool IsNumericColumnType(int type)
{
    return type == CY_COLTYPE_INT || type == CY_COLTYPE_FLOAT || type == CY_COLTYPE_BIGDECIMAL;
}

bool IsNumberValue(const Cy_Variant& value)
{
    const int tag = value.Deref().GetTag();
    return tag == CY_VT_INT32 || tag == CY_VT_DOUBLE || tag == CY_VT_DECIMAL;
}

// Neither EMPTY nor NULL nor the empty text.
bool HasValue(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    return !v.IsEmptyOrNull() && !(v.GetTag() == CY_VT_STRING && v.GetStringRaw().IsEmpty());
}

}  // namespace

// --- aggregates over visible rows ----------------------------------------------------------------

namespace {

using ColumnAggregate = int (Cy_Dataset::*)(int, int, int, Cy_Variant&, int) const;
using ExprAggregate = int (Cy_Dataset::*)(const Cy_XString&, int, int, Cy_Variant&, int) const;

// The aggregate over [start, end) (arguments 1 and 2) of the column the
// first argument names or, when it names none, of it as an expression.
void Aggregate(const Cy_Dataset& ds, const Cy_Variant* args, int argc, int defaultEnd, ColumnAggregate ofColumn,
               int columnPivot, ExprAggregate ofExpr, int exprPivot, Cy_Variant& result)
{
    const int start = IntArg(args, argc, 1, 0);
    const int end = IntArg(args, argc, 2, defaultEnd);
    const int col = ds.ColumnArgument(args[0]);
    if (col >= 0)
        (ds.*ofColumn)(col, start, end, result, columnPivot);
    else
        (ds.*ofExpr)(args[0].ToString(), start, end, result, exprPivot);
}

}  // namespace

int32_t Cy_Dataset::method_getSum(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1) {
        result = 0.0;
        return 0;
    }
    const int pivot = IntArg(args, argc, 3, -1);
    Aggregate(*this, args, argc, GetRowCount(), &Cy_Dataset::GetSum, pivot, &Cy_Dataset::GetExprSum, pivot, result);
    return 0;
}

int32_t Cy_Dataset::method_getMin(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc >= 1)
        Aggregate(*this, args, argc, GetRowCount(), &Cy_Dataset::GetMin, -1, &Cy_Dataset::GetExprMin, -1, result);
    return 0;
}

int32_t Cy_Dataset::method_getMax(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc >= 1)
        Aggregate(*this, args, argc, GetRowCount(), &Cy_Dataset::GetMax, IntArg(args, argc, 3, -1),
                  &Cy_Dataset::GetExprMax, -1, result);
    return 0;
}

int32_t Cy_Dataset::method_getAvg(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1) {
        result = kInfinity;
        return 0;
    }
    Aggregate(*this, args, argc, GetRowCount(), &Cy_Dataset::GetAvg, IntArg(args, argc, 3, -1),
              &Cy_Dataset::GetExprAvg, -1, result);
    return 0;
}

// --- aggregates over stored rows -----------------------------------------------------------------

int32_t Cy_Dataset::method_getCountNF(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    int col = -1;
    if (argc >= 1) {
        col = ColumnArgument(args[0]);
        if (col < 0) {
            result = int32_t(0);
            return MissingColumn(result, args[0]);
        }
    }
    result = int32_t(GetCountNF(col, -1));
    return 0;
}

int32_t Cy_Dataset::method_getSumNF(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1) {
        result = 0.0;
        return 0;
    }
    Aggregate(*this, args, argc, -1, &Cy_Dataset::GetSumNF, -1, &Cy_Dataset::GetExprSumNF, -1, result);
    return 0;
}

int32_t Cy_Dataset::method_getMinNF(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc >= 1)
        Aggregate(*this, args, argc, -1, &Cy_Dataset::GetMinNF, -1, &Cy_Dataset::GetExprMinNF, -1, result);
    return 0;
}

int32_t Cy_Dataset::method_getMaxNF(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc >= 1)
        Aggregate(*this, args, argc, -1, &Cy_Dataset::GetMaxNF, -1, &Cy_Dataset::GetExprMaxNF, -1, result);
    return 0;
}

int32_t Cy_Dataset::method_getAvgNF(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1) {
        result = kInfinity;
        return 0;
    }
    Aggregate(*this, args, argc, -1, &Cy_Dataset::GetAvgNF, -1, &Cy_Dataset::GetExprAvgNF, -1, result);
    return 0;
}

// --- searches ------------------------------------------------------------------------------------

namespace {

using RowLookup = int (Cy_Dataset::*)(int, const Cy_XString&, int, int, int) const;

// findRow and findRowAs: column, value, start, end, pivot.
int32_t FindRow(const Cy_Dataset& ds, const Cy_Variant* args, int argc, RowLookup lookup, Cy_Variant& result)
{
    result = int32_t(-1);
    if (argc < 2 || argc > 5)
        return 0;
    const int col = ds.ColumnArgument(args[0]);
    if (col < 0)
        return MissingColumn(result, args[0]);
    result = int32_t((ds.*lookup)(col, args[1].ToString(), IntArg(args, argc, 2, 0),
                                  IntArg(args, argc, 3, ds.GetRowCount()), IntArg(args, argc, 4, -1)));
    return 0;
}

}  // namespace

int32_t Cy_Dataset::method_findRow(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return FindRow(*this, args, argc, &Cy_Dataset::LookupDataRow, result);
}

int32_t Cy_Dataset::method_findRowAs(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return FindRow(*this, args, argc, &Cy_Dataset::LookupDataRowAs, result);
}

int32_t Cy_Dataset::method_findRowExpr(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result = int32_t(-1);
    if (argc < 1 || argc > 4)
        return 0;
    result = int32_t(LookupExprRow(args[0].ToString(), IntArg(args, argc, 1, 0), IntArg(args, argc, 2, GetRowCount()),
                                   IntArg(args, argc, 3, -1)));
    return 0;
}

namespace {

// What lookup delivers for a found row: the cell of an output column, or
// the value of an output expression (nothing for an empty text or a failed
// expression).
void LookupOutput(const Cy_Dataset& ds, int row, const Cy_Variant& output, int pivot, const Cy_Object* thisObject,
                  Cy_Variant& result)
{
    const int col = ds.ColumnArgument(output);
    if (col >= 0) {
        ds.GetColumn(row, col, result, pivot);
        return;
    }
    const Cy_XString text = output.ToString();
    if (text.IsEmpty())
        return;
    Cy_Variant value;
    if (ds.GetExprValue(text, row, value, pivot, thisObject, nullptr) == 0)
        result = value;
    else
        ClearLastError();
}

// lookup and lookupAs: column, value, output, pivot.
void Lookup(const Cy_Dataset& ds, const Cy_Variant* args, int argc, RowLookup lookup, Cy_Variant& result)
{
    if (argc != 3 && argc != 4)
        return;
    const int col = ds.ColumnArgument(args[0]);
    if (col < 0)
        return;
    const int pivot = IntArg(args, argc, 3, -1);
    const int row = (ds.*lookup)(col, args[1].ToString(), 0, ds.GetRowCount(), pivot);
    if (row >= 0)
        LookupOutput(ds, row, args[2], pivot, &ds, result);
}

}  // namespace

int32_t Cy_Dataset::method_lookup(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    Lookup(*this, args, argc, &Cy_Dataset::LookupDataRow, result);
    return 0;
}

int32_t Cy_Dataset::method_lookupAs(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    Lookup(*this, args, argc, &Cy_Dataset::LookupDataRowAs, result);
    return 0;
}

int32_t Cy_Dataset::method_lookupExpr(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 2 && argc != 3)
        return 0;
    const int pivot = IntArg(args, argc, 2, -1);
    const int row = LookupExprRow(args[0].ToString(), 0, GetRowCount(), pivot);
    if (row >= 0)
        LookupOutput(*this, row, args[1], pivot, nullptr, result);
    return 0;
}

int32_t Cy_Dataset::method_getColumnSet(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 2)
        return 0;
    const int row = args[0].ToInt32();
    const int col = ColumnArgument(args[1]);
    if (row < 0 || row >= GetRowCount() || col < 0)
        return 0;
    GetColumnSet(row, col, result, IntArg(args, argc, 2, -1));
    return 0;
}

// --- case aggregates -----------------------------------------------------------------------------

namespace {

// One pass of a case aggregate: the condition and the value (a column or
// an expression) over the data rows of a range; subtotal rows take no part.
class CaseScan {
public:
    // Without a value (the count) the range starts at the second argument
    // and there is no pivot.
    CaseScan(const Cy_Dataset& ds, const Cy_Variant* args, int argc, bool withValue)
        : m_ds(ds), m_withValue(withValue), m_first(withValue ? 2 : 1)
    {
        if (argc < m_first)
            return;
        m_start = IntArg(args, argc, m_first, 0);
        if (m_start < 0)
            m_start = 0;
        const int rows = ds.GetRowCount();
        m_end = IntArg(args, argc, m_first + 1, rows);
        if (m_end < 0 || m_end > rows)
            m_end = rows;
        if (withValue)
            m_pivot = IntArg(args, argc, m_first + 2, -1);
        m_usable = m_start < m_end;
        m_condition = args[0].ToString();
        if (withValue) {
            m_valueCol = ds.ColumnArgument(args[1]);
            if (m_valueCol < 0)
                m_valueText = args[1].ToString();
        }
    }

    // Whether the arguments and the range let the scan run at all.
    bool Usable() const { return m_usable; }
    int ValueColumn() const { return m_valueCol; }
    const Cy_XString& ValueText() const { return m_valueText; }

    // Compiles the condition (and a value expression); false, the error
    // cleared, when either does not compile.
    bool Compile()
    {
        m_conditionModule = CompileExpr(m_condition);
        if (!m_conditionModule)
            return false;
        if (m_valueCol < 0 && !m_valueText.IsEmpty()) {
            m_valueModule = CompileExpr(m_valueText);
            if (!m_valueModule)
                return false;
        }
        m_context = new Cy_ExprDataset(&m_ds, -1, -1, -1, nullptr, 1);
        if (m_context)
            m_context->SetParentObject(m_ds.GetParentObject());
        return m_context;
    }

    // Calls take(row) for each selected row; take answers false to fail the
    // scan. The condition's code when it stopped the scan (negative: failed,
    // the error cleared), -1 when take failed, else 0.
    template <class TAKE>
    int32_t Run(TAKE take)
    {
        for (int row = m_start; row < m_end; ++row) {
            if (m_ds.GetRowLevel(row) != 0)
                continue;
            m_context->SetCurRow(m_ds.GetRowPosition());
            Cy_Variant selected;
            const int32_t code = m_ds.GetExprValue(m_conditionModule.Get(), m_context.Get(), row, selected, -1,
                                                   nullptr, nullptr);
            if (code < 0) {
                ClearLastError();
                return code;
            }
            // A positive answer (a warning, a stop) passes over the row; the
            // count ends there.
            if (code > 0) {
                if (!m_withValue)
                    return code;
                continue;
            }
            if (selected.ToBoolean() && !take(row))
                return -1;
        }
        return 0;
    }

    // The value of a selected row: the cell or the expression's result; a
    // failed read or expression gives false (the error cleared).
    bool Value(int row, Cy_Variant& value)
    {
        if (m_valueCol >= 0)
            return m_ds.GetColumn(row, m_valueCol, value, m_pivot) != 0;
        if (!m_valueModule)
            return false;
        if (m_ds.GetExprValue(m_valueModule.Get(), m_context.Get(), row, value, -1, nullptr, nullptr) != 0) {
            ClearLastError();
            return false;
        }
        return true;
    }

private:
    const Cy_Dataset& m_ds;
    bool m_withValue;
    int m_first;
    int m_start = 0;
    int m_end = 0;
    int m_pivot = -1;
    bool m_usable = false;
    Cy_XString m_condition;
    int m_valueCol = -1;
    Cy_XString m_valueText;
    Cy_ObjectPtrT<Cy_ScriptModule> m_conditionModule;
    Cy_ObjectPtrT<Cy_ScriptModule> m_valueModule;
    Cy_ObjectPtrT<Cy_ExprDataset> m_context;
};

// Sum and count of the numeric values of the selected rows; false when the
// scan failed or a value column is not numeric or not readable.
bool CaseSum(const Cy_Dataset& ds, const Cy_Variant* args, int argc, double& sum, int& selected, int& summed)
{
    sum = 0;
    selected = 0;
    summed = 0;
    CaseScan scan(ds, args, argc, true);
    if (!scan.Usable())
        return false;
    if (scan.ValueColumn() >= 0 && !IsNumericColumnType(ds.GetColType(scan.ValueColumn())))
        return false;
    if (!scan.Compile())
        return false;
    const bool column = scan.ValueColumn() >= 0;
    const int32_t code = scan.Run([&](int row) {
        ++selected;
        Cy_Variant value;
        if (!scan.Value(row, value))
            return false;
        if (!column && !IsNumberValue(value))
            return true;
        if (HasValue(value)) {
            sum += value.ToDouble();
            ++summed;
        }
        return true;
    });
    return code >= 0;
}

// The extreme of the selected values by op (CY_OP_LE keeps the smallest,
// CY_OP_GE the greatest); result EMPTY when a read or expression failed.
void CaseExtreme(const Cy_Dataset& ds, const Cy_Variant* args, int argc, int16_t keepOp, Cy_Variant& result)
{
    CaseScan scan(ds, args, argc, true);
    if (!scan.Usable())
        return;
    result = Cy_Variant();
    if (scan.ValueColumn() < 0 && scan.ValueText().IsEmpty())
        return;
    if (!scan.Compile())
        return;
    Cy_Variant best;
    bool any = false;
    const int32_t code = scan.Run([&](int row) {
        Cy_Variant value;
        if (!scan.Value(row, value))
            return false;
        if (!any || !Var_Cmp(best, value, keepOp)) {
            best = value;
            any = true;
        }
        return true;
    });
    if (code >= 0 && any)
        result = best;
}

}  // namespace

int32_t Cy_Dataset::method_getCaseCount(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    int count = 0;
    CaseScan scan(*this, args, argc, false);
    if (scan.Usable() && scan.Compile())
        scan.Run([&](int) {
            ++count;
            return true;
        });
    result = int32_t(count);
    return 0;
}

int32_t Cy_Dataset::method_getCaseSum(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    double sum = 0;
    int selected = 0;
    int summed = 0;
    result = CaseSum(*this, args, argc, sum, selected, summed) ? sum : 0.0;
    return 0;
}

int32_t Cy_Dataset::method_getCaseMin(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    CaseExtreme(*this, args, argc, CY_OP_LE, result);
    return 0;
}

int32_t Cy_Dataset::method_getCaseMax(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    CaseExtreme(*this, args, argc, CY_OP_GE, result);
    return 0;
}

int32_t Cy_Dataset::method_getCaseAvg(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    double sum = 0;
    int selected = 0;
    int summed = 0;
    const bool ok = CaseSum(*this, args, argc, sum, selected, summed);
    result = ok && summed > 0 && selected > 0 ? sum / selected : kInfinity;
    return 0;
}
