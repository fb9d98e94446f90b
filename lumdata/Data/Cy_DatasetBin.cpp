// The dataset binary writer (SaveBin, SaveBinAs, the head and the row
// writers) and the whole-buffer reader (LoadBin and its head, rows and row
// parts), with the row reader that the incremental reader shares.
//
// The row writers build each row block in the output's own block: room for
// a 2-byte length, the row, then the length filled in (the body moves by two
// bytes in the rare row longer than 0x7FFF). The reader decodes each value
// from the input into its row's slot and converts it only when its tag is
// not already the one its column keeps.
//
// Every length read from the input is checked in size_t against the bytes
// that are really there, so no field near 2^31 can wrap a bound.
#include "lumdata/Data/Cy_DatasetBin.h"

#include "lumbase/core/Cy_BigEndian.h"

#include "Data/Cy_DataCell_p.h"
#include "Data/Cy_DatasetBin_p.h"
#include "lumbase/text/Cy_Dtoa.h"
#include "lumbase/text/Cy_SharedBuffer.h"
#include "lumdata/Cy_ColInfo.h"
#include "lumdata/Cy_Dataset.h"

#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace {

constexpr size_t kShortLength = 0x7FFF;

using lum::PutU16;
using lum::PutU32;

// A cursor over the output's own block. Room is taken in the buffer's
// growing steps, so the output's length runs ahead of what is written until
// Finish sets it; code that appends to the output itself gets it settled
// (Settle) and hands it back (Resume).
class ByteSink {
public:
    explicit ByteSink(Cy_Buffer& out) : m_out(out), m_start(size_t(out.GetLength())), m_pos(m_start), m_cap(m_start) {}
    ByteSink(const ByteSink&) = delete;
    ByteSink& operator=(const ByteSink&) = delete;

    // n writable bytes at the cursor, or null when the output cannot grow.
    unsigned char* Room(size_t n) { return n <= m_cap - m_pos ? m_base + m_pos : Grow(n); }
    void Advance(size_t n) { m_pos += n; }
    size_t Pos() const { return m_pos; }
    unsigned char* At(size_t pos) { return m_base + pos; }

    Cy_Buffer& Settle()
    {
        if (m_cap != m_pos) {
            m_out.SetDataLength(int(m_pos));
            m_cap = m_pos;
        }
        return m_out;
    }
    // The appends may have moved the block.
    void Resume()
    {
        m_base = reinterpret_cast<unsigned char*>(m_out.GetDataPointer());
        m_pos = m_cap = size_t(m_out.GetLength());
    }

    // The output's length, or -1 with the output as it was before.
    int Finish(bool ok)
    {
        if (!ok)
            m_pos = m_start;
        Settle();
        return ok ? m_out.GetLength() : -1;
    }

private:
    unsigned char* Grow(size_t n)
    {
        if (n > size_t(INT32_MAX) - m_pos || !m_out.GrowDataLength(int(m_pos + n)))
            return nullptr;
        // Take the block's whole room, so that the next rows need no call.
        const int capacity = m_out.GetCapacity();
        m_out.SetDataLength(capacity);
        m_base = reinterpret_cast<unsigned char*>(m_out.GetDataPointer());
        m_cap = size_t(capacity);
        return m_base + m_pos;
    }

    Cy_Buffer& m_out;
    unsigned char* m_base = nullptr;
    size_t m_start;
    size_t m_pos;
    size_t m_cap;
};

