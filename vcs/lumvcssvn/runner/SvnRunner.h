// Running svn: the login a command runs with, and the one run of the client
// every command goes through.
//
// The client's output and error go into the per-user report file
// "SVNTempFiles/Report.txt", made anew by every run, so only the last run's
// output stays there. The output is read once the client has ended and is
// decoded as UTF-8 as a whole. Its exit code is not looked at: the callers
// judge a run by its text. A password never travels as an argument: it is
// written to the client's standard input ("--password-from-stdin").
#pragma once

#include "vcs/common/run/CommandLine.h"

#include "lumstrings/strings/CString.h"

#include <optional>
#include <string>

namespace lumvcssvn {

// What a command needs of the adaptor: the client and the login in use.
// The progress worker reads it while the modal dialog keeps it unchanged.
struct SvnSession {
    CString svnPath;
    CString userName;
    CString password;
};

// The report file's path; empty when the per-user folder cannot be made.
CString GetReportFilePath();

// Starts the line with its output and error in the report file (the
// default one for an empty path), waits for it and reads the file back.
// The window flag has no meaning for a child without a window of its own.
// 1 when the client started and its output was read, else 0.
int RunCommandLine(const lumvcs::CommandLine& line, const CString& reportPath, int showWindow, CString& output,
                   const std::optional<std::string>& input = std::nullopt);

}  // namespace lumvcssvn
