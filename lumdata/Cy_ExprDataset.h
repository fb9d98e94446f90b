// The objects an expression over dataset rows runs on.
//
// Cy_ExprDataset is the context of one evaluation: ExecuteScript runs on it,
// and names resolve in this order:
//
//   1. column ids of the dataset (data and constant columns), each as a
//      Cy_ExprColumn of the context's row;
//   2. the context's own properties currow, rowidx, pivotidx and comp;
//   3. the context's parent (normally the form that owns the dataset, or
//      the component's form), then the global object of the dataset's
//      parent.
//
// Cy_ExprColumn is one cell of that row with the aggregates of the row's
// group range; Cy_ColumnSet is one column over a group range as an
// indexable list. Each holds a counted reference to its dataset (see
// Cy_ExprDatasetRef), so a dataset outlives every expression object made
// from it.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumdata/Cy_Dataset.h"

#include <cstdint>
#include <vector>

class Cy_ExprColumn;

// The dataset reference of the expression objects. It counts the dataset
// only when somebody already counts it: a dataset that is still being built
// (count 0, as when a view applies its filter during its creation) must not
// be taken to 1 and back to 0 by an expression run, which would delete it.
class Cy_ExprDatasetRef {
public:
    explicit Cy_ExprDatasetRef(Cy_Dataset* dataset)
        : m_dataset(dataset), m_counted(dataset && dataset->GetRefCount() > 0)
    {
        if (m_counted)
            m_dataset->AddRef();
    }
    Cy_ExprDatasetRef(const Cy_ExprDatasetRef&) = delete;
    Cy_ExprDatasetRef& operator=(const Cy_ExprDatasetRef&) = delete;
    ~Cy_ExprDatasetRef() { Release(); }

    void Release()
    {
        Cy_Dataset* const old = m_dataset;
        const bool counted = m_counted;
        m_dataset = nullptr;
        m_counted = false;
        if (counted)
            old->Release();
    }
    Cy_Dataset* Get() const { return m_dataset; }
    Cy_Dataset* operator->() const { return m_dataset; }
    Cy_Dataset& operator*() const { return *m_dataset; }
    explicit operator bool() const { return m_dataset != nullptr; }

private:
    Cy_Dataset* m_dataset;
    bool m_counted;
};

class Cy_ExprDataset : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    // rowidx follows currow when it is given negative and currow is not.
    // visibleIndex 1 reads and writes cells through the visible row index,
    // 0 through the stored rows.
    Cy_ExprDataset(const Cy_Dataset* dataset, int currow, int rowidx, int pivotidx, const Cy_Object* comp,
                   int visibleIndex);
    ~Cy_ExprDataset() override;

    const char* GetTypeName() const override;
    int IsContext() const override { return 1; }

    // A column id gives a Cy_ExprColumn of the context's row (3); any other
    // name is answered as by a plain object (the context's properties).
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override;
    // A column id gives its Cy_ExprColumn; 0 in every case.
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const override;
    // Stores nothing: -1.
    int32_t SetVariable(const Cy_XString& name, const Cy_Variant& value) override;
    Cy_Object* GetParentObject() const override { return m_parent; }
    void SetParentObject(const Cy_Object* parent) override { m_parent = const_cast<Cy_Object*>(parent); }
    // The global object of the dataset's parent; null without either.
    Cy_Object* GetGlobalObject() const override;
    Cy_Object* GetRunBaseObject() const override { return m_runBase; }
    void SetRunBaseObject(Cy_Object* base) override { m_runBase = base; }

    Cy_Dataset* GetDataset() const { return m_dataset.Get(); }
    int GetCurRow() const { return m_currow; }
    int GetRowIdx() const { return m_rowidx; }
    int GetPivotIdx() const { return m_pivotidx; }
    int GetVisibleIndex() const { return m_visibleIndex; }
    void SetCurRow(int row) { m_currow = row; }
    void SetRowIdx(int row) { m_rowidx = row; }
    void SetPivotIdx(int pivot) { m_pivotidx = pivot; }
    // Both currow and rowidx: what the row loops set for every row.
    void SetRow(int row) { m_currow = m_rowidx = row; }
    Cy_Object* GetComp() const { return m_comp; }

    // --- script members -------------------------------------------------------------
    int32_t get_currow(Cy_Variant& out) const;
    int32_t set_currow(const Cy_Variant& value);
    int32_t get_rowidx(Cy_Variant& out) const;
    int32_t set_rowidx(const Cy_Variant& value);
    int32_t get_pivotidx(Cy_Variant& out) const;
    int32_t set_pivotidx(const Cy_Variant& value);
    // -1 when there is no component.
    int32_t get_comp(Cy_Variant& out) const;
    int32_t ReservedMethod() { return 0; }
    int32_t get_reserved(Cy_Variant&) const { return 0; }
    int32_t set_reserved(const Cy_Variant&) { return 0; }
    int32_t method_reserved(const Cy_Variant*, int, Cy_Variant&) { return 0; }

private:
    // The column object of col for the context's row. A column object that
    // no script value holds any more is reused for the next lookup, so a row
    // loop does not make one per name per row; one a script still holds is
    // left as it is and a new one is made.
    Cy_ExprColumn* ColumnFor(int col) const;

    Cy_ExprDatasetRef m_dataset;
    int m_currow = -1;
    int m_rowidx = -1;
    int m_pivotidx = -1;
    Cy_Object* m_runBase = nullptr;
    Cy_Object* m_parent = nullptr;
    Cy_Object* m_comp = nullptr;
    int m_visibleIndex = 1;
    mutable std::vector<Cy_ObjectPtrT<Cy_ExprColumn>> m_columns;
};

