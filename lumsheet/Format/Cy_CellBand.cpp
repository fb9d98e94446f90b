// A band of a grid format: its cell list, extents, merged blocks,
// suppression list, Band element and script members.
#include "lumsheet/Format/Cy_CellBand.h"

#include "lumsheet/Class/Cy_GridRows.h"
#include "lumsheet/Format/Cy_CellSizeList.h"
#include "lumsheet/Format/Cy_GridXml.h"
#include "lumsheet/Keywords/Cy_GridKeywords.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <algorithm>

// The class object names the class: its type name is "Cy_CellBand".
CY_IMPLEMENT_WIDGET_CLASS(Cy_CellBand, Cy_VisualObject, 1, 0)

namespace {

// PropName and Save find a row by position: property p stands at kBandRows[p + 2], after id and
// name. A row added, removed or moved without the same change to the property constants would give
// names that belong to other properties, and Save would write them into the document.
constexpr _MAP_OBJPROP_INFO kBandRows[] = {
    CyGridPropRow<&Cy_CellBand::get_id, nullptr>("id", 0x40, 6, "", nullptr, "", "ID Property", 19, 1),
    CyGridPropRow<&Cy_CellBand::get_name, &Cy_CellBand::set_name>("name", 0x80, 1, "", nullptr, "", "Name Property", 19, 0),
    CyGridPropRow<&Cy_CellBand::GetSource<Cy_CellBand::kCssclass>, &Cy_CellBand::SetClassText>("cssclass", 0, 26, "", nullptr, "", "Class Property", 19, 1),
    CyGridPropRow<&Cy_CellBand::GetSource<Cy_CellBand::kStyle>, &Cy_CellBand::SetStyleText>("style", 0, 24, "", nullptr, "", "Style Property", 19, 1),
    CyGridPropRow<&Cy_CellBand::get_border, &Cy_CellBand::set_border>("border", 0x8, 13, "Border", nullptr, "", "Border Property", 5, 1),
    CyGridPropRow<&Cy_CellBand::get_bordertype, &Cy_CellBand::set_bordertype>("bordertype", 0x8, 100, "BorderType", nullptr, "", "BorderType Property", 5, 1),
    CyGridPropRow<&Cy_CellBand::get_background, &Cy_CellBand::set_background>("background", 0x8, 15, "Background", nullptr, "", "Background Property", 5, 1),
    CyGridPropRow<&Cy_CellBand::get_gradation, &Cy_CellBand::set_gradation>("gradation", 0x8, 14, "Gradations", nullptr, "", "Gradation Property", 5, 1),
    CyGridPropRow<&Cy_CellBand::GetStyle<Cy_CellBand::kSelectborder>, &Cy_CellBand::SetStyle<Cy_CellBand::kSelectborder>>("selectborder", 0x8, 13, "Border", nullptr, "", "Select Border Property", 5, 0),
    CyGridPropRow<&Cy_CellBand::GetStyle<Cy_CellBand::kSelectline>, &Cy_CellBand::SetStyle<Cy_CellBand::kSelectline>>("selectline", 0xE, 13, "Border", nullptr, "", "Select Line Property", 5, 1),
    CyGridPropRow<&Cy_CellBand::GetStyle<Cy_CellBand::kSelectlinetype>, &Cy_CellBand::SetStyle<Cy_CellBand::kSelectlinetype>>("selectlinetype", 0xE, 21, "Enum", &g_Enum_GridLineType, "", "Select LineType Property", 5, 0),
    CyGridPropRow<&Cy_CellBand::GetStyle<Cy_CellBand::kSelectbackground>, &Cy_CellBand::SetStyle<Cy_CellBand::kSelectbackground>>("selectbackground", 0xE, 15, "Background", nullptr, "", "Select Background Property", 5, 1),
    CyGridPropRow<&Cy_CellBand::GetStyle<Cy_CellBand::kSelectgradation>, &Cy_CellBand::SetStyle<Cy_CellBand::kSelectgradation>>("selectgradation", 0xE, 14, "Gradations", nullptr, "", "Select Gradation Property", 5, 1),
    CyGridPropRow<&Cy_CellBand::GetStyle<Cy_CellBand::kSelectfont>, &Cy_CellBand::SetStyle<Cy_CellBand::kSelectfont>>("selectfont", 0xE, 8, "Font", nullptr, "", "Select Font Property", 5, 1),
    CyGridPropRow<&Cy_CellBand::GetStyle<Cy_CellBand::kSelectcolor>, &Cy_CellBand::SetStyle<Cy_CellBand::kSelectcolor>>("selectcolor", 0xE, 9, "Color", nullptr, "", "Select Color Property", 5, 1),
    CyGridPropRow<&Cy_CellBand::GetStyle<Cy_CellBand::kCellline>, &Cy_CellBand::SetStyle<Cy_CellBand::kCellline>>("cellline", 0xE, 13, "Border", nullptr, "", "Cell Line Property", 5, 1),
    CyGridPropRow<&Cy_CellBand::GetStyle<Cy_CellBand::kCelllinetype>, &Cy_CellBand::SetStyle<Cy_CellBand::kCelllinetype>>("celllinetype", 0xE, 21, "Enum", &g_Enum_GridLineType, "", "Cell LineType Property", 5, 0),
    CyGridPropRow<&Cy_CellBand::GetStyle<Cy_CellBand::kCellfont>, &Cy_CellBand::SetStyle<Cy_CellBand::kCellfont>>("cellfont", 0xE, 8, "Font", nullptr, "", "Cell Font Property", 5, 1),
    CyGridPropRow<&Cy_CellBand::GetStyle<Cy_CellBand::kCellpadding>, &Cy_CellBand::SetStyle<Cy_CellBand::kCellpadding>>("cellpadding", 0xE, 100, "Padding", nullptr, "", "Cell Padding Property", 5, 1),
    CyGridPropRow<&Cy_CellBand::GetStyle<Cy_CellBand::kCellalign>, &Cy_CellBand::SetStyle<Cy_CellBand::kCellalign>>("cellalign", 0xE, 100, "Align", nullptr, "", "Cell Align Property", 5, 1),
    CyGridPropRow<&Cy_CellBand::GetStyle<Cy_CellBand::kCellbackground>, &Cy_CellBand::SetStyle<Cy_CellBand::kCellbackground>>("cellbackground", 0xE, 15, "Background", nullptr, "", "Cell Background Property", 5, 1),
    CyGridPropRow<&Cy_CellBand::GetStyle<Cy_CellBand::kCellbackground2>, &Cy_CellBand::SetStyle<Cy_CellBand::kCellbackground2>>("cellbackground2", 0xE, 15, "Background", nullptr, "", "Cell Background2 Property", 5, 1),
    CyGridPropRow<&Cy_CellBand::GetStyle<Cy_CellBand::kCellgradation>, &Cy_CellBand::SetStyle<Cy_CellBand::kCellgradation>>("cellgradation", 0xE, 14, "Gradations", nullptr, "", "Cell Gradation Property", 5, 1),
    CyGridPropRow<&Cy_CellBand::GetStyle<Cy_CellBand::kCellgradation2>, &Cy_CellBand::SetStyle<Cy_CellBand::kCellgradation2>>("cellgradation2", 0xE, 14, "Gradations", nullptr, "", "Cell Gradation2 Property", 5, 1),
    CyGridPropRow<&Cy_CellBand::GetStyle<Cy_CellBand::kCellcolor>, &Cy_CellBand::SetStyle<Cy_CellBand::kCellcolor>>("cellcolor", 0xE, 9, "Color", nullptr, "", "Cell Color Property", 5, 1),
    CyGridPropRow<&Cy_CellBand::GetStyle<Cy_CellBand::kCellcolor2>, &Cy_CellBand::SetStyle<Cy_CellBand::kCellcolor2>>("cellcolor2", 0xE, 9, "Color", nullptr, "", "Cell Color2 Property", 5, 1),
    CyGridPropRow<&Cy_CellBand::GetSource<Cy_CellBand::kTooltiptype>, &Cy_CellBand::set_tooltiptype>("tooltiptype", 0x1, 35, "", &g_Enum_GridTooltipType, "none", "TooltipType Property", 1, 0),
    CyGridPropRow<&Cy_CellBand::GetSource<Cy_CellBand::kTooltiptext>, &Cy_CellBand::set_tooltiptext>("tooltiptext", 0x6, 28, "", nullptr, "", "TooltipText Property", 1, 1),
    CyGridPropRow<&Cy_CellBand::GetSource<Cy_CellBand::kCellwordwrap>, &Cy_CellBand::set_cellwordwrap>("cellwordwrap", 0x6, 21, "Enum", &g_Enum_GridWordWrapType, "none", "Cell Wordwrap Property", 2, 2),
    CyGridPropRow<&Cy_CellBand::GetStyle<Cy_CellBand::kCelllinespace>, &Cy_CellBand::SetStyle<Cy_CellBand::kCelllinespace>>("celllinespace", 0xE, 0, "Scalar", &g_Unit_Size, "0", "Cell LineSpace Property", 5, 1),
    CyGridPropRow<&Cy_CellBand::get_Cell, nullptr>("Cell", 0x8080, 100, "", nullptr, "", "Readonly property", 20, 0, -1),
};

constexpr _MAP_OBJMETHOD_INFO kBandMethods[] = {
    CyMethodRow<&Cy_CellBand::method_getCell>("getCell", "getCell(nIndex)", 1, 0, 0),
    CyMethodRow<&Cy_CellBand::method_getCellCount>("getCellCount", "getCellCount()", 1, 0, 0),
};

// The band's own properties its binding resets renew, in their order.
constexpr int kResetOrder[] = {
    Cy_CellBand::kCellbackground,   Cy_CellBand::kCellgradation,    Cy_CellBand::kCellalign,
    Cy_CellBand::kCellpadding,      Cy_CellBand::kCellcolor,        Cy_CellBand::kCellfont,
    Cy_CellBand::kCellbackground2,  Cy_CellBand::kCellgradation2,   Cy_CellBand::kCellcolor2,
    Cy_CellBand::kCellline,         Cy_CellBand::kCelllinetype,     Cy_CellBand::kCellwordwrap,
    Cy_CellBand::kSelectbackground, Cy_CellBand::kSelectgradation,  Cy_CellBand::kSelectcolor,
    Cy_CellBand::kSelectfont,       Cy_CellBand::kSelectline,       Cy_CellBand::kSelectlinetype,
    Cy_CellBand::kTooltiptype,      Cy_CellBand::kTooltiptext,      Cy_CellBand::kCelllinespace,
};

_MAP_OBJPSEUDO_INFO g_bandPseudoRows[] = {
    cy_pseudo_rows::kFocusVerb,
    cy_pseudo_rows::kMouseOver,
    cy_pseudo_rows::kDisableVerb,
    {},
};

}  // namespace

