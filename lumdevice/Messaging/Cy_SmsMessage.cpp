// Cy_SmsMessage: the message record and its read-only rows.
#include "lumdevice/Messaging/Cy_SmsMessage.h"

#include "lumdevice/Core/Cy_DeviceKeywordTables.h"
#include "lumdevice/Core/Cy_DeviceRows.h"

#include <span>

namespace {

using C = Cy_SmsMessage;

template <auto Getter>
constexpr _MAP_OBJPROP_INFO ReadOnly(const char* name, int32_t typeCode, const char* description,
                                     const char* defaultText = "", const void* table = nullptr)
{
    return CyDeviceProp<Getter>(name, typeCode, description, defaultText, table, CY_PROPFLAG_READONLY, 16,
                                CY_DEVICE_CATEGORY_INFO);
}

constexpr _MAP_OBJPROP_INFO kProperties[] = {
    ReadOnly<&C::get_smsid>("smsid", CY_DEVICE_TYPE_INT, "SmsMessage Smsid Property"),
    ReadOnly<&C::get_phonenumber>("phonenumber", CY_DEVICE_TYPE_TEXT, "SmsMessage Phonenumber Property"),
    ReadOnly<&C::get_message>("message", CY_DEVICE_TYPE_TEXT, "SmsMessage Message Property"),
    ReadOnly<&C::get_type>("type", CY_DEVICE_TYPE_TEXT, "SmsMessage Type Property", "0", &g_Enum_SmsType),
    ReadOnly<&C::get_date>("date", CY_DEVICE_TYPE_VALUE, "SmsMessage Date Property"),
};

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_SmsMessage, Cy_DeviceObject, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_SmsMessage, Cy_DeviceObject, kProperties, std::span<const _MAP_OBJMETHOD_INFO>())

Cy_SmsMessage* Cy_SmsMessage::Create()
{
    Cy_SmsMessageClassObject* classObject = GetClassObject();
    return classObject ? dynamic_cast<Cy_SmsMessage*>(classObject->CreateInstanceObject()) : nullptr;
}

void Cy_SmsMessage::SetValue(const Cy_SmsMessage* other)
{
    if (!other || other == this)
        return;
    m_id = other->m_id;
    m_phoneNumber = other->m_phoneNumber;
    m_message = other->m_message;
    m_type = other->m_type;
    m_date = other->m_date;
}

int32_t Cy_SmsMessage::get_smsid(Cy_Variant& out) const
{
    out.Set(m_id);
    return 0;
}

int32_t Cy_SmsMessage::get_phonenumber(Cy_Variant& out) const
{
    out.Set(m_phoneNumber);
    return 0;
}

int32_t Cy_SmsMessage::get_message(Cy_Variant& out) const
{
    out.Set(m_message);
    return 0;
}

int32_t Cy_SmsMessage::get_type(Cy_Variant& out) const
{
    out.Set(g_Enum_SmsType.ConvToName(m_type));
    return 0;
}

int32_t Cy_SmsMessage::get_date(Cy_Variant& out) const
{
    // A copy: the variant counts what it holds, and the member is not counted.
    out.SetDateTime(new Cy_DateTime(&m_date));
    return 0;
}
