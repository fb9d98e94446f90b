// The interpreter's services to the rest of the engine and to hosts: index
// names, the step budget and text limit, members leaving their tables,
// truth, number operators and boxing of primitive values.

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

bool CyScriptStepsLeft(int64_t& left)
{
    const ThreadRuns& runs = Runs();
    left = runs.stepBudget;
    return runs.budgeted;
}

CyScriptStepScope::CyScriptStepScope(int64_t steps)
{
    ThreadRuns& runs = Runs();
    m_outerBudgeted = runs.budgeted;
    m_outerLeft = runs.stepBudget;
    m_given = std::max<int64_t>(m_outerBudgeted ? std::min(steps, m_outerLeft) : steps, 0);
    runs.stepBudget = m_given;
    runs.budgeted = true;
}

CyScriptStepScope::~CyScriptStepScope()
{
    ThreadRuns& runs = Runs();
    // A run may overdraw by the work it charged at once (a loop's elements).
    const int64_t spent = m_given - runs.stepBudget;
    runs.budgeted = m_outerBudgeted;
    runs.stepBudget = m_outerBudgeted ? m_outerLeft - spent : 0;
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
