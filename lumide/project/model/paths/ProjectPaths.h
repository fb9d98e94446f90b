// ProjectPaths: the project folder and the paths of the project's files.
// A reference in a project file is a path relative to a base, or a service
// URL "prefix::file" whose prefix names a service of the type definition
// and whose service "url" names its folder; the referenced files are the
// type definition and the global variables as the project file (or an
// older project's first application definition) names them. It owns the
// project folder and reads the tree and the project's items through the
// model, which hands its path calls on to it (see CBarProjectModel.h for
// each call).
#pragma once

#include "lumide/project/model/ports/ModelPart.h"
#include "lumide/project/model/ports/ServiceUrls.h"

#include "lumbase/text/Cy_XString.h"
#include "platform/window/WinControls.h"

struct _xmlNode;
class CTiObject;

namespace lumide::project {

class ProjectPaths : public ServiceUrls, private ModelPart {
public:
    using ModelPart::ModelPart;

    // ---- paths and service URLs (ProjectPaths.cpp) ----
    void SetProjectFolder(const char* folder);
    // The folder as set, without a trailing "/".
    const Cy_XString& GetFolder() const { return m_projectFolder; }
    Cy_XString& GetProjectFolder(Cy_XString& out, bool trailing) const;
    Cy_XString& GetTypeDefinitionPath(Cy_XString& out) const;
    Cy_XString& GetGlobalVariablesPath(Cy_XString& out) const;
    HTREEITEM FindTopItemByText(const char* text) const;
    int ResolveServiceUrl(const char* url, Cy_XString* out, const char* base) const override;
    Cy_XString ServiceFolderOf(_xmlNode* service) const;
    // The object of the service item of that prefix, or null.
    CTiObject* ServiceObject(const char* prefix) const;
    int GetServiceFolder(const char* prefix, Cy_XString* out) const;
    int GetServiceUrlAttr(const char* prefix, Cy_XString* out) const;
    int GetServicePrefixOfFolder(const char* path, Cy_XString* out) const;
    int MakeServiceUrl(const char* path, Cy_XString* out) const;
    Cy_XString& GetSelectedItemPath(Cy_XString& out) const;

    // ---- the project's referenced files (ProjectFiles.cpp) ----
    int GetRelativePath(const char* path, Cy_XString* out) const;
    int GetRelativePathToGlobals(const char* path, Cy_XString* out) const;
    Cy_XString& GetProjectLibraryPath(Cy_XString& out, const char* sub, bool trailing) const;
    int ResolveProjectFile(_xmlNode* element, const char* name, Cy_XString* out, int resourceId,
                           bool* asked = nullptr) const;
    int OpenProjectFile(const char* name, Cy_XString* out, int resourceId);
    int CheckAdlPaths(_xmlNode* adlRoot, const char* adlPath, bool checkGlobals) const;

private:
    Cy_XString m_projectFolder;
};

} // namespace lumide::project
