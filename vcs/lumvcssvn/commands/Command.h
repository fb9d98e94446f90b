// The svn commands: one small class per subcommand the adaptor runs, all
// derived from Command. A class takes its inputs (target, argument and its
// own options), builds the client's command line from them and the login
// in use, runs it once through RunCommandLine and keeps the output, split
// into lines; some classes read the lines into fields.
//
// A run succeeds when the output does not hold "svn: " (the client's mark
// of an error); a command whose required input is empty starts nothing and
// fails. Every value is one argument of the client. Local paths and URLs
// whose last component holds "@" get a trailing "@", so the client does
// not read the text after it as a revision.
#pragma once

#include "runner/SvnRunner.h"

#include "vcs/common/run/CommandLine.h"

#include "lumstrings/strings/CString.h"

#include <vector>

namespace lumvcssvn {

// Status codes (the first column of a status line) and their texts.
enum StatusCode {
    kStatusUnknown = -1,
    kStatusNormal = 0,
    kStatusAdded = 1,
    kStatusDeleted = 2,
    kStatusModified = 3,
    kStatusReplaced = 4,
    kStatusConflict = 5,
    kStatusPresent = 6,
    kStatusIgnored = 7,
    kStatusNotUnder = 8,
    kStatusMissing = 9,
    kStatusVersioned = 10,
};
int StatusCodeOfLetter(char16_t letter);
// "" for 0, "Addition" … "Versioned", "Unknown" for any other code.
CString StatusCodeText(int code);

// The depth option's text: "" for -1 (no option), "empty", "files",
// "immediates", "infinity" for 0 to 3, "" for any other number.
CString DepthText(int depth);
// The subcommand name of an operation number (0 "add" … 32 and 33
// "update"); empty outside 0 .. 33.
CString GetSubcommandName(int number);
// "Added", "Deleted", "Modified", "Replaced" for A, D, M, R in any case,
// else "Unknown".
CString GetLogActionText(const CString& letter);

// Whether path is the folder or lies inside it once both are normalised
// ("." and ".." taken away, by their text alone); an empty folder holds
// nothing.
bool IsInsideOrSame(const CString& folder, const CString& path);

// A local path or URL as one argument the client does not read a revision
// out of.
CString PegSafe(const CString& pathOrUrl);

class Command {
public:
    explicit Command(const SvnSession& session) : m_session(&session) {}
    virtual ~Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    // Runs with the class's default options; 1 when the command succeeded.
    virtual int Run() = 0;

    void SetTarget(const CString& target) { m_target = target; }
    const CString& GetTarget() const { return m_target; }
    void SetArgument(const CString& argument) { m_argument = argument; }
    const CString& GetArgument() const { return m_argument; }

    // The line the command would start now, as text; empty when a
    // required input is missing.
    CString Text() const;
    // The line last started (or built) by Run.
    const CString& GetCommandLine() const { return m_commandLine; }
    const CString& GetOutput() const { return m_output; }
    int GetLineCount() const { return int(m_lines.size()); }
    // Line i of the output; empty outside them.
    CString GetLine(int index) const;
    const std::vector<CString>& GetLines() const { return m_lines; }
    void SetTrimLines(int trim) { m_trimLines = trim; }

protected:
    // Fills the line after the program; false when a required input is
    // missing.
    virtual bool Build(lumvcs::CommandLine& line) const = 0;
    // Builds, runs and judges; what every Run comes to.
    int Execute();
    // The login's arguments: "--username" user "--password-from-stdin".
    void AddLogin(lumvcs::CommandLine& line) const;
    // A path or URL between double quotes.
    static void AddPath(lumvcs::CommandLine& line, const CString& value);
    // "--message" and the message between double quotes.
    static void AddMessage(lumvcs::CommandLine& line, const CString& message);

    const SvnSession* m_session;
    CString m_target;
    CString m_argument;

private:
    CString m_commandLine;
    CString m_output;
    std::vector<CString> m_lines;
    int m_trimLines = 1;
};

class AddCommand : public Command {
public:
    using Command::Command;
    int Run() override { return Execute(); }

protected:
    bool Build(lumvcs::CommandLine& line) const override;
};

// argument = repository URL, target = folder.
class CheckoutCommand : public Command {
public:
    using Command::Command;
    int Run() override { return Run(3, false, false); }
    int Run(int depth, bool force, bool ignoreExternals);

    int depth = 3;
    bool force = false;
    bool ignoreExternals = false;

protected:
    bool Build(lumvcs::CommandLine& line) const override;
};

// Takes away the locks an interrupted command left in the working copy
// and finishes its queued work.
class CleanupCommand : public Command {
public:
    using Command::Command;
    int Run() override { return Execute(); }

protected:
    bool Build(lumvcs::CommandLine& line) const override;
};

// argument = message.
class CommitCommand : public Command {
public:
    using Command::Command;
    int Run() override { return Run(false); }
    int Run(bool keepLocks);

    bool keepLocks = false;

protected:
    bool Build(lumvcs::CommandLine& line) const override;
};

// target = source, argument = destination, second argument = message.
class CopyCommand : public Command {
public:
    using Command::Command;
    int Run() override { return Run(u"HEAD", false, false); }
    int Run(const CString& revision, bool ignoreExternals, bool withMessage);
    void SetSecondArgument(const CString& message) { m_second = message; }

