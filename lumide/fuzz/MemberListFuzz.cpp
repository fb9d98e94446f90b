// Script texts and caret positions from outside through the script page's
// member list: the text goes into a real code editor, the caret to an
// offset taken from the input, and BuildMemberList runs over the form's
// script module, its word and qualifier from the editor's
// GetAutoCompleteWord. It hunts for crashes, hangs and leaks, and aborts
// when a law breaks:
//   - a build that answers 1 handed over one tooltip for every name, the
//     names sorted without case and each exactly once;
//   - a build that answers 0 handed nothing over.
// The first byte is the caret (scaled to the text's length and a little
// past it), the second the switches (bits 0-2 the marks, bit 3 hide); the
// rest is the text.
#include "lumide/formdesigner/script/CQDPlatformScriptModule.h"
#include "lumide/formdesigner/script/MemberList.h"

#include "lumcodeedit/view/CLumcodeedit.h"

#include <sanitizer/lsan_interface.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

namespace {

using namespace lumide::formscript;

class PlainObject : public Cy_Object {};

// The editor, with what it is handed kept for the checks.
class Editor : public CodeEditMemberListEditor {
public:
    explicit Editor(CLumcodeedit& control) : CodeEditMemberListEditor(control) {}
    void ClearMemberString() override
    {
        CodeEditMemberListEditor::ClearMemberString();
        handed = false;
    }
    void AddMemberString(const std::u16string& n, const std::u16string& t, int size) override
    {
        CodeEditMemberListEditor::AddMemberString(n, t, size);
        handed = true;
        names = n;
        tips = t;
    }
    bool handed = false;
    std::u16string names, tips;
};

class Port : public MemberListPort {
public:
    MemberListSwitches Switches() override { return switches; }
    CQDPlatformScriptModule* ScriptModule() override { return module.Get(); }
    Cy_Object* DesignForm() override { return form.Get(); }
    Cy_Object* ApplicationObject() override { return form.Get(); }
    Cy_XString DocumentPath() override { return Cy_XString("f.jfdl"); }

    MemberListSwitches switches;
    Cy_ObjectPtrT<CQDPlatformScriptModule> module;
    Cy_ObjectPtrT<PlainObject> form;
};

struct Scene {
    CWnd parent;
    CLumcodeedit control;
    Port port;
};

// One scene for the whole run: made once, never freed.
Scene& TheScene()
{
    static Scene* made = [] {
        __lsan::ScopedDisabler lifetime;
        auto* s = new Scene;
        if (!s->parent.CreateEx(0, nullptr, u"view", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr) ||
            !s->control.Create(u"", WS_VISIBLE, CRect(0, 0, 300, 200), &s->parent, 1))
            std::abort();
        s->port.module = new CQDPlatformScriptModule;
        s->port.module->SetScriptInfo(Cy_XString("f.jfdl"), Cy_XString(), 0);
        s->port.form = new PlainObject;
        return s;
    }();
    return *made;
}

int CompareNoCase(const std::u16string& a, const std::u16string& b)
{
    const auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; };
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (fold(a[i]) != fold(b[i]))
            return fold(a[i]) < fold(b[i]) ? -1 : 1;
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > 4096)
        return 0;
    Scene& s = TheScene();
    const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);
    s.control.SetTextUtf8(text);
    const int length = s.control.GetLength();
    s.control.SetCurrentPos(static_cast<int>(data[0]) * (length + 8) / 255);
    s.port.switches = {data[1] & 1, (data[1] >> 1) & 1, (data[1] >> 2) & 1, (data[1] & 8) != 0, 10};

    Editor editor(s.control);
    const int handed = BuildMemberList(editor, s.port);
    // What stays from one input to the next is dropped, so every run's
    // allocations are its own: the tree, the list, the editor's undo.
    s.port.module->GetRootNode().Clear();
    s.control.ClearMemberString();
    s.control.ClearUndoBuffer();
    if (handed != (editor.handed ? 1 : 0))
        std::abort();
    if (!handed)
        return 0;
    // Names (each "name?icon") and tooltips pair up; tooltips hold no ";".
    size_t names = editor.names.empty() ? 0 : 1, tips = 1;
    for (char16_t c : editor.names)
        names += c == u' ';
    for (char16_t c : editor.tips)
        tips += c == u';';
    if (names == 0 || names != tips)
        std::abort();
    std::set<std::u16string> seen;
    std::u16string last;
    size_t start = 0;
    while (start <= editor.names.size()) {
        size_t end = editor.names.find(u' ', start);
        if (end == std::u16string::npos)
            end = editor.names.size();
        const std::u16string entry = editor.names.substr(start, end - start);
        const std::u16string name = entry.substr(0, entry.rfind(u'?'));
        if (!seen.insert(name).second || (!seen.empty() && seen.size() > 1 && CompareNoCase(last, name) > 0))
            std::abort();
        last = name;
        start = end + 1;
    }
    return 0;
}
