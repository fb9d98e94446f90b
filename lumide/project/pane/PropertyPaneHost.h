// The property pane's neighbours as it sees them: the main frame (its
// shared key handling, accelerators and the active view's frame), the
// view whose objects the pane shows (whether it is a CSS view, a form
// design view with several objects selected, whether the shown object is
// a visual object of it) and the IDE options. Every call has a
// do-nothing default, so a test or a host without a view answers only
// what it knows.
#pragma once

#include "platform/window/WinUser.h"

#include <string>
#include <utility>
#include <vector>

class CLumcodeedit;
class COleDataObject;
class CTiObject;
class CTiPropGrid;
class CWnd;
struct _xmlNode;
class Cy_FormBase;
class Cy_Object;
class CTiPropGridItem;
class CTiUndoItem;

namespace lumide::project {

// One part of one selector of a CSS view's rules, as the object list
// shows it: the part's text, its kind (4354 child, 4356 adjacent, others
// element) and the rule it belongs to.
struct CssSelectorPart {
    std::string text;
    int kind = 0;
    Cy_Object* rule = nullptr;
};

// The kinds of view the pane links to; it shows each in its own way.
enum class PropertyViewKind {
    kOther,
    kCss,
    kText,
    kTheme,
    kDocument,    // a document view listing project objects
    kFormDesign,  // the form designer
    kScript,      // an application definition's script view
};

// Where an object's event handlers are written: the view that shows the
// script (a form design view, or the view of the file item that holds the
// script) and its script editor; no editor when the script is not open.
struct EventScriptPlace {
    CWnd* view = nullptr;
    CLumcodeedit* editor = nullptr;
};

class PropertyPaneHost {
public:
    virtual ~PropertyPaneHost() = default;

    // The main frame's shared key handling; true when it consumed the message.
    virtual bool PreTranslateFrameMessage(MSG*) { return false; }
    virtual bool TranslateFrameAccelerator(MSG*) { return false; }
    // Escape: the active document frame activated.
    virtual void ActivateActiveViewFrame() {}

    // The linked view: a CSS view; a form design view whose design form
    // has more than one component or invisible object selected.
    virtual bool IsLinkedViewCss() { return false; }
    virtual bool IsMultipleSelection() { return false; }
    // The active view is the linked form design view and the grid's
    // engine object is a visual object.
    virtual bool IsDesignObjectVisual() { return false; }
    // Events for what the linked (active) view shows, when the shown
    // project object does not decide it.
    virtual bool AreViewEventsAvailable() { return false; }
    // Several objects selected: the grid shows their common properties;
    // false when the selection no longer holds several.
    virtual bool ShowSelectionProperties(CTiPropGrid&) { return false; }

    // The window that applies an edit of the project object: the project
    // pane or its frame view for what the project pane owns (projectSide
    // set), else the linked view; null for none.
    virtual HWND GetEditTarget(CTiObject*, bool& projectSide)
    {
        projectSide = false;
        return nullptr;
    }
    // A line in the output pane.
    virtual void WriteOutput(const std::string&) {}
    // Whether the project refuses edits (it is read-only); the refusal
    // said where the project's refusals are.
    virtual bool RefusesEdits() { return false; }

    // ---- the views the pane shows ----
    virtual PropertyViewKind GetViewKind(CWnd*) { return PropertyViewKind::kOther; }
    // A form design view: the tab it shows (1 its source), its design
    // form, the form control's current project object; its script handed
    // to the grid; the design form given the focus of its layout.
    virtual int GetViewTab(CWnd*) { return 0; }
    virtual Cy_FormBase* GetDesignForm(CWnd*) { return nullptr; }
    virtual CTiObject* GetCurrentProjectObject(CWnd*) { return nullptr; }
    virtual void SetScriptFromView(CWnd*, CTiPropGrid&) {}
    virtual void FocusDesignForm(CWnd*) {}
    // The layout a form design view shows: its default one (1) or another,
    // and the layout's node; the component toolbox enabled to match.
    // False outside layout use (sub-edit), the pane's fields kept.
    virtual bool GetLayoutInUse(CWnd*, int& defaultLayout, _xmlNode*& layout)
    {
        (void)defaultLayout;
        (void)layout;
        return false;
    }
    // A document view: the project objects it lists.
    virtual std::vector<CTiObject*> GetViewObjects(CWnd*) { return {}; }
    // A CSS view: every part of every selector of its rules, in order;
    // the engine style object of its current rule.
    virtual std::vector<CssSelectorPart> GetCssSelectorParts(CWnd*) { return {}; }
    virtual Cy_Object* GetCurrentCssStyle(CWnd*) { return nullptr; }
    // A text view's project tree item, shown by the project pane.
    virtual CTiObject* GetViewTreeItem(CWnd*) { return nullptr; }
    virtual void ShowTreeItemInProjectPane(CTiObject*) {}
    // The object selected in its view (the form designer's trackers, a
    // document view's selection, a CSS view's rule); false when the view
    // refuses it (outside the sub-edit area, nothing selectable).
    virtual bool SelectObjectInView(CWnd*, Cy_Object*) { return true; }
    // The tag name the component list gives the object.
    virtual std::string GetObjectTagName(Cy_Object*);
    // Whether the grid may edit what ShowProjectObject shows while the
    // pane is read-only (its form open in the active view, a style item,
    // an application or global-variables item without source view).
    virtual bool IsProjectObjectEditable(CTiObject*) { return false; }

