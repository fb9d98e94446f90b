// The chart's canvases: its own container canvas, and inside it one canvas
// for each part, the detail overlay over the series area and the scroll bar
// of the x axis.
#include "lumplot/Chart/Cy_Chart.h"

#include "lumplot/Parts/Cy_ChartDetail.h"
#include "lumplot/Series/Cy_ChartSeries.h"
#include "lumplot/Series/Cy_ChartSeriesSet.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumwidgets/Framework/Cy_ScrollBar.h"

namespace {

// Where a part's canvas starts, until the layout places it.
const Cy_Rect kNewPartRect(0, 0, 17, 17);

}  // namespace

Cy_Canvas* Cy_Chart::CreateComponentCanvas(Cy_Object* object, Cy_Canvas* parentCanvas, Cy_Object* form)
{
    SetBaseFormObject(form);
    Cy_Canvas* container = parentCanvas ? parentCanvas->ContainerCanvas() : nullptr;
    if (CreateCanvas(object, container, nullptr, GetRect(), 0, GetCanvasCreateFlag() | CY_CANVAS_FOCUSACCEPT) != 0)
        return nullptr;
    return canvas.Get();
}

Cy_ObjectPtr Cy_Chart::MakeInnerPart(Cy_ClassObjectBase* kind, const char* name)
{
    Cy_ObjectPtr made(kind ? kind->CreateInstanceObject() : nullptr);
    auto* part = static_cast<Cy_Component*>(made.Get());
    if (!part)
        return made;
    part->SetName(name);
    part->SetStyleUseType(0);
    (void)part->RunOnCreate(this, nullptr, nullptr, 0);
    (void)part->CreateCanvas(part, canvas->ContainerCanvas(), nullptr, kNewPartRect, 0, CY_CANVAS_SUBWINDOW);
    return made;
}

void Cy_Chart::FinishPartCreation()
{
    for (Cy_ObjectPtr* held : {&m_title, &m_legend, &m_xAxis, &m_y2Axis, &m_yAxis, &m_board})
        if (auto* part = static_cast<Cy_Component*>(held->Get()); part && part->IsInit())
            (void)part->RunOnCreated();
    if (!m_seriesSet)
        return;
    for (int i = 0; i < m_seriesSet->GetSeriesCount(); ++i)
        if (Cy_ChartSeries* series = m_seriesSet->GetSeries(i); series && series->IsInit())
            (void)series->RunOnCreated();
}

int32_t Cy_Chart::OnCreateSubCanvas(Cy_Object*, Cy_Object*)
{
    if (!canvas || !canvas->ContainerCanvas())
        return 0;
    Cy_Canvas* inside = canvas->ContainerCanvas();
    for (Cy_ObjectPtr* held : {&m_title, &m_legend, &m_xAxis, &m_y2Axis, &m_yAxis, &m_board})
        if (auto* part = static_cast<Cy_Component*>(held->Get()))
            (void)part->CreateCanvas(part, inside, nullptr, kNewPartRect, 0, 0);
    // Every series draws on a canvas of its own over the board; attaching
    // numbers it and makes its painters.
    if (m_seriesSet) {
        (void)m_seriesSet->SetOwnerChart(this);
        for (int i = 0; i < m_seriesSet->GetSeriesCount(); ++i)
            if (Cy_ChartSeries* series = m_seriesSet->GetSeries(i)) {
                // A series keeps a canvas it already has: a second one
                // would leave the first showing what it last drew.
                if (!series->canvas)
                    (void)series->CreateCanvas(series, inside, nullptr, kNewPartRect, 0, 0);
                (void)series->AttachSeries(i);
            }
    }
    // A format chosen after the chart was created brings parts and series
    // that no creation pass will reach any more: a part draws only once
    // created.
    if (!IsInit())
        FinishPartCreation();

    // A detail overlay of its own for every canvas the chart gets.
    if (Cy_Component* old = static_cast<Cy_Component*>(m_detail.Get())) {
        DelControl(old);
        old->Destroy();
        old->SetParentObject(nullptr);
    }
    m_detail = MakeInnerPart(Cy_ChartDetail::GetClassObject(), "detail");
    if (m_detail)
        AddControl(m_detail.Get());
    if (!m_xAxisScroll) {
        m_xAxisScroll = MakeInnerPart(Cy_ScrollBar::GetClassObject(), "xaxisscroll");
        if (m_xAxisScroll)
            AddControl(m_xAxisScroll.Get());
    }
    // The bar may be newer than the chart's canvas.
    WireScrollBar(true);
    SyncScrollBar();
    return 1;
}

int32_t Cy_Chart::OnDestroySubCanvas(Cy_Object*)
{
    WireScrollBar(false);
    for (Cy_ObjectPtr* held : {&m_board, &m_detail, &m_legend, &m_title, &m_xAxis, &m_yAxis, &m_y2Axis,
                               &m_xAxisScroll}) {
        if (auto* part = static_cast<Cy_Component*>(held->Get())) {
            DelControl(part);
            part->Destroy();
            part->SetParentObject(nullptr);
        }
        *held = nullptr;
    }
    return 0;
}
