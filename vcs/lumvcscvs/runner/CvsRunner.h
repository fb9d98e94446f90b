// Running cvs: one command line through a pipe (RunCommandLine), and a
// run the server refuses for want of a login repeated after the user gave
// the password (RunCvsCommand).
//
// A command line is a lumvcs::CommandLine: each value is one argument of
// the child, and Text() is the line as the user reads it. The output is
// judged by its text, never by the exit code.
//
// The login protocol (LoginAndRetry):
//   1. The run's output holds "authorization failed": the CVSROOT must
//      name an account ("@"), else the run fails without asking.
//   2. The password is asked (the output sink's AskPassword, else the
//      password dialog on this thread); Cancel fails the run.
//   3. "cvs -d <CVSROOT> login" runs on a terminal of its own and gets the
//      password at its prompt: no argument and no environment holds it.
//   4. A login whose output holds "cvs [" or "authorization failed" (the
//      tool's word for a wrong password) asks again; a good one repeats
//      the command with the same sink and log file, which must then hold
//      neither.
// Every run points CVS_PASSFILE at the adaptor's password file, in a 0700
// folder of the user's runtime folder (memory-backed), so the tool never
// writes ~/.cvspass; RemovePasswordFile takes it away when the adaptor
// goes.
#pragma once

#include "vcs/common/run/CommandLine.h"
#include "vcs/common/run/ToolRun.h"

#include "lumstrings/strings/CString.h"
#include "lummfc/gdi/GdiTypes.h"
#include "platform/window/WinDef.h"

#include <atomic>
#include <string>

namespace lumcvs {

inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kGrey = RGB(128, 128, 128);
inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kBlue = RGB(0, 0, 255);

// What receives a run's output while it arrives: the execution dialog.
class CvsOutputSink {
public:
    virtual void AppendOutput(const CString& text, COLORREF colour) = 0;
    // The password for a login; false on Cancel.
    virtual bool AskPassword(CString& password) = 0;

protected:
    ~CvsOutputSink() = default;
};

// The password file every run names in CVS_PASSFILE:
// $XDG_RUNTIME_DIR/lumetra/cvspass, or the adaptor's own folder when
// there is no runtime folder; empty when neither can be made.
std::string PasswordFilePath();
void RemovePasswordFile();

// The setup of one cvs run: its folder, the password file, the cancel flag.
lumvcs::RunSetup CvsRunSetup(const CString& folder, const std::atomic<bool>* cancel);

// 1 when the child was started and has ended by itself; 0 when it could
// not start (the output is then left as it was), was cancelled or passed
// the output limit. Chunks go to the sink in black and,
// unchanged, to the log file when one is named.
int RunCommandLine(const lumvcs::CommandLine& line, BOOL show, CString& output, const CString& folder,
                   CvsOutputSink* sink, const CString& logFile, const std::atomic<bool>* cancel = nullptr);

// 0 when cvs could not run; 1 when it ran and its output holds no
// "authorization failed"; else the login and the repeated run's result.
int RunCvsCommand(const CString& cvsPath, const CString& cvsRoot, const CString& folder,
                  const lumvcs::CommandLine& line, CString& output, CvsOutputSink* sink, const CString& logFile,
                  const std::atomic<bool>* cancel = nullptr);

// The start of every cvs command line: "<cvs>" -d <CVSROOT>.
lumvcs::CommandLine CvsLine(const CString& cvsPath, const CString& cvsRoot);

// Whether the output reports a failure ("cvs [").
inline bool HasCvsError(const CString& output)
{
    return output.Find(u"cvs [") >= 0;
}

}  // namespace lumcvs
