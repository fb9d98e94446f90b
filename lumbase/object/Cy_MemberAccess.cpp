// Script member access: how the script engine resolves a name on a native
// object and then reads, writes or calls what it found.
//
// The engine's round trip:
//   1. GetObjectByName asks the class object whether the caller may reach
//      the name (CanAccess), then finds a property row, a method row or a
//      child, and hands back the holder and the row's description.
//   2. Later accesses go straight to InvokeGetProperty, InvokeSetProperty or
//      InvokeMethod with that description, without resolving the name again.
//   3. Handlers of callKind 1 and 2 are members called with the object as
//      this; every other row is served by a typed invoker (Cy_TypedInvoke.h)
//      that converts the script values to the member's declared types.
//
// GetProperty, SetProperty and CallMethod are the by-name forms of the same
// calls. Nothing here throws or locks: the member maps are immutable once
// built.
#include "lumbase/object/Cy_Object.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/object/Cy_TypedInvoke.h"
#include "lumbase/value/Cy_Variant.h"

namespace {

// The most call words a typed member may take.
constexpr int kMaxCallWords = 16;

// Reads a property through its getter by callKind; false when the row is
// served by a typed invoker (the caller checks the value type first).
bool CallGetterByKind(const Cy_Object* self, const _OBJECTPROPINFO* info, Cy_Variant& out, int32_t& result)
{
    switch (info->callKind) {
    case CY_CALLKIND_VALUE:
        result = (self->*info->getter.byValue)(out);
        return true;
    case CY_CALLKIND_NAMED:
        result = (self->*info->getter.byName)(CyPropInfoName(info), out);
        return true;
    default:
        return false;
    }
}

// A typed getter: its result lands in out by the row's value type.
int32_t CallTypedGetter(const Cy_Object* self, const _OBJECTPROPINFO* info, Cy_Variant& out)
{
    // The getter takes no arguments and only reads the object.
    return info->getter.typed(const_cast<Cy_Object*>(self), nullptr, 0, &out);
}

// The variable a "@name" text refers to, asked of the object and then of
// each parent in turn; false when nobody has it.
bool ResolveVariableReference(const Cy_Object* self, const Cy_XString& name, Cy_Variant& out)
{
    const Cy_Object* object = self;
    // A parent chain that loops back would never end: stop after a bounded walk.
    for (int steps = 0; object && steps < 1024; ++steps) {
        Cy_Variant found;
        if (object->GetVariable(name, found, 0) == CY_OK) {
            out = found;
            return true;
        }
        const Cy_Object* parent = object->GetParentObject();
        object = parent == object ? nullptr : parent;
    }
    return false;
}

}  // namespace

// --- name resolution ----------------------------------------------------------------

int Cy_Object::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                               CY_OBJECT_RELATION relation) const
{
    info.any = nullptr;
    if (const Cy_ClassObjectBase* classObject = GetClassObjectBase())
        if (classObject->CanAccess(name, relation) == 0)
            return CY_NO_VARIABLE;

    if (_MAP_OBJPROP_INFO* row = FindObjPropInfo(name.GetString())) {
        if (holder)
            holder->SetObjectValue(this, 0);
        info.prop = &row->info;
        return CY_MAP_PROPERTY;
    }
    if (_MAP_OBJMETHOD_INFO* row = FindObjMethodInfo(name.GetString())) {
        if (holder)
            holder->SetObjectValue(this, 0);
        info.method = &row->info;
        return CY_MAP_METHOD;
    }
    if (Cy_Object* child = GetChildObject(name.GetString())) {
        if (holder)
            holder->SetObjectValue(child, 0);
        return 3;
    }
    return CY_NOT_FOUND;
}

// --- properties --------------------------------------------------------------------

int32_t Cy_Object::GetProperty(const Cy_XString& name, Cy_Variant& out) const
{
    const _MAP_OBJPROP_INFO* row = FindObjPropInfo(name.GetString());
    if (!row)
        return CY_NO_MEMBER;
    const _OBJECTPROPINFO* info = &row->info;
    if (!CyHasGetter(info))
        return CY_E_WRITEONLY_PROPERTY;
    int32_t result = CY_OK;
    if (CallGetterByKind(this, info, out, result))
        return result;
    if (!CyTypedValueSupported(info->valueType))
        return CY_NOT_FOUND;
    CallTypedGetter(this, info, out);
    return CY_OK;
}

