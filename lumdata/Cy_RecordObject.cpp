// One stored row of a dataset: its row-type transitions, change tracking
// against the original values, and its binary form.
//
// The original record exists only while the row is updated (type 4); a
// reader may leave a type-4 row without one when the stream carries no
// original values. Restoring the originals swaps the two sets of values, so
// a roll-back copies no value.
//
// A record keeps its values in one of two forms:
//
//   1. plain: the value array's own block of Cy_Variant values;
//   2. packed: a fixed number of cells (Cy_RecordCells_p.h) right behind the
//      object in its own block. Stores make their rows packed; a packed
//      record turns plain for good when it must hold more values than it has
//      cells, a value with no packed form, or when scripts index it.
//
// While packed, the value array's own block is empty.
#include "lumdata/Cy_Recordset.h"

#include "Cy_RecordCells_p.h"
#include "lumbase/core/Cy_BigEndian.h"
#include "lumbase/value/Cy_VariantOps.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

CY_IMPLEMENT_TYPE(Cy_RecordObject, Cy_VariantArrayObject, "Record")

namespace {

bool AppendU16(Cy_Buffer& out, uint32_t value)
{
    unsigned char bytes[2];
    lum::PutU16(bytes, value);
    return out.Append(bytes, 2);
}

// Appends a 2-byte count and the values; false when a value cannot be
// written or there are more than a 2-byte count can tell.
bool AppendValues(Cy_Buffer& out, const Cy_RecordObject* record)
{
    const int count = record ? record->GetCount() : 0;
    if (count < 0 || count > 0xFFFF)
        return false;
    if (!AppendU16(out, uint32_t(count)))
        return false;
    for (int i = 0; i < count; ++i)
        if (record->GetAt(i).Save(out) < 0)
            return false;
    return true;
}

// Cells a packed record can hold: the count is kept in 16 bits.
constexpr int kMaxCells = 0xFFFF;

}  // namespace

int32_t CyRowTypeFromText(const char* text)
{
    switch (text ? text[0] : '\0') {
    case 'I':
    case 'i':
        return CY_ROWTYPE_INSERT;
    case 'U':
    case 'u':
        return CY_ROWTYPE_UPDATE;
    case 'D':
    case 'd':
        return CY_ROWTYPE_DELETE;
    default:
        return CY_ROWTYPE_NORMAL;
    }
}

Cy_RecordObject::~Cy_RecordObject()
{
    m_pOrgRecord.Release();
    DropCells();
}

Cy_RecordPtr Cy_RecordObject::NewPacked(int n)
{
    if (n <= 0 || n > kMaxCells)
        return Cy_RecordPtr(new Cy_RecordObject);
    const size_t size = PackedBlockSize(n);
    void* block = Cy_BufferItem::operator new(size < sizeof(Cy_RecordObject) ? sizeof(Cy_RecordObject) : size);
    if (!block)
        return Cy_RecordPtr();
    Cy_RecordPtr record(new (block) Cy_RecordObject);
    record->m_nCells = uint16_t(n);
    std::memset(record->CellTags(), 0, size_t(reinterpret_cast<char*>(record->CellWords() + n) -
                                              reinterpret_cast<char*>(record->CellTags())));
    return record;
}

size_t Cy_RecordObject::PackedBlockSize(int n)
{
    // The block's size follows the object's layout, which only an object
    // can tell: a record on the stack measures it once.
    static const size_t tagOffset = Cy_RecordObject().TagOffset();
    return WordsOffset(tagOffset, n) + size_t(n) * sizeof(uint64_t);
}

Cy_RecordPtr Cy_RecordObject::Clone() const
{
    Cy_RecordPtr copy = m_nCells ? NewPacked(m_nCells) : Cy_RecordPtr(new Cy_RecordObject);
    if (!copy || !copy->CopyFrom(*this))
        return Cy_RecordPtr();
    return copy;
}

const char* Cy_RecordObject::GetTypeName() const
{
    return _TypeName();
}