CY_IMPLEMENT_PSEUDO_MAP(Cy_CellBand, g_bandPseudoRows)

CY_IMPLEMENT_MEMBER_MAPS(Cy_CellBand, Cy_VisualObject, kBandRows, kBandMethods)

// The band's properties stand after id and name, in their order.
const char* Cy_CellBand::PropName(int prop)
{
    // The range test comes before the shift by two, so a negative or too large prop gives an empty
    // name and never reads id, name or the Cell row.
    return prop >= 0 && prop < kPropCount ? kBandRows[prop + 2].item.name : "";
}

Cy_CellBand::Cy_CellBand()
    : m_cellObject(new Cy_Cell()), m_wordWrap(new Cy_Enum(this, &g_Enum_GridWordWrapType)),
      m_tooltipType(new Cy_EnumMulti(this, &g_Enum_GridTooltipType)), m_tooltipText(new Cy_Text(this))
{
    // The three holders already exist here, made in the initialiser list, so SetDefault can load
    // "none" into the word wrap and the tooltip type. The calls after it tie the property slots to
    // those same holders.
    SetDefault();
    m_props[kCellwordwrap].InitRefObject(this, m_wordWrap.Get());
    m_props[kTooltiptype].InitRefObject(this, m_tooltipType.Get());
    m_props[kTooltiptext].InitRefObject(this, m_tooltipText.Get());
}

