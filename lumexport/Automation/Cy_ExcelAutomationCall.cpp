// The driver's late-bound calls: the dispatch-id lookup through the shared
// cache, the Invoke with the arguments as DISPPARAMS takes them, and the
// failure texts.
//
// A call goes:
//   1. the id: the cache's entry of (object label, member), or a call
//      site's slot, or the object asked afresh; a failed lookup reports
//      "Get Dispatch ID 'I<label>.<member>' failed with 0x<hr>";
//   2. the arguments copied as given: the first given is the member's
//      last positional parameter; a named id names the first given;
//   3. Invoke (locale 1024, the null interface id, no exception record);
//      a negative result reports "Dispatch Put|Get|Invoke ( I<label>.
//      <member> ) failed with 0x<hr>" by the kind of call.
#include "lumexport/Automation/Cy_ExcelAutomation.h"

#include "Automation/Cy_DispArgs_p.h"
#include "lumexport/Automation/Cy_DispIdCache.h"
#include "lumexport/Automation/Cy_ExportMgr.h"

#include "lumbase/text/Cy_CodePage.h"

#include "platform/com/OleAuto.h"

#include <string>

namespace cy_excel {

// The length is passed explicitly, so zeros inside the text survive and an empty text gives an
// empty BSTR instead of null. The caller owns the result and frees it with SysFreeString; null
// means the allocation failed.
BSTR MakeBstr(const Cy_XString& text)
{
    const std::u16string wide = CyToU16String(text.GetString(), text.GetLength());
    return SysAllocStringLen(wide.data(), UINT(wide.size()));
}

Cy_XString LookupFailureText(const char* interfaceName, const char* memberName, int32_t hr)
{
    Cy_XString text;
    // The cast makes a negative result print as its usual eight digits: for "Application" and
    // "Quit", -2147352570 reads "Get Dispatch ID 'IApplication.Quit' failed with 0x80020006".
    text.Format("Get Dispatch ID 'I%s.%s' failed with 0x%08X", interfaceName, memberName, uint32_t(hr));
    return text;
}

}  // namespace cy_excel

namespace {

// The most arguments a driver call passes (Workbooks.Open takes eleven).
constexpr int kMaxArguments = 16;

// The kind is compared as a whole value, not tested by bits, so a combination of flags would read
// "Invoke".
const char* KindWord(uint16_t kind)
{
    if (kind == DISPATCH_PROPERTYPUT)
        return "Put";
    if (kind == DISPATCH_PROPERTYGET)
        return "Get";
    return "Invoke";
}

}  // namespace

// Lookup and invoke failures pass needsSink false and are reported even when the driver has no
// owner.
void Cy_ExcelAutomation::Report(const Cy_XString& text, bool needsSink) const
{
    if (needsSink && !m_diagnosticSink)
        return;
    g_ExportMgr.ReportError(text, Cy_XString(g_ExportErrorTitle));
}

// The one place where the Invoke is sent; the three other Invoke methods differ only in how they
// obtain the id. The HRESULT comes back as it is, so a positive success code is possible and
// callers test it with FAILED.
int32_t Cy_ExcelAutomation::InvokeById(IDispatch* object, int32_t id, const char* interfaceName,
                                       const char* memberName, uint16_t kind, const int32_t* namedId,
                                       VARIANT* result, const VARIANT* args, int argc)
{
    if (!object)
        return -1;
    // Sixteen arguments pass and seventeen are refused. A named id needs at least one argument to
    // name. These refusals return without a report, unlike a failing Invoke.
    if (argc < 0 || argc > kMaxArguments || (argc > 0 && !args) || (namedId && argc < 1))
        return E_INVALIDARG;
    // Invoke takes the arguments as writable; the caller's stay its own.
    VARIANT copies[kMaxArguments];
    // The copies are shallow: strings and objects inside them still belong to the caller's
    // variants, so the copies must not be cleared.
    for (int i = 0; i < argc; ++i)
        copies[i] = args[i];
    DISPID named = namedId ? *namedId : 0;
    DISPPARAMS params {argc ? copies : nullptr, namedId ? &named : nullptr, UINT(argc), namedId ? 1u : 0u};
    // A caller that wants no result still gives Invoke a place to put one, so an answer the member
    // returns has somewhere to go.
    cy_excel::Cy_DispResult ignored;
    const HRESULT hr = object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, kind, &params,
                                      result ? result : ignored.Out(), nullptr, nullptr);
    // With no exception record requested, the HRESULT is all that is known of a failure: an
    // exception raised by the application shows as 0x80020009 without its description.
    if (FAILED(hr)) {
        Cy_XString text;
        text.Format("Dispatch %s ( I%s.%s ) failed with 0x%08X", KindWord(kind), interfaceName, memberName,
                    uint32_t(hr));
        Report(text, false);
    }
    return hr;
}


