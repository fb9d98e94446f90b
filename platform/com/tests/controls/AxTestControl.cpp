// The tests' dual control: its members by dispatch id.
#include "platform/com/tests/controls/AxTestControl.h"

#include <stdexcept>

namespace ax_test {

namespace {

// Implements an IDispatch object whose state the tests can read and change directly. Names resolve
// through the held type information, and Invoke logs the raw arguments before it hands them to
// Call, which picks the member by dispatch id. Call reads script arguments through ArgAt and new
// property values through PutValue, then answers through the Return helpers, which do nothing when
// the caller wants no result. The constructors and the destructor keep a count of living controls,
// which Alive reports.
int g_alive = 0;

// The argument at script position i of n (DISPPARAMS keep them reversed),
// following one reference.
const VARIANT* ArgAt(const DISPPARAMS& params, UINT i)
{
    const UINT named = params.cNamedArgs;
    const UINT positional = params.cArgs - named;
    if (i >= positional)
        return nullptr;
    // Named arguments lie first in rgvarg, and the positional ones follow in reverse. For Item(5)
    // = x there are two arguments, one of them named, so i = 0 gives 1 + 1 - 1 - 0 = 1, the slot
    // that holds the 5.
    const VARIANT* arg = &params.rgvarg[named + positional - 1 - i];
    return (arg->vt == (VT_BYREF | VT_VARIANT)) ? arg->pvarVal : arg;
}

// Answers 0 for a missing argument and for one that won't convert, so callers can't tell these
// from a real 0. A VT_I4 owns nothing, hence no VariantClear.
int32_t IntOf(const VARIANT* value)
{
    VARIANT number;
    VariantInit(&number);
    if (!value || FAILED(VariantChangeType(&number, value, 0, VT_I4)))
        return 0;
    return number.lVal;
}

void ReturnNumber(VARIANT* result, VARTYPE type, int32_t value)
{
    if (!result)
        return;
    result->vt = type;
    // The 32 bits go in unchanged whatever the type, so a colour passed as VT_UI4 reads back the
    // same even with its top bit set.
    result->lVal = value;
}

// The value of a put: the one named DISPID_PROPERTYPUT argument.
const VARIANT* PutValue(const DISPPARAMS& params)
{
    if (params.cNamedArgs != 1 || !params.rgdispidNamedArgs || params.rgdispidNamedArgs[0] != DISPID_PROPERTYPUT)
        return nullptr;
    return &params.rgvarg[0];
}

}  // namespace

std::u16string VariantText(const VARIANT* value)
{
    VARIANT text;
    VariantInit(&text);
    if (!value || FAILED(VariantChangeType(&text, value, 0, VT_BSTR)))
        return u"";
    // Taking the length from SysStringLen keeps embedded nulls. A null BSTR has length 0 and is
    // replaced by an empty literal, since a string can't be built from a null pointer.
    std::u16string out(text.bstrVal ? text.bstrVal : u"", SysStringLen(text.bstrVal));
    VariantClear(&text);
    return out;
}

void ReturnBstr(VARIANT* result, const std::u16string& text)
{
    if (!result)
        return;
    result->vt = VT_BSTR;
    result->bstrVal = SysAllocStringLen(text.data(), UINT(text.size()));
}

AxTestControl::AxTestControl(HREFTYPE interfaceIndex, bool typeInfo)
    : m_info(LoadAxTestTypeInfo(interfaceIndex)), m_typeInfo(typeInfo), m_grid(interfaceIndex == kGridInterface)
{
    ++g_alive;
}

// Keeps the caller's reference without an AddRef; the destructor gives it back.
AxTestControl::AxTestControl(ITypeInfo* info, bool grid) : m_info(info), m_typeInfo(true), m_grid(grid)
{
    ++g_alive;
}

AxTestControl::~AxTestControl()
{
    if (font)
        font->Release();
    if (m_info)
        m_info->Release();
    --g_alive;
}

int AxTestControl::Alive()
{
    return g_alive;
}

HRESULT AxTestControl::QueryInterface(REFIID iid, void** object)
{
    *object = nullptr;
    if (iid != IID_IUnknown && iid != IID_IDispatch)
        return E_NOINTERFACE;
    *object = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
}

ULONG AxTestControl::Release()
{
    // The count is copied first because m_count is gone once the object has deleted itself.
    const ULONG count = --m_count;
    if (count == 0)
        delete this;
    return count;
}

HRESULT AxTestControl::GetTypeInfoCount(UINT* count)
{
    *count = m_typeInfo && m_info ? 1 : 0;
    return S_OK;
}

HRESULT AxTestControl::GetTypeInfo(UINT index, LCID, ITypeInfo** info)
{
    *info = nullptr;
    if (!m_typeInfo || !m_info || index != 0)
        return DISP_E_BADINDEX;
    // The caller gets a reference of its own, apart from the one the control holds until its
    // destructor.
    m_info->AddRef();
    *info = m_info;
    return S_OK;
}

HRESULT AxTestControl::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids)
{
    // Answered before the type information is asked, so this name resolves even when m_info is
    // null. Other names still go through m_info when m_typeInfo is false, because that flag hides
    // the information only from GetTypeInfoCount and GetTypeInfo.
    if (std::u16string(names[0]) == u"Throw") {
        ids[0] = kThrowId;
        return S_OK;
    }
    return m_info ? m_info->GetIDsOfNames(names, count, ids) : DISP_E_UNKNOWNNAME;
}

