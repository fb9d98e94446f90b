// The sign pad's canvases and painting. The pad's own container canvas
// holds one plain drawing canvas over its client area; the drawing canvas
// shows the background, the strokes (or the null text) while nothing is
// signed, and the value image (or the signed text) once it is. A commit
// captures exactly that canvas.
#include "lumwidgets/Display/Cy_Sign.h"

#include "lumwidgets/Common/Cy_WidgetCanvas.h"
#include "lumwidgets/Display/Cy_ShapeDraw.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_ComponentDraw.h"
#include "lumpaint/PlatformLib/Geometry/Cy_PainterPath.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Image/Cy_ImageObject.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Effect.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

namespace {

using namespace cy_shape_draw;

// Plain, disabled (input goes to the pad's own canvas), a child window
// of its container.
constexpr int kDrawingCanvasFlags = 0x2002;

}  // namespace

Cy_Canvas* Cy_Sign::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form)
{
    return CyCreateFocusCanvas(*this, owner, parentCanvas, form, Cy_InnerControlCanvas::Plain);
}

int32_t Cy_Sign::OnCreateSubCanvas(Cy_Object*, Cy_Object*)
{
    Cy_Canvas* container = canvas ? canvas->ContainerCanvas() : nullptr;
    if (!container || m_drawing)
        return 0;
    Cy_ObjectPtrT<Cy_Canvas> drawing(new Cy_Canvas);
    if (!drawing || drawing->Create(nullptr, container, nullptr, Cy_Rect(), 0, kDrawingCanvasFlags) != 0)
        return 0;
    drawing->AttachObject(this);
    m_drawing = drawing;
    return 0;
}

int32_t Cy_Sign::OnDestroySubCanvas(Cy_Object*)
{
    if (m_drawing) {
        m_drawing->AttachObject(nullptr);
        if (Cy_Canvas* parent = m_drawing->GetParent())
            parent->DelChildCanvas(m_drawing.Get());
        m_drawing = nullptr;
    }
    return 0;
}

int32_t Cy_Sign::OnRecalcClient()
{
    if (!m_drawing)
        return 0;
    Cy_Rect client;
    GetClientCoord(client, CY_COORD_CLIENT);
    (void)m_drawing->RedrawCanvas(1);
    (void)m_drawing->SetCanvasRect(client);
    (void)m_drawing->RedrawCanvas(1);
    return 0;
}

int32_t Cy_Sign::_OnDraw(Cy_Canvas* target, Cy_Painter* painter)
{
    if (!target || !painter)
        return 0;
    if (target == m_drawing.Get())
        return DrawSign(painter);
    return Cy_Component::_OnDraw(target, painter);
}

int32_t Cy_Sign::OnDrawClient(Cy_Object*)
{
    return 0;
}

void Cy_Sign::MakePen(Cy_Pen& pen)
{
    cy_shape_draw::MakePen(pen, CyStyleValueOf<Cy_Stroke>(*this, strokepen, "strokepen"),
                           EnumValue(CyStyleValueOf<Cy_Enum>(*this, strokejoin, "strokejoin")),
                           EnumValue(CyStyleValueOf<Cy_Enum>(*this, strokecap, "strokecap")),
                           CyStyleValueOf<Cy_Scalar>(*this, miterjoinlimit, "miterjoinlimit"),
                           ThinStroke::kKeepDefaults);
}

void Cy_Sign::DrawCaption(Cy_Painter& painter, const Cy_Rect& client, const Cy_XString& caption)
{
    if (caption.IsEmpty() || client.Width() < 1 || client.Height() < 1)
        return;
    Cy_Rect area = client;
    (void)GetClientRectPadding(area, CyStyleValueOf<Cy_Padding>(*this, padding, "padding"));
    cy_shape_draw::DrawCaption(*this, painter, area, caption);
}

int32_t Cy_Sign::DrawSign(Cy_Painter* painter)
{
    if (IsInit() || !canvas || !painter)
        return -1;
    Cy_Rect client;
    GetClientCoord(client, CY_COORD_CLIENT);
    if (client.Width() <= 0 || client.Height() <= 0)
        return -1;
    // The drawing canvas lies over the client area: it paints from its own
    // origin.
    const Cy_Rect area(0, 0, client.right - client.left, client.bottom - client.top);
    Cy_BackGround* back = CyStyleValueOf<Cy_BackGround>(*this, background, "background");
    Cy_Gradations* gradient = CyStyleValueOf<Cy_Gradations>(*this, gradation, "gradation");
    Cy_Border* frame = CyStyleValueOf<Cy_Border>(*this, border, "border");
    Cy_BorderType* frameType = CyStyleValueOf<Cy_BorderType>(*this, bordertype, "bordertype");
    (void)DrawBackGround(painter, area, back, gradient, frame, frameType);
    (void)DrawBackGroundImage(painter, area, back, 0);

    const int strokes = m_strokes.Get() ? m_strokes.Get()->GetCount() : 0;
    if (!m_value && m_strokes.Get()) {
        Cy_Pen pen;
        MakePen(pen);
        for (int i = 0; i < strokes; ++i)
            if (const auto* path = dynamic_cast<const Cy_PainterPath*>(m_strokes.GetAt(i)))
                painter->DrawPath(pen, *path, 0);
    } else if (!m_value) {
        DrawCaption(*painter, area, m_nullText);
    } else if (!m_strokes.Get()) {
        if (m_signedData == kShowText)
            DrawCaption(*painter, area, m_signedText);
        else if (void* image = m_value->GetValue())
            painter->DrawImage(area, image, 0, 0, 0);
    }
    return 0;
}
