// The per-file dispatch by extension, the copy of plain files and the file
// list of a service.
//
// A copy keeps the part of the source behind the root folder, and -F
// entries come from outside, so both ends are checked after the paths are
// normalised: the source must lie below the root, and the target (with
// every folder on the way to it resolved) below the output folder; a link
// already standing where the target goes is never written through.
#include "lumemit/driver/GenerationRun.h"

#include "lumbase/io/Cy_File.h"
#include "lumbase/io/Cy_Folder.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumemit/driver/EmitOptions.h"
#include "lumemit/log/EmitLog.h"
#include "lumemit/services/EmitPaths.h"
#include "platform/error/LastError.h"

#include <climits>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace lumemit {

namespace {

// The folder with every link resolved, or "" when it cannot be.
std::string RealFolder(const Cy_XString& folder)
{
    char resolved[PATH_MAX];
    if (!::realpath(Cy_File::ToSystemPath(folder).GetString(), resolved))
        return {};
    std::string out = resolved;
    if (out.empty() || out.back() != '/')
        out += '/';
    return out;
}

// The copy target of a source below the root, or "" when it would land
// outside the output folder.
Cy_XString CopyTarget(const EmitOptions& options, const Cy_XString& source, const Cy_XString& root)
{
    Cy_XString target = options.outputFolder;
    target += "/";
    if (!options.ReportsFiles()) {
        target += options.projectName;
        target += "/";
    }
    target += source.Mid(root.GetLength());
    target = NormalPath(target);
    if (!IsBelowFolder(options.outputFolder, target))
        return Cy_XString();
    return target;
}

// Makes the target's folder and checks that, resolved, it still lies in
// the output folder and that no link stands at the target itself.
bool PrepareTarget(const EmitOptions& options, const Cy_XString& target)
{
    const Cy_XString folder = FolderOf(target);
    if (!Cy_Dir::IsExist(target) && !Cy_Dir::IsDir(folder) && !Cy_Dir::MakeDir(folder))
        return false;
    const std::string output = RealFolder(options.outputFolder);
    const std::string resolved = RealFolder(folder);
    if (output.empty() || resolved.compare(0, output.size(), output) != 0)
        return false;
    struct stat info {};
    return ::lstat(Cy_File::ToSystemPath(target).GetString(), &info) != 0 || !S_ISLNK(info.st_mode);
}

// A failed file whose unit said nothing of why is still named.
int FailedGenerate(GenerationContext& context, const Cy_XString& path)
{
    if (context.lastFault.Compare(path) != 0)
        context.FileFailed(path, SourceFault{0, "not generated"});
    LogMessage(kLogWarning, "Failed Generate... : %s\n", path.GetString());
    ++context.fail;
    return 0;
}

}  // namespace

int GenerateOneFile(GenerationContext& context, const Cy_XString& path)
{
    context.lastFault = Cy_XString();
    const Cy_XString extension = ExtensionOf(path);
    GenerationUnits& units = context.Units();
    const bool form = extension.CompareNoCase("JFDL") == 0;
    const bool script = extension.CompareNoCase("JJS") == 0;
    const bool sheet =
        extension.CompareNoCase("CSS") == 0 && (context.mode == kModeFiles || context.mode == kModeTargets);
    if ((form || script || sheet) && !context.MayRead(path, path, Cy_XString()))
        return 0;
    if (form)
        return units.GenerateForm(context, path) ? 1 : FailedGenerate(context, path);
    if (script)
        return units.GenerateScriptFile(context, path) ? 1 : FailedGenerate(context, path);
    if (sheet) {
        if (context.generatedCss.Find(path) >= 0) {
            LogMessage(kLogPlain, "Already Generate CSS file ... : %s\n", path.GetString());
            return 1;
        }
        if (!units.GenerateStyleSheet(context, path))
            return FailedGenerate(context, path);
        (void)context.generatedCss.Add(path);
        return 1;
    }
    if (extension.CompareNoCase("jtheme") == 0)
        return 0;
    return CopyPlainFile(context, path);
}

int CopyPlainFile(GenerationContext& context, const Cy_XString& path)
{
    const EmitOptions& options = Options();
    if (options.rootFolder.IsEmpty())
        return 0;
    Cy_XString root = NormalPath(options.rootFolder);
    if (!EndsWithSeparator(root))
        root += "/";
    const Cy_XString source = NormalPath(path);
    if (!IsBelowFolder(root, source)) {
        LogMessage(kLogWarning, "Not Exist Root's Path : %s\n", path.GetString());
        context.FileFailed(path, SourceFault{0, "lies outside the root folder"});
        ++context.fail;
        return 0;
    }
    // A link below the root may still lead out of it.
    if (!context.MayRead(source, path, Cy_XString()))
        return 0;
    const Cy_XString target = CopyTarget(options, source, root);
    SourceFault fault;
    if (target.IsEmpty() || !PrepareTarget(options, target))
        fault.reason = "its copy would not lie in the output folder";
    else if (!Cy_File::CopyFileW(source, target) && (fault = ReadFault(source)).reason.IsEmpty())
        fault.reason.Format("cannot be copied to %s: %s", target.GetString(),
                            plat::ErrorText(plat::GetLastError()).c_str());
    if (!fault.reason.IsEmpty()) {
        LogMessage(kLogError, "Failed Copy File... : %s\n", path.GetString());
        context.FileFailed(path, fault);
        ++context.fail;
        return 0;
    }
    LogMessage(kLogPlain, "Successed Copy File... : %s\n", target.GetString());
    ++context.copy;
    if (options.ReportsFiles())
        LogMessage(kLogReport, "%s\n", target.GetString());
    return 1;
}

int GatherServiceFiles(GenerationContext& context, const Cy_XmlNode& service, Cy_XStrArray& list)
{
    if (service.IsNull() || Cy_XString(service.GetName()).CompareNoCase("Service") != 0)
        return 0;
    const Cy_XString prefix(service.GetAttrStr("prefixid"));
    const int code = ServiceTypeCode(Cy_XString(service.GetAttrStr("type")));
    if (code == kServiceOther || code >= kServiceAsp)
        return 0;
    Cy_XString folder(service.GetAttrStr("url"));
    if (folder.IsEmpty()) {
        LogMessage(kLogError, "Not exist Service's PrefixID : %s\n", prefix.GetString());
        return 0;
    }
    const Cy_XString url = folder;
    folder.Replace("\\", "/");
    CTiFile::GetAbsolutePath(folder, context.typeDefinition.path);
    if (!Cy_Dir::IsDir(folder)) {
        LogMessage(kLogWarning, "Not exist Service's Path : %s\n", prefix.GetString());
        return 0;
    }
    if (!context.MayRead(folder, url, context.typeDefinition.path))
        return 0;
    CollectServiceFiles(folder, list, code, code == kServiceFile);
    return 1;
}

}  // namespace lumemit
