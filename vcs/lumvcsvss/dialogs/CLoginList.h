// CLoginList: the remembered SourceSafe logins, three parallel lists of
// user names, passwords and databases; entry i is one login. Passwords are
// held in memory only, as clear text read from their protected form.
#pragma once

#include "lumstrings/collections/CArray.h"
#include "lumstrings/strings/CString.h"

namespace lumvss {

class CLoginList {
public:
    // Appends the login when all three values are non-empty (1), else 0.
    int Add(const CString& userName, const CString& password, const CString& database);
    // The first entry of exactly that database (case counts), or -1.
    int FindDatabase(const CString& database) const;
    int ContainsDatabase(const CString& database) const { return FindDatabase(database) >= 0 ? 1 : 0; }
    void RemoveAll();

    int GetCount() const { return int(m_databases.GetSize()); }
    const CString& UserName(int index) const { return m_userNames[index]; }
    const CString& Password(int index) const { return m_passwords[index]; }
    const CString& Database(int index) const { return m_databases[index]; }

private:
    CStringArray m_userNames;
    CStringArray m_passwords;
    CStringArray m_databases;
};

}  // namespace lumvss
