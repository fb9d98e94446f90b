// Sort, group and keys: parsing the key string into key columns, ordering
// the row index by them, and inserting the summary rows of grouping.
//
// Only the index changes here; the stored rows keep their raw order.
#include "lumdata/Cy_Dataset.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/value/Cy_VariantOps.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace {

// Group levels are kept in 16 bits; a key string with more group sections
// than that is refused as a whole.
constexpr int kMaxGroupLevels = 0x7FFF;

bool IsNoValue(const Cy_Variant& v)
{
    const uint8_t tag = v.GetTag();
    return tag == CY_VT_EMPTY || tag == CY_VT_NULL || (tag == CY_VT_STRING && v.GetStringRaw().IsEmpty());
}

// The order of two sort cells. Cells without a value (EMPTY, NULL and the
// empty STRING, which the sort reads alike) come first and equal each
// other, so that the order stays a strict weak one even in numeric columns,
// where the empty text has no number; everything else is the value order.
int CompareCells(const Cy_Variant& left, const Cy_Variant& right)
{
    const Cy_Variant& a = left.Deref();
    const Cy_Variant& b = right.Deref();
    const uint8_t ta = a.GetTag();
    const uint8_t tb = b.GetTag();
    if (ta == CY_VT_INT32 && tb == CY_VT_INT32) {
        const int32_t x = a.GetInt32Raw();
        const int32_t y = b.GetInt32Raw();
        return (x > y) - (x < y);
    }
    const bool noneA = IsNoValue(a);
    const bool noneB = IsNoValue(b);
    if (noneA || noneB)
        return noneA == noneB ? 0 : (noneA ? -1 : 1);
    if (ta == CY_VT_STRING && tb == CY_VT_STRING)
        return cy_strcmp(a.GetStringRaw().GetString(), b.GetStringRaw().GetString());
    if (ta == CY_VT_DOUBLE && tb == CY_VT_DOUBLE) {
        const double x = a.GetDoubleRaw();
        const double y = b.GetDoubleRaw();
        if (x == x && y == y)
            return (x > y) - (x < y);
    }
    return CyVariantCompare(a, b);
}

}  // namespace

// --- comparison ---------------------------------------------------------------------------

Cy_Dataset::DSCompContext::DSCompContext(const Cy_Dataset* dataset, const Cy_KeyColumnArray* keys)
    : m_dataset(dataset), m_keys(keys ? keys : (dataset ? &dataset->m_keyColumns : nullptr))
{
}

int Cy_Dataset::DSCompContext::CompareDataRows(int rawA, int rawB) const
{
    if (rawA == rawB || !m_dataset || !m_keys)
        return 0;
    // A plain dataset's cells are read in place; others through their slot.
    const Cy_NormalDataset* normal = m_dataset->IsInstanceOf(Cy_NormalDataset::_TypeCode())
                                         ? static_cast<const Cy_NormalDataset*>(m_dataset)
                                         : nullptr;
    const int rawColumns = m_dataset->GetRawColCount();
    for (int k = m_keys->GetCount() - 1; k >= 0; --k) {
        const Cy_KeyColumn& key = m_keys->GetAt(k);
        int order;
        if (normal && key.col < rawColumns) {
            order = CompareCells(normal->RawCell(rawA, key.col), normal->RawCell(rawB, key.col));
        } else {
            Cy_Variant a;
            Cy_Variant b;
            m_dataset->GetRawColumnNN(rawA, key.col, -1, a);
            m_dataset->GetRawColumnNN(rawB, key.col, -1, b);
            order = CompareCells(a, b);
        }
        if (order != 0)
            return key.descending ? -order : order;
    }
    return 0;
}

// --- keys -------------------------------------------------------------------------------------

