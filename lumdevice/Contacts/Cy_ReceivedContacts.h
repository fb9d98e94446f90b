// Cy_ReceivedContacts: the contacts a contact store hands the contact set
// with its success message, read from the message's values and turned
// into Contact objects.
//
// The values after the target object, by position (a value that is not
// posted, an empty value, a null object or the integer 0 is absent; an
// absent array leaves that part of every contact as a new contact has it):
//
//    0      the number of contacts n (integer, 0 to kMaxContacts)
//    1      uniqueids: n integers (Cy_IntArrayObject)
//    2      names: 6n texts (Cy_XStrArrayObject), six per contact in the
//           order displayname, familyname, givenname, middlename, prefix,
//           suffix
//    3      nicknames: n texts
//    4      birthdays: n values (Cy_VariantArrayObject) each a date-time,
//           a number, a text or empty; a script Date is made of each
//    5      notes: n texts
//    6, 7   phonenumbers: n per-contact counts (integers) and the flat
//           records, three texts each (type, value, label)
//    8, 9   emails, as 6, 7
//   10, 11  ims, as 6, 7 (protocoltype and protocollabel stay empty)
//   12, 13  categories, as 6, 7
//   14, 15  urls, as 6, 7
//   16, 17  addresses: counts and records of seven texts (type, country,
//           postcode, city, region, street, label)
//   18, 19  organizations: counts and records of five texts (type,
//           company, department, title, label)
//   20      photos: n per-contact counts
//   21      the byte count to decode of each photo (integers, flat)
//   22      the bytes of each photo (Cy_VariantArrayObject of BLOB values,
//           flat; an empty element is a photo without bytes)
//   23      reason (integer)
//
// The records of contact k follow those of contact k - 1. Everything is
// checked before anything is built: each array must be of its class and
// hold exactly as many elements as the counts say, no count negative, no
// byte count beyond its block. A list that fails any check is not used at
// all. No value is ever taken as an address.
//
// The reader keeps pointers to the posted arrays, which the message holds
// while its handler runs: it lives no longer than the handler.
#pragma once

#include "lumdevice/Core/Cy_PostedValues.h"

#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumbase/text/Cy_XStrArray.h"

#include <cstdint>

class Cy_Contact;
class Cy_PlatformGlobal;

class Cy_ReceivedContacts {
public:
    // The most contacts one message may carry: a list needs no array to
    // make contacts, so the count alone must not make memory run out.
    static constexpr int32_t kMaxContacts = 20000;

    // Reads and checks values.
    explicit Cy_ReceivedContacts(const Cy_PostedValues& values);

    // Whether the list passed every check (else nothing may be built).
    bool IsWellFormed() const { return m_wellFormed; }
    int32_t GetCount() const { return m_count; }
    int32_t GetReason() const { return m_reason; }

    // Appends the contacts, in order, to contacts; the birthdays become
    // script Dates of global's script global (none without one). Photos
    // whose bytes do not decode join without their image. Nothing for a
    // list that is not well formed.
    void Build(Cy_ObjectArrayObject& contacts, Cy_PlatformGlobal* global) const;

private:
    // One kind of sub-record: per-contact counts and the flat record texts.
    struct Records {
        const Cy_IntArrayObject* counts = nullptr;
        const Cy_XStrArrayObject* texts = nullptr;
        int width = 0;
    };

    // Where the flat arrays are while contacts are built: the next record
    // of each kind, and what decoded photos may still take.
    struct Cursor {
        int phonenumbers = 0;
        int emails = 0;
        int ims = 0;
        int categories = 0;
        int urls = 0;
        int addresses = 0;
        int organizations = 0;
        int photos = 0;
        int64_t pixelBudget = 0;
    };

    bool Read(const Cy_PostedValues& values);
    bool ReadRecords(const Cy_PostedValues& values, int countsAt, int width, Records& out) const;
    bool ReadPhotos(const Cy_PostedValues& values);
    // The records' total by counts (0 without counts); -1 when counts is
    // of the wrong length or holds a negative count.
    int64_t TotalOf(const Cy_IntArrayObject* counts) const;

    // Contact k's own fields, its sub-records and its photos.
    void FillFields(Cy_Contact& contact, int k, Cy_PlatformGlobal* global) const;
    void AppendRecords(Cy_Contact& contact, int k, Cursor& cursor) const;
    void AppendPhotos(Cy_Contact& contact, int k, Cursor& cursor) const;

    bool m_wellFormed = false;
    int32_t m_count = 0;
    int32_t m_reason = 0;
    const Cy_IntArrayObject* m_uniqueIds = nullptr;
    const Cy_XStrArrayObject* m_names = nullptr;
    const Cy_XStrArrayObject* m_nicknames = nullptr;
    const Cy_VariantArrayObject* m_birthdays = nullptr;
    const Cy_XStrArrayObject* m_notes = nullptr;
    Records m_phonenumbers;
    Records m_emails;
    Records m_ims;
    Records m_categories;
    Records m_urls;
    Records m_addresses;
    Records m_organizations;
    const Cy_IntArrayObject* m_photoCounts = nullptr;
    const Cy_IntArrayObject* m_photoLengths = nullptr;
    const Cy_VariantArrayObject* m_photoBytes = nullptr;
};
