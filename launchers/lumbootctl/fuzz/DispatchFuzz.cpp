// Fuzzes what a page's script hands the launcher control through IDispatch:
// any member id with any call kind, argument count and argument values of
// the automation types a script engine passes (by value), hunting for
// crashes, undefined behaviour and results outside the dispatch codes.
// The commands that start programs, fetch or write files are left out;
// every property and the reading methods are in.
//
// Input: records of [member, kind, count, then per argument: type, length,
// bytes].
#include "lumbootctl/Cy_QJLauncher.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr DISPID kMembers[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 19, 20, 21, 23, 99, -1};
constexpr WORD kKinds[] = {DISPATCH_METHOD, DISPATCH_PROPERTYGET, DISPATCH_PROPERTYPUT,
                           DISPATCH_METHOD | DISPATCH_PROPERTYGET, DISPATCH_PROPERTYPUTREF, 0};

struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    bool More() const { return at < size; }
    uint8_t Byte() { return at < size ? data[at++] : 0; }
};

void MakeArgument(Reader& in, VARIANT& value)
{
    VariantInit(&value);
    const uint8_t type = in.Byte();
    const size_t length = in.Byte() % 64;
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < length; ++i)
        bytes.push_back(in.Byte());
    bytes.resize(std::max(bytes.size(), sizeof(int64_t)));
    int64_t number = 0;
    std::memcpy(&number, bytes.data(), sizeof number);
    switch (type % 9) {
    case 0: value.vt = VT_EMPTY; break;
    case 1: value.vt = VT_NULL; break;
    case 2: value.vt = VT_I4; value.lVal = LONG(number); break;
    case 3: value.vt = VT_BOOL; value.boolVal = VARIANT_BOOL(number); break;
    case 4: value.vt = VT_I2; value.iVal = int16_t(number); break;
    case 5: {
        double real = 0;
        std::memcpy(&real, &number, sizeof real);
        value.vt = VT_R8;
        value.dblVal = real;
        break;
    }
    case 6: value.vt = VT_UI1; value.bVal = uint8_t(number); break;
    case 7: value.vt = VT_I8; value.llVal = number; break;
    default:
        value.vt = VT_BSTR;
        value.bstrVal = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(bytes.data()), UINT(length / 2));
        break;
    }
}

bool Expected(HRESULT hr)
{
    return hr == S_OK || hr == DISP_E_MEMBERNOTFOUND || hr == DISP_E_BADPARAMCOUNT || hr == DISP_E_TYPEMISMATCH ||
           hr == DISP_E_NONAMEDARGS || hr == E_OUTOFMEMORY;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Cy_QJLauncher* control = Cy_QJLauncher::Create();
    if (!control)
        return 0;
    IDispatch* dispatch = static_cast<ILumetraLauncher*>(control);
    Reader in {data, size};
    for (int calls = 0; in.More() && calls < 64; ++calls) {
        const DISPID id = kMembers[in.Byte() % std::size(kMembers)];
        const WORD kind = kKinds[in.Byte() % std::size(kKinds)];
        const UINT count = in.Byte() % 5;
        std::vector<VARIANT> args(count);
        for (VARIANT& arg : args)
            MakeArgument(in, arg);
        DISPID put = DISPID_PROPERTYPUT;
        const bool named = (kind & DISPATCH_PROPERTYPUT) && count > 0;
        DISPPARAMS params {args.empty() ? nullptr : args.data(), named ? &put : nullptr, count, named ? 1u : 0u};
        VARIANT result;
        VariantInit(&result);
        UINT argError = 0;
        const HRESULT hr = dispatch->Invoke(id, IID_NULL, 0, kind, &params, &result, nullptr, &argError);
        if (!Expected(hr))
            std::abort();
        VariantClear(&result);
        for (VARIANT& arg : args)
            VariantClear(&arg);
    }
    dispatch->Release();
    return 0;
}
