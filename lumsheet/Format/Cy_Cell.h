// Cy_Cell: a format cell as the format document and scripts see it. For
// every property it keeps the source text as written (a literal, "bind:"
// or "expr:" text) in a bindable holder linked to the value object of its
// Cy_RawCell layer, and registers bindings and expressions with the grid
// that owns the format, which evaluates them when it prepares the cell for
// a data row.
//
// A setter always stores the text (and so loads the linked value); only a
// created cell (status Created) renews the property's registrations and
// asks its grid to redraw.
#pragma once

#include "lumsheet/Format/Cy_CellHolders.h"
#include "lumsheet/Format/Cy_RawCell.h"

#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Style/Cy_BindExprProperty.h"

#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_Component;
class Cy_GridFormatOwner;
class Cy_XmlNode;

class Cy_Cell : public Cy_RawCell {
    CY_DECLARE_WIDGET_CLASS(Cy_Cell, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    explicit Cy_Cell(Cy_Component* owner = nullptr);
    ~Cy_Cell() override;

    Cy_Component* GetOwner() const { return m_owner; }
    void SetOwner(Cy_Component* owner)
    {
        m_owner = owner;
        m_gridOwner = nullptr;
    }
    // The owner as the grid that owns the format, or null: cast once and
    // kept, since every change of a property or style asks it (a cross
    // cast through the grid's bases is dear). Only a grid found is kept.
    Cy_GridFormatOwner* GridOwner() const;
    // The role by the display type: the grid's drawing control of a
    // check box, combo, button or bar answers for it; 41 otherwise
    // (Access/Cy_CellAccess.cpp).
    int GetAccessibleRole(int child) override;

    // The holder of a property (null outside the table).
    Cy_BindExprProperty* GetHolder(int prop);
    const Cy_BindExprProperty* GetHolder(int prop) const;
    // How many property holders the cell has made (what it costs beyond
    // its fixed part).
    int GetMadeHolderCount() const { return m_props.MadeCount(); }

    // Reads an element: its attributes through the member table (names
    // without a member are dropped), the mask, then each child element as a
    // sub-cell; the cell ends loaded. 0; -1 when the sub-cells nest deeper
    // than kMaxDepth (the cell keeps what it read).
    static constexpr int kMaxDepth = 32;
    int32_t Load(Cy_XmlNode& node) { return LoadAt(node, 0); }
    // The same from a text holding one cell element: 0. An empty text
    // resets the cell; a text that does not parse leaves it as it was.
    int32_t Load(const Cy_XString& text) override;
    using Cy_RawCell::Load;

    // Writes the cell element with its sub-cells (tag is the element name;
    // subLevel 0 for a band's cell, else a sub-cell's deeper indent); empty
    // for a default cell. 0.
    int32_t Save(Cy_XString& out, const Cy_XString& tag, int subLevel) const;
    // The same written at the end of out: a band writes its cells into
    // its own text.
    void AppendSaved(Cy_XString& out, const Cy_XString& tag, int subLevel) const;
    using Cy_RawCell::Save;

    // Renews the registrations of the cell's own properties (which 0) or
    // of its resolved records' sources (any other), then of every
    // sub-cell; 1.
    int ResetBindPropInfo(int which);
    int ResetExprPropInfo(int which);
    // Analyses the mask again when force is set or the mask is bound or
    // computed; 0 otherwise.
    int RefreshMaskInfo(int force);

    // --- sub-cells (Format/Cy_CellSub.cpp) -----------------------------------
    // A sub-cell's row and col count from the owning cell's first format row
    // and column. The list keeps the order of adding; an entry may be empty.
    //
    // Appends cell (a new one owned by this cell's grid when null); the
    // sub-cell, or null (an empty entry appended) when memory runs out.
    Cy_Cell* SubAppend(Cy_Cell* cell);
    // 1 when index names an entry (which now holds cell, none empties it).
    int SubSet(int index, Cy_Cell* cell);
    // Flags bit 1 moves the entries at or below cell's row down by its
    // rowspan first, bit 2 those at or right of its col by its colspan; an
    // index at or past the end appends. The index cell stands at; -1 when
    // memory runs out.
    int SubInsert(int index, Cy_Cell* cell, int flags);
    // The reverse shift of SubInsert, then the entry goes; 1, or 0 for an
    // index that names none.
    int SubDelete(int index, int flags);
    int SubClear();
    int SubFind(const Cy_Cell* cell) const;
    // The first entry whose row (col) is at least the given one; -1.
    int SubIdxRow(int row) const;
    int SubIdxCol(int col) const;
    // The largest row + rowspan (col + colspan) over the entries; 0.
    int GetSubMaxRowCount() const;
    int GetSubMaxColCount() const;
    // Merging and splitting inside a cell are not done: both answer 0 and
    // change nothing.
    int SubMerge(int, int, int, int, int, int, int*) { return 0; }
    int SubSplit(int, int, int, int, int) { return 0; }
    // The entry as it is, or prepared by the grid for the display row and
    // pivot; without a grid the raw entry, unevaluated.
    Cy_RawCell* GetRawSubCell(int index, int row, int pivot) const;
    Cy_RawCell* GetDispSubCell(int index, int row, int pivot);
    Cy_RawCell* GetEditSubCell(int index, int row, int pivot);

    // The tree and check writers: the value goes into the dataset column
    // that treestate, treelevel, treecheck or text is bound to, at the
    // dataset row; nothing is written for an unbound holder or without a
    // grid. The cell's own values stay (the grid reads them back). 1.
    int SetTreeState(int value, int row, int position);
    int SetTreeLevel(int value, int row, int position);
    int SetTreeCheck(int value, int row, int position);
    int SetCheck(int value, int row, int position);

    // The pseudo states a cell is styled for: focused, mouseover, disabled
    // and blinked, and the normal state's empty row.
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;
    // A changed pseudo state makes the resolved style stale; 0.
    int32_t onchange_pseudo(void* info) override;
    // Bit kStyleResolved: the resolved style is valid.
    static constexpr uint16_t kStyleResolved = 0x4;
    uint16_t GetStyleState() const { return m_styleState; }
    void SetStyleState(uint16_t state)
    {
        m_previousStyleState = m_styleState;
        m_styleState = state;
    }

    // --- style (Style/Cy_CellStyle.cpp) --------------------------------------
    // A style attribute's script accessors. The setter: NULL unsets the
    // holder, anything else becomes its text and loads its value object
    // (made on first need); the change is announced and a created cell
    // renews the holder's registrations and redraws. The getter answers a
    // bind or expression text as text, else the value object, made on
    // first need unless the result carries the probe tag.
    int32_t GetStyleAttr(int prop, Cy_Variant& out);
    int32_t SetStyleAttr(int prop, const Cy_Variant& value);
    template <int Prop> int32_t GetStyle(Cy_Variant& out) { return GetStyleAttr(Prop, out); }
    template <int Prop> int32_t SetStyle(const Cy_Variant& value) { return SetStyleAttr(Prop, value); }
    // treelinesize cannot be bound and redraws the grid, created or not.
    virtual int32_t get_treelinesize(Cy_Variant& out);
    virtual int32_t set_treelinesize(const Cy_Variant& value);
#define CY_CELL_DECLARE_STYLE_OVERRIDE(name)          \
    int32_t get_##name(Cy_Variant& out) override;     \
    int32_t set_##name(const Cy_Variant& value) override;
    CY_CELL_DECLARE_STYLE_OVERRIDE(align)
    CY_CELL_DECLARE_STYLE_OVERRIDE(padding)
    CY_CELL_DECLARE_STYLE_OVERRIDE(background)
    CY_CELL_DECLARE_STYLE_OVERRIDE(gradation)
    CY_CELL_DECLARE_STYLE_OVERRIDE(color)
    CY_CELL_DECLARE_STYLE_OVERRIDE(font)
    CY_CELL_DECLARE_STYLE_OVERRIDE(cursor)
    CY_CELL_DECLARE_STYLE_OVERRIDE(accessibility)
#undef CY_CELL_DECLARE_STYLE_OVERRIDE

    // A style change makes the resolved records stale; a font or line
    // space change of an autosizing grid asks it for a layout reset. 0.
    int32_t OnChangeStyleValue(const Cy_XString& name, const Cy_Variant& value, int flag) override;
    int32_t OnChangeStyleValue(unsigned& cache, const Cy_XString& name, const Cy_Variant& value, int flag) override;
    // Notes whether the matched rules have pseudo-state rules; a created
    // cell's records go stale and its sub-cells apply their rules again.
    int32_t OnApplyCSSObject() override;
    // Answers kReservedStyleKeyType for the style-sheet names the cell is
    // looked up under that name no member ("ctrlbackground" and the other
    // control keys, and "buttonimagealign"): typed as their attributes.
    int32_t ReservedMethod(int code, void* data, int size, void* out) override;
    // Forwards to the owner grid.
    void Redraw(int code) override;
    // Looks every resolved attribute up for the current pseudo state into
    // the three records, unless they are still valid; 0.
    virtual int GetCellStyle();
    // 1 when the rules matched to the cell include pseudo-state rules.
    int HasPseudoStyle() const { return m_hasPseudoStyle; }
    void SetPseudoStyle(int has) { m_hasPseudoStyle = has; }
    // The state to return to when the mouse leaves the cell's row, kept in
    // the first field of the three records (1, enabled, before any).
    int GetSavedPseudo() const;
    void SetSavedPseudo(int pseudo);
    // The style attribute's effective value for the row and pivot: the own
    // attribute and then the record's source, or (in a pseudo state other
    // than normal, with pseudo-state rules, unless propertyFirst) the
    // source, the own attribute and the normal state's style value.
    void ResolveStyleForRow(Cy_Component* grid, int prop, int row, int pivot, bool propertyFirst);
    // What the cell answers the grid's cell controls, whose style holders
    // refer to it: its control attributes under the controls' own names,
    // and the alignment with its fallbacks. -1 without a grid.
    int32_t OnRequestRefStyleValue(const Cy_Object* requester, const Cy_XString& name, Cy_Variant& out,
                                   int pseudo) override;
    int32_t OnRequestRefStyleValue(const Cy_Object* requester, const Cy_XString& name, Cy_Variant& out, int pseudo,
                                   int a, int b) override;
    int32_t OnRequestRefStyleValue(const Cy_Object* requester, unsigned& cache, const Cy_XString& name,
                                   Cy_Variant& out, int pseudo) override;
    int32_t OnRequestRefStyleValue(const Cy_Object* requester, unsigned& cache, const Cy_XString& name,
                                   Cy_Variant& out, int pseudo, int a, int b) override;

    // Script members.
    template <int Prop> int32_t GetSource(Cy_Variant& out) const;
    template <int Prop> int32_t SetSource(const Cy_Variant& value);
    int32_t get_row(Cy_Variant& out) const;
    int32_t set_row(const Cy_Variant& value);
    int32_t get_col(Cy_Variant& out) const;
    int32_t set_col(const Cy_Variant& value);
    int32_t get_rowspan(Cy_Variant& out) const;
    int32_t set_rowspan(const Cy_Variant& value);
    int32_t get_colspan(Cy_Variant& out) const;
    int32_t set_colspan(const Cy_Variant& value);
    int32_t get_subcell(Cy_Variant& out) const;
    int32_t get_displaytext(Cy_Variant& out) const;
    // The style text: kept as set for the writer and loaded as the cell's
    // inline style, which the style lookups read after the cell's own
    // attributes. NULL unsets both.
    int32_t SetInlineStyle(const Cy_Variant& value);
    // The `cssclass` row: kept as written and also the cell's class names.
    int32_t SetClassText(const Cy_Variant& value);
    // Unsets the style attributes the style text set; those set by name
    // stay (a new style text must not take a cell's alignment with it).
    void ClearStyleProperty() override;

protected:
    void OnDestroy() override;
    // Links the property's holder to its new value object.
    void OnValueMade(int prop) override;

private:
    int32_t LoadAt(Cy_XmlNode& node, int depth);
    void SaveTo(Cy_XString& out, const Cy_XString& tag, int subLevel, int depth) const;
    // What a created cell does after a property's text changed.
    void OnPropChanged(int prop);
    // Moves a created cell to the given place unless that would cover a
    // sibling (another cell of the band, or of the owning cell's
    // sub-cells): then the cell stays and the answer is CY_NOT_FOUND.
    int32_t MoveUnlessOverlapping(int32_t row, int32_t col, int32_t rowSpan, int32_t colSpan);
    bool OverlapsSibling(int32_t row, int32_t col, int32_t rowSpan, int32_t colSpan) const;
    // Marks the style attribute as set by the style text while one is
    // applied, and as set by name otherwise.
    void NoteStyleSource(int prop);
    // The style holder's value object, made with the cell as owner when
    // the holder has none; null when memory runs out.
    Cy_Object* HeldStyleValue(int prop);
    // Renews the registrations of the resolved records' sources.
    void RenewResolvedSources(bool expressions);
    int32_t AnswerFrom(int prop, Cy_Variant& out, int pseudo);
    int32_t AnswerAlign(int requester, Cy_Variant& out, int pseudo);
    int32_t AnswerTextLook(int controlProp, int prop, Cy_Variant& out, int pseudo);

    Cy_CellHolders m_props;
    Cy_Component* m_owner;
    mutable Cy_GridFormatOwner* m_gridOwner = nullptr;
    uint16_t m_styleState = 0;
    uint16_t m_previousStyleState = 0;
    int m_hasPseudoStyle = 0;
    // The style attributes the style text gave their values, a bit for
    // each from kFirstStyleProp: the writer leaves them to the style text.
    // A later setting by name clears the bit.
    uint64_t m_styleFromInline = 0;
    bool m_applyingInline = false;
    // The alignment a button or bar control is answered when the cell sets
    // none: the control reads the answer after the call, so the cell keeps
    // it (a Cy_Align).
    Cy_ObjectPtr m_controlAlign;
};

template <int Prop> int32_t Cy_Cell::GetSource(Cy_Variant& out) const
{
    const Cy_XString& text = m_props[Prop].GetSetValue();
    if (!text.IsEmpty())
        out = Cy_Variant(text);
    return 0;
}

template <int Prop> int32_t Cy_Cell::SetSource(const Cy_Variant& value)
{
    GetValueObject(Prop);  // made and linked before the text reaches it
    m_props[Prop].SetValue(value);
    if (HasStatus(Created))
        OnPropChanged(Prop);
    return 0;
}
