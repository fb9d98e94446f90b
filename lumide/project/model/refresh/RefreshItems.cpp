// Refresh: an item reloaded from disk. The project is reopened; a service
// lists its forms, scripts or files again; a file item (type definition,
// global variables, application, script) reads its file again into the
// same item; a business service's model fetches its datasets again; a
// form asks first when its open view holds changes (and offers to convert
// a form older than 1.3). ConfirmReload asks when a
// file changed on disk since it was loaded.
#include "lumide/project/model/refresh/ItemRefresher.h"
#include "lumide/project/model/CBarProjectModel.h"

#include "lumide/project/model/load/ProgressSpread.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/paths/FileUrls.h"
#include "lumide/project/model/ports/ProjectFrame.h"
#include "lumide/project/model/tree/ItemTypes.h"
#include "lumide/project/CQDFileLockManager.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiProjectItem.h"
#include "lumdesignmodel/project/CTiServiceItem.h"
#include "lumdesignmodel/project/CTiTypedefItem.h"
#include "lumdesignmodel/project/TiProjectFormats.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "platform/window/MessageBox.h"

#include <libxml/tree.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace lumide::project {

namespace {

// A service reload is given 500000 of progress in all: either one loader takes the whole of it, or
// a form service's two loaders take 250000 each.
constexpr int kReloadShare = 500000;
constexpr int kFormServiceShare = 250000;
// Strings 16569 and 16579.
constexpr const char* kSaveChangesText = "Save changes?";
constexpr const char* kFileChangedText = "This file has been changed. Do you want to reload?";
// The SaveModified answer that stops a project from being reopened; with any other answer the
// reopen goes on.
constexpr int kCancelled = 2;

// A null object, an object that is not a file item and an item without a file descriptor all give
// an empty path, so callers test for empty instead of testing the type. The result is a copy and
// outlives a reload of the item.
std::string PathOf(const CTiObject* object)
{
    auto* file = dynamic_cast<const CTiFileItem*>(object);
    return file && file->GetFile() ? std::string(file->GetFile()->GetFileFullPath().GetString()) : std::string();
}

// Case is ignored, so a type attribute of "JS" is taken for "js".
bool TypeIs(const std::string& type, const char* name)
{
    return CompareStrNoCase(type.c_str(), name) == 0;
}

// The format must hold exactly one %s. The path goes in as its argument, so a percent sign in a
// file name is printed as it stands.
CString Formatted(const char* format, const std::string& path)
{
    Cy_XString text;
    text.Format(format, path.c_str());
    return CString(text.GetString());
}

// The FDL version the file holds on disk ("" when it cannot be read).
double FormFileVersion(const std::string& path)
{
    // This parses the saved file and not the document in the open view, so unsaved edits do not
    // change the version. A file that does not parse, or has no version attribute, gives 0.0,
    // which RefreshForm treats like any version below 1.3.
    ProjectDocument document(path.c_str());
    return document.IsParsed() ? std::atof(AttributeOf(document.Root(), "version").c_str()) : 0.0;
}

} // namespace

// Looks at direct children only and leaves out those without a file path. With modifiedOnly set,
// the list is what ClearServiceItems passes to the save question.
std::vector<std::string> ItemRefresher::ChildFiles(HTREEITEM item, bool modifiedOnly) const
{
    std::vector<std::string> paths;
    for (HTREEITEM child = m_tree.GetChildItem(item); child; child = m_tree.GetNextSiblingItem(child)) {
        CTiObject* object = m_tree.GetItemData(child);
        const std::string path = PathOf(object);
        if (path.empty())
            continue;
        if (modifiedOnly) {
            auto* file = dynamic_cast<CTiFileItem*>(object);
            const bool inView = m_model.m_frame && m_model.m_frame->IsFileOpenInView(path.c_str());
            // An open view decides alone: while it shows the file, the item's own modified flag is
            // not consulted. The flag counts only for a file that is not open in a view, or when
            // there is no frame. inView is true only with a frame, so the call through m_frame
            // here needs no check of its own.
            const bool modified = inView ? m_model.m_frame->IsViewModified(path.c_str()) : file && file->IsModified();
            if (!modified)
                continue;
        }
        paths.push_back(path);
    }
    return paths;
}