void Cy_RecordObject::FromObject(const Cy_Object* other)
{
    if (!other || other == this)
        return;
    // No result to report through: when memory runs out the record keeps
    // what it held, or as much as CopyFrom made of it.
    if (const auto* record = dynamic_cast<const Cy_RecordObject*>(other))
        (void)CopyFrom(*record);
    else if (const auto* values = dynamic_cast<const Cy_VariantArrayObject*>(other); values && Unpack())
        (void)Cy_VariantArrayObject::Copy(*values);
}

// --- values ---------------------------------------------------------------------------------

Cy_Variant Cy_RecordObject::GetAt(int col) const
{
    if (m_nCells)
        return col >= 0 && col < m_nCells ? lumdata::CellValue(CellTags()[col], CellWords()[col]) : Cy_Variant();
    return Cy_VariantArrayObject::GetAt(col);
}

void Cy_RecordObject::ReadAt(int col, Cy_Variant& out) const
{
    if (!m_nCells)
        out = Cy_VariantArrayObject::GetAt(col);
    else if (col >= 0 && col < m_nCells)
        lumdata::ReadCell(CellTags()[col], CellWords()[col], out);
    else
        out = Cy_Variant();
}

uint8_t Cy_RecordObject::GetTagAt(int col) const
{
    if (m_nCells)
        return col >= 0 && col < m_nCells ? lumdata::CellValueTag(CellTags()[col]) : uint8_t(CY_VT_EMPTY);
    return Cy_VariantArrayObject::GetAt(col).GetTag();
}

bool Cy_RecordObject::PlainInt32At(int col, int32_t& out) const
{
    const Cy_Variant& v = Cy_VariantArrayObject::GetAt(col);
    if (v.GetTag() != CY_VT_INT32)
        return false;
    out = v.GetInt32Raw();
    return true;
}

bool Cy_RecordObject::PlainDoubleAt(int col, double& out) const
{
    const Cy_Variant& v = Cy_VariantArrayObject::GetAt(col);
    if (v.GetTag() != CY_VT_DOUBLE)
        return false;
    out = v.GetDoubleRaw();
    return true;
}

bool Cy_RecordObject::GetTextAt(int col, const char*& text, int& length) const
{
    if (m_nCells)
        return col >= 0 && col < m_nCells && lumdata::CellText(CellTags()[col], CellWords()[col], text, length);
    const Cy_Variant& v = Cy_VariantArrayObject::GetAt(col);
    if (v.GetTag() != CY_VT_STRING)
        return false;
    const char* data = v.GetBlockRaw();
    text = data ? data : "";
    length = data ? Cy_SharedBuffer::FromData(data)->length : 0;
    return true;
}

int Cy_RecordObject::Unpack()
{
    if (!m_nCells)
        return 1;
    const int n = m_nCells;
    if (!AllocExact(n))
        return 0;
    uint64_t* words = CellWords();
    uint8_t* tags = CellTags();
    for (int i = 0; i < n; ++i)
        m_pItems[i] = lumdata::CellValue(tags[i], words[i]);
    DropCells();
    return 1;
}

void Cy_RecordObject::DropCells()
{
    if (!m_nCells)
        return;
    uint64_t* words = CellWords();
    uint8_t* tags = CellTags();
    for (int i = 0; i < m_nCells; ++i)
        lumdata::ReleaseCell(tags[i], words[i]);
    m_nCells = 0;
}

int Cy_RecordObject::SetColumnValue(int col, const Cy_Variant& v)
{
    if (col < 0)
        return 0;
    if (m_nCells && col < m_nCells) {
        uint8_t tag;
        uint64_t word;
        if (lumdata::PackCell(v, tag, word)) {
            lumdata::ReleaseCell(CellTags()[col], CellWords()[col]);
            CellTags()[col] = tag;
            CellWords()[col] = word;
            return 1;
        }
    }
    if (!Unpack() || (col >= m_nCount && !Cy_VariantArrayObject::SetSize(col + 1)))
        return 0;
    m_pItems[col] = v;
    return 1;
}

bool Cy_RecordObject::SetInt32At(int col, int32_t value)
{
    // The word an INT32 value leaves: its 32 bits, the upper half clear.
    return SetWordCellAt(col, CY_VT_INT32, uint64_t(uint32_t(value)));
}

