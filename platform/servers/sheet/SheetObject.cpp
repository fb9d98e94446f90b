// Member lookup and argument reading shared by the server's objects.
#include "SheetObject_p.h"

#include "lumsheetserver/Workbook.h"

#include <atomic>
#include <mutex>

namespace plat::sheet {

namespace {

// Turns one IDispatch call into a checked call of a member and carries the answer back. A name
// lookup goes through the object's tables to an id; Invoke checks the id against the member table,
// lets an Invocation unpack the arguments, and hands both to the object's Dispatch. The member
// reads converted arguments and writes its result through that record. A refusal's text waits in
// the record until Invoke copies it into the exception record.
bool IsMissing(const VARIANT& value)
{
    // VT_ERROR with DISP_E_PARAMNOTFOUND is how automation callers mark an optional argument they
    // leave out.
    return value.vt == VT_EMPTY || (value.vt == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND);
}

}  // namespace

DISPID FindMember(std::span<const MemberName> table, const char16_t* name)
{
    if (!name)
        return DISPID_UNKNOWN;
    const std::u16string text(name);
    for (const MemberName& member : table) {
        if (SameName(member.name, text))
            return member.id;
    }
    return DISPID_UNKNOWN;
}

// Reads everything up front; a failure lands in Status, which Invoke tests before the member runs.
Invocation::Invocation(WORD flags, const DISPPARAMS* params, VARIANT* result) : m_flags(flags), m_result(result)
{
    VariantInit(&m_value);
    if (m_result)
        VariantInit(m_result);
    if (!params || params->cArgs == 0)
        return;
    if (!params->rgvarg || params->cNamedArgs > params->cArgs ||
        (params->cNamedArgs && !params->rgdispidNamedArgs)) {
        m_status = DISP_E_BADPARAMCOUNT;
        return;
    }
    // Named arguments sit at the front of rgvarg. With cArgs 3 and cNamedArgs 1, rgvarg[0] is the
    // named one, rgvarg[2] goes to index 0 and rgvarg[1] to index 1.
    const UINT named = params->cNamedArgs;
    const UINT positional = params->cArgs - named;
    auto place = [&](size_t index, const VARIANT& source) {
        // A named id comes from the caller, so the cap keeps a huge id from growing the list. Id
        // 64 still fits, at index 63.
        if (index >= 64) {
            m_status = DISP_E_BADPARAMCOUNT;
            return;
        }
        if (m_args.size() <= index) {
            const size_t old = m_args.size();
            // Slots skipped over stay VT_EMPTY, which Has reports as absent: a lone named argument
            // with id 2 leaves index 0 missing.
            m_args.resize(index + 1);
            for (size_t i = old; i < m_args.size(); ++i)
                VariantInit(&m_args[i]);
        }
        VariantClear(&m_args[index]);
        // Follows VT_BYREF, so the readers see plain values and the record owns its copy.
        if (FAILED(VariantCopyInd(&m_args[index], &source)))
            m_status = DISP_E_BADVARTYPE;
    };
    for (UINT i = 0; i < positional; ++i)
        place(i, params->rgvarg[params->cArgs - 1 - i]);
    for (UINT i = 0; i < named; ++i) {
        const DISPID id = params->rgdispidNamedArgs[i];
        if (id == DISPID_PROPERTYPUT && IsPut()) {
            m_hasValue = SUCCEEDED(VariantCopyInd(&m_value, &params->rgvarg[i]));
            if (!m_hasValue)
                m_status = DISP_E_BADVARTYPE;
        } else if (id == DISPID_PROPERTYPUT) {
            place(0, params->rgvarg[i]);
        } else if (id >= 1) {
            place(size_t(id - 1), params->rgvarg[i]);
        } else {
            m_status = DISP_E_PARAMNOTFOUND;
        }
    }
}

// Frees the record's own copies; the result belongs to the caller and is left alone.
Invocation::~Invocation()
{
    for (VARIANT& arg : m_args)
        VariantClear(&arg);
    VariantClear(&m_value);
}

bool Invocation::Has(size_t index) const
{
    return index < m_args.size() && !IsMissing(m_args[index]);
}

// T and type must go together: int32_t with VT_I4, double with VT_R8, text with VT_BSTR, because T
// decides which union field is read. Nullopt means the value does not convert.
template <class T>
std::optional<T> Invocation::Convert(const VARIANT& value, VARTYPE type)
{
    VARIANT converted;
    VariantInit(&converted);
    if (FAILED(VariantChangeType(&converted, &value, 0, type)))
        return std::nullopt;
    T out {};
    if constexpr (std::is_same_v<T, int32_t>)
        out = converted.lVal;
    else if constexpr (std::is_same_v<T, double>)
        out = converted.dblVal;
    else
        out = std::u16string(converted.bstrVal ? converted.bstrVal : u"", SysStringLen(converted.bstrVal));
    // The text was copied by its BSTR length, embedded nulls included, so the temporary can go.
    VariantClear(&converted);
    return out;
}

// Other files of the server convert through the template too: where the
// optimiser inlines every use here, only these keep its code in the library.
template std::optional<int32_t> Invocation::Convert<int32_t>(const VARIANT&, VARTYPE);
template std::optional<double> Invocation::Convert<double>(const VARIANT&, VARTYPE);
template std::optional<std::u16string> Invocation::Convert<std::u16string>(const VARIANT&, VARTYPE);

std::optional<int32_t> Invocation::Int(size_t index) const
{
    return Has(index) ? Convert<int32_t>(m_args[index], VT_I4) : std::nullopt;
}

std::optional<double> Invocation::Double(size_t index) const
{
    return Has(index) ? Convert<double>(m_args[index], VT_R8) : std::nullopt;
}

std::optional<std::u16string> Invocation::Text(size_t index) const
{
    return Has(index) ? Convert<std::u16string>(m_args[index], VT_BSTR) : std::nullopt;
}

// Goes through an integer, so VARIANT_TRUE, which is -1, reads as true just as 1 does.
std::optional<bool> Invocation::ValueBool() const
{
    const auto value = ValueInt();
    if (!value)
        return std::nullopt;
    return *value != 0;
}

std::optional<std::u16string> Invocation::ValueText() const
{
    return Convert<std::u16string>(m_value, VT_BSTR);
}

HRESULT Invocation::ReturnInt(int32_t value)
{
    if (m_result) {
        m_result->vt = VT_I4;
        m_result->lVal = value;
    }
    return S_OK;
}

HRESULT Invocation::ReturnDouble(double value)
{
    if (m_result) {
        m_result->vt = VT_R8;
        m_result->dblVal = value;
    }
    return S_OK;
}

HRESULT Invocation::ReturnBool(bool value)
{
    if (m_result) {
        m_result->vt = VT_BOOL;
        m_result->boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    }
    return S_OK;
}

HRESULT Invocation::ReturnText(const std::u16string& text)
{
    if (!m_result)
        return S_OK;
    // Allocates before touching the result, so a failure leaves it empty.
    BSTR copy = SysAllocStringLen(text.data(), UINT(text.size()));
    if (!copy)
        return E_OUTOFMEMORY;
    m_result->vt = VT_BSTR;
    m_result->bstrVal = copy;
    return S_OK;
}

HRESULT Invocation::ReturnObject(IDispatch* object)
{
    if (!object)
        return E_OUTOFMEMORY;
    // Nobody takes the object, so its reference is dropped here; it would leak otherwise.
    if (!m_result) {
        object->Release();
        return S_OK;
    }
    m_result->vt = VT_DISPATCH;
    m_result->pdispVal = object;
    return S_OK;
}

// The constructor already made the result VT_EMPTY.
HRESULT Invocation::ReturnEmpty()
{
    return S_OK;
}

HRESULT Invocation::Refuse(std::u16string reason)
{
    m_reason = std::move(reason);
    return DISP_E_EXCEPTION;
}

HRESULT SheetObject::GetTypeInfoCount(UINT* count)
{
    if (!count)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT SheetObject::GetTypeInfo(UINT, LCID, ITypeInfo** info)
{
    if (info)
        *info = nullptr;
    return E_NOTIMPL;
}

HRESULT SheetObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids)
{
    // Counts before the checks, so refused calls count too.
    CountIdLookup();
    if (!names || !ids || count == 0)
        return E_INVALIDARG;
    HRESULT hr = S_OK;
    ids[0] = FindMember(Members(), names[0]);
    if (ids[0] == DISPID_UNKNOWN)
        hr = DISP_E_UNKNOWNNAME;
    // Goes on past an unknown name, so each id slot gets a value.
    for (UINT i = 1; i < count; ++i) {
        ids[i] = FindMember(Parameters(), names[i]);
        if (ids[i] == DISPID_UNKNOWN)
            hr = DISP_E_UNKNOWNNAME;
    }
    return hr;
}

HRESULT SheetObject::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                            EXCEPINFO* exception, UINT* argError)
{
    if (argError)
        *argError = 0;
    if (exception)
        *exception = EXCEPINFO {};
    bool known = false;
    for (const MemberName& member : Members())
        known = known || member.id == id;
    // Returns before the Invocation exists, so an unknown id leaves the caller's result untouched.
    if (!known)
        return DISP_E_MEMBERNOTFOUND;
    Invocation call(flags, params, result);
    if (FAILED(call.Status()))
        return call.Status();
    // From here on Dispatch can rely on a put having its value.
    if (call.IsPut() && !call.HasValue())
        return DISP_E_PARAMNOTOPTIONAL;
    const HRESULT hr = Dispatch(id, call);
    // Drops what a member may have stored before it failed.
    if (FAILED(hr) && result)
        VariantClear(result);
    if (hr == DISP_E_EXCEPTION && exception) {
        exception->scode = DISP_E_EXCEPTION;
        exception->bstrSource = SysAllocString(u"Excel.Application");
        exception->bstrDescription = SysAllocStringLen(call.Reason().data(), UINT(call.Reason().size()));
    }
    return hr;
}

}  // namespace plat::sheet
