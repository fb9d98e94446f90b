// Name patterns over the C library's regular expressions.
#include "lumv8base/core/Cy_Pattern.h"

#include <regex.h>

#include <new>
#include <string>

namespace lumrt {

void* FindPatternCompile(const Cy_XString& pattern, int caseSensitive)
{
    auto* compiled = new (std::nothrow) regex_t;
    if (!compiled)
        return nullptr;
    std::string text = pattern.ToUtf8String();
    int flags = REG_EXTENDED | (caseSensitive ? 0 : REG_ICASE);
    if (regcomp(compiled, text.c_str(), flags) != 0) {
        delete compiled;
        return nullptr;
    }
    return compiled;
}

int IsMatchedPattern(const void* compiled, const Cy_XString& text)
{
    if (!compiled)
        return 0;
    const auto* pattern = static_cast<const regex_t*>(compiled);
    std::string subject = text.ToUtf8String();
    // The leftmost match is the longest there; when it is empty, a
    // non-empty one can only start further on.
    for (size_t from = 0; from <= subject.size(); ++from) {
        regmatch_t match{};
        int flags = from > 0 ? REG_NOTBOL : 0;
        if (regexec(pattern, subject.c_str() + from, 1, &match, flags) != 0)
            return 0;
        if (match.rm_eo > match.rm_so)
            return 1;
        from += static_cast<size_t>(match.rm_so);
    }
    return 0;
}

void FindPatternClose(void* compiled)
{
    if (!compiled)
        return;
    regfree(static_cast<regex_t*>(compiled));
    delete static_cast<regex_t*>(compiled);
}

}  // namespace lumrt