int Cy_Dataset::ParseKeyCols()
{
    m_keyColumns.RemoveAll();
    const Cy_XString keyText = GetCurrentKeyStr();
    if (keyText.IsEmpty())
        return 0;

    // A key read only in part would sort by the wrong columns: when memory
    // runs out there is no key at all.
    Cy_XStrArrayBase sections;
    if (sections.Parse(keyText.GetString(), keyText.GetLength(), ",", 0, 1, 1, 1, 0, 0) < 0)
        return -1;
    int groups = 0;
    for (int s = sections.GetCount() - 1; s >= 0; --s) {
        const Cy_XString& section = sections.GetAt(s);
        if (section.IsEmpty())
            continue;
        const int colon = section.Find(u':');
        const bool hasPrefix = colon >= 1;
        const char first = section.GetAt(0);
        if (!(hasPrefix && (first == 'S' || first == 's')))
            ++groups;
        if (groups > kMaxGroupLevels) {
            m_keyColumns.RemoveAll();
            return 1;
        }
        const Cy_XString list = hasPrefix ? section.Mid(colon + 1) : section;
        Cy_XStrArrayBase terms;
        if (terms.Parse(list.GetString(), list.GetLength(), "+-", 0, 0, 0, 0, 0, 0) < 0) {
            m_keyColumns.RemoveAll();
            return -1;
        }
        for (int p = terms.GetCount() - 1; p >= 0; --p) {
            const Cy_XString& term = terms.GetAt(p);
            if (term.IsEmpty())
                continue;
            const char sign = term.GetAt(0);
            const bool hasSign = sign == '+' || sign == '-';
            const Cy_XString id = hasSign ? term.Mid(1) : term;
            if (id.IsEmpty())
                continue;
            const int col = GetColIndex(id.GetString());
            // Column numbers are kept in 16 bits.
            if (col < 0 || col > INT16_MAX)
                continue;
            Cy_KeyColumn key;
            key.col = int16_t(col);
            key.level = int16_t(groups);
            key.descending = sign == '-' ? 1 : 0;
            if (m_keyColumns.Add(key) < 0) {
                m_keyColumns.RemoveAll();
                return -1;
            }
        }
    }
    return 1;
}

// --- sorting --------------------------------------------------------------------------------