Cy_CellBand::~Cy_CellBand() = default;

// A null tag is kept as empty text. Save writes the band tag around the element and hands the cell
// tag to each cell; the owner is later passed to new cells and to the bind and expression resets.
void Cy_CellBand::Init(Cy_Component* owner, const char* id, const char* bandTag, const char* cellTag)
{
    m_owner = owner;
    SetParentObject(owner);
    SetName(id);
    m_bandTag = bandTag ? bandTag : "";
    m_cellTag = cellTag ? cellTag : "";
}

void Cy_CellBand::SetDefault()
{
    m_rowCount = 0;
    m_colCount = 0;
    // A span of 1 means not merged, so these start values let IsMergeRow, IsMergeCol and MergeEdge
    // answer without walking the cells.
    m_maxRowSpan = 1;
    m_maxColSpan = 1;
    m_cells = nullptr;
    if (m_wordWrap)
        static_cast<Cy_Enum*>(m_wordWrap.Get())->Load(Cy_XString("none"));
    if (m_tooltipType)
        static_cast<Cy_EnumMulti*>(m_tooltipType.Get())->Load(Cy_XString("none"));
    if (m_tooltipText)
        static_cast<Cy_Text*>(m_tooltipText.Get())->SetDefault();
    // This drops Created and Loaded too, so a caller that depends on either flag must read it
    // before calling SetDefault.
    SetStatusFlags(0);
}

// Only the cells count: a band that has a style or tooltip but no cells is still default, and Save
// writes nothing for it.
int Cy_CellBand::ChkDefault() const { return Count() == 0 ? 1 : 0; }

int Cy_CellBand::Find(const Cy_Cell* cell) const
{
    // Cells are compared by address, so a different cell with equal content is not found.
    for (int i = 0; i < Count(); ++i)
        if (Get(i) == cell)
            return i;
    return -1;
}

// Empty slots are skipped, so visitors get a reference and need no null test. A visitor cannot end
// the walk early; searches that stop at the first hit use their own loop.
template <class Visit>
void Cy_CellBand::ForEachCell(Visit&& visit) const
{
    for (int i = 0; i < Count(); ++i)
        if (Cy_Cell* cell = Get(i))
            visit(*cell);
}

Cy_Cell* Cy_CellBand::AppendCell(Cy_Cell* given, bool adopt)
{
    Cy_ObjectPtrT<Cy_Cell> cell(given ? given : new Cy_Cell(m_owner));
    if (!cell)
        return nullptr;
    // The list is made on first use, because SetDefault and Clear leave it null rather than empty.
    if (!m_cells)
        m_cells = new Cy_ObjectArrayObject;
    if (!m_cells)
        return nullptr;
    if (adopt)
        cell->SetParentObject(this);
    // On failure the caller gets null and the cell is not marked Created, though with adopt its
    // parent has already been changed.
    if (m_cells->Add(Cy_ObjectPtr(cell.Get())) < 0)
        return nullptr;
    if (adopt)
        cell->AddStatusFlags(Created);
    return cell.Get();
}

