// Cy_FilteredDataset: a dataset without rows of its own that shows the
// visible rows of a source dataset through its own filter, sort and group
// settings. Forms use it as an invisible object ("FilteredDataset"); the
// binding code makes one for each inner dataset a list control shows.
//
// Raw rows of the view are the source's visible rows: raw row r is the
// source's visible row r, and every raw operation of the dataset core is
// answered by the source. The view's own row index maps its visible rows to
// those raw rows; without an active index it shows the source's visible
// rows one to one.
//
// The view follows the source through native handlers that run ahead of the
// source's script handlers, so that scripts on either object see the view
// already brought up to date:
//
//   load-start, onload        the key and filter texts reset, the index
//                             rebuilt, the event passed on
//   oncolumnchanged           passed on for the view's row of the cell
//   onrowposchanged (mode 1)  the view's position follows the source's
//   onrowsetchanged           the index kept in step by reason
//
// Column layout belongs to the source: the view refuses every layout change.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumdata/Cy_DatasetView.h"

#include <cstdint>

// Bind modes of a view.
enum : int32_t {
    CY_DSBIND_PLAIN = 0,
    // The view's position follows the source's.
    CY_DSBIND_FOLLOW_POSITION = 1,
    // Rows added to the source enter the view's index where they were added.
    CY_DSBIND_TRACK_ROWS = -1,
};

class Cy_FilteredDataset : public Cy_DatasetView {
    CY_DECLARE_CLASS_OBJECT(Cy_FilteredDataset)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_FilteredDataset();
    ~Cy_FilteredDataset() override;

    const char* GetTypeName() const override;

    // --- binding ------------------------------------------------------------------
    // Binds, rebinds or (src null) unbinds; 0. Mode: CY_DSBIND_*, any other
    // value binds plainly.
    int BindDataset(Cy_Dataset* src, int mode);
    int GetBindMode() const { return m_bindMode; }
    // Binds the source named or given before creation; -1 without a parent.
    int32_t OnCreated() override;

    // --- clearing and the source's constants ------------------------------------------
    int ClearData(int fire) override;
    int ClearLayout(int fire) override;
    void Clear() override;
    int SetRawConstColumn(int pos, const Cy_Variant& value, Cy_Variant& oldValue) override;
    const Cy_VariableArray& GetConsts() const override;
    int GetColumnNF(int raw, int col, Cy_Variant& out, int pivot) const override;
    int SetColumnNF(int raw, int col, const Cy_Variant& value, int pivot) override;

    // --- aggregates over the source's visible rows ------------------------------------
    // The source's visible-row aggregates with the same arguments. Unbound:
    // counts 0, sums DOUBLE 0, averages DOUBLE +infinity, and maxima and
    // minima leave out as it is.
    int GetCountNF(int col, int ignored) const override;
    int GetSumNF(int col, int start, int end, Cy_Variant& out, int pivot) const override;
    int GetMaxNF(int col, int start, int end, Cy_Variant& out, int pivot) const override;
    int GetMinNF(int col, int start, int end, Cy_Variant& out, int pivot) const override;
    int GetAvgNF(int col, int start, int end, Cy_Variant& out, int pivot) const override;
    int GetExprSumNF(const Cy_XString& expr, int start, int end, Cy_Variant& out, int pivot) const override;
    int GetExprMaxNF(const Cy_XString& expr, int start, int end, Cy_Variant& out, int pivot) const override;
    int GetExprMinNF(const Cy_XString& expr, int start, int end, Cy_Variant& out, int pivot) const override;
    int GetExprAvgNF(const Cy_XString& expr, int start, int end, Cy_Variant& out, int pivot) const override;

    // --- whole view ---------------------------------------------------------------------
    // Takes another view's id (when this one has none), its key and filter
    // settings and its source; the row count afterwards, 0 for anything but
    // a filtered view.
    int Copy(const Cy_Dataset* src, int ignored);
    void FromObject(const Cy_Object* other) override;

    // --- user variables -------------------------------------------------------------------
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const override;
    int32_t SetVariable(const Cy_XString& name, const Cy_Variant& value) override;
    int32_t AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags) override;
    int32_t DelVariable(const Cy_XString& name) override;
    using Cy_Dataset::AddVariable;
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override;
    const Cy_VariableArray& GetVariables() const { return m_variables; }
    // Properties, then the user variables, then the child objects.
    int GetNextEnumerable(int index, Cy_XString& name, int skipHidden) const override;

    // --- script properties ---------------------------------------------------------------
    int32_t get_binddataset(Cy_Variant& out) const;
    int32_t set_binddataset(const Cy_Variant& value);
    int32_t get_updatecontrol(Cy_Variant& out) const;
    int32_t set_updatecontrol(const Cy_Variant& value);

    // --- handlers registered on the source ------------------------------------------------
    int32_t OnSourceLoadStart(const Cy_Object* sender, Cy_Object* info);
    int32_t OnSourceLoad(const Cy_Object* sender, Cy_Object* info);
    int32_t OnSourceColumnChanged(const Cy_Object* sender, Cy_Object* info);
    int32_t OnSourceRowPosChanged(const Cy_Object* sender, Cy_Object* info);
    int32_t OnSourceRowsetChanged(const Cy_Object* sender, Cy_Object* info);
    // How often a source event made the view build its index afresh from
    // the source's rows (a measure of the work it costs, for diagnostics).
    int GetIndexRebuildCount() const { return m_indexRebuilds; }

private:
    // Takes the handlers off the source and lets it go; the position stays.
    void Unbind();
    // The dataset a name stands for, seen from the parents; null for none.
    Cy_ObjectPtr ResolveSourceName(const Cy_XString& name) const;
    // Fires slot with info when events are on in the view and it has
    // handlers.
    void Forward(int slot, Cy_EventInfo* info);
    void OnSourceRowsetReason(const Cy_DSRowsetChangeEventInfo& info);
    // Rows entered the source (reasons 10 to 13).
    void TrackAddedRows(int row, int count);
    // Drops the index and builds it again from the key and filter texts.
    void RebuildIndex();

    int32_t m_bindMode = CY_DSBIND_PLAIN;
    Cy_VariableArray m_variables;
    int32_t m_indexRebuilds = 0;
};

using Cy_FilteredDatasetClassObject = Cy_FilteredDataset::Cy_FilteredDatasetClassObject;