// One value in the value binary form. The common tags are written here;
// the others go through Cy_Variant::Save, whose bytes these match.
bool PutValue(ByteSink& sink, const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    const uint8_t tag = v.GetTag();
    switch (tag) {
    case CY_VT_EMPTY:
    case CY_VT_NULL: {
        unsigned char* p = sink.Room(2);
        if (!p)
            return false;
        PutU16(p, tag);
        sink.Advance(2);
        return true;
    }
    case CY_VT_INT32: {
        unsigned char* p = sink.Room(6);
        if (!p)
            return false;
        PutU16(p, tag);
        PutU32(p + 2, uint32_t(v.GetInt32Raw()));
        sink.Advance(6);
        return true;
    }
    case CY_VT_DOUBLE: {
        const double number = v.GetDoubleRaw();
        const bool finite = std::isfinite(number);
        unsigned char* p = sink.Room(10);
        if (!p)
            return false;
        // A value that is no finite number is written as undefined.
        PutU16(p, finite ? uint32_t(tag) : uint32_t(CY_VT_EMPTY));
        if (finite)
            cy_dtobyte(number, reinterpret_cast<char*>(p + 2));
        sink.Advance(finite ? 10 : 2);
        return true;
    }
    case CY_VT_STRING:
    case CY_VT_BLOB: {
        const char* bytes = v.GetBlockRaw();
        const size_t length = bytes ? size_t(Cy_SharedBuffer::FromData(bytes)->length) : 0;
        const size_t field = length <= kShortLength ? 2 : 4;
        unsigned char* p = sink.Room(2 + field + length);
        if (!p)
            return false;
        PutU16(p, tag);
        if (field == 2)
            PutU16(p + 2, uint32_t(length));
        else
            PutU32(p + 2, uint32_t(length) | 0x80000000u);
        if (length)
            std::memcpy(p + 2 + field, bytes, length);
        sink.Advance(2 + field + length);
        return true;
    }
    default: {
        const int saved = v.Save(sink.Settle());
        sink.Resume();
        return saved >= 0;
    }
    }
}

// The values of one row block: a value array, or the first count values of
// a record.
struct RowValues {
    const Cy_Variant* values = nullptr;
    const Cy_RecordObject* record = nullptr;
    int count = 0;
};

bool PutValues(ByteSink& sink, const RowValues& row)
{
    unsigned char* p = sink.Room(2);
    if (!p)
        return false;
    PutU16(p, uint32_t(row.count));
    sink.Advance(2);
    for (int i = 0; i < row.count; ++i)
        if (!(row.record ? PutValue(sink, row.record->GetAt(i)) : PutValue(sink, row.values[i])))
            return false;
    return true;
}

// One row block. An updated row carries its originals; one that holds none
// (org null) writes an original count of 0.
bool PutRow(ByteSink& sink, uint32_t type, const RowValues& values, const RowValues& org)
{
    const size_t lengthAt = sink.Pos();
    unsigned char* p = sink.Room(4);
    if (!p)
        return false;
    PutU16(p, 0);
    PutU16(p + 2, type);
    sink.Advance(4);
    if (!PutValues(sink, values))
        return false;
    if (type == CY_ROWTYPE_UPDATE && !PutValues(sink, org))
        return false;

    const size_t body = sink.Pos() - lengthAt - 2;
    if (body <= kShortLength) {
        PutU16(sink.At(lengthAt), uint32_t(body));
        return true;
    }
    if (body > 0x7FFFFFFF || !sink.Room(2))
        return false;
    unsigned char* start = sink.At(lengthAt);
    std::memmove(start + 4, start + 2, body);
    sink.Advance(2);
    PutU32(start, uint32_t(body) | 0x80000000u);
    return true;
}

// The values a record holds for the columns (a record may hold fewer).
int ValueCount(const Cy_RecordObject* record, int colCount)
{
    const int held = record ? record->GetCount() : 0;
    return held < colCount ? held : colCount;
}

bool HasHiddenRows(const Cy_Recordset& records)
{
    for (int raw = 0; raw < records.GetRowCount(); ++raw) {
        const int32_t type = records.GetRowType(raw);
        if (type == CY_ROWTYPE_DELETE || type == CY_ROWTYPE_NONE)
            return true;
    }
    return false;
}

}  // namespace

// --- writing ----------------------------------------------------------------------

int Cy_Dataset::SaveBin(Cy_Buffer& out, int saveType, int version) const
{
    // A dataset without an id writes an empty one, not the text "undefined".
    const Cy_XString id = GetSavedId();
    return SaveBinAs(id, out, saveType, version);
}

int Cy_Dataset::SaveBinAs(const Cy_XString& id, Cy_Buffer& out, int saveType, int version) const
{
    static const unsigned char kEndMark[4] = {0, 0, 0, 0};
    const int before = out.GetLength();
    if (SaveBINHead(id, out, version) < 0 || SaveBINData(out, saveType) < 0 || !out.Append(kEndMark, 4)) {
        out.Delete(before, out.GetLength() - before);
        return -1;
    }
    return out.GetLength();
}

