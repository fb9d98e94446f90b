// The start-up and the six modes. Counters run over the whole mode (mode 5
// counts its applications, themes and files together); a failed file is
// counted and logged and the run goes on with the next one.
#include "lumemit/driver/GenerationRun.h"

#include "lumemit/driver/EmitOptions.h"
#include "lumemit/log/EmitLog.h"
#include "lumemit/services/EmitPaths.h"
#include "lumemit/templates/Templates.h"
#include "platform/clock/Clock.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace lumemit {

namespace {

// A run into the project's output folder marks it first and takes the
// mark away once it has ended, so a run that never ended (the generator,
// or the IDE over it, killed) is seen by the next one: that run generates
// the whole project whatever it was asked, and the folder is whole again.
// Runs that list their files (deploy, archive) write elsewhere first.
constexpr const char* kRunMarkName = ".generating";

// Gives the path of the run's mark, or "" for a run that keeps none, which RunGeneration takes as
// neither interrupted nor marked. With output folder "/out" and project "Shop" it is
// "/out/Shop/.generating".
std::string RunMarkPath()
{
    const EmitOptions& options = Options();
    if (options.ReportsFiles() || options.outputFolder.IsEmpty() || options.projectName.IsEmpty())
        return {};
    return std::string(NormalPath(options.outputFolder).GetString()) + "/" + options.projectName.GetString() + "/" +
           kRunMarkName;
}

bool WriteRunMark(const std::string& mark)
{
    std::error_code error;
    // The error is not looked at here: if the folder cannot be made, the file is not created
    // either and the existence test at the end answers false.
    std::filesystem::create_directories(std::filesystem::path(mark).parent_path(), error);
    // The stream is a temporary, closed at the end of this statement, so the file is there before
    // it is tested. A mark already standing is emptied and counts as written.
    std::ofstream(mark, std::ios::binary | std::ios::trunc) << "";
    return std::filesystem::exists(mark, error);
}

// The application's themes, each looked up and generated; usedFrom names
// the application in the skip line.
void GenerateThemes(GenerationContext& context, const std::vector<Cy_XString>& themeIds, const Cy_XString& usedFrom,
                    bool countFailures)
{
    const ServiceScope scope = context.Scope();
    for (const Cy_XString& themeId : themeIds) {
        const Cy_XString file = ResolveThemeFile(themeId, scope);
        // An unknown theme is only warned about; it does not raise the fail counter, whatever
        // countFailures says.
        if (file.IsEmpty()) {
            LogMessage(kLogWarning, "Skipped Unknown [%s], which is used from [%s]\n", themeId.GetString(),
                       usedFrom.GetString());
            continue;
        }
        // A refusal has already raised the fail counter inside MayRead, even when countFailures is
        // false.
        if (!context.MayRead(file, themeId, usedFrom, true))
            continue;
        // Cleared so that the comparison below tells whether this very call named the file. Left
        // over from an earlier failure of the same file, it would suppress the reason.
        context.lastFault = Cy_XString();
        // The theme is generated first in the condition, so countFailures never decides whether it
        // runs, only whether its failure is reported and counted.
        if (!context.Units().GenerateTheme(context, themeId, file) && countFailures) {
            if (context.lastFault.Compare(file) != 0)
                context.FileFailed(file, SourceFault{0, "the theme cannot be extracted or converted"});
            ++context.fail;
        }
    }
}

bool IsServiceElement(const Cy_XmlNode& node) { return Cy_XString(node.GetName()).CompareNoCase("Service") == 0; }

// The results are dropped on purpose of the loop: GenerateOneFile counts and logs its own
// failures, and the next file follows either way.
void GenerateList(GenerationContext& context, const Cy_XStrArray& files)
{
    for (int i = 0; i < files.GetSize(); ++i)
        GenerateOneFile(context, files.GetAt(i));
}

int RunProject(GenerationContext& context)
{
    const Cy_XString title = FileTitleOf(context.application.path);
    LogMessage(kLogPlain, "Start Generate Project : %s\n", title.GetString());
    // A failed application ends the mode before its themes, services and totals line.
    if (!context.Units().GenerateApplication(context, context.application))
        return 0;
    GenerateThemes(context, context.application.themeIds, context.application.path, false);
    const ServiceScope scope = context.Scope();
    for (Cy_XmlNode service(scope.services.GetFirstChild()); !service.IsNull(); service.SetNode(service.GetNext())) {
        if (!IsServiceElement(service))
            continue;
        // A fresh list for each service keeps the files of the previous one from being generated
        // again. A service that gathers nothing is passed over here, whereas RunService fails on
        // it.
        Cy_XStrArray files;
        if (GatherServiceFiles(context, service, files))
            GenerateList(context, files);
    }
    LogMessage(kLogPlain, "====== Generate Project [%s] : Success %d, Fail %d, Copy %d ======\n", title.GetString(),
               context.success, context.fail, context.copy);
    return 1;
}

int RunService(GenerationContext& context)
{
    const Cy_XString& prefix = Options().servicePrefix;
    if (prefix.IsEmpty())
        return 0;
    const ServiceScope scope = context.Scope();
    Cy_XmlNode found;
    for (Cy_XmlNode service(scope.services.GetFirstChild()); !service.IsNull(); service.SetNode(service.GetNext())) {
        // The element name is compared without case but the prefix exactly, so "svc" does not find
        // "Svc". With duplicate prefixes the first service in document order is taken.
        if (IsServiceElement(service) && Cy_XString(service.GetAttrStr("prefixid")).Compare(prefix) == 0) {
            found = service;
            break;
        }
    }
    if (found.IsNull()) {
        LogRefusal(kLogError, "Not exist Service : %s\n", prefix.GetString());
        return 0;
    }
    Cy_XStrArray files;
    if (!GatherServiceFiles(context, found, files)) {
        LogRefusal(kLogError, "Nothing to generate in Service : %s\n", prefix.GetString());
        return 0;
    }
    LogMessage(kLogPlain, "Start Generate Service... : %s\n", prefix.GetString());
    GenerateList(context, files);
    LogMessage(kLogPlain, "====== Generate Service [%s] : Success %d, Fail %d, Copy %d ======\n", prefix.GetString(),
               context.success, context.fail, context.copy);
    return 1;
}

int RunFiles(GenerationContext& context)
{
    LogMessage(kLogPlain, "Start Generate Files...\n");
    // The entries are handed on as written on the command line. A file that fails shows up in the
    // totals only; the mode still returns 1.
    for (const Cy_XString& file : SplitOptionList(Options().fileList))
        GenerateOneFile(context, file);
    LogMessage(kLogPlain, "====== Generate Files : Success %d, Fail %d, Copy %d ======\n", context.success,
               context.fail, context.copy);
    return 1;
}

int RunApplicationOnly(GenerationContext& context)
{
    const Cy_XString title = FileTitleOf(context.application.path);
    LogMessage(kLogPlain, "Start Generate ADL : %s\n", title.GetString());
    if (!context.Units().GenerateApplication(context, context.application))
        return 0;
    // The application's own themes are left alone unless -AT is given, unlike RunProject, which
    // always goes through them.
    if (Options().withThemes)
        GenerateThemes(context, context.application.themeIds, context.application.path, false);
    LogMessage(kLogPlain, "====== Generate ADL [%s] : Success %d, Fail %d, Copy %d ======\n", title.GetString(),
               context.success, context.fail, context.copy);
    return 1;
}

int RunThemes(GenerationContext& context)
{
    const Cy_XString name = FileNameOf(context.application.path);
    LogMessage(kLogPlain, "Start Generate Theme Files in ADL \"%s\"...\n", name.GetString());
    // These themes were asked for by name, so a failure is reported and counted; the other callers
    // pass false.
    GenerateThemes(context, SplitOptionList(Options().themeList), context.application.path, true);
    LogMessage(kLogPlain, "====== Generate Theme Files in ADL \"%s\" : Success %d, Fail %d ======\n",
               name.GetString(), context.success, context.fail);
    return 1;
}

int RunTargets(GenerationContext& context)
{
    const EmitOptions& options = Options();
    LogMessage(kLogPlain, "Start Generate");
    // An entry that cannot be read is said and the others still generate;
    // the run fails after its totals.
    bool unread = false;
    for (const Cy_XString& entry : SplitOptionList(options.applicationList)) {
        // Loaded into a local document, so context.application and the type definition loaded at
        // start-up stay in place. Themes of each entry are therefore resolved with the services of
        // the start-up's type definition.
        ApplicationDocument application;
        if (!application.Load(entry)) {
            LogRefusal(kLogError, "Failed Loading JADL : %s\n", entry.GetString());
            LogFileFault(entry, application.fault);
            unread = true;
            continue;
        }
        // The result is not tested: themes and the remaining entries follow even when the
        // application is not generated.
        context.Units().GenerateApplication(context, application);
        if (options.withThemes)
            GenerateThemes(context, application.themeIds, entry, false);
    }
    GenerateThemes(context, SplitOptionList(options.themeList), context.application.path, false);
    for (const Cy_XString& file : SplitOptionList(options.fileList))
        GenerateOneFile(context, file);
    LogMessage(kLogPlain, "====== Generate : Success %d, Fail %d, Copy %d ======\n", context.success, context.fail,
               context.copy);
    // Only an application that could not be loaded makes the mode fail; failed files and themes do
    // not change the result.
    return unread ? 0 : 1;
}

}  // namespace

