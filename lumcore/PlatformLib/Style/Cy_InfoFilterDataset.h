// Cy_InfoFilterDataset: the filtered view that a data binding keeps beside
// its plain one, to hold a small code (0 to 31) for each shown row, such
// as the state a list control draws a row in.
//
// The codes live beside the view's row index, one per index entry; the
// index itself keeps full raw row numbers. Asking for or setting a code
// makes the index when the view has none. The index is kept in step with
// the control's rows through InsertIndexRows and RemoveIndexRows, which
// renumber every entry from the change on to its own position. Every
// change of the entries goes through the dataset's own index writers, so
// what the view works out from its index (the row that shows a source
// row) is made again after it.
#pragma once

#include "lumdata/Cy_FilteredDataset.h"

#include <cstdint>
#include <vector>

class Cy_InfoFilterDataset : public Cy_FilteredDataset {
    CY_DECLARE_CLASS_OBJECT(Cy_InfoFilterDataset)
public:
    Cy_InfoFilterDataset();
    ~Cy_InfoFilterDataset() override;

    const char* GetTypeName() const override;
    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_classObjectInfo.Get(); }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override;

    // -1 outside the rows; the row itself without an index.
    int GetRawIndex(int row, int pivot = -1) const override;
    // Makes the index when missing; the previous raw row, -1 outside.
    int SetRawIndex(int row, int raw) override;
    // raw for a raw row of the view (0 <= raw < raw count), else -1.
    int GetIndexFromRaw(int raw, int* pivot = nullptr) const override;

    // 0 outside the rows or without an index.
    virtual int GetRowInfo(int row) const;
    // Makes the index when missing; the previous code, 0 outside.
    virtual int SetRowInfo(int row, int code);
    // The index made anew from the view's rows; every code back to 0.
    virtual void RebuildIndex();
    // Without an index: makes it, 0. With total entries or more: total.
    // Otherwise count entries enter at at and the entries from at on are
    // renumbered; the new entry count.
    virtual int InsertIndexRows(int at, int count, int total);
    // Without an index: makes it, 0. With total at least the entry count:
    // total. Otherwise count entries at at go and the rest are renumbered;
    // the new entry count.
    virtual int RemoveIndexRows(int at, int count, int total);

    // Turns the view's events off without firing anything: the binding's
    // info view never raises events.
    void SilenceEvents() { m_enableEvent = 0; }

private:
    void MakeIndex();
    // Every entry from from on takes its own position as its raw row.
    static void Renumber(Cy_IndexArray& index, int from);

    Cy_ClassObjectBasePtr m_classObjectInfo;
    std::vector<uint8_t> m_info;
};
