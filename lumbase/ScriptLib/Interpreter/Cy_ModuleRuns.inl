// Running a module: include cycles, the debugger's frame, a run from the
// frame's set-up to its release, and the module's and function's entry
// points (ExecuteScript, the compiled calls, class and watch scripts).

namespace {

// Modules whose global code is running on this thread, for include cycles.
thread_local std::vector<const Cy_ScriptModule*> t_globalRuns;

// A run's entry on the debugger's call stack, from its start to its end
// (error exits included); a function's entry and exit are reported.
class DebugFrame {
public:
    // Without a debugger, the common case, nothing is called.
    [[gnu::always_inline]] DebugFrame(Cy_ScriptDebugContext* debug, Cy_ScriptModule& module, Cy_Object* owner,
                                      Cy_Object* thisObject, Cy_JFunctionObject* function, const Cy_Variant* args,
                                      int argc)
        : m_debug(debug)
    {
        if (m_debug)
            Begin(module, owner, thisObject, function, args, argc);
    }
    [[gnu::always_inline]] ~DebugFrame()
    {
        if (m_debug)
            End();
    }
    DebugFrame(const DebugFrame&) = delete;
    DebugFrame& operator=(const DebugFrame&) = delete;

private:
    [[gnu::noinline]] void Begin(Cy_ScriptModule& module, Cy_Object* owner, Cy_Object* thisObject,
                                 Cy_JFunctionObject* function, const Cy_Variant* args, int argc)
    {
        Cy_ObjectPtrT<Cy_ScriptCallStackInfo> info(new Cy_ScriptCallStackInfo);
        if (!info) {
            m_debug = nullptr;
            return;
        }
        info->fileName = module.GetFileName();
        info->line = module.GetLineBase();
        info->owner = owner;
        info->function = function;
        info->thisObject = thisObject;
        if (function)
            info->description = Describe(module, *function, args, argc);
        m_debug->Lock();
        m_debug->PushFrame(info);
        if (function)
            m_debug->DebugStepInto();
        m_debug->Unlock();
    }
    [[gnu::noinline]] void End()
    {
        m_debug->Lock();
        Cy_ScriptCallStackInfo* innermost = m_debug->Innermost();
        if (innermost && !innermost->description.IsEmpty())
            m_debug->DebugStepOut();
        m_debug->PopFrame();
        m_debug->Unlock();
    }
    // "get name(a=1, b=undefined)".
    static Cy_XString Describe(Cy_ScriptModule& module, Cy_JFunctionObject& function, const Cy_Variant* args,
                               int argc)
    {
        const bool setterBody = function.GetSetterBody() == &module;
        std::string text;
        if (function.GetFunctionKind() >= CY_JFUNC_GETTER && function.GetFunctionKind() <= CY_JFUNC_ACCESSOR)
            text = setterBody ? "set " : "get ";
        text += function.GetFunctionName().GetString();
        text += "(";
        const Cy_XStrArray& params = setterBody ? function.GetSetterParams() : function.GetMainParams();
        for (int k = 0; k < params.GetCount(); ++k) {
            if (k > 0)
                text += ", ";
            text += params.GetAt(k).GetString();
            text += "=";
            text += args && k < argc ? args[k].ToString().GetString() : "undefined";
            // The debugger shows at most a few hundred bytes of it.
            if (text.size() > 1024)
                break;
        }
        text += ")";
        return Cy_XString(text.c_str(), int(text.size()));
    }

