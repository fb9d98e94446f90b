// Cookie texts appended to a global-value text: the input is the global
// value, a NUL, then the cookie text (UTF-8). The append must end, keep the
// global value as its start, and add nothing for a cookie text without a
// '=' past the first character of an item.
#include "hosts/base/Cy_KestrelixPluginBase.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 8192)
        return 0;
    size_t split = 0;
    while (split < size && data[split] != 0)
        ++split;
    lumrt::Cy_XString global;
    global.SetUtf8(reinterpret_cast<const char*>(data), static_cast<int32_t>(split));
    lumrt::Cy_XString cookies;
    if (split < size)
        cookies.SetUtf8(reinterpret_cast<const char*>(data + split + 1), static_cast<int32_t>(size - split - 1));
    const lumrt::Cy_XString before = global;
    lumrt::Cy_KestrelixPluginBase::AppendCookiesToGlobalValue(cookies, global);
    const std::u16string after(global.GetString(), static_cast<size_t>(global.GetLength()));
    const std::u16string start(before.GetString(), static_cast<size_t>(before.GetLength()));
    if (after.compare(0, start.size(), start) != 0)
        std::abort();
    const std::u16string all(cookies.GetString(), static_cast<size_t>(cookies.GetLength()));
    bool anyItem = false;
    size_t at = 0;
    while (true) {
        const size_t end = all.find(u';', at);
        const std::u16string item = all.substr(at, end == std::u16string::npos ? std::u16string::npos : end - at);
        const size_t equals = item.find(u'=');
        anyItem = anyItem || (equals != std::u16string::npos && equals > 0);
        if (end == std::u16string::npos)
            break;
        at = end + 1;
    }
    // Nothing but the separating blank is added without an item.
    if (!anyItem && after.size() > start.size() + 1)
        std::abort();
    return 0;
}