int InitializeGeneration(GenerationContext& context)
{
    context.success = 0;
    context.fail = 0;
    LogMessage(kLogPlain, "Initialize...\n");
    ClearTemplates();
    if (!(context.templateSource ? CreateTemplatesFrom(context.templateSource) : CreateTemplates())) {
        LogRefusal(kLogCritical, "Failed Create Template\n");
        return 0;
    }
    const Cy_XString& applicationPath = Options().applicationPath;
    // Has to come before the table below, because this load fills in the two paths the table
    // refers to.
    if (!context.application.Load(applicationPath)) {
        LogRefusal(kLogCritical, "Failed Loading JADL : %s\n", applicationPath.GetString());
        LogFileFault(applicationPath, context.application.fault);
        return 0;
    }
    // The rows hold references, so loading through them fills the context's own documents. The
    // type definition is loaded first, and the first failure ends the start-up.
    const struct {
        ProjectDocument& document;
        const Cy_XString& path;
        const char* element;
        const char* failure;
    } named[] = {
        {context.typeDefinition, context.application.typeDefinitionPath, "TypeDefinition", "TYPEDEFINITION"},
        {context.globalVariables, context.application.globalVariablesPath, "GlobalVariables", "GLOBALVARIABLES"},
    };
    for (const auto& file : named) {
        // The files the definition names are the project's own.
        const bool allowed = file.path.IsEmpty() || context.MayRead(file.path, file.path, applicationPath);
        // A refused file is never opened. An empty path skips the check and fails inside Load,
        // which leaves the case to be explained below.
        if (allowed && file.document.Load(file.path))
            continue;
        LogRefusal(kLogCritical, "Failed Loading %s : %s\n", file.failure, file.path.GetString());
        // With no path there is no file to blame, so the fault is put on the application
        // definition. Without a GlobalVariables url, for example, it reads "no <GlobalVariables>
        // with a url".
        if (file.path.IsEmpty()) {
            SourceFault fault;
            fault.reason.Format("no <%s> with a url", file.element);
            LogFileFault(applicationPath, fault);
        } else if (allowed) {
            // Only for a file that was allowed but did not load; for a refused one MayRead has
            // already given the reason.
            LogFileFault(file.path, file.document.fault);
        }
        return 0;
    }
    // The three engine steps run in this fixed order and only after the project documents are
    // loaded, since each is handed the context that holds them. A failure stops the later ones.
    GenerationUnits& units = context.Units();
    if (!units.StartEngine(context)) {
        LogRefusal(kLogCritical, "Failed Create PLATFORMGLOBAL\n");
        return 0;
    }
    if (!units.CreateApplicationObject(context)) {
        LogRefusal(kLogCritical, "Failed Create APPLICATION\n");
        return 0;
    }
    if (!units.BuildStyleMap(context)) {
        LogRefusal(kLogCritical, "Failed Loading STYLEMAP\n\n");
        return 0;
    }
    return 1;
}

