// The command-line parser and the checks. The table below is the whole
// option set; everything else on a command line gives the usage.
#include "lumemit/driver/EmitOptions.h"

#include "lumbase/io/Cy_Folder.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumemit/log/EmitLog.h"
#include "lumemit/services/EmitPaths.h"
#include "platform/file/File.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace lumemit {

namespace {

EmitOptions& Record()
{
    static EmitOptions options;
    return options;
}

struct FlagOption {
    const char* name;
    bool EmitOptions::*flag;
};

constexpr FlagOption kFlagOptions[] = {
    {"-AO", &EmitOptions::applicationOnly}, {"-deploy", &EmitOptions::deploy}, {"-M", &EmitOptions::mergedFramework},
    {"-BO", &EmitOptions::noScripts},       {"-UF", &EmitOptions::silent},     {"-AT", &EmitOptions::withThemes},
    {"-BX", &EmitOptions::noStartFiles},
};

// What a value names: a path, or a list of paths, is taken from the
// current folder when it is relative.
enum class ValueKind { Text, Path, PathList };

struct ValueOption {
    const char* name;
    Cy_XString EmitOptions::*value;  // null for -Q, stored as a number
    bool setsTargets;
    ValueKind kind;
};

constexpr ValueOption kValueOptions[] = {
    {"-A", &EmitOptions::applicationPath, false, ValueKind::Path},
    {"-O", &EmitOptions::outputFolder, false, ValueKind::Path},
    {"-P", &EmitOptions::projectName, false, ValueKind::Text},
    {"-R", &EmitOptions::rootFolder, false, ValueKind::Path},
    {"-B", &EmitOptions::libraryFolder, false, ValueKind::Path},
    {"-S", &EmitOptions::servicePrefix, false, ValueKind::Text},
    {"-F", &EmitOptions::fileList, false, ValueKind::PathList},
    {"-DF", &EmitOptions::fileList, true, ValueKind::PathList},
    {"-T", &EmitOptions::themeList, false, ValueKind::Text},
    {"-DT", &EmitOptions::themeList, true, ValueKind::Text},
    {"-DA", &EmitOptions::applicationList, true, ValueKind::PathList},
    {"-OS", &EmitOptions::targetList, false, ValueKind::Text},
    {"-archive", &EmitOptions::archivePath, false, ValueKind::Path},
    {"-L", &EmitOptions::logPath, false, ValueKind::Path},
    {"-Q", nullptr, false, ValueKind::Text},
};

// A relative path taken from the current folder, as the shell that
// started the program meant it; the generator joins paths it derives
// (the type definition beside the application, the output's sub-folders)
// onto these and would otherwise root them at "/". A trailing separator
// stays: it marks a folder to some checks.
Cy_XString FromCurrentFolder(const Cy_XString& path)
{
    return Cy_XString(plat::FromCurrentFolder(path.GetString()).c_str());
}

Cy_XString ListFromCurrentFolder(const Cy_XString& list)
{
    std::string joined;
    for (const Cy_XString& entry : SplitOptionList(list)) {
        if (!joined.empty())
            joined += ',';
        joined += FromCurrentFolder(entry).GetString();
    }
    return Cy_XString(joined.c_str());
}

bool SameName(const char* argument, const char* name) { return Cy_XString(argument).CompareNoCase(name) == 0; }

// The leading digits of a window number; 0 when it does not start with one.
uint64_t WindowNumber(const Cy_XString& text)
{
    uint64_t number = 0;
    for (const char* at = text.GetString(); std::isdigit(static_cast<unsigned char>(*at)); ++at) {
        if (number > (UINT64_MAX - 9) / 10)
            return 0;
        number = number * 10 + uint64_t(*at - '0');
    }
    return number;
}

Cy_XString StripQuotes(const char* argument)
{
    Cy_XString value(argument);
    if (value.GetLength() > 0 && value.GetAt(0) == '"')
        value = value.Mid(1);
    if (value.GetLength() > 0 && value.GetAt(value.GetLength() - 1) == '"')
        value = value.Left(value.GetLength() - 1);
    return value;
}

// Records why the arguments are a usage error ("what : argument"); the
// usage follows.
int UsageFault(const char* what, const char* argument = "")
{
    Cy_XString fault(what);
    if (*argument) {
        fault += " : ";
        fault += argument;
    }
    Record().usageFault = fault;
    return kParseUsage;
}

int ParseArgumentList(int argc, const char* const* argv)
{
    EmitOptions& options = Record();
    options.programPath = argc > 0 && argv[0] ? argv[0] : "";
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i] ? argv[i] : "";
        // -H is the generator's own; --help every program's here.
        if (SameName(argument, "-H") || SameName(argument, "--help"))
            return kParseUsage;
        if (argument[0] != '-')
            return UsageFault("Not an option", argument);
        bool isFlag = false;
        for (const FlagOption& option : kFlagOptions) {
            if (SameName(argument, option.name)) {
                options.*option.flag = true;
                isFlag = true;
            }
        }
        if (isFlag)
            continue;
        if (i + 1 >= argc)
            return UsageFault("No value for option", argument);
        Cy_XString value = StripQuotes(argv[++i] ? argv[i] : "");
        if (value.IsEmpty())
            continue;
        value.Trim();
        const ValueOption* known = nullptr;
        for (const ValueOption& option : kValueOptions)
            if (SameName(argument, option.name))
                known = &option;
        if (!known)
            return UsageFault("Unknown option", argument);
        if (known->setsTargets)
            options.targets = true;
        if (known->value)
            options.*known->value = value;
        else
            options.window = WindowNumber(value);
    }
    if (options.applicationPath.IsEmpty())
        return argc <= 1 ? kParseUsage : UsageFault("No application definition (-A)");
    return kParseRun;
}

