// The basic component list: entries from the type definition's Component
// elements and the tag names of engine objects.
#include "lumdesignmodel/project/CBasicCompList.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include <libxml/tree.h>

namespace {

constexpr int kUserFormImage = 31;
// Stands for "no particular image" as well: AddComponent puts this number in when no image is
// given and then looks at the type.
constexpr int kComponentImage = 18;

// A null element and a missing attribute both give an empty string, so callers cannot tell the two
// apart.
Cy_XString AttrOf(_xmlNode* element, const char* name)
{
    const char* value = element ? Cy_XmlNode(element).GetAttrStr(name) : nullptr;
    return Cy_XString(value ? value : "");
}

// The platform global is counted: the list holds one reference of its own.
std::shared_ptr<Cy_PlatformGlobal> Hold(Cy_PlatformGlobal* global)
{
    if (!global)
        return nullptr;
    // The reference is taken before the pointer is wrapped, and the deleter gives it back with
    // Release instead of deleting. Copies of the list share this one reference, which goes when
    // the last of them does.
    global->AddRef();
    return std::shared_ptr<Cy_PlatformGlobal>(global, [](Cy_PlatformGlobal* held) { held->Release(); });
}

} // namespace

CBasicCompList::CBasicCompList() = default;
CBasicCompList::CBasicCompList(Cy_PlatformGlobal* global) : m_global(Hold(global)) {}
CBasicCompList::~CBasicCompList() = default;

int CBasicCompList::SetPlatformGlobal(Cy_PlatformGlobal* global)
{
    // Hold takes the new reference before the assignment drops the old one, so setting the same
    // global again does not let it go in between. Other copies of the list keep the global they
    // had.
    m_global = Hold(global);
    return m_global ? 1 : 0;
}

// Takes only an element named Component, in any case, and answers -1 for others. The result is the
// entry's index; adding kFirstComponentId gives its identifier, so index 2 is 21003. Ids are not
// checked for duplicates, and the searches return the first match.
int CBasicCompList::AddComponent(_xmlNode* component, _xmlNode* information, int userValue)
{
    if (!component || CompareStrNoCase(reinterpret_cast<const char*>(component->name), "Component") != 0)
        return -1;
    auto entry = std::make_unique<_BASIC_COMP_INFO_>();
    entry->id = AttrOf(component, "id");
    entry->classname = AttrOf(component, "classname");
    entry->module = AttrOf(component, "module");
    entry->version = AttrOf(component, "version");
    entry->type = AttrOf(component, "type");
    entry->userValue = userValue;
    const Cy_XString image = AttrOf(information, "image");
    int index = image.IsEmpty() ? kComponentImage : image.ToInt32(10, 1);
    // An image of 18 is treated the same whether it was given or filled in: a UserForm gets 31
    // instead. Any other given number stands for every type.
    if (index == kComponentImage)
        index = entry->type.CompareNoCase("UserForm") == 0 ? kUserFormImage : kComponentImage;
    entry->imageIndex = entry->imageIndex2 = index;
    // The vector is made on first use. A copy of the list taken before this moment does not share
    // it; one taken later sees each entry added from either side.
    if (!m_entries)
        m_entries = std::make_shared<std::vector<std::unique_ptr<_BASIC_COMP_INFO_>>>();
    m_entries->push_back(std::move(entry));
    return GetCount() - 1;
}

// Entries are held by pointer, so one returned here stays valid while the vector grows, until
// ClearComponent on any list that shares it.
_BASIC_COMP_INFO_* CBasicCompList::Items(int index) const
{
    return index >= 0 && index < GetCount() ? (*m_entries)[index].get() : nullptr;
}

_BASIC_COMP_INFO_* CBasicCompList::FindComponent(const char* id) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (CompareStr((*m_entries)[i]->id, id) == 0)
            return (*m_entries)[i].get();
    return nullptr;
}

_BASIC_COMP_INFO_* CBasicCompList::FindComponentByName(const char* classname) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (CompareStr((*m_entries)[i]->classname, classname) == 0)
            return (*m_entries)[i].get();
    return nullptr;
}

// Ignores case, whereas FindComponentByName uses CompareStr, so a name in other case can have an
// image here and no entry there.
int CBasicCompList::GetImageIndex(const char* classname) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (CompareStrNoCase((*m_entries)[i]->classname, classname) == 0)
            return (*m_entries)[i]->imageIndex;
    return -1;
}

int CBasicCompList::GetImageIndex(unsigned componentId) const
{
    // Tested before the subtraction, which would wrap around on unsigned values below the first
    // identifier.
    if (componentId < kFirstComponentId)
        return -1;
    _BASIC_COMP_INFO_* entry = Items(static_cast<int>(componentId - kFirstComponentId));
    return entry ? entry->imageIndex : -1;
}

void CBasicCompList::ClearComponent()
{
    // Emptying the vector deletes the entries for every list that shares it. This list then lets
    // go of it, so what is added here later does not show up in the others.
    if (m_entries)
        m_entries->clear();
    m_entries = nullptr;
}

// Looks the class name up in the engine's type definition, not in the entries of this list, and
// returns the id of the first component with that class. Without a global, a context or a match
// the class name itself is the tag.
Cy_XString CBasicCompList::GetObjectTagName(Cy_Object* object) const
{
    if (!object)
        return Cy_XString();
    Cy_ClassObjectBase* classObject = object->GetClassObjectBase();
    Cy_XString classname = classObject ? GetObjectClassName(classObject, 0) : Cy_XString(object->GetTypeName());
    if (classname.CompareNoCase("Form") == 0)
        return Cy_XString("Form");
    Cy_TypeDefinitionContext* context =
        m_global ? m_global->GetTypeDefinitionContext(Cy_XString(m_global->GetName())) : nullptr;
    for (int i = 0; context && i < context->GetXmlComponentCount(); ++i) {
        Cy_XmlComponent* component = context->GetXmlComponentAt(i);
        if (component && CompareStr(component->GetClassName(), classname) == 0)
            return component->GetId();
    }
    return classname;
}
