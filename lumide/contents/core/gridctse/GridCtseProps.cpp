// Property writes of the shown format: one writer sets a value on the real
// object and its design counterpart and records it; the sizes dragged in
// the grid and Same Width / Same Height go through it, and undo writes the
// recorded values back through the objects the record addresses.
#include "lumide/contents/core/gridctse/GridCtseModel.h"

#include "lumide/contents/core/gridctse/GridCtse_p.h"

#include "lumbase/text/Cy_TextEscape.h"

namespace lumide::contents {

using namespace gridctse;

namespace {

// The engine's answer for a property an object does not have.
constexpr int32_t kNoSuchProperty = -5;

std::string PropertyText(Cy_Object* object, const char* name)
{
    Cy_Variant value;
    if (!object || object->GetProperty(Cy_XString(name), value) != 0 || value.Deref().IsEmptyOrNull())
        return std::string();
    return Utf8(value.Deref().ToString());
}

}  // namespace

int CGridCtseCore::WriteProperty(int a, int b, const std::string& name, const std::string& value, Cy_Object* real,
                                 Cy_Object* design, CTiUndoItem* group, const std::string* oldValue, int subCell)
{
    if (real)
        m_pRealObject = real;
    if (design)
        m_pDesignObject = design;
    if (!m_pRealObject)
        return 0;
    const std::string before =
        oldValue && !oldValue->empty() ? *oldValue : PropertyText(m_pRealObject.Get(), name.c_str());
    const Cy_XString encoded = CyEncodeXml(Cy_XString(value.c_str()));
    // A name the object has no row for would become a variable of its own
    // on a format object, written into the saved format: it is refused as
    // the engine refuses a property a class lacks.
    const int32_t result = m_pRealObject->FindObjPropInfo(name.c_str())
                               ? m_pRealObject->SetProperty(Cy_XString(name.c_str()), Cy_Variant(encoded))
                               : kNoSuchProperty;
    if (result < 0) {
        if (result == kNoSuchProperty)
            m_host.ShowMessage("'" + name + "' is not exist.", "Error", 0x10);
        return 0;
    }
    if (m_pDesignObject)
        (void)m_pDesignObject->SetProperty(Cy_XString(name.c_str()), Cy_Variant(encoded));
    if (group) {
        const std::string id = m_formatTabs.GetTabText(m_formatTabs.current < 0 ? 0 : m_formatTabs.current);
        (void)group->Add(kAreaGridCtse, static_cast<__qd_action_gridctse>(kActProperty), Cy_XString(id.c_str()), a,
                         b, Cy_XString(name.c_str()), Cy_XString(before.c_str()), Cy_XString(value.c_str()),
                         subCell >= 0 ? subCell : -1);
    }
    if (result == 0 && DesignGrid())
        DesignGrid()->Redraw(4);
    return 1;
}

int CGridCtseCore::WriteProperty(bool style, int a, int b, const std::string& name, const std::string& value,
                                 Cy_Object* real, Cy_Object* design, CTiUndoItem* group, const std::string* oldValue,
                                 int subCell)
{
    if (!style)
        return WriteProperty(a, b, name, value, real, design, group, oldValue, subCell);
    if (real)
        m_pRealObject = real;
    if (design)
        m_pDesignObject = design;
    (void)WriteStyleProperty(a, b, name, value, m_pRealObject.Get(), GetSelectedPseudo(), group);
    return 1;
}

int CGridCtseCore::OnColResizing(int index, int before, int after)
{
    Cy_DesignGrid* grid = DesignGrid();
    if (!grid)
        return -1;
    const std::string old = std::to_string(before), size = std::to_string(after);
    if (m_bReadOnly) {
        // The width stays inside the editor: OK hands nothing back.
        if (Cy_CellSize* column = grid->GetRealCol(index))
            (void)column->SetProperty(Cy_XString("size"), Cy_Variant(Cy_XString(size.c_str())));
        (void)SelectFormat(m_formatTabs.current < 0 ? 0 : m_formatTabs.current);
        return 0;
    }
    // The width is written whatever the pane shows: a drag over a selected
    // cell would otherwise change the design view only, leave an empty
    // group and be lost on OK.
    Cy_CellSize* real = grid->GetRealCol(index);
    if (!real)
        return 0;
    CTiUndoItem* group = NewUndoGroup();
    (void)WriteProperty(kSelColumn, index, "size", size, real, grid->GetDesignCol(index + 1), group, &old, -1);
    if (m_bSizeRowShown)
        m_host.RefreshPropertyRow("size", false);
    m_host.Invalidate();
    return 0;
}

int CGridCtseCore::OnRowResizing(int index, int before, int after)
{
    Cy_DesignGrid* grid = DesignGrid();
    if (!grid)
        return -1;
    Cy_CellSize* real = grid->GetRealRow(index);
    Cy_CellSize* design = grid->GetDesignRow(index + 1);
    if (!real || !design)
        return 0;
    const std::string old = std::to_string(before), size = std::to_string(after);
    if (m_bReadOnly) {
        (void)real->SetProperty(Cy_XString("size"), Cy_Variant(Cy_XString(size.c_str())));
        (void)SelectFormat(m_formatTabs.current < 0 ? 0 : m_formatTabs.current);
        return 0;
    }
    CTiUndoItem* group = NewUndoGroup();
    (void)WriteProperty(kSelRow, index, "size", size, real, design, group, &old, -1);
    if (m_bSizeRowShown)
        m_host.RefreshPropertyRow("size", false);
    m_host.Invalidate();
    return 0;
}

void CGridCtseCore::OnSameSize()
{
    Cy_DesignGrid* grid = DesignGrid();
    if (m_bReadOnly || !grid || IsSameStartSelection() || IsMixedSelection())
        return;
    const bool columns = m_nSelKind == kSelColumn;
    const int heads = CountHeadRows(), bodies = CountBodyRows();
    const auto realRow = [&](int32_t band, int subRow) {
        return band == -1 ? subRow - 1 : band == -2 ? subRow + heads + bodies : subRow + heads;
    };
    Cy_CellSize* shown = columns ? grid->GetDesignCol(grid->m_current.m_nCol)
                                 : grid->GetRealRow(realRow(CurrentBand(), grid->m_current.m_nSubRow));
    const int current = shown ? std::atoi(PropertyText(shown, "size").c_str()) : 0;
    bool direct = false;
    std::string typed;
    if (!m_host.AskSameSize(current, direct, typed))
        return;
    const int size = direct ? std::atoi(typed.c_str()) : current;
    const std::string text = std::to_string(size);
    // The group joins the list only once every size is written.
    auto group = std::make_unique<CTiUndoItem>();
    for (const auto& area : grid->m_realAreas) {
        if (columns) {
            for (int i = area.startCol - 1; i <= area.endCol - 1; ++i) {
                Cy_CellSize* real = grid->GetRealCol(i);
                Cy_CellSize* design = grid->GetDesignCol(i + 1);
                if (!real || !design)
                    return;
                (void)WriteProperty(kSelColumn, i, "size", text, real, design, m_bReplaying ? nullptr : group.get(),
                                    nullptr, -1);
                (void)grid->SetDesignColSize(i, size);
            }
            continue;
        }
        for (int j = realRow(area.startRow, area.startSubRow); j <= realRow(area.startRow, area.endSubRow); ++j) {
            Cy_CellSize* real = grid->GetRealRow(j);
            Cy_CellSize* design = grid->GetDesignRow(j + 1);
            if (!real || !design)
                return;
            (void)WriteProperty(kSelRow, j, "size", text, real, design, m_bReplaying ? nullptr : group.get(), nullptr,
                                -1);
            (void)grid->SetDesignRowSize(j, size);
        }
    }
    m_pUndoItem = group.release();
    (void)m_undoList.AddUndoItem(m_pUndoItem, 1);
    PruneCellInfos();
    NoteGroupFormat(m_pUndoItem);
    m_host.Invalidate();
    m_host.RefreshPropertyRow("size", false);
}

void CGridCtseCore::SetPropertyByKind(int a, int b, const std::string& name, const std::string& value, int subCell)
{
    Cy_DesignGrid* grid = DesignGrid();
    if (!grid)
        return;
    Cy_Object* real = nullptr;
    Cy_Object* design = nullptr;
    if (a == kSelColumn || a == kSelRow) {
        real = a == kSelColumn ? static_cast<Cy_Object*>(grid->GetRealCol(b)) : grid->GetRealRow(b);
        design = a == kSelColumn ? static_cast<Cy_Object*>(grid->GetDesignCol(b + 1)) : grid->GetDesignRow(b + 1);
        if (!real)
            return;
        (void)WriteProperty(a, b, name, value, real, design, nullptr, nullptr, -1);
        (void)SelectFormat(m_formatTabs.current < 0 ? 0 : m_formatTabs.current);
        return;
    }
    if (a == -2 || a == -1 || a == 0) {
        Cy_Cell* realCell = grid->GetRealCellObject(a, b);
        Cy_Cell* designCell = grid->GetDesignCellObject(a, b);
        if (!realCell || !designCell)
            return;
        real = realCell;
        design = designCell;
        if (subCell != -1) {
            Cy_ObjectArrayObject* realSubs = realCell->GetSubCells();
            Cy_ObjectArrayObject* designSubs = designCell->GetSubCells();
            if (realSubs && designSubs && subCell < realSubs->GetCount() && subCell < designSubs->GetCount()) {
                real = realSubs->GetObjectAt(subCell);
                design = designSubs->GetObjectAt(subCell);
            }
        }
    } else if (a >= kSelHeadBand && a <= kSelSummBand) {
        const int32_t band = a == kSelHeadBand ? -1 : a == kSelSummBand ? -2 : 0;
        real = grid->GetRealBand(band);
        design = band == -1 ? grid->GetDesignHeadBand() : band == -2 ? grid->GetDesignSummBand()
                                                                     : grid->GetDesignBodyBand();
    }
    if (real && design)
        (void)WriteProperty(a, b, name, value, real, design, nullptr, nullptr, subCell);
}

}  // namespace lumide::contents
