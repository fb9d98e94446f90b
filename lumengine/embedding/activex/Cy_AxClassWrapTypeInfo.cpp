// Reading a control's class: the registry road to its server, the type
// library, and from it the enumeration constants, the event table and the
// property and method tables with each member's type codes.
#include "lumengine/embedding/activex/Cy_AxClassWrap.h"

#include "lumengine/embedding/activex/Cy_AxDispatchSink.h"
#include "lumengine/embedding/activex/Cy_AxPropertyNotifySink.h"
#include "lummem/CyMem.h"
#include "lumengine/platform/Cy_Registry.h"
#include "platform/com/ClassRegistry.h"

#include <cstring>

namespace lumrt {

namespace {

// Named types that refer to other named types are followed this deep: a
// library whose aliases form a ring reads as "no type".
constexpr int kMaxNamedDepth = 16;

bool IsObjectCode(uint16_t code)
{
    return code == VT_DISPATCH || code == VT_UNKNOWN || code == CY_AXTYPE_FONT || code == CY_AXTYPE_PICTURE;
}

bool NameIs(BSTR name, std::initializer_list<const char16_t*> names)
{
    const Cy_XString text(name ? name : u"");
    for (const char16_t* candidate : names)
        if (text.CompareNoCase(candidate) == 0)
            return true;
    return false;
}

// The font and picture codes by a type's name; otherwise for any other.
uint16_t ObjectNameCode(BSTR name, uint16_t otherwise)
{
    if (NameIs(name, {u"IFontDisp", u"IFont", u"Font"}))
        return CY_AXTYPE_FONT;
    if (NameIs(name, {u"IPictureDisp", u"IPicture", u"Picture"}))
        return CY_AXTYPE_PICTURE;
    return otherwise;
}

// The dispatch ids and names a dual interface repeats of IUnknown and
// IDispatch; they never become methods.
bool IsInheritedMember(DISPID id, BSTR name)
{
    static const struct { DISPID id; const char16_t* name; } members[] = {
        {0x60000000, u"QueryInterface"},   {0x60000001, u"AddRef"},      {0x60000002, u"Release"},
        {0x60010000, u"GetTypeInfoCount"}, {0x60010001, u"GetTypeInfo"}, {0x60010002, u"GetIDsOfNames"},
        {0x60010003, u"Invoke"},
    };
    const Cy_XString text(name ? name : u"");
    for (const auto& member : members)
        if (member.id == id && text == member.name)
            return true;
    return false;
}

// The names of a member (the first its own, then its parameters'),
// freed on scope exit.
struct MemberNames {
    static constexpr UINT kCapacity = 64;
    BSTR names[kCapacity] {};
    UINT count = 0;
    ~MemberNames()
    {
        for (UINT i = 0; i < count; ++i)
            SysFreeString(names[i]);
    }
    bool Read(ITypeInfo* info, MEMBERID id)
    {
        return SUCCEEDED(info->GetNames(id, names, kCapacity, &count)) && count > 0 && count <= kCapacity;
    }
};

// The server text of a class: HKEY_CLASSES_ROOT first, then the user's
// classes. False when neither key opens.
bool ReadServerPath(const Cy_XString& clsidText, Cy_XString& path)
{
    const Cy_XString tail = clsidText + u"\\InprocServer32";
    Cy_Registry key;
    if (!key.OpenKey(plat::HKEY_CLASSES_ROOT, (Cy_XString(u"CLSID\\") + tail).GetString(), plat::KEY_READ) &&
        !key.OpenKey(plat::HKEY_CURRENT_USER, (Cy_XString(u"SoftWare\\Classes\\CLSID\\") + tail).GetString(),
                     plat::KEY_READ))
        return false;
    uint8_t* data = nullptr;
    uint32_t size = 0;
    if (key.GetValue(u"", &data, &size) && data)
        path.Set(reinterpret_cast<const char16_t*>(data));
    CyMemFree(data);
    return true;
}

}  // namespace

Cy_AxPropInfo* Cy_AxPropInfoManager::FindById(DISPID id) const
{
    for (int32_t i = 0; i < props.GetSize(); ++i)
        if (props[i]->id == id)
            return props[i];
    return nullptr;
}

Cy_AxPropInfo* Cy_AxPropInfoManager::FindByName(const Cy_XString& name) const
{
    for (int32_t i = 0; i < props.GetSize(); ++i)
        if (props[i]->name == name)
            return props[i];
    return nullptr;
}

Cy_AxClassWrap::Cy_AxClassWrap(Cy_WrapperComponent* owner)
    : m_owner(owner), m_dispatchSink(new Cy_AxDispatchSink(this)), m_notifySink(new Cy_AxPropertyNotifySink(this))
{
}

Cy_AxClassWrap::~Cy_AxClassWrap()
{
    // The host detaches first; a wrap dropped without it still lets go.
    DetachDispatch();
    delete m_dispatchSink;
    delete m_notifySink;
    if (m_typeLib)
        m_typeLib->Release();
}

int Cy_AxClassWrap::LoadClassInfo(const char16_t* classId)
{
    if (!classId || !*classId)
        return -1;
    Cy_XString clsidText(classId);
    if (classId[0] != u'{') {
        CLSID fromProgId {};
        if (FAILED(CLSIDFromProgID(classId, &fromProgId)))
            return 3;
        char16_t text[260];
        if (StringFromGUID2(fromProgId, text, 260) == 0)
            return -1;
        clsidText.Set(text);
    }
    CLSID clsid {};
    if (FAILED(CLSIDFromString(clsidText.GetString(), &clsid)))
        return -1;
    Cy_XString server;
    if (!ReadServerPath(clsidText, server))
        return 3;
    ITypeLib* library = nullptr;
    if (FAILED(LoadTypeLib(server.GetString(), &library)) || !library)
        return -1;
    if (m_typeLib)
        m_typeLib->Release();
    m_typeLib = library;
    m_events.RemoveAll();
    m_enums.RemoveAll();
    m_props.props.RemoveAll();
    m_methods.RemoveAll();
    return ReadLibrary(clsid);
}

int Cy_AxClassWrap::ReadLibrary(const CLSID& clsid)
{
    const UINT count = m_typeLib->GetTypeInfoCount();
    for (UINT i = 0; i < count; ++i) {
        ITypeInfo* info = nullptr;
        if (FAILED(m_typeLib->GetTypeInfo(i, &info)) || !info)
            continue;
        TYPEATTR* attributes = nullptr;
        int result = 0;
        bool stop = false;
        if (SUCCEEDED(info->GetTypeAttr(&attributes)) && attributes) {
            if (attributes->typekind == TKIND_ENUM) {
                bool failed = false;
                ReadEnum(info, *attributes, m_enums, failed);
                // A constant that cannot be read ends the load, which still
                // counts as loaded.
                stop = failed;
            } else if (attributes->typekind == TKIND_COCLASS && attributes->guid == clsid) {
                result = ReadCoClass(info, *attributes);
                stop = result != 0;
            }
            info->ReleaseTypeAttr(attributes);
        }
        info->Release();
        if (stop)
            return result;
    }
    return 0;
}

void Cy_AxClassWrap::ReadEnum(ITypeInfo* info, const TYPEATTR& attributes, Cy_PtrArray<Cy_AxEnumInfo>& into,
                              bool& failed)
{
    for (UINT v = 0; v < attributes.cVars; ++v) {
        VARDESC* desc = nullptr;
        if (FAILED(info->GetVarDesc(v, &desc)) || !desc) {
            failed = true;
            return;
        }
        const VARIANT* constant = desc->varkind == VAR_CONST ? desc->lpvarValue : nullptr;
        MemberNames names;
        if (constant && (constant->vt == VT_I4 || constant->vt == VT_I2) && names.Read(info, desc->memid)) {
            auto* item = new Cy_AxEnumInfo;
            if (item) {
                item->name.Set(names.names[0]);
                item->value = constant->vt == VT_I4 ? constant->lVal : constant->iVal;
                into.Add(item);
            }
        }
        info->ReleaseVarDesc(desc);
    }
}

int Cy_AxClassWrap::ReadCoClass(ITypeInfo* coclass, const TYPEATTR& attributes)
{
    for (UINT j = 0; j < attributes.cImplTypes; ++j) {
        INT flags = 0;
        HREFTYPE ref = 0;
        ITypeInfo* implemented = nullptr;
        if (FAILED(coclass->GetImplTypeFlags(j, &flags)) || FAILED(coclass->GetRefTypeOfImplType(j, &ref)) ||
            FAILED(coclass->GetRefTypeInfo(ref, &implemented)) || !implemented)
            continue;
        int result = 0;
        const bool events = (flags & IMPLTYPEFLAG_FDEFAULT) && (flags & IMPLTYPEFLAG_FSOURCE);
        result = events ? ReadEvents(implemented) : ReadMembers(implemented);
        implemented->Release();
        if (result != 0 || events)
            return result;
    }
    return 0;
}

int Cy_AxClassWrap::ReadEvents(ITypeInfo* events)
{
    TYPEATTR* attributes = nullptr;
    if (FAILED(events->GetTypeAttr(&attributes)) || !attributes)
        return 0;
    m_eventIid = attributes->guid;
    const UINT count = attributes->cFuncs;
    events->ReleaseTypeAttr(attributes);
    for (UINT f = 0; f < count; ++f) {
        FUNCDESC* desc = nullptr;
        if (FAILED(events->GetFuncDesc(f, &desc)) || !desc)
            return -1;
        MemberNames names;
        if (names.Read(events, desc->memid)) {
            auto* item = new Cy_AxEventInfo;
            if (item) {
                item->id = desc->memid;
                item->name.Set(names.names[0]);
                m_events.Add(item);
            }
        }
        events->ReleaseFuncDesc(desc);
    }
    return 0;
}

int Cy_AxClassWrap::ReadMembers(ITypeInfo* info)
{
    TYPEATTR* attributes = nullptr;
    if (FAILED(info->GetTypeAttr(&attributes)) || !attributes)
        return 0;
    const UINT vars = attributes->cVars;
    const UINT funcs = attributes->cFuncs;
    info->ReleaseTypeAttr(attributes);
    for (UINT v = 0; v < vars; ++v)
        if (ReadVariable(info, v) != 0)
            return -1;
    for (UINT f = 0; f < funcs; ++f)
        if (ReadFunction(info, f) != 0)
            return -1;
    return 0;
}

int Cy_AxClassWrap::ReadVariable(ITypeInfo* info, UINT index)
{
    VARDESC* desc = nullptr;
    if (FAILED(info->GetVarDesc(index, &desc)) || !desc)
        return -1;
    MemberNames names;
    if (names.Read(info, desc->memid)) {
        const Cy_XString name(names.names[0]);
        if (!m_props.FindById(desc->memid) && !m_props.FindByName(name)) {
            auto* prop = new Cy_AxPropInfo;
            if (prop) {
                prop->id = desc->memid;
                prop->name = name;
                prop->getKind = INVOKE_PROPERTYGET;
                prop->putKind = INVOKE_PROPERTYPUT;
                prop->getIndex = prop->putIndex = static_cast<int32_t>(index);
                DescribeParam(info, desc->elemdescVar, prop->type);
                if (desc->wVarFlags & 0x4C1)
                    prop->browsable = 0;
                m_props.props.Add(prop);
            }
        }
    }
    info->ReleaseVarDesc(desc);
    return 0;
}

int Cy_AxClassWrap::ReadFunction(ITypeInfo* info, UINT index)
{
    FUNCDESC* desc = nullptr;
    if (FAILED(info->GetFuncDesc(index, &desc)) || !desc)
        return -1;
    MemberNames names;
    if (!names.Read(info, desc->memid)) {
        info->ReleaseFuncDesc(desc);
        return 0;
    }
    const Cy_XString name(names.names[0]);
    const int params = desc->cParams > 0 ? desc->cParams : 0;
    const INVOKEKIND kind = desc->invkind;
    if (kind == INVOKE_PROPERTYGET || kind == INVOKE_PROPERTYPUT || kind == INVOKE_PROPERTYPUTREF) {
        Cy_AxPropInfo* prop = m_props.FindById(desc->memid);
        if (!prop && (prop = new Cy_AxPropInfo) != nullptr) {
            prop->id = desc->memid;
            prop->name = name;
            if (m_props.props.Add(prop) < 0)
                prop = nullptr;
        }
        if (prop && kind == INVOKE_PROPERTYGET) {
            prop->getIndex = static_cast<int32_t>(index);
            prop->getKind = INVOKE_PROPERTYGET;
            DescribeParam(info, desc->elemdescFunc, prop->type);
            if (desc->wFuncFlags & 0x41)
                prop->browsable = 0;
            if (params > 0) {
                auto* method = new Cy_AxMethodInfo;
                if (method) {
                    method->name = Cy_XString(u"get_") + prop->name;
                    method->id = prop->id;
                    for (int k = 0; k < params; ++k) {
                        const ELEMDESC& element = desc->lprgelemdescParam[k];
                        if (element.paramdesc.wParamFlags & PARAMFLAG_FRETVAL) {
                            DescribeParam(info, element, prop->type);
                            DescribeParam(info, element, method->result);
                            continue;
                        }
                        auto* forProp = new Cy_AxParamInfo;
                        auto* forMethod = new Cy_AxParamInfo;
                        if (forProp) {
                            DescribeParam(info, element, *forProp);
                            if (k + 1 < static_cast<int>(names.count))
                                forProp->name.Set(names.names[k + 1]);
                            prop->params.Add(forProp);
                        }
                        if (forMethod) {
                            DescribeParam(info, element, *forMethod);
                            if (k + 1 < static_cast<int>(names.count))
                                forMethod->name.Set(names.names[k + 1]);
                            method->params.Add(forMethod);
                        }
                    }
                    const bool onlyReturn =
                        params == 1 && (desc->lprgelemdescParam[0].paramdesc.wParamFlags & PARAMFLAG_FRETVAL);
                    if (onlyReturn)
                        delete method;
                    else
                        m_methods.Add(method);
                }
            }
        } else if (prop) {
            if (kind == INVOKE_PROPERTYPUTREF) {
                prop->putIndex = static_cast<int32_t>(index);
                prop->putKind = INVOKE_PROPERTYPUTREF;
            } else if (prop->putKind != INVOKE_PROPERTYPUTREF) {
                prop->putIndex = static_cast<int32_t>(index);
                prop->putKind = INVOKE_PROPERTYPUT;
            }
            if (params >= 2) {
                auto* method = new Cy_AxMethodInfo;
                if (method) {
                    method->name = Cy_XString(u"set_") + prop->name;
                    method->id = prop->id;
                    for (int k = 0; k < params; ++k) {
                        auto* param = new Cy_AxParamInfo;
                        if (!param)
                            continue;
                        DescribeParam(info, desc->lprgelemdescParam[k], *param);
                        if (k + 1 < static_cast<int>(names.count))
                            param->name.Set(names.names[k + 1]);
                        method->params.Add(param);
                    }
                    m_methods.Add(method);
                }
            }
        }
        if (prop) {
            prop->picture = prop->type.type == CY_AXTYPE_PICTURE && prop->params.GetSize() == 0;
        }
    } else if (!IsInheritedMember(desc->memid, names.names[0])) {
        auto* method = new Cy_AxMethodInfo;
        if (method) {
            method->name = name;
            method->id = desc->memid;
            DescribeParam(info, desc->elemdescFunc, method->result);
            for (int k = 0; k < params; ++k) {
                auto* param = new Cy_AxParamInfo;
                if (!param)
                    continue;
                DescribeParam(info, desc->lprgelemdescParam[k], *param);
                if (k + 1 < static_cast<int>(names.count))
                    param->name.Set(names.names[k + 1]);
                method->params.Add(param);
            }
            m_methods.Add(method);
        }
    }
    info->ReleaseFuncDesc(desc);
    return 0;
}

void Cy_AxClassWrap::DescribeParam(ITypeInfo* info, const ELEMDESC& element, Cy_AxParamInfo& param)
{
    param.flags = element.paramdesc.wParamFlags;
    param.typeRef = 0;
    param.enums.RemoveAll();
    param.type = TypeCode(info, element.tdesc, param);
}

uint16_t Cy_AxClassWrap::TypeCode(ITypeInfo* info, const TYPEDESC& desc, Cy_AxParamInfo& param)
{
    if (desc.vt == VT_PTR) {
        const TYPEDESC* inner = desc.lptdesc;
        if (!inner)
            return 0;
        if (inner->vt == VT_DISPATCH || inner->vt == VT_UNKNOWN)
            return static_cast<uint16_t>(inner->vt | VT_BYREF);
        if (inner->vt == VT_USERDEFINED) {
            param.typeRef = inner->hreftype;
            const uint16_t code = NamedTypeCode(info, inner->hreftype, param, 0);
            return IsObjectCode(code) ? code : static_cast<uint16_t>(code | VT_BYREF);
        }
        if (inner->vt == VT_PTR) {
            const TYPEDESC* second = inner->lptdesc;
            if (second && (second->vt == VT_DISPATCH || second->vt == VT_UNKNOWN))
                return static_cast<uint16_t>(second->vt | VT_BYREF);
            if (second && second->vt == VT_USERDEFINED) {
                const uint16_t code = NamedTypeCode(info, second->hreftype, param, 0);
                if (!IsObjectCode(code))
                    return 0;
                param.typeRef = second->hreftype;
                return static_cast<uint16_t>(code | VT_BYREF);
            }
            return 0;
        }
        return static_cast<uint16_t>(inner->vt | VT_BYREF);
    }
    if (desc.vt == VT_USERDEFINED) {
        const uint16_t code = NamedTypeCode(info, desc.hreftype, param, 0);
        if (IsObjectCode(code))
            return 0;
        param.typeRef = desc.hreftype;
        return code;
    }
    return desc.vt;
}

uint16_t Cy_AxClassWrap::NamedTypeCode(ITypeInfo* info, HREFTYPE ref, Cy_AxParamInfo& param, int depth)
{
    if (depth > kMaxNamedDepth)
        return 0;
    ITypeInfo* named = nullptr;
    if (FAILED(info->GetRefTypeInfo(ref, &named)) || !named)
        return 0;
    TYPEATTR* attributes = nullptr;
    uint16_t code = 0;
    if (SUCCEEDED(named->GetTypeAttr(&attributes)) && attributes) {
        BSTR name = nullptr;
        named->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr);
        switch (attributes->typekind) {
        case TKIND_ENUM: {
            code = CY_AXTYPE_ENUM;
            bool failed = false;
            ReadEnum(named, *attributes, param.enums, failed);
            break;
        }
        case TKIND_INTERFACE:
        case TKIND_DISPATCH:
        case TKIND_COCLASS:
            code = ObjectNameCode(name, VT_DISPATCH);
            break;
        case TKIND_ALIAS: {
            const TYPEDESC& alias = attributes->tdescAlias;
            if (alias.vt == VT_UI4 && NameIs(name, {u"OLE_COLOR", u"OLECOLOR"}))
                code = CY_AXTYPE_COLOR;
            else if (alias.vt == VT_USERDEFINED)
                code = ObjectNameCode(name, 0) ? ObjectNameCode(name, 0)
                                               : NamedTypeCode(named, alias.hreftype, param, depth + 1);
            else
                code = alias.vt;
            break;
        }
        default:
            break;
        }
        SysFreeString(name);
        named->ReleaseTypeAttr(attributes);
    }
    named->Release();
    return code;
}

}  // namespace lumrt
