// Declared types: converting a value to a declared type, a typed
// variable's store and initial value, and the strict type operations.

namespace {

// --- declared types ------------------------------------------------------------------------

// Whether value's class chain (its class objects and those of its super
// objects, with their base classes) holds a class of that name.
bool IsOfClass(Cy_Object* value, const char* className)
{
    for (Cy_Object* link = value; link; link = link->GetSuperObject())
        for (Cy_ClassObjectBase* c = link->GetClassObjectBase(); c; c = c->GetBaseClassObject())
            if (cy_strcmp(c->GetClassName(), className) == 0)
                return true;
    return value && value->IsDerivedFrom(className);
}

bool IsObjectOfType(Cy_Object* object, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (object && object->IsInstanceOf(name))
            return true;
    return false;
}

}  // namespace

int32_t CyScriptConvertDeclared(const Cy_Variant& given, Cy_Variant& target)
{
    const Cy_Variant& value = given.Deref();
    if (value.GetVarKind() != 0)
        return CY_NOT_FOUND;
    const uint8_t attributes = target.GetVarAttrib();
    const uint8_t kind = attributes & 0xF0;
    Cy_Object* object = value.GetTag() == CY_VT_OBJECT ? value.GetObjectRaw() : nullptr;
    Cy_Variant stored;
    switch (kind) {
    case 0x00: stored.SetValue(value); break;
    case CY_SCRIPT_TYPE_PRIMITIVE:
        switch (target.GetTag()) {
        case CY_VT_BOOLEAN:
            stored.SetBoolean(CyScriptTruth(value) ? 1 : 0);
            break;
        case CY_VT_INT32: {
            const double number = value.ToDouble(0, 0);
            if (!std::isfinite(number))
                return CY_E_SCRIPT_CONVERSION;
            stored.Set(value.ToInt32());
            break;
        }
        case CY_VT_DOUBLE:
            if (value.GetTag() == CY_VT_OBJECT && !IsObjectOfType(object, {"JNumberObject", "Decimal"}))
                return CY_E_SCRIPT_CONVERSION;
            stored.Set(value.ToDouble(0, 0));
            break;
        case CY_VT_STRING:
            if (value.GetTag() == CY_VT_OBJECT && !IsObjectOfType(object, {"JStringObject"}))
                return CY_E_SCRIPT_CONVERSION;
            stored.Set(value.ToString());
            break;
        case CY_VT_DECIMAL: {
            if (value.GetTag() == CY_VT_OBJECT && !IsObjectOfType(object, {"JNumberObject", "Decimal"}))
                return CY_E_SCRIPT_CONVERSION;
            Cy_DecimalPtr decimal(value.ToDecimal());
            stored.Set(decimal.Get());
            break;
        }
        default: return CY_E_SCRIPT_TYPE_EXPECTED;
        }
        break;
    case CY_SCRIPT_TYPE_NUMBER: stored.Set(value.ToDouble(0, 0)); break;
    case CY_SCRIPT_TYPE_OBJECT:
        if (value.GetTag() == CY_VT_NULL || (value.GetTag() == CY_VT_OBJECT && !object))
            stored.SetNULL();
        else if (object)
            stored.SetValue(value);
        else
            return CY_E_SCRIPT_TYPE_MISMATCH;
        break;
    case CY_SCRIPT_TYPE_FUNCTION:
        if (value.GetTag() == CY_VT_NULL || (value.GetTag() == CY_VT_OBJECT && !object))
            stored.SetNULL();
        else if (FunctionOf(value))
            stored.SetValue(value);
        else
            return CY_E_SCRIPT_TYPE_MISMATCH;
        break;
    default: return 0;
    }
    target = stored;
    target.SetVarAttrib(attributes);
    return 0;
}

