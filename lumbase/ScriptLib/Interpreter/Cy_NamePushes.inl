// The pushing of a name by the kind of its site: the owner's own names, a
// scoped name, a function's local, a block variable and `this`'s slot.

namespace {

inline const Cy_Variable* DenseElementOf(const Cy_JArrayObject& array, const char* text, int32_t index)
{
    return index >= 0 ? array.DenseElement(index) : array.DenseElementNamed(text);
}

// Whether an element's name (a text of digits) is missing from a plain
// array or object and its whole chain, told at once as
// MissingOnPlainChainAtOnce tells it for a member: no native row of either
// class is named by digits, so while plain objects answer no native
// property, the members of the chain (plain arrays and objects, as the
// Array prototype is an array itself) decide.
// index, when at or above 0, is the number the text stands for: arrays in
// the dense form then tell their element by its slot, not by its text.
bool ElementMissingAtOnce(const Cy_JObjectObject& object, const char* text, int32_t index = -1)
{
    if (text[0] < '0' || text[0] > '9' || !PlainHasNoProperties())
        return false;
    const uint32_t hash = Cy_VariableArrayObject::HashOf(text);
    const Cy_JObjectObject* at = &object;
    for (int depth = 0; depth < 64; ++depth) {
        const std::type_info* const type = &typeid(*at);
        if ((type != &typeid(Cy_JArrayObject) && type != &typeid(Cy_JObjectObject)) || MayHoldName(*at, text, hash) ||
            (at->HasElements() && DenseElementOf(*static_cast<const Cy_JArrayObject*>(at), text, index)))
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
            return hash ? PushOwnerLookedUp(op, mark, hash) : PushName(NameOf(op), mark, true, hash, true);
        }
    }
    const Cy_XString name = NameOf(op);
    const uint32_t hash = NameHashOf(op, name.GetString());
    bool searched = false;
    if (m_f.withs.empty()) {
        std::atomic_ref<int32_t> remembered(op.op_pos);
        if (remembered.load(std::memory_order_relaxed) == kNotAVariable && !m_module.NamesAddedLate()) {
            searched = true;
        } else if (!OwnVariable(name.GetString(), hash)) {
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
        const int levels = m_function->GetEnclosingRunCount();
        Cy_ScriptModule* body = &m_module;
        int k = 0;
        for (; k < depth && k < levels && body && !body->NamesAddedLate(); ++k)
            body = m_function->GetEnclosingRun(k).body.Get();
        if (k == depth) {
            Cy_VariableArray* const table =
                depth == 0 ? RunningLocals() : &m_function->GetEnclosingRun(depth - 1).locals;
            // Slots are named by the body's declarations at their index.
            const Cy_VariableArray& names = table ? *table : m_module.GetLocalVariables();
            Cy_Variable* const variable = index >= names.GetCount() ? nullptr
                                          : table                   ? table->GetAt(index)
                                                                    : LocalIn(m_view, index);
            if (variable) {
                const char* const held = names.GetAt(index)->name.GetString();
                if (held == name || cy_strcmp(held, name) == 0)
                    return PushRef(&variable->value, E_VARIABLE | E_RESOLVED | mark);
            }
        }
    }
    for (int depth = 0, levels = m_function->GetEnclosingRunCount(); depth <= levels; ++depth) {
        Cy_VariableArray* const table =
            depth == 0 ? RunningLocals() : &m_function->GetEnclosingRun(depth - 1).locals;
        // A run in its frame's slots holds the body's declared names in their
        // order.
        const int index = (table ? *table : m_module.GetLocalVariables()).IndexOf(name);
        Cy_Variable* const variable = index < 0 ? nullptr : table ? table->GetAt(index) : LocalIn(m_view, index);
        if (!variable)
            continue;
        if (depth <= kMaxDepth && index <= kMaxIndex)
            place.store(1 + (depth << 16) + index, std::memory_order_relaxed);
        return PushRef(&variable->value, E_VARIABLE | E_RESOLVED | mark);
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

}  // namespace
