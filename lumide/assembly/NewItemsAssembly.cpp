// The new form, new file and user object dialogs over the running IDE
// (NewItemsAssembly.h).
#include "lumide/assembly/NewItemsAssembly.h"

#include "lumide/assembly/BuildAssembly.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/assembly/TypedefAssembly.h"
#include "lumide/assembly/UCompAssembly.h"
#include "lumide/typedef/dialogs/CDlgTypeDefinition.h"
#include "lumide/engines/CQDMultiPlatformGlobalTools.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/project/CQDOptionsFileItem.h"
#include "lumide/project/OptionsFileEnvironment.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/tree/ItemTypes.h"
#include "lumide/project/model/paths/FileUrls.h"
#include "lumide/views/base/CQDFrameWnd.h"
#include "lumide/views/text/CTextView.h"
#include "lumide/wizards/ui/form/DlgNewFormWizard.h"
#include "lumide/wizards/ui/newfile/DlgNewFiles.h"
#include "lumide/wizards/ui/userobject/DlgNewTempL.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiProjectItem.h"
#include "lumdesignmodel/project/CTiTypedefItem.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "platform/window/MessageBox.h"

#include <filesystem>
#include <memory>
#include <libxml/tree.h>

#include <cstring>
#include <strings.h>
#include <utility>
#include <vector>

