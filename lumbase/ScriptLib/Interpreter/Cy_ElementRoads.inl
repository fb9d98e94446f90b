// Roads of elements a site's shape chose: a declaration from an element,
// nested elements and copies into an element.

namespace {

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
    if (ValueTakenByNext(i + 4) && WordTakenAtOnce(inner->value)) {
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

}  // namespace
