// Switching the project to another type-definition file: every project
// file that names one (the project, the applications, the forms) gets the
// new file's path relative to itself in its TypeDefinition "url", after
// the user saw the list of files to change and saved or dropped the open
// changes; the project is reopened afterwards. A file that cannot be read,
// parsed or written is reported and left as it was; the others are still
// rewritten. The same command on the global variables offers a file and
// changes nothing. A type definition chosen in another folder keeps the
// service folders it named: they are written relative to its new place.
#include "lumide/project/model/paths/CBarProjectModel.h"

#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/ports/ProjectFrame.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "platform/window/MessageBox.h"

#include <libxml/tree.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace lumide::project {

namespace {

constexpr const char* kTypeDefinitionElement = "TypeDefinition";
constexpr const char* kModifyListText = "The current process will try to modify following files :";

// The parser's last error on this thread, every line break a blank (a
// break followed by a blank one blank).
Cy_XString ParserErrorText()
{
    Cy_XString raw;
    Cy_XmlDoc::GetLastErrorMsg(raw);
    std::string text = raw.GetString(), out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            out += text[i];
            continue;
        }
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        if (i + 1 < text.size() && text[i + 1] == ' ')
            ++i;
        out += ' ';
    }
    return Cy_XString(out.c_str());
}

void ReportLoadFailure(const char* path)
{
    Cy_XString line;
    line.Format("Fail to load xml : \"%s\", %s", path, ParserErrorText().GetString());
    AddOutputLine(0, 16549, line);
}

// The root of the file item's own document (a style sheet's item has
// none: its element lies in its owner's).
_xmlNode* RootOf(const CTiFileItem* file)
{
    Cy_XmlDoc* document = file->GetDocument();
    return document ? document->GetRootNode() : nullptr;
}

// A service's folder is written relative to the type definition that
// names it. A type definition moved (or copied) to another folder still
// names the old folders: each service whose folder is not found beside the
// chosen file but is found beside the current one gets that folder written
// relative to the chosen file. Folders found where they are written, and
// absolute ones, are left. Whether anything changed.
bool RebaseServiceFolders(_xmlNode* root, const std::string& currentFile, const std::string& chosenFile)
{
    namespace fs = std::filesystem;
    if (currentFile.empty())
        return false;
    std::error_code error;
    const fs::path from = fs::weakly_canonical(fs::path(currentFile).parent_path(), error);
    const fs::path to = fs::weakly_canonical(fs::path(chosenFile).parent_path(), error);
    if (error || from == to)
        return false;
    bool changed = false;
    for (_xmlNode* service = FirstChildNamed(FirstChildNamed(root, "Services"), "Service"); service;
         service = service->next) {
        if (service->type != XML_ELEMENT_NODE || !IsElementNamedNoCase(service, "Service"))
            continue;
        std::string url = AttributeOf(service, "url");
        std::replace(url.begin(), url.end(), '\\', '/');
        if (url.empty() || url[0] == '/' || url.find("://") != std::string::npos)
            continue;
        if (fs::is_directory(to / url, error) || !fs::is_directory(from / url, error))
            continue;
        const fs::path relative = fs::weakly_canonical(from / url, error).lexically_relative(to);
        if (error || relative.empty())
            continue;
        std::string rebased = relative.generic_string();
        if (rebased == ".")
            rebased = "./";
        else
            rebased = (rebased.rfind("..", 0) == 0 ? "" : "./") + rebased + (url.back() == '/' ? "/" : "");
        SetAttributeText(service, "url", rebased.c_str());
        changed = true;
    }
    return changed;
}

} // namespace

int CBarProjectModel::OnSelectReferencedFile()
{
    HTREEITEM item = m_tree.GetSelectedItem();
    const int type = item ? m_tree.GetItemType(item) : -1;
    if (type != kItemTypeDefinition && type != kItemGlobals)
        return 0;
    Cy_XString path;
    if (type == kItemTypeDefinition)
        GetTypeDefinitionPath(path);
    else
        GetGlobalVariablesPath(path);
    const char* filter = type == kItemTypeDefinition ? "Type Definition File (*.xml)|*.xml|All Files (*.*)|*.*"
                                                      : "Global Variables File (*.xml)|*.xml|All Files (*.*)|*.*";
    // The open dialog starts in the current file's folder (it takes no
    // initial name).
    const std::string current = path.GetString();
    const std::string start = current.substr(0, current.find_last_of('/') + 1);
    if (!CTiFile::GetFilePath("Select New File to Use", filter, Cy_XString(start.c_str()), path, 1, 0))
        return 0;
    return ChangeReferencedFile(path, type);
}

