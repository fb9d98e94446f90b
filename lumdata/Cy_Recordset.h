// The row store of a dataset: records (Cy_RecordObject), the ordered store
// of records (Cy_RecordsetObject) and the dataset's counted handle on it
// (Cy_Recordset).
//
// A record is one stored row: its values (one per column, fewer allowed: a
// missing value reads as EMPTY), its row type and, for an updated row, a
// second record holding the values before the first change. A store's rows
// keep their values as packed cells in the record's own block (about half
// the memory of one Cy_Variant per column, and no heap object for a short
// text, decimal or date); values are read as Cy_Variant copies either way.
// Row types:
//
//   1 normal, 2 inserted, 4 updated (has an original record), 8 deleted,
//   0 discarded (an inserted row deleted again).
//
// A row is live when its type is neither 8 nor 0; counts and aggregates see
// live rows only.
//
// Sharing (copy on write, per record, never per cell):
//
//   1. Records and stores are counted objects. Copies of a dataset list the
//      same records, so copying a dataset costs one reference per row.
//   2. Whatever changes a row first makes it private: a record held by more
//      than one owner is replaced in its slot by a copy (FromObject), an empty
//      slot gets a new record. A store held by more than one owner is replaced
//      by a copy listing the same records (Cy_Recordset::WritableRecordset).
//   3. Readers go straight to the slot: no lock, no virtual call, no lookup.
//
// The store keeps its insert, update, delete and discard counts equal to the
// number of rows of type 2, 4, 8 and 0 through every operation of its own;
// code that places records into the array by hand calls RecalcRowCounts
// afterwards.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_Decimal.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

enum : int32_t {
    CY_ROWTYPE_NONE = 0,
    CY_ROWTYPE_NORMAL = 1,
    CY_ROWTYPE_INSERT = 2,
    CY_ROWTYPE_UPDATE = 4,
    CY_ROWTYPE_DELETE = 8,
};

// The row type a script text names by its first character: "I"/"i" 2,
// "U"/"u" 4, "D"/"d" 8, anything else (null and "" included) 1.
int32_t CyRowTypeFromText(const char* text);

class Cy_RecordObject;
class Cy_RecordsetObject;
using Cy_RecordPtr = Cy_ObjectPtrT<Cy_RecordObject>;
using Cy_RecordsetPtr = Cy_ObjectPtrT<Cy_RecordsetObject>;

// --- one record -------------------------------------------------------------------

class Cy_RecordObject : public Cy_VariantArrayObject {
    CY_DECLARE_TYPE()
public:
    Cy_RecordObject() = default;
    ~Cy_RecordObject() override;

    // A record of n EMPTY values held as packed cells (see Cy_RecordCells.cpp)
    // in the record's own block: the form a store's rows take. n <= 0 or
    // more cells than a packed record holds give a plain empty record. Null
    // when memory runs out.
    static Cy_RecordPtr NewPacked(int n);
    // The bytes of the block NewPacked(n) makes.
    static size_t PackedBlockSize(int n);
    // A new record with this record's values, type and a private copy of its
    // originals, packed when this one is; null when memory runs out.
    Cy_RecordPtr Clone() const;

    const char* GetTypeName() const override;
    // Copies the values of another value array; from another record also its
    // row type and a private copy of its original record.
    void FromObject(const Cy_Object* other) override;
    // This record becomes a private copy of source (values, row type and
    // originals); 0 when memory runs out.
    [[nodiscard]] int CopyFrom(const Cy_RecordObject& source);

    int32_t GetType() const { return m_nType; }
    // The record of the values before the first change, or null.
    Cy_RecordObject* GetOrgRecord() const { return m_pOrgRecord.Get(); }

