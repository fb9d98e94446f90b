// CRecentFileList: a most-recently-used list of paths (the IDE keeps one
// of files and one of projects), newest first, stored in the profile as
// the entries "<format>" with 1, 2, ... of its section ("File1", "File2").
//
// 1. Add puts a path first; one already listed (compared as paths, so in
//    any case) moves up with the new spelling; the oldest falls off a full
//    list.
// 2. An index outside the list does nothing, and says so on the debug
//    output: no call here throws or reads outside the list.
// 3. A stored list is read as stored lists are: a damaged, duplicate or
//    missing entry is skipped, the rest keep their order.
#pragma once

#include "lummfc/app/CAppProfile.h"
#include "lumstrings/strings/CString.h"

#include <vector>

class CCmdUI;

class CRecentFileList {
public:
    // start: the first menu command's offset from the list's first id;
    // size: how many paths the list keeps (at least 1, at most 16);
    // maxDisplayLength: the longest menu text of one path.
    CRecentFileList(UINT start, const char16_t* section, const char16_t* entryFormat, int size,
                    int maxDisplayLength = kDefaultDisplayLength);
    virtual ~CRecentFileList() = default;

    static constexpr int kDefaultDisplayLength = 30;
    static constexpr int kMaxSize = 16;

    // The list's capacity; entries past the paths held are empty.
    int GetSize() const { return m_nSize; }
    // The path at index (empty past the paths held); a scratch empty text
    // for an index outside the list.
    CString& operator[](int index);

    virtual void Add(const char16_t* pathName);
    virtual void Remove(int index);
    // The menu text of the entry: the path shortened to the display length
    // keeping its start and as many trailing names as fit; a name relative
    // to currentDir when the path lies in it. FALSE for an empty entry.
    virtual BOOL GetDisplayName(CString& name, int index, const char16_t* currentDir, int currentDirLength,
                                BOOL atLeastName = TRUE) const;
    // The menu from the update's item on lists the paths ("&1 name", with
    // the ids from ID_FILE_MRU_FILE1), or shows the item's original text,
    // disabled, when the list is empty.
    virtual void UpdateMenu(CCmdUI* pCmdUI);
    // The application's profile (AfxGetApp), or the given one.
    virtual void ReadList();
    virtual void WriteList();
    void ReadList(const CAppProfile& profile);
    void WriteList(CAppProfile& profile) const;

    // The entry name of position index (0-based): the format with index + 1.
    CString EntryName(int index) const;
    // The number of paths held.
    int GetCount() const;

    int m_nSize;
    std::vector<CString> m_arrNames;
    CString m_strSectionName;
    CString m_strEntryFormat;
    UINT m_nStart;
    int m_nMaxDisplayLength;
    // The menu item's text when the list is empty.
    CString m_strOriginal;

private:
    bool InRange(int index, const char* what) const;
};

// The path shortened to maxLength as a menu shows it: the first name (the
// root or drive) and "..." in place of the middle names, then as many
// trailing names as fit; the file name alone (atLeastName) when even
// that is too long.
CString AfxAbbreviateName(const CString& path, int maxLength, BOOL atLeastName);
