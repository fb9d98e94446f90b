// Evaluation of entries and calls: an unresolved entry's value, property
// reads, calls of script functions and native methods (PerformCall), eval
// and array literals.

namespace {

// --- evaluation ----------------------------------------------------------------------------

int32_t Machine::EvalAt(int pos)
{
    // Most entries asked for are worked out already: they cost one test.
    if (m_f.infos[pos].flags & E_RESOLVED)
        return 0;
    return EvalUnresolved(pos);
}

int32_t Machine::EvalUnresolved(int pos)
{
    Info& info = m_f.infos[pos];
    Cy_Variant out;
    Cy_XString failName;
    const int32_t code = EvalEntry(m_f.values[pos], info, out, failName);
    if (code == CY_SCRIPT_STOP)
        return code;
    if (code != 0 && !IsWarning(code)) {
        const Cy_Variant name(failName);
        Report(code, &name, &out);
        m_hasFailName = false;
        return code;
    }
    if (IsWarning(code)) {
        const Cy_Variant name(failName);
        Report(code, &name, &out);
    }
    TakeValueAt(pos, out);
    return 0;
}

int32_t Machine::ReadProperty(Cy_Variant& value, Info& info, Cy_Variant& out)
{
    Cy_Object* holder = info.holder.Get();
    if (!holder)
        return CY_E_SCRIPT_OBJECT_EXPECTED;
    Cy_Object* previousBase = holder->GetRunBaseObject();
    holder->SetRunBaseObject(m_owner);
    int32_t code = 0;
    if (info.flags & E_BYNAME) {
        code = holder->GetProperty(value.ToString(), out);
        if (code == CY_NO_VARIABLE || code == CY_NO_MEMBER) {
            out = Cy_Variant();
            code = 0;
        }
    } else if (info.flags & E_VARIABLE) {
        // An accessor function held in the entry.
        Cy_JFunctionObject* function = FunctionOf(value);
        if (!function) {
            code = CY_E_SCRIPT_FUNCTION_EXPECTED;
        } else if (function->GetFunctionKind() == CY_JFUNC_SETTER) {
            code = CY_E_WRITEONLY_PROPERTY;
        } else {
            ReadOperandsBelow(info);
            code = function->CallMethod(m_owner, holder, m_function, nullptr, 0, out);
        }
    } else {
        code = holder->InvokeGetProperty(static_cast<_OBJECTPROPINFO*>(info.row), out);
    }
    holder->SetRunBaseObject(previousBase);
    if (code == CY_NOT_FOUND)
        code = CY_E_INTERNAL;
    return code;
}

int32_t Machine::EvalEntry(Cy_Variant& value, Info& info, Cy_Variant& out, Cy_XString& failName)
{
    if ((info.flags & E_TEXTMEMBER) && !TextMemberOnWrapper(value, info))
        return CY_E_INTERNAL;
    const uint32_t flags = info.flags;
    if (flags & E_RESOLVED) {
        out.SetValue(value);
        return 0;
    }
    if (flags & E_CALL) {
        if (!info.pending)
            return CY_E_INTERNAL;
        return PerformCall(CallParts::Of(*info.pending), out, failName, (flags & E_INDEXCALL) != 0);
    }
    if (flags & E_ARRAYLIT) {
        if (!info.pending)
            return CY_E_INTERNAL;
        return BuildArray(*info.pending, out);
    }
    if (flags & E_MISSING) {
        out = Cy_Variant();
        return 0;
    }
    if (flags & E_PROPERTY) {
        // A property named by a text (a native row, `length` among them)
        // makes the name's copy only when the read fails.
        if (value.GetTag() != CY_VT_STRING) {
            failName = value.ToString();
            return ReadProperty(value, info, out);
        }
        const int32_t code = ReadProperty(value, info, out);
        if (code != 0)
            failName = value.ToString();
        return code;
    }
    if (flags & (E_METHOD | E_SPECIAL)) {
        if (flags & E_SPECIAL) {
            if (!info.holder)
                return CY_E_SCRIPT_OBJECT_EXPECTED;
            const int32_t code = info.holder->GetProperty(value.ToString(), out);
            if (code == CY_NO_VARIABLE || code == CY_NO_MEMBER)
                out = Cy_Variant();
            return code == CY_NO_VARIABLE || code == CY_NO_MEMBER ? 0 : code;
        }
        out = Cy_Variant(value.ToString());
        return 0;
    }
    if ((flags & E_VARIABLE) && (flags & E_BYNAME)) {
        if (!info.holder)
            return CY_E_SCRIPT_OBJECT_EXPECTED;
        failName = value.ToString();
        const int32_t code = info.holder->GetVariable(failName, out, 0);
        return code == CY_OK ? 0 : CY_E_SCRIPT_UNDEFINED;
    }
    failName = value.ToString();
    return CY_E_SCRIPT_UNDEFINED;
}

int32_t Machine::CallFunction(Cy_JFunctionObject* function, Cy_Object* holder, CallParts call, Cy_Variant& out)
{
    const int n = call.count - 1;
    const Cy_Variant* const args = n > 0 ? &call.values[1] : nullptr;
    const int32_t kind = function->GetFunctionKind();
    if (kind == CY_JFUNC_NATIVE_METHOD && function->GetFunctionName() == "eval")
        return Eval(call, out);
    int32_t code = 0;
    // The call's entries are dropped once it returns.
    if (RunCompiled(m_thread, *function, m_owner, holder, m_function, args, n, out, code, nullptr, true))
        return code;
    // CallMethod holds the function on the roads that still use it once the
    // callee runs (a native method's row lives in its class's table).
    return function->CallMethod(m_owner, holder, m_function, args, n, out);
}

int32_t Machine::IndexNativeArray(Cy_Object* array, CallParts call, Cy_Variant& out, bool indexed)
{
    const int n = call.count - 1;
    const int32_t code = static_cast<Cy_ArrayObject*>(array)->method_get_item(n > 0 ? &call.values[1] : nullptr, n, out);
    if (code == CY_NO_VARIABLE)
        return CY_E_SCRIPT_NOT_COLLECTION;
    if (code != 0)
        return code;
    return indexed ? 0 : CY_W_SCRIPT_DEPRECATED;
}

// What CallFunction does for a native method that is not eval, without
// asking the script roads first. A native method is named after its row,
// whose text is static: a failed call takes the name from there, with no
// share of the function's name taken before it runs and no hold on the
// function (a method may replace its own member while it runs).
[[gnu::noinline]] bool Machine::CallNativeMethod(Cy_JFunctionObject& function, Cy_Object* holder, CallParts call,
                                                 Cy_Variant& out, Cy_XString* failName, int32_t& code)
{
    const _MAP_OBJMETHOD_INFO* const row =
        function.GetFunctionKind() == CY_JFUNC_NATIVE_METHOD && function.NamedByNativeMethodRow()
            ? function.GetNativeMethod()
            : nullptr;
    if (!row || !row->item.name || IsEvalName(row->item.name))
        return false;
    const int n = call.count - 1;
    const Cy_Variant* const args = n > 0 ? &call.values[1] : nullptr;
    // A `this` of the row's own class runs the handler from here.
    if (holder && function.NativeMethodOn(*holder) == row)
        code = holder->InvokeMethod(const_cast<_OBJECTMETHODINFO*>(&row->info), args, args ? n : 0, out);
    else
        code = function.CallMethod(m_owner, holder, m_function, args, n, out);
    if (code != 0 && failName)
        *failName = Cy_XString(row->item.name);
    return true;
}

// Arguments travel as values, never as references into a caller.
[[gnu::always_inline]] inline void ArgumentsAsValues(CallParts call)
{
    Cy_Variant* const end = call.values + call.count;
    for (Cy_Variant* argument = call.values + 1; argument < end; ++argument) {
        if (argument->GetTag() != CY_VT_BYREF)
            continue;
        // A reference holds nothing of its own: a number it reaches is
        // copied over it in place.
        const Cy_Variant& target = argument->Deref();
        if (!(target.GetTag() & (CY_VT_BLOCK_BIT | CY_VT_OBJECT_BIT)) && target.GetTag() != CY_VT_BYREF) {
            argument->SetPlainWord(target);
            argument->SetVarAttrib(0);
            continue;
        }
        Cy_Variant copy;
        copy.SetValue(*argument);
        copy.SetVarAttrib(0);
        *argument = std::move(copy);
    }
}

// The callee's entry stays in place until the call is done: when it counts
// the holder already, the call need not count it again, nor when this run
// holds it to its end (its owner, `this` or module). Either way a counted
// holder stays counted until the call is over, and a script function's run
// need not count it as its `this` again (kept). A holder whose base is this
// run's owner already (a call from the owner's own code, the common case)
// is set and given back nothing.
class CallHolder {
public:
    [[gnu::always_inline]] CallHolder(Info& info, const Cy_Object* const counted[3], const Cy_Object* thisHeld,
                                      Cy_Object* owner)
        : m_holder(info.holder.Get())
    {
        Cy_Object* const holder = m_holder;
        kept = holder != nullptr;
        if (info.holder.IsCounted() ||
            (holder && (holder == counted[0] || holder == counted[1] || holder == counted[2] || holder == thisHeld))) {
            m_held.ResetHeldElsewhere(holder);
        } else {
            m_held.Reset(holder);
            kept = m_held.IsCounted();
        }
        m_previousBase = holder ? holder->GetRunBaseObject() : nullptr;
        m_baseSet = holder && m_previousBase != owner;
        if (m_baseSet)
            holder->SetRunBaseObject(owner);
    }
    [[gnu::always_inline]] ~CallHolder()
    {
        if (m_baseSet)
            m_holder->SetRunBaseObject(m_previousBase);
    }
    CallHolder(const CallHolder&) = delete;
    CallHolder& operator=(const CallHolder&) = delete;

