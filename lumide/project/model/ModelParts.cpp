// The calls of CBarProjectModel that its parts answer, each handed on to
// the part that owns the state it works on (the parts' own folders below
// this one).
#include "lumide/project/model/CBarProjectModel.h"

namespace lumide::project {

// ---- the paths (paths/ProjectPaths.h) ----

int CBarProjectModel::GetRelativePath(const char* path, Cy_XString* out) const
{
    return m_paths.GetRelativePath(path, out);
}

int CBarProjectModel::GetRelativePathToGlobals(const char* path, Cy_XString* out) const
{
    return m_paths.GetRelativePathToGlobals(path, out);
}

Cy_XString& CBarProjectModel::GetProjectLibraryPath(Cy_XString& out, const char* sub, bool trailing) const
{
    return m_paths.GetProjectLibraryPath(out, sub, trailing);
}

int CBarProjectModel::ResolveProjectFile(_xmlNode* element, const char* name, Cy_XString* out, int resourceId,
                                         bool* asked) const
{
    return m_paths.ResolveProjectFile(element, name, out, resourceId, asked);
}

int CBarProjectModel::OpenProjectFile(const char* name, Cy_XString* out, int resourceId)
{
    return m_paths.OpenProjectFile(name, out, resourceId);
}

int CBarProjectModel::CheckAdlPaths(_xmlNode* adlRoot, const char* adlPath, bool checkGlobals) const
{
    return m_paths.CheckAdlPaths(adlRoot, adlPath, checkGlobals);
}

void CBarProjectModel::SetProjectFolder(const char* folder)
{
    return m_paths.SetProjectFolder(folder);
}

Cy_XString& CBarProjectModel::GetProjectFolder(Cy_XString& out, bool trailing) const
{
    return m_paths.GetProjectFolder(out, trailing);
}

Cy_XString& CBarProjectModel::GetTypeDefinitionPath(Cy_XString& out) const
{
    return m_paths.GetTypeDefinitionPath(out);
}

Cy_XString& CBarProjectModel::GetGlobalVariablesPath(Cy_XString& out) const
{
    return m_paths.GetGlobalVariablesPath(out);
}

HTREEITEM CBarProjectModel::FindTopItemByText(const char* text) const
{
    return m_paths.FindTopItemByText(text);
}

int CBarProjectModel::ResolveServiceUrl(const char* url, Cy_XString* out, const char* base) const
{
    return m_paths.ResolveServiceUrl(url, out, base);
}

Cy_XString CBarProjectModel::ServiceFolderOf(_xmlNode* service) const
{
    return m_paths.ServiceFolderOf(service);
}

int CBarProjectModel::GetServiceFolder(const char* prefix, Cy_XString* out) const
{
    return m_paths.GetServiceFolder(prefix, out);
}

int CBarProjectModel::GetServiceUrlAttr(const char* prefix, Cy_XString* out) const
{
    return m_paths.GetServiceUrlAttr(prefix, out);
}

int CBarProjectModel::GetServicePrefixOfFolder(const char* path, Cy_XString* out) const
{
    return m_paths.GetServicePrefixOfFolder(path, out);
}

int CBarProjectModel::MakeServiceUrl(const char* path, Cy_XString* out) const
{
    return m_paths.MakeServiceUrl(path, out);
}

Cy_XString& CBarProjectModel::GetSelectedItemPath(Cy_XString& out) const
{
    return m_paths.GetSelectedItemPath(out);
}

// ---- the undo mirror (undo/ProjectUndoMirror.h) ----

HWND CBarProjectModel::AttachMessageWindow()
{
    return m_undo.AttachMessageWindow();
}

int CBarProjectModel::OnUndoReplayed(CTiFileItem* file, CTiUndoItem* group, int index, int undo)
{
    return m_undo.OnUndoReplayed(file, group, index, undo);
}

} // namespace lumide::project
