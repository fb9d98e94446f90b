// What the checkout dialog reads from the repository and what it hands
// back: the listing of a module (its folders and files in the CVS entries
// form), the module path a click in the tree or the file list builds, and
// the two remembered settings.
//
// A listing comes from the server, so its names are not trusted: each
// folder or file name must stay one path component below the working
// folder once it is in a module path ("", ".", "..", a "/" or a
// control character give no node), and a name starting with "-" would
// reach cvs as an option, so it gives none either.
#pragma once

#include "vcs/common/run/CommandLine.h"

#include "lumstrings/collections/CArray.h"
#include "lumstrings/strings/CString.h"

#include <vector>

namespace lumcvs {

struct CheckoutFileRow {
    CString name;
    CString revision;
    CString date;
};

namespace CheckoutModel {

// The module listing's command ("-d <root> rls -e <module> ") and the
// module definitions' ("-d <root> co -c"), as the dialog runs them.
lumvcs::CommandLine ListLine(const CString& cvs, const CString& root, const CString& module);
lumvcs::CommandLine DefinitionsLine(const CString& cvs, const CString& root);

// A listing is good when it names the module it lists, or holds none of
// the failure words ("[ls aborted]" or "[rls aborted]", "Error", "failed";
// "[checkout aborted]" for the module definitions).
bool IsGoodListing(const CString& output, bool definitions);

// The entry lines of a good listing of module; with definitions (the
// fallback of the root listing) each line is cut at its last "/" and made
// a folder entry.
CStringArray ReadListing(const CString& output, const CString& module, bool definitions);

// Whether a name from a listing may become one component of a module path.
bool IsSafeName(const CString& name);

// The folder names of the entries ("D/name////"), in their order; the
// file rows ("/name/revision/date//"), in the order the list shows them
// (the last entry first).
CStringArray FolderNames(const CStringArray& entries);
std::vector<CheckoutFileRow> FileRows(const CStringArray& entries);

// Runs the listing of module in folder: 1 with its entries; 0 when the
// tool could not run, or with the tool's words in refused when the
// listing failed (the root listing falls back to the module definitions
// first, and says so in definitions).
int ListModule(const CString& cvs, const CString& root, const CString& module, const CString& folder,
               CStringArray& entries, CString& refused, bool* definitions = nullptr);

// The last working directory confirmed and the "Use full path" box,
// under the IDE key's "CVS\Settings" ("CheckoutPath", "UseFullPath": a
// missing or empty value counts as "TRUE").
void LoadSettings(CString& path, bool& useFullPath);
void SaveSettings(const CString& path, bool useFullPath);

}  // namespace CheckoutModel

}  // namespace lumcvs
