// The project export's model.
#include "lumide/build/core/ExportModel.h"

#include "lumide/build/core/BuildFiles.h"
#include "lumide/build/core/BuildXml.h"
#include "lumide/build/core/BuildHost.h"
#include "lumide/build/core/GenerateCommand.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/themes/ThemePackages.h"
#include "lumdesignmodel/util/TiNames.h"

#include <libxml/tree.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <sys/stat.h>

namespace lumide::build {

namespace {

constexpr const char* kArchiveExtension = ".jPrj_Export";

using project::AttributeOf;
using project::IsElementNamedNoCase;


// A null parent visits nothing, so callers can pass a FirstChildNoCase lookup straight in without
// checking it. The next sibling is read after the callback returns, so the callback must not
// unlink or free the node it is given.
template <typename Each>
void EachChildNoCase(_xmlNode* parent, const char* name, Each each)
{
    for (_xmlNode* child = parent ? parent->children : nullptr; child; child = child->next)
        if (IsElementNamedNoCase(child, name))
            each(child);
}

std::string FileName(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "%s (%s.%s)": the element name and the file's name with extension.
std::string FileLabel(const char* element, const std::string& path)
{
    return std::string(element) + " (" + FileName(path) + ")";
}

// The files of a folder with that extension (any case), by name, skipping
// empty ones.
std::vector<std::string> FilesWith(const std::string& folder, const char* extension, bool anyKind = false)
{
    // Only the folder itself is read, not its subfolders, and a folder that cannot be opened gives
    // an empty list. Empty files stay in the result; AddService drops them for forms and scripts
    // through IsEmptyFile and keeps them for file services. With anyKind set the extension is
    // never looked at, which is why it may be null then.
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file(error) && (anyKind || EqualsNoCase(ExtensionOf(entry.path().string()), extension)))
            names.push_back(entry.path().filename().string());
    // Directory iteration has no defined order; sorting keeps the tree the same from one build to
    // the next.
    std::sort(names.begin(), names.end());
    return names;
}

bool IsEmptyFile(const std::string& path)
{
    std::error_code error;
    // The order of the operands matters: file_size sets the error before it is tested. A size that
    // cannot be read thus counts as empty, and the file is left out like one of zero bytes.
    return std::filesystem::file_size(path, error) == 0 || error;
}

// Gathers form urls depth first from the element itself and everything below it. An
// ApplicationMenu is cut off with its whole subtree, so forms named only in a menu do not become
// required. Duplicates are kept; in DependencyPass they merely raise the reference count more than
// once.
void CollectFormUrls(_xmlNode* element, std::vector<std::string>& urls)
{
    if (IsElementNamedNoCase(element, "ApplicationMenu"))
        return;
    const std::string url = AttributeOf(element, "formurl");
    if (!url.empty())
        urls.push_back(url);
    for (_xmlNode* child = element->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE)
            CollectFormUrls(child, urls);
}

}  // namespace

// Turns a url into a path. With a service "Base" stored as "/p/Base", "Base::main.jfdl" becomes
// "/p/Base/main.jfdl". An unknown prefix, or "::" at the very start, leaves the url as written.
// Anything relative is taken against the folder of base, or of the project file when base is
// empty; base names a file, so a folder must be passed with a trailing slash, as AddApplication
// does.
std::string ExportModel::Resolve(const std::string& url, const std::string& base) const
{
    std::string rewritten = url;
    const size_t separator = url.find("::");
    if (separator != std::string::npos && separator > 0) {
        const std::string prefix = url.substr(0, separator);
        for (const auto& [id, folder] : m_services)
            if (id == prefix) {
                rewritten = folder + "/" + url.substr(separator + 2);
                break;
            }
    }
    return AbsoluteAgainst(FolderOf(base.empty() ? m_source : base), rewritten);
}

// Appends to the flat list and links the new item into its parent by index; -1 means no parent.
// Items refer to each other by index because the push can move the whole vector, so a reference to
// an item must not be kept across a call. Only kind 2, a file, keeps its path; a grouping row's is
// dropped, which keeps it out of ExportList.
int ExportModel::Add(int parent, int image, int kind, std::string label, std::string path)
{
    ExportItem item;
    item.image = image;
    item.kind = kind;
    item.label = std::move(label);
    item.path = kind == 2 ? std::move(path) : std::string();
    item.parent = parent;
    m_items.push_back(std::move(item));
    const int index = static_cast<int>(m_items.size()) - 1;
    if (parent >= 0)
        m_items[static_cast<size_t>(parent)].children.push_back(index);
    return index;
}

// Groups are recognised by image, not label, and made on first use, so an empty "Styles" or
// "Images" row never appears. The parent must be a valid index; it is not checked.
int ExportModel::GroupUnder(int parent, int image, const char* label)
{
    for (int child : m_items[static_cast<size_t>(parent)].children)
        if (m_items[static_cast<size_t>(child)].image == image)
            return child;
    return Add(parent, image, 1, label);
}

// Returns the first match in the order items were added, or -1. A negative image matches any
// image.
int ExportModel::Find(const std::string& label, int image) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].label == label && (image < 0 || m_items[i].image == image))
            return static_cast<int>(i);
    return -1;
}

