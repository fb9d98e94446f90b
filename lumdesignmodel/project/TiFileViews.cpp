// The answerer of TiFileViews.h.
#include "lumdesignmodel/project/TiFileViews.h"

#include <atomic>

namespace {

// Null until set; the release store pairs with the acquire load, so a reader sees the answerer's
// earlier writes.
std::atomic<TiFileViews*> g_views{nullptr};

} // namespace

TiFileViews* TiGetFileViews()
{
    return g_views.load(std::memory_order_acquire);
}

void TiSetFileViews(TiFileViews* views)
{
    g_views.store(views, std::memory_order_release);
}
