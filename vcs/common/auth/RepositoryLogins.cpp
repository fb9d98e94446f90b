// Saved logins in the registry (RepositoryLogins.h).
#include "vcs/common/auth/RepositoryLogins.h"

#include "vcs/common/registry/CAdaptorRegKey.h"
#include "vcs/common/secrets/SecretText.h"

#include "platform/debug/DebugOutput.h"

namespace lumvcs {

int LoadRepositoryLogins(plat::HKEY root, const CString& toolKey, CRepositoryAuthList& logins)
{
    CAdaptorRegKey tool;
    if (!tool.Open(root, toolKey, 0))
        return 0;
    int added = 0;
    CString url;
    for (int index = 0; tool.EnumSubKey(index, url); ++index) {
        CAdaptorRegKey login;
        CString user;
        CString stored;
        // An incomplete login is passed over, but the index still advances, so the subkeys after
        // it are read.
        if (!login.Open(root, toolKey, url, 0) || !login.ReadString(u"UserName", user) ||
            !login.ReadString(u"PassWord", stored))
            continue;
        // The count also includes a login that replaced one already in the list, so it can exceed
        // the list's growth. An empty user name or password makes Add answer -1 and is not
        // counted.
        if (logins.Add(url, user, UnprotectSecretText(stored)) >= 0)
            ++added;
    }
    return added;
}

// Works entry by entry and deletes nothing: subkeys for URLs that are not in the list stay as they
// are.
int SaveRepositoryLogins(plat::HKEY root, const CString& toolKey, const CRepositoryAuthList& logins)
{
    int written = 0;
    for (int index = 0; index < logins.GetCount(); ++index) {
        CString url;
        CString user;
        CString password;
        logins.GetAt(index, url, user, password);
        if (!CAdaptorRegKey::IsKeyNamePart(url)) {
            plat::OutputDebugStringA("lumvcs: a login whose URL holds \"\\\" is kept for this session only\n");
            continue;
        }
        CString stored;
        // Done before the key is opened for writing, so a failure here leaves no new subkey
        // without a password.
        if (!ProtectSecretText(password, stored)) {
            plat::OutputDebugStringA("lumvcs: a password could not be protected; its login is not saved\n");
            continue;
        }
        CAdaptorRegKey login;
        // Counted only when the key opens and both values are written; the first failure ends the
        // chain.
        if (login.Open(root, toolKey, url, 1) && login.WriteString(u"UserName", user) &&
            login.WriteString(u"PassWord", stored))
            ++written;
    }
    return written;
}

}  // namespace lumvcs