bool MakeFolder(const Cy_XString& folder) { return Cy_Dir::IsDir(folder) || Cy_Dir::MakeDir(folder) != 0; }

// Whether a file can be made in the folder: an unnamed file where the file
// system makes one, else a named one removed at once. Asked of the folder
// itself, since permission bits do not bind every user nor every file
// system.
bool CanWriteIn(const Cy_XString& folder)
{
    const int unnamed = ::open(folder.GetString(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (unnamed >= 0) {
        ::close(unnamed);
        return true;
    }
    if (errno != EOPNOTSUPP && errno != EISDIR)
        return false;
    std::string probe = std::string(folder.GetString()) + "/.lumemit-XXXXXX";
    const int named = ::mkostemp(probe.data(), O_CLOEXEC);
    if (named < 0)
        return false;
    ::close(named);
    ::unlink(probe.c_str());
    return true;
}

// Every path option's value from the current folder (a later option of
// the same member was the one kept).
void TakePathsFromCurrentFolder(EmitOptions& options)
{
    for (const ValueOption& option : kValueOptions) {
        if (!option.value || option.kind == ValueKind::Text)
            continue;
        Cy_XString& value = options.*option.value;
        if (!value.IsEmpty())
            value = option.kind == ValueKind::Path ? FromCurrentFolder(value) : ListFromCurrentFolder(value);
    }
}

}  // namespace

const EmitOptions& Options() { return Record(); }
EmitOptions& MutableOptions() { return Record(); }
void ResetOptions() { Record() = EmitOptions(); }

int ReadArguments(int argc, const char* const* argv) { return ParseArgumentList(argc, argv); }

int ParseCommandLine(int argc, const char* const* argv)
{
    const int parsed = ParseArgumentList(argc, argv);
    EmitOptions& options = Record();
    TakePathsFromCurrentFolder(options);
    SetLogTarget(options.window, options.logPath);
    SetLogFilters(options.silent, options.ReportsFiles());
    return parsed == kParseRun ? CheckOptions() : parsed;
}

int CheckOptions()
{
    EmitOptions& options = Record();
    if (options.outputFolder.IsEmpty())
        return UsageFault("No output folder (-O)");
    if (!Cy_Dir::IsExist(options.applicationPath) || Cy_Dir::IsDir(options.applicationPath)) {
        LogRefusal(kLogCritical, "Not exist JADL : %s\n", options.applicationPath.GetString());
        return kParseStop;
    }
    if (options.projectName.IsEmpty())
        options.projectName = FileTitleOf(options.applicationPath);
    if (options.rootFolder.IsEmpty())
        options.rootFolder = FolderOf(options.applicationPath);
    if (!EndsWithSeparator(options.rootFolder))
        options.rootFolder += "/";
    if (!IsBelowFolder(options.rootFolder, options.applicationPath)) {
        LogRefusal(kLogError, "Root's Path and JADL's Path are Different : %s\n", options.rootFolder.GetString());
        return kParseStop;
    }
    if (!options.targets) {
        const int chosen = int(options.applicationOnly) + int(!options.servicePrefix.IsEmpty()) +
                           int(!options.fileList.IsEmpty()) + int(!options.themeList.IsEmpty());
        if (chosen >= 2)
            return UsageFault("More than one of -AO, -S, -F and -T");
    }
    if (!MakeFolder(options.outputFolder)) {
        LogRefusal(kLogError, "Faile Created Output's Path : %s\n", options.outputFolder.GetString());
        return kParseStop;
    }
    if (!CanWriteIn(options.outputFolder)) {
        LogRefusal(kLogError, "Not writable Output's Path : %s\n", options.outputFolder.GetString());
        return kParseStop;
    }
    if (options.outputFolder.GetLength() > 1 && EndsWithSeparator(options.outputFolder))
        options.outputFolder = options.outputFolder.Left(options.outputFolder.GetLength() - 1);
    if (!options.logPath.IsEmpty()) {
        const Cy_XString folder = FolderOf(options.logPath);
        if (!folder.IsEmpty() && !MakeFolder(folder)) {
            LogRefusal(kLogError, "Faile Created Log File Path : %s\n", folder.GetString());
            return kParseStop;
        }
    }
    return kParseRun;
}

int ChooseMode()
{
    const EmitOptions& options = Record();
    if (options.targets)
        return kModeTargets;
    if (!options.fileList.IsEmpty())
        return kModeFiles;
    if (!options.themeList.IsEmpty())
        return kModeThemes;
    if (!options.servicePrefix.IsEmpty())
        return kModeService;
    if (!options.applicationPath.IsEmpty())
        return options.applicationOnly ? kModeApplicationOnly : kModeProject;
    return -1;
}

std::vector<Cy_XString> SplitOptionList(const Cy_XString& list)
{
    auto split = [&](const char* separator) {
        Cy_XStrArray parts;
        (void)parts.Parse(list.GetString(), list.GetLength(), separator, 0, 1, 1, 1, 1, 0);
        std::vector<Cy_XString> entries;
        for (int i = 0; i < parts.GetSize(); ++i) {
            Cy_XString entry = parts.GetAt(i);
            entry.Trim();
            if (!entry.IsEmpty())
                entries.push_back(entry);
        }
        return entries;
    };
    std::vector<Cy_XString> entries = split(",");
    if (entries.size() < 2)
        entries = split(";");
    return entries;
}

}  // namespace lumemit