    // --- values: every reader and writer of a record goes through these, so
    // packed and plain records read alike.
    int GetCount() const override { return m_nCells ? int(m_nCells) : m_nCount; }
    bool IsValidIndex(int col) const { return col >= 0 && col < GetCount(); }
    // The value at col, or EMPTY beyond the values held.
    Cy_Variant GetAt(int col) const;
    Cy_Variant GetValue(int col) const { return GetAt(col); }
    // GetAt into out, reusing the text block or object out holds alone
    // where it can (the read loops of a dataset read into one value).
    void ReadAt(int col, Cy_Variant& out) const;
    // The original value at col when an original record exists, else the
    // current one.
    Cy_Variant GetOrgValue(int col) const { return m_pOrgRecord ? m_pOrgRecord->GetAt(col) : GetAt(col); }
    // The tag of the value at col without making the value (EMPTY beyond the
    // values held).
    uint8_t GetTagAt(int col) const;
    // Number readers for the sort, group and sum paths: the INT32 or DOUBLE
    // at col, false for any other tag (the caller converts a value then).
    // Packed number cells keep the value's own tag and payload word.
    bool GetInt32At(int col, int32_t& out) const
    {
        if (!m_nCells)
            return PlainInt32At(col, out);
        if (col < 0 || col >= m_nCells || CellTags()[col] != CY_VT_INT32)
            return false;
        out = int32_t(uint32_t(CellWords()[col]));
        return true;
    }
    bool GetDoubleAt(int col, double& out) const
    {
        if (!m_nCells)
            return PlainDoubleAt(col, out);
        if (col < 0 || col >= m_nCells || CellTags()[col] != CY_VT_DOUBLE)
            return false;
        std::memcpy(&out, CellWords() + col, sizeof out);
        return true;
    }
    // The cell at col as a number, for the range reads: a packed EMPTY or
    // NULL cell gives has 0 (value 0), a packed BOOLEAN, INT32 or DOUBLE
    // has 1 and the number ToDouble gives. false for a plain record, col
    // outside the cells and every other cell: the caller reads the value.
    bool GetNumberAt(int col, double& value, uint8_t& has) const
    {
        if (col < 0 || col >= m_nCells)
            return false;
        const uint64_t word = CellWords()[col];
        switch (CellTags()[col]) {
        case CY_VT_EMPTY:
        case CY_VT_NULL:
            value = 0;
            has = 0;
            return true;
        case CY_VT_BOOLEAN:
        case CY_VT_INT32:
            value = int32_t(uint32_t(word));
            has = 1;
            return true;
        case CY_VT_DOUBLE:
            std::memcpy(&value, &word, sizeof value);
            has = 1;
            return true;
        default:
            return false;
        }
    }
    // Whether the packed cell at col holds EMPTY; false for a plain record
    // or col outside the cells.
    bool IsEmptyCell(int col) const
    {
        return m_nCells && col >= 0 && col < m_nCells && CellTags()[col] == CY_VT_EMPTY;
    }
    // Number writers for a packed cell: the cell's old value is let go of;
    // false (nothing changed) for a plain record or col outside the cells.
    bool SetInt32At(int col, int32_t value);
    bool SetDoubleAt(int col, double value);
    // Stores a cell the record codec made in the word alone (a decimal or a
    // date of the inline forms), as SetInt32At does.
    bool SetWordCellAt(int col, uint8_t tag, uint64_t word);
    // The bytes of a STRING at col where they lie (no copy), false for any
    // other tag; an empty text gives length 0.
    bool GetTextAt(int col, const char*& text, int& length) const;
    // 1 when the record keeps its values as packed cells.
    int IsPacked() const { return m_nCells ? 1 : 0; }
    // Turns packed cells into plain values (the form scripts index); 0 when
    // memory runs out, the record unchanged.
    [[nodiscard]] int Unpack();

    // Stores v at col without change tracking, growing the values to col + 1;
    // 1, or 0 for a negative col or when memory runs out.
    [[nodiscard]] int SetColumnValue(int col, const Cy_Variant& v);
    // Stores v with change tracking: a normal row keeps its values as the
    // originals and becomes updated; an updated row set back to all its
    // originals becomes normal again. 1, or 0 as SetColumnValue.
    int UpdateColumnValue(int col, const Cy_Variant& v);
    // Takes the values of source (type and originals stay); the value count,
    // or -1 when memory runs out.
    [[nodiscard]] int Copy(const Cy_RecordObject& source) { return AssignValues(source) ? GetCount() : -1; }
    // Count n: values past n go, new ones are EMPTY; 0 when memory runs out.
    [[nodiscard]] int SetSize(int n);
    // An empty record gets n EMPTY values in a block of exactly n slots: a
    // row rarely grows past its column count, and the growth rule's spare
    // slots would cost every row of a large store. A record that holds
    // values is sized by SetSize. 1, or 0 when memory runs out.
    [[nodiscard]] int SetSizeExact(int n);
    // Removes the value at col (later values move down), from the original
    // record too; 1, or 0 when the record holds no value at col.
    int DeleteColumn(int col);
    // Drops the original record and every value.
    void Clear();

