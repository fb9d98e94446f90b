// CBarProjectModel: the window-free half of the project pane, and the
// facade of the model's parts in the folders below this one. It holds the
// project tree (full tree and filtered copy), the items the pane keeps
// pointers to and the neighbours it tells; the pane window holds one and
// forwards to it. Its operations are answered by its parts, one class a
// folder, each owning the state it works on and reaching the rest through
// the model (ModelParts.cpp hands the calls on):
//
//   paths/    ProjectPaths        the project folder, paths, service URLs
//   items/    ItemBuilder         adding items, the child index, frames
//   load/     ProjectLoaders      the loaders and the component classes
//   open/     ProjectOpener       open, close, the recovery chooser
//   ops/      ProjectOperations   the pane's file operations
//   refresh/  ItemRefresher       items read again
//   services/ ServiceCommands     service entries and commands
//   edits/    PropertyEditor      property pane edits
//   changes/  ChangeListApplier   saved change lists into live objects
//   undo/     ProjectUndoMirror   the message window, replayed steps
//
// A reference in a project file is a path relative to a base, or a service
// URL "prefix::file" whose prefix names a service of the type definition
// and whose service "url" names its folder. Paths inside the program use
// "/"; references read from files may use "\" as well.
#pragma once

#include "lumide/project/model/changes/ChangeListApplier.h"
#include "lumide/project/model/edits/PropertyEditor.h"
#include "lumide/project/model/items/ItemBuilder.h"
#include "lumide/project/model/load/ProjectLoaders.h"
#include "lumide/project/model/open/ProjectOpener.h"
#include "lumide/project/model/ops/ProjectOperations.h"
#include "lumide/project/model/paths/ProjectPaths.h"
#include "lumide/project/model/refresh/ItemRefresher.h"
#include "lumide/project/model/services/ServiceCommands.h"
#include "lumide/project/model/tree/CQDFilterTreeModel.h"
#include "lumide/project/model/undo/ProjectUndoMirror.h"

#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumdesignmodel/project/CBasicCompList.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct _xmlNode;
class Cy_ApplicationObject;
class Cy_PlatformGlobal;
class CTiADLItem;
class CTiFDLItem;
class CTiFileItem;
class CTiObject;
class CTiPropGridItem;
class Cy_ScriptVariableNode;
class CTiUndoItem;
class CTiGlobalvarsItem;
class CTiProjectItem;
class CTiTypedefItem;

namespace lumide::project {

class AutoRecoverChooser;
class DesignGlobalTools;
class GenerateQueue;
class SavePromptHost;
class ObjectPanes;
class ProjectFrame;
struct SelectionState;
class PropertyEditHost;
class FormDesignViews;
class ServicePrompts;
class ThemeManager;

// String 16503, shown when a referenced project file is missing.
inline constexpr const char* kMissingProjectFileText = "%s is not exist. Automatically %s will be created.";

class CBarProjectModel {
public:
    // A model over a tree of its own (headless), or over the tree window
    // of the pane that holds it; that tree outlives the model.
    CBarProjectModel();
    explicit CBarProjectModel(CQDFilterTreeModel& tree);
    CBarProjectModel(const CBarProjectModel&) = delete;
    CBarProjectModel& operator=(const CBarProjectModel&) = delete;

    CQDFilterTreeModel& GetTree() { return m_tree; }
    const CQDFilterTreeModel& GetTree() const { return m_tree; }

    // Set as a project opens (the folder without a trailing separator).
    void SetProjectFolder(const char* folder);
    void SetTypedefItem(CTiTypedefItem* item) { m_typedefItem = item; }
    void SetGlobalvarsItem(CTiGlobalvarsItem* item) { m_globalvarsItem = item; }
    void SetProjectItem(CTiProjectItem* item) { m_projectItem = item; }
    void SetActiveAdlItem(CTiADLItem* item) { m_activeAdlItem = item; }
    CTiTypedefItem* GetTypedefItem() const { return m_typedefItem; }
    CTiGlobalvarsItem* GetGlobalvarsItem() const { return m_globalvarsItem; }
    CTiProjectItem* GetProjectItem() const { return m_projectItem; }
    CTiADLItem* GetActiveAdlItem() const { return m_activeAdlItem; }

    // The project folder ("" with no project), with trailing a "/".
    Cy_XString& GetProjectFolder(Cy_XString& out, bool trailing) const;
    // The type definition's / global variables' full path, or "".
    Cy_XString& GetTypeDefinitionPath(Cy_XString& out) const;
    Cy_XString& GetGlobalVariablesPath(Cy_XString& out) const;
    // The first service (2) among the root's children whose label is the
    // text exactly.
    HTREEITEM FindTopItemByText(const char* text) const;
    // "prefix::file" to the service folder joined with the file (one "/"
    // always), 0 when the prefix names no service; other references made
    // absolute against base (null: the type definition). 1 and out set.
    int ResolveServiceUrl(const char* url, Cy_XString* out, const char* base) const;
    // The service's folder made absolute (out "" and 0 without one).
    int GetServiceFolder(const char* prefix, Cy_XString* out) const;
    // The service's "url" as written (0, out untouched, without one).
    int GetServiceUrlAttr(const char* prefix, Cy_XString* out) const;
    // The prefix of the service whose folder is the path's folder itself
    // (compared without case).
    int GetServicePrefixOfFolder(const char* path, Cy_XString* out) const;
    // "prefix::name" for a file directly in a service folder, else 0 with
    // out untouched.
    int MakeServiceUrl(const char* path, Cy_XString* out) const;
    // The folder or file behind the selected item (commands 41001, 41002).
    Cy_XString& GetSelectedItemPath(Cy_XString& out) const;

