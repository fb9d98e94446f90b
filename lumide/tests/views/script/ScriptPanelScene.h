// The scene the script editor panel's tests run in: a view-like parent
// window that logs the notifications and owner messages it hears (and
// answers WM_NOTIFY as told), the panel over a code editor in it, a file
// item in a project tree of its own with a form element, the output lines
// the panel prints, and a host that counts the compiler's runs and the
// keyboard cues.
#pragma once

#include "lumide/base/IdeState.h"
#include "lumide/views/script/CScriptEditor.h"
#include "lumide/views/script/ScriptEditorHost.h"

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignmodel/project/CTiFileItem.h"

#include <memory>
#include <string>
#include <vector>

struct _xmlDoc;

namespace lumide::views::tests {

class PanelParent : public CWnd {
public:
    struct Heard {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::vector<Heard> heard;
    LRESULT notifyAnswer = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class CountingScriptHost : public ScriptEditorHost {
public:
    int ParseScriptVariables(const Cy_XString& name, const Cy_XString& text, Cy_ScriptVariableNode* root) override
    {
        ++parses;
        return ScriptEditorHost::ParseScriptVariables(name, text, root);
    }
    int PrecompileScript(const Cy_XString& name, const Cy_XString& text, CTiFileItem* owner) override
    {
        ++compiles;
        return ScriptEditorHost::PrecompileScript(name, text, owner);
    }
    void ShowKeyboardCues(bool shown) override { cues.push_back(shown); }
    Cy_ErrorAgent* GetScriptErrorAgent() override { return &agent; }

    int parses = 0;
    int compiles = 0;
    std::vector<bool> cues;
    Cy_ErrorAgent agent;
};

struct OutputLine {
    int kind;
    uint32_t id;
    std::string text;
};

class RecordingOutput : public IdeOutputLines {
public:
    RecordingOutput() : m_previous(IdeState::Get().output) { IdeState::Get().output = this; }
    ~RecordingOutput() override { IdeState::Get().output = m_previous; }
    void AddMessage(int kind, uint32_t stringId, const Cy_XString& text) override
    {
        lines.push_back({kind, stringId, text.GetString() ? text.GetString() : ""});
    }
    std::vector<OutputLine> lines;

private:
    IdeOutputLines* m_previous;
};

class ScriptPanelScene {
public:
    // withTree: the file item stands in a project tree (item "a.jfdl"
    // under which the "Script" item goes); formXml its element's document.
    explicit ScriptPanelScene(bool withTree = true, const char* formXml = "<FDL><Form id=\"a\"/></FDL>");
    ~ScriptPanelScene();

    bool Open(int width = 320, int height = 200);
    void SetText(const std::string& utf8);
    // The combo's entries as "text|image|data".
    std::vector<std::string> Entries();
    // The names and types of the tree's items below item, depth first, as
    // "type:name", each level indented by two blanks.
    std::vector<std::string> TreeBelow(HTREEITEM item, int depth = 0);

    CountingScriptHost host;
    RecordingOutput output;
    PanelParent parent;
    CLumcodeedit editor;
    std::unique_ptr<CScriptEditor> panel;
    CTiTreeCtrl tree;
    CTiFileItem* owner = nullptr;  // held by the tree's record, or by the scene
    HTREEITEM ownerItem = nullptr;
    _xmlDoc* document = nullptr;
};

} // namespace lumide::views::tests
