// Roads of elements a site's shape chose: a declaration from an element
// and copies into an element.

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

bool Machine::CopyAtOnce(const Cy_Variant& value, const LocalView& locals, int& i, int32_t& code)
{
    const bool budgeted = m_thread.budgeted;
    const int64_t budget = m_thread.stepBudget;
    if (budgeted && budget <= 1)
        return false;
    const Cy_Variable* other = LocalIn(locals, m_ops[i + 1].op_pos);
    if (!other || (other->value.GetVarAttrib() & 0x04))
        return false;
    const Cy_Variant& index = other->value.Deref();
    if ((!budgeted || budget > 4) && CopyIntoElement(value, index, locals, i))
        return true;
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

bool Machine::CopyIntoElement(const Cy_Variant& base, const Cy_Variant& index, const LocalView& locals, int& i)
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