int Cy_Dataset::SaveBINHead(const Cy_XString& id, Cy_Buffer& out, int version) const
{
    const uint32_t writtenVersion = uint32_t(version) & 0xFFFF;
    const int idLength = id.GetLength();
    if (idLength > 0xFFFF)
        return -1;
    Cy_Buffer body;
    unsigned char field[8];
    PutU16(field, uint32_t(idLength));
    bool ok = body.Append(field, 2) && body.Append(reinterpret_cast<const unsigned char*>(id.GetString()), idLength);
    if (ok) {
        if (const Cy_VariableArrayObject* constants = GetConsts().Get()) {
            ok = constants->Save(body, 1, int(writtenVersion)) >= 0;
        } else {
            PutU16(field, CY_DSBIN_VARIABLE_MARKER);
            PutU16(field + 2, writtenVersion);
            PutU16(field + 4, 2);
            PutU16(field + 6, 0);
            ok = body.Append(field, 8);
        }
    }
    if (ok) {
        if (const Cy_ColArrayObject* columns = GetColInfos().Get()) {
            ok = GetRawColCount() <= 0xFFFF && columns->Save(body) >= 0;
        } else {
            PutU16(field, 0);
            ok = body.Append(field, 2);
        }
    }
    if (!ok)
        return -1;

    const uint32_t bodyLength = uint32_t(body.GetLength());
    PutU16(field, CY_DSBIN_DATASET_MARKER);
    PutU16(field + 2, writtenVersion);
    int headerLength = 6;
    if (bodyLength <= kShortLength) {
        PutU16(field + 4, bodyLength);
    } else {
        PutU32(field + 4, bodyLength | 0x80000000u);
        headerLength = 8;
    }
    const int before = out.GetLength();
    if (!out.Append(field, headerLength) || !out.Append(body.GetData(), body.GetLength())) {
        out.Delete(before, out.GetLength() - before);
        return -1;
    }
    return out.GetLength();
}

int Cy_Dataset::SaveBINData(Cy_Buffer& out, int saveType) const
{
    if (saveType == 2)
        return out.GetLength();
    const int colCount = GetRawColCount();
    if (colCount > 0xFFFF)
        return -1;
    // The shown data rows in display order, each as a normal row.
    std::vector<Cy_Variant> values(size_t(colCount > 0 ? colCount : 0));
    ByteSink sink(out);
    bool ok = true;
    const int rows = GetRowCount();
    for (int row = 0; ok && row < rows; ++row) {
        if (!IsShownDataRow(row))
            continue;
        for (int col = 0; col < colCount; ++col)
            GetColumn(row, col, values[size_t(col)], -1);
        ok = PutRow(sink, CY_ROWTYPE_NORMAL, RowValues{values.data(), nullptr, colCount}, RowValues{});
    }
    return sink.Finish(ok);
}

int Cy_NormalDataset::SaveBINData(Cy_Buffer& out, int saveType) const
{
    if (saveType == 3)
        return Cy_Dataset::SaveBINData(out, saveType);
    const int colCount = GetRawColCount();
    if (colCount > 0xFFFF)
        return -1;
    ByteSink sink(out);
    bool ok = true;
    const int rows = m_records.GetRowCount();
    for (int raw = 0; ok && raw < rows; ++raw) {
        const int32_t type = m_records.GetRowType(raw);
        if (!IsSavedRow(saveType, type))
            continue;
        const uint32_t written = saveType == 0 ? uint32_t(CY_ROWTYPE_NORMAL) : uint32_t(type) & 0xFF;
        const Cy_RecordObject* record = m_records.GetRecord(raw);
        const Cy_RecordObject* org = record ? record->GetOrgRecord() : nullptr;
        ok = PutRow(sink, written, RowValues{nullptr, record, ValueCount(record, colCount)},
                    RowValues{nullptr, org, ValueCount(org, colCount)});
    }
    return sink.Finish(ok);
}

// --- reading ----------------------------------------------------------------------

