// Cy_Dataset: the in-memory table every component binds to, and
// Cy_NormalDataset, the concrete dataset that holds columns, constant
// columns, a record store and named variables.
//
// Rows are kept in raw (stored) order and shown through a row index that
// can reorder them (sort), hide them (filter) and add summary rows (group).
// Every row-level operation takes a visible row number and maps it to a raw
// row before it touches the store; without an index the two are the same.
//
// Index entry (one per visible row):
//
//   value     data row: its raw row (-1: no row yet);
//             group row: the visible position where its range starts
//   selected  1 when the row is selected
//   kind      0 data row; 1, 2, 3 group rows (3: summary rows of grouping)
//   level     the group level of a group row (0 for data rows)
//
// Raw row numbers are full 32-bit values, so a dataset may hold as many rows
// as its store can.
//
// Change context: every change operation saves {inCanChange, inChanged,
// row, col, pivot} on entry and restores it on every exit. A can-change
// handler that starts another change is refused through it; a changed
// handler that writes a cell gets no second changed event.
//
// Event "allowed": loadstatus 0, enableevent 1, the event object exists and
// it has at least one handler. An event that is not allowed is skipped and
// the operation goes on.
#pragma once

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumdata/Cy_ColInfo.h"
#include "lumdata/Cy_DatasetEventInfo.h"
#include "lumdata/Cy_DatasetOptionString.h"
#include "lumdata/Cy_Recordset.h"

#include <cstdint>
#include <mutex>

class Cy_ExprDataset;

// The namespace of the dataset XML the engine writes and reads: the root of
// a file of exported datasets carries it as its default namespace.
inline constexpr const char* kDatasetXmlNamespace = "http://www.lumetra.org/platform/dataset";

// One entry of the row index.
struct Cy_IndexInfo {
    int32_t value = -1;
    uint8_t selected = 0;
    uint8_t kind = 0;
    uint16_t level = 0;
};

// One parsed key column: column number (data and constant columns), the
// number of group sections from its own section to the end of the key
// string, and its direction.
struct Cy_KeyColumn {
    int16_t col = -1;
    int16_t level = 0;
    uint8_t descending = 0;
};

using Cy_IndexArray = Cy_ArrayT<Cy_IndexInfo>;
using Cy_KeyColumnArray = Cy_ArrayT<Cy_KeyColumn>;

// Event slots of a dataset, in their fixed order.
enum : int {
    CY_DSEVENT_ONLOAD = 0,
    CY_DSEVENT_CANCOLUMNCHANGE = 1,
    CY_DSEVENT_ONCOLUMNCHANGED = 2,
    CY_DSEVENT_ONVALUECHANGED = 3,
    CY_DSEVENT_CANROWPOSCHANGE = 4,
    CY_DSEVENT_ONROWPOSCHANGED = 5,
    CY_DSEVENT_ONROWSETCHANGED = 6,
    CY_DSEVENT_ONLOADSTART = 7,
    CY_DSEVENT_COUNT = 8,
};

// Reasons of onrowsetchanged.
enum : int32_t {
    CY_DSREASON_ASSIGN = 10,
    CY_DSREASON_ROWADDED = 12,
    CY_DSREASON_ROWDELETED = 20,
    CY_DSREASON_ALLDELETED = 22,
    CY_DSREASON_CLEARDATA = 23,
    CY_DSREASON_CLEARLAYOUT = 24,
    CY_DSREASON_SORTGROUP = 30,
    CY_DSREASON_FILTER = 31,
    CY_DSREASON_MOVEROW = 32,
    CY_DSREASON_EXCHANGEROW = 33,
    CY_DSREASON_LAYOUT = 34,
    CY_DSREASON_ROWSTATE = 40,
    CY_DSREASON_ENABLEEVENT = 41,
};

// Row types reported for group rows of the index.
enum : int32_t {
    CY_ROWTYPE_GROUP_KIND1 = 17,
    CY_ROWTYPE_GROUP_KIND2 = 18,
    CY_ROWTYPE_SUMMARY = 16,
};

