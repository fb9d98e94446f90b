// The node commands of the tree (add, insert, unlink, delete), of z order
// and of geometry (area, position, size). Each holds the scene graph of
// its receiver window, the node (the parent, for tree and z-order edits;
// null there means the root) and its arguments, and runs under the scene
// graph's lock: a null node or wrong kind answers -1, anything else 0,
// and the dirty rectangle grows by the node's real bound rectangle (update
// on) only when something changed. A geometry command still its
// poster's (not yet handed to the pre-render thread) may Renew its values
// when a later one of its class for its node would supersede it.
#pragma once

#include "lumengine/scenegraph/Cy_SGCommand.h"

namespace lumrt {

// What the node commands share: the graph, its window as receiver.
class LUMRT_API Cy_SGNodeCommand : public Cy_SGCommand {
public:
    ~Cy_SGNodeCommand() override;

protected:
    Cy_SGNodeCommand(Cy_SceneGraph* graph, Cy_SGNode* node);
    // Runs the result of the class's operation and destroys the command.
    int Finish(int result);

    Cy_SceneGraph* m_graph;
};

// Tree edits: node is the parent, child the node moved.
class LUMRT_API Cy_SGCMD_AddNode : public Cy_SGNodeCommand {
public:
    Cy_SGCMD_AddNode(Cy_SceneGraph* graph, Cy_SGNode* parent, Cy_SGNode* child);
    ~Cy_SGCMD_AddNode() override;
    int Execute() override;
    static int ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* parent, Cy_SGNode* child);
    Cy_SGNode* GetChild() const { return m_child; }

private:
    Cy_SGNode* m_child;
};

class LUMRT_API Cy_SGCMD_InsertNode : public Cy_SGNodeCommand {
public:
    Cy_SGCMD_InsertNode(Cy_SceneGraph* graph, Cy_SGNode* parent, Cy_SGNode* child, Cy_SGNode* before);
    ~Cy_SGCMD_InsertNode() override;
    int Execute() override;
    static int ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* parent, Cy_SGNode* child, Cy_SGNode* before);

private:
    Cy_SGNode* m_child;
    Cy_SGNode* m_before;
};

class LUMRT_API Cy_SGCMD_UnlinkNode : public Cy_SGNodeCommand {
public:
    Cy_SGCMD_UnlinkNode(Cy_SceneGraph* graph, Cy_SGNode* parent, Cy_SGNode* child);
    ~Cy_SGCMD_UnlinkNode() override;
    int Execute() override;
    static int ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* parent, Cy_SGNode* child);

private:
    Cy_SGNode* m_child;
};

class LUMRT_API Cy_SGCMD_DelNode : public Cy_SGNodeCommand {
public:
    Cy_SGCMD_DelNode(Cy_SceneGraph* graph, Cy_SGNode* parent, Cy_SGNode* child);
    ~Cy_SGCMD_DelNode() override;
    int Execute() override;
    static int ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* parent, Cy_SGNode* child);

private:
    Cy_SGNode* m_child;
};

// Z order: the parent's move of the same name on child (and reference).
enum class Cy_SGZMove : int32_t {
    BringToFront,
    BringToPrev,
    SendToBack,
    SendToNext,
    MoveToPrev,
    MoveToNext,
    SetZIndex,
};

LUMRT_API int CySGExecuteZOrder(Cy_SceneGraph* graph, Cy_SGNode* parent, Cy_SGZMove move, Cy_SGNode* child,
                                Cy_SGNode* reference, int32_t z);

class LUMRT_API Cy_SGZOrderCommand : public Cy_SGNodeCommand {
public:
    ~Cy_SGZOrderCommand() override;
    int Execute() override;

protected:
    Cy_SGZOrderCommand(Cy_SceneGraph* graph, Cy_SGNode* parent, Cy_SGZMove move, Cy_SGNode* child,
                       Cy_SGNode* reference, int32_t z);

private:
    Cy_SGZMove m_move;
    Cy_SGNode* m_child;
    Cy_SGNode* m_reference;
    int32_t m_z;
};

