// Saved logins in the registry: under the tool's key, one subkey per
// repository URL (the URL is the subkey's name) holding the values
// "UserName" and "PassWord", the password protected for the current user
// (SecretText.h).
//
// A URL holding "\" cannot be the name of one key: such a login is kept in
// the list while the adaptor lives and is not saved (one debug line, which
// names neither the URL's user nor the password).
#pragma once

#include "vcs/common/auth/CRepositoryAuthList.h"

#include "platform/registry/Registry.h"

namespace lumvcs {

// Adds every complete login under toolKey to the list, in the order of
// their subkeys; a stored password that does not unprotect is taken as it
// stands. The number added.
int LoadRepositoryLogins(plat::HKEY root, const CString& toolKey, CRepositoryAuthList& logins);
// Writes every login of the list under toolKey (made when missing); the
// number written. A login whose password cannot be protected is not
// written at all.
int SaveRepositoryLogins(plat::HKEY root, const CString& toolKey, const CRepositoryAuthList& logins);

}  // namespace lumvcs
