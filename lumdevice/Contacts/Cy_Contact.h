// Cy_Contact: the script class "Contact", one contact record: a unique id,
// the parts of the name, a nickname, a birthday, a note and the arrays of
// its phone numbers, e-mail addresses, IM addresses, categories, URLs,
// postal addresses, organizations and photos.
//
// The name object and the eight arrays exist from construction to the end;
// scripts change their contents, never the objects: an array property
// appends a record of its element class and ignores anything else. The
// birthday is stored as the script Date the application's script global
// makes of the value, so a contact with no application behind it keeps
// what it had.
#pragma once

#include "lumdevice/Contacts/Cy_ContactArrays.h"
#include "lumdevice/Core/Cy_DeviceObject.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Style/Cy_Contactname.h"

#include <cstdint>

class Cy_PlatformGlobal;

class Cy_Contact : public Cy_DeviceObject {
    CY_DECLARE_CLASS_OBJECT(Cy_Contact)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_Contact();
    ~Cy_Contact() override;
    const char* GetTypeName() const override { return _TypeName(); }

    // A new contact made through the class object (so it answers its script
    // name); null when memory ran out.
    static Cy_ObjectPtrT<Cy_Contact> Create();

    // The script Date global's script global makes of value; false (out
    // untouched) without a global or when the call fails.
    static bool MakeScriptDate(Cy_PlatformGlobal* global, const Cy_Variant& value, Cy_Variant& out);

    int32_t get_uniqueid(Cy_Variant& out) const;
    int32_t get_contactname(Cy_Variant& out) const;
    int32_t set_contactname(const Cy_Variant& value);
    int32_t get_birthday(Cy_Variant& out) const;
    int32_t set_birthday(const Cy_Variant& value);

    // The fields, in the order the record lists them; the name object and
    // the arrays are made by the constructor.
    int32_t uniqueid = 0;
    Cy_ObjectPtrT<Cy_Contactname> contactname;
    Cy_XString nickname;
    Cy_Variant birthday;
    Cy_XString note;
    Cy_ObjectPtrT<Cy_ContactFieldArrayObject> phonenumbers;
    Cy_ObjectPtrT<Cy_ContactFieldArrayObject> emails;
    Cy_ObjectPtrT<Cy_ContactIMArrayObject> ims;
    Cy_ObjectPtrT<Cy_ContactFieldArrayObject> categories;
    Cy_ObjectPtrT<Cy_ContactFieldArrayObject> urls;
    Cy_ObjectPtrT<Cy_ContactAddressArrayObject> addresses;
    Cy_ObjectPtrT<Cy_ContactOrganizationArrayObject> organizations;
    Cy_ObjectPtrT<Cy_ContactPhotoArrayObject> photos;
};
