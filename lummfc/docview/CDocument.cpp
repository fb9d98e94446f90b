// Documents: names, the modified flag, the views, closing and the save
// question. Reading and writing the file is CDocumentFile.cpp.
#include "lummfc/docview/CDocument.h"

#include "lummfc/docview/CDocTemplate.h"
#include "lummfc/docview/CView.h"
#include "lummfc/frame/CAppLink.h"
#include "lummfc/frame/CMDIFrameWnd.h"
#include "platform/window/MessageBox.h"

#include <algorithm>

LUM_IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

// The file commands are not mapped here: a document class maps those it
// takes (OnFileClose, OnFileSave, OnFileSaveAs serve its entries), and a
// command its document does not take goes on to the frame.
LUM_BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
LUM_END_MESSAGE_MAP()

namespace {

// The file name of a path: what follows its last separator.
std::u16string FileNameOf(const std::u16string& path)
{
    const size_t at = path.find_last_of(u"\\/");
    return at == std::u16string::npos ? path : path.substr(at + 1);
}

}  // namespace

CDocument::CDocument() = default;

CDocument::~CDocument()
{
    // Views still pointing here must not reach a deleted document.
    POSITION position = m_viewList.GetHeadPosition();
    while (position)
        static_cast<CView*>(m_viewList.GetNext(position))->m_pDocument = nullptr;
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCWSTR lpszTitle)
{
    m_strTitle = lpszTitle;
    UpdateFrameCounts();
}

void CDocument::SetPathName(LPCWSTR lpszPathName, BOOL bAddToMRU)
{
    m_strPathName = lpszPathName;
    SetTitle(FileNameOf(m_strPathName.str()).c_str());
    if (bAddToMRU && !m_strPathName.IsEmpty())
        if (CAppLink* app = CAppLink::Get())
            app->AddToRecentFileList(m_strPathName);
}

void CDocument::ClearPathName()
{
    m_strPathName.Empty();
}

BOOL CDocument::IsModified()
{
    return m_bModified;
}

void CDocument::SetModifiedFlag(BOOL bModified)
{
    m_bModified = bModified;
}

// ---- views ----

void CDocument::AddView(CView* pView)
{
    if (!pView || m_viewList.Find(pView))
        return;
    if (pView->m_pDocument && pView->m_pDocument != this)
        pView->m_pDocument->RemoveView(pView);
    m_viewList.AddTail(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* pView)
{
    POSITION at = pView ? m_viewList.Find(pView) : nullptr;
    if (!at)
        return;
    m_viewList.RemoveAt(at);
    pView->m_pDocument = nullptr;
    OnChangedViewList();
}

POSITION CDocument::GetFirstViewPosition() const
{
    return m_viewList.GetHeadPosition();
}

CView* CDocument::GetNextView(POSITION& rPosition) const
{
    return rPosition ? static_cast<CView*>(m_viewList.GetNext(rPosition)) : nullptr;
}

void CDocument::OnChangedViewList()
{
    // The last view gone: an automatic document goes with it.
    if (m_viewList.IsEmpty() && m_bAutoDelete && !m_bClosing) {
        OnCloseDocument();
        return;
    }
    UpdateFrameCounts();
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // A view's update may close others: walk a copy.
    std::vector<CView*> views;
    for (POSITION position = GetFirstViewPosition(); position;)
        views.push_back(GetNextView(position));
    for (CView* view : views)
        if (view != pSender && m_viewList.Find(view))
            view->OnUpdate(pSender, lHint, pHint);
}

std::vector<CFrameWnd*> CDocument::GetFrames() const
{
    std::vector<CFrameWnd*> frames;
    for (POSITION position = GetFirstViewPosition(); position;) {
        CFrameWnd* frame = GetNextView(position)->GetParentFrame();
        if (frame && std::find(frames.begin(), frames.end(), frame) == frames.end())
            frames.push_back(frame);
    }
    return frames;
}

int CDocument::CountFrames(CFrameWnd* pFrame) const
{
    std::vector<CFrameWnd*> frames = GetFrames();
    if (pFrame && std::find(frames.begin(), frames.end(), pFrame) == frames.end())
        frames.push_back(pFrame);
    return static_cast<int>(frames.size());
}

void CDocument::UpdateFrameCounts()
{
    const std::vector<CFrameWnd*> frames = GetFrames();
    int number = 1;
    for (CFrameWnd* frame : frames) {
        if (auto* child = LUM_DYNAMIC_DOWNCAST(CMDIChildWnd, frame))
            child->m_nWindow = frames.size() > 1 ? number++ : 0;
        frame->OnUpdateFrameTitle(TRUE);
    }
}

// ---- closing and saving ----

void CDocument::DeleteContents() {}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument()
{
    if (m_bClosing)
        return;
    m_bClosing = TRUE;
    const BOOL autoDelete = m_bAutoDelete;
    // Frames go first (their views leave the list as they go); the
    // document must outlive them, so it does not delete itself meanwhile.
    for (CFrameWnd* frame : GetFrames()) {
        PreCloseFrame(frame);
        frame->DestroyWindow();
    }
    DeleteContents();
    m_bClosing = FALSE;
    if (autoDelete)
        delete this;
}

BOOL CDocument::CanCloseFrame(CFrameWnd* pFrame)
{
    // Another frame still shows the document: this one may go freely.
    if (CountFrames(pFrame) > 1)
        return TRUE;
    return SaveModified();
}

void CDocument::PreCloseFrame(CFrameWnd*) {}

int CDocument::AskToSave(const CString& prompt)
{
    CAppLink* app = CAppLink::Get();
    const CString caption = app ? app->GetAppName() : CString();
    CWnd* owner = app ? app->GetMainWnd() : nullptr;
    return ::MessageBoxW(owner ? owner->GetSafeHwnd() : nullptr, prompt, caption,
                         MB_YESNOCANCEL | MB_ICONEXCLAMATION);
}

BOOL CDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;
    const CString name = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
    CString prompt(u"Save changes to " + name.str() + u"?");
    switch (AskToSave(prompt)) {
    case IDYES:
        return DoFileSave();
    case IDNO:
        return TRUE;
    default:
        // Cancel, or no answer at all: the changes stay.
        return FALSE;
    }
}

BOOL CDocument::DoFileSave()
{
    if (m_strPathName.IsEmpty() || LumIsReadOnlyFile(m_strPathName))
        return DoSave(nullptr);
    return DoSave(m_strPathName);
}

BOOL CDocument::DoSave(LPCWSTR lpszPathName, BOOL bReplace)
{
    CString newName = lpszPathName;
    if (newName.IsEmpty()) {
        CAppLink* app = CAppLink::Get();
        newName = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
        if (!app || !app->DoPromptFileName(newName, 0, 0, FALSE, m_pDocTemplate))
            return FALSE;
    }
    if (!OnSaveDocument(newName))
        return FALSE;
    if (bReplace)
        SetPathName(newName);
    return TRUE;
}

void CDocument::OnFileClose()
{
    if (!SaveModified())
        return;
    OnCloseDocument();
}

void CDocument::OnFileSave()
{
    DoFileSave();
}

void CDocument::OnFileSaveAs()
{
    DoSave(nullptr);
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // The template's map comes after the document's.
    return m_pDocTemplate && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
