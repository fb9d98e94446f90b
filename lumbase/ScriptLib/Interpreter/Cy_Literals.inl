// Function values and literals: functions, array and object literals and
// their members.

namespace {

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
    Cy_JFunctionObject* made = CyMakeFunctionValue(*declaration, m_owner, m_function, m_owner, global, RunningLocals());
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
    // `[]` pushes nothing before its entry, which is an atom of its own.
    if (n <= 0)
        if (const int32_t c = SettleTop())
            return c;
    if (LiteralAtOnce(op, n < 0 ? 0 : n))
        return 0;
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

// A literal that the operation after it builds at once (any but another
// literal's element marker and an assignment's target mark, which keep it
// packed for later), with no hole and every element worked out (a value,
// or a reference read as the build would read it): the array BuildArray
// would make of it, made now and pushed as a value, when its global is of
// the language's own class (MakerPrototype). False, with nothing changed,
// otherwise.
bool Machine::LiteralAtOnce(const Cy_ExprOp& op, int n)
{
    const int at = m_ops.IndexOf(op);
    if (at < 0 || at + 1 >= m_ops.GetCount())
        return false;
    const uint16_t next = m_ops[at + 1].code;
    if (next == CYEXPR_OP_ARRAYATOM || next == CYEXPR_RV_SET_MARK || m_f.top < 2 * n)
        return false;
    const int first = m_f.top - 2 * n;
    for (int k = 0; k < n; ++k) {
        const Info& marker = m_f.infos[first + 2 * k + 1];
        const Cy_Variant& present = m_f.values[first + 2 * k + 1];
        const Info& info = m_f.infos[first + 2 * k];
        if (!(marker.flags & E_ELEMENT) || !(info.flags & E_RESOLVED) || (info.flags & (E_ELEMENT | E_TEXTMEMBER)) ||
            present.GetTag() != CY_VT_BOOLEAN || present.GetInt32Raw() == 0)
            return false;
    }
    Cy_Object* const global = m_owner->GetGlobalObject();
    Cy_JObjectObject* prototype = nullptr;
    if (!global || !MakerPrototype(m_thread.arrayMaker, *global, CyScriptCommonNames().array, prototype))
        return false;
    Cy_ObjectPtrT<Cy_JObjectObject> array = Cy_ObjectPtrT<Cy_JObjectObject>::Fresh(new Cy_JArrayObject);
    if (!array)
        return false;
    array->SetPrototype(prototype);
    auto& made = *static_cast<Cy_JArrayObject*>(array.Get());
    for (int k = 0; k < n; ++k)
        if (!made.AppendDense(m_f.values[first + 2 * k]))
            return false;
    PopTo(first);
    Cy_Variant value;
    value.SetObjectValue(array, 0);
    return Push(std::move(value), kValue) == 0;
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
        if (Cy_JObjectObject* prototype = nullptr;
            global && MakerPrototype(m_thread.objectMaker, *global, CyScriptCommonNames().object, prototype)) {
            object->SetPrototype(prototype);
        } else {
            Cy_Variant objectCtor;
            if (global && global->GetVariable(CyScriptCommonNames().object, objectCtor, 0) == CY_OK)
                object->LinkPrototype(ObjectOf(objectCtor));
        }
        m_f.tablesUsed |= Frame::kAnyTable;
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
        m_f.tablesUsed |= Frame::kAnyTable;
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

}  // namespace