namespace lumide {

using project::CBarProjectModel;
using project::AttributeOf;
using project::FirstChildNamed;
using project::GetFileTitleFromPath;

namespace {

Cy_XString ItemFilePath(const CTiFileItem* file)
{
    return file && file->GetFile() ? file->GetFile()->GetFileFullPath() : Cy_XString();
}

Cy_XString ModelProjectFolder(CBarProjectModel* model)
{
    Cy_XString folder;
    return model && model->GetProjectItem() ? model->GetProjectFolder(folder, true) : folder;
}

Cy_XString ModelTypeDefinitionPath(CBarProjectModel* model)
{
    Cy_XString path;
    return model ? model->GetTypeDefinitionPath(path) : path;
}

_xmlNode* ModelTypeDefinition(CBarProjectModel* model)
{
    return model && model->GetTypedefItem() ? model->GetTypedefItem()->GetNode() : nullptr;
}

// The type definition's service entry of a prefix, null without one.
_xmlNode* ServiceEntryOf(CBarProjectModel* model, const char* prefix)
{
    _xmlNode* services = FirstChildNamed(ModelTypeDefinition(model), "Services");
    for (_xmlNode* service = services ? services->children : nullptr; service; service = service->next)
        if (service->type == XML_ELEMENT_NODE && AttributeOf(service, "prefixid") == prefix)
            return service;
    return nullptr;
}

// A file item of the type for the path under parent, its file attached,
// the parent's children sorted and the item selected.
HTREEITEM AddItemForPath(CBarProjectModel& model, HTREEITEM parent, const Cy_XString& text, int type,
                      const Cy_XString& path)
{
    auto& tree = model.GetTree();
    HTREEITEM item = model.AddFileItem(text, nullptr, type, parent);
    if (!item)
        return nullptr;
    model.AttachFile(item, path);
    tree.SortChildren(parent);
    tree.ExpandItem(parent, TRUE);
    tree.SelectItem(item);
    return item;
}

// Every item of the type below (and with) from, depth first.
template <typename Tree, typename Visit>
void VisitItemsOfType(const Tree& tree, HTREEITEM from, int type, Visit visit)
{
    for (HTREEITEM item = from; item; item = tree.GetNextSiblingItem(item)) {
        if (tree.GetItemType(item) == type)
            visit(item);
        VisitItemsOfType(tree, tree.GetChildItem(item), type, visit);
    }
}

CTiFileItem* ItemFileAt(CBarProjectModel& model, HTREEITEM item)
{
    return item ? dynamic_cast<CTiFileItem*>(model.GetTree().GetItemData(item)) : nullptr;
}

}  // namespace

// ---- the new form wizard ---------------------------------------------------

Cy_XString IdeNewFormHost::ProjectFolder() { return ModelProjectFolder(FrameProjectModel()); }

Cy_XString IdeNewFormHost::TypeDefinitionPath() { return ModelTypeDefinitionPath(FrameProjectModel()); }

_xmlNode* IdeNewFormHost::Services() { return FirstChildNamed(ModelTypeDefinition(FrameProjectModel()), "Services"); }

Cy_XString IdeNewFormHost::SelectedService(Cy_XString* type)
{
    CBarProjectModel* model = FrameProjectModel();
    if (!model)
        return {};
    const auto& tree = model->GetTree();
    HTREEITEM selected = tree.GetSelectedItem();
    HTREEITEM service = selected ? tree.GetParentItem(selected, project::kItemService) : nullptr;
    if (!service)
        return {};
    Cy_XString text(tree.GetItemText(service));
    if (type)
        *type = AttributeOf(ServiceEntryOf(model, text.GetString()), "type").c_str();
    return text;
}

int IdeNewFormHost::AskMakeFormService()
{
    return ::MessageBoxW(m_frame.GetSafeHwnd(), u"Form type prefix is not exist. Do you want to make Form type prefix?",
                         u"Confirm", MB_OKCANCEL | MB_ICONQUESTION);
}

int IdeNewFormHost::EditTypeDefinitionServices()
{
    return RunTypeDefinitionEditor(CDlgTypeDefinition::kServicesTab);
}

_xmlNode* IdeNewFormHost::ActiveApplication()
{
    CBarProjectModel* model = FrameProjectModel();
    return model && model->GetActiveAdlItem() ? model->GetActiveAdlItem()->GetNode() : nullptr;
}

bool IdeNewFormHost::InsertFormItem(const Cy_XString& prefix, const Cy_XString&, const Cy_XString& path, _xmlDoc*)
{
    CBarProjectModel* model = FrameProjectModel();
    if (!model || !std::filesystem::exists(path.GetString()))
        return false;
    if (model->FindTopItemByText(prefix))
        (void)model->AddExistingForm(prefix, path);
    else
        (void)m_frame.OpenTextView(path, Cy_XString("xml"), nullptr);
    return false;
}

wizards::PositionUnits IdeNewFormHost::ReadLayoutRect()
{
    return COptionsFileEnvironment(CQDOptionsFileItem::GetInstance()).ReadPositionUnits();
}

void IdeNewFormHost::WriteFormUnits(const wizards::PositionUnits& units, const Cy_XString& prefix,
                                    const Cy_XString& path)
{
    if (prefix.IsEmpty() || path.IsEmpty())
        return;
    const _ST_POSITIONUNIT kept{units[0], units[1], units[2], units[3], units[4], units[5]};
    CQDOptionsFileItem::GetInstance()->SetFormPositionUnits(kept, prefix, path);
}

void IdeNewFormHost::WriteDefaultUnits(const wizards::PositionUnits& units)
{
    COptionsFileEnvironment(CQDOptionsFileItem::GetInstance()).WritePositionUnits(units);
}

INT_PTR RunNewFormWizard(CMainFrame& frame)
{
    IdeNewFormHost host(frame);
    wizards::WizardMessages messages;
    CDlgNewFormWizard wizard(host, messages, &frame);
    const INT_PTR result = wizard.DoModal();
    if (result == IDOK)
        NotifySourceControlNew(wizard.GetServicePrefix().GetString(), wizard.GetFormPath().GetString());
    return result;
}

// ---- the new file dialog ---------------------------------------------------

Cy_XString IdeNewFileHost::ProjectFolder() { return ModelProjectFolder(FrameProjectModel()); }

Cy_XString IdeNewFileHost::ProjectPath()
{
    CBarProjectModel* model = FrameProjectModel();
    return model ? ItemFilePath(model->GetProjectItem()) : Cy_XString();
}

Cy_XString IdeNewFileHost::TypeDefinitionPath() { return ModelTypeDefinitionPath(FrameProjectModel()); }

_xmlNode* IdeNewFileHost::TypeDefinition() { return ModelTypeDefinition(FrameProjectModel()); }

int IdeNewFileHost::FindServiceItem(const Cy_XString& location)
{
    CBarProjectModel* model = FrameProjectModel();
    if (!model || location.IsEmpty() || !model->FindTopItemByText(location))
        return 0;
    return strcasecmp(AttributeOf(ServiceEntryOf(model, location), "type").c_str(), "file") == 0 ? 2 : 1;
}

bool IdeNewFileHost::AddTreeItem(const Cy_XString& location, const Cy_XString& fileName, int type,
                                 const Cy_XString& path)
{
    CBarProjectModel* model = FrameProjectModel();
    if (!model || !model->GetProjectItem())
        return false;
    HTREEITEM parent = location.IsEmpty() ? model->GetProjectItem()->GetTreeItem() : model->FindTopItemByText(location);
    if (!parent)
        return false;
    // A script item goes by its title, as the services' loader names it.
    const Cy_XString text = type == project::kItemScript ? GetFileTitleFromPath(path, 0) : fileName;
    m_added = AddItemForPath(*model, parent, text, type, path);
    if (m_added && type == project::kItemScript)
        model->LoadScriptFileVariables(m_added, path);
    return m_added != nullptr;
}

void IdeNewFileHost::AddTheme(const Cy_XString& path)
{
    if (CBarProjectModel* model = FrameProjectModel())
        (void)model->AddThemeFile(path, true);
}

void IdeNewFileHost::AddApplicationStyle(const Cy_XString& application, const Cy_XString& reference)
{
    CBarProjectModel* model = FrameProjectModel();
    if (!model)
        return;
    HTREEITEM found = nullptr;
    const auto& tree = model->GetTree();
    VisitItemsOfType(tree, tree.GetRootItem(), project::kItemApplication, [&](HTREEITEM item) {
        if (!found && strcmp(tree.GetItemText(item), application.GetString()) == 0)
            found = item;
    });
    if (found)
        (void)model->AddStyleItem(found, reference);
}

void IdeNewFileHost::AddFormStyle(const Cy_XString& formPath, const Cy_XString& reference)
{
    CBarProjectModel* model = FrameProjectModel();
    if (!model)
        return;
    HTREEITEM found = nullptr;
    const auto& tree = model->GetTree();
    VisitItemsOfType(tree, tree.GetRootItem(), project::kItemForm, [&](HTREEITEM item) {
        if (!found && strcasecmp(ItemFilePath(ItemFileAt(*model, item)).GetString(), formPath.GetString()) == 0)
            found = item;
    });
    // A form takes its style through its own document (an application's
    // way would not find one).
    if (found)
        (void)model->UpdateStyleItems(found, reference);
}

bool RunNewFilesDialog(CMainFrame& frame, int kind, Cy_XString* path, HTREEITEM* item)
{
    CBarProjectModel* model = FrameProjectModel();
    if (kind < 0 || kind > 3 || !model)
        return false;
    IdeNewFileHost host;
    wizards::WizardMessages messages;
    CDlgNewFiles dialog(host, messages, static_cast<wizards::NewFileKind>(kind), &frame);
    // The applications and forms a new style sheet may join.
    std::vector<std::pair<Cy_XString, Cy_XString>> applications;
    std::vector<wizards::FormChoice> forms;
    const auto& tree = model->GetTree();
    VisitItemsOfType(tree, tree.GetRootItem(), project::kItemApplication, [&](HTREEITEM at) {
        applications.emplace_back(Cy_XString(tree.GetItemText(at)), ItemFilePath(ItemFileAt(*model, at)));
    });
    VisitItemsOfType(tree, tree.GetRootItem(), project::kItemForm, [&](HTREEITEM at) {
        HTREEITEM service = tree.GetParentItem(tree.GetParentItem(at), project::kItemService);
        const Cy_XString formPath = ItemFilePath(ItemFileAt(*model, at));
        if (!service || formPath.IsEmpty())
            return;
        wizards::FormChoice choice;
        choice.service = tree.GetItemText(service);
        choice.form = GetFileTitleFromPath(formPath, 0);
        choice.path = formPath;
        choice.openInView = frame.m_viewManager.FindViewByPath(CString::FromUtf8(formPath.GetString()), 0, -1);
        forms.push_back(choice);
    });
    dialog.SetApplications(std::move(applications));
    dialog.SetForms(std::move(forms));
    if (dialog.DoModal() != IDOK)
        return false;
    *path = dialog.GetResultPath();
    *item = host.GetAddedItem();
    return !path->IsEmpty();
}

// ---- the user object dialog ------------------------------------------------

Cy_XString IdeUserObjectHost::ProjectFolder() { return ModelProjectFolder(FrameProjectModel()); }

Cy_XString IdeUserObjectHost::TypeDefinitionPath() { return ModelTypeDefinitionPath(FrameProjectModel()); }

_xmlNode* IdeUserObjectHost::TypeDefinition() { return ModelTypeDefinition(FrameProjectModel()); }

int IdeUserObjectHost::AddServiceFileItem(const Cy_XString& location, const Cy_XString& className,
                                          const Cy_XString& path)
{
    CBarProjectModel* model = FrameProjectModel();
    HTREEITEM service = model ? model->FindTopItemByText(location) : nullptr;
    if (!service)
        return 0;
    // A script in a service is a script item, as the services' loader
    // makes it when the project opens again.
    HTREEITEM item = AddItemForPath(*model, service, className, project::kItemScript, path);
    if (!item)
        return -1;
    model->LoadScriptFileVariables(item, path);
    return 1;
}

void IdeUserObjectHost::AddTypedefComponent(const char* id, const char* path, const char* type)
{
    if (CBarProjectModel* model = FrameProjectModel())
        (void)model->AddTypedefComponent(id, path, type);
}

bool IdeUserObjectHost::OpenTextView(const char* path, const char* kind)
{
    return m_frame.OpenTextView(Cy_XString(path), Cy_XString(kind), nullptr) != nullptr;
}

std::vector<Cy_XString> DesignBaseClasses(CMainFrame& frame)
{
    std::vector<wizards::BaseClassInfo> classes;
    Cy_ObjectArray list;
    // Visible and non-visual classes alike: a user object may extend either.
    if (frame.GetPlatformGlobalTools().GetComponentClassList(list, 2) >= 0) {
        for (int i = 0; i < (list.Get() ? list->GetCount() : 0); ++i) {
            auto* base = static_cast<Cy_ClassObjectBase*>(list.GetAt(i));
            if (!base)
                continue;
            wizards::BaseClassInfo info;
            info.name = base->GetClassName();
            // The registry marks the classes scripts may not build on as
            // inner; those are the ones the page does not offer.
            info.status = (base->GetStatus() & CY_CLASSACCESS_INNER) ? 1u : 0u;
            if (auto* defined = dynamic_cast<Cy_ClassObject*>(base))
                info.componentType = defined->GetComponentType();
            info.showMode = GetShowModeType(IsObjectType(base));
            classes.push_back(info);
        }
    }
    // The IDE hides the classes shown only on request once its options
    // are read, which they always are before a project opens.
    return wizards::OfferedBaseClasses(classes, true);
}

INT_PTR RunUserObjectDialog(CMainFrame& frame, int mode, UINT bitmap, HTREEITEM item)
{
    IdeUserObjectHost host(frame);
    wizards::WizardMessages messages;
    CDlgNewTempL dialog(host, messages, &frame);
    dialog.SetMode(mode);
    dialog.SetPreviewBitmap(static_cast<int>(bitmap));
    std::unique_ptr<IdeUCompSite> site;
    std::unique_ptr<wizards::UserObjectAddPage> page;
    if (mode == CDlgNewTempL::kModeNewUserObject) {
        dialog.GetNewUserObjectPage().SetBaseClasses(DesignBaseClasses(frame));
    } else if (CBarProjectModel* model = FrameProjectModel()) {
        const Cy_XString path = ItemFilePath(ItemFileAt(*model, item));
        CQDFrameWnd* shown = path.IsEmpty() ? nullptr
                                            : frame.m_viewManager.FindViewByPath(CString::FromUtf8(path.GetString()), 0, -1);
        auto* text = shown ? dynamic_cast<CTextView*>(shown->GetActiveView()) : nullptr;
        Cy_XString viewText;
        const bool fromView = text && text->GetText(viewText);
        dialog.SetScript(path, fromView ? &viewText : nullptr);
        site = std::make_unique<IdeUCompSite>(frame, item, path);
        page = MakeUCompPage(mode, *site);
        dialog.SetAddPage(page.get());
    }
    const INT_PTR result = dialog.DoModal();
    if (result == IDOK && mode == CDlgNewTempL::kModeNewUserObject)
        NotifySourceControlNew(dialog.GetLocation().GetString(), dialog.GetFilePath().GetString());
    return result;
}

}  // namespace lumide
