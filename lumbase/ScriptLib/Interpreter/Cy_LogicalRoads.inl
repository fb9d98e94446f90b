// Conditions and `&&` / `||` on worked-out values: the jumps and the ends
// of the two operators that the dispatch takes at once when the value at
// stake is a plain boolean or number, as Step would take them.
//
// `a && b` runs as: a; JUMPZ (keeps a, jumps past the end when a is
// false); b; AND (b over a). `||` the same with JUMPNZ and OR. A condition
// (`if`, a loop's test, `c ? x : y`) is a jump that pops its value
// (op_idx 1).

namespace {

// The truth of a boolean or a whole number, as CyScriptTruth reads it;
// false (truth untouched) for any other value.
[[gnu::always_inline]] inline bool WordTruth(const Cy_Variant& value, bool& truth)
{
    if (value.GetTag() != CY_VT_BOOLEAN && value.GetTag() != CY_VT_INT32)
        return false;
    truth = value.GetInt32Raw() != 0;
    return true;
}

bool Machine::JumpOnTruthAtOnce(const Cy_ExprOp& op, int& i)
{
    const int top = m_f.top - 1;
    if (top < 0 || op.op_idx < 0 || op.op_idx > 1 || !(m_f.infos[top].flags & E_RESOLVED))
        return false;
    bool truth = false;
    if (!WordTruth(m_f.values[top].Deref(), truth))
        return false;
    if (op.op_idx == 1)
        PopOne();
    if (truth == (op.code == CYEXPR_RV_JUMPNZ))
        i = op.op_pos - 1;
    return true;
}

bool Machine::LogicalAtOnce(const Cy_ExprOp& op)
{
    // Two worked-out operands, the right a plain word (numbers take no
    // other road for these two): ended here, as the binary road ends it.
    const bool immediate = (op.op_idx & CYEXPR_IDX_IMMEDIATE) != 0;
    const int leftPos = m_f.top - (immediate ? 1 : 2);
    if (leftPos < 0 || !Resolved(leftPos) || (!immediate && !Resolved(leftPos + 1)))
        return false;
    const Cy_Variant& r = immediate ? op.op_val : m_f.values[leftPos + 1].Deref();
    if (r.GetTag() > CY_VT_DOUBLE)
        return false;
    EndLogical(op, leftPos, immediate, r);
    return true;
}

bool Machine::TruthIntoLogical(int& i, bool truth, bool budgeted)
{
    if (i + 1 >= m_ops.GetCount() || (budgeted && m_thread.stepBudget <= 0))
        return false;
    const Cy_ExprOp& next = m_ops[i + 1];
    if ((next.code == CYEXPR_RV_JUMPZ || next.code == CYEXPR_RV_JUMPNZ) && (next.op_idx == 0 || next.op_idx == 1)) {
        if (budgeted)
            --m_thread.stepBudget;
        i = truth == (next.code == CYEXPR_RV_JUMPNZ) ? next.op_pos - 1 : i + 1;
        // A condition the jump takes away (`c < n ? x : y`) is never
        // pushed; a left operand is, after the jump: kept for the
        // operator's end, or as the whole result when the jump passes over
        // the right one.
        return next.op_idx == 1;
    }
    if ((next.code == CYEXPR_OP_AND || next.code == CYEXPR_OP_OR) &&
        !(next.op_idx & (CYEXPR_IDX_IMMEDIATE | CYEXPR_IDX_DISCARD))) {
        // The right operand: the result, written over the left one when
        // that is a plain word holding nothing else (a truth, as a rule).
        const int leftPos = m_f.top - 1;
        if (leftPos < 0)
            return false;
        Info& left = m_f.infos[leftPos];
        Cy_Variant& entry = m_f.values[leftPos];
        if (left.flags != kValue || entry.GetTag() > CY_VT_DOUBLE || entry.GetVarAttrib() != 0 || left.holder.Get() ||
            left.pending)
            return false;
        entry.SetPlainWord(Cy_Variant(truth));
        if (budgeted)
            --m_thread.stepBudget;
        ++i;
        return true;
    }
    return false;
}

}  // namespace
