// The visible part of an applet component and the applet window's place:
// regions in the root window's client coordinates, cut while walking up
// the containing components and then up the frames around the form.
#include "lumjavahost/Component/Cy_AppletVisibleArea.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "platform/window/WinGdi.h"

#include <algorithm>

namespace {

// Walks up object chains end here even if a chain loops.
constexpr int kMaxDepth = 4096;

Cy_Rect ClientInRoot(Cy_Component& component)
{
    Cy_Rect rect;
    (void)component.GetClientRect(rect, CY_COORD_ROOTWINDOW);
    return rect;
}

HRGN RegionOf(const Cy_Rect& rect)
{
    return CreateRectRgn(rect.left, rect.top, rect.right, rect.bottom);
}

// region op= other; a missing region (no memory) is left as it is.
void Combine(HRGN region, HRGN other, int mode)
{
    if (region && other)
        (void)CombineRgn(region, region, other, mode);
}

void CombineRect(HRGN region, const Cy_Rect& rect, int mode)
{
    if (!region)
        return;
    if (HRGN other = RegionOf(rect)) {
        Combine(region, other, mode);
        (void)DeleteObject(other);
    }
}

Cy_Rect Normalized(const Cy_Rect& rect)
{
    return Cy_Rect(std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
                   std::max(rect.top, rect.bottom));
}

// The frame above a frame, or null at the end of the chain.
Cy_FrameBase* ParentFrameOf(Cy_FrameBase& frame)
{
    Cy_FrameBase* parent = frame.GetOwnerFrame(1);
    return parent == &frame ? nullptr : parent;
}

// What frame keeps of its own client area: the sibling frames of the same
// window that come after it and are visible lie over it.
HRGN FrameRegion(Cy_FrameBase& frame, Cy_FrameBase* parent)
{
    HRGN own = RegionOf(ClientInRoot(frame));
    if (!parent || !own)
        return own;
    const int count = parent->GetFrameAllCount();
    bool after = false;
    for (int i = 0; i < count && i < kMaxDepth; ++i) {
        Cy_FrameBase* sibling = parent->GetFrame(i);
        if (sibling == &frame) {
            after = true;
            continue;
        }
        if (!after || !sibling || !sibling->canvas || sibling->GetWindow() != frame.GetWindow() ||
            !sibling->IsVisible())
            continue;
        Cy_Rect over;
        (void)sibling->canvas->GetCanvasRect(over, CY_COORD_ROOTWINDOW);
        CombineRect(own, over, RGN_DIFF);
    }
    return own;
}

// visible &= every frame's part from the form's frame up to the last frame
// of its window.
void CutByFrames(HRGN visible, Cy_FrameBase* frame)
{
    for (int depth = 0; frame && depth < kMaxDepth; ++depth) {
        Cy_FrameBase* parent = ParentFrameOf(*frame);
        HRGN own = FrameRegion(*frame, parent);
        Combine(visible, own, RGN_AND);
        if (own)
            (void)DeleteObject(own);
        if (parent && parent->GetWindow() != frame->GetWindow())
            break;
        frame = parent;
    }
}

}  // namespace

Cy_FrameBase* CyAppletOwnerFrameOf(Cy_Component* component)
{
    auto* form = dynamic_cast<Cy_FormBase*>(component);
    return form ? form->GetOwnerFrame(1) : nullptr;
}

int CyAppletGetVisibleArea(Cy_Component& component, Cy_AppletVisibleArea& area, HRGN region)
{
    const Cy_Rect client = ClientInRoot(component);
    HRGN visible = RegionOf(client);
    Cy_Component* top = &component;
    int depth = 0;
    for (Cy_Component* at = component.GetParentComponent(); at && depth < kMaxDepth;
         at = at->GetParentComponent(), ++depth) {
        CombineRect(visible, ClientInRoot(*at), RGN_AND);
        top = at;
    }
    CutByFrames(visible, CyAppletOwnerFrameOf(top));
    Combine(region, visible, RGN_AND);

    RECT box{};
    if (visible) {
        (void)GetRgnBox(visible, &box);
        (void)DeleteObject(visible);
    }
    const Cy_Rect bounds = Normalized(Cy_Rect(box.left, box.top, box.right, box.bottom));
    const Cy_Point corner = component.Window2Component(Cy_Point(bounds.left, bounds.top));
    area.visibleBox = Cy_Rect(corner.x, corner.y, int32_t(corner.x + bounds.Width()),
                              int32_t(corner.y + bounds.Height()));

    Cy_Component* parent = component.GetParentComponent();
    Cy_Canvas* parentCanvas = parent ? parent->canvas.Get() : nullptr;
    area.hScroll = parentCanvas ? parentCanvas->GetHScrollPos() : 0;
    area.vScroll = parentCanvas ? parentCanvas->GetVScrollPos() : 0;

    // From the canvas's place in its parent when the parent is scrolled,
    // else where the canvas lies in the root window.
    Cy_Rect inParent, inRoot, parentClient;
    if (Cy_Canvas* canvas = component.canvas.Get()) {
        (void)canvas->GetClientRect(inParent, CY_COORD_PARENT);
        (void)canvas->GetClientRect(inRoot, CY_COORD_ROOTWINDOW);
    }
    if (parent)
        parentClient = ClientInRoot(*parent);
    area.target = inRoot;
    if (area.hScroll >= 1) {
        area.target.left = inParent.left + parentClient.left - area.hScroll;
        area.target.right = inParent.right + parentClient.left - area.hScroll;
    }
    if (area.vScroll >= 1) {
        area.target.top = inParent.top + parentClient.top - area.vScroll;
        area.target.bottom = inParent.bottom + parentClient.top - area.vScroll;
    }
    return 0;
}
