// The cvs command lines (CvsCommands.h).
#include "runner/CvsCommands.h"

namespace lumcvs {

namespace {

// Builds the argument lines for the cvs tool; nothing here runs them. Start lays down the program,
// its global options and the root, then a builder adds the verb, the verb's options and last the
// names. That order matters, as cvs reads an option by its place: -d before the verb is the
// repository root, after checkout it is the target folder and after update it asks for new
// folders. The lines share no state and are returned by value.
CommandLine Start(const CString& cvs, const CString& root, bool quiet = false)
{
    CommandLine line(cvs);
    if (quiet)
        line.Add(u"-Q");
    line.Add(u"-d").AddValue(root);
    return line;
}

// Appends to the caller's line and returns that same line. An empty list adds no name, and cvs
// then takes commit or remove to mean the whole working folder, so callers should check the list
// first.
CommandLine& Names(CommandLine& line, const CStringArray& names)
{
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        line.AddValue(names[i]);
    return line.AddText(u" ");
}

CommandLine QuotedName(const CString& cvs, const CString& root, const char16_t* verb, const CString& name)
{
    CommandLine line = Start(cvs, root);
    line.Add(verb).AddQuoted(name).AddText(u" ");
    return line;
}

}  // namespace

CommandLine StatusLine(const CString& cvs, const CString& root, const CString& name)
{
    // The quiet flag keeps cvs's progress messages out of the report that is to be parsed.
    CommandLine line = Start(cvs, root, true);
    line.Add(u"status").AddQuoted(name).AddText(u" ");
    return line;
}

CommandLine AddFilesLine(const CString& cvs, const CString& root, const CStringArray& names)
{
    CommandLine line = Start(cvs, root);
    line.Add(u"add");
    return Names(line, names);
}

CommandLine AddNameLine(const CString& cvs, const CString& root, const CString& name)
{
    CommandLine line = Start(cvs, root);
    line.Add(u"add").AddValue(name);
    return line;
}

CommandLine CheckoutLine(const CString& cvs, const CString& root, const CString& module, const CString& target)
{
    CommandLine line = Start(cvs, root);
    line.Add(u"checkout");
    // Without -d cvs names the new folder after the module.
    if (!target.IsEmpty())
        line.Add(u"-d").AddQuoted(target);
    line.AddValue(module);
    return line;
}

CommandLine CommitLine(const CString& cvs, const CString& root, const CString& message, const CStringArray& entries,
                       const CString& folder)
{
    CommandLine line = Start(cvs, root);
    line.Add(u"commit").Add(u"-m").AddQuoted(message);
    CStringArray relative;
    for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
        const CString& entry = entries[i];
        // The slash test keeps sibling folders apart. With folder "src", "src/a.cpp" becomes
        // "a.cpp", while "src2/a.cpp" stays whole because its character 3 is '2'. The length test
        // comes first so that the index is in range. The folder must come without a trailing
        // slash, or nothing matches.
        const bool below = !folder.IsEmpty() && entry.GetLength() > folder.GetLength() + 1 &&
                           entry.Left(folder.GetLength()) == folder && entry[folder.GetLength()] == u'/';
        relative.Add(below ? entry.Mid(folder.GetLength() + 1) : entry);
    }
    return Names(line, relative);
}

CommandLine EditLine(const CString& cvs, const CString& root, const CString& name)
{
    CommandLine line = Start(cvs, root);
    line.Add(u"edit").Add(u"-z").AddQuoted(name).AddText(u" ");
    return line;
}

CommandLine UneditLine(const CString& cvs, const CString& root, const CString& name)
{
    return QuotedName(cvs, root, u"unedit", name);
}

CommandLine UpdateLine(const CString& cvs, const CString& root, const CString& name)
{
    CommandLine line = Start(cvs, root);
    // -P drops folders that are left empty, and -d brings in folders new in the repository.
    line.Add(u"update").Add(u"-P").Add(u"-d").AddQuoted(name).AddText(u" ");
    return line;
}

CommandLine UpdateRevisionLine(const CString& cvs, const CString& root, const CString& revision,
                               const CString& name)
{
    CommandLine line = Start(cvs, root);
    // With -r the revision becomes sticky in the working copy; FetchRevisionLine reads one without
    // that.
    line.Add(u"-q").Add(u"update").Add(u"-r").AddValue(revision).AddQuoted(name).AddText(u" ");
    return line;
}

