// The application object's life, its building from the "Application"
// element and its list of top-level objects.
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_HotKey.h"

CY_IMPLEMENT_TYPE(Cy_ApplicationObject, Cy_Object, "Application")

CY_IMPLEMENT_MEMBER_MAPS(Cy_ApplicationObject, Cy_Object, std::span<const _MAP_OBJPROP_INFO>(),
                         std::span<const _MAP_OBJMETHOD_INFO>())

Cy_ApplicationObject::Cy_ApplicationObject() = default;
Cy_ApplicationObject::~Cy_ApplicationObject() = default;

const char* Cy_ApplicationObject::GetTypeName() const { return _TypeName(); }

int32_t Cy_ApplicationObject::BuildApplication(Cy_XmlNode*, Cy_PlatformGlobal* global, Cy_CSSObject*)
{
    m_global = global;
    m_loaded = 1;
    return 0;
}
int32_t Cy_ApplicationObject::BuildLayout(Cy_XmlNode*) { return 0; }
int32_t Cy_ApplicationObject::BuildMainFrame(Cy_XmlNode*) { return -1; }
int32_t Cy_ApplicationObject::BuildTray(Cy_XmlNode*) { return 0; }
int32_t Cy_ApplicationObject::BuildWidget(Cy_XmlNode*) { return -1; }
int32_t Cy_ApplicationObject::ChangeThemeID(const Cy_XString& themeId)
{
    m_themeId = themeId;
    return 0;
}
int32_t Cy_ApplicationObject::AddOpenFrame(const Cy_XString&, Cy_FrameBase*) { return 0; }
int32_t Cy_ApplicationObject::DelOpenFrame(Cy_FrameBase*) { return 0; }
int32_t Cy_ApplicationObject::RemoveObject(Cy_Object*) { return 0; }
int32_t Cy_ApplicationObject::UpdateOpenFrameList(Cy_Object*) { return 0; }
int32_t Cy_ApplicationObject::IsPopupFrameOpener(Cy_Object*) { return 0; }
int32_t Cy_ApplicationObject::CreateEventObjectAll() { return 0; }
Cy_FrameBase* Cy_ApplicationObject::GetMainFrame() const { return nullptr; }
int Cy_ApplicationObject::AddAllList(const char*, Cy_Object*) { return 0; }
int Cy_ApplicationObject::RemoveAllList(const char*) { return 0; }
int32_t Cy_ApplicationObject::GetTraceMode() const { return 0; }
Cy_EventObject* Cy_ApplicationObject::GetEventObject(EventSlot, int) { return nullptr; }
int Cy_ApplicationObject::CanFireEvent(EventSlot) const { return 0; }
int32_t Cy_ApplicationObject::UpdateEngine(const Cy_XString&, const Cy_XString&, const Cy_XString&, int32_t& started)
{
    started = 0;
    return 0;
}
const char* Cy_ApplicationObject::GetName() const { return m_name.GetString(); }
void Cy_ApplicationObject::SetName(const char* name) { m_name = name ? name : ""; }
Cy_Object* Cy_ApplicationObject::GetModuleContext() const { return m_moduleContext.Get(); }
void Cy_ApplicationObject::SetModuleContext(Cy_Object* context) { m_moduleContext = context; }
int32_t Cy_ApplicationObject::GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const
{
    return Cy_Object::GetVariable(name, out, flags);
}
int32_t Cy_ApplicationObject::SetVariable(const Cy_XString& name, const Cy_Variant& value)
{
    return Cy_Object::SetVariable(name, value);
}
int32_t Cy_ApplicationObject::AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags)
{
    return Cy_Object::AddVariable(name, value, flags);
}
int32_t Cy_ApplicationObject::DelVariable(const Cy_XString& name) { return Cy_Object::DelVariable(name); }
int32_t Cy_ApplicationObject::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    return Cy_Object::OnCreate(parent, node, args, argc);
}
int32_t Cy_ApplicationObject::OnCreated() { return 0; }
void Cy_ApplicationObject::OnDestroy() { m_loaded = 0; }
