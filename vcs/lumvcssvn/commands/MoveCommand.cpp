// svn move from a source to a destination (MoveCommand).
#include "Command.h"

namespace lumvcssvn {

int MoveCommand::Run(bool messaged)
{
    withMessage = messaged;
    return Execute();
}

bool MoveCommand::Build(lumvcs::CommandLine& line) const
{
    if (m_target.IsEmpty() || m_argument.IsEmpty())
        return false;
    line.Add(u"move").Add(u"--no-auth-cache").Add(u"--non-interactive");
    AddLogin(line);
    if (withMessage)
        AddMessage(line, m_second);
    AddPath(line, m_target);
    AddPath(line, m_argument);
    return true;
}

}  // namespace lumvcssvn
