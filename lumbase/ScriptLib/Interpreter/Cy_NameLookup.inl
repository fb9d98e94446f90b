// Name resolution: how a found variable may be used, the owner's variables,
// the general lookup through withs, locals, the owner and the globals, and
// the pushing of what was found.

namespace {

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

// Whether the object derives from the plain object, its class's answer
// remembered in the thread's record (an owner is mostly of one class, and a
// class answers IsInstanceOf alike for all its objects): a run's first
// global name asks it, and every call is a run.
[[gnu::noinline]] bool IsScriptObjectAsked(const Cy_Object& object, ThreadRuns& runs)
{
    if (!object.IsInstanceOf(Cy_JObjectObject::_TypeCode())) {
        runs.ownerOtherClass = &typeid(object);
        return false;
    }
    runs.ownerObjectClass = &typeid(object);
    return true;
}

[[gnu::always_inline]] inline bool IsScriptObjectClass(const Cy_Object& object, ThreadRuns& runs)
{
    const std::type_info* const type = &typeid(object);
    return type == runs.ownerObjectClass || (type != runs.ownerOtherClass && IsScriptObjectAsked(object, runs));
}

// The variable finder of the owner's class, remembered for the last class
// asked (classes register their finders before their objects own runs).
[[gnu::noinline]] CyScriptOwnerVariableFinder OwnerFinderAsked(const Cy_Object& owner, ThreadRuns& runs)
{
    runs.finder = CyScriptOwnerVariableFinderOf(typeid(owner));
    runs.finderClass = &typeid(owner);
    return runs.finder;
}

[[gnu::always_inline]] inline CyScriptOwnerVariableFinder OwnerFinderOf(const Cy_Object& owner, ThreadRuns& runs)
{
    return &typeid(owner) == runs.finderClass ? runs.finder : OwnerFinderAsked(owner, runs);
}

const Cy_JObjectObject* Machine::MembersFirstOwner()
{
    if (!m_ownerAsked && !OwnerAnswerOfCaller()) {
        m_ownerAsked = true;
        const Cy_JObjectObject* owner = m_owner && IsScriptObjectClass(*m_owner, m_thread)
                                            ? static_cast<const Cy_JObjectObject*>(m_owner)
                                            : nullptr;
        m_membersOwner = owner && owner->AnswersMembersFirst() ? owner : nullptr;
        m_f.membersOwner = m_membersOwner;
        if (!m_membersOwner && m_owner)
            m_ownerFinder = OwnerFinderOf(*m_owner, m_thread);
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
    Cy_Variable* variable = LocalIn(m_view, index);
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
                for (int level = 0, levels = m_function->GetEnclosingRunCount(); level <= levels; ++level) {
                    if (Cy_Variable* variable = level == 0
                                                    ? OwnVariable(name.GetString())
                                                    : m_function->GetEnclosingRun(level - 1).locals.Lookup(name.GetString())) {
                        value.SetReference(&variable->value);
                        info.flags = E_VARIABLE | E_RESOLVED;
                        goto found;
                    }
                }
            } else if (Cy_Variable* variable = OwnVariable(name.GetString(), hash)) {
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
            return PushOwnerAnswer(name, hash, mark, false);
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

Cy_Variable* Machine::OwnerVariableOfSite(const Cy_ExprOp& op, const char* text, uint32_t hash)
{
    const Cy_JObjectObject* const owner = MembersFirstOwner();
    Cy_VariableArrayObject* const table = owner ? owner->GetMembers().Get() : nullptr;
    if (!table)
        return owner ? nullptr : OwnerVariable(text, hash);
    // Names are unique in the list: the very block at the slot is the name.
    std::atomic_ref<int32_t> hint(op.op_hint);
    Cy_Variable* const guessed = table->GetPtrAtClosed(hint.load(std::memory_order_relaxed));
    if (guessed && guessed->name.GetString() == text)
        return guessed;
    Cy_Variable* const found = table->LookupHashed(text, hash);
    if (found && found->name.GetString() == text && table->ClosedNodes())
        hint.store(table->IndexOf(text), std::memory_order_relaxed);
    return found;
}

// A body's variables are its declared names in declaration order, in every
// activation: a name its site once found missing stays missing unless eval
// text declares into the body later. The mark is kept in the site's spare
// position, where PushScopedName keeps only places above 0.
[[gnu::flatten]] int32_t Machine::PushOwnName(Cy_ExprOp& op, uint32_t mark)
{
    // A function's own name or a sibling's, the usual read in a call: when
    // the owner answers members first, the member at the slot the site
    // remembers is pushed here as PushOwnNameFull would push it, with no
    // call made; anything else takes the full road. What most often sends
    // a read there (a method's own `this`, a name the owner's members do
    // not hold) is asked first.
    if (m_this && m_this != m_owner)
        return PushOwnNameFull(op, mark);
    if (!m_ownerAsked && !OwnerAnswerOfCaller())
        return PushOwnNameAsking(op, mark);
    const Cy_JObjectObject* const owner = m_membersOwner;
    Cy_VariableArrayObject* const table = owner ? owner->GetMembers().Get() : nullptr;
    const char* const text = op.op_val.GetTag() == CY_VT_STRING ? op.op_val.GetBlockRaw() : nullptr;
    if (!table || !text)
        return PushOwnNameFull(op, mark);
    Cy_Variable* const guessed =
        table->GetPtrAtClosed(std::atomic_ref<int32_t>(op.op_hint).load(std::memory_order_relaxed));
    if (!guessed || guessed->name.GetString() != text)
        return PushOwnNameFull(op, mark);
    const int top = m_f.top;
    if (std::atomic_ref<uint32_t>(op.op_hash).load(std::memory_order_relaxed) == 0 || !m_f.withs.empty() ||
        m_type >= CYEXPR_EXEC_EVAL || !(top == 0 || (m_f.infos[top - 1].flags & (E_RESOLVED | E_MARKED))) ||
        m_module.UsesEval() || std::atomic_ref<int32_t>(op.op_pos).load(std::memory_order_relaxed) != kNotAVariable ||
        m_module.NamesAddedLate())
        return PushOwnNameFull(op, mark);
    // PushOwnerVariable's common case.
    Cy_Object* const holder = m_owner;
    const Cy_Variant& held = guessed->value;
    uint32_t flags = 0;
    if (!HeldVariableFlagsAtOnce(held, flags) || top >= int(m_f.values.size()) ||
        (m_f.values[top].GetTag() & (CY_VT_BLOCK_BIT | CY_VT_OBJECT_BIT)) ||
        !(m_f.counted[0] == holder || !holder || holder->GetRefCount() == 0) || m_f.infos[top].holder.IsCounted())
        return PushOwnNameFull(op, mark);
    Info& pushed = m_f.infos[top];
    pushed.holder.ResetHeldElsewhere(holder);
    pushed.flags = flags | mark;
    pushed.row = nullptr;
    Cy_Variant reference;
    reference.SetReference(&held);
    m_f.values[top].SetPlainWord(reference);
    m_f.top = top + 1;
    return 0;
}

int32_t Machine::PushOwnNameAsking(Cy_ExprOp& op, uint32_t mark)
{
    MembersFirstOwner();
    return PushOwnName(op, mark);
}

[[gnu::flatten]] int32_t Machine::PushOwnNameFull(Cy_ExprOp& op, uint32_t mark)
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
        if (Cy_Variable* variable = OwnerVariableOfSite(op, text, hash))
            return PushOwnerVariable(*variable, mark);
        return PushOwnerLookedUp(op, mark, hash);
    }
    return PushOwnNameGeneral(op, mark);
}

int32_t Machine::PushOwnerLookedUp(const Cy_ExprOp& op, uint32_t mark, uint32_t hash)
{
    // PushName's road for a name whose owner is asked first (ownerMissed,
    // with the name's hash): PushOwnName found no `with` object, no eval
    // and the body's variables searched, so nothing else is asked.
    if (const int32_t code = SettleTop())
        return code;
    if (int32_t code = 0; PushRememberedAt(op, mark, code))
        return code;
    return PushOwnerAnswer(NameOf(op), hash, mark, MemberNext(op));
}

}  // namespace
