// What the contents editors' models ask of the IDE around them: questions
// and error boxes, output-pane lines, the undo group of the file that holds
// the edited element and the close of one undo step, and the id check of
// the project's type definition. The dialogs implement it over the frame;
// the tests script its answers.
#pragma once

#include <string>

struct _xmlNode;
class CTiUndoItem;
class Cy_Object;
class Cy_PIDFormBase;
class Cy_PlatformGlobal;

namespace lumide::contents {

class ContentsHost {
public:
    virtual ~ContentsHost() = default;

    // A question with Yes and No (caption "Confirm", question icon): true
    // for Yes. Without a dialog to ask, the answer is No.
    virtual bool AskYesNo(const std::string& /*text*/, const std::string& /*caption*/) { return false; }
    // The same with OK and Cancel: true for OK.
    virtual bool AskOkCancel(const std::string& /*text*/, const std::string& /*caption*/) { return false; }
    // The warning beep that goes with a refused name.
    virtual void Beep() {}
    // A message box with OK (icon: 0x10 error, 0x30 warning).
    virtual void ShowMessage(const std::string& /*text*/, const std::string& /*caption*/, unsigned /*icon*/) {}
    // A line in the output pane; error lines get the pane's "[Error:] ".
    virtual void AddOutputLine(bool error, const std::string& text);

    // The current undo group of the edited element's file (the form design
    // canvas's pending group, or the global variables file's); null records
    // nothing.
    virtual CTiUndoItem* UndoGroup() { return nullptr; }
    // Files the group as one undo step (message 2127 to the form design
    // canvas, or the file item's undo point).
    virtual void CloseUndoStep() {}
    // The dataset was applied to its engine object (message 10124).
    virtual void DatasetApplied() {}

    // The root of the project's type definition, for the id check.
    virtual _xmlNode* TypeDefinitionRoot() { return nullptr; }
    // The IDE's component id check: an identifier that names no component
    // class of the type definition; with report the reason goes to the
    // output pane.
    virtual bool ValidateComponentId(const std::string& id, bool report);

    // The default screen's design-time engine instance, for class lookups.
    virtual Cy_PlatformGlobal* DesignGlobal() { return nullptr; }

    // --- the form design surface (the bind item editor's create mode) ---------
    virtual Cy_PIDFormBase* DesignForm() { return nullptr; }
    // What a drop point loses to become relative to the container: the
    // ruler overlay's origin and, with a container, its root rectangle's
    // left and top.
    virtual void CreateOrigin(Cy_Object* /*container*/, int& x, int& y) { x = y = 0; }
    // A component of the class at the point in the container (null: the
    // form); null when none was made.
    virtual Cy_Object* CreateComponent(const std::string& /*classId*/, Cy_Object* /*container*/, int /*x*/, int /*y*/)
    {
        return nullptr;
    }
    virtual void DeleteComponent(Cy_Object* /*component*/) {}
    // Whether the form document still writes as text (a failed write keeps
    // the editor open).
    virtual bool FormWrites() { return true; }
};

}  // namespace lumide::contents
