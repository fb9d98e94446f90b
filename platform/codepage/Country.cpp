// The country rule read from the locale variables, in the order the C
// library itself consults them for messages.
#include "platform/codepage/Country.h"

#include <cstdlib>
#include <cstring>

namespace plat {

int UserCountryCode()
{
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (const char* name : names) {
        const char* value = std::getenv(name);
        if (!value || !*value)
            continue;
        const char* under = std::strchr(value, '_');
        if (under && std::strncmp(under + 1, "KR", 2) == 0)
            return 82;
        if (under && std::strncmp(under + 1, "JP", 2) == 0)
            return 81;
        return 0;
    }
    return 0;
}

}  // namespace plat
