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

// The section's own operations are where the analysis' model starts: it
// takes their annotations on trust.
void CriticalSection::Enter() LUM_NO_THREAD_SAFETY_ANALYSIS
{
    pthread_mutex_lock(&mutex_);
}

void CriticalSection::Leave() LUM_NO_THREAD_SAFETY_ANALYSIS
{
    pthread_mutex_unlock(&mutex_);
}

bool CriticalSection::TryEnter() LUM_NO_THREAD_SAFETY_ANALYSIS
{
    return pthread_mutex_trylock(&mutex_) == 0;
}

CriticalSectionLock::CriticalSectionLock(CriticalSection& section) : section_(&section)
{
    section_->Enter();
}

CriticalSectionLock::~CriticalSectionLock()
{
    Unlock();
}

// Leaves at most once, which the analysis cannot follow.
void CriticalSectionLock::Unlock() LUM_NO_THREAD_SAFETY_ANALYSIS
{
    if (section_) {
        section_->Leave();
        section_ = nullptr;
    }
}

}  // namespace plat
