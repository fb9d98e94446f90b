// The steps of the incremental binary reader.
#include "lumdata/Data/Cy_BINIterator.h"

#include "Data/Cy_DatasetBin_p.h"
#include "lumdata/Data/Cy_DatasetBin.h"

#include <new>

namespace {

// Only the dataset id passes through here; variable names keep their blanks. The int cast cannot
// overflow because the length comes from a 16-bit count.
Cy_XString TrimmedText(const unsigned char* bytes, size_t length)
{
    Cy_XString text(reinterpret_cast<const char*>(bytes), int(length));
    text.Trim();
    return text;
}

}  // namespace

Cy_BINIterator::Cy_BINIterator(Cy_DataBINCtxHandler* handler) : Cy_DataIterator(handler) {}

Cy_BINIterator::~Cy_BINIterator() = default;

// Runs one step at a time until the input is used up or a step returns 0 or -1. The caller must
// pass the unconsumed bytes again at the start of its next call, followed by the new ones.
int Cy_BINIterator::Parse(const unsigned char* data, int length)
{
    if (!m_handler)
        return -1;
    if (!data || length <= 0)
        return 0;
    const size_t size = size_t(length);
    size_t at = 0;
    while (at < size) {
        const unsigned char* block = data + at;
        const size_t left = size - at;
        int used = 0;
        switch (m_state) {
        case CY_DSITER_HEADER:
            if (left < 2)
                return int(at);
            if (::lum::GetU16(block) == CY_DSBIN_VARIABLE_MARKER)
                m_state = CY_DSITER_VARIABLES;
            else if (::lum::GetU16(block) == CY_DSBIN_DATASET_MARKER)
                m_state = CY_DSITER_DATASET;
            else
                return int(at);
            // The marker is only looked at, so the position stays put and the chosen step reads
            // the block from its first byte.
            continue;
        case CY_DSITER_VARIABLES:
            used = ReadVariables(block, left);
            break;
        case CY_DSITER_DATASET:
            // A single leftover byte goes to ReadDatasetStart, which answers 0 and so waits for
            // the second.
            if (left >= 2 && ::lum::GetU16(block) == CY_DSBIN_VARIABLE_MARKER)
                used = ReadVariables(block, left);
            else
                used = ReadDatasetStart(block, left);
            break;
        case CY_DSITER_HEAD:
            used = ReadHead(block, left);
            break;
        case CY_DSITER_ROWS:
            used = ReadRow(block, left);
            break;
        default:
            return int(at);
        }
        // Waiting and stopping end the call alike. The failed step has not moved the state, so the
        // next call enters the same step at the same block.
        if (used <= 0)
            return int(at);
        at += size_t(used);
    }
    return int(at);
}

int Cy_BINIterator::LoadCompleted()
{
    if (!m_handler)
        return -1;
    // A body that ends inside a dataset still delivers the rows read.
    if (!m_staging || (m_state != CY_DSITER_DATASET && m_state != CY_DSITER_HEAD && m_state != CY_DSITER_ROWS))
        return 0;
    FinishDataset(true);
    m_state = CY_DSITER_DATASET;
    return 1;
}

int Cy_BINIterator::ReadVariables(const unsigned char* data, size_t length)
{
    Cy_ObjectPtrT<Cy_VariableArrayObject> list(new Cy_VariableArrayObject());
    if (!list)
        return -1;
    // The whole block is decoded into a local list first, so the handler gets nothing from an
    // incomplete or broken one.
    const int used = lumdata::ReadVariableBlock(*list, data, length);
    if (used <= 0)
        return used;
    // A name is taken with its bytes as counted, outer blanks included: the
    // block carries them, and a trimmed name would be another variable than
    // the one the writer sent.
    for (int i = 0; i < list->GetCount(); ++i)
        m_handler->SetResultVariable(list->GetAt(i));
    m_state = CY_DSITER_DATASET;
    return used;
}

