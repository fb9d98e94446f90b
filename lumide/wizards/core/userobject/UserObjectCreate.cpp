// The new user object's Create. The script is written as UTF-8 under its
// "utf-8" declaration, without a byte-order mark, as the script tool reads
// class files.
#include "lumide/wizards/core/userobject/UserObjectCreate.h"

#include "lumide/base/IdeState.h"
#include "lumide/wizards/core/project/NewProjectPaths.h"

#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/util/TiNames.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "platform/window/MessageBox.h"

#include <strings.h>

namespace lumide::wizards {

using namespace newproject;

std::vector<Cy_XString> OfferedBaseClasses(const std::vector<BaseClassInfo>& classes, bool hideHidden)
{
    std::vector<Cy_XString> names;
    for (const BaseClassInfo& info : classes) {
        if ((info.status & 1) || info.name.CompareNoCase("Form") == 0 ||
            (info.componentType >= 3 && info.componentType <= 5) || (hideHidden && info.showMode == 2))
            continue;
        names.push_back(info.name);
    }
    return names;
}

bool ResolveLocationFolder(_xmlNode* typeDefinition, const Cy_XString& typedefPath, const Cy_XString& projectFolder,
                           const CString& location, std::string* folder, bool* outside)
{
    *outside = false;
    _xmlNode* services = typeDefinition ? FirstChildNamed(typeDefinition, "Services") : nullptr;
    if (!services)
        return false;
    const std::string wanted = location.ToUtf8();
    Cy_XString url;
    bool fromService = false;
    for (_xmlNode* service = Cy_XmlNode(services).GetFirstChild(); service; service = Cy_XmlNode(service).GetNext())
        if (strcasecmp(AttrOf(service, "prefixid"), wanted.c_str()) == 0 && *AttrOf(service, "url")) {
            url = AttrOf(service, "url");
            fromService = true;
            break;
        }
    if (!fromService)
        url = wanted.c_str();
    CTiFile::GetAbsolutePath(url, Cy_XString(FolderOf(typedefPath.GetString()).c_str()));
    *folder = WithSlash(url.GetString());
    if (fromService && (projectFolder.IsEmpty() || !CTiFile::IsInsideProject(projectFolder, folder->c_str()))) {
        *outside = true;
        return false;
    }
    return true;
}

std::string UserObjectScript(const CString& className, const CString& baseClass)
{
    Cy_XmlDoc document;
    if (!document.LoadXML("<Script type=\"vexlang5.0\"/>", -1))
        return {};
    const std::string body = "class " + className.ToUtf8() + " extends " + baseClass.ToUtf8() + "\n{\n\n}\n";
    Cy_XmlNode(document.GetRootNode()).SetValue(body.c_str(), CY_XML_VALUE_CDATA);
    Cy_XString text;
    if (!document.SaveXML(text, Cy_XString("utf-8"), 1))
        return {};
    return text.GetString();
}

void NewUserObject::Show(const CString& text, const char16_t* caption, UINT icon)
{
    m_messages.Show(MakeMessage(text, caption, icon));
}

void NewUserObject::ChangeClassName(const CString& text)
{
    className = text;
    if (insertToTypedef)
        typedefId = text;
}

int NewUserObject::Create()
{
    if (className.IsEmpty()) {
        focus = UserObjectFocus::ClassName;
        return 0;
    }
    CString message;
    if (HasSpecialCharsInString(className, &message, u"User Object names", false)) {
        Show(message, u"Error", MB_ICONERROR);
        focus = UserObjectFocus::ClassName;
        return 0;
    }
    if (location.IsEmpty()) {
        focus = UserObjectFocus::Location;
        return 0;
    }
    _xmlNode* typeDefinition = m_host.TypeDefinition();
    std::string folder;
    bool outside = false;
    if (!ResolveLocationFolder(typeDefinition, m_host.TypeDefinitionPath(), m_host.ProjectFolder(), location, &folder,
                               &outside)) {
        if (outside)
            Show(u"Location is outside the project.\n\"" + CString(folder.c_str()) + u"\"", u"Error", MB_ICONERROR);
        return 0;
    }
    const std::string path = folder + className.ToUtf8() + ".jjs";
    createdLocation = location.ToUtf8().c_str();
    filePath = path.c_str();
    if (PathExists(path)) {
        Show(u"User object is already exist.\n\"" + CString(path.c_str()) + u"\"", u"Error", MB_ICONERROR);
        return 0;
    }
    if (insertToTypedef) {
        if (typedefId.IsEmpty()) {
            focus = UserObjectFocus::TypedefId;
            return 0;
        }
        const std::string id = typedefId.ToUtf8();
        if (_xmlNode* components = FirstChildNamed(typeDefinition, "Components"))
            for (_xmlNode* item = Cy_XmlNode(components).GetFirstChild(); item; item = Cy_XmlNode(item).GetNext())
                if (NameIs(item, "Component") && strcasecmp(AttrOf(item, "classname"), id.c_str()) == 0) {
                    Show(u"The user object cannot be insert in TypeDefinition, because same user object already "
                         u"exists.\n[" + typedefId + u"]",
                         u"Message", MB_ICONINFORMATION);
                    focus = UserObjectFocus::TypedefId;
                    return 0;
                }
    }
    const std::string script = UserObjectScript(className, baseClass);
    if (script.empty() || CTiFile::ReplaceFile(path.c_str(), script.data(), script.size()) != 0) {
        // Nothing is registered for a file that is not there.
        ReportSaveFailure(filePath);
        return 0;
    }
    if (m_host.AddServiceFileItem(createdLocation, Cy_XString(className.ToUtf8().c_str()), filePath) < 0)
        return 0;
    if (insertToTypedef) {
        m_host.AddTypedefComponent(typedefId.ToUtf8().c_str(), path.c_str(), "Script");
        return 1;
    }
    return m_host.OpenTextView(path.c_str(), "jjs") ? 1 : 0;
}

}  // namespace lumide::wizards
