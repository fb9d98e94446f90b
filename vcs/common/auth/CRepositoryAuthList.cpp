// The saved logins (CRepositoryAuthList.h).
#include "vcs/common/auth/CRepositoryAuthList.h"

#include "lummfc/object/CException.h"

// A linear search whose result is valid in all three arrays, since an entry has the same index in
// each.
int CRepositoryAuthList::Find(const CString& url) const
{
    if (url.IsEmpty())
        return -1;
    for (int i = 0; i < GetCount(); ++i)
        if (m_urls[i].CompareNoCase(url.GetString()) == 0)
            return i;
    return -1;
}

int CRepositoryAuthList::Lookup(const CString& url, CString& userName, CString& password) const
{
    const int index = Find(url);
    if (index < 0)
        return -1;
    userName = m_userNames[index];
    password = m_passwords[index];
    return index;
}

int CRepositoryAuthList::Add(const CString& url, const CString& userName, const CString& password)
{
    // Find never matches an empty URL, so without this check every such call would append another
    // entry.
    if (url.IsEmpty() || userName.IsEmpty() || password.IsEmpty())
        return -1;
    const int index = Find(url);
    if (index >= 0) {
        m_userNames[index] = userName;
        m_passwords[index] = password;
        return index;
    }
    // The three appends belong together: GetCount reads m_urls alone, and a shorter companion
    // array would break the shared index. With two logins held, the new one gets index 2.
    m_urls.Add(url);
    m_userNames.Add(userName);
    m_passwords.Add(password);
    return GetCount() - 1;
}

void CRepositoryAuthList::GetAt(int index, CString& url, CString& userName, CString& password) const
{
    if (index < 0 || index >= GetCount())
        throw CInvalidArgException();
    url = m_urls[index];
    userName = m_userNames[index];
    password = m_passwords[index];
}
