// svn cleanup of a working copy (CleanupCommand).
#include "Command.h"

namespace lumvcssvn {

bool CleanupCommand::Build(lumvcs::CommandLine& line) const
{
    if (m_target.IsEmpty())
        return false;
    line.Add(u"cleanup").Add(u"--non-interactive");
    AddPath(line, m_target);
    return true;
}

}  // namespace lumvcssvn
