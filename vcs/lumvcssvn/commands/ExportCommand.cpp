// svn export of a repository URL into a folder (ExportCommand).
#include "Command.h"

namespace lumvcssvn {

// Exports the source in m_target at one revision into the destination in m_argument; Build refuses
// when either is empty. Run stores its values before Execute because Build reads them, and the
// revision option goes in unconditionally.
int ExportCommand::Run(const CString& at, bool ignoring, bool forced)
{
    revision = at;
    ignoreExternals = ignoring;
    force = forced;
    return Execute();
}

bool ExportCommand::Build(lumvcs::CommandLine& line) const
{
    if (m_target.IsEmpty() || m_argument.IsEmpty())
        return false;
    line.Add(u"export").Add(u"--no-auth-cache").Add(u"--non-interactive").Add(u"--revision").AddValue(revision);
    if (ignoreExternals)
        line.Add(u"--ignore-externals");
    if (force)
        line.Add(u"--force");
    AddLogin(line);
    AddPath(line, m_target);
    AddPath(line, m_argument);
    return true;
}

}  // namespace lumvcssvn