bool Cy_RecordObject::SetDoubleAt(int col, double value)
{
    uint64_t word;
    std::memcpy(&word, &value, sizeof word);
    return SetWordCellAt(col, CY_VT_DOUBLE, word);
}

bool Cy_RecordObject::SetWordCellAt(int col, uint8_t tag, uint64_t word)
{
    if (col < 0 || col >= m_nCells)
        return false;
    lumdata::ReleaseCell(CellTags()[col], CellWords()[col]);
    CellTags()[col] = tag;
    CellWords()[col] = word;
    return true;
}

int Cy_RecordObject::SetSize(int n)
{
    if (m_nCells && n == m_nCells)
        return 1;
    return Unpack() ? Cy_VariantArrayObject::SetSize(n) : 0;
}

int Cy_RecordObject::SetSizeExact(int n)
{
    if (m_nCells || n <= 0 || m_nCapacity != 0)
        return SetSize(n);
    return AllocExact(n);
}

int Cy_RecordObject::AllocExact(int n)
{
    if (n <= 0 || m_nCapacity != 0 || n > INT32_MAX / int(sizeof(Cy_Variant)))
        return Cy_VariantArrayObject::SetSize(n);
    void* block = CyMemAlloc(size_t(n) * sizeof(Cy_Variant));
    if (!block)
        return 0;
    m_pItems = static_cast<Cy_Variant*>(block);
    m_nCapacity = n;
    lum::ConstructSlots(m_pItems, n);
    m_nCount = n;
    return 1;
}

int Cy_RecordObject::AssignValues(const Cy_RecordObject& source)
{
    const int n = source.GetCount();
    if (m_nCells && n == m_nCells) {
        uint64_t* words = CellWords();
        uint8_t* tags = CellTags();
        int i = 0;
        for (; i < n; ++i) {
            uint8_t tag;
            uint64_t word;
            if (source.m_nCells) {
                tag = source.CellTags()[i];
                word = lumdata::CopyCell(tag, source.CellWords()[i]);
            } else if (!lumdata::PackCell(source.m_pItems[i], tag, word)) {
                break;
            }
            lumdata::ReleaseCell(tags[i], words[i]);
            tags[i] = tag;
            words[i] = word;
        }
        if (i == n)
            return 1;
    }
    if (!Unpack())
        return 0;
    if (!source.m_nCells)
        return SetSizeExact(n) && Cy_VariantArrayObject::Copy(source) == n ? 1 : 0;
    if (!SetSizeExact(n) || !Cy_VariantArrayObject::SetSize(n))
        return 0;
    for (int i = 0; i < n; ++i)
        m_pItems[i] = source.GetAt(i);
    return 1;
}

int Cy_RecordObject::CopyFrom(const Cy_RecordObject& source)
{
    if (&source == this)
        return 1;
    if (!AssignValues(source))
        return 0;
    m_nType = source.m_nType;
    m_pOrgRecord.Release();
    if (const Cy_RecordObject* org = source.m_pOrgRecord.Get()) {
        Cy_RecordPtr copy = org->Clone();
        if (!copy)
            return 0;
        m_pOrgRecord = copy;
    }
    return 1;
}

void Cy_RecordObject::SaveOldData()
{
    if (m_pOrgRecord)
        return;
    Cy_RecordPtr org = m_nCells ? NewPacked(m_nCells) : Cy_RecordPtr(new Cy_RecordObject);
    if (!org || !org->AssignValues(*this))
        return;
    org->m_nType = m_nType;
    m_pOrgRecord = org;
}

void Cy_RecordObject::RestoreOldData()
{
    Cy_RecordObject* org = m_pOrgRecord.Get();
    if (!org)
        return;
    if (m_nCells && org->m_nCells && m_nCells == org->m_nCells) {
        std::swap_ranges(CellWords(), CellWords() + m_nCells, org->CellWords());
        std::swap_ranges(CellTags(), CellTags() + m_nCells, org->CellTags());
    } else {
        // Mixed forms meet in the plain one.
        if (!Unpack() || !org->Unpack())
            return;
        std::swap(m_nCapacity, org->m_nCapacity);
        std::swap(m_nCount, org->m_nCount);
        std::swap(m_pItems, org->m_pItems);
    }
    m_pOrgRecord.Release();
}

