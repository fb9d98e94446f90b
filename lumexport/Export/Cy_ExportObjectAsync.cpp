// Cy_ExportObjectAsync: its class object, construction and the object
// operations. The script rows are in Cy_ExportObjectRows.cpp, the export
// flow in Cy_ExportObjectFlow.cpp.
#include "lumexport/Export/Cy_ExportObjectAsync.h"

#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumexport/Automation/Cy_ExcelAutomation.h"
#include "lumwidgets/Display/Cy_ProgressBar.h"

#include <span>

CY_IMPLEMENT_WIDGET_CLASS(Cy_ExportObjectAsync, Cy_Object, 1, 0)

Cy_ExportObjectAsync::Cy_ExportObjectAsync() = default;
Cy_ExportObjectAsync::~Cy_ExportObjectAsync() = default;

Cy_ClassObjectBase* Cy_ExportObjectAsync::GetClassObjectBase() const
{
    return m_classObject.Get();
}

void Cy_ExportObjectAsync::SetClassObjectBase(const Cy_ClassObjectBase* classObject)
{
    m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
}

int32_t Cy_ExportObjectAsync::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    SetParentObject(parent);
    return Cy_Object::OnCreate(parent, node, args, argc);
}

void Cy_ExportObjectAsync::OnDestroy() {}

int Cy_ExportObjectAsync::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                          CY_OBJECT_RELATION relation) const
{
    return Cy_Object::GetObjectByName(name, holder, info, relation);
}

int32_t Cy_ExportObjectAsync::GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const
{
    return Cy_Object::GetVariable(name, out, flags);
}

int32_t Cy_ExportObjectAsync::SetVariable(const Cy_XString& name, const Cy_Variant& value)
{
    return Cy_Object::SetVariable(name, value);
}

int32_t Cy_ExportObjectAsync::AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags)
{
    return Cy_Object::AddVariable(name, value, flags);
}

int32_t Cy_ExportObjectAsync::DelVariable(const Cy_XString& name)
{
    return Cy_Object::DelVariable(name);
}

int Cy_ExportObjectAsync::GetNextEnumerable(int index, Cy_XString& name, int visibleOnly) const
{
    return Cy_Object::GetNextEnumerable(index, name, visibleOnly);
}

CY_IMPLEMENT_MEMBER_MAPS(Cy_ExportObjectAsync, Cy_Object, std::span<const _MAP_OBJPROP_INFO>{},
                         std::span<const _MAP_OBJMETHOD_INFO>{})
