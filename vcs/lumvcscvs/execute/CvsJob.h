// CvsJob: one job of the execution dialog, a sequence of cvs command lines
// chosen by its kind (an index into the verb table), run one step at a
// time with its output shown through a sink. The dialog runs it on its
// worker; the tests run it directly.
//
// A step shows its header "\n<folder>:\n<command>\n\n" in grey, runs the
// line (with the login retry), and ends with "Completed... Success!" in
// grey, or "Completed... Fail!" in red when the run failed or its output
// holds "cvs [" or "failed:". m_nResult is the last step's result.
#pragma once

#include "runner/CvsCommands.h"
#include "runner/CvsRunner.h"

#include "lumstrings/collections/CArray.h"
#include "lumstrings/strings/CString.h"

#include <atomic>
#include <vector>

namespace lumcvs {

enum CvsJobKind : int {
    kJobAdd = 1,
    kJobCheckout = 8,
    kJobCommit = 10,
    kJobEdit = 12,
    kJobImport = 19,
    kJobRemove = 27,
    kJobRename = 28,
    kJobUnedit = 34,
    kJobUpdate = 35,
    kJobUpdateRevision = 37,
    kJobNone = 41,
};

inline constexpr int kVerbCount = 42;
// The verb of a kind; empty outside the table.
CString JobVerb(int kind);
// "CVS <VERB> - lumetra studio" (kind 37 says UPDATE).
CString JobTitle(int kind);

// The rows one output text shows as: split at line feeds (a final one
// ends the last line, two in a row make an empty line), each line trimmed
// at both ends and cut into rows of 100 characters.
inline constexpr int kRowLength = 100;
std::vector<CString> OutputRows(const CString& text);

class CvsJob {
public:
    CString m_strCvsPath;
    CString m_strCvsRoot;
    CString m_strFolder;
    CString m_strModule;
    CString m_strMessage;
    CString m_strRevision;
    CString m_strTargetFolder;
    int m_nResult = 0;
    BOOL m_bConflicts = FALSE;
    CStringArray m_arrFiles;
    int m_nKind = kJobNone;
    // When set, a run in progress ends and no further step starts.
    const std::atomic<bool>* m_pCancel = nullptr;

    // Runs the job of m_nKind; kinds without a job run nothing.
    void Run(CvsOutputSink& out);
    int RunStep(const CommandLine& line, const CString& folder, CString& output, CvsOutputSink& out);

private:
    bool Cancelled() const { return m_pCancel && m_pCancel->load(); }
    // The first file split into folder and name; with the folder rule and
    // several files, the first file's folder in its parent.
    bool SplitFirst(bool folderRule, CString& folder, CString& name) const;
    int Add(CvsOutputSink& out);
    int AddFilesOf(const CString& folder, CvsOutputSink& out);
    int AddFolder(const CString& path, CvsOutputSink& out);
    int Commit(CvsOutputSink& out);
    int OneName(CvsOutputSink& out, bool folderRule, CommandLine (*make)(const CString&, const CString&, const CString&));
    int Update(CvsOutputSink& out);
    int UpdateRevision(CvsOutputSink& out);
    int Import(CvsOutputSink& out);
    int Remove(CvsOutputSink& out);
    int Rename(CvsOutputSink& out);
};

}  // namespace lumcvs
