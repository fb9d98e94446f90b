// The form view's answers to the script page's member list: its module,
// design form, form item and application, the components that link a form
// through their url, and the event attributes whose functions are marked
// as handlers.
#include "lumide/formdesigner/view/CFormDesignView.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignkit/project/CTiFDLItem.h"
#include "lumdesignkit/project/CTiObject.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"


using namespace lumide::formscript;

namespace {

constexpr int kEventsGroup = 6;

// The event attributes of an item's element, judged by the property rows
// of its engine object's class.
void AddEventAttributes(CTiObject* item, Cy_Object* object, std::vector<MemberEventHandler>& out)
{
    if (!item || !object || !item->GetNode())
        return;
    const Cy_XmlNode element(item->GetNode());
    for (int i = 0; i < element.GetAttrCount(); ++i) {
        const char* name = element.GetAttrID(i);
        const _MAP_OBJPROP_INFO* row = name && *name ? CTiObject::FindPropInfo(object, name) : nullptr;
        if (!row || row->info.category != kEventsGroup)
            continue;
        const Cy_XString handler = element.GetAttrStr(i);
        if (!handler.IsEmpty())
            out.push_back(MemberEventHandler{handler, row->info.designFlag});
    }
}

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
    return CFormDesignView::Site().completionSwitches ? Site().completionSwitches() : MemberListSwitches{};
}

Cy_Object* CFormDesignView::MemberListAnswers::DesignForm()
{
    return m_view.GetDesignForm();
}

Cy_Object* CFormDesignView::MemberListAnswers::ApplicationObject()
{
    CTiObject* application = CQDFormCtrl::Site().currentApplication ? CQDFormCtrl::Site().currentApplication() : nullptr;
    return application ? application->GetObject() : nullptr;
}

Cy_XString CFormDesignView::MemberListAnswers::DocumentPath()
{
    return Cy_XString(m_view.GetFilePath().ToUtf8().c_str());
}

MemberApplicationScript CFormDesignView::MemberListAnswers::ApplicationScript()
{
    // The application item's definition: its root must be there; its
    // `Script` element is the application script.
    MemberApplicationScript script;
    CTiObject* application = CQDFormCtrl::Site().currentApplication ? CQDFormCtrl::Site().currentApplication() : nullptr;
    _xmlNode* node = application ? application->GetNode() : nullptr;
    if (!node)
        return script;
    if (_xmlNode* child = Cy_XmlNode(node).GetChild("Script", 0))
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
    AddEventAttributes(m_view.GetFDLItem(), m_view.GetDesignForm(), handlers);
    CTiObject* application = CQDFormCtrl::Site().currentApplication ? CQDFormCtrl::Site().currentApplication() : nullptr;
    if (application)
        AddEventAttributes(application, application->GetObject(), handlers);
    return handlers;
}