// Appending does not touch the extents. They follow only when CoverCell or MakeMaxRowCol runs, as
// Load does after reading each cell.
Cy_Cell* Cy_CellBand::Append(Cy_Cell* cell) { return AppendCell(cell, true); }
Cy_Cell* Cy_CellBand::AppendEx(Cy_Cell* cell) { return AppendCell(cell, false); }

int Cy_CellBand::InsertCell(int index, Cy_Cell* cell, bool adopt)
{
    if (!cell || index < 0)
        return -1;
    // An index at or past the end appends, and the answer is where the cell really landed: with 3
    // cells, inserting at 10 returns 3. This branch also serves a band that has no list yet, so
    // the InsertAt below always has one.
    if (index >= Count())
        return AppendCell(cell, adopt) ? Count() - 1 : -1;
    if (adopt)
        cell->SetParentObject(this);
    return m_cells->InsertAt(index, Cy_ObjectPtr(cell)) >= 0 ? index : -1;
}

int Cy_CellBand::Insert(int index, Cy_Cell* cell) { return InsertCell(index, cell, true); }
int Cy_CellBand::InsertEx(int index, Cy_Cell* cell) { return InsertCell(index, cell, false); }

int Cy_CellBand::SetCell(int index, Cy_Cell* cell, bool adopt)
{
    if (!cell)
        return 0;
    if (adopt)
        cell->SetParentObject(this);
    // A cell that already sits in the slot is not stored again, but the extents are still
    // recomputed below, since its position or spans may have been changed in place.
    if (index >= 0 && index < Count() && Get(index) != cell)
        m_cells->SetAt(index, Cy_ObjectPtr(cell));
    MakeMaxRowCol();
    return 0;
}

int Cy_CellBand::Set(int index, Cy_Cell* cell) { return SetCell(index, cell, true); }
int Cy_CellBand::SetEx(int index, Cy_Cell* cell) { return SetCell(index, cell, false); }

// Answers 1 when a cell was removed and 0 when the index is out of range. The extents keep their
// old values until MakeMaxRowCol runs.
int Cy_CellBand::Delete(int index)
{
    if (index < 0 || index >= Count())
        return 0;
    m_cells->RemoveAt(index);
    return 1;
}

int Cy_CellBand::Clear()
{
    m_cells = nullptr;
    return 1;
}

Cy_Cell* Cy_CellBand::GetFirstCell() const
{
    for (int i = 0; i < Count(); ++i)
        if (Cy_Cell* cell = Get(i); cell && cell->GetRow() == 0 && cell->GetCol() == 0)
            return cell;
    return nullptr;
}

// Looks for the cell whose spans end exactly at both extents, which must therefore be current.
// With 2 rows and 3 columns, a cell at row 0, column 2 with a row span of 2 matches: 0 + 2 is 2
// and 2 + 1 is 3. If no cell reaches that corner, the answer is null.
Cy_Cell* Cy_CellBand::GetLastCell() const
{
    for (int i = Count() - 1; i >= 0; --i) {
        Cy_Cell* cell = Get(i);
        if (cell && int64_t(cell->GetRow()) + cell->GetRowSpan() == m_rowCount &&
            int64_t(cell->GetCol()) + cell->GetColSpan() == m_colCount)
            return cell;
    }
    return nullptr;
}

int Cy_CellBand::GetBindCellIndex(const Cy_XString& columnId) const
{
    for (int i = 0; i < Count(); ++i) {
        const Cy_Cell* cell = Get(i);
        const Cy_BindExprProperty* text = cell ? cell->GetHolder(kText) : nullptr;
        // Only a text that is really bound is compared; a plain text equal to the column id does
        // not match. When several cells bind the same column, the first in list order wins.
        if (text && text->isSetBind() && text->GetBindColID() == columnId)
            return i;
    }
    return -1;
}

void Cy_CellBand::Sort()
{
    if (Count() < 2)
        return;
    const auto before = [](const Cy_Object* a, const Cy_Object* b) {
        const auto* x = static_cast<const Cy_Cell*>(a);
        const auto* y = static_cast<const Cy_Cell*>(b);
        // Empty slots sort behind all cells, and two empty slots compare as equal, which keeps
        // this a valid ordering for the sort.
        if (!x || !y)
            return x != nullptr;
        return x->GetRow() != y->GetRow() ? x->GetRow() < y->GetRow() : x->GetCol() < y->GetCol();
    };
    // Formats are written in order, so a band read back is sorted already:
    // one look along it spares the copies and the reference counting.
    bool ordered = true;
    // Asks whether a cell belongs before its predecessor, so two cells at the same position count
    // as ordered. That agrees with the stable sort, which would leave them as they are.
    for (int i = 1; i < Count() && ordered; ++i)
        ordered = !before(Get(i), Get(i - 1));
    if (ordered)
        return;
    // These pointers hold the cells while the list is rewritten. Without them, a SetAt could
    // release a cell that has not yet been put back in its new slot.
    std::vector<Cy_ObjectPtr> cells;
    cells.reserve(static_cast<size_t>(Count()));
    for (int i = 0; i < Count(); ++i)
        cells.push_back(m_cells->GetAt(i));
    std::stable_sort(cells.begin(), cells.end(),
                     [&](const Cy_ObjectPtr& a, const Cy_ObjectPtr& b) { return before(a.Get(), b.Get()); });
    for (int i = 0; i < Count(); ++i)
        m_cells->SetAt(i, cells[static_cast<size_t>(i)]);
}