int RunMode(GenerationContext& context, int mode)
{
    // Stored before the mode starts because GenerateOneFile reads it: a CSS file is generated in
    // modes 2 and 5 and copied as a plain file in the others.
    context.mode = mode;
    switch (mode) {
    case kModeProject:
        return RunProject(context);
    case kModeService:
        return RunService(context);
    case kModeFiles:
        return RunFiles(context);
    case kModeApplicationOnly:
        return RunApplicationOnly(context);
    case kModeThemes:
        return RunThemes(context);
    case kModeTargets:
        return RunTargets(context);
    // Reached with -1, when ChooseMode found nothing to do; the run then fails.
    default:
        return 0;
    }
}

int RunGeneration(GenerationContext& context)
{
    const uint64_t start = plat::GetTickCount64();
    EnableLogFile();
    if (!HasLogWindow()) {
        LogMessage(kLogPlain, "\n");
        LogMessage(kLogPlain, "-------------------------------------------------------------------\n");
    }
    // Returning here comes before the mark is looked at or written, so a mark left by an earlier
    // run survives a failed start-up.
    if (!InitializeGeneration(context)) {
        LogRefusal(kLogCritical, "Failed Initialize\n\n");
        return 0;
    }
    const std::string mark = RunMarkPath();
    std::error_code error;
    // Must be tested before WriteRunMark, or the run would take its own mark for one left behind.
    const bool interrupted = !mark.empty() && std::filesystem::exists(mark, error);
    int mode = ChooseMode();
    // With a mark found, a request for single files (mode 2) becomes mode 0. A mode of -1 is not
    // raised to a whole run, and without an application path there is no project to generate, so
    // the mode stays.
    if (interrupted && mode >= 0 && mode != kModeProject && !Options().applicationPath.IsEmpty()) {
        LogMessage(kLogWarning, "The output was left half written by a run that did not end; generating it "
                                "whole : %s\n", std::filesystem::path(mark).parent_path().c_str());
        mode = kModeProject;
    }
    // With nothing to do no mark is written. An interrupted run that kept a smaller mode writes it
    // again and leaves it standing afterwards, so the next run still sees the folder as
    // incomplete.
    const bool marked = mode >= 0 && !mark.empty() && WriteRunMark(mark);
    const int ran = RunMode(context, mode);
    // A run that ended leaves the folder whole unless it found it half
    // written and did not generate it all.
    if (marked && (!interrupted || mode == kModeProject))
        std::filesystem::remove(mark, error);
    const uint64_t elapsed = plat::GetTickCount64() - start;
    // The hundredths are cut, not rounded: 12345 ms gives 12 and 345 / 10 = 34, printed as "12.34
    // sec".
    LogMessage(kLogPlain, "Total Time : %d.%02d sec", int(elapsed / 1000), int(elapsed % 1000 / 10));
    // A mode that stopped before its totals generated nothing it was asked
    // for (a service prefix the type definition does not hold among them);
    // the target mode fails after its totals when an entry was unreadable.
    return ran;
}

}  // namespace lumemit