namespace {

// Sorting a large index is bound by memory: following every entry to its
// record and cell on each comparison misses the cache twice or more. So the
// key cells are read once into a compact form per entry and the sort works
// on those; the order is the one CompareCells gives.
//
// Each key column gets the narrowest form that holds all of its cells:
//   Int     INT32 cells (and none): the number; none is INT64_MIN
//   Number  INT32 and finite DOUBLE cells: the double; none is NaN
//   Text    STRING cells: the text; none is null
//   Cell    anything else: the cell itself, compared as a value
enum class KeyForm : uint8_t { None, Int, Number, Text, Cell };

struct KeySlot {
    union {
        int64_t number;
        double real;
        const char* text;
        const Cy_Variant* cell;
    };
    // Text: the first eight bytes, big-endian, zero-padded; most pairs of
    // texts differ there, so the text itself is rarely read.
    uint64_t prefix;
};

// The text of a Text slot whose text ends within its prefix: the prefix
// says it all, and the text itself (which may lie in a record's cell without
// a terminating NUL) is never read. Longer texts point at their NUL-ended
// block.
const char kEndsInPrefix[] = "";

uint64_t TextPrefix(const char* text, int length)
{
    uint64_t prefix = 0;
    int i = 0;
    for (; i < 8 && i < length; ++i)
        prefix = prefix << 8 | uint8_t(text[i]);
    return i == 0 ? 0 : prefix << (8 * (8 - i));
}

// The form that holds every cell seen so far and this one; None until a
// cell with a value is seen.
KeyForm FormOf(const Cy_Variant& value, KeyForm form)
{
    const Cy_Variant& v = value.Deref();
    if (IsNoValue(v))
        return form;
    switch (v.GetTag()) {
    case CY_VT_INT32:
        if (form == KeyForm::None)
            return KeyForm::Int;
        return form == KeyForm::Text ? KeyForm::Cell : form;
    case CY_VT_DOUBLE: {
        const double d = v.GetDoubleRaw();
        if (!(d == d) || form == KeyForm::Text || form == KeyForm::Cell)
            return KeyForm::Cell;
        return KeyForm::Number;
    }
    case CY_VT_STRING:
        if (form == KeyForm::None)
            return KeyForm::Text;
        return form == KeyForm::Text ? form : KeyForm::Cell;
    default: return KeyForm::Cell;
    }
}

void SetTextSlot(KeySlot& slot, const char* text, int length)
{
    // Only whether the text ends within the prefix matters past here.
    const void* nul = text ? std::memchr(text, 0, size_t(length < 9 ? length : 9)) : nullptr;
    if (nul)
        length = int(static_cast<const char*>(nul) - text);
    if (!text || length <= 0) {
        slot.text = nullptr;
        return;
    }
    slot.prefix = TextPrefix(text, length);
    slot.text = length <= 8 ? kEndsInPrefix : text;
}

// The slot of a value that outlives the sort (a Cell form slot points at
// the value itself).
KeySlot SlotOf(const Cy_Variant& value, KeyForm form)
{
    const Cy_Variant& v = value.Deref();
    KeySlot slot;
    slot.prefix = 0;
    switch (form) {
    case KeyForm::Int: slot.number = IsNoValue(v) ? INT64_MIN : v.GetInt32Raw(); break;
    case KeyForm::Number:
        slot.real = IsNoValue(v) ? __builtin_nan("")
                                 : (v.GetTag() == CY_VT_INT32 ? double(v.GetInt32Raw()) : v.GetDoubleRaw());
        break;
    case KeyForm::Text:
        if (IsNoValue(v)) {
            slot.text = nullptr;
        } else {
            const char* data = v.GetBlockRaw();
            SetTextSlot(slot, data, data ? Cy_SharedBuffer::FromData(data)->length : 0);
        }
        break;
    default: slot.cell = &value; break;
    }
    return slot;
}

// Key cells of a plain dataset read where they lie in its records, without
// making a value for each; other cells are made once, into *made (when
// given), which then outlives the sort.
KeyForm FormOfCell(const Cy_RecordObject* record, int col, KeyForm form)
{
    if (!record)
        return form;
    const uint8_t tag = record->GetTagAt(col);
    if (tag == CY_VT_EMPTY || tag == CY_VT_NULL)
        return form;
    if (tag == CY_VT_INT32)
        return form == KeyForm::None ? KeyForm::Int : (form == KeyForm::Text ? KeyForm::Cell : form);
    const char* text;
    int length;
    if (tag == CY_VT_STRING && record->GetTextAt(col, text, length)) {
        if (length == 0)
            return form;
        return form == KeyForm::None || form == KeyForm::Text ? KeyForm::Text : KeyForm::Cell;
    }
    double d;
    if (tag == CY_VT_DOUBLE && record->GetDoubleAt(col, d))
        return !(d == d) || form == KeyForm::Text || form == KeyForm::Cell ? KeyForm::Cell : KeyForm::Number;
    return FormOf(record->GetAt(col), form);
}

KeySlot SlotOfCell(const Cy_RecordObject* record, int col, KeyForm form, Cy_Variant* made)
{
    KeySlot slot;
    slot.prefix = 0;
    int32_t i;
    double d;
    const char* text;
    int length;
    switch (form) {
    case KeyForm::Int:
        if (record && record->GetInt32At(col, i)) {
            slot.number = i;
            return slot;
        }
        break;
    case KeyForm::Number:
        if (record && record->GetInt32At(col, i)) {
            slot.real = i;
            return slot;
        }
        if (record && record->GetDoubleAt(col, d)) {
            slot.real = d;
            return slot;
        }
        break;
    case KeyForm::Text:
        if (record && record->GetTextAt(col, text, length)) {
            SetTextSlot(slot, text, length);
            return slot;
        }
        break;
    default: break;
    }
    // Anything else is made: a number, or a text where a reference's target
    // keeps it, is read at once; a Cell slot keeps pointing at the value
    // made, so a Cell form always passes made.
    Cy_Variant local;
    Cy_Variant& value = made ? *made : local;
    value = record ? record->GetAt(col) : Cy_Variant();
    return SlotOf(value, form);
}

int CompareSlots(const KeySlot& a, const KeySlot& b, KeyForm form)
{
    switch (form) {
    case KeyForm::Int: return (a.number > b.number) - (a.number < b.number);
    case KeyForm::Number: {
        const bool noneA = !(a.real == a.real);
        const bool noneB = !(b.real == b.real);
        if (noneA || noneB)
            return noneA == noneB ? 0 : (noneA ? -1 : 1);
        return (a.real > b.real) - (a.real < b.real);
    }
    case KeyForm::Text:
        if (!a.text || !b.text)
            return a.text == b.text ? 0 : (a.text ? 1 : -1);
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix ? -1 : 1;
        // Equal prefixes: a text that ends within them is the shorter one,
        // or both are equal.
        if (a.text == kEndsInPrefix || b.text == kEndsInPrefix)
            return a.text == b.text ? 0 : (a.text == kEndsInPrefix ? -1 : 1);
        return cy_strcmp(a.text + 8, b.text + 8);
    default: return CompareCells(*a.cell, *b.cell);
    }
}

// The slots of up to 128 bits of number and short-text keys as one
// unsigned number whose order is the keys' order: each key a field, the
// first key highest. An Int takes 33 bits (none 0, then the number from
// 1 up), a Number 64 (none 0, then the double's bits made to order, -0 as
// 0), a Text whose every slot ends within its prefix the prefix (none is
// 0, and no text with a value starts with a NUL byte). Descending keys
// take the field's complement.
struct PackedKey {
    uint64_t high = 0;
    uint64_t low = 0;
    // The item's position before the sort: equal keys keep their order.
    uint32_t position = 0;
};

int FieldBits(KeyForm form)
{
    return form == KeyForm::Int ? 33 : (form == KeyForm::Number || form == KeyForm::Text ? 64 : 0);
}

uint64_t FieldOf(const KeySlot& slot, KeyForm form)
{
    switch (form) {
    case KeyForm::Int: return slot.number == INT64_MIN ? 0 : uint64_t(slot.number + (int64_t(1) << 31) + 1);
    case KeyForm::Number: {
        if (!(slot.real == slot.real))
            return 0;
        const double d = slot.real == 0 ? 0.0 : slot.real;
        uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        return bits >> 63 ? ~bits : bits | (uint64_t(1) << 63);
    }
    case KeyForm::Text: return slot.text ? slot.prefix : 0;
    default: return 0;
    }
}

// Appends a field of the given width below the bits packed so far.
void PushField(PackedKey& key, uint64_t field, int bits)
{
    if (bits == 64) {
        key.high = key.low;
        key.low = field;
    } else {
        key.high = key.high << bits | key.low >> (64 - bits);
        key.low = key.low << bits | field;
    }
}

// breaks becomes count zeros; false (breaks empty) when memory runs out.
bool ResetBreaks(std::vector<uint16_t>& breaks, int count)
{
    try {
        breaks.assign(size_t(count), 0);
        return true;
    } catch (const std::bad_alloc&) {
        breaks.clear();
        return false;
    }
}

// breaks receives, for each sorted entry, the level of the first grouping
// key (level above 0) whose slot differs from the entry before; slotOf(i, k)
// gives entry i's slot of key k. Left empty when memory runs out.
template <int N, class SlotOf>
void FillGroupBreaks(int count, const int (&levels)[N], const KeyForm (&forms)[N], std::vector<uint16_t>& breaks,
                     SlotOf slotOf)
{
    if (!ResetBreaks(breaks, count))
        return;
    for (int i = 1; i < count; ++i) {
        for (int k = 0; k < N; ++k) {
            if (levels[k] > 0 && CompareSlots(slotOf(i - 1, k), slotOf(i, k), forms[k]) != 0) {
                breaks[size_t(i)] = uint16_t(levels[k]);
                break;
            }
        }
    }
}

// The index entries of a plain dataset sorted by one integer key in
// counting passes over one 64-bit word per entry: the key's 33 bits above
// the entry's position, so the passes move 8 bytes an entry instead of an
// extracted item, and the sort stays stable. breaks as SortByExtractedKeysN.
// False (index untouched) when memory runs out.
bool SortStraightByIntKey(const Cy_Recordset& records, Cy_IndexArray& index, int col, bool descending, int level,
                          std::vector<uint16_t>* breaks)
{
    constexpr int kPositionBits = 31;
    constexpr uint64_t kPositionMask = (uint64_t(1) << kPositionBits) - 1;
    constexpr int kDigitBits = 11;
    constexpr size_t kBuckets = size_t(1) << kDigitBits;
    const int count = index.GetCount();
    if (count <= 0)
        return false;
    const Cy_IndexInfo* entries = index.GetData();
    std::vector<uint64_t> words;
    std::vector<uint64_t> buffer;
    std::vector<Cy_IndexInfo> original;
    try {
        words.resize(size_t(count));
        buffer.resize(size_t(count));
        original.assign(entries, entries + count);
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        const int64_t number = SlotOfCell(records.GetRecord(entries[i].value), col, KeyForm::Int, nullptr).number;
        // None first (0), then the numbers from 1 up.
        uint64_t key = number == INT64_MIN ? 0 : uint64_t(number + (int64_t(1) << 31) + 1);
        if (descending)
            key = ((uint64_t(1) << 33) - 1) - key;
        words[size_t(i)] = key << kPositionBits | uint64_t(i);
    }
    std::vector<uint64_t>* from = &words;
    std::vector<uint64_t>* to = &buffer;
    for (int shift = kPositionBits; shift < 64; shift += kDigitBits) {
        size_t starts[kBuckets] = {};
        for (const uint64_t word : *from)
            ++starts[(word >> shift) & (kBuckets - 1)];
        size_t at = 0;
        for (size_t& start : starts) {
            const size_t n = start;
            start = at;
            at += n;
        }
        for (const uint64_t word : *from)
            (*to)[starts[(word >> shift) & (kBuckets - 1)]++] = word;
        std::swap(from, to);
    }
    const std::vector<uint64_t>& sorted = *from;
    Cy_IndexInfo* out = index.GetData();
    for (int i = 0; i < count; ++i)
        out[i] = original[sorted[size_t(i)] & kPositionMask];
    if (!breaks || level <= 0 || !ResetBreaks(*breaks, count))
        return true;
    // Equal keys are equal numbers (or both none).
    for (int i = 1; i < count; ++i)
        if ((sorted[size_t(i)] >> kPositionBits) != (sorted[size_t(i) - 1] >> kPositionBits))
            (*breaks)[size_t(i)] = uint16_t(level);
    return true;
}

// The index entries of a plain dataset sorted through packed keys made
// straight from the records, when every key packs: no array of extracted
// items (on a large dataset, tens of megabytes of fresh pages) is made, only
// the keys and a copy of the entries. breaks as SortByExtractedKeysN. False
// (index untouched) when a key does not pack or memory runs out.
template <int N>
bool SortStraightByPackedKeys(const Cy_Recordset& records, Cy_IndexArray& index, const int (&cols)[N],
                              const KeyForm (&forms)[N], const bool (&descending)[N], const int (&levels)[N],
                              std::vector<uint16_t>* breaks)
{
    int total = 0;
    for (int k = 0; k < N; ++k) {
        const int bits = FieldBits(forms[k]);
        if (bits == 0)
            return false;
        total += bits;
    }
    const int count = index.GetCount();
    if (total > 128 || count <= 0)
        return false;
    const Cy_IndexInfo* entries = index.GetData();
    std::vector<PackedKey> keys;
    std::vector<Cy_IndexInfo> original;
    try {
        keys.resize(size_t(count));
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        const Cy_RecordObject* record = records.GetRecord(entries[i].value);
        PackedKey& key = keys[size_t(i)];
        for (int k = 0; k < N; ++k) {
            const KeySlot slot = SlotOfCell(record, cols[k], forms[k], nullptr);
            // A text longer than its prefix needs the text itself.
            if (forms[k] == KeyForm::Text && slot.text && slot.text != kEndsInPrefix)
                return false;
            const int bits = FieldBits(forms[k]);
            uint64_t field = FieldOf(slot, forms[k]);
            if (descending[k])
                field = bits == 64 ? ~field : ((uint64_t(1) << bits) - 1) ^ field;
            PushField(key, field, bits);
        }
        key.position = uint32_t(i);
    }
    try {
        original.assign(entries, entries + count);
    } catch (const std::bad_alloc&) {
        return false;
    }
    std::sort(keys.begin(), keys.end(), [](const PackedKey& a, const PackedKey& b) {
        if (a.high != b.high)
            return a.high < b.high;
        if (a.low != b.low)
            return a.low < b.low;
        return a.position < b.position;
    });
    Cy_IndexInfo* out = index.GetData();
    for (int i = 0; i < count; ++i)
        out[i] = original[keys[size_t(i)].position];

    bool grouped = false;
    for (int k = 0; k < N; ++k)
        grouped = grouped || levels[k] > 0;
    if (!breaks || !grouped)
        return true;
    // Neighbours compared by their slots, read again, as the items would be.
    FillGroupBreaks(count, levels, forms, *breaks, [&](int i, int k) {
        return SlotOfCell(records.GetRecord(out[i].value), cols[k], forms[k], nullptr);
    });
    return true;
}

// The index entries of a plain dataset sorted through N extracted keys.
// breaks, when given, receives the group break level between each sorted
// entry and the one before it (see CalcGroupIndex), or stays empty when the
// keys' forms cannot tell it.
template <int N>
bool SortByExtractedKeysN(const Cy_NormalDataset& ds, Cy_IndexArray& index, const Cy_KeyColumnArray& keys,
                          std::vector<uint16_t>* breaks)
{
    const int count = index.GetCount();
    struct Item {
        KeySlot keys[N];
        Cy_IndexInfo entry;
    };
    // Key columns in comparison order (the array keeps them reversed).
    int cols[N];
    bool descending[N];
    int levels[N];
    KeyForm forms[N];
    const Cy_IndexInfo* entries = index.GetData();
    const Cy_Recordset& records = ds.GetRecordset();
    for (int k = 0; k < N; ++k) {
        const Cy_KeyColumn& key = keys.GetAt(N - 1 - k);
        cols[k] = key.col;
        descending[k] = key.descending != 0;
        levels[k] = key.level;
        forms[k] = KeyForm::None;
    }
    // One visit per record for all the key columns.
    for (int i = 0; i < count; ++i) {
        const Cy_RecordObject* record = records.GetRecord(entries[i].value);
        for (int k = 0; k < N; ++k)
            if (forms[k] != KeyForm::Cell)
                forms[k] = FormOfCell(record, cols[k], forms[k]);
    }
    // A column without any value compares as numbers that are all none.
    for (KeyForm& form : forms)
        if (form == KeyForm::None)
            form = KeyForm::Int;
    if (N == 1 && forms[0] == KeyForm::Int) {
        if (SortStraightByIntKey(records, index, cols[0], descending[0], levels[0], breaks))
            return true;
    } else if (SortStraightByPackedKeys(records, index, cols, forms, descending, levels, breaks)) {
        return true;
    }
    std::vector<Item> items;
    // Cells made for the keys that cannot be read in place, N per entry.
    std::vector<Cy_Variant> made;
    try {
        items.resize(size_t(count));
        if (std::find(forms, forms + N, KeyForm::Cell) != forms + N)
            made.resize(size_t(count) * N);
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        Item& item = items[size_t(i)];
        item.entry = entries[i];
        const Cy_RecordObject* record = records.GetRecord(entries[i].value);
        for (int k = 0; k < N; ++k)
            item.keys[k] = SlotOfCell(record, cols[k], forms[k], made.empty() ? nullptr : &made[size_t(i) * N + k]);
    }
    // Keys that do not all pack: compared key by key.
    std::stable_sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
        if (a.entry.value == b.entry.value)
            return false;
        for (int k = 0; k < N; ++k) {
            const int order = CompareSlots(a.keys[k], b.keys[k], forms[k]);
            if (order != 0)
                return (descending[k] ? -order : order) < 0;
        }
        return false;
    });
    Cy_IndexInfo* out = index.GetData();
    for (int i = 0; i < count; ++i)
        out[i] = items[size_t(i)].entry;

    // Equal slots of these forms are equal cells and equality is
    // transitive, so comparing neighbours finds the breaks that comparing
    // each row with its group's first row finds. Cells compared as values
    // give no such promise: their grouping compares the rows again.
    bool grouped = false;
    for (int k = 0; k < N; ++k) {
        if (levels[k] <= 0)
            continue;
        grouped = true;
        if (forms[k] == KeyForm::Cell)
            return true;
    }
    if (!breaks || !grouped)
        return true;
    FillGroupBreaks(count, levels, forms, *breaks, [&](int i, int k) { return items[size_t(i)].keys[k]; });
    return true;
}

