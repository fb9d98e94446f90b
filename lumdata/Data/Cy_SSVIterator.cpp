// The incremental SSV reader: records found as they complete, the state
// each one moves the reader to, and the rows it appends to the staging
// dataset.
#include "lumdata/Data/Cy_SSVIterator.h"

#include "Data/Cy_DataSsv_p.h"

#include <cstring>

using namespace lumdata;

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The next record from offset: its start after blanks and its end (the RS),
// or false while its RS has not arrived.
bool FindRecord(const char* data, int length, int offset, int& start, int& end)
{
    start = offset;
    while (start < length && IsBlank(data[start]))
        ++start;
    if (start >= length)
        return false;
    const void* rs = std::memchr(data + start, kSsvRS, size_t(length - start));
    if (!rs)
        return false;
    end = int(static_cast<const char*>(rs) - data);
    return true;
}

}  // namespace

Cy_SSVIterator::Cy_SSVIterator(Cy_DataSSVCtxHandler* handler)
    : Cy_DataIterator(handler), m_units(new SsvUnits()), m_nextUnits(new SsvUnits())
{
}

Cy_SSVIterator::~Cy_SSVIterator() = default;

int Cy_SSVIterator::Parse(const char* data, int length)
{
    if (!m_handler)
        return -1;
    if (!data || length <= 0)
        return 0;
    m_waitingUpdate.clear();

    int consumed = 0;
    int start = 0, end = 0;
    while (FindRecord(data, length, consumed, start, end)) {
        const char* record = data + start;
        const int recordLength = end - start;
        if (recordLength == 0) {
            consumed = end + 1;
            continue;
        }

        int state;
        if (m_state == CY_DSITER_HEADER && SsvStartsWith(record, size_t(recordLength), "SSV"))
            state = CY_DSITER_HEADER;
        else if (SsvStartsWith(record, size_t(recordLength), "Dataset:"))
            state = CY_DSITER_DATASET;
        else if (m_state == CY_DSITER_HEADER || m_state == CY_DSITER_VARIABLES)
            state = CY_DSITER_VARIABLES;
        else if (m_state == CY_DSITER_DATASET)
            state = CY_DSITER_HEAD;
        else if (m_state == CY_DSITER_HEAD || m_state == CY_DSITER_ROWS)
            state = CY_DSITER_ROWS;
        else
            break;

        if (state != CY_DSITER_ROWS) {
            if (!HandleRecord(state, record, recordLength))
                break;
            consumed = end + 1;
            continue;
        }

        m_state = CY_DSITER_ROWS;
        m_units->Split(record, recordLength);
        const int type = SsvRowBuilder::RowType(*m_units);
        if (type != CY_ROWTYPE_UPDATE) {
            if (type != CY_ROWTYPE_DELETE)
                AppendRow(*m_units, nullptr);
            consumed = end + 1;
            continue;
        }
        int nextStart = 0, nextEnd = 0;
        if (!FindRecord(data, length, end + 1, nextStart, nextEnd)) {
            // Its "O" record may still be on its way.
            m_waitingUpdate.assign(record, size_t(recordLength));
            break;
        }
        m_nextUnits->Split(data + nextStart, nextEnd - nextStart);
        if (SsvRowBuilder::IsOriginals(*m_nextUnits)) {
            AppendRow(*m_units, m_nextUnits.get());
            consumed = nextEnd + 1;
        } else {
            AppendRow(*m_units, nullptr);
            consumed = end + 1;
        }
    }
    return consumed;
}

bool Cy_SSVIterator::HandleRecord(int state, const char* record, int length)
{
    switch (state) {
    case CY_DSITER_HEADER:
        m_state = state;
        return true;
    case CY_DSITER_VARIABLES:
        m_state = state;
        ReadVariables(record, length);
        return true;
    case CY_DSITER_DATASET: {
        Cy_XString id(record + 8, length - 8);
        id.Trim();
        m_builder.reset();
        StartDataset(id);
        m_state = state;
        return true;
    }
    case CY_DSITER_HEAD:
        m_state = state;
        ReadHead(record, length);
        return true;
    default:
        return false;
    }
}

void Cy_SSVIterator::ReadVariables(const char* record, int length)
{
    std::vector<SsvSlice> units;
    SsvSplitRaw(record, length, kSsvUS, units);
    for (const SsvSlice& unit : units) {
        Cy_Variable variable;
        if (SsvReadDefinition(unit, variable.name, variable.value))
            m_handler->SetResultVariable(variable);
    }
}

void Cy_SSVIterator::ReadHead(const char* record, int length)
{
    if (!m_staging)
        return;
    if (length > 6 && SsvStartsWith(record, size_t(length), "_Const_")) {
        SsvAddConstants(*m_staging, record, length, 1);
        // The column record may follow.
        m_state = CY_DSITER_DATASET;
    } else if (length > 6 && SsvStartsWith(record, size_t(length), "_RowType_")) {
        SsvAddColumns(*m_staging, record, length, 1);
        AdoptTargetTypes();
    }
    m_builder.reset();
}

void Cy_SSVIterator::AppendRow(const SsvUnits& row, const SsvUnits* originals)
{
    if (!m_staging)
        return;
    if (!m_builder)
        m_builder.reset(new SsvRowBuilder(*m_staging));
    Cy_RecordPtr record = m_builder->MakeRow(row);
    if (!record || (originals && !m_builder->FillOriginals(*record, *originals)))
        return;
    Cy_RecordsetObject* store = m_staging->GetRecordset().WritableRecordset();
    const int index = store ? store->AddRecord(record.Get()) : -1;
    if (index < 0)
        return;
    m_rowIndex = index;
    m_masterRow = record.Get();
    NotifyProgress();
}

int Cy_SSVIterator::LoadCompleted()
{
    if (!m_handler || !m_staging)
        return 0;
    if (!m_waitingUpdate.empty() && m_state == CY_DSITER_ROWS) {
        // The body ended behind an updated row: it has no originals.
        m_units->Split(m_waitingUpdate.data(), int(m_waitingUpdate.size()));
        AppendRow(*m_units, nullptr);
    }
    m_waitingUpdate.clear();
    m_builder.reset();
    return FinishDataset(false) == 0 ? 1 : 0;
}
