// UCompSite: what the member pages need of the IDE: the component's script
// in its text view's editor (its text, insertions at byte places of that
// text), the output pane, message boxes, the project tree's class and
// function items and the design engine's members of the classes.
#pragma once

#include "lumide/dialogs/ucomp/model/UCompInsertPoint.h"

#include "platform/window/WinDef.h"

#include <string>
#include <vector>

namespace lumide::dialogs {

class UCompSite {
public:
    virtual ~UCompSite() = default;
    // The script file's name and its editor's text (the view opened when
    // needed); false when there is no editor.
    virtual bool EditorText(Cy_XString& fileName, Cy_XString& text) = 0;
    // Inserts into the editor at a byte place of the text EditorText gave;
    // false when the editor refuses.
    virtual bool Insert(int position, const std::string& text) = 0;
    virtual void Output(int stringId, const std::string& text) = 0;
    virtual int Message(const std::string& text, const std::string& title, UINT style) = 0;
    // The class item (type 50) under the script's tree item, made when
    // missing, and the function's item (type 44) as its last child.
    virtual void AddFunctionItem(const std::string& className, const std::string& functionName) = 0;
    // The design engine's members of the super class.
    virtual std::vector<std::string> SuperMembers(const std::string& superName) = 0;
};

// Shows an outcome's message (the output pane when it has no title) and
// makes its edits over the editor; true when the page may close.
bool RunOutcome(UCompSite& site, const UCompOutcome& outcome);
// The places in the editor's text for the class; false without an editor.
bool EditorPoint(UCompSite& site, const std::string& className, UCompInsertPoint& point);

}  // namespace lumide::dialogs
