// Statements: stack moves, let, for-in, switch, return (through finally
// blocks), declarations, catch and throw.

namespace {

// --- statements --------------------------------------------------------------------------------

// STACKPOP drops op_idx entries after evaluating the top one (the last
// statement of global code or eval keeps it as the result); STACKCOPY
// pushes a copy of the top value.
int32_t Machine::OpStackMove(const Cy_ExprOp& op, int i)
{
    if (op.op_idx < 1)
        return Fatal(CY_E_INTERNAL);
    if (op.code == CYEXPR_RV_STACKCOPY && m_f.top > 0 &&
        (m_f.infos[m_f.top - 1].flags & (E_RESOLVED | E_MARKED)) == E_MARKED) {
        // An assignment's target: its value is copied and the target stays
        // the place to store into. A call's result is no such place; the
        // assignment reports it.
        Cy_Variant value;
        if (!(m_f.infos[m_f.top - 1].flags & E_CALL))
            if (const int32_t c = ReadTarget(m_f.top - 1, value))
                return c;
        return Push(value, kValue);
    }
    if (const int32_t c = NeedTopValue())
        return c;
    if (op.code == CYEXPR_RV_STACKCOPY) {
        Cy_Variant value;
        value.SetValue(m_f.values[m_f.top - 1]);
        return Push(value, kValue);
    }
    const bool last = i + 1 >= m_ops.GetCount();
    if (last && (!m_function || m_type >= CYEXPR_EXEC_EVAL)) {
        Cy_Variant value;
        value.SetValue(m_f.values[m_f.top - 1]);
        PopTo(0);
        return Push(value, kValue);
    }
    Pop(op.op_idx);
    return 0;
}

int32_t Machine::OpLet(const Cy_ExprOp& op)
{
    Cy_Variant value;
    if (op.op_idx == CYEXPR_IDX_INITIALISED) {
        if (const int32_t c = NeedTopValue())
            return c;
        value.SetValue(m_f.values[m_f.top - 1]);
        Pop();
    } else {
        value.SetNULL();
    }
    if (op.op_pos < 0 || size_t(op.op_pos) >= m_f.blockVars.size())
        return Fatal(CY_E_INTERNAL);
    Cy_Variant& variable = m_f.blockVars[size_t(op.op_pos)];
    if (variable.GetVarKind() != 0 && op.op_idx == CYEXPR_IDX_INITIALISED) {
        if (const int32_t code = StoreVariable(variable, value))
            return code;
    } else {
        variable.SetValue(value);
        variable.SetVarAttrib(0);
    }
    if (m_module.UsesEval()) {
        m_f.tablesUsed |= Frame::kAnyTable;
        if (m_f.blockNames.size() <= size_t(op.op_pos))
            m_f.blockNames.resize(size_t(op.op_pos) + 1);
        m_f.blockNames[size_t(op.op_pos)] = op.op_val.ToString();
    }
    return 0;
}

int32_t Machine::OpForIn(const Cy_ExprOp& op, int& i)
{
    const int entries = op.op_idx == CYEXPR_IDX_FORIN_VALUE_AND_KEY ? 4 : 3;
    if (m_f.top < entries)
        return Fatal(CY_E_INTERNAL);
    const int objPos = m_f.top - 1;
    const int posPos = m_f.top - 2;
    const int targetPos = m_f.top - 3;
    // The loop's position is written through its reference below: a getter
    // giving the object must leave it a place (ReadOperandsBelow).
    m_f.infos[posPos].flags |= E_MARKED;
    if (!Resolved(objPos))
        if (const int32_t code = EvalAt(objPos))
            return code;
    Cy_Object* object = ObjectOf(m_f.values[objPos]);
    if (m_f.values[objPos].Deref().GetTag() != CY_VT_OBJECT)
        return Fatal(CY_E_SCRIPT_OBJECT_EXPECTED);
    Cy_ScriptHold held(object);
    if (!Resolved(posPos))
        if (const int32_t code = EvalAt(posPos))
            return code;
    const int previous = m_f.values[posPos].Deref().ToInt32();
    Cy_XString name;
    const int next = object ? object->GetNextEnumerable(previous, name, 1) : -2;
    if (next < -1) {
        PopTo(m_f.top - entries);
        i = op.op_pos - 1;
        return 0;
    }
    int32_t code = 0;
    if (op.op_idx <= CYEXPR_IDX_FORIN_KEY) {
        code = Assign(targetPos, Cy_Variant(name));
    } else {
        Cy_Variant value;
        Info info;
        const int kind = Lookup(object, object, false, name, value, info);
        if (kind > 0 && kind != 20) {
            Cy_Variant element;
            Cy_XString failName;
            code = EvalEntry(value, info, element, failName);
            if (code == 0)
                code = Assign(targetPos, element);
        }
        if (code == 0 && op.op_idx == CYEXPR_IDX_FORIN_VALUE_AND_KEY)
            code = Assign(targetPos - 1, Cy_Variant(name));
    }
    if (code != 0) {
        const Cy_Variant failName(m_f.values[targetPos].ToString());
        Report(code, &failName);
        return code;
    }
    if (m_f.values[posPos].GetTag() == CY_VT_BYREF)
        m_f.values[posPos].Deref().SetValue(Cy_Variant(int32_t(next)));
    PopTo(m_f.top - entries);
    return 0;
}

// A case's value against the switch's: two whole numbers, the usual case of a
// switch over codes, are told apart by their words, as equality tells them.
[[gnu::always_inline]] inline bool CaseMatches(const Cy_Variant& value, const Cy_Variant& label)
{
    if (value.GetTag() == CY_VT_INT32 && label.GetTag() == CY_VT_INT32)
        return value.GetInt32Raw() == label.GetInt32Raw();
    return value == label;
}

int32_t Machine::OpSwitch(const Cy_ExprOp& op, int& i)
{
    if (op.op_idx == CYEXPR_IDX_CASE_COMPUTED) {
        if (m_f.top < 2)
            return Fatal(CY_E_INTERNAL);
        if (const int32_t code = EvalTop())
            return code;
        if (!Resolved(m_f.top - 2))
            if (const int32_t code = EvalAt(m_f.top - 2))
                return code;
        const bool equal = CaseMatches(m_f.values[m_f.top - 2].Deref(), m_f.values[m_f.top - 1].Deref());
        PopOne();
        if (equal) {
            PopOne();
            i = op.op_pos - 1;
        }
        return 0;
    }
    if (const int32_t code = NeedTopValue())
        return code;
    const Cy_Variant& value = m_f.values[m_f.top - 1].Deref();
    bool equal;
    if (op.op_idx == CYEXPR_IDX_CASE_INTEGER) {
        const uint8_t tag = value.GetTag();
        equal = (tag == CY_VT_INT32 || tag == CY_VT_DOUBLE || tag == CY_VT_DECIMAL) &&
                value.ToInt32() == op.op_val.ToInt32();
        if (tag == CY_VT_DOUBLE) {
            const double d = value.GetDoubleRaw();
            equal = std::isfinite(d) && std::trunc(d) == double(op.op_val.ToInt32());
        }
    } else {
        equal = CaseMatches(value, op.op_val);
    }
    if (equal) {
        PopOne();
        i = op.op_pos - 1;
    }
    return 0;
}

int32_t Machine::OpReturn(const Cy_ExprOp& op, int& i, bool& ended)
{
    // Nearly every call ends with a number, boolean or null worked out
    // already (or a reference to one) as the only entry left, no declared
    // result type and no try statement open: its word is copied into an
    // empty result and the body ends, with nothing counted or let go.
    // Anything else takes the general road.
    const int top = m_f.top;
    if (m_function && op.op_idx == CYEXPR_IDX_RETURN_VALUE && top == 1 && m_typedReturn < 0 && m_f.tries.empty()) {
        Cy_Variant& value = m_f.values[0];
        Info& info = m_f.infos[0];
        const Cy_Variant& word = value.Deref();
        constexpr uint8_t kHolds = CY_VT_BLOCK_BIT | CY_VT_OBJECT_BIT;
        if ((info.flags & E_RESOLVED) && !(word.GetTag() & kHolds) && word.GetTag() != CY_VT_BYREF &&
            !(m_result.GetTag() & kHolds) && !info.holder.Get() && !info.pending) {
            m_result.SetPlainWord(word);
            m_result.SetVarAttrib(0);
            m_resultSet = true;
            m_f.top = 0;
            // The entry held nothing counted: it is made empty in place.
            new (&value) Cy_Variant();
            info.flags = 0;
            info.row = nullptr;
            m_function->SetCurrentArguments(nullptr);
            ended = true;
            return 0;
        }
    }
    return OpReturnGeneral(op, i, ended);
}

int32_t Machine::OpReturnGeneral(const Cy_ExprOp& op, int& i, bool& ended)
{
    if (!m_function)
        return Fatal(CY_E_SCRIPT_RETURN_OUTSIDE);
    if (op.op_idx == CYEXPR_IDX_RETURN_VALUE) {
        // A value worked out already, the common case, is not asked again.
        if (m_f.top == 0)
            return Fatal(CY_E_INTERNAL);
        if (!Resolved(m_f.top - 1))
            if (const int32_t code = EvalAt(m_f.top - 1))
                return code;
        // The entry goes with the return: a value of its own moves into the
        // result instead of being counted once more and let go.
        Cy_Variant& top = m_f.values[m_f.top - 1];
        if (top.GetTag() != CY_VT_BYREF && !top.OwnsObject())
            m_result = std::move(top);
        else
            m_result.SetValue(top);
        m_result.SetVarAttrib(0);
    } else if (op.op_idx == CYEXPR_IDX_RETURN_NOTHING) {
        SetResultNull(m_result);
    } else {
        if (m_f.top > 0)
            return Fatal(CY_E_SCRIPT_RETURN_VALUE);
        SetResultNull(m_result);
    }
    m_resultSet = true;
    // Nearly always the returned value's entry is the only one left.
    if (m_f.top == 1)
        PopOne();
    else
        PopTo(0);
    // A declared result type: the value goes through the check that
    // follows TYPED_RETURN once, and the check's own return ends the run.
    if (m_typedReturn >= 0) {
        const int check = m_typedReturn;
        m_typedReturn = -1;
        const bool voidCheck = check + 1 < m_ops.GetCount() && m_ops[check + 1].code == CYEXPR_RV_STRICT_TYPE_V;
        if (!voidCheck && op.op_idx == CYEXPR_IDX_RETURN_VALUE) {
            Cy_Variant value;
            value.SetValue(m_result);
            if (const int32_t code = Push(value, kValue))
                return code;
            i = check;
            return 0;
        }
    }
    m_function->SetCurrentArguments(nullptr);
    // Finally blocks between here and the end of the body run first.
    if (!ReturnThroughFinally(i))
        ended = true;
    return 0;
}

bool Machine::ReturnThroughFinally(int& i)
{
    while (!m_f.tries.empty()) {
        TryRecord& record = m_f.tries.back();
        if (record.finallyPos >= 1 && !record.inFinally) {
            EndWithsOpenedIn(record);
            record.catchPos = 0;
            m_f.returning = true;
            m_f.carried = 0;
            i = record.finallyPos - 1;
            return true;
        }
        m_f.tries.pop_back();
    }
    return false;
}

int32_t Machine::OpDeclare(const Cy_ExprOp& op)
{
    // A function's own untyped variable given a value already worked out
    // (`var d = x * x` in a loop): stored straight from the entry, which
    // goes after the store, so nothing it holds is freed before the copy.
    if (m_function && m_f.top > 0 && (m_f.infos[m_f.top - 1].flags & E_RESOLVED))
        if (Cy_Variant* variable = DeclaredAt(op.op_pos)) {
            variable->SetValue(m_f.values[m_f.top - 1]);
            PopOne();
            return 0;
        }
    if (const int32_t code = NeedTopValue())
        return code;
    Cy_Variant value;
    value.SetValue(m_f.values[m_f.top - 1]);
    value.SetVarAttrib(0);
    Pop();
    if (m_function || m_type == CYEXPR_EXEC_WATCH) {
        if (Cy_Variant* slot = m_function ? LocalSlot(op.op_pos) : nullptr)
            return StoreVariable(slot->Deref(), value);
    }
    // Global code (and eval of global code): the declaration lives on the
    // owner. A variable the owner tells at once is the one its lookup finds.
    if (const char* text = op.op_val.GetTag() == CY_VT_STRING ? op.op_val.GetBlockRaw() : nullptr)
        if (Cy_Variable* variable = OwnerVariable(text, NameHashOf(op, text))) {
            Cy_Variant reference;
            reference.SetReference(&variable->value);
            return StoreVariable(reference.Deref(), value);
        }
    const Cy_XString name = op.op_val.ToString();
    Cy_Variant found;
    Info info;
    const int kind = Lookup(m_owner, m_owner, true, name, found, info);
    if ((kind == 1 || kind == 2) && info.holder.Get() == m_owner && found.GetTag() == CY_VT_BYREF)
        return StoreVariable(found.Deref(), value);
    if (kind > 0 && kind != 20) {
        Report(CY_E_INTERNAL, nullptr);
        return CY_E_INTERNAL;
    }
    if (m_owner->AddVariable(name, value, op.code == CYEXPR_RV_CONST ? 7 : 0) == CY_OK)
        return 0;
    const Cy_Variant failName(name);
    Report(CY_E_SCRIPT_UNDEFINED, &failName);
    return CY_E_SCRIPT_UNDEFINED;
}

int32_t Machine::OpCatch(const Cy_ExprOp& op)
{
    if (!m_f.tries.empty())
        m_f.tries.back().catchPos = 0;
    const int32_t pending = CyLastManagedError();
    Cy_Variant value = CyLastManagedErrorValue();
    if (pending != CY_E_SCRIPT_THROWN) {
        Cy_Object* object = ObjectOf(value);
        if (!object || !CyScriptIsError(object)) {
            Report(CY_E_INTERNAL, nullptr);
            return CY_E_INTERNAL;
        }
    }
    if (op.op_idx >= 0 && size_t(op.op_idx) < m_f.blockVars.size()) {
        m_f.blockVars[size_t(op.op_idx)].SetValue(value);
        m_f.blockVars[size_t(op.op_idx)].SetVarAttrib(0);
    }
    CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
    m_f.carried = 0;
    return 0;
}

int32_t Machine::OpThrow()
{
    if (const int32_t code = NeedTopValue())
        return code;
    Cy_Variant thrown;
    thrown.SetValue(m_f.values[m_f.top - 1]);
    thrown.SetVarAttrib(0);
    Report(CY_E_SCRIPT_THROWN, &thrown);
    return CY_E_SCRIPT_THROWN;
}

}  // namespace
