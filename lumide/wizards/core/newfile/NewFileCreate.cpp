// The new file dialog's OK. Each refusal leaves the dialog open with
// nothing made; once the file exists, what follows (tree item, style
// registration) may fail without taking it back.
#include "lumide/wizards/core/newfile/NewFileCreate.h"

#include "lumide/datafiles/DataFiles.h"
#include "lumide/wizards/core/project/NewProjectPaths.h"
#include "lumide/wizards/core/userobject/UserObjectCreate.h"

#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumdesignmodel/resources/TiResources.h"
#include "lumdesignmodel/util/TiNames.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "platform/window/MessageBox.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

namespace lumide::wizards {

using namespace newproject;

namespace {

constexpr int kResNewTheme = 406;
constexpr int kFileServiceItem = 54;
constexpr int kScriptItem = 47;

const char* ExtensionOf(NewFileKind kind)
{
    switch (kind) {
    case NewFileKind::StyleSheet: return ".css";
    case NewFileKind::Xml: return ".xml";
    case NewFileKind::Script: return ".jjs";
    case NewFileKind::Theme: return ".jtheme";
    }
    return "";
}

CString CannotCreate(int error)
{
    return u"Cannot create file.\n\"" + CString(std::strerror(error)) + u"\"";
}

}  // namespace

std::vector<Cy_XString> OfferedForms(const std::vector<FormChoice>& forms)
{
    std::vector<Cy_XString> entries;
    for (const FormChoice& choice : forms)
        if (!choice.openInView)
            entries.push_back(choice.service + "::" + choice.form);
    std::sort(entries.begin(), entries.end());
    return entries;
}

void NewFile::Show(const CString& text)
{
    m_messages.Show(MakeMessage(text, u"Error", MB_ICONERROR));
}

std::vector<CString> NewFile::Locations()
{
    std::vector<CString> list;
    if (kind == NewFileKind::Theme) {
        list.emplace_back(m_host.ProjectFolder().GetString());
        return list;
    }
    _xmlNode* typeDefinition = m_host.TypeDefinition();
    _xmlNode* services = typeDefinition ? FirstChildNamed(typeDefinition, "Services") : nullptr;
    for (_xmlNode* service = services ? Cy_XmlNode(services).GetFirstChild() : nullptr; service;
         service = Cy_XmlNode(service).GetNext()) {
        const char* type = AttrOf(service, "type");
        if (!strcasecmp(type, "form") || !strcasecmp(type, "file") ||
            (kind == NewFileKind::Script && !strcasecmp(type, "js")))
            list.emplace_back(AttrOf(service, "prefixid"));
    }
    std::sort(list.begin(), list.end(), [](const CString& a, const CString& b) { return a.ToUtf8() < b.ToUtf8(); });
    return list;
}

bool NewFile::Ok()
{
    if (name.IsEmpty())
        return false;
    CString message;
    if (HasSpecialCharsInString(name, &message, u"File names", false)) {
        Show(message);
        return false;
    }
    if (location.IsEmpty())
        return false;
    std::string folder;
    if (kind == NewFileKind::Theme) {
        folder = WithSlash(location.ToUtf8());
    } else {
        bool outside = false;
        if (!ResolveLocationFolder(m_host.TypeDefinition(), m_host.TypeDefinitionPath(), m_host.ProjectFolder(),
                                   location, &folder, &outside)) {
            if (outside)
                Show(u"Location is outside the project.\n\"" + CString(folder.c_str()) + u"\"");
            return false;
        }
    }
    if (!PathExists(folder)) {
        Show(u"Location is not exist.\n\"" + CString(folder.c_str()) + u"\"");
        return false;
    }
    const std::string fileName = name.ToUtf8() + (name.Find(u'.') < 0 ? ExtensionOf(kind) : "");
    const std::string path = folder + fileName;
    if (kind == NewFileKind::Theme && PathExists(path.substr(0, path.rfind('.')))) {
        Show(u"Service directory is the same as the name of extern theme. Replace the other name.");
        return false;
    }
    if (PathExists(path)) {
        Show(u"File is already exist.\n\"" + CString(path.c_str()) + u"\"");
        return false;
    }
    const Cy_XString location8(location.ToUtf8().c_str());
    if (kind == NewFileKind::Theme) {
        Cy_XString project = m_host.ProjectPath();
        Cy_XString target(path.c_str());
        Cy_XString relative;
        if (CTiFile::GetRelativePath(Cy_XString(FolderOf(project.GetString()).c_str()), target, relative, 0) == -2) {
            Show(u"Fail to create. Different root drive.");
            return false;
        }
        errno = 0;
        if (!EnsureResourceFile(path.c_str(), kResNewTheme, nullptr, 0, kTiResourceTheme)) {
            Show(CannotCreate(errno ? errno : EIO));
            return false;
        }
        resultPath = path.c_str();
        m_host.AddTheme(resultPath);
        return true;
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Show(CannotCreate(errno));
        return false;
    }
    ::close(fd);
    resultPath = path.c_str();
    const int service = m_host.FindServiceItem(location8);
    const Cy_XString file(fileName.c_str());
    if (kind == NewFileKind::Script) {
        Cy_XmlDoc document;
        Cy_XString text;
        if (!document.LoadXML("<Script type=\"vexlang5.0\"/>", -1))
            return true;
        Cy_XmlNode(document.GetRootNode()).SetValue("\n", CY_XML_VALUE_CDATA);
        if (!SaveDOM(&document, text))
            return true;
        if (!text.IsEmpty())
            CTiFile::ReplaceFile(path.c_str(), text);
        m_host.AddTreeItem(service ? location8 : Cy_XString(), file, service == 2 ? kFileServiceItem : kScriptItem,
                           resultPath);
        return true;
    }
    if (service == 2)
        m_host.AddTreeItem(location8, file, kFileServiceItem, resultPath);
    if (kind != NewFileKind::StyleSheet)
        return true;
    // The reference: the service form when the sheet lies in a service's
    // folder, else the path relative to the file it is added to.
    const auto reference = [&](const Cy_XString& owner) {
        if (service)
            return location8 + "::" + file;
        Cy_XString target = resultPath;
        Cy_XString relative;
        CTiFile::GetRelativePath(Cy_XString(FolderOf(owner.GetString()).c_str()), target, relative, 0);
        return relative.IsEmpty() ? resultPath : relative;
    };
    if (insertToAdl && !application.IsEmpty())
        m_host.AddApplicationStyle(application, reference(applicationPath));
    else if (insertToForm && !formPath.IsEmpty())
        m_host.AddFormStyle(formPath, reference(formPath));
    return true;
}

}  // namespace lumide::wizards
