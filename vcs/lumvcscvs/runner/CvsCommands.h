// The cvs command lines of the adaptor, one builder a format. Each
// starts "<cvs>" -d <CVSROOT>; a value the format quotes stays quoted in
// the text, any other value is quoted there when it holds a blank or a
// double quote, and every value is one argument of the child. Lists of
// names are one argument a name, "name " each in the text. A trailing
// blank of a format is kept in the text.
#pragma once

#include "vcs/common/run/CommandLine.h"

#include "lumstrings/collections/CArray.h"
#include "lumstrings/strings/CString.h"

namespace lumcvs {

using lumvcs::CommandLine;

CommandLine StatusLine(const CString& cvs, const CString& root, const CString& name);
CommandLine AddFilesLine(const CString& cvs, const CString& root, const CStringArray& names);
CommandLine AddNameLine(const CString& cvs, const CString& root, const CString& name);
CommandLine CheckoutLine(const CString& cvs, const CString& root, const CString& module, const CString& target);
// Entries that hold the folder are given relative to it.
CommandLine CommitLine(const CString& cvs, const CString& root, const CString& message, const CStringArray& entries,
                       const CString& folder);
CommandLine EditLine(const CString& cvs, const CString& root, const CString& name);
CommandLine UneditLine(const CString& cvs, const CString& root, const CString& name);
CommandLine UpdateLine(const CString& cvs, const CString& root, const CString& name);
CommandLine UpdateRevisionLine(const CString& cvs, const CString& root, const CString& revision,
                               const CString& name);
CommandLine ImportLine(const CString& cvs, const CString& root, const CString& module);
CommandLine ImportCheckoutLine(const CString& cvs, const CString& root, const CString& name, const CString& module);
CommandLine RemoveLine(const CString& cvs, const CString& root, const CStringArray& names);
CommandLine RemoveNameLine(const CString& cvs, const CString& root, const CString& name);
CommandLine RemovedCommitLine(const CString& cvs, const CString& root, const CStringArray& names);
CommandLine RenamedCommitLine(const CString& cvs, const CString& root, const CString& oldName,
                              const CString& newName);
CommandLine EditorsLine(const CString& cvs, const CString& root, const CString& name);
CommandLine LogLine(const CString& cvs, const CString& root, const CString& name);
CommandLine AnnotateLine(const CString& cvs, const CString& root, const CString& name);
CommandLine FetchRevisionLine(const CString& cvs, const CString& root, const CString& revision,
                              const CString& name);
CommandLine DiffLine(const CString& cvs, const CString& root, const CString& revision, const CString& name);
CommandLine LoginLine(const CString& cvs, const CString& root);
// The repository's top-level modules: "<cvs>" -Q -d <CVSROOT> rls (the
// tool's ls lists nothing outside a working folder).
CommandLine ListModulesLine(const CString& cvs, const CString& root);

}  // namespace lumcvs
