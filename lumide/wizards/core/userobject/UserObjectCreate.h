// The new user object page without its window: the base classes offered,
// and Create, which writes the class's script file into a service's folder
// (or a folder the user chose), adds it to the project tree and registers
// the class in the type definition or opens the script.
#pragma once

#include "lumide/wizards/core/layout/WizardMessages.h"

#include "lumbase/text/Cy_XString.h"
#include "lumstrings/strings/CString.h"

#include <string>
#include <vector>

struct _xmlNode;

namespace lumide::wizards {

class UserObjectHost {
public:
    virtual ~UserObjectHost() = default;
    virtual Cy_XString ProjectFolder() = 0;  // "/" ended
    virtual Cy_XString TypeDefinitionPath() = 0;
    // The type definition's root element, null when none is loaded.
    virtual _xmlNode* TypeDefinition() = 0;
    // A file item named after the class added under the top-level service
    // item whose text is the location: 1 added, 0 no such service item,
    // -1 the item could not be added.
    virtual int AddServiceFileItem(const Cy_XString& location, const Cy_XString& className,
                                   const Cy_XString& path) = 0;
    // The class registered as a script component; the script opened in
    // its text view (false when no view opened).
    virtual void AddTypedefComponent(const char* id, const char* path, const char* type) = 0;
    virtual bool OpenTextView(const char* path, const char* kind) = 0;
};

// A class of the design engine as the base-class list sees it.
struct BaseClassInfo {
    Cy_XString name;
    uint32_t status = 0;     // bit 0: not offered
    int componentType = 0;   // 3 composite, 4 user form, 5 protocol
    int showMode = 0;        // 2: hidden while the IDE hides such classes
};
// The names offered as base classes, in the list's order.
std::vector<Cy_XString> OfferedBaseClasses(const std::vector<BaseClassInfo>& classes, bool hideHidden);

enum class UserObjectFocus { None, ClassName, Location, TypedefId };

class NewUserObject {
public:
    NewUserObject(UserObjectHost& host, WizardMessages& messages) : m_host(host), m_messages(messages) {}

    CString baseClass;
    CString className;
    CString location;  // a service prefix or a folder
    bool insertToTypedef = true;
    CString typedefId;
    UserObjectFocus focus = UserObjectFocus::None;

    // The class name typed: the type definition's id follows it while the
    // box is ticked.
    void ChangeClassName(const CString& text);
    // 1 created, 0 when the user must correct something or a step failed.
    int Create();

    Cy_XString createdLocation;
    Cy_XString filePath;

private:
    void Show(const CString& text, const char16_t* caption, UINT icon);

    UserObjectHost& m_host;
    WizardMessages& m_messages;
};

// The script text of a new user object class (UTF-8, no byte-order mark).
std::string UserObjectScript(const CString& className, const CString& baseClass);

// The folder of a location: the url of the type definition's service of
// that prefix (compared without case) or the location itself, made
// absolute against the type definition's folder, "/" ended. False without
// a type definition or its Services element, and when a service's url
// leads out of the project folder; a folder the user chose stays allowed.
bool ResolveLocationFolder(_xmlNode* typeDefinition, const Cy_XString& typedefPath, const Cy_XString& projectFolder,
                           const CString& location, std::string* folder, bool* outside);

}  // namespace lumide::wizards
