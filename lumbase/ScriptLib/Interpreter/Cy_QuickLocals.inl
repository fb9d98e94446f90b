// A function's variable on the road its site's shape chose: the dispatch
// class of a known shape (QuickLocalKind) and LocalAtOnce.

namespace {

// The dispatch class a function's variable takes once its site's shape is
// known: one of its own for the roads of loop counters, tests, stores and
// the element and member reads, K_LOCAL (which reads the shape) for the
// rest. A class of its own pays where a shape is common in every kind of
// code; each one also grows the loop, so the rare shapes share K_LOCAL.
constexpr uint8_t QuickLocalKind(int32_t shape)
{
    switch (shape) {
    case kShapeIncDec: return K_LOCAL_INCDEC;
    case kShapeLiteral: return K_LOCAL_LITERAL;
    case kShapePair: return K_LOCAL_PAIR;
    case kShapeStoreLiteral: return K_LOCAL_STORE_LITERAL;
    case kShapeStoreLocal: return K_LOCAL_STORE_LOCAL;
    case kShapeElementStore: return K_LOCAL_ELEMENT_STORE;
    case kShapeElementMarked: return K_LOCAL_ELEMENT_MARKED;
    case kShapeElement: return K_LOCAL_ELEMENT;
    case kShapeMember: return K_LOCAL_MEMBER;
    case kShapeLengthPair: return K_LOCAL_LENGTH_PAIR;
    case kShapeRight: return K_LOCAL_RIGHT;
    default: return K_LOCAL;
    }
}

bool Machine::RunLocal(const Cy_ExprOp& op, int32_t shape, const LocalView* plainLocals, int& i, int32_t& code,
                       bool budgeted)
{
    // A function's own variable, with nothing above it waiting to be
    // evaluated and no `with` object in the way.
    Cy_Variable* variable = plainLocals ? LocalIn(*plainLocals, op.op_pos) : nullptr;
    if (!variable || (variable->value.GetVarAttrib() & 0x04) ||
        !(m_f.top == 0 || (m_f.infos[m_f.top - 1].flags & (E_RESOLVED | E_MARKED)))) {
        code = PushLocal(op);
        return false;
    }
    // The roads' result and index are their own words, handed to calls:
    // the loop's stay in registers.
    int at = i;
    int32_t failed = 0;
    if (LocalAtOnce(op, shape, *variable, *plainLocals, at, failed, budgeted)) {
        i = at;
        code = failed;
        return failed == 0;
    }
    code = PushRef(&variable->value, E_VARIABLE | E_RESOLVED);
    return false;
}

// LocalAtOnce for kShapePair: the variable (value) and the one after it
// (next) under the binary operator after both.
[[gnu::always_inline]] inline bool Machine::LocalPairAtOnce(const Cy_Variant& value, const Cy_ExprOp* next,
                                                           const LocalView& locals, int& i, int32_t& code,
                                                           bool budgeted)
{
    int64_t& budget = m_thread.stepBudget;
    // Two number variables (`a < b`, `x * y`): worked out at once as a
    // variable against a literal is, the second variable and the operator
    // charged a step each.
    if (!IsNumberTag(value) || (budgeted && budget <= 1))
        return false;
    const Cy_Variable* other = LocalIn(locals, next->op_pos);
    if (!other || (other->value.GetVarAttrib() & 0x04) || !IsNumberTag(other->value))
        return false;
    // Two whole numbers ordered for a condition (`k <= size`): the jump
    // is decided at once, as PushNumberResult decides it.
    const Cy_ExprOp& binary = next[1];
    const uint16_t order = binary.code;
    if (value.GetTag() == CY_VT_INT32 && other->value.GetTag() == CY_VT_INT32 &&
        (binary.op_idx & CYEXPR_IDX_BRANCH) && (order == CYEXPR_OP_LT || order == CYEXPR_OP_LTEQ)) {
        const bool truth = int64_t(value.GetInt32Raw()) < int64_t(other->value.GetInt32Raw()) +
                                                               (order == CYEXPR_OP_LTEQ ? 1 : 0);
        if (budgeted)
            budget -= 2;
        if (!truth) {
            i = binary.op_pos - 1;
            return true;
        }
        i += 2;
        EnterLineMark(i, budgeted);
        return true;
    }
    return PushNumberResult(i, 2, binary, value, other->value, code, budgeted);
}

// LocalAtOnce for the element shapes (kShapeElement to kShapeElementVar):
// the variable (value) indexed by the one after it (next).
[[gnu::always_inline]] inline bool Machine::LocalElementAtOnce(int32_t shape, const Cy_Variant& value,
                                                              const Cy_ExprOp* next, const LocalView& locals,
                                                              int& i, int32_t& code, bool budgeted)
{
    int64_t& budget = m_thread.stepBudget;
    // An element of a plain array or object at a whole index held in
    // another variable (`a[k]`): its reference is pushed at once; a
    // statement that stores a literal into it (`a[k] = false`,
    // `a[k] += 2`) stores it there and then, as the assignment would
    // through the reference, and a condition on it (`if (a[k])`)
    // decides its jump without the reference.
    const Cy_ExprOp* third = &next[1];
    if (budgeted && budget <= 1)
        return false;
    const Cy_Variable* other = LocalIn(locals, next->op_pos);
    if (!other || (other->value.GetVarAttrib() & 0x04))
        return false;
    const Cy_Variant& index = other->value.Deref();
    if (shape == kShapeElementStore || shape == kShapeElementMarked) {
        const int elementMark = shape == kShapeElementMarked ? 1 : 0;
        const Cy_ExprOp& assign = next[2 + elementMark];
        const bool room = !budgeted || budget > 2 + elementMark;
        Cy_Variable* element = room ? ElementAtOnce(value, index, *third) : nullptr;
        // An element not found here is not found by the push below either.
        if (room && !element)
            return false;
        if (element && (StorePlainWord(element->value, assign.code, assign.op_val) ||
                        StoreAtOnce(element->value, assign.code, assign.op_val))) {
            if (budgeted)
                budget -= 3 + elementMark;
            i += 3 + elementMark;
            return true;
        }
    } else if (shape == kShapeElementVar && (!budgeted || budget > 2) && DeclareElement(value, index, i)) {
        return true;
    }
    const int32_t pushed = PushElementAtOnce(value, index, *third, ValueTakenByNext(i + 2));
    if (pushed < 0)
        return false;
    code = pushed;
    if (budgeted)
        budget -= 2;
    i += 2;
    return true;
}

bool Machine::LocalAtOnce(const Cy_ExprOp& op, int32_t shape, Cy_Variable& variable, const LocalView& locals,
                          int& i, int32_t& code, bool budgeted)
{
    int64_t& budget = m_thread.stepBudget;
    const Cy_Variant& value = variable.value;
    // The operations after it, read from its own record: the run walks
    // them in one block.
    const Cy_ExprOp* next = &op + 1;
    switch (shape) {
    case kShapeIncDec:
        // `i++;` on a plain number variable: counted in place, as the
        // operator counts it through the reference, which is never pushed.
        // The operator is charged its own step.
        if (value.GetVarAttrib() == 0 && &value != m_classTypedVariable && IsNumberTag(value) &&
            (!budgeted || budget > 0)) {
            const bool increment = next->code == CYEXPR_OP_SININC || next->code == CYEXPR_OP_SININC2;
            // A whole number stays one while it fits, as the operator
            // leaves it.
            if (value.GetTag() == CY_VT_INT32 && value.GetInt32Raw() != (increment ? INT32_MAX : INT32_MIN)) {
                const int32_t whole = value.GetInt32Raw();
                variable.value.SetInt32Raw(increment ? whole + 1 : whole - 1);
            } else {
                Cy_Variant updated;
                bool unused = false;
                NumberOp(increment ? CYEXPR_OP_ADD : CYEXPR_OP_MIN, value, Cy_Variant(int32_t(1)), updated, unused);
                variable.value.SetValue(updated);
            }
            if (budgeted)
                --budget;
            ++i;
            return true;
        }
        return false;
    case kShapeIncDecValue:
        return (!budgeted || budget > 0) && IncDecValueAtOnce(variable.value, *next, i, code, budgeted);
    case kShapeLiteral:
        // A number variable against a literal (`i < 10`, `n + 1`): worked
        // out at once, with no reference pushed. The operator is still
        // charged its own step.
        if (budgeted && budget <= 0)
            return false;
        return BranchAtOnce(i, 1, *next, value, next->op_val, budgeted) ||
               (IsNumberTag(value) && IsNumberTag(next->op_val) &&
                PushNumberResult(i, 1, *next, value, next->op_val, code, budgeted));
    case kShapePair:
        return LocalPairAtOnce(value, next, locals, i, code, budgeted);
    case kShapeLengthPair:
        return LengthPairAtOnce(value, next, locals, i, code, budgeted);
    case kShapeRight: {
        // This variable as the right operand of the number on top of the
        // stack (`s + i`, `x / r` after a pushed operand): worked out into
        // that entry at once, with no reference pushed. The operator is
        // charged its own step.
        if (!IsNumberTag(value) || (budgeted && budget <= 0))
            return false;
        return NumberOnTop(i, 1, value);
    }
    case kShapeStoreLiteral: {
        // A statement that stores a literal into this variable (`k = 0`,
        // `k += 2`): stored at once, as the assignment would store it
        // through the reference. The target's mark, when the code has one,
        // only marks the entry that is never pushed here; it is charged its
        // step.
        const int mark = next->code == CYEXPR_RV_SET_MARK ? 1 : 0;
        const Cy_ExprOp& store = next[mark];
        if ((!budgeted || budget > mark) && StoreAtOnce(variable.value, store.code, store.op_val)) {
            if (budgeted)
                budget -= 1 + mark;
            i += 1 + mark;
            return true;
        }
        return false;
    }
    case kShapeStoreLocal: {
        // The same with another variable's value (`k = j`, `k += j`).
        const int mark = next->code == CYEXPR_RV_SET_MARK ? 1 : 0;
        const Cy_ExprOp& store = next[mark];
        const Cy_ExprOp& assign = next[1 + mark];
        if (budgeted && budget <= 1 + mark)
            return false;
        const Cy_Variable* other = LocalIn(locals, store.op_pos);
        if (other && !(other->value.GetVarAttrib() & 0x04) &&
            (StepWholeCounter(variable.value, assign.code, other->value.Deref()) ||
             StorePlainWord(variable.value, assign.code, other->value.Deref()) ||
             StepNumberInPlace(variable.value, assign.code, other->value.Deref()) ||
             StoreAtOnce(variable.value, assign.code, other->value.Deref()))) {
            if (budgeted)
                budget -= 2 + mark;
            i += 2 + mark;
            return true;
        }
        return false;
    }
    case kShapeMember: {
        // A member of the plain object the variable holds (`o.x`).
        if (budgeted && budget <= 0)
            return false;
        const bool pushed = PushLocalMember(value, *next, code, CallsAtOnce(i + 1));
        if (code != 0)
            return true;
        if (!pushed)
            return false;
        if (budgeted)
            --budget;
        ++i;
        return true;
    }
    case kShapeElement:
    case kShapeElementStore:
    case kShapeElementMarked:
    case kShapeElementVar:
        return LocalElementAtOnce(shape, value, next, locals, i, code, budgeted);
    case kShapeElementCopy:
        return CopyAtOnce(value, locals, i, code);
    case kShapeIndex: {
        // The index of a plain array's or object's element whose base is
        // the settled entry on top (`m[i][k]`, `f()[k]`): the base's entry
        // becomes the element's reference, as the index operation leaves
        // it, with no entry made for the index. The index operation is
        // charged its step.
        const int basePos = m_f.top - 1;
        if ((budgeted && budget <= 0) || basePos < 0 || !Resolved(basePos))
            return false;
        Cy_Variable* element = ElementAtOnce(m_f.values[basePos].Deref(), value.Deref(), *next);
        if (!element)
            return false;
        BaseBecomesElement(basePos, element, ValueTakenByNext(i + 1));
        if (budgeted)
            --budget;
        ++i;
        return true;
    }
    case kShapeUnknown: {
        // Worked out on the site's first run, which takes the plain road.
        const int32_t learnt = LocalShapeAt(i);
        std::atomic_ref<int32_t>(op.op_hint).store(learnt, std::memory_order_relaxed);
        std::atomic_ref<uint8_t>(op.op_kind).store(QuickLocalKind(learnt), std::memory_order_relaxed);
        return false;
    }
    case kShapeNone:
        return false;
    default:
        // One of the number expression roads (kShapeTree and after).
        return NumberTreeAtOnce(shape, &variable, locals, i, code);
    }
}

}  // namespace
