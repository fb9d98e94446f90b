// ProjectTemplate: see ProjectTemplate.h.
#include "lumide/archive/model/ProjectTemplate.h"

#include "lumide/archive/model/ArchiveXml.h"

#include "lumdesignmodel/util/TiNames.h"
#include "lumide/themes/ThemePackages.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <strings.h>

namespace lumide::archive {

namespace fs = std::filesystem;

using namespace xml;

namespace {

bool ContainsNoCase(const std::vector<std::string>& list, const std::string& path)
{
    return std::any_of(list.begin(), list.end(),
                       [&](const std::string& item) { return strcasecmp(item.c_str(), path.c_str()) == 0; });
}

// Gives the document as indented UTF-8 text, or "" when libxml2 produces no buffer. The buffer
// belongs to libxml2 and is released with xmlFree after the copy.
std::string Serialised(xmlDoc* doc)
{
    xmlChar* bytes = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(doc, &bytes, &size, "UTF-8", 1);
    std::string text = bytes ? std::string(reinterpret_cast<const char*>(bytes), size) : std::string();
    xmlFree(bytes);
    return text;
}

void CopyChildInto(xmlNode* from, xmlNode* root, const char* name)
{
    xmlNode* source = FirstChild(from, name);
    if (!source)
        return;
    // A node belongs to its document, so a deep copy is made for the new one and the project
    // document stays unchanged. A missing child, or a null from, adds nothing.
    xmlNode* copy = xmlDocCopyNode(source, root->doc, 1);
    if (copy)
        xmlAddChild(root, copy);
}

// The package itself: name, overwrite and read-only questions, writer.
bool WritePackage(const TemplateRequest& request, std::vector<std::string> files, ArchiveReporter& reporter,
                  std::string& target)
{
    // No box here, since MakeProjectTemplate has already warned about an empty name before
    // calling.
    if (request.name.empty())
        return false;
    const std::string problem = TemplateNameProblem(request.name);
    if (!problem.empty()) {
        reporter.Box(BoxIcon::Error, "Error", problem);
        return false;
    }
    target = WithSlash(request.targetFolder) + TemplateFileName(request.name);
    std::error_code error;
    if (fs::exists(target, error)) {
        if (reporter.Box(BoxIcon::Question, "Confirm", OverwriteMessage(target)) != kAnswerYes)
            return false;
        // The owner's write bit, not access(2): an administrator may write
        // anything, yet a file marked read-only asks first.
        if ((fs::status(target, error).permissions() & fs::perms::owner_write) == fs::perms::none) {
            if (reporter.Box(BoxIcon::Question, "Confirm",
                             "File is read-only. Do you want to make it writable?\n\"" + target + "\"") != kAnswerYes) {
                reporter.OutputLine(0, "Fail to create file. File is read-only : \"" + target + "\"");
                return false;
            }
            fs::permissions(target, fs::perms::owner_write, fs::perm_options::add, error);
        }
    }
    const std::string base = WithSlash(request.projectFolder);
    // PathBelow gives "" for a file outside the project folder, so such files are dropped without
    // a message and the package holds only what lies below that folder.
    files.erase(std::remove_if(files.begin(), files.end(),
                               [&](const std::string& file) { return PathBelow(file, base).empty(); }),
                files.end());
    std::string root = base;
    if (!themes::BuildThemePackageFromFiles(files, root, target, false)) {
        reporter.OutputLine(0, "Fail to create file : \"" + target + "\"");
        return false;
    }
    return true;
}

}  // namespace

std::string TemplateFileName(const std::string& name)
{
    // 9 is the length of ".jprjtmpl", and the size test keeps the pointer inside the string.
    // "Shop.JPRJTMPL" is kept as it is.
    if (name.size() >= 9 && strcasecmp(name.c_str() + name.size() - 9, ".jprjtmpl") == 0)
        return name;
    return name + kTemplateExtension;
}

std::string TemplateNameProblem(const std::string& name)
{
    CString message;
    if (HasSpecialCharsInString(CString::FromUtf8(name), &message, CString::FromUtf8("File names"), false))
        return message.ToUtf8();
    // The name is joined to the target folder, so ".." is refused wherever it stands, even in
    // "a..b".
    if (name.find("..") != std::string::npos)
        return "( .. ) is an invalid character in File names.";
    return {};
}

std::vector<std::pair<std::string, std::string>> ServiceFolderList(xmlNode* typedefRoot, const std::string& typedefPath)
{
    std::vector<std::pair<std::string, std::string>> list;
    // The siblings include text and comment nodes, hence the element test in the loop. Without a
    // "Services" element, or with a null root, the lookups give null and the list is empty.
    for (xmlNode* service = FirstChild(FirstChild(typedefRoot, "Services"), "Service"); service;
         service = service->next) {
        if (!IsElement(service, "Service"))
            continue;
        const std::string prefix = Attribute(service, "prefixid");
        const std::string url = Attribute(service, "url");
        if (prefix.empty() || url.empty())
            continue;
        // A relative url counts from the type definition's own folder: "forms" in "/p/types.xml"
        // becomes "/p/forms/" in the list.
        const std::string folder = AbsolutePath(url, FolderOf(typedefPath));
        // The first service with a prefix wins and later ones are ignored, so each prefix appears
        // once, in document order.
        const bool known = std::any_of(list.begin(), list.end(), [&](const auto& pair) { return pair.first == prefix; });
        if (!folder.empty() && !known)
            list.emplace_back(prefix, WithSlash(folder));
    }
    return list;
}

std::map<std::string, std::string> ServiceFolders(xmlNode* typedefRoot, const std::string& typedefPath)
{
    // Prefixes are already unique, so the map loses no entry; it only changes document order to
    // order by prefix.
    const auto list = ServiceFolderList(typedefRoot, typedefPath);
    return {list.begin(), list.end()};
}

bool FolderHoldsListed(const std::string& folder, const std::vector<std::string>& listed)
{
    // An empty folder would match every path, because comparing zero characters always succeeds.
    if (folder.empty())
        return false;
    return std::any_of(listed.begin(), listed.end(), [&](const std::string& path) {
        // A plain prefix test that ignores case. It relies on the folder ending in "/", as
        // ServiceFolderList delivers it; otherwise "/p/forms2/a" would count as inside "/p/forms".
        return path.size() >= folder.size() && strncasecmp(path.c_str(), folder.c_str(), folder.size()) == 0;
    });
}

std::string TrimmedTypeDefinition(xmlDoc* typedefDoc, const std::map<std::string, std::string>& folders,
                                  const std::vector<std::string>& listed)
{
    if (!typedefDoc)
        return {};
    // Services are removed from a copy, so the caller's document keeps all of them.
    xmlDoc* copy = xmlCopyDoc(typedefDoc, 1);
    if (!copy)
        return {};
    xmlNode* services = FirstChild(xmlDocGetRootElement(copy), "Services");
    // Only services in the map can be removed. One without a prefix or url never got into it and
    // therefore stays in the text.
    for (const auto& [prefix, folder] : folders) {
        if (FolderHoldsListed(folder, listed))
            continue;
        for (xmlNode* service = services ? services->children : nullptr; service; service = service->next)
            if (IsElement(service, "Service") && Attribute(service, "prefixid") == prefix) {
                xmlUnlinkNode(service);
                xmlFreeNode(service);
                // The loop has to end here: its step would read next from the node just freed.
                break;
            }
    }
    const std::string text = Serialised(copy);
    xmlFreeDoc(copy);
    return text;
}

bool TemplateFileChoice::IsRequired(const std::string& path) const
{
    return std::find(m_required.begin(), m_required.end(), path) != m_required.end();
}

bool TemplateFileChoice::IsChecked(const std::string& path) const
{
    return IsRequired(path) || std::find(m_chosen.begin(), m_chosen.end(), path) != m_chosen.end();
}

// The result is the state the item ends up in, not whether something changed: unticking a required
// file returns true, so the caller can show it as still ticked.
bool TemplateFileChoice::SetChecked(const std::string& path, bool checked)
{
    if (checked) {
        if (std::find(m_chosen.begin(), m_chosen.end(), path) == m_chosen.end())
            m_chosen.push_back(path);
        return true;
    }
    if (IsRequired(path))
        return true;
    m_chosen.erase(std::remove(m_chosen.begin(), m_chosen.end(), path), m_chosen.end());
    return false;
}

std::vector<std::string> TemplateFileChoice::Listed() const
{
    // Required files come first, then the chosen ones in the order they were ticked.
    std::vector<std::string> listed = m_required;
    listed.insert(listed.end(), m_chosen.begin(), m_chosen.end());
    return listed;
}

std::string TemplateProjectText(const TemplateRequest& request, std::vector<std::string>& listed)
{
    xmlDoc* doc = xmlNewDoc(X("1.0"));
    xmlNode* root = xmlNewDocNode(doc, nullptr, X("Project"), nullptr);
    xmlDocSetRootElement(doc, root);
    xmlNode* project = request.projectDoc ? xmlDocGetRootElement(request.projectDoc) : nullptr;
    CopyChildInto(project, root, "TypeDefinition");
    CopyChildInto(project, root, "GlobalVariables");
    for (const std::string& application : request.applications) {
        // The list grows inside this loop, so an application given twice, even in different case,
        // is added once. The caller sees the additions, because listed is passed by reference.
        if (ContainsNoCase(listed, application))
            continue;
        listed.push_back(application);
        // The url is resolved against the project file's folder before comparing: "app/Main.jadl"
        // in "/p/shop.prj" matches the application "/p/app/Main.jadl". Only the first matching
        // element is copied.
        for (xmlNode* adl = project ? project->children : nullptr; adl; adl = adl->next)
            if (IsElement(adl, "ADL") &&
                strcasecmp(AbsolutePath(Attribute(adl, "url"), FolderOf(request.projectFile)).c_str(),
                           application.c_str()) == 0) {
                if (xmlNode* copy = xmlDocCopyNode(adl, doc, 1))
                    xmlAddChild(root, copy);
                break;
            }
    }
    const std::string text = Serialised(doc);
    xmlFreeDoc(doc);
    return text;
}

std::string MakeProjectTemplate(const TemplateRequest& request, ArchiveReporter& reporter)
{
    // Checked before any file is touched. The other name checks run in WritePackage, when the
    // scratch files already exist, and its refusals still pass through the clean-up below.
    if (request.name.empty()) {
        reporter.Box(BoxIcon::Warning, "Warning", "Template name is empty. Enter template name.");
        return {};
    }
    std::vector<std::string> listed = request.required;
    listed.insert(listed.end(), request.chosen.begin(), request.chosen.end());
    // Taken before the applications and scratch files join the list. It decides which services
    // survive trimming: a service is kept when a required or chosen file lies in its folder, not
    // because of an application added later.
    const std::vector<std::string> packaged = listed;

    const std::string projectText = TemplateProjectText(request, listed);
    const std::string templateProject = WithSlash(request.projectFolder) + kTemplateProjectName;
    // A project's own file of that name is kept aside while the template's
    // is packed; so is an earlier copy of the type definition.
    std::string projectAside, typedefAside;
    // Returning at once is fine here, as nothing has been written or moved yet.
    if (!MoveAside(templateProject, projectAside)) {
        reporter.Box(BoxIcon::Error, "Error", WriteFailedMessage(templateProject));
        return {};
    }
    WriteFileBytes(templateProject, projectText);
    listed.push_back(templateProject);

    std::string typedefCopy;
    if (!request.typedefPath.empty()) {
        typedefCopy = themes::AddThemeTemplateSuffix(request.typedefPath);
        if (!MoveAside(typedefCopy, typedefAside)) {
            reporter.Box(BoxIcon::Error, "Error", WriteFailedMessage(typedefCopy));
            // No return at this point, since the template project is already on disk and must be
            // removed again. The empty path records the failure: it prevents the packing and keeps
            // the clean-up from deleting the file that could not be moved.
            typedefCopy.clear();
        }
        // The trimmed copy takes the place of the full type definition, so the package does not
        // hold both.
        const auto at = std::find(listed.begin(), listed.end(), request.typedefPath);
        if (at == listed.end())
            listed.push_back(typedefCopy);
        else
            *at = typedefCopy;
        const auto folders = ServiceFolders(
            request.typedefDoc ? xmlDocGetRootElement(request.typedefDoc) : nullptr, request.typedefPath);
        if (!typedefCopy.empty())
            WriteFileBytes(typedefCopy, TrimmedTypeDefinition(request.typedefDoc, folders, packaged));
    }
    if (!request.globalsPath.empty() &&
        std::find(listed.begin(), listed.end(), request.globalsPath) == listed.end())
        listed.push_back(request.globalsPath);

    std::string target;
    // Without a type definition path and document nothing is packed, and WritePackage does not get
    // to ask its questions.
    const bool written = !typedefCopy.empty() && request.typedefDoc &&
                         WritePackage(request, listed, reporter, target);
    std::error_code error;
    if (!typedefCopy.empty())
        fs::remove(typedefCopy, error);
    // Scratch files go first and the files set aside come back afterwards. In the reverse order
    // the remove would delete the file just restored. This part runs whether or not the package
    // was written.
    fs::remove(templateProject, error);
    if (!projectAside.empty())
        fs::rename(projectAside, templateProject, error);
    if (!typedefAside.empty())
        fs::rename(typedefAside, typedefCopy, error);
    // By now the project folder is restored, so a failure only has to be reported by the empty
    // path.
    if (!written)
        return {};
    reporter.OutputLine(kOutputInformation, "Successfully created template.");
    return target;
}

}  // namespace lumide::archive
