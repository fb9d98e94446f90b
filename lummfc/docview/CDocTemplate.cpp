// Document templates: the document string, matching a path, making the
// document, frame and view of a file, and the multi-document kind's list.
#include "lummfc/docview/CDocTemplate.h"

#include "lummfc/docview/CDocument.h"
#include "lummfc/docview/PathCompare.h"
#include "lummfc/frame/CFrameWnd.h"
#include "lummfc/frame/FrameTables.h"
#include "lummfc/resource/AcceleratorTable.h"
#include "lummfc/resource/MenuTable.h"
#include "platform/window/WinMenu.h"

#include <vector>

// Templates turn a path, or no path, into an open document. The base class creates the document
// and frame from run-time classes and ranks how well a path fits; the multi-document class adds
// the list of its open documents, which the base reaches only through the virtual position walk.
// OpenDocumentFile drives the sequence: look for the path among open documents, create the
// document, create its frame, fill the document, then run the frame's initial update. A document's
// back pointer to its template and its place in the list are set and cleared together, and the
// document's destructor uses that pointer to leave the list.
LUM_IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
LUM_IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

BOOL LumMatchesFilterExtension(const CString& path, const CString& filterExt)
{
    const std::u16string& text = path.str();
    const size_t separator = text.find_last_of(u"\\/");
    // Only the last dot counts, so "a.tar.gz" gives ".gz". A dot before the last separator belongs
    // to a folder: "dir.x/file" has no extension and matches nothing.
    const size_t dot = text.rfind(u'.');
    if (dot == std::u16string::npos || (separator != std::u16string::npos && dot < separator))
        return FALSE;
    const CString extension(text.substr(dot));
    const std::u16string& filters = filterExt.str();
    size_t start = 0;
    // For ".a;.b" (size 5) the passes start at 0 and 3, and the next start, 6, ends the loop.
    // Empty fields are passed over by the size test below.
    while (start <= filters.size()) {
        size_t end = filters.find(u';', start);
        if (end == std::u16string::npos)
            end = filters.size();
        std::u16string one = filters.substr(start, end - start);
        while (!one.empty() && one.front() == u' ')
            one.erase(0, 1);
        while (!one.empty() && one.back() == u' ')
            one.pop_back();
        if (!one.empty() && one.front() == u'*')
            one.erase(0, 1);
        // The star is already gone, so "*.a" compares as ".a". There is no wildcard matching:
        // "*.*" becomes ".*" and fits only that literal extension.
        if (one.size() > 1 && one.front() == u'.' && extension.CompareNoCase(one.c_str()) == 0)
            return TRUE;
        start = end + 1;
    }
    return FALSE;
}

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass)
{
}

CDocTemplate::~CDocTemplate() = default;

void CDocTemplate::LoadTemplate()
{
    if (m_strDocStrings.IsEmpty())
        m_strDocStrings.LoadString(m_nIDResource);
}

BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const
{
    // The enumerators count from 0 in the order of the string's fields, so filterExt asks for
    // field 4; reordering them would read the wrong fields.
    rString = LumTextField(m_strDocStrings, static_cast<int>(index));
    return !rString.IsEmpty();
}

void CDocTemplate::AddDocument(CDocument* pDoc)
{
    pDoc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc)
{
    pDoc->m_pDocTemplate = nullptr;
}

// An open document outranks the extension test, so a file opened here under a foreign extension is
// still found. Only an empty path gives noAttempt, and rpDocMatch is non-null only with
// yesAlreadyOpen.
CDocTemplate::Confidence CDocTemplate::MatchDocType(LPCWSTR lpszPathName, CDocument*& rpDocMatch)
{
    rpDocMatch = nullptr;
    const CString path(lpszPathName);
    if (path.IsEmpty())
        return noAttempt;
    for (POSITION position = GetFirstDocPosition(); position;) {
        CDocument* doc = GetNextDoc(position);
        if (AfxComparePath(doc->GetPathName().str(), path.str())) {
            rpDocMatch = doc;
            return yesAlreadyOpen;
        }
    }
    CString extensions;
    if (GetDocString(extensions, filterExt) && LumMatchesFilterExtension(path, extensions))
        return yesAttemptNative;
    return yesAttemptForeign;
}

CDocument* CDocTemplate::CreateNewDocument()
{
    if (!m_pDocClass)
        return nullptr;
    CObject* made = m_pDocClass->CreateObject();
    // A class that does not derive from CDocument yields null here, and the object made is deleted
    // through its CObject pointer.
    CDocument* doc = LUM_DYNAMIC_DOWNCAST(CDocument, made);
    if (!doc) {
        delete made;
        return nullptr;
    }
    AddDocument(doc);
    return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther)
{
    if (!m_pFrameClass)
        return nullptr;
    CCreateContext context;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewDocTemplate = this;
    context.m_pCurrentFrame = pOther;
    CObject* made = m_pFrameClass->CreateObject();
    CFrameWnd* frame = LUM_DYNAMIC_DOWNCAST(CFrameWnd, made);
    if (!frame) {
        delete made;
        return nullptr;
    }
    // LoadFrame can fail after the frame has deleted itself. The frame reports that through this
    // local flag, which must be tested before the frame is touched again; a surviving frame has
    // the pointer cleared, since the flag dies with this call.
    bool deleted = false;
    frame->m_pbDeleted = &deleted;
    const BOOL loaded = frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context);
    if (deleted)
        return nullptr;
    frame->m_pbDeleted = nullptr;
    if (!loaded) {
        // A frame that never had a window is ours to delete; one whose
        // window came and went deleted itself.
        if (frame->GetSafeHwnd())
            frame->DestroyWindow();
        else
            delete frame;
        return nullptr;
    }
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

