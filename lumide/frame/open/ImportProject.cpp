// The import of a form file into the open project (kind 0) and of an
// exported project (kind 1). Both write where the import dialog says, so
// both hold the writes to their place: a form's target must lie in the
// project folder, an export package's entries must stay inside the target
// folder (the reader refuses any that would leave it), and the project
// opened afterwards must lie inside it.
#include "lumide/frame/open/FileOpener.h"
#include "lumide/frame/FramePorts.h"
#include "lumide/frame/open/OpenTexts.h"

#include "lumcore/PlatformLib/Style/Theme/CJThemeReader.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

using namespace lumide::open;
namespace fs = std::filesystem;

namespace {

// The path made absolute and normal, links resolved as far as they exist.
fs::path Normal(const fs::path& path)
{
    std::error_code error;
    fs::path normal = fs::weakly_canonical(fs::absolute(path, error), error);
    return error ? path.lexically_normal() : normal;
}

bool LiesInside(const fs::path& path, const fs::path& folder)
{
    const fs::path relative = Normal(path).lexically_relative(Normal(folder));
    return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

// Every file of the extension below the folder, in name order, that is
// inside the folder once its links are followed.
std::vector<fs::path> FilesBelow(const fs::path& folder, const char* extension)
{
    std::vector<fs::path> found;
    std::error_code error;
    for (fs::recursive_directory_iterator at(folder, error), end; !error && at != end; at.increment(error)) {
        std::string ext = at->path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        if (ext == extension && at->is_regular_file(error) && LiesInside(at->path(), folder))
            found.push_back(at->path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

// The url of an element of the form's "Form" element, relative to the
// folder of the form.
void SetRelativeUrl(xmlNode* form, const char* name, const Cy_XString& target, const fs::path& formFolder)
{
    const std::string path = target.GetString();
    if (path.empty())
        return;
    const std::string relative = Normal(path).lexically_relative(Normal(formFolder)).generic_string();
    for (xmlNode* child = form->children; child != nullptr; child = child->next)
        if (child->type == XML_ELEMENT_NODE && xmlStrcmp(child->name, BAD_CAST name) == 0)
            xmlSetProp(child, BAD_CAST "url", BAD_CAST relative.c_str());
}

}  // namespace

namespace lumide::open {

int FileOpener::ImportProject(const Cy_XString& path, const Cy_XString& name, int index)
{
    ImportChoice choice;
    if (!m_port->RunImportDialog(path, name, index, &choice))
        return 0;
    return choice.kind == 1 ? ImportExportedProject(choice) : ImportForm(choice);
}

int FileOpener::ImportExportedProject(const ImportChoice& choice)
{
    CJThemeReader reader;
    if (!reader.Load(choice.sourcePath.GetString())) {
        CString line;
        line.Format(kFailToOpenFile, Wide(choice.sourcePath).GetString());
        m_port->AddOutputLine(line);
        return 0;
    }
    const fs::path target = fs::path(choice.targetPath.GetString()) / choice.targetName.GetString();
    if (choice.targetName.GetString()[0] == '\0' || !LiesInside(target, choice.targetPath.GetString()) ||
        !reader.ExtractFiles(target.c_str(), 0)) {
        CString line;
        line.Format(kFailToDecompress, Wide(choice.sourcePath).GetString());
        m_port->AddOutputLine(line);
        return 0;
    }
    if (m_host.GetShellProject().IsProjectOpen()) {
        if (m_host.GetShellProject().SaveModified() == 2)
            return 0;
        m_host.GetShellProject().CloseProject();
    }
    for (const char* extension : {".jprj", ".jadl"})
        for (const fs::path& project : FilesBelow(target, extension))
            if (m_host.GetShellProject().OpenProject(CString::FromUtf8(project.string()))) {
                m_host.UpdateTitle();
                return 1;
            }
    return 0;
}

int FileOpener::ImportForm(const ImportChoice& choice)
{
    const fs::path target = choice.targetPath.GetString();
    const Cy_XString folder = m_port->GetProjectFolder();
    if (target.empty() || folder.GetString()[0] == '\0' || !LiesInside(target, folder.GetString())) {
        CString line;
        line.Format(kTargetOutsideProject, Wide(choice.targetPath).GetString());
        m_port->AddOutputLine(line);
        return 0;
    }
    std::error_code error;
    if (Normal(choice.sourcePath.GetString()) != Normal(target))
        fs::copy_file(choice.sourcePath.GetString(), target, fs::copy_options::overwrite_existing, error);
    xmlDoc* document = error ? nullptr : xmlReadFile(target.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOBLANKS);
    if (document == nullptr) {
        CString line;
        line.Format(kFailToOpenFile, Wide(choice.targetPath).GetString());
        m_port->AddOutputLine(line);
        return 0;
    }
    if (xmlNode* root = xmlDocGetRootElement(document))
        for (xmlNode* form = root->children; form != nullptr; form = form->next)
            if (form->type == XML_ELEMENT_NODE && xmlStrcmp(form->name, BAD_CAST "Form") == 0) {
                SetRelativeUrl(form, "TypeDefinition", m_port->GetTypeDefinitionPath(), target.parent_path());
                SetRelativeUrl(form, "GlobalApi", m_port->GetGlobalVariablesPath(), target.parent_path());
                break;
            }
    xmlSaveFormatFileEnc(target.c_str(), document, "UTF-8", 1);
    HTREEITEM item = m_port->InsertFormItem(choice.targetGroup, choice.targetName, target.c_str(), document);
    if (item == nullptr) {
        xmlFreeDoc(document);
        return 0;
    }
    // The item's file object owns the document from here.
    if (OpenFormView(target.c_str(), item, 0) != nullptr)
        m_port->RunLayoutSet(item);
    return 0;
}

}  // namespace lumide::open
