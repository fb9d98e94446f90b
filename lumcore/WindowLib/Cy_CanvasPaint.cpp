// The canvas's paint hooks. The drawing hooks of the attached component are
// reached from here; the recursion that paints a tree through the painter
// (cached bitmaps, opacity groups, clipping, scroll and scale, effects) is
// not built yet, so the passes draw nothing and answer 0.
#include "lumcore/WindowLib/Cy_Canvas.h"

#include "lumcore/WindowLib/Cy_ContainerCanvas.h"

int32_t Cy_Canvas::OnPaint(Cy_Painter& painter)
{
    OnPreparePaint(painter);
    return OnRealPaint(painter);
}

int32_t Cy_Canvas::OnPreparePaint(Cy_Painter&) { return 0; }
int32_t Cy_Canvas::OnRealPaint(Cy_Painter&) { return 0; }
int32_t Cy_Canvas::OnOwnBitmapPaint(Cy_Painter&, Cy_Canvas*, int, int) { return 0; }
int32_t Cy_Canvas::OnAnimation(Cy_Painter&) { return 0; }

int32_t Cy_Canvas::OnSetNCRegion(Cy_Painter& painter)
{
    return m_attachedObject ? m_attachedObject->_OnSetNCRegion(this, &painter) : 0;
}

int32_t Cy_Canvas::OnSetRegion(Cy_Painter& painter)
{
    return m_attachedObject ? m_attachedObject->_OnSetRegion(this, &painter) : 0;
}

int32_t Cy_Canvas::OnDrawNC(Cy_Painter& painter)
{
    return m_attachedObject ? m_attachedObject->_OnDrawNC(this, &painter) : 0;
}

int32_t Cy_Canvas::OnDrawClient(Cy_Painter& painter)
{
    return m_attachedObject ? m_attachedObject->_OnDraw(this, &painter) : 0;
}

int32_t Cy_Canvas::DrawCanvasToBitmap(Cy_Painter&, const Cy_Rect&, Cy_CanvasOwnBitmap*, int, int, int, int)
{
    return 0;
}

int32_t Cy_Canvas::DrawCanvasToImageObject(Cy_Painter&, const Cy_Rect&, Cy_ImageObject*) { return 0; }

int32_t Cy_ContainerCanvas::OnPaint(Cy_Painter& painter)
{
    OnPreparePaint(painter);
    return OnRealPaint(painter);
}

int32_t Cy_ContainerCanvas::OnPreparePaint(Cy_Painter&) { return 0; }
int32_t Cy_ContainerCanvas::OnRealPaint(Cy_Painter&) { return 0; }
int32_t Cy_ContainerCanvas::OnOwnBitmapPaint(Cy_Painter&, Cy_Canvas*, int, int) { return 0; }
int32_t Cy_ContainerCanvas::OnAnimation(Cy_Painter&) { return 0; }

int32_t Cy_ContainerCanvas::DrawCanvasToBitmap(Cy_Painter&, const Cy_Rect&, Cy_CanvasOwnBitmap*, int, int, int, int)
{
    return 0;
}

int32_t Cy_ContainerCanvas::DrawCanvasToImageObject(Cy_Painter&, const Cy_Rect&, Cy_ImageObject*) { return 0; }
