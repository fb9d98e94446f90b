// For objects made once and freed by nobody on purpose (state a module's
// threads or queued messages may still reach while it unloads or the
// process ends): tells the leak checker of a sanitized build that such an
// object is no leak, once its module's data holding the last pointer to it
// has been unmapped. Nothing in other builds.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define LUM_LEAK_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUM_LEAK_CHECKER 1
#endif
#endif

#if defined(LUM_LEAK_CHECKER)
#include <sanitizer/lsan_interface.h>
#endif

namespace plat {

template <typename T>
T* KeptForever(T* object)
{
#if defined(LUM_LEAK_CHECKER)
    __lsan_ignore_object(object);
#endif
    return object;
}

}  // namespace plat
