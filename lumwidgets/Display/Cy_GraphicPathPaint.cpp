// Painting the graphic path: its background, each figure of its path
// filled and then stroked (closed when its path closed it), and its text.
// The text area is the client area less the padding taken twice. The
// border is the component's own non-client drawing.
#include "lumwidgets/Display/Cy_GraphicPath.h"

#include "lumwidgets/Display/Cy_ShapeDraw.h"

#include "lumcore/PlatformLib/Component/Cy_ComponentDraw.h"
#include "lumpaint/PlatformLib/Geometry/Cy_PainterPath.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_GraphicPathData.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_HatchPattern.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Effect.h"
#include "lumcore/PlatformLib/Style/Cy_FillBrush.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_PathData.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

using namespace cy_shape_draw;

void Cy_GraphicPath::GetPen(Cy_Pen& pen)
{
    MakePen(pen, strokePen.Get(), strokeJoin, strokeCap, miterJoinLimit.Get(), ThinStroke::kKeepDefaults);
}

void Cy_GraphicPath::GetBrush(const Cy_Rect& rect, Cy_HatchPattern& pattern, Cy_Brush& brush)
{
    (void)MakeBrush(brush, Given(fillBrush.Get()), fillHatch.Get(), fillGradation.Get(), rect, pattern);
}

int32_t Cy_GraphicPath::OnDrawClient(Cy_Object* object)
{
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    if (IsInit() || !painter)
        return -1;
    (void)RequestRefStyleChildCtrl();
    Cy_Rect client, padded;
    (void)DrawClientBackground(*this, *painter, client, padded);

    const Cy_GraphicPathData* path = data ? data->GetPathObject() : nullptr;
    if (path && path->Count() > 0) {
        Cy_Pen pen;
        Cy_Brush brush;
        Cy_HatchPattern pattern;
        // Without a fill brush the figures are only stroked.
        brush.SetStyle(CY_BS_NULL);
        GetPen(pen);
        GetBrush(client, pattern, brush);
        const Cy_ObjectArray figures = GetPainterPath(path);
        const int count = figures.Get() ? figures.Get()->GetCount() : 0;
        for (int i = 0; i < count; ++i) {
            const auto* figure = dynamic_cast<const Cy_PainterPath*>(figures.GetAt(i));
            if (!figure)
                continue;
            painter->FillPath(brush, *figure);
            painter->DrawPath(pen, *figure, figure->GetKind() == Cy_PainterPath::kClosed ? 1 : 0);
        }
    }

    Cy_XString caption;
    if (!CaptionOf(*this, caption))
        return 0;
    // The padding counts twice for the text.
    Cy_Rect textArea = padded;
    (void)GetClientRectPadding(textArea, CyStyleValueOf<Cy_Padding>(*this, padding, "padding"));
    DrawCaption(*this, *painter, textArea, caption);
    return 0;
}
