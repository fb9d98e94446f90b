// Expressions over the rows of a dataset: evaluating one expression for one
// row, the expression aggregates (over visible and over stored rows), and
// the two searches by expression. Every row loop compiles its text once and
// runs it on one context whose row moves (ExprRowLoop); nothing but the
// filter keeps a compiled text beyond the call.
#include "Cy_DatasetExpr_p.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/error/Cy_LastError.h"
#include "lumbase/ScriptLib/Cy_ScriptDebugContext.h"
#include "lumbase/ScriptLib/Cy_ScriptOperators.h"
#include "lumbase/value/Cy_Decimal.h"

#include <cmath>
#include <limits>
#include <strings.h>

namespace lumdata {

// Compiles expression text into a script module and evaluates it for one row or for a range of
// rows. ExprRowLoop holds the module, one movable context and, where it can be built, a row
// program that is tried before the script interpreter; Compile must succeed before the Run that
// takes just a row. The aggregates share ExprAggregateOf, which adds or compares row results by
// their type tags, and the two searches stop at the first matching row. Ranges are half open: the
// end row is not visited.
Cy_ObjectPtrT<Cy_ScriptModule> NewExprModule(const Cy_XString& text)
{
    Cy_ObjectPtrT<Cy_ScriptModule> module(new Cy_ScriptModule());
    if (module)
        module->SetScriptInfo(Cy_XString(), text.GetString(), text.GetLength(), 0, 0);
    return module;
}

// The context starts on no row (-1), and Run places it before the interpreter is used. A
// visibleIndex of 1 means row numbers in visible order, 0 means stored positions.
ExprRowLoop::ExprRowLoop(const Cy_Dataset& dataset, int pivot, int visibleIndex)
    : m_dataset(dataset),
      m_pivot(pivot),
      m_visibleIndex(visibleIndex),
      m_context(new Cy_ExprDataset(&dataset, -1, -1, pivot, nullptr, visibleIndex))
{
    if (m_context)
        m_context->SetParentObject(dataset.GetParentObject());
}

int32_t ExprRowLoop::Compile(const Cy_XString& text)
{
    m_module = NewExprModule(text);
    if (!m_module)
        return CY_E_INTERNAL;
    const int32_t code = m_module->ParseScript(nullptr);
    // A module that failed to parse is let go, so a later Run returns CY_E_INTERNAL and does not
    // execute it.
    if (code != 0)
        m_module.Release();
    else
        PrepareProgram(*m_module);
    return code;
}

void ExprRowLoop::PrepareProgram(const Cy_ScriptModule& module)
{
    if (m_programModule == &module)
        return;
    // Remembered before the build is tried, so a module that cannot become a row program is not
    // attempted again for each row.
    m_programModule = &module;
    // The row program stays empty under a step budget, with a debug context or when Build
    // declines; rows then go through ExecuteScript. The cheap tests come first and spare the
    // build.
    if (CyScriptStepBudgeted() || Cy_ScriptDebugContext::GetDebugContext() || !m_program.Build(module, m_dataset))
        m_program = ExprRowProgram();
}

int32_t ExprRowLoop::Run(int row, Cy_Variant& value)
{
    if (!m_module)
        return CY_E_INTERNAL;
    return Run(*m_module, row, value);
}

int32_t ExprRowLoop::Run(Cy_ScriptModule& module, int row, Cy_Variant& value)
{
    // Cleared first so that a row that fails cannot pass on the result of the row before it.
    value = Cy_Variant();
    if (!m_context)
        return CY_E_INTERNAL;
    PrepareProgram(module);
    // A false from the row program is not an error: the same row is then evaluated by the
    // interpreter.
    if (m_program.IsReady() && m_program.Run(m_dataset, row, m_pivot, m_visibleIndex, value)) {
        // Clearing the last error once is enough while rows stay on this path. An interpreted row
        // may set it again, so that path resets the flag.
        if (!m_errorCleared) {
            CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
            m_errorCleared = true;
        }
        return 0;
    }
    m_context->SetRow(row);
    m_errorCleared = false;
    return module.ExecuteScript(m_context.Get(), nullptr, nullptr, nullptr, 0, value, CYEXPR_EXEC_NORMAL);
}

}  // namespace lumdata

using lumdata::ExprRowLoop;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

void ClearLastError()
{
    CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
}

