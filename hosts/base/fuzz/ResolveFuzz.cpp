// Bootstrap texts against page addresses: the input is the page address,
// a NUL (a zero unit in the wide form), then the bootstrap text (UTF-16 units taken from byte pairs when
// the first byte is odd, else UTF-8). The resolution must end, never read
// past either text, and be stable: resolving its own absolute result
// against the same page again gives that result.
#include "hosts/base/Cy_KestrelixPluginBase.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

lumrt::Cy_XString Decode(const uint8_t* data, size_t size, bool wide)
{
    lumrt::Cy_XString text;
    if (wide) {
        std::u16string units;
        for (size_t i = 0; i + 1 < size; i += 2)
            units.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
        text.Set(units.c_str(), static_cast<int32_t>(units.size()));
    } else {
        text.SetUtf8(reinterpret_cast<const char*>(data), static_cast<int32_t>(size));
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > 4096)
        return 0;
    const bool wide = data[0] & 1;
    ++data;
    --size;
    // The separator is a zero byte, or a zero unit in the wide form.
    const size_t step = wide ? 2 : 1;
    size_t split = 0;
    while (split + step <= size && (data[split] != 0 || (wide && data[split + 1] != 0)))
        split += step;
    const lumrt::Cy_XString page = Decode(data, split < size ? split : size, wide);
    const lumrt::Cy_XString text =
        split + step <= size ? Decode(data + split + step, size - split - step, wide) : lumrt::Cy_XString();
    const lumrt::Cy_XString once = lumrt::Cy_KestrelixPluginBase::ResolveAgainstPage(page, text);
    // A result with a scheme and nothing left to resolve resolves to itself.
    const std::u16string units(once.GetString(), static_cast<size_t>(once.GetLength()));
    const size_t marker = units.find(u"://");
    const bool plain = marker != std::u16string::npos && units.find_first_of(u"\\") == std::u16string::npos &&
                       units.find(u"/./") == std::u16string::npos && units.find(u"/../") == std::u16string::npos &&
                       units.substr(units.size() >= 3 ? units.size() - 3 : 0) != u"/.." &&
                       units.substr(units.size() >= 2 ? units.size() - 2 : 0) != u"/." && units.back() != u'/' &&
                       units.find_first_not_of(u" \t\r\n") == 0 &&
                       units.find_last_not_of(u" \t\r\n") == units.size() - 1;
    if (plain && !(lumrt::Cy_KestrelixPluginBase::ResolveAgainstPage(page, once) == once))
        std::abort();
    return 0;
}