// Raises the extents to cover cell; sums in 64 bits, since positions and
// spans come from the document.
int Cy_CellBand::MakeMaxRowCol()
{
    // Covering a cell only raises the extents, so they must be cleared first to shrink after a
    // cell was removed or made smaller.
    ClearCover();
    ForEachCell([this](const Cy_Cell& cell) { CoverCell(cell); });
    const int64_t area = int64_t(m_colCount) * m_rowCount;
    // The area is clamped to fit the return type: 70000 columns by 70000 rows make 4900000000,
    // which is returned as INT32_MAX.
    return static_cast<int>(std::clamp<int64_t>(area, INT32_MIN, INT32_MAX));
}

int Cy_CellBand::GetMinRowIdx() const
{
    // Here -1 stands for no cell seen yet, so the first cell sets the value and later ones can
    // only lower it. It is also the answer for an empty band.
    int result = -1;
    ForEachCell([&](const Cy_Cell& c) { result = result < 0 ? c.GetRow() : std::min(result, c.GetRow()); });
    return Count() ? result : -1;
}

int Cy_CellBand::GetMinColIdx() const
{
    int result = -1;
    ForEachCell([&](const Cy_Cell& c) { result = result < 0 ? c.GetCol() : std::min(result, c.GetCol()); });
    return Count() ? result : -1;
}

int Cy_CellBand::GetMaxRowIdx() const
{
    int64_t result = -1;
    // The last row a cell covers, not the one it starts on: row 2 with a span of 3 gives 4. The
    // sum is made in 64 bits, so a huge span cannot wrap to a negative row.
    ForEachCell([&](const Cy_Cell& c) { result = std::max<int64_t>(result, int64_t(c.GetRow()) + c.GetRowSpan() - 1); });
    return static_cast<int>(std::min<int64_t>(result, INT32_MAX));
}

int Cy_CellBand::GetMaxColIdx() const
{
    int64_t result = -1;
    ForEachCell([&](const Cy_Cell& c) { result = std::max<int64_t>(result, int64_t(c.GetCol()) + c.GetColSpan() - 1); });
    return static_cast<int>(std::min<int64_t>(result, INT32_MAX));
}

namespace {

// Both ends are included, so 2..4 gives 3. The range -1..-1 of an empty band would give 1, which
// is why both callers test Count() first.
int Extent(int low, int high) { return static_cast<int>(std::clamp<int64_t>(int64_t(high) - low + 1, 0, INT32_MAX)); }

}  // namespace

// Counts from the lowest row in use, not from row 0: cells on rows 2 to 4 give 3, not 5.
int Cy_CellBand::GetRowCount() const { return Count() ? Extent(GetMinRowIdx(), GetMaxRowIdx()) : 0; }
int Cy_CellBand::GetColCount() const { return Count() ? Extent(GetMinColIdx(), GetMaxColIdx()) : 0; }

int Cy_CellBand::IsMergeRow(int row) const
{
    // A quick way out that relies on the stored maximum, so after spans change MakeMaxRowCol has
    // to run before this answer can be trusted.
    if (m_maxRowSpan <= 1)
        return 0;
    int result = 0;
    ForEachCell([&](const Cy_Cell& c) {
        if (c.GetRowSpan() > 1 && c.GetRow() <= row && row < int64_t(c.GetRow()) + c.GetRowSpan())
            result = 1;
    });
    return result;
}

int Cy_CellBand::IsMergeCol(int col) const
{
    if (m_maxColSpan <= 1)
        return 0;
    int result = 0;
    ForEachCell([&](const Cy_Cell& c) {
        // The end is exclusive: a cell at column 1 with a span of 2 covers columns 1 and 2, but
        // not 3.
        if (c.GetColSpan() > 1 && c.GetCol() <= col && col < int64_t(c.GetCol()) + c.GetColSpan())
            result = 1;
    });
    return result;
}

// Each axis names the getters for position, span and position on the other axis, so that MergeEdge
// serves columns and rows with one body. For columns the window is a range of rows, and the other
// way round.
const Cy_CellBand::Axis Cy_CellBand::kColAxis{&Cy_RawCell::GetCol, &Cy_RawCell::GetColSpan, &Cy_RawCell::GetRow};
const Cy_CellBand::Axis Cy_CellBand::kRowAxis{&Cy_RawCell::GetRow, &Cy_RawCell::GetRowSpan, &Cy_RawCell::GetCol};