// False when the keys cannot be extracted (the caller sorts the slow way).
bool SortByExtractedKeys(const Cy_NormalDataset& ds, Cy_IndexArray& index, const Cy_KeyColumnArray& keys,
                         std::vector<uint16_t>* breaks = nullptr)
{
    switch (keys.GetCount()) {
    case 1: return SortByExtractedKeysN<1>(ds, index, keys, breaks);
    case 2: return SortByExtractedKeysN<2>(ds, index, keys, breaks);
    case 3: return SortByExtractedKeysN<3>(ds, index, keys, breaks);
    default: return false;
    }
}

}  // namespace

int Cy_Dataset::SortIndex(Cy_IndexArray* index, const Cy_KeyColumnArray* keys)
{
    if (!index || !keys || keys->GetCount() == 0 || index->GetCount() < 2)
        return 0;
    if (IsInstanceOf(Cy_NormalDataset::_TypeCode()) &&
        SortByExtractedKeys(*static_cast<const Cy_NormalDataset*>(this), *index, *keys))
        return 1;
    const DSCompContext context(this, keys);
    // A merge sort: an order that is not consistent (cells of mixed kinds
    // that the value order cannot rank) can never take it past the index.
    std::stable_sort(index->begin(), index->end(), [&context](const Cy_IndexInfo& a, const Cy_IndexInfo& b) {
        return context.CompareDataRows(a.value, b.value) < 0;
    });
    return 1;
}