    // ---- the project's referenced files (ProjectFiles.cpp) ----
    // The type definition / global variables written relative to the
    // folder of path (no leading dot); 0 without that file loaded.
    int GetRelativePath(const char* path, Cy_XString* out) const;
    int GetRelativePathToGlobals(const char* path, Cy_XString* out) const;
    // The base library folder: the project's "baselibpath" option (one
    // trailing "/" taken off), else the install folder + "lumetra14lib";
    // then "/" + sub when sub is not empty, and "/" with trailing.
    Cy_XString& GetProjectLibraryPath(Cy_XString& out, const char* sub, bool trailing) const;
    // The url of element's first child of that name resolved against the
    // project folder into out; 1 when the file exists or, after the user
    // agreed to the warning, was written from resource resourceId.
    // asked, when given, tells whether the warning was shown and the file
    // is still missing (the user cancelled, or the default was not written).
    int ResolveProjectFile(_xmlNode* element, const char* name, Cy_XString* out, int resourceId,
                           bool* asked = nullptr) const;
    // ResolveProjectFile on the project file; failing that, on the first
    // application definition, whose reference the project then gains
    // (saved at once). 1 also when there is no application to ask. A file
    // the user refused to have written is not asked about a second time,
    // and a project closed while the warning showed answers 0.
    int OpenProjectFile(const char* name, Cy_XString* out, int resourceId);
    // Whether an application definition names the project's type
    // definition (and with checkGlobals its global variables, when it
    // names any); a difference is logged and answers 0.
    int CheckAdlPaths(_xmlNode* adlRoot, const char* adlPath, bool checkGlobals) const;

    // ---- items (items/FileItems.cpp) ----
    // The design-time engines told of added variables and images (may be
    // null; not owned).
    void SetDesignTools(DesignGlobalTools* tools) { m_designTools = tools; }
    DesignGlobalTools* GetDesignTools() const { return m_designTools; }
    // The child of parent of the type whose text is the text (a leading
    // file URL scheme taken off; without case for services, variables and
    // layout folders) or a new one inserted after `after` and prepared by
    // its type: components and style sheets get their file, datasets
    // their columns, variables and images their design-time entry. Null
    // when a style sheet has no application or form above it.
    HTREEITEM AddFileItem(const char* text, _xmlNode* element, int type, HTREEITEM parent,
                          HTREEITEM after = TVI_LAST);
    // Gives a new item its file at path, stamped now.
    void AttachFile(HTREEITEM item, const char* path);
    // While one exists, AddFileItem finds the children of parent by
    // (type, text) through an index instead of walking them: for a loader
    // that adds many items under one parent and nothing else changes that
    // parent's children meanwhile (items/ChildIndex.h).
    class ChildIndexScope : public project::ChildIndexScope {
    public:
        ChildIndexScope(CBarProjectModel& model, HTREEITEM parent)
            : project::ChildIndexScope(model.m_items.GetChildIndex(), model.m_tree, parent)
        {
        }
    };
    // The child of parent of the type whose text is the text, as
    // AddFileItem compares them; null when there is none.
    HTREEITEM FindChildItem(HTREEITEM parent, int type, const char* text) const;
    // The first child of parent of the type, else a new last child with the
    // text and element.
    HTREEITEM FindOrAddChildFolder(HTREEITEM parent, int type, const char* text, _xmlNode* element);

    // ---- item objects and the frame tree (items/ItemObjects.cpp) ----
    // The engine object of an item, filled from its element and attached
    // to its project object; null when the kind has none or it cannot be
    // made. The caller does not hold the result.
    Cy_Object* CreateItemObject(HTREEITEM item, int type, Cy_Object* parent);
    // The frames below a frame element (a TabFrame: its pages only; a
    // ChildFrame's children are never walked).
    void LoadFrameChildren(_xmlNode* element, HTREEITEM item, Cy_Object* object, int depth = 0);
    // The first frame of a MainFrame and its application menu.
    void LoadMainFrameContents(_xmlNode* mainFrame, HTREEITEM item);
    // A MainFrame element with the attributes a new one starts with,
    // appended to layout.
    static _xmlNode* AppendNewMainFrame(_xmlNode* layout);
    // A MainFrame into the selected item's application (none when it has
    // one already), with its undo step; the new item or null.
    HTREEITEM InsertMainFrame(bool undoPoint);
    // A frame of the type (23 to 29) into the selected frame, named after
    // its element by the first free number among the item's children,
    // with its undo step; the new item or null.
    HTREEITEM InsertFrame(int type);
    // A frame as the frame view makes one: below parent, before `before`
    // (one of its children; the last child when null), named by the first
    // free number among the objects of the whole application file; a
    // TabFramePage made last also gets its id as "text". Its element,
    // item and engine object, with its undo step; the new item or null.
    HTREEITEM InsertFrameAt(int type, HTREEITEM parent, HTREEITEM before);
    // The item of a frame element already in the file, after `after`
    // below parent (TVI_FIRST first), with its engine object and the items
    // of its frames or pages; null when it cannot be made. Nothing is
    // recorded for undo.
    HTREEITEM AddFrameItem(_xmlNode* element, int type, HTREEITEM parent, HTREEITEM after);
    // A Widget of the form into the active application's Layout, under
    // "Widgets", with its undo step; 1 added. The caller has closed the
    // application's views first.
    int AddWidget(const char* formUrl, const char* backgroundImage);

