// Quick view: one form run in the runtime program on the project's
// generated scripts, without launching the whole application. The form is
// saved and generated when needed, then the runtime starts with
//   <-V | -VQ> true -S <start.json URL> -i <group>::<form file>
//       [-SCR <screen id>] [-V <variables>]
// or, under the debugger, that vector followed by -D <port>.
//
// The vector is built field by field and the program is started with it
// (never through a shell or one command-line text), so a quote or a blank
// inside a screen id, a group or file name or the variables text stays
// inside its own argument.
//
// The order of a quick view (QuickViewForm):
//   1. the property pane's edit in progress is committed;
//   2. the form item must have a file and a loaded document;
//   3. a modified form in its view: the version questions (abandon ends),
//      then, unless "Save changes?" was answered No, the save (a failure
//      ends); a document whose `Form` is not under `FDL` ends here;
//   4. the form is generated, waiting for the generator, when its
//      generated script is missing or the form was just saved;
//   5. the item needs its service group and its form node;
//   6. the empty application definition must be there (else end quietly);
//   7. the variables asked for, when asked (anything but OK ends);
//   8. the generate folder must be set, else "Generate Path is empty!
//      Please set up in Options Menu." ("Error");
//   9. the vector, then the start, directly or through the debugger;
//  10. a form upgraded by the version question has its tree item
//      refreshed once the runtime started.
#pragma once

#include "lumide/formdesigner/view/FormViewOpen.h"
#include "lumide/launch/LaunchStartPath.h"

#include "lumbase/text/Cy_XString.h"

#include <string>
#include <vector>

class Cy_XmlDoc;

namespace lumide {
class ILaunchHost;
}

namespace lumide::quickview {

inline constexpr unsigned kIdsGeneratePathEmpty = 16621;
// The version rules' "Save changes?".
inline constexpr int kIdsSaveChanges = 16569;

// The callers' arguments: the view's "&QuickView" (0, 0, 1), "QuickView
// (&Variable)" (0, 1, 1), the project pane (0, 0, 1 or 0), the debugger
// (1, 0, 1).
struct QuickViewRequest {
    int debug = 0;
    int askVariables = 0;
    int fromView = 1;
};

// The form item the quick view runs.
struct QuickViewItem {
    Cy_XString filePath;              // the form file; empty: none
    const Cy_XmlDoc* document = nullptr;  // loaded: not null
    Cy_XString groupName;             // the parent tree item's text; empty: no parent
    bool hasFormNode = false;
};

// The layout the view shows, for the screen id.
struct QuickViewLayouts {
    bool layoutBarShown = false;
    // The screenid of the layout shown now (the default layout's when that
    // is shown); read only while the layout bar shows.
    Cy_XString shownScreenId;
};

// What the quick view needs of the view, the project pane, the options,
// the generation manager and the debugger. The defaults answer "none".
class QuickViewPort {
public:
    virtual ~QuickViewPort() = default;
    virtual void CommitPropertyEdit() {}
    // False when there is no form item (the argument's or the view's).
    virtual bool FormItem(QuickViewItem& /*item*/) { return false; }
    virtual bool IsModified() { return false; }
    // Every question and message of the quick view.
    virtual int Ask(const formview::FormMessage& message) { return formview::AskWithMsgBox(message); }
    // Saves the form to the view's path; false when it failed.
    virtual bool SaveForm() { return false; }
    // The generated script of the form (in the generate folder, ".js").
    virtual std::string GeneratedScriptPath() { return std::string(); }
    // Asks the generation manager to generate the form, and its process
    // state (-1: no generator runs).
    virtual void GenerateForm() {}
    virtual int GeneratorState() { return -1; }
    // The empty application definition the IDE writes at start.
    virtual Cy_XString EmptyApplicationDefinitionPath() { return Cy_XString(); }
    // The execute-variables dialog: false unless OK.
    virtual bool AskVariables(Cy_XString& /*text*/) { return false; }
    // The project for the start path (its generate folder the option).
    virtual LaunchProject Project() { return {}; }
    // "Does not display the popup menu at Launch lumetra platform."
    virtual bool SuppressLaunchPopup() { return false; }
    virtual QuickViewLayouts Layouts() { return {}; }
    // The debugger's port, and its start of the runtime with the vector.
    virtual int DebugPort() { return 0; }
    virtual bool StartUnderDebugger(const std::vector<std::string>& /*arguments*/) { return false; }
    // The runtime's start with the leading arguments; the default goes
    // through the IDE's start of the runtime on LaunchHost().
    virtual bool StartRuntime(const std::vector<std::string>& arguments);
    virtual ILaunchHost* LaunchHost() { return nullptr; }
    virtual void RefreshItem() {}
};

// The screen id the view passes: the layout shown while the layout bar
// shows, else the screenid of the unnamed Layout in the form's Layouts;
// a list is cut to its first id.
Cy_XString QuickViewScreenId(const Cy_XmlDoc* document, const QuickViewLayouts& layouts);

// The runtime's leading arguments, field by field. screenId is used only
// from a view; variables only when not empty.
struct QuickViewArguments {
    bool suppressPopup = false;
    std::string startUrl;
    std::string groupName;
    std::string formFileName;
    bool fromView = true;
    std::string screenId;
    std::string variables;
};
std::vector<std::string> MakeQuickViewArguments(const QuickViewArguments& fields);
// The same vector with the debugger's "-D" and port.
std::vector<std::string> WithDebugPort(std::vector<std::string> arguments, int port);

// 1 when the runtime (or the debugger) was started, else 0.
int QuickViewForm(QuickViewPort& port, const QuickViewRequest& request);

}  // namespace lumide::quickview
