// svn update of one path (UpdateCommand).
#include "Command.h"

namespace lumvcssvn {

// Updates one path to a given revision; an empty revision leaves out --revision, which svn takes
// as the newest. Run stores both values before Execute because Build reads them.
int UpdateCommand::Run(const CString& to, bool forced)
{
    revision = to;
    force = forced;
    return Execute();
}

bool UpdateCommand::Build(lumvcs::CommandLine& line) const
{
    if (m_target.IsEmpty())
        return false;
    line.Add(u"update").Add(u"--no-auth-cache").Add(u"--non-interactive");
    if (!revision.IsEmpty())
        line.Add(u"--revision").AddValue(revision);
    if (force)
        line.Add(u"--force");
    AddLogin(line);
    AddPath(line, m_target);
    return true;
}

}  // namespace lumvcssvn
