// Reading type information into the descriptions: an interface's variables
// and functions (AddInterface), and the value type of one element
// (SetType) with the user-defined types it names.
#include "lumwidgets/ActiveX/Cy_AxTypeDesc.h"

#include "lumbase/core/Cy_CString.h"
#include "lumwidgets/ActiveX/Cy_AxText.h"


namespace {

// Names a function's GetNames call may give: the member, then parameters.
constexpr UINT kMaxNames = 64;
// Aliases of aliases resolve this deep at most; a cycle ends as unknown.
constexpr int kMaxAliasDepth = 16;

constexpr WORD kHiddenVariableFlags = VARFLAG_FREADONLY | VARFLAG_FHIDDEN | VARFLAG_FRESTRICTED | VARFLAG_FNONBROWSABLE;
constexpr WORD kHiddenFunctionFlags = FUNCFLAG_FRESTRICTED | FUNCFLAG_FHIDDEN;

// The members every dual interface repeats from IUnknown and IDispatch.
struct InheritedMember {
    MEMBERID id;
    const char* name;
};
constexpr InheritedMember kInheritedMembers[] = {
    {0x60000000, "QueryInterface"},   {0x60000001, "AddRef"},        {0x60000002, "Release"},
    {0x60010000, "GetTypeInfoCount"}, {0x60010001, "GetTypeInfo"},   {0x60010002, "GetIDsOfNames"},
    {0x60010003, "Invoke"},
};

bool IsInheritedMember(MEMBERID id, const Cy_XString& name)
{
    for (const InheritedMember& member : kInheritedMembers) {
        if (member.id == id && cy_strcmp(member.name, name.GetString()) == 0)
            return true;
    }
    return false;
}

bool IsFontName(const Cy_XString& name)
{
    return cy_stricmp(name, "IFontDisp") == 0 || cy_stricmp(name, "IFont") == 0 || cy_stricmp(name, "Font") == 0;
}

bool IsPictureName(const Cy_XString& name)
{
    return cy_stricmp(name, "IPictureDisp") == 0 || cy_stricmp(name, "IPicture") == 0 ||
           cy_stricmp(name, "Picture") == 0;
}

// Interfaces keep their pointer nature: a pointer to one is the interface.
bool IsInterfaceType(VARTYPE type)
{
    return type == VT_DISPATCH || type == VT_UNKNOWN || type == cy_ax::kFont || type == cy_ax::kPicture;
}

// The names of a member, freed when it goes.
class NameList {
public:
    ~NameList()
    {
        for (UINT i = 0; i < count; ++i)
            SysFreeString(names[i]);
    }
    HRESULT Read(ITypeInfo* info, MEMBERID id, UINT capacity) { return info->GetNames(id, names, capacity, &count); }
    Cy_XString At(UINT index) const { return index < count ? CyAxTextOfBstr(names[index]) : Cy_XString(); }

    BSTR names[kMaxNames] = {};
    UINT count = 0;
};

// Releases a function description however the reading ends.
struct FuncDescGuard {
    ITypeInfo* info;
    FUNCDESC* func;
    ~FuncDescGuard() { info->ReleaseFuncDesc(func); }
};

// The type's own name (GetDocumentation of the type itself).
bool TypeNameOf(ITypeInfo* info, Cy_XString& name)
{
    BSTR text = nullptr;
    if (FAILED(info->GetDocumentation(MEMBERID_NIL, &text, nullptr, nullptr, nullptr)))
        return false;
    name = CyAxTextOfBstr(text);
    SysFreeString(text);
    return true;
}

// A new parameter, held (null when memory ran out).
Cy_ObjectPtrT<Cy_AxParamInfo> NewParam(uint16_t flags, const Cy_XString& name, const TYPEDESC& type,
                                       ITypeInfo* owner)
{
    Cy_ObjectPtrT<Cy_AxParamInfo> param(new Cy_AxParamInfo);
    if (param)
        param->SetType(flags, name.GetString(), type, owner);
    return param;
}

void AppendParam(Cy_AxParamInfoArrayPtr& list, Cy_AxParamInfo* param)
{
    if (!param)
        return;
    if (!list)
        list.Reset(new Cy_AxParamInfoArrayObject);
    if (list)
        (void)list->Add(Cy_ObjectPtr(param));
}

}  // namespace

