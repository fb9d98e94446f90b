// Cy_DatasetView: what the filtered and the pivot view share. A view holds
// no rows of its own: its raw rows are the visible rows of a source
// dataset (raw row r is the source's visible row r), every raw read is
// answered by the source, and the view's own row index orders, hides and
// groups those rows. Column layout belongs to the source: a view refuses
// every layout change.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumdata/Cy_Dataset.h"

#include <cstdint>

class Cy_DatasetView : public Cy_Dataset {
    CY_DECLARE_TYPE()
public:
    // Also answers to "Dataset", the kind every dataset answers to.
    int IsDerivedFrom(const char* name) const override;
    using Cy_Dataset::IsDerivedFrom;
    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_classObject.Get(); }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override;

    Cy_Dataset* GetBindedDataset() const override { return m_source.Get(); }
    // The "binddataset" value when it was given as a name.
    const Cy_XString& GetSourceName() const { return m_sourceName; }

    // --- layout: the source's, never changed through a view --------------------------
    int AddRawConstColumn(const char* id, const Cy_Variant& value) override;
    int AddRawConstColumn(const Cy_XString& id, const Cy_Variant& value) override;
    int AddRawColumn(const char* id, const Cy_ColInfo* info) override;
    int DeleteRawColumn(int col) override;
    int DeleteRawConstColumn(int pos) override;
    int UpdateRawConstColumnID(int pos, const char* id) override;
    int UpdateRawColumnID(int col, const char* id) override;
    int GetRawColCount() const override;
    int GetRawColFind(const char* id) const override;
    Cy_ColInfo* GetRawColInfo(int col) const override;
    const Cy_ColArray& GetColInfos() const override;

    // --- rows and cells, read through the source ---------------------------------------
    int GetRawCount() const override;
    // The type of the source's visible row: the same row the cell reads see.
    int GetRawRowType(int raw) const override;
    int SetRawRowType(int raw, int type) override;
    int GetRawColumn(int raw, int col, int pivot, Cy_Variant& out) const override;
    int GetRawOrgColumn(int raw, int col, int pivot, Cy_Variant& out) const override;
    // Written through the source's SetColumn, with its events; 1 when it
    // took the value.
    int UpdateRawColumn(int raw, int col, int pivot, const Cy_Variant& value) override;
    int GetRowCount() const override;
    Cy_RecordObject* GetRawRecordObject(int raw) const override;
    int GetRawColumnNN(int raw, int col, int pivot, Cy_Variant& out) const override;

    // Moves and swaps entries of the view's own index; the source is left
    // as it is. MoveRow: to, or -1; ExchangeRow: 1, or 0 outside the rows.
    int MoveRow(int from, int to, int pivot) override;
    int ExchangeRow(int a, int b, int pivot) override;
    using Cy_Dataset::ExchangeRow;
    using Cy_Dataset::MoveRow;

    // --- aggregates and lookups over the source's rows ----------------------------------
    // Each view answers them through its source; unbound, counts are 0,
    // lookups -1 and out is left as it is.
    int LookupDataRowNF(int col, const Cy_XString& value, int start, int end, int pivot) const override;
    int GetCountNF(int col, int ignored) const override;
    int GetSumNF(int col, int start, int end, Cy_Variant& out, int pivot) const override;
    int GetMaxNF(int col, int start, int end, Cy_Variant& out, int pivot) const override;
    int GetMinNF(int col, int start, int end, Cy_Variant& out, int pivot) const override;
    int GetAvgNF(int col, int start, int end, Cy_Variant& out, int pivot) const override;
    int GetExprSumNF(const Cy_XString& expr, int start, int end, Cy_Variant& out, int pivot) const override;
    int GetExprMaxNF(const Cy_XString& expr, int start, int end, Cy_Variant& out, int pivot) const override;
    int GetExprMinNF(const Cy_XString& expr, int start, int end, Cy_Variant& out, int pivot) const override;
    int GetExprAvgNF(const Cy_XString& expr, int start, int end, Cy_Variant& out, int pivot) const override;

protected:
    Cy_DatasetView() = default;
    ~Cy_DatasetView() override;

    // The visible row of the view that shows a source visible row, or -1
    // (the first, should the index show the row twice); answered from the
    // index's reverse map (FirstEntryShowing).
    int ViewRowOf(int sourceRow) const;
    // Whether showing src would show this view through itself.
    bool WouldLoop(const Cy_Dataset* src) const;
    // The view's key and filter texts back to their defaults where their
    // load mode asks for it.
    void ResetOptionStrings();
    // Takes other's id when this view has none, and copies of its key and
    // filter settings (objects of their own: either view clears its own);
    // the compiled filter goes.
    void TakeSettingsOf(const Cy_DatasetView& other);
    // The shared empty constant set.
    static const Cy_VariableArray& NoConstants();
    // Fires onload with reason 90 after a bind, when events are on and it
    // has handlers.
    void FireBound();

    Cy_ClassObjectBasePtr m_classObject;
    Cy_ObjectPtrT<Cy_Dataset> m_source;
    Cy_XString m_sourceName;
};

// Whether an object is a dataset a view can show.
bool CyIsDatasetObject(const Cy_Object* object);
