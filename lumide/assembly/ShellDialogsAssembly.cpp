// The frame's dialogs joined to the libraries that build them.
#include "lumide/assembly/ShellDialogsAssembly.h"

#include "lumide/assembly/BuildAssembly.h"
#include "lumide/build/core/BuildHost.h"
#include "lumide/assembly/NewItemsAssembly.h"
#include "lumide/assembly/NewProjectAssembly.h"
#include "lumide/assembly/OptionsAssembly.h"
#include "lumide/frame/CMainFrame.h"

#include "lumide/assembly/ButtonIcons.h"
#include "lumide/assembly/FormCanvasSites.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/dialogs/appprop/CDlgAddAppProp.h"
#include "lumide/dialogs/globalobjects/CDlgGlobalObjList.h"
#include "lumide/dialogs/import/CDlgImportProject.h"
#include "lumide/dialogs/small/CDlgEnterID.h"
#include "lumide/dialogs/openfile/CDlgOpenFileInProject.h"
#include "lumide/dialogs/whatsnew/CDlgWhatsNew.h"
#include "lumide/app/CQdStudioApp.h"
#include "lumide/base/IdeState.h"
#include "lumide/find/dialogs/CDlgEditFindInFile.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumide/dialogs/saveas/CDlgFormSaveAs.h"
#include "lumide/formdesigner/view/CDlgGetResizeScale.h"
#include "lumide/wizards/ui/screen/DlgScreenTemplateGet.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/project/model/ports/ProjectFrame.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/tree/ItemTypes.h"
#include "lumdesignmodel/project/CTiProjectItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumide/images/CQDImageListArray.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include <ctime>
#include <filesystem>
#include <sys/stat.h>
#include <strings.h>
#include <system_error>