int CBarProjectModel::ChangeReferencedFile(const char* newPath, int kind)
{
    // Only the type definition is rewritten; a new global-variables file is
    // offered and nothing changes.
    if (kind != kItemTypeDefinition || !newPath || !*newPath || !CTiFile::IsExist(newPath))
        return 0;
    Cy_XString current;
    GetTypeDefinitionPath(current);
    const std::string currentFile = current.IsEmpty() ? std::string() : current.GetString();
    bool rebase = false;
    {
        ProjectDocument chosen(newPath);
        if (!chosen.IsParsed()) {
            ReportLoadFailure(newPath);
            return 0;
        }
        if (!IsElementNamedNoCase(chosen.Root(), kTypeDefinitionElement)) {
            Cy_XString line;
            line.Format("Fail to recognize %s file : \"%s\"", "Type Definition", newPath);
            AddOutputLine(0, 0, line);
            return 0;
        }
        rebase = RebaseServiceFolders(chosen.Root(), currentFile, newPath);
    }

    std::vector<std::string> changes, modified;
    std::set<std::string> seen;
    for (HTREEITEM item = m_tree.GetRootItem(); item; item = m_tree.GetNextItem(item, FALSE)) {
        auto* file = dynamic_cast<CTiFileItem*>(m_tree.GetItemData(item));
        if (!file || !file->GetFile())
            continue;
        const std::string path = file->GetFile()->GetFileFullPath().GetString();
        if (file->IsModified() || (m_frame && m_frame->IsViewModified(path.c_str())))
            modified.push_back(path);
        if (FirstChildNamed(RootOf(file), kTypeDefinitionElement) && seen.insert(path).second)
            changes.push_back(path);
    }
    if (changes.empty())
        return 0;
    // The chosen file is changed too when its services' folders move.
    if (rebase && seen.insert(newPath).second)
        changes.push_back(newPath);
    if (!modified.empty() && m_frame && !m_frame->AskSaveAll(modified))
        return 0;
    if (m_frame)
        m_frame->CloseAllViews();
    Cy_XStrArray list;
    for (const std::string& path : changes)
        (void)list.Add(Cy_XString(path.c_str()));
    MsgListBox(CString(kModifyListText), list, u"Information", MB_OK | MB_ICONINFORMATION);

    // Read again: the save-all question above may have written the file.
    if (rebase) {
        ProjectDocument chosen(newPath);
        if (chosen.IsParsed() && RebaseServiceFolders(chosen.Root(), currentFile, newPath))
            chosen.Write(newPath);
    }
    for (const std::string& path : changes) {
        if (path == newPath)
            continue;
        ProjectDocument document(path.c_str());
        if (!document.IsRead()) {
            Cy_XString line;
            line.Format("Fail to read file : \"%s\"", path.c_str());
            AddOutputLine(0, 0, line);
            continue;
        }
        if (!document.IsParsed()) {
            ReportLoadFailure(path.c_str());
            continue;
        }
        _xmlNode* reference = FirstChildNamed(document.Root(), kTypeDefinitionElement);
        if (!reference) {
            Cy_XString line;
            line.Format("%s not found : \"%s\"", "<Type Definition> tag ", path.c_str());
            AddOutputLine(1, 16560, line);
            continue;
        }
        Cy_XString target(newPath), relative;
        if (CTiFile::GetRelativePath(Cy_XString(path.c_str()), target, relative, 0) < 0)
            relative = newPath;
        const std::string url = relative.GetString();
        SetAttributeText(reference, "url",
                         url.find_first_of("/\\") == std::string::npos ? ("./" + url).c_str() : url.c_str());
        document.Write(path.c_str());
    }
    RefreshItem(m_tree.GetRootItem());
    return 1;
}

} // namespace lumide::project