// Chooses the reload by the item's type; other types do nothing. The status goes back to "Ready"
// in every case, also when the user cancelled or a reload stopped early, so it does not tell
// whether anything was read.
void ItemRefresher::RefreshItem(HTREEITEM item)
{
    const int type = m_tree.GetItemType(item);
    switch (type) {
    case kItemProject:
        // Without a frame there is nobody to ask, and the project is reopened at once.
        if (!m_model.m_frame || m_model.m_frame->SaveModified() != kCancelled)
            m_model.ReopenProject();
        break;
    case kItemService:
        RefreshService(item);
        break;
    case kItemBusinessModel:
        RefreshBusinessModel(item);
        break;
    case kItemTypeDefinition:
    case kItemGlobals:
    case kItemApplication:
    case kItemScript:
        RefreshFileItem(item, type);
        break;
    case kItemForm:
        RefreshForm(item);
        break;
    default:
        break;
    }
    m_model.SetStatus("Ready");
}

// The service's type attribute picks the reload. Form, js and bs services have their children
// sorted afterwards, while a file service returns before the sort and keeps the order its loader
// gave. An unknown type changes nothing.
void ItemRefresher::RefreshService(HTREEITEM item)
{
    CTiObject* service = m_tree.GetItemData(item);
    if (!service)
        return;
    const std::string type = AttributeOf(service->GetNode(), "type");
    if (TypeIs(type, "form")) {
        ReloadFormService(item);
    } else if (TypeIs(type, "js")) {
        ReloadScriptService(item);
    } else if (TypeIs(type, "file")) {
        ReloadFileService(item);
        return;
    } else if (TypeIs(type, "bs")) {
        const std::string prefix = AttributeOf(service->GetNode(), "prefixid");
        // The type definition's element gives the type and the prefix; the list request, display
        // text and cache file name come from the project file's own entry for that prefix.
        _xmlNode* settings = m_model.FindProjectServiceElement(prefix.c_str(), true);
        const std::string list = AttributeOf(settings, "service_list");
        auto* business = dynamic_cast<CTiServiceItem*>(service);
        if (business && !list.empty()) {
            const std::string display = AttributeOf(settings, "dispsvctxt");
            business->SetDispSvcTxt(display.empty() ? "model" : display.c_str());
            business->Refresh(list.c_str());
            std::string url = AttributeOf(settings, "url");
            // Without a url the cache file is named after the prefix: "orders" gives "orders.jds",
            // which AbsoluteInProject then resolves.
            if (url.empty())
                url = prefix + ".jds";
            auto* file = new CTiFile;
            file->SetPath(m_model.AbsoluteInProject(url.c_str()));
            business->SetFile(file);
            business->set_lastmodified(Cy_XString());
            // The lock is taken by the new descriptor's path, so SetPath has to come before it.
            CQDFileLockManager::GetInstance()->Lock(file->GetFileFullPath(), kLockOpLock);
        }
    } else {
        return;
    }
    m_tree.SortChildren(item);
}