    CString revision = u"HEAD";
    bool ignoreExternals = false;
    bool withMessage = false;

protected:
    bool Build(lumvcs::CommandLine& line) const override;

private:
    CString m_second;
};

// argument = message (with the message option).
class DeleteCommand : public Command {
public:
    using Command::Command;
    int Run() override { return Run(true, false, false); }
    int Run(bool keepLocal, bool force, bool withMessage);

    bool keepLocal = true;
    bool force = false;
    bool withMessage = false;

protected:
    bool Build(lumvcs::CommandLine& line) const override;
};

// target = URL, argument = destination folder.
class ExportCommand : public Command {
public:
    using Command::Command;
    int Run() override { return Run(u"HEAD", false, true); }
    int Run(const CString& revision, bool ignoreExternals, bool force);

    CString revision = u"HEAD";
    bool ignoreExternals = false;
    bool force = true;

protected:
    bool Build(lumvcs::CommandLine& line) const override;
};

// argument = message, target = folder, second argument = URL.
class ImportCommand : public Command {
public:
    using Command::Command;
    int Run() override { return Run(false); }
    int Run(bool includeIgnored);
    void SetSecondArgument(const CString& url) { m_second = url; }

    bool includeIgnored = false;

protected:
    bool Build(lumvcs::CommandLine& line) const override;

private:
    CString m_second;
};

// The fields of svn info that the adaptor and its dialogs read.
struct InfoFields {
    CString path;
    CString name;
    CString url;
    CString repositoryRoot;
    CString repositoryUuid;
    CString revision;
    CString nodeKind;
    CString schedule;
    CString lastChangedAuthor;
    CString lastChangedRevision;
    CString lastChangedDate;
    CString textLastUpdated;
    CString lockOwner;
    CString lockCreated;
};

class InfoCommand : public Command {
public:
    using Command::Command;
    // Without the login.
    int Run() override { return Run(false); }
    int Run(bool withLogin);
    // The fields of the output's lines; a later line of one label wins.
    static void ReadFields(const std::vector<CString>& lines, InfoFields& fields);

    bool withLogin = false;
    InfoFields fields;

protected:
    bool Build(lumvcs::CommandLine& line) const override;
};

class ListCommand : public Command {
public:
    using Command::Command;
    // With the login in use, without "--verbose".
    int Run() override { return Execute(); }
    // With another login (the authentication dialog's).
    int Run(const CString& userName, const CString& password, bool verbose);

    bool verbose = false;

protected:
    bool Build(lumvcs::CommandLine& line) const override;
};

// argument = lock message.
class LockCommand : public Command {
public:
    using Command::Command;
    int Run() override { return Execute(); }

protected:
    bool Build(lumvcs::CommandLine& line) const override;
};

class LogCommand : public Command {
public:
    using Command::Command;
    int Run() override { return Run(false, false); }
    int Run(bool stopOnCopy, bool useMergeHistory);
    // The entries between the separator lines of a log output.
    static std::vector<CString> SplitEntries(const CString& output);

    bool stopOnCopy = false;
    bool useMergeHistory = false;
    std::vector<CString> entries;

protected:
    bool Build(lumvcs::CommandLine& line) const override;
};

// One entry of a log output, read with the path it is shown for.
class LogEntry {
public:
    explicit LogEntry(const CString& keyPath) : keyPath(keyPath) {}
    // 1 when the entry was read; 0 when it lists no changed paths.
    int Read(const CString& entry);

    CString keyPath;
    CString revision;
    CString author;
    CString date;
    CString action;
    CString message;
    std::vector<CString> changedPaths;
};

// argument = message, target = URL.
class MkdirCommand : public Command {
public:
    using Command::Command;
    int Run() override { return Execute(); }

protected:
    bool Build(lumvcs::CommandLine& line) const override;
};

// target = source, argument = destination, second argument = message.
class MoveCommand : public Command {
public:
    using Command::Command;
    int Run() override { return Run(false); }
    int Run(bool withMessage);
    void SetSecondArgument(const CString& message) { m_second = message; }

    bool withMessage = false;

protected:
    bool Build(lumvcs::CommandLine& line) const override;

private:
    CString m_second;
};

class RevertCommand : public Command {
public:
    using Command::Command;
    int Run() override { return Execute(); }

protected:
    bool Build(lumvcs::CommandLine& line) const override;
};

class StatusCommand : public Command {
public:
    using Command::Command;
    int Run() override { return Run(true, false); }
    int Run(bool verbose, bool nonRecursive);
    // Reads one status line: letter, code, text and working revision.
    void ReadLine(const CString& text);

    bool verbose = true;
    bool nonRecursive = false;
    char16_t letter = 0;
    int code = kStatusUnknown;
    CString codeText = StatusCodeText(kStatusUnknown);
    CString workingRevision;

protected:
    bool Build(lumvcs::CommandLine& line) const override;
};

class UnlockCommand : public Command {
public:
    using Command::Command;
    int Run() override { return Execute(); }

protected:
    bool Build(lumvcs::CommandLine& line) const override;
};

class UpdateCommand : public Command {
public:
    using Command::Command;
    int Run() override { return Run(CString(), false); }
    int Run(const CString& revision, bool force);

    CString revision;
    bool force = false;

protected:
    bool Build(lumvcs::CommandLine& line) const override;
};

}  // namespace lumvcssvn
