// The scripted dialogs (ScriptedDialogs.h).
#include "ScriptedDialogs.h"

#include "commands/Command.h"

namespace svntest {

using namespace lumvcssvn;

int ScriptedDialogs::Authenticate(const CString& url, AuthAnswer& answer)
{
    m_script.calls.push_back("auth " + url.ToUtf8());
    if (m_script.auth.empty())
        return IDCANCEL;
    answer = m_script.auth.front();
    m_script.auth.pop_front();
    return IDOK;
}

int ScriptedDialogs::Import(const CString& root, ImportAnswer& answer)
{
    m_script.calls.push_back("import " + root.ToUtf8());
    if (m_script.import.empty())
        return IDCANCEL;
    answer = m_script.import.front();
    m_script.import.pop_front();
    return IDOK;
}

int ScriptedDialogs::Paths(const std::string& call, PathsAnswer& answer)
{
    m_script.calls.push_back(call);
    if (m_script.paths.empty())
        return IDCANCEL;
    const bool keepLocks = answer.keepLocks;
    answer = m_script.paths.front();
    answer.keepLocks = answer.keepLocks || keepLocks;
    m_script.paths.pop_front();
    return IDOK;
}

int ScriptedDialogs::Lock(const std::vector<CString>&, PathsAnswer& answer)
{
    return Paths("lock", answer);
}

int ScriptedDialogs::Unlock(const std::vector<CString>&, PathsAnswer& answer)
{
    return Paths("unlock", answer);
}

int ScriptedDialogs::Add(const std::vector<CString>&, PathsAnswer& answer)
{
    return Paths("add", answer);
}

int ScriptedDialogs::Delete(const CString&, PathsAnswer& answer)
{
    return Paths("delete", answer);
}

int ScriptedDialogs::Commit(const std::vector<CString>&, int closing, PathsAnswer& answer)
{
    return Paths("commit keep=" + std::to_string(int(answer.keepLocks)) + " closing=" + std::to_string(closing),
                 answer);
}

int ScriptedDialogs::Revert(const std::vector<CString>&, PathsAnswer& answer)
{
    return Paths("revert", answer);
}

void ScriptedDialogs::ShowLog(const CString& path)
{
    m_script.calls.push_back("log " + path.ToUtf8());
}

void ScriptedDialogs::Browse(const CString& root)
{
    m_script.calls.push_back("browse " + root.ToUtf8());
}

int ScriptedDialogs::Progress(const SvnSession& session, const ProgressInputs& inputs)
{
    std::string call = "progress " + GetSubcommandName(inputs.operation).ToUtf8();
    for (const CString& path : inputs.paths)
        call += " " + path.ToUtf8();
    if (inputs.operation == 4)
        call += " url=" + inputs.checkoutUrl.ToUtf8() + " force=" + std::to_string(inputs.force) +
                " depth=" + std::to_string(inputs.depth);
    if (inputs.operation == 12)
        call += " url=" + inputs.importUrl.ToUtf8();
    m_script.calls.push_back(call);
    m_script.progress.push_back(inputs);
    return ProgressRun::RunWithoutWindow(session, inputs);
}

int ScriptedDialogs::Message(const CString& text, UINT)
{
    m_script.calls.push_back("message " + text.ToUtf8());
    if (m_script.messages.empty())
        return IDOK;
    const int answer = m_script.messages.front();
    m_script.messages.pop_front();
    return answer;
}

}  // namespace svntest