int Cy_BINIterator::ReadDatasetStart(const unsigned char* data, size_t length)
{
    using ::lum::GetU16;
    if (length < 2)
        return 0;
    // Tested as soon as two bytes are there, so a foreign marker stops at once instead of waiting
    // for a length.
    if (::lum::GetU16(data) != CY_DSBIN_DATASET_MARKER)
        return -1;
    if (length < 4)
        return 0;
    if (!CyIsDsBinVersion(::lum::GetU16(data + 2)))
        return -1;
    size_t field = 0, headLength = 0;
    if (!lumdata::ReadFlexLength(data + 4, length - 4, field, headLength))
        return 0;
    const size_t headStart = 4 + field;
    // The whole head first, so that the head step never waits.
    if (headLength > length - headStart)
        return 0;
    if (headLength < 2)
        return -1;
    const size_t idLength = ::lum::GetU16(data + headStart);
    if (idLength > headLength - 2)
        return -1;

    // An end mark only changes the state, so the previous dataset is still staged here. It must be
    // finished before StartDataset sets up the next one.
    if (m_staging)
        FinishDataset(true);
    StartDataset(TrimmedText(data + headStart + 2, idLength));
    if (!m_staging)
        return -1;
    // If field is 2, headLength 40 and idLength 5, the head starts at 6, this step consumes 13
    // bytes and 33 are left for ReadHead.
    m_headLeft = headLength - 2 - idLength;
    m_state = CY_DSITER_HEAD;
    return int(headStart + 2 + idLength);
}

int Cy_BINIterator::ReadHead(const unsigned char* data, size_t length)
{
    if (!m_staging)
        return -1;
    if (length < m_headLeft)
        return 0;
    // Constants and columns are both decoded before the staging dataset is touched, so a bad
    // column set does not leave it with constants alone.
    Cy_ObjectPtrT<Cy_VariableArrayObject> constants(new Cy_VariableArrayObject());
    Cy_ObjectPtrT<Cy_ColArrayObject> columns(new Cy_ColArrayObject());
    if (!constants || !columns)
        return -1;
    const int constUsed = lumdata::ReadVariableBlock(*constants, data, m_headLeft);
    if (constUsed <= 0 || columns->Load(data + constUsed, int(m_headLeft - size_t(constUsed))) < 0)
        return -1;
    for (int i = 0; i < constants->GetCount(); ++i) {
        const Cy_Variable& constant = constants->GetAt(i);
        m_staging->AddRawConstColumn(constant.name, constant.value);
    }
    for (int col = 0; col < columns->GetCount(); ++col)
        if (const Cy_ColInfo* info = columns->GetColInfo(col))
            m_staging->AddRawColumn(info->GetId(), info);
    // Must come before Reset, since the row reader decodes into the column types the staging
    // dataset has.
    AdoptTargetTypes();
    // One reader serves all datasets of the stream; Reset fits it to each new column set.
    if (!m_rowReader)
        m_rowReader.reset(new (std::nothrow) lumdata::BinRowReader());
    if (!m_rowReader)
        return -1;
    m_rowReader->Reset(*m_staging);
    m_state = CY_DSITER_ROWS;
    return int(m_headLeft);
}

int Cy_BINIterator::ReadRow(const unsigned char* data, size_t length)
{
    if (!m_staging || !m_rowReader)
        return -1;
    size_t field = 0, body = 0;
    if (!lumdata::ReadFlexLength(data, length, field, body))
        return 0;
    if (body == 0) {
        // The end mark takes four bytes. Consuming fewer would leave its tail to be read as the
        // next block's marker.
        if (length < 4)
            return 0;
        m_state = CY_DSITER_DATASET;
        return 4;
    }
    if (body > length - field)
        return 0;
    // Deleted (and discarded) rows are not loaded.
    const int32_t type = body >= 2 ? lumdata::BinRowType(::lum::GetU16(data + field)) : CY_ROWTYPE_NORMAL;
    if (type == CY_ROWTYPE_DELETE || type == CY_ROWTYPE_NONE)
        return int(field + body);

    Cy_RecordsetObject* store = m_staging->GetRecordset().WritableRecordset();
    const int raw = store ? store->AppendRow(m_rowReader->GetColCount(), CY_ROWTYPE_NORMAL) : -1;
    Cy_RecordObject* row = raw >= 0 ? store->GetRecord(raw) : nullptr;
    if (!row)
        return -1;
    const int used = m_rowReader->Read(row, data, length);
    // The body is known to be complete here, so even 0 means failure, not waiting. The appended
    // row is removed so that no half-filled one stays.
    if (used <= 0) {
        store->DeleteRow(raw, 0);
        return -1;
    }
    // The row was appended as normal, but decoding may have given it another type, so the counts
    // are moved to match.
    store->UpdateRowCounts(CY_ROWTYPE_NORMAL, row->GetType());
    m_rowIndex = raw;
    m_masterRow = row;
    // Told after each row, once the index and record point to it.
    NotifyProgress();
    return used;
}
