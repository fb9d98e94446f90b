// Cy_GridSelectMarks: the select flags a grid keeps in its datasets and
// the runs of selected rows it keeps beside them (Cy_GridSelectMarks.cpp
// says when the runs are trusted). The grid is one of these: it answers
// the three questions below, which are all the marks ask of it, and uses
// the rest as its own.
#pragma once

#include "lumsheet/Select/Cy_GridSelectRuns.h"

#include <cstdint>

class Cy_Dataset;
class Cy_DSRowsetChangeEventInfo;
class Cy_FilteredDataset;

class Cy_GridSelectMarks {
public:
    // The select marks of the display rows between two row numbers (either
    // order): on the filtered view and the bound dataset's raw rows, or on
    // one of them. Without notify no dataset event is raised meanwhile.
    int32_t SetSelectMark(int32_t from, int32_t to, int value, int notify);
    int32_t SetSelectMarkBound(int32_t from, int32_t to, int value, int notify);
    int32_t SetSelectMarkView(int32_t from, int32_t to, int value, int notify);
    int32_t InvertSelectMark(int32_t from, int32_t to, int notify);
    int32_t InvertSelectMarkBound(int32_t from, int32_t to, int notify);
    int32_t InvertSelectMarkView(int32_t from, int32_t to, int notify);
    int32_t GetSelectMarkView(int32_t row) const;
    int32_t GetSelectMarkBound(int32_t row) const;

    // --- the selected rows' runs ---------------------------------------------------------------
    // The runs of flagged rows a multirow grid publishes, kept in step with
    // every range the grid writes and read again from the flags after a
    // dataset event that may have changed them.
    struct SelectRunsStamp {
        const void* view = nullptr;
        const void* bound = nullptr;
        int32_t viewRows = -1, boundRows = -1, viewRebuilds = -1;
        bool operator==(const SelectRunsStamp&) const = default;
    };
    SelectRunsStamp CurrentRunsStamp() const;
    bool SelectRunsTrusted() const;
    // False for a view whose rows the runs cannot follow (a grouped view):
    // every reading of them is a reading of every flag.
    bool CanKeepSelectRuns() const;
    void ForgetSelectRuns();
    // The runs, read from the flags first when they are not trusted.
    const Cy_GridSelectRuns& KnownSelectRuns();
    // The flag the published areas are read from, of a view row.
    int32_t GetPublishedSelectMark(int32_t row) const;
    // A dataset event the grid handled (touched: it was a load or a rowset
    // change; rowset: the info when the event was a rowset change alone):
    // true when the flags may have changed, the runs following or
    // forgotten.
    bool FollowSelectFlags(bool touched, bool rowsetEvent, const Cy_DSRowsetChangeEventInfo* rowset);
    // Whether a rowset reason is the bound dataset's events coming back on
    // after the grid's own range write, with nothing but flags changed.
    bool IsOwnSelectCatchUp(int32_t reason) const;
    Cy_GridSelectRuns m_selectRuns;
    SelectRunsStamp m_selectRunsStamp;
    bool m_bSelectRunsKnown = false;
    int32_t m_nSelectMarkWrites = 0;  // the grid's own flag writes under way
    int32_t m_nSelectRunsReadings = 0;  // full readings of the flags, for tests and benchmarks

protected:
    ~Cy_GridSelectMarks() = default;
    // What the marks ask of the grid: the filtered view it shows, the
    // dataset it is bound to (either may be null) and its display rows.
    virtual Cy_FilteredDataset* MarksView() const = 0;
    virtual Cy_Dataset* MarksBound() const = 0;
    virtual int32_t MarksRowCount() const = 0;

private:
    enum class Mark { kSet, kInvert };
    int32_t MarkRows(int32_t from, int32_t to, Mark mark, int value, int notify, int target);
};