namespace lumdata {

int32_t BinRowType(uint32_t field)
{
    const int32_t type = int32_t(field & 0xFF);
    switch (type) {
    case CY_ROWTYPE_NONE:
    case CY_ROWTYPE_NORMAL:
    case CY_ROWTYPE_INSERT:
    case CY_ROWTYPE_UPDATE:
    case CY_ROWTYPE_DELETE:
        return type;
    default:
        return CY_ROWTYPE_NORMAL;
    }
}

void BinRowReader::Reset(const Cy_Dataset& dataset)
{
    const int count = dataset.GetRawColCount();
    m_types.assign(size_t(count > 0 ? count : 0), CY_COLTYPE_STRING);
    for (int col = 0; col < count; ++col)
        if (const Cy_ColInfo* info = dataset.GetRawColInfo(col))
            m_types[size_t(col)] = info->GetColType();
}

namespace {

// A loaded value brought to its column's type; values that already have
// the tag their column keeps are left as they are.
void ConvertLoaded(int16_t colType, Cy_Variant& slot)
{
    const uint8_t tag = slot.GetTag();
    if (tag == CY_VT_EMPTY || tag == CY_VT_NULL)
        return;
    switch (colType) {
    case CY_COLTYPE_INT:
        if (tag == CY_VT_INT32)
            return;
        break;
    case CY_COLTYPE_FLOAT:
        if (tag == CY_VT_DOUBLE)
            return;
        break;
    case CY_COLTYPE_BLOB:
        return;
    case CY_COLTYPE_BIGDECIMAL:
    case CY_COLTYPE_DATE:
    case CY_COLTYPE_TIME:
    case CY_COLTYPE_DATETIME:
        break;
    default:
        if (tag == CY_VT_STRING)
            return;
        break;
    }
    Cy_Variant converted;
    ConvertCellValue(colType, slot, converted);
    slot = std::move(converted);
}

bool ReadValues(Cy_RecordObject& row, int count, const int16_t* types, const unsigned char*& at,
                const unsigned char* end)
{
    for (int i = 0; i < count; ++i) {
        if (end - at < 2)
            return false;
        Cy_Variant value;
        const int used = value.Load(at, int(end - at));
        if (used < 0)
            return false;
        at += used;
        ConvertLoaded(types[i], value);
        if (!row.SetColumnValue(i, value))
            return false;
    }
    return true;
}

}  // namespace

int BinRowReader::Read(Cy_RecordObject* row, const unsigned char* data, size_t length) const
{
    size_t field = 0, body = 0;
    if (!row || !data || !ReadFlexLength(data, length, field, body) || body > length - field)
        return 0;
    if (body == 0)
        return int(field);
    auto fail = [row] {
        row->Clear();
        return -1;
    };
    if (body < 4)
        return fail();
    const unsigned char* at = data + field;
    const unsigned char* const end = at + body;
    const int32_t type = BinRowType(::lum::GetU16(at));
    const int count = int(::lum::GetU16(at + 2));
    at += 4;
    row->SetType(type);
    const int colCount = GetColCount();
    if (count > colCount || (row->GetCount() < count && !row->SetSize(count)))
        return fail();
    if (!ReadValues(*row, count, m_types.data(), at, end))
        return fail();
    row->ClearOldData();
    if (type == CY_ROWTYPE_UPDATE) {
        if (end - at < 2)
            return fail();
        const int orgCount = int(::lum::GetU16(at));
        at += 2;
        if (orgCount > 0) {
            if (orgCount > colCount || row->AllocOldData(orgCount) < 0 || !row->GetOrgRecord())
                return fail();
            if (!ReadValues(*row->GetOrgRecord(), orgCount, m_types.data(), at, end))
                return fail();
        }
    }
    return int(field + body);
}

int ReadVariableBlock(Cy_VariableArrayBase& list, const unsigned char* data, size_t length)
{
    if (length < 2)
        return 0;
    if (::lum::GetU16(data) != CY_DSBIN_VARIABLE_MARKER)
        return -1;
    if (length < 4)
        return 0;
    if (!CyIsDsBinVersion(::lum::GetU16(data + 2)))
        return -1;
    size_t field = 0, body = 0;
    if (!ReadFlexLength(data + 4, length - 4, field, body) || body > length - 4 - field)
        return 0;
    const size_t total = 4 + field + body;
    if (total > size_t(INT32_MAX) || list.Load(data, int(total), 1) < 0)
        return -1;
    // The block's own length says where the next part starts.
    return int(total);
}

}  // namespace lumdata

