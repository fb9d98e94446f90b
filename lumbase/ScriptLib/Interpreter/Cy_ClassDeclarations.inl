// Class declarations: the class being declared, its clauses and members.

namespace {

// --- class declarations -------------------------------------------------------------------

Cy_UserClassObject* Machine::DeclaringClass() const
{
    return m_f.classes.empty() ? nullptr : dynamic_cast<Cy_UserClassObject*>(m_f.classes.back().Get());
}

int32_t Machine::OpClass(const Cy_ExprOp& op)
{
    const Cy_XString name = op.op_val.ToString();
    Cy_Variant value;
    if (m_owner->GetVariable(name, value, 0) != CY_OK)
        return Fatal(CY_E_INTERNAL);
    Cy_Object* object = ObjectOf(value);
    auto* declared = dynamic_cast<Cy_UserClassObject*>(object);
    if (!declared) {
        if (object && object->IsInstanceOf(Cy_ClassObjectBase::_TypeCode())) {
            const Cy_Variant named(name);
            Report(CY_E_SCRIPT_CANNOT_REDECLARE, &named);
            return Fatal(CY_E_SCRIPT_NATIVE_CLASS_NAME);
        }
        return Fatal(CY_E_SCRIPT_OBJECT_EXPECTED);
    }
    if (op.op_idx == 1 || op.op_idx == 2)
        declared->SetBaseValue(op.op_idx);
    m_f.tablesUsed |= Frame::kAnyTable;
    m_f.classes.emplace_back(declared);
    m_inClassBody = true;
    return 0;
}

int32_t Machine::OpClassClause(const Cy_ExprOp& op)
{
    Cy_UserClassObject* declared = DeclaringClass();
    if (!declared)
        return Fatal(CY_E_INTERNAL);
    const Cy_XString name = op.op_val.ToString();
    if (op.code == CYEXPR_RV_IMPLEMENTS) {
        auto* names = dynamic_cast<Cy_XStrArrayObject*>(declared->GetUserObject(Cy_UserClassObject::kImplementsSlot));
        if (!names) {
            Cy_ObjectPtrT<Cy_XStrArrayObject> made(new Cy_XStrArrayObject);
            if (!made)
                return Fatal(CY_E_INTERNAL);
            declared->SetUserObject(Cy_UserClassObject::kImplementsSlot, made);
            names = made.Get();
        }
        return names->Add(name) < 0 ? Fatal(CY_E_INTERNAL) : 0;
    }
    // The base is found as any name of the owner is (its variables, then
    // the global object's).
    Cy_Variant value;
    if (m_owner->GetVariable(name, value, 0) != CY_OK) {
        Cy_Object* global = m_owner->GetGlobalObject();
        if (!global || global->GetVariable(name, value, 0) != CY_OK)
            return Fatal(CY_E_SCRIPT_TYPE_EXPECTED);
    }
    Cy_Object* object = ObjectOf(value);
    if (!object || !object->IsInstanceOf(Cy_ClassObjectBase::_TypeCode()))
        return Fatal(CY_E_INTERNAL);
    auto* base = static_cast<Cy_ClassObjectBase*>(object);
    if (base->GetBaseValue() & 1 || base == declared) {
        const Cy_Variant named(name);
        Report(CY_E_SCRIPT_CANNOT_EXTEND, &named);
        return 0;
    }
    declared->SetBaseClassObject(base);
    return 0;
}

int32_t Machine::OpClassMember(const Cy_ExprOp& op)
{
    Cy_Variant value;
    if (op.op_idx > 0) {
        if (const int32_t c = NeedTopValue())
            return c;
        value.SetValue(m_f.values[m_f.top - 1]);
        value.SetVarAttrib(0);
        Pop();
    }
    Cy_UserClassObject* declared = DeclaringClass();
    if (!declared)
        return Fatal(CY_E_INTERNAL);
    const Cy_XString name = op.op_val.ToString();
    const uint8_t bits = op.code == CYEXPR_RV_CLASS_VAR ? 3 : op.code == CYEXPR_RV_CLASS_CONST ? 7 : 11;
    Cy_VariableArray members(
        dynamic_cast<Cy_VariableArrayObject*>(declared->GetUserObject(Cy_UserClassObject::kTemplateSlot)));
    Cy_Variable* existing = members.Lookup(name.GetString());

    if (Cy_JFunctionObject* function = FunctionOf(value)) {
        if (op.code == CYEXPR_RV_CLASS_CTOR) {
            if (declared->GetUserObject(Cy_UserClassObject::kConstructorSlot))
                return Fatal(CY_E_SCRIPT_SECOND_CONSTRUCTOR);
            declared->SetUserObject(Cy_UserClassObject::kConstructorSlot, function);
            return 0;
        }
        if (op.code == CYEXPR_RV_CLASS_GET || op.code == CYEXPR_RV_CLASS_SET) {
            const bool getter = op.code == CYEXPR_RV_CLASS_GET;
            if (existing) {
                Cy_JFunctionObject* present = FunctionOf(existing->value);
                if (!present)
                    return Fatal(CY_E_SCRIPT_ACCESSOR_MISMATCH);
                const int32_t kind = present->GetFunctionKind();
                if (kind == CY_JFUNC_ACCESSOR || kind == (getter ? CY_JFUNC_GETTER : CY_JFUNC_SETTER))
                    return 0;
                const int getterParams = getter ? function->GetMainParams().GetCount() : present->GetMainParams().GetCount();
                const int setterParams = getter ? present->GetSetterParams().GetCount() : function->GetMainParams().GetCount();
                if (kind == (getter ? CY_JFUNC_SETTER : CY_JFUNC_GETTER) && setterParams == getterParams + 1) {
                    if (getter) {
                        present->TakeGetterPart(*function);
                    } else {
                        function->MoveMainToSetter();
                        present->TakeSetterPart(*function);
                    }
                    present->SetFunctionKind(CY_JFUNC_ACCESSOR);
                    return 0;
                }
                const Cy_Variant named(name);
                Report(CY_E_SCRIPT_ACCESSOR_MISMATCH, &named);
                return 0;
            }
            if (getter) {
                function->SetFunctionKind(CY_JFUNC_GETTER);
            } else {
                function->MoveMainToSetter();
                function->SetFunctionKind(CY_JFUNC_SETTER);
            }
        }
    }
    // Static members live on the class object itself.
    if (op.op_pos & CYEXPR_ACCESS_STATIC) {
        Cy_Variant present;
        if (declared->GetVariable(name, present, 0) == CY_OK)
            return 0;
        return declared->AddVariable(name, value, bits) == CY_OK ? 0 : Fatal(CY_E_INTERNAL);
    }
    if (op.op_pos == CYEXPR_RV_PROTOTYPE || existing)
        return 0;
    if (!members.Get()) {
        if (!members.Create())
            return Fatal(CY_E_INTERNAL);
        declared->SetUserObject(Cy_UserClassObject::kTemplateSlot, members.Get());
    }
    const int index = members.Set(name.GetString(), value);
    if (index < 0)
        return Fatal(CY_E_INTERNAL);
    members.GetAt(index)->value.SetVarAttrib(bits);
    const int level = (op.op_pos & 3) == 3 ? 2 : (op.op_pos & 3) == 1 ? 1 : 0;
    if (level > 0) {
        Cy_VariableArray access(
            dynamic_cast<Cy_VariableArrayObject*>(declared->GetUserObject(Cy_UserClassObject::kAccessSlot)));
        if (!access.Get()) {
            if (!access.Create())
                return Fatal(CY_E_INTERNAL);
            declared->SetUserObject(Cy_UserClassObject::kAccessSlot, access.Get());
        }
        if (access.Set(name.GetString(), Cy_Variant(int32_t(level))) < 0)
            return Fatal(CY_E_INTERNAL);
    }
    return 0;
}

}  // namespace