    // ---- applications (load/Applications.cpp) ----
    // Makes the item's application the active one: bold in the tree, named
    // by the project's active_adl (saved, then generated, when it changed),
    // the design-time engines set up for it.
    void SetActiveAdl(HTREEITEM item, bool refresh);
    // The first application item that is not the active one, made active.
    HTREEITEM ActivateAnotherAdl();
    // The project's ADL element of the id (exact) gets the attribute;
    // 1 when written, 0 for an empty id, name or value.
    int SetAdlAttribute(const char* id, const char* name, const char* value);
    void RenameAdlInProject(const char* oldPath, const char* newPath);
    // The project's ADL element of the id (without case) goes.
    void RemoveAdlFromProject(const char* id);
    // A new application file (version 1.2) naming the project's type
    // definition and global variables relative to its folder: the length
    // written, 0 for nothing, -1 on failure.
    int WriteNewAdlFile(const char* id, const char* path);
    // Runs as an application item loads: its paths against the project's
    // (0, logged and check state 0 when they differ) and its id (logged
    // with check state 1 when invalid, else -1).
    int CheckAdlItem(CTiADLItem* item);
    static int IsValidAdlId(_xmlNode* application);
    // The item's application object, built afresh from its Application
    // element on the screenless engine and named after the file; 1 built.
    int BuildApplicationObject(CTiADLItem* item);
    // The active application's object, built when it has none; or null.
    Cy_ApplicationObject* GetActiveApplicationObject();
    // The item's ScreenInfo copy taken again from its Application element;
    // for the active application the engines are rebuilt. Always 1.
    int CopyScreenInfo(CTiADLItem* item);
    // A tray's popup menu items as type-37 children of item.
    int AddTrayPopupItems(_xmlNode* tray, HTREEITEM item);
    // A collection property of the object's engine object (a tray's
    // "items") written into its element as a child named after the
    // collection with "id" = the property, each item with its non-default
    // rows; the change recorded in undo (area, action 4). False when the
    // object has no element or the property is no collection.
    bool WriteCollectionProperty(CTiObject* object, const char* property, CTiUndoItem* undo, int area);
    // The active application's style sheet item of the file, or null.
    HTREEITEM FindActiveAdlStyleItem(const char* path) const;

    // ---- the type definition (load/TypeDefinitionLoader.cpp) ----
    // The main frame (may be null; not owned).
    void SetFrame(ProjectFrame* frame) { m_frame = frame; }
    // The component classes the type definition declares; the main frame's
    // list is a copy sharing the entries.
    CBasicCompList& GetComponentList() { return m_loaders.GetComponentList(); }
    // Inserts "TypeDefinition" under parent and loads the file at path
    // (relative to the project folder) into it after its version check;
    // 1 loaded, 0 not.
    int LoadTypeDefinition(const char* path, HTREEITEM parent);
    int LoadTypedefComponents(_xmlNode* components, HTREEITEM typedefItem);
    int LoadTypedefUpdates(_xmlNode* updates, HTREEITEM typedefItem);
    // Appends a user component (type "Script" or "Composite") to the type
    // definition, saves it, shows it in the tree and the toolbox and
    // opens its source; 1 added.
    int AddTypedefComponent(const char* id, const char* modulePath, const char* type);
    int AddComponentToToolbox(const char* id, const char* className, const char* type);

    // ---- the global variables (load/GlobalVariablesLoader.cpp) ----
    // Inserts "GlobalVariables" under parent (after the type definition)
    // and loads the file the path or service URL names; 1 loaded, 0 not,
    // leaving no item.
    int LoadGlobalVariables(const char* path, HTREEITEM parent);
    // The datasets, variables and objects of the file under their folders
    // (images only through LoadGlobalImages).
    int LoadGlobalVariablesTree(_xmlNode* root, HTREEITEM globalsItem);
    int LoadGlobalImages(_xmlNode* images, HTREEITEM globalsItem);
    int ReloadGlobalImages();
    // The chosen image files appended to the selected global variables'
    // Images (ids from the file titles, numbered past every id of the
    // file), each with its undo step; the number added.
    int AddGlobalImageFiles(const std::vector<std::string>& files);
    // An image file's url: "prefix::name" in a service folder, else the
    // path relative to the project folder, else the path.
    Cy_XString MakeImageUrl(const char* path) const;
    // Message 1504: a file item was saved (previousSavePoint: its undo
    // save point before). An application without an open source view
    // gets its engine object and screen copy from the saved document.
    // -1 without an item, else 0.
    int OnFileItemSaved(CTiFileItem* item, int previousSavePoint);
    // Appends an object of the class to the file's root, named class_N by
    // the first free N, under "Objects", with its undo step; the new item,
    // or null when the selection is outside the global variables.
    HTREEITEM InsertGlobalObject(const char* className);