// The model's datasets come again from the service's layout request; when
// it fails they are shown as the model list last kept them.
void ItemRefresher::RefreshBusinessModel(HTREEITEM item)
{
    auto* model = dynamic_cast<CTiServiceItem*>(m_tree.GetItemData(item));
    // The search for the service starts two levels up because a model item hangs below a domain
    // item: the parent's text is used as the domain further down.
    HTREEITEM serviceItem = m_tree.GetParentItem(m_tree.GetParentItem(item), kItemService);
    auto* service = serviceItem ? dynamic_cast<CTiServiceItem*>(m_tree.GetItemData(serviceItem)) : nullptr;
    if (!model || !model->GetNode() || !service || !service->GetNode())
        return;
    // The model's name is the text of its first child element with the id "model", not the tree
    // label, which can show another column. Without such an element the name stays empty.
    Cy_XString name;
    for (_xmlNode* col = model->GetNode()->children; col; col = col->next)
        if (col->type == XML_ELEMENT_NODE && AttributeOf(col, "id") == "model") {
            name = TiGetText(col);
            break;
        }
    const std::string prefix = AttributeOf(service->GetNode(), "prefixid");
    _xmlNode* settings = m_model.FindProjectServiceElement(prefix.c_str(), true);
    const std::string layout = AttributeOf(settings, "dataset_layout");
    // This check comes before the children are deleted, so a service without a layout request
    // keeps the datasets it shows.
    if (layout.empty())
        return;
    std::string parameterIds = AttributeOf(settings, "dispparamtxt");
    std::string columnIds = AttributeOf(settings, "dispcolumntxt");
    // "name" and "id" are the same defaults that the display-text commands in ServiceEntries.cpp
    // fall back to.
    if (parameterIds.empty())
        parameterIds = "name";
    if (columnIds.empty())
        columnIds = "id";
    model->SetDispParamTxt(parameterIds.c_str());
    model->SetDispColumnTxt(columnIds.c_str());
    const Cy_XString domain = m_tree.GetItemText(m_tree.GetParentItem(item)).GetString();
    const std::string base = AttributeOf(service->GetNode(), "url");
    m_tree.DeleteChildItem(item);
    const Cy_WString wideDomain(domain.GetString(), domain.GetLength());
    const Cy_WString wideModel(name.GetString(), name.GetLength());
    if (!model->RefreshSvcDataset(layout.c_str(), base.c_str(), wideDomain.GetString(), wideModel.GetString())) {
        m_model.LoadModelLayout(item, model->GetNode(), parameterIds, columnIds);
        return;
    }
    (void)m_model.CopyDatasetLayout(serviceItem, item, domain.GetString(), name.GetString());
    // What is locked is the service's model list file, since the layout was copied there; the
    // model has no part in the lock.
    if (service->GetFile())
        CQDFileLockManager::GetInstance()->Lock(service->GetFile()->GetFileFullPath(), kLockOpLock);
}

// Closes the file's views, drops the item's children, reads the file again and rebuilds the
// children by type. The item itself stays, so its handle remains valid. When the read fails, the
// item is left without children.
void ItemRefresher::RefreshFileItem(HTREEITEM item, int type)
{
    auto* file = dynamic_cast<CTiFileItem*>(m_tree.GetItemData(item));
    if (!file || !file->GetFile())
        return;
    const std::string path = PathOf(file);
    // Only global variables ask here, and only when the item is modified and a frame exists. A
    // refusal returns before any view is closed or child deleted.
    if (type == kItemGlobals && file->IsModified() && m_model.m_frame && !m_model.m_frame->AskSaveAll({path}))
        return;
    if (m_model.m_frame)
        m_model.m_frame->CloseViews(path.c_str());
    m_tree.DeleteChildItem(item);
    if (!file->Refresh())
        return;
    switch (type) {
    case kItemTypeDefinition:
        m_model.LoadTypedefComponents(FirstChildNamed(file->GetNode(), "Components"), item);
        m_model.LoadTypedefUpdates(FirstChildNamed(file->GetNode(), "Update"), item);
        RebindServiceItems();
        break;
    case kItemGlobals:
        m_model.LoadGlobalVariablesTree(file->GetNode(), item);
        m_model.ReloadGlobalImages();
        break;
    case kItemApplication:
        if (auto* adl = dynamic_cast<CTiADLItem*>(file)) {
            Cy_XString text("ADL '");
            text += GetFileTitleFromPath(path.c_str(), 0);
            text += "'";
            m_tree.SetItemText(item, text.GetString());
            // After the read the node is moved to the Application element below it. The calls that
            // follow use the item's node, so this has to happen first.
            adl->SetNode(FirstChildNamed(adl->GetNode(), "Application"));
            m_model.BuildApplicationObject(adl);
            m_model.CopyScreenInfo(adl);
            // Each step depends on the one before: script variables are loaded only if the item
            // passes its check, its tree is built and an application script is found.
            if (m_model.CheckAdlItem(adl) && m_model.BuildAdlTree(adl->GetNode(), item))
                if (_xmlNode* script = ApplicationScriptOf(adl->GetNode()))
                    m_model.LoadScriptVariables(adl, script, item, false);
        }
        break;
    case kItemScript:
        m_model.LoadScriptFileVariables(item, path.c_str());
        break;
    default:
        break;
    }
}