    // ---- edits ----
    // A linked form design view's undo list (none for other views) and
    // its form control told the design form's objects changed (0x84F).
    virtual CTiUndoItem* GetViewUndoList(CWnd*) { return nullptr; }
    virtual void NotifyDesignObjectsChanged(CWnd*) {}
    // The form control reloads the form's styles ("class" edited).
    virtual void ReloadFormStyles(CWnd*) {}
    // The component selection of a form design view, for a style value
    // applied to every selected object.
    virtual std::vector<CTiObject*> GetDesignSelection(CWnd*) { return {}; }
    // The contents editors: a form designer's component edits its own
    // (false when it cannot); the text editor on text (false cancelled);
    // a menu's or tray's view editor for what a document view shows.
    virtual bool EditComponentContents(CWnd*, Cy_Object*, const std::string&) { return false; }
    virtual bool RunTextContentsEditor(std::string&) { return false; }
    virtual bool EditViewContents(CWnd*, CTiObject*) { return false; }
    // The effect editor run for the row; false when it did not run.
    virtual bool EditEffect(CTiPropGridItem*) { return false; }

    // The active view is the linked one.
    virtual bool IsLinkedViewActive() { return false; }
    // The style property pane (when open) shows the object; none clears it.
    virtual void ShowInStylePane(Cy_Object*) {}

    // ---- event handlers ----
    // The script the object's handlers live in, opened (a modified
    // document saved first) when it is not shown; {} when there is none.
    virtual EventScriptPlace FindEventScript(CTiObject*) { return {}; }
    // A form design view switched to its script tab (refreshed first when
    // it shows it already); a form view marked changed.
    virtual void ShowScriptTab(CWnd*) {}
    virtual void MarkViewChanged(CWnd*) {}
    // The script option "Remove function body when set empty string to
    // event property".
    virtual bool IsRemoveFunctionBodyOn() { return false; }
    // A project is open (the project pane has its global variables).
    virtual bool IsProjectOpen() { return true; }

    // ---- grid notifications ----
    // The help text of a type's property (kind 2 properties, 0 events).
    virtual std::string GetPropertyHelp(const std::string&, const std::string&, int) { return {}; }
    // A service URL ("service::file") or a relative path made a file's
    // full path; false when it names no service.
    virtual bool ResolveServiceUrl(const std::string&, std::string&) { return false; }
    // The main frame opens a project file.
    virtual void OpenProjectFile(const std::string&) {}
    // "service::file" of every form file of the project's form services.
    virtual std::vector<std::string> GetFormUrls() { return {}; }
    // The image names of a CSS view's list, or the main frame's (null).
    virtual std::vector<std::string> GetImageNames(CWnd*) { return {}; }
    // The bind-item editor for the row's property of the target; true
    // when its result was applied by the form control.
    virtual bool EditBindItem(CWnd*, CTiPropGridItem*, const std::string&, const std::string&) { return false; }
    // A changed or reset bind row applied by the form control.
    virtual void ApplyBindRow(CWnd*, CTiPropGridItem*) {}
    // The form control records a user property added or deleted.
    virtual void RecordUserProperty(CWnd*, const std::string&, bool) {}
    // The add-application-property dialog for the object: its (name,
    // value) pairs; false cancelled.
    virtual bool RunAddApplicationPropertyDialog(CTiObject*, std::vector<std::pair<std::string, std::string>>&)
    {
        return false;
    }

    // The project tree object a drag carries (the tree's drag record);
    // null for anything else.
    virtual CTiObject* GetDraggedProjectObject(COleDataObject*) { return nullptr; }

    // The three runtime-target flags of the IDE options.
    virtual void GetRuntimeModeFlags(bool flags[3])
    {
        flags[0] = flags[1] = flags[2] = false;
    }
};

}  // namespace lumide::project
