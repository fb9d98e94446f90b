// The key-column table behind the decoding's row lookups.
#include "Tyrse/Binding/Cy_PushKeyIndex.h"

#include "lumdata/Cy_Dataset.h"

namespace {

// The row type the lookups pass over.
constexpr int kSkippedRowType = 16;

}  // namespace

// Only the ASCII letters A to Z are lowered, other bytes staying as they are: "Ab1" becomes "ab1".
// Building and searching must both fold this way for keys to meet.
std::string Cy_PushKeyIndex::Fold(const char* text, int length)
{
    std::string folded(text ? text : "", text ? size_t(length) : 0);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return folded;
}

bool Cy_PushKeyIndex::Covers(const Cy_Dataset* dataset, int32_t col) const
{
    return m_dataset.Get() == dataset && m_col == col;
}

const std::vector<int32_t>* Cy_PushKeyIndex::Candidates(Cy_Dataset& dataset, int32_t col, const Cy_XString& key)
{
    // A change of dataset, column, index stamp or row count rebuilds the table.
    if (m_dataset.Get() != &dataset || m_col != col || m_stamp != dataset.GetIndexStamp() ||
        m_rowCount != dataset.GetRowCount())
        Build(dataset, col);
    const auto found = m_rows.find(Fold(key.GetString(), key.GetLength()));
    // The pointer leads into the table, so it must not be used after a rebuild.
    return found == m_rows.end() ? nullptr : &found->second;
}

void Cy_PushKeyIndex::Build(Cy_Dataset& dataset, int32_t col)
{
    m_rows.clear();
    m_dataset = &dataset;
    m_col = col;
    m_stamp = dataset.GetIndexStamp();
    m_rowCount = dataset.GetRowCount();
    Cy_Variant cell;
    // Rows are visited in ascending order, so each key's list starts with its earliest row.
    for (int32_t row = 0; row < m_rowCount; ++row) {
        if (dataset.GetRowType(row) == kSkippedRowType)
            continue;
        cell = Cy_Variant();
        if (!dataset.GetColumn(row, col, cell))
            continue;
        // Empty and null cells are filed under the empty key.
        const Cy_XString text = cell.IsEmptyOrNull() ? Cy_XString() : cell.Deref().ToString();
        m_rows[Fold(text.GetString(), text.GetLength())].push_back(row);
    }
}
