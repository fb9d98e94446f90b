// ProjectPaneHost: what the project pane's window reaches outside itself
// and outside its model: the main frame's key handling and command
// routing, the views it opens or asks about, the explorer toolbar's find
// box, the panes that follow it (property, style property, query), the
// launch toolbar, the generate and source-control managers. The main
// frame implements it; the tests record its calls. Every member has a
// neutral default, so a pane without a host (or a host that leaves some
// out) does nothing where those neighbours would act.
#pragma once

#include "platform/window/WinControls.h"
#include "platform/window/WinDef.h"
#include "platform/window/WinUser.h"

#include <string>
#include <vector>

class CTiFileItem;
class Cy_Object;
class CTiObject;


class CMenu;

namespace lumide::project {

// The linked view of a form file as the context menu asks about it.
struct FormViewState {
    bool isFormDesignView = false;  // the view is a form design view
    bool hasDesignForm = false;     // and it holds its design form
    bool designTab = false;         // showing its design tab (index 0)
    bool readOnly = false;
    bool subEdit = false;           // editing a sub-layout
};

// A view the pane asks to open for an item (OpenItem) and what the view
// is then moved to.
enum class OpenKind {
    TypeDefinitionEditor,  // on the project's type-definition item
    GlobalDatasetView,     // object: the dataset (or null)
    FormView,              // the form file (path); part: "" or the layout to switch to
    FormDataset,           // the form's view, part: the dataset to select
    FormScript,            // the form's script tab; part: the function ("" none)
    FormBinds,             // the bind-item dialog of the form's view
    FormObject,            // the form's view showing the object
    ImagePane,             // object: the image
    Database,              // the local database of a connection item
    QueryPane,             // the focus to the query pane, object: the statement
    ApplicationView,       // the application file (path)
    FrameView,             // the frame view of the application (path) on the object
    ApplicationMenuView,   // likewise the application-menu view
    ObjectListView,        // (path, folderType, object)
    CssView,               // the style sheet file (path)
    ApplicationScript,     // the application's script view; part: the function
    TextView,              // the script or text file (path); part: the function
    TextViewClass,         // the script file, part: the class to go to
    File,                  // any file by its extension (path)
};

struct OpenRequest {
    OpenKind kind;
    std::string path;
    HTREEITEM item = nullptr;
    CTiObject* object = nullptr;
    std::string part;
    int folderType = 0;
};

// What a view open asked of the host answered.
enum class OpenResult {
    Failed,
    Opened,
    // A form view opened without its form loaded: the pane loads the form
    // and asks again (FormView, part "reload").
    OpenedWithoutForm,
    // The view is not a form design view (the form-view follow-ups stop).
    OpenedOtherView,
    // A form design view in sub-layout editing (no bind dialog).
    OpenedSubLayoutEditing,
};

// The selection as the following panes take it (OnSelectionChanged).
struct SelectionShown {
    HTREEITEM item = nullptr;
    CTiObject* object = nullptr;  // a layout's and a layout folder's: its form's
    CTiFileItem* file = nullptr;  // the object's file item
    bool readOnly = false;
};

class ProjectPaneHost {
public:
    virtual ~ProjectPaneHost() = default;

    // ---- the main frame ----
    // The frame's own pre-translation (true: the message is consumed), and
    // its accelerator table.
    virtual bool PreTranslateFrameMessage(MSG*) { return false; }
    virtual bool TranslateFrameAccelerator(MSG*) { return false; }
    // The frame of the active document view activated (Escape).
    virtual void ActivateActiveViewFrame() {}
    // The frame forgets the design surface that last took the mouse and
    // its sub-layout flag (a click in the tree).
    virtual void ClearCurrentLayout() {}
    // Status-bar pane 0.
    virtual void SetStatusText(const char*) {}
    // The generate manager's pending targets built (after a save).
    virtual void GeneratePendingTargets() {}
    // A command of the frame run as if chosen there (34607, Save All).
    virtual void RunFrameCommand(UINT) {}
    // The command offered to the frame's, the generate manager's or the
    // source-control manager's routing: true when handled there.
    virtual bool RouteToFrame(UINT, int, void*, void*) { return false; }
    virtual bool RouteToGenerateManager(UINT, int, void*, void*) { return false; }
    virtual bool RouteToSourceControl(UINT, int, void*, void*) { return false; }

    // ---- the explorer toolbar's find box ----
    // Its text (the history gains it when new), whether the focus is in
    // it, the focus moved to it; the scope combo's index and text; the
    // toolbar's filtered state.
    virtual std::string TakeFindText() { return {}; }
    virtual bool IsFindBoxFocused() { return false; }
    virtual void FocusFindBox() {}
    virtual int GetFindScope(std::string*) { return 0; }
    virtual void SetFilteredState(bool) {}

