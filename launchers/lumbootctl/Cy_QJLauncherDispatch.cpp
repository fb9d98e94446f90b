// How script and the object tag reach the launcher control: IDispatch over
// the members of ILumetraLauncher (names matched without regard to case,
// as scripts name them), and the property bag of the tag's parameters.
//
// A flag property takes the VARIANT_BOOL it is given as it comes: a script
// that passes the number 1 where true (-1) is meant gives 1, which onlyone
// and showiniterror ignore and usewininet stores as 0. The methods'
// all-users argument is read the same way.
#include "Cy_QJLauncher.h"

#include "Cy_QJLauncherModule_p.h"
#include "Cy_QJLauncherText_p.h"

#include <cstring>
#include <strings.h>

namespace {

struct Member {
    const char16_t* name;
    DISPID id;
};

constexpr Member kMembers[] = {
    {u"key", DISPID_LL_KEY},
    {u"bjson", DISPID_LL_BJSON},
    {u"componentpath", DISPID_LL_COMPONENTPATH},
    {u"commthreadcount", DISPID_LL_COMMTHREADCOUNT},
    {u"errorfile", DISPID_LL_ERRORFILE},
    {u"onlyone", DISPID_LL_ONLYONE},
    {u"globalvalue", DISPID_LL_GLOBALVALUE},
    {u"splashimage", DISPID_LL_SPLASHIMAGE},
    {u"commthreadwaittime", DISPID_LL_COMMTHREADWAITTIME},
    {u"version", DISPID_LL_VERSION},
    {u"showiniterror", DISPID_LL_SHOWINITERROR},
    {u"usewininet", DISPID_LL_USEWININET},
    {u"enginesetupkey", DISPID_LL_ENGINESETUPKEY},
    {u"splashmessage", DISPID_LL_SPLASHMESSAGE},
    {u"makeshortcut", DISPID_LL_MAKESHORTCUT},
    {u"launch", DISPID_LL_LAUNCH},
    {u"download", DISPID_LL_DOWNLOAD},
    {u"addwebinfo", DISPID_LL_ADDWEBINFO},
    {u"isexistshortcut", DISPID_LL_ISEXISTSHORTCUT},
    {u"getengineversion", DISPID_LL_GETENGINEVERSION},
    {u"deleteshortcut", DISPID_LL_DELETESHORTCUT},
};

// The parameters the object tag may give, in the property map's order.
constexpr DISPID kPersisted[] = {
    DISPID_LL_KEY,          DISPID_LL_COMPONENTPATH, DISPID_LL_COMMTHREADCOUNT, DISPID_LL_ERRORFILE,
    DISPID_LL_ONLYONE,      DISPID_LL_GLOBALVALUE,   DISPID_LL_SPLASHIMAGE,     DISPID_LL_COMMTHREADWAITTIME,
    DISPID_LL_VERSION,      DISPID_LL_SHOWINITERROR, DISPID_LL_USEWININET,      DISPID_LL_ENGINESETUPKEY,
    DISPID_LL_SPLASHMESSAGE, DISPID_LL_BJSON,
};

enum class Kind { Text, Number, Flag, Method, None };

Kind KindOf(DISPID id)
{
    switch (id) {
    case DISPID_LL_COMMTHREADCOUNT:
    case DISPID_LL_COMMTHREADWAITTIME: return Kind::Number;
    case DISPID_LL_ONLYONE:
    case DISPID_LL_SHOWINITERROR:
    case DISPID_LL_USEWININET: return Kind::Flag;
    case DISPID_LL_KEY:
    case DISPID_LL_BJSON:
    case DISPID_LL_COMPONENTPATH:
    case DISPID_LL_ERRORFILE:
    case DISPID_LL_GLOBALVALUE:
    case DISPID_LL_SPLASHIMAGE:
    case DISPID_LL_VERSION:
    case DISPID_LL_ENGINESETUPKEY:
    case DISPID_LL_SPLASHMESSAGE: return Kind::Text;
    case DISPID_LL_MAKESHORTCUT:
    case DISPID_LL_LAUNCH:
    case DISPID_LL_DOWNLOAD:
    case DISPID_LL_ADDWEBINFO:
    case DISPID_LL_ISEXISTSHORTCUT:
    case DISPID_LL_GETENGINEVERSION:
    case DISPID_LL_DELETESHORTCUT: return Kind::Method;
    default: return Kind::None;
    }
}

const char16_t* NameOf(DISPID id)
{
    for (const Member& member : kMembers)
        if (member.id == id)
            return member.name;
    return nullptr;
}

bool SameName(const char16_t* a, const char16_t* b)
{
    for (; *a && *b; ++a, ++b) {
        const char16_t x = (*a >= u'A' && *a <= u'Z') ? char16_t(*a + 32) : *a;
        const char16_t y = (*b >= u'A' && *b <= u'Z') ? char16_t(*b + 32) : *b;
        if (x != y)
            return false;
    }
    return *a == *b;
}

// One argument as a value of its own (by-reference values followed).
struct Argument {
    VARIANT value;
    Argument() { VariantInit(&value); }
    ~Argument() { VariantClear(&value); }
    Argument(const Argument&) = delete;
    Argument& operator=(const Argument&) = delete;
};

bool AsText(const VARIANT& source, BSTR& out, Argument& holder)
{
    if (FAILED(VariantCopyInd(&holder.value, &source)))
        return false;
    if (holder.value.vt != VT_BSTR && FAILED(VariantChangeType(&holder.value, &holder.value, 0, VT_BSTR)))
        return false;
    out = holder.value.bstrVal;
    return true;
}

bool AsNumber(const VARIANT& source, LONG& out)
{
    Argument holder;
    if (FAILED(VariantCopyInd(&holder.value, &source)) ||
        FAILED(VariantChangeType(&holder.value, &holder.value, 0, VT_I4)))
        return false;
    out = holder.value.lVal;
    return true;
}

// Integers keep their value as the flag's (see above); other types convert.
bool AsFlag(const VARIANT& source, VARIANT_BOOL& out)
{
    Argument holder;
    if (FAILED(VariantCopyInd(&holder.value, &source)))
        return false;
    switch (holder.value.vt) {
    case VT_BOOL: out = holder.value.boolVal; return true;
    case VT_BSTR: {
        // An object tag's parameter: "true" and "false", else a number.
        const std::string text = cy_ax::Trim(cy_ax::ToUtf8(holder.value.bstrVal));
        if (strcasecmp(text.c_str(), "true") == 0 || strcasecmp(text.c_str(), "false") == 0) {
            out = text.size() == 4 ? VARIANT_TRUE : VARIANT_FALSE;
            return true;
        }
        if (FAILED(VariantChangeType(&holder.value, &holder.value, 0, VT_I4)))
            return false;
        out = VARIANT_BOOL(holder.value.lVal);
        return true;
    }
    case VT_I1:
    case VT_UI1:
    case VT_I2:
    case VT_UI2:
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_I8:
    case VT_UI8:
        if (FAILED(VariantChangeType(&holder.value, &holder.value, 0, VT_I4)))
            return false;
        out = VARIANT_BOOL(holder.value.lVal);
        return true;
    default:
        if (FAILED(VariantChangeType(&holder.value, &holder.value, 0, VT_BOOL)))
            return false;
        out = holder.value.boolVal;
        return true;
    }
}

}  // namespace

