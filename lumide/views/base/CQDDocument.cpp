// The IDE views' document (CQDDocument.h): the save and close questions
// are the rules', the version of a form definition read from its node.
#include "lumide/views/base/CQDDocument.h"

#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumide/views/base/CQDDocTemplate.h"
#include "lumide/views/base/CQDFrameWnd.h"
#include "lumide/views/base/CQDView.h"
#include "lumide/core/ViewHost.h"
#include "lumide/views/base/ViewRules.h"
#include "lummfc/frame/CAppLink.h"
#include "lummfc/object/CCmdUI.h"
#include "platform/window/MessageBox.h"

#include <libxml/tree.h>

namespace qd_document_steps {

HWND BoxOwner()
{
    CAppLink* app = CAppLink::Get();
    CWnd* main = app != nullptr ? app->GetMainWnd() : nullptr;
    return main != nullptr ? main->GetSafeHwnd() : nullptr;
}

class SaveModified : public lumide::views::SaveModifiedSteps {
public:
    SaveModified(CQDDocument& document, CQDView* view) : m_document(document), m_view(view) {}
    bool CanCloseWithoutSaving() const override
    {
        return m_view != nullptr ? m_view->CanCloseWithoutSaving() != FALSE : !m_document.IsModified();
    }
    int Ask(unsigned, const CString& caption, unsigned style) override
    {
        // Which file is asked about: several may be open under one name.
        const CString path = m_view != nullptr ? m_view->GetFilePath() : m_document.GetPathName();
        return ::MessageBoxW(BoxOwner(), lumide::views::FormatSaveChangesQuestion(path), caption, style);
    }
    bool DoFileSave() override { return m_document.DoFileSave() != FALSE; }
    void GeneratePendingTargets() override { m_document.GetViewHost().GeneratePendingTargets(); }

private:
    CQDDocument& m_document;
    CQDView* m_view;
};

class DoSave : public lumide::views::DoSaveSteps {
public:
    explicit DoSave(CQDView* view) : m_view(view), m_file(view != nullptr ? view->GetFileItem() : nullptr) {}
    bool HasView() const override { return m_view != nullptr; }
    bool IsFormDesignView() const override { return ::IsFormDesignView(m_view); }
    bool HasFileItem() const override { return m_file != nullptr; }
    CString GetFdlParentName() const override
    {
        xmlNode* parent = Parent();
        return parent != nullptr && parent->name != nullptr ? CString(reinterpret_cast<const char*>(parent->name))
                                                            : CString();
    }
    CString GetFdlVersion() const override
    {
        xmlNode* parent = Parent();
        if (parent == nullptr)
            return CString();
        xmlChar* version = xmlGetProp(parent, reinterpret_cast<const xmlChar*>("version"));
        const CString text = version != nullptr ? CString(reinterpret_cast<const char*>(version)) : CString();
        xmlFree(version);
        return text;
    }
    CString GetFullPath() const override { return m_view->GetFilePath(); }
    int ShowMessage(const CString& text, const CString& caption, unsigned style) override
    {
        return ::MessageBoxW(BoxOwner(), text, caption, style);
    }
    bool SaveToFile(const CString& path, bool replace) override { return m_view->SaveToFile(path, replace) != FALSE; }
    void RefreshTreeItem() override { m_view->GetViewHost().RefreshTreeItem(m_view->GetTreeItem()); }

private:
    xmlNode* Parent() const
    {
        xmlNode* node = m_file != nullptr ? m_file->GetNode() : nullptr;
        return node != nullptr ? node->parent : nullptr;
    }
    CQDView* m_view;
    CTiFileItem* m_file;
};

} // namespace qd_document_steps

LUM_IMPLEMENT_DYNCREATE(CQDDocument, CDocument)

LUM_BEGIN_MESSAGE_MAP(CQDDocument, CDocument)
    LUM_ON_COMMAND(CQDDocument::kCmdFileClose, OnFileClose)
    LUM_ON_COMMAND(CQDDocument::kCmdFileSave, OnFileSave)
    LUM_ON_COMMAND(CQDDocument::kCmdFileSaveAs, OnFileSaveAs)
    LUM_ON_UPDATE_COMMAND_UI(CQDDocument::kCmdFileSave, OnUpdateFileSave)
    LUM_ON_UPDATE_COMMAND_UI(CQDDocument::kCmdFileSaveAs, OnUpdateFileSaveAs)
LUM_END_MESSAGE_MAP()

void CQDDocument::SetPathName(LPCWSTR path, BOOL addToMRU)
{
    CDocument::SetPathName(path, addToMRU);
    if (CQDView* view = GetView())
        view->UpdateTitle();
}

BOOL CQDDocument::OnOpenDocument(LPCWSTR)
{
    // The view reads the file once it is bound to its item.
    return CDocument::OnNewDocument();
}

BOOL CQDDocument::SaveModified()
{
    qd_document_steps::SaveModified steps(*this, GetView());
    return lumide::views::RunSaveModified(steps);
}

BOOL CQDDocument::DoSave(LPCWSTR path, BOOL replace)
{
    // Without a path the view's save fails: no save dialog is offered.
    qd_document_steps::DoSave steps(GetView());
    return lumide::views::RunDoSave(steps, CString(path), replace != FALSE);
}

BOOL CQDDocument::DoFileSave()
{
    const CString path = GetPathName();
    return path.IsEmpty() ? CDocument::DoFileSave() : DoSave(path.GetString());
}

CQDView* CQDDocument::GetView() const
{
    POSITION position = GetFirstViewPosition();
    return position != nullptr ? dynamic_cast<CQDView*>(GetNextView(position)) : nullptr;
}

void CQDDocument::OnFileClose()
{
    if (SaveModified())
        OnCloseDocument();
}

void CQDDocument::OnFileSave()
{
    CQDView* view = GetView();
    if (IsFormDesignView(view)) {
        auto* check = dynamic_cast<FormPreSaveCheck*>(view);
        if (check != nullptr && !check->CanSaveForm())
            return;
    }
    DoFileSave();
    GetViewHost().GeneratePendingTargets();
}

lumide::ViewHost& CQDDocument::GetViewHost() const
{
    return ViewHostOf(this);
}

void CQDDocument::OnFileSaveAs()
{
    DoSave(nullptr, TRUE);
}

void CQDDocument::OnUpdateFileSave(CCmdUI* ui)
{
    CQDView* view = GetView();
    ui->Enable(view != nullptr ? view->IsModified() : IsModified());
}

void CQDDocument::OnUpdateFileSaveAs(CCmdUI* ui)
{
    ui->Enable(FALSE);
}
