// The tests' dual control and grid, scripted through IDispatch by the
// members of "AxTestLib" (AxTestTypeLib.h). They keep their property
// values, log what each Invoke received, and can hide their type
// information to drive the wrapper's untyped road.
#pragma once

#include "platform/com/tests/controls/AxTestTypeLib.h"

#include <map>
#include <string>
#include <vector>

namespace ax_test {

// What one Invoke received: the flags, the argument types as given (last
// script argument first) and the named arguments.
struct InvokeRecord {
    DISPID id = 0;
    WORD flags = 0;
    std::vector<VARTYPE> types;
    std::vector<VARIANT> values;  // shallow copies, valid during the call only
    UINT named = 0;
};

class AxTestControl : public IDispatch {
public:
    // typeInfo false: GetTypeInfoCount answers 0.
    explicit AxTestControl(HREFTYPE interfaceIndex = kControlInterface, bool typeInfo = true);
    // A control of another library's interface: info is taken over (one
    // reference); grid says whether "Item" takes two indexes.
    AxTestControl(ITypeInfo* info, bool grid);
    virtual ~AxTestControl();

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override { return ++m_count; }
    ULONG Release() override;
    HRESULT GetTypeInfoCount(UINT* count) override;
    HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    HRESULT Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* exception, UINT* argError) override;

    ULONG RefCount() const { return m_count; }
    static int Alive();

    std::vector<InvokeRecord> log;
    std::u16string text = u"start";
    std::map<int32_t, std::u16string> items;
    std::map<std::pair<int32_t, int32_t>, std::u16string> cells;
    uint32_t backColor = 0x000000FF;
    IDispatch* font = nullptr;
    int32_t shade = 2;
    int32_t swapFactor = 2;
    // Member id of a name only GetIDsOfNames knows; calling it throws.
    static constexpr DISPID kThrowId = 99;

protected:
    // The members by dispatch id; a derived control answers its own ids
    // and hands the rest on.
    virtual HRESULT Call(DISPID id, WORD flags, DISPPARAMS& params, VARIANT* result);

    ULONG m_count = 1;
    ITypeInfo* m_info = nullptr;
    bool m_typeInfo;
    bool m_grid;
};

// The test controls' text conversions: a VARIANT's text (empty for null or
// one that has no text), and a text as a call's BSTR result (nothing
// without a result).
std::u16string VariantText(const VARIANT* value);
void ReturnBstr(VARIANT* result, const std::u16string& text);
// A BSTR's text (empty for null), a text as a new BSTR, and a text's ASCII
// for call logs ('?' for anything else).
std::u16string BstrText(BSTR text);
BSTR NewBstr(const std::u16string& text);
std::string AsciiOf(const std::u16string& text);

}  // namespace ax_test