// Group rows count among the visible rows; the stored variant below leaves them out.
bool IsCountedVisibleType(int type)
{
    return type == CY_ROWTYPE_NORMAL || type == CY_ROWTYPE_INSERT || type == CY_ROWTYPE_UPDATE ||
           type == CY_ROWTYPE_GROUP_KIND1 || type == CY_ROWTYPE_GROUP_KIND2;
}

bool IsCountedStoredType(int type)
{
    return type == CY_ROWTYPE_NORMAL || type == CY_ROWTYPE_INSERT || type == CY_ROWTYPE_UPDATE;
}

// --- the expression aggregates ------------------------------------------------------------

enum class ExprAggregate { Sum, Max, Min, Avg };

// The range tests rely on the numeric order of the tags, from boolean through int32 and double to
// decimal. A tag inserted between them would change how sums and comparisons promote.
bool TagIn(uint8_t tag, uint8_t low, uint8_t high)
{
    return tag >= low && tag <= high;
}

Cy_DecimalPtr DecimalCopy(const Cy_Variant& value)
{
    // ToDecimal may hand out the value's own decimal: the sum works on a
    // copy so that no cell changes under it.
    const Cy_DecimalPtr source = value.ToDecimal();
    Cy_DecimalPtr copy(source ? new Cy_Decimal(static_cast<const _CYDECIMAL&>(*source)) : new Cy_Decimal());
    return copy;
}

void StoreDecimal(Cy_Variant& out, const Cy_DecimalPtr& decimal)
{
    if (decimal)
        out.Set(decimal.Get());
    else
        out = 0.0;
}

// Adds r to acc as the sums promote; false when r does not count.
bool AddResult(Cy_Variant& acc, const Cy_Variant& r, bool skipNaN)
{
    const uint8_t rt = r.GetTag();
    // Booleans and texts are not added. For the results 2, true, "3" and 4 the sum is 6, and the
    // average divides by 2.
    if (!TagIn(rt, CY_VT_INT32, CY_VT_DECIMAL))
        return false;
    if (acc.IsEmptyOrNull()) {
        acc = r;
        return true;
    }
    const uint8_t at = acc.GetTag();
    // Two numbers of one kind, the sums' usual case, add as they lie.
    if (at == CY_VT_INT32 && rt == CY_VT_INT32) {
        // Added as unsigned because signed overflow is undefined in C++: 2147483647 plus 1 wraps
        // to -2147483648.
        acc = int32_t(uint32_t(acc.GetInt32Raw()) + uint32_t(r.GetInt32Raw()));
    } else if (at == CY_VT_DOUBLE && rt == CY_VT_DOUBLE) {
        const double d = r.GetDoubleRaw();
        if (!(skipNaN && std::isnan(d)))
            acc = acc.GetDoubleRaw() + d;
    } else if (TagIn(at, CY_VT_BOOLEAN, CY_VT_INT32) && TagIn(rt, CY_VT_BOOLEAN, CY_VT_INT32)) {
        acc = int32_t(uint32_t(acc.ToInt32(0, 0)) + uint32_t(r.ToInt32(0, 0)));
    } else if (TagIn(at, CY_VT_BOOLEAN, CY_VT_DOUBLE) && TagIn(rt, CY_VT_BOOLEAN, CY_VT_DOUBLE)) {
        const double d = r.ToDouble(0, 0);
        if (!(skipNaN && std::isnan(d)))
            acc = acc.ToDouble(0, 0) + d;
    } else if (TagIn(at, CY_VT_BOOLEAN, CY_VT_DECIMAL) && TagIn(rt, CY_VT_BOOLEAN, CY_VT_DECIMAL)) {
        Cy_DecimalPtr sum = DecimalCopy(acc);
        const Cy_DecimalPtr add = r.ToDecimal();
        if (sum)
            sum->AddDecimal(add.Get());
        StoreDecimal(acc, sum);
    }
    return true;
}

