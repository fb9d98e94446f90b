// The text and source views' joining (TextViewsAssembly.h).
#include "lumide/assembly/TextViewsAssembly.h"

#include "lumide/app/CQdStudioApp.h"
#include "lumide/app/StudioTemplates.h"
#include "lumide/assembly/BookmarkAssembly.h"
#include "lumide/assembly/DebuggerAssembly.h"
#include "lumide/core/ScriptPageSite.h"
#include "lumide/engines/CQDMultiPlatformGlobalTools.h"
#include "lumide/formdesigner/view/FormViewPanes.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/views/adl/CAdlScriptView.h"
#include "lumide/views/adl/CAdlSourceView.h"
#include "lumide/views/text/CTextView.h"
#include "lumide/views/text/TextViewSite.h"

#include "lumcodeedit/view/CLumcodeedit.h"

#include <cstdlib>

namespace {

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
        const COptScript& script = GetOptionItems().script;
        return script.removefunc != 0 || script.intellisense != 0;
    }
    void CheckBookmarks(const Cy_XString& path, CLumcodeedit& editor, const char* kind) override
    {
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
        if (CMainFrame* frame = GetMainFrame())
            frame->SetInsertMode(true, ::GetKeyState(VK_INSERT) & 1, editor.GetReadOnly());
    }
    void PrintEditorText(CLumcodeedit& editor, const CString& title) override
    {
        if (auto* app = dynamic_cast<CQdStudioApp*>(AfxGetApp()))
            app->PrintEditorText(&editor, std::u16string(title.GetString(), size_t(title.GetLength())), 1);
    }
};

FrameTextViewSite g_site;

}  // namespace

namespace lumide {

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

views::TextViewSite& FrameTextViewSite() { return g_site; }

}  // namespace lumide