int32_t Cy_ExcelAutomation::InvokeByName(IDispatch* object, const char* interfaceName, const char* memberName,
                                         uint16_t kind, const int32_t* namedId, VARIANT* result,
                                         const VARIANT* args, int argc)
{
    if (!object)
        return -1;
    Cy_DispIdCache& cache = Cy_DispIdCache::Shared();
    int32_t id = 0;
    // The entry is found by label and member name, not by the object. The label must therefore
    // match the kind of object passed, or an id fetched for another interface would be used on it.
    // A null entry is allowed and costs a fetch on each call.
    const int32_t hr = cache.Resolve(object, cache.FindEntry(interfaceName, memberName), memberName, id);
    if (FAILED(hr)) {
        Report(cy_excel::LookupFailureText(interfaceName, memberName, hr), false);
        return hr;
    }
    return InvokeById(object, id, interfaceName, memberName, kind, namedId, result, args, argc);
}

// A slot belongs to one pair of label and member: once filled, it leads to that entry whatever
// names are passed. A member that gets no entry fails here with E_FAIL, while InvokeByName would
// go on by fetching its id.
int32_t Cy_ExcelAutomation::InvokeBySlot(Cy_DispIdSlot& slot, IDispatch* object, const char* interfaceName,
                                         const char* memberName, uint16_t kind, const int32_t* namedId,
                                         VARIANT* result, const VARIANT* args, int argc)
{
    if (!object)
        return -1;
    int32_t id = 0;
    const int32_t hr = Cy_DispIdCache::Shared().ResolveSlot(object, slot, interfaceName, memberName, id);
    if (FAILED(hr)) {
        Report(cy_excel::LookupFailureText(interfaceName, memberName, hr), false);
        return hr;
    }
    return InvokeById(object, id, interfaceName, memberName, kind, namedId, result, args, argc);
}

// The id comes from this very object and is not stored, at the cost of one more request per call.
// The label serves only the failure texts.
int32_t Cy_ExcelAutomation::InvokeFresh(IDispatch* object, const char* interfaceName, const char* memberName,
                                        uint16_t kind, const int32_t* namedId, VARIANT* result, const VARIANT* args,
                                        int argc)
{
    if (!object)
        return -1;
    int32_t id = 0;
    const char* names[] = {memberName};
    const int32_t hr = Cy_DispIdCache::FetchIds(object, names, 1, &id);
    if (FAILED(hr)) {
        Report(cy_excel::LookupFailureText(interfaceName, memberName, hr), false);
        return hr;
    }
    return InvokeById(object, id, interfaceName, memberName, kind, namedId, result, args, argc);
}

int32_t Cy_ExcelAutomation::GetObject(IDispatch* object, const char* interfaceName, const char* memberName,
                                      const VARIANT* args, int argc, IDispatch*& out, Cy_DispIdSlot* slot)
{
    // Cleared first, so that on every failing path the caller finds null and not a pointer left
    // from an earlier call.
    out = nullptr;
    cy_excel::Cy_DispResult result;
    const int32_t hr = slot ? InvokeBySlot(*slot, object, interfaceName, memberName, DISPATCH_PROPERTYGET, nullptr,
                                           result.Out(), args, argc)
                            : InvokeByName(object, interfaceName, memberName, DISPATCH_PROPERTYGET, nullptr,
                                           result.Out(), args, argc);
    // Success codes other than 0 are folded into the 0 returned below, which callers testing for
    // hr != 0 depend on.
    if (FAILED(hr))
        return hr;
    if (result.Value().vt == VT_DISPATCH && result.Value().pdispVal) {
        out = result.Value().pdispVal;
        // The result holds its own count, so the caller gets a separate one and must release it or
        // pass it to Adopt. An answer that is no object leaves out null with a return of 0, so
        // callers that need the object check the pointer as well.
        out->AddRef();
    }
    return 0;
}

int32_t Cy_ExcelAutomation::Put(IDispatch* object, const char* interfaceName, const char* memberName,
                                const VARIANT& value, Cy_DispIdSlot* slot)
{
    // Automation requires the new value of a property put to be named with this id; without it a
    // server may refuse the call.
    static constexpr int32_t kPropertyPut = DISPID_PROPERTYPUT;
    const int32_t hr = slot ? InvokeBySlot(*slot, object, interfaceName, memberName, DISPATCH_PROPERTYPUT,
                                           &kPropertyPut, nullptr, &value, 1)
                            : InvokeByName(object, interfaceName, memberName, DISPATCH_PROPERTYPUT, &kPropertyPut,
                                           nullptr, &value, 1);
    return FAILED(hr) ? hr : 0;
}

// What the method returns is discarded; a caller that needs the returned object goes through
// GetObject or one of the Invoke methods with a result. Positive success codes become 0, as in
// Put.
int32_t Cy_ExcelAutomation::Call(IDispatch* object, const char* interfaceName, const char* memberName,
                                 const VARIANT* args, int argc, Cy_DispIdSlot* slot)
{
    const int32_t hr = slot ? InvokeBySlot(*slot, object, interfaceName, memberName, DISPATCH_METHOD, nullptr,
                                           nullptr, args, argc)
                            : InvokeByName(object, interfaceName, memberName, DISPATCH_METHOD, nullptr, nullptr,
                                           args, argc);
    return FAILED(hr) ? hr : 0;
}
