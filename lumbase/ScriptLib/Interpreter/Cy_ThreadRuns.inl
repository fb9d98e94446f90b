// What each thread keeps for its runs: the pool of frames, the thread's
// run record (ThreadRuns) reached once per run, the text limit, and the
// entries that must let go of a member that leaves its table while they
// still refer to it.

namespace {

// --- the frame pool ------------------------------------------------------------------------

// Runs at once are counted for the whole process; the frames themselves are
// kept per thread, since a frame is taken and given back on the thread that
// runs it: a call costs one atomic count each way and no lock.
std::atomic<int> g_framesInUse{0};

class FramePool {
public:
    Frame* Take()
    {
        if (g_framesInUse.fetch_add(1, std::memory_order_relaxed) >= CY_SCRIPT_MAX_FRAMES) {
            g_framesInUse.fetch_sub(1, std::memory_order_relaxed);
            return nullptr;
        }
        if (m_freeCount > 0)
            return m_free[--m_freeCount];
        return MakeFrame();
    }

    void Give(Frame* frame)
    {
        g_framesInUse.fetch_sub(1, std::memory_order_relaxed);
        if (m_freeCount < kKept)
            m_free[m_freeCount++] = frame;
        else
            Drop(frame);
    }

    ~FramePool()
    {
        for (int k = 0; k < m_freeCount; ++k)
            delete m_free[k];
    }

private:
    // A thread's first runs, and runs nested deeper than any before, make
    // their frame.
    [[gnu::noinline]] static Frame* MakeFrame()
    {
        Frame* frame = new (std::nothrow) Frame;
        if (!frame)
            g_framesInUse.fetch_sub(1, std::memory_order_relaxed);
        return frame;
    }

    // A frame given back to a full pool.
    [[gnu::noinline]] static void Drop(Frame* frame) { delete frame; }

