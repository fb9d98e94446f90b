// The interpreter: Cy_ScriptModule::ExecuteScript walks a compiled operation
// list on a value stack. Names, members and calls are pushed as references
// and resolved only when an operation needs their value; failures are
// reported once to the owner's script-error hooks and then dispatched to the
// innermost try record of the frame.
//
// The value stack keeps values and their entry information in two parallel
// arrays so that a call's arguments are contiguous values. Every entry is one
// slot: a call or an array literal that must stay unevaluated (the target of
// an assignment, the operand of `new`, a destructuring pattern) is packed
// into one entry that holds its parts.
//
// Try records and `return` through `finally`:
//   1. TRY pushes (catch position, finally position).
//   2. A failure goes to the innermost record that still has a catch, or a
//      finally it is not already running; records that can do neither are
//      dropped and the search goes on outward.
//   3. CATCH takes the pending error and clears the record's catch position;
//      FINALLY marks the record as running its finally block.
//   4. TRYEND drops the record of its statement; then an error carried
//      through the finally block, or a `return` waiting for its finally
//      blocks, continues outward.
// The `return` mark lives in the frame, never in the shared operation list,
// so a later run of the same module is not affected.
#include "lumbase/ScriptLib/Cy_ScriptModule.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/error/Cy_LastError.h"
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/ScriptLib/Cy_JArrayObject.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/ScriptLib/Cy_JGlobalObject.h"
#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumbase/ScriptLib/Cy_JStringObject.h"
#include "lumbase/ScriptLib/Cy_ScriptDebugContext.h"
#include "lumbase/ScriptLib/Cy_ScriptOwnerNames.h"
#include "lumbase/ScriptLib/Cy_UserInstanceObject.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_Decimal.h"
#include "lumbase/value/Cy_VariantOps.h"
#include "ScriptLib/Cy_ScriptRuntime_p.h"
#include "text/Cy_TextPositions_p.h"
#include "platform/thread/Thread.h"

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <memory>
#include <algorithm>
#include <atomic>
#include <new>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

// Entry information bits.
enum : uint32_t {
    E_CONST = 0x3,
    E_RESOLVED = 0x4,
    E_MARKED = 0x8,
    E_VARIABLE = 0x10,
    E_PROPERTY = 0x20,
    E_METHOD = 0x40,
    E_CALL = 0x100,
    E_ELEMENT = 0x200,
    E_ARRAYLIT = 0x400,
    E_MISSING = 0x800,
    E_THIS = 0x1000,
    E_BYNAME = 0x2000,
    E_FUNCVALUE = 0x4000,
    E_SPECIAL = 0x20000,
    E_INDEXCALL = 0x40000,
    // A member's entry whose member left its table while the entry waited:
    // the entry holds the member's last value, and a store makes the
    // member again under the name kept in the entry's pending parts.
    E_DETACHED = 0x80000,
    // With E_CALL: a call `new` runs, its parts (callee, then the
    // arguments) left in place on the stack below this entry, whose value
    // is their count less one.
    E_NEWPARTS = 0x100000,
    // With E_RESOLVED: a type word's constant, which `is` compares by tag.
    E_TYPEWORD = 0x10000,
    // A method of a primitive text kept for its call (PushTextMember): the
    // value is the text, the holder the prototype a wrapper of it would be
    // linked to (counted), row the member operation, whose name the call
    // finds on that prototype as the wrapper's chain would (CallOnText).
    E_TEXTMEMBER = 0x800000,
};

constexpr uint32_t kValue = E_RESOLVED | 0x1;  // a computed value

// A member or name read that is the callee of the call after it is marked,
// so the call finds its holder beneath it.
inline uint32_t CalleeMark(const Cy_ExprOp& op)
{
    return op.op_idx == CYEXPR_IDX_CALLEE ? uint32_t(E_MARKED) : 0u;
}

struct Pending;
struct RememberedName;

struct Info {
    uint32_t flags = 0;
    Cy_ScriptHold holder;
    void* row = nullptr;  // _OBJECTPROPINFO* or _OBJECTMETHODINFO*
    std::unique_ptr<Pending> pending;

    // Inline wherever an entry's record ends: most hold nothing to let go.
    [[gnu::always_inline]] ~Info() {}
    Info() = default;
    Info(Info&&) = default;
    Info& operator=(Info&&) = default;

    void Clear()
    {
        flags = 0;
        holder.Release();
        row = nullptr;
        pending.reset();
    }
};

// The parts of a packed entry: a call (callee, then the arguments) or an
// array literal (its elements, present or holes).
struct Pending {
    std::vector<Cy_Variant> values;
    std::vector<Info> infos;
    std::vector<uint8_t> present;
};

// A call's parts where they lie: callee first, then the arguments, either
// in a packed entry or in place on the value stack.
struct CallParts {
    Cy_Variant* values;
    Info* infos;
    int count;

    static CallParts Of(Pending& pending)
    {
        return {pending.values.data(), pending.infos.data(), int(pending.values.size())};
    }
};

struct TryRecord {
    int catchPos;
    int finallyPos;
    bool inFinally;
    // `with` scopes open when the try began: a catch or finally reached by
    // a throw or a return ends those opened after.
    size_t withs = 0;
};

struct Frame {
    std::vector<Cy_Variant> values;
    std::vector<Info> infos;
    int top = 0;

    std::vector<TryRecord> tries;
    std::vector<std::pair<Cy_ScriptHold, int>> withs;
    std::vector<Cy_Variant> blockVars;
    std::vector<Cy_XString> blockNames;
    std::vector<Cy_ObjectPtr> literals;
    std::vector<Cy_Variant> args;
    // The class pass: the classes whose bodies are being declared.
    std::vector<Cy_ObjectPtr> classes;
    // Set whenever one of the seven tables above is given entries or the
    // value stack grows: the frame's release empties them and shrinks the
    // stack only then.
    bool tablesUsed = false;
    Cy_ObjectPtrT<Cy_JArgumentsObject> arguments;
    // The call's argument count. When each argument is a parameter bound to
    // its local, the arguments object is made only when it is asked for
    // (MakeFrameArguments); until then argsPending.
    int callCount = 0;
    Cy_JFunctionObject* argsFunction = nullptr;
    int argsWhich = 1;
    bool argsPending = false;
    bool argsBound = false;

    Cy_JFunctionObject* running = nullptr;  // whose running flag this frame set
    // The function's own locals when this run is the function's only one and
    // nothing reads them once it is over: what they hold is let go with the
    // frame.
    Cy_VariableArray* endingLocals = nullptr;
    // Whose locals this frame swapped; its caller holds it for the run.
    Cy_JFunctionObject* swappedFunction = nullptr;
    Cy_VariableArray parkedLocals;
    // The fresh locals of the last nested activation run here, values
    // emptied, kept for the next one with the same names.
    Cy_VariableArray spareLocals;
    // What spareLocals was last found to be named after: the first count
    // names of table, the locals of one half (which) of the function with
    // this run stamp. A table keeps its names while its count stays, so a
    // recursion compares them once, not on every call. Cleared whenever
    // spareLocals changes hands.
    struct SpareNames {
        uint64_t stamp = 0;
        const Cy_VariableArrayObject* table = nullptr;
        int count = -1;
        int which = 0;
        bool operator==(const SpareNames&) const = default;
    } spareNames;
    // This run is a nested activation whose locals nothing outside the run
    // reads (no function made inside, no eval): it runs on spareLocals in
    // place, and the function keeps the outer activation's table.
    bool ownsLocals = false;
    int swappedWhich = 0;
    Frame* caller = nullptr;
    // The owner, `this` and module this run keeps counted from its start to
    // its end (null where it counts nothing). A run nested in it on the
    // same thread ends first, so it need not count them again.
    Cy_Object* counted[3] = {};

    bool evalFlag = false;
    int line = 0;
    bool returning = false;
    int32_t carried = 0;
    // Set by a failing operation: end the run without report or dispatch.
    bool fatal = false;

    // A frame's stack starts small, since most bodies need few entries, and
    // grows to a whole block of kFrameStackBlock on its first need (Grow);
    // a frame keeps at most one block between runs.
    static constexpr int kFrameStackStart = 32;
    static constexpr int kFrameStackBlock = 256;

    Frame()
    {
        values.resize(kFrameStackStart);
        infos.resize(kFrameStackStart);
    }
};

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
struct ThreadRuns {
    FramePool pool;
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

// --- small helpers -----------------------------------------------------------------------------

// The table's name of an index value, or null when it has none there (not a
// small whole number, or no memory for the table).
const Cy_XString* CachedIndexName(ThreadRuns& runs, const Cy_Variant& index)
{
    if (index.GetTag() == CY_VT_INT32)
        return IndexNameIn(runs, index.GetInt32Raw());
    if (index.GetTag() == CY_VT_DOUBLE) {
        const double d = index.GetDoubleRaw();
        // -0 keeps its own road, whatever its text.
        if (d >= 1 && d < 65536 && d == double(int(d)))
            return IndexNameIn(runs, int(d));
    }
    return nullptr;
}

// A function's variable by its slot, or null, looked up in the caller's
// own code: the loop reads a variable on nearly every operation. A table
// with no variable removed holds slot i at index i, read at once; only a
// table with gaps (a local deleted) counts its way to the slot.
[[gnu::always_inline]] inline Cy_Variable* LocalIn(Cy_VariableArrayObject& table, int index)
{
    if (Cy_Variable* variable = table.GetPtrAtClosed(index))
        return variable;
    return table.GetPtrAt(index);
}

[[gnu::always_inline]] inline Cy_Variable* LocalAt(const Cy_VariableArray& locals, int index)
{
    Cy_VariableArrayObject* table = locals.Get();
    return table ? LocalIn(*table, index) : nullptr;
}

// A variable table's count read from the table itself: the handle's count
// is a virtual call, and calls read these counts on every activation.
int CountOf(const Cy_VariableArray& table)
{
    const Cy_VariableArrayObject* array = table.Get();
    return array ? array->Cy_VariableArrayBase::GetCount() : 0;
}

// An index operation with its one index on the stack, or in op_val.
bool IsPlainIndexOp(const Cy_ExprOp& op)
{
    return op.code == CYEXPR_OP_ARRAYIDX && op.op_idx == 0 && op.op_pos <= 1;
}
bool IsLiteralIndexOp(const Cy_ExprOp& op)
{
    return op.code == CYEXPR_OP_ARRAYIDX && op.op_idx == CYEXPR_IDX_LITERAL_INDEX && op.op_pos <= 1 &&
           op.op_val.GetTag() == CY_VT_INT32;
}

Cy_Object* ObjectOf(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    return v.GetTag() == CY_VT_OBJECT ? v.GetObjectRaw() : nullptr;
}

// Plain objects and arrays answer a name with their own member before
// anything else, and hand that member out as it stands; other script
// objects (functions, the global object, `arguments`, hosts) have their own
// rules. The type text's address identifies the class.
const char* const kPlainObjectType = Cy_JObjectObject::_TypeName();
const char* const kPlainArrayType = Cy_JArrayObject::_TypeName();
const char* const kFunctionType = Cy_JFunctionObject::_TypeName();

// An object of a class other than the function, plain object and array
// classes is asked through its chain whether it is a function.
Cy_JFunctionObject* FunctionOfOtherClass(Cy_Object* object)
{
    return object->IsInstanceOf(Cy_JFunctionObject::_TypeCode()) ? static_cast<Cy_JFunctionObject*>(object) : nullptr;
}

// The function a value holds, with the usual answers inline: members mostly
// hold functions and plain objects, whose own type names answer at once.
[[gnu::always_inline]] inline Cy_JFunctionObject* FunctionAtOnce(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    Cy_Object* object = v.GetTag() == CY_VT_OBJECT ? v.GetObjectRaw() : nullptr;
    if (!object)
        return nullptr;
    const char* type = object->GetTypeName();
    if (type == kFunctionType)
        return static_cast<Cy_JFunctionObject*>(object);
    if (type == kPlainObjectType || type == kPlainArrayType)
        return nullptr;
    return FunctionOfOtherClass(object);
}

// FunctionAtOnce out of line, for the roads where its size matters more.
Cy_JFunctionObject* FunctionOf(const Cy_Variant& value)
{
    return FunctionAtOnce(value);
}

// The function a callee's value holds (object: the object it holds, or
// null): one of the function class itself is told by its type record with
// no call, anything else is asked.
[[gnu::always_inline]] inline Cy_JFunctionObject* CalleeFunction(Cy_Object* object, const Cy_Variant& callee)
{
    return object && &typeid(*object) == &typeid(Cy_JFunctionObject) ? static_cast<Cy_JFunctionObject*>(object)
                                                                     : FunctionOf(callee);
}

bool IsScriptObject(const Cy_Object* object)
{
    return object && object->IsInstanceOf(Cy_JObjectObject::_TypeCode());
}

bool IsNativeArray(const Cy_Object* object) { return object && object->IsInstanceOf(Cy_ArrayObject::_TypeCode()); }

bool IsCatalogueCode(int32_t code)
{
    return (code >= CY_E_SCRIPT_CATALOGUE_FIRST && code <= CY_E_SCRIPT_CATALOGUE_LAST) ||
           (code >= CY_W_SCRIPT_CATALOGUE_FIRST && code <= CY_W_SCRIPT_CATALOGUE_LAST);
}

bool IsWarning(int32_t code) { return code > 0 && code != CY_SCRIPT_STOP; }

// What a member or element entry keeps of its base's constant bits. Only a
// constant name (both bits) makes its members constant; a computed value
// such as a call's result carries bit 0 alone and passes nothing on, so
// `f().x = 5` stores into the object that f returned.
uint32_t ConstOfBase(uint32_t baseFlags) { return (baseFlags & E_CONST) == E_CONST ? uint32_t(E_CONST) : 0u; }

[[gnu::always_inline]] inline Cy_JObjectObject* PlainScriptObject(Cy_Object* object)
{
    // The two plain classes themselves are told by their type records with
    // no call; any other class is asked for its type text.
    const std::type_info* const dynamic = &typeid(*object);
    if (dynamic == &typeid(Cy_JObjectObject) || dynamic == &typeid(Cy_JArrayObject))
        return static_cast<Cy_JObjectObject*>(object);
    const char* type = object->GetTypeName();
    return type == kPlainObjectType || type == kPlainArrayType ? static_cast<Cy_JObjectObject*>(object) : nullptr;
}

// Whether an object's type text is the plain object's (or the plain
// array's), its class's type record told first with no call.
[[gnu::always_inline]] inline bool HasPlainObjectType(const Cy_Object& object)
{
    return &typeid(object) == &typeid(Cy_JObjectObject) || object.GetTypeName() == kPlainObjectType;
}
[[gnu::always_inline]] inline bool HasPlainArrayType(const Cy_Object& object)
{
    return &typeid(object) == &typeid(Cy_JArrayObject) || object.GetTypeName() == kPlainArrayType;
}

// Whether a name is "eval", told by its letters without a call.
bool IsEvalName(const char* name)
{
    return name[0] == 'e' && name[1] == 'v' && name[2] == 'a' && name[3] == 'l' && name[4] == 0;
}

// Member names share their text with the names in the code that made them,
// so most comparisons end at the address.
bool SameName(const Cy_XString& a, const char* b) { return a.GetString() == b || std::strcmp(a.GetString(), b) == 0; }

// The bytes of a site's name, told by its block.
int NameLength(const char* name) { return Cy_SharedBuffer::FromData(name)->length; }

// Whether a site's name is "length", told without a call.
bool IsLengthName(const char* name)
{
    return NameLength(name) == 6 && name[0] == 'l' && name[1] == 'e' && name[2] == 'n' && name[3] == 'g' &&
           name[4] == 't' && name[5] == 'h';
}

// Whether a member's name is the site's, told at the address or by the
// bytes, without a call.
bool SameSiteName(const Cy_XString& member, const char* name)
{
    const char* const text = member.GetString();
    if (text == name)
        return true;
    const int length = NameLength(name);
    return member.GetLength() == length && text[0] == name[0] && std::memcmp(text, name, size_t(length)) == 0;
}

// The characters of a text value where it lies (no share of it taken).
int TextValueLength(const Cy_Variant& text)
{
    const char* const data = text.GetBlockRaw();
    if (!data)
        return 0;
    Cy_SharedBuffer* const block = Cy_SharedBuffer::FromData(data);
    return block->length ? lum::CyTextCharsBefore(data, block->length, block->TextFacts(), block->length, true) : 0;
}

// A site's hint: a position at or above 0 in the own members; kHintNotOwn
// when the last object had no such own member (the next look goes the
// whole way at once instead of searching the own members twice); at or
// below kHintInherited, the position kHintInherited - hint in the
// prototype's own members. The two lowest values mark a site that read a
// plain array's native `length`: kHintArrayLengthOperand when the
// operation after the site is a binary operator, kHintArrayLength else.
constexpr int32_t kHintNotOwn = -1;
constexpr int32_t kHintInherited = -2;
constexpr int32_t kHintArrayLength = INT32_MIN;
constexpr int32_t kHintArrayLengthOperand = INT32_MIN + 1;

bool InheritedHint(int32_t hint) { return hint <= kHintInherited && hint > kHintArrayLengthOperand; }

// The own member of that name, tried first at guess (a member list keeps
// insertion order, so objects built alike hold a name at one position, and
// arrays filled in order hold element k at k); the site's hint follows what
// was found. Null when the object has no such own member.
[[gnu::noinline]] Cy_Variable* FindOwnMemberSlow(const Cy_JObjectObject& object, const char* name, int guess,
                                                 std::atomic_ref<int32_t> hint)
{
    const Cy_VariableArray& members = object.GetMembers();
    if (Cy_Variable* member = members.GetAt(guess); member && SameName(member->name, name))
        return member;
    const int index = members.IndexOf(name);
    hint.store(index < 0 ? kHintNotOwn : index, std::memory_order_relaxed);
    return index < 0 ? nullptr : members.GetAt(index);
}

// The common case, a member named by the very text the site holds at the
// guessed position, is answered inline.
[[gnu::always_inline]] inline Cy_Variable* FindOwnMember(const Cy_JObjectObject& object, const char* name, int guess,
                                                         std::atomic_ref<int32_t> hint)
{
    if (Cy_Variable* member = object.GetMembers().GetAt(guess); member && member->name.GetString() == name)
        return member;
    return FindOwnMemberSlow(object, name, guess, hint);
}

// Set once plain objects are known to answer no native property.
std::atomic<bool> s_plainHasNoProperties{false};
bool PlainHasNoPropertiesAsked();
// Whether plain objects answer no native property: their class's map is
// complete and empty (a map still being built is asked row by row).
inline bool PlainHasNoProperties()
{
    return s_plainHasNoProperties.load(std::memory_order_relaxed) || PlainHasNoPropertiesAsked();
}

// The prototype's own member of that name at position at, when the object
// itself has neither a member nor a native property of that name; null
// otherwise. hash is the name's member-table hash (the site keeps it); a
// plain object whose class answers no native property is not asked for one.
Cy_Variable* FindInheritedMember(const Cy_JObjectObject& object, const char* name, int at, uint32_t hash)
{
    const Cy_JObjectObject* prototype = object.GetPrototype();
    if (!prototype || prototype == &object)
        return nullptr;
    Cy_Variable* member = prototype->GetMembers().GetAt(at);
    if (!member || !SameName(member->name, name))
        return nullptr;
    if (object.GetMembers().LookupAbsent(name, hash))
        return nullptr;
    if (!(HasPlainObjectType(object) && PlainHasNoProperties()) && object.FindObjPropInfo(name))
        return nullptr;
    return member;
}

// PlainHasNoProperties asking the class's map. A final map keeps its rows
// for good: once the answer is yes it stays.
bool PlainHasNoPropertiesAsked()
{
    const Cy_ObjectMapPtr& map = Cy_JObjectObject::GetPropertyMapList();
    const bool none = map && map->IsFinal() && map->GetCount() == 0;
    if (none)
        s_plainHasNoProperties.store(true, std::memory_order_relaxed);
    return none;
}

// Whether the general lookup would find nothing of that name on a plain
// object: no own member, no native property, and none on a chain of plain
// prototypes. False also when a prototype of another kind comes first (it
// answers for itself) or the chain runs deep: the long road decides then.
// hash is the name's table hash, worked out once by the caller for the
// whole chain.
bool MissingOnPlainObjectChain(const Cy_JObjectObject& object, const char* name, uint32_t hash);
bool MissingOnPlainChain(const Cy_JObjectObject& object, const char* name, uint32_t hash)
{
    return HasPlainObjectType(object) && MissingOnPlainObjectChain(object, name, hash);
}

// MissingOnPlainChain for an object already known to be a plain object.
bool MissingOnPlainObjectChain(const Cy_JObjectObject& object, const char* name, uint32_t hash)
{
    const bool noProperties = PlainHasNoProperties();
    if (object.GetMembers().LookupAbsent(name, hash) || (!noProperties && object.FindObjPropInfo(name)))
        return false;
    const Cy_JObjectObject* at = &object;
    for (int depth = 0; depth < 64; ++depth) {
        const Cy_JObjectObject* prototype = at->GetPrototype();
        if (!prototype || prototype == at)
            return true;
        if (prototype->GetMembers().LookupAbsent(name, hash) || !HasPlainObjectType(*prototype) ||
            (!noProperties && prototype->FindObjPropInfo(name)))
            return false;
        at = prototype;
    }
    return false;
}

// The member a plain object's chain answers for name, as its GetVariable
// walks it (own members first, then each prototype's), the name hashed once.
// A method is mostly missing from the objects before the one that holds it:
// their name summaries answer that.
const Cy_Variable* FindOnChain(const Cy_JObjectObject& object, const char* name)
{
    const uint32_t hash = Cy_VariableArrayObject::HashOf(name);
    const Cy_JObjectObject* at = &object;
    for (int depth = 0; at && depth < 4096; ++depth) {
        if (const Cy_Variable* member = at->GetMembers().LookupAbsent(name, hash))
            return member;
        const Cy_JObjectObject* next = at->GetPrototype();
        if (next == at)
            break;
        at = next;
    }
    return nullptr;
}

// NameHashOf the first time: the hash is worked out and kept.
[[gnu::noinline]] uint32_t NameHashKept(const Cy_ExprOp& op, const char* text)
{
    const uint32_t hash = Cy_VariableArrayObject::HashOf(text);
    std::atomic_ref<uint32_t>(op.op_hash).store(hash, std::memory_order_relaxed);
    return hash;
}

// The hash of the name an operation carries (its text), kept at the
// operation after the first time: names read in every turn of a loop are
// hashed once.
[[gnu::always_inline]] inline uint32_t NameHashOf(const Cy_ExprOp& op, const char* text)
{
    const uint32_t hash = std::atomic_ref<uint32_t>(op.op_hash).load(std::memory_order_relaxed);
    return hash != 0 ? hash : NameHashKept(op, text);
}

// What the entry of a member missing on a plain object's chain keeps in its
// row: the operation that named it, whose text and kept hash the store that
// adds the member uses.
void* MissingSiteRow(const Cy_ExprOp& op) { return const_cast<Cy_ExprOp*>(&op); }

// The row of an array's native `length` when name is that and the array
// has no own member of the name, which the general lookup would find first;
// null otherwise. Class rows never move once the class's map holds them.
_MAP_OBJPROP_INFO* NativeLengthRow(const Cy_JObjectObject& array)
{
    static _MAP_OBJPROP_INFO* const row = array.FindObjPropInfo("length");
    return row;
}

_MAP_OBJPROP_INFO* ArrayLengthRow(const Cy_JObjectObject& object, const char* name)
{
    if (object.GetTypeName() != kPlainArrayType || std::strcmp(name, "length") != 0)
        return nullptr;
    _MAP_OBJPROP_INFO* const row = NativeLengthRow(object);
    return row && !object.FindMember(name) ? row : nullptr;
}

// Whether a site whose hint says it reads an array's length still does:
// the object is a plain array with no own member of the name, which the
// general lookup would find before the native property (such a member is
// rare: the name summary mostly answers).
bool ReadsArrayLength(const Cy_JObjectObject& object, const Cy_ExprOp& op, const char* text)
{
    if (!HasPlainArrayType(object))
        return false;
    // LookupAbsent written out, the summary asked before the buckets.
    const Cy_VariableArrayObject* const table = object.GetMembers().Get();
    const uint32_t hash = NameHashOf(op, text);
    return !(table && table->MayHold(hash) && table->LookupHashed(text, hash));
}

// What a site remembers of a lookup the long way on a plain object.
void RememberLookup(const Cy_JObjectObject& object, const Cy_XString& name, int kind, std::atomic_ref<int32_t> hint)
{
    int32_t next = kHintNotOwn;
    if (kind == 1) {
        next = 0;
    } else if (kind == 257) {
        const Cy_JObjectObject* prototype = object.GetPrototype();
        const int at = prototype ? prototype->GetMembers().IndexOf(name.GetString()) : -1;
        if (at >= 0)
            next = kHintInherited - at;
    }
    hint.store(next, std::memory_order_relaxed);
}

// OwnMemberFlags for a member that holds an object, whose class decides.
[[gnu::noinline]] uint32_t ObjectMemberFlags(const Cy_Variant& member)
{
    uint32_t flags = E_VARIABLE | E_RESOLVED;
    const Cy_Variant& value = member.Deref();
    // Plain objects and arrays, the usual object members, are no functions.
    Cy_Object* object = value.GetTag() == CY_VT_OBJECT ? value.GetObjectRaw() : nullptr;
    const char* type = object ? object->GetTypeName() : nullptr;
    if (type && type != kPlainObjectType && type != kPlainArrayType)
        if (Cy_JFunctionObject* function = FunctionOf(member)) {
            const int32_t fk = function->GetFunctionKind();
            if (fk >= CY_JFUNC_GETTER && fk <= CY_JFUNC_ACCESSOR)
                flags = E_PROPERTY | E_VARIABLE;
            else
                flags |= E_FUNCVALUE;
        }
    if (value.GetVarAttrib() & 0x04)
        flags |= E_CONST;
    return flags;
}

// The entry bits of an own member found by name, as the general lookup
// gives them: an accessor is read through its function, another function
// is a function value, the constant attribute makes the entry constant.
// Only an object of a class other than the plain object and array can be a
// function: any other value answers here.
[[gnu::always_inline]] inline uint32_t OwnMemberFlags(const Cy_Variant& member)
{
    const Cy_Variant& value = member.Deref();
    if (Cy_Object* object = value.GetTag() == CY_VT_OBJECT ? value.GetObjectRaw() : nullptr) {
        const char* type = object->GetTypeName();
        if (type != kPlainObjectType && type != kPlainArrayType)
            return ObjectMemberFlags(member);
    }
    return value.GetVarAttrib() & 0x04 ? uint32_t(E_VARIABLE | E_RESOLVED | E_CONST) : uint32_t(E_VARIABLE | E_RESOLVED);
}

// The catalogue codes whose message has a "%s" for the name.
bool CodeTakesName(int32_t code)
{
    switch (code) {
    case CY_E_SCRIPT_BAD_TOKEN:
    case CY_E_SCRIPT_NOT_ACCESSIBLE:
    case CY_E_SCRIPT_CANNOT_EXTEND:
    case CY_E_SCRIPT_OBJECT_EXPECTED:
    case CY_E_SCRIPT_UNDEFINED:
    case CY_E_SCRIPT_THROWN:
    case CY_E_SCRIPT_CONST_REDECLARED:
    case CY_E_SCRIPT_NAMED_FAILURE:
    case CY_E_MORE_ARGUMENTS:
    case CY_E_SCRIPT_CANNOT_REDECLARE:
        return true;
    default:
        return false;
    }
}

const char* ErrorClassOf(int32_t code)
{
    if (code > 0)
        return "Warning";
    switch (code) {
    case CY_E_SCRIPT_TYPE_MISMATCH:
    case CY_E_SCRIPT_NOT_ACCESSIBLE:
    case CY_E_SCRIPT_CANNOT_EXTEND:
    case CY_E_SCRIPT_ACCESSOR_MISMATCH:
    case CY_E_SCRIPT_CONVERSION:
    case CY_E_SCRIPT_FUNCTION_EXPECTED:
    case CY_E_SCRIPT_OBJECT_EXPECTED:
    case CY_E_SCRIPT_UNDEFINED:
    case CY_E_SCRIPT_NO_CONSTRUCTOR:
    case CY_E_WRITEONLY_PROPERTY:
    case CY_E_SCRIPT_CANNOT_REDECLARE:
        return "TypeError";
    case CY_E_SCRIPT_THROWN:
        return "ThrownError";
    case CY_E_SCRIPT_ERROR:
        return "Error";
    default:
        break;
    }
    if (code >= CY_E_SCRIPT_RANGE_FIRST && code <= CY_E_SCRIPT_RANGE_LAST)
        return "RangeError";
    if (code >= CY_E_SCRIPT_REGEXP_FIRST && code <= CY_E_SCRIPT_REGEXP_LAST)
        return "RegExpError";
    return "NativeError";
}

bool ConcatTooLong(const Cy_Variant& left, const Cy_Variant& right)
{
    if (left.GetTag() != CY_VT_STRING && right.GetTag() != CY_VT_STRING)
        return false;
    // A non-text operand adds at most a number's text.
    auto length = [](const Cy_Variant& v) -> int64_t {
        return v.GetTag() == CY_VT_STRING ? v.GetStringRaw().GetLength() : 64;
    };
    return length(left) + length(right) > int64_t(CyScriptTextLimit());
}

// cy_expr_to_primitive: what `+` and the comparisons work on.
Cy_Variant ToPrimitive(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    Cy_Variant out;
    if (v.GetTag() < CY_VT_STRING + 1 || v.GetTag() == CY_VT_DECIMAL) {
        out.SetValue(v);
    } else if (v.GetTag() == CY_VT_OBJECT) {
        Cy_Object* object = v.GetObjectRaw();
        if (!object || !object->ConvToValue(out))
            out.SetNULL();
        if (ObjectOf(out) == object && object) {
            // An object whose value is itself compares and adds as its text.
            Cy_XString text;
            object->ConvToString(text);
            out.SetValue(Cy_Variant(text));
        }
    } else {
        out.SetValue(Cy_Variant(v.ToString()));
    }
    out.SetVarAttrib(0);
    return out;
}

// ToPrimitive of a value the caller no longer needs: one that is already a
// primitive moves out instead of being copied. Kept apart from the hot
// text, so that the dispatch loop stays where it is placed.
[[gnu::cold]] Cy_Variant PrimitiveTaken(Cy_Variant& value)
{
    const uint8_t tag = value.GetTag();
    if (tag != CY_VT_BYREF && (tag < CY_VT_STRING + 1 || tag == CY_VT_DECIMAL)) {
        Cy_Variant out(std::move(value));
        out.SetVarAttrib(0);
        return out;
    }
    return ToPrimitive(value);
}

// ToPrimitive for a comparison: a plain object's primitive is always its
// text "[object Object]" (its class neither has nor calls anything else), so
// the shared constant stands in for a text made and freed on every
// `o == null`; other values are converted into made.
const Cy_Variant& PrimitiveOf(const Cy_Variant& value, Cy_Variant& made)
{
    const Cy_Variant& v = value.Deref();
    if (v.GetTag() == CY_VT_OBJECT)
        if (const Cy_Object* object = v.GetObjectRaw(); object && object->GetTypeName() == kPlainObjectType) {
            // Made once and never freed: no exit-time teardown to order.
            static const Cy_Variant& text = *new Cy_Variant(Cy_XString("[object Object]"));
            return text;
        }
    made = ToPrimitive(v);
    return made;
}

// cy_expr_to_number: what the other arithmetic works on.
Cy_Variant ToNumber(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    Cy_Variant out;
    if (v.GetTag() < CY_VT_STRING) {
        out.SetValue(v);
    } else if (v.GetTag() == CY_VT_STRING) {
        const Cy_XString text = v.GetStringRaw();
        if (text == "true" || text == "false")
            out = std::numeric_limits<double>::quiet_NaN();
        else
            out = v.ToNumber();
    } else if (v.GetTag() == CY_VT_OBJECT) {
        Cy_Object* object = v.GetObjectRaw();
        if (!object || !object->ConvToNumber(out))
            out = v.ToNumber();
    } else {
        out = v.ToNumber();
    }
    out.SetVarAttrib(0);
    return out;
}

// The name an operation carries: its text shared as it stands, without the
// general conversion.
Cy_XString NameOf(const Cy_ExprOp& op)
{
    return op.op_val.GetTag() == CY_VT_STRING ? op.op_val.GetStringRaw() : op.op_val.ToString();
}

// The same name as a text value, as Cy_Variant(NameOf(op)) makes it: the
// operation's text is shared once, with no text made in between.
Cy_Variant NameValueOf(const Cy_ExprOp& op)
{
    if (op.op_val.GetTag() != CY_VT_STRING)
        return Cy_Variant(NameOf(op));
    Cy_Variant name(op.op_val);
    name.SetVarAttrib(0);
    return name;
}

// An entry lets go of what it held and becomes EMPTY with no attribute
// bits, as assigning it a fresh value does, without the value.
void EmptyEntry(Cy_Variant& entry)
{
    entry.~Cy_Variant();
    new (&entry) Cy_Variant();
}

// The arithmetic operator of a compound assignment (+= gives +), 0 for the
// others.
uint16_t CompoundArithmetic(uint16_t code)
{
    switch (code) {
    case CYEXPR_OP_ADDSET: return CYEXPR_OP_ADD;
    case CYEXPR_OP_MINSET: return CYEXPR_OP_MIN;
    case CYEXPR_OP_MULSET: return CYEXPR_OP_MUL;
    case CYEXPR_OP_DIVSET: return CYEXPR_OP_DIV;
    case CYEXPR_OP_MODSET: return CYEXPR_OP_MOD;
    default: return 0;
    }
}

// Whether a variable holds the very text an entry holds (one block both
// share): the variable's value is then the entry's.
bool SameText(const Cy_Variant& variable, const Cy_Variant& text)
{
    return variable.GetTag() == CY_VT_STRING && text.GetTag() == CY_VT_STRING &&
           variable.GetBlockRaw() == text.GetBlockRaw();
}

// An entry becomes the name an operation carries, as NameValueOf gives it:
// what the entry held is let go, and the text is shared straight into it
// with no value made and moved in between.
void NameIntoEntry(Cy_Variant& entry, const Cy_ExprOp& op)
{
    if (op.op_val.GetTag() != CY_VT_STRING) {
        entry = NameValueOf(op);
        return;
    }
    entry.~Cy_Variant();
    new (&entry) Cy_Variant(op.op_val);
    entry.SetVarAttrib(0);
}

// A variable's attribute bits that leave it a plain store target: no
// declared kind (0xF0) and not a constant (0x04). The other bits (those of a
// top-level `var`) stay as the store finds them, as StoreVariable keeps them.
[[gnu::always_inline]] inline bool PlainStoreAttrib(uint8_t attrib) { return (attrib & 0xF4) == 0; }

// The engine's "is a number at all" test after ToNumber.
[[gnu::always_inline]] inline bool IsNumberTag(const Cy_Variant& v)
{
    return v.GetTag() == CY_VT_INT32 || v.GetTag() == CY_VT_DOUBLE;
}

// A comparison operator on its operands as they stand (left, right: for the
// strict operators' tag test) and as compared (l, r: their primitives).
bool Compare(uint16_t code, const Cy_Variant& left, const Cy_Variant& right, const Cy_Variant& l,
             const Cy_Variant& r)
{
    switch (code) {
    case CYEXPR_OP_EQ: return l == r;
    case CYEXPR_OP_NTEQ: return !(l == r);
    case CYEXPR_OP_GT: return l > r;
    case CYEXPR_OP_GTEQ: return l >= r;
    case CYEXPR_OP_LT: return l < r;
    case CYEXPR_OP_LTEQ: return l <= r;
    case CYEXPR_OP_EXEQ: return left.GetTag() == right.GetTag() && l == r;
    default: return !(left.GetTag() == right.GetTag() && l == r);
    }
}

// An equality test of null or undefined against null, undefined or a plain
// object (`o != null`, `x == null`), answered as the general road answers
// it: a plain object compares as its text, which no null equals, and the
// strict forms also ask for the same tag. False for other codes and values.
// plain tells which objects count as plain objects.
template <typename Plain>
[[gnu::always_inline]] inline bool NoneEqualityOf(uint16_t code, const Cy_Variant& l, const Cy_Variant& r, bool& truth,
                                                  Plain plain)
{
    if (code != CYEXPR_OP_EQ && code != CYEXPR_OP_NTEQ && code != CYEXPR_OP_EXEQ && code != CYEXPR_OP_EXNTEQ)
        return false;
    auto none = [](const Cy_Variant& v) { return v.GetTag() == CY_VT_EMPTY || v.GetTag() == CY_VT_NULL; };
    bool equal = false;
    if (none(l) && none(r))
        equal = true;
    else if (!((none(l) && plain(r)) || (plain(l) && none(r))))
        return false;
    const bool strict = code == CYEXPR_OP_EXEQ || code == CYEXPR_OP_EXNTEQ;
    if (strict)
        equal = equal && l.GetTag() == r.GetTag();
    truth = (code == CYEXPR_OP_EQ || code == CYEXPR_OP_EXEQ) ? equal : !equal;
    return true;
}

// NoneEqualityOf for every class a plain object may have.
bool NoneEquality(uint16_t code, const Cy_Variant& l, const Cy_Variant& r, bool& truth)
{
    return NoneEqualityOf(code, l, r, truth, [](const Cy_Variant& v) {
        const Cy_Object* object = v.GetTag() == CY_VT_OBJECT ? v.GetObjectRaw() : nullptr;
        if (!object)
            return false;
        // The plain object and array classes are told by their type
        // records with no call; other classes are asked for their text.
        const std::type_info* const dynamic = &typeid(*object);
        if (dynamic == &typeid(Cy_JObjectObject))
            return true;
        return dynamic != &typeid(Cy_JArrayObject) && object->GetTypeName() == kPlainObjectType;
    });
}

// NoneEquality for the values it answers without a call (null or
// undefined against null, undefined or an object of the plain object class
// itself); false, with the rest left to NoneEquality, for anything else.
[[gnu::always_inline]] inline bool NoneTruth(uint16_t code, const Cy_Variant& l, const Cy_Variant& r, bool& truth)
{
    return NoneEqualityOf(code, l, r, truth, [](const Cy_Variant& v) {
        const Cy_Object* object = v.GetTag() == CY_VT_OBJECT ? v.GetObjectRaw() : nullptr;
        return object && &typeid(*object) == &typeid(Cy_JObjectObject);
    });
}

// Two numbers (INT32 or DOUBLE) under an arithmetic or comparison code,
// worked out here with the results the general operators give them (an
// integer sum or difference stays INT32 while it fits, a product or quotient
// of integers is a DOUBLE, an integer remainder by 0 is NaN): the loop
// counters and sums of scripts take this road on every turn.
enum class NumberResult { None, Value, Truth };

[[gnu::always_inline]] inline NumberResult NumberOp(uint16_t code, const Cy_Variant& l, const Cy_Variant& r, Cy_Variant& out,
                                                    bool& truth)
{
    const bool ints = l.GetTag() == CY_VT_INT32 && r.GetTag() == CY_VT_INT32;
    if (ints) {
        const int32_t a = l.GetInt32Raw();
        const int32_t b = r.GetInt32Raw();
        auto exact = [&out](int64_t v) {
            if (v >= INT32_MIN && v <= INT32_MAX)
                out = int32_t(v);
            else
                out = double(v);
        };
        switch (code) {
        case CYEXPR_OP_ADD: exact(int64_t(a) + b); return NumberResult::Value;
        case CYEXPR_OP_MIN: exact(int64_t(a) - b); return NumberResult::Value;
        case CYEXPR_OP_MUL: out = double(a) * double(b); return NumberResult::Value;
        case CYEXPR_OP_DIV: out = double(a) / double(b); return NumberResult::Value;
        case CYEXPR_OP_MOD:
            if (b == 0)
                out = std::numeric_limits<double>::quiet_NaN();
            else
                out = int32_t(int64_t(a) % int64_t(b));
            return NumberResult::Value;
        case CYEXPR_OP_EQ:
        case CYEXPR_OP_EXEQ: truth = a == b; return NumberResult::Truth;
        case CYEXPR_OP_NTEQ:
        case CYEXPR_OP_EXNTEQ: truth = a != b; return NumberResult::Truth;
        case CYEXPR_OP_GT: truth = a > b; return NumberResult::Truth;
        case CYEXPR_OP_GTEQ: truth = a >= b; return NumberResult::Truth;
        case CYEXPR_OP_LT: truth = a < b; return NumberResult::Truth;
        case CYEXPR_OP_LTEQ: truth = a <= b; return NumberResult::Truth;
        // Whole numbers are their own 32-bit integers: the bit operators
        // need no conversion (other numbers take the general road).
        case CYEXPR_OP_BAND: out = a & b; return NumberResult::Value;
        case CYEXPR_OP_BOR: out = a | b; return NumberResult::Value;
        case CYEXPR_OP_BXOR: out = a ^ b; return NumberResult::Value;
        default: return NumberResult::None;
        }
    }
    const double a = l.GetTag() == CY_VT_INT32 ? double(l.GetInt32Raw()) : l.GetDoubleRaw();
    const double b = r.GetTag() == CY_VT_INT32 ? double(r.GetInt32Raw()) : r.GetDoubleRaw();
    // The strict operators also ask for the same tag: 1 === 1.0 is false.
    const bool sameTag = l.GetTag() == r.GetTag();
    switch (code) {
    case CYEXPR_OP_ADD: out = a + b; return NumberResult::Value;
    case CYEXPR_OP_MIN: out = a - b; return NumberResult::Value;
    case CYEXPR_OP_MUL: out = a * b; return NumberResult::Value;
    case CYEXPR_OP_DIV: out = a / b; return NumberResult::Value;
    case CYEXPR_OP_MOD: out = std::fmod(a, b); return NumberResult::Value;
    case CYEXPR_OP_EQ: truth = a == b; return NumberResult::Truth;
    case CYEXPR_OP_NTEQ: truth = !(a == b); return NumberResult::Truth;
    case CYEXPR_OP_EXEQ: truth = sameTag && a == b; return NumberResult::Truth;
    case CYEXPR_OP_EXNTEQ: truth = !(sameTag && a == b); return NumberResult::Truth;
    case CYEXPR_OP_GT: truth = a > b; return NumberResult::Truth;
    case CYEXPR_OP_GTEQ: truth = a >= b; return NumberResult::Truth;
    case CYEXPR_OP_LT: truth = a < b; return NumberResult::Truth;
    case CYEXPR_OP_LTEQ: truth = a <= b; return NumberResult::Truth;
    default: return NumberResult::None;
    }
}

// A comparison of two texts, answered as the general road answers it: by
// their characters, read where they lie. False for other operands or codes.
[[gnu::always_inline]] inline bool TextTruth(uint16_t code, const Cy_Variant& l, const Cy_Variant& r, bool& truth)
{
    if (l.GetTag() != CY_VT_STRING || r.GetTag() != CY_VT_STRING || CyExprOpGroup(code) != CYEXPR_GROUP_COMPARE)
        return false;
    truth = Compare(code, l, r, l, r);
    return true;
}

// A comparison of two numbers, answered as NumberOp answers it; false for
// any other operand or code.
[[gnu::always_inline]] inline bool NumberTruth(uint16_t code, const Cy_Variant& l, const Cy_Variant& r, bool& truth)
{
    if (l.GetTag() == CY_VT_INT32 && r.GetTag() == CY_VT_INT32) {
        const int32_t a = l.GetInt32Raw();
        const int32_t b = r.GetInt32Raw();
        switch (code) {
        case CYEXPR_OP_EQ:
        case CYEXPR_OP_EXEQ: truth = a == b; return true;
        case CYEXPR_OP_NTEQ:
        case CYEXPR_OP_EXNTEQ: truth = a != b; return true;
        case CYEXPR_OP_GT: truth = a > b; return true;
        case CYEXPR_OP_GTEQ: truth = a >= b; return true;
        case CYEXPR_OP_LT: truth = a < b; return true;
        case CYEXPR_OP_LTEQ: truth = a <= b; return true;
        default: return false;
        }
    }
    if (!IsNumberTag(l) || !IsNumberTag(r))
        return false;
    const double a = l.GetTag() == CY_VT_INT32 ? double(l.GetInt32Raw()) : l.GetDoubleRaw();
    const double b = r.GetTag() == CY_VT_INT32 ? double(r.GetInt32Raw()) : r.GetDoubleRaw();
    const bool sameTag = l.GetTag() == r.GetTag();
    switch (code) {
    case CYEXPR_OP_EQ: truth = a == b; return true;
    case CYEXPR_OP_NTEQ: truth = !(a == b); return true;
    case CYEXPR_OP_EXEQ: truth = sameTag && a == b; return true;
    case CYEXPR_OP_EXNTEQ: truth = !(sameTag && a == b); return true;
    case CYEXPR_OP_GT: truth = a > b; return true;
    case CYEXPR_OP_GTEQ: truth = a >= b; return true;
    case CYEXPR_OP_LT: truth = a < b; return true;
    case CYEXPR_OP_LTEQ: truth = a <= b; return true;
    default: return false;
    }
}

// A number of an expression worked out without stack entries: whole (the
// INT32 an entry would hold) or not (a DOUBLE).
struct TreeNumber {
    double d;
    int32_t i;
    bool whole;
};

[[gnu::always_inline]] inline TreeNumber TreeNumberOf(const Cy_Variant& v)
{
    if (v.GetTag() == CY_VT_INT32)
        return {0.0, v.GetInt32Raw(), true};
    return {v.GetDoubleRaw(), 0, false};
}

inline Cy_Variant VariantOf(const TreeNumber& n) { return n.whole ? Cy_Variant(n.i) : Cy_Variant(n.d); }

// Such a number copied over the number, boolean or null a variable holds,
// its attribute bits kept, as SetPlainWord copies a word.
[[gnu::always_inline]] inline void SetTreeNumber(Cy_Variant& target, const TreeNumber& n)
{
    if (n.whole)
        target.SetPlainNumber(n.i);
    else
        target.SetPlainNumber(n.d);
}

inline bool TreeArithCode(uint16_t code)
{
    return code == CYEXPR_OP_ADD || code == CYEXPR_OP_MIN || code == CYEXPR_OP_MUL || code == CYEXPR_OP_DIV ||
           code == CYEXPR_OP_MOD;
}

// + - * / % on two such numbers, with the values and tags NumberOp gives.
[[gnu::always_inline]] inline TreeNumber TreeArith(uint16_t code, const TreeNumber& l, const TreeNumber& r)
{
    if (l.whole && r.whole) {
        const int64_t a = l.i;
        const int64_t b = r.i;
        int64_t v = 0;
        switch (code) {
        case CYEXPR_OP_ADD: v = a + b; break;
        case CYEXPR_OP_MIN: v = a - b; break;
        case CYEXPR_OP_MUL: return {double(l.i) * double(r.i), 0, false};
        case CYEXPR_OP_DIV: return {double(l.i) / double(r.i), 0, false};
        default:
            if (b == 0)
                return {std::numeric_limits<double>::quiet_NaN(), 0, false};
            return {0.0, int32_t(a % b), true};
        }
        if (v >= INT32_MIN && v <= INT32_MAX)
            return {0.0, int32_t(v), true};
        return {double(v), 0, false};
    }
    const double a = l.whole ? double(l.i) : l.d;
    const double b = r.whole ? double(r.i) : r.d;
    switch (code) {
    case CYEXPR_OP_ADD: return {a + b, 0, false};
    case CYEXPR_OP_MIN: return {a - b, 0, false};
    case CYEXPR_OP_MUL: return {a * b, 0, false};
    case CYEXPR_OP_DIV: return {a / b, 0, false};
    default: return {std::fmod(a, b), 0, false};
    }
}

}  // namespace

const Cy_XString* CyScriptIndexName(int32_t index) { return IndexNameIn(Runs(), index); }

const Cy_XString* CyScriptIndexNames(int32_t first, int32_t last)
{
    if (first < 0 || last <= first || last > kCachedIndexNames)
        return nullptr;
    ThreadRuns& runs = Runs();
    // The last name first: the table has its final size before any entry
    // is handed out.
    if (!MakeIndexName(runs, last - 1))
        return nullptr;
    std::vector<Cy_XString>& names = runs.indexNames;
    for (int32_t i = std::max(first, runs.indexNamesMade); i < last - 1; ++i)
        if (names[size_t(i)].IsEmpty())
            names[size_t(i)] = Cy_XString::FromInteger(i);
    if (first <= runs.indexNamesMade)
        runs.indexNamesMade = std::max(runs.indexNamesMade, last);
    return &names[size_t(first)];
}

void CyScriptSetStepBudget(int64_t steps)
{
    ThreadRuns& runs = Runs();
    runs.stepBudget = steps > 0 ? steps : 0;
    runs.budgeted = steps > 0;
}

bool CyScriptChargeSteps(int64_t n)
{
    ThreadRuns& runs = Runs();
    if (!runs.budgeted)
        return true;
    runs.stepBudget -= n;
    return runs.stepBudget > 0;
}

void CyScriptMemberLeaving(const Cy_Variable* member)
{
    if (!member || !Runs().current)
        return;
    DetachThreadEntries([member](const Cy_Variant* target) { return target == &member->value ? member : nullptr; });
}

void CyScriptElementsLeaving(const Cy_ArrayElements& elements)
{
    if (elements.Count() == 0 || !Runs().current)
        return;
    DetachThreadEntries([&elements](const Cy_Variant* target) { return elements.SlotHolding(target); });
}

void CyScriptMembersLeaving(const Cy_VariableArray& members)
{
    const int count = members.GetCount();
    if (count == 0 || !Runs().current)
        return;
    DetachThreadEntries([&members, count](const Cy_Variant* target) -> const Cy_Variable* {
        for (int k = 0; k < count; ++k) {
            const Cy_Variable* member = members.GetAt(k);
            if (target == &member->value)
                return member;
        }
        return nullptr;
    });
}

bool CyScriptStepBudgeted() { return Runs().budgeted; }

size_t CyScriptSetTextLimit(size_t bytes)
{
    const size_t old = t_textLimit;
    t_textLimit = bytes;
    return old;
}

size_t CyScriptTextLimit() { return t_textLimit; }

size_t CyScriptSetStackReserve(size_t bytes)
{
    ThreadRuns& runs = Runs();
    const size_t old = runs.stackReserve;
    runs.stackReserve = bytes;
    runs.stackFloor = ~uintptr_t(0);
    return old;
}

const CyScriptNames& CyScriptCommonNames()
{
    static const CyScriptNames names;
    return names;
}

bool CyScriptTruth(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    if (v.GetTag() == CY_VT_STRING)
        return !v.GetStringRaw().IsEmpty();
    return v.ToBoolean() != 0;
}

namespace {

// The truth of a number, boolean or null, as a condition takes it; false
// (truth untouched) for any other value.
bool PlainWordTruth(const Cy_Variant& word, bool& truth)
{
    if (word.GetTag() == CY_VT_BOOLEAN)
        truth = word.GetInt32Raw() != 0;
    else if (word.GetTag() <= CY_VT_DOUBLE)
        truth = CyScriptTruth(word);
    else
        return false;
    return true;
}

}  // namespace

bool CyScriptNumberOperator(uint16_t code, const Cy_Variant& l, const Cy_Variant& r, Cy_Variant& out)
{
    bool truth = false;
    switch (NumberOp(code, l, r, out, truth)) {
    case NumberResult::Value: return true;
    case NumberResult::Truth: out = truth; return true;
    default: return false;
    }
}

namespace {

// The constructors are the script language's global object's own rows: an
// owner's global object may hand names on to it (a form's is its
// application's), so the last of that chain makes the wrappers.
Cy_Object* LanguageGlobalOf(Cy_Object* context)
{
    Cy_Object* global = context ? context->GetGlobalObject() : nullptr;
    for (int depth = 0; global && depth < 8; ++depth) {
        Cy_Object* const next = global->GetGlobalObject();
        if (!next || next == global)
            break;
        global = next;
    }
    return global;
}

}  // namespace

void CyScriptBoxValue(Cy_Object* context, const Cy_Variant& value, Cy_Variant& out)
{
    const Cy_Variant& v = value.Deref();
    const CyScriptNames& names = CyScriptCommonNames();
    const Cy_XString* ctorName = nullptr;
    switch (v.GetTag()) {
    case CY_VT_BOOLEAN: ctorName = &names.boolean; break;
    case CY_VT_INT32:
    case CY_VT_DOUBLE:
    case CY_VT_DECIMAL: ctorName = &names.number; break;
    case CY_VT_STRING: ctorName = &names.string; break;
    case CY_VT_DATE: ctorName = &names.date; break;
    default: break;
    }
    if (!ctorName) {
        // Objects and the values without a wrapper: nothing to look up.
        out.SetValue(v);
        return;
    }
    Cy_Object* global = LanguageGlobalOf(context);
    const bool kept = v.GetTag() == CY_VT_STRING || v.GetTag() == CY_VT_INT32 || v.GetTag() == CY_VT_DOUBLE;
    if (kept && global && &typeid(*global) == &typeid(Cy_JGlobalObject)) {
        // A text's or a number's wrapper comes from the global, which keeps
        // one for the next access (a loop over a text's methods or a
        // number's toFixed makes no object per call). No script runs on
        // this road: the constructor is read where it lies.
        Cy_JGlobalObject& scope = *static_cast<Cy_JGlobalObject*>(global);
        const Cy_Variable* named = scope.FindMember(ctorName->GetString());
        const Cy_JFunctionObject* maker = named ? FunctionOf(named->value) : nullptr;
        if (maker && (v.GetTag() == CY_VT_STRING ? scope.BoxText(*maker, v, out) : scope.BoxNumber(*maker, v, out)))
            return;
    }
    Cy_Variant ctor;
    Cy_JFunctionObject* function = nullptr;
    if (ctorName && global && global->GetVariable(*ctorName, ctor, 0) == CY_OK)
        function = FunctionOf(ctor);
    if (function) {
        Cy_Variant made;
        // Only a wrapper of the value's own kind will do; a plain object
        // (no wrapper class present) would answer every member wrongly.
        if (function->ConstructObject(context, global, nullptr, &v, 1, made) == CY_OK && ObjectOf(made) &&
            cy_strcmp(ObjectOf(made)->GetTypeName(), "JObjectObject") != 0) {
            out.SetValue(made);
            return;
        }
    }
    out.SetValue(v);
}

namespace {

// --- dispatch ----------------------------------------------------------------------------

// What a normal run does with an operation, by its code: the common ones
// are told apart by one dense switch, everything else goes through Step.
enum FastKind : uint8_t {
    K_OTHER = 0,
    K_LOCAL,
    K_NUMBER,
    K_JUMP,
    K_LINEMARK,
    K_NOTHING,
    K_BINARY,
    K_ASSIGN,
    K_INCDEC,
    K_NAME,
    K_MEMBER,
    K_CALL,
    K_THIS,
    K_BRANCH,
    K_OPERAND,
    K_STATEMENT,
    K_DECLARE,
    K_BLOCKEND,
    // A function's variable whose site has learnt which road of LocalAtOnce
    // follows it (its shape): the dispatch takes that road straight away.
    // A site's first run narrows K_LOCAL to one of these (QuickLocalKind).
    K_LOCAL_INCDEC,
    K_LOCAL_LITERAL,
    K_LOCAL_PAIR,
    K_LOCAL_STORE_LITERAL,
    K_LOCAL_STORE_LOCAL,
    K_LOCAL_ELEMENT_STORE,
    K_LOCAL_ELEMENT_MARKED,
    K_LOCAL_ELEMENT_BRANCH,
    K_LOCAL_RIGHT,
};

struct FastKindTable {
    uint8_t kinds[65536];
    constexpr FastKindTable() : kinds{}
    {
        kinds[CYEXPR_OP_LOCALVAR] = K_LOCAL;
        kinds[CYEXPR_OP_NUMBER] = K_NUMBER;
        kinds[CYEXPR_RV_JUMP] = K_JUMP;
        kinds[CYEXPR_RV_LINEMARK] = K_LINEMARK;
        for (uint16_t code : {CYEXPR_OP_PAREN, CYEXPR_OP_BRACKET, CYEXPR_OP_BRACE, CYEXPR_OP_QUESTION, CYEXPR_OP_TO})
            kinds[code] = K_NOTHING;
        for (uint16_t code : {CYEXPR_OP_ADD, CYEXPR_OP_MIN, CYEXPR_OP_MUL, CYEXPR_OP_DIV, CYEXPR_OP_MOD, CYEXPR_OP_EQ,
                              CYEXPR_OP_NTEQ, CYEXPR_OP_GT, CYEXPR_OP_GTEQ, CYEXPR_OP_LT, CYEXPR_OP_LTEQ,
                              CYEXPR_OP_EXEQ, CYEXPR_OP_EXNTEQ, CYEXPR_OP_BAND, CYEXPR_OP_BOR, CYEXPR_OP_BXOR})
            kinds[code] = K_BINARY;
        for (uint16_t code : {CYEXPR_OP_SET, CYEXPR_OP_ADDSET, CYEXPR_OP_MINSET, CYEXPR_OP_MULSET, CYEXPR_OP_DIVSET,
                              CYEXPR_OP_MODSET})
            kinds[code] = K_ASSIGN;
        for (uint16_t code : {CYEXPR_OP_SININC, CYEXPR_OP_SINDEC, CYEXPR_OP_SININC2, CYEXPR_OP_SINDEC2})
            kinds[code] = K_INCDEC;
        kinds[CYEXPR_OP_VAR] = K_NAME;
        kinds[CYEXPR_OP_PROPERTY] = K_MEMBER;
        kinds[CYEXPR_OP_FUNCCALL] = K_CALL;
        kinds[CYEXPR_OP_THIS] = K_THIS;
        kinds[CYEXPR_RV_JUMPZ] = K_BRANCH;
        kinds[CYEXPR_RV_JUMPNZ] = K_BRANCH;
        for (uint16_t code : {CYEXPR_OP_ARRAYIDX, CYEXPR_OP_STRING, CYEXPR_OP_TRUE, CYEXPR_OP_FALSE, CYEXPR_OP_NULL})
            kinds[code] = K_OPERAND;
        for (uint16_t code : {CYEXPR_RV_SET_MARK, CYEXPR_RV_STACKPOP, CYEXPR_RV_MAKEDELAY, CYEXPR_RV_SWITCH,
                              CYEXPR_RV_PRI_JUMP, CYEXPR_RV_STACKCOPY})
            kinds[code] = K_STATEMENT;
        kinds[CYEXPR_OP_POPBRACE] = K_BLOCKEND;
        kinds[CYEXPR_RV_VAR] = K_DECLARE;
        kinds[CYEXPR_RV_CONST] = K_DECLARE;
    }
};

constexpr FastKindTable kFastKinds;

// Null's words, for a result that holds a plain word and no declared type.
const Cy_Variant kNullWord = [] {
    Cy_Variant word;
    word.SetNULL();
    return word;
}();

// A run's result set to null: a result that holds a plain word of no
// declared type (the caller's fresh entry, nearly always) takes null's words
// as they are; any other goes through SetNULL.
[[gnu::always_inline]] inline void SetResultNull(Cy_Variant& result)
{
    const uint8_t kind = result.GetVarAttrib() & 0xF0;
    if (result.GetTag() <= CY_VT_DOUBLE && kind != 0x30 && kind != 0x40)
        result.SetPlainWord(kNullWord);
    else
        result.SetNULL();
}

// --- the machine -----------------------------------------------------------------------------

// The operations a run walks, read from the list's one block: an operation
// and the ones after it are found from the index alone.
class RunOps {
public:
    RunOps(Cy_ExprOpList& list, Cy_ExprOp* first) : m_list(list), m_first(first) {}
    [[gnu::always_inline]] Cy_ExprOp& operator[](int index) const { return m_first[index]; }
    // The index of one of the records.
    int IndexOf(const Cy_ExprOp& op) const { return int(&op - m_first); }
    int GetCount() const { return m_list.GetCount(); }

private:
    Cy_ExprOpList& m_list;
    Cy_ExprOp* const m_first;
};

class Machine {
public:
    Machine(Cy_ScriptModule& module, Cy_Object* owner, Cy_Object* thisObject, Cy_JFunctionObject* function,
            _CYEXPR_EXECTYPE type, Frame& frame, Cy_Variant& result, ThreadRuns& thread, Cy_ExprOp* firstOp)
        : m_module(module), m_ops(module.GetOpList(), firstOp), m_owner(owner), m_this(thisObject),
          m_function(function), m_type(type), m_f(frame), m_result(result), m_thread(thread),
          m_thisHold(thisObject && frame.counted[1] == thisObject ? thisObject : nullptr,
                     Cy_ScriptHold::kHeldElsewhere)
    {
    }

    [[gnu::always_inline]] int32_t Run();
    // spent: the arguments are the caller's own entries, let go once the
    // call is over, so a parameter takes its argument's value by moving it.
    // mainBody: the run is known to be of the function's main body.
    [[gnu::always_inline]] int32_t Bind(const Cy_Variant* args, int count, bool spent = false, bool mainBody = false);
    // Bind's binding of locals 0 to bound from the body's declarations, the
    // first passed of them parameters that take their argument: how many
    // did.
    [[gnu::always_inline]] int BindLocals(const Cy_Variant* args, bool spent, Cy_VariableArrayObject* declaredItems,
                                          Cy_VariableArrayObject* localItems, int bound, int passed);

private:
    // Whether `this` has the plain object's type text, the answer for its
    // class remembered by the thread when it is no.
    bool ThisHasPlainTypeText() const
    {
        const std::type_info* const type = &typeid(*m_this);
        if (type == &typeid(Cy_JObjectObject))
            return true;
        if (type == m_thread.otherThisClass)
            return false;
        if (cy_strcmp(m_this->GetTypeName(), "JObjectObject") == 0)
            return true;
        m_thread.otherThisClass = type;
        return false;
    }
    // Run's loop over the operations. kChecked: the run has a step budget
    // or checks each operation before it runs (the class pass, the
    // debugger's watch runs); a free run spends no test on either.
    template <bool kChecked>
    int32_t Loop(bool scopedNames, bool ownNames);
    // What a run that went through its last operation leaves: the result
    // and the function's current arguments.
    int32_t Finish();

    // --- stack ---
    int32_t Grow();
    int32_t Push(const Cy_Variant& value, uint32_t flags, Cy_Object* holder = nullptr)
    {
        if (m_f.top >= int(m_f.values.size()))
            if (const int32_t code = Grow())
                return code;
        Cy_Variant& slot = m_f.values[m_f.top];
        // Popped slots are left empty: only a slot that still holds a value
        // pays for clearing it.
        if (slot.GetTag() != CY_VT_EMPTY)
            slot = Cy_Variant();
        slot.SetVarAttrib(0);
        if (value.GetTag() == CY_VT_BYREF)
            slot.SetReference(value.GetReferenceRaw());
        else
            slot = value;
        Info& info = m_f.infos[m_f.top];
        info.flags = flags;
        info.holder = holder;
        info.row = nullptr;
        DropPending(info.pending);
        ++m_f.top;
        return 0;
    }
    // The same for a value the caller no longer needs: moved into the
    // slot, so an object or a text is not counted once more and released.
    int32_t Push(Cy_Variant&& value, uint32_t flags, Cy_Object* holder = nullptr)
    {
        // A reference is made afresh and an owned object stays with its
        // owner, as the copying push does.
        if (value.GetTag() == CY_VT_BYREF || value.OwnsObject())
            return Push(static_cast<const Cy_Variant&>(value), flags, holder);
        if (m_f.top >= int(m_f.values.size()))
            if (const int32_t code = Grow())
                return code;
        Cy_Variant& slot = m_f.values[m_f.top];
        slot = std::move(value);
        slot.SetVarAttrib(0);
        Info& info = m_f.infos[m_f.top];
        info.flags = flags;
        if (holder)
            info.holder = holder;
        ++m_f.top;
        return 0;
    }
    // Push of a reference to target, made in the slot itself. Entries at
    // and above the top are always clean (PopTo and the frame's release
    // leave them so): only the flags need writing.
    [[gnu::always_inline]] int32_t PushRef(const Cy_Variant* target, uint32_t flags)
    {
        if (m_f.top >= int(m_f.values.size()))
            if (const int32_t code = Grow())
                return code;
        m_f.values[m_f.top].SetReference(target);
        m_f.infos[m_f.top].flags = flags;
        ++m_f.top;
        return 0;
    }
    // Push of a plain word (a number, a boolean, null: no text, no object)
    // onto the clean entry above the top.
    int32_t PushScalar(const Cy_Variant& value)
    {
        if (m_f.top >= int(m_f.values.size()))
            if (const int32_t code = Grow())
                return code;
        Cy_Variant& slot = m_f.values[m_f.top];
        // The clean entry holds nothing to let go: a number's words are
        // copied in.
        if (value.GetTag() <= CY_VT_DOUBLE)
            slot.SetPlainWord(value);
        else
            slot.SetValue(value);
        slot.SetVarAttrib(0);
        m_f.infos[m_f.top].flags = kValue;
        ++m_f.top;
        return 0;
    }
    // The entry at pos becomes the computed value (moved in). The cheap
    // form of SetValueAt for a fresh value with no attribute bits.
    void StoreValueAt(int pos, Cy_Variant&& value) { StoreValueInline(pos, std::move(value)); }
    [[gnu::always_inline]] void StoreValueInline(int pos, Cy_Variant&& value)
    {
        m_f.values[pos] = std::move(value);
        Info& info = m_f.infos[pos];
        info.flags = kValue;
        info.row = nullptr;
        if (info.holder.Get())
            info.holder.Release();
        DropPending(info.pending);
    }
    // An entry's packed record goes back to the thread's spares.
    void DropPending(std::unique_ptr<Pending>& pending)
    {
        if (pending)
            GivePending(m_thread, pending);
    }
    // An entry's record emptied as a popped entry leaves it (most entries
    // have no holder and no packed record: the calls are skipped).
    [[gnu::always_inline]] void EmptyInfo(Info& info)
    {
        info.flags = 0;
        info.row = nullptr;
        if (info.holder.Get())
            info.holder.Release();
        DropPending(info.pending);
    }
    // The top entry, pos, becomes a reference to member, kept alive by held.
    void EntryBecomesMember(int pos, Cy_Variable* member, uint32_t flags, Cy_ScriptHold& held)
    {
        Cy_Variant& entry = m_f.values[pos];
        entry = Cy_Variant();
        entry.SetReference(&member->value);
        Info& info = m_f.infos[pos];
        info.flags = flags;
        info.holder = std::move(held);
        info.row = nullptr;
        DropPending(info.pending);
    }
    void PopTo(int count)
    {
        while (m_f.top > count) {
            const int top = --m_f.top;
            EmptyEntry(m_f.values[top]);
            EmptyInfo(m_f.infos[top]);
        }
    }
    void Pop(int n = 1) { PopTo(m_f.top - n < 0 ? 0 : m_f.top - n); }
    // PopTo(first + 1) after a call whose callee was at first: no argument
    // or a single one, the common cases, take no call.
    [[gnu::always_inline]] void PopArguments(int first)
    {
        if (m_f.top == first + 2)
            PopOne();
        else if (m_f.top > first + 2)
            PopTo(first + 1);
    }
    // PopTo(m_f.top - 1) for a stack known to hold an entry, inline.
    [[gnu::always_inline]] void PopOne()
    {
        const int top = --m_f.top;
        EmptyEntry(m_f.values[top]);
        EmptyInfo(m_f.infos[top]);
    }
    // The entries of a finished store statement, the value's (unless the
    // operation held it) and then the target's, dropped as PopTo(target)
    // drops them: the value is ended in place, so a number or a reference
    // costs a test and a few words.
    [[gnu::always_inline]] void PopStore(bool immediate)
    {
        for (int n = immediate ? 1 : 2; n > 0; --n) {
            const int top = --m_f.top;
            Cy_Variant& value = m_f.values[top];
            value.~Cy_Variant();
            new (&value) Cy_Variant();
            EmptyInfo(m_f.infos[top]);
        }
    }
    void SetValueAt(int pos, const Cy_Variant& value)
    {
        Cy_Variant copy;
        copy.SetValue(value);
        copy.SetVarAttrib(0);
        m_f.values[pos] = std::move(copy);
        Info& info = m_f.infos[pos];
        info.flags = kValue;
        info.holder.Release();
        info.row = nullptr;
        DropPending(info.pending);
    }
    // The entry at pos becomes a plain value: a reference a copy of what it
    // refers to, read now.
    void SettleValueAt(int pos)
    {
        Cy_Variant& slot = m_f.values[pos];
        if (slot.GetTag() == CY_VT_BYREF) {
            // The copy counts a text or an object it holds as a value does.
            Cy_Variant copy(slot.Deref());
            slot.~Cy_Variant();
            new (&slot) Cy_Variant(std::move(copy));
        }
        slot.SetVarAttrib(0);
        Info& info = m_f.infos[pos];
        info.flags = kValue;
        info.holder.Release();
        info.row = nullptr;
        DropPending(info.pending);
    }
    // SetValueAt for an answer its maker has no further use for (a call's
    // result, a new object): a plain value moves in instead of being counted
    // once more and released.
    void TakeValueAt(int pos, Cy_Variant& value)
    {
        if (value.GetTag() != CY_VT_BYREF && value.GetVarAttrib() == 0 && !value.OwnsObject())
            StoreValueAt(pos, std::move(value));
        else
            SetValueAt(pos, value);
    }
    bool Resolved(int pos) const { return (m_f.infos[pos].flags & E_RESOLVED) != 0; }
    // Evaluates the entry at pos in place (unless resolved).
    int32_t EvalAt(int pos);
    // EvalAt's work for an entry not yet worked out.
    [[gnu::noinline]] int32_t EvalUnresolved(int pos);
    int32_t EvalTop() { return m_f.top > 0 ? EvalAt(m_f.top - 1) : CY_E_INTERNAL; }
    // The opening of an operation that consumes the top entry: evaluates it;
    // an empty stack means a broken operation list and ends the run.
    int32_t NeedTopValue() { return m_f.top > 0 ? EvalAt(m_f.top - 1) : Fatal(CY_E_INTERNAL); }
    // Before a new atom: an unresolved, unmarked top entry is evaluated.
    int32_t SettleTop()
    {
        if (m_f.top > 0) {
            const uint32_t flags = m_f.infos[m_f.top - 1].flags;
            if (!(flags & (E_RESOLVED | E_MARKED)))
                return EvalAt(m_f.top - 1);
        }
        return 0;
    }

    // --- name resolution ---
    int Lookup(Cy_Object* caller, Cy_Object* target, bool scoped, const Cy_XString& name, Cy_Variant& value,
               Info& info);
    // What PushName pushes for a name found (value and info as the lookup
    // left them).
    int32_t PushFound(Cy_Variant& value, Info& info, uint32_t mark);
    // The owner's lookup of a name that nothing asked before the owner holds
    // (PushName's step 5, and step 6 when it finds nothing), into value and
    // info. A code when the name is refused, else 0 with kind set to the
    // lookup's answer.
    [[gnu::noinline]] int32_t LookUpInOwner(const Cy_XString& name, Cy_Variant& value, Info& info, int& kind);
    // localsSearched: the function's own and enclosing tables were
    // searched already and hold no such name.
    // hash: the name's table hash when the caller has it (0: worked out here).
    // ownerMissed: the caller found that `this` is not asked and that the
    // owner's members hold no such name (only with localsSearched).
    int32_t PushName(const Cy_XString& name, uint32_t mark, bool localsSearched = false, uint32_t hash = 0,
                     bool ownerMissed = false);
    // Whether `this` is asked for a name before the owner: a `this` other
    // than the owner, unless it is a plain object whose chain holds no
    // member of the name (hash: the name's table hash).
    [[gnu::always_inline]] bool ThisMayHold(const char* text, uint32_t hash) const
    {
        return m_this && m_this != m_owner &&
               !(m_this->GetTypeName() == kPlainObjectType &&
                 MissingOnPlainObjectChain(*static_cast<const Cy_JObjectObject*>(m_this), text, hash));
    }
    [[gnu::always_inline]] inline const Cy_JObjectObject* MembersFirstOwner();
    // The owner's variable of that name when the owner answers its own
    // members first or its class's finder tells it (Cy_ScriptOwnerNames.h),
    // else null; and its push, as a lookup of it pushes it.
    Cy_Variable* OwnerVariable(const char* text, uint32_t hash)
    {
        if (const Cy_JObjectObject* owner = MembersFirstOwner())
            return owner->GetMembers().LookupHashed(text, hash);
        return m_ownerFinder ? m_ownerFinder(*m_owner, text, hash) : nullptr;
    }
    int32_t PushOwnerVariable(Cy_Variable& variable, uint32_t mark);
    // PushOwnerVariable in every case, with the calls it may need.
    [[gnu::noinline]] int32_t PushOwnerVariableGeneral(Cy_Variable& variable, uint32_t mark);
    // A name in a function that PushScopedName does not serve: the site
    // remembers once the name proved to be none of the function's own
    // variables, and PushName then skips them.
    int32_t PushOwnName(Cy_ExprOp& op, uint32_t mark);
    // PushOwnName's name when neither `this` nor the owner's members hold
    // it: the owner's own lookup decides.
    [[gnu::noinline]] int32_t PushOwnerLookedUp(const Cy_ExprOp& op, uint32_t mark, uint32_t hash);
    // PushName's owner step when nothing before the owner is asked: what
    // the name's text remembers of the owner's road (RememberedName) when
    // it still holds, else the owner's lookup, remembered when the owner's
    // road check arms for it.
    [[gnu::noinline]] int32_t PushOwnerAnswer(const Cy_XString& name, uint32_t hash, uint32_t mark);
    // The push of the answer the row remembers (its text, owner and epoch
    // the run's), when the owner's road check tells it still holds: true
    // with code set; false with nothing done.
    bool PushRemembered(RememberedName& row, const Cy_XString& name, uint32_t mark, int32_t& code);
    // After the owner's lookup found the name (kind, value and info as it
    // left them; epoch: the watched names' count before it): the answer
    // remembered in the row, when the owner's road check arms for it.
    void RememberAnswer(RememberedName& row, const Cy_XString& name, uint32_t hash, int kind, const Info& info,
                        const Cy_Variant& value, uint64_t epoch);
    // The road check of the owner's class (Cy_ScriptOwnerNames.h).
    [[gnu::always_inline]] inline CyScriptOwnerRoadCheck OwnerRoadCheck() const;
    // PushOwnName in every case.
    [[gnu::noinline]] int32_t PushOwnNameGeneral(Cy_ExprOp& op, uint32_t mark);
    // Whether `this` surely holds nothing of the name (hash: its table
    // hash), told without a call: no `this` of its own, or a plain object
    // whose chain of plain objects has no such member while plain objects
    // answer no native property. False when that is not known at once.
    [[gnu::always_inline]] inline bool ThisMissesAtOnce(const char* text, uint32_t hash) const;
    // A name in a nested function: found in its own or an enclosing
    // function's table at the place the site remembered, else by PushName.
    [[gnu::noinline]] int32_t PushScopedName(Cy_ExprOp& op, uint32_t mark);
    int32_t PushLocal(const Cy_ExprOp& op);
    // callNext: the operation after this one calls the member at once with
    // no arguments (CallsAtOnce).
    // at is the operation's position, when known (-1 otherwise).
    int32_t PushMember(const Cy_ExprOp& op, uint32_t mark, bool callNext = false, int at = -1);
    // PushMember in every case.
    [[gnu::noinline]] int32_t PushMemberGeneral(const Cy_ExprOp& op, uint32_t mark, bool callNext, int at);
    // PushMember on a settled primitive text (whose `length` PushMember
    // reads at once where the value is wanted at once): a method of the
    // text's prototype kept for its call (E_TEXTMEMBER), else
    // PushMemberGeneral.
    [[gnu::noinline]] int32_t PushTextMember(const Cy_ExprOp& op, uint32_t mark, bool callNext, int at);
    // Whether the operation after at reads the top entry's value at once
    // (as an operand, the value stored, a condition or the last argument).
    bool ValueReadNext(int at) const;
    // The call of an E_TEXTMEMBER callee: a method that reads only the text
    // runs on it (true, code set); anything else leaves the callee as the
    // wrapper's road leaves it and false (TextMemberOnWrapper).
    bool CallOnText(CallParts call, Cy_Variant& out, Cy_XString& failName, int32_t& code);
    // An E_TEXTMEMBER entry becomes what a member read through a wrapper
    // leaves: the name, held by a wrapper of the text linked to the kept
    // prototype. False when no wrapper can be made.
    bool TextMemberOnWrapper(Cy_Variant& entry, Info& info);
    [[gnu::always_inline]] inline bool CallsAtOnce(int i) const;
    int32_t PushIndex(const Cy_ExprOp& op);
    int32_t PushBlockVar(const Cy_ExprOp& op);
    // `this`, `super` and `arguments`.
    int32_t PushSelf(const Cy_ExprOp& op);
    // `this.name` where the member site finds its member on a plain `this`
    // at once: the member's entry is pushed without a copy of `this` pushed
    // and dropped first. The operations done from the member's on: 1 for
    // its entry, more for a road that does the whole statement the member
    // starts, 0 (nothing pushed) when that road does not fit; code is set
    // when the entry below could not be settled.
    [[gnu::noinline]] int PushThisMember(const Cy_ExprOp& member, int32_t& code, bool callNext);
    // PushThisMember for a site whose hint names a member of the prototype.
    [[gnu::noinline]] int PushThisInherited(const Cy_ExprOp& member, int32_t& code, bool callNext);
    // PushThisMember for a site that last found the member nowhere.
    [[gnu::noinline]] int PushThisMissing(const Cy_ExprOp& member, int32_t& code, bool callNext);
    // The store statement a missing member's site at `at` starts on a plain
    // `this` whose chain misses the member (`this.m = v;`, v a plain
    // variable of the function or a literal folded into the store), done at
    // once: the member added with the store's copy of the value, as the
    // marked entry, the variable's reference and the store would add it,
    // with no entry pushed. The operations after the member's are charged
    // a step each. The operations done from the member's on, or 0, with
    // nothing done, for any other statement, a budget too short for it, or
    // an add that fails.
    [[gnu::always_inline]] inline int StoresMissingAtOnce(Cy_JObjectObject& self, const char* text, uint32_t hash,
                                                          int at);
    // PushThisMember for a site whose hint names an own member.
    [[gnu::noinline]] int PushThisOwnMember(const Cy_ExprOp& member, int32_t& code, bool callNext);
    // PushThisMember in every case.
    [[gnu::noinline]] int PushThisMemberGeneral(const Cy_ExprOp& member, int32_t& code, bool callNext);
    // PushThisMember's own member for a run's first member read, the hold
    // on `this` taken first: 0 (nothing pushed) when nobody counts it, else 1.
    [[gnu::noinline]] int PushThisOwnFirst(Cy_Variable& own, uint32_t flags);
    // Whether the top entry is settled and there is room above it, so a
    // member of `this` may be pushed at once.
    [[gnu::always_inline]] inline bool SettledWithRoom(int top) const;
    // Whether the run holds `this` for its member entries, taking the hold
    // on a first member read (TakeThisHold).
    [[gnu::always_inline]] inline bool HoldsThis();
    // The clean record above the top gets these bits and row, names `this`
    // as its holder without a count, and its entry is counted in.
    [[gnu::always_inline]] inline void EndThisEntry(uint32_t flags, void* row);
    // A reference to an own member of `this` pushed above the top with
    // these bits.
    [[gnu::always_inline]] inline void PushOwnOnClean(Cy_Variable& own, uint32_t flags);
    // A counted `this` that no value of it holds yet becomes the run's
    // m_thisHold; false (nothing held) for a `this` that nobody counts.
    [[gnu::noinline]] bool TakeThisHold();
    // `name.member` for a function's plain variable holding a plain object,
    // found as the member site last found it: the member's entry is pushed
    // with no reference to the variable pushed first. False when that road
    // does not fit and nothing was pushed.
    [[gnu::always_inline]] inline bool PushLocalMember(const Cy_Variant& variable, const Cy_ExprOp& member,
                                                       int32_t& code, bool callNext);
    // The member's entry of the two roads above, the object named as its
    // holder (counted when counted is the object, else held by the run).
    [[gnu::always_inline]] inline bool PushMemberOf(Cy_JObjectObject& plain, Cy_Object* counted,
                                                    const Cy_ExprOp& op, const char* text, bool callNext,
                                                    int32_t& code);
    // The length of a plain array at a site whose hint (given) says it reads
    // that (ReadsArrayLength holds), pushed above the top: as its value when
    // the binary operator right after the site takes it, which reads its
    // right operand before anything else runs; else as the entry of the
    // native property that the general lookup leaves.
    bool PushArrayLength(Cy_JObjectObject& array, Cy_Object* counted, const Cy_ExprOp& op, int32_t hint,
                         int32_t& code);
    // `array[k]` for a plain array or object in a variable and a whole index
    // in another, when the element sits at its own position: the element's
    // entry is pushed (the result of the push), else -1 and nothing changes.
    // operand as for ElementInPlace: a number is pushed as itself.
    int32_t PushElementAtOnce(const Cy_Variant& base, const Cy_Variant& index, const Cy_ExprOp& op,
                              bool operand = false);
    // operand: the operation after the index operation takes the element's
    // value at once (ValueTakenByNext).
    bool ElementInPlace(const Cy_ExprOp& op, bool operand = false);
    // ElementInPlace's end: the settled base at basePos, the top entry or
    // the one below the index's, becomes the reference to its element, or,
    // for an operand, its number itself when it holds one: nothing runs
    // before the next operation reads it, so no hold on the array is needed.
    void BaseBecomesElement(int basePos, Cy_Variable* member, bool operand);
    // Whether the operation after i is a binary operator (the value on top
    // is then its operand, read at once).
    bool OperandOfNext(int i) const
    {
        return i + 1 < m_ops.GetCount() && kFastKinds.kinds[m_ops[i + 1].code] == K_BINARY;
    }
    // Whether the operation after i reads the value on top at once, with
    // nothing run in between: a binary operator, an assignment of that
    // value (not of a literal, whose target the top entry is), a
    // declaration, or an index operation taking it as its index. An
    // element's number pushed there as itself reads as its reference would.
    bool ValueTakenByNext(int i) const;
    // The index operation at i on the element road: the element
    // ElementInPlace finds. False, with nothing changed, when it does not.
    bool IndexAtOnce(const Cy_ExprOp& op, int& i);
    // A condition on an element (`if (a[k])`, the variable's op at i, the
    // index op and the branch after it): a number, boolean or null there
    // decides the jump as the branch would after reading it, i moved past
    // what was done. False, with nothing changed, for anything else.
    [[gnu::noinline]] bool BranchOnElement(const Cy_Variant& base, const Cy_Variant& index, int& i);
    // A function's variable declared with an element (`var x = a[k]`, the
    // array's variable at i): the element's value is stored into it as the
    // declaration stores a read element, i moved onto the declaration and
    // each operation charged its step. False, with nothing changed, when
    // the element is not found at once, when reading it runs code (an
    // accessor) or when the declaration must run itself.
    [[gnu::noinline]] bool DeclareElement(const Cy_Variant& base, const Cy_Variant& index, int& i);
    // The element roads of kShapeElementNested, kShapeElementCopy and
    // kShapeElementStep, kept out of LocalAtOnce: true when done (i past
    // what was done, code the result), false when nothing changed.
    [[gnu::noinline]] bool NestedOrCopyAtOnce(int32_t shape, const Cy_Variant& value, Cy_VariableArrayObject& locals,
                                              int& i, int32_t& code);
    // An element at a whole-number counter stepped by the index expression
    // (`a[k++]`, `a[--k]`, the array's variable at i): the counter is
    // stepped in place and the element's entry pushed as the three
    // operations after i leave them, i moved onto the index operation and
    // each charged its step. False, with nothing changed, when the element
    // is not reached at once or the counter is no plain whole number clear
    // of the ends of its range.
    [[gnu::noinline]] bool StepIndexElementAtOnce(const Cy_Variant& base, Cy_VariableArrayObject& locals, int& i,
                                                  int32_t& code);
    // PushElementAtOnce's push, for the roads that find the element their
    // own way: the entry of member, an element of the array or object
    // holder, is its number when the next operation takes the value at once
    // (taken), else its reference, the holder counted.
    [[gnu::noinline]] int32_t PushElementEntry(Cy_Object* holder, Cy_Variable* member, bool taken);
    // An element of an element (`m[r][c]`, the outer array's variable at i,
    // both indexes the function's variables): the inner element's entry is
    // pushed as the two index operations leave it, with no entry made for
    // the outer element (the outer array's variable holds it meanwhile), i
    // moved onto the second index operation and each operation charged its
    // step. When only the outer element is reached at once, its entry is
    // pushed as kShapeElement pushes it; false, with nothing changed, when
    // neither is.
    [[gnu::always_inline]] inline bool PushNestedElement(const Cy_Variant& base, const Cy_Variant& index,
                                                         Cy_VariableArrayObject& locals, int& i, int32_t& code);
    // A statement storing a function's variable into an element (`a[k] = v`,
    // `a[k] += v`, the array's variable at i): stored in the element's slot
    // as the assignment would store it through the reference, i moved onto
    // the assignment and each operation charged its step. False, with
    // nothing changed, when the element is not reached at once or the store
    // must take the long road.
    [[gnu::always_inline]] inline bool CopyIntoElement(const Cy_Variant& base, const Cy_Variant& index,
                                                       Cy_VariableArrayObject& locals, int& i);
    // The element the element roads reach, or null when the long road must go.
    [[gnu::always_inline]] Cy_Variable* ElementAtOnce(const Cy_Variant& base, const Cy_Variant& index, const Cy_ExprOp& op);
    // ElementAtOnce for an index already read as a whole number.
    [[gnu::always_inline]] Cy_Variable* ElementAtIndex(const Cy_Variant& base, int32_t k, const Cy_ExprOp& op);
    // The own member of a plain object or array that a text index names
    // (`counts[word]`), found by the index's own text as PushIndex's search
    // finds it, with no name made; null when the long road must go.
    Cy_Variable* MemberByTextAtOnce(const Cy_Variant& base, const Cy_Variant& index, const Cy_ExprOp& op);
    // ElementAtOnce past its checks of the base and the index: element k
    // of plain, whose member table is table (null when it has none).
    [[gnu::always_inline]] Cy_Variable* ElementIn(Cy_JObjectObject& plain, Cy_VariableArrayObject* table, int32_t k);
    // ElementIn for an element not in its own slot under the thread's text
    // for its index.
    [[gnu::noinline]] Cy_Variable* ElementBySearch(Cy_JObjectObject& plain, int32_t index);
    // Which element road a variable's site takes (kShapeElement*), read
    // from the code alone: the access is at i + 2.
    int32_t ElementShapeAt(int i) const;
    // The operations after a function's variable at i that one of the
    // roads of LocalAtOnce could take (kShape*), read from the code alone;
    // trees: the number expression roads (NumberTreeAtOnce) may be taken.
    int32_t LocalShapeAt(int i, bool trees = true) const;
    // Whether the variable at i is a plain operand whose paired second
    // operand is an element or a member, which no pair road takes.
    bool PlainThenOther(int i) const;
    // The number expression or statement of shape (kShapeTree*) that starts
    // with the variable (or, for kShapeTree alone, the number literal) at i,
    // worked out at once: true when done (i past what was done, code the
    // result), false when an operand is not what the road takes, with
    // nothing changed but the site's shape, which then gives the road up.
    [[gnu::noinline]] bool NumberTreeAtOnce(int32_t shape, Cy_Variable* variable, Cy_VariableArrayObject& locals,
                                            int& i, int32_t& code);
    // A number literal's site: the expression starting with it taken by
    // NumberTreeAtOnce, as a variable's site takes it. The shape is worked
    // out on the site's first run, which takes the plain road.
    [[gnu::noinline]] bool LiteralAtOnce(int32_t shape, Cy_VariableArray* locals, int& i, int32_t& code);
    // That first run's look at the code, kept apart so the site's later
    // runs go on to the road with nothing saved.
    [[gnu::cold, gnu::noinline]] void LearnLiteralShape(int i);
    // The value of such an expression's last operator (at i + span, the
    // operations from i + 1 on charged a step each), carried on through the
    // operators after it and then branched on, declared, stored or pushed,
    // as PushFolded carries a number on.
    void FoldTreeOn(int& i, int span, TreeNumber value, int32_t& code);
    // The operands of the operations from `from` up to `end` (not
    // included), a number expression TreeScan accepted, worked out onto
    // stack (depth entries): false when an operand is no number found at
    // once (a missing or constant variable, a member that is not an own
    // number member of a plain object where its site finds it).
    // elements: an operand may be an element or an array's length
    // (kShapeTreeElements); the walk
    // is made for each answer, so that one with no elements tests none.
    [[gnu::always_inline]] inline bool NumberTree(int from, int end, Cy_VariableArrayObject& locals,
                                                  TreeNumber* stack, int& depth, bool elements)
    {
        return elements ? NumberTreeWalk<true>(from, end, locals, stack, depth)
                        : NumberTreeWalk<false>(from, end, locals, stack, depth);
    }
    template <bool kElements>
    [[gnu::always_inline]] inline bool NumberTreeWalk(int from, int end, Cy_VariableArrayObject& locals,
                                                      TreeNumber* stack, int& depth);
    // The value of such an expression's operand that starts with the
    // variable at op: the variable's, its own member's (`o.x`) or an
    // element's (ElementOperandWidth), op moved onto the operand's last
    // operation; null when it is not found at once.
    [[gnu::always_inline]] inline const Cy_Variant* TreeOperandAt(const Cy_ExprOp*& op, const Cy_ExprOp* stop,
                                                                  Cy_VariableArrayObject& locals, bool elements);
    // A member operand of such an expression that is no own member: a plain
    // array's native `length` (`row.length - 1`), as the member operation
    // would read it, the site's hint made the one that operation learns;
    // null for anything else.
    [[gnu::noinline]] const Cy_Variant* TreeArrayLength(const Cy_Variant& variable, const Cy_ExprOp& member);
    // A whole counter of a plain variable (its op at i) stepped by the
    // operator incdec after it whose value the expression uses (`a[pc++]`):
    // counted in place and the operator's value pushed, as the operator
    // leaves both through the variable's reference, i moved onto the
    // operator and its step charged; true with code set when the push
    // fails. False, nothing changed, for any other variable.
    [[gnu::noinline]] bool IncDecValueAtOnce(Cy_Variant& value, const Cy_ExprOp& incdec, int& i, int32_t& code,
                                             bool budgeted);
    // What ++ or -- (operator code incdec) makes of a plain whole-number
    // variable, as the operator counts it through its reference: the new
    // value and the one the expression reads (the old one after a postfix
    // operator). False for any other variable (another type, an attribute,
    // a class-typed variable) or a step past the ends of the int32 range,
    // which the operator's general road takes.
    struct WholeStep {
        int32_t stepped;
        int32_t result;
    };
    [[gnu::always_inline]] bool WholeStepOf(const Cy_Variant& value, uint16_t incdec, WholeStep& out) const
    {
        const bool increment = incdec == CYEXPR_OP_SININC || incdec == CYEXPR_OP_SININC2;
        if (value.GetTag() != CY_VT_INT32 || value.GetVarAttrib() != 0 || &value == m_classTypedVariable)
            return false;
        const int32_t whole = value.GetInt32Raw();
        if (whole == (increment ? INT32_MAX : INT32_MIN))
            return false;
        out.stepped = increment ? whole + 1 : whole - 1;
        out.result = incdec == CYEXPR_OP_SININC2 || incdec == CYEXPR_OP_SINDEC2 ? whole : out.stepped;
        return true;
    }
    // A function's plain variable (op at i) used with what follows it at
    // once, without a reference pushed: true when done (i past what was
    // done, code the result), false when nothing changed. budgeted: the
    // run charges the step budget (a free run's loop knows it does not).
    [[gnu::always_inline]] inline bool LocalAtOnce(const Cy_ExprOp& op, int32_t shape, Cy_Variable& variable,
                                                   Cy_VariableArrayObject& locals, int& i, int32_t& code,
                                                   bool budgeted);
    // A function's variable (op at i, its site's shape given): taken on the
    // road LocalAtOnce takes, else pushed as a reference, or by PushLocal
    // when a `with` object, a constant or an entry still to be worked out
    // is in the way. True when done and nothing failed; false with code
    // the result otherwise. The loop's dispatch of each learnt class has a
    // copy of its own in optimised builds; an unoptimised build, which
    // gives every inlined copy stack slots of its own, calls one.
#if defined(__OPTIMIZE__)
    [[gnu::always_inline]] inline
#else
    [[gnu::noinline]]
#endif
    bool RunLocal(const Cy_ExprOp& op, int32_t shape, Cy_VariableArray* plainLocals,
                                                int& i, int32_t& code, bool budgeted);
    // The binary operator at i + steps given the number on top as its left
    // operand and right as its right one, worked out into the top entry at
    // once (the operations from i + 1 on charged a step each): false when
    // the entry or the operator does not take that road, nothing changed.
    bool NumberOnTop(int& i, int steps, const Cy_Variant& right);
    // The binary operator at i + steps on left and right, the result pushed
    // (or branched on, dropped or declared, as the operator says), the
    // operations from i + 1 on charged a step each: false when the operator
    // does not take two numbers this way, nothing changed.
    // A condition at i that held goes on into the statement after it: when
    // that statement's line mark is next, a run with no debugger takes it
    // at once, its step charged, as the mark's own dispatch would.
    [[gnu::always_inline]] void EnterLineMark(int& i, bool budgeted)
    {
        if (m_debug || i + 1 >= m_ops.GetCount())
            return;
        const Cy_ExprOp& mark = m_ops[i + 1];
        if (mark.code != CYEXPR_RV_LINEMARK || (budgeted && m_thread.stepBudget <= 0))
            return;
        m_f.line = mark.op_pos + 1;
        if (budgeted)
            --m_thread.stepBudget;
        ++i;
    }
    // A condition's comparison (binary at i + steps, CYEXPR_IDX_BRANCH) of
    // two numbers: the jump decided at once, as PushNumberResult decides
    // it, with no value made, the operations from i + 1 on charged a step
    // each. False, nothing changed, for anything else.
    [[gnu::always_inline]] bool BranchAtOnce(int& i, int steps, const Cy_ExprOp& binary, const Cy_Variant& left,
                                             const Cy_Variant& right, bool budgeted)
    {
        bool truth = false;
        if (!(binary.op_idx & CYEXPR_IDX_BRANCH) || !NumberTruth(binary.code, left, right, truth))
            return false;
        if (budgeted)
            m_thread.stepBudget -= steps;
        if (!truth) {
            i = binary.op_pos - 1;
            return true;
        }
        i += steps;
        EnterLineMark(i, budgeted);
        return true;
    }
    // binary is the operator's record (at i + steps); budgeted as for
    // LocalAtOnce.

    [[gnu::always_inline]] inline bool PushNumberResult(int& i, int steps, const Cy_ExprOp& binary,
                                                        const Cy_Variant& left, const Cy_Variant& right,
                                                        int32_t& code, bool budgeted);
    // Whether the operation after i is a binary operator or an assignment,
    // which may take a number just worked out at i as its right operand
    // (PushFolded).
    [[gnu::always_inline]] bool FoldFollows(int i) const
    {
        if (i + 1 >= m_ops.GetCount())
            return false;
        const uint8_t kind = kFastKinds.kinds[m_ops[i + 1].code];
        return kind == K_BINARY || kind == K_ASSIGN;
    }
    // A number worked out by the binary operator at i, not yet on the stack:
    // the binary operators right after it that take it with the number entry
    // on top (`r + x / r`, `0.5 * (...)`) or with their literal (`(a + b) /
    // 2`) work on it at once, each dropping its left entry and charged its
    // step; what the last of them gives is then branched on, dropped,
    // declared, stored (StoreTopAtOnce) or pushed, as that operator and the
    // one after it say.
    [[gnu::noinline]] int32_t PushFolded(int& i, const Cy_ExprOp* binary, NumberResult kind, Cy_Variant& result,
                                         bool truth);
    // A statement's assignment after i (`o.x = ...`, `s += ...`) of value,
    // not on the stack, to the plain variable or member on top: stored as
    // the assignment would store it, the target's entry dropped, i moved
    // onto the assignment and its step charged. False, nothing changed,
    // when the assignment must run itself.
    bool StoreTopAtOnce(int& i, const Cy_Variant& value);
    // The own member the site `member` finds at once on the plain object
    // in variable; else null.
    [[gnu::always_inline]] inline Cy_Variable* OwnMemberAt(const Cy_Variant& variable, const Cy_ExprOp& member);
    // An assignment statement (code, value r) into a plain variable, done as
    // the assignment's own road through a reference does it: false when that
    // road does not fit and nothing was stored.
    bool StoreAtOnce(Cy_Variant& variable, uint16_t code, const Cy_Variant& r);
    // The plain assignment of a number, boolean or null over another such
    // word in a plain store target (PlainStoreAttrib: a top-level variable
    // keeps its other bits): copied in place, which is all StoreAtOnce
    // would do. False when that does not hold.
    [[gnu::always_inline]] bool StorePlainWord(Cy_Variant& variable, uint16_t code, const Cy_Variant& r)
    {
        if (code != CYEXPR_OP_SET || variable.GetTag() > CY_VT_DOUBLE || r.GetTag() > CY_VT_DOUBLE ||
            !PlainStoreAttrib(variable.GetVarAttrib()) || &variable == m_classTypedVariable)
            return false;
        variable.SetPlainWord(r);
        return true;
    }
    // A whole counter stepped by a whole number (`k += j`), which stays
    // INT32 while it fits, as the operator leaves it: the word is set in
    // place. False, with nothing stored, for anything else.
    [[gnu::always_inline]] bool StepWholeCounter(Cy_Variant& variable, uint16_t code, const Cy_Variant& r)
    {
        if (variable.GetTag() != CY_VT_INT32 || r.GetTag() != CY_VT_INT32 ||
            (code != CYEXPR_OP_ADDSET && code != CYEXPR_OP_MINSET) || !PlainStoreAttrib(variable.GetVarAttrib()) ||
            &variable == m_classTypedVariable)
            return false;
        int32_t sum = 0;
        if (code == CYEXPR_OP_ADDSET ? __builtin_add_overflow(variable.GetInt32Raw(), r.GetInt32Raw(), &sum)
                                     : __builtin_sub_overflow(variable.GetInt32Raw(), r.GetInt32Raw(), &sum))
            return false;
        variable.SetInt32Raw(sum);
        return true;
    }
    // A number just worked out at i that the next operation declares
    // (`var d = x * x`): stored into the function's variable as the
    // declaration stores it, i moved onto the declaration and its step
    // charged. False when the declaration must run itself; the caller pops
    // the entries the value came from.
    [[gnu::always_inline]] bool DeclareAtOnce(int& i, const Cy_Variant& value)
    {
        return i + 1 < m_ops.GetCount() && m_ops[i + 1].code == CYEXPR_RV_VAR && m_function &&
               DeclareNext(i, value);
    }
    [[gnu::noinline]] bool DeclareNext(int& i, const Cy_Variant& value);
    // The function's own variable a declaration of slot pos stores into at
    // once (one with no declared kind, not the class pass's typed one), or
    // null when the declaration must run itself.
    [[gnu::always_inline]] Cy_Variant* DeclaredAt(int pos)
    {
        Cy_Variable* local = m_locals ? LocalAt(*m_locals, pos) : nullptr;
        if (!local)
            return nullptr;
        Cy_Variant& variable = local->value.Deref();
        return &variable == m_classTypedVariable || variable.GetVarKind() != 0 ? nullptr : &variable;
    }
    bool FindInWiths(const Cy_XString& name, int minMark, Cy_Variant& value, Info& info);
    Cy_Variant* LocalSlot(int index);
    Cy_VariableArray* RunningLocals() const;

    // --- evaluation and calls ---
    int32_t EvalEntry(Cy_Variant& value, Info& info, Cy_Variant& out, Cy_XString& failName);
    int32_t PerformCall(CallParts call, Cy_Variant& out, Cy_XString& failName, bool indexed);
    // PerformCall for a callee entry that held a function when it was
    // pushed (E_FUNCVALUE, not a packed call), the common script call.
    [[gnu::always_inline]] int32_t CallFunctionValue(CallParts call, Cy_Variant& out, Cy_XString& failName);
    int32_t CallFunction(Cy_JFunctionObject* function, Cy_Object* holder, CallParts call, Cy_Variant& out);
    int32_t IndexNativeArray(Cy_Object* array, CallParts call, Cy_Variant& out, bool indexed);
    int32_t Eval(CallParts call, Cy_Variant& out);
    int32_t BuildArray(Pending& literal, Cy_Variant& out);
    int32_t ReadProperty(Cy_Variant& value, Info& info, Cy_Variant& out);
    int32_t Assign(int pos, const Cy_Variant& value);
    int32_t AssignEntry(Cy_Variant& target, Info& info, const Cy_Variant& value);
    // A statement's worked-out value moved into the plain variable the entry
    // at pos refers to; false, with nothing changed, for any other target.
    // Kept apart from the hot text, so that the dispatch loop stays where
    // it is placed.
    [[gnu::cold]] bool MovesIntoVariable(int pos, Cy_Variant& value);
    // The plain variable or own member the entry at pos refers to, which a
    // store always reaches as MovesIntoVariable moves into it; else null.
    Cy_Variant* PlainStoreTarget(int pos);
    // Texts grown where they lie (Var_AppendText) instead of made anew of
    // both operands for every append: `x += y` with x a text held by a
    // plain store target and y no object (AppendsAtOnce), and the operator
    // + at i whose left operand at leftPos is a text the stack holds alone
    // (`a + b + c`) or the text of the very variable the next operation
    // stores the sum into (`x = x + y`; the store is charged its step and
    // i moved onto it) (AddsOntoText). True when the road was taken, with
    // the run's answer in code.
    bool AppendsAtOnce(const Cy_ExprOp& op, int targetPos, int rightPos, int32_t& code);
    // A text about to grow where it lies is let go by the wrapper of the
    // last member access on it (Cy_JGlobalObject::LetGoOfBoxedText).
    void LetGoOfBoxedText(const Cy_Variant& text);
    bool AddsOntoText(const Cy_ExprOp& op, int& i, int leftPos, const Cy_Variant& right);

    // True when the operations from `from` on, up to the store that ends a
    // chain `x = x + ...` begun before them, can neither read the variable
    // nor fail once it has grown to length bytes (AddsOntoText).
    bool ChainCannotReadOrFail(int from, const Cy_Variant& variable, int64_t length) const;
    int32_t Destructure(Pending& pattern, const Cy_Variant& value);
    // A store through an entry whose member left its table (E_DETACHED).
    [[gnu::cold]] int32_t StoreDetached(Info& info, const Cy_Variant& value);
    [[gnu::always_inline]] bool AddsAtSite(const Cy_Variant& target, const Info& info, Cy_Variant& value);
    int32_t Pack(int first, int count, uint32_t flags);
    // The call from first (count entries) that the next operation, `new`,
    // runs: its parts stay where they lie, marked by an entry above them.
    int32_t MarkNewCall(int first, int count);

    // --- operations ---
    int32_t Step(const Cy_ExprOp& op, int& i);
    [[gnu::always_inline]] inline int32_t StepOperand(const Cy_ExprOp& op, int& i);
    [[gnu::always_inline]] inline int32_t StepBracket(const Cy_ExprOp& op);
    [[gnu::always_inline]] inline int32_t StepOperator(const Cy_ExprOp& op, int& i);
    [[gnu::always_inline]] inline int32_t StepStatement(const Cy_ExprOp& op, int& i);
    int32_t StepDeclarationOrBlock(const Cy_ExprOp& op, int& i);
    int32_t OpUnaryNumber(const Cy_ExprOp& op);
    int32_t OpIncDec(const Cy_ExprOp& op);
    // declareNext: the run may store a number result straight into the
    // variable the next operation declares (DeclareAtOnce).
    int32_t OpBinary(const Cy_ExprOp& op, int& i, bool declareNext = false);
    // The end of `a && b` or `a || b` reached past a spent left operand, its
    // right operand r a plain word: r is the result, written over the left
    // entry before the right one goes.
    int32_t EndLogical(const Cy_ExprOp& op, int leftPos, bool immediate, const Cy_Variant& r)
    {
        if (op.op_idx & CYEXPR_IDX_DISCARD) {
            PopTo(leftPos);
            return 0;
        }
        Cy_Variant result;
        result.SetPlainWord(r);
        StoreValueInline(leftPos, std::move(result));
        if (!immediate)
            PopOne();
        return 0;
    }
    // Every binary operation the front of OpBinary does not decide.
    [[gnu::noinline]] int32_t OpBinaryRest(const Cy_ExprOp& op, int& i, bool declareNext);
    // PopTo for a road that is done once the entries are gone.
    [[gnu::noinline]] int32_t PopDone(int count)
    {
        PopTo(count);
        return 0;
    }
    // Everything OpBinary does not work out at once on two numbers.
    [[gnu::noinline]] int32_t OpBinaryGeneral(const Cy_ExprOp& op, int& i);
    int32_t OpAssign(const Cy_ExprOp& op);
    // Every store OpAssign does not make at once as a statement.
    // targetRead: a read-first target found unchanged, the copy gone.
    [[gnu::noinline]] int32_t OpAssignGeneral(const Cy_ExprOp& op, bool targetRead = false);
    // A compound assignment whose target's value was copied before its
    // right side ran.
    [[gnu::noinline]] int32_t OpAssignReadFirst(const Cy_ExprOp& op);
    // The target's value a compound assignment works on; a pending call is
    // no place to store into (reported).
    int32_t ReadTarget(int targetPos, Cy_Variant& current);
    // The end of every assignment road that has its operands in hand:
    // works the value out of current and right, stores it through the
    // target and leaves the value (or nothing) in the target's place.
    int32_t CompleteAssign(const Cy_ExprOp& op, int targetPos, Cy_Variant& current, Cy_Variant& right,
                           bool immediate);
    // A compound arithmetic store (`+=` to `%=`) of the number r into the
    // plain variable or member at targetPos that holds a number, stored
    // through the entry's reference as OpAssignGeneral stores it; false,
    // with nothing changed, for any other target or operand.
    bool CompoundAtOnce(uint16_t code, int targetPos, const Cy_Variant& r);
    int32_t OpTypeof(const Cy_ExprOp& op);
    int32_t OpDelete(const Cy_ExprOp& op);
    int32_t OpNew(const Cy_ExprOp& op);
    // What `new` does with a call's parts, wherever they lie: made takes the
    // new object; a failure is reported here.
    int32_t Construct(CallParts call, Cy_Variant& made);
    // The parts of a call `new` ran in place (from first, below the mark at
    // mark) let go; the mark's entry, or the new object over it, takes
    // their place (the top), or with keepMark false the caller puts the new
    // object there.
    void EndNewCall(int first, int mark, bool failed, bool keepMark = true);
    int32_t OpFuncCall(const Cy_ExprOp& op, int i);
    // OpFuncCall's answer to a call that failed with code: reported unless
    // the run is to stop; true when the run goes on (a warning).
    [[gnu::noinline]] bool ReportCallFailed(int32_t code, const Cy_XString& failName, Cy_Variant& out)
    {
        if (code == CY_SCRIPT_STOP)
            return false;
        const Cy_Variant name(failName);
        Report(code, &name, &out);
        return IsWarning(code);
    }
    int32_t OpFunction(const Cy_ExprOp& op);
    int32_t OpObjectMember(const Cy_ExprOp& op);
    int32_t OpArrayLiteral(const Cy_ExprOp& op);
    int32_t OpObjectLiteral(const Cy_ExprOp& op);
    int32_t OpStackMove(const Cy_ExprOp& op, int i);
    int32_t OpLet(const Cy_ExprOp& op);
    int32_t OpForIn(const Cy_ExprOp& op, int& i);
    int32_t OpSwitch(const Cy_ExprOp& op, int& i);
    int32_t OpReturn(const Cy_ExprOp& op, int& i, bool& ended);
    // A `return` on its way out enters the next enclosing finally block not
    // yet running (i set, the return marked pending in the frame); false
    // when none is left and the body ends.
    bool ReturnThroughFinally(int& i);
    [[gnu::noinline]] int32_t OpDeclare(const Cy_ExprOp& op);
    int32_t OpCatch(const Cy_ExprOp& op);
    int32_t OpThrow();
    // The class pass (class declarations at run time).
    int32_t OpClass(const Cy_ExprOp& op);
    int32_t OpClassClause(const Cy_ExprOp& op);
    int32_t OpClassMember(const Cy_ExprOp& op);
    Cy_UserClassObject* DeclaringClass() const;
    // Declared types: a typed declaration, and a store into a variable.
    int32_t OpStrictType(const Cy_ExprOp& op);
    int32_t OpStrictTypeGlobal(const Cy_ExprOp& op);
    int32_t PopTypeOperand(Cy_Variant& type);
    // The default value a type operand gives a typed variable (a
    // constructor's or a type constant's), with the variable's low
    // attribute bits kept; 0x85000001 for any other operand.
    int32_t TypedInitialValue(const Cy_Variant& type, uint8_t low, Cy_Variant& initial);
    int32_t StoreVariable(Cy_Variant& variable, const Cy_Variant& value);

    // --- failures ---
    int32_t Fatal(int32_t code)
    {
        m_f.fatal = true;
        return code;
    }
    // result: what the failing call answered, for a native member's
    // detailed error (Cy_ErrorInfo); null where nothing was called.
    void Report(int32_t code, const Cy_Variant* name, Cy_Variant* result = nullptr);
    bool InsideTry() const;
    // The continuation after a failure: true with i set, false to end.
    bool Dispatch(int32_t code, int& i);
    void EndWithsOpenedIn(const TryRecord& record);

    Cy_ScriptModule& m_module;
    const RunOps m_ops;
    Cy_Object* m_owner;
    Cy_Object* m_this;
    Cy_JFunctionObject* m_function;
    _CYEXPR_EXECTYPE m_type;
    Frame& m_f;
    Cy_Variant& m_result;
    ThreadRuns& m_thread;
    bool m_resultSet = false;
    // A counted `this` held by its first member read, when no value of it
    // was made before; named without a count from the start when the run
    // holds `this` already (its frame counts it, or its caller does).
    Cy_ScriptHold m_thisHold;
    // The value of a counted `this`, made on its first use.
    Cy_Variant m_thisValue;
    // The name a failing operation names (its %s), when it has one.
    Cy_Variant m_failName;
    bool m_hasFailName = false;
    int m_which = 1;  // 1 main body, 2 setter body
    // The class pass: whether it is inside a class body (where every
    // operation runs); the classes being declared are the frame's.
    bool m_inClassBody = false;
    // A function with a declared result type: the index of its
    // TYPED_RETURN while the body runs (-1 once a return goes to the check).
    int m_typedReturn = -1;
    // A class-typed declaration whose initial value follows: the variable
    // and its class, checked by the store that comes next. (A value holds
    // no class of its own, so later stores check for an object only.)
    Cy_Variant* m_classTypedVariable = nullptr;
    Cy_ObjectPtr m_variableClass;
    // The running function's variables (RunningLocals), read once when the
    // run starts: the table's place never changes while it runs.
    Cy_VariableArray* m_locals = nullptr;

public:
    // The debugger this run reports its lines to, or null.
    Cy_ScriptDebugContext* m_debug = nullptr;
    // The owner when it answers its own members first, else null; asked at
    // the first name that reaches it.
    const Cy_JObjectObject* m_membersOwner = nullptr;
    // Otherwise the finder of the owner's class, when it has one.
    CyScriptOwnerVariableFinder m_ownerFinder = nullptr;
    bool m_ownerAsked = false;
};

int32_t Machine::Grow()
{
    const int capacity = int(m_f.values.size());
    if (capacity >= CY_SCRIPT_STACK_LIMIT)
        return Fatal(CY_E_SCRIPT_STACK_OVERFLOW);
    m_f.tablesUsed = true;
    // Whole blocks only, so the limit above is met exactly.
    const int grown = (capacity / Frame::kFrameStackBlock + 1) * Frame::kFrameStackBlock;
    m_f.values.resize(size_t(grown));
    m_f.infos.resize(size_t(grown));
    return 0;
}

bool Machine::InsideTry() const
{
    for (const TryRecord& record : m_f.tries)
        if (record.catchPos >= 1 || (record.finallyPos >= 1 && !record.inFinally))
            return true;
    return false;
}

void Machine::Report(int32_t code, const Cy_Variant* name, Cy_Variant* result)
{
    if (code == 0 || code == CY_SCRIPT_STOP || CyLastManagedError() != 0 || !m_owner)
        return;
    const int outside = IsWarning(code) ? 1 : (InsideTry() ? 0 : 1);
    const char* file = m_module.GetFileName().GetString();
    const Cy_XString className(ErrorClassOf(code));
    if (!IsCatalogueCode(code)) {
        // A native member's own code is told only when it left its detailed
        // error; a warning then answers with the value that error carries.
        Cy_Object* held = result ? result->Deref().GetObjectRaw() : nullptr;
        if (!held || !held->IsInstanceOf(Cy_ErrorInfo::_TypeCode()))
            return;
        const Cy_ObjectPtrT<Cy_ErrorInfo> info(static_cast<Cy_ErrorInfo*>(held));
        m_owner->OnScriptErrorVA(code, file, m_f.line, className, info->arguments, outside);
        if (IsWarning(code)) {
            result->SetValue(info->value);
            CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
        }
        return;
    }
    const Cy_Variant line(int32_t(m_f.line));
    if (CodeTakesName(code))
        m_owner->OnScriptErrorVV(code, file, m_f.line, className, name ? *name : Cy_Variant(Cy_XString()), line,
                                 outside);
    else
        m_owner->OnScriptErrorV(code, file, m_f.line, className, line, outside);
    if (IsWarning(code))
        CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
}

// A catch or finally reached by a throw or a return: the `with` scopes
// opened inside its try end.
void Machine::EndWithsOpenedIn(const TryRecord& record)
{
    if (m_f.withs.size() > record.withs)
        m_f.withs.resize(record.withs);
}

bool Machine::Dispatch(int32_t code, int& i)
{
    while (!m_f.tries.empty()) {
        TryRecord& record = m_f.tries.back();
        if (record.catchPos >= 1) {
            EndWithsOpenedIn(record);
            i = record.catchPos - 1;
            PopTo(0);
            m_f.carried = 0;
            return true;
        }
        if (record.finallyPos >= 1 && !record.inFinally) {
            EndWithsOpenedIn(record);
            i = record.finallyPos - 1;
            PopTo(0);
            m_f.carried = code;
            m_f.returning = false;
            return true;
        }
        // This record can take nothing more (a failure inside its catch or
        // finally block): the next enclosing one is asked.
        m_f.tries.pop_back();
    }
    return false;
}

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

// Makes the arguments object a call left to be made: each slot refers to
// its parameter's local, as binding would have made it. The function's
// current arguments become it only while the call is still the one the
// function waits to make them for.
Cy_JArgumentsObject* MakeFrameArguments(Frame& frame)
{
    if (!frame.argsPending)
        return frame.arguments.Get();
    frame.argsPending = false;
    Cy_JFunctionObject* const function = frame.argsFunction;
    // What the function holds for another call (or for none) is put back.
    void* const pendingCall = function->GetPendingArgumentsCall();
    Cy_Object* const held = pendingCall ? nullptr : function->GetCurrentArguments();
    Cy_VariableArray& locals = frame.ownsLocals ? frame.spareLocals : function->GetLocalsOf(frame.argsWhich);
    frame.tablesUsed = true;
    frame.args.assign(size_t(frame.callCount), Cy_Variant());
    for (int k = 0; k < frame.callCount; ++k)
        frame.args[size_t(k)].SetReference(&locals.GetAt(k)->value);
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

Cy_VariableArray* Machine::RunningLocals() const
{
    if (!m_function)
        return nullptr;
    if (m_f.ownsLocals)
        return &m_f.spareLocals;
    return &m_function->GetLocalsOf(m_which);
}

[[gnu::always_inline]] inline int Machine::BindLocals(const Cy_Variant* args, bool spent,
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
                CyMakeFunctionValue(*inner, m_owner, m_function, m_owner, m_owner->GetGlobalObject());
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

[[gnu::always_inline]] inline int32_t Machine::Bind(const Cy_Variant* args, int count, bool spent, bool mainBody)
{
    m_which = mainBody ? 1 : m_function->BodyOf(&m_module);
    // A frame comes from the pool without locals of its own (ownsLocals).
    Cy_VariableArray* table = &m_function->GetLocalsOf(m_which);
    const Cy_VariableArray& declared = m_module.GetLocalVariables();
    const int declaredCount = CountOf(declared);
    // A table shorter than the body's names (an eval declared one since the
    // table was made) is made anew, unless a run of the function still
    // reads it: a nested run takes fresh locals below instead.
    const bool running = m_function->GetRunning();
    if (!m_f.evalFlag && !running && CountOf(*table) < declaredCount && !m_function->MakeExecutionContext(m_which))
        return CY_E_INTERNAL;

    // A nested run on its frame's spare locals as the last run there left
    // them: every value empty, with no attribute.
    bool spareClean = false;
    if (!m_f.evalFlag) {
        if (running) {
            // A nested activation of a running function gets fresh locals.
            // When nothing but this run reads them (no function made inside,
            // no eval, no debugger, not a body `new` reads after its run),
            // the run keeps them in its frame; otherwise the outer
            // activation's are parked in this frame while the function
            // holds the fresh ones.
            Cy_VariableArray& locals = *table;
            Cy_VariableArray fresh;
            // Named after the body's names when the running table is short
            // of them.
            const bool namedByLocals = CountOf(locals) >= declaredCount;
            const Cy_VariableArray& names = namedByLocals ? locals : declared;
            const int localCount = CountOf(names);
            bool same = CountOf(m_f.spareLocals) == localCount;
            const Frame::SpareNames key{m_function->GetRunStamp(), names.Get(), localCount, m_which};
            // The spare table shares the names' texts, so a recursion finds
            // them equal without comparing bytes. Both tables hold localCount
            // entries: their items are read directly.
            const bool known = same && namedByLocals && m_f.spareNames == key;
            Cy_VariableArrayObject* const spareItems =
                same && localCount > 0 && !known ? m_f.spareLocals.Get() : nullptr;
            Cy_VariableArrayObject* const ownItems = spareItems ? names.Get() : nullptr;
            if (spareItems && !SharesNames(*spareItems, *ownItems, localCount)) {
                for (int k = 0; same && k < localCount; ++k) {
                    const Cy_XString& spare = spareItems->ElementAt(k).name;
                    const Cy_XString& name = ownItems->ElementAt(k).name;
                    same = spare.GetString() == name.GetString() || spare == name;
                }
            }
            if (!same) {
                for (int k = 0; k < localCount; ++k)
                    if (fresh.SetShared(names.GetAt(k)->name, Cy_Variant::_CyNullVariant) < 0)
                        return CY_E_INTERNAL;
                m_f.spareLocals = std::move(fresh);
            }
            if (!known)
                m_f.spareNames = namedByLocals ? key : Frame::SpareNames();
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
                m_f.spareNames = Frame::SpareNames();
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
        for (int k = 0, n = spareClean ? taken : bound; k < n; ++k) {
            Cy_Variant& local = localItems->ElementAt(k).value;
            if (k >= taken) {
                local.SetValue(Cy_Variant());
            } else {
                Cy_Variant& arg = const_cast<Cy_Variant&>(args[k]);
                if (spent && (arg.GetTag() & (CY_VT_BLOCK_BIT | CY_VT_OBJECT_BIT)) && !arg.OwnsObject())
                    local = std::move(arg);
                else
                    local.SetValue(arg);
            }
            local.SetVarAttrib(0);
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
    // A parameter and its `arguments` slot are one variable; the other
    // slots take a copy of their argument.
    m_f.tablesUsed = true;
    m_f.args.assign(size_t(count), Cy_Variant());
    for (int k = 0; k < count; ++k) {
        const Cy_Variant* declaredValue = k < bound ? &declared.GetAt(k)->value : nullptr;
        if (declaredValue && k < paramCount && declaredValue->IsEmpty())
            m_f.args[size_t(k)].SetReference(&table->GetAt(k)->value);
        else
            m_f.args[size_t(k)].SetValue(args[k]);
    }
    BindArgumentsObject(m_f);
    return 0;
}

// --- name resolution -----------------------------------------------------------------------

// How a name a lookup found as a variable (kinds 1 to 3) may be used, from
// what the variable holds (the lookup's answer dereferenced once).
uint32_t HeldVariableFlags(int kind, const Cy_Variant& held)
{
    uint32_t flags = E_VARIABLE | E_RESOLVED;
    // Only an object can be a function: numbers and texts skip the test.
    if (Cy_JFunctionObject* function = held.GetTag() == CY_VT_OBJECT ? FunctionAtOnce(held) : nullptr) {
        const int32_t fk = function->GetFunctionKind();
        if (fk >= CY_JFUNC_GETTER && fk <= CY_JFUNC_ACCESSOR)
            flags = E_PROPERTY | E_VARIABLE;
        else
            flags |= E_FUNCVALUE;
    }
    if (kind == 2 || (held.GetVarAttrib() & 0x04))
        flags |= E_CONST;
    return flags;
}

// HeldVariableFlags(1, held) where it is told without a call: false for a
// reference, and for an object of a class other than the plain object,
// array and function classes themselves (one made from them answers false),
// each known from its type record.
[[gnu::always_inline]] inline bool HeldVariableFlagsAtOnce(const Cy_Variant& held, uint32_t& flags)
{
    flags = E_VARIABLE | E_RESOLVED;
    if (held.GetTag() == CY_VT_BYREF)
        return false;
    if (held.GetTag() == CY_VT_OBJECT) {
        const Cy_Object* const object = held.GetObjectRaw();
        if (!object)
            return false;
        const std::type_info* const type = &typeid(*object);
        if (type == &typeid(Cy_JFunctionObject)) {
            const int32_t fk = static_cast<const Cy_JFunctionObject*>(object)->GetFunctionKind();
            if (fk >= CY_JFUNC_GETTER && fk <= CY_JFUNC_ACCESSOR)
                flags = E_PROPERTY | E_VARIABLE;
            else
                flags |= E_FUNCVALUE;
        } else if (type != &typeid(Cy_JObjectObject) && type != &typeid(Cy_JArrayObject)) {
            return false;
        }
    }
    if (held.GetVarAttrib() & 0x04)
        flags |= E_CONST;
    return true;
}

uint32_t VariableFlags(int kind, const Cy_Variant& answer) { return HeldVariableFlags(kind, answer.Deref()); }

// The last class on this thread found to derive from the plain object: an
// owner is mostly of one class, and a class answers IsInstanceOf alike for
// all its objects.
thread_local const std::type_info* t_scriptObjectClass = nullptr;

[[gnu::noinline]] bool IsScriptObjectAsked(const Cy_Object& object)
{
    if (!object.IsInstanceOf(Cy_JObjectObject::_TypeCode()))
        return false;
    t_scriptObjectClass = &typeid(object);
    return true;
}

// IsScriptObject for an object, its class's answer remembered.
[[gnu::always_inline]] inline bool IsScriptObjectClass(const Cy_Object& object)
{
    return &typeid(object) == t_scriptObjectClass || IsScriptObjectAsked(object);
}

const Cy_JObjectObject* Machine::MembersFirstOwner()
{
    if (!m_ownerAsked) {
        m_ownerAsked = true;
        const Cy_JObjectObject* owner =
            m_owner && IsScriptObjectClass(*m_owner) ? static_cast<const Cy_JObjectObject*>(m_owner) : nullptr;
        m_membersOwner = owner && owner->AnswersMembersFirst() ? owner : nullptr;
        if (!m_membersOwner && m_owner)
            m_ownerFinder = CyScriptOwnerVariableFinderOf(typeid(*m_owner));
    }
    return m_membersOwner;
}

int32_t Machine::PushOwnerVariable(Cy_Variable& variable, uint32_t mark)
{
    // The common case, written without a call: room above the top, a clean
    // entry there, a value whose flags are told at once, and an owner the entry names without a count
    // (held by the run, or living on its user's stack, which the general
    // assignment leaves uncounted).
    const int top = m_f.top;
    Cy_Object* const owner = m_owner;
    const Cy_Variant& held = variable.value;
    uint32_t flags = 0;
    if (HeldVariableFlagsAtOnce(held, flags) && top < int(m_f.values.size()) &&
        !(m_f.values[top].GetTag() & (CY_VT_BLOCK_BIT | CY_VT_OBJECT_BIT)) &&
        (m_f.counted[0] == owner || !owner || owner->GetRefCount() == 0) && !m_f.infos[top].holder.IsCounted()) {
        Info& pushed = m_f.infos[top];
        pushed.holder.ResetHeldElsewhere(owner);
        pushed.flags = flags | mark;
        pushed.row = nullptr;
        Cy_Variant reference;
        reference.SetReference(&held);
        m_f.values[top].SetPlainWord(reference);
        m_f.top = top + 1;
        return 0;
    }
    return PushOwnerVariableGeneral(variable, mark);
}

int32_t Machine::PushOwnerVariableGeneral(Cy_Variable& variable, uint32_t mark)
{
    // The entry refers to the variable's value: what it holds decides.
    const uint32_t flags = HeldVariableFlags(1, variable.value);
    if (const int32_t code = PushRef(&variable.value, flags | mark))
        return code;
    Info& pushed = m_f.infos[m_f.top - 1];
    // An owner this run or one it is nested in holds from start to end is
    // named by the entry without a count of its own.
    if (m_f.counted[0] == m_owner)
        pushed.holder.ResetHeldElsewhere(m_owner);
    else
        pushed.holder = m_owner;
    pushed.row = nullptr;
    return 0;
}

int Machine::Lookup(Cy_Object* caller, Cy_Object* target, bool scoped, const Cy_XString& name, Cy_Variant& value,
                    Info& info)
{
    Cy_Object* object = target;
    for (int depth = 0; object && depth < 64; ++depth) {
        CY_OBJECT_RELATION relation = 0;
        if (object->GetClassObjectBase()) {
            if (caller == object)
                relation = 2;
            else
                for (Cy_Object* s = caller ? caller->GetSuperObject() : nullptr; s; s = s->GetSuperObject())
                    if (s == object) {
                        relation = 3;
                        break;
                    }
            if (!scoped && relation == 0)
                relation = 1;
        } else if (!scoped) {
            relation = 1;
        }
        Cy_Object::_InvokeFuncInfo found;
        found.any = nullptr;
        Cy_Variant holderValue;
        const int kind = object->GetObjectByName(name, &holderValue, found, relation);
        info.holder = scoped ? object : target;
        info.row = nullptr;
        switch (kind) {
        case 1:
        case 2:
        case 3:
            info.flags = VariableFlags(kind, holderValue);
            // The answer is the lookup's own: handed over rather than copied
            // (one that owns its object is copied as before).
            if (holderValue.OwnsObject())
                value = holderValue;
            else
                value = std::move(holderValue);
            return kind;
        case CY_MAP_PROPERTY:
            value = Cy_Variant(name);
            info.row = found.prop;
            info.flags = found.prop ? E_PROPERTY : (E_PROPERTY | E_BYNAME);
            return kind;
        case CY_MAP_METHOD:
            value = Cy_Variant(name);
            info.row = found.method;
            info.flags = found.method ? E_METHOD : (E_METHOD | E_BYNAME);
            return kind;
        case 257:
        case 258:
        case 259:
            value = Cy_Variant(name);
            info.flags = E_VARIABLE | E_BYNAME | (kind == 258 ? uint32_t(E_CONST) : 0u);
            if (Cy_JFunctionObject* function = FunctionOf(holderValue)) {
                const int32_t fk = function->GetFunctionKind();
                if (fk >= CY_JFUNC_GETTER && fk <= CY_JFUNC_ACCESSOR) {
                    value = holderValue.Deref();
                    info.flags = E_PROPERTY | E_VARIABLE;
                }
            }
            return kind;
        case 260:
            value = Cy_Variant(name);
            info.flags = E_SPECIAL | E_BYNAME;
            return kind;
        case 20:
        case CY_NO_VARIABLE:
            return kind;
        default:
            break;
        }
        if (!scoped)
            return kind;
        Cy_Object* next = object->GetParentObject();
        if (!next || next == object) {
            Cy_Object* global = object->GetGlobalObject();
            next = global == object ? nullptr : global;
        }
        object = next;
    }
    return CY_NOT_FOUND;
}

bool Machine::FindInWiths(const Cy_XString& name, int minMark, Cy_Variant& value, Info& info)
{
    for (size_t k = m_f.withs.size(); k-- > 0;) {
        if (m_f.withs[k].second < minMark)
            break;
        Cy_Object* object = m_f.withs[k].first.Get();
        if (object && Lookup(object, object, false, name, value, info) > 0)
            return true;
    }
    return false;
}

Cy_Variant* Machine::LocalSlot(int index)
{
    Cy_Variable* variable = m_locals ? LocalAt(*m_locals, index) : nullptr;
    return variable ? &variable->value : nullptr;
}

// What a name's site keeps in its spare position once the name proved to be
// none of its body's variables.
constexpr int32_t kNotAVariable = -1;

int32_t Machine::PushName(const Cy_XString& name, uint32_t mark, bool localsSearched, uint32_t hash,
                          bool ownerMissed)
{
    if (const int32_t code = SettleTop())
        return code;
    // Whether `this` is asked (step 4): -1 until decided. With no with
    // object, no eval scope and the function's variables searched already,
    // nothing asked before `this` can run code or hold the name, so it is
    // decided here; when `this` is not asked, an owner that answers its
    // own members first is read at once.
    int askThis = -1;
    bool ownerRead = false;
    if (ownerMissed) {
        askThis = 0;
        ownerRead = true;
    } else if (m_f.withs.empty() && m_type < CYEXPR_EXEC_EVAL &&
               (!m_function || (localsSearched && !m_module.UsesEval()))) {
        const char* const text = name.GetString();
        if (!hash)
            hash = Cy_VariableArrayObject::HashOf(text);
        askThis = ThisMayHold(text, hash);
        if (!askThis) {
            if (Cy_Variable* variable = OwnerVariable(text, hash))
                return PushOwnerVariable(*variable, mark);
            ownerRead = true;
        }
    }
    Cy_Variant value;
    Info info;
    // 1. with objects
    if (!m_f.withs.empty() && FindInWiths(name, 0, value, info))
        goto found;
    // 3. the function's variables
    if (m_function || m_type >= CYEXPR_EXEC_EVAL) {
        if (m_type >= CYEXPR_EXEC_EVAL) {
            for (Frame* frame = &m_f; frame; frame = frame->caller) {
                for (size_t k = frame->blockNames.size(); k-- > 0;)
                    if (frame->blockNames[k] == name && k < frame->blockVars.size()) {
                        value.SetReference(&frame->blockVars[k]);
                        info.flags = E_VARIABLE | E_RESOLVED;
                        goto found;
                    }
                if (!frame->evalFlag)
                    break;
            }
        }
        if (m_function && !localsSearched) {
            if (m_function->GetEnclosingFunction() && !(m_this && cy_strcmp(m_this->GetTypeName(), "JObjectObject") == 0)) {
                for (Cy_JFunctionObject* outer = m_function; outer; outer = outer->GetEnclosingFunction()) {
                    Cy_VariableArray& table = outer == m_function ? *RunningLocals() : outer->GetMainLocals();
                    if (Cy_Variable* variable = table.Lookup(name.GetString())) {
                        value.SetReference(&variable->value);
                        info.flags = E_VARIABLE | E_RESOLVED;
                        goto found;
                    }
                }
            } else if (Cy_Variable* variable = hash ? RunningLocals()->LookupHashed(name.GetString(), hash)
                                                    : RunningLocals()->Lookup(name.GetString())) {
                value.SetReference(&variable->value);
                info.flags = E_VARIABLE | E_RESOLVED;
                info.holder = m_this;
                goto found;
            }
        }
        if (m_function) {
            if (m_module.UsesEval()) {
                Cy_Object::_InvokeFuncInfo ignored;
                Cy_Variant held;
                if (m_function->Cy_JObjectObject::GetObjectByName(name, &held, ignored, 0) == 1) {
                    value = held;
                    info.flags = E_VARIABLE | E_RESOLVED;
                    goto found;
                }
            }
        }
    }
    // 4. this, then 5. the owner. A plain `this` whose chain holds nothing
    // of the name has no parent or global object to go on to: the owner
    // answers at once.
    if (askThis < 0)
        askThis = ThisMayHold(name.GetString(), hash ? hash : Cy_VariableArrayObject::HashOf(name.GetString()));
    if (askThis) {
        const int kind = Lookup(m_this, m_this, true, name, value, info);
        if (kind == CY_NO_VARIABLE) {
            m_failName = Cy_Variant(name);
            m_hasFailName = true;
            return CY_E_SCRIPT_NOT_ACCESSIBLE;
        }
        if (kind > 0 && kind != 20)
            goto found;
    }
    {
        // An owner that answers its own members first is asked through its
        // member list for one of them: the answer its lookup would give.
        const char* const text = name.GetString();
        if (!ownerRead)
            if (Cy_Variable* variable = OwnerVariable(text, hash ? hash : Cy_VariableArrayObject::HashOf(text)))
                return PushOwnerVariable(*variable, mark);
        if (ownerRead && hash)
            return PushOwnerAnswer(name, hash, mark);
        int kind = 0;
        if (const int32_t code = LookUpInOwner(name, value, info, kind))
            return code;
    }
found:
    return PushFound(value, info, mark);
}

int32_t Machine::LookUpInOwner(const Cy_XString& name, Cy_Variant& value, Info& info, int& kind)
{
    kind = Lookup(m_owner, m_owner, true, name, value, info);
    if (kind == CY_NO_VARIABLE) {
        m_failName = Cy_Variant(name);
        m_hasFailName = true;
        return CY_E_SCRIPT_NOT_ACCESSIBLE;
    }
    if (kind > 0 && kind != 20)
        return 0;
    // 6. found nowhere: assignment creates it
    value = Cy_Variant(name);
    info.flags = E_VARIABLE;
    info.holder = m_this ? m_this : m_owner;
    info.row = nullptr;
    return 0;
}

int32_t Machine::PushFound(Cy_Variant& value, Info& info, uint32_t mark)
{
    if (value.GetTag() == CY_VT_BYREF) {
        // The common answer, a variable's place: the reference is made in
        // the clean entry above the top, as PushRef makes it.
        if (m_f.top >= int(m_f.values.size()))
            if (const int32_t code = Grow())
                return code;
        m_f.values[m_f.top].SetReference(value.GetReferenceRaw());
        Info& pushed = m_f.infos[m_f.top];
        pushed.flags = info.flags | mark;
        pushed.holder = std::move(info.holder);
        pushed.row = info.row;
        ++m_f.top;
        return 0;
    }
    if (const int32_t code = Push(std::move(value), info.flags | mark))
        return code;
    // The holder moves into the entry rather than being counted again.
    Info& pushed = m_f.infos[m_f.top - 1];
    pushed.holder = std::move(info.holder);
    pushed.row = info.row;
    return 0;
}

// A body's variables are its declared names in declaration order, in every
// activation: a name its site once found missing stays missing unless eval
// text declares into the body later. The mark is kept in the site's spare
// position, where PushScopedName keeps only places above 0.
[[gnu::flatten]] int32_t Machine::PushOwnName(Cy_ExprOp& op, uint32_t mark)
{
    // A global read in a method, the usual case, with no call before the
    // push: a settled stack, a name known to be none of the body's
    // variables and already hashed, in a run with no `with` object and no
    // eval, whose `this` is missed at once (ThisMissesAtOnce): the owner's
    // own member answers, else the owner's lookup (as PushOwnNameGeneral
    // decides it).
    const char* const text = op.op_val.GetTag() == CY_VT_STRING ? op.op_val.GetBlockRaw() : nullptr;
    const uint32_t hash = std::atomic_ref<uint32_t>(op.op_hash).load(std::memory_order_relaxed);
    const int top = m_f.top;
    if (text && hash != 0 && m_f.withs.empty() && m_type < CYEXPR_EXEC_EVAL &&
        (top == 0 || (m_f.infos[top - 1].flags & (E_RESOLVED | E_MARKED))) && !m_module.UsesEval() &&
        std::atomic_ref<int32_t>(op.op_pos).load(std::memory_order_relaxed) == kNotAVariable &&
        !m_module.NamesAddedLate() && ThisMissesAtOnce(text, hash)) {
        if (Cy_Variable* variable = OwnerVariable(text, hash))
            return PushOwnerVariable(*variable, mark);
        return PushOwnerLookedUp(op, mark, hash);
    }
    return PushOwnNameGeneral(op, mark);
}

int32_t Machine::PushOwnerLookedUp(const Cy_ExprOp& op, uint32_t mark, uint32_t hash)
{
    return PushName(NameOf(op), mark, true, hash, true);
}

// --- global names remembered ---------------------------------------------------
//
// A global name remembers where its owner's lookup found it, as the owner's
// road check allows (Cy_ScriptOwnerNames.h). The rows live per thread, in a
// small table indexed by the place of the name's text, the text block its
// site's operation holds: a run on another thread has rows of its own, and
// a row is only ever read by the thread that made it. A row holds a share of
// the text, so no other text comes to lie where it lies while the row
// remembers it. A row holds while:
//   1. its text (the same block) and owner are the run's;
//   2. no watched array has changed its names since the lookup
//      (lum::WatchedNamesEpoch): the found variable is still there, in the
//      array the check made watch its names;
//   3. the owner's road check, asked again, finds the way to it unchanged.
// Anything else sends the read down the whole lookup, which fills the row
// again. A row whose road has kind 0 records that the check declined the
// road: the lookup runs without asking it again while 1 and 2 hold.
struct RememberedName {
    Cy_XString name;
    const Cy_Object* owner = nullptr;
    uint64_t epoch = 0;
    CyScriptOwnerRoad road;
};

namespace {

constexpr size_t kRememberedNameRows = 256;
thread_local std::unique_ptr<RememberedName[]> t_rememberedNames;

// The last owner class this thread asked for its road check, and the
// answer: a class answers alike for all its objects.
thread_local const std::type_info* t_roadClass = nullptr;
thread_local CyScriptOwnerRoadCheck t_roadCheck = nullptr;

[[gnu::always_inline]] inline size_t RememberedNameRowOf(const char* text)
{
    const uintptr_t at = reinterpret_cast<uintptr_t>(text);
    return size_t((at >> 4) ^ (at >> 12)) & (kRememberedNameRows - 1);
}

}  // namespace

CyScriptOwnerRoadCheck Machine::OwnerRoadCheck() const
{
    if (!m_owner)
        return nullptr;
    const std::type_info* const type = &typeid(*m_owner);
    if (type != t_roadClass) {
        t_roadCheck = CyScriptOwnerRoadCheckOf(*type);
        t_roadClass = type;
    }
    return t_roadCheck;
}

int32_t Machine::PushOwnerAnswer(const Cy_XString& name, uint32_t hash, uint32_t mark)
{
    const char* const text = name.GetString();
    RememberedName* const rows = text && OwnerRoadCheck() ? t_rememberedNames.get() : nullptr;
    RememberedName* const row = rows ? &rows[RememberedNameRowOf(text)] : nullptr;
    int32_t code = 0;
    const uint64_t epoch = lum::WatchedNamesEpoch();
    // A row of kind 0 tells that the check declined the road as it stands.
    const bool known = row && row->name.GetString() == text && row->owner == m_owner && row->epoch == epoch;
    if (known && row->road.kind != 0 && PushRemembered(*row, name, mark, code))
        return code;
    // PushName's owner step, its answer remembered.
    Cy_Variant value;
    Info info;
    int kind = 0;
    if (const int32_t refused = LookUpInOwner(name, value, info, kind))
        return refused;
    if (kind > 0 && kind != 20 && text && OwnerRoadCheck() && !(known && row->road.kind == 0)) {
        if (!t_rememberedNames)
            t_rememberedNames.reset(new (std::nothrow) RememberedName[kRememberedNameRows]);
        if (t_rememberedNames)
            RememberAnswer(t_rememberedNames[RememberedNameRowOf(text)], name, hash, kind, info, value, epoch);
    }
    return PushFound(value, info, mark);
}

bool Machine::PushRemembered(RememberedName& row, const Cy_XString& name, uint32_t mark, int32_t& code)
{
    const CyScriptOwnerRoadCheck check = OwnerRoadCheck();
    row.road.name = name.GetString();
    row.road.text = &name;
    const bool holds = check && check(*m_owner, row.road, false);
    row.road.name = nullptr;
    row.road.text = nullptr;
    if (!holds)
        return false;
    Info info;
    info.holder = const_cast<Cy_Object*>(row.road.holder);
    Cy_Variant value;
    if (row.road.kind == 1) {
        value.SetReference(const_cast<Cy_Variant*>(row.road.place));
        info.flags = VariableFlags(1, value);
    } else {
        // Read by name, as the lookup answered; a getter found there since
        // is the lookup's to hand over.
        const Cy_JFunctionObject* function = FunctionOf(*row.road.place);
        if (function && function->GetFunctionKind() >= CY_JFUNC_GETTER &&
            function->GetFunctionKind() <= CY_JFUNC_ACCESSOR)
            return false;
        value = name;
        info.flags = E_VARIABLE | E_BYNAME;
    }
    code = PushFound(value, info, mark);
    return true;
}

void Machine::RememberAnswer(RememberedName& row, const Cy_XString& name, uint32_t hash, int kind, const Info& info,
                             const Cy_Variant& value, uint64_t epoch)
{
    // Only a variable of an object beyond the owner, read in place or by
    // name as the lookup answered it (the check finds the place of one
    // read by name).
    const Cy_Object* const holder = info.holder.Get();
    const Cy_Variant* place = nullptr;
    // Declined until the watched names change.
    row.name = name;
    row.owner = m_owner;
    row.epoch = epoch;
    row.road = CyScriptOwnerRoad();
    if (!holder || holder == m_owner)
        return;
    if (kind == 1) {
        if (value.GetTag() != CY_VT_BYREF || info.row)
            return;
        place = value.GetReferenceRaw();
    } else if (kind != 257 || info.flags != (E_VARIABLE | E_BYNAME)) {
        return;
    }
    CyScriptOwnerRoad road;
    road.name = name.GetString();
    road.text = &name;
    road.hash = hash;
    road.kind = kind;
    road.holder = holder;
    road.place = place;
    const CyScriptOwnerRoadCheck check = OwnerRoadCheck();
    if (!check || !check(*m_owner, road, true) || !road.place)
        return;
    road.name = nullptr;
    road.text = nullptr;
    row.road = road;
}

// Whether an object's own members hold name, told by the table's name
// summary before its buckets (LookupAbsent written out here).
[[gnu::always_inline]] inline bool MayHoldName(const Cy_JObjectObject& object, const char* text, uint32_t hash)
{
    const Cy_VariableArrayObject* const table = object.GetMembers().Get();
    return table && table->MayHold(hash) && table->LookupHashed(text, hash);
}

// MissingOnPlainObjectChain for a plain object itself, told without a call
// while plain objects answer no native property and each prototype is a
// plain object itself too: the summaries and buckets of its chain decide.
// False when that is not known at once.
[[gnu::always_inline]] inline bool MissingOnPlainChainAtOnce(const Cy_JObjectObject& object, const char* text,
                                                             uint32_t hash)
{
    if (!s_plainHasNoProperties.load(std::memory_order_relaxed) || MayHoldName(object, text, hash))
        return false;
    const Cy_JObjectObject* at = &object;
    for (int depth = 0; depth < 64; ++depth) {
        const Cy_JObjectObject* const prototype = at->GetPrototype();
        if (!prototype || prototype == at)
            return true;
        if (&typeid(*prototype) != &typeid(Cy_JObjectObject) || MayHoldName(*prototype, text, hash))
            return false;
        at = prototype;
    }
    return false;
}

// Whether an element's name (a text of digits) is missing from a plain
// array or object and its whole chain, told at once as
// MissingOnPlainChainAtOnce tells it for a member: no native row of either
// class is named by digits, so while plain objects answer no native
// property, the members of the chain (plain arrays and objects, as the
// Array prototype is an array itself) decide.
bool ElementMissingAtOnce(const Cy_JObjectObject& object, const char* text)
{
    if (text[0] < '0' || text[0] > '9' || !PlainHasNoProperties())
        return false;
    const uint32_t hash = Cy_VariableArrayObject::HashOf(text);
    const Cy_JObjectObject* at = &object;
    for (int depth = 0; depth < 64; ++depth) {
        const std::type_info* const type = &typeid(*at);
        if ((type != &typeid(Cy_JArrayObject) && type != &typeid(Cy_JObjectObject)) || MayHoldName(*at, text, hash) ||
            (at->HasElements() && static_cast<const Cy_JArrayObject*>(at)->DenseElementNamed(text)))
            return false;
        const Cy_JObjectObject* const prototype = at->GetPrototype();
        if (!prototype || prototype == at)
            return true;
        at = prototype;
    }
    return false;
}

bool Machine::ThisMissesAtOnce(const char* text, uint32_t hash) const
{
    const Cy_Object* const self = m_this;
    if (!self || self == m_owner)
        return true;
    return &typeid(*self) == &typeid(Cy_JObjectObject) &&
           MissingOnPlainChainAtOnce(*static_cast<const Cy_JObjectObject*>(self), text, hash);
}

int32_t Machine::PushOwnNameGeneral(Cy_ExprOp& op, uint32_t mark)
{
    // Settled first: what that runs may declare into the body.
    if (const int32_t code = SettleTop())
        return code;
    // A name known to be none of the body's variables, in a run with no
    // `with` object, no eval and a `this` that cannot hold it: the owner's
    // own member answers, read with the operation's text as it lies (what
    // PushName's first test does, without a share of the text taken).
    const char* const text = op.op_val.GetTag() == CY_VT_STRING ? op.op_val.GetBlockRaw() : nullptr;
    if (text && m_f.withs.empty() && m_type < CYEXPR_EXEC_EVAL && !m_module.UsesEval() &&
        std::atomic_ref<int32_t>(op.op_pos).load(std::memory_order_relaxed) == kNotAVariable &&
        !m_module.NamesAddedLate()) {
        const uint32_t hash = NameHashOf(op, text);
        if (!ThisMayHold(text, hash)) {
            if (Cy_Variable* variable = OwnerVariable(text, hash))
                return PushOwnerVariable(*variable, mark);
            return PushName(NameOf(op), mark, true, hash, true);
        }
    }
    const Cy_XString name = NameOf(op);
    const uint32_t hash = NameHashOf(op, name.GetString());
    bool searched = false;
    if (m_f.withs.empty()) {
        std::atomic_ref<int32_t> remembered(op.op_pos);
        if (remembered.load(std::memory_order_relaxed) == kNotAVariable && !m_module.NamesAddedLate()) {
            searched = true;
        } else if (!RunningLocals()->LookupHashed(name.GetString(), hash)) {
            if (!m_module.NamesAddedLate())
                remembered.store(kNotAVariable, std::memory_order_relaxed);
            searched = true;
        }
    }
    return PushName(name, mark, searched, hash);
}

// The place is kept in the operation's unused position as 1 + depth * 2^16
// + index (depth: how many functions out). Sites are shared by every run
// of the body on any thread, so the word is read and written atomically,
// and it is only a hint: the name found there is compared each time. The
// tables of one body always hold its declared names in declaration order,
// so a name missing from the nearer tables once stays missing unless eval
// text declares into one of their bodies later, which NamesAddedLate tells.
int32_t Machine::PushScopedName(Cy_ExprOp& op, uint32_t mark)
{
    constexpr int kMaxDepth = 0x7FFE;
    constexpr int kMaxIndex = 0xFFFF;
    if (!m_f.withs.empty())
        return PushName(NameOf(op), mark);
    if (const int32_t code = SettleTop())
        return code;
    // The name's bytes where they lie: no share of the text is taken.
    const char* const name = op.op_val.GetTag() == CY_VT_STRING ? op.op_val.GetBlockRaw() : nullptr;
    if (!name)
        return PushName(NameOf(op), mark);
    std::atomic_ref<int32_t> place(op.op_pos);
    const int32_t hint = place.load(std::memory_order_relaxed);
    if (hint > 0) {
        const int depth = (hint - 1) >> 16;
        const int index = (hint - 1) & kMaxIndex;
        Cy_JFunctionObject* function = m_function;
        Cy_ScriptModule* body = &m_module;
        int k = 0;
        for (; k < depth && function && body && !body->NamesAddedLate(); ++k) {
            function = function->GetEnclosingFunction();
            body = function ? function->GetMainBody() : nullptr;
        }
        if (k == depth && function) {
            Cy_VariableArray& table = depth == 0 ? *RunningLocals() : function->GetMainLocals();
            if (index < table.GetCount()) {
                Cy_Variable* variable = table.GetAt(index);
                const char* const held = variable->name.GetString();
                if (held == name || cy_strcmp(held, name) == 0)
                    return PushRef(&variable->value, E_VARIABLE | E_RESOLVED | mark);
            }
        }
    }
    int depth = 0;
    for (Cy_JFunctionObject* outer = m_function; outer; outer = outer->GetEnclosingFunction(), ++depth) {
        Cy_VariableArray& table = outer == m_function ? *RunningLocals() : outer->GetMainLocals();
        const int index = table.IndexOf(name);
        if (index < 0)
            continue;
        if (depth <= kMaxDepth && index <= kMaxIndex)
            place.store(1 + (depth << 16) + index, std::memory_order_relaxed);
        return PushRef(&table.GetAt(index)->value, E_VARIABLE | E_RESOLVED | mark);
    }
    return PushName(NameOf(op), mark, true, NameHashOf(op, name));
}

int32_t Machine::PushLocal(const Cy_ExprOp& op)
{
    if (const int32_t code = SettleTop())
        return code;
    // The name is made only on the roads that look it up: the slot road,
    // taken on nearly every run, needs none.
    if (!m_f.withs.empty()) {
        Cy_Variant value;
        Info info;
        if (FindInWiths(op.op_val.ToString(), 0, value, info)) {
            if (const int32_t code = Push(value, info.flags, info.holder))
                return code;
            m_f.infos[m_f.top - 1].row = info.row;
            return 0;
        }
    }
    if (!m_function) {
        // Global code: the module's locals live on the owner. With no `with`
        // and no `this` of its own, the owner is the first to be asked.
        const char* const text = op.op_val.GetTag() == CY_VT_STRING ? op.op_val.GetBlockRaw() : nullptr;
        if (text && m_f.withs.empty() && m_type < CYEXPR_EXEC_EVAL && (!m_this || m_this == m_owner))
            if (Cy_Variable* variable = OwnerVariable(text, NameHashOf(op, text)))
                return PushOwnerVariable(*variable, 0);
        return PushName(NameOf(op), 0);
    }
    Cy_Variant* slot = LocalSlot(op.op_pos);
    if (!slot) {
        // The table and the body disagree (eval added names): by name.
        return PushName(NameOf(op), 0);
    }
    uint32_t flags = E_VARIABLE | E_RESOLVED;
    if (slot->GetVarAttrib() & 0x04) {
        const int paramCount = (m_which == 2 ? m_function->GetSetterParams() : m_function->GetMainParams()).GetCount();
        if (!(op.op_pos < paramCount && op.op_pos < m_f.callCount))
            flags = kValue | E_CONST;
    }
    return PushRef(slot, flags);
}

int32_t Machine::PushBlockVar(const Cy_ExprOp& op)
{
    if (const int32_t c = SettleTop())
        return c;
    if (!m_f.withs.empty()) {
        Cy_Variant value;
        Info info;
        if (FindInWiths(op.op_val.ToString(), op.op_idx + 1, value, info)) {
            if (const int32_t c = Push(value, info.flags, info.holder))
                return c;
            m_f.infos[m_f.top - 1].row = info.row;
            return 0;
        }
    }
    if (op.op_pos < 0 || size_t(op.op_pos) >= m_f.blockVars.size())
        return Fatal(CY_E_INTERNAL);
    return PushRef(&m_f.blockVars[size_t(op.op_pos)], E_VARIABLE | E_RESOLVED);
}

int32_t Machine::PushSelf(const Cy_ExprOp& op)
{
    if (const int32_t c = SettleTop())
        return c;
    Cy_Variant value;
    switch (op.code) {
    case CYEXPR_OP_THIS:
        if (!m_this)
            return Fatal(CY_E_SCRIPT_THIS_INVALID);
        // An object nobody counts lives on its user's stack: a value would
        // count it and then delete it. The entry keeps it as its holder
        // only, which is all member access needs.
        if (m_thisValue.GetTag() == CY_VT_OBJECT || m_thisValue.GetTag() == CY_VT_ARRAY || m_this->GetRefCount() > 0) {
            // Counted, it stays counted for the whole run (the run holds
            // it): its value is made once and copied for each use, and the
            // entry names it as its holder without counting it again.
            if (m_thisValue.GetTag() != CY_VT_OBJECT && m_thisValue.GetTag() != CY_VT_ARRAY)
                m_thisValue.SetObjectValue(m_this, 0);
            if (m_f.top >= int(m_f.values.size()))
                if (const int32_t code = Grow())
                    return code;
            // The entry above the top is clean.
            m_f.values[m_f.top].SetValue(m_thisValue);
            Info& info = m_f.infos[m_f.top];
            info.flags = E_RESOLVED | E_THIS;
            info.holder.ResetHeldElsewhere(m_this);
            ++m_f.top;
            return 0;
        }
        return Push(std::move(value), E_RESOLVED | E_THIS, m_this);
    case CYEXPR_OP_SUPER: {
        Cy_Object* super = m_this ? m_this->GetSuperObject() : nullptr;
        if (!super)
            return Fatal(CY_E_SCRIPT_NO_SUPER);
        // Inside a constructor `super` is the base class's constructor,
        // run on the base instance.
        Cy_XString className;
        if (dynamic_cast<Cy_UserInstanceObject*>(m_this) && m_function && m_this->ConvToString(className) &&
            m_function->GetFunctionName() == className) {
            auto* base = dynamic_cast<Cy_UserInstanceObject*>(super);
            if (!base)
                return Fatal(CY_E_SCRIPT_NO_SUPER);
            auto* baseClass = dynamic_cast<Cy_UserClassObject*>(base->GetClassObjectBase());
            Cy_Object* ctor = baseClass ? baseClass->GetUserObject(Cy_UserClassObject::kConstructorSlot) : nullptr;
            if (!ctor)
                return Fatal(CY_E_SCRIPT_NO_CONSTRUCTOR);
            value.SetObjectValue(ctor, 0);
            return Push(value, E_RESOLVED | E_THIS, base);
        }
        value.SetObjectValue(super, 0);
        return Push(value, E_RESOLVED | E_THIS, super);
    }
    default:  // CYEXPR_OP_ARGUMENTS
        if (m_f.evalFlag) {
            // Eval text reads the arguments of the call it runs in (made now
            // if that call left them for later); the eval's own frame has
            // none.
            Frame* const call = CallOfEval(m_f);
            Cy_JArgumentsObject* const arguments =
                call && m_function && call->argsFunction == m_function ? MakeFrameArguments(*call) : nullptr;
            if (arguments)
                value.SetObjectValue(arguments, 0);
            else
                value.SetNULL();
            return Push(value, E_VARIABLE | E_RESOLVED);
        }
        if (m_f.argsPending && m_function)
            MakeFrameArguments(m_f);
        if (m_f.arguments && m_function)
            value.SetObjectValue(m_f.arguments, 0);
        else
            value.SetNULL();
        return Push(value, E_VARIABLE | E_RESOLVED);
    }
}

// Whether the operation after i calls what i pushed at once, without
// arguments: a call that is neither kept pending for `new` nor the target of
// an assignment. Nothing runs between the two operations.
bool Machine::CallsAtOnce(int i) const
{
    const int count = m_ops.GetCount();
    if (i + 1 >= count)
        return false;
    const Cy_ExprOp& call = m_ops[i + 1];
    if (call.code != CYEXPR_OP_FUNCCALL || call.op_pos != 0)
        return false;
    if (call.op_idx & CYEXPR_IDX_DISCARD)
        return true;
    const uint16_t after = i + 2 < count ? m_ops[i + 2].code : 0;
    return after != CYEXPR_OP_NEW && after != CYEXPR_RV_SET_MARK;
}

// An inherited method about to be called at once (CallsAtOnce) keeps the
// function the prototype's member holds in its entry's row: the call would
// find that very member by name again, nothing having run in between. A
// member named "eval" keeps the call's own road.
bool InheritedCallee(uint32_t flags, bool callNext, const char* name)
{
    return callNext && flags == (E_VARIABLE | E_BYNAME | E_MARKED) && !IsEvalName(name);
}

// Fills a clean entry for a member found on the prototype, as the long way
// leaves it: named, not referenced (a store must make an own member), or
// the function itself for an accessor. A method kept for the call at once
// (InheritedCallee) names itself by a reference to the site's own text:
// nothing reads the entry before that call, which wants the name only for
// a report. The entry's bits; row is the callee's function or null.
uint32_t InheritedEntry(Cy_Variant& entry, Cy_Variable& member, const Cy_ExprOp& op, uint32_t bits, bool callNext,
                        void*& row)
{
    Cy_JFunctionObject* function = FunctionAtOnce(member.value);
    if (function) {
        const int32_t fk = function->GetFunctionKind();
        if (fk >= CY_JFUNC_GETTER && fk <= CY_JFUNC_ACCESSOR) {
            entry = member.value.Deref();
            row = nullptr;
            return E_PROPERTY | E_VARIABLE | bits;
        }
    }
    const uint32_t flags = E_VARIABLE | E_BYNAME | bits;
    const bool byText = function && op.op_val.GetTag() == CY_VT_STRING;
    row = byText && InheritedCallee(flags, callNext, op.op_val.GetBlockRaw()) ? function : nullptr;
    if (row)
        entry.SetReference(&op.op_val);
    else
        NameIntoEntry(entry, op);
    return flags;
}

// The own member of a plain `this` at the site's position, when it is named
// by the very text the site holds and its value tells its entry bits
// without a call (HeldVariableFlagsAtOnce, as OwnMemberFlags gives them):
// null otherwise.
[[gnu::always_inline]] inline Cy_Variable* ThisOwnMemberAtOnce(Cy_Object& self, const Cy_ExprOp& op, int32_t guess,
                                                               uint32_t& flags)
{
    const std::type_info* const type = &typeid(self);
    if (type != &typeid(Cy_JObjectObject) && type != &typeid(Cy_JArrayObject))
        return nullptr;
    const Cy_VariableArrayObject* const table = static_cast<Cy_JObjectObject&>(self).GetMembers().Get();
    Cy_Variable* const own = table ? table->GetPtrAtClosed(guess) : nullptr;
    return own && own->name.GetString() == op.op_val.GetBlockRaw() && HeldVariableFlagsAtOnce(own->value, flags)
               ? own
               : nullptr;
}

bool Machine::SettledWithRoom(int top) const
{
    return top < int(m_f.values.size()) && (top == 0 || (m_f.infos[top - 1].flags & (E_RESOLVED | E_MARKED)));
}

bool Machine::HoldsThis()
{
    return m_thisHold || m_thisValue.GetTag() == CY_VT_OBJECT || m_thisValue.GetTag() == CY_VT_ARRAY || TakeThisHold();
}

void Machine::EndThisEntry(uint32_t flags, void* row)
{
    // The record above the top is clean: it holds no holder to let go.
    Info& info = m_f.infos[m_f.top];
    info.flags = flags;
    new (&info.holder) Cy_ScriptHold();
    info.holder.ResetHeldElsewhere(m_this);
    info.row = row;
    ++m_f.top;
}

void Machine::PushOwnOnClean(Cy_Variable& own, uint32_t flags)
{
    // The entry above the top is clean: nothing in it is let go, so it is
    // made afresh.
    new (&m_f.values[m_f.top]) Cy_Variant();
    m_f.values[m_f.top].SetReference(&own.value);
    EndThisEntry(flags, nullptr);
}

// The prototype's member of a plain object at a site's inherited hint, as
// FindInheritedMember finds it, when the site's very text names it, the
// name's hash is kept and plain objects answer no native property; and
// when its value tells at once what InheritedEntry makes of it: no
// reference and no accessor, an object only of the plain object, array or
// function class (function: the script function it holds, else null).
// Null otherwise.
[[gnu::always_inline]] inline const Cy_Variable* InheritedAtOnce(const Cy_JObjectObject& object, const Cy_ExprOp& op,
                                                                 const char* text, int32_t hint,
                                                                 Cy_JFunctionObject*& function)
{
    const uint32_t hash = std::atomic_ref<uint32_t>(op.op_hash).load(std::memory_order_relaxed);
    const Cy_JObjectObject* const prototype = object.GetPrototype();
    const Cy_VariableArrayObject* const table = prototype ? prototype->GetMembers().Get() : nullptr;
    const Cy_Variable* const member = table ? table->GetPtrAtClosed(kHintInherited - hint) : nullptr;
    if (!member || hash == 0 || prototype == &object || !SameSiteName(member->name, text) ||
        !s_plainHasNoProperties.load(std::memory_order_relaxed) || MayHoldName(object, text, hash))
        return nullptr;
    function = nullptr;
    const Cy_Variant& value = member->value;
    if (value.GetTag() == CY_VT_BYREF)
        return nullptr;
    if (value.GetTag() == CY_VT_OBJECT && value.GetObjectRaw()) {
        Cy_Object* const held = value.GetObjectRaw();
        const std::type_info* const type = &typeid(*held);
        if (type == &typeid(Cy_JFunctionObject)) {
            function = static_cast<Cy_JFunctionObject*>(held);
            const int32_t kind = function->GetFunctionKind();
            if (kind >= CY_JFUNC_GETTER && kind <= CY_JFUNC_ACCESSOR)
                return nullptr;
        } else if (type != &typeid(Cy_JObjectObject) && type != &typeid(Cy_JArrayObject)) {
            return nullptr;
        }
    }
    return member;
}

// What InheritedEntry leaves in an entry already emptied for a member
// InheritedAtOnce found, with bits: the row, the callee's function for a
// method called at once (InheritedCallee), else null.
[[gnu::always_inline]] inline void* InheritedIntoEntry(Cy_Variant& entry, const Cy_ExprOp& op, const char* text,
                                                       Cy_JFunctionObject* function, uint32_t bits, bool callNext)
{
    if (function && InheritedCallee(E_VARIABLE | E_BYNAME | bits, callNext, text)) {
        entry.SetReference(&op.op_val);
        return function;
    }
    new (&entry) Cy_Variant(op.op_val);
    entry.SetVarAttrib(0);
    return nullptr;
}

int Machine::PushThisMember(const Cy_ExprOp& op, int32_t& code, bool callNext)
{
    // A site that last found an own member tries that first, one that last
    // found a method on the prototype and calls it at once that.
    if (m_this) {
        const int32_t hint = std::atomic_ref<int32_t>(op.op_hint).load(std::memory_order_relaxed);
        if (hint >= 0)
            return PushThisOwnMember(op, code, callNext);
        if (InheritedHint(hint))
            return PushThisInherited(op, code, callNext);
        if (!callNext && hint == kHintNotOwn)
            return PushThisMissing(op, code, callNext);
    }
    return PushThisMemberGeneral(op, code, callNext);
}

[[gnu::flatten]] int Machine::PushThisMissing(const Cy_ExprOp& op, int32_t& code, bool callNext)
{
    // A member the site found nowhere last time and that a plain `this`'s
    // chain still misses (a constructor filling a fresh object), told at
    // once (MissingOnPlainChainAtOnce): the entry a store makes it from, as
    // PushMemberOf makes it.
    Cy_Object* const self = m_this;
    const int top = m_f.top;
    const uint32_t hash = std::atomic_ref<uint32_t>(op.op_hash).load(std::memory_order_relaxed);
    const char* const text = op.op_val.GetTag() == CY_VT_STRING ? op.op_val.GetBlockRaw() : nullptr;
    if (text && hash != 0 && SettledWithRoom(top) && &typeid(*self) == &typeid(Cy_JObjectObject) &&
        MissingOnPlainChainAtOnce(*static_cast<const Cy_JObjectObject*>(self), text, hash) && HoldsThis()) {
        code = 0;
        Cy_JObjectObject& plain = *static_cast<Cy_JObjectObject*>(self);
        if (const int done = StoresMissingAtOnce(plain, text, hash, m_ops.IndexOf(op)))
            return done;
        // The entry names the member by a reference to the site's own name
        // text, never settled, so nothing stores through it.
        new (&m_f.values[top]) Cy_Variant();
        m_f.values[top].SetReference(&op.op_val);
        EndThisEntry(E_MISSING | E_VARIABLE | CalleeMark(op), MissingSiteRow(op));
        return 1;
    }
    return PushThisMemberGeneral(op, code, callNext);
}

int Machine::StoresMissingAtOnce(Cy_JObjectObject& self, const char* text, uint32_t hash, int at)
{
    // The member's entry would be marked as the store's target, then the
    // variable's reference pushed (a settled entry above a marked one), and
    // the store would copy what that reference names (or its literal) and
    // add the member by the site's name text and hash.
    const int count = m_ops.GetCount();
    int k = at + 1;
    if (k < count && m_ops[k].code == CYEXPR_RV_SET_MARK)
        ++k;
    if (k >= count)
        return 0;
    const Cy_Variant* source = nullptr;
    if (m_ops[k].code == CYEXPR_OP_LOCALVAR) {
        Cy_VariableArrayObject* const table = m_locals && m_f.withs.empty() ? m_locals->Get() : nullptr;
        Cy_Variable* const variable = table && k + 1 < count ? LocalIn(*table, m_ops[k].op_pos) : nullptr;
        if (!variable || (variable->value.GetVarAttrib() & 0x04) || (m_ops[++k].op_idx & CYEXPR_IDX_IMMEDIATE))
            return 0;
        source = &variable->value;
    } else if (m_ops[k].op_idx & CYEXPR_IDX_IMMEDIATE) {
        source = &m_ops[k].op_val.Deref();
    } else {
        return 0;
    }
    const Cy_ExprOp& store = m_ops[k];
    const int steps = k - at;
    if (store.code != CYEXPR_OP_SET || !(store.op_idx & CYEXPR_IDX_DISCARD) ||
        (m_thread.budgeted && m_thread.stepBudget <= steps))
        return 0;
    if (self.AddCopyHashed(text, hash, *source) != CY_OK)
        return 0;
    if (m_thread.budgeted)
        m_thread.stepBudget -= steps;
    return steps + 1;
}

[[gnu::flatten]] int Machine::PushThisInherited(const Cy_ExprOp& op, int32_t& code, bool callNext)
{
    // A member of a plain `this`'s prototype where the site last found it
    // (InheritedAtOnce), with a settled stack and room above the top: the
    // entry InheritedEntry makes, made here with no call.
    Cy_Object* const self = m_this;
    const int top = m_f.top;
    const int32_t hint = std::atomic_ref<int32_t>(op.op_hint).load(std::memory_order_relaxed);
    const char* const text = op.op_val.GetTag() == CY_VT_STRING ? op.op_val.GetBlockRaw() : nullptr;
    Cy_JFunctionObject* function = nullptr;
    if (text && SettledWithRoom(top) && &typeid(*self) == &typeid(Cy_JObjectObject) &&
        InheritedAtOnce(*static_cast<const Cy_JObjectObject*>(self), op, text, hint, function) && HoldsThis()) {
        const uint32_t mark = CalleeMark(op);
        void* const row = InheritedIntoEntry(m_f.values[top], op, text, function, mark, callNext);
        EndThisEntry(E_VARIABLE | E_BYNAME | mark, row);
        code = 0;
        return 1;
    }
    return PushThisMemberGeneral(op, code, callNext);
}

[[gnu::flatten]] int Machine::PushThisOwnMember(const Cy_ExprOp& op, int32_t& code, bool callNext)
{
    // The usual read, made here with no call: a settled stack with room
    // above the top and an own member of a plain `this` where the site last
    // found it (ThisOwnMemberAtOnce). The entry is the one PushMemberOf
    // makes; anything else takes the whole road.
    Cy_Object* const self = m_this;
    const int top = m_f.top;
    const int32_t guess = std::atomic_ref<int32_t>(op.op_hint).load(std::memory_order_relaxed);
    uint32_t flags = 0;
    Cy_Variable* own = nullptr;
    if (guess >= 0 && op.op_val.GetTag() == CY_VT_STRING && SettledWithRoom(top))
        own = ThisOwnMemberAtOnce(*self, op, guess, flags);
    if (!own)
        return PushThisMemberGeneral(op, code, callNext);
    code = 0;
    flags |= CalleeMark(op);
    // The first member read of a run that made no value of `this` takes
    // the run's hold on it first.
    if (!m_thisHold && m_thisValue.GetTag() != CY_VT_OBJECT && m_thisValue.GetTag() != CY_VT_ARRAY)
        return PushThisOwnFirst(*own, flags);
    PushOwnOnClean(*own, flags);
    return 1;
}

int Machine::PushThisOwnFirst(Cy_Variable& own, uint32_t flags)
{
    if (!TakeThisHold())
        return 0;
    PushOwnOnClean(own, flags);
    return 1;
}

int Machine::PushThisMemberGeneral(const Cy_ExprOp& op, int32_t& code, bool callNext)
{
    if (!m_this || op.op_val.GetTag() != CY_VT_STRING)
        return 0;
    Cy_JObjectObject* plain = PlainScriptObject(m_this);
    const char* const text = op.op_val.GetBlockRaw();
    if (!plain || !text)
        return 0;
    code = SettleTop();
    if (code != 0)
        return 1;
    // The run holds `this` from its first use to the end of the run, so the
    // entry names it as its holder without a count, as PushSelf's entry
    // does. A member read needs only the count, not a value.
    if (!m_thisHold && m_thisValue.GetTag() != CY_VT_OBJECT && m_thisValue.GetTag() != CY_VT_ARRAY && !TakeThisHold())
        return 0;
    return PushMemberOf(*plain, nullptr, op, text, callNext, code);
}

bool Machine::TakeThisHold()
{
    if (m_this->GetRefCount() <= 0)
        return false;
    m_thisHold = m_this;
    return true;
}

bool Machine::PushMemberOf(Cy_JObjectObject& plain, Cy_Object* counted, const Cy_ExprOp& op, const char* text,
                           bool callNext, int32_t& code)
{
    std::atomic_ref<int32_t> hint(op.op_hint);
    const int32_t guess = hint.load(std::memory_order_relaxed);
    if (guess <= kHintArrayLengthOperand)
        return ReadsArrayLength(plain, op, text) && PushArrayLength(plain, counted, op, guess, code);
    Cy_Variable* own = guess >= 0 ? FindOwnMember(plain, text, guess, hint) : nullptr;
    Cy_Variable* inherited =
        !own && InheritedHint(guess)
            ? FindInheritedMember(plain, text, kHintInherited - guess, NameHashOf(op, text))
            : nullptr;
    // A member the site found nowhere last time and that is still missing
    // (a constructor filling a fresh object): the entry a store makes it
    // from, as the long road leaves it.
    const bool missing = !own && !inherited && guess == kHintNotOwn && !callNext &&
                         MissingOnPlainChain(plain, text, NameHashOf(op, text));
    if (!own && !inherited && !missing)
        return false;
    if (m_f.top >= int(m_f.values.size()) && (code = Grow()) != 0)
        return true;
    const uint32_t mark = CalleeMark(op);
    // The entry above the top is clean.
    Cy_Variant& entry = m_f.values[m_f.top];
    Info& info = m_f.infos[m_f.top];
    if (own) {
        entry.SetReference(&own->value);
        info.flags = OwnMemberFlags(own->value) | mark;
    } else if (missing) {
        // The entry names the member by a reference to the site's own name
        // text: no share of the text is taken, nor given back when the
        // entry goes. The entry is never settled, so nothing stores through
        // the reference.
        entry.SetReference(&op.op_val);
        info.flags = E_MISSING | E_VARIABLE | mark;
        info.row = MissingSiteRow(op);
    } else {
        info.flags = InheritedEntry(entry, *inherited, op, mark, callNext, info.row);
    }
    if (counted)
        info.holder = counted;
    else
        info.holder.ResetHeldElsewhere(&plain);
    if (own)
        info.row = nullptr;
    ++m_f.top;
    return true;
}

bool Machine::PushArrayLength(Cy_JObjectObject& array, Cy_Object* counted, const Cy_ExprOp& op, int32_t hint,
                              int32_t& code)
{
    const int32_t length = static_cast<Cy_JArrayObject&>(array).GetLength();
    if (hint == kHintArrayLengthOperand) {
        code = PushScalar(Cy_Variant(length));
        return true;
    }
    if (m_f.top >= int(m_f.values.size()) && (code = Grow()) != 0)
        return true;
    // The entry above the top is clean.
    NameIntoEntry(m_f.values[m_f.top], op);
    Info& info = m_f.infos[m_f.top];
    info.flags = E_PROPERTY | CalleeMark(op);
    if (counted)
        info.holder = counted;
    else
        info.holder.ResetHeldElsewhere(&array);
    info.row = &NativeLengthRow(array)->info;
    ++m_f.top;
    return true;
}

bool Machine::PushLocalMember(const Cy_Variant& variable, const Cy_ExprOp& op, int32_t& code, bool callNext)
{
    if (variable.GetTag() != CY_VT_OBJECT || op.op_val.GetTag() != CY_VT_STRING)
        return false;
    Cy_Object* object = variable.GetObjectRaw();
    Cy_JObjectObject* plain = object ? PlainScriptObject(object) : nullptr;
    const char* const text = op.op_val.GetBlockRaw();
    if (!plain || !text)
        return false;
    // The entry counts the object, as PushMember's does: the variable may
    // be given another value while the entry is still in use.
    return PushMemberOf(*plain, object, op, text, callNext, code);
}

inline Cy_Variable* Machine::ElementAtOnce(const Cy_Variant& base, const Cy_Variant& index, const Cy_ExprOp& op)
{
    if (base.GetTag() != CY_VT_OBJECT || index.GetTag() != CY_VT_INT32)
        return nullptr;
    Cy_Object* object = base.GetObjectRaw();
    Cy_JObjectObject* plain = object ? PlainScriptObject(object) : nullptr;
    if (!plain)
        return nullptr;
    // An array's dense elements are told by their slot alone.
    if (plain->HasElements())
        return static_cast<Cy_JArrayObject*>(plain)->DenseElement(index.GetInt32Raw());
    if (std::atomic_ref<int32_t>(op.op_hint).load(std::memory_order_relaxed) == kHintNotOwn)
        return nullptr;
    return ElementIn(*plain, plain->GetMembers().Get(), index.GetInt32Raw());
}

// ElementAtOnce's own checks written out again rather than shared: the
// roads that inline ElementAtOnce are sized to what it inlines.
inline Cy_Variable* Machine::ElementAtIndex(const Cy_Variant& base, int32_t k, const Cy_ExprOp& op)
{
    if (base.GetTag() != CY_VT_OBJECT)
        return nullptr;
    Cy_Object* object = base.GetObjectRaw();
    Cy_JObjectObject* plain = object ? PlainScriptObject(object) : nullptr;
    if (!plain)
        return nullptr;
    if (plain->HasElements())
        return static_cast<Cy_JArrayObject*>(plain)->DenseElement(k);
    if (std::atomic_ref<int32_t>(op.op_hint).load(std::memory_order_relaxed) == kHintNotOwn)
        return nullptr;
    return ElementIn(*plain, plain->GetMembers().Get(), k);
}

inline Cy_Variable* Machine::ElementIn(Cy_JObjectObject& plain, Cy_VariableArrayObject* table, int32_t k)
{
    // An array filled in order holds element k in slot k, named by the
    // thread's own text for k: found by the text's address.
    // A name of another text (an array past the table's indexes, or one
    // filled on another thread) is told by its digits.
    if (Cy_Variable* member = table ? table->GetPtrAtClosed(k) : nullptr) {
        const std::vector<Cy_XString>& names = m_thread.indexNames;
        const char* own = member->name.GetString();
        if (size_t(k) < names.size() && own == names[size_t(k)].GetString() && own[0] != 0)
            return member;
        return CyIsIndexText(own, k) ? member : nullptr;
    }
    return ElementBySearch(plain, k);
}

Cy_Variable* Machine::ElementBySearch(Cy_JObjectObject& plain, int32_t index)
{
    Cy_Variable* member = plain.GetMembers().GetAt(index);
    return member && CyIsIndexText(member->name.GetString(), index) ? member : nullptr;
}

int32_t Machine::PushElementAtOnce(const Cy_Variant& base, const Cy_Variant& index, const Cy_ExprOp& op,
                                   bool operand)
{
    Cy_Variable* member = ElementAtOnce(base, index, op);
    if (!member)
        return -1;
    return PushElementEntry(base.GetObjectRaw(), member, operand);
}

int32_t Machine::PushElementEntry(Cy_Object* holder, Cy_Variable* member, bool taken)
{
    if (taken && IsNumberTag(member->value))
        return PushScalar(member->value);
    if (m_f.top >= int(m_f.values.size()))
        if (const int32_t code = Grow())
            return code;
    // The entry above the top is clean; it holds the object as the
    // element's entry of PushIndex does.
    m_f.values[m_f.top].SetReference(&member->value);
    Info& info = m_f.infos[m_f.top];
    info.flags = OwnMemberFlags(member->value);
    info.holder = holder;
    ++m_f.top;
    return 0;
}

bool Machine::StepIndexElementAtOnce(const Cy_Variant& base, Cy_VariableArrayObject& locals, int& i, int32_t& code)
{
    if (m_thread.budgeted && m_thread.stepBudget <= 2)
        return false;
    Cy_Variable* const counter = LocalIn(locals, m_ops[i + 1].op_pos);
    WholeStep step;
    if (!counter || !WholeStepOf(counter->value, m_ops[i + 2].code, step))
        return false;
    Cy_Variable* const element = step.result >= 0 ? ElementAtIndex(base, step.result, m_ops[i + 3]) : nullptr;
    if (!element)
        return false;
    counter->value.SetInt32Raw(step.stepped);
    code = PushElementEntry(base.GetObjectRaw(), element, ValueTakenByNext(i + 3));
    if (m_thread.budgeted)
        m_thread.stepBudget -= 3;
    i += 3;
    return true;
}

// An index operation whose base and index are both settled, the base a
// plain array or object and the index a whole number at or above 0 whose
// element sits at that position (an array filled in order): the base's
// entry becomes the reference to the element, as PushIndex leaves it, with
// no copy of the index and no search by name. False, with nothing changed,
// when any of that does not hold.
bool Machine::ElementInPlace(const Cy_ExprOp& op, bool operand)
{
    const bool literal = (op.op_idx & CYEXPR_IDX_LITERAL_INDEX) != 0;
    const int basePos = literal ? m_f.top - 1 : m_f.top - 2;
    if (basePos < 0 || !Resolved(basePos) || (!literal && !Resolved(basePos + 1)))
        return false;
    const Cy_Variant& base = m_f.values[basePos].Deref();
    const Cy_Variant& index = literal ? op.op_val : m_f.values[basePos + 1].Deref();
    Cy_Variable* member = ElementAtOnce(base, index, op);
    if (!member)
        member = MemberByTextAtOnce(base, index, op);
    if (!member)
        return false;
    BaseBecomesElement(basePos, member, operand);
    return true;
}

bool Machine::IndexAtOnce(const Cy_ExprOp& op, int& i)
{
    return op.op_pos <= 1 && !(op.op_idx & CYEXPR_IDX_DELETE) && ElementInPlace(op, ValueTakenByNext(i));
}

bool Machine::ValueTakenByNext(int i) const
{
    if (i + 1 >= m_ops.GetCount())
        return false;
    const Cy_ExprOp& next = m_ops[i + 1];
    switch (kFastKinds.kinds[next.code]) {
    case K_BINARY: return true;
    case K_ASSIGN: return !(next.op_idx & CYEXPR_IDX_IMMEDIATE);
    default: return next.code == CYEXPR_RV_VAR || IsPlainIndexOp(next);
    }
}

void Machine::BaseBecomesElement(int basePos, Cy_Variable* member, bool operand)
{
    if (operand && IsNumberTag(member->value)) {
        Cy_Variant number;
        number.SetPlainWord(member->value);
        PopTo(basePos + 1);
        StoreValueInline(basePos, std::move(number));
        return;
    }
    const uint32_t flags = OwnMemberFlags(member->value) | ConstOfBase(m_f.infos[basePos].flags);
    Cy_ScriptHold held(m_f.values[basePos].Deref().GetObjectRaw());
    PopTo(basePos + 1);
    EntryBecomesMember(basePos, member, flags, held);
}

Cy_Variable* Machine::MemberByTextAtOnce(const Cy_Variant& base, const Cy_Variant& index, const Cy_ExprOp& op)
{
    const char* const text = index.GetTag() == CY_VT_STRING ? index.GetBlockRaw() : nullptr;
    if (!text || base.GetTag() != CY_VT_OBJECT)
        return nullptr;
    Cy_Object* object = base.GetObjectRaw();
    Cy_JObjectObject* plain = object ? PlainScriptObject(object) : nullptr;
    if (plain && plain->HasElements())
        if (Cy_Variable* element = static_cast<Cy_JArrayObject*>(plain)->DenseElementNamed(text))
            return element;
    std::atomic_ref<int32_t> hint(op.op_hint);
    const int32_t guess = hint.load(std::memory_order_relaxed);
    if (!plain || guess == kHintNotOwn)
        return nullptr;
    return FindOwnMember(*plain, text, guess, hint);
}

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
    if (StepWholeCounter(variable, code, r))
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
        return PushMemberGeneral(op, mark, callNext, at);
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

namespace {

// TextPrototypeMember past the site's hint: the member found by name, which
// the hint then follows.
[[gnu::noinline]] const Cy_Variable* TextPrototypeMemberFound(const Cy_VariableArrayObject& table, const Cy_ExprOp& op,
                                                              const char* name)
{
    const int index = table.IndexOf(name);
    if (index < 0)
        return nullptr;
    std::atomic_ref<int32_t>(op.op_hint).store(kHintInherited - index, std::memory_order_relaxed);
    return table.GetPtrAt(index);
}

// The member of a text's prototype a site names, tried first at the
// position the site's hint keeps (an inherited hint: the prototype stands
// where a plain object's would), which then follows what was found.
[[gnu::always_inline]] inline const Cy_Variable* TextPrototypeMember(const Cy_JObjectObject& prototype,
                                                                     const Cy_ExprOp& op, const char* name)
{
    const Cy_VariableArrayObject* const table = prototype.GetMembers().Get();
    if (!table)
        return nullptr;
    const int32_t guess = std::atomic_ref<int32_t>(op.op_hint).load(std::memory_order_relaxed);
    if (InheritedHint(guess))
        if (const Cy_Variable* member = table->GetPtrAtClosed(kHintInherited - guess);
            member && SameSiteName(member->name, name))
            return member;
    return TextPrototypeMemberFound(*table, op, name);
}

// The function a member holds, when it is a plain function (no accessor),
// else null.
const Cy_JFunctionObject* PlainFunctionIn(const Cy_Variable& member)
{
    const Cy_Variant& value = member.value;
    Cy_Object* const object = value.GetTag() == CY_VT_OBJECT ? value.GetObjectRaw() : nullptr;
    if (!object || &typeid(*object) != &typeid(Cy_JFunctionObject))
        return nullptr;
    const auto* function = static_cast<const Cy_JFunctionObject*>(object);
    const int32_t kind = function->GetFunctionKind();
    return kind >= CY_JFUNC_GETTER && kind <= CY_JFUNC_ACCESSOR ? nullptr : function;
}

}  // namespace

bool Machine::ValueReadNext(int at) const
{
    if (at < 0 || at + 1 >= m_ops.GetCount())
        return false;
    const Cy_ExprOp& next = m_ops[at + 1];
    switch (kFastKinds.kinds[next.code]) {
    case K_BINARY:
    case K_BRANCH: return true;
    // An assignment's literal right operand leaves its target on top.
    case K_ASSIGN: return !(next.op_idx & CYEXPR_IDX_IMMEDIATE);
    // A call without arguments has its callee on top.
    case K_CALL: return next.op_pos > 0;
    default: return false;
    }
}

int32_t Machine::PushTextMember(const Cy_ExprOp& op, uint32_t mark, bool callNext, int at)
{
    // A wrapper made for the access would have no own member, and the only
    // native property of its class is `length`: every other name is found
    // on the prototype the wrapper would be linked to, first among its own
    // members, when the native String constructor makes the wrappers.
    const int pos = m_f.top - 1;
    Info& base = m_f.infos[pos];
    const char* const name = op.op_val.GetBlockRaw();
    if ((base.flags & E_THIS) || mark != E_MARKED || IsLengthName(name))
        return PushMemberGeneral(op, mark, callNext, at);
    Cy_Object* const global = LanguageGlobalOf(m_owner);
    Cy_JObjectObject* const prototype = global && &typeid(*global) == &typeid(Cy_JGlobalObject)
                                            ? static_cast<Cy_JGlobalObject*>(global)->TextPrototype()
                                            : nullptr;
    const Cy_Variable* const member = prototype ? TextPrototypeMember(*prototype, op, name) : nullptr;
    if (!member || !PlainFunctionIn(*member))
        return PushMemberGeneral(op, mark, callNext, at);
    // The entry keeps the text itself (a variable it refers to may change
    // before the call) and holds the prototype.
    Cy_Variant text;
    text.SetValue(m_f.values[pos]);
    text.SetVarAttrib(0);
    m_f.values[pos] = std::move(text);
    base.holder = prototype;
    base.flags = E_TEXTMEMBER | ConstOfBase(base.flags) | mark;
    base.row = const_cast<Cy_ExprOp*>(&op);
    DropPending(base.pending);
    return 0;
}

bool Machine::TextMemberOnWrapper(Cy_Variant& entry, Info& info)
{
    const Cy_ExprOp& op = *static_cast<const Cy_ExprOp*>(info.row);
    Cy_ObjectPtrT<Cy_JStringObject> box(new Cy_JStringObject);
    if (!box)
        return false;
    box->SetText(entry.GetStringRaw());
    box->SetPrototype(static_cast<Cy_JObjectObject*>(info.holder.Get()));
    NameIntoEntry(entry, op);
    info.flags = E_VARIABLE | E_BYNAME | (info.flags & (E_CONST | E_MARKED));
    info.holder = box.Get();
    info.row = nullptr;
    return true;
}

bool Machine::CallOnText(CallParts call, Cy_Variant& out, Cy_XString& failName, int32_t& code)
{
    Cy_Variant& callee = call.values[0];
    Info& info = call.infos[0];
    const Cy_ExprOp& op = *static_cast<const Cy_ExprOp*>(info.row);
    const auto& prototype = *static_cast<const Cy_JObjectObject*>(info.holder.Get());
    // The member is asked for when the call starts, as the wrapper's road
    // asks by name: the arguments may have changed it.
    const Cy_Variable* const member = TextPrototypeMember(prototype, op, op.op_val.GetBlockRaw());
    const Cy_JFunctionObject* const function = member ? PlainFunctionIn(*member) : nullptr;
    const Cy_JStringObject::TextMethod road = function && function->GetFunctionKind() == CY_JFUNC_NATIVE_METHOD
                                                  ? Cy_JStringObject::TextMethodOf(function->GetNativeMethod())
                                                  : nullptr;
    if (road) {
        const int n = call.count - 1;
        code = road(callee.GetStringRaw(), n > 0 ? &call.values[1] : nullptr, n, out);
        if (code != 0)
            failName = op.op_val.ToString();
        return true;
    }
    if (!TextMemberOnWrapper(callee, info)) {
        failName = op.op_val.ToString();
        code = CY_E_INTERNAL;
        return true;
    }
    return false;
}

int32_t Machine::PushMemberGeneral(const Cy_ExprOp& op, uint32_t mark, bool callNext, int at)
{
    // The name's bytes where the code holds them: the roads that find the
    // member where the site last found it take no share of the text.
    Cy_XString madeName;
    const char* text = op.op_val.GetTag() == CY_VT_STRING ? op.op_val.GetBlockRaw() : nullptr;
    if (!text) {
        madeName = NameOf(op);
        text = madeName.GetString();
    }
    if (m_f.top < 1)
        return Fatal(CY_E_INTERNAL);
    const int pos = m_f.top - 1;
    Info& base = m_f.infos[pos];
    if (!(base.flags & E_RESOLVED)) {
        if (base.flags & E_MARKED) {
            // The base was deferred (a callee): evaluate it now.
        }
        if (const int32_t code = EvalAt(pos))
            return code;
    }
    Cy_Variant boxed;
    Cy_Object* object = nullptr;
    if ((base.flags & E_THIS) && m_f.values[pos].IsEmpty()) {
        object = base.holder.Get();
    } else if (const Cy_Variant& direct = m_f.values[pos].Deref();
               direct.GetTag() == CY_VT_OBJECT || direct.GetTag() == CY_VT_ARRAY) {
        // An object needs no wrapper and no copy: the entry keeps it alive
        // until the hold below counts it.
        object = direct.GetObjectRaw();
    } else {
        CyScriptBoxValue(m_owner, m_f.values[pos], boxed);
        const Cy_Variant& b = boxed.Deref();
        if (b.GetTag() == CY_VT_OBJECT || b.GetTag() == CY_VT_ARRAY)
            object = b.GetObjectRaw();
    }
    if (!object) {
        m_failName = Cy_Variant(NameOf(op));
        m_hasFailName = true;
        return CY_E_SCRIPT_OBJECT_EXPECTED;
    }
    // A base that already counts this object (`this.x`) keeps its hold; the
    // entry takes it over instead of a second count on the object.
    const bool baseHolds = base.holder.Get() == object && base.holder.IsCounted();
    Cy_ScriptHold held(baseHolds ? nullptr : object);
    Cy_Object* caller = (base.flags & E_THIS) ? object : m_owner;
    const uint32_t constBit = ConstOfBase(base.flags);
    Cy_JObjectObject* plain = PlainScriptObject(object);
    std::atomic_ref<int32_t> hint(op.op_hint);
    const int32_t guess = plain ? hint.load(std::memory_order_relaxed) : kHintNotOwn;
    if (guess <= kHintArrayLengthOperand && ReadsArrayLength(*plain, op, text)) {
        // As PushArrayLength leaves it, in the base's entry.
        const int32_t length = static_cast<Cy_JArrayObject*>(plain)->GetLength();
        if (guess == kHintArrayLengthOperand) {
            StoreValueAt(pos, Cy_Variant(length));
            return 0;
        }
        NameIntoEntry(m_f.values[pos], op);
        base.flags = E_PROPERTY | constBit | mark;
        if (!baseHolds)
            base.holder = std::move(held);
        base.row = &NativeLengthRow(*plain)->info;
        DropPending(base.pending);
        return 0;
    }
    if (guess >= 0) {
        if (Cy_Variable* member = FindOwnMember(*plain, text, guess, hint)) {
            Cy_Variant& entry = m_f.values[pos];
            EmptyEntry(entry);
            entry.SetReference(&member->value);
            base.flags = OwnMemberFlags(member->value) | constBit | mark;
            if (!baseHolds)
                base.holder = std::move(held);
            base.row = nullptr;
            DropPending(base.pending);
            return 0;
        }
    } else if (InheritedHint(guess)) {
        // An inherited member is named, not referenced, as the long way
        // leaves it: a store must make an own member.
        if (Cy_Variable* member = FindInheritedMember(*plain, text, kHintInherited - guess, NameHashOf(op, text))) {
            // The base's entry becomes the member's; the object stays held
            // (by held or by the base's own holder) while it changes.
            Cy_Variant& entry = m_f.values[pos];
            EmptyEntry(entry);
            base.flags = InheritedEntry(entry, *member, op, constBit | mark, callNext, base.row);
            if (!baseHolds)
                base.holder = std::move(held);
            DropPending(base.pending);
            return 0;
        }
    }
    if (guess == kHintNotOwn && plain && MissingOnPlainChain(*plain, text, NameHashOf(op, text))) {
        // Still missing where the site found nothing last time: what the
        // long road below leaves, without its walk.
        NameIntoEntry(m_f.values[pos], op);
        base.flags = E_MISSING | E_VARIABLE | constBit | mark;
        if (!baseHolds)
            base.holder = std::move(held);
        base.row = MissingSiteRow(op);
        DropPending(base.pending);
        return 0;
    }
    const Cy_XString name = NameOf(op);
    Cy_Variant value;
    Info info;
    int kind;
    bool lengthRead = false;
    if (_MAP_OBJPROP_INFO* row = plain && guess == kHintNotOwn ? ArrayLengthRow(*plain, text) : nullptr) {
        // What the general lookup answers for the native property.
        lengthRead = true;
        kind = CY_MAP_PROPERTY;
        value = Cy_Variant(name);
        info.holder = object;
        info.row = &row->info;
        info.flags = E_PROPERTY;
    } else {
        kind = Lookup(caller, object, false, name, value, info);
    }
    if (plain)
        RememberLookup(*plain, name, kind, hint);
    if (lengthRead) {
        const bool operand = at >= 0 && at + 1 < m_ops.GetCount() && kFastKinds.kinds[m_ops[at + 1].code] == K_BINARY;
        hint.store(operand ? kHintArrayLengthOperand : kHintArrayLength, std::memory_order_relaxed);
    }
    if (kind == CY_NO_VARIABLE) {
        m_failName = Cy_Variant(name);
        m_hasFailName = true;
        return CY_E_SCRIPT_NOT_ACCESSIBLE;
    }
    if (kind <= 0 || kind == 20) {
        value = Cy_Variant(name);
        info.flags = E_MISSING | E_VARIABLE;
        info.row = nullptr;
    }
    m_f.values[pos] = std::move(value);
    base.flags = info.flags | constBit | mark;
    // The lookup's own hold on the object moves into the entry.
    if (info.holder.Get() == object)
        base.holder = std::move(info.holder);
    else if (!baseHolds)
        base.holder = std::move(held);
    base.row = info.row;
    DropPending(base.pending);
    return 0;
}

int32_t Machine::PushIndex(const Cy_ExprOp& op)
{
    Cy_Variant index;
    const bool literal = (op.op_idx & CYEXPR_IDX_LITERAL_INDEX) != 0;
    const bool deleting = (op.op_idx & CYEXPR_IDX_DELETE) != 0;
    if (deleting && (op.op_idx & CYEXPR_IDX_DELETE_NAME)) {
        // `delete name`: a marked entry holding the object and the name.
        const Cy_XString name = op.op_val.ToString();
        Cy_Variant value;
        Info info;
        Cy_Object* holder = m_this ? m_this : m_owner;
        if (FindInWiths(name, 0, value, info))
            holder = info.holder;
        if (const int32_t code = SettleTop())
            return code;
        return Push(Cy_Variant(name), E_MARKED | 0x1, holder);
    }
    if (!deleting && op.op_pos <= 1 && ElementInPlace(op))
        return 0;
    int basePos;
    if (literal) {
        index.SetValue(op.op_val);
        basePos = m_f.top - 1;
    } else {
        if (m_f.top < 2)
            return Fatal(CY_E_INTERNAL);
        if (const int32_t code = EvalTop())
            return code;
        index.SetValue(m_f.values[m_f.top - 1]);
        basePos = m_f.top - 2;
        if (op.op_pos > 1) {
            // Several indexes only serve native collections; the first is
            // the one script objects use.
            basePos = m_f.top - 1 - op.op_pos;
            if (basePos < 0)
                return Fatal(CY_E_INTERNAL);
            index.SetValue(m_f.values[basePos + 1]);
        }
    }
    if (basePos < 0)
        return Fatal(CY_E_INTERNAL);
    if (!Resolved(basePos))
        if (const int32_t code = EvalAt(basePos))
            return code;
    // Read in place: nothing is pushed before the hold below counts the
    // object, and the entry is popped only after that.
    const Cy_Variant& base = m_f.values[basePos];
    const uint32_t constBit = ConstOfBase(m_f.infos[basePos].flags);
    const Cy_Variant& b = base.Deref();
    const int first = basePos;
    if (b.GetTag() == CY_VT_ARRAY) {
        Cy_VariantArrayObject* array = b.GetArrayRaw();
        const int k = index.ToInt32();
        Cy_Variant element;
        if (array && k >= 0 && k < array->GetCount()) {
            if (m_f.values[basePos].GetTag() == CY_VT_BYREF)
                element.SetReference(array->GetPtrAt(k));
            else
                element.SetValue(array->GetAt(k));
        }
        PopTo(first);
        return Push(element, E_VARIABLE | E_RESOLVED | constBit);
    }
    Cy_Variant boxed;
    Cy_Object* object = ObjectOf(b);
    if (!object) {
        if (op.op_pos < 2)
            CyScriptBoxValue(m_owner, base, boxed);
        else
            boxed.SetValue(base);
        object = ObjectOf(boxed);
    }
    if (!object && (m_f.infos[basePos].flags & E_THIS))
        object = m_f.infos[basePos].holder.Get();
    if (!object) {
        m_failName = Cy_Variant(index.ToString());
        m_hasFailName = true;
        return CY_E_SCRIPT_OBJECT_EXPECTED;
    }
    Cy_ScriptHold held(object);
    Cy_JObjectObject* plain = deleting ? nullptr : PlainScriptObject(object);
    std::atomic_ref<int32_t> hint(op.op_hint);
    const bool nativeArray = !plain && IsNativeArray(object);
    // A small whole index reads its name from the table in place (the
    // general road below, which may run code that grows the table, copies it).
    const Cy_XString* cached = deleting || nativeArray ? nullptr : CachedIndexName(m_thread, index);
    Cy_XString name = deleting || nativeArray || cached ? Cy_XString() : index.ToString();
    const Cy_XString& indexName = cached ? *cached : name;
    // An element's name on an array in the dense form names no member of
    // its table: the element is found, or known missing, by its slot.
    bool denseIndex = false;
    if (plain && plain->HasElements()) {
        if (Cy_Variable* element = static_cast<Cy_JArrayObject*>(plain)->DenseElementNamed(indexName.GetString())) {
            const uint32_t flags = OwnMemberFlags(element->value) | constBit;
            PopTo(first + 1);
            EntryBecomesMember(first, element, flags, held);
            return 0;
        }
        denseIndex = Cy_JArrayObject::DenseIndexOf(indexName.GetString()) >= 0;
    }
    if (int32_t guess = hint.load(std::memory_order_relaxed); plain && !denseIndex && guess != kHintNotOwn) {
        // An array filled in order holds element k at position k.
        if (index.GetTag() == CY_VT_INT32 && index.GetInt32Raw() >= 0)
            guess = index.GetInt32Raw();
        if (Cy_Variable* member = FindOwnMember(*plain, indexName.GetString(), guess, hint)) {
            // The base's entry becomes the reference to the element, in
            // place, and takes over this hold on the object.
            const uint32_t flags = OwnMemberFlags(member->value) | constBit;
            PopTo(first + 1);
            EntryBecomesMember(first, member, flags, held);
            return 0;
        }
    }
    if (nativeArray) {
        if (deleting) {
            m_failName = Cy_Variant(index.ToString());
            m_hasFailName = true;
            return CY_E_SCRIPT_OBJECT_EXPECTED;
        }
        // A pending indexed call: read through get_item, store through set_item.
        auto call = std::make_unique<Pending>();
        call->values.resize(2);
        call->infos.resize(2);
        call->values[0].SetObjectValue(object, 0);
        call->infos[0].flags = E_RESOLVED | constBit;
        call->infos[0].holder = object;
        call->values[1].SetValue(index);
        call->infos[1].flags = kValue;
        PopTo(first);
        if (const int32_t code = Push(Cy_Variant(int32_t(1)), E_CALL | E_INDEXCALL | constBit, object))
            return code;
        m_f.infos[m_f.top - 1].pending = std::move(call);
        return 0;
    }
    if (deleting) {
        // The member goes by its name, so a number index names it as its
        // text does (1 and '1' are the same element).
        const Cy_Variant indexText(index.ToString());
        PopTo(first);
        return Push(indexText, E_MARKED | 0x1, object);
    }
    if (cached)
        name = *cached;
    if (plain && !(m_f.infos[basePos].flags & E_THIS) && ElementMissingAtOnce(*plain, name.GetString())) {
        // A store past the end or a read of a hole: the missing entry the
        // lookup below would make.
        PopTo(first);
        return Push(Cy_Variant(name), E_MISSING | E_VARIABLE | constBit, object);
    }
    Cy_Variant value;
    Info info;
    Cy_Object* caller = (m_f.infos[basePos].flags & E_THIS) ? object : m_owner;
    const int kind = Lookup(caller, object, false, name, value, info);
    if (plain && kind == 1)
        hint.store(0, std::memory_order_relaxed);
    PopTo(first);
    if (kind == CY_NO_VARIABLE) {
        m_failName = Cy_Variant(name);
        m_hasFailName = true;
        return CY_E_SCRIPT_NOT_ACCESSIBLE;
    }
    if (kind <= 0 || kind == 20) {
        value = Cy_Variant(name);
        info.flags = E_MISSING | E_VARIABLE;
        info.row = nullptr;
    }
    if (const int32_t code = Push(value, info.flags | constBit, object))
        return code;
    m_f.infos[m_f.top - 1].row = info.row;
    return 0;
}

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
        if (!function)
            code = CY_E_SCRIPT_FUNCTION_EXPECTED;
        else if (function->GetFunctionKind() == CY_JFUNC_SETTER)
            code = CY_E_WRITEONLY_PROPERTY;
        else
            code = function->CallMethod(m_owner, holder, m_function, nullptr, 0, out);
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

// Arguments travel as values, never as references into a caller.
[[gnu::always_inline]] inline void ArgumentsAsValues(CallParts call)
{
    for (size_t k = 1; k < size_t(call.count); ++k) {
        Cy_Variant& argument = call.values[k];
        if (argument.GetTag() != CY_VT_BYREF)
            continue;
        // A reference holds nothing of its own: a number it reaches is
        // copied over it in place.
        const Cy_Variant& target = argument.Deref();
        if (!(target.GetTag() & (CY_VT_BLOCK_BIT | CY_VT_OBJECT_BIT)) && target.GetTag() != CY_VT_BYREF) {
            argument.SetPlainWord(target);
            argument.SetVarAttrib(0);
            continue;
        }
        Cy_Variant copy;
        copy.SetValue(argument);
        copy.SetVarAttrib(0);
        argument = std::move(copy);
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
                            true, holder.kept, function == m_function)) {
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
    } else if (const char* text = (flags & E_VARIABLE) && (flags & E_BYNAME) && callee.GetTag() == CY_VT_STRING &&
                                          holder && holder->GetTypeName() == kPlainObjectType
                                      ? callee.GetBlockRaw()
                                      : nullptr;
               text && !IsEvalName(text)) {
        // A method of a plain object named by a member site (arguments ran
        // in between): the holder's chain asked by name as GetVariable asks
        // it, with the name hashed once. The member's function is called as
        // it stands: the call holds the function while it runs.
        if (const Cy_Variable* member = FindOnChain(*static_cast<const Cy_JObjectObject*>(holder), text)) {
            method = FunctionOf(member->value);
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
                         holderKept))
            code = CallFunction(method, holder, call, out);
        if (code != 0)
            failName = callee.ToString();
    }
    return code;
}

int32_t Machine::Eval(CallParts call, Cy_Variant& out)
{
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
            m_f.spareNames = Frame::SpareNames();
            m_f.swappedFunction = m_function;
            m_f.swappedWhich = m_which;
        }
    }
    const int32_t compiled = module->CompileEval(&m_module, m_owner, m_function);
    if (compiled != 0)
        return compiled;
    return module->ExecuteScript(m_owner, m_this ? m_this : m_owner, m_function, nullptr, -1, out, CYEXPR_EXEC_EVAL);
}

int32_t Machine::BuildArray(Pending& literal, Cy_Variant& out)
{
    Cy_Object* global = m_owner->GetGlobalObject();
    if (!global)
        return CY_E_INTERNAL;
    Cy_Variant arrayCtor;
    if (global->GetVariable(CyScriptCommonNames().array, arrayCtor, 0) != CY_OK)
        return CY_E_SCRIPT_CREATE_OBJECT;
    Cy_ObjectPtrT<Cy_JObjectObject> array(CyScriptNewArrayOf(arrayCtor));
    if (!array)
        return CY_E_INTERNAL;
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
        CyScriptArraySet(array, int(k), &element);
    }
    out.SetObjectValue(array, 0);
    return 0;
}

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
    code = ConcatTooLong(*variable, right) ? Fatal(CY_E_INTERNAL) : 0;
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

bool Machine::ChainCannotReadOrFail(int from, const Cy_Variant& variable, int64_t length) const
{
    // The operations up to the store of the chain's value (the entry below
    // the variable's) may push literals and other plain local variables
    // holding numbers or texts and work on them with arithmetic: none of
    // these reads the variable, runs script or fails, once the longest
    // text they could make fits and the budget has room for their steps.
    constexpr int kChainSpan = 64;
    const int count = m_ops.GetCount();
    Cy_VariableArrayObject* const table = m_locals && m_f.withs.empty() ? m_locals->Get() : nullptr;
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
        } else if (code == CYEXPR_OP_LOCALVAR) {
            Cy_Variable* local = table && op.op_idx == 0 ? LocalIn(*table, op.op_pos) : nullptr;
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
        // formatted again.
        const Cy_Variant& named = target.Deref();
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

// --- operators -----------------------------------------------------------------------------

int32_t Machine::OpUnaryNumber(const Cy_ExprOp& op)
{
    // A worked-out number becomes its double in place, negated for `-`.
    const int pos = m_f.top - 1;
    if (pos >= 0 && Resolved(pos) && !(op.op_idx & CYEXPR_IDX_DISCARD)) {
        const Cy_Variant& v = m_f.values[pos].Deref();
        if (IsNumberTag(v)) {
            const double d = v.GetTag() == CY_VT_INT32 ? double(v.GetInt32Raw()) : v.GetDoubleRaw();
            StoreValueInline(pos, Cy_Variant(op.code == CYEXPR_OP_SINNEG ? -d : d));
            return 0;
        }
    }
    if (const int32_t code = NeedTopValue())
        return code;
    if (op.op_idx == CYEXPR_IDX_DISCARD) {
        Pop();
        return 0;
    }
    double d = ToNumber(m_f.values[m_f.top - 1]).ToDouble();
    if (op.code == CYEXPR_OP_SINNEG)
        d = -d;
    SetValueAt(m_f.top - 1, Cy_Variant(d));
    return 0;
}

int32_t Machine::OpIncDec(const Cy_ExprOp& op)
{
    if (m_type == CYEXPR_EXEC_WATCH || m_type == CYEXPR_EXEC_DEBUGEVAL)
        return Fatal(CY_E_SCRIPT_SYNTAX);
    if (m_f.top < 1)
        return Fatal(CY_E_INTERNAL);
    const int pos = m_f.top - 1;
    Info& info = m_f.infos[pos];
    if ((info.flags & ~uint32_t(E_MARKED)) == (E_VARIABLE | E_RESOLVED) && m_f.values[pos].GetTag() == CY_VT_BYREF) {
        // A plain number variable (a loop counter, a global's included):
        // counted in place, its attribute bits kept as a store keeps them.
        Cy_Variant& variable = m_f.values[pos].Deref();
        if (PlainStoreAttrib(variable.GetVarAttrib()) && &variable != m_classTypedVariable && IsNumberTag(variable)) {
            const bool increment = op.code == CYEXPR_OP_SININC || op.code == CYEXPR_OP_SININC2;
            Cy_Variant old;
            old.SetValue(variable);
            Cy_Variant updated;
            bool unused = false;
            NumberOp(increment ? CYEXPR_OP_ADD : CYEXPR_OP_MIN, old, Cy_Variant(int32_t(1)), updated, unused);
            variable.SetValue(updated);
            if (op.op_idx == CYEXPR_IDX_DISCARD) {
                Pop();
                return 0;
            }
            const bool postfix = op.code == CYEXPR_OP_SININC2 || op.code == CYEXPR_OP_SINDEC2;
            StoreValueAt(pos, postfix ? std::move(old) : std::move(updated));
            return 0;
        }
    }
    Cy_Variant old;
    if (info.flags & E_RESOLVED) {
        if ((m_f.values[pos].GetTag() != CY_VT_BYREF && !(info.flags & E_DETACHED)) || (info.flags & E_THIS))
            return Fatal(CY_E_INVALID_ASSIGNMENT);
        old.SetValue(m_f.values[pos]);
    } else {
        Cy_XString failName;
        const int32_t code = EvalEntry(m_f.values[pos], info, old, failName);
        if (code != 0) {
            const Cy_Variant name(failName);
            Report(code, &name);
            return code;
        }
    }
    old = ToNumber(old);
    Cy_Variant updated;
    const bool increment = op.code == CYEXPR_OP_SININC || op.code == CYEXPR_OP_SININC2;
    if (increment)
        Var_Add(old, Cy_Variant(int32_t(1)), updated);
    else
        Var_Sub(old, Cy_Variant(int32_t(1)), updated);
    if (!IsNumberTag(updated)) {
        old = std::numeric_limits<double>::quiet_NaN();
        updated = std::numeric_limits<double>::quiet_NaN();
    }
    const int32_t code = Assign(pos, updated);
    if (code != 0) {
        const Cy_Variant name(m_f.values[pos].ToString());
        Report(code, &name);
        return code;
    }
    if (op.op_idx == CYEXPR_IDX_DISCARD) {
        Pop();
        return 0;
    }
    const bool postfix = op.code == CYEXPR_OP_SININC2 || op.code == CYEXPR_OP_SINDEC2;
    SetValueAt(pos, postfix ? old : updated);
    return 0;
}

int32_t Machine::OpTypeof(const Cy_ExprOp&)
{
    if (m_f.top < 1)
        return Fatal(CY_E_INTERNAL);
    const int pos = m_f.top - 1;
    if (!Resolved(pos)) {
        Cy_Variant out;
        Cy_XString failName;
        const int32_t code = EvalEntry(m_f.values[pos], m_f.infos[pos], out, failName);
        if (code == CY_E_SCRIPT_UNDEFINED) {
            const Cy_Variant name(failName);
            Report(code, &name);
            if (m_owner)
                m_owner->OnScriptErrorV(0, "", 0, Cy_XString(), Cy_Variant(int32_t(0)), 1);
            CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
            SetValueAt(pos, Cy_Variant(Cy_XString("undefined")));
            return 0;
        }
        if (code != 0) {
            const Cy_Variant name(failName);
            Report(code, &name);
            return code;
        }
        SetValueAt(pos, out);
    }
    const Cy_Variant& v = m_f.values[pos].Deref();
    const char* text = "undefined";
    switch (v.GetTag()) {
    case CY_VT_BOOLEAN: text = "boolean"; break;
    case CY_VT_INT32:
    case CY_VT_DOUBLE: text = "number"; break;
    case CY_VT_STRING: text = "string"; break;
    case CY_VT_OBJECT: text = FunctionOf(v) ? "function" : "object"; break;
    case CY_VT_NULL:
    case CY_VT_ARRAY:
    case CY_VT_DATE: text = "object"; break;
    case CY_VT_DECIMAL: text = "decimal"; break;
    default: break;
    }
    SetValueAt(pos, Cy_Variant(Cy_XString(text)));
    return 0;
}

int32_t Machine::OpDelete(const Cy_ExprOp&)
{
    if (m_f.top < 1)
        return Fatal(CY_E_INTERNAL);
    const int pos = m_f.top - 1;
    const Info& info = m_f.infos[pos];
    bool deleted = false;
    Cy_Object* object = info.holder.Get();
    if ((info.flags & E_MARKED) && object && m_f.values[pos].Deref().GetTag() == CY_VT_STRING) {
        Cy_Variant ignored;
        Cy_Object::_InvokeFuncInfo found;
        const Cy_XString name = m_f.values[pos].ToString();
        const int kind = object->GetObjectByName(name, &ignored, found, 0);
        if (kind == 1 || kind == 3 || kind == 257 || kind == 259) {
            Cy_Variant current;
            const bool constant = object->GetVariable(name, current, 1) == CY_OK && (current.Deref().GetVarAttrib() & 0x04);
            if (!constant) {
                const int32_t code = object->DelVariable(name);
                deleted = code == 0 || code == CY_NO_MEMBER;
            }
        }
    }
    SetValueAt(pos, Cy_Variant(deleted));
    return 0;
}

int32_t Machine::OpBinary(const Cy_ExprOp& op, int& i, bool declareNext)
{
    // A condition's comparison of two worked-out numbers, or of null with
    // null or a plain object, the commonest binary operations, decided on a
    // short road that keeps nothing across a call: the jump is settled
    // first, then both entries go.
    if (op.op_idx & CYEXPR_IDX_BRANCH) {
        const bool immediate = (op.op_idx & CYEXPR_IDX_IMMEDIATE) != 0;
        const int leftPos = m_f.top - (immediate ? 1 : 2);
        if (leftPos >= 0 && Resolved(leftPos) && (immediate || Resolved(leftPos + 1))) {
            const Cy_Variant& l = m_f.values[leftPos].Deref();
            const Cy_Variant& r = immediate ? op.op_val : m_f.values[leftPos + 1].Deref();
            bool truth = false;
            if (NumberTruth(op.code, l, r, truth) || NoneTruth(op.code, l, r, truth) ||
                TextTruth(op.code, l, r, truth)) {
                if (!truth)
                    i = op.op_pos - 1;
                return PopDone(leftPos);
            }
        }
    }
    return OpBinaryRest(op, i, declareNext);
}

int32_t Machine::OpBinaryRest(const Cy_ExprOp& op, int& i, bool declareNext)
{
    const bool immediate = (op.op_idx & CYEXPR_IDX_IMMEDIATE) != 0;
    const int need = immediate ? 1 : 2;
    if (m_f.top < need)
        return Fatal(CY_E_INTERNAL);
    const int rightPos = m_f.top - 1;
    const int leftPos = immediate ? rightPos : rightPos - 1;
    if (Resolved(leftPos) && (immediate || Resolved(rightPos))) {
        // Two numbers: worked out in place, the result written over the
        // left entry.
        const Cy_Variant& l = m_f.values[leftPos].Deref();
        const Cy_Variant& r = immediate ? op.op_val : m_f.values[rightPos].Deref();
        if (IsNumberTag(l) && IsNumberTag(r)) {
            Cy_Variant result;
            bool truth = false;
            const NumberResult kind = NumberOp(op.code, l, r, result, truth);
            if (kind != NumberResult::None) {
                if (kind == NumberResult::Truth) {
                    if (op.op_idx & CYEXPR_IDX_BRANCH) {
                        PopTo(leftPos);
                        if (!truth)
                            i = op.op_pos - 1;
                        return 0;
                    }
                    result = truth;
                } else if (declareNext && FoldFollows(i)) {
                    PopTo(leftPos);
                    return PushFolded(i, &op, kind, result, truth);
                }
                if ((op.op_idx & CYEXPR_IDX_DISCARD) || (declareNext && DeclareAtOnce(i, result))) {
                    if (!immediate)
                        PopOne();
                    PopOne();
                    return 0;
                }
                if (!immediate)
                    PopOne();
                StoreValueInline(leftPos, std::move(result));
                return 0;
            }
        }
        if ((op.code == CYEXPR_OP_AND || op.code == CYEXPR_OP_OR) && r.GetTag() <= CY_VT_DOUBLE) {
            // The end of `a && b` or `a || b` reached past a spent left
            // operand: the right's plain word is the result, written over
            // the left entry before the right one goes.
            if (op.op_idx & CYEXPR_IDX_DISCARD) {
                PopTo(leftPos);
                return 0;
            }
            Cy_Variant result;
            result.SetPlainWord(r);
            StoreValueAt(leftPos, std::move(result));
            if (!immediate)
                PopOne();
            return 0;
        }
        bool truth = false;
        if (NoneEquality(op.code, l, r, truth) || TextTruth(op.code, l, r, truth)) {
            if (op.op_idx & CYEXPR_IDX_BRANCH) {
                PopTo(leftPos);
                if (!truth)
                    i = op.op_pos - 1;
                return 0;
            }
            if (op.op_idx & CYEXPR_IDX_DISCARD) {
                PopTo(leftPos);
                return 0;
            }
            StoreValueAt(leftPos, Cy_Variant(truth));
            if (!immediate)
                PopOne();
            return 0;
        }
    }
    return OpBinaryGeneral(op, i);
}

int32_t Machine::OpBinaryGeneral(const Cy_ExprOp& op, int& i)
{
    const bool immediate = (op.op_idx & CYEXPR_IDX_IMMEDIATE) != 0;
    const int rightPos = m_f.top - 1;
    const int leftPos = immediate ? rightPos : rightPos - 1;
    if (!immediate && !Resolved(rightPos))
        if (const int32_t code = EvalAt(rightPos))
            return code;
    if (!Resolved(leftPos))
        if (const int32_t code = EvalAt(leftPos))
            return code;
    const Cy_Variant& left = m_f.values[leftPos].Deref();
    const Cy_Variant& rightRaw = immediate ? op.op_val : m_f.values[rightPos].Deref();
    const uint16_t code = op.code;
    const int group = CyExprOpGroup(code);
    Cy_Variant result;

    if (group == CYEXPR_GROUP_ARITHMETIC && (op.op_idx & CYEXPR_IDX_DISCARD)) {
        PopTo(leftPos);
        return 0;
    }
    if (IsNumberTag(left) && IsNumberTag(rightRaw)) {
        // A number is its own primitive and its own number: the common
        // arithmetic and comparisons work on the operands in place, without
        // the conversion copies of the general road below.
        bool done = true;
        switch (code) {
        case CYEXPR_OP_ADD: Var_Add(left, rightRaw, result); break;
        case CYEXPR_OP_MIN: Var_Sub(left, rightRaw, result); break;
        case CYEXPR_OP_MUL: Var_Mul(left, rightRaw, result); break;
        case CYEXPR_OP_DIV: Var_Div(left, rightRaw, result); break;
        case CYEXPR_OP_MOD: Var_Mod(left, rightRaw, result); break;
        case CYEXPR_OP_EQ:
        case CYEXPR_OP_NTEQ:
        case CYEXPR_OP_GT:
        case CYEXPR_OP_GTEQ:
        case CYEXPR_OP_LT:
        case CYEXPR_OP_LTEQ:
        case CYEXPR_OP_EXEQ:
        case CYEXPR_OP_EXNTEQ: {
            const bool truth = Compare(code, left, rightRaw, left, rightRaw);
            if (op.op_idx & CYEXPR_IDX_BRANCH) {
                PopTo(leftPos);
                if (!truth)
                    i = op.op_pos - 1;
                return 0;
            }
            result = truth;
            break;
        }
        default: done = false; break;
        }
        if (done) {
            if (op.op_idx & CYEXPR_IDX_DISCARD) {
                PopTo(leftPos);
                return 0;
            }
            TakeValueAt(leftPos, result);
            PopTo(leftPos + 1);
            return 0;
        }
    }
    switch (code) {
    case CYEXPR_OP_OR:
    case CYEXPR_OP_AND:
        result.SetValue(rightRaw);
        break;
    case CYEXPR_OP_XOR:
        result = CyScriptTruth(left) != CyScriptTruth(rightRaw);
        break;
    case CYEXPR_OP_ADD: {
        auto plain = [](const Cy_Variant& v) { return v.GetTag() <= CY_VT_DOUBLE || v.GetTag() == CY_VT_STRING; };
        if (plain(left) && plain(rightRaw)) {
            // Texts and plain words are their own primitives: they are added
            // where they lie, with no copies made and let go.
            if (ConcatTooLong(left, rightRaw))
                return Fatal(CY_E_INTERNAL);
            if (left.GetTag() == CY_VT_STRING && AddsOntoText(op, i, leftPos, rightRaw))
                return 0;
            Var_Add(left, rightRaw, result);
            break;
        }
        const Cy_Variant l = ToPrimitive(left);
        const Cy_Variant r = immediate ? Cy_Variant(rightRaw) : ToPrimitive(rightRaw);
        if (ConcatTooLong(l, r))
            return Fatal(CY_E_INTERNAL);
        Var_Add(l, r, result);
        break;
    }
    case CYEXPR_OP_MIN:
    case CYEXPR_OP_MUL:
    case CYEXPR_OP_DIV:
    case CYEXPR_OP_MOD:
    case CYEXPR_OP_LSHIFT:
    case CYEXPR_OP_RSHIFT:
    case CYEXPR_OP_ZRSHIFT: {
        const Cy_Variant l = ToNumber(left);
        const Cy_Variant r = immediate ? Cy_Variant(rightRaw) : ToNumber(rightRaw);
        switch (code) {
        case CYEXPR_OP_MIN: Var_Sub(l, r, result); break;
        case CYEXPR_OP_MUL: Var_Mul(l, r, result); break;
        case CYEXPR_OP_DIV: Var_Div(l, r, result); break;
        case CYEXPR_OP_MOD: Var_Mod(l, r, result); break;
        case CYEXPR_OP_LSHIFT: Var_Shift(l, r, result, CY_OP_SHL); break;
        case CYEXPR_OP_RSHIFT: Var_Shift(l, r, result, CY_OP_SAR); break;
        default: Var_Shift(l, r, result, CY_OP_SHR); break;
        }
        break;
    }
    case CYEXPR_OP_ADDSTR:
        result = ToNumber(left);
        break;
    case CYEXPR_OP_BAND:
    case CYEXPR_OP_BOR:
    case CYEXPR_OP_BXOR: {
        const int16_t bit = code == CYEXPR_OP_BAND ? CY_OP_AND : code == CYEXPR_OP_BOR ? CY_OP_OR : CY_OP_XOR;
        result = Var_BitOp(ToNumber(left), ToNumber(rightRaw), bit);
        break;
    }
    case CYEXPR_OP_EQ:
    case CYEXPR_OP_NTEQ:
    case CYEXPR_OP_GT:
    case CYEXPR_OP_GTEQ:
    case CYEXPR_OP_LT:
    case CYEXPR_OP_LTEQ:
    case CYEXPR_OP_EXEQ:
    case CYEXPR_OP_EXNTEQ: {
        Cy_Variant l, r;
        const Cy_Variant* lp = &l;
        const Cy_Variant* rp = &r;
        if (left.GetTag() == CY_VT_OBJECT && rightRaw.GetTag() == CY_VT_OBJECT) {
            // Two objects are equal when they are the same object: asked
            // where they lie, with no counted copies.
            if (code == CYEXPR_OP_EQ || code == CYEXPR_OP_NTEQ || code == CYEXPR_OP_EXEQ || code == CYEXPR_OP_EXNTEQ) {
                lp = &left;
                rp = &rightRaw;
            } else {
                l.SetValue(left);
                r.SetValue(rightRaw);
            }
        } else if (left.GetTag() == CY_VT_STRING && rightRaw.GetTag() == CY_VT_STRING) {
            // Two texts compare by their characters, read where they lie.
            lp = &left;
            rp = &rightRaw;
        } else {
            lp = &PrimitiveOf(left, l);
            if (immediate)
                r.SetValue(rightRaw);
            else
                rp = &PrimitiveOf(rightRaw, r);
        }
        const bool truth = Compare(code, left, rightRaw, *lp, *rp);
        if (op.op_idx & CYEXPR_IDX_BRANCH) {
            PopTo(leftPos);
            if (!truth)
                i = op.op_pos - 1;
            return 0;
        }
        result = truth;
        break;
    }
    case CYEXPR_OP_INSTANCEOF: {
        bool truth = false;
        Cy_Object* l = left.GetTag() == CY_VT_OBJECT ? left.GetObjectRaw() : nullptr;
        Cy_Object* r = rightRaw.GetTag() == CY_VT_OBJECT ? rightRaw.GetObjectRaw() : nullptr;
        if (l && r) {
            if (IsScriptObject(l) && r->IsInstanceOf(Cy_JFunctionObject::_TypeCode())) {
                Cy_Variant prototype;
                if (r->GetVariable(CyScriptCommonNames().prototype, prototype, 0) == CY_OK) {
                    Cy_Object* wanted = ObjectOf(prototype);
                    const Cy_JObjectObject* walk = static_cast<Cy_JObjectObject*>(l)->GetPrototype();
                    for (int depth = 0; walk && depth < 4096; ++depth) {
                        if (walk == wanted) {
                            truth = true;
                            break;
                        }
                        if (walk->GetPrototype() == walk)
                            break;
                        walk = walk->GetPrototype();
                    }
                }
            } else if (r->IsInstanceOf(Cy_ClassObjectBase::_TypeCode())) {
                truth = IsScriptObject(l) ||
                        l->IsInstanceOf(static_cast<Cy_ClassObjectBase*>(r)->GetClassName()) != 0;
            } else {
                truth = l->IsInstanceOf(r->GetTypeName()) != 0;
            }
        }
        result = truth;
        break;
    }
    case CYEXPR_OP_IN: {
        bool truth = false;
        Cy_Object* r = rightRaw.GetTag() == CY_VT_OBJECT ? rightRaw.GetObjectRaw() : nullptr;
        // A plain object answers its own members first: a text that names
        // one is found by its own characters (the table's summary of its
        // names tells most others at once, for the long road to look on).
        const char* const text = left.GetTag() == CY_VT_STRING ? left.GetBlockRaw() : nullptr;
        Cy_JObjectObject* const plain = r && text ? PlainScriptObject(r) : nullptr;
        if (plain && plain->GetMembers().LookupAbsent(text, Cy_VariableArrayObject::HashOf(text))) {
            truth = true;
        } else if (r) {
            Cy_Object::_InvokeFuncInfo found;
            truth = r->GetObjectByName(left.ToString(), nullptr, found, 0) > 0;
        }
        result = truth;
        break;
    }
    case CYEXPR_OP_IS: {
        bool truth = false;
        Cy_Object* r = rightRaw.GetTag() == CY_VT_OBJECT ? rightRaw.GetObjectRaw() : nullptr;
        if (!immediate && (m_f.infos[rightPos].flags & E_TYPEWORD)) {
            // A value holding a decimal object is always tagged DECIMAL.
            truth = left.GetTag() == rightRaw.GetTag();
        } else if (Cy_JFunctionObject* ctor = FunctionOf(rightRaw)) {
            const Cy_XString& name = ctor->GetFunctionName();
            Cy_Object* l = left.GetTag() == CY_VT_OBJECT ? left.GetObjectRaw() : nullptr;
            if (!IsScriptObject(l)) {
                truth = (name == "Boolean" && left.GetTag() == CY_VT_BOOLEAN) ||
                        (name == "Number" && IsNumberTag(left)) || (name == "String" && left.GetTag() == CY_VT_STRING);
            } else if (name == "Object") {
                truth = true;
            } else if (const Cy_JObjectObject* proto = static_cast<Cy_JObjectObject*>(l)->GetPrototype()) {
                // A script function's prototype names its compiled declaration,
                // while scripts hold copies of it: a copy sharing the
                // declaration's body is the same function.
                Cy_Variant c;
                if (proto->GetVariable(CyScriptCommonNames().constructor, c, 0) == CY_OK) {
                    const Cy_JFunctionObject* named = FunctionOf(c);
                    truth = ObjectOf(c) == ctor ||
                            (named && named->GetMainBody() && named->GetMainBody() == ctor->GetMainBody());
                }
            }
        } else if (r && r->IsInstanceOf(Cy_ClassObjectBase::_TypeCode())) {
            Cy_Object* l = left.GetTag() == CY_VT_OBJECT ? left.GetObjectRaw() : nullptr;
            const Cy_ClassObjectBase* lc = l ? l->GetClassObjectBase() : nullptr;
            truth = lc && cy_strcmp(lc->GetClassName(), static_cast<Cy_ClassObjectBase*>(r)->GetClassName()) == 0;
        }
        result = truth;
        break;
    }
    default:
        return Fatal(CY_E_SCRIPT_SYNTAX);
    }
    if (op.op_idx & CYEXPR_IDX_DISCARD) {
        PopTo(leftPos);
        return 0;
    }
    TakeValueAt(leftPos, result);
    PopTo(leftPos + 1);
    return 0;
}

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
    Cy_Variant& variable = target.Deref();
    if (!IsNumberTag(variable) || !IsNumberTag(r) || !PlainStoreAttrib(variable.GetVarAttrib()) ||
        &variable == m_classTypedVariable)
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
    Cy_Variant value;
    bool unused = false;
    if (NumberOp(arith, variable, r, value, unused) != NumberResult::Value)
        return false;
    variable.SetPlainWord(value);
    return true;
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
        current.SetValue(m_f.values[targetPos]);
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

// --- calls and objects -----------------------------------------------------------------------

int32_t Machine::OpFuncCall(const Cy_ExprOp& op, int i)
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
        // A function value, the common callee, is called from here.
        const CallParts parts{&m_f.values[first], &m_f.infos[first], n + 1};
        const int32_t code = (parts.infos[0].flags & (E_CALL | E_FUNCVALUE)) == E_FUNCVALUE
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
        TakeValueAt(first, out);
        PopArguments(first);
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

// --- class declarations -------------------------------------------------------------------

Cy_UserClassObject* Machine::DeclaringClass() const
{
    return m_f.classes.empty() ? nullptr : dynamic_cast<Cy_UserClassObject*>(m_f.classes.back().Get());
}

int32_t Machine::OpClass(const Cy_ExprOp& op)
{
    const Cy_XString name = op.op_val.ToString();
    Cy_Variant value;
    if (m_owner->GetVariable(name, value, 0) != CY_OK)
        return Fatal(CY_E_INTERNAL);
    Cy_Object* object = ObjectOf(value);
    auto* declared = dynamic_cast<Cy_UserClassObject*>(object);
    if (!declared) {
        if (object && object->IsInstanceOf(Cy_ClassObjectBase::_TypeCode())) {
            const Cy_Variant named(name);
            Report(CY_E_SCRIPT_CANNOT_REDECLARE, &named);
            return Fatal(CY_E_SCRIPT_NATIVE_CLASS_NAME);
        }
        return Fatal(CY_E_SCRIPT_OBJECT_EXPECTED);
    }
    if (op.op_idx == 1 || op.op_idx == 2)
        declared->SetBaseValue(op.op_idx);
    m_f.tablesUsed = true;
    m_f.classes.emplace_back(declared);
    m_inClassBody = true;
    return 0;
}

int32_t Machine::OpClassClause(const Cy_ExprOp& op)
{
    Cy_UserClassObject* declared = DeclaringClass();
    if (!declared)
        return Fatal(CY_E_INTERNAL);
    const Cy_XString name = op.op_val.ToString();
    if (op.code == CYEXPR_RV_IMPLEMENTS) {
        auto* names = dynamic_cast<Cy_XStrArrayObject*>(declared->GetUserObject(Cy_UserClassObject::kImplementsSlot));
        if (!names) {
            Cy_ObjectPtrT<Cy_XStrArrayObject> made(new Cy_XStrArrayObject);
            if (!made)
                return Fatal(CY_E_INTERNAL);
            declared->SetUserObject(Cy_UserClassObject::kImplementsSlot, made);
            names = made.Get();
        }
        return names->Add(name) < 0 ? Fatal(CY_E_INTERNAL) : 0;
    }
    // The base is found as any name of the owner is (its variables, then
    // the global object's).
    Cy_Variant value;
    if (m_owner->GetVariable(name, value, 0) != CY_OK) {
        Cy_Object* global = m_owner->GetGlobalObject();
        if (!global || global->GetVariable(name, value, 0) != CY_OK)
            return Fatal(CY_E_SCRIPT_TYPE_EXPECTED);
    }
    Cy_Object* object = ObjectOf(value);
    if (!object || !object->IsInstanceOf(Cy_ClassObjectBase::_TypeCode()))
        return Fatal(CY_E_INTERNAL);
    auto* base = static_cast<Cy_ClassObjectBase*>(object);
    if (base->GetBaseValue() & 1 || base == declared) {
        const Cy_Variant named(name);
        Report(CY_E_SCRIPT_CANNOT_EXTEND, &named);
        return 0;
    }
    declared->SetBaseClassObject(base);
    return 0;
}

int32_t Machine::OpClassMember(const Cy_ExprOp& op)
{
    Cy_Variant value;
    if (op.op_idx > 0) {
        if (const int32_t c = NeedTopValue())
            return c;
        value.SetValue(m_f.values[m_f.top - 1]);
        value.SetVarAttrib(0);
        Pop();
    }
    Cy_UserClassObject* declared = DeclaringClass();
    if (!declared)
        return Fatal(CY_E_INTERNAL);
    const Cy_XString name = op.op_val.ToString();
    const uint8_t bits = op.code == CYEXPR_RV_CLASS_VAR ? 3 : op.code == CYEXPR_RV_CLASS_CONST ? 7 : 11;
    Cy_VariableArray members(
        dynamic_cast<Cy_VariableArrayObject*>(declared->GetUserObject(Cy_UserClassObject::kTemplateSlot)));
    Cy_Variable* existing = members.Lookup(name.GetString());

    if (Cy_JFunctionObject* function = FunctionOf(value)) {
        if (op.code == CYEXPR_RV_CLASS_CTOR) {
            if (declared->GetUserObject(Cy_UserClassObject::kConstructorSlot))
                return Fatal(CY_E_SCRIPT_SECOND_CONSTRUCTOR);
            declared->SetUserObject(Cy_UserClassObject::kConstructorSlot, function);
            return 0;
        }
        if (op.code == CYEXPR_RV_CLASS_GET || op.code == CYEXPR_RV_CLASS_SET) {
            const bool getter = op.code == CYEXPR_RV_CLASS_GET;
            if (existing) {
                Cy_JFunctionObject* present = FunctionOf(existing->value);
                if (!present)
                    return Fatal(CY_E_SCRIPT_ACCESSOR_MISMATCH);
                const int32_t kind = present->GetFunctionKind();
                if (kind == CY_JFUNC_ACCESSOR || kind == (getter ? CY_JFUNC_GETTER : CY_JFUNC_SETTER))
                    return 0;
                const int getterParams = getter ? function->GetMainParams().GetCount() : present->GetMainParams().GetCount();
                const int setterParams = getter ? present->GetSetterParams().GetCount() : function->GetMainParams().GetCount();
                if (kind == (getter ? CY_JFUNC_SETTER : CY_JFUNC_GETTER) && setterParams == getterParams + 1) {
                    if (getter) {
                        present->TakeGetterPart(*function);
                    } else {
                        function->MoveMainToSetter();
                        present->TakeSetterPart(*function);
                    }
                    present->SetFunctionKind(CY_JFUNC_ACCESSOR);
                    return 0;
                }
                const Cy_Variant named(name);
                Report(CY_E_SCRIPT_ACCESSOR_MISMATCH, &named);
                return 0;
            }
            if (getter) {
                function->SetFunctionKind(CY_JFUNC_GETTER);
            } else {
                function->MoveMainToSetter();
                function->SetFunctionKind(CY_JFUNC_SETTER);
            }
        }
    }
    // Static members live on the class object itself.
    if (op.op_pos & CYEXPR_ACCESS_STATIC) {
        Cy_Variant present;
        if (declared->GetVariable(name, present, 0) == CY_OK)
            return 0;
        return declared->AddVariable(name, value, bits) == CY_OK ? 0 : Fatal(CY_E_INTERNAL);
    }
    if (op.op_pos == CYEXPR_RV_PROTOTYPE || existing)
        return 0;
    if (!members.Get()) {
        if (!members.Create())
            return Fatal(CY_E_INTERNAL);
        declared->SetUserObject(Cy_UserClassObject::kTemplateSlot, members.Get());
    }
    const int index = members.Set(name.GetString(), value);
    if (index < 0)
        return Fatal(CY_E_INTERNAL);
    members.GetAt(index)->value.SetVarAttrib(bits);
    const int level = (op.op_pos & 3) == 3 ? 2 : (op.op_pos & 3) == 1 ? 1 : 0;
    if (level > 0) {
        Cy_VariableArray access(
            dynamic_cast<Cy_VariableArrayObject*>(declared->GetUserObject(Cy_UserClassObject::kAccessSlot)));
        if (!access.Get()) {
            if (!access.Create())
                return Fatal(CY_E_INTERNAL);
            declared->SetUserObject(Cy_UserClassObject::kAccessSlot, access.Get());
        }
        if (access.Set(name.GetString(), Cy_Variant(int32_t(level))) < 0)
            return Fatal(CY_E_INTERNAL);
    }
    return 0;
}

// --- declared types ------------------------------------------------------------------------

// Whether value's class chain (its class objects and those of its super
// objects, with their base classes) holds a class of that name.
bool IsOfClass(Cy_Object* value, const char* className)
{
    for (Cy_Object* link = value; link; link = link->GetSuperObject())
        for (Cy_ClassObjectBase* c = link->GetClassObjectBase(); c; c = c->GetBaseClassObject())
            if (cy_strcmp(c->GetClassName(), className) == 0)
                return true;
    return value && value->IsDerivedFrom(className);
}

bool IsObjectOfType(Cy_Object* object, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (object && object->IsInstanceOf(name))
            return true;
    return false;
}

}  // namespace

int32_t CyScriptConvertDeclared(const Cy_Variant& given, Cy_Variant& target)
{
    const Cy_Variant& value = given.Deref();
    if (value.GetVarKind() != 0)
        return CY_NOT_FOUND;
    const uint8_t attributes = target.GetVarAttrib();
    const uint8_t kind = attributes & 0xF0;
    Cy_Object* object = value.GetTag() == CY_VT_OBJECT ? value.GetObjectRaw() : nullptr;
    Cy_Variant stored;
    switch (kind) {
    case 0x00: stored.SetValue(value); break;
    case CY_SCRIPT_TYPE_PRIMITIVE:
        switch (target.GetTag()) {
        case CY_VT_BOOLEAN:
            stored.SetBoolean(CyScriptTruth(value) ? 1 : 0);
            break;
        case CY_VT_INT32: {
            const double number = value.ToDouble(0, 0);
            if (!std::isfinite(number))
                return CY_E_SCRIPT_CONVERSION;
            stored.Set(value.ToInt32());
            break;
        }
        case CY_VT_DOUBLE:
            if (value.GetTag() == CY_VT_OBJECT && !IsObjectOfType(object, {"JNumberObject", "Decimal"}))
                return CY_E_SCRIPT_CONVERSION;
            stored.Set(value.ToDouble(0, 0));
            break;
        case CY_VT_STRING:
            if (value.GetTag() == CY_VT_OBJECT && !IsObjectOfType(object, {"JStringObject"}))
                return CY_E_SCRIPT_CONVERSION;
            stored.Set(value.ToString());
            break;
        case CY_VT_DECIMAL: {
            if (value.GetTag() == CY_VT_OBJECT && !IsObjectOfType(object, {"JNumberObject", "Decimal"}))
                return CY_E_SCRIPT_CONVERSION;
            Cy_DecimalPtr decimal(value.ToDecimal());
            stored.Set(decimal.Get());
            break;
        }
        default: return CY_E_SCRIPT_TYPE_EXPECTED;
        }
        break;
    case CY_SCRIPT_TYPE_NUMBER: stored.Set(value.ToDouble(0, 0)); break;
    case CY_SCRIPT_TYPE_OBJECT:
        if (value.GetTag() == CY_VT_NULL || (value.GetTag() == CY_VT_OBJECT && !object))
            stored.SetNULL();
        else if (object)
            stored.SetValue(value);
        else
            return CY_E_SCRIPT_TYPE_MISMATCH;
        break;
    case CY_SCRIPT_TYPE_FUNCTION:
        if (value.GetTag() == CY_VT_NULL || (value.GetTag() == CY_VT_OBJECT && !object))
            stored.SetNULL();
        else if (FunctionOf(value))
            stored.SetValue(value);
        else
            return CY_E_SCRIPT_TYPE_MISMATCH;
        break;
    default: return 0;
    }
    target = stored;
    target.SetVarAttrib(attributes);
    return 0;
}

namespace {

int32_t Machine::StoreVariable(Cy_Variant& variable, const Cy_Variant& value)
{
    if (&variable == m_classTypedVariable) {
        m_classTypedVariable = nullptr;
        const auto* classObject = static_cast<Cy_ClassObjectBase*>(m_variableClass.Get());
        m_variableClass.Release();
        if (!value.Deref().IsEmptyOrNull() && !IsOfClass(ObjectOf(value), classObject->GetClassName()))
            return CY_E_SCRIPT_TYPE_MISMATCH;
    }
    if (variable.GetVarKind() == 0) {
        variable.SetValue(value);
        return 0;
    }
    const int32_t code = CyScriptConvertDeclared(value, variable);
    return code == CY_NOT_FOUND ? 0 : code;
}

int32_t Machine::TypedInitialValue(const Cy_Variant& type, uint8_t low, Cy_Variant& initial)
{
    if (Cy_JFunctionObject* ctor = FunctionOf(type)) {
        Cy_Object* global = m_owner->GetGlobalObject();
        auto is = [&](const char* name) {
            Cy_Variant held;
            return global && global->GetVariable(Cy_XString(name), held, 0) == CY_OK && FunctionOf(held) == ctor;
        };
        uint8_t kind = 0;
        if (is("Boolean")) {
            initial.SetBoolean(0);
            kind = CY_SCRIPT_TYPE_PRIMITIVE;
        } else if (is("Number")) {
            initial.Set(int32_t(0));
            kind = CY_SCRIPT_TYPE_NUMBER;
        } else if (is("Object")) {
            initial.SetNULL();
            kind = CY_SCRIPT_TYPE_OBJECT;
        } else if (is("String")) {
            initial.Set(Cy_XString());
            kind = CY_SCRIPT_TYPE_PRIMITIVE;
        } else if (is("Function")) {
            initial.SetNULL();
            kind = CY_SCRIPT_TYPE_FUNCTION;
        } else {
            return CY_E_SCRIPT_TYPE_MISMATCH;
        }
        initial.SetVarAttrib(uint8_t(low | kind));
        return 0;
    }
    if ((type.GetVarAttrib() & 0xF0) == CY_SCRIPT_TYPE_PRIMITIVE) {
        initial.SetValue(type);
        initial.SetVarAttrib(uint8_t(low | CY_SCRIPT_TYPE_PRIMITIVE));
        return 0;
    }
    return CY_E_SCRIPT_TYPE_MISMATCH;
}

// The type operand of a typed declaration, with its attribute bits (a type
// constant is told by them), taken off the stack.
int32_t Machine::PopTypeOperand(Cy_Variant& type)
{
    if (const int32_t c = NeedTopValue())
        return c;
    type.SetValue(m_f.values[m_f.top - 1]);
    type.SetVarAttrib(m_f.values[m_f.top - 1].Deref().GetVarAttrib());
    Pop();
    return 0;
}

// A typed variable of global code without an initial value, in the form
// that names the owner's variable: it takes the type's default value and
// its class; a class type records nothing.
int32_t Machine::OpStrictTypeGlobal(const Cy_ExprOp& op)
{
    Cy_Variant type;
    if (const int32_t c = PopTypeOperand(type))
        return c;

    Info info;
    Cy_Variant found;
    const Cy_XString name = op.op_val.ToString();
    if (Lookup(m_owner, m_owner, true, name, found, info) < 0) {
        m_failName = Cy_Variant(name);
        m_hasFailName = true;
        return CY_E_SCRIPT_UNDEFINED;
    }
    if (found.GetTag() != CY_VT_BYREF)
        return CY_E_INVALID_ASSIGNMENT;
    Cy_Variant& variable = found.Deref();
    Cy_Object* typeObject = ObjectOf(type);
    if (typeObject && typeObject->IsInstanceOf(Cy_ClassObjectBase::_TypeCode()))
        return 0;
    Cy_Variant initial;
    if (const int32_t code = TypedInitialValue(type, uint8_t(variable.GetVarAttrib() & 0x0F), initial))
        return code;
    variable = initial;
    return 0;
}

int32_t Machine::OpStrictType(const Cy_ExprOp& op)
{
    Cy_Variant type;
    if (const int32_t c = PopTypeOperand(type))
        return c;

    // The typed variable.
    Cy_Variant* variable = nullptr;
    Cy_Variant found;
    if (op.code == CYEXPR_RV_STRICT_TYPE_L) {
        if (op.op_pos < 0 || size_t(op.op_pos) >= m_f.blockVars.size())
            return Fatal(CY_E_INVALID_ASSIGNMENT);
        variable = &m_f.blockVars[size_t(op.op_pos)];
    } else if (op.op_idx == 2) {
        if (m_f.top < 1)
            return Fatal(CY_E_INTERNAL);
        variable = &m_f.values[m_f.top - 1].Deref();
    } else if (m_function) {
        Cy_Variant* slot = LocalSlot(op.op_pos);
        if (!slot)
            return Fatal(CY_E_INVALID_ASSIGNMENT);
        variable = &slot->Deref();
    } else {
        Info info;
        const Cy_XString name = op.op_val.ToString();
        const int kind = Lookup(m_owner, m_owner, true, name, found, info);
        if (kind < 0) {
            m_failName = Cy_Variant(name);
            m_hasFailName = true;
            return CY_E_SCRIPT_OBJECT_EXPECTED;
        }
        if (found.GetTag() != CY_VT_BYREF)
            return CY_E_INTERNAL;
        variable = &found.Deref();
    }
    const bool initialised = op.op_idx != 0;
    const uint8_t low = variable->GetVarAttrib() & 0x0F;
    Cy_Variant current;
    current.SetValue(*variable);

    Cy_Object* typeObject = ObjectOf(type);
    if (typeObject && typeObject->IsInstanceOf(Cy_ClassObjectBase::_TypeCode())) {
        // An object of that class (or of a class derived from it).
        const auto* classObject = static_cast<Cy_ClassObjectBase*>(typeObject);
        const char* className = classObject->GetClassName();
        if (!current.IsEmptyOrNull()) {
            if (!IsOfClass(ObjectOf(current), className))
                return CY_E_SCRIPT_TYPE_MISMATCH;
        } else {
            variable->SetNULL();
        }
        variable->SetVarAttrib(uint8_t(low | CY_SCRIPT_TYPE_OBJECT));
        if (!initialised && op.code != CYEXPR_RV_STRICT_TYPE_L) {
            m_classTypedVariable = variable;
            m_variableClass = typeObject;
        }
        return 0;
    }

    Cy_Variant initial;
    if (const int32_t code = TypedInitialValue(type, low, initial))
        return code;
    *variable = initial;
    if (!initialised || current.IsEmpty())
        return 0;
    const int32_t code = CyScriptConvertDeclared(current, *variable);
    return code == CY_NOT_FOUND ? 0 : code;
}

int32_t Machine::OpFunction(const Cy_ExprOp& op)
{
    // Declarations (kind 0) and accessor declarations are bound when the
    // function is activated; expressions and members make a value here.
    if (op.op_idx != 1 && op.op_pos != 1)
        return 0;
    Cy_JFunctionObject* declaration = FunctionOf(op.op_val);
    Cy_Object* global = m_owner->GetGlobalObject();
    Cy_Variant functionCtor, objectCtor;
    if (!declaration || !global || global->GetVariable(CyScriptCommonNames().function, functionCtor, 0) != CY_OK ||
        global->GetVariable(CyScriptCommonNames().object, objectCtor, 0) != CY_OK)
        return CY_E_INTERNAL;
    if (const int32_t code = SettleTop())
        return code;
    Cy_JFunctionObject* made = CyMakeFunctionValue(*declaration, m_owner, m_function, m_owner, global);
    if (!made)
        return CY_E_INTERNAL;
    Cy_Variant value;
    value.SetObjectValue(made, 0);
    return Push(value, kValue);
}

// `[...]`: the element entries (each an ARRAYATOM marker, with its value
// below it when present) are packed into one array-literal entry.
int32_t Machine::OpArrayLiteral(const Cy_ExprOp& op)
{
    const int n = op.op_idx;
    auto literal = TakePending(m_thread);
    literal->values.resize(size_t(n < 0 ? 0 : n));
    literal->infos.resize(literal->values.size());
    literal->present.assign(literal->values.size(), 0);
    int pos = m_f.top - 1;
    for (int k = n - 1; k >= 0; --k) {
        if (pos < 0 || !(m_f.infos[pos].flags & E_ELEMENT))
            return Fatal(CY_E_INTERNAL);
        const bool present = m_f.values[pos].Deref().ToBoolean() != 0;
        --pos;
        if (present) {
            if (pos < 0)
                return Fatal(CY_E_INTERNAL);
            Cy_Variant& value = m_f.values[pos];
            if (value.GetTag() == CY_VT_BYREF)
                literal->values[size_t(k)].SetReference(value.GetReferenceRaw());
            else
                literal->values[size_t(k)] = value;
            literal->infos[size_t(k)] = std::move(m_f.infos[pos]);
            literal->infos[size_t(k)].flags &= ~E_MARKED;
            literal->present[size_t(k)] = 1;
            --pos;
        }
    }
    PopTo(pos + 1);
    if (const int32_t c = Push(Cy_Variant(int32_t(n)), E_ARRAYLIT))
        return c;
    m_f.infos[m_f.top - 1].pending = std::move(literal);
    return 0;
}

// `{...}`: the object the member operations filled (made here for `{}`)
// becomes a value.
int32_t Machine::OpObjectLiteral(const Cy_ExprOp& op)
{
    if (op.op_idx == 0) {
        Cy_ObjectPtrT<Cy_JObjectObject> object(new Cy_JObjectObject);
        if (!object)
            return CY_E_INTERNAL;
        Cy_Object* global = m_owner->GetGlobalObject();
        Cy_Variant objectCtor;
        if (global && global->GetVariable(CyScriptCommonNames().object, objectCtor, 0) == CY_OK)
            object->LinkPrototype(ObjectOf(objectCtor));
        m_f.tablesUsed = true;
        m_f.literals.push_back(Cy_ObjectPtr(object.Get()));
    }
    if (m_f.literals.empty())
        return CY_E_SCRIPT_OBJECT_EXPECTED;
    if (const int32_t c = SettleTop())
        return c;
    Cy_Variant value;
    value.SetObjectValue(m_f.literals.back(), 0);
    m_f.literals.pop_back();
    return Push(value, kValue);
}

int32_t Machine::OpObjectMember(const Cy_ExprOp& op)
{
    if (const int32_t code = NeedTopValue())
        return code;
    Cy_Variant value;
    value.SetValue(m_f.values[m_f.top - 1]);
    value.SetVarAttrib(0);
    Pop();
    Cy_Object* global = m_owner->GetGlobalObject();
    if (op.op_idx == 0) {
        Cy_ObjectPtrT<Cy_JObjectObject> object(new Cy_JObjectObject);
        if (!object)
            return CY_E_INTERNAL;
        Cy_Variant objectCtor;
        if (global && global->GetVariable(CyScriptCommonNames().object, objectCtor, 0) == CY_OK)
            object->LinkPrototype(ObjectOf(objectCtor));
        m_f.tablesUsed = true;
        m_f.literals.push_back(Cy_ObjectPtr(object.Get()));
    }
    if (m_f.literals.empty() || !IsScriptObject(m_f.literals.back()))
        return CY_E_INTERNAL;
    auto* object = static_cast<Cy_JObjectObject*>(m_f.literals.back().Get());
    if (op.code != CYEXPR_OP_PROP_GET && op.code != CYEXPR_OP_PROP_SET) {
        // A plain member is added by the literal's name text and the hash
        // the operation keeps for it, as a store adds a member by its site's
        // name; a quoted name with a zero byte inside takes the long road.
        const char* const text = op.op_val.GetTag() == CY_VT_STRING ? op.op_val.GetBlockRaw() : nullptr;
        if (text && (op.code != CYEXPR_OP_PROP_STR ||
                     std::strlen(text) == size_t(Cy_SharedBuffer::FromData(text)->length)))
            return object->AddVariableHashed(text, NameHashOf(op, text), std::move(value)) == CY_OK ? 0
                                                                                                  : CY_E_INTERNAL;
    }
    const Cy_XString name = op.op_val.ToString();
    Cy_JFunctionObject* function = FunctionOf(value);
    if ((op.code == CYEXPR_OP_PROP_GET || op.code == CYEXPR_OP_PROP_SET) && function) {
        const bool setter = op.code == CYEXPR_OP_PROP_SET;
        if (setter) {
            if (function->GetMainParams().GetCount() < 1)
                return CY_E_SCRIPT_ACCESSOR_MISMATCH;
            if (function->GetFunctionKind() == CY_JFUNC_SCRIPT)
                function->MoveMainToSetter();
            function->SetFunctionKind(CY_JFUNC_SETTER);
            if (!function->MakeExecutionContext(2))
                return CY_E_INTERNAL;
        } else {
            function->SetFunctionKind(CY_JFUNC_GETTER);
        }
        if (Cy_Variable* existing = object->FindMember(name.GetString())) {
            if (Cy_JFunctionObject* old = FunctionOf(existing->value)) {
                const int32_t oldKind = old->GetFunctionKind();
                if (oldKind == CY_JFUNC_ACCESSOR || (oldKind == CY_JFUNC_SETTER) == setter)
                    return 0;  // the first accessor of a kind stays
                if (oldKind == CY_JFUNC_GETTER && setter &&
                    function->GetSetterParams().GetCount() == old->GetMainParams().GetCount() + 1) {
                    old->TakeSetterPart(*function);
                    old->SetFunctionKind(CY_JFUNC_ACCESSOR);
                    return old->MakeExecutionContext(2) ? 0 : CY_E_INTERNAL;
                }
                if (oldKind == CY_JFUNC_SETTER && !setter &&
                    function->GetMainParams().GetCount() + 1 == old->GetSetterParams().GetCount()) {
                    old->TakeGetterPart(*function);
                    old->SetFunctionKind(CY_JFUNC_ACCESSOR);
                    return old->MakeExecutionContext(1) ? 0 : CY_E_INTERNAL;
                }
                return CY_E_SCRIPT_ACCESSOR_MISMATCH;
            }
        }
    }
    return object->AddVariable(name, value, 0) == CY_OK ? 0 : CY_E_INTERNAL;
}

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
        m_f.tablesUsed = true;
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

// One operation. Returns 0, or the failure code (m_f.fatal: end the run
// without report or dispatch). i may be moved by jumps. Each class of codes
// has its own step; they are inlined here, so the dispatch costs one switch
// as a single function's would.
int32_t Machine::Step(const Cy_ExprOp& op, int& i)
{
    switch (CyExprOpClass(op.code)) {
    case CYEXPR_CLASS_OPERAND:
        return StepOperand(op, i);
    case CYEXPR_CLASS_BRACKET:
        return StepBracket(op);
    case CYEXPR_CLASS_OPERATOR:
        return StepOperator(op, i);
    case CYEXPR_CLASS_STATEMENT:
        // A watch expression may only move on the stack and jump.
        if ((m_type == CYEXPR_EXEC_WATCH || m_type == CYEXPR_EXEC_DEBUGEVAL) &&
            CyExprOpGroup(op.code) != CYEXPR_GROUP_FLOW)
            return Fatal(CY_E_SCRIPT_SYNTAX);
        return StepStatement(op, i);
    default:
        return Fatal(CY_E_INTERNAL);
    }
}

// Literals, names, members, `this` and the literal builders.
int32_t Machine::StepOperand(const Cy_ExprOp& op, int& i)
{
    const uint16_t code = op.code;
    switch (code) {
    case CYEXPR_OP_TRUE:
    case CYEXPR_OP_FALSE:
    case CYEXPR_OP_NULL:
    case CYEXPR_OP_STRING:
    case CYEXPR_OP_NUMBER: {
        if (const int32_t c = SettleTop())
            return c;
        Cy_Variant value;
        if (code == CYEXPR_OP_TRUE)
            value = true;
        else if (code == CYEXPR_OP_FALSE)
            value = false;
        else if (code == CYEXPR_OP_NULL)
            value.SetNULL();
        else
            value.SetValue(op.op_val);
        return Push(value, kValue);
    }
    case CYEXPR_OP_REGEXP: {
        if (const int32_t c = SettleTop())
            return c;
        // A new object on every evaluation; the compiled pattern is shared.
        Cy_Variant regexp;
        if (const int32_t c = CyScriptNewRegExp(m_owner->GetGlobalObject(), op.op_val.ToString(), regexp))
            return Fatal(c);
        return Push(regexp, kValue);
    }
    case CYEXPR_OP_VAR:
        return PushName(NameOf(op), CalleeMark(op));
    case CYEXPR_OP_LOCALVAR:
        return PushLocal(op);
    case CYEXPR_OP_BLOCKVAR:
        return PushBlockVar(op);
    case CYEXPR_OP_FUNCCALL:
        return OpFuncCall(op, i);
    case CYEXPR_OP_PROPERTY:
        return PushMember(op, CalleeMark(op), false, i);
    case CYEXPR_OP_ARRAYATOM: {
        if (const int32_t c = Push(Cy_Variant(op.op_pos != 0), E_ELEMENT | E_MARKED))
            return c;
        if (op.op_pos != 0 && m_f.top >= 2)
            m_f.infos[m_f.top - 2].flags |= E_MARKED;
        return 0;
    }
    case CYEXPR_OP_ARRAYIDX:
        return PushIndex(op);
    case CYEXPR_OP_PROP_NUM:
    case CYEXPR_OP_PROP_STR:
    case CYEXPR_OP_PROP_VAR:
    case CYEXPR_OP_PROP_GET:
    case CYEXPR_OP_PROP_SET:
        return OpObjectMember(op);
    case CYEXPR_OP_THIS:
    case CYEXPR_OP_SUPER:
    case CYEXPR_OP_ARGUMENTS:
        return PushSelf(op);
    case CYEXPR_OP_ARRAY_NEW:
        return OpArrayLiteral(op);
    case CYEXPR_OP_OBJ_NEW:
        return OpObjectLiteral(op);
    default:
        return Fatal(CY_E_INTERNAL);
    }
}

// Brackets leave nothing to do at run time but the end of a `with` block.
int32_t Machine::StepBracket(const Cy_ExprOp& op)
{
    switch (op.code) {
    case CYEXPR_OP_PAREN:
    case CYEXPR_OP_BRACKET:
    case CYEXPR_OP_BRACE:
        return 0;
    case CYEXPR_OP_POPBRACE:
        if (op.op_pos == CYEXPR_POS_ENDS_WITH && !m_f.withs.empty())
            m_f.withs.pop_back();
        return 0;
    default:
        return Fatal(CY_E_INTERNAL);
    }
}

// Operators: the unary ones here, the binary ones and the assignments by
// their group.
int32_t Machine::StepOperator(const Cy_ExprOp& op, int& i)
{
    const uint16_t code = op.code;
    switch (code) {
    case CYEXPR_OP_QUESTION:
    case CYEXPR_OP_TO:
        return 0;
    case CYEXPR_OP_NOT: {
        if (const int32_t c = NeedTopValue())
            return c;
        // The truth is a plain word: it moves in over the operand.
        const int pos = m_f.top - 1;
        StoreValueInline(pos, Cy_Variant(!CyScriptTruth(m_f.values[pos])));
        return 0;
    }
    case CYEXPR_OP_BNOT: {
        if (op.op_idx & CYEXPR_IDX_IMMEDIATE) {
            // `~` of a literal: the compiler folds the literal into op_val.
            if (const int32_t c = SettleTop())
                return c;
            return Push(Cy_Variant(Var_BitOp(ToNumber(op.op_val), Cy_Variant(), CY_OP_NOT)), kValue);
        }
        if (const int32_t c = NeedTopValue())
            return c;
        const int32_t bits = Var_BitOp(ToNumber(m_f.values[m_f.top - 1]), Cy_Variant(), CY_OP_NOT);
        SetValueAt(m_f.top - 1, Cy_Variant(bits));
        return 0;
    }
    case CYEXPR_OP_TYPEOF:
        return OpTypeof(op);
    case CYEXPR_OP_VOID:
        if (const int32_t c = NeedTopValue())
            return c;
        SetValueAt(m_f.top - 1, Cy_Variant());
        return 0;
    case CYEXPR_OP_DELETE:
        return OpDelete(op);
    case CYEXPR_OP_NEW:
        return OpNew(op);
    case CYEXPR_OP_SINPOS:
    case CYEXPR_OP_SINNEG:
        return OpUnaryNumber(op);
    case CYEXPR_OP_SININC:
    case CYEXPR_OP_SINDEC:
    case CYEXPR_OP_SININC2:
    case CYEXPR_OP_SINDEC2:
        return OpIncDec(op);
    case CYEXPR_OP_AND:
    case CYEXPR_OP_OR: {
        // Two worked-out operands, the right a plain word (numbers take no
        // other road for these two): ended here, as the binary road ends it.
        const bool immediate = (op.op_idx & CYEXPR_IDX_IMMEDIATE) != 0;
        const int leftPos = m_f.top - (immediate ? 1 : 2);
        if (leftPos >= 0 && Resolved(leftPos) && (immediate || Resolved(leftPos + 1))) {
            const Cy_Variant& r = immediate ? op.op_val : m_f.values[leftPos + 1].Deref();
            if (r.GetTag() <= CY_VT_DOUBLE)
                return EndLogical(op, leftPos, immediate, r);
        }
        return OpBinary(op, i);
    }
    case CYEXPR_OP_INSTANCEOF:
    case CYEXPR_OP_IN:
    case CYEXPR_OP_IS:
        return OpBinary(op, i);
    default:
        break;
    }
    const int group = CyExprOpGroup(code);
    if (group >= CYEXPR_GROUP_LOGICAL && group <= CYEXPR_GROUP_BITWISE)
        return OpBinary(op, i);
    if (group == CYEXPR_GROUP_ASSIGN)
        return OpAssign(op);
    if (group == CYEXPR_GROUP_KEYWORD)
        return Fatal(CY_E_SCRIPT_SYNTAX);
    return Fatal(CY_E_INTERNAL);
}

// Statements: jumps and stack moves, declarations, blocks and types.
int32_t Machine::StepStatement(const Cy_ExprOp& op, int& i)
{
    const uint16_t code = op.code;
    switch (code) {
    case CYEXPR_RV_JUMP:
        i = op.op_pos - 1;
        return 0;
    case CYEXPR_RV_BREAK:
    case CYEXPR_RV_CONTINUE:
        // A jump out of `with` bodies ends their scopes.
        m_f.withs.resize(m_f.withs.size() > size_t(op.op_idx) ? m_f.withs.size() - size_t(op.op_idx) : 0);
        i = op.op_pos - 1;
        return 0;
    case CYEXPR_RV_JUMPZ:
    case CYEXPR_RV_JUMPNZ: {
        if (const int32_t c = NeedTopValue())
            return c;
        const bool truth = CyScriptTruth(m_f.values[m_f.top - 1]);
        if (op.op_idx > 0)
            Pop(op.op_idx);
        if (truth == (code == CYEXPR_RV_JUMPNZ))
            i = op.op_pos - 1;
        return 0;
    }
    case CYEXPR_RV_STACKPOP:
    case CYEXPR_RV_STACKCOPY:
        return OpStackMove(op, i);
    case CYEXPR_RV_MAKEDELAY:
        if (m_f.top > 0)
            m_f.infos[m_f.top - 1].flags |= E_MARKED;
        return 0;
    case CYEXPR_RV_PRI_JUMP:
        if (m_f.top > 0) {
            if (const int32_t c = EvalTop())
                return c;
            SettleValueAt(m_f.top - 1);
        }
        i = op.op_pos - 1;
        return 0;
    case CYEXPR_RV_LINEMARK:
        if (m_debug && !m_module.GetFileName().IsEmpty()) {
            // The debugger holds the script here until it says go on.
            m_debug->Lock();
            m_debug->SetLastLine(op.op_pos + 1);
            if (m_debug->DebugGo())
                while (m_debug->WaitEvent(0) == CY_DEBUGWAIT_SERVED) {
                }
            m_debug->Unlock();
        }
        m_f.line = op.op_pos + 1;
        return 0;
    case CYEXPR_RV_SET_MARK:
        if (m_f.top > 0 && !Resolved(m_f.top - 1))
            m_f.infos[m_f.top - 1].flags |= E_MARKED;
        else if (m_f.top > 0 && (m_f.infos[m_f.top - 1].flags & E_VARIABLE))
            m_f.infos[m_f.top - 1].flags |= E_MARKED;
        return 0;
    case CYEXPR_RV_SWITCH:
        return OpSwitch(op, i);
    case CYEXPR_RV_FORIN:
        return OpForIn(op, i);
    default:
        return StepDeclarationOrBlock(op, i);
    }
}

// The statements that are not on the hot path of a loop: declarations,
// `with`, `try`, functions and types.
int32_t Machine::StepDeclarationOrBlock(const Cy_ExprOp& op, int& i)
{
    switch (op.code) {
    case CYEXPR_RV_VAR:
    case CYEXPR_RV_CONST:
        return OpDeclare(op);
    case CYEXPR_RV_LET:
        return OpLet(op);
    case CYEXPR_RV_WITH: {
        if (const int32_t c = NeedTopValue())
            return c;
        Cy_Object* object = ObjectOf(m_f.values[m_f.top - 1]);
        if (!object)
            return Fatal(CY_E_SCRIPT_OBJECT_EXPECTED);
        m_f.tablesUsed = true;
        m_f.withs.emplace_back(Cy_ScriptHold(object), int(m_f.blockVars.size()));
        Pop();
        return 0;
    }
    case CYEXPR_RV_TRY:
        m_f.tablesUsed = true;
        if (op.op_pos < 1) {
            m_f.tries.push_back({0, -op.op_pos, false, m_f.withs.size()});
            return 0;
        }
        if (op.op_pos + 1 >= m_ops.GetCount() || m_ops[op.op_pos + 1].code != CYEXPR_RV_CATCH)
            return Fatal(CY_E_SCRIPT_EXPECT_CATCH);
        m_f.tries.push_back({op.op_pos, m_ops[op.op_pos + 1].op_pos, false, m_f.withs.size()});
        return 0;
    case CYEXPR_RV_CATCH:
        return OpCatch(op);
    case CYEXPR_RV_FINALLY:
        if (!m_f.tries.empty())
            m_f.tries.back().inFinally = true;
        return 0;
    case CYEXPR_RV_THROW:
        return OpThrow();
    case CYEXPR_RV_FUNCTION:
        return OpFunction(op);
    case CYEXPR_RV_EXTENDS:
    case CYEXPR_RV_IMPLEMENTS:
        return OpClassClause(op);
    case CYEXPR_RV_CLASS_VAR:
    case CYEXPR_RV_CLASS_CONST:
    case CYEXPR_RV_CLASS_FUNC:
    case CYEXPR_RV_CLASS_GET:
    case CYEXPR_RV_CLASS_SET:
    case CYEXPR_RV_CLASS_CTOR:
        return OpClassMember(op);
    case CYEXPR_RV_CLASS_CREATE:
        if (!m_inClassBody || m_f.classes.empty())
            return Fatal(CY_E_INTERNAL);
        m_f.classes.pop_back();
        m_inClassBody = false;
        return 0;
    case CYEXPR_RV_STRICT_TYPE_C:
        return 0;
    case CYEXPR_RV_STRICT_TYPE_G:
        return OpStrictTypeGlobal(op);
    case CYEXPR_RV_STRICT_TYPE_V:
    case CYEXPR_RV_STRICT_TYPE_L:
        return OpStrictType(op);
    case CYEXPR_RV_TYPED_RETURN:
        m_typedReturn = i;
        i = op.op_pos - 1;
        return 0;
    case CYEXPR_RV_BOOLEAN:
    case CYEXPR_RV_DOUBLE:
    case CYEXPR_RV_INT:
    case CYEXPR_RV_UINT:
    case CYEXPR_RV_DECIMAL:
    case CYEXPR_RV_STRING:
    {
        if (const int32_t c = SettleTop())
            return c;
        // A type constant: the type's zero value, marked as a primitive type.
        Cy_Variant constant;
        switch (op.code) {
        case CYEXPR_RV_DOUBLE: constant.Set(0.0); break;
        case CYEXPR_RV_INT:
        case CYEXPR_RV_UINT: constant.Set(int32_t(0)); break;
        case CYEXPR_RV_DECIMAL: {
            Cy_DecimalPtr zero(new Cy_Decimal);
            if (!zero)
                return Fatal(CY_E_INTERNAL);
            zero->SetInt32(0);
            constant.Set(zero.Get());
            break;
        }
        case CYEXPR_RV_BOOLEAN: constant.SetBoolean(0); break;
        default: constant.Set(Cy_XString()); break;
        }
        constant.SetVarAttrib(CY_SCRIPT_TYPE_PRIMITIVE);
        return Push(constant, kValue | E_TYPEWORD);
    }
    default:
        return Fatal(CY_E_INTERNAL);
    }
}

// What follows a function's variable, as far as the code alone tells: the
// roads below need it whole, and at most one of them can fit, so a site
// works it out once and keeps it in its spare hint.
enum : int32_t {
    kShapeUnknown = 0,
    kShapeIncDec,        // `i++;`
    kShapeLiteral,       // `i < 10`, `n + 1`
    kShapePair,          // `a < b`, `x * y`
    kShapeStoreLiteral,  // `k = 0`, `k += 2`
    kShapeStoreLocal,    // `k = j`, `k += j`
    kShapeMember,        // `o.x`
    kShapeElement,       // `a[k]`
    kShapeElementStore,  // `a[k] = false`, `a[k] += 2`
    kShapeElementMarked, // the same with a set mark before the store
    kShapeElementBranch, // `if (a[k])`
    kShapeElementVar,    // `var x = a[k]`
    kShapeElementNested, // `m[i][j]`, both indexes variables
    kShapeElementCopy,   // `a[k] = v`, `a[k] += v`, v a variable
    kShapeElementStep,   // `a[k++]`, `a[--k]`
    kShapeRight,         // `s + i`, `x / r`: the right operand of a number on top
    kShapeIndex,         // `x[k]`: the index of the index operation that follows
    kShapeIncDecValue,   // `a[pc++]`, `x = --n`: a counter whose value is used
    kShapeNone,
    // Number expressions of variables, their objects' members and literals,
    // worked out without entries (NumberTreeAtOnce). The hint keeps the
    // shape in its low byte and, above it, how many operations after the
    // variable the road takes.
    kShapeTree = 0x20,      // `dx * dx + dy * dy`, up to its last operator
    kShapeTreeStore,        // `s = s * k + d;`
    kShapeTreeMemberStore,  // `o.v = d * m;`, `o.v = o.v - d * m;`
    kShapeTreeDeclare,      // `var d = dx * dx + dy * dy`, up to its last operator, declared next
    // With a tree's shape: an operand is an element (ElementOperandWidth)
    // or a member named `length` (TreeArrayLength).
    kShapeTreeElements = 1 << 28,
};

// What a number expression from `from` on holds, as far as the code tells:
// operands are a function's variables, a member of one (the member
// operation right after it) and number literals; operators are + - * / %
// (on their literal or on the two operands before them) and, as the last
// one, a comparison.
struct TreeScan {
    int stop = 0;           // the first operation not taken
    int depth = 0;          // the operands left there
    int last = -1;          // the last operator that left a single operand
    int lastOperators = 0;  // the operators up to and with that one
    int operators = 0;
    int loads = 0;          // the operands read from variables, members and literals
    int lastLoads = 0;      // those up to last
    // The first two operands are read one after the other and the operator
    // right after them takes both (`a * b`, `a.x - b.x`).
    bool paired = false;
    bool ended = false;     // stopped after a comparison or an operator whose value is used up
    bool elements = false;  // an operand is an element or a member named `length`
};

constexpr int kTreeDepth = 8;
constexpr int kTreeSpan = 4096;

// The shape of an element operand of a number expression that starts with
// the array's variable at op (end: the list's end): the operations it spans
// (0 when none starts there) and those up to its first index operation. The
// index is a whole literal (`a[2]`), another variable (`a[k]`) or one with a
// whole literal added or taken away (`a[k - 1]`); an element of that element
// at a variable's index may follow (`m[i][j]`).
struct ElementOperand {
    int width = 0;
    int first = 0;
};

[[gnu::always_inline]] inline ElementOperand ElementOperandAt(const Cy_ExprOp* op, const Cy_ExprOp* end)
{
    ElementOperand shape;
    if (op + 1 < end && IsLiteralIndexOp(op[1])) {
        shape.first = 2;
    } else if (op + 2 < end && op[1].code == CYEXPR_OP_LOCALVAR && op[1].op_idx == 0) {
        const Cy_ExprOp& after = op[2];
        if (IsPlainIndexOp(after))
            shape.first = 3;
        else if (op + 3 < end && (after.code == CYEXPR_OP_ADD || after.code == CYEXPR_OP_MIN) &&
                 after.op_idx == CYEXPR_IDX_IMMEDIATE && after.op_val.GetTag() == CY_VT_INT32 && IsPlainIndexOp(op[3]))
            shape.first = 4;
    }
    shape.width = shape.first;
    const Cy_ExprOp* next = op + shape.first;
    if (shape.first && next + 1 < end && next->code == CYEXPR_OP_LOCALVAR && next->op_idx == 0 &&
        IsPlainIndexOp(next[1]))
        shape.width += 2;
    return shape;
}

int ElementOperandWidth(const RunOps& ops, int k, int count)
{
    return ElementOperandAt(&ops[k], &ops[0] + count).width;
}

// The shape of an expression of two operators or more from i on: a
// declaration right after its last operator, an arithmetic one, takes the
// value as it is worked out.
int32_t TreeShapeOf(const RunOps& ops, const TreeScan& scan, int i)
{
    const Cy_ExprOp& last = ops[scan.last];
    const bool declared = scan.last + 1 < ops.GetCount() && ops[scan.last + 1].code == CYEXPR_RV_VAR &&
                          TreeArithCode(last.code) && !(last.op_idx & CYEXPR_IDX_DISCARD);
    return (declared ? kShapeTreeDeclare : kShapeTree) | ((scan.last - i) << 8) |
           (scan.elements ? int32_t(kShapeTreeElements) : 0);
}

TreeScan ScanTree(const RunOps& ops, int from)
{
    TreeScan scan;
    const int count = ops.GetCount();
    int k = from;
    int loadEnd = -1;
    while (k < count) {
        const Cy_ExprOp& op = ops[k];
        if (op.code == CYEXPR_OP_LOCALVAR || op.code == CYEXPR_OP_NUMBER) {
            if (scan.depth == kTreeDepth || k - from >= kTreeSpan ||
                (op.code == CYEXPR_OP_NUMBER ? !IsNumberTag(op.op_val) : op.op_idx != 0))
                break;
            int width = 1;
            if (op.code == CYEXPR_OP_LOCALVAR && k + 1 < count && ops[k + 1].code == CYEXPR_OP_PROPERTY) {
                const Cy_ExprOp& member = ops[k + 1];
                if (member.op_idx != 0 || member.op_val.GetTag() != CY_VT_STRING)
                    break;
                width = 2;
                // An array's length is read on the elements' road.
                if (const char* text = member.op_val.GetBlockRaw(); text && std::strcmp(text, "length") == 0)
                    scan.elements = true;
            } else if (op.code == CYEXPR_OP_LOCALVAR) {
                if (const int element = ElementOperandWidth(ops, k, count)) {
                    width = element;
                    scan.elements = true;
                }
            }
            if (scan.loads == 1 && k == loadEnd && k + width < count &&
                kFastKinds.kinds[ops[k + width].code] == K_BINARY &&
                !(ops[k + width].op_idx & CYEXPR_IDX_IMMEDIATE))
                scan.paired = true;
            ++scan.loads;
            ++scan.depth;
            k += width;
            loadEnd = k;
            continue;
        }
        if (kFastKinds.kinds[op.code] != K_BINARY)
            break;
        const bool immediate = (op.op_idx & CYEXPR_IDX_IMMEDIATE) != 0;
        const bool arith = TreeArithCode(op.code);
        const bool compare = CyExprOpGroup(op.code) == CYEXPR_GROUP_COMPARE;
        if ((!arith && !compare) || scan.depth < (immediate ? 1 : 2) || (immediate && !IsNumberTag(op.op_val)))
            break;
        if (!immediate)
            --scan.depth;
        ++scan.operators;
        ++k;
        if (scan.depth == 1) {
            scan.last = k - 1;
            scan.lastOperators = scan.operators;
            scan.lastLoads = scan.loads;
        }
        if (compare || (op.op_idx & (CYEXPR_IDX_DISCARD | CYEXPR_IDX_BRANCH))) {
            scan.ended = true;
            break;
        }
    }
    scan.stop = k;
    return scan;
}

bool Machine::PlainThenOther(int i) const
{
    // The second operand starts with a variable, and an index or a member
    // follows it instead of the operator (`v - row[j]`, `x * o.y`).
    return i + 2 < m_ops.GetCount() && m_ops[i + 1].code == CYEXPR_OP_LOCALVAR &&
           m_ops[i + 2].code != CYEXPR_RV_SET_MARK && kFastKinds.kinds[m_ops[i + 2].code] != K_BINARY &&
           ElementOperandWidth(m_ops, i, m_ops.GetCount()) == 0;
}

int32_t Machine::LocalShapeAt(int i, bool trees) const
{
    const int count = m_ops.GetCount();
    if (trees) {
        // A statement storing a whole number expression into this variable
        // or its object's member, or an expression of two operators or more
        // starting with it, unless the pair roads below already take it
        // with no entry made between its operators (two variables read one
        // after the other, then operators with literals only); a pair of
        // members (`a.x - b.x`) is a tree from its first operator on.
        const bool member = i + 2 < count && m_ops[i + 1].code == CYEXPR_OP_PROPERTY && m_ops[i + 1].op_idx == 0 &&
                            m_ops[i + 1].op_val.GetTag() == CY_VT_STRING && m_ops[i + 2].code == CYEXPR_RV_SET_MARK;
        const bool local = i + 1 < count && m_ops[i + 1].code == CYEXPR_RV_SET_MARK;
        if (member || local) {
            const TreeScan value = ScanTree(m_ops, i + (member ? 3 : 2));
            const Cy_ExprOp* store = value.stop < count ? &m_ops[value.stop] : nullptr;
            if (store && value.depth == 1 && !value.ended && value.operators >= 1 &&
                kFastKinds.kinds[store->code] == K_ASSIGN && (store->op_idx & CYEXPR_IDX_DISCARD) &&
                !(store->op_idx & CYEXPR_IDX_IMMEDIATE)) {
                const int32_t kind = member ? kShapeTreeMemberStore : kShapeTreeStore;
                return kind | ((value.stop - i) << 8) | (value.elements ? int32_t(kShapeTreeElements) : 0);
            }
        } else if (const TreeScan scan = ScanTree(m_ops, i);
                   (scan.lastOperators >= 2 && (scan.lastLoads >= 3 || !scan.paired)) ||
                   (scan.lastOperators >= 1 && scan.paired && m_ops[i + 1].code == CYEXPR_OP_PROPERTY &&
                    m_ops[i + 3].code == CYEXPR_OP_PROPERTY) ||
                   (scan.lastOperators >= 1 && scan.paired && PlainThenOther(i))) {
            return TreeShapeOf(m_ops, scan, i);
        }
    }
    const Cy_ExprOp* next = i + 1 < count ? &m_ops[i + 1] : nullptr;
    const Cy_ExprOp* third = i + 2 < count ? &m_ops[i + 2] : nullptr;
    if (!next)
        return kShapeNone;
    if (next->code == CYEXPR_OP_ARRAYIDX && next->op_idx == 0 && next->op_pos <= 1)
        return kShapeIndex;
    if (kFastKinds.kinds[next->code] == K_INCDEC)
        return next->op_idx == CYEXPR_IDX_DISCARD ? kShapeIncDec : kShapeIncDecValue;
    if (kFastKinds.kinds[next->code] == K_BINARY && (next->op_idx & CYEXPR_IDX_IMMEDIATE))
        return kShapeLiteral;
    if (kFastKinds.kinds[next->code] == K_BINARY)
        return kShapeRight;
    if (third && next->code == CYEXPR_OP_LOCALVAR && kFastKinds.kinds[third->code] == K_BINARY &&
        !(third->op_idx & CYEXPR_IDX_IMMEDIATE))
        return kShapePair;
    const int mark = next->code == CYEXPR_RV_SET_MARK ? 1 : 0;
    const Cy_ExprOp* store = i + 1 + mark < count ? &m_ops[i + 1 + mark] : nullptr;
    const Cy_ExprOp* storeNext = i + 2 + mark < count ? &m_ops[i + 2 + mark] : nullptr;
    if (store && kFastKinds.kinds[store->code] == K_ASSIGN && (store->op_idx & CYEXPR_IDX_DISCARD) &&
        (store->op_idx & CYEXPR_IDX_IMMEDIATE))
        return kShapeStoreLiteral;
    if (store && storeNext && store->code == CYEXPR_OP_LOCALVAR && kFastKinds.kinds[storeNext->code] == K_ASSIGN &&
        (storeNext->op_idx & CYEXPR_IDX_DISCARD) && !(storeNext->op_idx & CYEXPR_IDX_IMMEDIATE))
        return kShapeStoreLocal;
    if (next->code == CYEXPR_OP_PROPERTY)
        return kShapeMember;
    if (third && next->code == CYEXPR_OP_LOCALVAR && third->code == CYEXPR_OP_ARRAYIDX && third->op_idx == 0 &&
        third->op_pos <= 1)
        return ElementShapeAt(i);
    // An element at a counter stepped in the index (`a[k++]`, `a[--k]`).
    if (third && i + 3 < count && next->code == CYEXPR_OP_LOCALVAR && next->op_idx == 0 &&
        kFastKinds.kinds[third->code] == K_INCDEC && third->op_idx != CYEXPR_IDX_DISCARD && IsPlainIndexOp(m_ops[i + 3]))
        return kShapeElementStep;
    return kShapeNone;
}

int32_t Machine::ElementShapeAt(int i) const
{
    const int count = m_ops.GetCount();
    const int mark = i + 3 < count && m_ops[i + 3].code == CYEXPR_RV_SET_MARK ? 1 : 0;
    if (i + 3 + mark >= count)
        return kShapeElement;
    const Cy_ExprOp& after = m_ops[i + 3 + mark];
    if (kFastKinds.kinds[after.code] == K_ASSIGN && (after.op_idx & CYEXPR_IDX_DISCARD) &&
        (after.op_idx & CYEXPR_IDX_IMMEDIATE))
        return mark ? kShapeElementMarked : kShapeElementStore;
    if ((after.code == CYEXPR_RV_JUMPZ || after.code == CYEXPR_RV_JUMPNZ) && after.op_idx == 1 && !mark)
        return kShapeElementBranch;
    if (after.code == CYEXPR_RV_VAR && !mark)
        return kShapeElementVar;
    // The element an element holds, at another variable's index: the next
    // variable's site would take it as kShapeIndex.
    if (!mark && i + 4 < count && after.code == CYEXPR_OP_LOCALVAR && after.op_idx == 0 &&
        m_ops[i + 4].code == CYEXPR_OP_ARRAYIDX && m_ops[i + 4].op_idx == 0 && m_ops[i + 4].op_pos <= 1)
        return kShapeElementNested;
    // A statement that stores another variable's value into the element.
    if (mark && i + 5 < count && after.code == CYEXPR_OP_LOCALVAR && after.op_idx == 0) {
        const Cy_ExprOp& store = m_ops[i + 5];
        if (kFastKinds.kinds[store.code] == K_ASSIGN && (store.op_idx & CYEXPR_IDX_DISCARD) &&
            !(store.op_idx & CYEXPR_IDX_IMMEDIATE))
            return kShapeElementCopy;
    }
    return kShapeElement;
}

bool Machine::BranchOnElement(const Cy_Variant& base, const Cy_Variant& index, int& i)
{
    const Cy_Variable* element = ElementAtOnce(base, index, m_ops[i + 2]);
    bool truth = false;
    if (!element || !PlainWordTruth(element->value, truth))
        return false;
    const Cy_ExprOp& branch = m_ops[i + 3];
    if (m_thread.budgeted)
        m_thread.stepBudget -= 3;
    i += 3;
    if (truth == (branch.code == CYEXPR_RV_JUMPNZ))
        i = branch.op_pos - 1;
    return true;
}

bool Machine::DeclareElement(const Cy_Variant& base, const Cy_Variant& index, int& i)
{
    const Cy_Variable* element = ElementAtOnce(base, index, m_ops[i + 2]);
    if (!element || !m_function)
        return false;
    // Only an accessor's value is not the element's own: that entry would
    // be evaluated, running code, before the store.
    const Cy_Variant& held = element->value.Deref();
    Cy_Object* object = held.GetTag() == CY_VT_OBJECT ? held.GetObjectRaw() : nullptr;
    if (object && !PlainScriptObject(object) && !(OwnMemberFlags(element->value) & E_RESOLVED))
        return false;
    // The copy is made before the variable lets its old value go, so the
    // element is read whole even when that frees the array.
    int at = i + 2;
    if (!DeclareNext(at, element->value))
        return false;
    if (m_thread.budgeted)
        m_thread.stepBudget -= 2;
    i = at;
    return true;
}

bool Machine::NestedOrCopyAtOnce(int32_t shape, const Cy_Variant& value, Cy_VariableArrayObject& locals, int& i,
                                 int32_t& code)
{
    if (shape == kShapeElementStep)
        return StepIndexElementAtOnce(value, locals, i, code);
    const bool budgeted = m_thread.budgeted;
    const int64_t budget = m_thread.stepBudget;
    if (budgeted && budget <= 1)
        return false;
    const Cy_Variable* other = LocalIn(locals, m_ops[i + 1].op_pos);
    if (!other || (other->value.GetVarAttrib() & 0x04))
        return false;
    const Cy_Variant& index = other->value.Deref();
    if (shape == kShapeElementNested && (!budgeted || budget > 3)) {
        if (PushNestedElement(value, index, locals, i, code))
            return true;
    } else if (shape == kShapeElementCopy && (!budgeted || budget > 4) && CopyIntoElement(value, index, locals, i)) {
        return true;
    }
    // Otherwise the element's reference, as kShapeElement pushes it.
    const int32_t pushed = PushElementAtOnce(value, index, m_ops[i + 2], ValueTakenByNext(i + 2));
    if (pushed < 0)
        return false;
    code = pushed;
    if (budgeted)
        m_thread.stepBudget -= 2;
    i += 2;
    return true;
}

bool Machine::PushNestedElement(const Cy_Variant& base, const Cy_Variant& index, Cy_VariableArrayObject& locals,
                                int& i, int32_t& code)
{
    Cy_Variable* const outer = ElementAtOnce(base, index, m_ops[i + 2]);
    const Cy_Variable* const column = outer ? LocalIn(locals, m_ops[i + 3].op_pos) : nullptr;
    if (!column || (column->value.GetVarAttrib() & 0x04))
        return false;
    const Cy_Variant& row = outer->value.Deref();
    Cy_Variable* const inner = ElementAtOnce(row, column->value.Deref(), m_ops[i + 4]);
    if (!inner) {
        // The outer element's entry, as kShapeElement pushes it (the column
        // variable is read next), for the second index operation's own road
        // (an element to be made, an index that is no whole number).
        code = PushElementEntry(base.GetObjectRaw(), outer, false);
        if (m_thread.budgeted)
            m_thread.stepBudget -= 2;
        i += 2;
        return true;
    }
    if (ValueTakenByNext(i + 4) && IsNumberTag(inner->value)) {
        code = PushScalar(inner->value);
    } else {
        if (m_f.top >= int(m_f.values.size()) && (code = Grow()) != 0)
            return true;
        // The entry above the top is clean; it holds the inner array as the
        // index operation's entry does, constant when the outer element is.
        m_f.values[m_f.top].SetReference(&inner->value);
        Info& info = m_f.infos[m_f.top];
        info.flags = OwnMemberFlags(inner->value) | ConstOfBase(OwnMemberFlags(outer->value));
        info.holder = row.GetObjectRaw();
        ++m_f.top;
    }
    if (m_thread.budgeted)
        m_thread.stepBudget -= 4;
    i += 4;
    return true;
}

bool Machine::CopyIntoElement(const Cy_Variant& base, const Cy_Variant& index, Cy_VariableArrayObject& locals, int& i)
{
    Cy_Variable* const element = ElementAtOnce(base, index, m_ops[i + 2]);
    const Cy_Variable* const source = element ? LocalIn(locals, m_ops[i + 4].op_pos) : nullptr;
    if (!source || (source->value.GetVarAttrib() & 0x04))
        return false;
    const uint16_t store = m_ops[i + 5].code;
    const Cy_Variant& copied = source->value.Deref();
    if (!StorePlainWord(element->value, store, copied) && !StoreAtOnce(element->value, store, copied))
        return false;
    if (m_thread.budgeted)
        m_thread.stepBudget -= 5;
    i += 5;
    return true;
}

const Cy_Variant* Machine::TreeOperandAt(const Cy_ExprOp*& op, const Cy_ExprOp* stop, Cy_VariableArrayObject& locals,
                                         bool elements)
{
    const Cy_Variable* variable = LocalIn(locals, op->op_pos);
    if (!variable || (variable->value.GetVarAttrib() & 0x04))
        return nullptr;
    const Cy_Variant* value = &variable->value;
    if (op[1].code == CYEXPR_OP_PROPERTY) {
        const Cy_Variable* own = OwnMemberAt(*value, *++op);
        return own ? &own->value : elements ? TreeArrayLength(*value, *op) : nullptr;
    }
    if (!elements)
        return value;
    // The expression's operands all lie before its end.
    const ElementOperand shape = ElementOperandAt(op, stop);
    if (shape.width == 0)
        return value;
    // An element operand: read where it lies, as the index operations would
    // reach it; nothing runs meanwhile, so reading it now is reading it when
    // its operator takes it.
    int64_t k = 0;
    if (shape.first == 2) {
        k = op[1].op_val.GetInt32Raw();
    } else {
        const Cy_Variable* index = LocalIn(locals, op[1].op_pos);
        if (!index || (index->value.GetVarAttrib() & 0x04) || index->value.GetTag() != CY_VT_INT32)
            return nullptr;
        k = index->value.GetInt32Raw();
        if (shape.first == 4) {
            const int64_t step = op[2].op_val.GetInt32Raw();
            k += op[2].code == CYEXPR_OP_ADD ? step : -step;
        }
    }
    Cy_Variable* element =
        k >= 0 && k < INT32_MAX ? ElementAtIndex(value->Deref(), int32_t(k), op[shape.first - 1]) : nullptr;
    if (element && shape.width > shape.first) {
        const Cy_Variable* column = LocalIn(locals, op[shape.first].op_pos);
        if (!column || (column->value.GetVarAttrib() & 0x04) || column->value.GetTag() != CY_VT_INT32)
            return nullptr;
        element = ElementAtIndex(element->value.Deref(), column->value.GetInt32Raw(), op[shape.first + 1]);
    }
    if (!element)
        return nullptr;
    op += shape.width - 1;
    return &element->value;
}

const Cy_Variant* Machine::TreeArrayLength(const Cy_Variant& variable, const Cy_ExprOp& member)
{
    const Cy_Variant& base = variable.Deref();
    Cy_Object* object = base.GetTag() == CY_VT_OBJECT ? base.GetObjectRaw() : nullptr;
    Cy_JObjectObject* plain = object ? PlainScriptObject(object) : nullptr;
    const char* const text = member.op_val.GetTag() == CY_VT_STRING ? member.op_val.GetBlockRaw() : nullptr;
    if (!plain || !text)
        return nullptr;
    std::atomic_ref<int32_t> hint(member.op_hint);
    if (hint.load(std::memory_order_relaxed) <= kHintArrayLengthOperand) {
        if (!ReadsArrayLength(*plain, member, text))
            return nullptr;
    } else if (ArrayLengthRow(*plain, text)) {
        const int at = m_ops.IndexOf(member);
        const bool operand = at + 1 < m_ops.GetCount() && kFastKinds.kinds[m_ops[at + 1].code] == K_BINARY;
        hint.store(operand ? kHintArrayLengthOperand : kHintArrayLength, std::memory_order_relaxed);
    } else {
        return nullptr;
    }
    m_thread.treeLength.SetPlainWord(Cy_Variant(static_cast<Cy_JArrayObject*>(plain)->GetLength()));
    return &m_thread.treeLength;
}

template <bool kElements>
bool Machine::NumberTreeWalk(int from, int end, Cy_VariableArrayObject& locals, TreeNumber* stack, int& depth)
{
    // The operations are walked by address and the depth kept in a
    // register, written back once all are done.
    const Cy_ExprOp* op = &m_ops[from];
    const Cy_ExprOp* const stop = op + (end - from);
    int top = depth;
    // While every operand is a double, every value worked out is one too:
    // plain doubles are kept, with no whole-number tests. The first operand
    // that is not a double hands what is worked out so far to the general
    // walk below, with that operand when it is a whole number.
    double doubles[kTreeDepth];
    for (int k = 0; k < top; ++k) {
        if (stack[k].whole)
            goto general;
        doubles[k] = stack[k].d;
    }
    for (; op < stop; ++op) {
        const Cy_Variant* value;
        if (op->code == CYEXPR_OP_LOCALVAR) {
            value = TreeOperandAt(op, stop, locals, kElements);
            if (!value)
                return false;
        } else if (op->code == CYEXPR_OP_NUMBER) {
            value = &op->op_val;
        } else {
            double right;
            if (!(op->op_idx & CYEXPR_IDX_IMMEDIATE)) {
                right = doubles[--top];
            } else if (op->op_val.GetTag() == CY_VT_DOUBLE) {
                right = op->op_val.GetDoubleRaw();
            } else {
                break;
            }
            const double left = doubles[top - 1];
            switch (op->code) {
            case CYEXPR_OP_ADD: doubles[top - 1] = left + right; break;
            case CYEXPR_OP_MIN: doubles[top - 1] = left - right; break;
            case CYEXPR_OP_MUL: doubles[top - 1] = left * right; break;
            case CYEXPR_OP_DIV: doubles[top - 1] = left / right; break;
            default: doubles[top - 1] = std::fmod(left, right); break;
            }
            continue;
        }
        if (value->GetTag() != CY_VT_DOUBLE) {
            // The operand found is taken as it is by the walk below.
            if (value->GetTag() != CY_VT_INT32)
                return false;
            for (int k = 0; k < top; ++k)
                stack[k] = {doubles[k], 0, false};
            stack[top++] = TreeNumberOf(*value);
            ++op;
            goto general;
        }
        doubles[top++] = value->GetDoubleRaw();
    }
    for (int k = 0; k < top; ++k)
        stack[k] = {doubles[k], 0, false};
    if (op == stop) {
        depth = top;
        return true;
    }
general:
    for (; op < stop; ++op) {
        switch (op->code) {
        case CYEXPR_OP_LOCALVAR: {
            const Cy_Variant* value = TreeOperandAt(op, stop, locals, kElements);
            if (!value || !IsNumberTag(*value))
                return false;
            stack[top++] = TreeNumberOf(*value);
            break;
        }
        case CYEXPR_OP_NUMBER: stack[top++] = TreeNumberOf(op->op_val); break;
        default:
            if (op->op_idx & CYEXPR_IDX_IMMEDIATE) {
                stack[top - 1] = TreeArith(op->code, stack[top - 1], TreeNumberOf(op->op_val));
            } else {
                --top;
                stack[top - 1] = TreeArith(op->code, stack[top - 1], stack[top]);
            }
            break;
        }
    }
    depth = top;
    return true;
}

void Machine::FoldTreeOn(int& i, int span, TreeNumber value, int32_t& code)
{
    const bool& budgeted = m_thread.budgeted;
    int64_t& budget = m_thread.stepBudget;
    if (budgeted)
        budget -= span;
    i += span;
    // The operators after it that take it with the number entry on top or
    // with their literal, as PushFolded works them out.
    const int count = m_ops.GetCount();
    const Cy_ExprOp* binary = &m_ops[i];
    while (i + 1 < count) {
        const Cy_ExprOp& next = m_ops[i + 1];
        if (!TreeArithCode(next.code) || (budgeted && budget <= 0))
            break;
        if (next.op_idx & CYEXPR_IDX_IMMEDIATE) {
            if (!IsNumberTag(next.op_val))
                break;
            value = TreeArith(next.code, value, TreeNumberOf(next.op_val));
        } else {
            const int top = m_f.top - 1;
            if (top < 0 || !(m_f.infos[top].flags & E_RESOLVED) || !IsNumberTag(m_f.values[top].Deref()))
                break;
            value = TreeArith(next.code, TreeNumberOf(m_f.values[top].Deref()), value);
            PopOne();
        }
        if (budgeted)
            --budget;
        ++i;
        binary = &next;
        if (next.op_idx & CYEXPR_IDX_DISCARD)
            return;
    }
    // `var x = ...` over a number the variable holds: the words are copied
    // in place, as the declaration copies them.
    if (i + 1 < count && m_ops[i + 1].code == CYEXPR_RV_VAR && m_function && (!budgeted || budget > 0)) {
        Cy_Variant* const variable = DeclaredAt(m_ops[i + 1].op_pos);
        if (variable && variable->GetTag() <= CY_VT_DOUBLE) {
            SetTreeNumber(*variable, value);
            if (budgeted)
                --budget;
            ++i;
            return;
        }
    }
    Cy_Variant result = VariantOf(value);
    if (FoldFollows(i))
        code = PushFolded(i, binary, NumberResult::Value, result, false);
    else if (!DeclareAtOnce(i, result))
        code = PushScalar(result);
}

bool Machine::NumberTreeAtOnce(int32_t shape, Cy_Variable* variable, Cy_VariableArrayObject& locals, int& i,
                               int32_t& code)
{
    // Each operation after the variable is charged its step, as when each
    // runs: with too few steps left they run one by one.
    const int span = (shape & ~int32_t(kShapeTreeElements)) >> 8;
    const bool elements = (shape & kShapeTreeElements) != 0;
    if (m_thread.budgeted && m_thread.stepBudget < span)
        return false;
    TreeNumber stack[kTreeDepth];
    int depth = 0;
    if ((shape & 0xFF) == kShapeTreeDeclare) {
        // The last operator is worked out with the others and its value
        // copied into the declared variable as the declaration copies a
        // number over a number; the declaration is charged its step.
        const int declare = i + span + 1;
        if ((!m_thread.budgeted || m_thread.stepBudget > span) && m_function &&
            NumberTree(i, declare, locals, stack, depth, elements)) {
            Cy_Variant* const target = DeclaredAt(m_ops[declare].op_pos);
            if (target && target->GetTag() <= CY_VT_DOUBLE) {
                SetTreeNumber(*target, stack[0]);
                if (m_thread.budgeted)
                    m_thread.stepBudget -= span + 1;
                i = declare;
                return true;
            }
        }
        // Otherwise as an expression the declaration takes from the stack.
        shape = kShapeTree | (shape & ~0xFF);
        depth = 0;
    }
    if ((shape & 0xFF) == kShapeTree) {
        // The last operator is worked out as a pair of variables is, and
        // takes the roads after it (more operators, a store, a branch).
        const Cy_ExprOp& last = m_ops[i + span];
        if (NumberTree(i, i + span, locals, stack, depth, elements)) {
            const bool immediate = (last.op_idx & CYEXPR_IDX_IMMEDIATE) != 0;
            if (TreeArithCode(last.code) && !(last.op_idx & CYEXPR_IDX_DISCARD)) {
                FoldTreeOn(i, span, TreeArith(last.code, stack[0], immediate ? TreeNumberOf(last.op_val) : stack[1]),
                           code);
                return true;
            }
            const Cy_Variant left = VariantOf(stack[0]);
            const Cy_Variant right = immediate ? Cy_Variant() : VariantOf(stack[1]);
            if (PushNumberResult(i, span, last, left, immediate ? last.op_val : right, code, m_thread.budgeted))
                return true;
        }
    } else {
        // The target's mark and the value's operations take no entries; the
        // target is stored as the assignment stores a number through its
        // entry. A member must be an own plain word already there.
        const int kind = shape & 0xFF;
        const bool member = kind != kShapeTreeStore;
        const int set = i + span;
        Cy_Variable* own = member ? OwnMemberAt(variable->value, m_ops[i + 1]) : nullptr;
        if (NumberTree(i + (member ? 3 : 2), set, locals, stack, depth, elements)) {
            Cy_Variant* target = &variable->value;
            if (member)
                target = own && own->value.GetTag() <= CY_VT_DOUBLE ? &own->value : nullptr;
            // A plain word stored over a plain word is copied in place, as
            // StoreAtOnce would copy it.
            const uint16_t store = m_ops[set].code;
            if (target && store == CYEXPR_OP_SET && target->GetTag() <= CY_VT_DOUBLE &&
                target->GetVarAttrib() == 0 && target != m_classTypedVariable) {
                SetTreeNumber(*target, stack[0]);
            } else if (!target || !StoreAtOnce(*target, store, VariantOf(stack[0]))) {
                target = nullptr;
            }
            if (target) {
                if (m_thread.budgeted)
                    m_thread.stepBudget -= span;
                i = set;
                return true;
            }
        }
    }
    std::atomic_ref<int32_t>(m_ops[i].op_hint)
        .store(variable ? LocalShapeAt(i, false) : int32_t(kShapeNone), std::memory_order_relaxed);
    return false;
}

bool Machine::LiteralAtOnce(int32_t shape, Cy_VariableArray* locals, int& i, int32_t& code)
{
    if (shape == kShapeUnknown) {
        LearnLiteralShape(i);
        return false;
    }
    Cy_VariableArrayObject* table = locals ? locals->Get() : nullptr;
    return table && NumberTreeAtOnce(shape, nullptr, *table, i, code);
}

void Machine::LearnLiteralShape(int i)
{
    // An expression of two operators or more from the literal on.
    const TreeScan scan = ScanTree(m_ops, i);
    std::atomic_ref<int32_t>(m_ops[i].op_hint)
        .store(scan.lastOperators >= 2 ? TreeShapeOf(m_ops, scan, i) : int32_t(kShapeNone),
               std::memory_order_relaxed);
}

bool Machine::IncDecValueAtOnce(Cy_Variant& value, const Cy_ExprOp& incdec, int& i, int32_t& code, bool budgeted)
{
    // The value the operator leaves, the old one after a postfix operator,
    // is pushed as its result first, so that a stack that cannot grow fails
    // here as the variable's push would.
    WholeStep step;
    if (!WholeStepOf(value, incdec.code, step))
        return false;
    code = PushScalar(Cy_Variant(step.result));
    if (code != 0)
        return true;
    value.SetInt32Raw(step.stepped);
    if (budgeted)
        --m_thread.stepBudget;
    ++i;
    return true;
}

// The dispatch class a function's variable takes once its site's shape is
// known: one of its own for the roads of loop counters, tests and stores,
// K_LOCAL (which reads the shape) for the rest.
constexpr uint8_t QuickLocalKind(int32_t shape)
{
    switch (shape) {
    case kShapeIncDec: return K_LOCAL_INCDEC;
    case kShapeLiteral: return K_LOCAL_LITERAL;
    case kShapePair: return K_LOCAL_PAIR;
    case kShapeStoreLiteral: return K_LOCAL_STORE_LITERAL;
    case kShapeStoreLocal: return K_LOCAL_STORE_LOCAL;
    case kShapeElementStore: return K_LOCAL_ELEMENT_STORE;
    case kShapeElementMarked: return K_LOCAL_ELEMENT_MARKED;
    case kShapeElementBranch: return K_LOCAL_ELEMENT_BRANCH;
    case kShapeRight: return K_LOCAL_RIGHT;
    default: return K_LOCAL;
    }
}

bool Machine::RunLocal(const Cy_ExprOp& op, int32_t shape, Cy_VariableArray* plainLocals, int& i, int32_t& code,
                       bool budgeted)
{
    // A function's own variable, with nothing above it waiting to be
    // evaluated and no `with` object in the way.
    Cy_VariableArrayObject* table = plainLocals ? plainLocals->Get() : nullptr;
    Cy_Variable* variable = table ? LocalIn(*table, op.op_pos) : nullptr;
    if (!variable || (variable->value.GetVarAttrib() & 0x04) ||
        !(m_f.top == 0 || (m_f.infos[m_f.top - 1].flags & (E_RESOLVED | E_MARKED)))) {
        code = PushLocal(op);
        return false;
    }
    // The roads' result and index are their own words, handed to calls:
    // the loop's stay in registers.
    int at = i;
    int32_t failed = 0;
    if (LocalAtOnce(op, shape, *variable, *table, at, failed, budgeted)) {
        i = at;
        code = failed;
        return failed == 0;
    }
    code = PushRef(&variable->value, E_VARIABLE | E_RESOLVED);
    return false;
}

bool Machine::LocalAtOnce(const Cy_ExprOp& op, int32_t shape, Cy_Variable& variable, Cy_VariableArrayObject& locals,
                          int& i, int32_t& code, bool budgeted)
{
    int64_t& budget = m_thread.stepBudget;
    const Cy_Variant& value = variable.value;
    // The operations after it, read from its own record: the run walks
    // them in one block.
    const Cy_ExprOp* next = &op + 1;
    switch (shape) {
    case kShapeIncDec:
        // `i++;` on a plain number variable: counted in place, as the
        // operator counts it through the reference, which is never pushed.
        // The operator is charged its own step.
        if (value.GetVarAttrib() == 0 && &value != m_classTypedVariable && IsNumberTag(value) &&
            (!budgeted || budget > 0)) {
            const bool increment = next->code == CYEXPR_OP_SININC || next->code == CYEXPR_OP_SININC2;
            // A whole number stays one while it fits, as the operator
            // leaves it.
            if (value.GetTag() == CY_VT_INT32 && value.GetInt32Raw() != (increment ? INT32_MAX : INT32_MIN)) {
                const int32_t whole = value.GetInt32Raw();
                variable.value.SetInt32Raw(increment ? whole + 1 : whole - 1);
            } else {
                Cy_Variant updated;
                bool unused = false;
                NumberOp(increment ? CYEXPR_OP_ADD : CYEXPR_OP_MIN, value, Cy_Variant(int32_t(1)), updated, unused);
                variable.value.SetValue(updated);
            }
            if (budgeted)
                --budget;
            ++i;
            return true;
        }
        return false;
    case kShapeIncDecValue:
        return (!budgeted || budget > 0) && IncDecValueAtOnce(variable.value, *next, i, code, budgeted);
    case kShapeLiteral:
        // A number variable against a literal (`i < 10`, `n + 1`): worked
        // out at once, with no reference pushed. The operator is still
        // charged its own step.
        if (budgeted && budget <= 0)
            return false;
        return BranchAtOnce(i, 1, *next, value, next->op_val, budgeted) ||
               (IsNumberTag(value) && IsNumberTag(next->op_val) &&
                PushNumberResult(i, 1, *next, value, next->op_val, code, budgeted));
    case kShapePair: {
        // Two number variables (`a < b`, `x * y`): the same, the second
        // variable and the operator charged a step each.
        if (!IsNumberTag(value) || (budgeted && budget <= 1))
            return false;
        const Cy_Variable* other = LocalIn(locals, next->op_pos);
        if (!other || (other->value.GetVarAttrib() & 0x04) || !IsNumberTag(other->value))
            return false;
        // Two whole numbers ordered for a condition (`k <= size`): the jump
        // is decided at once, as PushNumberResult decides it.
        const Cy_ExprOp& binary = next[1];
        const uint16_t order = binary.code;
        if (value.GetTag() == CY_VT_INT32 && other->value.GetTag() == CY_VT_INT32 &&
            (binary.op_idx & CYEXPR_IDX_BRANCH) && (order == CYEXPR_OP_LT || order == CYEXPR_OP_LTEQ)) {
            const bool truth = int64_t(value.GetInt32Raw()) < int64_t(other->value.GetInt32Raw()) +
                                                                   (order == CYEXPR_OP_LTEQ ? 1 : 0);
            if (budgeted)
                budget -= 2;
            if (!truth) {
                i = binary.op_pos - 1;
                return true;
            }
            i += 2;
            EnterLineMark(i, budgeted);
            return true;
        }
        return PushNumberResult(i, 2, binary, value, other->value, code, budgeted);
    }
    case kShapeRight: {
        // This variable as the right operand of the number on top of the
        // stack (`s + i`, `x / r` after a pushed operand): worked out into
        // that entry at once, with no reference pushed. The operator is
        // charged its own step.
        if (!IsNumberTag(value) || (budgeted && budget <= 0))
            return false;
        return NumberOnTop(i, 1, value);
    }
    case kShapeStoreLiteral: {
        // A statement that stores a literal into this variable (`k = 0`,
        // `k += 2`): stored at once, as the assignment would store it
        // through the reference. The target's mark, when the code has one,
        // only marks the entry that is never pushed here; it is charged its
        // step.
        const int mark = next->code == CYEXPR_RV_SET_MARK ? 1 : 0;
        const Cy_ExprOp& store = next[mark];
        if ((!budgeted || budget > mark) && StoreAtOnce(variable.value, store.code, store.op_val)) {
            if (budgeted)
                budget -= 1 + mark;
            i += 1 + mark;
            return true;
        }
        return false;
    }
    case kShapeStoreLocal: {
        // The same with another variable's value (`k = j`, `k += j`).
        const int mark = next->code == CYEXPR_RV_SET_MARK ? 1 : 0;
        const Cy_ExprOp& store = next[mark];
        const Cy_ExprOp& assign = next[1 + mark];
        if (budgeted && budget <= 1 + mark)
            return false;
        const Cy_Variable* other = LocalIn(locals, store.op_pos);
        if (other && !(other->value.GetVarAttrib() & 0x04) &&
            (StepWholeCounter(variable.value, assign.code, other->value.Deref()) ||
             StorePlainWord(variable.value, assign.code, other->value.Deref()) ||
             StoreAtOnce(variable.value, assign.code, other->value.Deref()))) {
            if (budgeted)
                budget -= 2 + mark;
            i += 2 + mark;
            return true;
        }
        return false;
    }
    case kShapeMember: {
        // A member of the plain object the variable holds (`o.x`).
        if (budgeted && budget <= 0)
            return false;
        const bool pushed = PushLocalMember(value, *next, code, CallsAtOnce(i + 1));
        if (code != 0)
            return true;
        if (!pushed)
            return false;
        if (budgeted)
            --budget;
        ++i;
        return true;
    }
    case kShapeElement:
    case kShapeElementStore:
    case kShapeElementMarked:
    case kShapeElementBranch:
    case kShapeElementVar: {
        // An element of a plain array or object at a whole index held in
        // another variable (`a[k]`): its reference is pushed at once; a
        // statement that stores a literal into it (`a[k] = false`,
        // `a[k] += 2`) stores it there and then, as the assignment would
        // through the reference, and a condition on it (`if (a[k])`)
        // decides its jump without the reference.
        const Cy_ExprOp* third = &next[1];
        if (budgeted && budget <= 1)
            return false;
        const Cy_Variable* other = LocalIn(locals, next->op_pos);
        if (!other || (other->value.GetVarAttrib() & 0x04))
            return false;
        const Cy_Variant& index = other->value.Deref();
        if (shape == kShapeElementStore || shape == kShapeElementMarked) {
            const int elementMark = shape == kShapeElementMarked ? 1 : 0;
            const Cy_ExprOp& assign = next[2 + elementMark];
            const bool room = !budgeted || budget > 2 + elementMark;
            Cy_Variable* element = room ? ElementAtOnce(value, index, *third) : nullptr;
            // An element not found here is not found by the push below either.
            if (room && !element)
                return false;
            if (element && (StorePlainWord(element->value, assign.code, assign.op_val) ||
                            StoreAtOnce(element->value, assign.code, assign.op_val))) {
                if (budgeted)
                    budget -= 3 + elementMark;
                i += 3 + elementMark;
                return true;
            }
        } else if (shape == kShapeElementBranch && (!budgeted || budget > 2) && BranchOnElement(value, index, i)) {
            return true;
        } else if (shape == kShapeElementVar && (!budgeted || budget > 2) && DeclareElement(value, index, i)) {
            return true;
        }
        const int32_t pushed = PushElementAtOnce(value, index, *third, ValueTakenByNext(i + 2));
        if (pushed < 0)
            return false;
        code = pushed;
        if (budgeted)
            budget -= 2;
        i += 2;
        return true;
    }
    case kShapeElementNested:
    case kShapeElementCopy:
    case kShapeElementStep:
        return NestedOrCopyAtOnce(shape, value, locals, i, code);
    case kShapeIndex: {
        // The index of a plain array's or object's element whose base is
        // the settled entry on top (`m[i][k]`, `f()[k]`): the base's entry
        // becomes the element's reference, as the index operation leaves
        // it, with no entry made for the index. The index operation is
        // charged its step.
        const int basePos = m_f.top - 1;
        if ((budgeted && budget <= 0) || basePos < 0 || !Resolved(basePos))
            return false;
        Cy_Variable* element = ElementAtOnce(m_f.values[basePos].Deref(), value.Deref(), *next);
        if (!element)
            return false;
        BaseBecomesElement(basePos, element, ValueTakenByNext(i + 1));
        if (budgeted)
            --budget;
        ++i;
        return true;
    }
    case kShapeUnknown: {
        // Worked out on the site's first run, which takes the plain road.
        const int32_t learnt = LocalShapeAt(i);
        std::atomic_ref<int32_t>(op.op_hint).store(learnt, std::memory_order_relaxed);
        std::atomic_ref<uint8_t>(op.op_kind).store(QuickLocalKind(learnt), std::memory_order_relaxed);
        return false;
    }
    case kShapeNone:
        return false;
    default:
        // One of the number expression roads (kShapeTree and after).
        return NumberTreeAtOnce(shape, &variable, locals, i, code);
    }
}

[[gnu::always_inline]] inline int32_t Machine::Run()
{
    m_locals = RunningLocals();
    Cy_VariableArray* const locals = m_locals;
    // A nested function looks names up in its own and the enclosing
    // functions' tables first (unless its `this` is a plain object).
    const bool scopedNames = m_type == CYEXPR_EXEC_NORMAL && m_function && locals &&
                             m_function->GetEnclosingFunction() && !(m_this && ThisHasPlainTypeText());
    // Any other function's names: its own variables first (PushName's road).
    const bool ownNames = m_type == CYEXPR_EXEC_NORMAL && m_function && locals && !m_f.evalFlag && !scopedNames;
    // The budget is the one set when the run starts.
    const bool checked = m_thread.budgeted || m_type == CYEXPR_EXEC_CLASS || m_type == CYEXPR_EXEC_WATCH ||
                         m_type == CYEXPR_EXEC_DEBUGEVAL;
    return checked ? Loop<true>(scopedNames, ownNames) : Loop<false>(scopedNames, ownNames);
}

template <bool kChecked>
int32_t Machine::Loop(bool scopedNames, bool ownNames)
{
    const int count = m_ops.GetCount();
    const bool classPass = kChecked && m_type == CYEXPR_EXEC_CLASS;
    const bool* const budgeted = &m_thread.budgeted;
    int64_t* const budget = &m_thread.stepBudget;
    // The class pass and the debugger's watch runs check every operation
    // before it runs; a normal run goes straight to the common operations.
    const bool restricted =
        kChecked && (classPass || m_type == CYEXPR_EXEC_WATCH || m_type == CYEXPR_EXEC_DEBUGEVAL);
    Cy_VariableArray* const locals = m_locals;
    // The function's own variables while no `with` object is in the way:
    // only a `with` statement, which runs through Step, adds one, and only
    // a block's end takes one away.
    Cy_VariableArray* plainLocals = m_f.withs.empty() ? locals : nullptr;
    // i stays in a register: the calls that move it are given a copy (at)
    // and their index taken back.
    for (int i = 0; i < count; ++i) {
        if (kChecked && *budgeted && (*budget)-- <= 0)
            return CY_SCRIPT_STOP;
    // A free run goes on from an operation that only moves the index
    // straight to the next one's dispatch.
    dispatch:
        const Cy_ExprOp& op = m_ops[i];
        int32_t code = 0;
        bool done = false;
        if (!restricted) {
            done = true;
            switch (std::atomic_ref<uint8_t>(op.op_kind).load(std::memory_order_relaxed)) {
            case K_LOCAL:
                if (RunLocal(op, std::atomic_ref<int32_t>(op.op_hint).load(std::memory_order_relaxed), plainLocals, i,
                             code, kChecked && *budgeted))
                    continue;
                break;
#define QUICK_LOCAL(kind, shape)                                              \
    case kind:                                                                \
        if (RunLocal(op, shape, plainLocals, i, code, kChecked && *budgeted)) \
            continue;                                                         \
        break;
                QUICK_LOCAL(K_LOCAL_INCDEC, kShapeIncDec)
                QUICK_LOCAL(K_LOCAL_LITERAL, kShapeLiteral)
                QUICK_LOCAL(K_LOCAL_PAIR, kShapePair)
                QUICK_LOCAL(K_LOCAL_STORE_LITERAL, kShapeStoreLiteral)
                QUICK_LOCAL(K_LOCAL_STORE_LOCAL, kShapeStoreLocal)
                QUICK_LOCAL(K_LOCAL_ELEMENT_STORE, kShapeElementStore)
                QUICK_LOCAL(K_LOCAL_ELEMENT_MARKED, kShapeElementMarked)
                QUICK_LOCAL(K_LOCAL_ELEMENT_BRANCH, kShapeElementBranch)
                QUICK_LOCAL(K_LOCAL_RIGHT, kShapeRight)
#undef QUICK_LOCAL
            case K_NUMBER: {
                code = SettleTop();
                if (code != 0)
                    break;
                const int32_t shape = std::atomic_ref<int32_t>(op.op_hint).load(std::memory_order_relaxed);
                int at = i;
                int32_t failed = 0;
                if (shape != kShapeNone && LiteralAtOnce(shape, plainLocals, at, failed)) {
                    i = at;
                    code = failed;
                    break;
                }
                code = PushScalar(op.op_val);
                break;
            }
            case K_JUMP: i = op.op_pos - 1; continue;
            case K_LINEMARK:
                if (m_debug) {
                    done = false;
                    break;
                }
                m_f.line = op.op_pos + 1;
                if (!kChecked && i + 1 < count) {
                    ++i;
                    goto dispatch;
                }
                break;
            case K_NOTHING: continue;
            case K_BINARY: {
                int at = i;
                code = OpBinary(op, at, true);
                i = at;
                break;
            }
            case K_ASSIGN: code = OpAssign(op); break;
            case K_INCDEC: code = OpIncDec(op); break;
            case K_NAME: {
                const uint32_t mark = CalleeMark(op);
                if (scopedNames) {
                    code = PushScopedName(m_ops[i], mark);
                } else if (ownNames) {
                    code = PushOwnName(m_ops[i], mark);
                } else {
                    const Cy_XString name = NameOf(op);
                    code = PushName(name, mark, false, NameHashOf(op, name.GetString()));
                }
                break;
            }
            case K_MEMBER:
                code = PushMember(op, CalleeMark(op), CallsAtOnce(i), i);
                break;
            case K_CALL: code = OpFuncCall(op, i); break;
            case K_THIS: {
                // `this.name`: the member op is charged its own step.
                const Cy_ExprOp* next = i + 1 < count ? &m_ops[i + 1] : nullptr;
                if (next && next->code == CYEXPR_OP_PROPERTY && (!kChecked || !*budgeted || *budget > 0)) {
                    int32_t failed = 0;
                    const int done = PushThisMember(*next, failed, CallsAtOnce(i + 1));
                    code = failed;
                    if (code != 0)
                        break;  // what PushSelf would have failed with
                    if (done) {
                        if (kChecked && *budgeted)
                            --*budget;
                        i += done;
                        break;
                    }
                }
                code = PushSelf(op);
                break;
            }
            case K_BRANCH: {
                // A condition that is already a boolean needs no conversion.
                const int top = m_f.top - 1;
                const Cy_Variant* condition =
                    top >= 0 && (m_f.infos[top].flags & E_RESOLVED) ? &m_f.values[top].Deref() : nullptr;
                if (condition && condition->GetTag() == CY_VT_BOOLEAN && op.op_idx == 1) {
                    const bool truth = condition->GetInt32Raw() != 0;
                    PopTo(top);
                    if (truth == (op.code == CYEXPR_RV_JUMPNZ))
                        i = op.op_pos - 1;
                    continue;
                } else {
                    int at = i;
                    code = StepStatement(op, at);
                    i = at;
                }
                break;
            }
            case K_OPERAND: {
                int at = i;
                if (op.code != CYEXPR_OP_ARRAYIDX || !IndexAtOnce(op, at))
                    code = StepOperand(op, at);
                i = at;
                break;
            }
            case K_STATEMENT: {
                int at = i;
                code = StepStatement(op, at);
                i = at;
                break;
            }
            case K_DECLARE: code = OpDeclare(op); break;
            case K_BLOCKEND:
                // A block's end (POPBRACE, as StepBracket takes it) and, at
                // a loop body's end, the jump back: taken at once, charged
                // its step.
                if (op.op_pos == CYEXPR_POS_ENDS_WITH && !m_f.withs.empty()) {
                    m_f.withs.pop_back();
                    plainLocals = m_f.withs.empty() ? locals : nullptr;
                }
                if (i + 1 < count && (&op)[1].code == CYEXPR_RV_JUMP &&
                    (!kChecked || !*budgeted || *budget > 0)) {
                    if (kChecked && *budgeted)
                        --*budget;
                    i = (&op)[1].op_pos - 1;
                }
                continue;
            case K_OTHER: done = false; break;
            default: __builtin_unreachable();
            }
        }
        if (!done) {
            if (classPass && !m_inClassBody && op.code != CYEXPR_RV_CLASS && op.code != CYEXPR_RV_LINEMARK)
                continue;
            if ((m_type == CYEXPR_EXEC_WATCH || m_type == CYEXPR_EXEC_DEBUGEVAL) && ChangesState(op.code))
                return Fatal(CY_E_SCRIPT_SYNTAX);
            if (op.code == CYEXPR_RV_CLASS) {
                if (m_function || m_inClassBody)
                    return CY_E_SCRIPT_CLASS_CONTEXT;
                if (!classPass) {
                    // A normal run passes over the declaration.
                    if (op.op_pos > i)
                        i = op.op_pos;
                    continue;
                }
                if (const int32_t failed = OpClass(op))
                    return failed;
                continue;
            }

            bool ended = false;
            int at = i;
            if (op.code == CYEXPR_RV_RETURN) {
                code = OpReturn(op, at, ended);
                i = at;
                if (code == 0 && ended)
                    return 0;
            } else if (op.code == CYEXPR_RV_TRYEND) {
                if (!m_f.tries.empty())
                    m_f.tries.pop_back();
                if (m_f.carried != 0) {
                    code = m_f.carried;
                    m_f.carried = 0;
                    if (Dispatch(code, at)) {
                        i = at;
                        continue;
                    }
                    return code;
                }
                // A `return` goes on through the next enclosing finally.
                if (m_f.returning && !ReturnThroughFinally(at))
                    return 0;
                i = at;
                continue;
            } else {
                code = Step(op, at);
                i = at;
                plainLocals = m_f.withs.empty() ? locals : nullptr;
                if (code == 0 && (op.op_idx & CYEXPR_IDX_DISCARD) && m_f.top > 0) {
                    switch (op.code) {
                    case CYEXPR_OP_NOT:
                    case CYEXPR_OP_BNOT:
                    case CYEXPR_OP_TYPEOF:
                    case CYEXPR_OP_VOID:
                    case CYEXPR_OP_DELETE:
                    case CYEXPR_OP_NEW:
                        Pop();  // an expression statement: the value is not wanted
                        break;
                    default:
                        break;
                    }
                }
            }
        }
        if (code == 0)
            continue;
        if (code == CY_SCRIPT_STOP)
            return code;
        if (IsWarning(code)) {
            Report(code, nullptr);
            continue;
        }
        if (m_f.fatal)
            return code;
        if (m_hasFailName) {
            Report(code, &m_failName);
            m_hasFailName = false;
        } else {
            Report(code, nullptr);
        }
        int at = i;
        if (!Dispatch(code, at))
            return code;
        i = at;
    }
    return Finish();
}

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
    frame.tablesUsed = false;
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
        frame.spareNames = Frame::SpareNames();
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
        frame.spareNames = Frame::SpareNames();
        return;
    }
    for (int k = 0, n = items->Cy_VariableArrayBase::GetCount(); k < n; ++k) {
        Cy_Variant& value = items->ElementAt(k).value;
        if (value.GetTag() != CY_VT_EMPTY || value.GetVarAttrib() != 0)
            value = Cy_Variant();
    }
}

// The locals of a function's only run, let go of as its frame is given back
// (endingLocals); kept out of line, so that the release itself stays short.
[[gnu::noinline]] void LetGoOfEndingLocals(Cy_VariableArray& locals) { CyScriptLetGoOfLocals(locals); }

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
    if (frame->tablesUsed)
        EmptyFrameTables(*frame);
    frame->callCount = 0;
    frame->argsFunction = nullptr;
    frame->returning = false;
    frame->carried = 0;
    frame->fatal = false;
    runs.pool.Give(frame);
}

// A run whose module declares block variables starts with that many, empty.
[[gnu::noinline]] void GiveBlockVariables(Frame& frame, int count)
{
    frame.tablesUsed = true;
    frame.blockVars.assign(size_t(count), Cy_Variant());
}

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
