// The incremental CSV reader: record ends, the state steps and the rows.
//
// Record ends. In the head and the rows a quoted value may hold line ends,
// so there a CR or LF ends a record only outside quotes (a backslash inside
// quotes takes the next byte), and an LF only once the record holds at
// least as many commas as the columns need; a "Dataset:" line and every
// other record end at their first CR or LF.
#include "lumdata/Data/Cy_CSVIterator.h"

#include "Data/Cy_DataCell_p.h"
#include "Data/Cy_DataCsv_p.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/text/Cy_XStrArray.h"

#include <algorithm>
#include <cstring>
#include <string>

using namespace lumdata;

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool StartsWith(const char* record, int length, const char* word)
{
    const int n = int(std::strlen(word));
    return length >= n && cy_strnicmp(record, word, n) == 0;
}

// A variable written as "name:TYPE" (as servers that also speak SSV write
// "ErrorCode:INT"): the column type it names, with the name cut to the part
// before the colon; -1, name unchanged, when the text after the last colon
// names no type.
int SplitCsvVariableType(Cy_XString& name)
{
    const char* text = name.GetString();
    const char* colon = text ? std::strrchr(text, ':') : nullptr;
    if (!colon || colon == text)
        return -1;
    std::string type(colon + 1);
    const size_t open = type.find('(');
    if (open != std::string::npos)
        type.resize(open);
    while (!type.empty() && IsBlank(type.back()))
        type.pop_back();
    while (!type.empty() && IsBlank(type.front()))
        type.erase(type.begin());
    const int number = type.empty() ? -1 : g_Enum_ColumnType.ConvToValue(type.c_str(), -1);
    if (number < 0)
        return -1;
    Cy_XString left(text, int(colon - text));
    left.Trim();
    if (left.IsEmpty())
        return -1;
    name = left;
    return number;
}

}  // namespace

Cy_CSVIterator::Cy_CSVIterator(Cy_DataCSVCtxHandler* handler)
    : Cy_DataIterator(handler), m_splitter(std::make_unique<CsvRowSplitter>())
{
}

Cy_CSVIterator::~Cy_CSVIterator() = default;

int Cy_CSVIterator::FindRecordEnd(const char* data, int begin, int length) const
{
    const bool inDataset = m_state == CY_DSITER_HEAD || m_state == CY_DSITER_ROWS;
    if (inDataset && !StartsWith(data + begin, length - begin, "DATASET:")) {
        const int columns = m_staging ? m_staging->GetRawColCount() : 0;
        return FindCsvRecordEnd(data, begin, length, columns - 1);
    }
    for (int i = begin; i < length; ++i) {
        if (data[i] == '\n' || data[i] == '\r')
            return i;
    }
    return -1;
}

int Cy_CSVIterator::Parse(const char* data, int length)
{
    if (!m_handler)
        return -1;
    if (!data || length <= 0)
        return 0;
    int pos = 0;
    bool rowsAdded = false;
    while (pos < length) {
        int begin = pos;
        while (begin < length && IsBlank(data[begin]))
            ++begin;
        if (begin >= length) {
            pos = begin;
            break;
        }
        const int end = FindRecordEnd(data, begin, length);
        if (end < 0)
            break;
        const char* record = data + begin;
        const int recordLength = end - begin;

        if (m_state == CY_DSITER_HEADER && StartsWith(record, recordLength, "CSV")) {
            // The header line; its character set is the stream's business.
        } else if (StartsWith(record, recordLength, "DATASET")) {
            // The rows read so far are told about before their dataset is
            // left: told later, the notice would reach the new dataset and
            // put the reader back into its rows.
            if (rowsAdded)
                NotifyProgress();
            rowsAdded = false;
            m_state = CY_DSITER_DATASET;
            Cy_XString id;
            if (recordLength > 8)
                id.Set(record + 8, recordLength - 8);
            id.Trim();
            StartDataset(id);
            m_types.clear();
        } else if (m_state == CY_DSITER_HEADER || m_state == CY_DSITER_VARIABLES) {
            m_state = CY_DSITER_VARIABLES;
            ReadVariables(record, recordLength);
        } else if (m_state == CY_DSITER_DATASET) {
            m_state = CY_DSITER_HEAD;
            ReadColumns(record, recordLength);
        } else if (m_state == CY_DSITER_HEAD || m_state == CY_DSITER_ROWS) {
            if (!ReadRow(data, begin, end))
                break;
            m_state = CY_DSITER_ROWS;
            rowsAdded = true;
        } else {
            break;
        }
        // A CR LF pair ends a record as one.
        pos = end + 1;
        if (data[end] == '\r' && pos < length && data[pos] == '\n')
            ++pos;
    }
    // Progress is told once per call rather than once per row: a large body
    // arrives in many chunks, and each notice may run handlers.
    if (rowsAdded)
        NotifyProgress();
    return pos;
}

