// Opening the database object and the texts of automation errors and dates.
#include "automation/SsAutomation.h"

#include "platform/com/ClassRegistry.h"
#include "platform/com/ComInit.h"
#include "platform/com/ErrorInfo.h"

#include <cstdio>

namespace lumvss {

int OpenDatabase(const CString& userName, const CString& password, const CString& databasePath, CString& error,
                 ComRef<IVSSDatabase>& database)
{
    Bstr user(userName);
    Bstr secret(password);
    Bstr path(databasePath);
    // Once per thread is what counts; a nested start answers S_FALSE and is
    // left standing like the first, for the objects live on this thread.
    CoInitialize(nullptr);

    database.Reset();
    CLSID clsid{};
    HRESULT hr = CLSIDFromProgID(u"SourceSafe", &clsid);
    // A ProgID nobody registered is a class that is not registered.
    if (FAILED(hr))
        hr = REGDB_E_CLASSNOTREG;
    ComRef<IClassFactory> factory;
    if (SUCCEEDED(hr))
        hr = CoGetClassObject(clsid, CLSCTX_ALL, nullptr, IID_IClassFactory, reinterpret_cast<void**>(factory.Out()));
    ComRef<IVSSDatabase> opened;
    if (SUCCEEDED(hr))
        hr = factory->CreateInstance(nullptr, IID_IVSSDatabase, reinterpret_cast<void**>(opened.Out()));
    if (SUCCEEDED(hr))
        hr = opened->Open(path.Get(), user.Get(), secret.Get());
    if (SUCCEEDED(hr)) {
        database.Swap(opened);
        return 1;
    }
    // Without an error object the result's own text, so that a server that
    // is not installed still says why nothing opened.
    if (!GetComErrorText(error))
        error = HResultText(hr);
    return 0;
}

int GetComErrorText(CString& text)
{
    IErrorInfo* info = nullptr;
    if (GetErrorInfo(0, &info) != S_OK || !info)
        return 0;
    BSTR description = nullptr;
    info->GetDescription(&description);
    info->Release();
    text = BstrToText(description);
    return 1;
}

CString BstrToText(BSTR text)
{
    CString result;
    if (text) {
        const UINT length = SysStringLen(text);
        std::u16string kept;
        kept.reserve(length);
        for (UINT i = 0; i < length; ++i) {
            const char16_t unit = text[i];
            const bool high = unit >= 0xD800 && unit < 0xDC00;
            const bool low = unit >= 0xDC00 && unit < 0xE000;
            if (high && i + 1 < length && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
                kept.push_back(unit);
                kept.push_back(text[++i]);
            } else if (!high && !low) {
                kept.push_back(unit);
            }
        }
        result = CString(kept.data(), int(kept.size()));
    }
    SysFreeString(text);
    return result;
}

CString FormatVersionDate(DATE date)
{
    SYSTEMTIME time{};
    if (!VariantTimeToSystemTime(date, &time))
        return CString(u"Format error");
    char text[64];
    std::snprintf(text, sizeof text, "%04u/%02u/%02u %02u:%02u:%02u", unsigned(time.wYear), unsigned(time.wMonth),
                  unsigned(time.wDay), unsigned(time.wHour), unsigned(time.wMinute), unsigned(time.wSecond));
    std::u16string wide(text, text + std::char_traits<char>::length(text));
    return CString(wide.c_str());
}

CString HResultText(HRESULT result)
{
    struct Known {
        HRESULT result;
        const char16_t* text;
    };
    static constexpr Known kKnown[] = {
        {REGDB_E_CLASSNOTREG, u"Class not registered"},
        {CO_E_CLASSSTRING, u"Invalid class string"},
        {E_NOINTERFACE, u"No such interface supported"},
        {E_INVALIDARG, u"The parameter is incorrect."},
        {E_OUTOFMEMORY, u"Not enough memory resources are available to complete this operation."},
    };
    for (const Known& known : kKnown)
        if (known.result == result)
            return CString(known.text);
    const uint32_t bits = uint32_t(result);
    char text[64];
    if (bits >= 0x80040200u && bits <= 0x8004FFFFu && (bits & 0xFFFF) != 0x200)
        std::snprintf(text, sizeof text, "IDispatch error #%d", int(bits & 0xFFFF) - 0x200);
    else
        std::snprintf(text, sizeof text, "Unknown error 0x%0X", bits);
    std::u16string wide(text, text + std::char_traits<char>::length(text));
    return CString(wide.c_str());
}

}  // namespace lumvss