    Cy_ScriptDebugContext* m_debug;
};

// What an empty body's run walks: nothing (its count is 0).
Cy_ExprOp g_noOperations;

// A run of module's operations on a frame of this thread's pool, from the
// frame's set-up to its release: what ExecuteScript does once included
// modules have run, and what a script's call of a script function does
// directly, with the thread's record it already holds. kFunctionBody: the
// run is a normal call of function whose main body module is (RunCompiled),
// so what every such call is known to be is not asked again.
template <bool kFunctionBody>
[[gnu::always_inline]] inline int32_t RunModuleOf(Cy_ScriptModule& module, ThreadRuns& runs, Cy_Object* owner,
                                                 Cy_Object* thisObject, Cy_JFunctionObject* function,
                                                 const Cy_Variant* args, int argc, Cy_Variant& result,
                                                 _CYEXPR_EXECTYPE type, bool argsSpent, bool thisHeld)
{
    if (kFunctionBody)
        type = CYEXPR_EXEC_NORMAL;
    // A function's empty body still binds its parameters: new makes members
    // of them.
    const bool binds = kFunctionBody || (function && type <= CYEXPR_EXEC_EVAL);
    if (module.GetOpList().GetCount() == 0 && !binds) {
        result.SetNULL();
        return 0;
    }
    Cy_ExprOp* const firstOp =
        module.GetOpList().GetCount() == 0 ? &g_noOperations : module.GetOpList().Flat(kFastKinds.kinds);
    if (!firstOp)
        return CY_E_INTERNAL;
    if (!StackLeftForRun(runs))
        return CY_E_SCRIPT_STACK_OVERFLOW;
    Frame* frame = runs.pool.Take();
    if (!frame)
        return CY_E_SCRIPT_STACK_OVERFLOW;
    // A frame comes from the pool with no block variables.
    if (module.GetBlockVarMark() > 0)
        GiveBlockVariables(*frame, module.GetBlockVarMark());
    frame->line = module.GetLineBase();
    frame->evalFlag = !kFunctionBody && type == CYEXPR_EXEC_EVAL;
    frame->caller = runs.current;
    Frame* const outerFrame = runs.current;
    runs.current = frame;

    // Owner, `this` and the module may live on their user's stack: held
    // only when somebody counts them already, and not again when the run
    // this one is nested in holds them.
    static Cy_Object* const kNoneCounted[3] = {};
    Cy_Object* const* const above = outerFrame ? outerFrame->counted : kNoneCounted;
    auto keep = [&](Cy_ScriptHold& hold, Cy_Object* object, int slot) {
        // A null object matches an empty slot and is held as null either way.
        if (above[0] == object || above[1] == object || above[2] == object) {
            hold.ResetHeldElsewhere(object);
            frame->counted[slot] = object;
        } else {
            hold.Reset(object);
            frame->counted[slot] = hold.IsCounted() ? object : nullptr;
        }
    };
    Cy_ScriptHold heldOwner, heldThis, heldModule;
    keep(heldOwner, owner, 0);
    if (thisHeld) {
        heldThis.ResetHeldElsewhere(thisObject);
        frame->counted[1] = thisObject;
    } else {
        keep(heldThis, thisObject, 1);
    }
    // A function's own body is held by the function, which every caller
    // holds for the run.
    if (kFunctionBody || (function && (&module == function->GetMainBody() || &module == function->GetSetterBody()))) {
        heldModule.ResetHeldElsewhere(&module);
        frame->counted[2] = nullptr;
    } else {
        keep(heldModule, &module, 2);
    }
    int32_t code = 0;
    // The class pass declares and runs nothing the debugger could show; a
    // watch must never report or wait.
    const bool debugged = kFunctionBody || type == CYEXPR_EXEC_NORMAL || type == CYEXPR_EXEC_EVAL;
    Cy_ScriptDebugContext* const debug =
        debugged && !runs.watchRun ? Cy_ScriptDebugContext::GetDebugContext() : nullptr;
    DebugFrame debugFrame(debug, module, owner, thisObject, function, args, argc);
    try {
        Machine machine(module, owner, thisObject, function, type, *frame, result, runs, firstOp);
        machine.m_debug = debug;
        if (binds)
            code = machine.Bind(args, argc, argsSpent, kFunctionBody);
        if (code == 0) {
            CyClearLastManagedError();
            code = machine.Run();
        }
    } catch (const std::bad_alloc&) {
        // A container of the run could not grow: the run ends as when the
        // pool runs out.
        code = CY_E_INTERNAL;
    } catch (...) {
        // The engine throws nothing else, but native members called from the
        // run are the host's code: no exception leaves the library.
        code = CY_E_INTERNAL;
    }
    runs.current = outerFrame;
    ReleaseFrame(frame, runs);
    return code;
}

int32_t RunModule(Cy_ScriptModule& module, ThreadRuns& runs, Cy_Object* owner, Cy_Object* thisObject,
                  Cy_JFunctionObject* function, const Cy_Variant* args, int argc, Cy_Variant& result,
                  _CYEXPR_EXECTYPE type, bool argsSpent, bool thisHeld)
{
    return RunModuleOf<false>(module, runs, owner, thisObject, function, args, argc, result, type, argsSpent,
                              thisHeld);
}

int32_t RunFunctionBody(Cy_ScriptModule& body, ThreadRuns& runs, Cy_Object* owner, Cy_Object* thisObject,
                        Cy_JFunctionObject& function, const Cy_Variant* args, int argc, Cy_Variant& result,
                        bool argsSpent, bool thisHeld)
{
    return RunModuleOf<true>(body, runs, owner, thisObject, &function, args, argc, result, CYEXPR_EXEC_NORMAL,
                             argsSpent, thisHeld);
}

}  // namespace

