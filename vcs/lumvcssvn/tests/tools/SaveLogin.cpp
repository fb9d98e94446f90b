// lumvcssvn_savelogin URL USER PASSWORD: saves a login of the Subversion
// adaptor in the registry of the environment it runs in, as the adaptor
// does after an authentication with "Save authentication" checked, so an
// IDE started in that environment opens a working copy of URL without a
// login dialog.
#include "core/CSvnProc.h"

#include "vcs/common/auth/RepositoryLogins.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: lumvcssvn_savelogin URL USER PASSWORD\n");
        return 2;
    }
    CRepositoryAuthList logins;
    if (logins.Add(CString::FromUtf8(argv[1]), CString::FromUtf8(argv[2]), CString::FromUtf8(argv[3])) < 0)
        return 1;
    const CString key = CString(lumvcssvn::kIdeKey) + u"\\SVN";
    return lumvcs::SaveRepositoryLogins(plat::HKEY_CURRENT_USER, key, logins) == 1 ? 0 : 1;
}
