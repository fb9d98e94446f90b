// The ChartFX component's class object and construction (placeholder
// bodies until the component lands).
#include "lumplotole/Chart/Cy_ChartFX.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_ChartFX, Cy_AxComponent, 0, 1)

Cy_ObjectArray Cy_ChartFX::m_arDownload;

Cy_ChartFX::Cy_ChartFX() = default;
Cy_ChartFX::~Cy_ChartFX() = default;

const Cy_ObjectMapPtr& Cy_ChartFX::GetPropertyMapList()
{
    return Cy_AxComponent::GetPropertyMapList();
}

const Cy_ObjectMapPtr& Cy_ChartFX::GetMethodMapList()
{
    return Cy_AxComponent::GetMethodMapList();
}

const Cy_ObjectMapPtr& Cy_ChartFX::GetChartPropertyMap()
{
    return Cy_AxComponent::GetPropertyMapList();
}

const Cy_ObjectMapPtr& Cy_ChartFX::GetChartMethodMap()
{
    return Cy_AxComponent::GetMethodMapList();
}
