// The scale of a chart axis: its bounds from the chart's data and its
// ruler properties, its value labels, the width they take, and the ticks
// of its categories.
#include "lumplot/Module/Cy_ChartOwner.h"
#include "lumplot/Paint/Cy_ChartToolkit.h"
#include "lumplot/Parts/Cy_ChartAxis.h"
#include "lumplot/Scale/AxisRuler.h"
#include "lumplot/Scale/AxisScale.h"
#include "lumplot/Series/Cy_ChartSeriesSet.h"

#include "lumwidgets/TextEdit/Cy_MENumLogic.h"

#include <algorithm>
#include <cstdio>
#include <strings.h>

int Cy_ChartAxis::ComputeAxisScale(AxisScale* scale, const AxisStyleSet* styles)
{
    if (!scale || !styles || !m_chart)
        return 0;
    AxisScale out;
    if (Cy_ChartSeriesSet* set = m_chart->GetSeriesSet()) {
        out.dataMax = set->GetDataMax();
        out.dataMin = set->GetDataMin();
        out.viewMax = set->GetViewDataMax();
        out.viewMin = set->GetViewDataMin();
    }
    // A bound not set reads 0 from here on.
    if (!HasExplicitMin())
        m_ruler[kRulerMin] = 0;
    if (!HasExplicitMax())
        m_ruler[kRulerMax] = 0;
    out.explicitMin = m_ruler[kRulerMin];
    out.explicitMax = m_ruler[kRulerMax];
    out.majorUnit = m_ruler[kRulerMajorUnit] > 0 ? m_ruler[kRulerMajorUnit] : -1;
    out.minorUnit = m_ruler[kRulerMinorUnit] > 0 ? m_ruler[kRulerMinorUnit] : -1;
    out.mark = m_markData;
    out.origin = m_originData;
    // The x axis is a category axis: no values to scale.
    if (m_kind != kX)
        ScaleBounds(out, HasExplicitMin(), HasExplicitMax(), m_chart->GetAutoMinMax() == 1);
    *scale = out;
    return 1;
}

Cy_XString Cy_ChartAxis::FormatAxisLabel(double value, const LabelDigits& digits) const
{
    const char* mask = m_labelMask.IsEmpty() ? "" : m_labelMask.GetString();
    if (!*mask || strcasecmp(mask, "undefined") == 0 || strcasecmp(mask, "null") == 0)
        return FormatValueLabel(value, digits);
    // The mask logic reads the value as the number a user would type.
    char printed[400];
    const int length = std::snprintf(printed, sizeof printed, "%50.12f", value);
    if (length <= 0 || size_t(length) >= sizeof printed)
        return FormatValueLabel(value, digits);
    Cy_MENumLogic logic;
    logic.SetPropW(Cy_XString("mask"), Cy_Variant(m_labelMask));
    logic.SetValue(Cy_XString(printed), 0);
    return logic.GetText();
}

int32_t Cy_ChartAxis::MeasureValueLabelWidth(const AxisScale& scale, const Cy_Font* font,
                                             const Cy_BoxValue* padding) const
{
    const LabelDigits digits = CountLabelDigits(scale);
    int32_t widest = 0;
    for (double value : MeasuredLabelValues(scale, m_ruler[kRulerMajorUnit])) {
        Cy_Rect measured;
        if (cy_chart_measure_text(padding, font, FormatAxisLabel(value, digits), 1, measured))
            widest = int32_t(std::clamp<int64_t>(std::max<int64_t>(widest, measured.Width()), 0, INT32_MAX));
    }
    return widest;
}

std::vector<CategoryTick> Cy_ChartAxis::GetCategoryTicks(int32_t clientWidth)
{
    if (!m_chart)
        return {};
    // An automatic unit reads 1 once the ruler has been laid out.
    if (m_ruler[kRulerMajorUnit] == -1) {
        m_ruler[kRulerMajorUnit] = 1;
        m_rawRuler[kRulerMajorUnit] = Cy_Variant(1.0);
    }
    if (!(m_ruler[kRulerMajorUnit] > 0))
        return {};
    int32_t first = 0;
    int32_t last = -1;
    m_chart->GetCategoryRange(first, last);
    const int32_t width = std::max(0, clientWidth - 2 * kAxisOverhang);
    const int32_t shift =
        CategoryShift(first, last, width, m_chart->GetSeriesExtendAxis(), m_chart->GetLineExtendOrigin());
    return CategoryTicks(first, last, width, m_rulerBaseType, shift);
}
