// Cy_BINIterator: the incremental reader of binary response bodies. It
// consumes the complete blocks at the start of what it is given (a variable
// block, then dataset blocks read head first and row by row) and leaves an
// incomplete block for the next call, when more bytes have arrived.
//
// States, as the iterator base numbers them:
//
//   0   looks at the first marker: FE 10 gives 1, FE 01 gives 10
//   1   one whole variable block; each variable goes to the handler; 10
//   10  a dataset block's marker, version and whole head: the id starts a
//       dataset; 13 (a variable block met here is read as in 1)
//   13  constants and column set become the staging dataset's; 14
//   14  one row block, or the end mark (10)
//
// A foreign marker, a version other than 5000 or 0, or a row that does not
// decode stops parsing before that block. Deleted rows are skipped.
#pragma once

#include "lumdata/Data/Cy_DataIterator.h"
#include "lumdata/Data/Cy_DataSAXCtxHandler.h"

#include <cstddef>
#include <memory>

namespace lumdata {
class BinRowReader;
}

class Cy_BINIterator : public Cy_DataIterator {
public:
    explicit Cy_BINIterator(Cy_DataBINCtxHandler* handler);
    ~Cy_BINIterator() override;

    int Parse(const char* data, int length) override
    {
        return Parse(reinterpret_cast<const unsigned char*>(data), length);
    }
    // The bytes consumed; 0 for no data; -1 without a handler.
    virtual int Parse(const unsigned char* data, int length);
    // Finishes the dataset in progress, its rows emptied from the target
    // first: 1 when one was finished, 0 when there was none, -1 without a
    // handler.
    int LoadCompleted() override;

private:
    // Each step reads one block or part at data: the bytes it consumed, 0
    // when its block is not complete yet, -1 to stop.
    int ReadVariables(const unsigned char* data, size_t length);
    int ReadDatasetStart(const unsigned char* data, size_t length);
    int ReadHead(const unsigned char* data, size_t length);
    int ReadRow(const unsigned char* data, size_t length);

    // Decodes rows into the staging dataset's column types.
    std::unique_ptr<lumdata::BinRowReader> m_rowReader;
    // The bytes of the current head after its id.
    size_t m_headLeft = 0;
};