void Cy_Dataset::SortAndGroupIndex()
{
    IndexChanged();
    std::vector<uint16_t> breaks;
    if (m_keyColumns.GetCount() == 0 || m_index.GetCount() < 2 || !IsInstanceOf(Cy_NormalDataset::_TypeCode()) ||
        !SortByExtractedKeys(*static_cast<const Cy_NormalDataset*>(this), m_index, m_keyColumns, &breaks)) {
        breaks.clear();
        SortIndex(&m_index, &m_keyColumns);
    }
    CalcGroupIndex(-1, -1,
                   !breaks.empty() && breaks.size() == size_t(m_index.GetCount()) ? breaks.data() : nullptr);
}

int Cy_Dataset::DeleteAllGroupIndex()
{
    IndexChanged();
    const int count = m_index.GetCount();
    Cy_IndexInfo* entries = m_index.GetData();
    int kept = 0;
    for (int i = 0; i < count; ++i)
        if (entries[i].kind != 3)
            entries[kept++] = entries[i];
    if (kept == count)
        return 0;
    m_index.RemoveAt(kept, count - kept);
    return 1;
}

// --- grouping ---------------------------------------------------------------------------------

int Cy_Dataset::CalcGroupIndex(int start, int shift, const uint16_t* breaks)
{
    // Nothing it runs looks the index up: the change counts from here.
    IndexChanged();
    const int keyCount = m_keyColumns.GetCount();
    if (keyCount == 0 || m_keyColumns.GetAt(keyCount - 1).level <= 0)
        return 0;

    if (start >= 0) {
        const int count = m_index.GetCount();
        if (start >= count)
            return 0;
        int changed = 0;
        Cy_IndexInfo* entries = m_index.GetData();
        for (int i = start; i < count; ++i) {
            if (entries[i].kind != 0 && entries[i].value >= start) {
                entries[i].value += shift;
                changed = 1;
            }
        }
        return changed;
    }

    const int count = m_index.GetCount();
    if (GetRowCount() == 0 || count == 0)
        return 0;
    const int levels = GetMaxKeyLevel();

    // The group break level between two raw rows: the level of the first
    // group key (from the first key column on) whose cells differ; 0 when
    // the rows share every group key.
    const Cy_NormalDataset* normal =
        IsInstanceOf(Cy_NormalDataset::_TypeCode()) ? static_cast<const Cy_NormalDataset*>(this) : nullptr;
    const int rawColumns = GetRawColCount();

    // A plain dataset's group key cells are read once, in stored order, into
    // the sort's compact form. The index below is in key order, far from the
    // stored one, and following each entry to its record and value block
    // would miss the cache twice a row. When memory is short the cells are
    // read as they are.
    struct GroupKey {
        KeyForm form = KeyForm::None;
        std::vector<KeySlot> slots;  // by raw row; empty when not extracted
        std::vector<Cy_Variant> made;  // the cells not read in place
    };
    std::vector<GroupKey> extracted;
    const int rawCount = normal ? GetRawCount() : 0;
    if (normal && !breaks) {
        try {
            extracted.resize(size_t(keyCount));
            for (int k = 0; k < keyCount; ++k) {
                const Cy_KeyColumn& key = m_keyColumns.GetAt(k);
                if (key.level <= 0 || key.col < 0 || key.col >= rawColumns)
                    continue;
                const Cy_Recordset& records = normal->GetRecordset();
                KeyForm form = KeyForm::None;
                for (int raw = 0; raw < rawCount && form != KeyForm::Cell; ++raw)
                    form = FormOfCell(records.GetRecord(raw), key.col, form);
                GroupKey& group = extracted[size_t(k)];
                group.form = form == KeyForm::None ? KeyForm::Int : form;
                group.slots.resize(size_t(rawCount));
                if (group.form == KeyForm::Cell)
                    group.made.resize(size_t(rawCount));
                for (int raw = 0; raw < rawCount; ++raw)
                    group.slots[size_t(raw)] = SlotOfCell(records.GetRecord(raw), key.col, group.form,
                                                          group.made.empty() ? nullptr : &group.made[size_t(raw)]);
            }
        } catch (const std::bad_alloc&) {
            extracted.clear();
        }
    }
    auto inStore = [rawCount](int raw) { return raw >= 0 && raw < rawCount; };

    auto breakLevel = [&](int prev, int raw) {
        for (int k = keyCount - 1; k >= 0; --k) {
            const Cy_KeyColumn& key = m_keyColumns.GetAt(k);
            if (key.level <= 0)
                continue;
            int order;
            const GroupKey* group = size_t(k) < extracted.size() ? &extracted[size_t(k)] : nullptr;
            if (group && !group->slots.empty() && inStore(prev) && inStore(raw)) {
                order = CompareSlots(group->slots[size_t(prev)], group->slots[size_t(raw)], group->form);
            } else if (normal && key.col < rawColumns) {
                order = CompareCells(normal->RawCell(prev, key.col), normal->RawCell(raw, key.col));
            } else {
                Cy_Variant a;
                Cy_Variant b;
                GetRawColumnNN(prev, key.col, -1, a);
                GetRawColumnNN(raw, key.col, -1, b);
                order = CompareCells(a, b);
            }
            if (order != 0)
                return int(key.level);
        }
        return 0;
    };

    // The new index is built in one pass; the summary entries go where
    // inserting them one by one would put them.
    Cy_IndexArray built;
    if (!built.SetCapacity(count + count / 4 + levels + 4))
        return 0;
    const Cy_IndexInfo* entries = m_index.GetData();
    auto summary = [](int value, int level) {
        Cy_IndexInfo entry;
        entry.value = value;
        entry.kind = 3;
        entry.level = uint16_t(level);
        return entry;
    };
    // Group starts per level; sized for any number of levels.
    Cy_ArrayT<int32_t> startOf;
    if (!startOf.SetSize(levels + 1))
        return 0;

    int prev = entries[0].value;
    if (!m_reverseSubsum) {
        if (built.Add(entries[0]) < 0)
            return 0;
        for (int i = 1; i < count; ++i) {
            const int raw = entries[i].value;
            const int level = breaks ? breaks[i] : breakLevel(prev, raw);
            if (level > 0) {
                for (int k = 1; k <= level; ++k)
                    if (built.Add(summary(startOf.GetAt(k), k)) < 0)
                        return 0;
                for (int k = 1; k <= level; ++k)
                    startOf.ElementAt(k) = built.GetCount();
                prev = raw;
            }
            if (built.Add(entries[i]) < 0)
                return 0;
        }
        for (int k = 1; k <= levels; ++k)
            if (built.Add(summary(startOf.GetAt(k), k)) < 0)
                return 0;
    } else {
        // The front reads levels L, L-1, ..., 1, each summary starting at
        // the row after itself.
        for (int k = levels; k >= 1; --k)
            if (built.Add(summary(built.GetCount() + 1, k)) < 0)
                return 0;
        if (built.Add(entries[0]) < 0)
            return 0;
        for (int i = 1; i < count; ++i) {
            const int raw = entries[i].value;
            const int level = breaks ? breaks[i] : breakLevel(prev, raw);
            if (level > 0) {
                for (int k = level; k >= 1; --k)
                    if (built.Add(summary(built.GetCount() + 1, k)) < 0)
                        return 0;
                prev = raw;
            }
            if (built.Add(entries[i]) < 0)
                return 0;
        }
    }
    m_index = std::move(built);
    return 0;
}

