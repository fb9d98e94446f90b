// The save-all list's rules (ListSaveAll.h).
#include "lumide/dialogs/saveall/model/ListSaveAll.h"

#include "lumide/project/model/tree/ItemTypes.h"

#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <libxml/tree.h>

#include <algorithm>
#include <cstdlib>
#include <strings.h>

namespace lumide::dialogs {

using namespace lumide::project;

namespace {

constexpr int kSaved = 1;
constexpr int kSkipped = -1;
constexpr int kCancelled = 2;

// Definitions older than this are written in the new format only with
// the user's consent.
constexpr double kCurrentFdlVersion = 1.3;

constexpr char kFormFilter[] = "Form Definition Files (*.jfdl)|*.jfdl|";
constexpr char kScriptFilter[] = "Script Files (*.jjs)|*.jjs|";
constexpr char kOtherFilters[] = "Style Sheet Files (*.css)|*.css|Project/ADL Files (*.jprj;*.jadl)|*.jprj;*.jadl|"
                                 "All Available XML Files (*.xml)|*.xml|All Files (*.*)|*.*||";
constexpr char kThemeFilter[] = "lumetra platform Theme File (*.jtheme)|*.jtheme||";

std::string FullPathOf(const CTiFileItem& item)
{
    return item.GetFile() != nullptr ? std::string(item.GetFile()->GetFileFullPath().GetString()) : std::string();
}

// A missing or non-numeric version reads as 0.
double VersionOf(const _xmlNode* element)
{
    xmlChar* text = xmlGetProp(element, BAD_CAST "version");
    const double version = text != nullptr ? std::strtod(reinterpret_cast<const char*>(text), nullptr) : 0.0;
    xmlFree(text);
    return version;
}

}  // namespace

std::vector<std::string> ListSaveAll::Paths() const
{
    std::vector<std::string> paths;
    auto add = [&](const std::string& path) {
        if (std::find(paths.begin(), paths.end(), path) == paths.end())
            paths.push_back(path);
    };
    for (const SaveAllView* view : views)
        if (view != nullptr)
            add(view->DocumentPath());
    for (const CTiFileItem* item : items)
        if (item != nullptr && item->GetFile() != nullptr)
            add(FullPathOf(*item));
    return paths;
}

int ListSaveAll::SaveAll()
{
    for (SaveAllView* view : views)
        if (view != nullptr && SaveView(*view) == kCancelled)
            return IDCANCEL;
    for (CTiFileItem* item : items)
        if (item != nullptr && item->GetFile() != nullptr && SaveFileItem(*item) == kCancelled)
            return IDCANCEL;
    m_host.GeneratePendingTargets();
    return IDOK;
}

std::string ListSaveAll::UpgradeQuestion(const std::string& path)
{
    return "lumetra razori14 use the new version of FDL. Do you want to save as new version?\n\"" + path +
           "\"\n( Warning! : New version is not compatible with previous versions. )";
}

std::string ListSaveAll::SaveFailedQuestion(const std::string& path)
{
    return "Fail to save file. Do you want to save as different name?\n\"" + path + "\"";
}

std::string ListSaveAll::FilterOf(SaveAllViewKind kind)
{
    switch (kind) {
    case SaveAllViewKind::kForm:
        return std::string(kFormFilter) + kScriptFilter + kOtherFilters;
    case SaveAllViewKind::kText:
        return std::string(kScriptFilter) + kFormFilter + kOtherFilters;
    case SaveAllViewKind::kTheme:
        return kThemeFilter;
    default:
        return std::string();
    }
}

bool ListSaveAll::PassesVersionGate(SaveAllView& view)
{
    CTiFileItem* item = view.FileItem();
    const _xmlNode* node = item != nullptr ? item->GetNode() : nullptr;
    const _xmlNode* parent = node != nullptr ? node->parent : nullptr;
    if (parent == nullptr || parent->type != XML_ELEMENT_NODE ||
        strcasecmp(reinterpret_cast<const char*>(parent->name), "FDL") != 0)
        return false;
    if (VersionOf(parent) >= kCurrentFdlVersion)
        return true;
    return m_host.Ask("Warning", UpgradeQuestion(FullPathOf(*item)), MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

int ListSaveAll::SaveView(SaveAllView& view)
{
    if (view.Kind() == SaveAllViewKind::kForm && !PassesVersionGate(view))
        return kSkipped;
    const std::string path = view.DocumentPath();
    const bool saved = view.SaveDocument(path);
    // A view that wrote its document left its item saved: writing the item
    // again would replace the view's text (which keeps what no edit
    // touched) by a plain serialisation.
    CTiFileItem* item = view.FileItem();
    const bool itemSaved = item != nullptr && (!saved || item->IsModified()) && m_host.SaveFileItem(*item) > 0;
    if (saved)
        return kSaved;
    if (itemSaved)
        return kSkipped;
    return SaveAsLoop(&view, item, path);
}

void ListSaveAll::QueueGeneration(CTiFileItem& item)
{
    if (m_host.DeployWizardOpen())
        return;
    switch (item.GetItemType()) {
    case kItemTypeDefinition:
    case kItemGlobals: {
        const std::string application = m_host.ActiveAdlPath();
        if (!application.empty())
            m_host.AddPendingTarget(application);
        break;
    }
    case kItemApplication:
    case kItemStyleSheet:
    case kItemForm:
    case kItemTheme:
        m_host.AddPendingTarget(FullPathOf(item));
        break;
    default:
        break;
    }
}

int ListSaveAll::SaveFileItem(CTiFileItem& item)
{
    if (item.GetFile() == nullptr)
        return kSkipped;
    if (!item.IsModified())
        return kSaved;
    if (m_host.SaveFileItem(item) > 0) {
        QueueGeneration(item);
        return kSaved;
    }
    return SaveAsLoop(nullptr, &item, FullPathOf(item));
}

int ListSaveAll::SaveAsLoop(SaveAllView* view, CTiFileItem* item, const std::string& path)
{
    for (;;) {
        const int answer = m_host.Ask("Confirm", SaveFailedQuestion(path), MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL)
            return kCancelled;
        if (answer != IDYES)
            return kSaved;
        CTiFileItem* target = item;
        if (view != nullptr) {
            const SaveAllViewKind kind = view->Kind();
            if (kind == SaveAllViewKind::kOther)
                return kSaved;
            if (kind != SaveAllViewKind::kOtherMdi) {
                std::string chosen = path;
                if (!m_host.ChooseSavePath(FilterOf(kind), chosen))
                    return kSaved;
                if (view->SaveDocument(chosen))
                    return kSaved;
                continue;
            }
            target = view->FileItem();
        }
        if (target == nullptr)
            return kSaved;
        const int type = target->GetItemType() == kItemForm ? kItemForm : kItemScript;
        if (m_host.SaveFileItemAs(*target, type, FullPathOf(*target)) > 0)
            return kSaved;
    }
}

}  // namespace lumide::dialogs
