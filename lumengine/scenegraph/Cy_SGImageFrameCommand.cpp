// The image node's frame command, its animator target and its animation,
// with the list of live animations the command checks.
#include "lumengine/scenegraph/Cy_SGImageFrameCommand.h"

#include "lumengine/platform/Cy_HandleMapT.h"
#include "lumengine/scenegraph/Cy_SGLeafNodes.h"
#include "lumengine/scenegraph/Cy_SceneGraph.h"
#include "lumengine/window/Cy_Window.h"
#include "platform/sync/CriticalSection.h"

#include <atomic>
#include <climits>

namespace lumrt {

namespace {

// Live animations by number. Never destroyed: nodes may go in other
// statics' destructors at exit.
struct LiveAnimations {
    plat::CriticalSection lock;
    Cy_HandleMapT<const Cy_SGImageNode*> nodes;
    std::atomic<int32_t> last{0};
};

LiveAnimations& Live()
{
    static LiveAnimations* live = new LiveAnimations;
    return *live;
}

int32_t NextAnimationId()
{
    // Positive numbers, wrapping past the largest; 0 names none.
    int32_t id = Live().last.fetch_add(1, std::memory_order_relaxed) + 1;
    if (id <= 0) {
        Live().last.store(1, std::memory_order_relaxed);
        id = 1;
    }
    return id;
}

}  // namespace

Cy_SGImageAnimation::Cy_SGImageAnimation(Cy_SGImageNode* node)
    : id(NextAnimationId()), target(node, id)
{
    plat::CriticalSectionLock hold(Live().lock);
    Live().nodes.Insert(id, node);
}

Cy_SGImageAnimation::~Cy_SGImageAnimation()
{
    // Out of the frame thread first, so no pass queues another command.
    animator.Stop();
    animator.Release();
    plat::CriticalSectionLock hold(Live().lock);
    Live().nodes.Remove(id);
}

bool Cy_SGImageAnimation::IsLive(int32_t id, const Cy_SGImageNode* node)
{
    plat::CriticalSectionLock hold(Live().lock);
    const Cy_SGImageNode* const* found = Live().nodes.Lookup(id);
    return found && *found == node;
}

Cy_SGCMD_SetCurrentImageFrameIdx::Cy_SGCMD_SetCurrentImageFrameIdx(Cy_SceneGraph* graph, Cy_SGImageNode* node,
                                                                   int32_t frame, int32_t animation)
    : Cy_SGNodeCommand(graph, node), m_frame(frame), m_animation(animation)
{
}

Cy_SGCMD_SetCurrentImageFrameIdx::~Cy_SGCMD_SetCurrentImageFrameIdx() = default;

int Cy_SGCMD_SetCurrentImageFrameIdx::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGImageNode* node, int32_t frame,
                                                     int32_t animation)
{
    if (!graph || !node)
        return -1;
    plat::CriticalSectionLock lock(graph->GetLock());
    // Nodes are freed under the graph's lock, so an animation found live
    // here keeps its node until the lock goes.
    if (animation != 0 && !Cy_SGImageAnimation::IsLive(animation, node))
        return 0;
    if (node->GetFrameIndex() == frame)
        return 0;
    node->SetFrameIndex(frame);
    Cy_Rect real{};
    node->GetRealBoundRect(real, 1);
    graph->ExpendDirtyRect(real);
    return 0;
}

int Cy_SGCMD_SetCurrentImageFrameIdx::Execute()
{
    return Finish(ExecuteCommand(m_graph, static_cast<Cy_SGImageNode*>(m_node), m_frame, m_animation));
}

bool Cy_SGImageFrameTarget::CanShow() const
{
    Cy_Window* window = m_node ? m_node->GetWindow() : nullptr;
    return window && window->painter;
}

void Cy_SGImageFrameTarget::ShowFrame(int32_t index)
{
    Cy_Window* window = m_node ? m_node->GetWindow() : nullptr;
    if (!window)
        return;
    // Both commands count the window while they wait in the queue.
    Cy_SceneGraph* graph = &window->scene;
    auto* frame = new (std::nothrow) Cy_SGCMD_SetCurrentImageFrameIdx(graph, m_node, index, m_animation);
    if (frame && Cy_SGCommand::RequestToPreRander(frame) != 0)
        delete frame;
    auto* refresh = new (std::nothrow) Cy_SGCMD_RefreshDirtyRect(graph);
    if (refresh && Cy_SGCommand::RequestToPreRander(refresh) != 0)
        delete refresh;
}

}  // namespace lumrt