    Cy_Object* Get() const { return m_holder; }
    bool kept = false;

private:
    Cy_Object* const m_holder;
    Cy_ScriptHold m_held;
    Cy_Object* m_previousBase = nullptr;
    bool m_baseSet = false;
};

[[gnu::always_inline]] inline int32_t Machine::CallFunctionValue(CallParts call, Cy_Variant& out,
                                                                Cy_XString& failName)
{
    ArgumentsAsValues(call);
    Cy_Variant& callee = call.values[0];
    CallHolder holder(call.infos[0], m_f.counted, m_thisHold.Get(), m_owner);
    const int n = call.count - 1;
    const Cy_Variant* args = n > 0 ? &call.values[1] : nullptr;
    int32_t code = 0;
    // The entry's value was a function when it was pushed: one of the
    // class itself is taken at once, anything else is asked again. A
    // compiled script function, the common callee, runs from here without
    // the general call's own frame, and names itself only when the call
    // fails.
    Cy_JFunctionObject* function = CalleeFunction(ObjectOf(callee), callee);
    if (!function) {
        failName = callee.ToString();
        code = CY_E_SCRIPT_FUNCTION_EXPECTED;
    } else if (!RunCompiled(m_thread, *function, m_owner, holder.Get(), m_function, args, n, out, code, &failName,
                            true, holder.kept, function == m_function) &&
               !CallNativeMethod(*function, holder.Get(), call, out, &failName, code)) {
        failName = function->GetFunctionName();
        code = CallFunction(function, holder.Get(), call, out);
    }
    return code;
}

int32_t Machine::PerformCall(CallParts call, Cy_Variant& out, Cy_XString& failName, bool indexed)
{
    if (call.count == 0)
        return CY_E_INTERNAL;
    Cy_Variant& callee = call.values[0];
    Info& info = call.infos[0];
    if ((info.flags & (E_CALL | E_FUNCVALUE)) == E_FUNCVALUE)
        return CallFunctionValue(call, out, failName);
    if (info.flags & E_CALL) {
        Cy_Variant inner;
        const int32_t code = PerformCall(CallParts::Of(*info.pending), inner, failName, (info.flags & E_INDEXCALL) != 0);
        if (code != 0 && !IsWarning(code))
            return code;
        callee.SetValue(inner);
        info.Clear();
        info.flags = kValue;
    }
    ArgumentsAsValues(call);
    if (info.flags & E_TEXTMEMBER)
        if (int32_t code = 0; CallOnText(call, out, failName, code))
            return code;
    CallHolder heldHolder(info, m_f.counted, m_thisHold.Get(), m_owner);
    Cy_Object* const holder = heldHolder.Get();
    const bool holderKept = heldHolder.kept;
    const int n = call.count - 1;
    const Cy_Variant* args = n > 0 ? &call.values[1] : nullptr;
    int32_t code = 0;
    const uint32_t flags = info.flags;
    // A method the roads below find by the callee's name is called after
    // them; a failed call's report names the callee.
    Cy_JFunctionObject* method = nullptr;
    // A function value went to CallFunctionValue above, and a packed
    // call's callee is a worked-out value by now.
    if (flags & E_PROPERTY) {
        failName = callee.ToString();
        Cy_Variant value;
        if (!holder)
            code = CY_E_SCRIPT_OBJECT_EXPECTED;
        else if (ReadProperty(callee, info, value) != 0)
            code = CY_E_SCRIPT_FUNCTION_EXPECTED;
        else if (Cy_JFunctionObject* function = FunctionOf(value))
            code = function->GetFunctionKind() == CY_JFUNC_SETTER ? CY_E_WRITEONLY_PROPERTY
                                                                 : CallFunction(function, holder, call, out);
        else if (IsNativeArray(ObjectOf(value)))
            code = IndexNativeArray(ObjectOf(value), call, out, indexed);
        else
            code = CY_E_SCRIPT_FUNCTION_EXPECTED;
    } else if (flags & (E_METHOD | E_SPECIAL)) {
        failName = callee.ToString();
        if (!holder)
            code = CY_E_SCRIPT_OBJECT_EXPECTED;
        else if (info.row && (flags & E_METHOD))
            code = holder->InvokeMethod(static_cast<_OBJECTMETHODINFO*>(info.row), args, n, out);
        else
            code = holder->CallMethod(callee.ToString(), args, n, out);
    } else if ((flags & E_VARIABLE) && (flags & E_BYNAME) && info.row && holder) {
        // Found on the prototype by the operation just before this call
        // (InheritedCallee): the function the holder's chain answers by
        // name.
        method = static_cast<Cy_JFunctionObject*>(info.row);
    } else if (const char* text = (flags & E_VARIABLE) && (flags & E_BYNAME) && !(flags & E_RESOLVED) &&
                                          callee.Deref().GetTag() == CY_VT_STRING && holder &&
                                          ChainAnswersByTable(*holder, callee.Deref().GetBlockRaw())
                                      ? callee.Deref().GetBlockRaw()
                                      : nullptr;
               text && !IsEvalName(text)) {
        // A method of a plain object or array named by a member site
        // (arguments ran in between): the holder's chain asked by name as
        // GetVariable asks it, with the name hashed once. The member's
        // function is called as it stands: the call holds the function while
        // it runs.
        if (const Cy_Variable* member = FindOnChainCached(m_thread, *static_cast<const Cy_JObjectObject*>(holder), text)) {
            // A function of the function class itself is told by its type
            // record, with no call.
            const Cy_Variant& held = member->value.Deref();
            Cy_Object* const object = held.GetTag() == CY_VT_OBJECT ? held.GetObjectRaw() : nullptr;
            method = CalleeFunction(object, member->value);
            if (!method) {
                code = CY_E_SCRIPT_FUNCTION_EXPECTED;
                failName = callee.ToString();
            }
        } else {
            failName = callee.ToString();
            code = holder->CallMethod(failName, args, n, out);
        }
    } else if ((flags & E_VARIABLE) && (flags & E_BYNAME)) {
        failName = callee.ToString();
        Cy_Variant value;
        if (failName == "eval" && holder && holder->GetVariable(failName, value, 0) == CY_OK && FunctionOf(value))
            code = CallFunction(FunctionOf(value), holder, call, out);
        else if (!holder)
            code = CY_E_SCRIPT_OBJECT_EXPECTED;
        else if (holder->GetVariable(failName, value, 0) != CY_OK)
            code = holder->CallMethod(failName, args, n, out);
        else if (Cy_JFunctionObject* function = FunctionOf(value))
            code = CallFunction(function, holder, call, out);
        else
            code = CY_E_SCRIPT_FUNCTION_EXPECTED;
    } else if (flags & E_RESOLVED) {
        Cy_Object* object = ObjectOf(callee);
        if (Cy_JFunctionObject* function = CalleeFunction(object, callee)) {
            // A function a name of an enclosing scope holds (a local or
            // closed-over function) runs as a function value does.
            if (!RunCompiled(m_thread, *function, m_owner, holder, m_function, args, n, out, code, &failName, true,
                             holderKept, function == m_function)) {
                failName = function->GetFunctionName();
                code = CallFunction(function, holder, call, out);
            }
        } else if (IsNativeArray(object)) {
            failName = callee.ToString();
            code = IndexNativeArray(object, call, out, indexed);
        } else {
            failName = callee.ToString();
            code = CY_E_SCRIPT_FUNCTION_EXPECTED;
        }
    } else {
        // A member that was not found, holding its name.
        failName = callee.ToString();
        if (holder && (failName == "valueOf" || failName == "toString")) {
            if (!holder->ConvToValue(out))
                out = Cy_Variant(Cy_XString("object"));
        } else if (holder && failName == "toLocaleString") {
            Cy_XString text;
            const Cy_XString locale = n > 0 ? args[0].ToString() : Cy_XString();
            if (holder->ConvToLocaleString(text, locale.GetString()))
                out = Cy_Variant(text);
            else
                out = Cy_Variant(Cy_XString("object"));
        } else {
            code = (flags & E_MISSING) ? CY_E_SCRIPT_FUNCTION_EXPECTED : CY_E_SCRIPT_UNDEFINED;
        }
    }
    if (method) {
        // A compiled script method runs from here, as a function value does.
        if (!RunCompiled(m_thread, *method, m_owner, holder, m_function, args, n, out, code, nullptr, true,
                         holderKept) &&
            !CallNativeMethod(*method, holder, call, out, nullptr, code))
            code = CallFunction(method, holder, call, out);
        if (code != 0)
            failName = callee.ToString();
    }
    return code;
}

// Points every entry that refers to one of a frame's slots (from its first
// slot, count of them) at the variable of the same index in the table, the
// packed records of calls and literals included.
void PointEntriesAtTable(Cy_Variant* values, Info* infos, int count, Frame& frame, int slotCount,
                         Cy_VariableArrayObject& table)
{
    for (int k = 0; k < count; ++k) {
        if (Pending* pending = infos ? infos[k].pending.get() : nullptr)
            if (!(infos[k].flags & E_DETACHED))
                PointEntriesAtTable(pending->values.data(), pending->infos.data(), int(pending->values.size()), frame,
                                    slotCount, table);
        const Cy_Variant* const target = values[k].GetReferenceRaw();
        for (int s = 0; target && s < slotCount; ++s) {
            if (target == &frame.SlotValue(s)) {
                values[k].SetReference(&table.ElementAt(s).value);
                break;
            }
        }
    }
}

bool Machine::MoveSlotsToTable()
{
    // The table carries the body's names, as a nested run's fresh table
    // does, and takes each slot's value.
    const Cy_VariableArray& names = m_module.GetLocalVariables();
    const int count = m_f.slotCount;
    Cy_VariableArray fresh;
    for (int k = 0; k < count; ++k)
        if (fresh.SetShared(names.GetAt(k)->name, Cy_Variant::_CyNullVariant) < 0)
            return false;
    if (count == 0 && !fresh.Get() && !fresh.Create())
        return false;
    Cy_VariableArrayObject& table = *fresh.Get();
    for (int k = 0; k < count; ++k) {
        Cy_Variant& slot = m_f.SlotValue(k);
        table.ElementAt(k).value = std::move(slot);
        slot = Cy_Variant();
    }
    PointEntriesAtTable(m_f.values.data(), m_f.infos.data(), m_f.top, m_f, count, table);
    PointEntriesAtTable(m_f.args.data(), nullptr, int(m_f.args.size()), m_f, count, table);
    // The function holds the table for the rest of the run, its own table
    // parked in the frame until the run hands it back (as a nested run's).
    Cy_VariableArray& locals = m_function->GetLocalsOf(1);
    m_f.parkedLocals = std::move(locals);
    locals = std::move(fresh);
    m_f.swappedFunction = m_function;
    m_f.swappedWhich = 1;
    m_f.localsInSlots = false;
    m_f.slotCount = 0;
    m_which = 1;
    m_view = LocalView();
    m_view.table = &locals;
    return true;
}

int32_t Machine::Eval(CallParts call, Cy_Variant& out)
{
    // Eval text reads and declares the call's variables by name through
    // the function: a run in its frame's slots (reaching eval by another
    // name, since its own text names none) goes on on a table from here.
    if (m_function && m_f.localsInSlots && !MoveSlotsToTable())
        return CY_E_INTERNAL;
    const Cy_XString text = size_t(call.count) > 1 ? call.values[1].ToString() : Cy_XString();
    Cy_ObjectPtrT<Cy_ScriptModule> module(new Cy_ScriptModule);
    if (!module)
        return CY_E_INTERNAL;
    module->SetScriptInfo(Cy_XString("eval"), text.GetString(), text.GetLength(), m_f.line - 1, 0);
    if (m_function) {
        // The text may make a function that reads the running function's
        // locals once its run is over (eval reached by a name the body
        // does not spell): they stay, for this run and every later one.
        m_module.KeepLocalsAfterRun();
        for (const Cy_ScriptModule* body : {m_function->GetMainBody(), m_function->GetSetterBody()})
            if (body)
                body->KeepLocalsAfterRun();
        for (Frame* frame = &m_f; frame; frame = frame->caller)
            if (frame->running == m_function)
                frame->endingLocals = nullptr;
        // The text finds the running function's variables through the
        // function: a run keeping its locals in its frame lends them to it
        // until the run ends, as a nested run's are handed over.
        if (m_f.ownsLocals && !m_f.swappedFunction) {
            Cy_VariableArray& locals = m_function->GetLocalsOf(m_which);
            m_f.parkedLocals = std::move(locals);
            locals = m_f.spareLocals;
            // The text may declare into them.
            m_f.ForgetSpareNames();
            m_f.swappedFunction = m_function;
            m_f.swappedWhich = m_which;
        }
    }
    const int32_t compiled = module->CompileEval(&m_module, m_owner, m_function);
    if (compiled != 0) {
        // The compile leaves its parse error pending, which would keep the
        // call's report from the owner: a text that does not compile fails
        // as the call, and a catch around it receives the owner's error.
        const Cy_Object* pending = CyLastManagedErrorValue().ToObject();
        if (CyLastManagedError() == compiled && pending && pending->IsInstanceOf(Cy_ParseErrorObject::_TypeCode()))
            CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
        return compiled;
    }
    return module->ExecuteScript(m_owner, m_this ? m_this : m_owner, m_function, nullptr, -1, out, CYEXPR_EXEC_EVAL);
}

int32_t Machine::BuildArray(Pending& literal, Cy_Variant& out)
{
    Cy_Object* global = m_owner->GetGlobalObject();
    if (!global)
        return CY_E_INTERNAL;
    Cy_ObjectPtrT<Cy_JObjectObject> array;
    if (Cy_JObjectObject* prototype = nullptr;
        MakerPrototype(m_thread.arrayMaker, *global, CyScriptCommonNames().array, prototype)) {
        array = Cy_ObjectPtrT<Cy_JObjectObject>::Fresh(new Cy_JArrayObject);
        if (array)
            array->SetPrototype(prototype);
    } else {
        Cy_Variant arrayCtor;
        if (global->GetVariable(CyScriptCommonNames().array, arrayCtor, 0) != CY_OK)
            return CY_E_SCRIPT_CREATE_OBJECT;
        array = CyScriptNewArrayOf(arrayCtor);
    }
    if (!array)
        return CY_E_INTERNAL;
    auto& made = *static_cast<Cy_JArrayObject*>(array.Get());
    for (size_t k = 0; k < literal.values.size(); ++k) {
        if (!literal.present[k]) {
            CyScriptArraySet(array, int(k), nullptr);
            continue;
        }
        Cy_Variant element;
        Cy_XString failName;
        const int32_t code = EvalEntry(literal.values[k], literal.infos[k], element, failName);
        if (code != 0 && !IsWarning(code)) {
            const Cy_Variant name(failName);
            Report(code, &name);
            return code;
        }
        element.SetVarAttrib(0);
        // The array is new, with no member of its own (no `length` that
        // CyScriptArraySet would have to set): its elements go in in order.
        if (!made.AppendDense(element) && made.AddElement(int32_t(k), element) != CY_OK)
            CyScriptArraySet(array, int(k), nullptr);
    }
    out.SetObjectValue(array, 0);
    return 0;
}

}  // namespace
