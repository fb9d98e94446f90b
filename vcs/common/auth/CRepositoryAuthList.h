// CRepositoryAuthList: the logins saved per repository URL (URL, user name
// and password, three parallel arrays). Entries keep the order in which
// they were first added and are never removed; every part is non-empty.
// URLs compare without regard to case, so each URL is held once, in the
// spelling it was first added with.
//
// The passwords are secrets: nothing here shows, logs or writes them.
#pragma once

#include "lumstrings/collections/CArray.h"
#include "lumstrings/strings/CString.h"

class CRepositoryAuthList {
public:
    // The index of the URL; -1 when it is empty or not held.
    int Find(const CString& url) const;
    // Copies the entry's user name and password and answers its index;
    // -1 with the outputs unchanged when the URL is empty or not held.
    int Lookup(const CString& url, CString& userName, CString& password) const;
    // -1 and no change when a part is empty; else replaces the user name
    // and password of a held URL, or appends a new entry, and answers its
    // index.
    int Add(const CString& url, const CString& userName, const CString& password);
    // Throws CInvalidArgException for an index outside 0 .. count - 1.
    void GetAt(int index, CString& url, CString& userName, CString& password) const;
    int GetCount() const { return int(m_urls.GetSize()); }

private:
    CStringArray m_urls;
    CStringArray m_userNames;
    CStringArray m_passwords;
};