int Cy_RecordObject::AllocOldData(int n)
{
    if (m_pOrgRecord)
        return 0;
    Cy_RecordPtr org(new Cy_RecordObject);
    if (!org)
        return 0;
    if (n > 0 && !org->SetSize(n))
        return -1;
    m_pOrgRecord = org;
    return 1;
}

int Cy_RecordObject::CheckOrgState(int col) const
{
    const Cy_RecordObject* org = m_pOrgRecord.Get();
    if (m_nType != CY_ROWTYPE_UPDATE || !org)
        return 0;
    const int n = GetCount() > org->GetCount() ? GetCount() : org->GetCount();
    for (int i = 0; i < n; ++i)
        if (i != col && CyVariantCompare(GetAt(i), org->GetAt(i)) != 0)
            return 0;
    return 1;
}

int Cy_RecordObject::UpdateColumnValue(int col, const Cy_Variant& v)
{
    if (col < 0)
        return 0;
    if (m_nType == CY_ROWTYPE_UPDATE) {
        const Cy_Variant& org = m_pOrgRecord ? m_pOrgRecord->GetAt(col) : Cy_Variant::_CyNullVariant;
        if (CyVariantCompare(v, org) == 0 && CheckOrgState(col)) {
            // Every value is back to its original: the row is normal again.
            RestoreOldData();
            m_nType = CY_ROWTYPE_NORMAL;
            return 1;
        }
    } else if (m_nType == CY_ROWTYPE_NORMAL) {
        SaveOldData();
        m_nType = CY_ROWTYPE_UPDATE;
    }
    return SetColumnValue(col, v);
}

int Cy_RecordObject::DeleteColumn(int col)
{
    if (!IsValidIndex(col) || !Unpack())
        return 0;
    Cy_VariantArrayObject::RemoveAt(col);
    // The originals keep the same column positions as the values, or a later
    // roll-back would shift every value after col.
    if (Cy_RecordObject* org = m_pOrgRecord.Get(); org && org->Unpack())
        org->Cy_VariantArrayObject::RemoveAt(col);
    return 1;
}

void Cy_RecordObject::Clear()
{
    m_pOrgRecord.Release();
    DropCells();
    RemovePlain();
}

int32_t Cy_RecordObject::method_get_item(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    (void)Unpack();
    return Cy_VariantArrayObject::method_get_item(args, argc, result);
}

int32_t Cy_RecordObject::method_set_item(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    (void)Unpack();
    return Cy_VariantArrayObject::method_set_item(args, argc, result);
}

int Cy_RecordObject::SetType(int32_t t)
{
    // The same type again must not touch the originals: dropping and saving
    // them anew would turn the current values into the "originals".
    if (t == m_nType)
        return 0;
    if (m_nType == CY_ROWTYPE_UPDATE)
        m_pOrgRecord.Release();
    if (t == CY_ROWTYPE_UPDATE)
        SaveOldData();
    m_nType = t;
    return 1;
}

int Cy_RecordObject::UpdateType(int32_t t)
{
    if (t == m_nType)
        return 0;
    if (m_nType == CY_ROWTYPE_UPDATE) {
        RestoreOldData();
        m_nType = t;
        return 1;
    }
    if (t == CY_ROWTYPE_DELETE) {
        if (m_nType == CY_ROWTYPE_INSERT)
            m_nType = CY_ROWTYPE_NONE;
        else if (m_nType == CY_ROWTYPE_NORMAL)
            m_nType = CY_ROWTYPE_DELETE;
        return 1;
    }
    if (t == CY_ROWTYPE_UPDATE
        && (m_nType == CY_ROWTYPE_NONE || m_nType == CY_ROWTYPE_NORMAL || m_nType == CY_ROWTYPE_INSERT
            || m_nType == CY_ROWTYPE_DELETE)) {
        SaveOldData();
        m_nType = CY_ROWTYPE_UPDATE;
    }
    return 1;
}

