// The text and source views' joining (TextViewsAssembly.h).
#include "lumide/assembly/TextViewsAssembly.h"

#include "lumide/app/CQdStudioApp.h"
#include "lumide/app/StudioTemplates.h"
#include "lumide/assembly/BookmarkAssembly.h"
#include "lumide/assembly/DebuggerAssembly.h"
#include "lumide/assembly/FormCanvasSites.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/core/ScriptPageSite.h"
#include "lumide/engines/CQDMultiPlatformGlobalTools.h"
#include "lumide/formdesigner/script/CQDPlatformScriptModule.h"
#include "lumide/formdesigner/script/GlobalMembers.h"
#include "lumide/formdesigner/script/MemberList.h"
#include "lumide/formdesigner/view/FormViewPanes.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/views/adl/CAdlScriptView.h"
#include "lumide/views/adl/CAdlSourceView.h"
#include "lumide/views/text/CTextView.h"
#include "lumide/views/text/TextViewSite.h"

#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumdata/Cy_DatasetArray.h"
#include "lumdesignmodel/project/CTiGlobalvarsItem.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include <libxml/tree.h>

#include <cstdlib>
#include <cstring>

namespace {

using lumide::formscript::MemberAttribute;
using lumide::formscript::MemberCandidate;

// Registers the view classes of three document templates and answers the code-editor views'
// requests to the rest of the program. FrameTextViewSite is the go-between: it holds no state,
// looks up the frame, options or pane at the moment of the call, and does nothing or gives a
// default when the frame or pane is absent. Member lists and word availability go through a
// ScriptFileMemberPort, made around the view for one request; it owns a new script module and
// reaches the design-time engine through DesignGlobal, whose result may be null.
Cy_PlatformGlobal* DesignGlobal()
{
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr ? frame->GetPlatformGlobalTools().GetPlatformGlobal(Cy_XString(), 1) : nullptr;
}

// The element of id name below node, depth first.
_xmlNode* ElementOfId(_xmlNode* node, const char* name)
{
    // The loop covers node and its following siblings, and the recursion covers their children, so
    // a caller passes root->children to search everything below root. A null node gives null.
    for (; node != nullptr; node = node->next) {
        // Text and comment nodes are passed over, since they carry no attributes and have no
        // elements below them.
        if (node->type != XML_ELEMENT_NODE)
            continue;
        if (xmlChar* id = xmlGetProp(node, BAD_CAST "id")) {
            const bool same = std::strcmp(reinterpret_cast<const char*>(id), name) == 0;
            // xmlGetProp returns an allocated copy, so it is freed before the result is acted on,
            // whether or not the id matched.
            xmlFree(id);
            if (same)
                return node;
        }
        if (_xmlNode* found = ElementOfId(node->children, name))
            return found;
    }
    return nullptr;
}

// A script file's view as the member list sees it: no form; the active
// application, the project's globals and the design-time engine's classes.
// The script is parsed afresh at every request.
class ScriptFileMemberPort : public lumide::formscript::MemberListPort {
public:
    explicit ScriptFileMemberPort(CQDView& view) : m_view(view), m_module(new CQDPlatformScriptModule)
    {
        // DocumentPath reads m_view, which the initializer list has already bound when this body
        // runs.
        m_module->SetScriptInfo(DocumentPath(), Cy_XString(), 0);
    }
    bool IsReadOnly() override { return m_view.IsReadOnly() != FALSE; }
    lumide::formscript::MemberListSwitches Switches() override
    {
        lumide::formscript::MemberListSwitches switches;
        switches.scriptFileRules = true;
        return switches;
    }
    CQDPlatformScriptModule* ScriptModule() override { return m_module.Get(); }
    Cy_Object* ApplicationObject() override
    {
        // The application comes from the form canvas sites' project, the same source the form
        // views use, and is null while no application is current.
        CTiObject* application = lumide::FrameCanvasSites().project.CurrentApplication();
        return application != nullptr ? application->GetObject() : nullptr;
    }
    Cy_XString DocumentPath() override { return Cy_XString(m_view.GetFilePath().ToUtf8().c_str()); }
    void Output(int kind, uint32_t id, const Cy_XString& text) override
    {
        lumide::project::AddOutputLine(kind, id, text);
    }
    // The answer here is never nullopt: a type that is empty, unknown to the engine or asked for
    // without an engine counts as code 1, and a known class gives what IsObjectType says of it.
    std::optional<int> DeclaredTypeCode(const Cy_XString& type) override
    {
        Cy_PlatformGlobal* global = DesignGlobal();
        Cy_ClassObjectBase* found =
            global != nullptr && !type.IsEmpty() ? global->GetClassObjectManager().Find(type.GetString()) : nullptr;
        return found != nullptr ? IsObjectType(found) : 1;
    }
    Cy_ClassObjectBase* ClassObject(const Cy_XString& name) override
    {
        Cy_PlatformGlobal* global = DesignGlobal();
        return global != nullptr && !name.IsEmpty() ? global->GetClassObjectManager().Find(name.GetString()) : nullptr;
    }
    // An empty object is the answer for every qualifier, as a script file has no form whose
    // components a qualifier could name.
    lumide::formscript::MemberQualifierObject QualifierObject(const Cy_XString&) override { return {}; }
    // A script opened without a project still lists its own names.
    std::optional<std::vector<MemberCandidate>> ApplicationGlobals() override
    {
        // A missing result becomes an empty list, so the caller sees "no globals" instead of "no
        // answer".
        std::optional<std::vector<MemberCandidate>> globals = lumide::formscript::GlobalMemberCandidates(DesignGlobal());
        return globals ? globals : std::vector<MemberCandidate>{};
    }
    // "application.<dataset>" (or the dataset alone): the attributes of the
    // dataset's element in the global variables file.
    std::vector<MemberAttribute> QualifierAttributes(const Cy_XString& qualifier) override
    {
        std::vector<MemberAttribute> attributes;
        Cy_XStrArray parts;
        const int count = parts.Parse(qualifier.GetString(), qualifier.GetLength(), ".", 0x5C, 1, 1, 1, 1, 0);
        Cy_XString name;
        // A leading "application" is skipped and the remaining parts are joined again with dots:
        // "application.ds0" gives "ds0", "ds0" stays "ds0", and "application" alone leaves an
        // empty name, for which the result is empty.
        for (int i = count > 0 && parts.GetAt(0).Compare("application") == 0 ? 1 : 0; i < count; ++i) {
            if (!name.IsEmpty())
                name += ".";
            name += parts.GetAt(i);
        }
        Cy_PlatformGlobal* global = DesignGlobal();
        Cy_GlobalVariableContext* context = global != nullptr ? global->GetGlobalVariableContext() : nullptr;
        lumide::project::CBarProjectModel* model = lumide::FrameProjectModel();
        CTiGlobalvarsItem* globals = model != nullptr ? model->GetGlobalvarsItem() : nullptr;
        Cy_XmlDoc* document = globals != nullptr ? globals->GetDocument() : nullptr;
        _xmlNode* root = document != nullptr ? document->GetRootNode() : nullptr;
        // Both sides are needed: the engine's context supplies the dataset object and the globals
        // document supplies the element. If either is missing the list is empty.
        if (name.IsEmpty() || context == nullptr || root == nullptr)
            return attributes;
        Cy_Object* dataset = nullptr;
        const Cy_DatasetArray& datasets = context->GetDatasetList();
        // The loop stops at the first dataset of that name. The list's pointer is tested before
        // GetCount, as it may be null.
        for (int i = 0; datasets.Get() && i < datasets->GetCount() && dataset == nullptr; ++i) {
            const char* at = datasets.GetNameAt(i);
            if (at != nullptr && name.Compare(at) == 0)
                dataset = datasets.GetDataset(i);
        }
        // The XML is searched only once the engine knows a dataset of the name, because the
        // property lookup below needs that object.
        _xmlNode* element = dataset != nullptr ? ElementOfId(root->children, name.GetString()) : nullptr;
        if (element == nullptr)
            return attributes;
        const Cy_XmlNode node(element);
        for (int i = 0; i < node.GetAttrCount(); ++i) {
            const char* attribute = node.GetAttrID(i);
            if (attribute == nullptr || *attribute == 0)
                continue;
            // An attribute that the dataset's class has no property row for is still listed, with
            // its code left empty.
            MemberAttribute entry{Cy_XString(attribute), std::nullopt};
            if (const _MAP_OBJPROP_INFO* row = CTiObject::FindPropInfo(dataset, attribute))
                entry.code = row->info.designFlag;
            attributes.push_back(entry);
        }
        return attributes;
    }

private:
    CQDView& m_view;
    // Owned by this port, so the module lives exactly as long as the request the port was made
    // for.
    Cy_ObjectPtrT<CQDPlatformScriptModule> m_module;
};

// Has no data members, so the single static instance can exist before the main frame does and
// after it is gone.
class FrameTextViewSite : public lumide::views::TextViewSite {
public:
    void AddOutputLine(const Cy_XString& line) override { lumide::project::AddOutputLine(2, 0, line); }
    // The options' script font names the character set the editor shows
    // text in; text that is no UTF-8 is read in its code page.
    uint32_t AnsiCodePage() override
    {
        COptFont& fonts = GetOptionItems().font;
        const int index = fonts.FindFontItem(Cy_XString("Script"));
        COptFontItem* entry = index >= 0 ? fonts.GetEntry(index) : nullptr;
        // The charset is stored as decimal text. A missing "Script" entry or a null text is passed
        // on as charset 0.
        const char* charset = entry != nullptr ? entry->script.GetString() : nullptr;
        return lumide::views::AnsiCodePageOfCharset(charset != nullptr ? std::atoi(charset) : 0);
    }
    void ApplyEditorStyle(CLumcodeedit& editor, bool xml) override
    {
        COptFont& fonts = GetOptionItems().font;
        (void)(xml ? fonts.ApplyXmlEditorStyle(&editor) : fonts.ApplyScriptEditorStyle(&editor));
    }
    bool AvailabilityMarks() override
    {
        // Either option is enough to ask for the marks.
        const COptScript& script = GetOptionItems().script;
        return script.removefunc != 0 || script.intellisense != 0;
    }
    void CheckBookmarks(const Cy_XString& path, CLumcodeedit& editor, const char* kind) override
    {
        // The pane is fetched anew for each call and may be null; bookmarks are then left as they
        // are.
        if (CBarBookmark* bookmarks = lumide::ProcessBookmarkPane())
            bookmarks->CheckBookmarks(path, editor, kind);
    }
    void UpdateBookmarks(const Cy_XString& path, CLumcodeedit& editor, const char* kind) override
    {
        if (CBarBookmark* bookmarks = lumide::ProcessBookmarkPane())
            bookmarks->UpdateFromEditor(path, editor, kind);
    }
    void MarkBreakpoints(const Cy_XString& path, CLumcodeedit& editor) override
    {
        // Sets the marks in the editor from the pane's breakpoints; UpdateBreakpoints below goes
        // the other way and hands the pane the editor's contents.
        if (lumide::ScriptBreakpoints* breakpoints = lumide::FrameBreakpointPane())
            breakpoints->MarkBreakpoints(path, editor);
    }
    void UpdateBreakpoints(const Cy_XString& path, CLumcodeedit& editor) override
    {
        if (lumide::ScriptBreakpoints* breakpoints = lumide::FrameBreakpointPane())
            breakpoints->UpdateContents(path, &editor);
    }
    void ModifyComponent(const Cy_XString& id) override
    {
        if (CMainFrame* frame = GetMainFrame())
            (void)frame->GetPlatformGlobalTools().ModifyComponent(id.GetString(), nullptr);
    }
    void SetStatusPaneText(int pane, const CString& text) override
    {
        if (CMainFrame* frame = GetMainFrame())
            frame->SetStatusPaneText(pane, text);
    }
    void UpdateInsertModePane(CLumcodeedit& editor) override
    {
        // The low bit of GetKeyState is the key's toggle state, not whether it is held down, so
        // the pane shows the mode that the last press of Insert switched to.
        if (CMainFrame* frame = GetMainFrame())
            frame->SetInsertMode(true, ::GetKeyState(VK_INSERT) & 1, editor.GetReadOnly());
    }
    void PrintEditorText(CLumcodeedit& editor, const CString& title) override
    {
        // The cast gives null when the running application object is of another class, and nothing
        // is printed then. The title is copied with its explicit length.
        if (auto* app = dynamic_cast<CQdStudioApp*>(AfxGetApp()))
            app->PrintEditorText(&editor, std::u16string(title.GetString(), size_t(title.GetLength())), 1);
    }
    bool ShowMemberList(CQDView& view, CLumcodeedit& editor) override
    {
        // The port and the editor adapter live on the stack, so they serve for the duration of
        // BuildMemberList and must not be kept by it.
        ScriptFileMemberPort port(view);
        lumide::formscript::CodeEditMemberListEditor edit(editor);
        return lumide::formscript::BuildMemberList(edit, port) != 0;
    }
    // Answers for the word at position. When the editor finds no word there, or the script does
    // not parse, the answer is 1, the same as for an available name, so unfinished text is not
    // marked.
    int WordAvailability(CQDView& view, CLumcodeedit& editor, int position, const char16_t* member) override
    {
        CString word, qualifier;
        if (!editor.GetAutoCompleteWord(position, word, qualifier))
            return 1;
        ScriptFileMemberPort port(view);
        CQDPlatformScriptModule& module = *port.ScriptModule();
        // The module is new for this call, so the editor's current text has to be parsed before
        // either query below can know its variables.
        if (module.ParseVariables(Cy_XString(editor.GetText().ToUtf8().c_str())) < 0)
            return 1;
        Cy_Object* application = port.ApplicationObject();
        // Without a member the whole word is checked as a path; with one, the member is looked up
        // on the qualifier, and position goes along.
        if (member == nullptr || *member == 0)
            return module.IsPathAvailable(application, Cy_XString(word.ToUtf8().c_str()));
        return module.IsNameAvailable(application, Cy_XString(qualifier.ToUtf8().c_str()), position,
                                      Cy_XString(CString(member).ToUtf8().c_str()));
    }
};

// One site serves all the text and source views.
FrameTextViewSite g_site;

}  // namespace

namespace lumide {

// Registers classes by template number. A number added here needs its counterpart in
// RemoveTextViews, or the undo would leave that template's class in place.
void InstallTextViews()
{
    SetTemplateViewClass(186, LUM_RUNTIME_CLASS(CTextView));
    SetTemplateViewClass(136, LUM_RUNTIME_CLASS(CAdlSourceView));
    SetTemplateViewClass(137, LUM_RUNTIME_CLASS(CAdlScriptView));
}

void RemoveTextViews()
{
    SetTemplateViewClass(186, nullptr);
    SetTemplateViewClass(136, nullptr);
    SetTemplateViewClass(137, nullptr);
}

// Returns a reference to a static object, so callers may hold it without owning it.
views::TextViewSite& FrameTextViewSite() { return g_site; }

}  // namespace lumide
