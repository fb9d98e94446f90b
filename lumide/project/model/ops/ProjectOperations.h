// ProjectOperations: the project pane's operations on project files:
// saves and their prompts, renames, removals and deletes, inserts, copies
// and moves into services, the module files, the type definition's
// switch and the themes. It holds the generate queue the saves feed and
// the save prompts' host (not owned) and reaches the tree, the loaders and
// the neighbours through the model, which hands its operations on to it
// (see CBarProjectModel.h).
#pragma once

#include "lumide/project/model/ports/ModelPart.h"

#include "lumbase/text/Cy_XString.h"
#include "platform/window/WinControls.h"

#include <string>
#include <string_view>
#include <vector>

struct _xmlNode;
class CTiFileItem;
class CTiGlobalvarsItem;
class CTiObject;

namespace lumide::project {

class GenerateQueue;
struct SelectionState;
class SavePromptHost;

class ProjectOperations : private ModelPart {
public:
    using ModelPart::ModelPart;

    void SetGenerateQueue(GenerateQueue* queue) { m_generate = queue; }
    GenerateQueue* GetGenerateQueue() const { return m_generate; }
    void SetSavePromptHost(SavePromptHost* host) { m_savePrompts = host; }

    // ---- FileItemOps.cpp ----
    CTiFileItem* FileItemOf(HTREEITEM item) const;
    void CloseItemViews(HTREEITEM item, bool save);
    // The paths a theme item's views are found by: its file, and its work
    // folder when the theme is extracted.
    std::vector<std::string> ThemeViewPaths(HTREEITEM item) const;
    int DeleteTheme(HTREEITEM item);
    int DeleteComponentModule(HTREEITEM item);
    // The deletes of DeleteItem by kind.
    int DeleteFileItem(HTREEITEM item);
    // An agreed delete: the file's views closed unasked, source control
    // told, the file and the item removed; false when the file stays.
    bool RemoveFileAndItem(HTREEITEM item, CTiFileItem* file);
    int DeleteApplication(HTREEITEM item);
    int DeleteFormStyle(HTREEITEM item, HTREEITEM formItem);
    int DeleteItem(HTREEITEM item);
    // A service item, or a form's or script's service; else null.
    HTREEITEM TargetServiceOf(HTREEITEM target) const;
    // The service's folder with a trailing "/"; false without one.
    bool TargetFolderOf(HTREEITEM service, std::string& folder) const;
    // A copied or moved file's item under the service, loaded.
    HTREEITEM AddMovedFileItem(HTREEITEM service, const std::string& path, int kind);
    int CopyFileItemToService(HTREEITEM source, HTREEITEM target, int kind, bool move);
    int AddExistingForm(const char* serviceName, const char* path);
    void SaveFileItemAs();
    int MoveFileIntoService(HTREEITEM cutParent, HTREEITEM target, const char* sourcePath, int kind);

    // ---- InsertOps.cpp ----
    bool CheckNewFileName(const char* path, bool insideProject = true) const;
    static bool CheckNewName(const char* text);
    int OnInsertAdl();
    int OnInsertStyleSheet();
    // A new style item selected in its opened folder, its owner's file
    // locked for editing.
    void ShowInsertedStyle(HTREEITEM style, HTREEITEM folder, const Cy_XString& ownerPath);
    int AddStyleItem(HTREEITEM item, const char* url);
    int UpdateStyleItems(HTREEITEM item, const char* name);

    // ---- ModuleFiles.cpp ----
    _xmlNode* FindScriptComponent(const char* path) const;
    int UpdateScriptModulePath(const char* oldPath, const char* newPath);
    int OpenModuleFile(HTREEITEM item);
    int OpenFileInProject(const char* path);
    void OnGoToItemSource();
    void GoToItemSource(HTREEITEM fileItem, const char* text, bool script);

