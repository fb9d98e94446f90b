// The project's referenced files, members of ProjectPaths: the type
// definition and the global variables as the project file (or, in older
// projects, the first application definition) names them, the default
// file written when one is missing, the check that an application names
// the same files, and the base library folder.
#include "lumide/project/model/paths/ProjectPaths.h"
#include "lumide/project/model/CBarProjectModel.h"

#include "lumide/base/IdeState.h"
#include "lumide/datafiles/DataFiles.h"
#include "lumide/project/CQDFileLockManager.h"
#include "lumide/project/CQDOptionsFileItem.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/lookup/TreeLookups.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiGlobalvarsItem.h"
#include "lumdesignmodel/project/CTiProjectItem.h"
#include "lumdesignmodel/project/CTiTypedefItem.h"
#include "lumdesignmodel/resources/TiResources.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "platform/window/MessageBox.h"

#include <libxml/tree.h>

#include <filesystem>
#include <string>

namespace lumide::project {

namespace {

int RelativeTo(const char* path, const Cy_XString& target, Cy_XString* out)
{
    if (target.IsEmpty())
        return 0;
    Cy_XString targetPath = target;
    Cy_XString result;
    if (CTiFile::GetRelativePath(Cy_XString(path ? path : ""), targetPath, result, 0) < 0)
        return 0;
    if (out)
        *out = result;
    return 1;
}

// The resolved reference of one of the application's files against the
// project's, logged when they differ.
bool SameFile(_xmlNode* child, const char* what, const char* adlPath, const Cy_XString& projectPath,
              const CBarProjectModel& model)
{
    Cy_XString resolved;
    model.ResolveServiceUrl(AttributeOf(child, "url").c_str(), &resolved, adlPath);
    if (CompareStrNoCase(resolved, projectPath) == 0)
        return true;
    Cy_XString text;
    text.Format("Different '%s' path : \"%s\" (\"%s\")", what, resolved.GetString(), adlPath ? adlPath : "");
    AddOutputLine(0, 0, text);
    return false;
}

} // namespace

int ProjectPaths::GetRelativePath(const char* path, Cy_XString* out) const
{
    Cy_XString target;
    return RelativeTo(path, GetTypeDefinitionPath(target), out);
}

int ProjectPaths::GetRelativePathToGlobals(const char* path, Cy_XString* out) const
{
    Cy_XString target;
    return RelativeTo(path, GetGlobalVariablesPath(target), out);
}

Cy_XString& ProjectPaths::GetProjectLibraryPath(Cy_XString& out, const char* sub, bool trailing) const
{
    Cy_XString option;
    if (m_model.m_projectItem)
        GetFileItemOption(CQDOptionsFileItem::GetInstance(), "baselibpath", &option, "");
    std::string path = option.GetString() ? option.GetString() : "";
    if (!path.empty() && (path.back() == '/' || path.back() == '\\'))
        path.pop_back();
    if (path.empty())
        path = EngineLibraryFolder().GetString();
    if (sub && *sub)
        path = path + "/" + sub;
    if (trailing)
        path += '/';
    out = path.c_str();
    return out;
}

int ProjectPaths::ResolveProjectFile(_xmlNode* element, const char* name, Cy_XString* out, int resourceId,
                                         bool* asked) const
{
    if (asked)
        *asked = false;
    _xmlNode* child = GetOrAppendChild(element, name, 0, false);
    std::string url = AttributeOf(child, "url");
    if (!child || url.empty() || !out)
        return 0;
    Cy_XString folder;
    ResolveServiceUrl(url.c_str(), out, GetProjectFolder(folder, true));
    std::error_code ec;
    if (std::filesystem::is_regular_file(out->GetString(), ec))
        return 1;
    Cy_XString text;
    text.Format(kMissingProjectFileText, name, name);
    const bool agreed = MsgBox(CString(text.GetString()), u"Warning", MB_OKCANCEL | MB_ICONWARNING) == IDOK;
    if (agreed && EnsureResourceFile(out->GetString(), uint16_t(resourceId), nullptr, 0, kTiResourceHtml))
        return 1;
    if (asked)
        *asked = true;
    return 0;
}

int ProjectPaths::OpenProjectFile(const char* name, Cy_XString* out, int resourceId)
{
    // The warning's modal loop runs other messages: the project may be
    // closed (or another opened) before it is answered, and then every
    // node taken before it is gone with its document.
    CTiProjectItem* const project = m_model.m_projectItem;
    _xmlNode* projectRoot = project ? project->GetNode() : nullptr;
    bool asked = false;
    const int found = ResolveProjectFile(projectRoot, name, out, resourceId, &asked);
    if (m_model.m_projectItem != project)
        return 0;
    if (found)
        return 1;
    const Cy_XString refused = asked && out ? *out : Cy_XString();
    _xmlNode* adl = GetOrAppendChild(projectRoot, "ADL", 0, false);
    std::string adlUrl = AttributeOf(adl, "url");
    if (!adl || adlUrl.empty())
        return 1;
    // The application's url is relative to the project file, as every
    // reference of the project file is.
    Cy_XString folder, adlPath;
    ResolveServiceUrl(adlUrl.c_str(), &adlPath, GetProjectFolder(folder, true));
    ProjectDocument application(adlPath);
    _xmlNode* adlRoot = application.Root();
    if (!adlRoot || !adlRoot->name || std::string(reinterpret_cast<const char*>(adlRoot->name)) != "ADL")
        return 0;
    // The application naming the file the user just refused is not a
    // second question: Cancel ends the open.
    _xmlNode* adlReference = GetOrAppendChild(adlRoot, name, 0, false);
    Cy_XString adlResolved;
    if (!refused.IsEmpty() && adlReference &&
        ResolveServiceUrl(AttributeOf(adlReference, "url").c_str(), &adlResolved, GetProjectFolder(folder, true)) &&
        CompareStrNoCase(adlResolved, refused) == 0)
        return 0;
    if (!ResolveProjectFile(adlRoot, name, out, resourceId) || m_model.m_projectItem != project)
        return 0;
    if (out && !out->IsEmpty()) {
        // A reference the project had but could not resolve takes the
        // application's, so that the next open finds it there and no
        // second element of the name shadows nothing.
        _xmlNode* reference = GetOrAppendChild(projectRoot, name, 0, true);
        xmlSetProp(reference, BAD_CAST "url", BAD_CAST out->GetString());
        CTiProjectItem* const projectItem = m_model.m_projectItem;
        if (CQDFileLockManager::GetInstance()->UpdateLock(projectItem, 1) <= 0)
            ReportSaveFailure(projectItem->GetFile() ? projectItem->GetFile()->GetFileFullPath() : Cy_XString(),
                              CQDFileLockManager::GetInstance()->LastSaveError());
    }
    return 1;
}

int ProjectPaths::CheckAdlPaths(_xmlNode* adlRoot, const char* adlPath, bool checkGlobals) const
{
    _xmlNode* typeDefinition = GetOrAppendChild(adlRoot, "TypeDefinition", 0, false);
    Cy_XString projectPath;
    if (!typeDefinition ||
        !SameFile(typeDefinition, "TypeDefinition", adlPath, GetTypeDefinitionPath(projectPath), m_model))
        return 0;
    if (!checkGlobals)
        return 1;
    // A definition that names no global variables of its own runs on the
    // project's (the engine reads the application's), as one with an empty
    // url does.
    _xmlNode* globals = GetOrAppendChild(adlRoot, "GlobalVariables", 0, false);
    if (!globals || AttributeOf(globals, "url").empty())
        return 1;
    return SameFile(globals, "GlobalVariables", adlPath, GetGlobalVariablesPath(projectPath), m_model) ? 1 : 0;
}

} // namespace lumide::project
