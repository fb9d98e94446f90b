// What the adaptor asks of the user: its dialogs, the progress dialog and
// its message boxes, behind one small interface. The adaptor holds one;
// the tests give it scripted answers.
#pragma once

#include "progress/ProgressRun.h"

#include "lumstrings/strings/CString.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinDef.h"

#include <vector>

namespace lumvcssvn {

class CSvnProc;

// The authentication dialog's fields.
struct AuthAnswer {
    CString url;
    CString userName;
    CString password;
    bool save = false;
};

struct ImportAnswer {
    CString url;
    CString message;
    bool includeIgnored = false;
};

// What the working-copy dialogs answer: the paths the user kept, and the
// dialog's message and choices where it has them.
struct PathsAnswer {
    std::vector<CString> paths;
    CString message;
    bool keepLocks = false;  // commit
    bool keepLocal = false;  // delete
};

class SvnDialogs {
public:
    virtual ~SvnDialogs() = default;
    // Each answers IDOK or IDCANCEL.
    virtual int Authenticate(const CString& url, AuthAnswer& answer) = 0;
    virtual int Import(const CString& repositoryRoot, ImportAnswer& answer) = 0;
    virtual int Lock(const std::vector<CString>& paths, PathsAnswer& answer) = 0;
    virtual int Unlock(const std::vector<CString>& paths, PathsAnswer& answer) = 0;
    virtual int Add(const std::vector<CString>& paths, PathsAnswer& answer) = 0;
    virtual int Delete(const CString& path, PathsAnswer& answer) = 0;
    // answer.keepLocks comes in set as the dialog starts with it.
    virtual int Commit(const std::vector<CString>& paths, int closing, PathsAnswer& answer) = 0;
    virtual int Revert(const std::vector<CString>& paths, PathsAnswer& answer) = 0;
    virtual void ShowLog(const CString& path) = 0;
    virtual void Browse(const CString& repositoryRoot) = 0;
    // The progress dialog over the operation; its result.
    virtual int Progress(const SvnSession& session, const ProgressInputs& inputs) = 0;
    // A message box with the adaptor's caption; the answer.
    virtual int Message(const CString& text, UINT style) = 0;
};

// The adaptor's caption of every message.
inline constexpr const char16_t* kSvnCaption = u"SVN - lumetra studio";

// The adaptor's own dialogs over the values of its adaptor object.
class DefaultSvnDialogs : public SvnDialogs {
public:
    explicit DefaultSvnDialogs(CSvnProc& owner) : m_owner(owner) {}
    int Authenticate(const CString& url, AuthAnswer& answer) override;
    int Import(const CString& repositoryRoot, ImportAnswer& answer) override;
    int Lock(const std::vector<CString>& paths, PathsAnswer& answer) override;
    int Unlock(const std::vector<CString>& paths, PathsAnswer& answer) override;
    int Add(const std::vector<CString>& paths, PathsAnswer& answer) override;
    int Delete(const CString& path, PathsAnswer& answer) override;
    int Commit(const std::vector<CString>& paths, int closing, PathsAnswer& answer) override;
    int Revert(const std::vector<CString>& paths, PathsAnswer& answer) override;
    void ShowLog(const CString& path) override;
    void Browse(const CString& repositoryRoot) override;
    int Progress(const SvnSession& session, const ProgressInputs& inputs) override;
    int Message(const CString& text, UINT style) override;

private:
    CSvnProc& m_owner;
};

}  // namespace lumvcssvn