// Rebuilds the tree from the project file; false leaves it empty. The type definition comes first
// because its services supply the prefixes Resolve needs for every later url, and file services
// come last because they skip what is already listed. State drives the ticks: 0 is the user's
// choice, 1 a ticked application, 2 a required item that cannot be unticked.
bool ExportModel::Build(const std::string& projectFile)
{
    m_items.clear();
    m_services.clear();
    m_typedefPath.clear();
    std::error_code error;
    m_source = std::filesystem::absolute(projectFile, error).lexically_normal().generic_string();
    project::ProjectDocument document(m_source.c_str());
    _xmlNode* root = document.Root();
    if (!root)
        return false;
    // This becomes item 0, which the Add methods use as parent and the passes below use as their
    // starting point, so nothing may be added before it.
    const int top = Add(-1, kImageProject, 1, "Project '" + StemOf(m_source) + "'");

    std::vector<_xmlNode*> services;
    // The type definition stays parsed while its services are added.
    std::unique_ptr<project::ProjectDocument> typedefDocument;
    if (_xmlNode* typedefNode = FirstChildNoCase(root, "TypeDefinition")) {
        m_typedefPath = Resolve(AttributeOf(typedefNode, "url"));
        const int item = Add(top, kImageTypeDefinition, 2, FileLabel("TypeDefinition", m_typedefPath), m_typedefPath);
        m_items[static_cast<size_t>(item)].state = 2;
        typedefDocument = std::make_unique<project::ProjectDocument>(m_typedefPath.c_str());
        EachChildNoCase(FirstChildNoCase(typedefDocument->Root(), "Services"), "Service", [&](_xmlNode* service) {
            const std::string prefix = AttributeOf(service, "prefixid");
            const std::string url = AttributeOf(service, "url");
            if (prefix.empty() || url.empty())
                return;
            // A service is stored as soon as it is read, so a later service's url may use an
            // earlier prefix. If a prefix occurs twice, Resolve takes the first.
            m_services.emplace_back(prefix, WithoutTrailingSeparator(Resolve(url)));
            // These are raw nodes of the type definition's document, valid only as long as that
            // document lives.
            services.push_back(service);
        });
    }
    if (_xmlNode* globals = FirstChildNoCase(root, "GlobalVariables"))
        AddGlobalVariables(Resolve(AttributeOf(globals, "url")));
    EachChildNoCase(root, "ADL", [&](_xmlNode* adl) { AddApplication(adl); });
    // Every application starts ticked (state 1), however many there are.
    for (ExportItem& item : m_items)
        if (item.image == kImageApplication)
            item.state = 1;
    for (_xmlNode* service : services)
        AddService(service);
    for (ExportItem& item : m_items) {
        item.ticked = item.state != 0;
        item.bold = item.state != 0;
    }
    // Needs the complete tree, since Require can only mark items that already exist.
    DependencyPass();
    return true;
}

