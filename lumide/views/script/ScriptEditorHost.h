// What the script editor panel reaches outside itself: the project tree of
// its file item, the output pane, the main frame's keyboard cues and
// accelerators, the design-time engine's error texts and the script
// compiler. The panel is given its host at construction. The defaults work
// on the file item's own tree, the IDE's output lines and the landed script
// tool, so a panel made without a host works; the assembly's host replaces
// them where the project pane or the main frame must take part, and the
// tests count the compiler's runs.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "platform/window/WinControls.h"

#include <cstdint>

class CTiFileItem;
class Cy_ErrorAgent;
class Cy_ScriptVariableNode;
struct _xmlNode;

namespace lumide::views {

class ScriptEditorHost {
public:
    virtual ~ScriptEditorHost() = default;

    // The project tree: the children of an item deleted, a new last child
    // of parent, the first child of the type (else a new last one).
    virtual void DeleteChildItems(CTiFileItem* owner, HTREEITEM item);
    virtual HTREEITEM AddTreeItem(CTiFileItem* owner, const Cy_XString& text, int type, HTREEITEM parent);
    virtual HTREEITEM FindOrAddChildFolder(CTiFileItem* owner, HTREEITEM parent, int type, const char* text,
                                           _xmlNode* element);

    // One output-pane line (kind 0 error).
    virtual void AddOutputLine(int kind, uint32_t stringId, const Cy_XString& text);
    // The main frame's mnemonics shown (Alt held) or hidden.
    virtual void ShowKeyboardCues(bool) {}
    // The main frame's accelerators applied to a message first.
    virtual bool TranslateMainAccelerator(MSG*) { return false; }
    // The design-time engine's error texts, which a file item needs to
    // tell a script error's message and line; null without an engine.
    virtual Cy_ErrorAgent* GetScriptErrorAgent() { return nullptr; }

    // The script's objects and functions into root: negative when the
    // text does not parse.
    virtual int ParseScriptVariables(const Cy_XString& name, const Cy_XString& text, Cy_ScriptVariableNode* root);
    // The text compiled for owner: nonzero when it has an error (the owner
    // then holds its message and line).
    virtual int PrecompileScript(const Cy_XString& name, const Cy_XString& text, CTiFileItem* owner);
};

} // namespace lumide::views
