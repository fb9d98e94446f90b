// Event handler stubs: the handler's name and empty body built from the
// event's signature in the engine class's member table.
#include "lumdesignmodel/project/CTiObject.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_CompareStr.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include <string>
#include <vector>

namespace {

std::string Trimmed(const std::string& text)
{
    size_t from = text.find_first_not_of(" \t\r\n");
    if (from == std::string::npos)
        return std::string();
    size_t to = text.find_last_not_of(" \t\r\n");
    return text.substr(from, to - from + 1);
}

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t at = 0;
    while (true) {
        size_t next = text.find(separator, at);
        parts.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next - at));
        if (next == std::string::npos)
            return parts;
        at = next + 1;
    }
}

// The type a handler's "obj" parameter gets: "Form" on the designed form
// itself, else the object's class name, else its engine type name.
std::string ObjectTypeName(Cy_Object* object)
{
    if (!object)
        return "Object";
    // Containers answer to the form's class name too: their own class
    // name tells them from the designed form.
    if (Cy_ClassObjectBase* classObject = object->GetClassObjectBase()) {
        Cy_XString name = GetObjectClassName(classObject, 0);
        if (object->IsInstanceOf("QdForm") && (name.IsEmpty() || name.CompareNoCase("Form") == 0))
            return "Form";
        if (!name.IsEmpty())
            return name.GetString();
    } else if (object->IsInstanceOf("QdForm"))
        return "Form";
    return object->GetTypeName() ? object->GetTypeName() : "Object";
}

} // namespace

int CTiObject::MakeEventBody(const char* eventName, Cy_XString& handlerName, Cy_XString& body, bool common,
                             const char* prefix)
{
    const _MAP_OBJPROP_INFO* row = FindPropInfo(m_object.Get(), eventName);
    const char* signature = row ? row->info.helpText : nullptr;
    if (!signature || !*signature)
        return 0;
    const std::string sig = signature;
    std::string declaration;
    if (!handlerName.IsEmpty()) {
        size_t open = sig.find('(');
        declaration = std::string(handlerName.GetString()) + (open == std::string::npos ? "()" : sig.substr(open));
    } else if (m_itemType == QD_ITEM_ADL)
        declaration = "application_" + sig;
    else if (common)
        declaration = std::string(prefix && *prefix ? prefix : "common") + "_" + sig;
    else
        declaration = std::string(m_name.GetString()) + "_" + sig;

    size_t open = declaration.find('(');
    const std::string name = Trimmed(declaration.substr(0, open));
    std::string parameters;
    if (open != std::string::npos) {
        size_t close = declaration.find(')', open);
        parameters = Trimmed(declaration.substr(open + 1, close == std::string::npos ? std::string::npos
                                                                                     : close - open - 1));
    }

    const bool commonPrefix = common && prefix && *prefix && cy_strcmp(prefix, "common") == 0;
    const bool ownClass = !common || !prefix || !*prefix;
    std::string list;
    if (!parameters.empty()) {
        for (const std::string& parameter : Split(parameters, ',')) {
            std::vector<std::string> pieces = Split(parameter, ':');
            std::string written = Trimmed(pieces[0]);
            std::string type = pieces.size() > 1 ? Trimmed(pieces[1]) : std::string();
            if (type == "Object") {
                if (ownClass)
                    type = ObjectTypeName(m_object.Get());
                else if (commonPrefix)
                    type.clear();
                else
                    type = prefix;
            }
            if (!type.empty())
                written += ":" + type;
            if (!list.empty())
                list += ", ";
            list += written;
        }
    }
    body.Format("\r\nthis.%s = function%s\r\n{\r\n\t\r\n}\r\n", name.c_str(), ("(" + list + ")").c_str());
    handlerName = name.c_str();
    return 1;
}