bool Cy_ScriptModule::WorkOutLocalsEndWithRun() const
{
    // A function made here may read the locals whenever it is called, and
    // eval text may make one or refer into them.
    bool ends = !UsesEval();
    for (int k = 0; ends && k < m_ops.GetCount(); ++k)
        ends = m_ops[k].code != CYEXPR_RV_FUNCTION;
    // An eval on another thread may have said to keep them meanwhile.
    int8_t known = -1;
    if (m_localsEndWithRun.compare_exchange_strong(known, ends ? 1 : 0, std::memory_order_relaxed))
        return ends;
    return known != 0;
}

int Cy_ScriptModule::WorkOutSlotLocalCount() const
{
    const int count = CountOf(GetLocalVariables());
    const bool fits = LocalsFitFrame() && DeclaredLocalsArePlain() && LocalsEndWithRun() && !NamesAddedLate() &&
                      count <= Frame::kFrameSlots;
    const int8_t known = fits ? int8_t(count) : int8_t(-2);
    m_slotLocals.store(known, std::memory_order_relaxed);
    return known;
}

bool Cy_ScriptModule::WorkOutLocalsFitFrame() const
{
    // Nothing may keep a reference into the slots past the run or reach
    // them by name while it runs: no function made, no `with`, no eval and
    // no `arguments` in the text (eval reached by another name moves the
    // locals into a table first, Machine::MoveSlotsToTable).
    bool fits = !UsesEval() && !UsesArguments() && GetLocalVariableCount() <= Frame::kFrameSlots;
    for (int k = 0; fits && k < m_ops.GetCount(); ++k)
        fits = m_ops[k].code != CYEXPR_RV_FUNCTION && m_ops[k].code != CYEXPR_RV_WITH;
    int8_t known = -1;
    if (m_localsFitFrame.compare_exchange_strong(known, fits ? 1 : 0, std::memory_order_relaxed))
        return fits;
    return known != 0;
}

int32_t Cy_ScriptModule::ExecuteScript(Cy_Object* owner, Cy_Object* thisObject, Cy_JFunctionObject* function,
                                       const Cy_Variant* args, int argc, Cy_Variant& result, _CYEXPR_EXECTYPE type)
{
    if (!owner)
        return CY_E_INTERNAL;
    if (!function) {
        // Included modules run first. A module that is already running its
        // global code further up (A includes B includes A) is a cycle.
        for (const Cy_ScriptModule* running : t_globalRuns)
            if (running == this)
                return CY_E_SCRIPT_INCLUDE_CYCLE;
        if (t_globalRuns.size() >= size_t(CY_SCRIPT_MAX_INCLUDE_DEPTH))
            return CY_E_SCRIPT_INCLUDE_CYCLE;
        t_globalRuns.push_back(this);
        int32_t code = 0;
        for (int k = 0; k < GetIncludedCount() && code == 0; ++k)
            if (Cy_ScriptModule* included = GetIncluded(k))
                code = included->ExecuteScript(owner, thisObject, nullptr, args, argc, result, type);
        t_globalRuns.pop_back();
        if (code != 0)
            return code;
    }
    return RunModule(*this, Runs(), owner, thisObject, function, args, argc, result, type);
}