    // ---- RemoveObject.cpp ----
    CTiFileItem* ObjectOwnerFile(HTREEITEM item) const;
    int RemoveObject(HTREEITEM item);
    int DeleteEmptyFolder(HTREEITEM folder, int folderType, CTiGlobalvarsItem* globals);
    // The owner file's view told of a change (ObjectPanes::TellView); the
    // second form for a caller that found the owner already.
    int TellOwnerView(CTiObject* object, int change, int position);
    int TellOwnerView(CTiFileItem* owner, CTiObject* object, int change, int position);
    void NotifyObjectAdded(CTiObject* object, int position);
    void NotifyObjectRemoved(CTiObject* object, int position);
    int OnObjectChanged(CTiObject* object, bool refresh);
    int OnObjectChanged(CTiFileItem* owner, CTiObject* object, bool refresh);
    // A changed image item's file taken again from its url.
    void ReloadChangedImage(CTiObject* object);
    void RefreshScriptView(HTREEITEM application);
    // The components below item (of onlyType, or all for -1) restyled.
    void ReapplyItemStyles(HTREEITEM item, int onlyType);
    void ReapplyApplicationStyles();

    // ---- Rename.cpp ----
    void OnLabelEdited(HTREEITEM item, std::string_view text);
    // A theme's label edit: the bare name of the user's text to
    // RenameTheme.
    void RenameThemeFromLabel(HTREEITEM item, std::string_view text);
    void UpdateFormItemText(HTREEITEM item);
    void UpdateAllFormItemTexts();

    // ---- SaveItems.cpp ----
    bool IsProjectReadOnly() const;
    bool RefusesEdits() const;
    HTREEITEM GetOwnerItem(HTREEITEM item, int* ownerType) const;
    void SaveItem(HTREEITEM item);
    int ConfirmSaveFileItem(CTiFileItem* item, int answer);
    int IsItemEditable(HTREEITEM item) const;
    bool IsApplicationEditable(HTREEITEM application) const;
    int CanCloseSelected() const;
    int CanSaveSelected() const;
    int CanSaveSelectedAs() const;
    int CanRenameSelected() const;
    int CanDeleteSelected() const;
    int IsSelectedFormOrScript() const;
    int IsSelectedFileClosed() const;
    int CanPaste(std::u16string_view record) const;

    // ---- SavePrompts.cpp ----
    int CollectModifiedItemsWithoutView(std::vector<CTiFileItem*>& list) const;
    int SaveModified(bool files, bool close, bool active, int mode);
    int PromptSaveAll(HTREEITEM item);
    bool AskSaveAll(const std::vector<std::string>& paths);
    int CloseApplicationDesignViews(CTiFileItem* item);
    int IsObjectIdUsed(const CTiObject* object, const char* id) const;

    // ---- SelectionState.cpp ----
    SelectionState DescribeSelection(HTREEITEM item) const;

    // ---- SwitchTypeDefinition.cpp ----
    int OnSelectReferencedFile();
    int ChangeReferencedFile(const char* newPath, int kind);

    // ---- ThemeOps.cpp ----
    std::string GetThemeWorkFolder(const char* path) const;
    // A theme's reference in an application: its service URL, else the
    // theme manager's name for it.
    Cy_XString ThemeReference(HTREEITEM application, const char* themePath) const;
    // The application items under the project item, in order.
    std::vector<HTREEITEM> ApplicationItems() const;
    int AddThemeFile(const char* path, bool select);
    int OnInsertTheme();
    void RemoveThemeFile(HTREEITEM item, const char* path);
    int RenameTheme(HTREEITEM item, const char* oldReference, const char* newName);
    void SetAdlTheme(HTREEITEM item, const char* reference);
    void MarkActiveTheme(HTREEITEM application);
    int SetThemeItemImages(const char* path, bool extracted);
    void LoadActiveTheme();

private:
    SavePromptHost* m_savePrompts = nullptr;
    GenerateQueue* m_generate = nullptr;
};

} // namespace lumide::project
