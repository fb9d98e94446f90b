// What the run-time half of the script engine shares between its files: the
// limits and the helpers the interpreter, the function object and the global
// object all use (the result codes are public: Cy_ScriptErrors.h).
#pragma once

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/ScriptLib/Cy_ScriptBudget.h"
#include "lumbase/ScriptLib/Cy_ScriptErrors.h"
#include "lumbase/ScriptLib/Cy_ScriptOperators.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <cstddef>
#include <cstdint>

inline constexpr int CY_SCRIPT_MAX_FRAMES = 513;
inline constexpr int CY_SCRIPT_STACK_LIMIT = 65280;
inline constexpr int CY_SCRIPT_MAX_APPLY_ARGS = 65280;
inline constexpr int CY_SCRIPT_MAX_INCLUDE_DEPTH = 32;

// The first byte of the name of a parameter's local that a later parameter
// of the same name stands in for: no identifier starts so, and `new` makes
// no member of it.
inline constexpr char CY_SCRIPT_HIDDEN_LOCAL_MARK = ' ';

// Declared types of variables: the high four bits of a variable's attribute
// byte.
inline constexpr uint8_t CY_SCRIPT_TYPE_PRIMITIVE = 0x10;  // the variable's own tag
inline constexpr uint8_t CY_SCRIPT_TYPE_NUMBER = 0x20;     // DOUBLE
inline constexpr uint8_t CY_SCRIPT_TYPE_OBJECT = 0x30;
inline constexpr uint8_t CY_SCRIPT_TYPE_FUNCTION = 0x40;

// Stores value into a variable with a declared type, converting it to that
// type: 0, CY_E_SCRIPT_CONVERSION (a number that is not finite into an
// int, a wrong object into a primitive), CY_E_SCRIPT_TYPE_MISMATCH (no
// object into an object or function variable), CY_E_SCRIPT_TYPE_EXPECTED
// (an unknown primitive), or -1 for a value that is itself a type (nothing
// is stored). The declared type stays with the variable.
int32_t CyScriptConvertDeclared(const Cy_Variant& value, Cy_Variant& target);

// A primitive value as the wrapper object of its kind (Boolean, Number,
// String, Date), made with the global constructor of context's global
// object; objects and values without a wrapper are copied as they are.
void CyScriptBoxValue(Cy_Object* context, const Cy_Variant& value, Cy_Variant& out);

// The deepest nesting of statements, function bodies and brackets a
// compile follows on a thread (each block, body, parenthesis, index, array
// or object literal is a level): deeper text fails to compile with
// 0x85000006 at the line it reached, as a module's text and eval's alike,
// before the compiler's own recursion can run the native stack out.
inline constexpr int32_t CY_SCRIPT_NESTING_LIMIT = 100;
// Sets the limit for the compiles of the calling thread and returns the old
// one; a count below 1 restores the default.
int32_t CyScriptSetNestingLimit(int32_t levels);
int32_t CyScriptNestingLimit();

// The native stack a run needs left below it before it starts: with less,
// the run fails as a recursion past the 513 frames does (0x8500011F). A
// thread whose stack is under four times the reserve keeps a quarter of it.
// Unoptimised and instrumented builds take several times the stack a run.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr size_t CY_SCRIPT_STACK_RESERVE = size_t(1) << 20;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
inline constexpr size_t CY_SCRIPT_STACK_RESERVE = size_t(1) << 20;
#else
inline constexpr size_t CY_SCRIPT_STACK_RESERVE = size_t(256) << 10;
#endif
#else
inline constexpr size_t CY_SCRIPT_STACK_RESERVE = size_t(256) << 10;
#endif
// Sets the reserve for the runs of the calling thread and returns the old
// one.
size_t CyScriptSetStackReserve(size_t bytes);

// The names the engine itself looks up on every `new`, call or literal,
// made once and shared (texts count their sharers atomically).
struct CyScriptNames {
    Cy_XString function{"Function"};
    Cy_XString object{"Object"};
    Cy_XString array{"Array"};
    Cy_XString prototype{"prototype"};
    Cy_XString constructor{"constructor"};
    Cy_XString boolean{"Boolean"};
    Cy_XString number{"Number"};
    Cy_XString string{"String"};
    Cy_XString date{"Date"};
    Cy_XString length{"length"};
};
const CyScriptNames& CyScriptCommonNames();

// The calling thread's one text of a member name: the text the compiler gives
// every site and declaration naming it on this thread (made now when none has
// yet). The built-in prototypes name their native methods by it, so a site's
// search for `push` or `indexOf` ends at the address.
Cy_XString CyScriptSharedName(const char* name);