class Cy_Dataset : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_Dataset();
    ~Cy_Dataset() override;
    Cy_Dataset(const Cy_Dataset&) = delete;
    Cy_Dataset& operator=(const Cy_Dataset&) = delete;

    const char* GetTypeName() const override;

    // --- comparison context of a sort -------------------------------------------
    class DSCompContext {
    public:
        // keys null: the dataset's own key columns.
        DSCompContext(const Cy_Dataset* dataset, const Cy_KeyColumnArray* keys = nullptr);
        // Two raw rows under the keys: negative, 0 or positive.
        int CompareDataRows(int rawA, int rawB) const;

    private:
        const Cy_Dataset* m_dataset;
        const Cy_KeyColumnArray* m_keys;
    };

    // --- the virtual operations, in their fixed order ----------------------------
    virtual int ClearData(int fire) = 0;
    virtual int ClearLayout(int fire) = 0;
    virtual void Clear();
    // Delivers a packed callback (dataset, event, info, cancellable); this
    // class delivers nothing and returns -2.
    virtual int32_t SendCallbackMessage(int count, Cy_Variant* values);
    // Fires a delivered callback on the receiving thread.
    virtual int32_t OnCallBack(Cy_EventObject* event, Cy_EventInfo* info, int cancellable);
    virtual void ReservedHook() {}

    virtual int GetRawIndex(int row, int pivot = -1) const;
    virtual int SetRawIndex(int row, int raw);
    virtual int GetIndexFromRaw(int raw, int* pivot = nullptr) const;
    virtual Cy_Dataset* GetBindedDataset() const { return nullptr; }

    virtual int AddRawConstColumn(const char* id, const Cy_Variant& value) = 0;
    virtual int AddRawConstColumn(const Cy_XString& id, const Cy_Variant& value) = 0;
    virtual int SetRawConstColumn(int pos, const Cy_Variant& value, Cy_Variant& oldValue) = 0;
    virtual int AddRawColumn(const char* id, const Cy_ColInfo* info) = 0;
    virtual int DeleteRawColumn(int col) = 0;
    virtual int DeleteRawConstColumn(int pos) = 0;
    virtual int GetRawColCount() const = 0;
    virtual int GetRawColFind(const char* id) const = 0;
    virtual Cy_ColInfo* GetRawColInfo(int col) const = 0;
    virtual int UpdateRawConstColumnID(int pos, const char* id) = 0;
    virtual int UpdateRawColumnID(int col, const char* id) = 0;
    virtual int GetRawCount() const = 0;
    virtual int GetRawRowType(int raw) const = 0;
    virtual int SetRawRowType(int raw, int type) = 0;
    virtual int GetRawColumn(int raw, int col, int pivot, Cy_Variant& out) const = 0;
    virtual int GetRawOrgColumn(int raw, int col, int pivot, Cy_Variant& out) const = 0;
    virtual int UpdateRawColumn(int raw, int col, int pivot, const Cy_Variant& value) = 0;
    virtual int GetRowCount() const = 0;
    virtual const Cy_ColArray& GetColInfos() const = 0;
    virtual const Cy_VariableArray& GetConsts() const = 0;
    virtual Cy_RecordObject* GetRawRecordObject(int raw) const = 0;
    // A hint that the stored rows near and far will be read soon: near's
    // record, far's slot in the store. Stores that gain nothing ignore it.
    virtual void PrefetchRaw(int near, int far) const { (void)near, (void)far; }
    // GetColumnNumbers' read of the stored rows raws[0] .. raws[n - 1] (a
    // data column): what GetRawColumn gives for each, as a number. A
    // negative raw is passed over, its slots left as they are. This class
    // reads each cell through GetRawColumn; stores read their records.
    virtual void GetRawNumbers(const int32_t* raws, int n, int col, int pivot, double* values, uint8_t* has) const;
    // Whether a stored row may be deleted or discarded (type 8 or 0); false
    // lets a new index skip reading the type of every row.
    virtual bool MayHoldRemovedRows() const { return true; }
    // SetColumn's store of a value its column takes as it stands (an INT32
    // into INT, a DOUBLE into FLOAT, a text into STRING) while no handler
    // hears the change and the row tracks none: SetColumn's result, or
    // kFullCellWrite when the value, the cell or the row needs the full
    // conversion and write sequence.
    static constexpr int kFullCellWrite = 1;
    virtual int StoreQuietCell(int raw, int col, const Cy_Variant& value)
    {
        (void)raw, (void)col, (void)value;
        return kFullCellWrite;
    }
    // The same for SetColumnStr's text into an EMPTY cell of a BIGDECIMAL,
    // DATE, TIME or DATETIME column whose value the record keeps in the word.
    virtual int StoreQuietText(int raw, int col, const Cy_XString& text)
    {
        (void)raw, (void)col, (void)text;
        return kFullCellWrite;
    }
    // Reads mostly walk the rows in index order: announces the rows a few
    // steps past row (below end) to the store.
    void PrefetchAhead(int row, int end) const;

    virtual int GetRowLevel(int row) const;

    virtual int GetColumnNF(int raw, int col, Cy_Variant& out, int pivot) const = 0;
    virtual int SetColumnNF(int raw, int col, const Cy_Variant& value, int pivot) = 0;
    // Raw row moves: negative on failure.
    virtual int MoveRow(int from, int to, int pivot) = 0;
    virtual int ExchangeRow(int a, int b, int pivot) = 0;
    // Aggregates and lookups that ignore the row index: filtered-out rows
    // count, summary rows do not exist and row numbers are raw. Views answer
    // them through their source.
    virtual int LookupDataRowNF(int col, const Cy_XString& value, int start, int end, int pivot) const = 0;
    virtual int GetCountNF(int col, int ignored) const = 0;
    virtual int GetSumNF(int col, int start, int end, Cy_Variant& out, int pivot) const = 0;
    virtual int GetMaxNF(int col, int start, int end, Cy_Variant& out, int pivot) const = 0;
    virtual int GetMinNF(int col, int start, int end, Cy_Variant& out, int pivot) const = 0;
    virtual int GetAvgNF(int col, int start, int end, Cy_Variant& out, int pivot) const = 0;
    virtual int GetExprSumNF(const Cy_XString& expr, int start, int end, Cy_Variant& out, int pivot) const = 0;
    virtual int GetExprMaxNF(const Cy_XString& expr, int start, int end, Cy_Variant& out, int pivot) const = 0;
    virtual int GetExprMinNF(const Cy_XString& expr, int start, int end, Cy_Variant& out, int pivot) const = 0;
    virtual int GetExprAvgNF(const Cy_XString& expr, int start, int end, Cy_Variant& out, int pivot) const = 0;

    // The stored cell for sorting: EMPTY and NULL read as the empty STRING.
    virtual int GetRawColumnNN(int raw, int col, int pivot, Cy_Variant& out) const = 0;

    // --- settings -------------------------------------------------------------------
    int GetRowPosition() const { return m_rowPosition; }
    int GetUpdateControl() const { return m_updateControl; }
    void SetUpdateControl(int on) { m_updateControl = on ? 1 : 0; }
    int IsEnableEvent() const { return m_enableEvent; }
    int GetReverseSubsum() const { return m_reverseSubsum; }
    // Sorts and groups again when the setting changes.
    void SetReverseSubsum(int on);
    int GetLoadStatus() const { return m_loadStatus; }
    // The loaders set it for the duration of a load.
    void SetLoadStatus(int on) { m_loadStatus = on ? 1 : 0; }
    int GetCreationState() const { return m_creationState; }
    const Cy_Variant& GetDatasetName() const { return m_name; }
    void SetDatasetName(const Cy_Variant& name) { m_name = name; }
    // The id as text: "undefined" when it is not a string.
    const char* GetName() const override;
    // A non-empty text becomes the id; an empty one empties it.
    void SetName(const Cy_XString& name);
    // The object's name is the id.
    void SetName(const char* name) override { SetName(Cy_XString(name)); }
    // No id of its own: undefined, null, or a value whose text is empty.
    bool IsNameEmpty() const;
    // The id the writers put: empty for no id, GetName's text otherwise.
    Cy_XString GetSavedId() const { return IsNameEmpty() ? Cy_XString() : Cy_XString(GetName()); }
    // The hook through which hosts report engine errors (an unknown column
    // in loaded data, ...); a dataset alone reports nothing.
    virtual void OnSystemError(int flag, int32_t code, const char* source, int line, const char* arg1,
                               const char* arg2) const;
    // The dataset's content as the children of a form definition element
    // (its XML form's columns and rows); -1 without an element or when the
    // XML form does not parse.
    int32_t SerializeXML_Contents(Cy_XmlNode* element) override;
    Cy_Object* GetParentObject() const override { return m_parent; }
    void SetParentObject(const Cy_Object* parent) override { m_parent = const_cast<Cy_Object*>(parent); }

    // --- events -------------------------------------------------------------------
    // The event object of a slot; created (named after its event) when
    // create is set and it does not exist.
    Cy_EventObject* GetEventObject(int slot, int create);
    // The four conditions of an allowed event.
    bool IsEventAllowed(int slot) const;
    int32_t SetRowPosition(int row, int allowCancel);
    void EnableEvent(int enable);
    int32_t SendDatasetMessage(Cy_EventObject* event, Cy_EventInfo* info, int cancellable);
    // onrowsetchanged with reason, row and count, when allowed.
    void FireRowsetChanged(int32_t reason, int32_t row, int32_t count);
    // A row notification on onvaluechanged (row = the position), when allowed.
    void FireValueChangedRow();
    // Moves the position to target (-1 outside the rows), or refreshes the
    // current row when it stays; the position.
    int RefreshPosition(int target, int allowCancel);

    // --- row index ----------------------------------------------------------------
    int IsIndexed() const { return m_indexed; }
    const Cy_IndexArray& GetIndex() const { return m_index; }
    // Writable: the caller may change the entries, so the index counts as
    // changed.
    Cy_IndexArray& GetIndex()
    {
        IndexChanged();
        return m_index;
    }
    // Grows whenever the index's entries may have changed their rows, kinds
    // or order (select flags aside): what is derived from the index holds
    // while it stays the same.
    uint32_t GetIndexStamp() const { return m_indexStamp; }
    int GetRawRowPos(int row, int pivot = -1) const { return GetRawIndex(row, pivot); }
    int GetIndexType(int row) const;
    int SetIndexType(int row, int kind);
    int GetRowType(int row) const;
    int GetRangeIndex(int row) const;
    int GetRangeCount(int row) const;
    int SetRowType(int row, int type);
    int GetSelect(int row) const;
    void SetSelect(int row, int select);
    // Sets the select flag of rows first..last (either order) to select, or
    // flips each with invert. Rows are this dataset's own, or with rowsOf
    // the rows of a view over it, mapped here through the view's raw index
    // (rows that map to nothing are passed over). Unless keepEvents is set,
    // events are held back for the loop and put back as they were after, so
    // the range costs one notification at most: the one of events coming
    // back on.
    void SetSelectRange(int first, int last, int select, int invert, const Cy_Dataset* rowsOf, int keepEvents);
    // The same range written here through the view's rows and in the
    // view's own flags: what SetSelectRange here (rowsOf view) and then on
    // the view does, both flag sets written in one pass over the view's
    // entries before either dataset's events come back on (this one's
    // first).
    void SetSelectRangeWithView(int first, int last, int select, int invert, Cy_Dataset& view, int keepEvents);
    // Set while SetSelectRange turns events back on: only select flags
    // changed while they were off, so nothing a view's index is built from
    // did.
    int IsSelectOnlyCatchUp() const { return m_selectOnlyCatchUp; }
    int ClearSelect();
    int RecalcDeletedIndex(int raw);
    int RecalcInsertedIndex(int raw, int dataShift, int groupShift);
    static int ResetIndex(Cy_IndexArray& entries);
    int GetMaxKeyLevel() const;
    void CreateIndex();
    void ClearDeletedIndex();
    // Drops the index: the visible order becomes the raw order again.
    void DropIndex();
    // The index made again from every stored row in stored order, without
    // the deleted and discarded ones (in the block the old index used).
    void CreateLiveIndex();
    // Takes one visible data row out of the index (0), -1 for a group row
    // or outside the rows.
    int FilterRow(int row, int fire);
    // Rebuilds the index from all rows under the current filter text (the
    // compiled filter is kept until the text changes): the execution result
    // of the last row tested (row 0), 0 without rows, -1 when no filter is
    // compiled (empty text, or a text that does not compile).
    int ReFilter(int fire);

    // --- expressions over rows (Cy_DatasetExpr.cpp) --------------------------------
    // Compiles expr and runs it for row on a context of its own (whose
    // parent is this dataset's parent); the compile result when it fails,
    // else the execution result, the value in result.
    int32_t GetExprValue(const Cy_XString& expr, int row, Cy_Variant& result, int pivot,
                         const Cy_Object* thisObject, const Cy_Object* comp) const;
    // Runs a compiled module for row; with a context, its rowidx and pivotidx
    // are set (currow is kept) and it is used; without one a context is made
    // for the call. -1 without a module.
    int32_t GetExprValue(Cy_ScriptModule* module, Cy_ExprDataset* context, int row, Cy_Variant& result, int pivot,
                         const Cy_Object* thisObject, const Cy_Object* comp) const;
    // The cells of col over the group range of row, as a ColumnSet object
    // in out; 1.
    int GetColumnSet(int row, int col, Cy_Variant& out, int pivot = -1) const;
    // The first visible row from start to end-1 (a counted row) for which
    // expr is true, else -1; nothing is compiled for an empty range.
    int LookupExprRow(const Cy_XString& expr, int start, int end, int pivot = -1) const;
    // The first visible row from start to end-1 whose value of expr is a
    // true BOOLEAN, a non-zero INT32 or the text "TRUE" in any case, as an
    // INT32 in result (-1 for none); 0.
    int32_t SearchRow(const Cy_XString& expr, Cy_Variant& result, int start, int end);

    // --- aggregates and range lookups over visible rows (Cy_DatasetAggregate.cpp)
    // A range is [start, end): a negative start is 0, an end that is
    // negative or past the rows is the row count. Counted rows are normal,
    // inserted, updated and group rows (never summary, deleted or missing
    // rows); counted values are neither EMPTY, NULL nor the empty STRING.
    // INT, FLOAT and BIGDECIMAL columns aggregate as numbers, every other
    // column (and a column outside the data columns) as text.
    int GetCount(int col, int start, int end, int pivot = -1) const;
    // An empty range gives DOUBLE 0; INT an INT32 sum, FLOAT a DOUBLE sum,
    // BIGDECIMAL a DECIMAL sum, any other column DOUBLE 0. 1.
    int GetSum(int col, int start, int end, Cy_Variant& out, int pivot = -1) const;
    // An empty range leaves out as it is (0); otherwise out gets the typed
    // extreme (EMPTY when no value counted) and the result is 1.
    int GetMax(int col, int start, int end, Cy_Variant& out, int pivot = -1) const;
    int GetMin(int col, int start, int end, Cy_Variant& out, int pivot = -1) const;
    // DOUBLE sum / count for INT and FLOAT, DECIMAL for BIGDECIMAL;
    // DOUBLE +infinity over no counted value and for other columns. 1.
    int GetAvg(int col, int start, int end, Cy_Variant& out, int pivot = -1) const;
    int32_t GetSumInt32(int col, int start, int end, int pivot = -1) const;
    double GetSumDouble(int col, int start, int end, int pivot = -1) const;
    // A new decimal (never null unless memory runs out).
    Cy_DecimalPtr GetSumDecimal(int col, int start, int end, int pivot = -1) const;
    Cy_Variant GetMaxInt32(int col, int start, int end, int pivot = -1) const;
    Cy_Variant GetMaxDouble(int col, int start, int end, int pivot = -1) const;
    Cy_Variant GetMaxDecimal(int col, int start, int end, int pivot = -1) const;
    Cy_Variant GetMaxString(int col, int start, int end, int pivot = -1) const;
    Cy_Variant GetMinInt32(int col, int start, int end, int pivot = -1) const;
    Cy_Variant GetMinDouble(int col, int start, int end, int pivot = -1) const;
    Cy_Variant GetMinDecimal(int col, int start, int end, int pivot = -1) const;
    Cy_Variant GetMinString(int col, int start, int end, int pivot = -1) const;
    // Aggregates of an expression evaluated for every counted row; a text
    // that does not compile gives the empty-range answer and leaves no
    // error pending. The sums and maxima start from what out holds.
    int GetExprSum(const Cy_XString& expr, int start, int end, Cy_Variant& out, int pivot = -1) const;
    int GetExprMax(const Cy_XString& expr, int start, int end, Cy_Variant& out, int pivot = -1) const;
    int GetExprMin(const Cy_XString& expr, int start, int end, Cy_Variant& out, int pivot = -1) const;
    int GetExprAvg(const Cy_XString& expr, int start, int end, Cy_Variant& out, int pivot = -1) const;
    // The first counted row of the range whose cell text equals value byte
    // for byte (LookupDataRow) or begins with it (LookupDataRowAs; an empty
    // value matches only an empty text), else -1.
    int LookupDataRow(int col, const Cy_XString& value, int start, int end, int pivot = -1) const;
    int LookupDataRowAs(int col, const Cy_XString& value, int start, int end, int pivot = -1) const;

    // --- option strings -------------------------------------------------------------
    Cy_DatasetKeyStringInfo* GetKeyStringInfo();
    Cy_DatasetFilterStringInfo* GetFilterStringInfo();
    Cy_XString GetCurrentKeyStr() const;
    Cy_XString GetDefaultKeyStr() const;
    void SetCurrentKeyStr(const Cy_XString& text);
    void SetDefaultKeyStr(const Cy_XString& text);
    Cy_XString GetCurrentFilterStr() const;
    Cy_XString GetDefaultFilterStr() const;
    void SetCurrentFilterStr(const Cy_XString& text);
    void SetDefaultFilterStr(const Cy_XString& text);
    // 1 when a compiled filter is held and its module compiled.
    int IsFilterCompiled() const;
    // The module of the current filter text, kept by ReFilter until the
    // text changes (also when it failed to compile).
    Cy_ScriptModule* GetCompiledFilter() const { return m_compiledFilter.Get(); }
    void SetCompiledFilter(Cy_ScriptModule* filter) { m_compiledFilter = filter; }

    // --- structure ------------------------------------------------------------------
    int AddColumn(const Cy_XString& id, int16_t type, int16_t size, int16_t flags);
    // A column after a description: added by AddRawColumn unless the id is
    // taken; fires the layout event.
    int AddColumn(const Cy_XString& id, const Cy_ColInfo* info);
    // A constant column through AddRawConstColumn (its result); a column
    // added fires the layout event.
    int AddConstColumn(const Cy_XString& id, const Cy_Variant& value);
    int AddConstColumn(const char* id, const Cy_Variant& value) { return AddConstColumn(Cy_XString(id), value); }
    int AppendColList(const Cy_ColArray& list);
    int DeleteColumn(int col);
    int UpdateColumnID(int col, const char* id);
    int UpdateConstColumnID(int constIndex, const char* id);
    int GetColIndex(const char* id) const;
    // The type number of a column, STRING outside the data columns.
    int GetColType(int col) const;
    int GetConstCount() const { return GetConsts().GetCount(); }
    // Visible-row moves; refused while key columns are in force.
    int MoveRow(int from, int to);
    int ExchangeRow(int a, int b);
    int ClearKeyCols();
    const Cy_KeyColumnArray& GetKeyColumns() const { return m_keyColumns; }

    // --- cells ----------------------------------------------------------------------
    int GetColumn(int row, int col, Cy_Variant& out, int pivot = -1) const;
    // GetColumn over the rows first .. first + count - 1 as numbers, in one
    // walk of the index and the stored rows: for row first + k, has[k] is 1
    // and values[k] the cell's ToDouble when the cell read holds a value,
    // else has[k] is 0 and values[k] 0 (an EMPTY or NULL cell, a row
    // outside the rows, a column that does not exist). A constant column
    // gives its constant for any row, as GetColumn does. The number of rows
    // with a value; nothing is written for a count of 0 or less.
    int GetColumnNumbers(int first, int count, int col, double* values, uint8_t* has, int pivot = -1) const;
    int GetOrgColumn(int row, int col, Cy_Variant& out, int pivot = -1) const;
    // 0 changed, -1 no change or failure, -3 refused by a cancolumnchange
    // handler.
    int SetColumn(int row, int col, const Cy_Variant& value, int pivot = -1);
    int SetColumnStr(int row, int col, const Cy_XString& text, int pivot = -1);
    // 1 when the constant changed, else 0.
    int SetConstColumn(int constIndex, const Cy_Variant& value);
    int SetConstColumn(const char* id, const Cy_Variant& value);

    // --- sort and group -------------------------------------------------------------
    int SortOrGroup();

    // --- script properties and methods of events, columns, cells, rows and
    // searches (Cy_DatasetScript.cpp, Cy_DatasetScriptMethods.cpp,
    // Cy_DatasetScriptSearch.cpp); each returns 0 unless it reports a missing
    // column or missing arguments --------------------------------------------------
    int32_t set_rowposition(const Cy_Variant& value);
    int32_t set_enableevent(const Cy_Variant& value);
    int32_t set_reversesubsum(const Cy_Variant& value);
    // The event object of a slot, created on first reading.
    template <int Slot>
    int32_t get_event(Cy_Variant& out) const;

    int32_t method_addColumn(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_deleteColumn(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getColID(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getConstColID(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getColumnInfo(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_updateColID(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_moveRow(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_exchangeRow(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_selectRow(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_filterRow(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getColumn(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getColumnSet(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getOrgColumn(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getDeletedColumn(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setConstColumn(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setColumn(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_copyRow(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_filter(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_updateSortGroup(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getSum(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getMin(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getMax(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getAvg(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_lookup(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_lookupAs(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_lookupExpr(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_findRow(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_findRowAs(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_findRowExpr(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getCaseCount(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getCaseSum(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getCaseMin(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getCaseMax(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getCaseAvg(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getCountNF(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getSumNF(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getMinNF(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getMaxNF(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getAvgNF(const Cy_Variant* args, int argc, Cy_Variant& result);
    // The row operations of a normal dataset; on any other dataset the
    // result becomes Fallback as INT32 (left alone for CY_DS_KEEP_RESULT).
    template <auto Handler, int Fallback>
    int32_t NormalOnly(const Cy_Variant* args, int argc, Cy_Variant& result);
    static constexpr int CY_DS_KEEP_RESULT = 0x7fffffff;

    // A column argument: a STRING is a column id (data columns, then
    // constants), any other value an index over the same range; -1 when it
    // names no column.
    int ColumnArgument(const Cy_Variant& value) const;
    // Data columns plus constant columns.
    int GetTotalColCount() const { return GetRawColCount() + GetConstCount(); }

    int GetNextEnumerable(int index, Cy_XString& name, int skipHidden) const override;

    // --- serialisations (lumdata/Data) -----------------------------------------------
    // Save types: 0 the live rows as normal rows, 1 every stored row with its
    // type and originals, 2 only changed rows, 3 the rows as shown. Each
    // writer appends to or replaces its output as its file says.
    static int GetXmlTypeValue(const Cy_XString& typeName);
    int SaveXml(Cy_XString& out, int saveType, int indent) const;
    int SaveXmlAs(const Cy_XString& id, Cy_XString& out, int saveType, int indent) const;
    int SaveDOM(Cy_XmlNode* element, int saveType) const;
    int SaveSSV(Cy_XString& out, int saveType, uint32_t codePage, int header) const;
    int SaveSSVAs(const Cy_XString& id, Cy_XString& out, int saveType, uint32_t codePage, int header) const;
    int SaveCSV(Cy_XString& out, int saveType, uint32_t codePage) const;
    int SaveCSVAs(const Cy_XString& id, Cy_XString& out, int saveType, uint32_t codePage) const;
    int SaveBin(Cy_Buffer& out, int saveType, int version) const;
    int SaveBinAs(const Cy_XString& id, Cy_Buffer& out, int saveType, int version) const;

    // --- script members of the row index, the option strings and the
    // constants (Cy_DatasetScript.cpp); each returns 0 and answers through
    // its result ---------------------------------------------------------------------
    int32_t get_keystring(Cy_Variant& out) const;
    int32_t set_keystring(const Cy_Variant& value);
    int32_t get_loadkeymode(Cy_Variant& out) const;
    int32_t set_loadkeymode(const Cy_Variant& value);
    int32_t get_filterstr(Cy_Variant& out) const;
    int32_t set_filterstr(const Cy_Variant& value);
    int32_t get_loadfiltermode(Cy_Variant& out) const;
    int32_t set_loadfiltermode(const Cy_Variant& value);
    int32_t method_getRowType(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getRowLevel(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getGroupRangeStart(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getGroupRangeCount(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getSelect(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setRowType(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_clearSelect(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getDeletedRowCount(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getDeletedRowset(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_updateConstColID(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getConstColumn(const Cy_Variant* args, int argc, Cy_Variant& result);

    // --- script members of identity, counts, clearing, loading and saving
    // (Cy_DatasetScriptLoad.cpp); each returns 0 and answers through its
    // result ----------------------------------------------------------------------------
    int32_t get_name(Cy_Variant& out) const;
    // Stores the value as it is: a value that is no text names the dataset
    // "undefined".
    int32_t set_name(const Cy_Variant& value);
    int32_t get_rowposition(Cy_Variant& out) const;
    int32_t get_updatecontrol(Cy_Variant& out) const;
    int32_t set_updatecontrol(const Cy_Variant& value);
    int32_t get_enableevent(Cy_Variant& out) const;
    int32_t get_reversesubsum(Cy_Variant& out) const;
    int32_t get_loadstatus(Cy_Variant& out) const;
    // Columns and constant columns together.
    int32_t get_colcount(Cy_Variant& out) const;
    int32_t get_constcount(Cy_Variant& out) const;
    int32_t get_rowcount(Cy_Variant& out) const;
    int32_t get_colinfos(Cy_Variant& out) const;
    int32_t method_constructor(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_clear(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_clearData(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getColCount(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getConstCount(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getRowCount(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_addConstColumn(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_addColumnInfo(const Cy_Variant* args, int argc, Cy_Variant& result);
    // The loads answer only on a concrete dataset; elsewhere, and with an
    // argument count they do not take, they give 0 and change nothing.
    int32_t method_loadXML(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_loadCSV(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_loadSSV(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_loadBIN(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_saveXML(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_saveCSV(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_saveSSV(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_saveBIN(const Cy_Variant* args, int argc, Cy_Variant& result);

protected:
    // Creation state 1, the parent taken; OnDestroy: state 3 and cleared.
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    void OnDestroy() override;

    struct ChangeContext {
        int32_t inCanChange = 0;
        int32_t inChanged = 0;
        int32_t row = -1;
        int32_t col = -1;
        int32_t pivot = -1;
    };

    // Restores the saved change context when it leaves scope.
    class ContextGuard {
    public:
        explicit ContextGuard(Cy_Dataset& dataset) : m_dataset(dataset), m_saved(dataset.m_context) {}
        ~ContextGuard() { m_dataset.m_context = m_saved; }
        const ChangeContext& Saved() const { return m_saved; }
        void Set(int32_t inCanChange, int32_t inChanged, int32_t row, int32_t col, int32_t pivot)
        {
            m_dataset.m_context = {inCanChange, inChanged, row, col, pivot};
        }

    private:
        Cy_Dataset& m_dataset;
        ChangeContext m_saved;
    };

    // The cell core: 1 when the value changes the cell, with the old and the
    // converted new value filled; 0 otherwise.
    int ConvertCellValue(int raw, int col, int pivot, const Cy_Variant& value, Cy_Variant& oldValue,
                         Cy_Variant& newValue) const;
    int ConvertCellText(int raw, int col, int pivot, const Cy_XString& text, Cy_Variant& oldValue,
                        Cy_Variant& newValue) const;
    // The write sequence after the cell core decided on a change.
    int WriteCell(int raw, int eventRow, int col, int pivot, const Cy_Variant& oldValue, const Cy_Variant& newValue);

    // The key columns of the current key text: 0 for no key, 1 (a key too
    // deep keeps no columns), -1 (no columns) when memory runs out.
    int ParseKeyCols();
    // The view after a new key or filter text: key columns parsed, then the
    // filter applied when there is one, else the rows sorted and grouped by
    // the keys (the index made when none is active). An active index is
    // kept as it stands when there is neither.
    void ApplyKeysAndFilter();
    int SortIndex(Cy_IndexArray* index, const Cy_KeyColumnArray* keys);
    // breaks (for start < 0 only): the group break level between each
    // index entry and the one before it, as the sort that ordered the index
    // found them; null to compare the rows here.
    int CalcGroupIndex(int start, int shift, const uint16_t* breaks = nullptr);
    // The index sorted by the key columns, then grouped; the sort hands the
    // group breaks it saw on to the grouping.
    void SortAndGroupIndex();
    int DeleteAllGroupIndex();
    // A summary row's cell.
    int GetSummaryColumn(int row, int col, Cy_Variant& out, int pivot) const;
    // ReFilter's row test over a fresh index: the rows the compiled filter
    // rejects leave it; the execution result of row 0 (0 without rows).
    int HideRejectedRows();
    // ReFilter's end outside a load: keys applied, the event fired and the
    // position put back on the raw row it showed.
    void SettleAfterFilter(int fire, int position, int raw);

    // Which rows the writers take. Save types 3 and the generic writers:
    // a shown data row (normal, inserted or updated; never a group,
    // summary, deleted or discarded row).
    bool IsShownDataRow(int row) const
    {
        const int type = GetRowType(row);
        return type == 1 || type == 2 || type == 4;
    }
    // The stored-row writers: never a discarded row; save type 0 leaves out
    // deleted rows, save type 2 normal ones.
    static bool IsSavedRow(int saveType, int32_t storedType)
    {
        return storedType != 0 && !(saveType == 0 && storedType == 8) && !(saveType == 2 && storedType == 1);
    }

    // Parts of the writers; the row writers walk the rows as shown here
    // and the stored rows in a normal dataset.
    int SaveXMLHead(Cy_XString& out, int indent) const;
    virtual int SaveXMLData(Cy_XString& out, int saveType, int indent) const;
    int SaveDOMHead(Cy_XmlNode* element) const;
    virtual int SaveDOMData(Cy_XmlNode* element, int saveType) const;
    int SaveSSVHead(const Cy_XString& id, Cy_XString& out) const;
    virtual int SaveSSVData(Cy_XString& out, int saveType) const;
    // The whole SSV block (header, head, rows, closing record) into out.
    int SaveSSVBlock(const Cy_XString& id, Cy_XString& out, int saveType, uint32_t codePage, int header) const;
    int SaveCSVHead(const Cy_XString& id, Cy_XString& out) const;
    int SaveCSVData(Cy_XString& out, int saveType) const;
    int SaveBINHead(const Cy_XString& id, Cy_Buffer& out, int version) const;
    virtual int SaveBINData(Cy_Buffer& out, int saveType) const;

    // Fires an event with an information object the caller holds; the
    // handlers' answer (FireEvent's).
    int32_t FireSlot(int slot, Cy_EventInfo* info, int cancellable);
    void FireRowPosChanged(Cy_DSRowPosChangeEventInfo* info);
    // What events coming back on fire: onrowsetchanged 41, then the member
    // handlers of the position and value events. selectOnly: only select
    // flags changed while events were off.
    void FireEventsBackOn(int selectOnly);
    // Every change of the index's rows, kinds or order calls it once the
    // change is made, before any event about it fires.
    void IndexChanged() { ++m_indexStamp; }
    // The first entry of the index that shows the data row raw, or -1.
    // Answered from the reverse map of the index, made on the first lookup
    // after the index changed and kept while its stamp and entry count
    // stay; every hit is checked against its entry, and the index is
    // searched where the map cannot answer. Needs an index. raw is not
    // checked against the raw count: entries may still show rows just gone.
    int FirstEntryShowing(int raw) const;
    // Whether ds is of one of this library's own dataset classes: their
    // index changes only through this library's code, which reports every
    // change, and maps a row to its raw row by the entry's rule
    // (GetRawIndex). A class from elsewhere may write or read its index in
    // ways of its own and is asked through its virtual members.
    static bool KeepsIndexHere(const Cy_Dataset& ds);
    // The flags of SetSelectRange written straight into the index, with no
    // call and no event per row: rows first..last (already in range) are
    // this dataset's own, or those of the view rowsOf, mapped in the same
    // pass.
    void WriteSelectRange(int first, int last, uint8_t bit, int invert, const Cy_Dataset* rowsOf);
    // Both flag sets of SetSelectRangeWithView, for a view of this
    // library's own classes; false (nothing written) when an index cannot
    // be made.
    bool WriteSelectRangeWithView(int first, int last, uint8_t bit, int invert, Cy_Dataset& view);

    Cy_Object* m_parent = nullptr;
    int32_t m_rowPosition = -1;
    int32_t m_updateControl = 1;
    int32_t m_enableEvent = 1;
    int32_t m_selectOnlyCatchUp = 0;
    int32_t m_reverseSubsum = 0;
    int32_t m_loadStatus = 0;
    Cy_ObjectPtrT<Cy_EventObject> m_events[CY_DSEVENT_COUNT];
    Cy_Variant m_name;
    Cy_KeyColumnArray m_keyColumns;
    int32_t m_creationState = 0;
    Cy_ObjectPtrT<Cy_DatasetFilterStringInfo> m_filterString;
    Cy_ObjectPtrT<Cy_DatasetKeyStringInfo> m_keyString;
    Cy_ObjectPtrT<Cy_ScriptModule> m_compiledFilter;
    int32_t m_indexed = 0;
    uint32_t m_indexStamp = 0;
    Cy_IndexArray m_index;
    ChangeContext m_context;
    Cy_ObjectPtr m_spare;

private:
    // The reverse map from the index as it is now; false when it cannot be
    // made (the index is searched then). Called with m_rawRowMapLock held.
    bool BuildRawRowMap() const;

    // The reverse map of the index: raw row -> first entry showing it (-1
    // for rows not shown), made from the index whose stamp and entry count
    // it keeps. It covers raw rows below its size; when m_rawRowMapAll is
    // set no entry shows a row beyond that. A lookup is a read of the
    // dataset that may make the map, so readers on several threads take the
    // lock for it.
    mutable std::mutex m_rawRowMapLock;
    mutable Cy_ArrayT<int32_t> m_rawRowMap;
    mutable uint32_t m_rawRowMapStamp = 0;
    mutable int m_rawRowMapEntries = -1;  // -1: no map
    mutable bool m_rawRowMapAll = false;
};

class Cy_NormalDataset : public Cy_Dataset {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_NormalDataset();
    ~Cy_NormalDataset() override;

    const char* GetTypeName() const override;

    int ClearData(int fire) override;
    int ClearLayout(int fire) override;
    void Clear() override;

    int AddRawConstColumn(const char* id, const Cy_Variant& value) override;
    int AddRawConstColumn(const Cy_XString& id, const Cy_Variant& value) override;
    int SetRawConstColumn(int pos, const Cy_Variant& value, Cy_Variant& oldValue) override;
    int AddRawColumn(const char* id, const Cy_ColInfo* info) override;
    int AddRawColumn(const Cy_XString& id, const Cy_ColInfo* info) { return AddRawColumn(id.GetString(), info); }
    // defined in Cy_DatasetRowOps.cpp
    int DeleteRawColumn(int col) override;
    // defined in Cy_DatasetRowOps.cpp
    int DeleteRawConstColumn(int pos) override;
    int GetRawColCount() const override { return m_columns.GetCount(); }
    int GetRawColFind(const char* id) const override { return m_columns.IndexOf(id); }
    Cy_ColInfo* GetRawColInfo(int col) const override { return m_columns.GetColInfo(col); }
    // defined in Cy_DatasetRowOps.cpp
    int UpdateRawConstColumnID(int pos, const char* id) override;
    // defined in Cy_DatasetRowOps.cpp
    int UpdateRawColumnID(int col, const char* id) override;
    int GetRawCount() const override { return m_records.GetRowCount(); }
    int GetRawRowType(int raw) const override;
    int SetRawRowType(int raw, int type) override;
    bool MayHoldRemovedRows() const override
    {
        return m_records && (m_records->GetDeleteCount() > 0 || m_records->GetDiscardCount() > 0);
    }
    int GetRawColumn(int raw, int col, int pivot, Cy_Variant& out) const override;
    int GetRawOrgColumn(int raw, int col, int pivot, Cy_Variant& out) const override;
    int UpdateRawColumn(int raw, int col, int pivot, const Cy_Variant& value) override;
    int GetRowCount() const override { return m_indexed ? m_index.GetCount() : m_records.GetRowCount(); }
    const Cy_ColArray& GetColInfos() const override { return m_columns; }
    const Cy_VariableArray& GetConsts() const override { return m_constants; }
    Cy_RecordObject* GetRawRecordObject(int raw) const override { return m_records.GetRecord(raw); }
    void PrefetchRaw(int near, int far) const override;
    // Reads the packed number cells in place; any other cell through its
    // value (Cy_DatasetCell.cpp).
    void GetRawNumbers(const int32_t* raws, int n, int col, int pivot, double* values, uint8_t* has) const override;
    // defined in Cy_DatasetCell.cpp
    int StoreQuietCell(int raw, int col, const Cy_Variant& value) override;
    int StoreQuietText(int raw, int col, const Cy_XString& text) override;

    int GetColumnNF(int raw, int col, Cy_Variant& out, int pivot) const override;
    int SetColumnNF(int raw, int col, const Cy_Variant& value, int pivot) override;
    int MoveRow(int from, int to, int pivot) override;
    int ExchangeRow(int a, int b, int pivot) override;
    using Cy_Dataset::ExchangeRow;
    using Cy_Dataset::MoveRow;
    int GetRawColumnNN(int raw, int col, int pivot, Cy_Variant& out) const override;

    // --- aggregates over the stored rows (Cy_DatasetAggregate.cpp) -------------------
    // The record set's own aggregates: every live stored row counts, an end
    // from 0 up to GetCountNF (-1, -1) is kept and any other end is that
    // count. GetCountNF: live rows (col < 0), or those whose value in col is
    // neither EMPTY nor NULL.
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

    // The stored cell's value (EMPTY outside the rows and values).
    Cy_Variant RawCell(int raw, int col) const { return m_records.GetColumn(raw, col); }

    // --- deleted rows -----------------------------------------------------------------
    Cy_Variant GetDelColumn(int deletedRow, const char* id) const;
    int GetDelRowCount() const { return m_records ? m_records->GetDeleteCount() : 0; }
    Cy_RecordsetPtr GetDeletedRecordset() const;

    // --- whole dataset ----------------------------------------------------------------
    int AssignRaw(const Cy_NormalDataset* source);
    Cy_Recordset& GetRecordset() { return m_records; }
    const Cy_Recordset& GetRecordset() const { return m_records; }
    const Cy_VariableArray& GetVariables() const { return m_variables; }
    int GetUseClientLayout() const { return m_useClientLayout; }
    void SetUseClientLayout(int on) { m_useClientLayout = on ? 1 : 0; }
    // Script property useclientlayout (Cy_DatasetScriptLoad.cpp).
    int32_t get_useclientlayout(Cy_Variant& out) const;
    int32_t set_useclientlayout(const Cy_Variant& value);

    // --- the load bracket (Cy_DatasetLoad.cpp) ------------------------------------------
    // Readers call StartLoad before the first row, ProgressLoad whenever they
    // delivered rows and EndLoad after the last; in between no event fires
    // and cell stores track no changes.
    virtual void StartLoad();
    virtual void ProgressLoad(Cy_Dataset* source);
    virtual void EndLoad(int32_t reason, int32_t errorCode, const Cy_XString& errorMsg);

    // --- readers (lumdata/Data) ---------------------------------------------------------
    // Each reads one dataset block into this dataset; results as in its file.
    int LoadXml(const char* text, int length, int clear);
    int LoadDOM(const Cy_XmlNode* element, int clear);
    int LoadDOMHead(const Cy_XmlNode* columnInfo);
    int LoadDOMData(const Cy_XmlNode* rows);
    int LoadSSV(const char* text, int length, int clear);
    int LoadSSVHead(const char* text, int length, int start, int addAlways);
    int LoadSSVData(const char* text, int length, int start);
    int LoadCSV(const char* text, int length, int clear);
    int LoadCSVHead(const char* text, int length, int start, int addAlways);
    int LoadCSVData(const char* text, int length, int start);
    int LoadBin(const unsigned char* data, int length);
    int LoadBINHead(const unsigned char* data, int length);
    int LoadBINData(const unsigned char* data, int length, int& rowCount, int& endFlag);
    int LoadBINRowData(Cy_RecordObject* row, const unsigned char* data, int length);

    // --- row operations (defined in Cy_DatasetRowOps.cpp) ------------------------------
    int AppendRow(int rowType);
    int InsertRow(int row, int rowType);
    int DeleteRow(int row, int fire);
    int DeleteAll(int fire);
    int DeleteSelected(int fire);
    int ApplyChange();
    int Reset();
    // A visible data row's record, made private for writing; null for a
    // group row or outside the rows.
    Cy_RecordObject* GetMasterRecord(int row);

    // --- user variables (defined in Cy_DatasetRowOps.cpp) -----------------------------
    int32_t SetVariable(const Cy_XString& name, const Cy_Variant& value) override;
    int32_t AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags) override;
    int32_t DelVariable(const Cy_XString& name) override;
    using Cy_Dataset::AddVariable;
    // Members of the maps first, then the named variables (a reference to
    // the stored value, answer 1).
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override;
    // A named variable (a reference with byReference set, else a copy), else
    // what the object answers.
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int byReference) const override;

    // --- whole-dataset fills (defined in Cy_DatasetMerge.cpp) -------------------------
    // Each returns the row count afterwards (0 without a source).
    int Copy(const Cy_Dataset* source, int visibleOnly);
    int Assign(const Cy_Dataset* source);
    int Merge(const Cy_Dataset* source, int visibleOnly);
    int Append(const Cy_Dataset* source, int byColumnId, int withConstValues);
    int AppendRaw(const Cy_NormalDataset* source);
    void FromObject(const Cy_Object* other) override;

    // --- script methods of the row operations (Cy_DatasetRowOps.cpp, Cy_DatasetMerge.cpp)
    int32_t method_addRow(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_insertRow(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_deleteRow(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_deleteAll(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_deleteMultiRows(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_applyChange(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_reset(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_mergeData(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_copyData(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_appendData(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_assign(const Cy_Variant* args, int argc, Cy_Variant& result);

private:
    // The column set and constant list made private before a change (they
    // may be shared with another dataset); null when memory runs out.
    Cy_ColArrayObject* WritableColumns();
    Cy_VariableArrayObject* WritableConstants();
    // Takes the source's columns and constants when this dataset has none
    // (constants with their values only when withConstValues is set).
    void TakeLayout(const Cy_Dataset* source, int withConsts, int withConstValues);
    // The rows and view rebuilt after a whole-dataset fill.
    void RebuildView(int hideDeleted);
    // After a whole-dataset fill: ends loading, announces the new rows and,
    // when no handler moved the position, settles it on the first row (or
    // tells that the current row went). The new row count.
    int EndWholeFill(int savedLoadStatus, int savedPosition, int reason, int count);
    // Drops the summary entries and builds them again from the data entries.
    void RegroupIndex();
    // The packed record of stored row raw when a write of column col may
    // skip the full write sequence (see StoreQuietCell); null otherwise.
    const Cy_RecordObject* QuietRecord(int raw, int col) const;
    // The record QuietRecord gave, made private to this dataset as
    // UpdateRawColumn makes it; null when memory runs out.
    Cy_RecordObject* WritableQuietRecord(int raw, const Cy_RecordObject* record);

protected:
    int SaveXMLData(Cy_XString& out, int saveType, int indent) const override;
    int SaveDOMData(Cy_XmlNode* element, int saveType) const override;
    int SaveSSVData(Cy_XString& out, int saveType) const override;
    int SaveBINData(Cy_Buffer& out, int saveType) const override;

    int32_t m_useClientLayout = 0;
    Cy_ColArray m_columns;
    Cy_VariableArray m_constants;
    Cy_Recordset m_records;
    Cy_VariableArray m_variables;
};