// ---- element types -------------------------------------------------------------

void Cy_AxParamInfo::SetType(uint16_t paramFlags, const char* paramName, const TYPEDESC& type, ITypeInfo* owner)
{
    flags = paramFlags;
    name = paramName ? paramName : "";
    typeRef = 0;
    if (type.vt == VT_PTR && type.lptdesc) {
        const TYPEDESC& pointee = *type.lptdesc;
        if (pointee.vt == VT_DISPATCH || pointee.vt == VT_UNKNOWN) {
            valueType = VARTYPE(VT_BYREF | pointee.vt);
            typeRef = reinterpret_cast<uintptr_t>(&pointee);
        } else if (pointee.vt == VT_PTR && pointee.lptdesc) {
            const TYPEDESC& inner = *pointee.lptdesc;
            if (inner.vt == VT_DISPATCH || inner.vt == VT_UNKNOWN) {
                valueType = VARTYPE(VT_BYREF | inner.vt);
                typeRef = reinterpret_cast<uintptr_t>(&inner);
            } else if (inner.vt == VT_USERDEFINED) {
                const VARTYPE resolved = ResolveUserDefined(inner.hreftype, owner, 0);
                valueType = IsInterfaceType(resolved) ? VARTYPE(resolved | VT_BYREF) : VARTYPE(VT_EMPTY);
                if (!IsInterfaceType(resolved))
                    typeRef = 0;
            } else {
                valueType = VT_EMPTY;
            }
        } else if (pointee.vt == VT_USERDEFINED) {
            const VARTYPE resolved = ResolveUserDefined(pointee.hreftype, owner, 0);
            valueType = IsInterfaceType(resolved) ? resolved : VARTYPE(resolved | VT_BYREF);
        } else {
            valueType = VARTYPE(VT_BYREF | pointee.vt);
            typeRef = reinterpret_cast<uintptr_t>(&pointee);
        }
    } else if (type.vt == VT_USERDEFINED) {
        const VARTYPE resolved = ResolveUserDefined(type.hreftype, owner, 0);
        valueType = IsInterfaceType(resolved) ? VARTYPE(VT_EMPTY) : resolved;
        if (IsInterfaceType(resolved))
            typeRef = 0;
    } else {
        valueType = type.vt;
        typeRef = reinterpret_cast<uintptr_t>(type.lptdesc);
    }
}

VARTYPE Cy_AxParamInfo::ResolveUserDefined(HREFTYPE ref, ITypeInfo* owner, int depth)
{
    typeRef = ref;
    if (!owner || depth > kMaxAliasDepth)
        return VT_EMPTY;
    ITypeInfo* info = nullptr;
    if (FAILED(owner->GetRefTypeInfo(ref, &info)) || !info)
        return VT_EMPTY;
    TYPEATTR* attributes = nullptr;
    if (FAILED(info->GetTypeAttr(&attributes)) || !attributes) {
        info->Release();
        return VT_EMPTY;
    }
    VARTYPE result = VT_EMPTY;
    Cy_XString typeName;
    switch (attributes->typekind) {
    case TKIND_ENUM:
        result = ReadEnumeration(info, *attributes);
        break;
    case TKIND_INTERFACE:
    case TKIND_DISPATCH:
    case TKIND_COCLASS:
        if (TypeNameOf(info, typeName))
            result = IsFontName(typeName) ? cy_ax::kFont : IsPictureName(typeName) ? cy_ax::kPicture : VARTYPE(VT_DISPATCH);
        break;
    case TKIND_ALIAS: {
        const TYPEDESC& aliased = attributes->tdescAlias;
        result = aliased.vt;
        typeRef = aliased.vt == VT_USERDEFINED ? aliased.hreftype : reinterpret_cast<uintptr_t>(aliased.lptdesc);
        const bool named = TypeNameOf(info, typeName);
        if (aliased.vt == VT_UI4 && named &&
            (cy_stricmp(typeName, "OLE_COLOR") == 0 || cy_stricmp(typeName, "OLECOLOR") == 0)) {
            result = cy_ax::kColor;
        } else if (aliased.vt == VT_USERDEFINED) {
            if (named && IsFontName(typeName))
                result = cy_ax::kFont;
            else if (named && IsPictureName(typeName))
                result = cy_ax::kPicture;
            else
                result = ResolveUserDefined(aliased.hreftype, info, depth + 1);
        }
        break;
    }
    default:
        break;
    }
    info->ReleaseTypeAttr(attributes);
    info->Release();
    return result;
}

