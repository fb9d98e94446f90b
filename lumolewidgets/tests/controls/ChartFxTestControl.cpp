// The tests' chart control and its collections, by dispatch id.
#include "tests/controls/ChartFxTestControl.h"

#include "platform/com/ClassRegistry.h"

#include <stdexcept>

namespace chartfx_test {

namespace {

// Set by the constructor and cleared by the destructor of the same control. It holds no reference.
ChartFxTestControl* g_last = nullptr;

// The index arguments of a call, in script order: every positional
// argument but a put's value, a missing optional one left out.
std::vector<int32_t> IndexesOf(const DISPPARAMS& params)
{
    std::vector<int32_t> indexes;
    const UINT named = params.cNamedArgs;
    // The arguments are stored last first with a put's value in front. Item(1,2)=x arrives as
    // {x,2,1} with one named argument, so i runs 3, 2 and gives 1,2.
    for (UINT i = params.cArgs; i > named; --i) {
        const VARIANT* arg = &params.rgvarg[i - 1];
        // Scripts may pass a variable by reference, so one level is followed.
        if (arg->vt == (VT_BYREF | VT_VARIANT))
            arg = arg->pvarVal;
        // An omitted optional argument arrives as an error variant. Skipping it gives a shorter
        // key, not one with a filler index.
        if (arg->vt == VT_EMPTY || arg->vt == VT_ERROR)
            continue;
        VARIANT number;
        VariantInit(&number);
        // An index that cannot be turned into a number counts as 0.
        indexes.push_back(SUCCEEDED(VariantChangeType(&number, arg, 0, VT_I4)) ? number.lVal : 0);
    }
    return indexes;
}

// The value as text, or "" when it has no text form. A null string has length 0, so it gives ""
// too.
std::u16string TextOf(const VARIANT& value)
{
    VARIANT text;
    VariantInit(&text);
    if (FAILED(VariantChangeType(&text, &value, 0, VT_BSTR)))
        return u"";
    std::u16string out(text.bstrVal ? text.bstrVal : u"", SysStringLen(text.bstrVal));
    VariantClear(&text);
    return out;
}

// A caller that wants no result passes null, and then nothing is allocated.
void ReturnText(VARIANT* result, const std::u16string& text)
{
    if (!result)
        return;
    result->vt = VT_BSTR;
    result->bstrVal = SysAllocStringLen(text.data(), UINT(text.size()));
}

std::string Joined(const std::vector<int32_t>& indexes)
{
    std::string out;
    for (int32_t index : indexes)
        out += (out.empty() ? "" : ",") + std::to_string(index);
    return out;
}

// Cuts each unit down to one char, which keeps ASCII text readable in the log.
std::string Narrow(const std::u16string& text)
{
    return std::string(text.begin(), text.end());
}

// Tells a put by its single named argument, not by the invoke flags.
bool IsPut(const DISPPARAMS& params)
{
    return params.cNamedArgs == 1 && params.rgdispidNamedArgs && params.rgdispidNamedArgs[0] == DISPID_PROPERTYPUT;
}

}  // namespace

ChartFxCollection::ChartFxCollection(const std::u16string& collectionName, bool pair)
    : AxTestControl(LoadChartFxTypeInfo(pair ? kItemsPairInterface : kItemsInterface), pair), name(collectionName)
{
}

HRESULT ChartFxCollection::Call(DISPID id, WORD flags, DISPPARAMS& params, VARIANT* result)
{
    if (id != kItemId)
        return DISP_E_MEMBERNOTFOUND;
    const std::vector<int32_t> indexes = IndexesOf(params);
    // Throws before the call is logged, so a throwing call leaves no line in calls.
    if (itemThrows)
        throw std::runtime_error("the collection failed");
    if (IsPut(params)) {
        const std::u16string value = TextOf(params.rgvarg[0]);
        // Logged before the failure is answered, so a failed put is still seen while the stored
        // values stay unchanged.
        calls.push_back("put(" + Joined(indexes) + ")=" + Narrow(value));
        if (itemFailure != S_OK)
            return itemFailure;
        values[indexes] = value;
        return S_OK;
    }
    calls.push_back("get(" + Joined(indexes) + ")");
    if (itemFailure != S_OK)
        return itemFailure;
    if (flags & DISPATCH_PROPERTYGET) {
        // An item that was never put reads as empty text and is not added to the map.
        const auto found = values.find(indexes);
        ReturnText(result, found == values.end() ? u"" : found->second);
    }
    return S_OK;
}

ChartFxTestControl::ChartFxTestControl()
    : AxSiteControl(ax_test::SiteKind::Windowless, LoadChartFxTypeInfo(kChartInterface), kChartEventsIid)
{
    // Each collection starts with one reference, which belongs to the map.
    for (const char16_t* name : kCollectionNames)
        m_collections[name] = new ChartFxCollection(name, IsPairCollection(name));
    g_last = this;
}

ChartFxTestControl::~ChartFxTestControl()
{
    // Released, not deleted: a collection that a script still holds outlives the chart.
    for (auto& [name, collection] : m_collections)
        collection->Release();
    // A newer control may have taken the place since, and then it must stay.
    if (g_last == this)
        g_last = nullptr;
}

ChartFxTestControl* ChartFxTestControl::Last()
{
    return g_last;
}

void ChartFxTestControl::Register()
{
    (void)RegisterInprocTypeLib(ChartFxTypeLibTable());
    CoRegisterInprocClass(
        kChartClsid, u"ChartFX.ClientServer",
        [](REFIID iid, void** object) {
            // The new control starts with one reference. QueryInterface adds the caller's and
            // Release drops the first, so a refused interface also destroys the control.
            auto* control = new ChartFxTestControl;
            const HRESULT hr = control->QueryInterface(iid, object);
            control->Release();
            return hr;
        },
        u"ChartFxTestLib");
}

void ChartFxTestControl::Revoke()
{
    CoRevokeInprocClass(kChartClsid);
}

HRESULT ChartFxTestControl::Call(DISPID id, WORD flags, DISPPARAMS& params, VARIANT* result)
{
    // Ids 100 to 119 give the indexes 0 to 19 of the name table. The title's id gives 30, falls
    // outside and is handled below.
    const int index = int(id - kFirstCollectionId);
    if (index >= 0 && index < int(kCollectionNames.size())) {
        // The collections are read only, and a read with nowhere to put the object is refused as
        // well.
        if (IsPut(params) || !result)
            return DISP_E_MEMBERNOTFOUND;
        const std::u16string name = kCollectionNames[size_t(index)];
        if (plainCollections.count(name)) {
            result->vt = VT_I4;
            result->lVal = 7;
            return S_OK;
        }
        ChartFxCollection* collection = m_collections.at(name);
        // The reference that goes out with the result; the caller's VariantClear gives it back.
        collection->AddRef();
        result->vt = VT_DISPATCH;
        result->pdispVal = collection;
        return S_OK;
    }
    if (id == kTitleId) {
        if (IsPut(params))
            title = TextOf(params.rgvarg[0]);
        else
            ReturnText(result, title);
        return S_OK;
    }
    return DISP_E_MEMBERNOTFOUND;
}

}  // namespace chartfx_test