// The service items stand for Service elements of the type definition's
// document, which a refresh replaced: each takes the element of its name
// in the new one (none when the service is gone), so that nothing reads
// the old document.
void ItemRefresher::RebindServiceItems()
{
    HTREEITEM project = m_model.m_projectItem ? m_model.m_projectItem->GetTreeItem() : nullptr;
    // Without a type definition there is no Services element, and every service item below the
    // project ends up with no element.
    _xmlNode* services = m_model.m_typedefItem
        ? FirstChildNamed(m_model.m_typedefItem->GetNode(), "Services") : nullptr;
    for (HTREEITEM child = m_tree.GetChildItem(project); child; child = m_tree.GetNextSiblingItem(child)) {
        CTiObject* object = m_tree.GetItemData(child);
        if (m_tree.GetItemType(child) != kItemService || !object)
            continue;
        _xmlNode* element = nullptr;
        // The loop ends at the first match, so of two elements with the same prefix the earlier
        // one wins.
        for (_xmlNode* service = services ? services->children : nullptr; service && !element; service = service->next) {
            Cy_XString prefix;
            StripFileUrl(AttributeOf(service, "prefixid").c_str(), prefix);
            // The match is made on the item's tree label, ignoring case, and not on its old node,
            // which belongs to the replaced document.
            if (service->type == XML_ELEMENT_NODE && CompareStrNoCase(prefix, m_tree.GetItemText(child)) == 0)
                element = service;
        }
        // A business service's item holds its model list as its document
        // and its Service element as its element.
        object->SetNode(element);
    }
}

// Any save has to be finished before the views close, because the form is then loaded from its
// file. Each early return leaves the view open and the tree as it was.
void ItemRefresher::RefreshForm(HTREEITEM item)
{
    auto* form = dynamic_cast<CTiFDLItem*>(m_tree.GetItemData(item));
    if (!form || !form->GetFile())
        return;
    const std::string path = PathOf(form);
    // Remembered now, since the view is closed before the reload and could not be found
    // afterwards. It also implies a frame, which OpenFile at the end relies on.
    const bool open = m_model.m_frame && m_model.m_frame->IsFileOpenInView(path.c_str());
    if (open && m_model.m_frame->IsViewModified(path.c_str())) {
        const double version = FormFileVersion(path);
        // For a modified open form, 1.2 or an unreadable file (0.0) asks about converting, and
        // anything but Yes ends the refresh. At 1.3 or above the plain save question is asked, and
        // there No goes on with the reload and drops the view's changes.
        if (version < 1.3) {
            const CString text = Formatted(
                "lumetra razori14 use the new version of FDL. Do you want to save as new version?\n\"%s\"\n"
                "( Warning! : New version is not compatible with previous versions. )",
                path);
            if (MsgBox(text, u"Warning", MB_YESNO | MB_ICONWARNING) != IDYES
                || !m_model.m_frame->SaveViewDocument(path.c_str()))
                return;
        } else if (MsgBox(CString(kSaveChangesText), u"Error", MB_YESNO | MB_ICONSTOP) ==
                   IDYES) {
            // The exact comparison works because the text "1.3" and the literal convert to the
            // same double. A file at 1.4 is saved without this notice.
            if (version == 1.3)
                MsgBox(Formatted("lumetra razori14 found the FDL of the previous version and replaced them with the "
                                 "new format automatically.\n\"%s\"",
                                 path),
                       u"Information", MB_OK | MB_ICONINFORMATION);
            if (!m_model.m_frame->SaveViewDocument(path.c_str()))
                return;
        }
    }
    if (m_model.m_frame)
        m_model.m_frame->CloseViews(path.c_str());
    m_tree.DeleteChildItem(item);
    m_model.LoadFormItem(item, false, true, true);
    if (open)
        m_model.m_frame->OpenFile(path.c_str());
}

