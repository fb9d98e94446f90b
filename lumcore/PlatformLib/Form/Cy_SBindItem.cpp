// The bind item: its ends, how it is built from a "BindItem" element or
// from script, and its script interface.
#include "lumcore/PlatformLib/Form/Cy_SBindItem.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumdata/Cy_Dataset.h"

#include <array>

namespace {

template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO BindItemProp(const char* name)
{
    _MAP_OBJPROP_INFO row = CyPropRow<Getter, Setter>(name, 0, 0, name, "", 8);
    row.info.typeCode = 1;
    return row;
}

constexpr auto kBindItemMethods = std::to_array<_MAP_OBJMETHOD_INFO>({
    CyMethodRow<&Cy_SBindItem::method_constructor>(
        "constructor", "constructor(strid[,strCompID,strPropertyID,strDatasetID,strColumnID])"),
    CyMethodRow<&Cy_SBindItem::method_init>("init",
                                            "init(strid[,strCompID,strPropertyID,strDatasetID,strColumnID])"),
    CyMethodRow<&Cy_SBindItem::method_destroy>("destroy", "destroy()"),
    CyMethodRow<&Cy_SBindItem::method_bind>("bind", "bind()"),
});

Cy_XString AttributeText(const Cy_XmlNode& node, const char* name)
{
    const char* text = node.GetAttrStr(name);
    return Cy_XString(text ? text : "");
}

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_SBindItem, Cy_Object, 0)

template <>
struct Cy_ScriptTable<Cy_SBindItem> {
    static const _MAP_OBJPROP_INFO properties[6];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_SBindItem>::properties[6] = {
    BindItemProp<CyReadMember<&Cy_SBindItem::m_name>, CyWriteMember<&Cy_SBindItem::m_name>>("name"),
    BindItemProp<CyReadMember<&Cy_SBindItem::m_datasetid>, CyWriteMember<&Cy_SBindItem::m_datasetid>>("datasetid"),
    BindItemProp<CyReadMember<&Cy_SBindItem::m_columnid>, CyWriteMember<&Cy_SBindItem::m_columnid>>("columnid"),
    BindItemProp<CyReadMember<&Cy_SBindItem::m_compid>, CyWriteMember<&Cy_SBindItem::m_compid>>("compid"),
    BindItemProp<CyReadMember<&Cy_SBindItem::m_propid>, CyWriteMember<&Cy_SBindItem::m_propid>>("propid"),
    BindItemProp<&Cy_SBindItem::get_parent>("parent"),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_SBindItem, Cy_Object, Cy_ScriptTable<Cy_SBindItem>::properties, kBindItemMethods)

Cy_SBindItem::Cy_SBindItem() = default;

Cy_SBindItem::~Cy_SBindItem() = default;

void Cy_SBindItem::SetClassObjectBase(const Cy_ClassObjectBase* classObject)
{
    m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
}

Cy_Object* Cy_SBindItem::GetParentObject() const
{
    return m_parentForm;
}

void Cy_SBindItem::SetParentObject(const Cy_Object* parent)
{
    Cy_Object* object = const_cast<Cy_Object*>(parent);
    m_parentForm = object && object->IsInstanceOf(Cy_FormBase::_TypeCode()) ? static_cast<Cy_FormBase*>(object)
                                                                             : nullptr;
}

int32_t Cy_SBindItem::SetInit(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    (void)result;
    if (!args || argc <= 0)
        return -1;
    const Cy_XString id = args[0].ToString();
    if (!id.IsEmpty())
        m_name = id;
    if (argc == 5) {
        m_compid = args[1].ToString();
        m_propid = args[2].ToString();
        m_datasetid = args[3].ToString();
        m_columnid = args[4].ToString();
    }
    (void)RunOnCreate(nullptr, nullptr, nullptr, 0);
    return 0;
}

int32_t Cy_SBindItem::Build(Cy_XmlNode* node)
{
    if (!node || node->IsNull())
        return -1;
    m_name = AttributeText(*node, "id");
    m_compid = AttributeText(*node, "compid");
    m_propid = AttributeText(*node, "propid");
    m_datasetid = AttributeText(*node, "datasetid");
    m_columnid = AttributeText(*node, "columnid");
    const bool complete = !m_name.IsEmpty() && !m_compid.IsEmpty() && !m_propid.IsEmpty() &&
                          !m_datasetid.IsEmpty() && !m_columnid.IsEmpty();
    return complete ? 0 : -1;
}

void Cy_SBindItem::CheckType(const Cy_Variant& bindable)
{
    const Cy_Variant& value = bindable.Deref();
    if (value.GetTag() == CY_VT_ARRAY) {
        const Cy_VariantArrayObject* names = value.GetArrayRaw();
        const int count = names ? names->GetCount() : 0;
        for (int i = 0; i < count; ++i) {
            if (names->GetAt(i).ToString() == m_propid) {
                m_bindState = kBindable;
                return;
            }
        }
        return;
    }
    if (value.GetTag() == CY_VT_STRING && value.ToString() == m_propid)
        m_bindState = kBindable;
}

void Cy_SBindItem::OnDestroy()
{
    if (m_parentForm && m_dataset && m_parentForm->IsBoundDatasetAlive(this)) {
        if (Cy_EventObject* event = m_dataset->GetEventObject(CY_DSEVENT_ONVALUECHANGED, 0))
            event->RemoveHandler(m_parentForm);
    }
    m_dataset = nullptr;
    m_parentForm = nullptr;
}

// --- script interface ----------------------------------------------------------------

int32_t Cy_SBindItem::get_parent(Cy_Variant& out) const
{
    out.SetObject(m_parentForm, 0);
    return 0;
}

int32_t Cy_SBindItem::method_constructor(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    (void)SetInit(args, argc, result);
    return 0;
}

int32_t Cy_SBindItem::method_init(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    (void)SetInit(args, argc, result);
    return 0;
}

int32_t Cy_SBindItem::method_destroy(const Cy_Variant*, int, Cy_Variant&)
{
    OnDestroy();
    SetParentObject(nullptr);
    return 0;
}

int32_t Cy_SBindItem::method_bind(const Cy_Variant*, int, Cy_Variant&)
{
    if (Cy_FormBase* form = m_parentForm) {
        const Cy_ObjectPtrT<Cy_FormBase> keep(form);
        (void)form->SetSBindItem(this, 0);
        if (m_dataset)
            (void)form->ListenToDataset(m_dataset, Cy_XString(m_dataset->GetName()));
    }
    (void)RunOnCreated();
    return 0;
}

CY_PUBLISH_CLASS(Platform, 41, "BindItem", Cy_SBindItem, 0x11, CY_CLASSGROUP_TEMPLATE)
