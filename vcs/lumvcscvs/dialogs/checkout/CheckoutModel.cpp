// The checkout dialog's listings and settings (CheckoutModel.h).
#include "dialogs/checkout/CheckoutModel.h"

#include "runner/CvsRunner.h"

#include "vcs/common/registry/CAdaptorRegKey.h"

namespace lumcvs::CheckoutModel {

namespace {

constexpr const char16_t* kSettingsKey = u"Software\\AppDataLow\\Software\\lumetra\\lumetrastudio\\CVS\\Settings";

bool StartsWithNoCase(const CString& text, const char16_t* start)
{
    const CString head(start);
    return text.GetLength() >= head.GetLength() && text.Left(head.GetLength()).CompareNoCase(head) == 0;
}

// A root listing the server refused ("ls" and "rls" abort alike).
bool Refused(const CString& output, bool definitions)
{
    // The definitions are read by a "co" run, so its refusal is worded as a checkout.
    if (definitions)
        return output.Find(u"[checkout aborted]") >= 0;
    return output.Find(u"[ls aborted]") >= 0 || output.Find(u"[rls aborted]") >= 0;
}

}  // namespace

lumvcs::CommandLine ListLine(const CString& cvs, const CString& root, const CString& module)
{
    lumvcs::CommandLine line(cvs);
    line.Add(u"-d").AddValue(root).Add(u"rls").Add(u"-e").AddValue(module).AddText(u" ");
    return line;
}

lumvcs::CommandLine DefinitionsLine(const CString& cvs, const CString& root)
{
    lumvcs::CommandLine line(cvs);
    line.Add(u"-d").AddValue(root).Add(u"co").Add(u"-c");
    return line;
}

bool IsGoodListing(const CString& output, bool definitions)
{
    // A heading settles the matter before the failure words are looked for, so a listing that
    // holds a file named "ErrorLog.c" or "failed.txt" is still taken as good. Without a heading,
    // empty output passes too, as it holds none of the words.
    if (output.Find(u"Listing module") >= 0)
        return true;
    // The client says "cannot find module" of a module it does not know.
    return !Refused(output, definitions) && output.Find(u"Error") < 0 && output.Find(u"failed") < 0 &&
           output.Find(u"cannot find module") < 0;
}

CStringArray ReadListing(const CString& output, const CString& module, bool definitions)
{
    CString text = output;
    text.Replace((u"Listing module: " + module).GetString(), u"");
    // Once the heading is cut off, its newline can be left at the front. It has to go, since the
    // loop below stops on a newline at position 0 and would return no entries.
    if (text.GetLength() > 1 && text[0] == u'\n')
        text = text.Mid(1);
    CStringArray entries;
    for (int end = text.Find(u'\n'); end > 0; end = text.Find(u'\n')) {
        CString line = text.Left(end);
        text = text.Mid(end + 1);
        if (line.Right(1) == u"\r")
            line = line.Left(line.GetLength() - 1);
        // The client's own lines ("cvs rls: Listing module: `a/b'" names
        // the module it lists) are no entries.
        if (line.IsEmpty() || line.Find(u"Listing module") >= 0 || (!definitions && line.Left(4) == u"cvs "))
            continue;
        // The fallback lines take the folder form that FolderNames reads: "proj/tools" has its
        // last "/" at 4, is cut to "proj" and is stored as "D/proj". A line without "/" is kept
        // whole.
        if (definitions && module.IsEmpty()) {
            const int slash = line.ReverseFind(u'/');
            if (slash > 0)
                line = line.Left(slash);
            line.Trim();
            line = u"D/" + line;
        }
        entries.Add(line);
    }
    return entries;
}

bool IsSafeName(const CString& name)
{
    // The empty test comes first because name[0] is read in the same condition.
    if (name.IsEmpty() || name == u"." || name == u".." || name[0] == u'-')
        return false;
    for (int i = 0; i < name.GetLength(); ++i)
        if (name[i] == u'/' || name[i] < 0x20 || name[i] == 0x7F)
            return false;
    return true;
}

CStringArray FolderNames(const CStringArray& entries)
{
    CStringArray names;
    for (int i = 0; i < entries.GetSize(); ++i) {
        const CString& entry = entries[i];
        if (!StartsWithNoCase(entry, u"D"))
            continue;
        // "D/src////" becomes "src////" without its two leading characters, and the "/" at 3 cuts
        // it to "src". With the "/" at 0 nothing is cut, and IsSafeName then refuses the name for
        // that slash.
        CString name = entry.Mid(2);
        const int slash = name.Find(u'/');
        if (slash > 0)
            name = name.Left(slash);
        if (IsSafeName(name))
            names.Add(name);
    }
    return names;
}

std::vector<CheckoutFileRow> FileRows(const CStringArray& entries)
{
    std::vector<CheckoutFileRow> rows;
    for (int i = 0; i < entries.GetSize(); ++i) {
        const CString& entry = entries[i];
        if (StartsWithNoCase(entry, u"D") || StartsWithNoCase(entry, u"Listing module:"))
            continue;
        const CString rest = entry.Mid(1);
        const int slash = rest.Find(u'/');
        // For "/main.c/1.4/date//" rest is "main.c/1.4/date//", and the slash at 6 ends the name.
        // An entry with no further slash, or with an empty name, gives no row.
        if (slash <= 0)
            continue;
        CheckoutFileRow row;
        row.name = rest.Left(slash);
        if (!IsSafeName(row.name))
            continue;
        const CString fields = rest.Mid(slash + 1);
        const int second = fields.Find(u'/');
        // The later fields may be missing: "/main.c/1.4" gives the revision "1.4" and leaves the
        // date empty.
        row.revision = second < 0 ? fields : fields.Left(second);
        if (second >= 0) {
            const CString after = fields.Mid(second + 1);
            const int third = after.Find(u'/');
            row.date = third < 0 ? after : after.Left(third);
        }
        // Each row goes in at the top of the list.
        rows.insert(rows.begin(), row);
    }
    return rows;
}

int ListModule(const CString& cvs, const CString& root, const CString& module, const CString& folder,
               CStringArray& entries, CString& refused, bool* definitions)
{
    // Clearing the results first means that a return of 0 leaves no old entries behind. The two
    // kinds of failure differ in refused: it stays empty when the tool could not run and holds
    // text when a listing was refused, because empty output never fails IsGoodListing.
    entries.RemoveAll();
    refused.Empty();
    if (definitions)
        *definitions = false;
    CString output;
    if (!RunCvsCommand(cvs, root, folder, ListLine(cvs, root, module), output, nullptr, CString()))
        return 0;
    bool fromDefinitions = false;
    if (!IsGoodListing(output, false)) {
        // The definitions describe what lies at the root, so they cannot stand in for a named
        // module.
        if (!module.IsEmpty()) {
            refused = output;
            return 0;
        }
        output.Empty();
        if (!RunCvsCommand(cvs, root, folder, DefinitionsLine(cvs, root), output, nullptr, CString()))
            return 0;
        if (!IsGoodListing(output, true)) {
            refused = output;
            return 0;
        }
        fromDefinitions = true;
    }
    if (definitions)
        *definitions = fromDefinitions;
    entries = ReadListing(output, module, fromDefinitions);
    return 1;
}

void LoadSettings(CString& path, bool& useFullPath)
{
    // These defaults are set before the key is opened, so a first run gets an empty path and a
    // checked box.
    path.Empty();
    useFullPath = true;
    CAdaptorRegKey key;
    if (!key.Open(plat::HKEY_CURRENT_USER, kSettingsKey, 0))
        return;
    key.ReadString(u"CheckoutPath", path);
    CString full;
    key.ReadString(u"UseFullPath", full);
    // Text other than "TRUE", such as the "FALSE" that SaveSettings writes, unchecks the box.
    useFullPath = full.IsEmpty() || full == u"TRUE";
}

void SaveSettings(const CString& path, bool useFullPath)
{
    CAdaptorRegKey key;
    if (!key.Open(plat::HKEY_CURRENT_USER, kSettingsKey, 1))
        return;
    key.WriteString(u"CheckoutPath", path);
    key.WriteString(u"UseFullPath", useFullPath ? u"TRUE" : u"FALSE");
}

}  // namespace lumcvs::CheckoutModel
