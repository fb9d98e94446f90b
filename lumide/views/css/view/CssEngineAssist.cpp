// CssEngineAssist: completion names from the engine's class registry.
#include "lumide/views/css/view/CssEngineAssist.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include <cstring>

namespace lumide::css {

namespace {

// The rows of a property map the property view and the style view both
// show.
void AddStyleRows(const Cy_ObjectMapPtr& map, std::vector<CString>& out)
{
    for (int i = 0, count = CyObjMapCount(map); i < count; ++i) {
        const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i);
        if (row != nullptr && row->item.name != nullptr && isVisibleProp(&row, false) && isVisibleStyleProp(&row, true))
            out.push_back(CString::FromUtf8(row->item.name));
    }
}

}  // namespace

std::vector<CString> CssEngineAssistSource::TypeNames()
{
    std::vector<CString> names;
    if (m_global == nullptr)
        return names;
    Cy_ClassObjectManager& manager = m_global->GetClassObjectManager();
    for (int i = 0; i < manager.GetClassObjectCount(); ++i) {
        Cy_ClassObjectBase* classObject = manager.Find(i);
        if (classObject != nullptr && classObject->GetClassName() != nullptr && IsVisibleObject(classObject) != 0)
            names.push_back(CString::FromUtf8(classObject->GetClassName()));
    }
    SortNames(names);
    return names;
}

bool CssEngineAssistSource::StyleProperties(const CString& type, std::vector<CString>& out)
{
    if (m_global == nullptr)
        return false;
    const Cy_XString typeDefinition = m_global->GetTypeDefinitionName();
    const Cy_XString className = GetObjectClassName(type.ToUtf8().c_str(), typeDefinition.GetString(), m_global, 0);
    Cy_ClassObjectBase* classObject =
        className.IsEmpty() ? nullptr : GetClassObjectBase(className.GetString(), typeDefinition.GetString(), m_global, 1);
    if (classObject == nullptr)
        return false;
    AddStyleRows(GetObjPropertyMap(classObject), out);
    return true;
}

bool CssEngineAssistSource::SubControls(const CString& type, std::vector<CString>& out)
{
    if (m_global == nullptr)
        return false;
    const std::string name = type.ToUtf8();
    Cy_ClassObjectManager& manager = m_global->GetClassObjectManager();
    for (int i = 0; i < manager.GetClassObjectCount(); ++i) {
        Cy_ClassObjectBase* classObject = manager.Find(i);
        if (classObject != nullptr && classObject->GetClassName() != nullptr &&
            std::strcmp(classObject->GetClassName(), name.c_str()) == 0) {
            AddStyleRows(GetObjPropertyMap(classObject), out);
            return true;
        }
    }
    return false;
}

bool CssEngineAssistSource::PseudoStates(const CString& type, std::vector<CString>& out)
{
    if (m_global == nullptr)
        return false;
    const Cy_XString typeDefinition = m_global->GetTypeDefinitionName();
    Cy_ClassObjectBase* classObject =
        GetClassObjectBase(type.ToUtf8().c_str(), typeDefinition.GetString(), m_global, 1);
    if (classObject == nullptr)
        return false;
    // The instance lives for the reading only.
    Cy_ObjectPtr instance(classObject->CreateInstanceObject());
    auto* visual = dynamic_cast<Cy_VisualObject*>(instance.Get());
    if (visual != nullptr) {
        std::vector<PseudoEntry> entries;
        const _MAP_OBJPSEUDO_INFO* states = visual->GetObjPseudoMap();
        for (int i = 0, count = states ? visual->GetObjPseudoMapCount() : 0; i < count; ++i)
            entries.push_back({CString::FromUtf8(states[i].item.name ? states[i].item.name : ""), states[i].pseudoValue});
        out = PseudoStateNames(entries);
        instance->Destroy();
        instance->SetParentObject(nullptr);
    }
    return true;
}

}  // namespace lumide::css
