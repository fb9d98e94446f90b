// The form view's answers to the script page's member list: its module,
// design form, form item and application, the components that link a form
// through their url, and the event attributes (of the form's elements and
// the application's) whose functions are marked as handlers.
#include "lumide/formdesigner/view/CFormDesignView.h"

#include "lumide/formdesigner/script/GlobalMembers.h"
#include "lumide/project/model/lookup/ProjectXml.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_DatasetArray.h"

#include <libxml/tree.h>

#include <cstring>
#include <map>
#include <string>


using namespace lumide::formscript;

namespace {

// An event row: the flags of an event and nothing else.
constexpr uint32_t kEventRowFlags = 0x1000;

// The event-handler rule over one element tree: the element, its
// following siblings and all their descendants, depth first. Each
// element's attributes (other than "id") are judged by the property table
// of the class its tag names; a tag naming no class other than exactly
// "Application" takes the application object's table. Tables are made
// once per tag.
class EventAttributeWalk {
public:
    EventAttributeWalk(Cy_PlatformGlobal* global, Cy_Object* application)
        : m_global(global), m_application(application)
    {
    }
    void Walk(_xmlNode* node, std::vector<MemberEventHandler>& out)
    {
        for (; node; node = node->next) {
            if (node->type != XML_ELEMENT_NODE)
                continue;
            const Cy_ObjectMapPtr& map = TableOf(reinterpret_cast<const char*>(node->name));
            if (CyObjMapCount(map) > 0) {
                for (xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
                    const char* name = reinterpret_cast<const char*>(attribute->name);
                    if (std::strcmp(name, "id") == 0)
                        continue;
                    const _MAP_OBJPROP_INFO* row = CyObjMapFindProp(map, name);
                    if (!row || row->info.flags != kEventRowFlags)
                        continue;
                    if (xmlChar* value = xmlNodeListGetString(node->doc, attribute->children, 1)) {
                        out.push_back(MemberEventHandler{Cy_XString(reinterpret_cast<const char*>(value)),
                                                         row->info.designFlag});
                        xmlFree(value);
                    }
                }
            }
            Walk(node->children, out);
        }
    }

private:
    const Cy_ObjectMapPtr& TableOf(const std::string& tag)
    {
        auto at = m_tables.find(tag);
        if (at != m_tables.end())
            return at->second;
        Cy_ObjectMapPtr map;
        if (Cy_ClassObjectBase* classObject = ::GetClassObjectBase(tag.c_str(), nullptr, m_global, 0))
            map = GetObjPropertyMap(classObject);
        else if (tag == "Application" && m_application)
            map = m_application->GetObjPropertyMap();
        return m_tables.emplace(tag, map).first->second;
    }

    Cy_PlatformGlobal* m_global;
    Cy_Object* m_application;
    std::map<std::string, Cy_ObjectMapPtr> m_tables;
};

void AddLinking(CTiFDLItem* formItem, Cy_Object* parent, std::vector<Cy_Object*>& out)
{
    for (int i = 0; i < parent->GetChildCount(); ++i) {
        Cy_Object* child = parent->GetChild(i);
        if (!child)
            continue;
        if (CTiObject* item = formItem->FindObjectItem(child)) {
            const Cy_XString url = item->GetAttrStr("url");
            if (!url.IsEmpty() && url.Compare("undefined") != 0)
                out.push_back(child);
        }
        AddLinking(formItem, child, out);
    }
}

}  // namespace

MemberListSwitches CFormDesignView::MemberListAnswers::Switches()
{
    MemberListSwitches switches;
    (void)m_view.m_scriptSite.CompletionSwitches(switches);
    return switches;
}

Cy_Object* CFormDesignView::MemberListAnswers::DesignForm()
{
    return m_view.GetDesignForm();
}

Cy_Object* CFormDesignView::MemberListAnswers::ApplicationObject()
{
    CTiObject* application = m_view.m_canvasSites.project.CurrentApplication();
    return application ? application->GetObject() : nullptr;
}

Cy_XString CFormDesignView::MemberListAnswers::DocumentPath()
{
    return Cy_XString(m_view.GetFilePath().ToUtf8().c_str());
}

MemberApplicationScript CFormDesignView::MemberListAnswers::ApplicationScript()
{
    // The application item's definition: its root must be there; the
    // root's `Script` element is the application script.
    MemberApplicationScript script;
    CTiObject* application = m_view.m_canvasSites.project.CurrentApplication();
    _xmlNode* node = application ? application->GetNode() : nullptr;
    if (!node)
        return script;
    if (_xmlNode* child = lumide::project::ApplicationScriptOf(node))
        script.hasScript = Cy_XmlNode(child).GetText(script.text);
    return script;
}

std::vector<Cy_Object*> CFormDesignView::MemberListAnswers::LinkedFormComponents()
{
    std::vector<Cy_Object*> linking;
    CQDPIDFormBase* form = m_view.GetDesignForm();
    if (form && m_view.GetFDLItem())
        AddLinking(m_view.GetFDLItem(), form, linking);
    return linking;
}

std::vector<MemberEventHandler> CFormDesignView::MemberListAnswers::EventHandlers()
{
    std::vector<MemberEventHandler> handlers;
    Cy_PlatformGlobal* global = m_view.m_canvasSites.engine.PlatformGlobal(Cy_XString());
    if (!global)
        return handlers;
    CTiObject* application = m_view.m_canvasSites.project.CurrentApplication();
    EventAttributeWalk walk(global, application ? application->GetObject() : nullptr);
    if (CTiFDLItem* form = m_view.GetFDLItem(); form && form->GetNode())
        walk.Walk(form->GetNode(), handlers);
    if (application && application->GetNode())
        walk.Walk(application->GetNode(), handlers);
    return handlers;
}

std::optional<std::vector<MemberCandidate>> CFormDesignView::MemberListAnswers::ApplicationGlobals()
{
    return GlobalMemberCandidates(m_view.m_canvasSites.engine.PlatformGlobal(Cy_XString()));
}