    // Frames given back are kept for the thread's next runs, as many as the
    // process lets runs nest, so that a deep recursion makes its frames once
    // and not on every call past some depth; a fixed table, so that giving
    // one back never allocates.
    static constexpr int kKept = CY_SCRIPT_MAX_FRAMES;
    Frame* m_free[kKept] = {};
    int m_freeCount = 0;
};

// What the runs of one thread share: the frame pool, the innermost frame,
// the step budget and whether a watch expression is running. One
// thread-local record, reached once per run: in a shared library every
// thread-local's address is a call, and a script call would otherwise pay
// for several.
// Where a method a call names was found on an object's prototype chain
// (FindOnChainCached), kept per thread and keyed by the name's text and the
// first prototype. The answer holds while:
//   1. the holder has no own member of that name (asked on every use, by
//      the name summary first);
//   2. the holder's prototype is `prototype`, with the member table
//      `table`, and for a member found one step further up, that
//      prototype's own prototype is `upper` with the table `upperTable`;
//   3. the watched-names epoch is `epoch`: the tables on the way are
//      watched from the moment they are kept, so a name that joins or
//      leaves them, or their end, moves the epoch on;
//   4. the member is still named by the text (a text freed and made again
//      at the same address with other letters finds no match).
// Nothing is counted: an entry only answers when every check holds.
struct ChainMethodEntry {
    const char* name = nullptr;
    uint32_t hash = 0;
    uint64_t epoch = 0;
    const Cy_JObjectObject* prototype = nullptr;
    const Cy_VariableArrayObject* table = nullptr;
    const Cy_JObjectObject* upper = nullptr;
    const Cy_VariableArrayObject* upperTable = nullptr;
    const Cy_Variable* member = nullptr;
};
inline constexpr int kChainMethodEntries = 64;

// Where the global constructor a literal's object is made by (`Array` for
// `[...]`, `Object` for `{}`) and that constructor's own `prototype` were
// found last, in a global of the language's own class (MakerPrototype): the
// members stay where they are while neither table has changed its names
// (lum::WatchedNamesEpoch), so the next literal reads their values there.
struct MakerEntry {
    uint64_t epoch = 0;
    const Cy_Object* global = nullptr;
    const Cy_VariableArrayObject* globalTable = nullptr;
    const Cy_Variable* constructor = nullptr;
    const Cy_Object* constructorObject = nullptr;
    const Cy_VariableArrayObject* constructorTable = nullptr;
    const Cy_Variable* prototype = nullptr;
};

struct ThreadRuns {
    FramePool pool;
    ChainMethodEntry chainMethods[kChainMethodEntries];
    MakerEntry arrayMaker;
    MakerEntry objectMaker;
    // The lowest stack address a run may start above: the thread's stack
    // bottom plus the reserve (all ones: not worked out yet; 0 when the
    // system does not tell, and runs are not held back).
    uintptr_t stackFloor = ~uintptr_t(0);
    size_t stackReserve = CY_SCRIPT_STACK_RESERVE;
    // An array's length read as an operand of a number expression, taken
    // before the next operand is read (a whole number: nothing to let go).
    Cy_Variant treeLength;
    Frame* current = nullptr;
    int64_t stepBudget = 0;  // 0: unlimited
    bool budgeted = false;
    // Set while a watch expression runs: nothing it calls reports to the
    // debugger or waits for it.
    bool watchRun = false;
    // The function whose body `new` runs: its locals are read once the run
    // is over, to become the new object's members.
    const Cy_JFunctionObject* constructing = nullptr;
    // Where that body's run leaves its locals when the function is already
    // running (a nested `new`), and the frame the run is called from: only
    // the function's run started there hands them over, as its frame ends.
    Cy_VariableArray* constructedLocals = nullptr;
    const Frame* constructedFrom = nullptr;
    // The decimal names of small array indexes, made as they are first
    // needed (CyScriptIndexName).
    std::vector<Cy_XString> indexNames;
    // How many of those from 0 on are all made: a new array of n elements
    // need not look at them again.
    int32_t indexNamesMade = 0;
    // Packed call and literal records given back empty, with their storage,
    // for the next `new` or `[...]` of the thread's runs.
    std::vector<std::unique_ptr<Pending>> sparePending;
    // The last class of a nested function's `this` found not to have the
    // plain object's type text (a class answers alike for all its objects):
    // a recursion asks it once, not on every run.
    const std::type_info* otherThisClass = nullptr;
    // The last class whose object a member read found to be a script
    // object (MembersFirstObject): a class answers alike for all its objects.
    const std::type_info* scriptObjectClass = nullptr;
    // The last class of a run's owner found to be a script object
    // (MembersFirstOwner), kept apart so that owners and members do not
    // take turns in one slot.
    const std::type_info* ownerObjectClass = nullptr;
    // The last owner class found not to be a script object.
    const std::type_info* ownerOtherClass = nullptr;
    // The last owner class asked for its variable finder, and the finder
    // (CyScriptOwnerVariableFinderOf): asked once for a run of owners of
    // one class rather than once per run.
    const std::type_info* finderClass = nullptr;
    CyScriptOwnerVariableFinder finder = nullptr;
};

// The thread's record once it is made: a plain pointer needs no guard of
// its own, so reaching the record is a load and a test.
thread_local ThreadRuns* t_runs = nullptr;

// The record itself, made by the thread's first run.
[[gnu::noinline]] ThreadRuns& MakeRuns()
{
    thread_local ThreadRuns runs;
    t_runs = &runs;
    return runs;
}

[[gnu::always_inline]] inline ThreadRuns& Runs()
{
    ThreadRuns* const runs = t_runs;
    return runs ? *runs : MakeRuns();
}

[[gnu::noinline]] uintptr_t WorkOutStackFloor(ThreadRuns& runs)
{
    uintptr_t low = 0, high = 0;
    if (!plat::CurrentThreadStack(low, high) || !low || high <= low) {
        runs.stackFloor = 0;
    } else {
        // A small stack keeps three quarters of itself for runs.
        const size_t reserve = std::min(runs.stackReserve, size_t(high - low) / 4);
        runs.stackFloor = low + reserve;
    }
    return runs.stackFloor;
}

// Nested runs are bounded by the frames (513) and by the native stack: a
// run does not start unless the reserve is left below it, since each run
// and the native work it calls (pattern searches, conversions, calls back
// into scripts) takes stack the frame count does not see.
[[gnu::always_inline]] inline bool StackLeftForRun(ThreadRuns& runs)
{
    const uintptr_t here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    if (here > runs.stackFloor) [[likely]]
        return true;
    return runs.stackFloor == ~uintptr_t(0) && here > WorkOutStackFloor(runs);
}

// argsSpent: args are the caller's own entries, let go once the run is
// over (Machine::Bind). thisHeld: the caller keeps thisObject counted until
// the run is over, so the run need not count it again.
int32_t RunModule(Cy_ScriptModule& module, ThreadRuns& runs, Cy_Object* owner, Cy_Object* thisObject,
                  Cy_JFunctionObject* function, const Cy_Variant* args, int argc, Cy_Variant& result,
                  _CYEXPR_EXECTYPE type, bool argsSpent = false, bool thisHeld = false);
// RunModule for a normal call of function, body its main body.
int32_t RunFunctionBody(Cy_ScriptModule& body, ThreadRuns& runs, Cy_Object* owner, Cy_Object* thisObject,
                        Cy_JFunctionObject& function, const Cy_Variant* args, int argc, Cy_Variant& result,
                        bool argsSpent, bool thisHeld);

// A script function whose body is compiled and whose locals are made runs
// on the thread's record its caller holds, as CallMethod would run it: held
// for the call, its caller recorded, `this` its owner when the call names
// none. False, with nothing done, for any other function. When the call
// fails, failName (if given) takes the function's name while it is held;
// argsSpent and thisHeld (for a thisObject given) as for RunModule.
// functionHeld: the caller holds the function until the call returns (its
// own running function, which whoever started that run holds until it
// ends, or the function a `new` runs), so it is not counted again.
[[gnu::always_inline]] inline bool RunCompiled(ThreadRuns& runs, Cy_JFunctionObject& function, Cy_Object* context,
                                              Cy_Object* thisObject, Cy_Object* caller, const Cy_Variant* args,
                                              int count, Cy_Variant& result, int32_t& code,
                                              Cy_XString* failName = nullptr, bool argsSpent = false,
                                              bool thisHeld = false, bool functionHeld = false)
{
    Cy_ScriptModule* const body = function.GetFunctionKind() == CY_JFUNC_SCRIPT ? function.GetMainBody() : nullptr;
    if (!context || !body || !body->IsCompiled() ||
        !(function.GetMainLocals().Get() || body->GetLocalVariableCount() == 0))
        return false;
    if (count < 0 || !args)
        count = 0;
    // Held for the call as a script hold would hold it: counted only when
    // somebody counts it already. Nothing here throws (RunModule catches
    // what its run throws), so the count is given back at the end.
    const bool counted = !functionHeld && function.GetRefCount() > 0;
    if (counted)
        function.AddRef();
    function.SetCaller(caller);
    code = RunFunctionBody(*body, runs, context, thisObject ? thisObject : function.GetOwner(), function, args, count,
                           result, argsSpent, thisHeld && thisObject);
    if (code != CY_SCRIPT_STOP)
        function.SetCaller(nullptr);
    if (code != 0 && failName)
        *failName = function.GetFunctionName();
    if (counted)
        function.Release();
    return true;
}

// A packed record for a call or literal: one given back earlier when there
// is one, else a new one. Either way it is empty.
std::unique_ptr<Pending> TakePending(ThreadRuns& runs)
{
    if (runs.sparePending.empty())
        return std::make_unique<Pending>();
    std::unique_ptr<Pending> pending = std::move(runs.sparePending.back());
    runs.sparePending.pop_back();
    return pending;
}

// Empties the entry's record (in the order its destruction would) and keeps
// it for TakePending when it is small; the entry holds nothing from the
// start, so whatever the values' release sets off finds it clean.
[[gnu::noinline]] void GivePending(ThreadRuns& runs, std::unique_ptr<Pending>& entry)
{
    constexpr size_t kSpareRecords = 16;
    constexpr size_t kSpareCapacity = 64;
    std::unique_ptr<Pending> pending = std::move(entry);
    if (!pending)
        return;
    pending->present.clear();
    pending->infos.clear();
    pending->values.clear();
    if (runs.sparePending.size() >= kSpareRecords || pending->values.capacity() > kSpareCapacity ||
        pending->infos.capacity() > kSpareCapacity || pending->present.capacity() > kSpareCapacity)
        return;
    try {
        runs.sparePending.push_back(std::move(pending));
    } catch (const std::bad_alloc&) {
    }
}

thread_local size_t t_textLimit = CY_SCRIPT_TEXT_LIMIT;

// --- members that leave their table while entries refer to them ---------------------------

// Whether the entry refers to one of the members (a reference into a member
// of the table the test names), and if so which.
template <typename Test>
[[gnu::cold]] void DetachEntries(Cy_Variant* values, Info* infos, int count, const Test& leaving)
{
    for (int k = 0; k < count; ++k) {
        Info& info = infos[k];
        if (info.pending && !(info.flags & E_DETACHED))
            DetachEntries(info.pending->values.data(), info.pending->infos.data(), int(info.pending->values.size()),
                          leaving);
        Cy_Variant& value = values[k];
        if (value.GetTag() != CY_VT_BYREF)
            continue;
        const Cy_Variable* member = leaving(value.GetReferenceRaw());
        if (!member)
            continue;
        // The value the entry would have read had the member stayed, kept
        // by the entry itself (counted), and the name for a later store.
        Cy_Variant copy;
        copy.SetValue(member->value);
        copy.SetVarAttrib(0);
        auto name = std::unique_ptr<Pending>(new (std::nothrow) Pending);
        if (name) {
            try {
                name->values.emplace_back(member->name);
            } catch (const std::bad_alloc&) {
                name.reset();
            }
        }
        value = std::move(copy);
        info.flags |= E_DETACHED;
        info.pending = std::move(name);
    }
}

template <typename Test>
void DetachThreadEntries(const Test& leaving)
{
    for (Frame* frame = Runs().current; frame; frame = frame->caller)
        DetachEntries(frame->values.data(), frame->infos.data(), frame->top, leaving);
}

// Array elements are members named by their index; the names are shared,
// copy-on-write texts.
const Cy_XString* MakeIndexName(ThreadRuns& runs, int32_t index);

// The name made before, found in place (element loops read it on every
// turn); made now otherwise.
[[gnu::always_inline]] inline const Cy_XString* IndexNameIn(ThreadRuns& runs, int32_t index)
{
    const std::vector<Cy_XString>& names = runs.indexNames;
    if (index >= 0 && size_t(index) < names.size() && !names[size_t(index)].IsEmpty())
        return &names[size_t(index)];
    return MakeIndexName(runs, index);
}

constexpr int32_t kCachedIndexNames = 65536;

[[gnu::noinline]] const Cy_XString* MakeIndexName(ThreadRuns& runs, int32_t index)
{
    if (index < 0 || index >= kCachedIndexNames)
        return nullptr;
    std::vector<Cy_XString>& names = runs.indexNames;
    if (size_t(index) >= names.size()) {
        try {
            names.resize(std::min(size_t(kCachedIndexNames), std::max(size_t(index) + 1, names.size() * 2)));
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }
    Cy_XString& name = names[size_t(index)];
    if (name.IsEmpty())
        name = Cy_XString::FromInteger(index);
    return &name;
}

}  // namespace
