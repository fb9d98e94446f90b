// What the grid itself answers a screen reader: its bands are its
// children, and it names and describes only itself; the cells are the
// bands' children (Cy_CellBandAccess.cpp).
#include "lumsheet/Core/Cy_Grid.h"

int Cy_Grid::GetAccessibleChildCount()
{
    int count = 0;
    for (const Cy_CellBand* band : {m_pHead, m_pBody, m_pSumm})
        count += band && band->Count() > 0 ? 1 : 0;
    return count;
}

Cy_XString Cy_Grid::GetAccessibleValue(int) { return Cy_XString(); }

Cy_XString Cy_Grid::GetAccessibleName(int child)
{
    return child == 0 ? Cy_ContainerNcComponent::GetAccessibleName(0) : Cy_XString();
}

Cy_XString Cy_Grid::GetAccessibleDescription(int child)
{
    return child == 0 ? Cy_ContainerNcComponent::GetAccessibleDescription(0) : Cy_XString();
}