int Cy_RecordObject::AcceptChange()
{
    switch (m_nType) {
    case CY_ROWTYPE_INSERT:
        m_nType = CY_ROWTYPE_NORMAL;
        return 0;
    case CY_ROWTYPE_UPDATE:
        m_pOrgRecord.Release();
        m_nType = CY_ROWTYPE_NORMAL;
        return 0;
    case CY_ROWTYPE_DELETE:
    case CY_ROWTYPE_NONE:
        return 1;
    default:
        return 0;
    }
}

int Cy_RecordObject::Reset()
{
    switch (m_nType) {
    case CY_ROWTYPE_INSERT:
        m_nType = CY_ROWTYPE_NONE;
        return 1;
    case CY_ROWTYPE_UPDATE:
        RestoreOldData();
        m_nType = CY_ROWTYPE_NORMAL;
        return 0;
    case CY_ROWTYPE_DELETE:
        m_nType = CY_ROWTYPE_NORMAL;
        return 0;
    case CY_ROWTYPE_NONE:
        return 1;
    default:
        return 0;
    }
}

int Cy_RecordObject::Save(Cy_Buffer& out, int type) const
{
    const int before = out.GetLength();
    const uint32_t written = uint32_t(type == -1 ? m_nType : type) & 0xFF;

    bool ok = AppendU16(out, 0);  // the length prefix, filled in below
    const int bodyStart = out.GetLength();
    ok = ok && AppendU16(out, written) && AppendValues(out, this);
    if (ok && written == CY_ROWTYPE_UPDATE)
        ok = AppendValues(out, m_pOrgRecord.Get());
    const int64_t length = int64_t(out.GetLength()) - bodyStart;
    if (!ok || length > 0x7FFFFFFF) {
        out.Delete(before, out.GetLength() - before);
        return -1;
    }
    if (length < 0x8000) {
        out.SetAt(before, uint8_t(length >> 8));
        out.SetAt(before + 1, uint8_t(length));
        return out.GetLength();
    }
    unsigned char prefix[4];
    lum::PutU32(prefix, uint32_t(length) | 0x80000000u);
    out.SetAt(before, prefix[0]);
    out.SetAt(before + 1, prefix[1]);
    if (!out.Insert(before + 2, prefix + 2, 2)) {
        out.Delete(before, out.GetLength() - before);
        return -1;
    }
    return out.GetLength();
}

int Cy_RecordObject::Load(const unsigned char* p, int len)
{
    if (!p || len <= 0)
        return 0;
    int prefix = 0;
    const int64_t length = lum::ReadLengthField(p, len, prefix);
    if (length < 0 || int64_t(len) - prefix < length)
        return 0;
    if (length == 0)
        return prefix;
    // A malformed row leaves the record empty, never half loaded (a value
    // count read from the row may already have sized it).
    auto fail = [this] {
        Clear();
        return -1;
    };
    if (length < 4)
        return fail();

    // Every read stays inside this row's body, whatever follows it.
    const unsigned char* at = p + prefix;
    const unsigned char* const end = at + length;
    const int32_t type = int32_t(::lum::GetU16(at) & 0xFF);
    const int n = int(::lum::GetU16(at + 2));
    at += 4;

    m_pOrgRecord.Release();
    m_nType = type;
    if (GetCount() < n && !SetSize(n))
        return fail();
    for (int i = 0; i < n; ++i) {
        if (end - at < 2)
            return fail();
        Cy_Variant value;
        const int used = value.Load(at, int(end - at));
        if (used < 0 || !SetColumnValue(i, value))
            return fail();
        at += used;
    }
    if (type == CY_ROWTYPE_UPDATE) {
        if (end - at < 2)
            return fail();
        const int m = int(::lum::GetU16(at));
        at += 2;
        if (m > 0) {
            Cy_RecordPtr org(new Cy_RecordObject);
            if (!org || !org->SetSize(m))
                return fail();
            m_pOrgRecord = org;
            for (int i = 0; i < m; ++i) {
                if (end - at < 2)
                    return fail();
                Cy_Variant value;
                const int used = value.Load(at, int(end - at));
                if (used < 0 || !org->SetColumnValue(i, value))
                    return fail();
                at += used;
            }
        }
    }
    return int(prefix + length);
}
