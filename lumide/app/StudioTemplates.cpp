// The template table and its placeholder document and view.
#include "lumide/app/StudioTemplates.h"

#include "lumide/views/CQDView.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/resource/StringTable.h"

namespace lumide {

const TemplateRow kTemplateRows[kTemplateCount] = {
    {129, "CFormDesignView",
     u"\nQDS_Form\nQDStudio Form\nQDStudio Form Files (*.jfdl)\n.jfdl\nQDS_Form.Document\nQDStudio Form"},
    {130, "CCSSView", u"\nCSS\nCSS\nCSS Files (*.css)\n.css\nQDS_CSS.Document\nCSS"},
    {133, "CGlobalDatasetView", u"\nGlobalDataset\nGlobalDataset\n\n._qds_globalds_\n\n"},
    {134, "CAdlFrameView", u"\nAdlFrame\nAdlFrame\n\n._qds_adlframe_\n\n"},
    {135, "CAdlMenuView", u"\nAdlMenu\nAdlMenu\n\n._qds_adlmenu_\n\n"},
    {132, "CObjectListView", u"\nSimpleList\nSimpleList\n\n._qds_simplelist_\n\n"},
    {186, "CTextView", u"\nText\nText\n\n.txt\n\n"},
    {137, "CAdlScriptView", u"\nAdlScript\nAdlScript\n\n._qds_adlscript_\n\n"},
    {136, "CAdlSourceView", u"\nText\nText\n\n._qds_text_\n\n"},
    {193, "CThemeView", u"\nTheme\nTheme\n\n._qd_jtheme_\n\n"},
    {380, "CDatabaseView", u"\nDatabase\nDatabase\n\n._qds_database_\n\n"},
};

namespace {

CRuntimeClass* g_viewSlots[kTemplateCount] = {};

int TemplateIndex(UINT id)
{
    for (int i = 0; i < kTemplateCount; ++i)
        if (kTemplateRows[i].id == id)
            return i;
    return -1;
}

}  // namespace

void SetTemplateViewClass(UINT id, CRuntimeClass* viewClass)
{
    if (const int index = TemplateIndex(id); index >= 0)
        g_viewSlots[index] = viewClass;
}

CRuntimeClass* GetTemplateViewClass(int index)
{
    if (index >= 0 && index < kTemplateCount && g_viewSlots[index] != nullptr)
        return g_viewSlots[index];
    if (CRuntimeClass* text = g_viewSlots[TemplateIndex(186)])
        return text;
    return LUM_RUNTIME_CLASS(CQDMDIView);
}

void RegisterTemplateStrings()
{
    static const bool registered = [] {
        static STRINGTABLEROW rows[kTemplateCount];
        for (int i = 0; i < kTemplateCount; ++i)
            rows[i] = {kTemplateRows[i].id, kTemplateRows[i].docString};
        lummfc::RegisterStringTable(lummfc::GetApplicationModule(), rows, kTemplateCount);
        return true;
    }();
    (void)registered;
}

}  // namespace lumide

LUM_IMPLEMENT_DYNCREATE(CQDEmptyDocument, CDocument)
LUM_IMPLEMENT_DYNCREATE(CQDEmptyView, CView)
