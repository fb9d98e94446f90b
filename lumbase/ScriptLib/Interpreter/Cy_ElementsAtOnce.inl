// Elements read at once: a plain array's or object's element by its index
// or its text, pushed as an entry or taken into the base's place.

namespace {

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
    // The slots are read here, not through DenseElement: a call the
    // number expressions' walk would make for every element.
    if (plain->HasElements())
        return static_cast<Cy_JArrayObject*>(plain)->DenseSlots().Present(k);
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
    if (taken && WordTakenAtOnce(member->value))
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

// An index operation whose base and index are both settled, the base a
// plain array or object and the index a whole number at or above 0 whose
// element sits at that position (an array filled in order): the base's
// entry becomes the reference to the element, as PushIndex leaves it, with
// no copy of the index and no search by name; an index at the length of an
// array in the dense form makes the missing element's entry instead
// (MissingSlotAt). False, with nothing changed, when none of that holds.
bool Machine::ElementInPlace(const Cy_ExprOp& op, bool operand)
{
    const bool literal = (op.op_idx & CYEXPR_IDX_LITERAL_INDEX) != 0;
    const int basePos = literal ? m_f.top - 1 : m_f.top - 2;
    if (basePos < 0 || !Resolved(basePos) || (!literal && !Resolved(basePos + 1)))
        return false;
    const Cy_Variant& base = m_f.values[basePos].Deref();
    const Cy_Variant& index = literal ? op.op_val : m_f.values[basePos + 1].Deref();
    Cy_Variable* member = ElementAtOnce(base, index, op);
    if (!member && base.GetTag() == CY_VT_OBJECT && index.GetTag() == CY_VT_INT32)
        return MissingSlotAt(basePos, base.GetObjectRaw(), index.GetInt32Raw());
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

[[gnu::always_inline]] inline bool Machine::ValueTakenByNext(int i) const
{
    if (i + 1 >= m_ops.GetCount())
        return false;
    const Cy_ExprOp& next = m_ops[i + 1];
    switch (kFastKinds.kinds[next.code]) {
    case K_BINARY: return true;
    case K_ASSIGN: return !(next.op_idx & CYEXPR_IDX_IMMEDIATE);
    default:
        return next.code == CYEXPR_RV_VAR || IsPlainIndexOp(next) ||
               ((next.code == CYEXPR_RV_JUMPZ || next.code == CYEXPR_RV_JUMPNZ) && next.op_idx == 1);
    }
}

void Machine::BaseBecomesElement(int basePos, Cy_Variable* member, bool operand)
{
    if (operand && WordTakenAtOnce(member->value)) {
        Cy_Variant word;
        word.SetPlainWord(member->value);
        PopTo(basePos + 1);
        StoreValueInline(basePos, std::move(word));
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

}  // namespace
