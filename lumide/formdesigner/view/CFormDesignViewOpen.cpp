// CFormDesignView (CFormDesignView.h): opening a form item. The road:
//   1. the base's open step (tree item bound, child windows set up, title);
//   2. only a form item of an open project goes on (else 0, pages empty);
//   3. the canvas host loads the form (its upgrade question first); a
//      failed load ends here with 0;
//   4. read-only state passed on; the source and script pages filled at
//      their save points and the script module over the script (FormPages);
//      bookmarks and breakpoints put back; the script checked and handed
//      to the property pane;
//   5. set up again, titled, a drop target; the zoom button reaches the
//      design form;
//   6. a definition of an old format is warned about; the form stays open
//      and the answer is 1.
#include "lumide/formdesigner/view/CFormDesignView.h"

#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/view/FormViewPanes.h"
#include "lumide/views/script/CScriptEditor.h"
#include "platform/window/WinUser.h"

#include <libxml/tree.h>

using namespace lumide::formview;

_xmlNode* CFormDesignView::FormElementOf(Cy_XmlDoc* document)
{
    xmlNode* root = document ? document->GetRootNode() : nullptr;
    for (xmlNode* child = root ? root->children : nullptr; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE && xmlStrcasecmp(child->name, reinterpret_cast<const xmlChar*>("Form")) == 0)
            return child;
    return nullptr;
}

int CFormDesignView::OpenItem(HTREEITEM item)
{
    // 1. Bound to the item, set up, titled.
    (void)AttachTreeItem(item);
    // 2. A form item of an open project only.
    CTiFDLItem* form = GetFDLItem();
    if (!form || !m_pCanvas)
        return 0;
    m_frameSite.SetLayoutRecord(nullptr, true);
    CTiObject* application = m_canvasSites.project.CurrentApplication();
    if (!application)
        return 0;

    // 3. The design page.
    // The view draws nothing while the form is built on it.
    SendMessage(WM_SETREDRAW, FALSE, 0);
    if (m_pCanvas->LoadForm(form, application) != 1) {
        SendMessage(WM_SETREDRAW, TRUE, 0);
        return 0;
    }
    // 4. The read-only state, the page laid out for the form's layouts,
    // then the pages.
    ApplyReadOnly();
    ArrangeDesignPage();
    SendMessage(WM_SETREDRAW, TRUE, 0);
    Invalidate();

    const CString shownPath = GetFilePath();
    const Cy_XString path(shownPath.GetString(), shownPath.GetLength());
    Cy_XmlDoc* document = m_pCanvas->GetFormDoc() ? m_pCanvas->GetFormDoc() : form->GetDocument();
    // The source without its script and the script, at their save points;
    // the module over the script.
    (void)m_pages.FillPages(form, path);
    Cy_XString script;
    (void)GetScriptText(document, script);
    if (CBarBookmark* bookmarks = m_scriptSite.BookmarkPane()) {
        bookmarks->CheckBookmarks(path, SourceEditor(), "");
        bookmarks->CheckBookmarks(path, ScriptEditor(), kScriptPageName);
    }
    if (lumide::ScriptBreakpoints* breakpoints = m_scriptSite.BreakpointPane())
        breakpoints->MarkBreakpoints(path, ScriptEditor());
    if (m_pScriptPanel && m_pScriptPanel->GetSafeHwnd()) {
        m_pScriptPanel->SetScriptName(path);
        m_pScriptPanel->CheckScript(FALSE);
    }
    m_panesSite.SetFormScript(script);

    // 5. Ready, titled, a drop target; the module over the script.
    ModifyStatus(kStatusSetUp, 0);
    UpdateTitle();
    if (!m_bDropTargetRegistered)
        m_bDropTargetRegistered = m_dropTarget.Register(this) != FALSE;
    m_frameSite.UpdatePositionPanes();
    if (GetDesignForm()) {
        m_btnZoom.m_pZoomForm = &m_zoomForm;
        m_btnZoom.m_pZoomBar = &m_sbZoom;
    }

    // 6. An old format is only warned about.
    if (document) {
        if (const auto warning = OpenVersionWarning(FormDefinitionVersion(*document), shownPath))
            (void)(m_ask ? m_ask(*warning) : AskWithMsgBox(*warning));
    }
    return 1;
}
