// The end of a run: what a run leaves (Finish), and the frame's tables,
// locals and stack let go of as it goes back to the pool.

namespace {

int32_t Machine::Finish()
{
    if (m_function && m_type != CYEXPR_EXEC_EVAL)
        m_function->SetCurrentArguments(nullptr);
    const bool keepsValue = !m_function || m_type >= CYEXPR_EXEC_EVAL;
    if (keepsValue && m_f.top > 0) {
        if (!Resolved(0))
            if (const int32_t code = EvalAt(0))
                return code;
        m_result.SetValue(m_f.values[0]);
        m_result.SetVarAttrib(0);
    } else if (m_function && !m_resultSet && m_type != CYEXPR_EXEC_EVAL) {
        SetResultNull(m_result);
    }
    return 0;
}

// The part of a frame's release for a run that gave its tables entries or
// grew its stack (tablesUsed): an arguments object is bound only to the
// argument table, so it is let go of here too.
[[gnu::noinline]] void EmptyFrameTables(Frame& frame)
{
    if (frame.values.size() > size_t(Frame::kFrameStackBlock)) {
        frame.values.resize(Frame::kFrameStackBlock);
        frame.infos.resize(Frame::kFrameStackBlock);
    }
    frame.tries.clear();
    frame.withs.clear();
    frame.blockVars.clear();
    frame.blockNames.clear();
    frame.literals.clear();
    frame.classes.clear();
    if (frame.arguments && frame.argsBound)
        frame.arguments->Bind(nullptr, 0, nullptr);
    frame.argsBound = false;
    frame.args.clear();
    frame.tablesUsed = 0;
}

// The part of a frame's release for a nested run of a running function
// (swappedFunction): the outer run's locals go back to the function.
[[gnu::noinline]] void HandBackSwappedLocals(Frame& frame, ThreadRuns& runs)
{
    Cy_VariableArray& locals = frame.swappedFunction->GetLocalsOf(frame.swappedWhich);
    Cy_VariableArray used = std::move(locals);
    locals = std::move(frame.parkedLocals);
    // Kept for reuse only when nothing else holds it; its values go now,
    // so the pool keeps no script value alive. A nested `new` takes them
    // with their values, and lets them go once it has read them.
    if (Cy_VariableArray* const handBack = runs.constructedLocals;
        handBack && frame.caller == runs.constructedFrom && frame.swappedFunction == runs.constructing) {
        runs.constructedLocals = nullptr;
        *handBack = std::move(used);
    } else if (used.Get() && used.Get()->GetRefCount() == 1) {
        Cy_VariableArrayObject* const items = used.Get();
        for (int k = 0, n = CountOf(used); k < n; ++k) {
            Cy_Variant& value = items->ElementAt(k).value;
            if (value.GetTag() != CY_VT_EMPTY || value.GetVarAttrib() != 0)
                value = Cy_Variant();
        }
        frame.spareLocals = std::move(used);
        frame.ForgetSpareNames();
    }
    frame.parkedLocals.Release();
    frame.swappedFunction = nullptr;
}

// The part of a frame's release for a nested run that kept its locals in
// the frame (ownsLocals): their values go now, as a parked table's do, and
// the table stays for the next such run when nothing else holds it. Inline
// in the release: a recursion gives back such a frame on every call.
[[gnu::always_inline]] inline void LetGoOfOwnLocals(Frame& frame)
{
    frame.ownsLocals = false;
    Cy_VariableArrayObject* const items = frame.spareLocals.Get();
    if (!items)
        return;
    if (items->GetRefCount() != 1) {
        frame.spareLocals.Release();
        frame.ForgetSpareNames();
        return;
    }
    // Nothing but the frame holds the table, so emptying its values adds or
    // removes no item: a closed table's nodes are read once.
    auto empty = [](Cy_Variant& value) {
        if (value.GetTag() != CY_VT_EMPTY || value.GetVarAttrib() != 0)
            value = Cy_Variant();
    };
    const int n = items->Cy_VariableArrayBase::GetCount();
    if (Cy_VariableArrayObject::Node* const* const nodes = items->ClosedNodes()) {
        for (int k = 0; k < n; ++k)
            empty(nodes[k]->item.value);
    } else {
        for (int k = 0; k < n; ++k)
            empty(items->ElementAt(k).value);
    }
}

// The locals of a function's only run, let go of as its frame is given back
// (endingLocals); kept out of line, so that the release itself stays short.
// A table that only the function holds and that has no gaps is walked by its
// nodes, read once: letting go of values adds or removes no local.
[[gnu::noinline]] void LetGoOfEndingLocals(Cy_VariableArray& locals)
{
    Cy_VariableArrayObject* const items = locals.Get();
    if (!items)
        return;
    Cy_VariableArrayObject::Node* const* const nodes = items->GetRefCount() == 1 ? items->ClosedNodes() : nullptr;
    if (!nodes) {
        CyScriptLetGoOfLocals(locals);
        return;
    }
    for (int k = 0, n = items->Cy_VariableArrayBase::GetCount(); k < n; ++k)
        CyScriptLetGoOfLocal(nodes[k]->item.value);
}

// The part of a frame's release for a run that kept its locals in the
// frame's slots: every slot is left empty, with no attribute, for the next
// run.
[[gnu::always_inline]] inline void LetGoOfSlots(Frame& frame)
{
    frame.localsInSlots = false;
    for (int k = 0; k < frame.slotCount; ++k) {
        Cy_Variant& value = frame.SlotValue(k);
        if (value.GetTag() != CY_VT_EMPTY || value.GetVarAttrib() != 0)
            value = Cy_Variant();
    }
    frame.slotCount = 0;
}

// The entries a run that ended early left on its stack.
[[gnu::noinline]] void EmptyFrameStack(Frame& frame)
{
    for (int k = 0; k < frame.top; ++k) {
        frame.values[size_t(k)] = Cy_Variant();
        frame.infos[size_t(k)].Clear();
    }
    frame.top = 0;
}

// Gives the frame back: the function's running flag, its parked locals and
// everything the frame holds. The fields every run sets as it starts (its
// line, eval flag, caller and counted objects) are left as they are.
[[gnu::always_inline]] inline void ReleaseFrame(Frame* frame, ThreadRuns& runs)
{
    if (frame->argsPending) {
        // The function still waits to make this call's arguments (the run
        // ended early): they are made now, from this call's locals, and
        // emptied below, as a bound call's are.
        if (frame->argsFunction->GetPendingArgumentsCall() == frame)
            MakeFrameArguments(*frame);
        frame->argsPending = false;
    }
    if (frame->swappedFunction)
        HandBackSwappedLocals(*frame, runs);
    if (frame->ownsLocals)
        LetGoOfOwnLocals(*frame);
    // Only a run that is not eval text sets the flag (Bind).
    if (frame->running) {
        frame->running->SetRunning(0);
        frame->running->SetCurrentArguments(nullptr);
    }
    frame->running = nullptr;
    if (Cy_VariableArray* const locals = frame->endingLocals) {
        frame->endingLocals = nullptr;
        LetGoOfEndingLocals(*locals);
    }
    if (frame->top > 0)
        EmptyFrameStack(*frame);
    if (frame->tablesUsed) [[unlikely]] {
        if (frame->tablesUsed == Frame::kExtraArguments) {
            frame->args.clear();
            frame->tablesUsed = 0;
        } else {
            EmptyFrameTables(*frame);
        }
    }
    if (frame->localsInSlots)
        LetGoOfSlots(*frame);
    frame->callCount = 0;
    frame->extraArgs = nullptr;
    frame->argsFunction = nullptr;
    frame->returning = false;
    frame->carried = 0;
    frame->fatal = false;
    runs.pool.Give(frame);
}

// A run whose module declares block variables starts with that many, empty.
[[gnu::noinline]] void GiveBlockVariables(Frame& frame, int count)
{
    frame.tablesUsed |= Frame::kAnyTable;
    frame.blockVars.assign(size_t(count), Cy_Variant());
}

}  // namespace
