// The remembered logins.
#include "dialogs/CLoginList.h"

namespace lumvss {

int CLoginList::Add(const CString& userName, const CString& password, const CString& database)
{
    if (userName.IsEmpty() || password.IsEmpty() || database.IsEmpty())
        return 0;
    m_userNames.Add(userName);
    m_passwords.Add(password);
    m_databases.Add(database);
    return 1;
}

int CLoginList::FindDatabase(const CString& database) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_databases[i] == database)
            return i;
    return -1;
}

void CLoginList::RemoveAll()
{
    m_userNames.RemoveAll();
    m_passwords.RemoveAll();
    m_databases.RemoveAll();
}

}  // namespace lumvss