    // Plain type change: leaving type 4 drops the originals, entering it
    // saves the current values as originals when none exist. 0 (nothing
    // changed) when t is the current type, else 1.
    int SetType(int32_t t);
    // Change-tracking type change (2 -> 8 gives 0; 4 -> other restores the
    // originals; 0, 1, 2, 8 -> 4 saves them). 0 when t is the current type.
    int UpdateType(int32_t t);
    // Commits the row: 1 when it must leave its store (types 8 and 0).
    int AcceptChange();
    // Rolls the row back: 1 when it must leave its store (types 2 and 0).
    int Reset();
    // 1 when the row is updated, has originals, and every value but the one
    // at col equals its original.
    int CheckOrgState(int col) const;
    void ClearOldData() { m_pOrgRecord.Release(); }
    // Creates an empty original record (type 1) of at least n EMPTY values;
    // 0 when one exists already, -1 (none made) when memory runs out, else 1
    // (readers fill it afterwards).
    [[nodiscard]] int AllocOldData(int n);

    // Appends the binary row to out: a length prefix (2 bytes, or 4 with the
    // top bit set from 0x8000 on), the row type's low byte in 2 bytes, the
    // value count and values, and for a written type of 4 the original count
    // and values. type -1 writes the record's own type. The length of out
    // afterwards, or -1 (out unchanged) when the row cannot be encoded.
    int Save(Cy_Buffer& out, int type) const;
    // Reads one binary row: the bytes of the row, 0 when len does not hold it
    // yet (record untouched), -1 for a malformed row (record left empty).
    int Load(const unsigned char* p, int len);
    using Cy_Object::Load;
    using Cy_Object::Save;

    // Script indexing reaches the plain values, so it unpacks first.
    int32_t method_get_item(const Cy_Variant* args, int argc, Cy_Variant& result) override;
    int32_t method_set_item(const Cy_Variant* args, int argc, Cy_Variant& result) override;

    // The value array's own element access would pass packed cells by; a
    // record is read and written through the members above.
    const Cy_Variant* GetPtrAt(int) const = delete;
    Cy_Variant* GetPtrAt(int) = delete;
    Cy_Variant& ElementAt(int) = delete;
    int SetAt(int, const Cy_Variant&) = delete;
    int Add(const Cy_Variant&) = delete;
    int InsertAt(int, const Cy_Variant&) = delete;
    int RemoveAt(int, int) = delete;
    void RemoveAll() = delete;
    const Cy_Variant* GetData() const = delete;
    const Cy_Variant* begin() const = delete;
    const Cy_Variant* end() const = delete;
    const Cy_Variant& operator[](int) const = delete;

protected:
    // Saves the current values and type as the original record, unless one
    // exists.
    void SaveOldData();

private:
    // Takes the original values back and drops the original record.
    void RestoreOldData();
    // The packed cells, in the record's own block: n tag bytes from
    // m_tagHead on (running past the object), then, at the next 8-byte
    // boundary, n payload words.
    // The address goes through an empty asm so the optimiser does not take
    // the tags for the two-byte member alone and flag every later one.
    uint8_t* CellTags() const
    {
        uint8_t* tags = const_cast<uint8_t*>(m_tagHead);
        asm("" : "+r"(tags));
        return tags;
    }
    size_t TagOffset() const
    {
        return size_t(reinterpret_cast<const char*>(m_tagHead) - reinterpret_cast<const char*>(this));
    }
    static size_t WordsOffset(size_t tagOffset, int n) { return (tagOffset + size_t(n) + 7) & ~size_t(7); }
    uint64_t* CellWords() const
    {
        return reinterpret_cast<uint64_t*>(reinterpret_cast<char*>(const_cast<Cy_RecordObject*>(this)) +
                                           WordsOffset(TagOffset(), m_nCells));
    }
    // Releases what the packed cells hold and leaves the record plain and
    // empty (the cell space stays unused).
    void DropCells();
    // This record's values become source's (type and originals untouched);
    // 0 when memory runs out.
    int AssignValues(const Cy_RecordObject& source);
    // Gives an empty plain record n EMPTY values in a block of exactly n.
    int AllocExact(int n);
    bool PlainInt32At(int col, int32_t& out) const;
    bool PlainDoubleAt(int col, double& out) const;
    // Removes every plain value.
    void RemovePlain() { Cy_VariantArrayObject::RemoveAll(); }

    Cy_RecordPtr m_pOrgRecord;
    int32_t m_nType = CY_ROWTYPE_NORMAL;
    // Packed cells held (0: the record is plain).
    uint16_t m_nCells = 0;
    // The first tag bytes fill the object's tail; the rest follow it. Keep
    // this member last.
    uint8_t m_tagHead[2] = {};
};

// --- the store --------------------------------------------------------------------

class Cy_RecordsetObject : public Cy_ObjectArrayObject {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_RecordsetObject() = default;
    ~Cy_RecordsetObject() override;

    const char* GetTypeName() const override;
    // Another store: the same records (shared) with the other's counts. Any
    // other object array: its records only.
    void FromObject(const Cy_Object* other) override;

