// What a component's position values ask of the component they place. A
// component keeps two of them in step: Cy_Position (pixel edges) and
// Cy_Position2 (edges, sizes and percentages of its form's client area);
// when a script changes one, the value has the component rebuild the other
// and move. Cy_Component implements this; the values hold their owner as it,
// so the style values need nothing of the component area.
#pragma once

#include <cstdint>

class Cy_Position;
struct Cy_Rect;

class Cy_PositionOwner {
public:
    // The client rectangle of the owner's form; 0 without one.
    virtual int GetPositionClientRect(Cy_Rect& rect) = 0;
    // The owner's pixel position value; null before it has one.
    virtual Cy_Position* GetOwnedPosition() const = 0;
    // Rebuilds the edges from the pixels, or the pixels from the edges; -1
    // when that cannot be done.
    virtual int32_t RebuildEdgesFromPixels() = 0;
    virtual int32_t RebuildPixelsFromEdges() = 0;
    // Moves the owner to a pixel rectangle.
    virtual int32_t MoveToPosition(const Cy_Rect& rect) = 0;

protected:
    ~Cy_PositionOwner() = default;
};
