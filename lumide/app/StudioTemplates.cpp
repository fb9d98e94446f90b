// The template table and the view classes of its slots.
#include "lumide/app/StudioTemplates.h"

#include "lumide/views/CQDView.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/resource/StringTable.h"

namespace lumide {

// Joins two parallel arrays by position: the template rows and the runtime classes filled in for
// them. SetTemplateViewClass turns a resource id into a position and stores the class there.
// GetTemplateViewClass takes the position itself and works through the fallbacks when the slot is
// empty. RegisterTemplateStrings publishes the document strings under the same ids, so a row's id,
// string and class stay together only while both arrays keep one order.
const TemplateRow kTemplateRows[kTemplateCount] = {
    {129, "CFormDesignView",
     u"\nQDS_Form\nQDStudio Form\nQDStudio Form Files (*.jfdl)\n.jfdl\nQDS_Form.Document\nQDS_Form.Document"},
    {130, "CCSSView", u"\nCSS\nCSS\nCSS Files (*.css)\n.css\nCSS.Document\nCSS.Document"},
    {133, "CGlobalDatasetView",
     u"GlobalDatasetView\nGlobalDataset\nGlobalDataset\nQDStudio GlobalDataset Files (*.*)\n._qds_globalds_\n"
     u"GlobalDatasetDocument\nGlobalDataset Document"},
    {134, "CAdlFrameView",
     u"AdlFrameView\nAdlFrame\nAdlFrame\nQDStudio AdlFrameView Files (*.*)\n._qds_adlframe_\nAdlFrameDocument\n"
     u"AdlFrame Document"},
    {135, "CAdlMenuView",
     u"AdlMenuView\nAdlMenu\nAdlMenu\nQDStudio AdlMenuView Files (*.*)\n._qds_adlmenu_\nAdlMenuDocument\n"
     u"AdlMenu Document"},
    {132, "CObjectListView",
     u"SimpleListView\nSimpleList\nSimpleList\nQDStudio Various Files (*.*)\n._qds_simplelist_\n"
     u"SimpleListDocument\nSimpleList Document"},
    {186, "CTextView",
     u"TxtEditView\nXml\nTxtEditView\nlumetra platform XML Files (*.txt)\n.txt\nTXTEditView.Document\n"
     u"lumetra platform XML"},
    {137, "CAdlScriptView",
     u"AdlScriptView\nAdlScript\nAdlScript\nQDStudio AdlScriptView Files (*.*)\n._qds_adlscript_\n"
     u"AdlScriptDocument\nAdlScript Document"},
    {136, "CAdlSourceView",
     u"TextView\nText\nText\nQDStudio TextView Files (*.*)\n._qds_text_\nTextDocument\nText Document"},
    {193, "CThemeView",
     u"ThemeEditView\nTheme\nTheme\nQDStudio Theme Files (*._qd_jtheme_)\n._qd_jtheme_\nTheme.Document\n"
     u"Theme Document"},
    {380, "CDatabaseView",
     u"DatabaseView\nDatabase\nDatabase\nDatabase Files (*.*)\n._qds_database_\nDatabaseDocument\n"
     u"Database Document"},
};

namespace {

// Same order as kTemplateRows; null marks a slot no library has filled.
CRuntimeClass* g_viewSlots[kTemplateCount] = {};

// Position of the row with this id, or -1 when there is none: 186 gives 6, 131 gives -1.
int TemplateIndex(UINT id)
{
    for (int i = 0; i < kTemplateCount; ++i)
        if (kTemplateRows[i].id == id)
            return i;
    return -1;
}

// The templates of the views that show one item of an application
// definition or of the global variables (the base CQDMDIView).
bool ShowsFileItemPart(UINT id)
{
    switch (id) {
    case 132: case 133: case 134: case 135: case 136: case 137:
        return true;
    default:
        return false;
    }
}

}  // namespace

void SetTemplateViewClass(UINT id, CRuntimeClass* viewClass)
{
    // An id outside the table is ignored. A second call for the same id replaces the class, and
    // null empties the slot again.
    if (const int index = TemplateIndex(id); index >= 0)
        g_viewSlots[index] = viewClass;
}

CRuntimeClass* GetTemplateViewClass(int index)
{
    if (index >= 0 && index < kTemplateCount && g_viewSlots[index] != nullptr)
        return g_viewSlots[index];
    // Row 186 has to stay in the table, because its index is used here without a check. An index
    // out of range also gets this class.
    if (CRuntimeClass* text = g_viewSlots[TemplateIndex(186)])
        return text;
    // The range is tested again because a bad index can reach this point and must not subscript
    // the rows. With all slots empty, index 5 (id 132) gives CQDMDIView and index 0 (id 129) gives
    // CQDView.
    return index >= 0 && index < kTemplateCount && ShowsFileItemPart(kTemplateRows[index].id)
               ? LUM_RUNTIME_CLASS(CQDMDIView)
               : LUM_RUNTIME_CLASS(CQDView);
}

void RegisterTemplateStrings()
{
    // The static's initialiser runs once, so later calls register nothing more.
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