    // ---- services (load/ServiceLoader.cpp); share: the progress units
    // the loader steps. 0 when it did not run (its caller steps them) ----
    // A business service's domains, models and layouts from its model
    // list file (the project's Services entry, or "<prefix>.jds").
    int LoadBusinessService(HTREEITEM item, int share);
    // The datasets of the model item's document copied into the
    // DatasetLayout of the first row of the list item's model list whose
    // "domain" and "model" cells equal domain and model (ignoring case);
    // 1, or 0 when the list has no document.
    int CopyDatasetLayout(HTREEITEM listItem, HTREEITEM modelItem, const char* domain, const char* model);
    // The values of the element's children whose "id" is each of the ids
    // (":" between them), joined by " : ".
    static Cy_XString JoinDisplayValues(_xmlNode* element, const char* ids);
    // The files of a file service's folder, as its project entry filters
    // them ("file_ext", "include_subdir").
    int LoadFileService(HTREEITEM item, int share);
    int LoadFileServiceFiles(HTREEITEM item, const char* folder, const char* extensions, bool include, int share,
                             int depth = 0);
    // A script service's .js and .jjs files with their functions.
    int LoadScriptServiceFiles(HTREEITEM item, int share);
    // The project file's Services entry of a prefix, or null.
    _xmlNode* FindProjectServiceElement(const char* prefix, bool ignoreCase) const;
    // A reference of a project file (a leading file URL scheme taken off)
    // made absolute against the project folder, with "/".
    Cy_XString AbsoluteInProject(const char* reference) const;
    // A service element's folder: its url made absolute against the type
    // definition that names it (the project folder without one), with "/".
    Cy_XString ServiceFolderOf(_xmlNode* service) const;

    // ---- forms and scripts (load/FormLoader.cpp) ----
    // A form item (or every form of a form service) read, checked and its
    // subtree built; 1 loaded.
    int LoadFormItem(HTREEITEM item, bool status, bool reload, bool check);
    // The form files of a form service's folder as form items, each loaded
    // unless parse is false (the items then carry only their files).
    int LoadServiceForms(HTREEITEM item, int share, bool parse = true);
    // How many form files were read and parsed since the model was made:
    // what the explorer's load type spares shows here.
    int GetFormParseCount() const { return m_loaders.GetFormParseCount(); }
    int LoadFormTree(CTiFDLItem* form, HTREEITEM formItem);
    int LoadFormObjects(CTiFDLItem* form, _xmlNode* objects, HTREEITEM formItem);
    int LoadFormLayout(CTiObject* owner, _xmlNode* layout, HTREEITEM ownerItem, int depth = 0);
    int LoadFormBinds(CTiFDLItem* form, _xmlNode* binds, HTREEITEM formItem);
    // Bit 0 of the component's reserved data: something of it is bound.
    void MarkBoundComponent(CTiObject* object);
    // The form file item a tree item stands below, or null.
    CTiFDLItem* FormItemAbove(HTREEITEM item);
    // The functions and objects of a Script element under a "Script"
    // folder, in the text's order; 0 when the script does not parse.
    int LoadScriptVariables(CTiFileItem* owner, _xmlNode* script, HTREEITEM item, bool reload);
    // The functions of a script file, last first.
    int LoadScriptFileVariables(HTREEITEM item, const char* path);

    // ---- opening and closing (open/ProjectOpen.cpp) ----
    // The project file at path opened: the tree built, the engines started,
    // the first loadable application (or the one active_adl names) made
    // active; 1 open. A failure reports 16625 with the path last.
    int OpenProject(const char* path);
    // Always 1; reopening: another project follows (the frame asks to
    // save first).
    int CloseProject(bool reopening);
    // 0 without a project, else closed and opened again: 1.
    int ReopenProject();
    // A new project file for an application (or the existing one opened);
    // 0 when the project ended up open, -1 otherwise.
    int WriteProjectFile(const char* projectPath, const char* id, const char* adlPath, const char* typedefUrl,
                         const char* globalsUrl);
    // The application file opened as a project of its own ("<name>.jprj"
    // beside it); 1 written and opened.
    int OpenAdlAsProject(const char* adlPath);
    // An application added to the open project (loaded, active, written
    // into the project file); 1 added.
    int AddAdlToProject(const char* id, const char* adlPath);