// --- IDispatch -----------------------------------------------------------------

HRESULT Cy_QJLauncher::GetTypeInfoCount(UINT* count)
{
    if (!count)
        return E_POINTER;
    *count = 1;
    return S_OK;
}

HRESULT Cy_QJLauncher::GetTypeInfo(UINT index, LCID /*locale*/, ITypeInfo** info)
{
    if (!info)
        return E_POINTER;
    *info = nullptr;
    if (index != 0)
        return DISP_E_BADINDEX;
    return cy_ax::LauncherTypeInfo(IID_ILumetraLauncher, info);
}

HRESULT Cy_QJLauncher::GetIDsOfNames(REFIID /*iid*/, LPOLESTR* names, UINT count, LCID /*locale*/, DISPID* ids)
{
    if (!names || !ids)
        return E_POINTER;
    if (count == 0)
        return S_OK;
    HRESULT hr = S_OK;
    for (UINT i = 0; i < count; ++i)
        ids[i] = DISPID_UNKNOWN;
    for (const Member& member : kMembers)
        if (names[0] && SameName(names[0], member.name))
            ids[0] = member.id;
    if (ids[0] == DISPID_UNKNOWN)
        hr = DISP_E_UNKNOWNNAME;
    // Named arguments are not taken.
    if (count > 1)
        hr = DISP_E_UNKNOWNNAME;
    return hr;
}

