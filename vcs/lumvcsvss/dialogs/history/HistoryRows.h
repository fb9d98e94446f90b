// The rows of a file's history: what one version shows and whether the
// history's filters (user, date range, labels) keep it, and the fields of
// a version's details. Window-free, so the history dialog and its tests
// share one reading of the server's texts.
#pragma once

#include "automation/SsAutomation.h"

#include "lumstrings/strings/CString.h"

#include <cstdint>
#include <functional>

namespace lumvss {

// The filters of the history options. Dates are "yyyy/mm/dd" texts, both
// ends inclusive; an empty text filters nothing.
struct HistoryFilter {
    CString user;
    CString fromDate;
    CString toDate;
    int includeLabels = 1;
    int labelsOnly = 0;
};

// One row of the history list. A field whose read fails shows "???".
struct HistoryRow {
    int32_t number = 0;  // the version number, the row's item data
    CString first;       // the label when there is one, else the number
    CString user;
    CString date;
    CString action;
    bool labelled = false;  // shows the label icon
};

// Reads a version into its row; false when the filter leaves it out.
bool ReadHistoryRow(IVSSVersion& version, const HistoryFilter& filter, HistoryRow& row);

// The day of an automation date, "yyyy/mm/dd", or empty when the date is
// no calendar day.
CString FormatVersionDay(DATE date);

// The fields of a version's details, in the order they are read:
// version number, date, user, label, action, comment, label comment. The
// first read that fails ends the reading; the later fields stay empty.
enum HistoryDetailField { kDetailNumber, kDetailDate, kDetailUser, kDetailLabel, kDetailAction, kDetailComment,
                          kDetailLabelComment, kDetailFieldCount };
void ReadHistoryDetail(IVSSVersion& version, CString (&fields)[kDetailFieldCount]);

// Walks the item's versions (Versions with the flags) in the order the
// collection gives them; elements that are no dispatch objects are
// skipped. A dispatch object that is no version gives each its null
// version and the failing result. Answers the failing result of Versions
// or of its enumerator, else S_OK.
HRESULT WalkVersions(IVSSItem& item, int32_t flags, const std::function<void(IVSSVersion* version, HRESULT)>& each);

}  // namespace lumvss
