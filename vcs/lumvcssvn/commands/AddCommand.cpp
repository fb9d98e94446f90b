// svn add of one path, the path alone (AddCommand).
#include "Command.h"

namespace lumvcssvn {

bool AddCommand::Build(lumvcs::CommandLine& line) const
{
    if (m_target.IsEmpty())
        return false;
    line.Add(u"add").Add(u"--no-auth-cache").Add(u"--non-interactive");
    AddLogin(line);
    line.Add(u"--depth=empty");
    AddPath(line, m_target);
    return true;
}

}  // namespace lumvcssvn