// The merged block over position c on one axis among the cells whose
// other-axis position lies in first..last (last below 0: windowCount):
// its first position (startSide) or its last one. One level only: a block
// that overlaps another merged cell further away is not followed.
int Cy_CellBand::MergeEdge(const Axis& axis, int c, int first, int last, bool startSide) const
{
    // The axis is recognised by its address, so callers must pass kColAxis or kRowAxis itself; a
    // copy of kColAxis would be treated as rows.
    const bool cols = &axis == &kColAxis;
    const int maxSpan = cols ? m_maxColSpan : m_maxRowSpan;
    const int count = cols ? m_colCount : m_rowCount;
    if (last < 0)
        last = cols ? m_rowCount : m_colCount;
    // The start side accepts c equal to count, the edge just behind the last position, and returns
    // at once for 0, which has nothing before it. The end side takes only real positions. Whatever
    // is rejected comes back unchanged, as does a position that no merged cell covers.
    if (maxSpan <= 1 || (startSide ? (c <= 0 || c > count) : (c < 0 || c >= count)))
        return c;
    int64_t result = c;
    ForEachCell([&](const Cy_Cell& cell) {
        const int64_t at = (cell.*axis.at)();
        const int64_t span = (cell.*axis.span)();
        const int win = (cell.*axis.window)();
        // For a cell at column 2 with a span of 3, positions 2, 3 and 4 pass and 5 does not. Asked
        // for 4, the start side gives 2; asked for 3, the end side gives 2 + 3 - 1 = 4. When
        // several cells qualify, the outermost edge wins.
        if (span <= 1 || win < first || win > last || at > c || c >= at + span)
            return;
        if (startSide && at < c)
            result = std::min(result, at);
        if (!startSide)
            result = std::max(result, at + span - 1);
    });
    return static_cast<int>(std::clamp<int64_t>(result, INT32_MIN, INT32_MAX));
}

int Cy_CellBand::GetMergeColStart(int col, int firstRow, int lastRow) const
{
    return MergeEdge(kColAxis, col, firstRow, lastRow, true);
}
int Cy_CellBand::GetMergeColEnd(int col, int firstRow, int lastRow) const
{
    return MergeEdge(kColAxis, col, firstRow, lastRow, false);
}
int Cy_CellBand::GetMergeRowStart(int row, int firstCol, int lastCol) const
{
    return MergeEdge(kRowAxis, row, firstCol, lastCol, true);
}
int Cy_CellBand::GetMergeRowEnd(int row, int firstCol, int lastCol) const
{
    return MergeEdge(kRowAxis, row, firstCol, lastCol, false);
}

// The same test as IsMergeCol, but without the shortcut through the stored maximum span, so the
// answer does not depend on current extents.
int Cy_CellBand::IsInMergeCol(int col) const
{
    if (col < 0)
        return 0;
    int result = 0;
    ForEachCell([&](const Cy_Cell& c) {
        if (c.GetColSpan() > 1 && c.GetCol() <= col && col < int64_t(c.GetCol()) + c.GetColSpan())
            result = 1;
    });
    return result;
}

int Cy_CellBand::IsMergeOverFixed(const Cy_CellSizeList* cols) const
{
    if (!cols)
        return 0;
    const int lastLeft = cols->CountLeft() - 1;
    // These are the fixed columns next to the scrolling part. With 10 columns, 2 of them left and
    // 1 right, lastLeft is 1 and firstRight is 9; a side without fixed columns gives -1, which
    // covers() rejects.
    const int firstRight = cols->CountRight() > 0 ? cols->Count() - cols->CountRight() : -1;
    if (lastLeft < 0 && firstRight < 0)
        return 0;
    const auto covers = [](const Cy_Cell& c, int col) {
        return col >= 0 && c.GetCol() <= col && col < int64_t(c.GetCol()) + c.GetColSpan();
    };
    int result = 0;
    ForEachCell([&](const Cy_Cell& c) {
        if (c.GetColSpan() > 1 && (covers(c, lastLeft) || covers(c, firstRight)))
            result = 1;
    });
    return result;
}

int Cy_CellBand::IsMergeCrossCols(int first, int last) const
{
    if (first < 0 || last < 0)
        return 0;
    // i serves as column and as list index, as the editor passes them.
    for (int i = first; i <= last && i < Count(); ++i)
        if (GetMergeColStart(i, 0, m_rowCount) < first || GetMergeColEnd(i, 0, m_rowCount) > last)
            return 1;
    return 0;
}

int Cy_CellBand::MakeSuppressList()
{
    // The list holds cell indexes in order of their suppress level, and a level of 0 leaves a cell
    // out. Levels 2, 0 and 1 on cells 0, 1 and 2 give the list 2, 0; equal levels keep list order.
    // Since these are indexes and not pointers, the list must be built again after cells are
    // inserted, removed or sorted.
    m_suppress.clear();
    std::vector<std::pair<int32_t, int>> levels;  // (suppress level, list index)
    for (int i = 0; i < Count(); ++i)
        if (const Cy_Cell* cell = Get(i))
            if (const int32_t level = cell->GetScalarValue(kSuppress))
                levels.emplace_back(level, i);
    std::stable_sort(levels.begin(), levels.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : levels)
        m_suppress.push_back(entry.second);
    return GetSuppressCount();
}