VARTYPE Cy_AxParamInfo::ReadEnumeration(ITypeInfo* info, const TYPEATTR& attributes)
{
    for (UINT i = 0; i < attributes.cVars; ++i) {
        VARDESC* var = nullptr;
        if (FAILED(info->GetVarDesc(i, &var)) || !var)
            return VT_EMPTY;
        NameList names;
        if (FAILED(names.Read(info, var->memid, 1))) {
            info->ReleaseVarDesc(var);
            return VT_EMPTY;
        }
        const VARIANT* value = var->varkind == VAR_CONST ? var->lpvarValue : nullptr;
        if (value && (value->vt == VT_I4 || value->vt == VT_I2)) {
            const int32_t number = value->vt == VT_I4 ? value->lVal : value->iVal;
            Cy_AxEnumInfoArrayObject* list = enumList.Create();
            if (!list || !list->Append(names.At(0), number)) {
                info->ReleaseVarDesc(var);
                return VT_EMPTY;
            }
        }
        info->ReleaseVarDesc(var);
    }
    return cy_ax::kEnum;
}

// ---- interfaces ------------------------------------------------------------------

int Cy_AxTypeInfo::AddInterface(ITypeInfo* info)
{
    if (!info)
        return -1;
    const bool own = info == m_typeInfo;
    TYPEATTR* attributes = nullptr;
    if (FAILED(info->GetTypeAttr(&attributes)) || !attributes)
        return -1;
    const UINT variables = attributes->cVars;
    const UINT functions = attributes->cFuncs;
    info->ReleaseTypeAttr(attributes);
    for (UINT i = 0; i < variables; ++i) {
        if (AddVariableDesc(info, i, own) < 0)
            return -1;
    }
    for (UINT i = 0; i < functions; ++i) {
        if (AddFunctionDesc(info, i, own) < 0)
            return -1;
    }
    return 0;
}

Cy_AxPropInfo* Cy_AxTypeInfo::PropertyFor(DISPID id, const Cy_XString& name, bool own)
{
    if (Cy_AxPropInfo* prop = GetProperty(id))
        return prop;
    if (!own && GetProperty(name.GetString()))
        return nullptr;
    Cy_ObjectPtrT<Cy_AxPropInfo> prop(new Cy_AxPropInfo);
    if (!prop)
        return nullptr;
    prop->dispId = id;
    prop->name = name;
    // The list holds it from here on.
    return AppendProperty(prop) ? prop.Get() : nullptr;
}

int Cy_AxTypeInfo::AddVariableDesc(ITypeInfo* info, UINT index, bool own)
{
    VARDESC* var = nullptr;
    if (FAILED(info->GetVarDesc(index, &var)) || !var)
        return -1;
    NameList names;
    if (FAILED(names.Read(info, var->memid, 1))) {
        info->ReleaseVarDesc(var);
        return -1;
    }
    const Cy_XString name = names.At(0);
    if (!GetProperty(var->memid) && (own || !GetProperty(name.GetString()))) {
        Cy_AxPropInfo* prop = PropertyFor(var->memid, name, own);
        if (prop) {
            prop->getKind = DISPATCH_PROPERTYGET;
            prop->putKind = DISPATCH_PROPERTYPUT;
            prop->getIndex = int32_t(index);
            prop->putIndex = int32_t(index);
            prop->valueType.SetType(var->wVarFlags, nullptr, var->elemdescVar.tdesc, info);
            if (prop->valueType.valueType == cy_ax::kPicture && prop->GetIndexCount() == 0)
                prop->downloadMode = cy_ax::kDownload;
            // Read-only variables are hidden, not made read-only.
            if (var->wVarFlags & kHiddenVariableFlags)
                prop->visible = 0;
        }
    }
    info->ReleaseVarDesc(var);
    return 0;
}