// Urls in this file are resolved against the project file's folder, not against the folder of the
// global variables file. Entries lacking an id or a url are skipped.
void ExportModel::AddGlobalVariables(const std::string& path)
{
    const int item = Add(0, kImageGlobalVariables, 2, FileLabel("GlobalVariables", path), path);
    m_items[static_cast<size_t>(item)].state = 2;
    project::ProjectDocument document(path.c_str());
    _xmlNode* root = document.Root();
    EachChildNoCase(FirstChildNoCase(root, "Images"), "Image", [&](_xmlNode* image) {
        const std::string id = AttributeOf(image, "id");
        const std::string url = AttributeOf(image, "url");
        if (!id.empty() && !url.empty())
            Add(GroupUnder(item, kImageImageGroup, "Images"), kImageImage, 2, id + " (" + url + ")", Resolve(url));
    });
    EachChildNoCase(root, "Dataset", [&](_xmlNode* dataset) {
        const std::string id = AttributeOf(dataset, "id");
        const std::string url = AttributeOf(dataset, "url");
        if (!id.empty() && !url.empty())
            Add(GroupUnder(item, kImageDatasetGroup, "Datasets"), kImageDataset, 2, id + " (" + url + ")",
                Resolve(url));
    });
}

// The application's row is added before its file is read, so an ADL without an Application element
// is still listed, only with nothing below it.
void ExportModel::AddApplication(_xmlNode* adl)
{
    const std::string path = Resolve(AttributeOf(adl, "url"));
    const int item = Add(0, kImageApplication, 2, FileLabel("ADL", path), path);
    project::ProjectDocument document(path.c_str());
    _xmlNode* application = FirstChildNoCase(document.Root(), "Application");
    if (!application)
        return;
    const std::string themeId = AttributeOf(application, "themeid");
    if (!themeId.empty()) {
        std::string themeFolder = m_host.ThemeFolder();
        std::error_code error;
        if (!themeFolder.empty())
            std::filesystem::create_directories(themeFolder, error);
        const std::string theme = Resolve(themeId, themeFolder + "/");
        // The trailing slash makes the comparison stop at a folder boundary: with "/t/themes" as
        // theme folder, "/t/themes2/a" is not taken as lying inside. A theme within the theme
        // folder is not listed; with no theme folder set, every theme is.
        const std::string inside = themeFolder.empty() ? std::string() : themeFolder + "/";
        if (inside.empty() || theme.compare(0, inside.size(), inside) != 0)
            Add(item, kImageTheme, 2, "Theme (" + FileName(theme) + ")", theme);
    }
    EachChildNoCase(application, "Style", [&](_xmlNode* style) {
        const std::string url = AttributeOf(style, "url");
        if (!url.empty())
            Add(GroupUnder(item, kImageStyleGroup, "Styles"), kImageStyle, 2, url, Resolve(url));
    });
}

// A form service lists its forms, each with its styles, and then its scripts; a file service lists
// all its readable files. Any other type gets just its heading row.
void ExportModel::AddService(_xmlNode* service)
{
    const std::string prefix = AttributeOf(service, "prefixid");
    const std::string folder = WithoutTrailingSeparator(Resolve(AttributeOf(service, "url")));
    const std::string type = AttributeOf(service, "type");
    const int group = Add(0, kImageService, 1, prefix);
    if (EqualsNoCase(type, "form")) {
        for (const std::string& name : FilesWith(folder, "jfdl")) {
            const std::string path = folder + "/" + name;
            if (IsEmptyFile(path))
                continue;
            const int form = Add(group, kImageServiceForm, 2, name, path);
            project::ProjectDocument document(path.c_str());
            EachChildNoCase(FirstChildNoCase(document.Root(), "Form"), "Style", [&](_xmlNode* style) {
                const std::string url = AttributeOf(style, "url");
                if (url.empty())
                    return;
                // A form's style url is relative to the form, unlike an application's, which is
                // relative to the project. The label then shows the path from the project folder.
                const std::string resolved = Resolve(url, path);
                const std::string base = FolderOf(m_source);
                const std::string label = std::filesystem::path(resolved).lexically_relative(base).generic_string();
                Add(GroupUnder(form, kImageStyleGroup, "Styles"), kImageStyle, 2, label, resolved);
            });
        }
        for (const std::string& name : FilesWith(folder, "jjs")) {
            const std::string path = folder + "/" + name;
            if (!IsEmptyFile(path))
                Add(group, kImageServiceScript, 2, name, path);
        }
    } else if (EqualsNoCase(type, "file")) {
        // Files already listed under an application or the global
        // variables are not listed again.
        std::vector<std::string> listed;
        // Styles of forms count too, provided their service was added earlier. The comparison is
        // by exact path, case included.
        for (const ExportItem& item : m_items)
            if ((item.image == kImageStyle || item.image == kImageImage || item.image == kImageDataset) &&
                item.parent >= 0)
                listed.push_back(item.path);
        for (const std::string& name : FilesWith(folder, nullptr, true)) {
            const std::string path = folder + "/" + name;
            if (std::find(listed.begin(), listed.end(), path) == listed.end() && ::access(path.c_str(), R_OK) == 0)
                Add(group, kImageServiceFile, 2, name, path);
        }
    }
}

