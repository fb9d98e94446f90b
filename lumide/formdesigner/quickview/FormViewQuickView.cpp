// The form view's half of the quick view: the form it shows and how it is
// saved; the rest goes to the frame's port.
#include "lumide/formdesigner/quickview/FormViewQuickView.h"

#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumide/formdesigner/view/CFormDesignView.h"

#include <libxml/tree.h>

namespace lumide::quickview {

bool FormViewQuickViewPort::FormItem(QuickViewItem& item)
{
    CTiFDLItem* form = m_view.GetFDLItem();
    if (!form)
        return false;
    item.filePath = Cy_XString(m_view.GetFilePath().ToUtf8().c_str());
    item.document = m_view.GetPages().Document();
    item.groupName = m_view.GetServiceId();
    item.hasFormNode = item.document && CFormDesignView::FormElementOf(const_cast<Cy_XmlDoc*>(item.document));
    return true;
}

bool FormViewQuickViewPort::IsModified()
{
    return m_view.IsModified() != FALSE;
}

int FormViewQuickViewPort::Ask(const formview::FormMessage& message)
{
    return m_view.Ask(message);
}

bool FormViewQuickViewPort::SaveForm()
{
    const CString path = m_view.GetFilePath();
    // The page shown goes into the document first (the script page's
    // text into its `Script`).
    m_view.GetPages().CommitCurrentPage();
    return !path.IsEmpty() && m_view.SaveToFile(path, TRUE) != FALSE;
}

QuickViewLayouts FormViewQuickViewPort::Layouts()
{
    QuickViewLayouts layouts;
    layouts.layoutBarShown = m_view.IsLayoutBarShown() != 0;
    _xmlNode* shown = m_view.GetLayoutBar().GetShownLayout();
    if (!shown)
        shown = m_view.GetLayoutBar().GetDefaultLayout();
    if (shown)
        if (xmlChar* id = xmlGetProp(shown, reinterpret_cast<const xmlChar*>("screenid"))) {
            layouts.shownScreenId = Cy_XString(reinterpret_cast<const char*>(id));
            xmlFree(id);
        }
    return layouts;
}

int QuickViewOfForm(CFormDesignView* view, QuickViewPort* frame, int debug, int askVariables)
{
    if (!view)
        return 0;
    FormViewQuickViewPort port(*view, frame);
    return QuickViewForm(port, QuickViewRequest{debug, askVariables, 1});
}

}  // namespace lumide::quickview
