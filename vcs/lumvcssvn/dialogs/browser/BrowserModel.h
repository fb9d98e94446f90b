// The repository browser's reading of a verbose listing: the order of its
// lines (folders first) and one row per entry. The client prints the
// revision, the author (wider than its eight columns for a long name), a
// lock column, the size (blank for a folder), a date of twelve
// characters ("Jan 15 10:30", "Feb 01  2026") and, after one blank, the
// name, which may hold blanks. A line of another shape takes the text
// after its last blank as the name.
#pragma once

#include "lumstrings/strings/CString.h"

#include <vector>

namespace lumvcssvn {

struct BrowserRow {
    CString name;
    CString revision;
    CString author;
    CString size;  // empty for a folder
    CString date;  // month and day
    CString lock;  // "O" or empty
    bool folder = false;
};

// Folders (lines ending in "/") first, each group in output order; empty
// lines dropped.
std::vector<CString> OrderListing(const std::vector<CString>& lines);
// The row of one trimmed line; false for an empty line or the folder
// itself (".").
bool ReadListingLine(const CString& line, BrowserRow& row);
std::vector<BrowserRow> ReadListing(const std::vector<CString>& lines);
// The listing's output as lines, each trimmed, empty ones dropped.
std::vector<CString> ListingLines(const CString& output);

// What a listing does to a tree item's children: the folder names it
// holds that no present child has (compared without regard to case), and
// the present children (by index) it no longer holds.
struct ChildrenUpdate {
    std::vector<CString> inserted;
    std::vector<size_t> removed;
};
ChildrenUpdate UpdateChildren(const std::vector<CString>& present, const std::vector<CString>& lines);

}  // namespace lumvcssvn
