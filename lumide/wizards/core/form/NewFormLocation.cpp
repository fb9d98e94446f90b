// The new form wizard's location page: the type definition's form
// services listed by prefix (sorted), the one the project tree points at
// chosen, the name checked with the IDE's identifier rules, and the new
// file's path in the service's folder. A service whose url leads out of
// the project folder offers no place for a form.
#include "lumide/wizards/core/form/NewForm.h"

#include "lumide/wizards/core/project/NewProjectPaths.h"

#include "lumide/options/ConfigFile.h"

#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/util/TiNames.h"

#include "lumbase/xml/Cy_XmlNode.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <strings.h>

namespace lumide::wizards {

using namespace newproject;

// Gathers what a new form needs and turns it into a checked file path. The constructor fills size
// and units from the IDE's options and the host, and FillServiceList offers the form services and
// picks a location. GetResult then runs CheckInput, resolves the chosen service's folder and
// refuses a path outside the project or already taken. The services are read from the host again
// at each step, so the location is kept as a prefix, not as a node.
NewFormWizard::NewFormWizard(NewFormHost& host, WizardMessages& messages) : m_host(host), m_messages(messages)
{
    const auto& design = GetOptionItems().designGeneral;
    width.Format(u"%d", design.defaultwidth);
    height.Format(u"%d", design.defaultheight);
    units = m_host.ReadLayoutRect();
}

void NewFormWizard::Show(const CString& text, const char16_t* caption, UINT icon)
{
    m_messages.Show(MakeMessage(text, caption, icon));
}

void NewFormWizard::FillServiceList()
{
    // Repeats after the user edited the type definition, until a form service exists, the Services
    // element is missing or the user refuses.
    for (;;) {
        services.clear();
        location.Empty();
        _xmlNode* list = m_host.Services();
        if (!list)
            return;
        for (_xmlNode* service = Cy_XmlNode(list).GetFirstChild(); service; service = Cy_XmlNode(service).GetNext())
            if (strcasecmp(AttrOf(service, "type"), "form") == 0)
                services.emplace_back(AttrOf(service, "prefixid"));
        // The order is that of the UTF-8 bytes, so "Zoo" comes before "alt".
        std::sort(services.begin(), services.end(),
                  [](const CString& a, const CString& b) { return a.ToUtf8() < b.ToUtf8(); });
        if (!services.empty()) {
            location = services.front();
            Cy_XString type;
            // Prefixes are compared without case over the length of this text, so "ba" picks
            // "Base". An empty text would match every prefix, hence the test below.
            const std::string selected = m_host.SelectedService(&type).GetString();
            if (!selected.empty() && strcasecmp(type.GetString(), "form") == 0)
                for (const CString& prefix : services)
                    if (strncasecmp(prefix.ToUtf8().c_str(), selected.c_str(), selected.size()) == 0 ||
                        strcasecmp(prefix.ToUtf8().c_str(), selected.c_str()) == 0) {
                        location = prefix;
                        break;
                    }
            return;
        }
        // The definition dialog opens only after the question was answered with OK.
        if (m_host.AskMakeFormService() != IDOK || m_host.EditTypeDefinitionServices() != IDOK) {
            cancelled = true;
            return;
        }
    }
}

bool NewFormWizard::CheckInput()
{
    if (name.IsEmpty()) {
        Show(u"Form name is empty. Enter form name.", u"Warning", MB_ICONEXCLAMATION);
        return false;
    }
    CString message;
    if (!CheckValidIDString(name, &message, 0)) {
        Show(message, u"Error", MB_ICONERROR);
        return false;
    }
    // An empty location fails without a message.
    return !location.IsEmpty();
}

bool NewFormWizard::GetResult(Cy_XString* prefix, Cy_XString* formNameOut, Cy_XString* path)
{
    if (!CheckInput())
        return false;
    const std::string wanted = location.ToUtf8();
    // Stays empty when no service has the wanted prefix, which ends in the refusal below.
    Cy_XString url;
    if (_xmlNode* list = m_host.Services())
        for (_xmlNode* service = Cy_XmlNode(list).GetFirstChild(); service; service = Cy_XmlNode(service).GetNext())
            if (wanted == AttrOf(service, "prefixid")) {
                url = AttrOf(service, "url");
                break;
            }
    const std::string typedefPath = m_host.TypeDefinitionPath().GetString();
    // A relative url counts from the type definition's folder: "/p/app/types.xml" gives "/p/app/".
    // Without a slash, find_last_of answers npos, npos + 1 wraps to 0 and the base is empty.
    CTiFile::GetAbsolutePath(url, Cy_XString(typedefPath.substr(0, typedefPath.find_last_of('/') + 1).c_str()));
    std::string folder = url.GetString();
    // The slash lets the file name be appended directly: "/p/app/Base" and "Main" give
    // "/p/app/Base/Main.jfdl".
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    const Cy_XString project = m_host.ProjectFolder();
    if (url.IsEmpty() || project.IsEmpty() || !CTiFile::IsInsideProject(project, folder.c_str())) {
        Show(u"Location is outside the project.\n\"" + CString(folder.c_str()) + u"\"", u"Error", MB_ICONERROR);
        return false;
    }
    const std::string file = folder + name.ToUtf8() + ".jfdl";
    std::error_code error;
    // symlink_status does not follow links, so a link to a missing target also counts as taken. So
    // does a path whose status cannot be read, since only not_found passes.
    if (std::filesystem::symlink_status(file, error).type() != std::filesystem::file_type::not_found) {
        Show(u"FDL is already exist.\n\"" + CString(file.c_str()) + u"\"", u"Error", MB_ICONERROR);
        return false;
    }
    *prefix = wanted.c_str();
    *formNameOut = name.ToUtf8().c_str();
    *path = file.c_str();
    // The outputs are written only on this path; a refusal leaves the caller's strings untouched.
    return true;
}

}  // namespace lumide::wizards