CommandLine ImportLine(const CString& cvs, const CString& root, const CString& module)
{
    CommandLine line = Start(cvs, root);
    // For module "game" the arguments end in: game game start. The name serves as repository
    // folder and as vendor tag, so it must also be valid as a cvs tag.
    line.Add(u"import").Add(u"-m").AddQuoted(u"Create project by lumetra studio - " + module);
    // The tool wants a release tag after the vendor tag.
    line.AddValue(module).AddValue(module).Add(u"start");
    return line;
}

CommandLine ImportCheckoutLine(const CString& cvs, const CString& root, const CString& name, const CString& module)
{
    CommandLine line = Start(cvs, root);
    // An import does not turn the source folder into a working copy, so this checkout does. The
    // parameters are name, then module, the reverse of CheckoutLine's module and target; a swap
    // would still compile.
    line.Add(u"checkout").Add(u"-d").AddValue(name).AddValue(module).AddText(u" ");
    return line;
}

CommandLine RemoveLine(const CString& cvs, const CString& root, const CStringArray& names)
{
    CommandLine line = Start(cvs, root);
    // Without -f cvs only schedules files that are already gone from the disk. The repository
    // changes with RemovedCommitLine.
    line.Add(u"remove");
    return Names(line, names);
}

CommandLine RemoveNameLine(const CString& cvs, const CString& root, const CString& name)
{
    CommandLine line = Start(cvs, root);
    line.Add(u"remove").AddValue(name);
    return line;
}

CommandLine RemovedCommitLine(const CString& cvs, const CString& root, const CStringArray& names)
{
    CommandLine line = Start(cvs, root);
    line.Add(u"commit").Add(u"-m").AddQuoted(u"Removed by lumetra studio");
    return Names(line, names);
}

CommandLine RenamedCommitLine(const CString& cvs, const CString& root, const CString& oldName,
                              const CString& newName)
{
    CommandLine line = Start(cvs, root);
    // cvs has no rename: the old name is removed and the new one added beforehand, and naming both
    // here puts them in one commit.
    line.Add(u"commit").Add(u"-m").AddQuoted(u"Renamed by lumetra studio").AddValue(oldName).AddValue(newName);
    return line;
}

CommandLine EditorsLine(const CString& cvs, const CString& root, const CString& name)
{
    CommandLine line = Start(cvs, root);
    // The tool's editors takes no -v: it refuses the run with its usage.
    line.Add(u"-q").Add(u"editors").AddValue(name);
    return line;
}

CommandLine LogLine(const CString& cvs, const CString& root, const CString& name)
{
    CommandLine line = Start(cvs, root);
    line.Add(u"-q").Add(u"log").AddValue(name);
    return line;
}

CommandLine AnnotateLine(const CString& cvs, const CString& root, const CString& name)
{
    CommandLine line = Start(cvs, root);
    line.Add(u"annotate").AddValue(name);
    return line;
}

CommandLine FetchRevisionLine(const CString& cvs, const CString& root, const CString& revision,
                              const CString& name)
{
    CommandLine line = Start(cvs, root);
    // -p writes the revision to the output and leaves the working file alone.
    line.Add(u"-q").Add(u"update").Add(u"-p").Add(u"-r").AddValue(revision).AddQuoted(name).AddText(u" ");
    return line;
}

CommandLine DiffLine(const CString& cvs, const CString& root, const CString& revision, const CString& name)
{
    CommandLine line = Start(cvs, root);
    // A single -r compares that revision with the working file.
    line.Add(u"-q").Add(u"diff").Add(u"-r").AddValue(revision).AddQuoted(name).AddText(u" ");
    return line;
}

CommandLine LoginLine(const CString& cvs, const CString& root)
{
    CommandLine line = Start(cvs, root);
    // The password is not in the line; cvs prompts for it, so the caller must answer.
    line.Add(u"login");
    return line;
}

}  // namespace lumcvs

namespace lumcvs {

CommandLine ListModulesLine(const CString& cvs, const CString& root)
{
    CommandLine line = Start(cvs, root, true);
    // With no path rls lists the top level only.
    line.Add(u"rls");
    return line;
}

}  // namespace lumcvs
