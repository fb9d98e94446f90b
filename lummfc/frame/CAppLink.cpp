// The installed application link: one per process, as the application is.
#include "lummfc/frame/CAppLink.h"

#include <atomic>

namespace {

std::atomic<CAppLink*> g_link{nullptr};

}  // namespace

CAppLink* CAppLink::Get()
{
    return g_link.load(std::memory_order_acquire);
}

CAppLink* CAppLink::Set(CAppLink* link)
{
    return g_link.exchange(link, std::memory_order_acq_rel);
}
