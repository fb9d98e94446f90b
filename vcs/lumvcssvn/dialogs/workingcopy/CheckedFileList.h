// CheckedFileList: the rows of the add, commit, lock, unlock and revert
// dialogs. A row shows a path relative to the project folder and its
// other columns, with a check box; "Select / deselect all" follows the
// rows (the third state when they differ) and OK hands back the checked
// rows as full paths. The row sources fill it from the client's status
// and info queries.
#pragma once

#include "runner/SvnRunner.h"

#include "lumstrings/strings/CString.h"

#include <vector>

namespace lumvcssvn {

struct FileRow {
    CString text;  // relative to the project folder
    std::vector<CString> columns;  // the columns after the path
    bool checked = true;
};

// The states of "Select / deselect all" (those of a three-state box).
enum SelectAllState : int { kNoneChecked = 0, kAllChecked = 1, kSomeChecked = 2 };

class CheckedFileList {
public:
    explicit CheckedFileList(CString projectFolder) : m_projectFolder(std::move(projectFolder)) {}

    // A row for a full path; false, and no row, for a path outside the
    // project folder (once normalised, links resolved).
    bool Add(const CString& fullPath, std::vector<CString> columns);
    const std::vector<FileRow>& Rows() const { return m_rows; }
    void SetChecked(int row, bool checked);
    int CheckedCount() const;

    // What the select-all box shows for the rows.
    SelectAllState Summary() const;
    // The box clicked into the new state: checked checks every row,
    // anything else clears them; the box's state afterwards, never the
    // third one.
    SelectAllState ClickSelectAll(int newState);
    // Whether a click at x (list coordinates) is on a row's check box.
    static bool IsCheckColumn(int x) { return x >= 5 && x <= 20; }

    // "%d files selected, %d files total".
    CString Counter() const;
    // The checked rows in order, each project folder + "/" + row text.
    std::vector<CString> CheckedPaths() const;

    const CString& ProjectFolder() const { return m_projectFolder; }

private:
    CString m_projectFolder;
    std::vector<FileRow> m_rows;
};

// The path of a plain status line: from the eighth column on when it
// starts with "/"; empty for any other line.
CString StatusLinePath(const CString& line);
// The extension of the path's file name with its dot ("" without one),
// and without it.
CString ExtensionWithDot(const CString& path);
CString ExtensionWithoutDot(const CString& path);

// The row sources. Add: a folder gives every line of its plain status; a
// file gives itself. Commit: the files given and those of the folders'
// status that are changed and versioned, with status name and lock owner.
// Lock: the paths whose info succeeds, with the lock owner. Unlock: every
// path. Revert: the paths with status code 1, 2 or 3, with its name.
void FillAddRows(CheckedFileList& list, const SvnSession& session, const std::vector<CString>& paths);
void FillCommitRows(CheckedFileList& list, const SvnSession& session, const std::vector<CString>& paths);
void FillLockRows(CheckedFileList& list, const SvnSession& session, const std::vector<CString>& paths);
void FillUnlockRows(CheckedFileList& list, const std::vector<CString>& paths);
void FillRevertRows(CheckedFileList& list, const SvnSession& session, const std::vector<CString>& paths);

}  // namespace lumvcssvn