    // ---- themes (load/ThemesLoader.cpp) ----
    // The theme manager (may be null; not owned).
    void SetThemeManager(ThemeManager* themes) { m_themes = themes; }
    // The application's "Themes" folder filled from the theme manager,
    // its current theme bold; an unreadable themeid is reported and
    // replaced in memory (the file marked modified, never written here).
    // 1, or 0 without a project object or element.
    int LoadApplicationThemes(HTREEITEM item);
    // A theme item for the reference under the application's "Themes";
    // null without a file there or when the manager knows the theme.
    HTREEITEM AddThemeItem(CTiADLItem* application, const char* reference);
    // The views of the selected application's theme files closed after
    // the save-all question: 2 cancelled, else 0.
    int CloseThemeViews();

    // ---- refresh (refresh/RefreshItems.cpp) ----
    // The item reloaded from disk, by its type, asking first where open
    // documents would lose changes or an old form must be converted.
    void RefreshItem(HTREEITEM item);
    // A service's forms and scripts / files / scripts listed again after
    // the save question; 1 reloaded, 0 cancelled or failed.
    int ReloadFormService(HTREEITEM item);
    int ReloadFileService(HTREEITEM item);
    int ReloadScriptService(HTREEITEM item);
    // When the file changed on disk since it was loaded, the user is asked
    // (16579) and Yes refreshes the item: 1 refreshed. The second form
    // compares the stamp the caller read.
    int ConfirmReload(HTREEITEM item);
    int ConfirmReload(CTiFileItem* file, const Cy_XString& stamp);

    // ---- saving and the enable tests (ops/SaveItems.cpp) ----
    // The generator's queue (may be null; not owned).
    void SetGenerateQueue(GenerateQueue* queue) { m_operations.SetGenerateQueue(queue); }
    GenerateQueue* GetGenerateQueue() const { return m_operations.GetGenerateQueue(); }
    // The item whose file holds the item (itself for a file item), null
    // for one that belongs to no file; ownerType the owner's kind.
    HTREEITEM GetOwnerItem(HTREEITEM item, int* ownerType) const;
    // The owner's file saved (through its open view for a plain file,
    // which is not written while no view shows it) and queued for the
    // generator; null: the selected item.
    void SaveItem(HTREEITEM item);
    // "Save changes?" (answer -1 asks; IDYES, IDNO, IDCANCEL): 1 to go on,
    // 0 to stop. No throws an application's or the globals' edits away.
    int ConfirmSaveFileItem(CTiFileItem* item, int answer);
    // 1 when the item's file is neither read-only nor held by another
    // process of ours, and the project is not read-only; an application
    // item keeps the answer as its editable mark.
    int IsItemEditable(HTREEITEM item) const;
    // Whether an edit of the open project must be refused because the
    // project is read-only (lumide::IsReadOnlyProject); a refusal is said
    // in the Output pane and the status bar. Every edit of the tree, the
    // property pane and the designer asks this first.
    bool RefusesEdits() const;
    // The same question, without a word said.
    bool IsProjectReadOnly() const;
    // The pane commands' enable tests on the selected item (0 or 1).
    int CanCloseSelected() const;
    int CanSaveSelected() const;
    int CanSaveSelectedAs() const;
    int CanRenameSelected() const;
    int CanDeleteSelected() const;
    int IsSelectedFormOrScript() const;
    int IsSelectedFileClosed() const;
    // The clipboard's record of the tree's items ("" when the format is
    // not on the clipboard) pastes into the selected item.
    int CanPaste(std::u16string_view record) const;

    // ---- save prompts and the id check (ops/SavePrompts.cpp) ----
    // The save prompts' neighbours (may be null; not owned).
    void SetSavePromptHost(SavePromptHost* host) { m_operations.SetSavePromptHost(host); }
    // The project's modified files open in no view (the type definition,
    // the global variables, the applications, the forms of "form"
    // services), appended; the list's size.
    int CollectModifiedItemsWithoutView(std::vector<CTiFileItem*>& list) const;
    // The save-all dialog of the mode over the modified views (and with
    // files the modified files without view): 2 when refused or cancelled,
    // else the dialog's result, 0 when nothing was shown. close: the
    // other windows go afterwards.
    int SaveModified(bool files, bool close, bool active, int mode);
    // Before a build: 2 cancelled, else 1.
    int PromptSaveAll(HTREEITEM item);
    // The save-all dialog over the given files that are modified: those
    // shown in a view through their view, the others through their tree
    // item; false when the user cancelled (true when nothing was asked).
    bool AskSaveAll(const std::vector<std::string>& paths);
    // Before an application's or the globals' source opens: its design
    // views (and an application's style and theme views) closed after
    // the save questions; 1 done, 0 cancelled.
    int CloseApplicationDesignViews(CTiFileItem* item);
    // Whether an object of the file of the object's application (else
    // global variables) already has the id: -1 used or something missing,
    // 0 free.
    int IsObjectIdUsed(const CTiObject* object, const char* id) const;

