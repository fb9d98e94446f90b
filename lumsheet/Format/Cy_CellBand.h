// Cy_CellBand: one band of a grid format (head, body or summary): its
// cells in list order, the extents and merged blocks derived from them,
// the list of its suppressed cells, its Band element and its script
// surface.
//
// The extents (row and column count, largest spans) are recomputed by
// MakeMaxRowCol, Set, SetEx and loading only; appending, inserting and
// deleting leave them as they were, since the band editing that does so
// recomputes them once at the end.
#pragma once

#include "lumsheet/Format/Cy_Cell.h"

#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Style/Cy_BindExprProperty.h"

#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include "lumbase/value/Cy_ArrayObject.h"

#include <algorithm>
#include <cstdint>
#include <vector>

class Cy_CellSizeList;
class Cy_Component;
class Cy_XmlNode;

class Cy_CellBand : public Cy_VisualObject {
    CY_DECLARE_WIDGET_CLASS(Cy_CellBand, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    // The band's own properties, in row order.
    enum Prop : int {
        kCssclass, kStyle, kBorder, kBordertype, kBackground, kGradation, kSelectborder, kSelectline,
        kSelectlinetype, kSelectbackground, kSelectgradation, kSelectfont, kSelectcolor, kCellline,
        kCelllinetype, kCellfont, kCellpadding, kCellalign, kCellbackground, kCellbackground2, kCellgradation,
        kCellgradation2, kCellcolor, kCellcolor2, kTooltiptype, kTooltiptext, kCellwordwrap, kCelllinespace,
        kPropCount
    };

    Cy_CellBand();
    ~Cy_CellBand() override;

    // Owner (the grid, also the band's parent), id and element names.
    virtual void Init(Cy_Component* owner, const char* id, const char* bandTag, const char* cellTag);
    using Cy_VisualObject::Init;
    Cy_Component* GetOwner() const { return m_owner; }

    // --- accessibility (Access/Cy_CellBandAccess.cpp) -----------------------------------
    // The cells are the band's children, numbered from 1: child k is cell
    // (k - 1) mod n of display row (k - 1) div n in the body, of row -1 in
    // the head and -2 in the summary. Ids are arithmetic, never listed.
    int GetAccessibleRole(int child) override;
    int GetAccessibleChildCount() override;
    Cy_Accessible* GetAccessibleChild(int child) override;
    // The child under a point in window coordinates, 0 for none.
    int AccessibleHitTest(int x, int y) override;
    int AccessibleLocation(int child, Cy_Rect& rect) override;
    int GetAccessibleDefaultAction(int child, Cy_XString& text) override;
    // Opens a collapsed tree row, closes an expanded one; 0.
    int AccessibleDoDefaultAction(int child) override;
    int GetAccessibleState(int child) override;
    // A tree cell's level in a tree grid's body; the null text otherwise.
    Cy_XString GetAccessibleValue(int child) override;
    // The band's own name for child 0 (else its id); for a cell, its text
    // with the row and column headers, composed by the application's
    // screen-reader mode (Access/Cy_CellBandName.cpp).
    Cy_XString GetAccessibleName(int child) override;
    Cy_XString GetAccessibleDescription(int child) override;
    // The child id of a cell index at a display row; 0 for row -9 or less
    // or a band without cells.
    int ConvertCellToChildID(int cellIndex, int32_t row) const;
    // The cell and display row a child id names; false for id 0 and for
    // any id of a band without cells.
    bool ChildCell(int child, int& cellIndex, int32_t& row) const;
    bool IsHeadBand() const;
    bool IsBodyBand() const;

    // Drops the cells, resets extents and the three tooltip and word-wrap
    // values, and clears the status word.
    void SetDefault() override;
    // 1 for a band without cells: it writes nothing.
    int ChkDefault() const override;

    // Reads one Band element as the root of text: 0. An empty text resets
    // the band; a text that does not parse leaves it empty but created.
    int32_t Load(const Cy_XString& text) override;
    int32_t Load(Cy_XmlNode& node);
    using Cy_VisualObject::Load;
    // The Band element, empty for a band without cells; 0.
    int32_t Save(Cy_XString& out) const override;
    using Cy_VisualObject::Save;

    // The cell list.
    // The list's own count, not the script array's virtual one: a walk asks
    // it at every cell.
    int Count() const { return m_cells ? m_cells->Cy_ObjectPtrArrayT<Cy_Object>::GetCount() : 0; }
    // Inline: every walk over a band's cells goes through it.
    Cy_Cell* Get(int index) const
    {
        return index >= 0 && index < Count() ? static_cast<Cy_Cell*>(m_cells->GetAt(index).Get()) : nullptr;
    }
    int Find(const Cy_Cell* cell) const;
    Cy_Cell* Append(Cy_Cell* cell);
    Cy_Cell* AppendEx(Cy_Cell* cell);
    int Insert(int index, Cy_Cell* cell);
    int InsertEx(int index, Cy_Cell* cell);
    int Set(int index, Cy_Cell* cell);
    int SetEx(int index, Cy_Cell* cell);
    int Delete(int index);
    int Clear();
    Cy_Cell* GetRawCell(int index) const { return Get(index); }
    Cy_Cell* GetFirstCell() const;
    Cy_Cell* GetLastCell() const;
    int GetBindCellIndex(const Cy_XString& columnId) const;
    // Orders the cells by row, then col, keeping the order of equals.
    void Sort();

    // Extents and merged blocks.
    int MakeMaxRowCol();
    int GetMaxRow() const { return m_rowCount; }
    int GetMaxCol() const { return m_colCount; }
    int GetMaxRowSpan() const { return m_maxRowSpan; }
    int GetMaxColSpan() const { return m_maxColSpan; }
    int HasMergeRow() const { return m_maxRowSpan > 1 ? 1 : 0; }
    int HasMergeCol() const { return m_maxColSpan > 1 ? 1 : 0; }
    int GetMinRowIdx() const;
    int GetMinColIdx() const;
    int GetMaxRowIdx() const;
    int GetMaxColIdx() const;
    int GetRowCount() const;
    int GetColCount() const;
    int IsMergeRow(int row) const;
    int IsMergeCol(int col) const;
    int GetMergeColStart(int col, int firstRow, int lastRow) const;
    int GetMergeColEnd(int col, int firstRow, int lastRow) const;
    int GetMergeRowStart(int row, int firstCol, int lastCol) const;
    int GetMergeRowEnd(int row, int firstCol, int lastCol) const;
    int IsInMergeCol(int col) const;
    // 1 when a merged cell covers the last left column or the first right
    // column of cols (the grid's merge check); 0 without a list.
    int IsMergeOverFixed(const Cy_CellSizeList* cols) const;
    // 1 when first..last cuts through a merged column block (the contents
    // editor's merge check); 0 for a negative bound.
    int IsMergeCrossCols(int first, int last) const;

    // The suppressed cells, ordered by suppress level and, within a level,
    // by list order.
    int MakeSuppressList();
    int GetSuppressCount() const { return static_cast<int>(m_suppress.size()); }
    Cy_Cell* GetSuppressCell(int position) const;
    int ResetSuppress();
    void ResetSuppressRow(int row, int forward);
    void PetchSuppress(int save);
    // The marks of the listed cells alone, their cached runs kept.
    void ClearSuppressMarks();
    // Every cell's marks, cached and kept runs and saved copy, listed or
    // not: what the runs were counted over has changed.
    void DropSuppressRuns();

    // --- row and column editing (Format/Cy_CellBandEdit.cpp) ------------------
    // The band's cells alone change; the size lists are the callers'. A
    // recording delete (flag set, record band given) leaves in the record
    // band exactly the parts of cells it removed, each with its edit
    // marker (0 removed whole, 1 the cell's last line, 2 its first, 3 an
    // inner one); inserting the same line with that record and the flag
    // puts them back, sub-cells included.
    int DeleteRow(int row, Cy_CellBand* record, int flag);
    int DeleteCol(int col, Cy_CellBand* record, int flag);
    // An edit that would take the band's extents past the format's
    // columns or rows limits, or past the integer's end, is refused with -1
    // (0 from MergeCell and SplitCell) and changes nothing.
    // Whether the band may grow by rows and cols within those limits.
    bool CanGrow(int64_t rows, int64_t cols) const;
    // Blank cells without a source band; the row count afterwards.
    int InsertRow(int row, Cy_CellBand* source, int flag);
    int InsertCol(int col, Cy_CellBand* source, int flag);
    int AppendRow(Cy_CellBand* source, int flag);
    int AppendCol(Cy_CellBand* source, int flag);
    // The source's cells as new rows (columns) from row (col); the row
    // (column) count afterwards, -1 without a source.
    int CopyToRow(int row, Cy_CellBand* source, int flag);
    int CopyToCol(int col, Cy_CellBand* source, int flag);
    // The target, or -1 when refused.
    int MoveToRow(int from, int to);
    int MoveToCol(int from, int to);
    // Mode 1 keeps the merged cells as sub-cells, 2 copies the base cell,
    // any other takes only its lines, backgrounds and gradations; the
    // number of cells merged, 0 when none.
    int MergeCell(int mode, int firstRow, int firstCol, int lastRow, int lastCol, int baseIndex, int* newIndex);
    // Sub-cells go back into the band; mode 2 splits a cell without them
    // into copies; the number of merged cells treated.
    int SplitCell(int mode, int firstRow, int firstCol, int lastRow, int lastCol);
    // Orders by row and col; of cells at one place the first stays. The
    // count afterwards.
    int Sort(int);

    // The owner grid's Redraw; 0 without owner.
    int32_t RedrawBand(int code);
    // Renew the registrations of the cells and then of the band's own
    // bindable properties (which 0); 1.
    int ResetBindPropInfo(int which);
    int ResetExprPropInfo(int which);

    Cy_BindExprProperty* GetHolder(int prop) { return prop >= 0 && prop < kPropCount ? &m_props[prop] : nullptr; }
    Cy_ObjectArrayObject* GetCells() const { return m_cells.Get(); }

    // The pseudo states a band is styled for: focused, mouseover and
    // disabled, and the normal state's empty row.
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // --- style (Style/Cy_BandStyleProps.cpp) ---------------------------------
    // The border group (border, bordertype, background, gradation,
    // selectborder) and the select and cell group (selectline to
    // cellcolor2, celllinespace). A NULL value unsets; anything else loads
    // the value object, made for the band on first need. The change is
    // announced, and the band asks its grid to redraw (the select and cell
    // group renew their binding first, and only once created). The getter
    // of the select and cell group answers a bind or expression text as
    // text; otherwise both answer the value object, made on first need
    // unless the result carries the probe tag.
    // The member name of one of the band's own properties.
    static const char* PropName(int prop);
    int32_t GetStyleProp(int prop, Cy_Variant& out);
    int32_t SetStyleProp(int prop, const Cy_Variant& value);
    template <int P> int32_t GetStyle(Cy_Variant& out) { return GetStyleProp(P, out); }
    template <int P> int32_t SetStyle(const Cy_Variant& value) { return SetStyleProp(P, value); }
    int32_t get_border(Cy_Variant& out) override;
    int32_t set_border(const Cy_Variant& value) override;
    int32_t get_bordertype(Cy_Variant& out) override;
    int32_t set_bordertype(const Cy_Variant& value) override;
    int32_t get_background(Cy_Variant& out) override;
    int32_t set_background(const Cy_Variant& value) override;
    int32_t get_gradation(Cy_Variant& out) override;
    int32_t set_gradation(const Cy_Variant& value) override;
    // The three with fixed value objects keep their text; word wrap is a
    // style change too.
    int32_t set_cellwordwrap(const Cy_Variant& value);
    int32_t set_tooltiptype(const Cy_Variant& value);
    int32_t set_tooltiptext(const Cy_Variant& value);
    // A created band's change makes the grid's band records stale and
    // redraws it (code 0).
    int32_t OnChangeStyleValue(const Cy_XString& name, const Cy_Variant& value, int flag) override;
    int32_t OnChangeStyleValue(unsigned& cache, const Cy_XString& name, const Cy_Variant& value, int flag) override;
    // Notes whether the matched rules have pseudo-state rules.
    int32_t OnApplyCSSObject() override;
    int HasPseudoStyle() const { return m_hasPseudoStyle; }

    // Script members.
    template <int P>
    int32_t GetSource(Cy_Variant& out) const;
    template <int P>
    int32_t SetSource(const Cy_Variant& value);
    // The `cssclass` row: kept as written and also the band's class names.
    int32_t SetClassText(const Cy_Variant& value);
    // The `style` row: kept as written and also the band's inline style.
    int32_t SetStyleText(const Cy_Variant& value);
    int32_t get_id(Cy_Variant& out) const;
    int32_t get_name(Cy_Variant& out) const;
    int32_t set_name(const Cy_Variant& value);
    int32_t get_Cell(Cy_Variant& out) const;
    int32_t method_getCell(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getCellCount(const Cy_Variant* args, int argc, Cy_Variant& result);

protected:
    void OnDestroy() override;

private:
    // One axis of a cell, so that the column and the row queries share
    // their code: "at" is the axis searched, "window" the other one.
    struct Axis {
        int32_t (Cy_RawCell::*at)() const;
        int32_t (Cy_RawCell::*span)() const;
        int32_t (Cy_RawCell::*window)() const;
    };
    static const Axis kColAxis;
    static const Axis kRowAxis;
    int MergeEdge(const Axis& axis, int c, int first, int last, bool startSide) const;

    Cy_Cell* AppendCell(Cy_Cell* cell, bool adopt);
    int InsertCell(int index, Cy_Cell* cell, bool adopt);
    int SetCell(int index, Cy_Cell* cell, bool adopt);
    // The counts widened to cover a cell; CoverPlace for a cell's place as
    // an edit leaves it, so that the edit's own walk counts the band (after
    // ClearCover). Inline: the walks call them at every cell.
    void CoverPlace(int64_t row, int64_t col, int rowSpan, int colSpan)
    {
        const auto clamp = [](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
        m_rowCount = std::max(m_rowCount, clamp(row + rowSpan));
        m_colCount = std::max(m_colCount, clamp(col + colSpan));
        m_maxRowSpan = std::max(m_maxRowSpan, rowSpan);
        m_maxColSpan = std::max(m_maxColSpan, colSpan);
    }
    void CoverCell(const Cy_Cell& cell)
    {
        CoverPlace(cell.GetRow(), cell.GetCol(), cell.GetRowSpan(), cell.GetColSpan());
    }
    void ClearCover()
    {
        m_rowCount = 0;
        m_colCount = 0;
        m_maxRowSpan = 1;
        m_maxColSpan = 1;
    }
    template <class Visit>
    void ForEachCell(Visit&& visit) const;
    template <class Visit>
    void ForEachSuppressed(Visit&& visit) const;

    Cy_ObjectPtrT<Cy_Cell> m_cellObject;
    Cy_BindExprProperty m_props[kPropCount];
    Cy_ObjectPtr m_wordWrap;
    Cy_ObjectPtr m_tooltipType;
    Cy_ObjectPtr m_tooltipText;
    Cy_Component* m_owner = nullptr;  // not counted: the grid owns the band
    Cy_XString m_bandTag;
    Cy_XString m_cellTag;
    Cy_ObjectPtrT<Cy_ObjectArrayObject> m_cells;
    int m_rowCount = 0;
    int m_colCount = 0;
    int m_maxRowSpan = 1;
    int m_maxColSpan = 1;
    std::vector<int> m_suppress;
    int m_hasPseudoStyle = 0;

    Cy_Object* HeldStyleValue(int prop);

    // Band editing's two axes share one implementation (rows true).
    int DeleteLine(bool rows, int at, Cy_CellBand* record, int flag);
    int InsertBlankRow(int row);
    int InsertBlankCol(int col);
    int CopyToLine(bool rows, int at, Cy_CellBand& source, int flag);
    void ReplaySlices(bool rows, int at, int insertAt, Cy_CellBand& source);
    int MoveLine(bool rows, int from, int to);
    // A copy of cell through its element text, made for the band's owner.
    Cy_ObjectPtrT<Cy_Cell> CopyCell(const Cy_Cell& cell) const;
    // A new 1x1 cell at (row, col) made for the owner, parented and created.
    Cy_ObjectPtrT<Cy_Cell> NewCellAt(int row, int col);
};

template <int P>
int32_t Cy_CellBand::GetSource(Cy_Variant& out) const
{
    const Cy_XString& text = m_props[P].GetSetValue();
    if (!text.IsEmpty())
        out = Cy_Variant(text);
    return 0;
}

template <int P>
int32_t Cy_CellBand::SetSource(const Cy_Variant& value)
{
    m_props[P].SetValue(value);
    if (HasStatus(Created)) {
        m_props[P].InitBindValue(m_owner);
        m_props[P].InitExprValue(m_owner);
        RedrawBand(0);
    }
    return 0;
}
