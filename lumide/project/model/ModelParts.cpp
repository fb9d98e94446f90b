// The calls of CBarProjectModel that its parts answer, each handed on to
// the part that owns the state it works on (the parts' own folders below
// this one).
#include "lumide/project/model/CBarProjectModel.h"

#include "lumide/project/model/ops/SelectionState.h"

namespace lumide::project {

// ---- edits/PropertyEditor.h ----

int CBarProjectModel::OnPropertyChanged(CTiObject* object, CTiPropGridItem* row)
{
    return m_edits.OnPropertyChanged(object, row);
}

// ---- services/ServiceCommands.h ----

Cy_XString CBarProjectModel::GetServiceAttr(const char* prefix, const char* name) const
{
    return m_services.GetServiceAttr(prefix, name);
}

void CBarProjectModel::SetServiceAttr(const char* prefix, const char* name, const char* value)
{
    return m_services.SetServiceAttr(prefix, name, value);
}

int CBarProjectModel::IsServiceSelected(_xmlNode* service, int option, const std::vector<Cy_XString>& listed)
{
    return ServiceCommands::IsServiceSelected(service, option, listed);
}

int CBarProjectModel::IsServiceSelected(_xmlNode* service) const
{
    return m_services.IsServiceSelected(service);
}

int CBarProjectModel::OnRefreshFiltered()
{
    return m_services.OnRefreshFiltered();
}

int CBarProjectModel::OnChooseDisplayText(int command)
{
    return m_services.OnChooseDisplayText(command);
}

// ---- refresh/ItemRefresher.h ----

std::vector<std::string> CBarProjectModel::ChildFiles(HTREEITEM item, bool modifiedOnly) const
{
    return m_refresh.ChildFiles(item, modifiedOnly);
}

void CBarProjectModel::RefreshItem(HTREEITEM item)
{
    return m_refresh.RefreshItem(item);
}

int CBarProjectModel::ReloadFormService(HTREEITEM item)
{
    return m_refresh.ReloadFormService(item);
}

int CBarProjectModel::ReloadFileService(HTREEITEM item)
{
    return m_refresh.ReloadFileService(item);
}

int CBarProjectModel::ReloadScriptService(HTREEITEM item)
{
    return m_refresh.ReloadScriptService(item);
}

int CBarProjectModel::ConfirmReload(HTREEITEM item)
{
    return m_refresh.ConfirmReload(item);
}

int CBarProjectModel::ConfirmReload(CTiFileItem* file, const Cy_XString& stamp)
{
    return m_refresh.ConfirmReload(file, stamp);
}

// ---- open/ProjectOpener.h ----

int CBarProjectModel::LoadServices(_xmlNode* services, HTREEITEM projectItem)
{
    return m_opener.LoadServices(services, projectItem);
}

HTREEITEM CBarProjectModel::LoadAdlItem(const char* path, HTREEITEM parent)
{
    return m_opener.LoadAdlItem(path, parent);
}

int CBarProjectModel::BuildAdlTree(_xmlNode* application, HTREEITEM item)
{
    return m_opener.BuildAdlTree(application, item);
}

void CBarProjectModel::SetStatus(const char* text)
{
    return m_opener.SetStatus(text);
}

int CBarProjectModel::OpenProject(const char* path)
{
    return m_opener.OpenProject(path);
}

int CBarProjectModel::CloseProject(bool reopening)
{
    return m_opener.CloseProject(reopening);
}

int CBarProjectModel::ReopenProject()
{
    return m_opener.ReopenProject();
}

int CBarProjectModel::WriteProjectFile(const char* projectPath, const char* id, const char* adlPath,
                                       const char* typedefUrl, const char* globalsUrl)
{
    return m_opener.WriteProjectFile(projectPath, id, adlPath, typedefUrl, globalsUrl);
}

int CBarProjectModel::OpenAdlAsProject(const char* adlPath)
{
    return m_opener.OpenAdlAsProject(adlPath);
}

int CBarProjectModel::AddAdlToProject(const char* id, const char* adlPath)
{
    return m_opener.AddAdlToProject(id, adlPath);
}

// ---- items/ItemBuilder.h ----

bool CBarProjectModel::WriteCollectionProperty(CTiObject* object, const char* property, CTiUndoItem* undo, int area)
{
    return m_items.WriteCollectionProperty(object, property, undo, area);
}

HTREEITEM CBarProjectModel::FindChildItem(HTREEITEM parent, int type, const char* text) const
{
    return m_items.FindChildItem(parent, type, text);
}

HTREEITEM CBarProjectModel::FindOrAddChildFolder(HTREEITEM parent, int type, const char* text, _xmlNode* element)
{
    return m_items.FindOrAddChildFolder(parent, type, text, element);
}

void CBarProjectModel::AttachFile(HTREEITEM item, const char* path)
{
    return m_items.AttachFile(item, path);
}

HTREEITEM CBarProjectModel::AddFileItem(const char* text, _xmlNode* element, int type, HTREEITEM parent,
                                        HTREEITEM after)
{
    return m_items.AddFileItem(text, element, type, parent, after);
}

Cy_Object* CBarProjectModel::CreateItemObject(HTREEITEM item, int type, Cy_Object* parent)
{
    return m_items.CreateItemObject(item, type, parent);
}

void CBarProjectModel::LoadFrameChildren(_xmlNode* element, HTREEITEM item, Cy_Object* object, int depth)
{
    return m_items.LoadFrameChildren(element, item, object, depth);
}

void CBarProjectModel::LoadMainFrameContents(_xmlNode* mainFrame, HTREEITEM item)
{
    return m_items.LoadMainFrameContents(mainFrame, item);
}

HTREEITEM CBarProjectModel::InsertMainFrame(bool undoPoint)
{
    return m_items.InsertMainFrame(undoPoint);
}

HTREEITEM CBarProjectModel::InsertFrame(int type)
{
    return m_items.InsertFrame(type);
}

HTREEITEM CBarProjectModel::InsertFrameAt(int type, HTREEITEM parent, HTREEITEM before)
{
    return m_items.InsertFrameAt(type, parent, before);
}

HTREEITEM CBarProjectModel::AddFrameItem(_xmlNode* element, int type, HTREEITEM parent, HTREEITEM after)
{
    return m_items.AddFrameItem(element, type, parent, after);
}

int CBarProjectModel::AddWidget(const char* formUrl, const char* backgroundImage)
{
    return m_items.AddWidget(formUrl, backgroundImage);
}

_xmlNode* CBarProjectModel::AppendNewMainFrame(_xmlNode* layout)
{
    return ItemBuilder::AppendNewMainFrame(layout);
}

// ---- ops/ProjectOperations.h ----

bool CBarProjectModel::IsProjectReadOnly() const
{
    return m_operations.IsProjectReadOnly();
}

bool CBarProjectModel::RefusesEdits() const
{
    return m_operations.RefusesEdits();
}

CTiFileItem* CBarProjectModel::FileItemOf(HTREEITEM item) const
{
    return m_operations.FileItemOf(item);
}

void CBarProjectModel::CloseItemViews(HTREEITEM item, bool save)
{
    return m_operations.CloseItemViews(item, save);
}

int CBarProjectModel::DeleteItem(HTREEITEM item)
{
    return m_operations.DeleteItem(item);
}

int CBarProjectModel::CopyFileItemToService(HTREEITEM source, HTREEITEM target, int kind, bool move)
{
    return m_operations.CopyFileItemToService(source, target, kind, move);
}

int CBarProjectModel::AddExistingForm(const char* serviceName, const char* path)
{
    return m_operations.AddExistingForm(serviceName, path);
}

void CBarProjectModel::SaveFileItemAs()
{
    return m_operations.SaveFileItemAs();
}

int CBarProjectModel::MoveFileIntoService(HTREEITEM cutParent, HTREEITEM target, const char* sourcePath, int kind)
{
    return m_operations.MoveFileIntoService(cutParent, target, sourcePath, kind);
}

bool CBarProjectModel::CheckNewFileName(const char* path, bool insideProject) const
{
    return m_operations.CheckNewFileName(path, insideProject);
}

bool CBarProjectModel::CheckNewName(const char* text)
{
    return ProjectOperations::CheckNewName(text);
}

int CBarProjectModel::OnInsertAdl()
{
    return m_operations.OnInsertAdl();
}

int CBarProjectModel::OnInsertStyleSheet()
{
    return m_operations.OnInsertStyleSheet();
}

int CBarProjectModel::AddStyleItem(HTREEITEM item, const char* url)
{
    return m_operations.AddStyleItem(item, url);
}

int CBarProjectModel::UpdateStyleItems(HTREEITEM item, const char* name)
{
    return m_operations.UpdateStyleItems(item, name);
}

_xmlNode* CBarProjectModel::FindScriptComponent(const char* path) const
{
    return m_operations.FindScriptComponent(path);
}

int CBarProjectModel::UpdateScriptModulePath(const char* oldPath, const char* newPath)
{
    return m_operations.UpdateScriptModulePath(oldPath, newPath);
}

int CBarProjectModel::OpenModuleFile(HTREEITEM item)
{
    return m_operations.OpenModuleFile(item);
}

int CBarProjectModel::OpenFileInProject(const char* path)
{
    return m_operations.OpenFileInProject(path);
}

void CBarProjectModel::OnGoToItemSource()
{
    return m_operations.OnGoToItemSource();
}

void CBarProjectModel::GoToItemSource(HTREEITEM fileItem, const char* text, bool script)
{
    return m_operations.GoToItemSource(fileItem, text, script);
}

CTiFileItem* CBarProjectModel::ObjectOwnerFile(HTREEITEM item) const
{
    return m_operations.ObjectOwnerFile(item);
}

int CBarProjectModel::RemoveObject(HTREEITEM item)
{
    return m_operations.RemoveObject(item);
}

int CBarProjectModel::DeleteEmptyFolder(HTREEITEM folder, int folderType, CTiGlobalvarsItem* globals)
{
    return m_operations.DeleteEmptyFolder(folder, folderType, globals);
}

void CBarProjectModel::NotifyObjectAdded(CTiObject* object, int position)
{
    return m_operations.NotifyObjectAdded(object, position);
}

void CBarProjectModel::NotifyObjectRemoved(CTiObject* object, int position)
{
    return m_operations.NotifyObjectRemoved(object, position);
}

int CBarProjectModel::OnObjectChanged(CTiObject* object, bool refresh)
{
    return m_operations.OnObjectChanged(object, refresh);
}

int CBarProjectModel::OnObjectChanged(CTiFileItem* owner, CTiObject* object, bool refresh)
{
    return m_operations.OnObjectChanged(owner, object, refresh);
}

void CBarProjectModel::RefreshScriptView(HTREEITEM application)
{
    return m_operations.RefreshScriptView(application);
}

void CBarProjectModel::ReapplyApplicationStyles()
{
    return m_operations.ReapplyApplicationStyles();
}

void CBarProjectModel::OnLabelEdited(HTREEITEM item, std::string_view text)
{
    return m_operations.OnLabelEdited(item, text);
}

void CBarProjectModel::UpdateFormItemText(HTREEITEM item)
{
    return m_operations.UpdateFormItemText(item);
}

void CBarProjectModel::UpdateAllFormItemTexts()
{
    return m_operations.UpdateAllFormItemTexts();
}

HTREEITEM CBarProjectModel::GetOwnerItem(HTREEITEM item, int* ownerType) const
{
    return m_operations.GetOwnerItem(item, ownerType);
}

void CBarProjectModel::SaveItem(HTREEITEM item)
{
    return m_operations.SaveItem(item);
}

int CBarProjectModel::ConfirmSaveFileItem(CTiFileItem* item, int answer)
{
    return m_operations.ConfirmSaveFileItem(item, answer);
}

int CBarProjectModel::IsItemEditable(HTREEITEM item) const
{
    return m_operations.IsItemEditable(item);
}

bool CBarProjectModel::IsApplicationEditable(HTREEITEM application) const
{
    return m_operations.IsApplicationEditable(application);
}

int CBarProjectModel::CanCloseSelected() const
{
    return m_operations.CanCloseSelected();
}

int CBarProjectModel::CanSaveSelected() const
{
    return m_operations.CanSaveSelected();
}

int CBarProjectModel::CanSaveSelectedAs() const
{
    return m_operations.CanSaveSelectedAs();
}

int CBarProjectModel::CanRenameSelected() const
{
    return m_operations.CanRenameSelected();
}

int CBarProjectModel::CanDeleteSelected() const
{
    return m_operations.CanDeleteSelected();
}

int CBarProjectModel::IsSelectedFormOrScript() const
{
    return m_operations.IsSelectedFormOrScript();
}

int CBarProjectModel::IsSelectedFileClosed() const
{
    return m_operations.IsSelectedFileClosed();
}

int CBarProjectModel::CanPaste(std::u16string_view record) const
{
    return m_operations.CanPaste(record);
}

int CBarProjectModel::CollectModifiedItemsWithoutView(std::vector<CTiFileItem*>& list) const
{
    return m_operations.CollectModifiedItemsWithoutView(list);
}

int CBarProjectModel::SaveModified(bool files, bool close, bool active, int mode)
{
    return m_operations.SaveModified(files, close, active, mode);
}

int CBarProjectModel::PromptSaveAll(HTREEITEM item)
{
    return m_operations.PromptSaveAll(item);
}

bool CBarProjectModel::AskSaveAll(const std::vector<std::string>& paths)
{
    return m_operations.AskSaveAll(paths);
}

int CBarProjectModel::CloseApplicationDesignViews(CTiFileItem* item)
{
    return m_operations.CloseApplicationDesignViews(item);
}

int CBarProjectModel::IsObjectIdUsed(const CTiObject* object, const char* id) const
{
    return m_operations.IsObjectIdUsed(object, id);
}

SelectionState CBarProjectModel::DescribeSelection(HTREEITEM item) const
{
    return m_operations.DescribeSelection(item);
}

int CBarProjectModel::OnSelectReferencedFile()
{
    return m_operations.OnSelectReferencedFile();
}

int CBarProjectModel::ChangeReferencedFile(const char* newPath, int kind)
{
    return m_operations.ChangeReferencedFile(newPath, kind);
}

std::string CBarProjectModel::GetThemeWorkFolder(const char* path) const
{
    return m_operations.GetThemeWorkFolder(path);
}

int CBarProjectModel::AddThemeFile(const char* path, bool select)
{
    return m_operations.AddThemeFile(path, select);
}

int CBarProjectModel::OnInsertTheme()
{
    return m_operations.OnInsertTheme();
}

void CBarProjectModel::RemoveThemeFile(HTREEITEM item, const char* path)
{
    return m_operations.RemoveThemeFile(item, path);
}

int CBarProjectModel::RenameTheme(HTREEITEM item, const char* oldReference, const char* newName)
{
    return m_operations.RenameTheme(item, oldReference, newName);
}

void CBarProjectModel::SetAdlTheme(HTREEITEM item, const char* reference)
{
    return m_operations.SetAdlTheme(item, reference);
}

void CBarProjectModel::MarkActiveTheme(HTREEITEM application)
{
    return m_operations.MarkActiveTheme(application);
}

int CBarProjectModel::SetThemeItemImages(const char* path, bool extracted)
{
    return m_operations.SetThemeItemImages(path, extracted);
}

void CBarProjectModel::LoadActiveTheme()
{
    return m_operations.LoadActiveTheme();
}

// ---- the loaders (load/ProjectLoaders.h) ----

void CBarProjectModel::SetActiveAdl(HTREEITEM item, bool refresh)
{
    return m_loaders.SetActiveAdl(item, refresh);
}

int CBarProjectModel::BuildApplicationObject(CTiADLItem* item)
{
    return m_loaders.BuildApplicationObject(item);
}

Cy_ApplicationObject* CBarProjectModel::GetActiveApplicationObject()
{
    return m_loaders.GetActiveApplicationObject();
}

int CBarProjectModel::CopyScreenInfo(CTiADLItem* item)
{
    return m_loaders.CopyScreenInfo(item);
}

HTREEITEM CBarProjectModel::ActivateAnotherAdl()
{
    return m_loaders.ActivateAnotherAdl();
}

int CBarProjectModel::SetAdlAttribute(const char* id, const char* name, const char* value)
{
    return m_loaders.SetAdlAttribute(id, name, value);
}

void CBarProjectModel::RenameAdlInProject(const char* oldPath, const char* newPath)
{
    return m_loaders.RenameAdlInProject(oldPath, newPath);
}

void CBarProjectModel::RemoveAdlFromProject(const char* id)
{
    return m_loaders.RemoveAdlFromProject(id);
}

int CBarProjectModel::WriteNewAdlFile(const char* id, const char* path)
{
    return m_loaders.WriteNewAdlFile(id, path);
}

int CBarProjectModel::IsValidAdlId(_xmlNode* application)
{
    return ProjectLoaders::IsValidAdlId(application);
}

int CBarProjectModel::CheckAdlItem(CTiADLItem* item)
{
    return m_loaders.CheckAdlItem(item);
}

int CBarProjectModel::AddTrayPopupItems(_xmlNode* tray, HTREEITEM item)
{
    return m_loaders.AddTrayPopupItems(tray, item);
}

HTREEITEM CBarProjectModel::FindActiveAdlStyleItem(const char* path) const
{
    return m_loaders.FindActiveAdlStyleItem(path);
}

int CBarProjectModel::OnFileItemSaved(CTiFileItem* item, int previousSavePoint)
{
    return m_loaders.OnFileItemSaved(item, previousSavePoint);
}

int CBarProjectModel::LoadScriptVariables(CTiFileItem* owner, _xmlNode* script, HTREEITEM item, bool reload)
{
    return m_loaders.LoadScriptVariables(owner, script, item, reload);
}

int CBarProjectModel::LoadScriptFileVariables(HTREEITEM item, const char* path)
{
    return m_loaders.LoadScriptFileVariables(item, path);
}

int CBarProjectModel::LoadFormObjects(CTiFDLItem* form, _xmlNode* objects, HTREEITEM formItem)
{
    return m_loaders.LoadFormObjects(form, objects, formItem);
}

CTiFDLItem* CBarProjectModel::FormItemAbove(HTREEITEM item)
{
    return m_loaders.FormItemAbove(item);
}

bool CBarProjectModel::KnowsComponentClass(Cy_PlatformGlobal* global, const char* id)
{
    return m_loaders.KnowsComponentClass(global, id);
}

int CBarProjectModel::LoadFormLayout(CTiObject* owner, _xmlNode* layout, HTREEITEM ownerItem, int depth)
{
    return m_loaders.LoadFormLayout(owner, layout, ownerItem, depth);
}

int CBarProjectModel::LoadFormBinds(CTiFDLItem* form, _xmlNode* binds, HTREEITEM formItem)
{
    return m_loaders.LoadFormBinds(form, binds, formItem);
}

void CBarProjectModel::MarkBoundComponent(CTiObject* object)
{
    return m_loaders.MarkBoundComponent(object);
}

int CBarProjectModel::LoadFormTree(CTiFDLItem* form, HTREEITEM formItem)
{
    return m_loaders.LoadFormTree(form, formItem);
}

int CBarProjectModel::LoadFormItem(HTREEITEM item, bool status, bool reload, bool check)
{
    return m_loaders.LoadFormItem(item, status, reload, check);
}

int CBarProjectModel::LoadServiceForms(HTREEITEM item, int share, bool parse)
{
    return m_loaders.LoadServiceForms(item, share, parse);
}

int CBarProjectModel::LoadGlobalVariables(const char* path, HTREEITEM parent)
{
    return m_loaders.LoadGlobalVariables(path, parent);
}

int CBarProjectModel::LoadGlobalVariablesTree(_xmlNode* root, HTREEITEM globalsItem)
{
    return m_loaders.LoadGlobalVariablesTree(root, globalsItem);
}

int CBarProjectModel::CreateGlobalItemObjects()
{
    return m_loaders.CreateGlobalItemObjects();
}

int CBarProjectModel::LoadGlobalImages(_xmlNode* images, HTREEITEM globalsItem)
{
    return m_loaders.LoadGlobalImages(images, globalsItem);
}

int CBarProjectModel::ReloadGlobalImages()
{
    return m_loaders.ReloadGlobalImages();
}

HTREEITEM CBarProjectModel::InsertGlobalObject(const char* className)
{
    return m_loaders.InsertGlobalObject(className);
}

Cy_XString CBarProjectModel::MakeImageUrl(const char* path) const
{
    return m_loaders.MakeImageUrl(path);
}

int CBarProjectModel::AddGlobalImageFiles(const std::vector<std::string>& files)
{
    return m_loaders.AddGlobalImageFiles(files);
}

Cy_XString CBarProjectModel::AbsoluteInProject(const char* reference) const
{
    return m_loaders.AbsoluteInProject(reference);
}

_xmlNode* CBarProjectModel::FindProjectServiceElement(const char* prefix, bool ignoreCase) const
{
    return m_loaders.FindProjectServiceElement(prefix, ignoreCase);
}

Cy_XString CBarProjectModel::JoinDisplayValues(_xmlNode* element, const char* ids)
{
    return ProjectLoaders::JoinDisplayValues(element, ids);
}

int CBarProjectModel::LoadBusinessService(HTREEITEM item, int share)
{
    return m_loaders.LoadBusinessService(item, share);
}

void CBarProjectModel::LoadModelLayout(HTREEITEM model, _xmlNode* row, const std::string& parameterIds,
                                       const std::string& columnIds)
{
    return m_loaders.LoadModelLayout(model, row, parameterIds, columnIds);
}

int CBarProjectModel::LoadFileService(HTREEITEM item, int share)
{
    return m_loaders.LoadFileService(item, share);
}

int CBarProjectModel::LoadFileServiceFiles(HTREEITEM item, const char* folder, const char* extensionText,
                                           bool include, int share, int depth)
{
    return m_loaders.LoadFileServiceFiles(item, folder, extensionText, include, share, depth);
}

int CBarProjectModel::LoadScriptServiceFiles(HTREEITEM item, int share)
{
    return m_loaders.LoadScriptServiceFiles(item, share);
}

int CBarProjectModel::CopyDatasetLayout(HTREEITEM listItem, HTREEITEM modelItem, const char* domain, const char* model)
{
    return m_loaders.CopyDatasetLayout(listItem, modelItem, domain, model);
}

HTREEITEM CBarProjectModel::AddThemeItem(CTiADLItem* application, const char* reference)
{
    return m_loaders.AddThemeItem(application, reference);
}

int CBarProjectModel::LoadApplicationThemes(HTREEITEM item)
{
    return m_loaders.LoadApplicationThemes(item);
}

int CBarProjectModel::CloseThemeViews()
{
    return m_loaders.CloseThemeViews();
}

int CBarProjectModel::LoadTypeDefinition(const char* path, HTREEITEM parent)
{
    return m_loaders.LoadTypeDefinition(path, parent);
}

int CBarProjectModel::LoadTypedefComponents(_xmlNode* components, HTREEITEM typedefItem)
{
    return m_loaders.LoadTypedefComponents(components, typedefItem);
}

int CBarProjectModel::LoadTypedefUpdates(_xmlNode* updates, HTREEITEM typedefItem)
{
    return m_loaders.LoadTypedefUpdates(updates, typedefItem);
}

int CBarProjectModel::AddTypedefComponent(const char* id, const char* modulePath, const char* type)
{
    return m_loaders.AddTypedefComponent(id, modulePath, type);
}

int CBarProjectModel::AddComponentToToolbox(const char* id, const char* className, const char* type)
{
    return m_loaders.AddComponentToToolbox(id, className, type);
}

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
