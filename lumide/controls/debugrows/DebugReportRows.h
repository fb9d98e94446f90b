// The row operations of the debugger's report lists: the variables list
// (mode 0) and the watch list (mode 1), where the user types expressions
// into the name column and the last top row stays free for a new one.
// Column 0 holds the name, column 1 the value; a child row stands for a
// member of the object its parent row shows.
#pragma once

#include "lumstrings/strings/CString.h"

class CTiReportControl;
class CXTPReportRecord;

namespace lumide::controls {

inline constexpr int kDebugVariablesMode = 0;
inline constexpr int kDebugWatchMode = 1;

// A top row named text; in the watch list its name cell selects its text
// when editing starts. FALSE when a step fails.
BOOL AddRootRow(CTiReportControl& report, int mode, const CString& name);
// A child row of parent with its name and value; in the watch list the
// child's name is read-only. FALSE without a parent or a row.
BOOL AddChildRow(CTiReportControl& report, int mode, CXTPReportRecord* parent, const CString& name,
                 const CString& value);
// The script expression naming the row: its name, below a parent the
// parent's expression followed by ["name"]; empty for no record.
CString GetRowExpression(CTiReportControl& report, CXTPReportRecord* record);
// Watch list only, with more than one row: deletes the selected top rows,
// last selected first, but never a child row nor the last, free row.
void DeleteSelectedWatchRows(CTiReportControl& report, int mode);

}  // namespace lumide::controls