// Marks every file item with this path, so a file shown in several places is locked in all of
// them. The comparison ignores case, and a path that matches no item is passed over silently.
void ExportModel::Require(const std::string& path)
{
    for (ExportItem& item : m_items)
        if (item.kind == 2 && EqualsNoCase(item.path, path)) {
            ++item.references;
            item.state = 2;
            item.ticked = true;
            item.bold = true;
        }
}

// Recounts from zero which files the components and the ticked applications' frames need. Take a
// form used by applications A and B: with A unticked and B ticked it ends at state 2 whichever
// comes first, because B either has counted it already or requires it again afterwards. With both
// unticked it falls to state 0.
void ExportModel::DependencyPass()
{
    for (ExportItem& item : m_items)
        item.references = 0;
    if (m_items.empty())
        return;
    // The type definition is the first child Build adds, so its references are already counted
    // when an unticked application releases its forms.
    for (int child : m_items[0].children) {
        const ExportItem& top = m_items[static_cast<size_t>(child)];
        if (top.image == kImageTypeDefinition) {
            project::ProjectDocument document(top.path.c_str());
            EachChildNoCase(FirstChildNoCase(document.Root(), "Components"), "Component", [&](_xmlNode* component) {
                const std::string type = AttributeOf(component, "type");
                const std::string module = AttributeOf(component, "module");
                if (!module.empty() && (EqualsNoCase(type, "Composite") || EqualsNoCase(type, "Script") ||
                                        EqualsNoCase(type, "UserForm")))
                    Require(Resolve(module));
            });
        } else if (top.image == kImageApplication) {
            const int state = top.state;
            project::ProjectDocument document(top.path.c_str());
            _xmlNode* frame = FirstChildNoCase(
                FirstChildNoCase(FirstChildNoCase(document.Root(), "Application"), "Layout"), "MainFrame");
            std::vector<std::string> urls;
            if (frame)
                CollectFormUrls(frame, urls);
            for (const std::string& url : urls) {
                const std::string path = Resolve(url);
                if (state != 0) {
                    Require(path);
                    continue;
                }
                for (ExportItem& item : m_items)
                    if (item.kind == 2 && EqualsNoCase(item.path, path)) {
                        // Only the lock is lifted here. The tick stays as it was, and the user can
                        // now change it.
                        item.state = item.references > 0 ? 2 : 0;
                        item.bold = item.state != 0;
                    }
            }
        }
    }
}

// Items in state 1 or 2 keep their tick, but the walk still goes on below them to reach free
// children.
void ExportModel::SetTickDown(int index, bool tick)
{
    for (int child : m_items[static_cast<size_t>(index)].children) {
        ExportItem& item = m_items[static_cast<size_t>(child)];
        if (item.state == 0)
            item.ticked = tick;
        SetTickDown(child, tick);
    }
}

// Returns false when nothing changed: the index is out of range, the item is required, or it is
// the last ticked application.
bool ExportModel::Toggle(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_items.size())
        return false;
    ExportItem& item = m_items[static_cast<size_t>(index)];
    const bool tick = !item.ticked;
    if (item.state == 2)
        return false;
    if (item.image != kImageApplication) {
        SetTickDown(index, tick);
        item.ticked = tick;
        return true;
    }
    if (!tick) {
        int ticked = 0;
        for (int child : m_items[0].children)
            if (m_items[static_cast<size_t>(child)].image == kImageApplication && m_items[static_cast<size_t>(child)].ticked)
                ++ticked;
        // The count includes the application being unticked, so 1 means no other would remain,
        // while 2 lets this one go.
        if (ticked <= 1)
            return false;
    }
    SetTickDown(index, tick);
    item.ticked = tick;
    // Must be set before DependencyPass, which reads it to decide whether the application requires
    // its forms or releases them.
    item.state = tick ? 1 : 0;
    item.bold = tick;
    DependencyPass();
    return true;
}