HRESULT Cy_QJLauncher::Invoke(DISPID id, REFIID /*iid*/, LCID /*locale*/, WORD flags, DISPPARAMS* params,
                              VARIANT* result, EXCEPINFO* /*exception*/, UINT* argError)
{
    const Kind kind = KindOf(id);
    if (kind == Kind::None)
        return DISP_E_MEMBERNOTFOUND;
    DISPPARAMS none {nullptr, nullptr, 0, 0};
    DISPPARAMS& args = params ? *params : none;
    if (kind == Kind::Method) {
        if (!(flags & DISPATCH_METHOD))
            return DISP_E_MEMBERNOTFOUND;
        if (args.cNamedArgs > 0)
            return DISP_E_NONAMEDARGS;
        return CallMethod(id, args, result, argError);
    }
    if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
        if (args.cArgs != 1 || !args.rgvarg)
            return DISP_E_BADPARAMCOUNT;
        if (!PutProperty(id, args.rgvarg[0])) {
            if (argError)
                *argError = 0;
            return DISP_E_TYPEMISMATCH;
        }
        return S_OK;
    }
    if (flags & (DISPATCH_PROPERTYGET | DISPATCH_METHOD)) {
        if (args.cArgs != 0)
            return DISP_E_BADPARAMCOUNT;
        return GetProperty(id, result);
    }
    return DISP_E_MEMBERNOTFOUND;
}

bool Cy_QJLauncher::PutProperty(DISPID id, const VARIANT& value)
{
    switch (KindOf(id)) {
    case Kind::Text: {
        Argument holder;
        BSTR text = nullptr;
        if (!AsText(value, text, holder))
            return false;
        switch (id) {
        case DISPID_LL_KEY: return SUCCEEDED(put_key(text));
        case DISPID_LL_BJSON: return SUCCEEDED(put_bjson(text));
        case DISPID_LL_COMPONENTPATH: return SUCCEEDED(put_componentpath(text));
        case DISPID_LL_ERRORFILE: return SUCCEEDED(put_errorfile(text));
        case DISPID_LL_GLOBALVALUE: return SUCCEEDED(put_globalvalue(text));
        case DISPID_LL_SPLASHIMAGE: return SUCCEEDED(put_splashimage(text));
        case DISPID_LL_VERSION: return SUCCEEDED(put_version(text));
        case DISPID_LL_ENGINESETUPKEY: return SUCCEEDED(put_enginesetupkey(text));
        default: return SUCCEEDED(put_splashmessage(text));
        }
    }
    case Kind::Number: {
        LONG number = 0;
        if (!AsNumber(value, number))
            return false;
        return SUCCEEDED(id == DISPID_LL_COMMTHREADCOUNT ? put_commthreadcount(number)
                                                         : put_commthreadwaittime(number));
    }
    case Kind::Flag: {
        VARIANT_BOOL flag = VARIANT_FALSE;
        if (!AsFlag(value, flag))
            return false;
        if (id == DISPID_LL_ONLYONE)
            return SUCCEEDED(put_onlyone(flag));
        if (id == DISPID_LL_SHOWINITERROR)
            return SUCCEEDED(put_showiniterror(flag));
        return SUCCEEDED(put_usewininet(flag));
    }
    default: return false;
    }
}

HRESULT Cy_QJLauncher::GetProperty(DISPID id, VARIANT* result)
{
    VARIANT value;
    VariantInit(&value);
    HRESULT hr = S_OK;
    switch (KindOf(id)) {
    case Kind::Text: {
        value.vt = VT_BSTR;
        switch (id) {
        case DISPID_LL_KEY: hr = get_key(&value.bstrVal); break;
        case DISPID_LL_BJSON: hr = get_bjson(&value.bstrVal); break;
        case DISPID_LL_COMPONENTPATH: hr = get_componentpath(&value.bstrVal); break;
        case DISPID_LL_ERRORFILE: hr = get_errorfile(&value.bstrVal); break;
        case DISPID_LL_GLOBALVALUE: hr = get_globalvalue(&value.bstrVal); break;
        case DISPID_LL_SPLASHIMAGE: hr = get_splashimage(&value.bstrVal); break;
        case DISPID_LL_VERSION: hr = get_version(&value.bstrVal); break;
        case DISPID_LL_ENGINESETUPKEY: hr = get_enginesetupkey(&value.bstrVal); break;
        default: hr = get_splashmessage(&value.bstrVal); break;
        }
        break;
    }
    case Kind::Number:
        value.vt = VT_I4;
        hr = id == DISPID_LL_COMMTHREADCOUNT ? get_commthreadcount(&value.lVal) : get_commthreadwaittime(&value.lVal);
        break;
    case Kind::Flag:
        value.vt = VT_BOOL;
        hr = id == DISPID_LL_ONLYONE         ? get_onlyone(&value.boolVal)
             : id == DISPID_LL_SHOWINITERROR ? get_showiniterror(&value.boolVal)
                                             : get_usewininet(&value.boolVal);
        break;
    default: return DISP_E_MEMBERNOTFOUND;
    }
    if (FAILED(hr)) {
        if (value.vt == VT_BSTR)
            value.vt = VT_EMPTY;
        return hr;
    }
    if (result)
        *result = value;
    else
        VariantClear(&value);
    return S_OK;
}

