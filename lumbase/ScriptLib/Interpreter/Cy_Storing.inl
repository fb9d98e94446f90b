// Storing into an entry's target: plain variables, text appends in place,
// members, detached members, destructuring patterns, and the packing of a
// call's parts.

namespace {

// --- storing ---------------------------------------------------------------------------------

int32_t Machine::Assign(int pos, const Cy_Variant& value)
{
    Cy_Variant copy;
    copy.SetValue(value);
    return AssignEntry(m_f.values[pos], m_f.infos[pos], copy);
}

bool Machine::MovesIntoVariable(int pos, Cy_Variant& value)
{
    // A plain variable reached through its reference takes a value worked
    // out for it (a joined text, a sum) by a move, where Assign would copy
    // it in; the variable's marks stay as AssignEntry leaves them.
    if ((m_f.infos[pos].flags & ~uint32_t(E_MARKED)) != (E_VARIABLE | E_RESOLVED) ||
        m_f.values[pos].GetTag() != CY_VT_BYREF || value.GetTag() == CY_VT_BYREF || value.OwnsObject())
        return false;
    Cy_Variant& variable = m_f.values[pos].Deref();
    const uint8_t attrib = variable.GetVarAttrib();
    if (!PlainStoreAttrib(attrib) || &variable == m_classTypedVariable)
        return false;
    variable = std::move(value);
    variable.SetVarAttrib(attrib);
    return true;
}

Cy_Variant* Machine::PlainStoreTarget(int pos)
{
    if ((m_f.infos[pos].flags & ~uint32_t(E_MARKED)) != (E_VARIABLE | E_RESOLVED) ||
        m_f.values[pos].GetTag() != CY_VT_BYREF)
        return nullptr;
    Cy_Variant& variable = m_f.values[pos].Deref();
    return PlainStoreAttrib(variable.GetVarAttrib()) && &variable != m_classTypedVariable ? &variable : nullptr;
}

void Machine::LetGoOfBoxedText(const Cy_Variant& text)
{
    // One other holder may be the wrapper the last member access on the
    // text was given, which is done with it.
    const char* data = text.GetBlockRaw();
    if (!data || plat::InterlockedRead(&Cy_SharedBuffer::FromData(data)->refCount) != 2)
        return;
    Cy_Object* global = LanguageGlobalOf(m_owner);
    if (global && &typeid(*global) == &typeid(Cy_JGlobalObject))
        static_cast<Cy_JGlobalObject*>(global)->LetGoOfBoxedText(data);
}

bool Machine::AppendsAtOnce(const Cy_ExprOp& op, int targetPos, int rightPos, int32_t& code)
{
    // A store into a plain target cannot fail: the text grows in the
    // variable itself, and no script runs while it does.
    const bool immediate = (op.op_idx & CYEXPR_IDX_IMMEDIATE) != 0;
    Cy_Variant* variable = PlainStoreTarget(targetPos);
    const Cy_Variant& right = immediate ? op.op_val : m_f.values[rightPos].Deref();
    const uint8_t rt = right.GetTag();
    if (!variable || variable->GetTag() != CY_VT_STRING || !(rt <= CY_VT_DOUBLE || rt == CY_VT_STRING))
        return false;
    code = ConcatTooLong(*variable, right)                              ? Fatal(CY_E_INTERNAL)
           : m_thread.budgeted && !ChargeConcat(*variable, right, true) ? CY_SCRIPT_STOP
                                                                        : 0;
    if (code)
        return true;
    LetGoOfBoxedText(*variable);
    Var_AppendText(*variable, right);
    if (op.op_idx & CYEXPR_IDX_DISCARD) {
        PopTo(targetPos);
    } else {
        SetValueAt(targetPos, *variable);
        PopTo(targetPos + 1);
    }
    return true;
}

bool Machine::AddsOntoText(const Cy_ExprOp& op, int& i, int leftPos, const Cy_Variant& right)
{
    if (op.op_idx & CYEXPR_IDX_DISCARD)
        return false;
    const bool immediate = (op.op_idx & CYEXPR_IDX_IMMEDIATE) != 0;
    Cy_Variant& entry = m_f.values[leftPos];
    const bool worked = entry.GetTag() == CY_VT_STRING &&
                        (m_f.infos[leftPos].flags & ~uint32_t(E_MARKED | E_CONST)) == E_RESOLVED;
    // A text the store's target holds as well (its value read before a call
    // on the right): the target stands for it, and grows as below.
    Cy_Variant* variable = nullptr;
    if (worked && leftPos >= 1 && (m_f.infos[leftPos - 1].flags & E_VARIABLE))
        variable = PlainStoreTarget(leftPos - 1);
    if (worked && !(variable && SameText(*variable, entry))) {
        // A text worked out by this expression: grown in its entry, in
        // place when nothing else holds it.
        if (!Var_AppendText(entry, right))
            return false;
        PopTo(leftPos + 1);
        return true;
    }
    if (i + 1 >= m_ops.GetCount() || leftPos < 1 || (!worked && entry.GetTag() != CY_VT_BYREF) ||
        (m_thread.budgeted && m_thread.stepBudget <= 0))
        return false;
    const Cy_ExprOp& assign = m_ops[i + 1];
    if (m_f.top != leftPos + (immediate ? 1 : 2))
        return false;
    if (!worked)
        variable = PlainStoreTarget(leftPos - 1);
    if (!variable || (!worked && variable != &entry.Deref()))
        return false;
    const bool stores = kFastKinds.kinds[assign.code] == K_ASSIGN && assign.code == CYEXPR_OP_SET &&
                        !(assign.op_idx & CYEXPR_IDX_IMMEDIATE) && (assign.op_idx & CYEXPR_IDX_DISCARD);
    // `x = x + y + ...`: the variable grows at each operator of the chain,
    // its entry still referring to it, when nothing the rest does can read
    // it, run script or fail.
    if (!stores && !ChainCannotReadOrFail(i + 1, *variable, int64_t(variable->GetStringRaw().GetLength()) +
                                                            (right.GetTag() == CY_VT_STRING
                                                                 ? int64_t(right.GetStringRaw().GetLength())
                                                                 : 64)))
        return false;
    if (worked) {
        // The entry's share goes, so that the block is the target's alone.
        EmptyEntry(entry);
        entry.SetReference(variable);
        m_f.infos[leftPos].flags = E_VARIABLE | E_RESOLVED;
    }
    LetGoOfBoxedText(*variable);
    if (!Var_AppendText(*variable, right))
        return false;
    if (!stores) {
        PopTo(leftPos + 1);
        return true;
    }
    PopTo(leftPos - 1);
    if (m_thread.budgeted)
        --m_thread.stepBudget;
    ++i;
    return true;
}

bool Machine::ChainCannotReadOrFail(int from, const Cy_Variant& variable, int64_t length)
{
    // The operations up to the store of the chain's value (the entry below
    // the variable's) may push literals and other plain local variables
    // holding numbers or texts and work on them with arithmetic: none of
    // these reads the variable, runs script or fails, once the longest
    // text they could make fits and the budget has room for their steps.
    constexpr int kChainSpan = 64;
    const int count = m_ops.GetCount();
    const bool plain = m_f.withs.empty();
    auto operand = [&length](const Cy_Variant& value) {
        const uint8_t tag = value.GetTag();
        if (tag == CY_VT_STRING)
            length += int64_t(value.GetStringRaw().GetLength());
        else if (tag <= CY_VT_DOUBLE)
            length += 64;
        else
            return false;
        return true;
    };
    int depth = 1;
    for (int k = from; k < count && k - from < kChainSpan; ++k) {
        const Cy_ExprOp& op = m_ops[k];
        const uint16_t code = op.code;
        if (code == CYEXPR_OP_STRING || code == CYEXPR_OP_NUMBER) {
            if (op.op_idx != 0 || !operand(op.op_val))
                return false;
            ++depth;
        } else if (code == CYEXPR_OP_LOCALVAR || (code == CYEXPR_OP_VAR && !m_function)) {
            // In global code a name the module declares and one it does not
            // are both read from the owner's variables first.
            const Cy_Variable* local = op.op_idx != 0 ? nullptr
                                       : m_function    ? (plain ? LocalIn(m_view, op.op_pos) : nullptr)
                                                       : GlobalCodeVariable(op);
            if (!local || &local->value == &variable || (local->value.GetVarAttrib() & 0x04) ||
                !operand(local->value))
                return false;
            ++depth;
        } else if (kFastKinds.kinds[code] == K_NOTHING && code == CYEXPR_OP_PAREN) {
            continue;
        } else if (code == CYEXPR_OP_ADD || code == CYEXPR_OP_MIN || code == CYEXPR_OP_MUL ||
                   code == CYEXPR_OP_DIV || code == CYEXPR_OP_MOD) {
            if (op.op_idx & (CYEXPR_IDX_DISCARD | CYEXPR_IDX_BRANCH))
                return false;
            if (op.op_idx & CYEXPR_IDX_IMMEDIATE) {
                if (!operand(op.op_val))
                    return false;
            } else if (--depth < 1) {
                return false;
            }
        } else {
            return code == CYEXPR_OP_SET && (op.op_idx & CYEXPR_IDX_DISCARD) && !(op.op_idx & CYEXPR_IDX_IMMEDIATE) &&
                   depth == 1 &&
                   length <= int64_t(CyScriptTextLimit()) &&
                   (!m_thread.budgeted || m_thread.stepBudget > int64_t(k - from) + 1);
        }
    }
    return false;
}

const Cy_Variable* Machine::GlobalCodeVariable(const Cy_ExprOp& op)
{
    const char* const text = op.op_val.GetTag() == CY_VT_STRING ? op.op_val.GetBlockRaw() : nullptr;
    if (!text || !m_f.withs.empty() || m_type >= CYEXPR_EXEC_EVAL || (m_this && m_this != m_owner))
        return nullptr;
    return OwnerVariable(text, NameHashOf(op, text));
}

int32_t Machine::AssignEntry(Cy_Variant& target, Info& info, const Cy_Variant& value)
{
    const uint32_t flags = info.flags;
    if (flags & E_CALL) {
        if (!info.pending || info.pending->values.empty())
            return CY_E_INTERNAL;
        Pending& call = *info.pending;
        Info& calleeInfo = call.infos[0];
        if (calleeInfo.flags & E_THIS)
            return CY_E_INVALID_ASSIGNMENT;
        if (calleeInfo.flags & E_CONST)
            return 0;
        Cy_Variant calleeValue;
        if (calleeInfo.flags & E_PROPERTY) {
            if (ReadProperty(call.values[0], calleeInfo, calleeValue) != 0)
                return CY_E_SCRIPT_NOT_COLLECTION;
            if (FunctionOf(calleeValue))
                return CY_E_SCRIPT_ASSIGN_CALL;
        } else {
            calleeValue.SetValue(call.values[0]);
        }
        if (calleeValue.Deref().GetTag() != CY_VT_OBJECT)
            return CY_E_SCRIPT_ASSIGN_CALL;
        Cy_Object* object = ObjectOf(calleeValue);
        if (!object)
            return CY_E_SCRIPT_NOT_COLLECTION;
        if (!IsNativeArray(object))
            return CY_E_SCRIPT_ASSIGN_CALL;
        std::vector<Cy_Variant> args(call.values.begin() + 1, call.values.end());
        args.push_back(value);
        Cy_Variant ignored;
        const int32_t code =
            static_cast<Cy_ArrayObject*>(object)->method_set_item(args.data(), int(args.size()), ignored);
        return code == CY_NO_VARIABLE ? CY_E_SCRIPT_NOT_COLLECTION : code;
    }
    if (flags & E_THIS)
        return CY_E_INVALID_ASSIGNMENT;
    if ((flags & E_CONST) && !(flags & E_MISSING))
        return 0;
    if (flags & E_MISSING) {
        Cy_Object* holder = info.holder.Get();
        if (!holder)
            return CY_E_SCRIPT_OBJECT_EXPECTED;
        // The entry holds the member's name: its text is shared, not
        // formatted again. An array's element missing at its end is held by
        // its index (MissingSlotAt), and added so.
        const Cy_Variant& named = target.Deref();
        if (named.GetTag() == CY_VT_INT32 && &typeid(*holder) == &typeid(Cy_JArrayObject)) {
            auto& array = *static_cast<Cy_JArrayObject*>(holder);
            const int32_t k = named.GetInt32Raw();
            if ((k == array.GetLength() && array.AppendDense(value)) || array.AddElement(k, value) == CY_OK)
                return 0;
        }
        const Cy_XString name = named.GetTag() == CY_VT_STRING ? named.GetStringRaw() : named.ToString();
        if (holder->AddVariable(name, value, 0) == CY_OK)
            return 0;
        const int32_t code = holder->SetProperty(name, value);
        return code < 0 ? CY_E_SCRIPT_UNDEFINED : 0;
    }
    if (flags & E_PROPERTY) {
        Cy_Object* holder = info.holder.Get();
        if (!holder)
            return CY_E_SCRIPT_OBJECT_EXPECTED;
        if (flags & E_BYNAME) {
            const int32_t code = holder->SetProperty(target.ToString(), value);
            return code < 0 ? code : 0;
        }
        if (flags & E_VARIABLE) {
            Cy_JFunctionObject* function = FunctionOf(target);
            if (!function)
                return CY_E_SCRIPT_FUNCTION_EXPECTED;
            if (function->GetFunctionKind() == CY_JFUNC_GETTER)
                return CY_E_READONLY_PROPERTY;
            Cy_Variant ignored;
            Cy_ScriptHold held(function);
            return function->CallMethod2(m_owner, holder, m_function, &value, 1, ignored);
        }
        auto* row = static_cast<_OBJECTPROPINFO*>(info.row);
        if (!row)
            return CY_E_SCRIPT_INVALID_PROPERTY;
        if (row->flags & (CY_PROPFLAG_READONLY | 0x200))
            return CY_E_READONLY_PROPERTY;
        return holder->InvokeSetProperty(row, value);
    }
    if (flags & E_VARIABLE) {
        if (flags & E_RESOLVED) {
            // A detached entry holds a value, never a reference.
            if (target.GetTag() != CY_VT_BYREF)
                return (flags & E_DETACHED) ? StoreDetached(info, value) : CY_E_INVALID_ASSIGNMENT;
            Cy_Variant& variable = target.Deref();
            if (variable.GetVarAttrib() & 0x04)
                return 0;
            return StoreVariable(variable, value);
        }
        Cy_Object* holder = info.holder.Get();
        if (!holder)
            return CY_E_SCRIPT_OBJECT_EXPECTED;
        if (flags & E_BYNAME) {
            const int32_t code = holder->SetVariable(target.ToString(), value);
            if (code == CY_OK)
                return 0;
            return holder->AddVariable(target.ToString(), value, 0) == CY_OK ? 0 : CY_E_SCRIPT_UNDEFINED;
        }
        return holder->AddVariable(target.ToString(), value, 0) == CY_OK ? 0 : CY_E_SCRIPT_UNDEFINED;
    }
    if (flags & E_ARRAYLIT) {
        if (!info.pending)
            return CY_E_INTERNAL;
        return Destructure(*info.pending, value);
    }
    return CY_E_INTERNAL;
}

inline bool Machine::AddsAtSite(const Cy_Variant& target, const Info& info, Cy_Variant& value)
{
    // A member of a plain object that was missing at its site (the entry's
    // row is that site, its value the site's own name text or a reference
    // to it): the store adds it with the hash the site keeps for the name
    // and moves the value in, as AssignEntry would add it. Such an entry is
    // made only for a holder found to be a plain object (MissingOnPlainChain),
    // so its class is not asked again.
    if ((info.flags & (E_MISSING | E_THIS)) != E_MISSING || !info.row)
        return false;
    Cy_Object* holder = info.holder.Get();
    const Cy_ExprOp& site = *static_cast<const Cy_ExprOp*>(info.row);
    const Cy_Variant& named = target.Deref();
    const char* text = named.GetTag() == CY_VT_STRING ? named.GetBlockRaw() : nullptr;
    if (!holder || !text || text != site.op_val.GetBlockRaw())
        return false;
    return static_cast<Cy_JObjectObject*>(holder)->AddVariableHashed(text, NameHashOf(site, text), std::move(value)) ==
           CY_OK;
}

int32_t Machine::StoreDetached(Info& info, const Cy_Variant& value)
{
    Cy_Object* holder = info.holder.Get();
    if (!holder || !info.pending || info.pending->values.empty())
        return CY_E_INVALID_ASSIGNMENT;
    // The member went while the store's value was being worked out: it is
    // made again, as a store into a missing member makes it.
    const Cy_XString name = info.pending->values[0].ToString();
    if (holder->SetVariable(name, value) == CY_OK)
        return 0;
    return holder->AddVariable(name, value, 0) == CY_OK ? 0 : CY_E_SCRIPT_UNDEFINED;
}

int32_t Machine::Destructure(Pending& pattern, const Cy_Variant& value)
{
    const int n = int(pattern.values.size());
    if (n < 1)
        return CY_E_NEGATIVE_ARRAY_LENGTH;
    const Cy_Variant& v = value.Deref();
    Cy_Object* object = v.GetTag() == CY_VT_OBJECT ? v.GetObjectRaw() : nullptr;
    if (!object && v.GetTag() != CY_VT_ARRAY)
        return CY_E_INVALID_ASSIGNMENT;
    for (int k = 0; k < n; ++k) {
        if (!pattern.present[size_t(k)])
            continue;
        Cy_Variant element;
        if (object) {
            if (object->GetVariable(Cy_XString::FromInteger(k), element, 0) != CY_OK)
                element.SetNULL();
        } else {
            const Cy_VariantArrayObject* array = v.GetArrayRaw();
            if (!array || k >= array->GetCount())
                continue;
            element.SetValue(array->GetAt(k));
        }
        if (const int32_t code = AssignEntry(pattern.values[size_t(k)], pattern.infos[size_t(k)], element))
            return code;
    }
    return 0;
}

// Packs the entries from first (count of them) into one entry at first.
int32_t Machine::Pack(int first, int count, uint32_t flags)
{
    auto pending = TakePending(m_thread);
    pending->values.resize(size_t(count));
    pending->infos.resize(size_t(count));
    for (int k = 0; k < count; ++k) {
        Cy_Variant& value = m_f.values[first + k];
        if (value.GetTag() == CY_VT_BYREF)
            pending->values[size_t(k)].SetReference(value.GetReferenceRaw());
        else if (value.OwnsObject())
            pending->values[size_t(k)] = value;
        else
            // The entries go below: a text or object moves into the record
            // instead of being counted again and let go.
            pending->values[size_t(k)] = std::move(value);
        pending->infos[size_t(k)] = std::move(m_f.infos[first + k]);
    }
    Cy_Object* holder = count > 0 ? pending->infos[0].holder.Get() : nullptr;
    Cy_ScriptHold heldHolder(holder);
    PopTo(first);
    if (const int32_t code = Push(Cy_Variant(int32_t(count - 1)), flags, holder))
        return code;
    m_f.infos[m_f.top - 1].pending = std::move(pending);
    return 0;
}

int32_t Machine::MarkNewCall(int first, int count)
{
    // Packed instead: under a step budget (a stop before `new` lets the
    // entries go in the record's order), with no room left above the top,
    // and for a part that owns its object (the record keeps a copy and the
    // entry's end destroys the object).
    bool packs = m_thread.budgeted || m_f.top >= int(m_f.values.size());
    for (int k = 0; k < count && !packs; ++k)
        packs = m_f.values[first + k].OwnsObject();
    if (packs)
        return Pack(first, count, E_CALL);
    // The callee's entry keeps its holder for the call; the mark takes it
    // only when the call fails.
    return Push(Cy_Variant(int32_t(count - 1)), E_CALL | E_NEWPARTS);
}

}  // namespace
