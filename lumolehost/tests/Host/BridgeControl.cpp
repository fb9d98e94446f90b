// The bridge tests' control and its type library.
#include "tests/Host/BridgeControl.h"

#include "platform/com/ClassRegistry.h"

namespace bridge_test {

namespace {

// Builds the type library that describes the tests' control, registers it together with a class
// factory, and implements the control itself. A caller takes names and dispatch ids from the
// library, since the object answers no name or type queries, and reaches members through Invoke,
// which logs the call and works on two VARIANT maps, one by dispatch id and one by item index.
// SetText, SetItem and their readers touch the same maps directly and leave no log entry.
constexpr IID kBridgeIid = {0xA7000032, 0x1111, 0x2222, {0x33, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66}};
constexpr IID kBridgeEventsIid = {0xA7000033, 0x1111, 0x2222, {0x33, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66}};
constexpr USHORT kRetval = PARAMFLAG_FOUT | PARAMFLAG_FRETVAL;
constexpr USHORT kInOut = PARAMFLAG_FIN | PARAMFLAG_FOUT;
// After the three standard types of the library.
constexpr HREFTYPE kPictureDisp = 2;
// These are positions in table.types, so the push order in BridgeTypeLibTable has to match: the
// interface goes in first after the standard types, then the events. The coclass refers to both by
// these numbers.
constexpr HREFTYPE kInterface = 3;
constexpr HREFTYPE kEvents = 4;

BridgeControl* g_last = nullptr;

void AddProperty(ComTypeRow& row, DISPID id, const char16_t* name, ComTypeShape type, bool settable = true,
                 WORD flags = 0)
{
    row.funcs.push_back({id, name, INVOKE_PROPERTYGET, {VT_HRESULT}, {{u"value", type, kRetval}}, flags});
    if (settable)
        row.funcs.push_back({id, name, INVOKE_PROPERTYPUT, {VT_HRESULT}, {{u"value", type}}, flags});
}

ComTypeLibTable BridgeTypeLibTable()
{
    ComTypeLibTable table;
    table.name = u"AxBridgeLib";
    table.types = ComStandardTypeRows();

    ComTypeRow control;
    control.name = u"IAxBridge";
    control.guid = kBridgeIid;
    control.flags = TYPEFLAG_FDISPATCHABLE;
    AddProperty(control, kLeftId, u"left", {VT_I4});
    AddProperty(control, kVisibleId, u"visible", {VT_BOOL});
    AddProperty(control, kCaptionId, u"Caption", {VT_BSTR});
    AddProperty(control, kTitleId, u"Title", {VT_BSTR});
    AddProperty(control, kMovieId, u"Movie", {VT_BSTR});
    AddProperty(control, kPictureId, u"Picture", {VT_USERDEFINED, 1, kPictureDisp});
    AddProperty(control, kVersionId, u"Version", {VT_BSTR}, false);
    AddProperty(control, kSecretId, u"Secret", {VT_I4}, true, FUNCFLAG_FHIDDEN);
    AddProperty(control, kBrokenId, u"Broken", {VT_BSTR});
    // Item is two functions under one id. Both take the index first; the setter's new value
    // reaches Invoke as the named argument.
    control.funcs.push_back({kItemId, u"Item", INVOKE_PROPERTYGET, {VT_HRESULT},
                             {{u"index", {VT_I4}}, {u"value", {VT_VARIANT}, kRetval}}});
    control.funcs.push_back(
        {kItemId, u"Item", INVOKE_PROPERTYPUT, {VT_HRESULT}, {{u"index", {VT_I4}}, {u"value", {VT_VARIANT}}}});
    control.funcs.push_back({kPingId, u"Ping", INVOKE_FUNC, {VT_BSTR}, {{u"text", {VT_BSTR}}}});
    table.types.push_back(control);

    ComTypeRow events;
    events.name = u"IAxBridgeEvents";
    events.guid = kBridgeEventsIid;
    events.funcs = {{kChangedId, u"Changed", INVOKE_FUNC, {VT_VOID}, {{u"text", {VT_BSTR, 1}, kInOut}}}};
    table.types.push_back(events);

    ComTypeRow coclass;
    coclass.kind = TKIND_COCLASS;
    coclass.name = u"AxBridgeControl";
    coclass.guid = kBridgeClsid;
    coclass.flags = TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL;
    coclass.impls = {{kInterface, IMPLTYPEFLAG_FDEFAULT}, {kEvents, IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}};
    table.types.push_back(coclass);
    return table;
}

// The argument at script position i (DISPPARAMS keep them reversed).
const VARIANT* ArgAt(const DISPPARAMS& params, UINT i)
{
    // Named arguments come first in rgvarg, then the positional ones, last to first. For an Item
    // put with cArgs 2 and cNamedArgs 1, positional is 1 and script position 0 maps to rgvarg[1 +
    // 1 - 1 - 0], the index, while rgvarg[0] is the new value.
    const UINT positional = params.cArgs - params.cNamedArgs;
    return i < positional ? &params.rgvarg[params.cNamedArgs + positional - 1 - i] : nullptr;
}

const VARIANT* PutValue(const DISPPARAMS& params)
{
    // A put is recognised by its single named argument, not by the call flags. Null tells Invoke
    // to treat the call as something else.
    if (params.cNamedArgs != 1 || !params.rgdispidNamedArgs || params.rgdispidNamedArgs[0] != DISPID_PROPERTYPUT)
        return nullptr;
    return &params.rgvarg[0];
}

std::u16string TextOfVariant(const VARIANT& value)
{
    VARIANT text;
    VariantInit(&text);
    if (FAILED(VariantChangeType(&text, &value, 0, VT_BSTR)))
        return u"";
    std::u16string out(text.bstrVal ? text.bstrVal : u"", SysStringLen(text.bstrVal));
    VariantClear(&text);
    return out;
}

int32_t IntOf(const VARIANT* value)
{
    VARIANT number;
    VariantInit(&number);
    // A missing or unconvertible index counts as 0, so such an Item call addresses entry 0. A
    // converted VT_I4 owns no memory and needs no VariantClear.
    if (!value || FAILED(VariantChangeType(&number, value, 0, VT_I4)))
        return 0;
    return number.lVal;
}

// The caller owns the BSTR in the result: SetText clears it after storing a copy, SetItem hands it
// over to the map slot.
VARIANT TextVariant(const std::u16string& text)
{
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_BSTR;
    value.bstrVal = SysAllocStringLen(text.data(), UINT(text.size()));
    return value;
}

void Store(std::map<DISPID, VARIANT>& values, DISPID id, const VARIANT& value)
{
    // A new id gets a zeroed VARIANT, which is VT_EMPTY, so the clear works on first use as well
    // as on replacement. VariantCopyInd follows a by-reference argument, so the value is stored
    // and not a pointer to the caller's variable.
    VARIANT& slot = values[id];
    VariantClear(&slot);
    VariantCopyInd(&slot, &value);
}

}  // namespace

void RegisterBridgeControl()
{
    (void)RegisterInprocTypeLib(BridgeTypeLibTable());
    CoRegisterInprocClass(
        kBridgeClsid, u"AxBridge.Control",
        [](REFIID iid, void** object) {
            // The control starts with a count of 1, QueryInterface adds the caller's, and Release
            // drops the first, leaving 1. If the interface is refused, the same Release reaches 0
            // and deletes the object.
            BridgeControl* control = new BridgeControl;
            const HRESULT hr = control->QueryInterface(iid, object);
            control->Release();
            return hr;
        },
        u"AxBridgeLib");
}

void RevokeBridgeControl()
{
    CoRevokeInprocClass(kBridgeClsid);
    RevokeInprocTypeLib(u"AxBridgeLib");
}

BridgeControl::BridgeControl()
{
    g_last = this;
}

BridgeControl::~BridgeControl()
{
    for (auto& [id, value] : m_values)
        VariantClear(&value);
    for (auto& [index, value] : m_items)
        VariantClear(&value);
    // An older control destroyed after a newer one was made must leave the newer one reachable
    // through Last.
    if (g_last == this)
        g_last = nullptr;
}

BridgeControl* BridgeControl::Last()
{
    return g_last;
}

HRESULT BridgeControl::QueryInterface(REFIID iid, void** object)
{
    *object = nullptr;
    if (iid != IID_IUnknown && iid != IID_IDispatch)
        return E_NOINTERFACE;
    *object = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
}

ULONG BridgeControl::Release()
{
    const ULONG count = --m_count;
    if (count == 0)
        delete this;
    return count;
}

HRESULT BridgeControl::GetTypeInfoCount(UINT* count)
{
    *count = 0;
    return S_OK;
}

HRESULT BridgeControl::GetTypeInfo(UINT, LCID, ITypeInfo** info)
{
    *info = nullptr;
    return DISP_E_BADINDEX;
}

HRESULT BridgeControl::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*)
{
    return DISP_E_UNKNOWNNAME;
}

