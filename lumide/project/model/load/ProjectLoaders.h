// ProjectLoaders: the loaders of the project tree. They read the type
// definition, the global variables, the applications, the services with
// their forms and scripts, and the themes into the tree, and keep what the
// loads learn: the component classes the type definition declares (the
// main frame's list is a copy sharing the entries) and the property rows
// of the engines' classes. The model hands its load calls on to them (see
// CBarProjectModel.h for each call); the loaders reach the tree, the
// project's items and the neighbours through the model.
#pragma once

#include "lumide/project/model/ports/ModelPart.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumdesignmodel/project/CBasicCompList.h"
#include "platform/window/WinControls.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct _xmlNode;
class Cy_ApplicationObject;
class Cy_PlatformGlobal;
class Cy_ScriptVariableNode;
class CTiADLItem;
class CTiFDLItem;
class CTiFileItem;
class CTiObject;

namespace lumide::project {

class ProjectLoaders : private ModelPart {
public:
    using ModelPart::ModelPart;

    CBasicCompList& GetComponentList() { return m_components; }
    // The component classes and the class rows forgotten, as a project
    // closes.
    void ForgetComponents();

    // ---- the applications (Applications.cpp) ----
    void SetActiveAdl(HTREEITEM item, bool refresh);
    int BuildApplicationObject(CTiADLItem* item);
    Cy_ApplicationObject* GetActiveApplicationObject();
    int CopyScreenInfo(CTiADLItem* item);
    HTREEITEM ActivateAnotherAdl();
    int SetAdlAttribute(const char* id, const char* name, const char* value);
    void RenameAdlInProject(const char* oldPath, const char* newPath);
    void RemoveAdlFromProject(const char* id);
    int WriteNewAdlFile(const char* id, const char* path);
    static int IsValidAdlId(_xmlNode* application);
    int CheckAdlItem(CTiADLItem* item);
    int AddTrayPopupItems(_xmlNode* tray, HTREEITEM item);
    HTREEITEM FindActiveAdlStyleItem(const char* path) const;

    // ---- the saved file items (message 1504, Applications.cpp) ----
    int OnFileItemSaved(CTiFileItem* item, int previousSavePoint);

    // ---- the forms and scripts (FormLoader.cpp) ----
    void AddScriptDeclaration(const Cy_ScriptVariableNode* node, HTREEITEM parent);
    int LoadScriptVariables(CTiFileItem* owner, _xmlNode* script, HTREEITEM item, bool reload);
    int LoadScriptFileVariables(HTREEITEM item, const char* path);
    int LoadFormObjects(CTiFDLItem* form, _xmlNode* objects, HTREEITEM formItem);
    CTiFDLItem* FormItemAbove(HTREEITEM item);
    bool KnowsComponentClass(Cy_PlatformGlobal* global, const char* id);
    int LoadFormLayout(CTiObject* owner, _xmlNode* layout, HTREEITEM ownerItem, int depth = 0);
    void LoadDefaultAndNamedLayouts(CTiObject* owner, _xmlNode* element, HTREEITEM item, int depth);
    int LoadFormBinds(CTiFDLItem* form, _xmlNode* binds, HTREEITEM formItem);
    // The property rows of a component class of the engines, or null
    // without an engine or class.
    const Cy_ObjectMapPtr* ClassRowsOf(const char* className);
    void MarkBoundComponent(CTiObject* object);
    int LoadFormTree(CTiFDLItem* form, HTREEITEM formItem);
    int FailFormLoad(CTiFDLItem* form, HTREEITEM item);
    int LoadFormItem(HTREEITEM item, bool status, bool reload, bool check);
    int LoadServiceForms(HTREEITEM item, int share, bool parse = true);
    // How many form files were read and parsed since the model was made.
    int GetFormParseCount() const { return m_formParses; }

