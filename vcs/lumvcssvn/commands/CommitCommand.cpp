// svn commit of one path with a message (CommitCommand).
#include "Command.h"

namespace lumvcssvn {

int CommitCommand::Run(bool keeping)
{
    keepLocks = keeping;
    return Execute();
}

bool CommitCommand::Build(lumvcs::CommandLine& line) const
{
    if (m_target.IsEmpty())
        return false;
    line.Add(u"commit").Add(u"--no-auth-cache").Add(u"--non-interactive");
    if (keepLocks)
        line.Add(u"--no-unlock");
    AddLogin(line);
    AddMessage(line, m_argument);
    AddPath(line, m_target);
    return true;
}

}  // namespace lumvcssvn
