// What the animated-frame thread asks of an image node: the command that
// moves the node to a frame, and the target through which an animator on
// the node queues it with a refresh of the node's window. The frame
// thread never touches the node: each command counts its window and runs
// on the pre-render thread under the scene graph's lock. A command queued
// just before its node went finds the node's animation gone and does
// nothing: animations are numbered, and a command names the one it came
// from.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/scenegraph/Cy_SGNodeCommands.h"
#include "lumengine/window/Cy_ImageFrameThread.h"

#include <cstdint>

namespace lumrt {

class Cy_SGImageNode;

class LUMRT_API Cy_SGCMD_SetCurrentImageFrameIdx : public Cy_SGNodeCommand {
public:
    // animation: the number of the animation that asks (0: none, the
    // node is known to live).
    Cy_SGCMD_SetCurrentImageFrameIdx(Cy_SceneGraph* graph, Cy_SGImageNode* node, int32_t frame,
                                     int32_t animation = 0);
    ~Cy_SGCMD_SetCurrentImageFrameIdx() override;
    int Execute() override;
    // Sets the node's frame and grows the dirty rectangle by the node;
    // -1 for no graph or node, 0 also when the animation has gone.
    static int ExecuteCommand(Cy_SceneGraph* graph, Cy_SGImageNode* node, int32_t frame, int32_t animation = 0);

private:
    int32_t m_frame;
    int32_t m_animation;
};

// The image node as an animator's target.
class LUMRT_API Cy_SGImageFrameTarget : public Cy_ImageFrameTarget {
public:
    Cy_SGImageFrameTarget(Cy_SGImageNode* node, int32_t animation) : m_node(node), m_animation(animation) {}
    bool CanShow() const override;
    void ShowFrame(int32_t index) override;

private:
    Cy_SGImageNode* m_node;
    int32_t m_animation;
};

// An image node's animation: a number of its own, listed among the live
// ones while it exists, the node as target and the animator, which stops
// (leaves the frame thread under its list lock) before the rest goes.
struct LUMRT_API Cy_SGImageAnimation
{
    explicit Cy_SGImageAnimation(Cy_SGImageNode* node);
    ~Cy_SGImageAnimation();
    Cy_SGImageAnimation(const Cy_SGImageAnimation&) = delete;
    Cy_SGImageAnimation& operator=(const Cy_SGImageAnimation&) = delete;
    // Whether the animation numbered id still belongs to node.
    static bool IsLive(int32_t id, const Cy_SGImageNode* node);

    const int32_t id;
    Cy_SGImageFrameTarget target;
    Cy_ImageAnimator animator;
};

}  // namespace lumrt