HRESULT Cy_QJLauncher::CallMethod(DISPID id, DISPPARAMS& params, VARIANT* result, UINT* argError)
{
    const UINT wanted = id == DISPID_LL_MAKESHORTCUT                                              ? 4
                        : id == DISPID_LL_ISEXISTSHORTCUT || id == DISPID_LL_DELETESHORTCUT        ? 3
                        : id == DISPID_LL_GETENGINEVERSION                                        ? 1
                                                                                                   : 0;
    if (params.cArgs != wanted || (wanted > 0 && !params.rgvarg))
        return DISP_E_BADPARAMCOUNT;
    // Script order: the first argument is the last in the array.
    const auto arg = [&params](UINT index) -> const VARIANT& { return params.rgvarg[params.cArgs - 1 - index]; };
    Argument holders[3];
    BSTR texts[3] = {nullptr, nullptr, nullptr};
    const UINT textCount = id == DISPID_LL_MAKESHORTCUT ? 3 : id == DISPID_LL_GETENGINEVERSION ? 1 : wanted ? 2 : 0;
    for (UINT i = 0; i < textCount; ++i) {
        if (!AsText(arg(i), texts[i], holders[i])) {
            if (argError)
                *argError = params.cArgs - 1 - i;
            return DISP_E_TYPEMISMATCH;
        }
    }
    VARIANT_BOOL allUsers = VARIANT_FALSE;
    if (wanted >= 3 && !AsFlag(arg(wanted - 1), allUsers)) {
        if (argError)
            *argError = 0;
        return DISP_E_TYPEMISMATCH;
    }
    VARIANT out;
    VariantInit(&out);
    HRESULT hr = S_OK;
    switch (id) {
    case DISPID_LL_MAKESHORTCUT: hr = makeshortcut(texts[0], texts[1], texts[2], allUsers); break;
    case DISPID_LL_LAUNCH: hr = launch(); break;
    case DISPID_LL_DOWNLOAD: hr = download(); break;
    case DISPID_LL_ADDWEBINFO: hr = addwebinfo(); break;
    case DISPID_LL_ISEXISTSHORTCUT:
        out.vt = VT_BOOL;
        hr = isexistshortcut(texts[0], texts[1], allUsers, &out.boolVal);
        break;
    case DISPID_LL_DELETESHORTCUT:
        out.vt = VT_BOOL;
        hr = deleteshortcut(texts[0], texts[1], allUsers, &out.boolVal);
        break;
    default:
        out.vt = VT_BSTR;
        hr = getengineversion(texts[0], &out.bstrVal);
        if (FAILED(hr))
            out.vt = VT_EMPTY;
        break;
    }
    if (result)
        *result = out;
    else
        VariantClear(&out);
    return hr;
}

// --- IPersistPropertyBag -------------------------------------------------------

HRESULT Cy_QJLauncher::GetClassID(CLSID* clsid)
{
    if (!clsid)
        return E_POINTER;
    *clsid = CLSID_LumetraLauncher;
    return S_OK;
}

HRESULT Cy_QJLauncher::InitNew()
{
    return S_OK;
}

HRESULT Cy_QJLauncher::Load(IPropertyBag* bag, IErrorLog* log)
{
    if (!bag)
        return E_POINTER;
    // The extent first, then the settings; a parameter the tag leaves out or
    // one that does not convert leaves its property as it was.
    for (const char16_t* name : {u"_cx", u"_cy"}) {
        Argument value;
        if (FAILED(bag->Read(name, &value.value, log)))
            continue;
        LONG number = 0;
        if (AsNumber(value.value, number))
            (name[2] == u'x' ? m_extent.cx : m_extent.cy) = number;
    }
    for (DISPID id : kPersisted) {
        Argument value;
        if (SUCCEEDED(bag->Read(NameOf(id), &value.value, log)))
            (void)PutProperty(id, value.value);
    }
    return S_OK;
}

HRESULT Cy_QJLauncher::Save(IPropertyBag* bag, BOOL /*clearDirty*/, BOOL /*saveAll*/)
{
    if (!bag)
        return E_POINTER;
    for (const char16_t* name : {u"_cx", u"_cy"}) {
        VARIANT value;
        VariantInit(&value);
        value.vt = VT_UI4;
        value.ulVal = ULONG(name[2] == u'x' ? m_extent.cx : m_extent.cy);
        (void)bag->Write(name, &value);
    }
    for (DISPID id : kPersisted) {
        VARIANT value;
        VariantInit(&value);
        if (SUCCEEDED(GetProperty(id, &value)))
            (void)bag->Write(NameOf(id), &value);
        VariantClear(&value);
    }
    return S_OK;
}
