// Letter-case-blind comparisons of the ASCII texts the host core matches:
// control member names, class texts, codebases and URL schemes. Shared by
// the core's files; private to the library.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstddef>
#include <string_view>

namespace cy_axhost {

inline char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

inline bool EqualNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    return true;
}

inline bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && EqualNoCase(text.substr(0, prefix.size()), prefix);
}

// An engine text as a view of its bytes; the empty view for none.
inline std::string_view View(const Cy_XString& text)
{
    return text.GetString() ? std::string_view(text.GetString(), static_cast<size_t>(text.GetLength()))
                            : std::string_view();
}

}  // namespace cy_axhost
