// The shape every family's node operation shares: refuse a null or
// unaccepted node, take the scene graph's lock where the class does, make
// the change and grow the dirty rectangle by the node only when the change
// reports one. Kept out of the public header: only the families use it.
#pragma once

#include "lumengine/scenegraph/Cy_SGNode.h"
#include "lumengine/scenegraph/Cy_SceneGraph.h"

namespace lumrt {

enum class Cy_SGLock { No, Yes };
// When the dirty rectangle grows: after the change, or both before it and
// after (a change that shrinks what the node covers, such as a shadow).
enum class Cy_SGDirty { After, Both };

// Grows the dirty rectangle; held says the caller holds the graph's lock.
inline void CySGExpendDirty(Cy_SceneGraph* graph, const Cy_Rect& rect, Cy_SGLock held)
{
    if (held == Cy_SGLock::Yes)
        graph->ExpendDirtyRectHeld(rect);
    else
        graph->ExpendDirtyRect(rect);
}

inline void CySGDirtyNode(Cy_SceneGraph* graph, Cy_SGNode* node, Cy_SGLock held = Cy_SGLock::No)
{
    Cy_Rect real;
    node->GetRealBoundRect(real, 1);
    CySGExpendDirty(graph, real, held);
}

// The repaint of a node that drew into a buffer of its own: by rect, in
// the coordinates of the real bound rectangle, or when rect is empty by
// the node.
inline void CySGDirtyGiven(Cy_SceneGraph* graph, Cy_SGNode* node, const Cy_Rect& rect)
{
    if (CySGIsEmpty(rect))
        CySGDirtyNode(graph, node);
    else
        graph->ExpendDirtyRect(rect);
}

// change () answers 1 when something changed; the result is -1 or 0.
template <class Change>
int CySGRunNodeOp(Cy_SceneGraph* graph, Cy_SGNode* node, bool accepted, Cy_SGLock lock, Change change,
                  Cy_SGDirty dirty = Cy_SGDirty::After)
{
    if (!graph || !node || !accepted)
        return -1;
    // lock also says whether the dirtying below runs inside the lock.
    auto run = [&] {
        Cy_Rect before;
        if (dirty == Cy_SGDirty::Both)
            node->GetRealBoundRect(before, 1);
        if (change() > 0) {
            if (dirty == Cy_SGDirty::Both)
                CySGExpendDirty(graph, before, lock);
            CySGDirtyNode(graph, node, lock);
        }
        return 0;
    };
    if (lock == Cy_SGLock::No)
        return run();
    plat::CriticalSectionLock held(graph->GetLock());
    return run();
}

// The kind tests of the families.
inline bool CySGIsExact(const Cy_SGNode* node, _enumNodeType kind)
{
    return node && node->GetKind() == kind;
}
inline bool CySGHasBits(const Cy_SGNode* node, int32_t bits)
{
    return node && (node->GetKind() & bits) != 0;
}

// The Execute of a class over its fields: runs ExecuteCommand, destroys
// the command and answers the result.
#define LUM_SG_EXECUTE(Name, ...)                                                                          \
    Cy_SGCMD_##Name::~Cy_SGCMD_##Name() = default;                                                         \
    int Cy_SGCMD_##Name::Execute()                                                                         \
    {                                                                                                      \
        return Finish(ExecuteCommand(m_graph, m_node, __VA_ARGS__));                                       \
    }
// The same for a class whose record passes with it: the record is handed
// over once, and freed with a command destroyed unexecuted.
#define LUM_SG_EXECUTE_OWNED(Name)                                                                         \
    Cy_SGCMD_##Name::~Cy_SGCMD_##Name()                                                                    \
    {                                                                                                      \
        delete m_record;                                                                                   \
    }                                                                                                      \
    int Cy_SGCMD_##Name::Execute()                                                                         \
    {                                                                                                      \
        auto* record = m_record;                                                                           \
        m_record = nullptr;                                                                                \
        return Finish(ExecuteCommand(m_graph, m_node, record));                                            \
    }

}  // namespace lumrt
