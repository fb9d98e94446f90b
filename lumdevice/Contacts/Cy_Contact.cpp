// Cy_Contact: the record's fields, its array rule and the birthday's
// conversion through the script global.
#include "lumdevice/Contacts/Cy_Contact.h"

#include "lumdevice/Core/Cy_DeviceRows.h"

#include "lumbase/ScriptLib/Cy_JGlobalObject.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformGlobalRef.h"

#include <span>
#include <type_traits>

namespace {

using C = Cy_Contact;

// The birthday holds a script Date, a number to the design tools.
constexpr int32_t kTypeNumber = 3;
// uniqueid is read-only.
constexpr uint32_t kReadOnly = CY_PROPFLAG_READONLY | CY_DEVICE_ROW_READING;

// The getter and setter of an array property: the live array; a write
// appends a record of the element class (making the array first when it is
// missing) and ignores anything else.
template <auto Member>
int32_t ReadArray(const Cy_Object& self, Cy_Variant& out)
{
    out.SetObject((static_cast<const Cy_Contact&>(self).*Member).Get(), 0);
    return 0;
}

template <auto Member>
int32_t AppendToArray(Cy_Object& self, const Cy_Variant& value)
{
    auto& array = static_cast<Cy_Contact&>(self).*Member;
    using Array = std::remove_pointer_t<decltype(array.Get())>;
    if (!array)
        array = new Array;
    if (array)
        (void)array->AppendElement(value);
    return 0;
}

template <auto Member>
constexpr _MAP_OBJPROP_INFO ArrayRow(const char* name, const char* description)
{
    return CyDeviceProp<&Cy_Object::GetThrough<&ReadArray<Member>>, &Cy_Object::SetThrough<&AppendToArray<Member>>>(
        name, CY_DEVICE_TYPE_OBJECT, description);
}

constexpr _MAP_OBJPROP_INFO kProperties[] = {
    CyDeviceProp<&C::get_uniqueid>("uniqueid", CY_DEVICE_TYPE_INT, "Contact UniqueId Property", "", nullptr,
                                   kReadOnly),
    CyDeviceProp<&C::get_contactname, &C::set_contactname>("contactname", CY_DEVICE_TYPE_OBJECT,
                                                           "Contact ContactName Property", "-1"),
    CyDeviceProp<CyReadMember<&C::nickname>, CyWriteMember<&C::nickname>>("nickname", CY_DEVICE_TYPE_TEXT,
                                                                          "Contact NickName Property"),
    CyDeviceProp<&C::get_birthday, &C::set_birthday>("birthday", kTypeNumber, "Contact BirthDay Property"),
    CyDeviceProp<CyReadMember<&C::note>, CyWriteMember<&C::note>>("note", CY_DEVICE_TYPE_TEXT,
                                                                  "Contact Note Property"),
    ArrayRow<&C::phonenumbers>("phonenumbers", "Contact PhoneNumbers Property"),
    ArrayRow<&C::emails>("emails", "Contact Emails Property"),
    ArrayRow<&C::ims>("ims", "Contact Ims Property"),
    ArrayRow<&C::categories>("categories", "Contact Categories Property"),
    ArrayRow<&C::urls>("urls", "Contact Urls Property"),
    ArrayRow<&C::addresses>("addresses", "Contact Addresses Property"),
    ArrayRow<&C::organizations>("organizations", "Contact Organizations Property"),
    ArrayRow<&C::photos>("photos", "Contact Photos Property"),
};

}  // namespace

// A contact adds no methods: its method map is the device object's.
CY_IMPLEMENT_CLASS_OBJECT(Cy_Contact, Cy_DeviceObject, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Contact, Cy_DeviceObject, kProperties, std::span<const _MAP_OBJMETHOD_INFO>())

Cy_Contact::Cy_Contact()
    : contactname(new Cy_Contactname(nullptr)),
      phonenumbers(new Cy_ContactFieldArrayObject),
      emails(new Cy_ContactFieldArrayObject),
      ims(new Cy_ContactIMArrayObject),
      categories(new Cy_ContactFieldArrayObject),
      urls(new Cy_ContactFieldArrayObject),
      addresses(new Cy_ContactAddressArrayObject),
      organizations(new Cy_ContactOrganizationArrayObject),
      photos(new Cy_ContactPhotoArrayObject)
{
}

// The members go in reverse order: the arrays, then the name.
Cy_Contact::~Cy_Contact() = default;

Cy_ObjectPtrT<Cy_Contact> Cy_Contact::Create()
{
    Cy_ContactClassObject* classObject = GetClassObject();
    Cy_Object* made = classObject ? classObject->CreateInstanceObject() : nullptr;
    return Cy_ObjectPtrT<Cy_Contact>(static_cast<Cy_Contact*>(made));
}

bool Cy_Contact::MakeScriptDate(Cy_PlatformGlobal* global, const Cy_Variant& value, Cy_Variant& out)
{
    Cy_Object* owner = Cy_PlatformGlobalCast::AsObject(global);
    Cy_Object* scope = owner ? owner->GetGlobalObject() : nullptr;
    if (!scope || !scope->IsInstanceOf(Cy_JGlobalObject::_TypeCode()))
        return false;
    Cy_Variant made;
    if (scope->CallMethod(Cy_XString("Date"), &value, 1, made) != 0)
        return false;
    out = made.Deref();
    return true;
}

int32_t Cy_Contact::get_uniqueid(Cy_Variant& out) const
{
    out.Set(uniqueid);
    return 0;
}

int32_t Cy_Contact::get_contactname(Cy_Variant& out) const
{
    out.SetObject(contactname.Get(), 0);
    return 0;
}

int32_t Cy_Contact::set_contactname(const Cy_Variant& value)
{
    if (contactname)
        (void)contactname->Load(value.Deref().ToString());
    return 0;
}

int32_t Cy_Contact::get_birthday(Cy_Variant& out) const
{
    out.SetValue(birthday);
    return 0;
}

int32_t Cy_Contact::set_birthday(const Cy_Variant& value)
{
    (void)MakeScriptDate(GetPlatformGlobal(), value.Deref(), birthday);
    return 0;
}
