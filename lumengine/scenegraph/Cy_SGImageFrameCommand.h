// What the animated-frame thread asks of an image node: the command that
// moves the node to a frame, and the target through which an animator on
// the node queues it with a refresh of the node's window. The frame
// thread never touches the node: each command counts its window and runs
// on the pre-render thread under the scene graph's lock.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/scenegraph/Cy_SGNodeCommands.h"
#include "lumengine/window/Cy_ImageFrameThread.h"

#include <cstdint>

namespace lumrt {

class Cy_SGImageNode;

class LUMRT_API Cy_SGCMD_SetCurrentImageFrameIdx : public Cy_SGNodeCommand {
public:
    Cy_SGCMD_SetCurrentImageFrameIdx(Cy_SceneGraph* graph, Cy_SGImageNode* node, int32_t frame);
    ~Cy_SGCMD_SetCurrentImageFrameIdx() override;
    int Execute() override;
    // Sets the node's frame and grows the dirty rectangle by the node;
    // -1 for no graph or node.
    static int ExecuteCommand(Cy_SceneGraph* graph, Cy_SGImageNode* node, int32_t frame);

private:
    int32_t m_frame;
};

// The image node as an animator's target.
class LUMRT_API Cy_SGImageFrameTarget : public Cy_ImageFrameTarget {
public:
    explicit Cy_SGImageFrameTarget(Cy_SGImageNode* node) : m_node(node) {}
    bool CanShow() const override;
    void ShowFrame(int32_t index) override;

private:
    Cy_SGImageNode* m_node;
};

}  // namespace lumrt
