// A function's variable compared with another's length (`i < s.length`,
// `k >= a.length`): the test of nearly every loop over a text or an array,
// worked out with no entry made, the length read as a number expression
// reads it (an own member named `length`, an array's, a text's).

namespace {

bool Machine::LengthPairAtOnce(const Cy_Variant& value, const Cy_ExprOp* next, const LocalView& locals, int& i,
                               int32_t& code, bool budgeted)
{
    // The other variable, its member and the operator are charged a step
    // each, as when each runs.
    if (!IsNumberTag(value) || (budgeted && m_thread.stepBudget <= 2))
        return false;
    const Cy_Variable* other = LocalIn(locals, next->op_pos);
    if (!other || (other->value.GetVarAttrib() & 0x04))
        return false;
    const Cy_ExprOp& member = next[1];
    const Cy_Variable* own = OwnMemberAt(other->value, member);
    const Cy_Variant* length = own ? &own->value : TreeArrayLength(other->value, member);
    if (!length || !IsNumberTag(*length))
        return false;
    const Cy_ExprOp& binary = next[2];
    return BranchAtOnce(i, 3, binary, value, *length, budgeted) ||
           PushNumberResult(i, 3, binary, value, *length, code, budgeted);
}

}  // namespace
