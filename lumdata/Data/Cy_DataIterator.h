// Cy_DataIterator: what the CSV, SSV and binary iterators share. Each reads
// records as they arrive, collects the rows of the current dataset in a
// staging dataset and, when the dataset is complete, hands it to the target
// dataset its handler names (or leaves it in the handler's dataset list).
//
// Iterator states:
//
//   0  before the header record      13  dataset head (constants, columns)
//   1  variables                     14  rows
//   10 dataset record expected or read
#pragma once

#include "lumdata/Cy_Dataset.h"
#include "lumdata/Data/Cy_DataSAXCtxHandler.h"

#include <cstdint>

enum : int32_t {
    CY_DSITER_HEADER = 0,
    CY_DSITER_VARIABLES = 1,
    CY_DSITER_DATASET = 10,
    CY_DSITER_HEAD = 13,
    CY_DSITER_ROWS = 14,
};

class Cy_DataIterator {
public:
    explicit Cy_DataIterator(Cy_DataSAXCtxHandler* handler) : m_handler(handler) {}
    virtual ~Cy_DataIterator() = default;
    Cy_DataIterator(const Cy_DataIterator&) = delete;
    Cy_DataIterator& operator=(const Cy_DataIterator&) = delete;

    // Consumes the complete records at the start of data: the bytes
    // consumed, 0 for no data, -1 without a handler. The caller keeps the
    // rest and calls again with it and the next chunk.
    virtual int Parse(const char* data, int length) = 0;
    // The body has ended: finishes the dataset in progress; 1 when one was
    // finished, else 0.
    virtual int LoadCompleted() = 0;

    int GetState() const { return m_state; }
    Cy_DataSAXCtxHandler* GetHandler() const { return m_handler; }
    Cy_NormalDataset* GetStagingDataset() const { return m_staging.Get(); }
    Cy_NormalDataset* GetTargetDataset() const { return m_target.Get(); }

protected:
    // Finishes the dataset in progress, then starts one with id: the
    // handler's destination for it (if any) is emptied and starts loading,
    // and a new staging dataset joins the handler's dataset list.
    void StartDataset(const Cy_XString& id);
    // Hands the staging dataset to its target (clearTargetRows: the target's
    // rows are emptied first) or ends its own load; -1 without a handler or
    // staging dataset, else 0. Both references are released.
    int FinishDataset(bool clearTargetRows);
    // Tells the target (or the staging dataset) that rows arrived; state 14.
    void NotifyProgress();
    // After a head step: columns that a target keeping its own layout also
    // has take the target's types, so values convert to them.
    void AdoptTargetTypes();

    Cy_DataSAXCtxHandler* m_handler = nullptr;
    int32_t m_state = CY_DSITER_HEADER;
    Cy_ObjectPtrT<Cy_NormalDataset> m_staging;
    Cy_ObjectPtrT<Cy_NormalDataset> m_target;
    int32_t m_rowIndex = -1;
    Cy_RecordObject* m_masterRow = nullptr;
};