    // Stored rows, deleted ones included.
    int GetRowCount() const { return m_nCount; }
    // The record in a slot, or null outside the array or for an empty slot.
    Cy_RecordObject* GetRecord(int row) const
    {
        return IsValidIndex(row) ? static_cast<Cy_RecordObject*>(m_pItems[row].Get()) : nullptr;
    }
    // Where the slot of a row lies (for prefetching); row must be valid.
    const void* GetSlotAddress(int row) const { return &m_pItems[row]; }
    // Touches the slot of row far and the first recordBytes (up to four
    // lines) of row near's record, rows outside the array passed over: a
    // read in index order jumps between records far apart, and each jump
    // would wait first for the slot, then for the record.
    void Prefetch(int near, int far, size_t recordBytes) const
    {
        constexpr size_t kLine = 64;
        if (far >= 0 && far < m_nCount)
            __builtin_prefetch(&m_pItems[far]);
        if (near < 0 || near >= m_nCount)
            return;
        const char* record = reinterpret_cast<const char*>(GetRecord(near));
        if (!record)
            return;
        recordBytes = std::min(recordBytes, 4 * kLine);
        for (size_t at = 0; at < recordBytes; at += kLine)
            __builtin_prefetch(record + at);
    }
    // The record in a slot made private to this store (rule 2 above); null
    // outside the array or when memory runs out.
    Cy_RecordObject* GetWritableRecord(int row);
    // The row type of a stored row; -1 outside the array.
    int32_t GetRowType(int row) const
    {
        const Cy_RecordObject* record = GetRecord(row);
        return record ? record->GetType() : (IsValidIndex(row) ? CY_ROWTYPE_NORMAL : -1);
    }

    int GetInsertCount() const { return m_nInsertCount; }
    int GetUpdateCount() const { return m_nUpdateCount; }
    int GetDeleteCount() const { return m_nDeleteCount; }
    // Rows of type 0 (or below, which reads as 0): discarded rows stay in
    // the store until their changes settle.
    int GetDiscardCount() const { return m_nDiscardCount; }
    int IsChanged() const { return m_nInsertCount + m_nUpdateCount + m_nDeleteCount > 0 ? 1 : 0; }
    // Stored rows minus the deleted ones.
    int GetRecCount() const { return m_nCount - m_nDeleteCount; }
    int GetNormalCount() const { return m_nCount - m_nInsertCount - m_nUpdateCount - m_nDeleteCount; }
    // Moves one row from the count of oldType to that of newType (only 2, 4,
    // 8 and 0 or below are counted).
    void UpdateRowCounts(int32_t oldType, int32_t newType);
    // Counts the row types again; for code that filled the array directly.
    void RecalcRowCounts();

    // The current value, or EMPTY outside the rows and beyond the values
    // held.
    Cy_Variant GetColumn(int row, int col) const
    {
        const Cy_RecordObject* record = GetRecord(row);
        return record ? record->GetAt(col) : Cy_Variant();
    }
    // The original value of an updated row, else the current one.
    Cy_Variant GetOrgColumn(int row, int col) const
    {
        const Cy_RecordObject* record = GetRecord(row);
        return record ? record->GetOrgValue(col) : Cy_Variant();
    }
    // The value at col of the n-th deleted row in stored order.
    Cy_Variant GetDeletedColumn(int n, int col) const;
    // The deleted rows as a store of their own (the same records, counts 0);
    // null when there is no deleted row or memory runs out.
    Cy_RecordsetPtr GetDeletedRecordset() const;

    // Appends a record of colCount EMPTY values and the given type; its
    // index, or -1 when memory runs out.
    [[nodiscard]] int AppendRow(int colCount, int32_t type);
    // Inserts an empty record of the given type before row (appends when row
    // is not below the count); the position used, or -1.
    [[nodiscard]] int InsertRow(int row, int32_t type);
    // Shares record at the end of the store (counted by its type); its index
    // or -1.
    [[nodiscard]] int AddRecord(Cy_RecordObject* record);
    // keep set: the row stays, as deleted (an inserted row as discarded, an
    // updated row with its originals back); a row already deleted gives 0.
    // keep clear: the row leaves the store. 1, or 0 outside the array.
    int DeleteRow(int row, int keep);
    // Plain (SetType) and change-tracking (UpdateType) type change of a
    // stored row; 1, or 0 outside the array.
    int SetRowType(int row, int32_t type);
    int UpdateRowType(int row, int32_t type);
    // Plain and change-tracking value stores; 1, or 0 outside the array.
    int SetColumnValue(int row, int col, const Cy_Variant& v);
    int UpdateColumnValue(int row, int col, const Cy_Variant& v);
    // Moves the row at from to position to (type -1: no type change); to, or
    // -1 with nothing changed.
    int MoveRow(int from, int to, int32_t type);
    // Swaps two rows (type -1: no type change); 1, or 0 with nothing changed.
    int ExchangeRow(int a, int b, int32_t type);
    // Removes the value at col from every record; 1.
    int DeleteColumn(int col);
    // Rolls every row back / commits every row; the stored row count after.
    int Reset();
    int ApplyChange();