HRESULT AxTestControl::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                              EXCEPINFO*, UINT*)
{
    InvokeRecord record;
    record.id = id;
    record.flags = flags;
    record.named = params ? params->cNamedArgs : 0;
    for (UINT i = 0; params && i < params->cArgs; ++i) {
        record.types.push_back(params->rgvarg[i].vt);
        record.values.push_back(params->rgvarg[i]);
    }
    // Logged before anything can throw or fail, so refused calls show up in the log too.
    log.push_back(record);
    if (id == kThrowId)
        throw std::runtime_error("the control failed");
    // Gives Call an empty argument list to refer to when the caller passed no parameters.
    DISPPARAMS none {};
    return Call(id, flags, params ? *params : none, result);
}

HRESULT AxTestControl::Call(DISPID id, WORD flags, DISPPARAMS& params, VARIANT* result)
{
    const bool get = flags & DISPATCH_PROPERTYGET;
    const VARIANT* put = PutValue(params);
    switch (id) {
    case kTextId:
        if (get)
            ReturnBstr(result, text);
        else if (put)
            text = VariantText(put);
        return S_OK;
    case kItemId: {
        if (m_grid) {
            const std::pair<int32_t, int32_t> cell {IntOf(ArgAt(params, 0)), IntOf(ArgAt(params, 1))};
            // The count check keeps a read of an unset cell from adding an empty entry, as
            // operator[] alone would.
            if (get)
                ReturnBstr(result, cells.count(cell) ? cells[cell] : u"");
            else if (put)
                cells[cell] = VariantText(put);
            return S_OK;
        }
        const int32_t index = IntOf(ArgAt(params, 0));
        if (get)
            ReturnBstr(result, items.count(index) ? items[index] : u"");
        else if (put)
            items[index] = VariantText(put);
        return S_OK;
    }
    case kBackColorId:
        if (get)
            ReturnNumber(result, VT_UI4, int32_t(backColor));
        else if (put)
            backColor = uint32_t(IntOf(put));
        return S_OK;
    case kFontId:
        if (get && result) {
            result->vt = VT_DISPATCH;
            result->pdispVal = font;
            // The result carries its own reference, which the caller must release. With no font
            // set the answer is still VT_DISPATCH, holding null.
            if (font)
                font->AddRef();
        } else if (put && put->vt == VT_DISPATCH) {
            // The new font is counted before the old one is released, so putting the font already
            // held can't destroy it in between.
            if (put->pdispVal)
                put->pdispVal->AddRef();
            if (font)
                font->Release();
            font = put->pdispVal;
        }
        return S_OK;
    case kShadeId:
        if (get)
            ReturnNumber(result, VT_I4, shade);
        else if (put)
            shade = IntOf(put);
        return S_OK;
    case kHiddenId:
        ReturnNumber(result, VT_I4, 0x7F);
        return S_OK;
    case kAppendId:
        text += VariantText(ArgAt(params, 0));
        return S_OK;
    case kSwapId: {
        VARIANT* number = &params.rgvarg[1];
        VARIANT* words = &params.rgvarg[0];
        if (params.cArgs != 2 || number->vt != (VT_BYREF | VT_I4) || words->vt != (VT_BYREF | VT_BSTR))
            return DISP_E_TYPEMISMATCH;
        *number->plVal *= swapFactor;
        const std::u16string changed = std::u16string(*words->pbstrVal ? *words->pbstrVal : u"") + u"!";
        // The caller's string is freed only after its text was copied into changed, and the new
        // BSTR then belongs to the caller. With swapFactor 2, the pair 5 and "ab" comes back as 10
        // and "ab!".
        SysFreeString(*words->pbstrVal);
        *words->pbstrVal = SysAllocStringLen(changed.data(), UINT(changed.size()));
        return S_OK;
    }
    case kFailId:
        return MakeHResult(0x80040201u);
    case kSumId: {
        // The last script argument comes first in rgvarg, so slot 0 is the optional third one.
        // Sum(2, 3, shade) writes 4 into shade and returns 5.
        if (params.cArgs == 3 && params.rgvarg[0].vt == (VT_BYREF | VT_I4))
            *params.rgvarg[0].plVal = 4;
        ReturnNumber(result, VT_I4, IntOf(ArgAt(params, 0)) + IntOf(ArgAt(params, 1)));
        return S_OK;
    }
    case kSetShadeId:
        shade = IntOf(ArgAt(params, 0));
        return S_OK;
    case kTakeFlagsId:
        ReturnNumber(result, VT_I4, IntOf(ArgAt(params, 0)));
        return S_OK;
    default:
        return DISP_E_MEMBERNOTFOUND;
    }
}

std::u16string BstrText(BSTR text)
{
    return std::u16string(text ? text : u"", SysStringLen(text));
}

BSTR NewBstr(const std::u16string& text)
{
    return SysAllocStringLen(text.data(), UINT(text.size()));
}

std::string AsciiOf(const std::u16string& text)
{
    std::string out;
    for (char16_t unit : text)
        out += unit < 0x80 ? char(unit) : '?';
    return out;
}

}  // namespace ax_test