// Whether r replaces acc in a maximum (sign 1) or a minimum (sign -1).
bool Beyond(const Cy_Variant& acc, const Cy_Variant& r, int sign)
{
    // The order is 1 when r is greater, and the sign turns it round for a minimum. With acc 3 and
    // r 5 a maximum replaces and a minimum does not. Equal values give 0, so the earlier row's
    // value stays.
    const uint8_t at = acc.GetTag();
    const uint8_t rt = r.GetTag();
    int order;
    if (TagIn(at, CY_VT_BOOLEAN, CY_VT_INT32) && TagIn(rt, CY_VT_BOOLEAN, CY_VT_INT32)) {
        const int32_t a = acc.ToInt32(0, 0);
        const int32_t b = r.ToInt32(0, 0);
        order = a < b ? 1 : (a > b ? -1 : 0);
    } else if (TagIn(at, CY_VT_BOOLEAN, CY_VT_DOUBLE) && TagIn(rt, CY_VT_BOOLEAN, CY_VT_DOUBLE)) {
        const double a = acc.ToDouble(0, 0);
        const double b = r.ToDouble(0, 0);
        // A NaN on either side makes both comparisons false, which counts as equal and keeps acc.
        order = a < b ? 1 : (a > b ? -1 : 0);
    } else if (TagIn(at, CY_VT_BOOLEAN, CY_VT_DECIMAL) && TagIn(rt, CY_VT_BOOLEAN, CY_VT_DECIMAL)) {
        const Cy_DecimalPtr a = acc.ToDecimal();
        const Cy_DecimalPtr b = r.ToDecimal();
        if (!a || !b)
            return false;
        const int c = a->CompDecimal(b.Get());
        order = c < 0 ? 1 : (c > 0 ? -1 : 0);
    } else {
        if (rt == CY_VT_EMPTY)
            return false;
        // Where a side is not a number both are compared as text, so the order there is that of
        // the characters and not of the amounts.
        const int c = cy_strcmp(r.ToString().GetString(), acc.ToString().GetString());
        order = c > 0 ? 1 : (c < 0 ? -1 : 0);
    }
    return order * sign > 0;
}

// The common frame of the expression aggregates. stored: the rows are the
// stored positions, read without the index. Their range ends at the stored
// row count, not at the count of live rows: that would cut off the last
// rows whenever a deleted or unset row comes before them. The rows that do
// not count are passed over in the loop.
int ExprAggregateOf(const Cy_Dataset& ds, ExprAggregate kind, const Cy_XString& expr, int start, int end,
                    Cy_Variant& out, int pivot, bool stored)
{
    // The result when no row can be evaluated: 0.0 for a sum, infinity for an average. A maximum
    // or minimum leaves the caller's value in place.
    auto fallback = [&out, kind]() {
        if (kind == ExprAggregate::Sum)
            out = 0.0;
        else if (kind == ExprAggregate::Avg)
            out = kInfinity;
    };
    const int rows = stored ? ds.GetRawCount() : ds.GetRowCount();
    if (start < 0)
        start = 0;
    // A negative or too large end means up to the last row. With 10 rows, start -4 and end 99
    // become 0 and 10.
    if (end < 0 || end > rows)
        end = rows;
    if (start >= end) {
        fallback();
        return 0;
    }
    ExprRowLoop loop(ds, pivot, stored ? 0 : 1);
    // A text that does not compile is not reported as an error: the caller gets the fallback and a
    // return of 0, with the last error cleared.
    if (loop.Compile(expr) != 0) {
        fallback();
        ClearLastError();
        return 0;
    }

    Cy_Variant acc;
    // The caller's value takes part in sums, maxima and minima: with out at 10 and rows giving 2
    // and 3, the sum is 15. Callers must pass an empty value to get the rows alone. An average
    // starts empty, since a carried-in value would not be in its count.
    if (kind != ExprAggregate::Avg)
        acc = out;
    int n = 0;
    Cy_Variant r;
    for (int i = start; i < end; ++i) {
        const int type = stored ? ds.GetRawRowType(i) : ds.GetRowType(i);
        if (!(stored ? IsCountedStoredType(type) : IsCountedVisibleType(type)))
            continue;
        // The code is not tested, so one failing row does not end the aggregate. An empty result
        // is passed over by the sum and the average.
        loop.Run(i, r);
        switch (kind) {
        case ExprAggregate::Sum: AddResult(acc, r, !stored); break;
        case ExprAggregate::Avg: n += AddResult(acc, r, !stored) ? 1 : 0; break;
        case ExprAggregate::Max:
        case ExprAggregate::Min:
            // An empty acc takes the first result whatever its type; Beyond decides from then on.
            if (acc.IsEmptyOrNull() || Beyond(acc, r, kind == ExprAggregate::Max ? 1 : -1))
                acc = r;
            break;
        }
    }
    r = Cy_Variant();
    // Errors left by single rows must not outlast the aggregate.
    ClearLastError();

    const uint8_t at = acc.GetTag();
    switch (kind) {
    case ExprAggregate::Sum:
        // Anything but a number here, such as an acc that stayed empty, becomes 0.0.
        if (at == CY_VT_INT32 || at == CY_VT_DOUBLE || at == CY_VT_DECIMAL)
            out = acc;
        else
            out = 0.0;
        break;
    case ExprAggregate::Avg:
        // Testing n first keeps the division below from dividing by zero.
        if (n == 0 || at < CY_VT_INT32) {
            out = kInfinity;
        } else if (at == CY_VT_INT32 || at == CY_VT_DOUBLE) {
            // The sum becomes a double before dividing: rows 1 and 2 give 3.0 / 2 = 1.5, not 1.
            out = acc.ToDouble(0, 0) / n;
        } else if (at == CY_VT_DECIMAL) {
            // The accumulator may still hold the decimal of the first row's result, so the
            // division works on a copy.
            Cy_DecimalPtr quotient = DecimalCopy(acc);
            Cy_DecimalPtr count(new Cy_Decimal());
            if (quotient && count) {
                count->SetInt32(n);
                quotient->DivDecimal(count.Get());
            }
            StoreDecimal(out, quotient);
        } else {
            out = kInfinity;
        }
        break;
    case ExprAggregate::Max:
    case ExprAggregate::Min: out = acc; break;
    }
    return 1;
}

}  // namespace

