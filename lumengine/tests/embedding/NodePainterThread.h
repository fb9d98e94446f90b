// A thread that keeps painting one wrapper node, as the pre-render thread
// does, for the tests that check what other threads do to the node while
// it paints. It starts painting before the constructor returns, and Stop
// (or the destructor) lets it finish two more whole passes first, so that
// what the test did last has met a paint.
#pragma once

#include "lumengine/scenegraph/Cy_SGWrapperNode.h"

#include <atomic>
#include <thread>

namespace lumrt {

class NodePainterThread {
public:
    explicit NodePainterThread(Cy_SGWrapperNode* node)
        : m_thread([this, node] {
              while (!m_stop.load()) {
                  node->MakeRenderRequest(nullptr);
                  m_passes.fetch_add(1);
              }
          })
    {
        while (m_passes.load() == 0)
            std::this_thread::yield();
    }
    ~NodePainterThread() { Stop(); }

    void Stop()
    {
        if (!m_thread.joinable())
            return;
        const int seen = m_passes.load();
        while (m_passes.load() < seen + 2)
            std::this_thread::yield();
        m_stop.store(true);
        m_thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_passes{0};
    std::thread m_thread;
};

}  // namespace lumrt