    // ---- the global variables (GlobalVariablesLoader.cpp) ----
    int LoadGlobalVariables(const char* path, HTREEITEM parent);
    int LoadGlobalVariablesTree(_xmlNode* root, HTREEITEM globalsItem);
    int CreateGlobalItemObjects();
    // The engine's "application" object, the parent of the global items'
    // engine objects; null without one.
    static Cy_Object* GlobalItemParent(Cy_PlatformGlobal* engine);
    int LoadGlobalImages(_xmlNode* images, HTREEITEM globalsItem);
    int ReloadGlobalImages();
    HTREEITEM InsertGlobalObject(const char* className);
    Cy_XString MakeImageUrl(const char* path) const;
    int AddGlobalImageFiles(const std::vector<std::string>& files);

    // ---- the services (ServiceLoader.cpp) ----
    Cy_XString AbsoluteInProject(const char* reference) const;
    _xmlNode* FindProjectServiceElement(const char* prefix, bool ignoreCase) const;
    static Cy_XString JoinDisplayValues(_xmlNode* element, const char* ids);
    int LoadBusinessService(HTREEITEM item, int share);
    void LoadBusinessRow(_xmlNode* row, _xmlNode* rows, HTREEITEM serviceItem, const std::string& serviceIds,
                         const std::string& parameterIds, const std::string& columnIds);
    void LoadModelLayout(HTREEITEM model, _xmlNode* row, const std::string& parameterIds, const std::string& columnIds);
    HTREEITEM FindDatasetItemByValue(HTREEITEM model, const char* value) const;
    void LoadLayoutDataset(_xmlNode* dataset, HTREEITEM item, const std::string& parameterIds,
                           const std::string& columnIds);
    int LoadFileService(HTREEITEM item, int share);
    int LoadFileServiceFiles(HTREEITEM item, const char* folder, const char* extensions, bool include, int share,
                             int depth = 0);
    // "Loading project file ..." in the status bar.
    void ReportLoading(const char* path);
    bool IsScriptComponentModule(const char* path) const;
    int LoadScriptServiceFiles(HTREEITEM item, int share);
    int CopyDatasetLayout(HTREEITEM listItem, HTREEITEM modelItem, const char* domain, const char* model);

    // ---- the themes (ThemesLoader.cpp) ----
    // A theme item (49) with its object under the folder, set up for the
    // path: the work folder's image when it is a recent theme.
    HTREEITEM InsertThemeItem(HTREEITEM folder, const char* text, const char* themePath);
    HTREEITEM AddThemeItem(CTiADLItem* application, const char* reference);
    int LoadApplicationThemes(HTREEITEM item);
    int CloseThemeViews();

    // ---- the type definition (TypeDefinitionLoader.cpp) ----
    int LoadTypeDefinition(const char* path, HTREEITEM parent);
    int LoadTypedefComponents(_xmlNode* components, HTREEITEM typedefItem);
    int LoadTypedefUpdates(_xmlNode* updates, HTREEITEM typedefItem);
    int AddTypedefComponent(const char* id, const char* modulePath, const char* type);
    int AddComponentToToolbox(const char* id, const char* className, const char* type);

private:
    // Whether the binds name the component at the dotted path with a
    // property and a dataset: from m_boundPaths while a form's tree loads
    // (binds being m_boundOf), else read from the binds.
    bool IsBoundPath(_xmlNode* binds, const std::string& dotted) const;
    // What marking the children of a tree item takes from above them: the
    // form, its binds and the dotted path of the components they are in.
    struct BoundContext;
    BoundContext BoundContextOf(HTREEITEM item, HTREEITEM above);
    void MarkBoundComponent(CTiObject* object, const BoundContext& context);

    std::unordered_map<std::string, Cy_ObjectMapPtr> m_classRows;
    CBasicCompList m_components;
    int m_formParses = 0;
    // The bound paths of the form whose tree is loading, read once from its
    // binds so that marking its components costs one lookup each rather
    // than a walk of every bind.
    _xmlNode* m_boundOf = nullptr;
    std::unordered_set<std::string> m_boundPaths;
};

} // namespace lumide::project
