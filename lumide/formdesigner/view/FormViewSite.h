// What the form view needs of the IDE's frame and panes that the design
// canvas's own sites (CanvasSites) do not already give: the main frame's
// layout record, status panes and component toolbar, the project tree's
// texts, and the property, style, query, dataset, bookmark and breakpoint
// panes. One for the process, filled by the frame; a test fills it with
// its recorders. Every member may be empty, and then the view does
// nothing there, so a view without a frame runs.
#pragma once

#include "lumstrings/strings/CString.h"
#include "lumbase/text/Cy_XString.h"
#include "lumide/formdesigner/script/MemberList.h"
#include "platform/window/WinControls.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class CBarBookmark;
class CLumcodeedit;
class CXTPControl;
class CXTPTaskPanel;
class Cy_Object;
class CBarBreakpoint;
class CBarDataset;
class CFormDesignView;
class CTiFDLItem;
class CTiObject;
class Cy_Object;
struct AFX_CMDHANDLERINFO;
struct _xmlNode;

// The panes whose read-only status bit follows the design form.
enum class FormViewPane { kProperty, kStyleProperty, kQuery };

struct FormViewSite {
    // The main frame's record of the layout property edits go into: the
    // Layout element and whether it is the default one.
    std::function<void(_xmlNode* layout, bool defaultLayout)> setLayoutRecord;
    // The main frame's lock while a dataset's source is edited: true
    // swallows the message.
    std::function<bool(MSG* message)> swallowKey;
    // The main frame's insert-mode pane for the window with the focus.
    std::function<void(HWND window)> updateInsertModePane;
    std::function<bool()> isComponentToolbarShown;
    std::function<void(bool show)> showComponentToolbar;
    // The main frame's position and size panes.
    std::function<void()> updatePositionPanes;

    // The read-only status bit (0x100) of a pane.
    std::function<void(FormViewPane pane, bool readOnly)> setPaneReadOnly;
    // Whether the open project is read-only: its forms open read-only.
    std::function<bool()> isProjectReadOnly;
    // The property pane emptied; then showing the design form of a view.
    std::function<void()> clearProperties;
    std::function<void(CFormDesignView* view)> showFormProperties;
    // The property pane's event lists take the form's script.
    std::function<void(const Cy_XString& script)> setFormScript;
    // The dataset and query panes told there is no active form view.
    std::function<void()> forgetActiveFormView;

    // The project trees: a form item's text in both, its item refreshed.
    std::function<void(HTREEITEM item, const CString& text)> setTreeItemText;
    std::function<void(CTiFDLItem* item)> refreshFormItem;
    // The root of the project's type definition; null while none is loaded.
    std::function<_xmlNode*()> typeDefinitionRoot;
    // The form item's "Script" folder rebuilt from its `Script` element.
    std::function<void(CTiFDLItem* item)> reloadScriptFolder;
    // Whether a form root's `TypeDefinition` names the project's type
    // definition, and whether an id is a valid form id (empty: yes).
    std::function<bool(CTiFDLItem* item, _xmlNode* root)> isProjectTypeDefinition;
    std::function<bool(const char* id)> isValidFormId;

    // The panes the view tells of files, pages, bookmarks and breakpoints.
    std::function<CBarDataset*()> datasetPane;
    std::function<CBarBookmark*()> bookmarkPane;
    std::function<CBarBreakpoint*()> breakpointPane;

    // --- the commands' ends in the frame ---
    // The IDE's printing of an editor's text under a title.
    std::function<void(CLumcodeedit* editor, const std::u16string& title)> printEditorText;
    // The main frame's component class list, the toolbox commands'
    // classes in order (21001 + i is the i-th).
    std::function<std::vector<Cy_XString>()> componentClasses;
    // The main frame's component toolbox task panel; null without.
    std::function<CXTPTaskPanel*()> componentToolbox;
    // The component toolbar's control of a caption; null without.
    std::function<CXTPControl*(const CString& caption)> componentToolByCaption;
    // The property grid's row of a property name, given while the row's
    // edit type is the one asked; 0 without.
    std::function<LPARAM(const Cy_XString& property, int editType)> propertyRowOfEditType;
    // The name of a class's first property of an edit type; empty without.
    std::function<Cy_XString(const Cy_XString& className, int editType)> firstPropertyOfEditType;
    // The tree item of an engine object of the form, its component-list
    // child and the objects of the component items below that; the tree
    // item's containers' objects up to the form item, for dotted ids.
    std::function<HTREEITEM(Cy_Object* object)> treeItemOfObject;
    std::function<std::vector<std::pair<HTREEITEM, Cy_Object*>>(HTREEITEM item)> componentItemsBelow;
    std::function<std::vector<Cy_Object*>(HTREEITEM item)> containerObjectsOf;
    // The design-time engine switched to a screen (the `screenid` of a
    // layout; empty: the default screen).
    std::function<void(const Cy_XString& screen)> applyLayoutScreen;
    // The property pane shows an engine object of the view's form.
    std::function<void(CFormDesignView* view, Cy_Object* object)> showTreeObject;
    // The main frame opens a file of the project.
    std::function<void(const Cy_XString& path)> openFile;

    // --- the script page's commands, event handlers and the quick view ---
    // The launch toolbar shows its "[Runtime]" entry; empty: it does.
    std::function<bool()> isRuntimeSelected;
    // Source control is in use, and the selected project item's status is
    // refreshed.
    std::function<bool()> isSourceControlOn;
    std::function<void()> refreshSourceControlItem;
    // Whether the window is the project pane or inside it, and the pane's
    // own command routing.
    std::function<bool(HWND window)> isProjectPaneWindow;
    std::function<BOOL(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info)> projectPaneCommand;
    // The breakpoint pane hears F9 and Ctrl+F9 after the editor.
    std::function<void(UINT id, int code)> breakpointPaneCommand;
    // The main frame's completion switches and popup size; empty: the
    // defaults as the options load them.
    std::function<lumide::formscript::MemberListSwitches()> completionSwitches;
    // A quick view of the view's form; 1 when the runtime started.
    std::function<int(CFormDesignView* view, int debug, int askVariables)> quickView;
    // The main frame's list of known function names takes a new one.
    std::function<void(const Cy_XString& name)> addKnownFunction;
    // The property pane's row of an object's property shows its value again.
    std::function<void(CTiObject* object, const char* name)> refreshPropertyRow;
    // A double-clicked component's contents editor; true when one took it.
    std::function<bool(CFormDesignView* view, Cy_Object* component)> openContentsEditor;
};
