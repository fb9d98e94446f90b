// Members of `this` and of plain objects in locals: the roads that push
// an own or inherited member without a general lookup, and stores of a
// member `this` misses.

namespace {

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
    // A method called after its arguments is named the same way: the call
    // finds it again by that text, and nothing else reads the entry's name
    // but to report it.
    if (row || (byText && InheritedCallee(flags, true, op.op_val.GetBlockRaw())))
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
        Cy_Variable* const variable =
            m_f.withs.empty() && k + 1 < count ? LocalIn(m_view, m_ops[k].op_pos) : nullptr;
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

}  // namespace
