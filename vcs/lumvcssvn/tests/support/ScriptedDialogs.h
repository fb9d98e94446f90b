// Dialogs with scripted answers for the adaptor's tests: each call is
// recorded, answered from a queue (Cancel when it is empty), and the
// progress dialog runs its operation for real, without a window.
#pragma once

#include "core/SvnDialogs.h"

#include <deque>
#include <string>
#include <vector>

namespace svntest {

struct DialogsScript {
    std::deque<lumvcssvn::AuthAnswer> auth;
    std::deque<lumvcssvn::ImportAnswer> import;
    // The working-copy dialogs' answers, in the order they are shown.
    std::deque<lumvcssvn::PathsAnswer> paths;
    std::deque<int> messages;  // message answers; IDOK when empty
    // What happened: "auth URL", "import ROOT", "commit keep=1", "lock",
    // "message TEXT", "progress OP [paths] url=URL force=F depth=D", ...
    std::vector<std::string> calls;
    std::vector<lumvcssvn::ProgressInputs> progress;
};

class ScriptedDialogs : public lumvcssvn::SvnDialogs {
public:
    explicit ScriptedDialogs(DialogsScript& script) : m_script(script) {}

    int Authenticate(const CString& url, lumvcssvn::AuthAnswer& answer) override;
    int Import(const CString& root, lumvcssvn::ImportAnswer& answer) override;
    int Lock(const std::vector<CString>& paths, lumvcssvn::PathsAnswer& answer) override;
    int Unlock(const std::vector<CString>& paths, lumvcssvn::PathsAnswer& answer) override;
    int Add(const std::vector<CString>& paths, lumvcssvn::PathsAnswer& answer) override;
    int Delete(const CString& path, lumvcssvn::PathsAnswer& answer) override;
    int Commit(const std::vector<CString>& paths, int closing, lumvcssvn::PathsAnswer& answer) override;
    int Revert(const std::vector<CString>& paths, lumvcssvn::PathsAnswer& answer) override;
    void ShowLog(const CString& path) override;
    void Browse(const CString& root) override;
    int Progress(const lumvcssvn::SvnSession& session, const lumvcssvn::ProgressInputs& inputs) override;
    int Message(const CString& text, UINT style) override;

private:
    int Paths(const std::string& call, lumvcssvn::PathsAnswer& answer);

    DialogsScript& m_script;
};

}  // namespace svntest