    // ---- views ----
    // Whether a view shows the file (any view, a form design view, the
    // application or globals source view of the file item).
    virtual bool IsFileOpenInView(const char*) { return false; }
    virtual bool IsFormOpenInFormView(const char*) { return false; }
    virtual bool HasSourceView(CTiFileItem*) { return false; }
    // The source view of an application or the global variables opened.
    virtual void OpenSourceView(CTiFileItem*) {}
    // The view of (owner file item, folder type, first object) opened or
    // activated; its window when it is an object-list view, else null.
    virtual HWND OpenObjectListView(CTiFileItem*, int, CTiObject*) { return nullptr; }
    // The linked view of the form file (all false without one).
    virtual FormViewState GetFormViewState(const char*) { return {}; }
    // Whether the active view is a form design view.
    virtual bool IsFormDesignViewActive() { return false; }
    // The quick view of a form item: in the open form design view of its
    // file (true when one ran), or in a windowless form view made for the
    // call and destroyed after it.
    virtual bool QuickViewInOpenView(const char*, HTREEITEM) { return false; }
    virtual void QuickViewWithoutWindow(HTREEITEM) {}

    // A view opened for an item (the main frame's openers).
    virtual OpenResult OpenView(const OpenRequest&) { return OpenResult::Failed; }

    // ---- the panes that follow the tree ----
    // The object the property pane shows (or null).
    virtual CTiObject* GetShownObject() { return nullptr; }
    // A new selection: the property pane emptied and linked to the owner
    // file's active view, the style property, property, pseudo-state and
    // query panes shown the object (only when it is not the shown one).
    virtual void ShowSelection(const SelectionShown&) {}
    // The status bar's read-only indicator, and the image and query
    // result panes, follow every selection.
    virtual void FollowSelection(const SelectionShown&) {}
    // The main frame's current style folder (with a trailing "/").
    virtual void SetStyleFolder(const char*) {}
    // Status bit 0x100 of the property, style property and query panes.
    virtual void SetFollowingPanesReadOnly(int) {}

    // A command that runs a dialog of its own for the selected item
    // (project template 34406, export 34529, import 34531, screen template
    // 34684, layout list 34682, new function, event and property templates
    // 33149, 33150, 33148, the global object list 33169, the bind items
    // 33087): the main frame's dialogs.
    virtual void RunItemDialog(UINT, HTREEITEM) {}
    // The global dataset view opened or activated on the global variables
    // (on the dataset given); its window, null when it did not open.
    virtual HWND OpenGlobalDatasetView(CTiFileItem*, CTiObject*) { return nullptr; }
    // The global object list dialog over the classes; the index chosen,
    // -1 cancelled.
    virtual int ChooseGlobalObjectClass(const std::vector<std::string>&) { return -1; }
    // The query pane (3919) shown when closed or hidden and activated,
    // unless its editor has the focus.
    virtual void ShowQueryPane() {}
    // Commands the form design view of the item's form runs itself (sub
    // layout edit 29518, the layouts 34887-34986, the variable quick view
    // 25048).
    virtual void ForwardToFormView(UINT, HTREEITEM) {}

    // ---- generating, compressing and launching ----
    // The generate path option ("" unset); the start-path builder's path
    // of the generated application for a kind ("adl": its folder,
    // "start.json": its start file).
    virtual std::string GetGeneratePath() { return {}; }
    virtual std::string MakeStartPath(const char*) { return {}; }
    // Asked before compressing when the generated application is missing:
    // the application generated (true when it was, the wait over).
    virtual bool GenerateApplication() { return false; }
    // The compress-path dialog: false when cancelled.
    virtual bool ChooseCompressPaths(std::string*, std::string*, bool*, bool*) { return false; }
    // The number the compressor reports under (-Q), the receiver's.
    virtual int GetReportNumber() { return 0; }
    // The launch option that keeps the runtime's popup menu away, the
    // screen selected in the main frame ("" none), and the runtime's
    // start with these arguments (the quick-view runner).
    virtual bool IsPopupMenuSuppressed() { return false; }
    virtual std::string GetSelectedScreen() { return {}; }
    virtual void RunQuickView(const std::vector<std::string>&) {}

    // ---- local databases ----
    // An engine error through the design-time engine's system-error path
    // (code, object, source name, line, the error's parameters).
    virtual void ReportSystemError(int, Cy_Object*, const char*, int, const std::vector<std::string>&) {}
    // The connection's datasource opened in the database view.
    virtual void OpenDatasource(const char*, CTiObject*) {}

    // ---- the launch toolbar and source control ----
    virtual bool IsRuntimeSelected() { return true; }
    // The launch toolbar's application combo: the tree item its selected
    // entry holds (or null); its theme combo's selected text.
    virtual HTREEITEM GetChosenApplication() { return nullptr; }
    virtual std::string GetChosenTheme() { return {}; }
    // The property pane's rows read again.
    virtual void ReloadProperties() {}
    virtual bool IsSourceControlActive() { return false; }
    // The bound adaptor's menu appended to a context menu (a separator
    // and its submenu) while source control is active.
    virtual void AppendSourceControlMenu(CMenu&) {}
    // The design-time engine's non-visual component classes with the
    // type definition's, in the order reported.
    virtual void CollectNonVisualClasses(std::vector<std::string>&) {}
    // The item's file prepared for editing and its status refreshed.
    virtual void PrepareForEdit(HTREEITEM) {}
};

}  // namespace lumide::project