// The decimal name of a small non-negative array index (below 65536) from a
// table the calling thread fills as it goes, so loops over arrays do not
// format and allocate the same names again; null for other indexes or when
// memory runs out. The entry stays valid until the thread's table grows.
const Cy_XString* CyScriptIndexName(int32_t index);
// The names of indexes first to last - 1 of that table, all made now: entry
// k is the name of first + k. Null when the range leaves the table's indexes
// or memory runs out; valid until the thread's table grows.
const Cy_XString* CyScriptIndexNames(int32_t first, int32_t last);

// Whether name is the decimal text of index (at or above 0) as an element's
// own name is written: told digit by digit, with no text made, so arrays
// past the table's indexes are read as cheaply as those within it.
inline bool CyIsIndexText(const char* name, int32_t index)
{
    if (index < 0)
        return false;
    char digits[10];
    int count = 0;
    do {
        digits[count++] = char('0' + index % 10);
        index /= 10;
    } while (index > 0);
    for (int k = count - 1; k >= 0; --k, ++name)
        if (*name != digits[k])
            return false;
    return *name == 0;
}

// The index an element's own name stands for: a name of decimal digits
// alone whose value fits below 2^31 - 1 gives it; -1 otherwise (a name of
// other letters, one beyond that, or an empty one).
inline int32_t CyIndexOfDigits(const char* name)
{
    int64_t value = 0;
    const char* at = name;
    for (; *at >= '0' && *at <= '9'; ++at) {
        value = value * 10 + (*at - '0');
        if (value >= 2147483647)
            return -1;
    }
    return at != name && *at == 0 ? int32_t(value) : -1;
}

// A member an object is about to drop from its table (a delete, a shorter
// array). The interpreter's entries on this thread that still refer to it
// (a callee waiting for its arguments, a left operand waiting for the right
// one, an assignment's target) take its value now, as it stands, so they
// never read or write the freed member; a store through such an entry
// makes the member again by name. Costs one thread-local read when no run
// is active.
void CyScriptMemberLeaving(const Cy_Variable* member);
// The same for every slot of an array's dense elements (their names made
// already), as they move into its member table.
class Cy_ArrayElements;
void CyScriptElementsLeaving(const Cy_ArrayElements& elements);
// The same for every member of a table about to be emptied or released.
void CyScriptMembersLeaving(const Cy_VariableArray& members);

class Cy_JObjectObject;
class Cy_JFunctionObject;

// Empties the locals of a function whose run is over of every text and
// object they hold, rather than leaving them to the function's next call
// (numbers hold nothing and stay, and so does each entry's attribute);
// CyScriptLetGoOfLocal for one local's value.
inline void CyScriptLetGoOfLocal(Cy_Variant& value)
{
    if (value.GetTag() & (CY_VT_BLOCK_BIT | CY_VT_OBJECT_BIT)) {
        const uint8_t attrib = value.GetVarAttrib();
        value = Cy_Variant();
        value.SetVarAttrib(attrib);
    }
}
inline void CyScriptLetGoOfLocals(Cy_VariableArray& locals)
{
    Cy_VariableArrayObject* const items = locals.Get();
    if (!items)
        return;
    for (int k = 0, n = items->Cy_VariableArrayBase::GetCount(); k < n; ++k)
        CyScriptLetGoOfLocal(items->ElementAt(k).value);
}

// Cy_JFunctionObject::CallMethod for the engine's own callers (the body
// `new` runs): a compiled script body goes straight to the interpreter.
// The caller keeps thisObject (the object `new` makes) counted until the
// call returns, and whoever asked for the `new` keeps the function counted
// (as ConstructObject asks), so the run counts neither again.
// argsSpent: args are the caller's own copies, which the parameters may
// take texts and objects out of.
int32_t CyScriptCallCompiled(Cy_JFunctionObject& function, Cy_Object* context, Cy_Object* thisObject, Cy_Object* caller,
                             const Cy_Variant* args, int count, Cy_Variant& result, bool argsSpent = false);
// The same for a function that is already running: this run has locals of
// its own, and nestedLocals takes them, values and all, as the run ends.
int32_t CyScriptCallCompiledAgain(Cy_JFunctionObject& function, Cy_Object* context, Cy_Object* thisObject,
                                  Cy_Object* caller, const Cy_Variant* args, int count, Cy_Variant& result,
                                  Cy_VariableArray& nestedLocals, bool argsSpent = false);

// Cy_JFunctionObject::CallMethod of a script function by native code (a
// sort's comparator, a host's handler): a compiled body with its locals
// made runs straight on the interpreter, held for the call as CallMethod
// holds it, and true comes back with the run's code in code. False, with
// nothing done, when the function must take CallMethod's own road (no
// context, a body still to compile, another kind of function).
bool CyScriptCallFromNative(Cy_JFunctionObject& function, Cy_Object* context, Cy_Object* thisObject, Cy_Object* caller,
                            const Cy_Variant* args, int count, Cy_Variant& result, int32_t& code);
