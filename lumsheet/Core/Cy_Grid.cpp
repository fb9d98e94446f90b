// Cy_Grid's class, construction and destruction: what the grid owns, how
// it starts, and the order in which it lets go.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumsheet/Keywords/Cy_GridKeywords.h"

#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_Bind.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"

#include "lumdata/Cy_ExprDataset.h"

#include "lumbase/value/Cy_VariantArray.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Grid, Cy_ContainerNcComponent, 0, 1)

namespace {

// The read-only word of a writable grid (132 while `readonly` is set).
constexpr int16_t kWritable = 131;

Cy_Enum* NewKeyword(Cy_VisualObject* owner, const Cy_StyleEnumInfo& table, const char* start)
{
    Cy_Enum* value = new Cy_Enum(owner, &table);
    if (value)
        (void)value->SetEnum(Cy_XString(start));
    return value;
}

}  // namespace

Cy_Grid::Cy_Grid()
{
    readonlyStatus = previousReadonlyStatus = kWritable;
    dragScrollType = 4;
    scrollType = NewKeyword(this, g_Enum_ScrollType, "autoboth");

    m_pBind = new Cy_Bind;
    if (m_pBind)
        m_pBind->Init(1);

    m_pColSizeList = new Cy_CellSizeList;
    m_pRowSizeList = new Cy_CellSizeList;
    if (m_pColSizeList)
        m_pColSizeList->Init(this, 0, Cy_CellSizeList::kCols, Cy_XString(__Columns), Cy_XString(__Column));
    if (m_pRowSizeList)
        m_pRowSizeList->Init(this, 0, Cy_CellSizeList::kRows, Cy_XString(__Rows), Cy_XString(__Row));
    m_pCols = m_pColSizeList.Get();
    m_pRows = m_pRowSizeList.Get();

    m_pHeadBand = new Cy_CellBand;
    m_pBodyBand = new Cy_CellBand;
    m_pSummBand = new Cy_CellBand;
    m_pBandTemplate = new Cy_CellBand;
    if (m_pHeadBand)
        m_pHeadBand->Init(this, __head, __Band, __Cell);
    if (m_pBodyBand)
        m_pBodyBand->Init(this, __body, __Band, __Cell);
    if (m_pSummBand)
        m_pSummBand->Init(this, __summary, __Band, __Cell);
    if (m_pBandTemplate)
        m_pBandTemplate->Init(this, __Band, __Band, __Cell);
    m_pHead = m_pHeadBand.Get();
    m_pBody = m_pBodyBand.Get();
    m_pSumm = m_pSummBand.Get();

    m_pFillAreaType = NewKeyword(this, g_Enum_GridFillAreaType, __none);
    m_pHideEndLine = NewKeyword(this, g_Enum_GridEndLineHide, __none);
    m_pTreeUseButton = NewKeyword(this, g_Enum_GridTreeUseButton, "use");
    m_pNoDataImage = new Cy_Picture(this);
    m_strTreePathDelimiter = Cy_XString(".");
    // Drags scroll the grid's rows where they scroll the component.
    m_pScrollPixel = NewKeyword(this, g_Enum_GridScrollPixel, IsScrollMode() ? "all" : __none);

    m_cellWork = new Cy_Cell(this);
}

Cy_Grid::~Cy_Grid()
{
    DestroyComponentCanvas(this);
    OnDestroy();
    SetParentObject(nullptr);
}