// On true the progress display has been switched on, and the caller must switch it off after
// loading. On false nothing was closed, deleted or shown.
bool ItemRefresher::ClearServiceItems(HTREEITEM item)
{
    const std::vector<std::string> modified = ChildFiles(item, true);
    if (!modified.empty() && m_model.m_frame && !m_model.m_frame->AskSaveAll(modified))
        return false;
    // Views and files are closed while the children still exist, because their paths and objects
    // are reached through the tree items.
    for (HTREEITEM child = m_tree.GetChildItem(item); child; child = m_tree.GetNextSiblingItem(child)) {
        auto* file = dynamic_cast<CTiFileItem*>(m_tree.GetItemData(child));
        if (!file || !file->GetFile())
            continue;
        if (m_model.m_frame)
            m_model.m_frame->CloseViews(file->GetFile()->GetFileFullPath());
        file->Close();
    }
    m_tree.DeleteChildItem(item);
    if (m_model.m_frame)
        m_model.m_frame->ShowProgress(true);
    return true;
}

// Returns 0 only when the user cancelled; a service in which neither loader found anything still
// gives 1.
int ItemRefresher::ReloadFormService(HTREEITEM item)
{
    if (!ClearServiceItems(item))
        return 0;
    // A loader that returns 0 has its share stepped at once, so the bar still reaches the full
    // amount before it is hidden.
    if (!m_model.LoadServiceForms(item, kFormServiceShare))
        ProgressSpread::StepAtOnce(m_model.m_frame, kFormServiceShare);
    if (!m_model.LoadScriptServiceFiles(item, kFormServiceShare))
        ProgressSpread::StepAtOnce(m_model.m_frame, kFormServiceShare);
    if (m_model.m_frame)
        m_model.m_frame->ShowProgress(false);
    return 1;
}

int ItemRefresher::ReloadFileService(HTREEITEM item)
{
    return ClearServiceItems(item) ? ReloadServiceFiles(item, &CBarProjectModel::LoadFileService) : 0;
}

int ItemRefresher::ReloadScriptService(HTREEITEM item)
{
    return ClearServiceItems(item) ? ReloadServiceFiles(item, &CBarProjectModel::LoadScriptServiceFiles) : 0;
}

// The common end of the file and script reloads, with the loader passed as a member function of
// the model. It expects ClearServiceItems to have succeeded, and hides the progress that call
// showed. The loader's own result is returned, so 0 can mean an empty service as well as a
// cancelled one.
int ItemRefresher::ReloadServiceFiles(HTREEITEM item, int (CBarProjectModel::*load)(HTREEITEM, int))
{
    const int loaded = (m_model.*load)(item, kReloadShare);
    if (!loaded)
        ProgressSpread::StepAtOnce(m_model.m_frame, kReloadShare);
    if (m_model.m_frame)
        m_model.m_frame->ShowProgress(false);
    return loaded;
}

// Takes the file's stamp as it is on disk now and leaves the comparison to the other overload. An
// item without a file gives 0 and no question.
int ItemRefresher::ConfirmReload(HTREEITEM item)
{
    auto* file = dynamic_cast<CTiFileItem*>(m_tree.GetItemData(item));
    if (!file || !file->GetFile())
        return 0;
    return ConfirmReload(file, CTiFile::GetFileStamp(file->GetFile()->GetFileFullPath()));
}

// An empty stamp counts as unchanged, as does one equal to the stored stamp. The result 1 says
// that the user agreed and RefreshItem ran; that refresh may ask its own save question and be
// cancelled there.
int ItemRefresher::ConfirmReload(CTiFileItem* file, const Cy_XString& stamp)
{
    HTREEITEM item = file ? file->GetTreeItem() : nullptr;
    // The stamp the file had when it was loaded is kept on its descriptor.
    if (!item || !file->GetFile() || stamp.IsEmpty() || CompareStrNoCase(stamp, file->GetFile()->GetStamp()) == 0)
        return 0;
    if (MsgBox(CString(kFileChangedText), u"Confirm",
               MB_YESNO | MB_ICONQUESTION) != IDYES)
        return 0;
    RefreshItem(item);
    return 1;
}

} // namespace lumide::project
