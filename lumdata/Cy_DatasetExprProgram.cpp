// The direct road of the row loops: an expression such as "i0 * 2 + g" or
// "g < 100 && f0 > 100" over a million rows would cost a script run per row
// (a frame, a name lookup and a column object per id, the conversions),
// several times the work of the arithmetic itself. ExprRowProgram follows
// the compiled operations of such a text instead, step for step, and hands
// each operator the values a run would hand it, through the same operators
// of the engine; anything it does not know stays with the script run.
#include "Cy_DatasetExpr_p.h"

#include "lumbase/ScriptLib/Cy_ScriptOperators.h"

#include <algorithm>

namespace lumdata {

namespace {

// How many rows ahead of a read the records are fetched.
constexpr int kReadAhead = 8;

bool IsNumber(const Cy_Variant& value)
{
    return value.GetTag() == CY_VT_INT32 || value.GetTag() == CY_VT_DOUBLE;
}

// The truth of a value on the stack: a comparison's BOOLEAN is told at
// once, anything else as a run tells it.
bool Truth(const Cy_Variant& value)
{
    return value.GetTag() == CY_VT_BOOLEAN ? value.GetInt32Raw() != 0 : CyScriptTruth(value);
}

bool IsArithmetic(uint16_t code)
{
    switch (code) {
    case CYEXPR_OP_ADD:
    case CYEXPR_OP_MIN:
    case CYEXPR_OP_MUL:
    case CYEXPR_OP_DIV:
    case CYEXPR_OP_MOD: return true;
    default: return false;
    }
}

// The comparisons whose answer depends on the values alone: the strict ones
// also ask for the operands' own tags, and a column's own tag is an object's.
bool IsComparison(uint16_t code)
{
    switch (code) {
    case CYEXPR_OP_EQ:
    case CYEXPR_OP_NTEQ:
    case CYEXPR_OP_GT:
    case CYEXPR_OP_GTEQ:
    case CYEXPR_OP_LT:
    case CYEXPR_OP_LTEQ: return true;
    default: return false;
    }
}

}  // namespace

bool ExprRowProgram::Build(const Cy_ScriptModule& module, const Cy_Dataset& dataset)
{
    m_steps.clear();
    m_stack.clear();
    m_depth = 0;
    m_records = dataset.IsInstanceOf(Cy_NormalDataset::_TypeCode())
                    ? &static_cast<const Cy_NormalDataset&>(dataset).GetRecordset()
                    : nullptr;
    const int storedColumns = dataset.GetRawColCount();
    auto fail = [this]() {
        m_steps.clear();
        return false;
    };
    const Cy_ExprOpList& ops = module.GetOpList();
    const int count = ops.GetCount();
    // One expression statement: a line mark, the expression, and the stack
    // move that keeps its value as the result.
    if (count < 3 || ops[0].code != CYEXPR_RV_LINEMARK || ops[count - 1].code != CYEXPR_RV_STACKPOP ||
        ops[count - 1].op_idx != 1 || module.GetLocalVariableCount() != 0 || module.GetIncludedCount() != 0)
        return false;

    // What each value-stack entry is as the operations leave it: true for a
    // column object, false for a plain value.
    std::vector<bool> columns;
    // Per operation index: the step it starts, and the stack depth a skip
    // that lands there leaves (-1: no skip lands there).
    std::vector<int> stepOf(size_t(count), 0);
    std::vector<int> landing(size_t(count), -1);
    auto landsWell = [&columns, &landing](int at) {
        const int depth = landing[size_t(at)];
        return depth < 0 || (depth == int(columns.size()) && !columns.empty() && !columns.back());
    };
    for (int i = 1; i < count - 1; ++i) {
        stepOf[size_t(i)] = int(m_steps.size());
        if (!landsWell(i))
            return fail();
        const Cy_ExprOp& op = ops[i];
        Step step;
        if (op.code == CYEXPR_OP_VAR) {
            if (op.op_idx != 0 || op.op_val.GetTag() != CY_VT_STRING)
                return fail();
            step.kind = Kind::Column;
            step.column = dataset.GetColIndex(op.op_val.GetStringRaw().GetString());
            if (step.column < 0)
                return fail();
            step.stored = step.column < storedColumns;
            columns.push_back(true);
        } else if (op.code == CYEXPR_OP_NUMBER) {
            if (!IsNumber(op.op_val))
                return fail();
            step.kind = Kind::Literal;
            step.literal = op.op_val;
            columns.push_back(false);
        } else if (IsArithmetic(op.code) || IsComparison(op.code)) {
            if ((op.op_idx & ~CYEXPR_IDX_IMMEDIATE) != 0)
                return fail();
            step.kind = Kind::Binary;
            step.code = op.code;
            step.immediate = (op.op_idx & CYEXPR_IDX_IMMEDIATE) != 0;
            if (step.immediate) {
                if (columns.empty() || !IsNumber(op.op_val))
                    return fail();
                step.literal = op.op_val;
            } else {
                if (columns.size() < 2)
                    return fail();
                step.rightColumn = columns.back();
                columns.pop_back();
            }
            step.leftColumn = columns.back();
            // Two column objects compare as objects, not as their cells.
            if (step.leftColumn && step.rightColumn && IsComparison(op.code))
                return fail();
            columns.back() = false;
        } else if (op.code == CYEXPR_OP_SINNEG || op.code == CYEXPR_OP_SINPOS) {
            if (op.op_idx != 0 || columns.empty())
                return fail();
            step.kind = Kind::Sign;
            step.code = op.code;
            columns.back() = false;
        } else if (op.code == CYEXPR_RV_JUMPZ || op.code == CYEXPR_RV_JUMPNZ) {
            // The left side of && and ||: tested, and kept when it decides.
            if (op.op_idx != 0 || columns.empty() || columns.back() || op.op_pos <= i || op.op_pos >= count)
                return fail();
            int& depth = landing[size_t(op.op_pos)];
            if (depth >= 0 && depth != int(columns.size()))
                return fail();
            depth = int(columns.size());
            step.kind = op.code == CYEXPR_RV_JUMPZ ? Kind::SkipUnlessTrue : Kind::SkipIfTrue;
            step.target = op.op_pos;
        } else if (op.code == CYEXPR_OP_AND || op.code == CYEXPR_OP_OR) {
            if (op.op_idx != 0 || columns.size() < 2 || columns.back())
                return fail();
            step.kind = Kind::TakeRight;
            columns.pop_back();
            columns.back() = false;
        } else {
            return fail();
        }
        m_depth = std::max(m_depth, int(columns.size()));
        m_steps.push_back(std::move(step));
    }
    stepOf[size_t(count - 1)] = int(m_steps.size());
    if (!landsWell(count - 1) || columns.size() != 1 || columns.back())
        return fail();
    for (Step& step : m_steps)
        if (step.kind == Kind::SkipUnlessTrue || step.kind == Kind::SkipIfTrue)
            step.target = stepOf[size_t(step.target)];
    m_stack.resize(size_t(m_depth));
    return true;
}

const Cy_RecordObject* ExprRowProgram::RecordOf(const Cy_Dataset& dataset, int row, int visibleIndex) const
{
    const Cy_RecordsetObject* store = m_records ? m_records->Get() : nullptr;
    if (!store)
        return nullptr;
    int raw = row;
    if (visibleIndex && dataset.IsIndexed()) {
        const Cy_IndexArray& index = dataset.GetIndex();
        if (!index.IsValidIndex(row))
            return nullptr;
        const Cy_IndexInfo& entry = index.GetAt(row);
        // Group and summary rows compute their cells.
        if (entry.kind != 0)
            return nullptr;
        raw = entry.value;
        // In index order the records lie anywhere: the slot two strides
        // ahead and the record one stride ahead are fetched while the rows
        // between are worked out.
        const int count = index.GetCount();
        const int stored = store->GetRowCount();
        if (row + 2 * kReadAhead < count) {
            const int far = index.GetAt(row + 2 * kReadAhead).value;
            if (far >= 0 && far < stored)
                __builtin_prefetch(store->GetSlotAddress(far));
        }
        if (row + kReadAhead < count)
            if (const Cy_RecordObject* near = store->GetRecord(index.GetAt(row + kReadAhead).value))
                __builtin_prefetch(near);
    }
    return store->GetRecord(raw);
}

bool ExprRowProgram::Run(const Cy_Dataset& dataset, int row, int pivot, int visibleIndex, Cy_Variant& value)
{
    Cy_Variant* const stack = m_stack.data();
    int depth = 0;
    const Cy_RecordObject* record = RecordOf(dataset, row, visibleIndex);
    const int count = int(m_steps.size());
    for (int s = 0; s < count; ++s) {
        const Step& step = m_steps[size_t(s)];
        switch (step.kind) {
        case Kind::Column: {
            // The cell a column object would read for this row: a stored
            // number straight from the record, anything else through the
            // dataset.
            Cy_Variant& cell = stack[depth];
            int32_t whole;
            double real;
            if (record && step.stored && record->GetInt32At(step.column, whole)) {
                cell = whole;
            } else if (record && step.stored && record->GetDoubleAt(step.column, real)) {
                cell = real;
            } else {
                const int read = visibleIndex ? dataset.GetColumn(row, step.column, cell, pivot)
                                              : dataset.GetColumnNF(row, step.column, cell, pivot);
                if (!read || !IsNumber(cell))
                    return false;
                cell.SetVarAttrib(0);
            }
            ++depth;
            break;
        }
        case Kind::Literal: stack[depth++] = step.literal; break;
        case Kind::Binary:
            if (!Binary(step, stack, depth))
                return false;
            break;
        case Kind::Sign: {
            // A sign gives a DOUBLE, of a column's cell as of a number.
            Cy_Variant& top = stack[depth - 1];
            if (!IsNumber(top))
                return false;
            const double d = top.ToDouble();
            top = step.code == CYEXPR_OP_SINNEG ? -d : d;
            break;
        }
        case Kind::SkipUnlessTrue:
            if (!Truth(stack[depth - 1]))
                s = step.target - 1;
            break;
        case Kind::SkipIfTrue:
            if (Truth(stack[depth - 1]))
                s = step.target - 1;
            break;
        case Kind::TakeRight:
            // The stack holds numbers and booleans only: a move copies them.
            stack[depth - 2] = std::move(stack[depth - 1]);
            --depth;
            break;
        }
    }
    value = std::move(stack[0]);
    return true;
}

bool ExprRowProgram::Binary(const Step& step, Cy_Variant* stack, int& depth)
{
    Cy_Variant& left = stack[depth - (step.immediate ? 1 : 2)];
    const Cy_Variant& right = step.immediate ? step.literal : stack[depth - 1];
    // A column's cell is a number already (Run reads no other).
    if (!IsNumber(left) || !IsNumber(right))
        return false;
    // A column object gives its cell to `+` and the comparisons, its cell as
    // a DOUBLE to the other arithmetic (a column on the right is never the
    // folded literal). The value operators a run then takes give two numbers
    // what its own number road gives them.
    if (step.code != CYEXPR_OP_ADD && IsArithmetic(step.code)) {
        if (step.leftColumn && left.GetTag() == CY_VT_INT32)
            left = double(left.GetInt32Raw());
        if (step.rightColumn && stack[depth - 1].GetTag() == CY_VT_INT32)
            stack[depth - 1] = double(stack[depth - 1].GetInt32Raw());
    }
    Cy_Variant result;
    if (!CyScriptNumberOperator(step.code, left, right, result))
        return false;
    if (!step.immediate)
        --depth;
    stack[depth - 1] = std::move(result);
    return true;
}

}  // namespace lumdata