int Cy_NormalDataset::LoadBin(const unsigned char* data, int length)
{
    ClearLayout(0);
    const int head = LoadBINHead(data, length);
    if (head <= 0)
        return -1;
    int rowCount = 0, endFlag = 0;
    const int used = LoadBINData(data + head, length - head, rowCount, endFlag);

    // The rows read stay whatever ended the reading; the view is built over
    // them as the dataset's filter and keys say, deleted rows hidden.
    DropIndex();
    ParseKeyCols();
    if (GetCurrentFilterStr().IsEmpty() || ReFilter(0) < 0) {
        if (HasHiddenRows(m_records)) {
            CreateIndex();
            ClearDeletedIndex();
        }
        if (GetMaxKeyLevel() >= 0) {
            CreateIndex();
            SortIndex(&m_index, &m_keyColumns);
            CalcGroupIndex(-1, -1);
        }
    }
    // A failed row and a block without its end mark are failures.
    if (used < 0 || !endFlag)
        return -1;
    return head + used;
}

int Cy_NormalDataset::LoadBINHead(const unsigned char* data, int length)
{
    using ::lum::GetU16;
    if (!data || length < 5)
        return -1;
    const size_t size = size_t(length);
    if (::lum::GetU16(data) != CY_DSBIN_DATASET_MARKER || !CyIsDsBinVersion(::lum::GetU16(data + 2)))
        return -1;
    size_t field = 0, headLength = 0;
    if (!lumdata::ReadFlexLength(data + 4, size - 4, field, headLength))
        return -1;
    const size_t headStart = 4 + field;
    if (headLength > size - headStart || headLength < 2)
        return -1;
    const size_t headEnd = headStart + headLength;
    // The id, the constants and the columns all lie inside the head.
    const size_t idLength = ::lum::GetU16(data + headStart);
    size_t at = headStart + 2;
    if (idLength > headEnd - at)
        return -1;
    if (idLength > 0 && IsNameEmpty())
        m_name = Cy_Variant(Cy_XString(reinterpret_cast<const char*>(data + at), int(idLength)));
    at += idLength;

    auto fail = [this] {
        ClearLayout(0);
        return -1;
    };
    Cy_VariableArrayObject* constants = WritableConstants();
    const int constUsed = constants ? lumdata::ReadVariableBlock(*constants, data + at, headEnd - at) : -1;
    if (constUsed <= 0)
        return fail();
    at += size_t(constUsed);
    Cy_ColArrayObject* columns = WritableColumns();
    if (!columns || columns->Load(data + at, int(headEnd - at)) < 0)
        return fail();
    // Rows start where the head says it ends.
    return int(headEnd);
}

int Cy_NormalDataset::LoadBINData(const unsigned char* data, int length, int& rowCount, int& endFlag)
{
    rowCount = 0;
    endFlag = 0;
    if (!data || length <= 0)
        return 0;
    Cy_RecordsetObject* store = m_records.WritableRecordset();
    if (!store)
        return -1;
    const lumdata::BinRowReader reader(*this);
    const int colCount = reader.GetColCount();
    const size_t size = size_t(length);
    size_t at = 0;
    while (at < size) {
        size_t field = 0, body = 0;
        if (!lumdata::ReadFlexLength(data + at, size - at, field, body))
            break;
        if (body == 0) {
            // The end mark is four bytes whichever form its length takes.
            if (size - at < 4)
                break;
            endFlag = 1;
            at += 4;
            break;
        }
        if (body > size - at - field)
            break;
        const int raw = store->AppendRow(colCount, CY_ROWTYPE_NORMAL);
        Cy_RecordObject* row = raw >= 0 ? store->GetRecord(raw) : nullptr;
        if (!row)
            return -1;
        const int used = reader.Read(row, data + at, size - at);
        store->UpdateRowCounts(CY_ROWTYPE_NORMAL, row->GetType());
        if (used <= 0)
            return -1;
        at += size_t(used);
        ++rowCount;
    }
    return int(at);
}

int Cy_NormalDataset::LoadBINRowData(Cy_RecordObject* row, const unsigned char* data, int length)
{
    if (!row)
        return -1;
    if (!data || length <= 0)
        return 0;
    const lumdata::BinRowReader reader(*this);
    return reader.Read(row, data, size_t(length));
}
