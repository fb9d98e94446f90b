// Cy_SSVIterator: reads an SSV body (header, named values, dataset blocks)
// as it arrives, chunk by chunk, into the datasets and variables its
// handler names.
//
// Each Parse call consumes the complete records at the start of what it is
// given and leaves the rest to be given again with the next chunk:
//
//   1. A record is complete once its RS has arrived; blanks before it are
//      skipped, and empty records (a dataset's closing one) are consumed
//      and dropped.
//   2. An updated ("U") row is read together with the record behind it
//      when that is its "O" record, and alone when it is any other
//      complete record. While that record has not arrived, the "U" record
//      stays unconsumed; when the body ends there, LoadCompleted reads it
//      alone.
//   3. Deleted rows are not loaded.
#pragma once

#include "lumdata/Data/Cy_DataIterator.h"

#include <memory>
#include <string>

namespace lumdata {
class SsvUnits;
class SsvRowBuilder;
}  // namespace lumdata

class Cy_SSVIterator : public Cy_DataIterator {
public:
    explicit Cy_SSVIterator(Cy_DataSSVCtxHandler* handler);
    ~Cy_SSVIterator() override;

    int Parse(const char* data, int length) override;
    int LoadCompleted() override;

private:
    // The step of one complete record in the state it moves to; false
    // stops parsing.
    bool HandleRecord(int state, const char* record, int length);
    void ReadVariables(const char* record, int length);
    void ReadHead(const char* record, int length);
    // Appends a row from the split record, with the originals of an
    // updated row when given.
    void AppendRow(const lumdata::SsvUnits& row, const lumdata::SsvUnits* originals);

    std::unique_ptr<lumdata::SsvUnits> m_units;
    std::unique_ptr<lumdata::SsvUnits> m_nextUnits;
    // Column types of the staging dataset, made at its first row.
    std::unique_ptr<lumdata::SsvRowBuilder> m_builder;
    // A complete "U" record left unconsumed because the record behind it
    // had not arrived (rule 2).
    std::string m_waitingUpdate;
};
