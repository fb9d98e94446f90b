// The type-definition editor's model.
#include "lumide/typedef/model/CQDTypedefEdit.h"

#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumide/project/model/ports/GenerateQueue.h"
#include "lumide/rename/model/CQDRenameLists.h"
#include "lumide/typedef/ports/TypedefHost.h"

#include <utility>

namespace {

enum : int { kLock = 0, kUnlock = 1 };
// Lock answers that leave the file ours to write.
constexpr int kLockFree = 0;
constexpr int kLockLocked = 1;

constexpr const char* kScratchText = "<TypeDefinition/>";

Cy_XmlNode NewScratchRoot(Cy_XmlDoc& scratch)
{
    scratch.LoadXML(kScratchText, static_cast<int>(std::char_traits<char>::length(kScratchText)));
    return Cy_XmlNode(scratch.GetRootNode());
}

std::string DocumentText(Cy_XmlDoc* document)
{
    Cy_XString text;
    if (!SaveDOM(document, text))
        return {};
    return text.GetString();
}

}  // namespace

CQDTypedefEdit::CQDTypedefEdit(TypedefHost& host, Cy_XmlDoc* document, std::string path)
    : m_host(host),
      m_document(document),
      m_path(std::move(path)),
      m_modules(host),
      m_objects(host, NewScratchRoot(m_scratch)),
      m_services(host, ScratchRoot(), m_path),
      m_update(host)
{
}

void CQDTypedefEdit::Open()
{
    const Cy_XmlNode root = m_document ? Cy_XmlNode(m_document->GetRootNode()) : Cy_XmlNode();
    const std::string catalogue = m_host.OsDeviceCataloguePath();
    if (!catalogue.empty())
        m_update.ReadCatalogue(catalogue);
    m_modules.LoadModules(root);
    m_objects.LoadObjects(root);
    m_services.LoadServices(root);
    m_update.LoadUpdate(root);
    const int state = m_host.LockFile(m_path, kLock);
    m_readOnly = state != kLockFree && state != kLockLocked;
    if (m_readOnly) {
        m_modules.EnableEdit(false);
        m_objects.EnableEdit(false);
        m_services.EnableEdit(false);
        m_update.EnableEdit(false);
    }
}

std::string CQDTypedefEdit::Title() const
{
    return m_readOnly ? "TypeDefinition (Read Only)" : "Edit TypeDefinition";
}

void CQDTypedefEdit::AddPrefixRename(const std::string& oldId, const std::string& newId)
{
    lumide::rename::CQDRenameLists::Instance().AddPrefixRename(Cy_XString(oldId.c_str()), Cy_XString(newId.c_str()));
}

void CQDTypedefEdit::AddTagRename(const std::string& oldId, const std::string& newId)
{
    lumide::rename::CQDRenameLists::Instance().AddTagRename(Cy_XString(oldId.c_str()), Cy_XString(newId.c_str()));
}

int CQDTypedefEdit::StayOpen()
{
    m_host.LockFile(m_path, kLock);
    return kStaysOpen;
}

int CQDTypedefEdit::OnOk()
{
    lumide::rename::CQDRenameLists::Instance().ClearRenames();
    if (!m_document || m_path.empty() || !m_document->GetRootNode())
        return kStaysOpen;
    m_host.LockFile(m_path, kUnlock);
    if (m_readOnly)
        return kClosedOk;
    m_host.SetTreeRedraw(false);
    const int result = RunOk();
    m_host.SetTreeRedraw(true);
    return result;
}

int CQDTypedefEdit::RunOk()
{
    Cy_XmlNode root(m_document->GetRootNode());
    Cy_XmlNode components(root.GetChild("Components", 0));
    Cy_XmlNode services(root.GetChild("Services", 0));
    if (components.IsNull() || services.IsNull())
        return StayOpen();
    // Checked before any tab is applied: a refusal must leave the
    // document, the engines, the tree and the project file as they were.
    if (!m_update.CheckResources()) {
        m_host.MessageBox(0, "Ressource file name is empty. Enter 'File'.", "Warning");
        return StayOpen();
    }
    Cy_XmlNode update(root.GetChild("Update", 0));
    if (update.IsNull()) {
        update = root;
        update.AddAndMoveToChild("Update");
    }
    const std::string before = DocumentText(m_document);

    m_modules.ApplyModules(root);
    const int objectsChanged = m_objects.ApplyObjects(
        components, [this](const std::string& oldId, const std::string& newId) { AddTagRename(oldId, newId); });
    const int infoChanged = m_objects.ApplyComponentInfo();
    if (objectsChanged || infoChanged)
        m_host.RebuildComponentBars();
    m_services.ApplyServices(
        services, [this](const std::string& oldId, const std::string& newId) { AddPrefixRename(oldId, newId); });
    m_update.ApplyUpdate(update);

    const std::string after = DocumentText(m_document);
    if (!after.empty() && !m_host.WriteFile(m_path, after)) {
        m_host.MessageBox(16556, "Fail to save xml.\n\"" + m_path + "\"", "Error");
        return StayOpen();
    }
    if (m_host.SourceControlActive())
        m_host.RefreshSourceControl();
    if (lumide::rename::CQDRenameLists::Instance().GetRenameCount() > 0)
        m_host.RunRename();
    m_host.SaveRecoveryCopy();
    const std::string application = m_host.ActiveApplicationFile();
    if (before != after && !m_host.DeployRunning() && !application.empty()) {
        m_host.Generator().AddPendingTarget(application.c_str(), 0, 0);
        m_host.Generator().GeneratePendingTargets();
    }
    return kClosedOk;
}

int CQDTypedefEdit::OnCancel()
{
    if (m_document && !m_path.empty())
        m_host.LockFile(m_path, kUnlock);
    return kClosedCancel;
}

void CQDTypedefEdit::OnRecoveryTick()
{
    if (m_host.AutoRecoverOn() && !m_path.empty())
        m_host.SaveRecoveryCopy();
}