    // ---- renames and removals (ops/Rename.cpp, ops/RemoveObject.cpp) ----
    // The panes that follow the tree's objects (may be null; not owned).
    void SetObjectPanes(ObjectPanes* panes) { m_panes = panes; }
    // The label edit's final text renames the item's file (the project,
    // an application, a form, any file item): refused with the
    // forbidden-character message unless it is one plain file name; a
    // failed rename changes nothing.
    void OnLabelEdited(HTREEITEM item, std::string_view text);
    // A form item's text: the file's name, " *" while modified, " - " and
    // the titletext with the title-text option.
    void UpdateFormItemText(HTREEITEM item);
    void UpdateAllFormItemTexts();
    // The nearest global variables or application that holds the item;
    // null without one that has a file.
    CTiFileItem* ObjectOwnerFile(HTREEITEM item) const;
    // An object of an application or the globals removed from its file
    // with its undo step (a MainFrame holding the application menu after
    // the user agreed); 1 removed, 0 refused or not removable.
    int RemoveObject(HTREEITEM item);
    // A globals folder (12, 15, 17, 19) without children deleted, the
    // image group with the images folder; 1 deleted.
    int DeleteEmptyFolder(HTREEITEM folder, int folderType, CTiGlobalvarsItem* globals);
    // The owner file's view told of an added, removed or changed object;
    // OnObjectChanged gives the view's answer (0 without one).
    void NotifyObjectAdded(CTiObject* object, int position);
    void NotifyObjectRemoved(CTiObject* object, int position);
    // A changed object that the property pane shows is shown again (all
    // rows with refresh; a screen's rows told to the pane; an image's file
    // taken again from its url, reported when it does not exist).
    int OnObjectChanged(CTiObject* object, bool refresh);
    // The same for an object whose owner file the caller knows (null: none).
    int OnObjectChanged(CTiFileItem* owner, CTiObject* object, bool refresh);
    // The application's script view, when one is open, reloads its script.
    void RefreshScriptView(HTREEITEM application);
    // What the panes show for a newly selected item (ops/SelectionState.h).
    SelectionState DescribeSelection(HTREEITEM item) const;
    // The active theme changed: the components below every application's
    // MainFrame and its trays' popup items apply their style sheets again
    // (the shown object's rows read again).
    void ReapplyApplicationStyles();

    // ---- file items closed, deleted, copied, moved (ops/FileItemOps.cpp) ----
    // The item's views closed (the save question first with save); the
    // project item closes the project. Null: the selected item.
    void CloseItemViews(HTREEITEM item, bool save);
    // The item's file or object deleted after its question (a form's
    // environment entry with it); 0 refused or cancelled. Null: the
    // selected item.
    int DeleteItem(HTREEITEM item);
    // A form or script file (kind 38, 47) copied or moved into the target's
    // service: a copy beside its source is named "<name>_copy", then
    // "_copy_1" ...; 0 when the target is no service or the copy failed.
    int CopyFileItemToService(HTREEITEM source, HTREEITEM target, int kind, bool move);
    // A form file added to the service of that text, loaded and opened;
    // 1 when a view shows it.
    int AddExistingForm(const char* serviceName, const char* path);
    // The selected form or script saved under a name the user chooses (an
    // open view of anything but a script saves itself): the new file's
    // item added to the service, the old file's views closed after their
    // question.
    void SaveFileItemAs();
    // A cut form or script file (its cut record's path) pasted onto a
    // service: moved into its folder after the overwrite question, its
    // item added; 1 added, 0 when refused or the service has one of the
    // name.
    int MoveFileIntoService(HTREEITEM cutParent, HTREEITEM target, const char* sourcePath, int kind);

    // ---- the services and applications of an open (open/LoadItems.cpp) ----
    // Every service of the type definition under the project item, its
    // contents loaded by its type; 450000 progress units in all.
    int LoadServices(_xmlNode* services, HTREEITEM projectItem);
    // An application file (relative to the project folder) as an item
    // after the global variables, checked and its subtree built; null
    // when it cannot be read (the item is gone) or fails the check.
    HTREEITEM LoadAdlItem(const char* path, HTREEITEM parent);
    // The application's subtree from its Application element.
    int BuildAdlTree(_xmlNode* application, HTREEITEM item);

    // ---- module files and files opened from outside (ops/ModuleFiles.cpp) ----
    // The type definition's Script component whose module names the path
    // (both compared without case), or null.
    _xmlNode* FindScriptComponent(const char* path) const;
    // A script file got a new path: the component naming the old one
    // follows (a service URL, else the path relative to the type
    // definition), the engines are told and the file saved. 1 handled, 0
    // without a type definition or its Components.
    int UpdateScriptModulePath(const char* oldPath, const char* newPath);
    // The component's module (or the item's file) opened: a script in its
    // text view, a composite or user form as its form. 1 when the file
    // exists and was handled.
    int OpenModuleFile(HTREEITEM item);
    // A file the IDE was asked to open while the project is loaded: a file
    // of a service through its item, a project or application file as a
    // project, anything else as text after asking. Always 1.
    int OpenFileInProject(const char* path);
    // Command 40015: the selected item's text found in the source of the
    // file it belongs to (a component in the type definition, a dataset
    // or component in its form or the global variables, a function in its
    // script file, form or application).
    void OnGoToItemSource();
    void GoToItemSource(HTREEITEM fileItem, const char* text, bool script);

