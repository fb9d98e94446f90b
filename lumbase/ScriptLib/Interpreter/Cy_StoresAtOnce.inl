// Number results and stores taken at once: a declaration or store after a
// value, a number result folded onto the stack, and a plain variable's
// store of an operator's result.

namespace {

bool Machine::DeclareNext(int& i, const Cy_Variant& value)
{
    if (m_thread.budgeted && m_thread.stepBudget <= 0)
        return false;
    Cy_Variant* const target = DeclaredAt(m_ops[i + 1].op_pos);
    if (!target)
        return false;
    Cy_Variant& variable = *target;
    // A number over a number, the usual case, is copied word for word.
    if (value.GetTag() <= CY_VT_DOUBLE && variable.GetTag() <= CY_VT_DOUBLE)
        variable.SetPlainWord(value);
    else
        variable.SetValue(value);
    if (m_thread.budgeted)
        --m_thread.stepBudget;
    ++i;
    return true;
}

bool Machine::NumberOnTop(int& i, int steps, const Cy_Variant& right)
{
    const int top = m_f.top - 1;
    if (top < 0 || !(m_f.infos[top].flags & E_RESOLVED))
        return false;
    const Cy_Variant& left = m_f.values[top].Deref();
    if (!IsNumberTag(left))
        return false;
    const Cy_ExprOp& binary = m_ops[i + steps];
    Cy_Variant result;
    bool truth = false;
    const NumberResult kind = NumberOp(binary.code, left, right, result, truth);
    if (kind == NumberResult::None)
        return false;
    if (m_thread.budgeted)
        m_thread.stepBudget -= steps;
    i += steps;
    if (kind == NumberResult::Value && FoldFollows(i)) {
        // The entry below the top may be the next operator's left operand
        // or the assignment's target: the result leaves the stack while the
        // operations after it work.
        PopOne();
        PushFolded(i, &binary, kind, result, truth);
        return true;
    }
    if (kind == NumberResult::Truth) {
        if (binary.op_idx & CYEXPR_IDX_BRANCH) {
            PopOne();
            if (!truth)
                i = binary.op_pos - 1;
            return true;
        }
        result = truth;
    }
    if ((binary.op_idx & CYEXPR_IDX_DISCARD) || DeclareAtOnce(i, result))
        PopOne();
    else
        StoreValueAt(top, std::move(result));
    return true;
}

bool Machine::PushNumberResult(int& i, int steps, const Cy_ExprOp& binary, const Cy_Variant& left,
                               const Cy_Variant& right, int32_t& code, bool budgeted)
{
    Cy_Variant result;
    bool truth = false;
    const NumberResult kind = NumberOp(binary.code, left, right, result, truth);
    if (kind == NumberResult::None)
        return false;
    if (budgeted)
        m_thread.stepBudget -= steps;
    i += steps;
    if (kind == NumberResult::Value && FoldFollows(i)) {
        code = PushFolded(i, &binary, kind, result, truth);
        return true;
    }
    if (kind == NumberResult::Truth) {
        if (binary.op_idx & CYEXPR_IDX_BRANCH) {
            if (!truth)
                i = binary.op_pos - 1;
            else
                EnterLineMark(i, budgeted);
            return true;
        }
        if (TruthIntoLogical(i, truth, budgeted))
            return true;
        result = truth;
    }
    if (!(binary.op_idx & CYEXPR_IDX_DISCARD) && !DeclareAtOnce(i, result))
        code = PushScalar(result);
    return true;
}

int32_t Machine::PushFolded(int& i, const Cy_ExprOp* binary, NumberResult kind, Cy_Variant& result, bool truth)
{
    const int count = m_ops.GetCount();
    while (kind == NumberResult::Value && !(binary->op_idx & CYEXPR_IDX_DISCARD) && i + 1 < count) {
        const Cy_ExprOp& next = m_ops[i + 1];
        if (kFastKinds.kinds[next.code] != K_BINARY || (m_thread.budgeted && m_thread.stepBudget <= 0))
            break;
        // The operator's operands as it would find them: the entry on top
        // and the result above it, or the result and the literal.
        const bool immediate = (next.op_idx & CYEXPR_IDX_IMMEDIATE) != 0;
        const int top = m_f.top - 1;
        if (!immediate && (top < 0 || !(m_f.infos[top].flags & E_RESOLVED)))
            break;
        const Cy_Variant& left = immediate ? result : m_f.values[top].Deref();
        const Cy_Variant& right = immediate ? next.op_val : result;
        if (!IsNumberTag(left) || !IsNumberTag(right))
            break;
        Cy_Variant value;
        const NumberResult made = NumberOp(next.code, left, right, value, truth);
        if (made == NumberResult::None)
            break;
        if (!immediate)
            PopOne();
        if (m_thread.budgeted)
            --m_thread.stepBudget;
        ++i;
        binary = &next;
        kind = made;
        result = std::move(value);
    }
    if (kind == NumberResult::Truth) {
        if (binary->op_idx & CYEXPR_IDX_BRANCH) {
            if (!truth)
                i = binary->op_pos - 1;
            return 0;
        }
        result = truth;
    }
    if ((binary->op_idx & CYEXPR_IDX_DISCARD) || DeclareAtOnce(i, result) || StoreTopAtOnce(i, result))
        return 0;
    return PushScalar(result);
}

bool Machine::StoreTopAtOnce(int& i, const Cy_Variant& value)
{
    const int top = m_f.top - 1;
    if (i + 1 >= m_ops.GetCount() || top < 0 || (m_thread.budgeted && m_thread.stepBudget <= 0))
        return false;
    const Cy_ExprOp& assign = m_ops[i + 1];
    if (kFastKinds.kinds[assign.code] != K_ASSIGN || (assign.op_idx & CYEXPR_IDX_IMMEDIATE) ||
        !(assign.op_idx & CYEXPR_IDX_DISCARD))
        return false;
    // The entries OpAssign stores through at once.
    if ((m_f.infos[top].flags & ~uint32_t(E_MARKED)) != (E_VARIABLE | E_RESOLVED) ||
        m_f.values[top].GetTag() != CY_VT_BYREF || !StoreAtOnce(m_f.values[top].Deref(), assign.code, value))
        return false;
    PopOne();
    if (m_thread.budgeted)
        --m_thread.stepBudget;
    ++i;
    return true;
}

Cy_Variable* Machine::OwnMemberAt(const Cy_Variant& variable, const Cy_ExprOp& member)
{
    if (variable.GetTag() != CY_VT_OBJECT || member.op_val.GetTag() != CY_VT_STRING)
        return nullptr;
    Cy_Object* object = variable.GetObjectRaw();
    Cy_JObjectObject* plain = object ? PlainScriptObject(object) : nullptr;
    const char* const text = member.op_val.GetBlockRaw();
    if (!plain || !text)
        return nullptr;
    std::atomic_ref<int32_t> hint(member.op_hint);
    const int32_t guess = hint.load(std::memory_order_relaxed);
    if (guess < 0)
        return nullptr;
    // The member at the guessed slot of a table with nothing removed, read
    // in place; any other case as FindOwnMember finds it.
    Cy_VariableArrayObject* table = plain->GetMembers().Get();
    // The site's text is the very block the member's name shares.
    Cy_Variable* own = table ? table->GetPtrAtClosed(guess) : nullptr;
    if (own && own->name.GetDataPointer() == text)
        return own;
    return FindOwnMemberSlow(*plain, text, guess, hint);
}

bool Machine::StoreAtOnce(Cy_Variant& variable, uint16_t code, const Cy_Variant& r)
{
    if (StepWholeCounter(variable, code, r) || StepNumberInPlace(variable, code, r))
        return true;
    // A number, boolean or null over another: the words are copied, which
    // is all the road below would do.
    if (StorePlainWord(variable, code, r))
        return true;
    const uint8_t rt = r.GetTag();
    // A variable that is itself a reference is stored through by the long
    // road.
    if (variable.GetTag() == CY_VT_BYREF || !PlainStoreAttrib(variable.GetVarAttrib()) ||
        &variable == m_classTypedVariable || (variable.GetTag() & CY_VT_OBJECT_BIT) ||
        !(rt <= CY_VT_DOUBLE || rt == CY_VT_STRING))
        return false;
    Cy_Variant value;
    if (code == CYEXPR_OP_SET) {
        value.SetValue(r);
    } else {
        if (!IsNumberTag(variable) || !IsNumberTag(r))
            return false;
        uint16_t arith = 0;
        switch (code) {
        case CYEXPR_OP_ADDSET: arith = CYEXPR_OP_ADD; break;
        case CYEXPR_OP_MINSET: arith = CYEXPR_OP_MIN; break;
        case CYEXPR_OP_MULSET: arith = CYEXPR_OP_MUL; break;
        case CYEXPR_OP_DIVSET: arith = CYEXPR_OP_DIV; break;
        case CYEXPR_OP_MODSET: arith = CYEXPR_OP_MOD; break;
        default: return false;
        }
        bool unused = false;
        if (NumberOp(arith, variable, r, value, unused) != NumberResult::Value)
            return false;
    }
    variable.SetValue(value);
    return true;
}

[[gnu::flatten]] int32_t Machine::PushMember(const Cy_ExprOp& op, uint32_t mark, bool callNext, int at)
{
    // The usual member of a settled entry holding a plain object, found
    // with no call where the site last found it: an own member at its
    // position (as ThisOwnMemberAtOnce finds it), or a member of the
    // prototype (InheritedAtOnce). The base's entry becomes the member's as
    // the whole road leaves it.
    const int pos = m_f.top - 1;
    const int32_t hint = std::atomic_ref<int32_t>(op.op_hint).load(std::memory_order_relaxed);
    const char* const text = op.op_val.GetTag() == CY_VT_STRING ? op.op_val.GetBlockRaw() : nullptr;
    if (pos < 0 || !text || !(m_f.infos[pos].flags & E_RESOLVED))
        return PushMemberGeneral(op, mark, callNext, at);
    Info& base = m_f.infos[pos];
    const Cy_Variant& direct = m_f.values[pos].Deref();
    if (direct.GetTag() == CY_VT_STRING) {
        if (IsLengthName(text) && !(base.flags & E_THIS) && ValueReadNext(at)) {
            // Read at once: the length of the text the entry holds now is
            // what a wrapper made now would answer whenever it is asked.
            StoreValueAt(pos, Cy_Variant(TextValueLength(direct)));
            return 0;
        }
        return PushTextMember(op, mark, callNext, at);
    }
    if (hint < 0 && !InheritedHint(hint))
        return PushMemberGeneral(op, mark, callNext, at);
    Cy_Object* const found = direct.GetTag() == CY_VT_OBJECT ? direct.GetObjectRaw() : nullptr;
    if (!found || &typeid(*found) != &typeid(Cy_JObjectObject))
        return found && hint >= 0 ? PushMembersFirstMember(*found, op, text, hint, mark, callNext, at)
                                  : PushMemberGeneral(op, mark, callNext, at);
    Cy_JObjectObject& object = *static_cast<Cy_JObjectObject*>(found);
    const uint32_t bits = ConstOfBase(base.flags) | mark;
    const Cy_Variable* member = nullptr;
    Cy_JFunctionObject* function = nullptr;
    uint32_t flags = 0;
    if (hint >= 0) {
        const Cy_VariableArrayObject* const table = object.GetMembers().Get();
        member = table ? table->GetPtrAtClosed(hint) : nullptr;
        if (!member || member->name.GetString() != text || !HeldVariableFlagsAtOnce(member->value, flags))
            return PushMemberGeneral(op, mark, callNext, at);
        flags |= bits;
    } else {
        member = InheritedAtOnce(object, op, text, hint, function);
        if (!member)
            return PushMemberGeneral(op, mark, callNext, at);
        flags = E_VARIABLE | E_BYNAME | bits;
    }
    // A base that already counts this object (`this.x`) keeps its hold; the
    // entry takes it over instead of a second count on the object, which
    // holds it while the base's entry changes.
    const bool baseHolds = base.holder.Get() == &object && base.holder.IsCounted();
    Cy_ScriptHold held(baseHolds ? nullptr : &object);
    Cy_Variant& entry = m_f.values[pos];
    EmptyEntry(entry);
    // An own member is referenced; an inherited one is named
    // (InheritedIntoEntry).
    void* row = nullptr;
    if (hint >= 0)
        entry.SetReference(&member->value);
    else
        row = InheritedIntoEntry(entry, op, text, function, bits, callNext);
    base.flags = flags;
    if (!baseHolds)
        base.holder = std::move(held);
    base.row = row;
    DropPending(base.pending);
    return 0;
}

}  // namespace