// --- one expression for one row -------------------------------------------------------------

int32_t Cy_Dataset::GetExprValue(const Cy_XString& expr, int row, Cy_Variant& result, int pivot,
                                 const Cy_Object* thisObject, const Cy_Object* comp) const
{
    // Compiles on each call. Code that visits many rows should use ExprRowLoop or pass a module to
    // the overload below.
    Cy_ObjectPtrT<Cy_ScriptModule> module(new Cy_ScriptModule());
    if (!module)
        return CY_E_INTERNAL;
    if (const int32_t code = module->SetScriptInfo(Cy_XString(), expr.GetString(), expr.GetLength(), 0, 0))
        return code;
    if (const int32_t code = module->ParseScript(nullptr))
        return code;
    return GetExprValue(module.Get(), nullptr, row, result, pivot, thisObject, comp);
}

int32_t Cy_Dataset::GetExprValue(Cy_ScriptModule* module, Cy_ExprDataset* context, int row, Cy_Variant& result,
                                 int pivot, const Cy_Object* thisObject, const Cy_Object* comp) const
{
    if (!module)
        return -1;
    Cy_ObjectPtrT<Cy_ExprDataset> own;
    // A context handed in is moved to the row and pivot and stays there afterwards. The component
    // is used just for a context made here.
    if (context) {
        context->SetRowIdx(row);
        context->SetPivotIdx(pivot);
    } else {
        own = new Cy_ExprDataset(this, row, row, pivot, comp, 1);
        if (!own)
            return CY_E_INTERNAL;
        own->SetParentObject(m_parent);
        context = own.Get();
    }
    // ExecuteScript takes a non-const object, hence the cast in a const method.
    return module->ExecuteScript(context, const_cast<Cy_Object*>(thisObject), nullptr, nullptr, 0, result,
                                 CYEXPR_EXEC_NORMAL);
}

int Cy_Dataset::GetColumnSet(int row, int col, Cy_Variant& out, int pivot) const
{
    // The row is passed twice, as both ends of the range, so the set covers that single row.
    Cy_ObjectPtrT<Cy_ColumnSet> set(new Cy_ColumnSet(const_cast<Cy_Dataset*>(this), col, row, row, pivot));
    out.SetObjectValue(set.Get(), 0);
    return 1;
}

// --- expression aggregates ----------------------------------------------------------------------

int Cy_Dataset::GetExprSum(const Cy_XString& expr, int start, int end, Cy_Variant& out, int pivot) const
{
    return ExprAggregateOf(*this, ExprAggregate::Sum, expr, start, end, out, pivot, false);
}

int Cy_Dataset::GetExprMax(const Cy_XString& expr, int start, int end, Cy_Variant& out, int pivot) const
{
    return ExprAggregateOf(*this, ExprAggregate::Max, expr, start, end, out, pivot, false);
}

