// Cy_CSVIterator: reads a CSV body as it arrives. Each call consumes the
// complete lines at the start of the data and leaves a partial one for the
// next call, so the receive stream can be fed in chunks of any size.
//
// Body: an optional "CSV..." header line, variable lines (name=value
// items; "name:TYPE=value" types the value), then per dataset a "Dataset:<id>" line, a column line and row
// lines. Blank bytes between lines are skipped, so empty lines carry
// nothing; a dataset ends at the next "Dataset:" line or at LoadCompleted.
#pragma once

#include "lumdata/Data/Cy_DataIterator.h"

#include <memory>
#include <vector>

namespace lumdata {
class CsvRowSplitter;
}

class Cy_CSVIterator : public Cy_DataIterator {
public:
    explicit Cy_CSVIterator(Cy_DataCSVCtxHandler* handler);
    ~Cy_CSVIterator() override;

    int Parse(const char* data, int length) override;
    // Finishes the dataset in progress (state 10, 13 or 14 with a staging
    // dataset): 1 when one was finished, 0 when there was none, -1 without
    // a handler.
    int LoadCompleted() override;

private:
    // Where the record at begin ends (the offset of its CR or LF), or -1
    // when the data end first.
    int FindRecordEnd(const char* data, int begin, int length) const;
    void ReadVariables(const char* record, int length);
    void ReadColumns(const char* record, int length);
    // false when the row could not be stored.
    bool ReadRow(const char* data, int begin, int end);

    std::unique_ptr<lumdata::CsvRowSplitter> m_splitter;
    std::vector<int> m_types;
};
