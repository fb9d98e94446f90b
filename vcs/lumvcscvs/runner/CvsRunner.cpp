// The cvs runner (CvsRunner.h).
#include "runner/CvsRunner.h"

#include "dialogs/CDlgPassword.h"

#include "vcs/common/paths/LocalPaths.h"

#include "platform/window/MessageBox.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumcvs {

namespace {

constexpr int kLoginTimeoutMs = 60000;

// A folder of this account alone (made 0700 when missing).
bool OwnFolder(const std::string& path)
{
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info{};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
           (info.st_mode & 077) == 0;
}

std::string PasswordFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/') {
        const std::string folder = lumvcs::JoinLocal(runtime, "lumetra");
        if (OwnFolder(folder))
            return folder;
    }
    return lumvcs::AdaptorUserFolder("CVSLogin");
}

// Asks on this thread when no sink can.
bool AskPassword(CvsOutputSink* sink, CString& password)
{
    if (sink)
        return sink->AskPassword(password);
    CDlgPassword dialog;
    if (dialog.DoModal() != IDOK)
        return false;
    password = dialog.m_strPassword;
    return true;
}

// A wrong password shows as "cvs login: authorization failed", without
// "cvs [".
bool Refused(const CString& output)
{
    return HasCvsError(output) || output.Find(u"authorization failed") >= 0;
}

}  // namespace

std::string PasswordFilePath()
{
    const std::string folder = PasswordFolder();
    return folder.empty() ? folder : lumvcs::JoinLocal(folder, "cvspass");
}

void RemovePasswordFile()
{
    const std::string path = PasswordFilePath();
    if (!path.empty())
        ::unlink(path.c_str());
}

lumvcs::RunSetup CvsRunSetup(const CString& folder, const std::atomic<bool>* cancel)
{
    lumvcs::RunSetup setup;
    setup.workingFolder = folder.ToUtf8();
    setup.cancel = cancel;
    setup.reportFolder = "CVSTempFiles";
    const std::string passFile = PasswordFilePath();
    if (!passFile.empty()) {
        // Made before cvs writes to it, so it is never readable by others.
        const int fd = ::open(passFile.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0)
            ::close(fd);
        setup.environment.push_back({"CVS_PASSFILE", passFile});
    } else {
        // Nowhere safe to keep a login: the tool gets no writable file.
        setup.environment.push_back({"CVS_PASSFILE", std::string("/dev/null")});
    }
    return setup;
}

lumvcs::CommandLine CvsLine(const CString& cvsPath, const CString& cvsRoot)
{
    lumvcs::CommandLine line(cvsPath);
    line.Add(u"-d").AddValue(cvsRoot);
    return line;
}

int RunCommandLine(const lumvcs::CommandLine& line, BOOL /*show*/, CString& output, const CString& folder,
                   CvsOutputSink* sink, const CString& logFile, const std::atomic<bool>* cancel)
{
    const std::string logPath = logFile.ToUtf8();
    // The log is made anew as the first output comes (or as the run ends
    // without any), so a run that cannot start leaves no file; a log that
    // cannot be written is given up and the run goes on.
    int log = -1;
    bool opened = false;
    auto openLog = [&] {
        if (!opened && !logPath.empty())
            log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
        opened = true;
    };
    lumvcs::RunResult result;
    const bool ran = lumvcs::RunPiped(line, CvsRunSetup(folder, cancel), [&](const CString& chunk) {
        openLog();
        if (log >= 0) {
            const std::string bytes = chunk.ToUtf8();
            if (::write(log, bytes.data(), bytes.size()) != ssize_t(bytes.size())) {
                ::close(log);
                log = -1;
            }
        }
        if (sink)
            sink->AppendOutput(chunk, kBlack);
    }, result);
    if (result.started)
        openLog();
    if (log >= 0)
        ::close(log);
    if (!result.started)
        return 0;
    output = result.output;
    // A run that was cancelled or cut short did not end by itself.
    return ran && result.ended ? 1 : 0;
}

int RunCvsCommand(const CString& cvsPath, const CString& cvsRoot, const CString& folder,
                  const lumvcs::CommandLine& line, CString& output, CvsOutputSink* sink, const CString& logFile,
                  const std::atomic<bool>* cancel)
{
    if (!RunCommandLine(line, FALSE, output, folder, sink, logFile, cancel))
        return 0;
    // LoginAndRetry.
    if (output.Find(u"authorization failed") < 0)
        return 1;
    if (cvsRoot.Find(u'@') < 0)
        return 0;
    for (;;) {
        output.Empty();
        CString password;
        if (!AskPassword(sink, password))
            return 0;
        lumvcs::CommandLine login = CvsLine(cvsPath, cvsRoot);
        login.Add(u"login");
        lumvcs::RunResult result;
        bool answered = false;
        const bool ran = lumvcs::RunAnswering(login, CvsRunSetup(folder, cancel), u"CVS password: ", password,
                                              kLoginTimeoutMs, result, &answered);
        password = CString(u"");
        if (ran && answered && result.ended && !Refused(result.output)) {
            output.Empty();
            if (!RunCommandLine(line, FALSE, output, folder, sink, logFile, cancel))
                return 0;
            return Refused(output) ? 0 : 1;
        }
        if (!ran || (cancel && cancel->load()))
            return 0;
    }
}

}  // namespace lumcvs