    // ---- inserting applications and style sheets (ops/InsertOps.cpp) ----
    // Command 33192: the application file chosen in the dialog (made with
    // default contents when missing) joins the project as the active one;
    // 1 added.
    int OnInsertAdl();
    // Command 33185: the style sheet chosen (made empty after asking when
    // missing) joins the selected application or form (or the one of the
    // selected Styles folder) by its service URL or relative path; 1 added.
    int OnInsertStyleSheet();
    // A Style of the url into the application / form with its item and
    // undo step; 1 added. A form open in a view or holding the style gets
    // nothing.
    int AddStyleItem(HTREEITEM application, const char* url);
    int UpdateStyleItems(HTREEITEM form, const char* name);
    // Whether a file the user names may be made: a name CheckUserFileName
    // takes (told as "File names"), without double-byte characters, and
    // (insideProject) inside the project folder; false after the error box
    // that says why.
    bool CheckNewFileName(const char* path, bool insideProject = true) const;
    // The same checks of a bare name (with its extension).
    static bool CheckNewName(const char* name);

    // ---- switching the type definition (ops/SwitchTypeDefinition.cpp) ----
    // Command 33276 on the type definition (1) or the global variables
    // (11): another file chosen in the dialog and ChangeReferencedFile.
    int OnSelectReferencedFile();
    // Kind 1: every project file naming a type definition names the file
    // at newPath instead (relative, "./name" beside it) after the list of
    // them was shown, and the project reopens; 1 when the list was shown.
    // Kind 11 changes nothing.
    int ChangeReferencedFile(const char* newPath, int kind);

    // ---- theme operations (ops/ThemeOps.cpp) ----
    // Beside the theme file, the folder named like it up to its first dot;
    // "" for a file in the theme folder.
    std::string GetThemeWorkFolder(const char* path) const;
    // The theme file added to every application's "Themes" (selected in
    // the active one with select); 1 added, 0 reported.
    int AddThemeFile(const char* path, bool select);
    // Command 33502: the chosen theme files added; the number added.
    int OnInsertTheme();
    // The theme file removed from the project; an application using it
    // takes "default.jtheme". The default theme is refused (16546).
    void RemoveThemeFile(HTREEITEM item, const char* path);
    // A theme item's label edited: the file renamed in its folder, every
    // application's item and themeid following (an application that used
    // it saved); 1 renamed.
    int RenameTheme(HTREEITEM item, const char* oldReference, const char* newName);
    // The item's application takes the theme (an undoable edit); a file
    // that is not editable clears the application's editable mark only.
    void SetAdlTheme(HTREEITEM item, const char* reference);
    // The theme items whose text is the application's themeid exactly in
    // bold; for the active application the engines and views follow.
    void MarkActiveTheme(HTREEITEM application);
    // Image 88 (extracted) or 49 for the theme's items; 0.
    int SetThemeItemImages(const char* path, bool extracted);
    // The active application's theme loaded by the theme manager.
    void LoadActiveTheme();
    // The editable mark IsItemEditable (and so SetAdlTheme) leaves on an
    // application item.
    bool IsApplicationEditable(HTREEITEM application) const;

    // ---- property edits (edits/PropertyEdits.cpp) ----
    // The property pane and its neighbours (may be null; not owned).
    void SetPropertyEditHost(PropertyEditHost* host) { m_edits.SetPropertyEditHost(host); }
    // Message 0xBD0: the row's value written into the object's file (its
    // application, else global variables, else form, else type
    // definition) with an undo record and the follow-ups of the object's
    // kind. 0 handled (also when refused as read-only or as the inner
    // dataset's id), 1 an empty value of a property the object does not
    // know written straight to its element, -1 refused or not applicable.
    int OnPropertyChanged(CTiObject* object, CTiPropGridItem* row);

    // ---- the undo mirror (undo/) ----
    // The model's message window made (once) and set as its tree's
    // parent: the file items' undo steps (1502) and saves (1504) reach
    // OnUndoReplayed and OnFileItemSaved. Null when it cannot be made.
    HWND AttachMessageWindow();
    // Message 1502: the tree, the engines and the views follow a step of
    // the file's undo list that was just undone (undo set) or redone. 0,
    // or -1 when a frame path cannot be followed.
    int OnUndoReplayed(CTiFileItem* file, CTiUndoItem* group, int index, int undo);

    // ---- change lists of saved applications (changes/) ----
    // The open form designers (may be null; not owned).
    void SetFormDesignViews(FormDesignViews* views) { m_changeLists.SetFormDesignViews(views); }
    // The widgets of a change list (ChangeLists.h) brought into the
    // application object and the open forms; 1 applied, 0 when the list
    // lacks a section or the item its document.
    int ApplyApplicationChangeList(CTiADLItem* item, _xmlNode* root, Cy_ApplicationObject* application)
    {
        return m_changeLists.Apply(item, root, application);
    }
    // The open designer of the form the URL names: its widget background
    // taken away, then drawn from the image when there is one.
    void SetFormWidgetBackground(const char* url, const char* image)
    {
        m_changeLists.SetFormWidgetBackground(url, image);
    }

