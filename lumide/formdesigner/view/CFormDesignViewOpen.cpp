// CFormDesignView (CFormDesignView.h): opening a form item. The road:
//   1. the base's open step (tree item bound, child windows set up, title);
//   2. only a form item of an open project goes on (else 0, pages empty);
//   3. the canvas host loads the form (its upgrade question first); a
//      failed load ends here with 0;
//   4. read-only state passed on; the source and script pages filled at
//      their save points; bookmarks and breakpoints put back; the script
//      checked and handed to the property pane;
//   5. set up again, titled, a drop target; the script module parses the
//      script; the zoom button reaches the design form;
//   6. a definition of an old format is warned about; the form stays open
//      and the answer is 1.
#include "lumide/formdesigner/view/CFormDesignView.h"

#include "lumdesignkit/project/CTiFDLItem.h"
#include "lumdesignkit/util/TiFdlXml.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/view/FormViewPanes.h"
#include "lumide/views/script/CScriptEditor.h"
#include "platform/window/WinUser.h"

#include <libxml/tree.h>

#include <cstring>

using namespace lumide::formview;

namespace {

bool IsElement(const xmlNode* node, const char* name)
{
    return node && node->type == XML_ELEMENT_NODE &&
           xmlStrcasecmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

xmlNode* ScriptElement(xmlNode* form)
{
    for (xmlNode* child = form ? form->children : nullptr; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE && xmlStrEqual(child->name, reinterpret_cast<const xmlChar*>("Script")))
            return child;
    return nullptr;
}

// The document as the source page shows it: without its script.
Cy_XString SourceWithoutScript(Cy_XmlDoc* document)
{
    Cy_XString text;
    if (!document || !SaveDOM(document, text))
        return Cy_XString();
    Cy_ObjectPtrT<Cy_XmlDoc> scratch(new Cy_XmlDoc());
    if (!scratch->LoadXML(text.GetString(), int(std::strlen(text.GetString()))))
        return Cy_XString();
    if (xmlNode* script = ScriptElement(CFormDesignView::FormElementOf(scratch.Get()))) {
        xmlUnlinkNode(script);
        xmlFreeNode(script);
    }
    Cy_XString source;
    return SaveDOM(scratch.Get(), source) ? source : Cy_XString();
}

Cy_XString ScriptText(Cy_XmlDoc* document)
{
    xmlNode* script = ScriptElement(CFormDesignView::FormElementOf(document));
    if (!script)
        return Cy_XString();
    xmlChar* content = xmlNodeGetContent(script);
    Cy_XString text(content ? reinterpret_cast<const char*>(content) : "");
    xmlFree(content);
    return text;
}

void FillEditor(CLumcodeedit& editor, const Cy_XString& text)
{
    if (!editor.GetSafeHwnd())
        return;
    editor.SetTextUtf8(text.GetString());
    editor.ClearUndoBuffer();
    editor.SetSavePoint();
}

}  // namespace

_xmlNode* CFormDesignView::FormElementOf(Cy_XmlDoc* document)
{
    xmlNode* root = document ? document->GetRootNode() : nullptr;
    for (xmlNode* child = root ? root->children : nullptr; child; child = child->next)
        if (IsElement(child, "Form"))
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
    if (Site().setLayoutRecord)
        Site().setLayoutRecord(nullptr, true);
    CTiObject* application = CQDFormCtrl::Site().currentApplication ? CQDFormCtrl::Site().currentApplication() : nullptr;
    if (!application)
        return 0;

    // 3. The design page.
    // The view draws nothing while the form is built on it.
    SendMessage(WM_SETREDRAW, FALSE, 0);
    if (m_pCanvas->LoadForm(form, application) != 1) {
        SendMessage(WM_SETREDRAW, TRUE, 0);
        return 0;
    }
    // 4. The read-only state, then the pages.
    ApplyReadOnly();
    SendMessage(WM_SETREDRAW, TRUE, 0);
    Invalidate();

    const CString shownPath = GetFilePath();
    const Cy_XString path(shownPath.GetString(), shownPath.GetLength());
    Cy_XmlDoc* document = m_pCanvas->GetFormDoc() ? m_pCanvas->GetFormDoc() : form->GetDocument();
    FillEditor(m_wndSource, SourceWithoutScript(document));
    const Cy_XString script = ScriptText(document);
    FillEditor(m_wndScript, script);
    if (CBarBookmark* bookmarks = Site().bookmarkPane ? Site().bookmarkPane() : nullptr) {
        bookmarks->CheckBookmarks(path, m_wndSource, "");
        bookmarks->CheckBookmarks(path, m_wndScript, kScriptPageName);
    }
    if (CBarBreakpoint* breakpoints = Site().breakpointPane ? Site().breakpointPane() : nullptr)
        breakpoints->MarkBreakpoints(path, m_wndScript);
    if (m_pScriptPanel && m_pScriptPanel->GetSafeHwnd()) {
        m_pScriptPanel->SetScriptName(path);
        m_pScriptPanel->CheckScript(FALSE);
    }
    if (Site().setFormScript)
        Site().setFormScript(script);

    // 5. Ready, titled, a drop target; the module over the script.
    ModifyStatus(kStatusSetUp, 0);
    UpdateTitle();
    if (!m_bDropTargetRegistered)
        m_bDropTargetRegistered = m_dropTarget.Register(this) != FALSE;
    m_pScriptModule->SetScriptInfo(path, Cy_XString(), 0);
    (void)m_pScriptModule->ParseVariables(script);
    if (Site().updatePositionPanes)
        Site().updatePositionPanes();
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
