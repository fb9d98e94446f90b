// What a canvas asks of the component it carries: how round its corners
// are (shadows and glows keep to its outline), whether focus that enters
// it as a container stays on the container, whether the tab key stops at
// it, which canvas its scale factors are measured against and what it
// paints opaquely. Cy_Component
// answers it; a canvas finds it through GetCanvasOwner, so the canvas tree
// needs nothing of the component area.
#pragma once

class Cy_Canvas;
struct Cy_Rect;

class Cy_CanvasOwner {
public:
    // The largest corner radius of the component's border.
    virtual int GetCornerRadius() = 0;
    // Whether focus that enters the component's container stays on the
    // container rather than going to a child.
    virtual bool KeepsFocusOnContainer() const = 0;
    // Whether the tab key stops at the component.
    virtual bool StopsTab() const = 0;
    // The canvas of the component this one stands for (most components
    // stand for themselves); null when it has none.
    virtual Cy_Canvas* GetScaleCanvas() = 0;
    // The rectangle (root-window terms) the component's paint surely covers
    // with opaque pixels whatever lay there before; false for none.
    virtual bool GetOpaqueRect(Cy_Rect&) { return false; }

protected:
    ~Cy_CanvasOwner() = default;
};