Cy_Cell* Cy_CellBand::GetSuppressCell(int position) const
{
    if (position < 0 || position >= GetSuppressCount())
        return nullptr;
    return Get(m_suppress[static_cast<size_t>(position)]);
}

template <class Visit>
void Cy_CellBand::ForEachSuppressed(Visit&& visit) const
{
    for (int position = 0; position < GetSuppressCount(); ++position)
        if (Cy_Cell* cell = GetSuppressCell(position))
            visit(*cell);
}

// The result is the length of the suppress list, not the number of cells that had something to
// clear.
int Cy_CellBand::ResetSuppress()
{
    ForEachSuppressed([](Cy_Cell& cell) { std::fill(std::begin(cell.suppressWords), std::end(cell.suppressWords), 0); });
    return GetSuppressCount();
}

// The words are: flags, a second flag word, the run's first data row and
// its length in rows.
void Cy_CellBand::ResetSuppressRow(int row, int forward)
{
    if (row < 0)
        return;
    ForEachSuppressed([&](Cy_Cell& cell) {
        const int start = cell.suppressWords[2];
        const int length = cell.suppressWords[3];
        // Forward drops runs that end at or before row; backward drops those that start after it.
        // A run from row 3 with length 2 goes at row 5 but stays at row 4 when moving forward, and
        // goes at row 2 but stays at row 3 when moving back. A run without length is always
        // dropped.
        const bool clear = length <= 0 || (forward ? int64_t(start) + length <= row : start > row);
        if (clear)
            std::fill(std::begin(cell.suppressWords), std::end(cell.suppressWords), 0);
    });
}

void Cy_CellBand::ClearSuppressMarks()
{
    // The start and length of the run stay, so ResetSuppressRow can still decide later whether to
    // keep it.
    ForEachSuppressed([](Cy_Cell& cell) { cell.suppressWords[0] = cell.suppressWords[1] = 0; });
}

void Cy_CellBand::DropSuppressRuns()
{
    // Walks all cells rather than the suppress list, so a cell that is no longer listed also loses
    // its run, its saved copy and its edge runs.
    for (int i = 0; i < Count(); ++i) {
        if (Cy_Cell* cell = Get(i)) {
            std::fill(std::begin(cell->suppressWords), std::end(cell->suppressWords), 0);
            std::fill(std::begin(cell->savedSuppressWords), std::end(cell->savedSuppressWords), 0);
            std::fill(std::begin(cell->suppressEdgeRuns), std::end(cell->suppressEdgeRuns), 0);
        }
    }
}

void Cy_CellBand::PetchSuppress(int save)
{
    ForEachSuppressed([save](Cy_Cell& cell) {
        // A nonzero save moves the words aside and leaves zeros; zero copies them back and keeps
        // the saved copy. Two saves in a row, with nothing written between them, would overwrite
        // the saved run with zeros. The suppress list must be the same for both calls, or some
        // cells are not restored.
        if (save) {
            std::copy(std::begin(cell.suppressWords), std::end(cell.suppressWords), cell.savedSuppressWords);
            std::fill(std::begin(cell.suppressWords), std::end(cell.suppressWords), 0);
        } else {
            std::copy(std::begin(cell.savedSuppressWords), std::end(cell.savedSuppressWords), cell.suppressWords);
        }
    });
}

int32_t Cy_CellBand::RedrawBand(int code)
{
    if (!m_owner)
        return 0;
    m_owner->Redraw(code);
    return 0;
}

int Cy_CellBand::ResetBindPropInfo(int which)
{
    ForEachCell([which](Cy_Cell& cell) { cell.ResetBindPropInfo(which); });
    // The cells are passed every value of which, but the band's own properties are renewed only
    // for 0.
    if (which == 0)
        for (int prop : kResetOrder)
            m_props[prop].InitBindValue(m_owner);
    return 1;
}

int Cy_CellBand::ResetExprPropInfo(int which)
{
    ForEachCell([which](Cy_Cell& cell) { cell.ResetExprPropInfo(which); });
    if (which == 0)
        for (int prop : kResetOrder)
            m_props[prop].InitExprValue(m_owner);
    return 1;
}

int32_t Cy_CellBand::Load(const Cy_XString& text)
{
    if (text.IsEmpty()) {
        // Empty text only resets the band. Unlike text that cannot be parsed, it does not go
        // through the node loader, so Loaded is not set and OnCreated is not called.
        SetDefault();
        return 0;
    }
    if (CyGridLoadText(text, [this](Cy_XmlNode& node) { return Load(node); }) != 0) {
        // Not a document: the band loads as an empty element.
        Cy_XmlNode none;
        Load(none);
    }
    return 0;
}

