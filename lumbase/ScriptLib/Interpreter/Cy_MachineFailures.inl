// Stack growth and failures: whether a try record encloses the operation,
// the report of a failure to the owner's hooks, and its dispatch to the
// innermost try record that can take it.

namespace {

int32_t Machine::Grow()
{
    const int capacity = int(m_f.values.size());
    if (capacity >= CY_SCRIPT_STACK_LIMIT)
        return Fatal(CY_E_SCRIPT_STACK_OVERFLOW);
    m_f.tablesUsed |= Frame::kAnyTable;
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

}  // namespace
