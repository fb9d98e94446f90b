// Cy_RawCell: the effective values of a format cell, the layer the grid's
// geometry and drawing read. A cell keeps its place in the band (row, col
// and spans), one value object per non-style property, the analysed mask,
// its sub-cells and the words the grid's suppression and row preparation
// fill.
//
// A format holds thousands of cells and each sets a handful of its 58
// properties, so a value object is made when it is first asked for (by a
// setter or a reader of the object) and holds its default until then; the
// readers of plain values answer the default without making one. The definitions those values come from (literals, bindings and
// expressions) are the other layer, Cy_Cell, the only class ever made.
#pragma once

#include "lumsheet/Format/Cy_CellMaskInfo.h"
#include "lumsheet/Format/Cy_CellProps.h"
#include "lumsheet/Format/Cy_CellStyleInfo.h"

#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"

#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>
#include <memory>
#include <vector>

class Cy_Cell;
class Cy_PropertyValue_Interface;

class Cy_RawCell : public Cy_VisualObject {
    CY_DECLARE_TYPE()
public:
    Cy_RawCell();
    ~Cy_RawCell() override;
    const char* GetTypeName() const override;

    // Puts every value object to its default, analyses the (empty) mask and
    // clears the state word; the source texts of Cy_Cell stay.
    void SetDefault() override;
    void Init() override { SetDefault(); }
    // 1 only for a cell at row -1 and col -1: the one that is not written.
    int ChkDefault() const override;

    // What a screen reader asks a cell (Access/Cy_CellAccess.cpp): the
    // table cell role 29, a location only for the cell itself, and the
    // names "head cell %d" and "body cell %d" by the band it sits in.
    int GetAccessibleRole(int child) override;
    int GetAccessibleChildCount() override { return 0; }
    int AccessibleHitTest(int, int) override { return 0; }
    int AccessibleLocation(int child, Cy_Rect& rect) override;
    Cy_XString GetAccessibleValue(int) override { return Cy_XString(); }
    Cy_XString GetAccessibleName(int child) override;
    Cy_XString GetAccessibleDescription(int) override { return Cy_XString(); }

    int32_t GetRow() const { return m_row; }
    int32_t GetCol() const { return m_col; }
    int32_t GetRowSpan() const { return m_rowSpan; }
    int32_t GetColSpan() const { return m_colSpan; }
    // The place in the band (or in the owning cell), as band editing moves
    // it; scripts cannot write these.
    void SetPlace(int32_t row, int32_t col, int32_t rowSpan, int32_t colSpan)
    {
        m_row = row;
        m_col = col;
        m_rowSpan = rowSpan;
        m_colSpan = colSpan;
    }

    // The value object of a property with one, made with its default when
    // first asked for; null for the others (or when memory runs out).
    Cy_PropertyValue_Interface* GetValueObject(int prop) const;
    // Shorthands over GetValueObject for the kinds of value.
    int32_t GetScalarValue(int prop) const;
    Cy_XString GetTextValue(int prop) const;
    int32_t GetEnumValue(int prop) const;

    // Analyses the mask value: 1 when there was a mask, 0 for none. A
    // numeric mask turns an unset or normal display type into the one whose
    // value is the mask's kind.
    int ParseMaskInfo();
    const Cy_CellMaskInfo& GetMaskInfo() const { return m_mask; }

    // The sub-cells, in order (null until the first is added).
    Cy_ObjectArrayObject* GetSubCells() const { return m_subCells.Get(); }
    int SubCount() const { return m_subCells ? m_subCells->GetCount() : 0; }
    Cy_Cell* SubGet(int index) const;

    // The resolved style records (Style/Cy_CellStyle.cpp), null until the
    // cell first resolved its style.
    Cy_CellStyleRecords* GetStyleRecords() const { return m_styleRecords.get(); }
    // The effective value of a style attribute (kFirstStyleProp on) as the
    // grid's preparation for a row left it: none before. Set means there
    // and not at its default.
    Cy_Object* GetEffectiveValue(int prop) const;
    int IsEffectiveSet(int prop) const;
    void SetEffectiveValue(int prop, Cy_Object* value);

    // What the grid fills while it prepares the cell for a row.
    Cy_Variant& CurrentValue() { return m_currentValue; }
    Cy_Variant& EditMarker() { return m_editMarker; }
    // Suppression: the marks of the row being evaluated, the pivot marks,
    // the cached run's first display row and its length in rows (full
    // width: a grid holds more rows than a 16-bit word counts).
    int32_t suppressWords[4] = {0, 0, 0, 0};
    int32_t savedSuppressWords[4] = {0, 0, 0, 0};
    // The runs last counted over the view's first and its last row (first
    // row and length each), kept from paint to paint beside the cached
    // run: only those two can reach far beyond a page.
    int32_t suppressEdgeRuns[4] = {0, 0, 0, 0};
    int32_t preparedFrom = 0;  // 1 text, 2 expr, 4 subsumtext

protected:
    void OnDestroy() override;
    // Called when the value object of prop has just been made.
    virtual void OnValueMade(int prop) {}
    // Appends cell to the sub-cells; its index, or -1 when memory runs out.
    int AppendSubCell(Cy_Cell* cell);

    int32_t m_row = 0;
    int32_t m_col = 0;
    int32_t m_rowSpan = 1;
    int32_t m_colSpan = 1;
    // The value object of prop, null until it is made.
    Cy_Object* ValueOf(int prop) const
    {
        const int slot = m_valueSlot[prop];
        if (slot == 0)
            return nullptr;
        return slot <= kInlineValues ? m_firstValues[slot - 1].Get() : m_moreValues[slot - 1 - kInlineValues].Get();
    }
    // The value objects made so far (on first use), each at 1 + its slot:
    // the first ones in the cell itself (most cells make one or two), the
    // rest in a block.
    static_assert(kCellValueCount < 255, "a slot is one byte");
    static constexpr int kInlineValues = 2;
    mutable uint8_t m_valueSlot[kCellValueCount] = {};
    mutable uint8_t m_madeCount = 0;
    mutable Cy_ObjectPtr m_firstValues[kInlineValues];
    mutable std::vector<Cy_ObjectPtr> m_moreValues;
    Cy_ObjectPtrT<Cy_ObjectArrayObject> m_subCells;
    Cy_CellMaskInfo m_mask;
    Cy_Variant m_currentValue;
    Cy_Variant m_editMarker;
    int32_t m_pseudoSeen = 0;
    std::unique_ptr<Cy_CellStyleRecords> m_styleRecords;
    std::unique_ptr<Cy_ObjectPtr[]> m_effective;  // kCellStyleCount, made on first write
};