int32_t Cy_Object::InvokeGetProperty(_OBJECTPROPINFO* info, Cy_Variant& out) const
{
    if (!info)
        return CY_E_INTERNAL;
    if (!CyHasGetter(info))
        return CY_E_WRITEONLY_PROPERTY;
    int32_t result = CY_OK;
    if (CallGetterByKind(this, info, out, result))
        return result;
    if (!CyTypedValueSupported(info->valueType))
        return CY_E_INTERNAL;
    CallTypedGetter(this, info, out);
    return CY_OK;
}

int32_t Cy_Object::SetProperty(const Cy_XString& name, const Cy_Variant& value)
{
    const _MAP_OBJPROP_INFO* row = FindObjPropInfo(name.GetString());
    if (!row) {
        // Unknown names become dynamic variables on classes that keep them,
        // unless a script-level super object owns the name space.
        if (GetSuperObject())
            return CY_NO_MEMBER;
        return AddVariable(name, value);
    }
    const _OBJECTPROPINFO* info = &row->info;
    // By name the read-only flag is not tested: read-only rows carry no setter.
    if (!CyHasSetter(info))
        return CY_NOT_FOUND;

    Cy_Variant copy(value);
    const Cy_Variant& given = value.Deref();
    if (given.GetTag() == CY_VT_STRING && (info->flags & 0x2000) && info->typeCode > 100) {
        const Cy_XString text = given.GetStringRaw();
        if (text.GetString()[0] == '@') {
            const Cy_XString reference(text.GetString() + 1);
            copy = reference;
            ResolveVariableReference(this, reference, copy);
        }
    }

    switch (info->callKind) {
    case CY_CALLKIND_VALUE:
        return (this->*info->setter.byValue)(copy);
    case CY_CALLKIND_NAMED:
        return (this->*info->setter.byName)(row->item.name, copy);
    default:
        if (!CyTypedValueSupported(info->valueType))
            return CY_NOT_FOUND;
        // The setter's own answer is not reported.
        info->setter.typed(this, &copy, 1, nullptr);
        return CY_OK;
    }
}

int32_t Cy_Object::InvokeSetProperty(_OBJECTPROPINFO* info, const Cy_Variant& value)
{
    if (!info)
        return CY_E_INTERNAL;
    if (!CyHasSetter(info) || (info->flags & CY_PROPFLAG_READONLY))
        return CY_E_READONLY_PROPERTY;
    switch (info->callKind) {
    case CY_CALLKIND_VALUE:
        return (this->*info->setter.byValue)(value);
    case CY_CALLKIND_NAMED:
        return (this->*info->setter.byName)(CyPropInfoName(info), value);
    default:
        return CY_E_INTERNAL;
    }
}

// --- methods ------------------------------------------------------------------------

int32_t Cy_Object::CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    _MAP_OBJMETHOD_INFO* row = FindObjMethodInfo(name.GetString());
    if (!row)
        return CY_NO_MEMBER;
    return InvokeMethod(&row->info, args, argc, result);
}

int Cy_Object::GetCallStackSize(const _CY_FUNC_ARG_INFO& argInfo) const
{
    // A count beyond the sixteen declared types cannot be served: report it
    // as more words than any call may take.
    if (argInfo.argCount < 0 || argInfo.argCount > kMaxCallWords)
        return kMaxCallWords + 1;
    int words = 0;
    for (int i = 0; i < argInfo.argCount; ++i)
        words += CyTypedArgWords(argInfo.argTypes[i]);
    return words;
}

int32_t Cy_Object::InvokeMethod(_OBJECTMETHODINFO* info, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!CyHasHandler(info))
        return CY_E_INTERNAL;
    switch (info->callKind) {
    case CY_CALLKIND_VALUE:
        return (this->*info->handler.byValue)(args, argc, result);
    case CY_CALLKIND_NAMED:
        return (this->*info->handler.byName)(CyMethodInfoName(info), args, argc, result);
    default:
        break;
    }
    if (!CyTypedResultSupported(info->argInfo.resultType))
        return CY_E_INTERNAL;
    if (GetCallStackSize(info->argInfo) > kMaxCallWords)
        return CY_NOT_FOUND;
    // Typed invokers only read the arguments, and only the first argc.
    return info->handler.typed(this, const_cast<Cy_Variant*>(args), args ? argc : 0, &result);
}

// --- messages ------------------------------------------------------------------------

int32_t Cy_Object::TranslateObjectMessage(int32_t id, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // The handler's answer travels in result; the message channel takes it
    // from there.
    if (_MAP_OBJMESSAGE_INFO* row = FindObjMessageInfo(id))
        InvokeMethod(&row->info, args, argc, result);
    else
        MessageProc(id, args, argc, result);
    return CY_OK;
}
