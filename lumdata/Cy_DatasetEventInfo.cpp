// Class objects and type identities of the dataset event informations.
// The dataset's own firings start the row numbers at -1 (no row); an
// information a script creates starts with every field at zero.
#include "lumdata/Cy_DatasetEventInfo.h"

CY_IMPLEMENT_CLASS_OBJECT_NO_CREATE(Cy_DSLoadEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_CLASS_OBJECT_NO_CREATE(Cy_DSRowPosChangeEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_CLASS_OBJECT_NO_CREATE(Cy_DSRowsetChangeEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_CLASS_OBJECT_NO_CREATE(Cy_DSColChangeEventInfo, Cy_EventInfo, 1)

namespace {

template <class Info>
Info* NewScriptInfo(const Cy_ClassObjectBase* classObject)
{
    Info* info = new Info;
    if (info)
        info->SetClassObjectBase(classObject);
    return info;
}

}  // namespace

Cy_Object* Cy_DSLoadEventInfo::Cy_DSLoadEventInfoClassObject::CreateInstanceObject() const
{
    return NewScriptInfo<Cy_DSLoadEventInfo>(this);
}

Cy_Object* Cy_DSRowPosChangeEventInfo::Cy_DSRowPosChangeEventInfoClassObject::CreateInstanceObject() const
{
    Cy_DSRowPosChangeEventInfo* info = NewScriptInfo<Cy_DSRowPosChangeEventInfo>(this);
    if (info)
        info->oldrow = info->newrow = 0;
    return info;
}

Cy_Object* Cy_DSRowsetChangeEventInfo::Cy_DSRowsetChangeEventInfoClassObject::CreateInstanceObject() const
{
    Cy_DSRowsetChangeEventInfo* info = NewScriptInfo<Cy_DSRowsetChangeEventInfo>(this);
    if (info)
        info->row = info->count = 0;
    return info;
}

Cy_Object* Cy_DSColChangeEventInfo::Cy_DSColChangeEventInfoClassObject::CreateInstanceObject() const
{
    Cy_DSColChangeEventInfo* info = NewScriptInfo<Cy_DSColChangeEventInfo>(this);
    if (info)
        info->row = info->col = info->colidx = 0;
    return info;
}

const char* Cy_DSLoadEventInfo::GetTypeName() const { return _TypeName(); }
const char* Cy_DSRowPosChangeEventInfo::GetTypeName() const { return _TypeName(); }
const char* Cy_DSRowsetChangeEventInfo::GetTypeName() const { return _TypeName(); }
const char* Cy_DSColChangeEventInfo::GetTypeName() const { return _TypeName(); }