int32_t CyScriptCallCompiled(Cy_JFunctionObject& function, Cy_Object* context, Cy_Object* thisObject, Cy_Object* caller,
                             const Cy_Variant* args, int count, Cy_Variant& result, bool argsSpent)
{
    ThreadRuns& runs = Runs();
    const Cy_JFunctionObject* const outerConstructing = runs.constructing;
    runs.constructing = &function;
    int32_t code = 0;
    if (!RunCompiled(runs, function, context, thisObject, caller, args, count, result, code, nullptr, argsSpent,
                     true, true))
        code = function.CallMethod(context, thisObject, caller, args, count, result);
    runs.constructing = outerConstructing;
    return code;
}

bool CyScriptCallFromNative(Cy_JFunctionObject& function, Cy_Object* context, Cy_Object* thisObject, Cy_Object* caller,
                            const Cy_Variant* args, int count, Cy_Variant& result, int32_t& code)
{
    return RunCompiled(Runs(), function, context, thisObject, caller, args, count, result, code);
}

bool CyScriptCallHeldFromNative(Cy_JFunctionObject& function, Cy_Object* context, Cy_Object* thisObject,
                                Cy_Variant* args, int count, Cy_Variant& result, int32_t& code)
{
    return RunCompiled(Runs(), function, context, thisObject, nullptr, args, count, result, code, nullptr, true, false,
                       true);
}

int32_t CyScriptCallCompiledAgain(Cy_JFunctionObject& function, Cy_Object* context, Cy_Object* thisObject,
                                  Cy_Object* caller, const Cy_Variant* args, int count, Cy_Variant& result,
                                  Cy_VariableArray& nestedLocals, bool argsSpent)
{
    ThreadRuns& runs = Runs();
    Cy_VariableArray* const outerLocals = runs.constructedLocals;
    const Frame* const outerFrom = runs.constructedFrom;
    runs.constructedLocals = &nestedLocals;
    runs.constructedFrom = runs.current;
    const int32_t code = CyScriptCallCompiled(function, context, thisObject, caller, args, count, result, argsSpent);
    runs.constructedLocals = outerLocals;
    runs.constructedFrom = outerFrom;
    return code;
}

int32_t Cy_ScriptModule::ExecuteClassScript(Cy_Object* owner)
{
    Cy_Variant ignored;
    return ExecuteScript(owner, nullptr, nullptr, nullptr, 0, ignored, CYEXPR_EXEC_CLASS);
}

int32_t Cy_ScriptModule::ExecuteGetWatchScript(Cy_Variant& result)
{
    Cy_ScriptDebugContext* debug = Cy_ScriptDebugContext::GetDebugContext();
    if (!debug)
        return CY_NOT_FOUND;
    debug->Lock();
    Cy_ObjectPtrT<Cy_ScriptCallStackInfo> frame(debug->GetActiveCallStack());
    debug->Unlock();
    if (!frame || !frame->owner)
        return CY_NOT_FOUND;
    // The stopped script's pending error is its own: the watch leaves it.
    const int32_t pending = CyLastManagedError();
    const Cy_Variant pendingValue = CyLastManagedErrorValue();
    ThreadRuns& runs = Runs();
    const bool wasWatching = runs.watchRun;
    runs.watchRun = true;
    const int32_t code =
        ExecuteScript(frame->owner, frame->thisObject, frame->function, nullptr, 0, result, CYEXPR_EXEC_WATCH);
    runs.watchRun = wasWatching;
    CySetLastManagedError(pending, pendingValue);
    return code;
}
