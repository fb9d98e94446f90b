// CDocTemplate and CMultiDocTemplate: what the application knows of one
// kind of document: its resource id (the frame's menu, accelerators and
// the document strings), and the run-time classes of its document, frame
// and view, from which it makes all three when a file opens.
//
// The document string is the resource id's string, seven "\n"-separated
// fields: window title, document name, new-file name, filter name, filter
// extension (".css", or several as ".a;.b"), registry type id, registry
// type name. MatchDocType tells how well a path suits the template:
// already open (an open document has that path, compared as paths), the
// template's own (the path's extension is one of the filter's, without
// regard to case), or only foreign; the application picks the highest.
#pragma once

#include "lumstrings/collections/CList.h"
#include "lummfc/object/CCmdTarget.h"
#include "lumstrings/strings/CString.h"
#include "platform/window/WinUser.h"

class CDocument;
class CFrameWnd;

class CDocTemplate : public CCmdTarget {
    LUM_DECLARE_DYNAMIC(CDocTemplate)
public:
    enum DocStringIndex {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName,
    };
    enum Confidence {
        noAttempt,
        maybeAttemptForeign,
        maybeAttemptNative,
        yesAttemptForeign,
        yesAttemptNative,
        yesAlreadyOpen,
    };

    ~CDocTemplate() override;

    // Loads the document string (when m_strDocStrings is still empty) and
    // whatever else the template's kind takes from its resource id.
    virtual void LoadTemplate();
    // Field `index` of the document string; FALSE when it is empty.
    virtual BOOL GetDocString(CString& rString, DocStringIndex index) const;

    virtual POSITION GetFirstDocPosition() const = 0;
    virtual CDocument* GetNextDoc(POSITION& rPos) const = 0;
    virtual void AddDocument(CDocument* pDoc);
    virtual void RemoveDocument(CDocument* pDoc);

    virtual Confidence MatchDocType(LPCWSTR lpszPathName, CDocument*& rpDocMatch);
    virtual CDocument* CreateNewDocument();
    // A frame of the template for the document (pOther: a frame to copy
    // the size of).
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);
    // Opens the path in a document of the template (null: a new one), or
    // brings up the frame of the document that has it open already.
    virtual CDocument* OpenDocumentFile(LPCWSTR lpszPathName, BOOL bMakeVisible = TRUE) = 0;
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL bEndSession);
    // The title of a new document: the new-file name and its number.
    virtual void SetDefaultTitle(CDocument* pDocument) = 0;

    UINT GetResourceId() const { return m_nIDResource; }
    CRuntimeClass* GetDocClass() const { return m_pDocClass; }
    CRuntimeClass* GetFrameClass() const { return m_pFrameClass; }
    CRuntimeClass* GetViewClass() const { return m_pViewClass; }

    // The document string; set directly it replaces the resource's.
    CString m_strDocStrings;

protected:
    CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass, CRuntimeClass* pViewClass);

    UINT m_nIDResource;
    CRuntimeClass* m_pDocClass;
    CRuntimeClass* m_pFrameClass;
    CRuntimeClass* m_pViewClass;
};

class CMultiDocTemplate : public CDocTemplate {
    LUM_DECLARE_DYNAMIC(CMultiDocTemplate)
public:
    CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                      CRuntimeClass* pViewClass);
    ~CMultiDocTemplate() override;

    void LoadTemplate() override;
    POSITION GetFirstDocPosition() const override;
    CDocument* GetNextDoc(POSITION& rPos) const override;
    void AddDocument(CDocument* pDoc) override;
    void RemoveDocument(CDocument* pDoc) override;
    CDocument* OpenDocumentFile(LPCWSTR lpszPathName, BOOL bMakeVisible = TRUE) override;
    void SetDefaultTitle(CDocument* pDocument) override;

    // The frames' shared menu and accelerators, from the resource id.
    HMENU m_hMenuShared = nullptr;
    HACCEL m_hAccelTable = nullptr;

protected:
    CPtrList m_docList;
    // The number the next untitled document takes.
    UINT m_nUntitledCount = 0;
};

// Whether a path's extension is one of a filter's (".css", ".a;.b",
// "*.a"), compared without regard to case.
BOOL LumMatchesFilterExtension(const CString& path, const CString& filterExt);
