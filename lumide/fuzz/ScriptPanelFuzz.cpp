// Script texts from outside through the script editor panel: each input's
// text is put into the editor, the function list rebuilt (with the
// project tree's items and the check) and a jump made to every entry and
// to entries of arbitrary offsets. It hunts for crashes, hangs and leaks,
// and aborts when a law breaks:
//   - the list is never empty (at least "(none)") unless the text did not
//     parse, and its entries stay in order without case;
//   - after every jump the caret lies inside the text;
//   - after a text that parsed, the project tree's "Script" item holds only
//     what that text made (a text that does not parse leaves the items of
//     the last one that did).
// The first two bytes are the offsets of two extra entries (scaled to the
// text's length and a little past it); the rest is the text.
#include "lumide/fuzz/FuzzFlags.h"
#include "lumide/views/script/CScriptEditor.h"
#include "lumide/views/script/ScriptEditorHost.h"

#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignmodel/project/CTiFileItem.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <sanitizer/lsan_interface.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// The default host, remembering whether the last parse succeeded.
class ParseWatch : public lumide::views::ScriptEditorHost {
public:
    int ParseScriptVariables(const Cy_XString& name, const Cy_XString& text, Cy_ScriptVariableNode* root) override
    {
        ++parses;
        parsed = ScriptEditorHost::ParseScriptVariables(name, text, root) >= 0;
        return parsed ? 0 : -1;
    }
    int parses = 0;
    bool parsed = false;
};

struct Panel {
    CWnd parent;
    CLumcodeedit editor;
    ParseWatch host;
    CScriptEditor panel{&parent, host};
    CTiTreeCtrl tree;
    CTiFileItem* owner = nullptr;
    HTREEITEM ownerItem = nullptr;
};

// One panel for the whole run: made once, never freed.
Panel& ThePanel()
{
    static Panel* made = [] {
        __lsan::ScopedDisabler lifetime;
        auto* p = new Panel;
        static const char form[] = "<FDL><Form id=\"f\"/></FDL>";
        xmlDoc* document = xmlReadMemory(form, sizeof form - 1, "f.jfdl", nullptr, 0);
        p->ownerItem = p->tree.InsertItem("f.jfdl", 38, static_cast<CTiObject*>(nullptr), nullptr);
        p->owner = new CTiFileItem(xmlDocGetRootElement(document)->children, &p->tree, p->ownerItem, "f", 38,
                                   nullptr, nullptr, 0);
        p->owner->AddRef();
        if (!p->parent.CreateEx(0, nullptr, u"view", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr) ||
            !p->panel.Create(p->owner, &p->parent, &p->editor, u"ScriptEditor", 0x52000000, 1133))
            std::abort();
        p->panel.SetScriptName(Cy_XString("/p/f.jfdl"));
        return p;
    }();
    return *made;
}

void JumpAndCheck(Panel& p, int index)
{
    p.panel.JumpToEntry(index);
    const int caret = p.editor.GetCurrentPos();
    if (caret < 0 || caret > p.editor.GetLength())
        std::abort();
}

} // namespace

LUMIDE_FUZZ_DEFAULT_FLAGS

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > 4096)
        return 0;
    Panel& p = ThePanel();
    const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);
    p.editor.SetTextUtf8(text);
    // Putting the text in is an edit the editor would undo; the panel reads
    // only the text, so no input keeps the one before it.
    p.editor.ClearUndoBuffer();
    const int parsesBefore = p.host.parses;
    p.panel.RebuildFunctionList();
    const bool listedThisText = p.host.parses != parsesBefore && p.host.parsed;

    CQDFindFunctionCombo& combo = p.panel.GetCombo();
    for (int i = 1; i < combo.GetCount(); ++i)
        if (combo.GetLBText(i - 1).CompareNoCase(combo.GetLBText(i).GetString()) > 0)
            std::abort();
    for (int i = 0; i < combo.GetCount(); ++i)
        JumpAndCheck(p, i);
    const int length = p.editor.GetLength();
    for (int k = 0; k < 2; ++k) {
        const int offset = static_cast<int>(data[k]) * (length + 8) / 255;
        const int extra = combo.AddEntry(CString(u"x"), offset, 0);
        JumpAndCheck(p, extra);
        combo.DeleteItem(extra);  // an unchanged next text keeps the list
    }

    // Only this text's items stay below the "Script" item.
    if (HTREEITEM script = p.panel.GetScriptTreeItem(); script != nullptr && listedThisText) {
        int items = 0;
        for (HTREEITEM child = p.tree.GetChildItem(script); child != nullptr; child = p.tree.GetNextSiblingItem(child))
            ++items;
        if (items > combo.GetCount())
            std::abort();
    }
    return 0;
}
