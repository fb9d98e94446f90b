// Fuzzes the codebase of an ActiveX component through SplitCodebase: any
// text (capped at 8 KiB) is written as the codebase of one component made
// once per process, with no form, so nothing resolves it, and split. It
// aborts when:
//   1. a refused codebase changes either output;
//   2. an accepted one gives an address that is not the codebase's own
//      beginning, does not end in ".cab" (any case), or is neither a "./"
//      address nor a full http, https or file URL;
//   3. the version is not the end of the lower-cased codebase, or holds a
//      blank or control character;
//   4. a codebase with a blank or control character, or longer than a URL
//      may be, is accepted.
#include "lumolehost/Host/Cy_AxComponent.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr size_t kMaxInput = 8 * 1024;
constexpr size_t kMaxUrl = 2083;

void Check(bool law)
{
    if (!law)
        std::abort();
}

std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char& ch : out)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    return out;
}

bool HasBlankOrControl(std::string_view text)
{
    for (char ch : text)
        if (static_cast<unsigned char>(ch) <= 0x20 || ch == 0x7F)
            return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Cy_AxComponent* component = [] {
        auto* made = new Cy_AxComponent;
        made->AddRef();
        return made;
    }();
    const std::string codebase(reinterpret_cast<const char*>(data), size < kMaxInput ? size : kMaxInput);
    component->m_strCodebase = Cy_XString(codebase.data(), static_cast<int>(codebase.size()));
    const std::string_view written(component->m_strCodebase.GetString(),
                                   static_cast<size_t>(component->m_strCodebase.GetLength()));

    Cy_XString address("untouched"), version("untouched");
    if (component->SplitCodebase(address, version) < 0) {
        Check(std::string_view(address.GetString()) == "untouched");
        Check(std::string_view(version.GetString()) == "untouched");
        return 0;
    }
    const std::string_view split(address.GetString(), static_cast<size_t>(address.GetLength()));
    const std::string_view tail(version.GetString(), static_cast<size_t>(version.GetLength()));
    Check(!HasBlankOrControl(written) && written.size() <= kMaxUrl);
    Check(written.starts_with(split));
    Check(split.size() >= 4 && Lower(split.substr(split.size() - 4)) == ".cab");
    const std::string lowerSplit = Lower(split);
    Check(split.starts_with("./") || lowerSplit.starts_with("http://") || lowerSplit.starts_with("https://") ||
          lowerSplit.starts_with("file://"));
    Check(Lower(written).ends_with(tail) && !HasBlankOrControl(tail));
    return 0;
}