// Stops at the first document that refuses, for example on Cancel; those saved before it stay
// saved.
BOOL CDocTemplate::SaveAllModified()
{
    for (POSITION position = GetFirstDocPosition(); position;)
        if (!GetNextDoc(position)->SaveModified())
            return FALSE;
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL)
{
    // Closing can delete a document, whose destructor takes it out of the list being walked, so
    // the pointers are gathered first.
    std::vector<CDocument*> docs;
    for (POSITION position = GetFirstDocPosition(); position;)
        docs.push_back(GetNextDoc(position));
    for (CDocument* doc : docs)
        doc->OnCloseDocument();
}

// ---- the multi-document template ----

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                     CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{
}

CMultiDocTemplate::~CMultiDocTemplate()
{
    // Documents still open outlive the template; they forget it.
    while (!m_docList.IsEmpty())
        RemoveDocument(static_cast<CDocument*>(m_docList.GetHead()));
    if (m_hMenuShared)
        ::DestroyMenu(m_hMenuShared);
}

void CMultiDocTemplate::LoadTemplate()
{
    CDocTemplate::LoadTemplate();
    if (!m_hMenuShared)
        m_hMenuShared = lummfc::LoadMenuFromModules(m_nIDResource);
    // Accelerator tables live with their module.
    if (!m_hAccelTable)
        m_hAccelTable = lummfc::LoadAcceleratorsFromModules(m_nIDResource);
}

POSITION CMultiDocTemplate::GetFirstDocPosition() const
{
    return m_docList.GetHeadPosition();
}

CDocument* CMultiDocTemplate::GetNextDoc(POSITION& rPos) const
{
    return rPos ? static_cast<CDocument*>(m_docList.GetNext(rPos)) : nullptr;
}

void CMultiDocTemplate::AddDocument(CDocument* pDoc)
{
    // A document is listed once at most; a second add would leave a stale entry after its removal.
    if (!pDoc || m_docList.Find(pDoc))
        return;
    CDocTemplate::AddDocument(pDoc);
    m_docList.AddTail(pDoc);
}

void CMultiDocTemplate::RemoveDocument(CDocument* pDoc)
{
    if (POSITION at = pDoc ? m_docList.Find(pDoc) : nullptr) {
        m_docList.RemoveAt(at);
        CDocTemplate::RemoveDocument(pDoc);
    }
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    CString name;
    if (!GetDocString(name, fileNewName))
        name = u"Untitled";
    // The counter rises before use and is not reset here, so with the fallback name the first
    // titles are "Untitled1" and "Untitled2".
    pDocument->SetTitle((name.str() + CString::FromUtf8(std::to_string(++m_nUntitledCount)).str()).c_str());
}

namespace {

// Throws away a document whose frame could not be finished: the frame
// goes, and the document with its views when it had some, else here.
void DiscardNew(CFrameWnd* frame, CDocument* doc)
{
    // Both values are read before the frame goes, because destroying it may delete the document.
    // Turning m_bAutoDelete off keeps departing views from deleting it, so the delete below is the
    // only one.
    const bool hasViews = doc->GetFirstViewPosition() != nullptr;
    const BOOL autoDelete = doc->m_bAutoDelete;
    if (!hasViews || !autoDelete) {
        doc->m_bAutoDelete = FALSE;
        frame->DestroyWindow();
        delete doc;
        return;
    }
    frame->DestroyWindow();
}

}  // namespace

CDocument* CMultiDocTemplate::OpenDocumentFile(LPCWSTR lpszPathName, BOOL bMakeVisible)
{
    // A path open already: its first frame comes up, nothing is read.
    if (lpszPathName && *lpszPathName) {
        CDocument* open = nullptr;
        if (MatchDocType(lpszPathName, open) == yesAlreadyOpen && open) {
            const std::vector<CFrameWnd*> frames = open->GetFrames();
            if (!frames.empty() && bMakeVisible)
                frames.front()->ActivateFrame();
            return open;
        }
    }
    CDocument* doc = CreateNewDocument();
    if (!doc)
        return nullptr;
    CFrameWnd* frame = CreateNewFrame(doc, nullptr);
    if (!frame) {
        // This clears the back pointer, so the document's destructor does not call the template
        // again.
        RemoveDocument(doc);
        delete doc;
        return nullptr;
    }
    if (!lpszPathName || !*lpszPathName) {
        SetDefaultTitle(doc);
        if (!doc->OnNewDocument()) {
            DiscardNew(frame, doc);
            return nullptr;
        }
    } else {
        if (!doc->OnOpenDocument(lpszPathName)) {
            DiscardNew(frame, doc);
            return nullptr;
        }
        // The path is set only after a successful read; this also sets the title and adds the file
        // to the recent list.
        doc->SetPathName(lpszPathName);
    }
    // Runs last, so the views get their first update with the document already filled.
    InitialUpdateFrame(frame, doc, bMakeVisible);
    return doc;
}
