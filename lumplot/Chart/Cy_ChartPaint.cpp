// What the chart draws itself: its background, its text and its focus
// rectangle. Every part draws itself on its own canvas inside the chart's.
#include "lumplot/Chart/Cy_Chart.h"

#include "lumcore/PlatformLib/Style/Cy_Enum.h"

#include "lumplot/Paint/Cy_ChartDebug.h"
#include "lumplot/Paint/Cy_ChartToolkit.h"

#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

// Resolves the chart's style values and paints from back to front: background, background image,
// text, focus rectangle, then the debug drawing, so a later step covers an earlier one. Style
// values come through CyStyleValueOf, and the getters further down resolve theirs in the same way
// for other callers, with 0 in place of an enum value that does not resolve. The dataset notices
// at the end agree to each change they are asked about, and answer a moved row or a changed value
// with Redraw.
int32_t Cy_Chart::OnDrawClient(Cy_Object* object)
{
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    // A draw that arrives before the Created status, or with an object that is no painter, is
    // answered with -1 before anything is resolved or painted.
    if (!painter || !HasStatus(Created))
        return -1;
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    if (client.Width() <= 0 || client.Height() <= 0)
        return -1;
    Cy_Padding* padded = CyStyleValueOf<Cy_Padding>(*this, chartPadding, "padding");
    Cy_BackGround* back = CyStyleValueOf<Cy_BackGround>(*this, background, "background");
    Cy_Gradations* gradient = CyStyleValueOf<Cy_Gradations>(*this, gradation, "gradation");
    Cy_Font* textFont = CyStyleValueOf<Cy_Font>(*this, font, "font");
    Cy_Color* textColor = CyStyleValueOf<Cy_Color>(*this, color, "color");
    Cy_Align* textAlign = CyStyleValueOf<Cy_Align>(*this, align, "align");

    // Padding narrows this copy and leaves client alone: the background fills the whole client
    // area while the text stays inside the padding.
    Cy_Rect inner = client;
    (void)GetClientRectPadding(inner, padded);
    (void)DrawBackGround(painter, client, back, gradient);
    (void)DrawBackGroundImage(painter, client, back, 0);
    // The colour is dereferenced in the call, so it must be tested first; an empty text skips the
    // drawing altogether.
    if (!text.IsEmpty() && textFont && textColor)
        (void)cy_chart_draw_text(painter, &textColor->GetColorref(), textFont, textAlign, inner, text);
    // The rectangle is drawn one unit inside each edge: a client of 0, 0, 100, 50 gets its focus
    // frame at 1, 1, 99, 49.
    if (focusStatus == CY_STATUS_FOCUSED)
        (void)DrawFocusRect(painter, Cy_Rect(client.left + 1, client.top + 1, client.right - 1, client.bottom - 1), 1,
                            1);
    // The debug drawing learns which parts exist, not the parts themselves, so it cannot change
    // them through this record.
    const ChartDebugParts parts{GetTitle() != nullptr, GetLegend() != nullptr, GetXAxis() != nullptr,
                                GetYAxis() != nullptr, GetY2Axis() != nullptr};
    (void)cy_chart_debug_chart(cy_chart_debug_flag(*this), painter, client, m_layoutRecord, parts);
    return 0;
}

Cy_Object* Cy_Chart::GetChartColor()
{
    return CyStyleValueOf<Cy_Color>(*this, color, "color");
}

Cy_Object* Cy_Chart::GetChartFont()
{
    return CyStyleValueOf<Cy_Font>(*this, font, "font");
}

int32_t Cy_Chart::GetSeriesExtendAxis()
{
    const Cy_Enum* value = CyStyleValueOf<Cy_Enum>(*this, seriesextendaxis, "seriesextendaxis");
    return value ? value->GetCurValue() : 0;
}

int32_t Cy_Chart::GetLineExtendOrigin()
{
    const Cy_Enum* value = CyStyleValueOf<Cy_Enum>(*this, lineextendorigin, "lineextendorigin");
    return value ? value->GetCurValue() : 0;
}

Cy_Object* Cy_Chart::GetBarSpacing()
{
    return CyStyleValueOf<Cy_Scalar>(*this, barspacing, "barspacing");
}

Cy_Object* Cy_Chart::GetBarItemSpacing()
{
    return CyStyleValueOf<Cy_Scalar>(*this, baritemspacing, "baritemspacing");
}

int32_t Cy_Chart::GetBarGradationType()
{
    const Cy_Enum* value = CyStyleValueOf<Cy_Enum>(*this, bargradationtype, "bargradationtype");
    return value ? value->GetCurValue() : 0;
}

int32_t Cy_Chart::OnDrawNC(Cy_Object* painter)
{
    (void)Cy_ContainerComponent::OnDrawNC(painter);
    return 0;
}

// --- the bound dataset's notices -------------------------------------------------------------

int32_t Cy_Chart::CanColumnChange(const Cy_Object*, Cy_Object*)
{
    return 1;
}

int32_t Cy_Chart::CanRowPosChange(const Cy_Object*, Cy_Object*)
{
    return 1;
}


int32_t Cy_Chart::OnRowPosChanged(const Cy_Object*, Cy_Object*)
{
    Redraw(4);
    return 0;
}

int32_t Cy_Chart::OnValueChanged(const Cy_Object*, Cy_Object*)
{
    Redraw(4);
    return 0;
}