namespace {

int32_t Machine::StoreVariable(Cy_Variant& variable, const Cy_Variant& value)
{
    if (&variable == m_classTypedVariable) {
        m_classTypedVariable = nullptr;
        const auto* classObject = static_cast<Cy_ClassObjectBase*>(m_variableClass.Get());
        m_variableClass.Release();
        if (!value.Deref().IsEmptyOrNull() && !IsOfClass(ObjectOf(value), classObject->GetClassName()))
            return CY_E_SCRIPT_TYPE_MISMATCH;
    }
    if (variable.GetVarKind() == 0) {
        variable.SetValue(value);
        return 0;
    }
    const int32_t code = CyScriptConvertDeclared(value, variable);
    return code == CY_NOT_FOUND ? 0 : code;
}

int32_t Machine::TypedInitialValue(const Cy_Variant& type, uint8_t low, Cy_Variant& initial)
{
    if (Cy_JFunctionObject* ctor = FunctionOf(type)) {
        Cy_Object* global = m_owner->GetGlobalObject();
        auto is = [&](const char* name) {
            Cy_Variant held;
            return global && global->GetVariable(Cy_XString(name), held, 0) == CY_OK && FunctionOf(held) == ctor;
        };
        uint8_t kind = 0;
        if (is("Boolean")) {
            initial.SetBoolean(0);
            kind = CY_SCRIPT_TYPE_PRIMITIVE;
        } else if (is("Number")) {
            initial.Set(int32_t(0));
            kind = CY_SCRIPT_TYPE_NUMBER;
        } else if (is("Object")) {
            initial.SetNULL();
            kind = CY_SCRIPT_TYPE_OBJECT;
        } else if (is("String")) {
            initial.Set(Cy_XString());
            kind = CY_SCRIPT_TYPE_PRIMITIVE;
        } else if (is("Function")) {
            initial.SetNULL();
            kind = CY_SCRIPT_TYPE_FUNCTION;
        } else {
            return CY_E_SCRIPT_TYPE_MISMATCH;
        }
        initial.SetVarAttrib(uint8_t(low | kind));
        return 0;
    }
    if ((type.GetVarAttrib() & 0xF0) == CY_SCRIPT_TYPE_PRIMITIVE) {
        initial.SetValue(type);
        initial.SetVarAttrib(uint8_t(low | CY_SCRIPT_TYPE_PRIMITIVE));
        return 0;
    }
    return CY_E_SCRIPT_TYPE_MISMATCH;
}

// The type operand of a typed declaration, with its attribute bits (a type
// constant is told by them), taken off the stack.
int32_t Machine::PopTypeOperand(Cy_Variant& type)
{
    if (const int32_t c = NeedTopValue())
        return c;
    type.SetValue(m_f.values[m_f.top - 1]);
    type.SetVarAttrib(m_f.values[m_f.top - 1].Deref().GetVarAttrib());
    Pop();
    return 0;
}

// A typed variable of global code without an initial value, in the form
// that names the owner's variable: it takes the type's default value and
// its class; a class type records nothing.
int32_t Machine::OpStrictTypeGlobal(const Cy_ExprOp& op)
{
    Cy_Variant type;
    if (const int32_t c = PopTypeOperand(type))
        return c;

    Info info;
    Cy_Variant found;
    const Cy_XString name = op.op_val.ToString();
    if (Lookup(m_owner, m_owner, true, name, found, info) < 0) {
        m_failName = Cy_Variant(name);
        m_hasFailName = true;
        return CY_E_SCRIPT_UNDEFINED;
    }
    if (found.GetTag() != CY_VT_BYREF)
        return CY_E_INVALID_ASSIGNMENT;
    Cy_Variant& variable = found.Deref();
    Cy_Object* typeObject = ObjectOf(type);
    if (typeObject && typeObject->IsInstanceOf(Cy_ClassObjectBase::_TypeCode()))
        return 0;
    Cy_Variant initial;
    if (const int32_t code = TypedInitialValue(type, uint8_t(variable.GetVarAttrib() & 0x0F), initial))
        return code;
    variable = initial;
    return 0;
}

int32_t Machine::OpStrictType(const Cy_ExprOp& op)
{
    Cy_Variant type;
    if (const int32_t c = PopTypeOperand(type))
        return c;

    // The typed variable.
    Cy_Variant* variable = nullptr;
    Cy_Variant found;
    if (op.code == CYEXPR_RV_STRICT_TYPE_L) {
        if (op.op_pos < 0 || size_t(op.op_pos) >= m_f.blockVars.size())
            return Fatal(CY_E_INVALID_ASSIGNMENT);
        variable = &m_f.blockVars[size_t(op.op_pos)];
    } else if (op.op_idx == 2) {
        if (m_f.top < 1)
            return Fatal(CY_E_INTERNAL);
        variable = &m_f.values[m_f.top - 1].Deref();
    } else if (m_function) {
        Cy_Variant* slot = LocalSlot(op.op_pos);
        if (!slot)
            return Fatal(CY_E_INVALID_ASSIGNMENT);
        variable = &slot->Deref();
    } else {
        Info info;
        const Cy_XString name = op.op_val.ToString();
        const int kind = Lookup(m_owner, m_owner, true, name, found, info);
        if (kind < 0) {
            m_failName = Cy_Variant(name);
            m_hasFailName = true;
            return CY_E_SCRIPT_OBJECT_EXPECTED;
        }
        if (found.GetTag() != CY_VT_BYREF)
            return CY_E_INTERNAL;
        variable = &found.Deref();
    }
    const bool initialised = op.op_idx != 0;
    const uint8_t low = variable->GetVarAttrib() & 0x0F;
    Cy_Variant current;
    current.SetValue(*variable);

    Cy_Object* typeObject = ObjectOf(type);
    if (typeObject && typeObject->IsInstanceOf(Cy_ClassObjectBase::_TypeCode())) {
        // An object of that class (or of a class derived from it).
        const auto* classObject = static_cast<Cy_ClassObjectBase*>(typeObject);
        const char* className = classObject->GetClassName();
        if (!current.IsEmptyOrNull()) {
            if (!IsOfClass(ObjectOf(current), className))
                return CY_E_SCRIPT_TYPE_MISMATCH;
        } else {
            variable->SetNULL();
        }
        variable->SetVarAttrib(uint8_t(low | CY_SCRIPT_TYPE_OBJECT));
        if (!initialised && op.code != CYEXPR_RV_STRICT_TYPE_L) {
            m_classTypedVariable = variable;
            m_variableClass = typeObject;
        }
        return 0;
    }

    Cy_Variant initial;
    if (const int32_t code = TypedInitialValue(type, low, initial))
        return code;
    *variable = initial;
    if (!initialised || current.IsEmpty())
        return 0;
    const int32_t code = CyScriptConvertDeclared(current, *variable);
    return code == CY_NOT_FOUND ? 0 : code;
}

}  // namespace