int Cy_Dataset::SortOrGroup()
{
    const int position = m_rowPosition;
    const int raw = GetRawIndex(position, -1);

    ParseKeyCols();
    if (m_keyColumns.GetCount() > 0) {
        if (m_indexed)
            DeleteAllGroupIndex();
        else
            CreateIndex();
        SortAndGroupIndex();
    } else if (m_indexed) {
        DeleteAllGroupIndex();
        ResetIndex(m_index);
        IndexChanged();
    }

    FireRowsetChanged(CY_DSREASON_SORTGROUP, -1, -1);
    if (position >= 0 && m_rowPosition == position) {
        int target = raw >= 0 ? GetIndexFromRaw(raw) : -1;
        if (target < 0 && GetRowCount() > 0)
            target = 0;
        RefreshPosition(target, 1);
    }
    return 1;
}

void Cy_Dataset::ApplyKeysAndFilter()
{
    ParseKeyCols();
    if (!GetCurrentFilterStr().IsEmpty()) {
        // ReFilter applies the keys to the rows it leaves.
        ReFilter(0);
        return;
    }
    if (m_keyColumns.GetCount() == 0)
        return;
    if (m_indexed)
        DeleteAllGroupIndex();
    else
        CreateIndex();
    SortAndGroupIndex();
}
