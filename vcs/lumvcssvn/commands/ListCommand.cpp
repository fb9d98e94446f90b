// svn list of a URL or path (ListCommand).
#include "Command.h"

namespace lumvcssvn {

// Runs with the given login in place of the one in use, which stays.
int ListCommand::Run(const CString& userName, const CString& password, bool verbosely)
{
    SvnSession other = *m_session;
    other.userName = userName;
    other.password = password;
    const SvnSession* inUse = m_session;
    m_session = &other;
    verbose = verbosely;
    const int done = Execute();
    m_session = inUse;
    return done;
}

bool ListCommand::Build(lumvcs::CommandLine& line) const
{
    if (m_target.IsEmpty())
        return false;
    line.Add(u"list").Add(u"--no-auth-cache").Add(u"--non-interactive");
    if (verbose)
        line.Add(u"--verbose");
    AddLogin(line);
    AddPath(line, m_target);
    return true;
}

}  // namespace lumvcssvn
