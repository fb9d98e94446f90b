// The wrapper node: the place of a hosted ActiveX control or plug-in in
// the scene. It carries the wrapper object, passes visibility, enabling,
// focus and keyboard messages to the hosted object, paints its snapshot,
// and answers the geometry the host places and cuts its real window by.
#pragma once

#include "lumengine/embedding/Cy_WrapperComponent.h"
#include "lumengine/graphics/image/Cy_ImageFrameList.h"
#include "lumengine/scenegraph/Cy_SGNode.h"

#include <mutex>
#include <vector>

namespace lumrt {

class LUMRT_API Cy_SGWrapperNode : public Cy_SGNode {
public:
    Cy_SGWrapperNode();
    ~Cy_SGWrapperNode() override;

    void Destroy() override;
    void DeleteElementHandle() override;
    int IsVisible() override;
    int SetVisible(int32_t flag) override;
    int SetEnable(int32_t flag) override;
    int SetFocus(int32_t flag) override;
    int PreTranslateMessage(void* message) override;
    void PrepareMakeImage() override;
    int MakeRenderRequest(Cy_Painter* painter) override;

    void SetParentVisible(int32_t flag);
    // Parent visible from every ancestor, the hosted object following it; 0.
    int UpdateWrapperVisible();
    void SetRestoreWindowFocus(int32_t flag) { m_restoreWindowFocus = flag; }
    int32_t GetRestoreWindowFocus() const { return m_restoreWindowFocus; }
    int TranslateAcceleratorW(MSG& msg) { return m_wrapper.TranslateAcceleratorW(msg); }
    // Takes the hosted object's snapshot picture (a Cy_RawImage of the
    // component) into the snapshot images, once.
    void InitImageBuffer();

    // The real bound rectangle cut by every control or scrollable
    // ancestor's; 1.
    int GetVisibleBoundRect(Cy_Rect& out);
    // The real bound rectangles of the visible nodes in front of this one
    // that overlap it; 0 without a control ancestor, else 1.
    int GetCoveringRects(std::vector<Cy_Rect>& out);

    Cy_WrapperObject& Wrapper() { return m_wrapper; }
    // The window's paint mark: set when a paint over the node queued its
    // update, cleared by the next paint, so the update's own repaint does
    // not queue another (window thread only).
    int32_t paintPending = 0;
    int32_t IsReleased() const { return m_released; }
    // The snapshot images as the painter takes them: frame 0 is the hosted
    // object's picture; null while there is none.
    const void* SnapshotImage() const { return m_snapshots.Count() ? &m_snapshots : nullptr; }
    std::recursive_mutex& Lock() { return m_lock; }

private:
    void ShowHosted(bool show);

    Cy_WrapperObject m_wrapper;
    int32_t m_parentVisible = 1;
    int32_t m_released = 0;
    int32_t m_restoreWindowFocus = 0;
    // The hosted object's snapshot picture as frame 0 (the frames are the
    // component's; the array is the node's).
    Cy_ImageFrameList m_snapshots;
    std::recursive_mutex m_lock;
};

}  // namespace lumrt
