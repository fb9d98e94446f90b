// Binding a call: the arguments object, the frame of the call an eval runs
// in, the running function's locals, and the binding of parameters and
// declared locals (Bind, BindLocals).

namespace {

// --- binding a call --------------------------------------------------------------------------

// The frame's arguments object bound to its argument slots, and the
// function's current one. A script may keep the arguments object of an
// earlier call: that one is left alone (emptied at its release) and this
// call gets its own.
void BindArgumentsObject(Frame& frame)
{
    if (!frame.arguments || frame.arguments->GetRefCount() > 1)
        frame.arguments = new Cy_JArgumentsObject;
    if (frame.arguments) {
        frame.arguments->Bind(frame.args.empty() ? nullptr : frame.args.data(), frame.callCount, frame.argsFunction);
        frame.argsBound = true;
        frame.argsFunction->SetCurrentArguments(frame.arguments);
    }
}

Cy_Object* MakePendingArguments(void* call);

// The extra arguments of a pending call copied from the caller's entries,
// where they still lie, into args (as PendExtraArguments copies them).
[[gnu::noinline]] void TakeExtraArguments(Frame& frame)
{
    const Cy_Variant* const args = frame.extraArgs;
    frame.extraArgs = nullptr;
    frame.tablesUsed |= Frame::kExtraArguments;
    frame.args.resize(size_t(frame.callCount));
    for (int k = frame.argsTaken; k < frame.callCount; ++k)
        frame.args[size_t(k)].SetValue(args[k]);
}

// Makes the arguments object a call left to be made: each slot refers to
// its parameter's local, as binding would have made it. The function's
// current arguments become it only while the call is still the one the
// function waits to make them for.
Cy_JArgumentsObject* MakeFrameArguments(Frame& frame)
{
    if (!frame.argsPending)
        return frame.arguments.Get();
    frame.argsPending = false;
    if (frame.extraArgs)
        TakeExtraArguments(frame);
    Cy_JFunctionObject* const function = frame.argsFunction;
    // What the function holds for another call (or for none) is put back.
    void* const pendingCall = function->GetPendingArgumentsCall();
    Cy_Object* const held = pendingCall ? nullptr : function->GetCurrentArguments();
    Cy_VariableArray& locals = frame.ownsLocals ? frame.spareLocals : function->GetLocalsOf(frame.argsWhich);
    // A call with extra arguments left them in args (PendExtraArguments);
    // otherwise args is empty and every argument is a parameter.
    const int taken = frame.args.empty() ? frame.callCount : frame.argsTaken;
    frame.tablesUsed |= Frame::kAnyTable;
    frame.args.resize(size_t(frame.callCount));
    for (int k = 0; k < taken; ++k)
        frame.args[size_t(k)].SetReference(frame.localsInSlots ? &frame.SlotValue(k) : &locals.GetAt(k)->value);
    BindArgumentsObject(frame);
    if (pendingCall != &frame) {
        if (pendingCall)
            function->SetPendingArguments(&MakePendingArguments, pendingCall);
        else
            function->SetCurrentArguments(held);
    }
    return frame.arguments.Get();
}

Cy_Object* MakePendingArguments(void* call) { return MakeFrameArguments(*static_cast<Frame*>(call)); }

// The call an eval's run was made in: the nearest run up the chain that is
// not an eval's own (evals nested in evals look past each other).
Frame* CallOfEval(const Frame& eval)
{
    Frame* call = eval.caller;
    while (call && call->evalFlag)
        call = call->caller;
    return call;
}

// Which of the function's bodies (1 main, 2 setter) the call an eval's run
// was made in runs; otherwise the one the eval's own binding chose.
[[gnu::noinline, gnu::cold]] int WhichOfEval(const Frame& eval, const Cy_JFunctionObject* function, int chosen)
{
    const Frame* const call = CallOfEval(eval);
    return call && call->argsFunction == function ? call->argsWhich : chosen;
}

// Whether the first count items of both tables, their slots their indexes,
// name the same texts by the very same bytes (a table made from the other's
// names shares their texts): a recursion's spare locals are known to fit
// without a call per name.
[[gnu::always_inline]] inline bool SharesNames(const Cy_VariableArrayObject& one, const Cy_VariableArrayObject& other,
                                               int count)
{
    for (int k = 0; k < count; ++k) {
        const Cy_Variable* const a = one.GetPtrAtClosed(k);
        const Cy_Variable* const b = other.GetPtrAtClosed(k);
        if (!a || !b || a->name.GetString() != b->name.GetString())
            return false;
    }
    return true;
}

// The arguments object of a call whose arguments are not all parameters
// their locals took: a parameter and its `arguments` slot are one variable
// (of locals, bound of them bound from declared); the other slots take a
// copy of their argument. Out of line: most calls pass what they declare.
[[gnu::noinline]] void BindArguments(Frame& frame, const Cy_Variant* args, int count, const Cy_VariableArray& declared,
                                     Cy_VariableArray& locals, int bound, int paramCount)
{
    frame.tablesUsed |= Frame::kAnyTable;
    frame.args.assign(size_t(count), Cy_Variant());
    for (int k = 0; k < count; ++k) {
        const Cy_Variant* declaredValue = k < bound ? &declared.GetAt(k)->value : nullptr;
        if (declaredValue && k < paramCount && declaredValue->IsEmpty())
            frame.args[size_t(k)].SetReference(&locals.GetAt(k)->value);
        else
            frame.args[size_t(k)].SetValue(args[k]);
    }
    BindArgumentsObject(frame);
}

// The arguments of a call whose parameters each took their argument but
// which passed more than it declares (a callback handed an index it does
// not name): the extra ones are copied into their slots now, and the
// arguments object is still made only when asked for. Out of line, as
// BindArguments. The copies are the only table such a call fills, so the
// frame's release empties them alone, not every table (EmptyFrameTables):
// a callback handed an index pays that on every call.
[[gnu::noinline]] void PendExtraArguments(Frame& frame, const Cy_Variant* args, int count, int taken)
{
    frame.tablesUsed |= Frame::kExtraArguments;
    frame.args.resize(size_t(count));
    for (int k = taken; k < count; ++k)
        frame.args[size_t(k)].SetValue(args[k]);
    frame.argsTaken = taken;
    frame.argsPending = true;
    frame.argsFunction->SetPendingArguments(&MakePendingArguments, &frame);
}

// PendExtraArguments for arguments that are the caller's own entries: only
// where they lie is kept until the arguments object is asked for, so a
// callback handed more than it names copies nothing and its frame's release
// empties no table.
[[gnu::always_inline]] inline void PendCallersExtraArguments(Frame& frame, const Cy_Variant* args, int taken)
{
    frame.extraArgs = args;
    frame.argsTaken = taken;
    frame.argsPending = true;
    frame.argsFunction->SetPendingArguments(&MakePendingArguments, &frame);
}

// A nested run's spare locals made to fit the names of a running function
// (the first localCount of names, in order), then remembered under key
// (empty: not remembered). The spare table shares the names' texts, so a
// recursion finds them equal without comparing bytes; a table found to
// carry equal names keeps the names it was remembered under as its other
// ones (Frame::spareAlsoNames). False when a new table could not be made.
[[gnu::noinline]] bool FitSpareLocals(Frame& frame, const Cy_VariableArray& names, int localCount,
                                      const Frame::SpareNames& key)
{
    if (key.count >= 0 && frame.spareAlsoNames == key && CountOf(frame.spareLocals) == localCount) {
        std::swap(frame.spareNames, frame.spareAlsoNames);
        return true;
    }
    bool same = CountOf(frame.spareLocals) == localCount;
    // Both tables hold localCount entries: their items are read directly.
    Cy_VariableArrayObject* const spareItems = same && localCount > 0 ? frame.spareLocals.Get() : nullptr;
    Cy_VariableArrayObject* const ownItems = spareItems ? names.Get() : nullptr;
    if (spareItems && !SharesNames(*spareItems, *ownItems, localCount)) {
        for (int k = 0; same && k < localCount; ++k) {
            const Cy_XString& spare = spareItems->ElementAt(k).name;
            const Cy_XString& name = ownItems->ElementAt(k).name;
            same = spare.GetString() == name.GetString() || spare == name;
        }
    }
    if (!same) {
        Cy_VariableArray fresh;
        for (int k = 0; k < localCount; ++k)
            if (fresh.SetShared(names.GetAt(k)->name, Cy_Variant::_CyNullVariant) < 0)
                return false;
        frame.spareLocals = std::move(fresh);
        frame.spareAlsoNames = Frame::SpareNames();
    } else if (key.count >= 0 && frame.spareNames.count >= 0 && !(frame.spareNames == key)) {
        // The names it was remembered under describe it still.
        frame.spareAlsoNames = frame.spareNames;
    } else if (key.count < 0) {
        frame.spareAlsoNames = Frame::SpareNames();
    }
    frame.spareNames = key;
    return true;
}

// Whether functions made in an earlier run keep locals (the variables of
// that run, which they go on reading): the next run then binds a table of its
// own. Functions that only the table itself holds (a body's inner functions
// nobody took) cannot be called again once their slots are overwritten, so
// the table is bound again in place for them.
[[gnu::noinline]] bool TableHeldByOthers(Cy_VariableArrayObject* items)
{
    int32_t heldInside = 1;
    for (int k = 0, n = items->Cy_VariableArrayBase::GetCount(); k < n; ++k) {
        const Cy_Variant& value = items->ElementAt(k).value;
        const Cy_JFunctionObject* made = value.GetTag() == CY_VT_OBJECT ? FunctionOf(value) : nullptr;
        if (made && made->GetRefCount() == 1 && made->MadeInRunOf(items))
            ++heldInside;
    }
    return items->GetRefCount() != heldInside;
}
[[gnu::always_inline]] inline bool HeldByOthers(const Cy_VariableArray& locals)
{
    Cy_VariableArrayObject* const items = locals.Get();
    return items && items->GetRefCount() != 1 && TableHeldByOthers(items);
}

Cy_VariableArray* Machine::RunningLocals() const
{
    if (!m_function || m_f.localsInSlots)
        return nullptr;
    if (m_f.ownsLocals)
        return &m_f.spareLocals;
    return &m_function->GetLocalsOf(m_which);
}

Cy_Variable* Machine::OwnVariable(const char* name, uint32_t hash)
{
    if (m_view.InSlots()) {
        // The slots hold the body's declared names in their order.
        const int index = m_module.GetLocalVariables().IndexOf(name);
        return index >= 0 ? LocalIn(m_view, index) : nullptr;
    }
    Cy_VariableArray* const table = RunningLocals();
    if (!table)
        return nullptr;
    return hash ? table->LookupHashed(name, hash) : table->Lookup(name);
}

int Machine::BindLocals(const Cy_Variant* args, bool spent,
                                                     Cy_VariableArrayObject* declaredItems,
                                                     Cy_VariableArrayObject* localItems, int bound, int passed)
{
    int taken = 0;
    for (int k = 0; k < bound; ++k) {
        const Cy_Variant& declaredValue = declaredItems->ElementAt(k).value;
        Cy_Variant& local = localItems->ElementAt(k).value;
        const uint8_t declaredTag = declaredValue.Deref().GetTag();
        if (Cy_JFunctionObject* inner = declaredTag == CY_VT_OBJECT ? FunctionOf(declaredValue) : nullptr) {
            Cy_JFunctionObject* made =
                CyMakeFunctionValue(*inner, m_owner, m_function, m_owner, m_owner->GetGlobalObject(), RunningLocals());
            local.SetValue(Cy_Variant());
            if (made)
                local.SetObjectValue(made, 0);
        } else if (declaredTag != CY_VT_EMPTY) {
            local.SetValue(declaredValue);
        } else if (k < passed) {
            // Only a text or object gains from the move (the local's
            // attribute is set below); a plain word is copied as fast.
            Cy_Variant& arg = const_cast<Cy_Variant&>(args[k]);
            if (spent && (arg.GetTag() & (CY_VT_BLOCK_BIT | CY_VT_OBJECT_BIT)) && !arg.OwnsObject())
                local = std::move(arg);
            else
                local.SetValue(arg);
            ++taken;
        } else {
            local.SetValue(Cy_Variant());
        }
        local.SetVarAttrib(declaredValue.GetVarAttrib());
    }
    return taken;
}

// Bind for a run that keeps its locals in its frame's slots: each parameter
// takes its argument; the other slots are empty already, as the last run's
// release left them. The function's table is not touched, so every run of
// the body, nested or not, has locals of its own; the outermost still sets
// the function's running flag, so that a `new` of it in the run is a nested
// one and the function's arguments are let go as the outermost run ends.
[[gnu::always_inline]] inline int32_t Machine::BindSlots(const Cy_Variant* args, int count, bool spent,
                                                         int localCount, int paramCount)
{
    if (!m_function->GetRunning()) {
        m_function->SetRunning(1);
        m_f.running = m_function;
    }
    m_f.localsInSlots = true;
    m_f.slotCount = localCount;
    if (!args)
        count = 0;
    m_f.callCount = count;
    m_f.argsFunction = m_function;
    m_f.argsWhich = 1;
    const int taken = std::min(paramCount, count);
    for (int k = 0; k < taken; ++k) {
        Cy_Variant& local = m_f.SlotValue(k);
        Cy_Variant& arg = const_cast<Cy_Variant&>(args[k]);
        if (!(arg.GetTag() & (CY_VT_BLOCK_BIT | CY_VT_OBJECT_BIT)) && arg.GetTag() != CY_VT_BYREF) {
            local.SetPlainWord(arg);
            continue;
        }
        if (spent && (arg.GetTag() & (CY_VT_BLOCK_BIT | CY_VT_OBJECT_BIT)) && !arg.OwnsObject())
            local = std::move(arg);
        else
            local.SetValue(arg);
        local.SetVarAttrib(0);
    }
    if (taken == count) {
        m_f.argsPending = true;
        m_function->SetPendingArguments(&MakePendingArguments, &m_f);
    } else if (spent) {
        PendCallersExtraArguments(m_f, args, taken);
    } else {
        PendExtraArguments(m_f, args, count, taken);
    }
    return 0;
}

[[gnu::always_inline]] inline int32_t Machine::Bind(const Cy_Variant* args, int count, bool spent, bool mainBody)
{
    int localCount = 0;
    if (mainBody && count >= 0 && !m_f.evalFlag && !m_debug && m_function != m_thread.constructing &&
        (localCount = m_module.SlotLocalCount()) >= 0) {
        // Read from the list itself: the handle's count is a virtual call.
        const Cy_XStrArrayObject* const params = m_function->GetMainParams().Get();
        const int paramCount = params ? params->Cy_XStrArrayBase::GetCount() : 0;
        // Parameters are the body's first locals.
        if (paramCount <= localCount)
            return BindSlots(args, count, spent, localCount, paramCount);
    }
    m_which = mainBody ? 1 : m_function->BodyOf(&m_module);
    // A frame comes from the pool without locals of its own (ownsLocals).
    Cy_VariableArray* table = &m_function->GetLocalsOf(m_which);
    const Cy_VariableArray& declared = m_module.GetLocalVariables();
    const int declaredCount = CountOf(declared);
    // A table shorter than the body's names (an eval declared one since the
    // table was made) is made anew, unless a run of the function still
    // reads it: a nested run takes fresh locals below instead.
    const bool running = m_function->GetRunning();
    if (!m_f.evalFlag && !running && (CountOf(*table) < declaredCount || HeldByOthers(*table)) &&
        !m_function->MakeExecutionContext(m_which))
        return CY_E_INTERNAL;

    // A nested run on its frame's spare locals as the last run there left
    // them: every value empty, with no attribute.
    bool spareClean = false;
    if (!m_f.evalFlag) {
        if (running) {
            if (mainBody && count >= 0 && BindNestedInPlace(args, count, spent))
                return 0;
            // A nested activation of a running function gets fresh locals.
            // When nothing but this run reads them (no function made inside,
            // no eval, no debugger, not a body `new` reads after its run),
            // the run keeps them in its frame; otherwise the outer
            // activation's are parked in this frame while the function
            // holds the fresh ones.
            Cy_VariableArray& locals = *table;
            // Named after the body's names when the running table is short
            // of them.
            const bool namedByLocals = CountOf(locals) >= declaredCount;
            const Cy_VariableArray& names = namedByLocals ? locals : declared;
            const int localCount = CountOf(names);
            const Frame::SpareNames key{m_function->GetRunStamp(), names.Get(), localCount, m_which};
            // The frame's spare locals last fitted these names: a recursion
            // takes them as they are.
            const bool known =
                namedByLocals && m_f.spareNames == key && CountOf(m_f.spareLocals) == localCount;
            if (!known && !FitSpareLocals(m_f, names, localCount, namedByLocals ? key : Frame::SpareNames()))
                return CY_E_INTERNAL;
            if (m_function != m_thread.constructing && !m_debug && m_module.LocalsEndWithRun() &&
                (!m_f.spareLocals.Get() || m_f.spareLocals.Get()->GetRefCount() == 1)) {
                m_f.ownsLocals = true;
                table = &m_f.spareLocals;
                // A spare table is made with empty values, and the frame's
                // release and the hand-back of a swapped run empty the one
                // they keep.
                spareClean = true;
            } else {
                // The tables change hands without a count going up and down.
                m_f.parkedLocals = std::move(locals);
                locals = std::move(m_f.spareLocals);
                m_f.ForgetSpareNames();
                m_f.swappedFunction = m_function;
                m_f.swappedWhich = m_which;
            }
        } else {
            m_function->SetRunning(1);
            m_f.running = m_function;
            if (m_function != m_thread.constructing && m_module.LocalsEndWithRun())
                m_f.endingLocals = table;
        }
    } else {
        // Eval text runs on the variables of the call it is made in (a
        // setter's own, in a setter); it binds nothing, so only its run
        // reads them.
        m_which = WhichOfEval(m_f, m_function, m_which);
    }
    if (count == -1)
        return 0;

    if (!args)
        count = 0;
    m_f.callCount = count;
    m_f.argsFunction = m_function;
    m_f.argsWhich = m_which;
    const Cy_XStrArray& params = m_which == 2 ? m_function->GetSetterParams() : m_function->GetMainParams();
    const int paramCount = params.GetCount();
    // Binding stores values and makes inner functions; neither adds to or
    // takes from the two tables, so their counts are read once.
    const int bound = std::min(declaredCount, CountOf(*table));
    // Both tables stay in place while they are bound (the function's own
    // locals change hands only when a run starts or ends), so their items
    // are read directly.
    Cy_VariableArrayObject* const declaredItems = bound > 0 ? declared.Get() : nullptr;
    Cy_VariableArrayObject* const localItems = bound > 0 ? table->Get() : nullptr;
    // The locals from 0 on that take an argument, if nothing else binds them.
    const int passed = std::min(paramCount, count);
    // How many arguments their parameter's local takes.
    int taken = 0;
    if (m_module.DeclaredLocalsArePlain()) {
        // What BindLocals would leave: each parameter takes its argument,
        // every other local is empty, none has an attribute. Clean spare
        // locals are so already but for the arguments.
        taken = std::min(passed, bound);
        auto bind = [&](Cy_Variant& local, int k) {
            if (k >= taken) {
                local.SetValue(Cy_Variant());
            } else {
                Cy_Variant& arg = const_cast<Cy_Variant&>(args[k]);
                // A clean local holds nothing to let go and no attribute: a
                // number or another plain word is copied in as it is.
                if (spareClean && !(arg.GetTag() & (CY_VT_BLOCK_BIT | CY_VT_OBJECT_BIT)) &&
                    arg.GetTag() != CY_VT_BYREF) {
                    local.SetPlainWord(arg);
                    return;
                }
                if (spent && (arg.GetTag() & (CY_VT_BLOCK_BIT | CY_VT_OBJECT_BIT)) && !arg.OwnsObject())
                    local = std::move(arg);
                else
                    local.SetValue(arg);
            }
            local.SetVarAttrib(0);
        };
        // Storing values adds or removes no local: a closed table's nodes
        // are read once.
        const int n = spareClean ? taken : bound;
        if (Cy_VariableArrayObject::Node* const* const nodes = n > 0 ? localItems->ClosedNodes() : nullptr) {
            for (int k = 0; k < n; ++k)
                bind(nodes[k]->item.value, k);
        } else {
            for (int k = 0; k < n; ++k)
                bind(localItems->ElementAt(k).value, k);
        }
    } else {
        taken = BindLocals(args, spent, declaredItems, localItems, bound, passed);
    }
    if (taken == count) {
        // Every argument is a parameter its local took, so the arguments
        // object would only refer to those locals: it is made when first
        // asked for, by the body or through the function.
        m_f.argsPending = true;
        m_function->SetPendingArguments(&MakePendingArguments, &m_f);
        return 0;
    }
    if (taken == passed) {
        PendExtraArguments(m_f, args, count, taken);
        return 0;
    }
    BindArguments(m_f, args, count, declared, *table, bound, paramCount);
    return 0;
}

}  // namespace