class Cy_ExprColumn : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ExprColumn(Cy_Dataset* dataset, int col, int currow, int rowidx, int pivotidx, int visibleIndex);
    ~Cy_ExprColumn() override;

    const char* GetTypeName() const override;
    // The cell (rowidx, column, pivotidx): 1, or 0 with EMPTY when there is
    // no dataset, the column is negative or the read fails.
    int ConvToValue(Cy_Variant& out) const override;
    // The cell as a DOUBLE (EMPTY and 0 without one).
    int ConvToNumber(Cy_Variant& out) const override;
    // The cell's text (empty and 0 without one).
    int ConvToString(Cy_XString& out) const override;
    // Whether this cell equals other's value (EMPTY for no object): 1 or 0.
    int CompareObject(const Cy_Object* other) const;
    Cy_Object* GetGlobalObject() const override;

    Cy_Dataset* GetDataset() const { return m_dataset.Get(); }
    int GetColumn() const { return m_col; }
    int GetCurRow() const { return m_currow; }
    int GetRowIdx() const { return m_rowidx; }
    int GetPivotIdx() const { return m_pivotidx; }
    // Points the object at another row (the context's reuse).
    void SetRows(int currow, int rowidx, int pivotidx)
    {
        m_currow = currow;
        m_rowidx = rowidx;
        m_pivotidx = pivotidx;
    }

    // --- script members -------------------------------------------------------------
    int32_t get_parent(Cy_Variant& out) const;
    int32_t get_curcol(Cy_Variant& out) const;
    int32_t get_currow(Cy_Variant& out) const;
    int32_t get_rowidx(Cy_Variant& out) const;
    int32_t get_pivotidx(Cy_Variant& out) const;
    int32_t get_value(Cy_Variant& out) const;
    int32_t set_value(const Cy_Variant& value);
    int32_t get_cnt(Cy_Variant& out) const;
    int32_t get_sum(Cy_Variant& out) const;
    int32_t get_avg(Cy_Variant& out) const;
    int32_t get_max(Cy_Variant& out) const;
    int32_t get_min(Cy_Variant& out) const;
    int32_t ReservedMethod() { return 0; }
    int32_t get_reserved(Cy_Variant&) const { return 0; }
    int32_t set_reserved(const Cy_Variant&) { return 0; }
    int32_t method_reserved(const Cy_Variant*, int, Cy_Variant&) { return 0; }

private:
    Cy_ExprDatasetRef m_dataset;
    int m_col = -1;
    int m_currow = -1;
    int m_rowidx = -1;
    int m_pivotidx = -1;
    int m_visibleIndex = 1;
};

class Cy_ColumnSet : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    // rawRow follows row when it is given negative and row is not.
    Cy_ColumnSet(Cy_Dataset* dataset, int col, int row, int rawRow, int pivotidx);
    ~Cy_ColumnSet() override;

    const char* GetTypeName() const override;
    // The texts of the range's cells in row order joined by "," as a STRING:
    // 1; the empty STRING and 0 when a cell cannot be read.
    int ConvToValue(Cy_Variant& out) const override;
    int ConvToNumber(Cy_Variant& out) const override;
    int ConvToString(Cy_XString& out) const override;
    // Members first; then a numeric name is an item (1), anything else -1.
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override;
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const override;
    // A numeric name writes that item's cell (0); any other name -1.
    int32_t SetVariable(const Cy_XString& name, const Cy_Variant& value) override;
    int32_t DelVariable(const Cy_XString& name) override;
    Cy_Object* GetGlobalObject() const override;
    Cy_Object* GetRunBaseObject() const override { return m_runBase; }
    void SetRunBaseObject(Cy_Object* base) override { m_runBase = base; }

    Cy_Dataset* GetDataset() const { return m_dataset.Get(); }
    // The number of rows of the range (0 without a dataset).
    int GetLength() const;
    // The visible row of item index, or -1 outside the range.
    int ItemRow(int index) const;

    // --- script members -------------------------------------------------------------
    int32_t get_parent(Cy_Variant& out) const;
    int32_t get_length(Cy_Variant& out) const;
    int32_t get_max(Cy_Variant& out) const;
    int32_t get_min(Cy_Variant& out) const;
    int32_t get_avg(Cy_Variant& out) const;
    int32_t get_sum(Cy_Variant& out) const;
    int32_t get_curcol(Cy_Variant& out) const;
    int32_t get_currow(Cy_Variant& out) const;
    int32_t get_rowidx(Cy_Variant& out) const;
    int32_t get_pivotidx(Cy_Variant& out) const;
    // get_item(idx): the item's Cy_ExprColumn; the result is left as it is
    // for an invalid index. 0.
    int32_t method_get_item(const Cy_Variant* args, int argc, Cy_Variant& result);
    // set_item(idx, value): writes the item's cell; an EMPTY or NULL index
    // fails with the invalid-assignment code.
    int32_t method_set_item(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t ReservedMethod() { return 0; }
    int32_t get_reserved(Cy_Variant&) const { return 0; }
    int32_t set_reserved(const Cy_Variant&) { return 0; }
    int32_t method_reserved(const Cy_Variant*, int, Cy_Variant&) { return 0; }

protected:
    void OnDestroy() override;

private:
    // Whether name is a number, and which (-1 beyond an int).
    static bool NumberOfName(const Cy_XString& name, int& number);
    // The item index a name stands for, or -1.
    static int IndexOfName(const Cy_XString& name);
    int32_t WriteItem(const Cy_Variant& index, const Cy_Variant& value);

    Cy_ExprDatasetRef m_dataset;
    int m_col = -1;
    int m_row = -1;
    int m_rawRow = -1;
    int m_pivotidx = -1;
    Cy_Object* m_runBase = nullptr;
};
