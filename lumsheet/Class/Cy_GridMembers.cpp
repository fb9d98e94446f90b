// The script surface of the grid: its property and method rows, merged
// with those of its bases.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumwidgets/Framework/Cy_WidgetRows.h"

using Cy_GridMapBases = CyMapBases<Cy_ContainerNcComponent, Cy_Component>;
CY_IMPLEMENT_MEMBER_MAPS(Cy_Grid, Cy_GridMapBases, {}, {})
