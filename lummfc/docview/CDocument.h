// CDocument: what a file holds while the IDE edits it, shown by one or
// more views. The document keeps its path and title, its modified flag
// and the list of its views; it reads and writes its file (OnOpenDocument,
// OnSaveDocument through Serialize) and decides with the user whether
// unsaved changes may be lost (SaveModified).
//
// Closing: the last view removed from an automatic document (m_bAutoDelete)
// deletes it; OnCloseDocument destroys every frame showing it, then the
// document itself.
#pragma once

#include "lumstrings/collections/CList.h"
#include "lummfc/object/CCmdTarget.h"
#include "lumstrings/strings/CString.h"

#include <vector>

class CDocTemplate;
class CFrameWnd;
class CView;

// Whether a file exists but cannot be written (a document saved there asks
// for another name).
BOOL LumIsReadOnlyFile(const CString& path);

class CDocument : public CCmdTarget {
    LUM_DECLARE_DYNAMIC(CDocument)
public:
    CDocument();
    ~CDocument() override;

    // ---- names ----
    const CString& GetTitle() const { return m_strTitle; }
    // The frames' titles follow.
    virtual void SetTitle(LPCWSTR lpszTitle);
    const CString& GetPathName() const { return m_strPathName; }
    // Stores the path, names the document by its file name and, with
    // bAddToMRU, puts it first in the application's recent files.
    virtual void SetPathName(LPCWSTR lpszPathName, BOOL bAddToMRU = TRUE);
    virtual void ClearPathName();
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    // ---- state ----
    virtual BOOL IsModified();
    virtual void SetModifiedFlag(BOOL bModified = TRUE);

    // ---- views ----
    void AddView(CView* pView);
    void RemoveView(CView* pView);
    POSITION GetFirstViewPosition() const;
    CView* GetNextView(POSITION& rPosition) const;
    // Tells every view but the sender (OnUpdate).
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);
    // The frames showing the document, each once, in the views' order.
    std::vector<CFrameWnd*> GetFrames() const;
    // How many frames show it; a frame given counts even before its view
    // joined.
    int CountFrames(CFrameWnd* pFrame = nullptr) const;
    // Numbers the frames (":1", ":2") when there are several, and brings
    // their titles up to date.
    virtual void UpdateFrameCounts();

    // ---- the file ----
    virtual void DeleteContents();
    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(LPCWSTR lpszPathName);
    virtual BOOL OnSaveDocument(LPCWSTR lpszPathName);
    virtual void OnCloseDocument();
    // Reads or writes the document through an archive; nothing by default.
    void Serialize(CArchive& ar) override;

    // ---- closing and saving ----
    // Whether the frame may close: when it shows the document's last view,
    // only if SaveModified agrees.
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
    virtual void PreCloseFrame(CFrameWnd* pFrame);
    // TRUE when nothing needs saving, or the user said No, or Yes and the
    // save worked; FALSE (the document kept as it is) on Cancel, on a failed
    // save, or when no answer came (0).
    virtual BOOL SaveModified();
    // Saves under lpszPathName, or asks for a name when it is null; with
    // bReplace the document takes the new name.
    virtual BOOL DoSave(LPCWSTR lpszPathName, BOOL bReplace = TRUE);
    // Saves under the document's path, or asks for one when there is none
    // or the file there is read-only.
    virtual BOOL DoFileSave();
    // The question of SaveModified, with MessageBoxW's answer (IDYES,
    // IDNO, IDCANCEL, or 0 when none came).
    virtual int AskToSave(const CString& prompt);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // An automatic document deletes itself when its last view goes.
    BOOL m_bAutoDelete = TRUE;
    BOOL m_bEmbedded = FALSE;

    // The file commands, for a document class's map (ID_FILE_CLOSE,
    // ID_FILE_SAVE, ID_FILE_SAVE_AS): the base maps none of them, so a
    // document that does not take one leaves it to its frame.
    void OnFileClose();
    void OnFileSave();
    void OnFileSaveAs();

protected:
    // The views list changed: a document left without views closes.
    virtual void OnChangedViewList();

    LUM_DECLARE_MESSAGE_MAP()

    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate = nullptr;
    CPtrList m_viewList;
    BOOL m_bModified = FALSE;

private:
    friend class CDocTemplate;
    // Set while OnCloseDocument runs, so the views leaving do not close
    // the document a second time.
    BOOL m_bClosing = FALSE;
};
