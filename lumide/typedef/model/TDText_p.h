// Text helpers the type-definition models share.
#pragma once

#include <string>
#include <strings.h>

// Type names, prefixes, ids and module URLs compare without regard to
// ASCII letter case.
inline bool TDSameNoCase(const std::string& a, const std::string& b)
{
    return ::strcasecmp(a.c_str(), b.c_str()) == 0;
}