void Cy_CSVIterator::ReadVariables(const char* record, int length)
{
    Cy_XStrArray items;
    const int count = items.Parse(record, length, ",", '\n', 1, 1, 1, 1, 0);
    for (int i = 0; i < count; ++i) {
        const Cy_XString& item = items.GetAt(i);
        const int equals = item.Find(char16_t('='));
        if (equals < 1)
            continue;
        Cy_Variable variable;
        variable.name = item.Left(equals);
        variable.name.Trim();
        Cy_XString value = item.Mid(equals + 1);
        value.Trim();
        const int type = SplitCsvVariableType(variable.name);
        if (type < 0)
            variable.value = Cy_Variant(value);
        else
            ConvertTypedText(type, value.GetString(), value.GetLength(), variable.value);
        m_handler->SetResultVariable(variable);
    }
}

void Cy_CSVIterator::ReadColumns(const char* record, int length)
{
    if (!m_staging)
        return;
    Cy_XStrArray items;
    const int count = items.Parse(record, length, ",", '\n', 1, 1, 1, 1, 0);
    Cy_ObjectPtrT<Cy_ColInfo> info(new Cy_ColInfo());
    if (!info)
        return;
    for (int p = 0; p < count; ++p) {
        const Cy_XString& item = items.GetAt(p);
        ParseCsvColumnItem(item.GetString(), item.GetLength(), p, *info);
        m_staging->AddRawColumn(info->GetId(), info.Get());
    }
    AdoptTargetTypes();
}

bool Cy_CSVIterator::ReadRow(const char* data, int begin, int end)
{
    if (!m_staging)
        return true;
    const int columns = m_staging->GetRawColCount();
    if (int(m_types.size()) != columns) {
        m_types.assign(size_t(columns), int(CY_COLTYPE_STRING));
        for (int col = 0; col < columns; ++col) {
            if (const Cy_ColInfo* info = m_staging->GetRawColInfo(col))
                m_types[size_t(col)] = info->GetColType();
        }
    }
    m_splitter->Split(data, begin, end);
    if (m_splitter->Count() == 0)
        return true;
    Cy_RecordsetObject* store = m_staging->GetRecordset().WritableRecordset();
    const int row = store ? store->AppendRow(columns, CY_ROWTYPE_NORMAL) : -1;
    if (row < 0)
        return false;
    Cy_RecordObject* record = store->GetRecord(row);
    m_rowIndex = row;
    m_masterRow = record;
    const int filled = std::min(m_splitter->Count(), columns);
    for (int col = 0; col < filled; ++col) {
        const CsvItem& item = m_splitter->Item(col);
        if (item.length == 0)
            continue;
        Cy_Variant cell;
        StoreCsvCell(m_types[size_t(col)], item.text, item.length, cell);
        if (!record->SetColumnValue(col, cell))
            return false;
    }
    return true;
}

int Cy_CSVIterator::LoadCompleted()
{
    if (!m_handler)
        return -1;
    const bool inDataset =
        m_state == CY_DSITER_DATASET || m_state == CY_DSITER_HEAD || m_state == CY_DSITER_ROWS;
    if (!inDataset || !m_staging)
        return 0;
    FinishDataset(false);
    m_state = CY_DSITER_DATASET;
    return 1;
}
