// What the SSV writer, the whole-text readers and the incremental reader
// share: the record splitter, the unit writer with its quoting rule, and the
// readers of constant, column, variable and row records.
//
// SSV text is records ended by RS (0x1E), made of units separated by US
// (0x1F). Every split follows one rule, the base tokenizer's with backslash
// as escape byte and quote handling on:
//
//   1. Outside quotes, " or ' opens a quoted run that the same quote closes;
//      separators inside a run do not split.
//   2. Inside a run a backslash takes the next byte literally (r, n and t
//      standing for CR, LF and TAB); outside a run a backslash is dropped.
//   3. Two separators in a row give an empty unit; a separator at the very
//      end gives no unit after it.
//
// Definitions (name:TYPE=value, id:TYPE(size):summary:sumtext) are split in
// two levels: the record into raw units with quotes kept, then each unit,
// with quotes removed: a constant or variable at its first "=" into
// definition and value (so that a value holding "=" from a writer that
// does not quote still reads whole) and the definition at ":", a column at
// ":". The writer quotes every unit the reader would otherwise read
// differently, so any text but one holding RS or NUL comes back as it was
// written; those two have no escape and are refused.
#pragma once

#include "lumdata/Cy_Dataset.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace lumdata {

constexpr char kSsvRS = '\x1e';
constexpr char kSsvUS = '\x1f';

// --- reading ------------------------------------------------------------------------

struct SsvSlice {
    const char* p = nullptr;
    int length = 0;
    // The slice holds a quote or a backslash: it must be decoded.
    bool escaped = false;
};

// Case-insensitive ASCII prefix test within n bytes.
bool SsvStartsWith(const char* p, size_t n, const char* keyword);

// Splits text at sep into raw slices (quotes and escapes kept), appending
// them to out.
void SsvSplitRaw(const char* text, int length, char sep, std::vector<SsvSlice>& out);

// The units of one record, decoded: a unit without quotes or backslashes
// points into the record itself, the others into the splitter's own
// scratch. Reused record after record, so a reader allocates nothing once
// it has seen its widest record.
class SsvUnits {
public:
    // The record's units; pointers stay valid until the next Split.
    void Split(const char* record, int length);
    int Count() const { return int(m_units.size()); }
    const SsvSlice& operator[](int i) const { return m_units[size_t(i)]; }
    // A unit, or an empty one past the end.
    SsvSlice At(int i) const { return i >= 0 && i < Count() ? m_units[size_t(i)] : SsvSlice(); }

private:
    std::vector<SsvSlice> m_units;
    std::string m_scratch;
};

// Removes quotes and escapes of one raw slice into out (replaced).
void SsvDecode(const SsvSlice& slice, std::string& out);

// A "name:TYPE=value" definition of a constant or variable: the name (quotes
// removed) and the value typed by the type name (an empty value stays
// undefined). False when the unit names nothing.
bool SsvReadDefinition(const SsvSlice& unit, Cy_XString& name, Cy_Variant& value);

// The constants of a "_Const_" record / the columns of a "_RowType_" record
// added to dataset: each one when addAlways is set or the dataset has no
// column of its name. -1 when an add fails.
int SsvAddConstants(Cy_NormalDataset& dataset, const char* record, int length, int addAlways);
int SsvAddColumns(Cy_NormalDataset& dataset, const char* record, int length, int addAlways);

// Builds the rows of a dataset from split row records, converting each unit
// straight into its cell by the column's type.
class SsvRowBuilder {
public:
    explicit SsvRowBuilder(const Cy_NormalDataset& dataset);
    // A record of the row type the first unit names, with the units after
    // it as its values (missing ones undefined, extra ones ignored); null
    // when memory runs out.
    Cy_RecordPtr MakeRow(const SsvUnits& units) const;
    // The units after the first as the originals of an updated row; false
    // when memory runs out.
    bool FillOriginals(Cy_RecordObject& row, const SsvUnits& units) const;
    static int RowType(const SsvUnits& units);
    static bool IsOriginals(const SsvUnits& units);

private:
    bool Fill(Cy_RecordObject& row, int count, const SsvUnits& units) const;
    std::vector<int16_t> m_types;
};

// --- writing ------------------------------------------------------------------------

enum SsvUnitKind {
    kSsvValue,     // a cell value
    kSsvDefValue,  // the value of a constant or variable ("=" splits)
    kSsvName,      // a column id, constant name or sum text (":" and "=" split)
    kSsvLeadName,  // a variable name, which may start a record
};

// Appends to a string in place, growing it by half again when full.
// Refused() tells that a unit held RS or NUL; Failed() that memory ran out.
class SsvWriter {
public:
    explicit SsvWriter(Cy_XString& out);
    ~SsvWriter() { Finish(); }
    SsvWriter(const SsvWriter&) = delete;
    SsvWriter& operator=(const SsvWriter&) = delete;

    void Put(char c)
    {
        if (m_length < m_capacity || Grow(1))
            m_data[m_length++] = c;
    }
    void Put(const char* text, int length);
    void Put(const char* text) { Put(text, int(__builtin_strlen(text))); }
    void PutInt(int32_t value);
    // A unit, quoted where the reader would read it differently.
    void PutUnit(const char* text, int length, SsvUnitKind kind);
    void PutUnit(const Cy_XString& text, SsvUnitKind kind) { PutUnit(text.GetString(), text.GetLength(), kind); }
    // A cell or constant value: empty for undefined or null, Base64 for
    // bytes or a BLOB column, else its text.
    void PutValue(const Cy_Variant& value, bool blobColumn, SsvUnitKind kind);
    // Text that must hold no RS or NUL (a dataset id).
    void PutPlain(const Cy_XString& text);

    void Refuse() { m_refused = true; }
    bool Refused() const { return m_refused; }
    bool Failed() const { return m_failed; }
    // Sets the string's length to what was written.
    void Finish();

private:
    bool Grow(int more);

    Cy_XString& m_out;
    char* m_data = nullptr;
    int m_length = 0;
    int m_capacity = 0;
    bool m_refused = false;
    bool m_failed = false;
};

// The "name:TYPE=value" unit of a constant or variable.
void SsvPutDefinition(SsvWriter& writer, const Cy_XString& name, const Cy_Variant& value, SsvUnitKind nameKind);

}  // namespace lumdata
