// Fuzzes the rewriting of old "Static" element text over the bytes as
// given, hunting for crashes, reads past the text, leaks and undefined
// behaviour. The first byte picks the form version; the rest is the text.
// It aborts when a law breaks:
//   - the answer is the text as rewritten in place;
//   - a version other than "1.0" leaves the text as it was; "1.0" cuts
//     it at its first NUL and leaves a text without a backslash as it was;
//   - the rewritten text is never longer than the source and has no more
//     backslashes.
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > (1 << 14))
        return 0;
    static const char* const kVersions[] = {"1.0", "2.0", "", "1.0 ", "1"};
    const char* version = kVersions[data[0] % (sizeof(kVersions) / sizeof(kVersions[0]))];
    const std::string source(reinterpret_cast<const char*>(data + 1), size - 1);

    Cy_XString text(source.data(), int(source.size()));
    const std::string before(text.GetString(), size_t(text.GetLength()));
    const Cy_XString answer = Cy_Component::ChangeTextByVersion(text, Cy_XString(version));
    const std::string after(text.GetString(), size_t(text.GetLength()));

    if (std::string(answer.GetString(), size_t(answer.GetLength())) != after)
        std::abort();
    const bool rewrites = std::strcmp(version, "1.0") == 0;
    if (!rewrites && after != before)
        std::abort();
    // A rewritten text ends at its first NUL.
    const std::string head = before.substr(0, before.find('\0'));
    if (rewrites && head.find('\\') == std::string::npos && after != head)
        std::abort();
    if (after.size() > before.size())
        std::abort();
    if (std::count(after.begin(), after.end(), '\\') > std::count(before.begin(), before.end(), '\\'))
        std::abort();
    return 0;
}
