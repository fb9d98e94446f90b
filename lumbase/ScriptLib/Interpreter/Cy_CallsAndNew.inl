// Calls and `new`: the call operation, the construction of an object by a
// function or a native class, and the end of a `new` call.

namespace {

// --- calls and objects -----------------------------------------------------------------------

[[gnu::always_inline]] inline bool Machine::StoreCallResult(int targetPos, Cy_Variant& out)
{
    const Info& info = m_f.infos[targetPos];
    Cy_Variant& target = m_f.values[targetPos];
    if ((info.flags & ~uint32_t(E_MARKED)) != (E_VARIABLE | E_RESOLVED) || target.GetTag() != CY_VT_BYREF)
        return false;
    const uint8_t rt = out.GetTag();
    if (!(rt <= CY_VT_DOUBLE || rt == CY_VT_STRING || rt == CY_VT_OBJECT) || out.GetVarAttrib() != 0 ||
        out.OwnsObject())
        return false;
    Cy_Variant& variable = target.Deref();
    const uint8_t attrib = variable.GetVarAttrib();
    if (!PlainStoreAttrib(attrib) || &variable == m_classTypedVariable)
        return false;
    // What the variable held goes first, as a move would let it go.
    variable.~Cy_Variant();
    new (&variable) Cy_Variant(std::move(out));
    variable.SetVarAttrib(attrib);
    return true;
}

template <bool kStoresNext>
int32_t Machine::CallOperation(const Cy_ExprOp& op, int i, bool* storedNext)
{
    if (m_type == CYEXPR_EXEC_WATCH || m_type == CYEXPR_EXEC_DEBUGEVAL)
        return Fatal(CY_E_SCRIPT_SYNTAX);
    const int n = op.op_pos;
    if (n < 0 || m_f.top < n + 1)
        return Fatal(CY_E_INTERNAL);
    // The last argument is settled; the callee stays as it was pushed.
    if (n > 0 && !Resolved(m_f.top - 1))
        if (const int32_t code = EvalAt(m_f.top - 1))
            return code;
    const int first = m_f.top - n - 1;
    const bool last = i + 1 >= m_ops.GetCount();
    const uint16_t next = last ? 0 : m_ops[i + 1].code;
    // A run of global code or eval text keeps the value of its last
    // statement as its result.
    const bool keepsValue = last && (!m_function || m_type >= CYEXPR_EXEC_EVAL);
    // A call stays pending only for `new` and as an assignment target; any
    // other call runs at once on its entries where they lie.
    if (!(op.op_idx & CYEXPR_IDX_DISCARD) && (next == CYEXPR_OP_NEW || next == CYEXPR_RV_SET_MARK))
        return next == CYEXPR_OP_NEW ? MarkNewCall(first, n + 1) : Pack(first, n + 1, E_CALL);
    {
        Cy_Variant out;
        Cy_XString failName;
        // A function value, the common callee, is called from here, and so
        // is a script function a variable holds (a callback's parameter),
        // its entry marked as one.
        const CallParts parts{&m_f.values[first], &m_f.infos[first], n + 1};
        uint32_t& calleeFlags = parts.infos[0].flags;
        if ((calleeFlags & (E_CALL | E_FUNCVALUE)) != E_FUNCVALUE && HoldsScriptFunction(calleeFlags, parts.values[0]))
            calleeFlags |= E_FUNCVALUE;
        const int32_t code = (calleeFlags & (E_CALL | E_FUNCVALUE)) == E_FUNCVALUE
                                 ? CallFunctionValue(parts, out, failName)
                                 : PerformCall(parts, out, failName, false);
        if (code != 0 && !ReportCallFailed(code, failName, out))
            return code;
        if ((op.op_idx & CYEXPR_IDX_DISCARD) && !keepsValue) {
            // Nothing reads the result: the callee's entry is let go, then
            // the arguments', then the result, as storing the result over
            // the callee and popping both would.
            m_f.values[first] = Cy_Variant();
            EmptyInfo(m_f.infos[first]);
            PopArguments(first);
            m_f.top = first;
            return 0;
        }
        // `x = f(...)` as a statement: the result goes straight into the
        // variable, once the callee's entry and then the arguments' are let
        // go as storing the result over the callee would, then the
        // variable's old value; the store's own entries are dropped as
        // OpAssign drops them.
        const bool storesNext =
            kStoresNext && code == 0 && first > 0 &&
            std::atomic_ref<uint8_t>(m_ops[i + 1].op_kind).load(std::memory_order_relaxed) == K_ASSIGN;
        if (storesNext) {
            m_f.values[first] = Cy_Variant();
            EmptyInfo(m_f.infos[first]);
        } else {
            TakeValueAt(first, out);
        }
        PopArguments(first);
        if (storesNext) {
            if (!StoreCallResult(first - 1, out)) {
                TakeValueAt(first, out);
                return 0;
            }
            PopStore(false);
            *storedNext = true;
            return 0;
        }
    }
    if (op.op_idx & CYEXPR_IDX_DISCARD) {
        // The value of the run's last statement, kept as its result.
        Cy_Variant value;
        value.SetValue(m_f.values[first]);
        PopTo(0);
        return Push(value, kValue);
    }
    return 0;
}

void Machine::ReadOtherCalleeNow(int pos)
{
    Cy_Variant& callee = m_f.values[pos];
    Info& info = m_f.infos[pos];
    if (callee.GetTag() == CY_VT_BYREF) {
        Cy_Variant value(callee.Deref());
        value.SetVarAttrib(0);
        callee.~Cy_Variant();
        new (&callee) Cy_Variant(std::move(value));
        // A method named by a reference to its site's text is now named by
        // the text, as below.
        if (!(info.flags & E_BYNAME))
            return;
    }
    // A method a with object inherits, named: the member its chain holds
    // now, when it is a plain function (an accessor, a missing member and
    // anything else keep the call's own road and report).
    const uint32_t kind = info.flags & ~uint32_t(E_MARKED | E_CONST);
    Cy_Object* const holder = info.holder.Get();
    if (kind != (E_VARIABLE | E_BYNAME) || info.row || callee.GetTag() != CY_VT_STRING || !holder ||
        holder->GetTypeName() != kPlainObjectType || IsEvalName(callee.GetBlockRaw()))
        return;
    const Cy_Variable* member = FindOnChain(*static_cast<const Cy_JObjectObject*>(holder), callee.GetBlockRaw());
    Cy_JFunctionObject* const function = member ? FunctionOf(member->value) : nullptr;
    if (!function || (function->GetFunctionKind() >= CY_JFUNC_GETTER && function->GetFunctionKind() <= CY_JFUNC_ACCESSOR))
        return;
    Cy_Variant value(member->value.Deref());
    value.SetVarAttrib(0);
    callee = std::move(value);
    info.flags = E_VARIABLE | E_RESOLVED | E_FUNCVALUE | (info.flags & (E_MARKED | E_CONST));
}

int32_t Machine::OpNew(const Cy_ExprOp&)
{
    if (m_f.top < 1)
        return Fatal(CY_E_INTERNAL);
    const int pos = m_f.top - 1;
    Info& info = m_f.infos[pos];
    if (info.flags & E_NEWPARTS) {
        const int first = pos - 1 - m_f.values[pos].GetInt32Raw();
        int32_t code = 0;
        {
            Cy_Variant made;
            code = Construct({&m_f.values[first], &m_f.infos[first], pos - first}, made);
            if (code == 0 && made.GetTag() != CY_VT_BYREF && made.GetVarAttrib() == 0 && !made.OwnsObject()) {
                // The object moves into the callee's entry once the parts
                // are gone; moving it lets nothing go.
                EndNewCall(first, pos, false, false);
                m_f.values[first] = std::move(made);
                m_f.infos[first].flags = kValue;
                return 0;
            }
            if (code == 0)
                TakeValueAt(pos, made);
        }
        EndNewCall(first, pos, code != 0);
        return code;
    }
    std::unique_ptr<Pending> call;
    // The record goes back for the next `new` however this one ends.
    struct GiveBack {
        ThreadRuns& runs;
        std::unique_ptr<Pending>& call;
        ~GiveBack() { GivePending(runs, call); }
    } giveBack{m_thread, call};
    if ((info.flags & E_CALL) && info.pending && !(info.flags & E_INDEXCALL)) {
        call = std::move(info.pending);
    } else {
        call = TakePending(m_thread);
        call->values.resize(1);
        call->infos.resize(1);
        call->values[0].SetValue(Cy_Variant());
        if (m_f.values[pos].GetTag() == CY_VT_BYREF)
            call->values[0].SetReference(m_f.values[pos].GetReferenceRaw());
        else
            call->values[0] = m_f.values[pos];
        call->infos[0] = std::move(info);
    }
    Cy_Variant made;
    if (const int32_t code = Construct(CallParts::Of(*call), made))
        return code;
    TakeValueAt(pos, made);
    return 0;
}

void Machine::EndNewCall(int first, int mark, bool failed, bool keepMark)
{
    // As the packed record would let them go: every part's record, then
    // every value. A failed `new` leaves the mark, which keeps the callee's
    // holder as the packed entry did.
    Info* const infos = m_f.infos.data();
    Cy_Variant* const values = m_f.values.data();
    for (int k = first; k < mark; ++k) {
        Info& part = infos[k];
        if (part.pending)
            GivePending(m_thread, part.pending);
        if (part.holder.Get()) {
            if (k == first && failed)
                infos[mark].holder = std::move(part.holder);
            else
                part.holder.Release();
        }
        part.flags = 0;
        part.row = nullptr;
    }
    for (int k = first; k < mark; ++k)
        values[k] = Cy_Variant();
    m_f.top = first + 1;
    if (!keepMark) {
        // The caller moves the new object in; the mark holds a number.
        values[mark].SetPlainWord(Cy_Variant());
        infos[mark].flags = 0;
        return;
    }
    values[first] = std::move(values[mark]);
    Info& to = infos[first];
    Info& from = infos[mark];
    to.flags = from.flags;
    to.holder = std::move(from.holder);
    to.row = from.row;
    from.flags = 0;
    from.row = nullptr;
}

int32_t Machine::Construct(CallParts call, Cy_Variant& made)
{
    // A settled constructor is read where the call's parts keep it (they
    // stay to the end; what runs holds what it needs).
    Cy_Variant ctorValue;
    const Cy_Variant* ctorRead = &ctorValue;
    Info& ctor = call.infos[0];
    if ((ctor.flags & E_TEXTMEMBER) && !TextMemberOnWrapper(call.values[0], ctor))
        return CY_E_INTERNAL;
    Cy_Object* holder = ctor.holder.Get();
    if (ctor.flags & E_RESOLVED) {
        ctorRead = &call.values[0];
    } else {
        if ((ctor.flags & E_PROPERTY) && !(ctor.flags & E_VARIABLE) && !ctor.row) {
            Report(CY_E_SCRIPT_NO_CONSTRUCTOR, nullptr);
            return CY_E_SCRIPT_NO_CONSTRUCTOR;
        }
        Cy_XString failName;
        const int32_t code = EvalEntry(call.values[0], ctor, ctorValue, failName);
        if (code != 0) {
            const Cy_Variant name(failName);
            Report(code, &name);
            return code;
        }
    }
    for (int k = 1; k < call.count; ++k)
        if (call.values[k].GetTag() == CY_VT_BYREF) {
            Cy_Variant copy;
            copy.SetValue(call.values[k]);
            copy.SetVarAttrib(0);
            call.values[k] = std::move(copy);
        }
    const int n = call.count - 1;
    const Cy_Variant* args = n > 0 ? &call.values[1] : nullptr;
    Cy_Object* context = m_this && m_this->IsContext() ? m_this : m_owner;
    int32_t code = 0;
    if (Cy_JFunctionObject* function = FunctionAtOnce(*ctorRead)) {
        Cy_ScriptHold held(function);
        code = function->ConstructObject(context, holder, m_function, args, n, made, true);
        if (code != 0) {
            Report(code, nullptr);
            return code;
        }
    } else if (Cy_Object* object = ObjectOf(*ctorRead);
               object && object->IsInstanceOf(Cy_ClassObjectBase::_TypeCode())) {
        auto* classObject = static_cast<Cy_ClassObjectBase*>(object);
        Cy_ScriptHold heldClass(classObject);
        classObject->SetBaseObject(context);
        Cy_ObjectPtr instance(classObject->CreateInstanceObject());
        if (!instance) {
            Report(CY_E_SCRIPT_CREATE_OBJECT, nullptr);
            return CY_E_SCRIPT_CREATE_OBJECT;
        }
        Cy_Variant ignored;
        Cy_JFunctionObject* declaredCtor = nullptr;
        if (auto* userClass = dynamic_cast<Cy_UserClassObject*>(classObject)) {
            // Every script instance of the chain answers for the new one.
            for (Cy_Object* link = instance; link; link = link->GetSuperObject())
                if (auto* member = dynamic_cast<Cy_UserInstanceObject*>(link))
                    member->SetOuterObject(instance);
            instance->SetRunBaseObject(context);
            code = instance->RunOnCreate(m_owner, nullptr, nullptr, 0);
            instance->SetParentObject(nullptr);
            if (code < 0) {
                Report(code, nullptr);
                return code;
            }
            declaredCtor = dynamic_cast<Cy_JFunctionObject*>(
                userClass->GetUserObject(Cy_UserClassObject::kConstructorSlot));
        }
        if (declaredCtor) {
            Cy_ScriptHold held(declaredCtor);
            code = declaredCtor->CallMethod(m_owner, instance, nullptr, args, n, ignored);
        } else {
            code = instance->CallMethod(Cy_XString("constructor"), args, n, ignored);
            if (code == CY_NO_VARIABLE || code == CY_NO_MEMBER)
                code = 0;
        }
        if (code != 0) {
            Report(code, nullptr);
            return code;
        }
        made.SetObjectValue(instance, 0);
    } else {
        Report(CY_E_SCRIPT_NO_CONSTRUCTOR, nullptr);
        return CY_E_SCRIPT_NO_CONSTRUCTOR;
    }
    return 0;
}

// What a watch expression may not do: it reads the stopped script's state
// and never changes it.
bool ChangesState(int code)
{
    switch (code) {
    case CYEXPR_OP_NEW:
    case CYEXPR_OP_DELETE:
    case CYEXPR_OP_FUNCCALL:
    case CYEXPR_OP_PROP_SET:
    case CYEXPR_RV_VAR:
    case CYEXPR_RV_CONST:
    case CYEXPR_RV_LET:
    case CYEXPR_RV_CLASS:
    case CYEXPR_RV_THROW: return true;
    default:
        // Assignments of every kind, and increments and decrements.
        return (code >> 8) == 0x36 || (code >> 8) == 0x3B;
    }
}

}  // namespace
