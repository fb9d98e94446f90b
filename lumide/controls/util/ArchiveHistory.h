// The path histories of the archive wizards' combo boxes, kept in the
// project environment file: "archiveoutputpaths" with "archiveoutputpath"
// children and "archivetargetpaths" with "archivetargetpath" children, one
// path in each child's "url". The target history never keeps the default
// target path or the deploy path, which the box always offers first.
//
// The history elements come from the caller (the environment file item's
// GetArchiveOutputPathsNode and GetArchiveTargetPathsNode), so the
// helpers do not reach the item themselves.
#pragma once

#include "lumstrings/strings/CString.h"

class CComboBox;
struct _xmlNode;

namespace lumide::controls {

// Entries the boxes are filled up to (one more may come in before the
// fill stops).
inline constexpr int kArchiveOutputFillLimit = 5;
inline constexpr int kArchiveTargetFillLimit = 10;

// The output folder followed by the project's file name, with one
// separator between; empty for an empty folder.
CString GetDefaultArchiveTargetPath(const CString& outputFolder, const CString& projectFileName);

// Each url not held yet (exact match) inserted in the history's order from
// the top, until the box holds more than five entries.
void FillArchiveOutputPathCombo(CComboBox* combo, _xmlNode* history);
// The history emptied and written again from every non-empty entry.
void SaveArchiveOutputPathCombo(const CComboBox* combo, _xmlNode* history);
// The default target and the deploy path (when not empty), then each url
// that no entry starts with, until the box holds more than ten entries.
void FillArchiveTargetPathCombo(CComboBox* combo, const CString& defaultTarget, const CString& deployPath,
                                _xmlNode* history);
// The history written again from the entries that differ, ignoring case,
// from both the default target and the deploy path.
void SaveArchiveTargetPathCombo(const CComboBox* combo, const CString& defaultTarget, const CString& deployPath,
                                _xmlNode* history);

}  // namespace lumide::controls
