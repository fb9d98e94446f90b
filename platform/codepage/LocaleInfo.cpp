// GetLocaleInfoW over the process's fixed answers (see the header). The
// separator a test sets is read by any thread, so it sits behind a lock.
#include "platform/codepage/LocaleInfo.h"

#include "platform/error/LastError.h"

#include <mutex>
#include <string>

namespace plat {
namespace {

std::mutex g_localeLock;
std::u16string* g_listSeparator = nullptr;  // null: the default

std::u16string ListSeparator()
{
    std::lock_guard<std::mutex> lock(g_localeLock);
    return g_listSeparator ? *g_listSeparator : std::u16string(u",");
}

}  // namespace

void SetLocaleListSeparator(const char16_t* separator)
{
    std::lock_guard<std::mutex> lock(g_localeLock);
    delete g_listSeparator;
    g_listSeparator = separator ? new std::u16string(separator) : nullptr;
}

}  // namespace plat

int GetLocaleInfoW(LCID, LCTYPE type, char16_t* data, int count)
{
    if (type != LOCALE_SLIST) {
        plat::SetLastError(plat::ERROR_INVALID_FLAGS);
        return 0;
    }
    const std::u16string value = plat::ListSeparator();
    const int needed = static_cast<int>(value.size()) + 1;
    if (count == 0)
        return needed;
    if (!data || count < needed) {
        plat::SetLastError(plat::ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    value.copy(data, value.size());
    data[value.size()] = u'\0';
    return needed;
}
