// The process's text-view site (TextViewSite.h).
#include "lumide/views/text/TextViewSite.h"

#include "lumide/views/script/ScriptEditorHost.h"

namespace lumide::views {

namespace {

// Keeps one borrowed site pointer; while it is null, callers get the default answers.
TextViewSite g_defaults;
TextViewSite* g_site = nullptr;

}  // namespace

ScriptEditorHost& TextViewSite::PanelHost()
{
    // Built on first use and shared by every site without an override.
    static ScriptEditorHost host;
    return host;
}

TextViewSite& GetTextViewSite() { return g_site != nullptr ? *g_site : g_defaults; }

void SetTextViewSite(TextViewSite* site) { g_site = site; }

}  // namespace lumide::views