    // ---- service entries (services/ServiceEntries.cpp) ----
    // The project's Services entry of the prefix (without case): the
    // attribute's text, "" without one.
    Cy_XString GetServiceAttr(const char* prefix, const char* name) const;
    // The entry's attribute set, then the project file saved through its
    // lock, also when no entry matched (the text is then not stored).
    void SetServiceAttr(const char* prefix, const char* name, const char* value);
    // Whether a project open parses the forms of the type definition's
    // Service element under the explorer's load type (kServiceLoad*: file
    // names only, every service, the services the project's options file
    // marks; with none marked, every service).
    static constexpr int kServiceLoadNamesOnly = ServiceCommands::kServiceLoadNamesOnly;
    static constexpr int kServiceLoadAll = ServiceCommands::kServiceLoadAll;
    static constexpr int kServiceLoadListed = ServiceCommands::kServiceLoadListed;
    void SetServiceLoadOption(int option) { m_services.SetServiceLoadOption(option); }
    int IsServiceSelected(_xmlNode* service) const;
    static int IsServiceSelected(_xmlNode* service, int option, const std::vector<Cy_XString>& listed);
    // The prompts of the service commands (may be null: every command
    // ends as cancelled; not owned).
    void SetServicePrompts(ServicePrompts* prompts) { m_services.SetServicePrompts(prompts); }
    // Command 34544 on the selected business service ("bs"): its model
    // list fetched again with the filter the user enters, cached in the
    // project's file for it ("<prefix>.jds" in the project folder when the
    // project names none), the filter reset. 1 refetched and saved.
    int OnRefreshFiltered();
    // Commands 34551-34553: the display text of the selected service's
    // models, datasets or columns chosen in the dialog, stored in the
    // project file and the items' texts computed again; 1 when chosen.
    int OnChooseDisplayText(int command);
    // The list in which the user picks the files to put back when an open
    // finds recovery copies (not owned); without one every offered file is
    // put back, as the list starts with all of them ticked.
    void SetRecoverChooser(AutoRecoverChooser* chooser) { m_opener.SetRecoverChooser(chooser); }

private:
    // The model's parts reach its state and one another through it.
    friend class ItemBuilder;
    friend class ItemRefresher;
    friend class ProjectLoaders;
    friend class ProjectOpener;
    friend class ProjectOperations;
    friend class ProjectPaths;
    friend class ProjectUndoMirror;
    friend class PropertyEditor;
    friend class ServiceCommands;

    // The datasets of a model item (3) from the copy of its layout the
    // model list keeps in the row.
    void LoadModelLayout(HTREEITEM model, _xmlNode* row, const std::string& parameterIds,
                         const std::string& columnIds);
    // The status text (when there is a frame).
    void SetStatus(const char* text);
    // The files of the children with a file: the modified among them with
    // modifiedOnly. Closing the children's views first.
    std::vector<std::string> ChildFiles(HTREEITEM item, bool modifiedOnly) const;
    // The item's file item when it has a file, else null.
    CTiFileItem* FileItemOf(HTREEITEM item) const;

    // Declared before m_tree, which refers to it when the model has its own.
    std::unique_ptr<CQDFilterTreeModel> m_ownTree;
    CQDFilterTreeModel& m_tree;
    ProjectPaths m_paths{*this, m_tree};
    ProjectLoaders m_loaders{*this, m_tree};
    ProjectOperations m_operations{*this, m_tree};
    ItemBuilder m_items{*this, m_tree};
    ProjectOpener m_opener{*this, m_tree};
    ItemRefresher m_refresh{*this, m_tree};
    ServiceCommands m_services{*this, m_tree};
    PropertyEditor m_edits{*this, m_tree};
    CTiProjectItem* m_projectItem = nullptr;
    CTiTypedefItem* m_typedefItem = nullptr;
    CTiGlobalvarsItem* m_globalvarsItem = nullptr;
    CTiADLItem* m_activeAdlItem = nullptr;
    DesignGlobalTools* m_designTools = nullptr;
    ProjectFrame* m_frame = nullptr;
    ThemeManager* m_themes = nullptr;
    ObjectPanes* m_panes = nullptr;
    ChangeListApplier m_changeLists{m_paths};
    // The undo mirror owns the message window; it goes before anything
    // declared above it, which the window's sends could reach.
    ProjectUndoMirror m_undo{*this, m_tree};

public:
    // ---- engine objects of the global variables (load/GlobalVariablesLoader.cpp) ----
    // Each dataset and variable item of the global variables that has no
    // engine object gets one from the screenless design-time engine,
    // below the engine's "application" object, as the form views and the
    // property pane need (a dataset dragged from here onto a form is bound
    // by its object). Nothing without an engine; the number made.
    int CreateGlobalItemObjects();
    // ---- component classes of the forms' elements (load/FormLoader.cpp) ----
    // Whether the engine knows the class of a form's element (its tag, the
    // component's id): registered, or declared by the type definition and
    // registered once its module was loaded.
    bool KnowsComponentClass(Cy_PlatformGlobal* global, const char* id);
};

} // namespace lumide::project
