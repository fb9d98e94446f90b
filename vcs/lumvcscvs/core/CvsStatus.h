// The status word of a project file and how cvs's status output gives it.
//
// The high 16 bits hold the status number, the low 16 bits 1 when the file
// is read-only for this user (and then the padlock is drawn whatever the
// number):
//   0 none  1 Up-to-date  2 Locally Modified  3 Locally Added
//   4 Locally Removed  5 Needs Checkout  6 Needs Patch  7 Needs Merge
//   8 File had conflicts on merge  9 Unknown
//
// The bulk cache is the output of one "cvs -Q status" over the working
// folder. Its index keys the "File:" lines by file name; a name that
// occurs more than once (two "a.js" in two folders) is told apart by the
// "Repository revision" path, which ends with the file's path relative to
// the working folder.
#pragma once

#include "lumstrings/strings/CString.h"

#include <map>
#include <string>
#include <vector>

namespace lumcvs {

enum CvsStatusNumber : int {
    kStatusNone = 0,
    kStatusUpToDate = 1,
    kStatusModified = 2,
    kStatusAdded = 3,
    kStatusRemoved = 4,
    kStatusNeedsCheckout = 5,
    kStatusNeedsPatch = 6,
    kStatusNeedsMerge = 7,
    kStatusConflict = 8,
    kStatusUnknown = 9,
};

inline int StatusNumber(int word)
{
    return (unsigned(word) >> 16) & 0xFFFF;
}

// The number a status line gives: the first status text found after the
// line's start; else 9 when the line is the bare name, else 0.
int ClassifyStatusLine(const CString& line, const CString& name);

// The status line of a name by a plain search of the cache: the first
// occurrence of the name that follows "File:" or " file" (else the next
// occurrence, unchecked), up to the line's end. False when not found.
bool ScanStatusLine(const CString& cache, const CString& name, CString& line);

// The icon of a status word: 0 to 8 in the strip, -1 for none.
int StatusIconIndex(int word);

class CvsStatusIndex {
public:
    void Fill(const CString& cache);
    void Clear() { m_entries.clear(); }
    // The status line of the file; relativePath (from the working folder,
    // "/"-separated) tells same-named files apart. Falls back to the scan
    // for a name the index does not hold. False when not found.
    bool Find(const CString& cache, const CString& name, const CString& relativePath, CString& line) const;

private:
    struct Entry {
        CString line;        // from the name to the line's end
        std::string origin;  // the repository file's path without ",v" and "Attic/"
    };
    std::map<std::u16string, std::vector<Entry>> m_entries;
};

}  // namespace lumcvs