// Walks the tree depth first and lists each ticked file's path once, at its first place. Children
// are visited whatever their parent's tick, so a ticked style under an unticked group is still
// exported.
std::vector<std::string> ExportModel::ExportList() const
{
    std::vector<std::string> list;
    std::function<void(int)> walk = [&](int index) {
        for (int child : m_items[static_cast<size_t>(index)].children) {
            const ExportItem& item = m_items[static_cast<size_t>(child)];
            if (item.ticked && !item.path.empty() && std::find(list.begin(), list.end(), item.path) == list.end())
                list.push_back(item.path);
            walk(child);
        }
    };
    if (!m_items.empty())
        walk(0);
    return list;
}

// Appends the extension unless the name already ends in it in any case: "demo" becomes
// "demo.jPrj_Export", while "demo.JPRJ_EXPORT" is returned unchanged.
std::string ExportModel::ArchiveName(const std::string& exportName)
{
    const std::string tail = LowerCase(kArchiveExtension);
    if (exportName.size() >= tail.size() &&
        LowerCase(exportName.substr(exportName.size() - tail.size())) == tail)
        return exportName;
    return exportName + kArchiveExtension;
}

std::string ExportModel::ArchivePath(const std::string& exportName) const
{
    return m_host.ExportFolder() + "/" + ArchiveName(exportName);
}

// Returns 1 once the archive is written and 0 otherwise, including when the user declines a
// question. An empty name ends it without any message.
int ExportModel::Export(const std::string& exportName)
{
    if (exportName.empty())
        return 0;
    CString message;
    if (HasSpecialCharsInString(CString(exportName.c_str()), &message, CString("Archive file names"), false)) {
        m_host.MessageBox(BoxKind::Error, "Error", message.ToUtf8());
        return 0;
    }
    const std::string folder = FolderOf(m_source);
    std::vector<std::string> files;
    for (const std::string& path : ExportList()) {
        // Normalising first resolves "..", so "/p/app/../other/x" is seen to lie outside "/p/app".
        // The slash in the comparison likewise keeps "/p/app2/x" out. Files outside get a warning
        // and the export goes on without them.
        const std::string normal = std::filesystem::path(path).lexically_normal().generic_string();
        if (normal.size() > folder.size() + 1 && normal.compare(0, folder.size() + 1, folder + "/") == 0)
            files.push_back(normal);
        else
            m_host.AddOutputLine(kLineWarning, "File outside the project folder is not exported : \"" + path + "\"");
    }
    const std::string archive = ArchivePath(exportName);
    std::error_code error;
    std::filesystem::create_directories(FolderOf(archive), error);
    struct stat info {};
    // lstat looks at the entry itself, so a link whose target is gone also counts as existing and
    // is asked about.
    if (::lstat(archive.c_str(), &info) == 0) {
        if (m_host.MessageBox(BoxKind::YesNoQuestion, "Confirm",
                              "The archive file is already exist. Do you want to overwrite?\n\"" + archive + "\"") !=
            kBoxYes)
            return 0;
        if (!(info.st_mode & S_IWUSR)) {
            if (m_host.MessageBox(BoxKind::YesNoQuestion, "Confirm",
                                  "File is read-only. Do you want to make it writable?\n\"" + archive + "\"") !=
                kBoxYes) {
                m_host.AddOutputLine(kLineError, "Fail to create file. The file is read-only : \"" + archive + "\"");
                return 0;
            }
            std::filesystem::permissions(archive, std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add, error);
        }
    }
    std::string base = folder;
    // With no files left the package builder is not called, so the contents of an existing archive
    // stay as they were even after the user agreed to overwrite it.
    if (files.empty() || !themes::BuildThemePackageFromFiles(files, base, archive, false)) {
        m_host.AddOutputLine(kLineError, "Fail to create file : \"" + archive + "\"");
        return 0;
    }
    m_host.AddOutputLine(kLinePlain, "Successfully created file : \"" + archive + "\"");
    return 1;
}

}  // namespace lumide::build
