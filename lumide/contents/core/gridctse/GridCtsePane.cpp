// The property pane's side of the editor: the selection the design grid
// reports (what the pane shows), and a value edited in the pane spread
// over the selected cells, columns, rows or band as one undo group.
#include "lumide/contents/core/gridctse/GridCtseModel.h"

#include "lumide/contents/core/gridctse/GridCtse_p.h"

#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumdata/Cy_ColInfo.h"
#include "lumdata/Cy_Dataset.h"
#include "lumsheet/Format/Cy_CellSizeList.h"

#include <cstdlib>

namespace lumide::contents {

using namespace gridctse;

namespace {

// Bands in the order an area runs through them, head first.
int BandRank(int32_t band) { return band == -1 ? 0 : band == -2 ? 2 : 1; }

// Whether an area holds the design position (band, design row and column).
bool AreaHolds(const Cy_GridSelectState::Area& area, int32_t band, int row, int col)
{
    const int rank = BandRank(band), first = BandRank(area.startRow), last = BandRank(area.endRow);
    if (first > rank || last < rank)
        return false;
    if (first == rank && row < area.startSubRow)
        return false;
    if (last == rank && row > area.endSubRow)
        return false;
    return col >= area.startCol && col <= area.endCol;
}

}  // namespace

int CGridCtseCore::FindCells(bool design, std::vector<Cy_Object*>& cells, std::vector<int>& indices,
                             std::vector<int>* bands) const
{
    Cy_DesignGrid* grid = DesignGrid();
    int32_t found = 0;
    if (!grid)
        return found;
    const int lastCol = grid->GetDesignCols() ? grid->GetDesignCols()->Count() - 1 : -1;
    for (const int32_t band : {-2, -1, 0}) {
        Cy_CellBand* cellBand = nullptr;
        if (design)
            cellBand = band == -1 ? grid->GetDesignHeadBand() : band == -2 ? grid->GetDesignSummBand()
                                                                         : grid->GetDesignBodyBand();
        else
            cellBand = grid->GetRealBand(band);
        for (int i = 0; cellBand && i < cellBand->Count(); ++i) {
            Cy_Cell* cell = cellBand->Get(i);
            if (!cell)
                continue;
            int row = cell->GetRow(), col = cell->GetCol();
            if (design && ((band == -1 && row == 0) || col == 0 || col == lastCol))
                continue;
            if (!design) {
                row += band == -1 ? 1 : 0;
                col += 1;
            }
            for (const auto& area : grid->m_realAreas)
                if (AreaHolds(area, band, row, col)) {
                    cells.push_back(cell);
                    indices.push_back(i);
                    if (bands)
                        bands->push_back(band);
                    found = band;
                    break;
                }
        }
    }
    return found;
}

int CGridCtseCore::FindRealCells(std::vector<Cy_Object*>& cells, std::vector<int>& indices) const
{
    return FindCells(false, cells, indices);
}

int CGridCtseCore::FindDesignCells(std::vector<Cy_Object*>& cells, std::vector<int>& indices) const
{
    return FindCells(true, cells, indices);
}

bool CGridCtseCore::CanMoveColumnBand(int first, int last, const std::string& value)
{
    Cy_DesignGrid* grid = DesignGrid();
    const Cy_CellSizeList* columns = grid ? grid->GetDesignCols() : nullptr;
    if (!columns)
        return false;
    // The design view's label column leads its left band, the band-name
    // column ends its right band.
    const int firstBody = columns->CountLeft(), lastBody = columns->Count() - columns->CountRight() - 1;
    const int lastLeft = columns->CountLeft() - 1, firstRight = columns->Count() - columns->CountRight();
    const bool edge = (value == "left" && first == firstBody) || (value == "right" && last == lastBody) ||
                      (value == "body" && (last == lastLeft || first == firstRight));
    bool crossed = !edge || (first == last && grid->IsInvalidMergeIdx(first - 1));
    crossed = crossed || grid->IsInvalidMergeBand(first - 1, last - 1);
    if (!crossed)
        return true;
    m_host.ShowMessage("Cannot change. Mergecell exist in the band.", "Error", 0x10);
    m_host.ShowObjectProperties(grid->GetRealCol(first - 1), grid->GetDesignCol(first));
    return false;
}

int CGridCtseCore::ApplyEditedValue(const std::string& name, const std::string& value, bool style)
{
    if (m_bRefreshing)
        return 1;
    Cy_DesignGrid* grid = DesignGrid();
    // A read-only form shows its properties read-only: nothing comes back.
    if (!grid || !m_pRealObject || name.empty() || m_bReadOnly)
        return 0;
    // The group joins the list once the whole edit is written.
    auto group = std::make_unique<CTiUndoItem>();
    const bool size = name == "size";
    const int heads = CountHeadRows(), bodies = CountBodyRows();
    const auto realRow = [&](int32_t band, int subRow) {
        return band == -1 ? subRow - 1 : band == -2 ? subRow + heads + bodies : subRow + heads;
    };
    switch (m_nSelKind) {
    case kSelCell: {
        std::vector<Cy_Object*> reals, designs;
        std::vector<int> realIndices, designIndices, bands;
        const int band = FindRealCells(reals, realIndices);
        if (FindCells(true, designs, designIndices, &bands) != band)
            return 0;
        // Each cell is recorded under its own band: its index counts in
        // that band, and undo finds it there.
        for (size_t i = 0; i < reals.size() && i < designs.size(); ++i)
            (void)WriteProperty(style, bands[i], designIndices[i], name, value, reals[i], designs[i], group.get(),
                                nullptr, -1);
        break;
    }
    case kSelColumn:
        for (const auto& area : grid->m_realAreas) {
            for (int i = area.startCol - 1; i <= area.endCol - 1; ++i)
                if (!grid->GetRealCol(i) || !grid->GetDesignCol(i + 1))
                    return -1;
            if (name == "band" && !CanMoveColumnBand(area.startCol, area.endCol, value))
                return 0;
            for (int i = area.startCol - 1; i <= area.endCol - 1; ++i) {
                (void)WriteProperty(style, kSelColumn, i, name, value, grid->GetRealCol(i), grid->GetDesignCol(i + 1),
                                    group.get(), nullptr, -1);
                if (size)
                    (void)grid->SetDesignColSize(i, std::atoi(value.c_str()));
            }
            (void)grid->RequestReset1(1);
        }
        break;
    case kSelRow:
        for (const auto& area : grid->m_realAreas)
            for (int j = realRow(area.startRow, area.startSubRow); j <= realRow(area.startRow, area.endSubRow); ++j) {
                Cy_CellSize* real = grid->GetRealRow(j);
                Cy_CellSize* design = grid->GetDesignRow(j + 1);
                if (!real || !design)
                    return -1;
                (void)WriteProperty(style, kSelRow, j, name, value, real, design, group.get(), nullptr, -1);
                if (size)
                    (void)grid->SetDesignRowSize(j, std::atoi(value.c_str()));
            }
        break;
    case kSelHeadBand:
    case kSelBodyBand:
    case kSelSummBand: {
        const int32_t band = m_nSelKind == kSelHeadBand ? -1 : m_nSelKind == kSelSummBand ? -2 : 0;
        Cy_CellBand* real = grid->GetRealBand(band);
        Cy_CellBand* design = band == -1   ? grid->GetDesignHeadBand()
                              : band == -2 ? grid->GetDesignSummBand()
                                           : grid->GetDesignBodyBand();
        if (!real || !design)
            return -1;
        (void)WriteProperty(style, m_nSelKind, 0, name, value, real, design, group.get(), nullptr, -1);
        break;
    }
    case kSelSubCell: {
        const std::string none;
        (void)WriteProperty(style, m_nSelRow, m_nSelCell, name, value, nullptr, nullptr, group.get(), &none,
                            m_nSelSubCell);
        break;
    }
    default:
        return 0;
    }
    // The format shown again, then the pane from the reloaded objects.
    if ((m_nSelKind == kSelColumn || m_nSelKind == kSelRow) && !size) {
        (void)SelectFormat(m_formatTabs.current < 0 ? 0 : m_formatTabs.current);
        RefreshSizeProperties();
    }
    // A value every object refused leaves no group: nothing to undo, and
    // Close has nothing to ask about.
    if (group->Count() == 0)
        return 0;
    m_pUndoItem = group.release();
    (void)m_undoList.AddUndoItem(m_pUndoItem, 1);
    PruneCellInfos();
    NoteGroupFormat(m_pUndoItem);
    m_host.Invalidate();
    return 1;
}

int CGridCtseCore::OnPropGridNotify(int code, GridCtsePaneNote& note)
{
    if (m_bRefreshing)
        return 0;
    switch (code) {
    case kPaneValueChanged:
        return ApplyEditedValue(note.name, note.value, note.style) == 0 ? -1 : 0;
    case kPaneButtonPressed:
        if (note.button == kColumnListButton && note.list)
            if (auto* dataset = dynamic_cast<Cy_Dataset*>(m_pBindDataset)) {
                note.list->clear();
                for (int i = 0; i < dataset->GetRawColCount(); ++i)
                    if (const Cy_ColInfo* column = dataset->GetRawColInfo(i))
                        note.list->push_back({Utf8(column->GetId()), 0, -1});
                const Cy_VariableArray& constants = dataset->GetConsts();
                for (int i = 0; i < constants.GetCount(); ++i)
                    note.list->push_back({Utf8(constants.GetAt(i)->name), 0, -1});
            }
        return 0;
    case kPaneImageList:
        if (note.list)
            for (const std::string& image : m_host.FrameImageNames())
                note.list->push_back({image, 0, -1});
        return 0;
    default:
        return 0;
    }
}

std::vector<std::pair<std::string, int>> CGridCtseCore::PseudoItems(Cy_Object* object, int* current)
{
    std::vector<std::pair<std::string, int>> items;
    auto* visual = object && object->IsInstanceOf(Cy_VisualObject::_TypeCode()) ? static_cast<Cy_VisualObject*>(object)
                                                                                : nullptr;
    const _MAP_OBJPSEUDO_INFO* states = visual ? visual->GetObjPseudoMap() : nullptr;
    for (int i = 0, n = states ? visual->GetObjPseudoMapCount() : 0; i < n; ++i) {
        const char* name = states[i].item.name;
        const int code = states[i].pseudoValue;
        if ((!name || !*name) && (code == 0 || code == 1))
            items.emplace_back("enabled", 1);
        else
            items.emplace_back(name ? name : "", code);
    }
    if (current)
        *current = visual && visual->GetCurPseudo() > 0 ? visual->GetCurPseudo() : 1;
    return items;
}

int CGridCtseCore::SetPseudo(const std::string& name)
{
    const std::string shown = name.empty() ? "enabled" : name;
    auto* visual = m_pRealObject && m_pRealObject->IsInstanceOf(Cy_VisualObject::_TypeCode())
                       ? static_cast<Cy_VisualObject*>(m_pRealObject.Get())
                       : nullptr;
    if (!visual || shown == m_strShownPseudo)
        return 0;
    const int code = Cy_CSSObject::GetPseudoCode(shown.c_str());
    visual->SetCurPseudo(code);
    m_strShownPseudo = shown;
    m_nPseudo = code;
    m_host.RefreshPropertyRow(std::string(), false);
    return 1;
}

void CGridCtseCore::RefreshSizeProperties()
{
    Cy_DesignGrid* grid = DesignGrid();
    if (!grid)
        return;
    Cy_Object* real = nullptr;
    Cy_Object* design = nullptr;
    if (m_nSelKind == kSelColumn) {
        real = grid->GetRealColObject(m_nSelRow, m_nSelCell);
        design = grid->GetDesignColObject(m_nSelRow, m_nSelCell);
    } else if (m_nSelKind == kSelRow) {
        real = grid->GetRealRowObject(m_nSelRow, m_nSelCell);
        design = grid->GetDesignRowObject(m_nSelRow, m_nSelCell);
    }
    if (real && design)
        ShowObjectProperties(real, design);
}

void CGridCtseCore::ShowObjectProperties(Cy_Object* real, Cy_Object* design)
{
    m_pRealObject = real;
    m_pDesignObject = design;
    m_host.ShowObjectProperties(real, design);
    // The pane starts on the object's own state.
    int current = 1;
    const auto items = PseudoItems(real, &current);
    m_strShownPseudo.clear();
    m_nPseudo = 1;
    for (const auto& item : items)
        if (item.second == current) {
            (void)SetPseudo(item.first);
            break;
        }
}

int CGridCtseCore::OnSelectionMessage(int message, const GridCtseSelectEvent* event)
{
    Cy_DesignGrid* grid = DesignGrid();
    if (!grid || !event)
        return -1;
    const int row = event->row, cell = event->cell;
    Cy_Object* real = nullptr;
    Cy_Object* design = nullptr;
    int kind = kSelNone;
    switch (message) {
    case kMsgColumnSelected:
    case kMsgRowSelected:
        m_nSelRow = row;
        m_nSelCell = cell;
        kind = message == kMsgColumnSelected ? kSelColumn : kSelRow;
        if (row <= 0) {
            real = kind == kSelColumn ? static_cast<Cy_Object*>(grid->GetRealColObject(row, cell))
                                      : grid->GetRealRowObject(row, cell);
            design = kind == kSelColumn ? static_cast<Cy_Object*>(grid->GetDesignColObject(row, cell))
                                        : grid->GetDesignRowObject(row, cell);
            if (!real || !design)
                return -1;
        }
        break;
    case kMsgCellSelected: {
        m_nSelRow = row;
        m_nSelCell = cell;
        Cy_Cell* realCell = grid->GetRealCellObject(row, cell);
        m_bCellMerged = realCell && (realCell->GetRowSpan() > 1 || realCell->GetColSpan() > 1);
        m_bCellHasSubCells = realCell && realCell->GetSubCells() && realCell->GetSubCells()->GetCount() > 0;
        if (row > 0) {
            // A repeated body row shows the format's row 0 again: nothing
            // of it is edited.
            m_nSelKind = kSelNone;
            return 0;
        }
        real = realCell;
        design = grid->GetDesignCellObject(row, cell);
        if (!real || !design)
            return -1;
        kind = kSelCell;
        break;
    }
    case kMsgHeadSelected:
    case kMsgBodySelected:
    case kMsgSummSelected: {
        const int32_t band = message == kMsgHeadSelected ? -1 : message == kMsgSummSelected ? -2 : 0;
        real = grid->GetRealBand(band);
        design = band == -1 ? grid->GetDesignHeadBand() : band == -2 ? grid->GetDesignSummBand()
                                                                     : grid->GetDesignBodyBand();
        if (!real || !design)
            return -1;
        kind = band == -1 ? kSelHeadBand : band == -2 ? kSelSummBand : kSelBodyBand;
        break;
    }
    case kMsgSubCellChanged: {
        m_nSelRow = grid->m_current.m_nRow;
        m_nSelCell = grid->m_current.m_nCell;
        m_nSelSubCell = cell;
        Cy_Cell* realCell = grid->GetRealCellObject(m_nSelRow, m_nSelCell);
        Cy_Cell* designCell = grid->GetDesignCellObject(m_nSelRow, m_nSelCell);
        Cy_ObjectArrayObject* realSubs = realCell ? realCell->GetSubCells() : nullptr;
        Cy_ObjectArrayObject* designSubs = designCell ? designCell->GetSubCells() : nullptr;
        if (!realSubs || !designSubs || cell < 0 || cell >= realSubs->GetCount() || cell >= designSubs->GetCount())
            return -1;
        real = realSubs->GetObjectAt(cell);
        design = designSubs->GetObjectAt(cell);
        kind = kSelSubCell;
        break;
    }
    default:
        return -1;
    }
    m_nSelKind = kind;
    if (real && design)
        ShowObjectProperties(real, design);
    return 0;
}

int CGridCtseCore::OnFormMouseButton(bool down, bool hasEvent)
{
    if (!hasEvent)
        return -1;
    if (!down || IsSelectionValid())
        return 0;
    m_host.ClearProperties();
    m_pRealObject = nullptr;
    m_pDesignObject = nullptr;
    return -1;
}

}  // namespace lumide::contents