int32_t Cy_CellBand::Load(Cy_XmlNode& node)
{
    const Cy_Variant empty{Cy_XString()};
    for (int prop : {kTooltiptext, kTooltiptype, kCellwordwrap}) {
        m_props[prop].SetValue(empty);
        // This has to be asked before SetDefault below, which clears the status flags. Only a band
        // already created has bindings and expressions to renew here.
        if (HasStatus(Created)) {
            m_props[prop].InitBindValue(m_owner);
            m_props[prop].InitExprValue(m_owner);
        }
    }
    // The defaults go in before the attributes are applied; the other way round, "none" would
    // replace a tooltiptype or cellwordwrap just read from the node.
    SetDefault();
    if (!node.IsNull()) {
        CyGridForEachAttr(node, [this](const char* name, const char* value) {
            SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value)));
        });
        // Every child node becomes a cell, whatever its tag. If a cell cannot be added, the
        // remaining children are skipped, but the band is still sorted and marked as loaded with
        // those it has.
        for (_xmlNode* child = node.GetFirstChild(); child; child = Cy_XmlNode(child).GetNext()) {
            Cy_Cell* cell = Append(nullptr);
            if (!cell)
                break;
            Cy_XmlNode childNode(child);
            cell->Load(childNode);
            // Position and spans are known only after the cell has loaded, so it is covered
            // afterwards. Doing this per cell gives current extents without a second walk.
            CoverCell(*cell);
        }
    }
    Sort();
    // Set only now, because SetDefault above has cleared the flags, and before OnCreated, which
    // therefore finds a band that is sorted and marked Loaded.
    AddStatusFlags(Loaded);
    OnCreated();
    return 0;
}

int32_t Cy_CellBand::Save(Cy_XString& out) const
{
    // The output is emptied first, so a default band yields empty text and not whatever the
    // caller's string held before.
    out = "";
    if (ChkDefault())
        return 0;
    out += "  <";
    out += m_bandTag;
    CyGridWriteAttr(out, "id", GetNameText());
    if (!m_props[kStyle].GetSetValue().IsEmpty())
        CyGridWriteStyleAttr(out, "style", m_props[kStyle].GetSetValue());
    if (!m_props[kCssclass].GetSetValue().IsEmpty())
        CyGridWriteStyleAttr(out, "cssclass", m_props[kCssclass].GetSetValue());
    // An attribute is written only when it has a source text. The cell and select style properties
    // are not written one by one here; of the styling, only the style and cssclass texts are
    // saved.
    for (int prop : {kTooltiptype, kTooltiptext, kCellwordwrap})
        if (!m_props[prop].GetSetValue().IsEmpty())
            CyGridWriteEncodedAttr(out, kBandRows[prop + 2].item.name, m_props[prop].GetSetValue());
    out += ">\n";
    ForEachCell([&](const Cy_Cell& cell) { cell.AppendSaved(out, m_cellTag, 0); });
    out += "  </";
    out += m_bandTag;
    out += ">\n";
    return 0;
}

int32_t Cy_CellBand::get_id(Cy_Variant& out) const
{
    out = Cy_Variant(GetNameText());
    return 0;
}

// Both properties read the same text, so set_name also changes what id answers, although id has no
// setter of its own in the table.
int32_t Cy_CellBand::get_name(Cy_Variant& out) const { return get_id(out); }

int32_t Cy_CellBand::set_name(const Cy_Variant& value)
{
    SetName(value.ToString().GetString());
    return 0;
}

// As a cell's: the text is the source the writer writes back; the class
// names and the inline style are what the style system reads.
int32_t Cy_CellBand::SetClassText(const Cy_Variant& value)
{
    (void)SetSource<kCssclass>(value);
    // The source must be stored first: what is applied is read back from the slot, so the style
    // system and Save work from the same text.
    return set_cssclass(Cy_Variant(m_props[kCssclass].GetSetValue()));
}

int32_t Cy_CellBand::SetStyleText(const Cy_Variant& value)
{
    (void)SetSource<kStyle>(value);
    return set_style(Cy_Variant(m_props[kStyle].GetSetValue()));
}

int32_t Cy_CellBand::get_Cell(Cy_Variant& out) const
{
    // This is the band's own separate cell object, made in the constructor, and not one of the
    // cells in the list; those are reached through getCell.
    out.SetObject(m_cellObject.Get(), 0);
    return 0;
}

int32_t Cy_CellBand::method_getCell(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // The count is tested before args[0] is read. Arguments after the first are ignored.
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    result.SetObject(Get(args[0].ToInt32()), 0);
    return 0;
}

int32_t Cy_CellBand::method_getCellCount(const Cy_Variant*, int, Cy_Variant& result)
{
    result = Cy_Variant(Count());
    return 0;
}

void Cy_CellBand::OnDestroy()
{
    for (int prop = 0; prop < kPropCount; ++prop)
        if (prop != kTooltiptype && prop != kTooltiptext && prop != kCellwordwrap)
            m_props[prop].SetNull();
    // The cells are destroyed while the list still holds them; once m_cells is null, ForEachCell
    // would find nothing. The suppress list is cleared afterwards because its indexes refer to
    // that list.
    ForEachCell([](Cy_Cell& cell) { cell.Destroy(); });
    m_cells = nullptr;
    m_suppress.clear();
    if (m_cellObject)
        m_cellObject->Destroy();
}