#define LUM_SG_ZCOMMAND_ONE(Name)                                                                          \
    class LUMRT_API Cy_SGCMD_##Name : public Cy_SGZOrderCommand {                                          \
    public:                                                                                                \
        Cy_SGCMD_##Name(Cy_SceneGraph* graph, Cy_SGNode* parent, Cy_SGNode* child)                         \
            : Cy_SGZOrderCommand(graph, parent, Cy_SGZMove::Name, child, nullptr, 0)                       \
        {                                                                                                  \
        }                                                                                                  \
        ~Cy_SGCMD_##Name() override;                                                                       \
        static int ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* parent, Cy_SGNode* child)               \
        {                                                                                                  \
            return CySGExecuteZOrder(graph, parent, Cy_SGZMove::Name, child, nullptr, 0);                  \
        }                                                                                                  \
    };
#define LUM_SG_ZCOMMAND_REF(Name)                                                                          \
    class LUMRT_API Cy_SGCMD_##Name : public Cy_SGZOrderCommand {                                          \
    public:                                                                                                \
        Cy_SGCMD_##Name(Cy_SceneGraph* graph, Cy_SGNode* parent, Cy_SGNode* child, Cy_SGNode* reference)   \
            : Cy_SGZOrderCommand(graph, parent, Cy_SGZMove::Name, child, reference, 0)                     \
        {                                                                                                  \
        }                                                                                                  \
        ~Cy_SGCMD_##Name() override;                                                                       \
        static int ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* parent, Cy_SGNode* child,               \
                                  Cy_SGNode* reference)                                                    \
        {                                                                                                  \
            return CySGExecuteZOrder(graph, parent, Cy_SGZMove::Name, child, reference, 0);                \
        }                                                                                                  \
    };

LUM_SG_ZCOMMAND_ONE(BringToFront)
LUM_SG_ZCOMMAND_ONE(BringToPrev)
LUM_SG_ZCOMMAND_ONE(SendToBack)
LUM_SG_ZCOMMAND_ONE(SendToNext)
LUM_SG_ZCOMMAND_REF(MoveToPrev)
LUM_SG_ZCOMMAND_REF(MoveToNext)
#undef LUM_SG_ZCOMMAND_ONE
#undef LUM_SG_ZCOMMAND_REF

class LUMRT_API Cy_SGCMD_SetZIndex : public Cy_SGZOrderCommand {
public:
    Cy_SGCMD_SetZIndex(Cy_SceneGraph* graph, Cy_SGNode* parent, Cy_SGNode* child, int32_t z)
        : Cy_SGZOrderCommand(graph, parent, Cy_SGZMove::SetZIndex, child, nullptr, z)
    {
    }
    ~Cy_SGCMD_SetZIndex() override;
    static int ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* parent, Cy_SGNode* child, int32_t z)
    {
        return CySGExecuteZOrder(graph, parent, Cy_SGZMove::SetZIndex, child, nullptr, z);
    }
};

// Geometry: node is the node itself, of any kind.
class LUMRT_API Cy_SGCMD_SetArea : public Cy_SGNodeCommand {
public:
    Cy_SGCMD_SetArea(Cy_SceneGraph* graph, Cy_SGNode* node, const Cy_Rect& rect);
    ~Cy_SGCMD_SetArea() override;
    int Execute() override;
    static int ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, const Cy_Rect& rect);
    // Takes later values in place of its own (while still its poster's).
    void Renew(const Cy_Rect& rect)
    {
        m_rect = rect;
    }

private:
    Cy_Rect m_rect;
};

class LUMRT_API Cy_SGCMD_SetPosition : public Cy_SGNodeCommand {
public:
    Cy_SGCMD_SetPosition(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t x, int32_t y);
    ~Cy_SGCMD_SetPosition() override;
    int Execute() override;
    static int ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t x, int32_t y);
    // Takes later values in place of its own (while still its poster's).
    void Renew(int32_t x, int32_t y)
    {
        m_x = x;
        m_y = y;
    }

private:
    int32_t m_x;
    int32_t m_y;
};

class LUMRT_API Cy_SGCMD_SetSize : public Cy_SGNodeCommand {
public:
    Cy_SGCMD_SetSize(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t width, int32_t height);
    ~Cy_SGCMD_SetSize() override;
    int Execute() override;
    static int ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t width, int32_t height);
    // Takes later values in place of its own (while still its poster's).
    void Renew(int32_t width, int32_t height)
    {
        m_width = width;
        m_height = height;
    }

private:
    int32_t m_width;
    int32_t m_height;
};

}  // namespace lumrt