HRESULT BridgeControl::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                              UINT*)
{
    // Logged before anything is decided, so refused and failing calls are in the list too.
    calls.emplace_back(id, flags);
    DISPPARAMS none {};
    const DISPPARAMS& given = params ? *params : none;
    const VARIANT* put = PutValue(given);
    if (id == kPingId) {
        if (result) {
            const VARIANT* text = ArgAt(given, 0);
            const std::u16string answer = u"pong:" + (text ? TextOfVariant(*text) : u"");
            result->vt = VT_BSTR;
            result->bstrVal = SysAllocStringLen(answer.data(), UINT(answer.size()));
        }
        return S_OK;
    }
    if (id == kItemId) {
        const int32_t index = IntOf(ArgAt(given, 0));
        if (put) {
            VARIANT& slot = m_items[index];
            VariantClear(&slot);
            VariantCopyInd(&slot, put);
        } else if (result && m_items.count(index)) {
            VariantCopy(result, &m_items[index]);
        }
        return S_OK;
    }
    // Puts are settled before the read checks. Ids the library does not list are therefore stored
    // as well, and a put to kBrokenId succeeds although its reads fail.
    if (put) {
        Store(m_values, id, *put);
        return S_OK;
    }
    if (!(flags & DISPATCH_PROPERTYGET) || id == kBrokenId)
        return id == kBrokenId ? E_FAIL : DISP_E_MEMBERNOTFOUND;
    // With nothing stored for the id, the result stays as it came and the call still succeeds.
    if (result && m_values.count(id))
        VariantCopy(result, &m_values[id]);
    return S_OK;
}

std::u16string BridgeControl::TextOf(DISPID id) const
{
    const auto found = m_values.find(id);
    return found == m_values.end() ? u"" : TextOfVariant(found->second);
}

void BridgeControl::SetText(DISPID id, const std::u16string& text)
{
    VARIANT value = TextVariant(text);
    Store(m_values, id, value);
    VariantClear(&value);
}

void BridgeControl::SetItem(int32_t index, const std::u16string& text)
{
    VARIANT& slot = m_items[index];
    VariantClear(&slot);
    slot = TextVariant(text);
}

std::u16string BridgeControl::ItemText(int32_t index) const
{
    const auto found = m_items.find(index);
    return found == m_items.end() ? u"" : TextOfVariant(found->second);
}

}  // namespace bridge_test
