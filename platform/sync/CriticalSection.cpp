// Critical sections on a recursive pthread mutex.
#include "platform/sync/CriticalSection.h"

namespace plat {

CriticalSection::CriticalSection()
{
    pthread_mutexattr_t attr;
    pthread_mutexattr_init(&attr);
    pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
    // A private recursive mutex needs no resources, so this cannot fail.
    pthread_mutex_init(&mutex_, &attr);
    pthread_mutexattr_destroy(&attr);
}

CriticalSection::~CriticalSection()
{
    pthread_mutex_destroy(&mutex_);
}

}  // namespace plat