    // Aggregates over live rows. GetCount counts positions in [start, end)
    // (start < 0: 0; end < 0 or past the rows: the row count), with col >= 0
    // only rows whose value at col is neither EMPTY nor NULL. The others take
    // at most end - start live rows beginning at stored position start.
    int GetCount(int col, int start, int end) const;
    using Cy_ObjectArrayObject::GetCount;
    // The count over the rows the sums take from (start, end): the live
    // rows of that window whose value at col is neither EMPTY nor NULL. An
    // average divides a sum by it, so both must see the same rows; GetCount
    // would stop at stored position end and miss the rows the sums take
    // past the uncounted ones.
    int GetWindowCount(int col, int start, int end) const;
    int32_t GetSumInt32(int col, int start, int end) const;
    double GetSumDouble(int col, int start, int end) const;
    Cy_DecimalPtr GetSumDecimal(int col, int start, int end) const;
    // Maximum and minimum: EMPTY over no live row; on ties the earliest row.
    Cy_Variant GetMaxInt32(int col, int start, int end) const;
    Cy_Variant GetMaxDouble(int col, int start, int end) const;
    Cy_Variant GetMaxDecimal(int col, int start, int end) const;
    Cy_Variant GetMaxString(int col, int start, int end) const;
    Cy_Variant GetMinInt32(int col, int start, int end) const;
    Cy_Variant GetMinDouble(int col, int start, int end) const;
    Cy_Variant GetMinDecimal(int col, int start, int end) const;
    Cy_Variant GetMinString(int col, int start, int end) const;

    // Script members that place objects: only records are accepted, so the
    // slots never hold anything else.
    int32_t method_set_item(const Cy_Variant* args, int argc, Cy_Variant& result) override;
    int32_t method_add_record(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_insert_record(const Cy_Variant* args, int argc, Cy_Variant& result);

private:
    // The live records taken by the sum, maximum and minimum window.
    template <class VISIT>
    void VisitWindow(int col, int start, int end, VISIT visit) const;
    // The type change of SetRowType and UpdateRowType, made by change.
    int ChangeRowType(int row, int32_t type, int (Cy_RecordObject::*change)(int32_t));
    // Removes the rows of type leaving and discarded rows, and settles the
    // other changed rows through settle (Reset or AcceptChange of a record).
    int SettleRows(int32_t leaving, int (Cy_RecordObject::*settle)());

    int32_t m_nInsertCount = 0;
    int32_t m_nDeleteCount = 0;
    int32_t m_nUpdateCount = 0;
    int32_t m_nDiscardCount = 0;
};

// --- the dataset's handle ---------------------------------------------------------

class Cy_Recordset : public Cy_RecordsetPtr {
public:
    using Cy_RecordsetPtr::Cy_RecordsetPtr;
    using Cy_RecordsetPtr::operator=;
    using Cy_RecordsetPtr::Reset;
    Cy_Recordset() = default;

    // The store, created (count 1) on first use; null when memory runs out.
    Cy_RecordsetObject* Create();
    // The store made private to this handle: created when there is none,
    // replaced by a copy (same records, same counts) when shared.
    Cy_RecordsetObject* WritableRecordset();
    // A stored row made private (its store too); null outside the rows.
    Cy_RecordObject* WritableRecord(int row)
    {
        Cy_RecordsetObject* store = WritableRecordset();
        return store ? store->GetWritableRecord(row) : nullptr;
    }

    int GetRowCount() const { return Get() ? Get()->GetRowCount() : 0; }
    Cy_RecordObject* GetRecord(int row) const { return Get() ? Get()->GetRecord(row) : nullptr; }
    Cy_Variant GetColumn(int row, int col) const { return Get() ? Get()->GetColumn(row, col) : Cy_Variant(); }
    Cy_Variant GetOrgColumn(int row, int col) const { return Get() ? Get()->GetOrgColumn(row, col) : Cy_Variant(); }
    int32_t GetRowType(int row) const { return Get() ? Get()->GetRowType(row) : -1; }

    // Forwarded to a private store; the stored row count afterwards.
    int Reset();
    int ApplyChange();
};