int Cy_Dataset::GetExprMin(const Cy_XString& expr, int start, int end, Cy_Variant& out, int pivot) const
{
    return ExprAggregateOf(*this, ExprAggregate::Min, expr, start, end, out, pivot, false);
}

int Cy_Dataset::GetExprAvg(const Cy_XString& expr, int start, int end, Cy_Variant& out, int pivot) const
{
    return ExprAggregateOf(*this, ExprAggregate::Avg, expr, start, end, out, pivot, false);
}

int Cy_NormalDataset::GetExprSumNF(const Cy_XString& expr, int start, int end, Cy_Variant& out, int pivot) const
{
    // Start and end are stored positions in the NF variants, not visible row numbers, so the same
    // numbers can address other rows than in GetExprSum.
    return ExprAggregateOf(*this, ExprAggregate::Sum, expr, start, end, out, pivot, true);
}

int Cy_NormalDataset::GetExprMaxNF(const Cy_XString& expr, int start, int end, Cy_Variant& out, int pivot) const
{
    return ExprAggregateOf(*this, ExprAggregate::Max, expr, start, end, out, pivot, true);
}

int Cy_NormalDataset::GetExprMinNF(const Cy_XString& expr, int start, int end, Cy_Variant& out, int pivot) const
{
    return ExprAggregateOf(*this, ExprAggregate::Min, expr, start, end, out, pivot, true);
}

int Cy_NormalDataset::GetExprAvgNF(const Cy_XString& expr, int start, int end, Cy_Variant& out, int pivot) const
{
    return ExprAggregateOf(*this, ExprAggregate::Avg, expr, start, end, out, pivot, true);
}

// --- searches -----------------------------------------------------------------------------------

int Cy_Dataset::LookupExprRow(const Cy_XString& expr, int start, int end, int pivot) const
{
    const int rows = GetRowCount();
    if (start < 0)
        start = 0;
    if (end < 0 || end > rows)
        end = rows;
    if (start >= end)
        return -1;
    ExprRowLoop loop(*this, pivot, 1);
    if (loop.Compile(expr) != 0)
        return -1;
    Cy_Variant value;
    for (int i = start; i < end; ++i) {
        // Rows of other types are skipped before evaluation; SearchRow has no such test.
        if (!IsCountedVisibleType(GetRowType(i)))
            continue;
        // The code is ignored, so a row that fails does not stop the search, whereas SearchRow
        // ends at the first failure.
        loop.Run(i, value);
        if (value.ToBoolean())
            return i;
    }
    return -1;
}

int32_t Cy_Dataset::SearchRow(const Cy_XString& expr, Cy_Variant& result, int start, int end)
{
    // Set before the early returns: the method's return value is 0 in each case, so -1 here is how
    // the caller learns that nothing was found.
    result = int32_t(-1);
    const int rows = GetRowCount();
    // Any negative start is the first row: a row before it would be read
    // as no row and could still "match" a constant expression.
    if (start < 0)
        start = 0;
    // Just -1 stands for the last row here; another negative end leaves the loop without a pass.
    if (end == -1 || end > rows)
        end = rows;
    if (start >= rows || expr.IsEmpty())
        return 0;
    ExprRowLoop loop(*this, -1, 1);
    const int32_t compiled = loop.Compile(expr);
    if (compiled != 0) {
        if (compiled < 0)
            ClearLastError();
        return 0;
    }
    Cy_Variant value;
    for (int i = start; i < end; ++i) {
        const int32_t code = loop.Run(i, value);
        // A row that fails ends the search with no match, even if a later row would have matched.
        // The last error is cleared for negative codes and left alone for positive ones.
        if (code != 0) {
            if (code < 0)
                ClearLastError();
            return 0;
        }
        // Stricter than ToBoolean: a non-zero integer or boolean matches, a double such as 1.0
        // does not.
        const Cy_Variant& v = value.Deref();
        bool match = false;
        switch (v.GetTag()) {
        case CY_VT_BOOLEAN:
        case CY_VT_INT32: match = v.GetInt32Raw() != 0; break;
        case CY_VT_STRING: {
            const Cy_XString text = v.GetStringRaw();
            // The length is tested as well because comparing four characters alone would accept
            // "TRUEST". "True" matches, "1" does not.
            match = text.GetLength() == 4 && strncasecmp(text.GetString(), "TRUE", 4) == 0;
            break;
        }
        default: break;
        }
        if (match) {
            result = int32_t(i);
            return 0;
        }
    }
    return 0;
}