// The same, with no caller, for native code that calls one function many
// times (a sort's comparator): the caller keeps the function counted until
// it is done with it, so no call counts it again, and args are copies of the
// caller's own, which the parameters may take their texts and objects out
// of (they are left empty or as they were).
bool CyScriptCallHeldFromNative(Cy_JFunctionObject& function, Cy_Object* context, Cy_Object* thisObject,
                                Cy_Variant* args, int count, Cy_Variant& result, int32_t& code);

// A new array object linked to the global Array's prototype (when the
// global object has one), elements added under "0", "1", ...; null when
// memory runs out.
Cy_JObjectObject* CyScriptNewArray(Cy_Object* globalObject);
// The same with the global Array already found (its value in ctor).
Cy_JObjectObject* CyScriptNewArrayOf(const Cy_Variant& ctor);
// Appends element index (a hole when value is null) and keeps the length.
void CyScriptArraySet(Cy_JObjectObject* array, int index, const Cy_Variant* value);
// The array's length, and whether object is a script array at all.
bool CyScriptIsArray(const Cy_Object* object);
int CyScriptArrayLength(const Cy_Object* array);
// A new error object (number, name, message and description), linked to
// the prototype of the global "Error"; null when that is missing.
Cy_JObjectObject* CyScriptNewError(Cy_Object* globalObject, int32_t code, const Cy_XString& name,
                                   const Cy_XString& message);
bool CyScriptIsError(const Cy_Object* object);
// A new regular expression from a literal's text ("/pattern/flags"), linked
// to the prototype of the global "RegExp", into out: 0, CY_E_INTERNAL
// without a global object, CY_E_SCRIPT_CREATE_OBJECT without "RegExp", or
// the compile code.
int32_t CyScriptNewRegExp(Cy_Object* globalObject, const Cy_XString& literal, Cy_Variant& out);

// A reference that counts only objects somebody already counts. An object
// whose count is 0 lives on its user's stack (a module or an expression scope
// may) or is still being built; the engine must never take it to 1 and back
// to 0, which would delete it.
class Cy_ScriptHold {
public:
    Cy_ScriptHold() = default;
    explicit Cy_ScriptHold(Cy_Object* object) { Reset(object); }
    // Names object without counting it (as ResetHeldElsewhere).
    enum HeldElsewhere { kHeldElsewhere };
    Cy_ScriptHold(Cy_Object* object, HeldElsewhere) : m_object(object) {}
    Cy_ScriptHold(const Cy_ScriptHold& other) { Reset(other.m_object); }
    Cy_ScriptHold(Cy_ScriptHold&& other) noexcept : m_object(other.m_object), m_counted(other.m_counted)
    {
        other.m_object = nullptr;
        other.m_counted = false;
    }
    ~Cy_ScriptHold()
    {
        if (m_counted)
            m_object->Release();
    }
    Cy_ScriptHold& operator=(const Cy_ScriptHold& other)
    {
        Reset(other.m_object);
        return *this;
    }
    Cy_ScriptHold& operator=(Cy_ScriptHold&& other) noexcept
    {
        if (this != &other) {
            Release();
            m_object = other.m_object;
            m_counted = other.m_counted;
            other.m_object = nullptr;
            other.m_counted = false;
        }
        return *this;
    }
    Cy_ScriptHold& operator=(Cy_Object* object)
    {
        Reset(object);
        return *this;
    }

    void Reset(Cy_Object* object)
    {
        if (object == m_object)
            return;
        Cy_Object* const old = m_object;
        const bool oldCounted = m_counted;
        m_object = object;
        m_counted = object && object->GetRefCount() > 0;
        if (m_counted)
            object->AddRef();
        if (oldCounted)
            old->Release();
    }
    // Names object without counting it, for an object something that
    // outlives this hold already holds (the run's `this`, which the run
    // holds from its start to its end).
    void ResetHeldElsewhere(Cy_Object* object)
    {
        Release();
        m_object = object;
    }
    void Release()
    {
        Cy_Object* const old = m_object;
        const bool counted = m_counted;
        m_object = nullptr;
        m_counted = false;
        if (counted)
            old->Release();
    }
    Cy_Object* Get() const { return m_object; }
    // Whether this hold counts its object (false for an object at count 0).
    bool IsCounted() const { return m_counted; }
    Cy_Object* operator->() const { return m_object; }
    operator Cy_Object*() const { return m_object; }

private:
    Cy_Object* m_object = nullptr;
    bool m_counted = false;
};
