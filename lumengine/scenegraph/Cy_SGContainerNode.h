// The container nodes: the child list in painting order (index 0 drawn
// first, backmost) with its z-order moves, and the plain and scrollable
// containers built on it.
#pragma once

#include "lumengine/scenegraph/Cy_SGNode.h"

namespace lumrt {

// The growable array of child pointers (capacity, count, items); blocks
// of the shared heap.
struct Cy_SGNodeArray
{
    int32_t capacity = 0;
    int32_t count = 0;
    Cy_SGNode** items = nullptr;

    // False when no memory is left (nothing changes then).
    bool Insert(int32_t index, Cy_SGNode* node);
    void RemoveAt(int32_t index);
    int32_t IndexOf(const Cy_SGNode* node) const;
    // Takes the item out of from and puts it back at to; false when either
    // is out of range.
    bool Move(int32_t from, int32_t to);
    void Free();
};

class LUMRT_API Cy_SGContainerBaseNode : public Cy_SGNode {
public:
    ~Cy_SGContainerBaseNode() override;

    void Destroy() override;
    void UnLinked() override;
    void Linked() override;
    void DeleteElementHandle() override;
    void DisposeRefElement() override;
    Cy_SGNode* FindFromKeyElement(const Cy_SGElement* element) override;
    Cy_SGNode* HitTestChild(const Cy_Point& point, int n) override;

    int AddChildNode(Cy_SGNode* child) override;
    int InsertChildNode(Cy_SGNode* child, Cy_SGNode* before) override;
    int UnlinkChildNode(Cy_SGNode* child) override;
    int DelChildNode(Cy_SGNode* child) override;
    int BringToFront(Cy_SGNode* child) override;
    int BringToPrev(Cy_SGNode* child) override;
    int SendToBack(Cy_SGNode* child) override;
    int SendToNext(Cy_SGNode* child) override;
    int MoveToPrev(Cy_SGNode* child, Cy_SGNode* reference) override;
    int MoveToNext(Cy_SGNode* child, Cy_SGNode* reference) override;
    int SetChildZIndex(Cy_SGNode* child, int32_t z) override;
    Cy_SGNodeArray* GetChildren() override { return &m_children; }
    int SetScale(int32_t percent) override;
    void PrepareMakeImage() override;
    // The child's accessible object, and a child's id (index + 1) among
    // those exposed (accessibility/Cy_SGNodeAccessibility.cpp).
    Cy_Accessible* GetAccessibleChild(int32_t index) override;
    int32_t FindAccessibleChild(Cy_SGNode* node) override;

    // Item i, or null out of range.
    virtual Cy_SGNode* GetChild(int32_t index);
    // Paints the children back to front, skipping culled ones and, outside
    // design mode, invisible ones (Cy_SGNodePaint.cpp).
    void PaintChildren(Cy_Painter* painter);
    int32_t GetChildCount() const { return m_children.count; }

protected:
    explicit Cy_SGContainerBaseNode(_enumNodeType kind) : Cy_SGNode(kind) {}
    // The container's part of Destroy, before its own handle goes.
    void DestroyChildren();
    // The move of z order: the child takes the z index of the sibling at
    // the target first. 0 when an index is out of range, else 1.
    int MoveChild(int32_t from, int32_t to);

    Cy_SGNodeArray m_children;
};

class LUMRT_API Cy_SGContainerNode : public Cy_SGContainerBaseNode {
public:
    explicit Cy_SGContainerNode(_enumNodeType kind = NODE_CONTAINER) : Cy_SGContainerBaseNode(kind) {}
    ~Cy_SGContainerNode() override;
    void GetUpdateBoundRect(Cy_Rect& rect, int update) override;
    int ConvFromChildBoundRect(Cy_Rect& rect) override;
    int MakeRenderRequest(Cy_Painter* painter) override;

protected:
    int32_t m_maxWidth = 0;
    int32_t m_maxHeight = 0;
    int32_t m_scrollX = 0;
    int32_t m_scrollY = 0;
};

class LUMRT_API Cy_SGScrollableContainerNode : public Cy_SGContainerNode {
public:
    explicit Cy_SGScrollableContainerNode(_enumNodeType kind = NODE_SCROLLABLE_CONTAINER)
        : Cy_SGContainerNode(kind)
    {
    }
    ~Cy_SGScrollableContainerNode() override;
    void GetScrollOffset(Cy_Point& point) override;
    int SetScrollOffset(int32_t x, int32_t y) override;
    int SetScrollableMaxSize(int32_t width, int32_t height) override;
};

}  // namespace lumrt