namespace lumide {

INT_PTR StudioDialogs::NewProject(bool)
{
    // Without a frame there is no window to run the wizard over, so the answer is the same as when
    // the user cancels. The other methods that need the frame do likewise.
    return m_frame ? RunNewProjectWizard(*m_frame) : INT_PTR(IDCANCEL);
}

INT_PTR StudioDialogs::NewForm()
{
    return m_frame ? RunNewFormWizard(*m_frame) : INT_PTR(IDCANCEL);
}

INT_PTR StudioDialogs::NewFromTemplate(int kind, UINT previewBitmap)
{
    return m_frame ? RunUserObjectDialog(*m_frame, kind, previewBitmap, nullptr) : INT_PTR(IDCANCEL);
}

INT_PTR StudioDialogs::Deploy(int kind)
{
    // Runs without looking at m_frame, so the wizard is started even when this object was made
    // without a frame.
    return RunDeployWizard(kind);
}

INT_PTR StudioDialogs::Options()
{
    return m_frame ? RunOptionsDialog(*m_frame) : INT_PTR(IDCANCEL);
}

INT_PTR StudioDialogs::ExternalTools()
{
    // Opens the same options dialog as Options does, but names the page to start on.
    return m_frame ? RunOptionsDialog(*m_frame, "External Tools") : INT_PTR(IDCANCEL);
}

INT_PTR StudioDialogs::FindInFiles(FindInFilesRequest& request)
{
    // The dialog works on the caller's request object, which therefore has to outlive the modal
    // run.
    CDlgEditFindInFile dialog(request, m_frame);
    return dialog.DoModal();
}

// Returns the position of the chosen object, or -1 when the dialog is cancelled; 0 is a valid
// choice, so callers must test for the negative value.
int RunGlobalObjectList(const std::vector<std::string>& classes)
{
    // The list's icons and the search icon of the IDE's list 13.
    constexpr int kObjectImages = 13;
    constexpr int kSearchImage = 0;
    Cy_PlatformGlobal* global = FrameCanvasSites().engine.PlatformGlobal(Cy_XString(""));
    // Without the engine's global, or for a class it does not know, the answer is 1; otherwise
    // IsObjectType decides. The pointer is captured by value, so the function object can be copied
    // freely.
    auto kindOf = [global](const std::string& name) {
        Cy_ClassObjectBase* found = global ? ::GetClassObjectBase(name.c_str(), nullptr, global, 0) : nullptr;
        return found ? ::IsObjectType(found) : 1;
    };
    CDlgGlobalObjList dialog(classes, kindOf, GetMainFrame());
    CQDImageListArray* lists = GetImageListArray();
    dialog.SetImages(lists ? lists->GetImageList(kObjectImages) : nullptr, SharedListIcon(kObjectImages, kSearchImage));
    if (dialog.DoModal() != IDOK)
        return -1;
    // The dialog reports its choice as a command number, which PositionOf turns back into a
    // position.
    return dialogs::GlobalObjList::PositionOf(dialog.GetChoiceCommand());
}

namespace {

// One form service of the open project. The dialogs know a service by its prefix and the callers
// by its label, so both are carried together for translating one into the other.
struct FormService {
    std::string prefix;
    CString group;  // the service's label in the project tree
    // Kept as written in the project, since FormServicesOf ignores its case while the import
    // dialog wants the exact spelling.
    std::string type;
};

// Lists the form services directly under the project item, in tree order; services deeper down are
// not looked for. Without a project item the list is empty.
std::vector<FormService> FormServicesOf(project::CBarProjectModel& model)
{
    std::vector<FormService> services;
    auto& tree = model.GetTree();
    HTREEITEM root = model.GetProjectItem() ? model.GetProjectItem()->GetTreeItem() : nullptr;
    for (HTREEITEM child = root ? tree.GetChildItem(root) : nullptr; child; child = tree.GetNextSiblingItem(child)) {
        // The data is fetched only for service items, so a null here means either another item
        // type or a service without data, and one check covers both before GetNode is called.
        CTiObject* service = tree.GetItemType(child) == project::kItemService ? tree.GetItemData(child) : nullptr;
        // Case does not matter here: "form", "Form" and "FORM" are all taken.
        if (!service || ::strcasecmp(project::AttributeOf(service->GetNode(), "type").c_str(), "form") != 0)
            continue;
        services.push_back({project::AttributeOf(service->GetNode(), "prefixid"),
                            CString::FromUtf8(tree.GetItemText(child).GetString()),
                            project::AttributeOf(service->GetNode(), "type")});
    }
    return services;
}

// The files under a service item, folders walked in place.
void CollectFiles(project::CBarProjectModel& model, HTREEITEM parent, const std::string& service,
                  std::vector<dialogs::ProjectFileRow>& rows)
{
    auto& tree = model.GetTree();
    for (HTREEITEM child = tree.GetChildItem(parent); child; child = tree.GetNextSiblingItem(child)) {
        const int type = tree.GetItemType(child);
        // A folder gives no row of its own. Its files are added at the place where it stands,
        // under the same service label, so a file two folders deep still shows the service at the
        // top.
        if (type == project::kItemServiceFolder) {
            CollectFiles(model, child, service, rows);
            continue;
        }
        auto* file = dynamic_cast<CTiFileItem*>(tree.GetItemData(child));
        if (file == nullptr || file->GetFile() == nullptr)
            continue;
        dialogs::ProjectFileRow row;
        row.name = file->get_filename().GetString();
        row.type = file->get_filetype().GetString();
        row.path = file->get_filepath().GetString();
        row.service = service;
        row.label = tree.GetItemText(child).GetString();
        row.itemType = type;
        // The tree handle travels with the row as a bare pointer and comes back to the open
        // callback in OpenFileInProject, so the item must still be in the tree by then.
        row.item = child;
        struct stat status {};
        std::tm when {};
        // A file that is missing on disk, or whose time cannot be converted, keeps an empty-handed
        // row: it is listed, only without a stamp set here.
        if (::stat(row.path.c_str(), &status) == 0 && ::localtime_r(&status.st_mtime, &when) != nullptr)
            row.modified = dialogs::OpenFileList::Stamp(when);
        rows.push_back(std::move(row));
    }
}

}  // namespace

INT_PTR StudioDialogs::OpenFileInProject()
{
    project::CBarProjectModel* model = FrameProjectModel();
    CBarProject* pane = m_frame != nullptr ? FrameProjectPane(*m_frame) : nullptr;
    // The model comes from the process's main frame and the pane from this object's frame. Both
    // are needed, the model to fill the list and the pane to open the choice.
    if (model == nullptr || pane == nullptr)
        return IDCANCEL;
    std::vector<dialogs::ProjectFileRow> rows;
    auto& tree = model->GetTree();
    HTREEITEM root = tree.GetRootItem();
    // Only services directly under the root are entered; CollectFiles walks the folders below
    // them. With no root the list stays empty and the dialog is still shown.
    for (HTREEITEM child = root ? tree.GetChildItem(root) : nullptr; child; child = tree.GetNextSiblingItem(child))
        if (tree.GetItemType(child) == project::kItemService)
            CollectFiles(*model, child, tree.GetItemText(child).GetString(), rows);
    constexpr int kProjectImages = 2;
    CDlgOpenFileInProject dialog(
        std::move(rows),
        [pane](void* item) {
            // As a double click on the item would: the tree and the panes
            // that follow it show the file being opened.
            HTREEITEM chosen = static_cast<HTREEITEM>(item);
            // The selection is made before OpenItem runs, so whatever follows the tree's selection
            // has already moved to this file when its view opens.
            pane->GetTree().SelectItem(chosen, TRUE, TRUE);
            pane->GetTree().EnsureVisible(chosen);
            (void)pane->OpenItem(chosen, 0);
        },
        m_frame);
    CQDImageListArray* lists = GetImageListArray();
    dialog.SetImages(lists ? lists->GetImageList(kProjectImages) : nullptr);
    return dialog.DoModal();
}

// Both arguments go in and out. The group comes in as a service label, is turned into a prefix for
// the dialog, and the chosen prefix is turned back into a label. With a service labelled "Forms"
// and prefixed "frm", the group "forms" selects "frm", and the choice "FRM" returns "Forms". On
// Cancel neither argument changes.
bool RunFormSaveAs(CString& path, CString& group)
{
    project::CBarProjectModel* model = FrameProjectModel();
    CMainFrame* frame = GetMainFrame();
    if (model == nullptr)
        return false;
    const std::vector<FormService> services = FormServicesOf(*model);
    std::vector<std::string> prefixes;
    std::string current;
    for (const FormService& service : services) {
        prefixes.push_back(service.prefix);
        // The label is compared without case, and the loop does not stop at a match, so with two
        // equal labels the later service's prefix is proposed. No match leaves the proposal empty.
        if (service.group.CompareNoCase(group) == 0)
            current = service.prefix;
    }
    dialogs::SaveAsPlaces places;
    places.resolve = [model](const std::string& url) {
        Cy_XString out;
        // An address the model cannot resolve is returned unchanged, so the dialog gets the
        // original text and not an empty path.
        return model->ResolveServiceUrl(url.c_str(), &out, nullptr) == 1 ? std::string(out.GetString()) : url;
    };
    places.exists = [](const std::string& file) {
        // With the error object exists() reports a failure by returning false and does not throw,
        // so a path that cannot be examined counts as not there.
        std::error_code error;
        return std::filesystem::exists(file, error);
    };
    places.shownInView = [frame](const std::string& file) {
        return frame != nullptr && frame->GetProjectHooks().IsFileOpenInView(file.c_str());
    };
    constexpr int kFormList = 2;  // the project tree's images
    // The form's item type number serves as its image index in list 2, so the type numbers and the
    // order of that list's images have to stay in step.
    constexpr int kFormImage = project::kItemForm;
    CDlgFormSaveAs dialog(places, prefixes, frame);
    dialog.SetFormIcon(SharedListIcon(kFormList, kFormImage));
    dialog.m_strCurPath = path.ToUtf8();
    dialog.m_strCurService = current;
    if (dialog.DoModal() != IDOK)
        return false;
    path = CString::FromUtf8(dialog.GetTargetPath().c_str());
    for (const FormService& service : services)
        if (::strcasecmp(service.prefix.c_str(), dialog.GetChosenService().c_str()) == 0)
            group = service.group;
    return true;
}

bool RunAddApplicationProperty(CTiObject* screen, const CTiPropGrid* modes,
                               std::vector<std::pair<std::string, std::string>>& pairs)
{
    // A screen can be absent or belong to no application; both cases hand the dialog a null
    // application object.
    CTiObject* application = screen != nullptr ? screen->GetADLItem() : nullptr;
    CDlgAddAppProp dialog(GetMainFrame());
    dialog.SetTarget(screen);
    dialog.SetApplication(application != nullptr ? application->GetObject() : nullptr);
    dialog.SetModeGrid(modes);
    if (dialog.DoModal() != IDOK)
        return false;
    // The caller's pairs are replaced only after OK, so a cancelled dialog leaves them untouched.
    pairs = dialog.TakeChanges();
    return true;
}

// Shows the import dialog and fills in the choice only after OK. It also runs with no project
// open: the prefix list is then empty and no project or service folder is known to the dialog.
bool RunImportDialog(const Cy_XString& source, const Cy_XString& name, int restriction, ImportChoice* choice)
{
    project::CBarProjectModel* model = FrameProjectModel();
    std::vector<FormService> services;
    dialogs::ImportPlaces places;
    if (model != nullptr && model->GetProjectItem() != nullptr) {
        // Only services typed exactly "form" take imported forms.
        for (FormService& service : FormServicesOf(*model))
            if (service.type == "form")
                services.push_back(std::move(service));
        Cy_XString folder;
        places.projectFolder = model->GetProjectFolder(folder, false).GetString();
        places.serviceFolder = [model](const std::string& prefix) {
            Cy_XString out;
            // Unlike the resolver in RunFormSaveAs, a prefix the model does not know gives an
            // empty string here, not the text that was asked for.
            return model->GetServiceFolder(prefix.c_str(), &out) == 1 ? std::string(out.GetString()) : std::string();
        };
    }
    places.exists = [](const std::string& path) {
        std::error_code error;
        return std::filesystem::exists(path, error);
    };
    places.holdsFiles = [](const std::string& folder) {
        std::error_code error;
        // Looks through the folder at any depth and stops at the first regular file. A tree
        // holding only empty folders answers false, and so does a folder that cannot be opened,
        // because the error ends the loop.
        for (std::filesystem::recursive_directory_iterator at(folder, error), end; !error && at != end;
             at.increment(error))
            if (at->is_regular_file(error))
                return true;
        return false;
    };
    std::vector<std::string> prefixes;
    for (const FormService& service : services)
        prefixes.push_back(service.prefix);
    CDlgImportProject dialog(places, prefixes, GetMainFrame());
    // GetString may give null, and a std::string must not be made from a null pointer, so null
    // becomes an empty text here and for the name below.
    dialog.m_strSourcePath = source.GetString() != nullptr ? source.GetString() : "";
    // Offered as Browse offers it: without the file's extension.
    const std::string preset = name.GetString() != nullptr ? name.GetString() : "";
    // An empty name is passed on as it is, without going through NameOf.
    dialog.m_strTargetName = preset.empty() ? preset : dialogs::ImportProject::NameOf(preset);
    dialog.m_nTypeRestriction = restriction;
    // Without a build host the dialog keeps the export folder it was constructed with.
    if (build::BuildHost* host = FrameBuildHost())
        dialog.m_strExportFolder = host->ExportFolder();
    // The dialog runs before the choice is looked at, so a null choice still shows it but always
    // ends in false.
    if (dialog.DoModal() != IDOK || choice == nullptr)
        return false;
    choice->kind = dialog.m_nImportType;
    choice->sourcePath = dialog.m_strSourcePath.c_str();
    choice->targetName = dialog.m_strTargetName.c_str();
    // Kind 1 takes the target path straight from the dialog and leaves the target group as the
    // caller set it. The other kinds take the computed destination and then look up the service's
    // label.
    if (choice->kind == 1) {
        choice->targetPath = dialog.m_strTargetPath.c_str();
        return true;
    }
    choice->targetPath = dialog.GetDestination().c_str();
    // The prefix must match exactly, case included. With no match the caller's target group stays
    // as it came in.
    for (const FormService& service : services)
        if (service.prefix == dialog.m_strTargetGroup)
            choice->targetGroup = service.group.ToUtf8().c_str();
    return true;
}

namespace {

// Read afresh at each call, so HasPages and Show each work from the country code and folders as
// they are at that moment.
WhatsNewSettings WhatsNewSettingsNow()
{
    const IdeState& state = IdeState::Get();
    return {DataFilePath(dialogs::kWhatsNewFileName).GetString(), state.countryCode.GetString(),
            state.programFolder.GetString()};
}

// Help > What's New and the start-up pages: the list file in the data
// folder, the pages beside the program.
class StudioWhatsNew final : public WhatsNewSite {
public:
    bool HasPages() override
    {
        // A list that cannot be loaded and a list without addresses both count as having no pages.
        const std::optional<dialogs::WhatsNewList> list = CDlgWhatsNew::LoadWhatsNewList(WhatsNewSettingsNow());
        return list && !list->urls.empty();
    }
    void Show(bool& showOnStartup) override
    {
        CDlgWhatsNew dialog(GetMainFrame(), WhatsNewSettingsNow(), showOnStartup);
        dialog.DoModal();
    }
};

}  // namespace

WhatsNewSite& StudioWhatsNewSite()
{
    // Made at the first call and kept until the process ends, so the returned reference can be
    // held by the caller.
    static StudioWhatsNew site;
    return site;
}

// Sets two process-wide callbacks and then gives the frame its dialogs port. The callbacks ask for
// the main frame when they run, not now, so they do not depend on the frame passed here.
void InstallStudioDialogs(CMainFrame& frame)
{
    // Custom Resize's question in its window over the frame.
    CDlgGetResizeScale::Answer() = [](CDlgGetResizeScale& scale) {
        CResizeScaleWindow window(scale, GetMainFrame());
        return window.DoModal();
    };
    // The screen template picker's new name for a taken one.
    CDlgScreenTemplateGet::Prompt() = [](CWnd* owner, const CString& name, const CString& word, CString& entered) {
        // The entered name is written only after OK; a cancelled prompt returns false and leaves
        // it alone.
        CDlgEnterID prompt(owner, name, word);
        if (prompt.DoModal() != IDOK)
            return false;
        entered = prompt.GetID();
        return true;
    };
    // Static because the frame keeps the address it is given below. A second call assigns to this
    // same object, so an earlier frame still holding the port would then have its dialogs run over
    // the newer frame.
    static StudioDialogs dialogs;
    dialogs = StudioDialogs(&frame);
    frame.SetDialogsPort(&dialogs);
}

}  // namespace lumide