int Cy_AxTypeInfo::AddFunctionDesc(ITypeInfo* info, UINT index, bool own)
{
    FUNCDESC* func = nullptr;
    if (FAILED(info->GetFuncDesc(index, &func)) || !func)
        return -1;
    const FuncDescGuard held {info, func};
    NameList names;
    if (FAILED(names.Read(info, func->memid, kMaxNames)))
        return -1;
    const Cy_XString name = names.At(0);
    const int paramCount = func->cParams > 0 && func->lprgelemdescParam ? func->cParams : 0;

    if (func->invkind == INVOKE_FUNC) {
        if (IsInheritedMember(func->memid, name))
            return 0;
        Cy_ObjectPtrT<Cy_AxMethodInfo> method(new Cy_AxMethodInfo);
        if (!method)
            return 0;
        method->dispId = func->memid;
        method->name = name;
        method->returnType.SetType(0, nullptr, func->elemdescFunc.tdesc, info);
        for (int p = 0; p < paramCount; ++p) {
            const ELEMDESC& element = func->lprgelemdescParam[p];
            AppendParam(method->params,
                        NewParam(element.paramdesc.wParamFlags, names.At(UINT(p) + 1), element.tdesc, info).Get());
        }
        AppendMethod(method);
        return 0;
    }

    Cy_AxPropInfo* prop = PropertyFor(func->memid, name, own);
    if (!prop)
        return 0;
    const bool getter = func->invkind == INVOKE_PROPERTYGET;
    if (func->invkind == INVOKE_PROPERTYPUT && prop->putKind == DISPATCH_PROPERTYPUTREF)
        return 0;
    if (getter) {
        prop->getIndex = int32_t(index);
        prop->getKind = DISPATCH_PROPERTYGET;
        prop->valueType.SetType(func->wFuncFlags, nullptr, func->elemdescFunc.tdesc, info);
        if (func->wFuncFlags & kHiddenFunctionFlags)
            prop->visible = 0;
    } else {
        prop->putIndex = int32_t(index);
        prop->putKind = func->invkind == INVOKE_PROPERTYPUTREF ? DISPATCH_PROPERTYPUTREF : DISPATCH_PROPERTYPUT;
    }
    if (getter && prop->valueType.valueType == cy_ax::kPicture)
        prop->downloadMode = cy_ax::kDownload;
    if (getter ? paramCount == 0 : paramCount < 2)
        return 0;

    // Accessors with parameters are also methods: "get_Item", "set_Item".
    Cy_ObjectPtrT<Cy_AxMethodInfo> method(new Cy_AxMethodInfo);
    if (!method)
        return 0;
    method->dispId = prop->dispId;
    method->name = Cy_XString(getter ? "get_" : "set_") + name;
    for (int p = 0; p < paramCount; ++p) {
        const ELEMDESC& element = func->lprgelemdescParam[p];
        const uint16_t paramFlags = element.paramdesc.wParamFlags;
        if (paramFlags & PARAMFLAG_FRETVAL) {
            prop->valueType.SetType(uint16_t(paramFlags | func->wFuncFlags), nullptr, element.tdesc, info);
            continue;
        }
        const Cy_ObjectPtrT<Cy_AxParamInfo> param = NewParam(paramFlags, names.At(UINT(p) + 1), element.tdesc, info);
        if (getter)
            AppendParam(prop->indexParams, param.Get());
        AppendParam(method->params, param.Get());
    }
    if (getter && prop->valueType.valueType == cy_ax::kPicture)
        prop->downloadMode = cy_ax::kDownload;
    // A getter whose only parameter was the return value is no method.
    if (!getter || method->GetParamCount() > 0)
        AppendMethod(method);
    return 0;
}
