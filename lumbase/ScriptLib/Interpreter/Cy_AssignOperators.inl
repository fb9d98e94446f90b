// Assignment operators, plain and compound: the target read first when an
// operator needs it, then the store (CompleteAssign).

namespace {

int32_t Machine::OpAssign(const Cy_ExprOp& op)
{
    // A statement storing a settled value, on a road of its own; any other
    // store takes OpAssignGeneral.
    const bool immediate = (op.op_idx & CYEXPR_IDX_IMMEDIATE) != 0;
    const int rightPos = m_f.top - 1;
    const int targetPos = immediate ? rightPos : rightPos - 1;
    if (!(op.op_idx & CYEXPR_IDX_DISCARD) || (op.op_idx & CYEXPR_IDX_READ_FIRST) || targetPos < 0 ||
        (!immediate && !Resolved(rightPos)))
        return OpAssignGeneral(op);
    if (op.code != CYEXPR_OP_SET) {
        if (!CompoundAtOnce(op.code, targetPos, immediate ? op.op_val : m_f.values[rightPos].Deref()))
            return OpAssignGeneral(op);
        PopStore(immediate);
        return 0;
    }
    Cy_Variant& target = m_f.values[targetPos];
    Info& info = m_f.infos[targetPos];
    if ((info.flags & ~uint32_t(E_MARKED)) == (E_VARIABLE | E_RESOLVED) && target.GetTag() == CY_VT_BYREF) {
        // A plain variable given a number, a text or an object: the value
        // goes straight in through the reference, moved when the entry
        // holds a copy of its own (a text, an object: no second count taken
        // and dropped). Only a kept value asks whether a class is being
        // assigned.
        Cy_Variant& variable = target.Deref();
        Cy_Variant& entry = m_f.values[rightPos];
        const Cy_Variant& r = immediate ? op.op_val : entry.Deref();
        const uint8_t rt = r.GetTag();
        const uint8_t attrib = variable.GetVarAttrib();
        if (PlainStoreAttrib(attrib) && &variable != m_classTypedVariable &&
            (rt <= CY_VT_DOUBLE || rt == CY_VT_STRING || rt == CY_VT_OBJECT)) {
            if (!immediate && entry.GetTag() != CY_VT_BYREF && entry.GetVarAttrib() == 0 && !entry.OwnsObject() &&
                &entry != &variable) {
                // What the variable held goes first, as a move would let it go.
                variable.~Cy_Variant();
                new (&variable) Cy_Variant(std::move(entry));
                variable.SetVarAttrib(attrib);
            } else if (rt <= CY_VT_DOUBLE && variable.GetTag() <= CY_VT_DOUBLE && &r != &variable) {
                // A plain word over a plain word: nothing to count or let go.
                variable.SetPlainWord(r);
            } else {
                variable.SetValue(r);
            }
            PopStore(immediate);
            return 0;
        }
    }
    if ((info.flags & E_CALL) || !info.holder.Get())
        return OpAssignGeneral(op);
    // Into a member (a new one included): the target is given one copy of
    // the value, as the general road gives it after copying it twice. A
    // value the entry holds as its own (a text or object worked out here)
    // moves, since the entry goes below; any other is copied straight from
    // where it lies (a local, the site's constant).
    Cy_Variant& right = m_f.values[rightPos];
    Cy_Variant value = !immediate && right.GetTag() != CY_VT_BYREF && !right.OwnsObject()
                           ? Cy_Variant(std::move(right))
                           : Cy_Variant((immediate ? op.op_val : right).Deref());
    value.SetVarAttrib(0);
    if (AddsAtSite(target, info, value)) {
        PopStore(immediate);
        return 0;
    }
    if (const int32_t stored = AssignEntry(target, info, value)) {
        const Cy_Variant name(m_f.values[targetPos].ToString());
        Report(stored, &name);
        return stored;
    }
    PopStore(immediate);
    return 0;
}

bool Machine::CompoundAtOnce(uint16_t code, int targetPos, const Cy_Variant& r)
{
    const Info& info = m_f.infos[targetPos];
    Cy_Variant& target = m_f.values[targetPos];
    if ((info.flags & ~uint32_t(E_MARKED)) != (E_VARIABLE | E_RESOLVED) || target.GetTag() != CY_VT_BYREF)
        return false;
    return StepNumberInPlace(target.Deref(), code, r);
}

int32_t Machine::OpAssignReadFirst(const Cy_ExprOp& op)
{
    if (m_f.top < 3)
        return Fatal(CY_E_INTERNAL);
    const int rightPos = m_f.top - 1;
    const int targetPos = rightPos - 2;
    if (!Resolved(rightPos))
        if (const int32_t code = EvalAt(rightPos))
            return code;
    const Info& target = m_f.infos[targetPos];
    if (!(target.flags & E_RESOLVED) && (target.flags & E_CALL)) {
        Report(CY_E_SCRIPT_ASSIGN_CALL, nullptr);
        return CY_E_SCRIPT_ASSIGN_CALL;
    }
    Cy_Variant& read = m_f.values[rightPos - 1];
    if (Cy_Variant* variable = PlainStoreTarget(targetPos);
        variable && !(variable->GetTag() & CY_VT_OBJECT_BIT) && IsNumberTag(read) &&
        IsNumberTag(m_f.values[rightPos].Deref()) && CompoundArithmetic(op.code)) {
        // Numbers: worked out and stored through the reference, as the
        // general road does for a target read at the operator.
        Cy_Variant value;
        bool unused = false;
        if (NumberOp(CompoundArithmetic(op.code), read, m_f.values[rightPos].Deref(), value, unused) ==
            NumberResult::Value) {
            variable->SetValue(value);
            if (op.op_idx & CYEXPR_IDX_DISCARD) {
                PopTo(targetPos);
            } else {
                PopTo(targetPos + 1);
                StoreValueAt(targetPos, std::move(value));
            }
            return 0;
        }
    }
    if (op.code == CYEXPR_OP_ADDSET) {
        // A text target that still holds the text read first grows in
        // place, as one read at the operator does; the copy's share goes
        // first so that the block is the target's alone.
        const Cy_Variant* variable = PlainStoreTarget(targetPos);
        if (variable && SameText(*variable, read)) {
            EmptyEntry(read);
            Cy_Variant right;
            right.SetValue(m_f.values[rightPos]);
            PopOne();
            SetValueAt(rightPos - 1, right);
            return OpAssignGeneral(op, true);
        }
    }
    Cy_Variant current;
    current.SetValue(read);
    Cy_Variant right;
    right.SetValue(m_f.values[rightPos]);
    right.SetVarAttrib(0);
    PopTo(targetPos + 1);
    return CompleteAssign(op, targetPos, current, right, false);
}

int32_t Machine::ReadTarget(int targetPos, Cy_Variant& current)
{
    Info& target = m_f.infos[targetPos];
    if (target.flags & E_RESOLVED) {
        const bool early = (target.flags & E_READ_EARLY) && target.pending && !target.pending->values.empty();
        current.SetValue(early ? target.pending->values[0] : m_f.values[targetPos]);
        return 0;
    }
    if (target.flags & E_CALL) {
        Report(CY_E_SCRIPT_ASSIGN_CALL, nullptr);
        return CY_E_SCRIPT_ASSIGN_CALL;
    }
    Cy_XString failName;
    const int32_t c = EvalEntry(m_f.values[targetPos], target, current, failName);
    if (c != 0) {
        const Cy_Variant name(failName);
        Report(c, &name);
    }
    return c;
}

int32_t Machine::OpAssignGeneral(const Cy_ExprOp& op, bool targetRead)
{
    if ((op.op_idx & CYEXPR_IDX_READ_FIRST) && !targetRead)
        return OpAssignReadFirst(op);
    const bool immediate = (op.op_idx & CYEXPR_IDX_IMMEDIATE) != 0;
    const int need = immediate ? 1 : 2;
    if (m_f.top < need)
        return Fatal(CY_E_INTERNAL);
    const int rightPos = m_f.top - 1;
    const int targetPos = immediate ? rightPos : rightPos - 1;
    if ((m_f.infos[targetPos].flags & ~uint32_t(E_MARKED)) == (E_VARIABLE | E_RESOLVED) &&
        (immediate || Resolved(rightPos)) && m_f.values[targetPos].GetTag() == CY_VT_BYREF) {
        // A plain variable given a number or a text, or a number variable
        // given a number by a compound operator: stored straight through
        // the reference. A statement `x = object` (or one that replaces an
        // object) is stored the same way: only a kept value asks whether a
        // class is being assigned.
        Cy_Variant& variable = m_f.values[targetPos].Deref();
        const Cy_Variant& r = immediate ? op.op_val : m_f.values[rightPos].Deref();
        const uint8_t rt = r.GetTag();
        const bool objects = rt == CY_VT_OBJECT || (variable.GetTag() & CY_VT_OBJECT_BIT);
        const bool plainTarget = PlainStoreAttrib(variable.GetVarAttrib()) && &variable != m_classTypedVariable && !objects;
        if (plainTarget && (rt <= CY_VT_DOUBLE || rt == CY_VT_STRING || rt == CY_VT_OBJECT)) {
            Cy_Variant value;
            bool done = false;
            if (op.code == CYEXPR_OP_SET) {
                value.SetValue(r);
                done = true;
            } else if (IsNumberTag(variable) && IsNumberTag(r)) {
                const uint16_t arith = CompoundArithmetic(op.code);
                bool unused = false;
                done = arith != 0 && NumberOp(arith, variable, r, value, unused) == NumberResult::Value;
            }
            if (done) {
                variable.SetValue(value);
                if (op.op_idx & CYEXPR_IDX_DISCARD) {
                    PopTo(targetPos);
                } else {
                    PopTo(targetPos + 1);
                    StoreValueAt(targetPos, std::move(value));
                }
                return 0;
            }
        }
    }
    if (!immediate && !Resolved(rightPos))
        if (const int32_t code = EvalAt(rightPos))
            return code;
    if (int32_t code = 0; op.code == CYEXPR_OP_ADDSET && AppendsAtOnce(op, targetPos, rightPos, code))
        return code;
    Cy_Variant right;
    if (immediate) {
        right.SetValue(op.op_val);
    } else {
        right.SetValue(m_f.values[rightPos]);
    }
    right.SetVarAttrib(0);
    Cy_Variant current;
    if (op.code != CYEXPR_OP_SET)
        if (const int32_t c = ReadTarget(targetPos, current))
            return c;
    return CompleteAssign(op, targetPos, current, right, immediate);
}

int32_t Machine::CompleteAssign(const Cy_ExprOp& op, int targetPos, Cy_Variant& current,
                                Cy_Variant& right, bool immediate)
{
    const Info& target = m_f.infos[targetPos];
    const uint16_t code = op.code;
    if (!(op.op_idx & CYEXPR_IDX_DISCARD)) {
        auto isClass = [](const Cy_Variant& v) {
            Cy_Object* object = ObjectOf(v);
            return object && object->IsInstanceOf(Cy_ClassObjectBase::_TypeCode());
        };
        if (isClass(right) || ((target.flags & E_RESOLVED) && isClass(m_f.values[targetPos])))
            return Fatal(CY_E_INVALID_ASSIGNMENT);
    }
    Cy_Variant value;
    switch (code) {
    case CYEXPR_OP_SET: value = right; break;
    case CYEXPR_OP_ADDSET: {
        // Both operands are copies of their own: a text or a number moves.
        const Cy_Variant l = PrimitiveTaken(current);
        const Cy_Variant r = immediate ? Cy_Variant(right) : PrimitiveTaken(right);
        if (ConcatTooLong(l, r))
            return Fatal(CY_E_INTERNAL);
        if (m_thread.budgeted && !ChargeConcat(l, r, false))
            return CY_SCRIPT_STOP;
        Var_Add(l, r, value);
        break;
    }
    case CYEXPR_OP_MINSET: Var_Sub(ToNumber(current), ToNumber(right), value); break;
    case CYEXPR_OP_MULSET: Var_Mul(ToNumber(current), ToNumber(right), value); break;
    case CYEXPR_OP_DIVSET: Var_Div(ToNumber(current), ToNumber(right), value); break;
    case CYEXPR_OP_MODSET: Var_Mod(ToNumber(current), ToNumber(right), value); break;
    case CYEXPR_OP_ANDSET: value = Var_BitOp(ToNumber(current), ToNumber(right), CY_OP_AND); break;
    case CYEXPR_OP_ORSET: value = Var_BitOp(ToNumber(current), ToNumber(right), CY_OP_OR); break;
    case CYEXPR_OP_XORSET: value = Var_BitOp(ToNumber(current), ToNumber(right), CY_OP_XOR); break;
    case CYEXPR_OP_LSHSET: Var_Shift(ToNumber(current), ToNumber(right), value, CY_OP_SHL); break;
    case CYEXPR_OP_RSHSET: Var_Shift(ToNumber(current), ToNumber(right), value, CY_OP_SAR); break;
    case CYEXPR_OP_ZRSHSET: Var_Shift(ToNumber(current), ToNumber(right), value, CY_OP_SHR); break;
    case CYEXPR_OP_LANDSET: value = CyScriptTruth(current) ? right : current; break;
    case CYEXPR_OP_LORSET: value = CyScriptTruth(current) ? current : right; break;
    case CYEXPR_OP_LXORSET: value = CyScriptTruth(current) != CyScriptTruth(right); break;
    default: return Fatal(CY_E_SCRIPT_SYNTAX);
    }
    value.SetVarAttrib(0);
    if ((op.op_idx & CYEXPR_IDX_DISCARD) && MovesIntoVariable(targetPos, value)) {
        PopTo(targetPos);
        return 0;
    }
    const int32_t stored = Assign(targetPos, value);
    if (stored != 0) {
        const Cy_Variant name(m_f.values[targetPos].ToString());
        Report(stored, &name);
        return stored;
    }
    if (op.op_idx & CYEXPR_IDX_DISCARD)
        PopTo(targetPos);
    else {
        SetValueAt(targetPos, value);
        PopTo(targetPos + 1);
    }
    return 0;
}

}  // namespace
