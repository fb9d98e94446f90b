// Cy_ReceivedContacts: the checks over a received-contacts list and the
// contacts built from it.
#include "lumdevice/Contacts/Cy_ReceivedContacts.h"

#include "lumdevice/Contacts/Cy_Contact.h"
#include "lumdevice/Core/Cy_PostedImage.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"
#include "lumcore/PlatformLib/Style/Cy_Image.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace {

using Kind = Cy_PostedValues::Kind;

// The values' positions.
enum : int {
    kCountAt = 0,
    kUniqueIdsAt = 1,
    kNamesAt = 2,
    kNicknamesAt = 3,
    kBirthdaysAt = 4,
    kNotesAt = 5,
    kPhoneNumbersAt = 6,
    kEmailsAt = 8,
    kImsAt = 10,
    kCategoriesAt = 12,
    kUrlsAt = 14,
    kAddressesAt = 16,
    kOrganizationsAt = 18,
    kPhotoCountsAt = 20,
    kPhotoLengthsAt = 21,
    kPhotoBytesAt = 22,
    kReasonAt = 23,
    kValueCount = 24,
};

// The name's texts in the order a record lists them.
constexpr Cy_Contactname::Part kNameParts[] = {
    Cy_Contactname::DisplayName, Cy_Contactname::FamilyName, Cy_Contactname::GivenName,
    Cy_Contactname::MiddleName,  Cy_Contactname::Prefix,     Cy_Contactname::Suffix,
};
constexpr int kNameWidth = int(std::size(kNameParts));

// The texts of each sub-record, in the order a record lists them.
constexpr Cy_XString Cy_ContactField::*kFieldTexts[] = {&Cy_ContactField::type, &Cy_ContactField::value,
                                                        &Cy_ContactField::label};
constexpr Cy_XString Cy_ContactIM::*kIMTexts[] = {&Cy_ContactIM::type, &Cy_ContactIM::value, &Cy_ContactIM::label};
constexpr Cy_XString Cy_ContactAddress::*kAddressTexts[] = {
    &Cy_ContactAddress::type,   &Cy_ContactAddress::country, &Cy_ContactAddress::postcode, &Cy_ContactAddress::city,
    &Cy_ContactAddress::region, &Cy_ContactAddress::street,  &Cy_ContactAddress::label,
};
constexpr Cy_XString Cy_ContactOrganization::*kOrganizationTexts[] = {
    &Cy_ContactOrganization::type, &Cy_ContactOrganization::company, &Cy_ContactOrganization::department,
    &Cy_ContactOrganization::title, &Cy_ContactOrganization::label,
};

// What a host sends for a part it has not: nothing, an empty value, a
// null object or the integer 0.
bool IsAbsentValue(const Cy_Variant& value)
{
    switch (value.GetTag()) {
    case CY_VT_EMPTY:
    case CY_VT_NULL:
        return true;
    case CY_VT_INT32:
        return value.GetInt32Raw() == 0;
    case CY_VT_OBJECT:
    case CY_VT_ARRAY:
        return value.ToObject() == nullptr;
    default:
        return false;
    }
}

// The array of class A at index into out (null when absent); false when
// the value is something else.
template <class A>
bool TakeArray(const Cy_PostedValues& values, int index, const A*& out)
{
    out = nullptr;
    const Cy_Variant& value = values.At(index);
    if (IsAbsentValue(value))
        return true;
    // Script arrays travel as ARRAY values, other objects as OBJECT ones.
    const bool holdsObject = value.GetTag() == CY_VT_OBJECT || value.GetTag() == CY_VT_ARRAY;
    out = holdsObject ? dynamic_cast<const A*>(value.ToObject()) : nullptr;
    return out != nullptr;
}

// Whether array is absent or holds exactly count elements.
template <class A>
bool HoldsExactly(const A* array, int64_t count)
{
    return !array || int64_t(array->GetCount()) == count;
}

bool IsBirthdayValue(const Cy_Variant& value)
{
    switch (value.GetTag()) {
    case CY_VT_EMPTY:
    case CY_VT_NULL:
    case CY_VT_DATE:
    case CY_VT_INT32:
    case CY_VT_DOUBLE:
    case CY_VT_STRING:
        return true;
    default:
        return false;
    }
}

template <class Record>
Cy_ObjectPtrT<Record> MakeRecord()
{
    auto* classObject = Record::GetClassObject();
    return Cy_ObjectPtrT<Record>(classObject ? static_cast<Record*>(classObject->CreateInstanceObject()) : nullptr);
}

// Appends count records of texts, from record next on, to into.
template <class Record, size_t Width>
void AppendTextRecords(const Cy_XStrArrayObject* texts, int next, int count, Cy_ContactRecordArrayT<Record>* into,
                   Cy_XString Record::* const (&fields)[Width])
{
    if (!texts || !into)
        return;
    for (int r = 0; r < count; ++r) {
        Cy_ObjectPtrT<Record> record = MakeRecord<Record>();
        if (!record)
            return;
        const int first = (next + r) * int(Width);
        for (size_t f = 0; f < Width; ++f)
            record.Get()->*fields[f] = texts->GetAt(first + int(f));
        (void)into->Add(Cy_ObjectPtr(record.Get()));
    }
}

}  // namespace

Cy_ReceivedContacts::Cy_ReceivedContacts(const Cy_PostedValues& values)
{
    m_wellFormed = Read(values);
    if (!m_wellFormed) {
        m_count = 0;
        m_reason = 0;
    }
}

bool Cy_ReceivedContacts::Read(const Cy_PostedValues& values)
{
    if (values.Count() > kValueCount)
        return false;
    if (!IsAbsentValue(values.At(kCountAt))) {
        if (!values.Is(kCountAt, Kind::Int))
            return false;
        m_count = values.Int(kCountAt);
        if (m_count < 0 || m_count > kMaxContacts)
            return false;
    }
    if (!IsAbsentValue(values.At(kReasonAt))) {
        if (!values.Is(kReasonAt, Kind::Int))
            return false;
        m_reason = values.Int(kReasonAt);
    }

    if (!TakeArray(values, kUniqueIdsAt, m_uniqueIds) || !HoldsExactly(m_uniqueIds, m_count))
        return false;
    if (!TakeArray(values, kNamesAt, m_names) || !HoldsExactly(m_names, int64_t(m_count) * kNameWidth))
        return false;
    if (!TakeArray(values, kNicknamesAt, m_nicknames) || !HoldsExactly(m_nicknames, m_count))
        return false;
    if (!TakeArray(values, kNotesAt, m_notes) || !HoldsExactly(m_notes, m_count))
        return false;
    if (!TakeArray(values, kBirthdaysAt, m_birthdays) || !HoldsExactly(m_birthdays, m_count))
        return false;
    if (m_birthdays)
        for (const Cy_Variant& birthday : *m_birthdays)
            if (!IsBirthdayValue(birthday.Deref()))
                return false;

    const int fieldWidth = int(std::size(kFieldTexts));
    return ReadRecords(values, kPhoneNumbersAt, fieldWidth, m_phonenumbers) &&
           ReadRecords(values, kEmailsAt, fieldWidth, m_emails) &&
           ReadRecords(values, kImsAt, int(std::size(kIMTexts)), m_ims) &&
           ReadRecords(values, kCategoriesAt, fieldWidth, m_categories) &&
           ReadRecords(values, kUrlsAt, fieldWidth, m_urls) &&
           ReadRecords(values, kAddressesAt, int(std::size(kAddressTexts)), m_addresses) &&
           ReadRecords(values, kOrganizationsAt, int(std::size(kOrganizationTexts)), m_organizations) &&
           ReadPhotos(values);
}

int64_t Cy_ReceivedContacts::TotalOf(const Cy_IntArrayObject* counts) const
{
    if (!counts)
        return 0;
    if (!HoldsExactly(counts, m_count))
        return -1;
    int64_t total = 0;
    for (const int32_t count : *counts) {
        if (count < 0)
            return -1;
        total += count;
    }
    return total;
}

bool Cy_ReceivedContacts::ReadRecords(const Cy_PostedValues& values, int countsAt, int width, Records& out) const
{
    out.width = width;
    if (!TakeArray(values, countsAt, out.counts) || !TakeArray(values, countsAt + 1, out.texts))
        return false;
    const int64_t total = TotalOf(out.counts);
    if (total < 0)
        return false;
    // Records without counts add nothing; with counts they must be all
    // there.
    return !out.counts || HoldsExactly(out.texts, total * width);
}

bool Cy_ReceivedContacts::ReadPhotos(const Cy_PostedValues& values)
{
    if (!TakeArray(values, kPhotoCountsAt, m_photoCounts) || !TakeArray(values, kPhotoLengthsAt, m_photoLengths) ||
        !TakeArray(values, kPhotoBytesAt, m_photoBytes))
        return false;
    const int64_t total = TotalOf(m_photoCounts);
    if (total < 0)
        return false;
    if (!m_photoCounts)
        return true;
    if (!HoldsExactly(m_photoLengths, total) || !HoldsExactly(m_photoBytes, total))
        return false;
    for (int j = 0; j < int(total); ++j) {
        const int32_t length = m_photoLengths ? m_photoLengths->GetAt(j) : 0;
        if (length < 0)
            return false;
        if (!m_photoBytes)
            continue;
        const Cy_Variant& bytes = m_photoBytes->GetAt(j).Deref();
        if (bytes.GetTag() == CY_VT_BLOB) {
            if (length > bytes.GetBlobRaw().GetLength())
                return false;
        } else if (!IsAbsentValue(bytes)) {
            return false;
        }
    }
    return true;
}

void Cy_ReceivedContacts::Build(Cy_ObjectArrayObject& contacts, Cy_PlatformGlobal* global) const
{
    if (!m_wellFormed)
        return;
    Cursor cursor;
    cursor.pixelBudget = Cy_ImageLoader::MaxImageBytes();
    for (int k = 0; k < m_count; ++k) {
        Cy_ObjectPtrT<Cy_Contact> contact = Cy_Contact::Create();
        if (!contact)
            return;
        FillFields(*contact, k, global);
        AppendRecords(*contact, k, cursor);
        AppendPhotos(*contact, k, cursor);
        (void)contacts.Add(Cy_ObjectPtr(contact.Get()));
    }
}

void Cy_ReceivedContacts::FillFields(Cy_Contact& contact, int k, Cy_PlatformGlobal* global) const
{
    if (m_uniqueIds)
        contact.uniqueid = m_uniqueIds->GetAt(k);
    if (m_names && contact.contactname)
        for (int p = 0; p < kNameWidth; ++p)
            if (Cy_Text* part = contact.contactname->GetPart(kNameParts[p]))
                (void)part->Load(m_names->GetAt(k * kNameWidth + p));
    if (m_nicknames)
        contact.nickname = m_nicknames->GetAt(k);
    if (m_birthdays) {
        const Cy_Variant& birthday = m_birthdays->GetAt(k).Deref();
        if (!birthday.IsEmptyOrNull())
            (void)Cy_Contact::MakeScriptDate(global, birthday, contact.birthday);
    }
    if (m_notes)
        contact.note = m_notes->GetAt(k);
}

void Cy_ReceivedContacts::AppendRecords(Cy_Contact& contact, int k, Cursor& cursor) const
{
    const auto take = [k](const Records& list, int& next, auto* into, const auto& fields) {
        const int count = list.counts ? list.counts->GetAt(k) : 0;
        AppendTextRecords(list.texts, next, count, into, fields);
        next += count;
    };
    take(m_phonenumbers, cursor.phonenumbers, contact.phonenumbers.Get(), kFieldTexts);
    take(m_emails, cursor.emails, contact.emails.Get(), kFieldTexts);
    take(m_ims, cursor.ims, contact.ims.Get(), kIMTexts);
    take(m_categories, cursor.categories, contact.categories.Get(), kFieldTexts);
    take(m_urls, cursor.urls, contact.urls.Get(), kFieldTexts);
    take(m_addresses, cursor.addresses, contact.addresses.Get(), kAddressTexts);
    take(m_organizations, cursor.organizations, contact.organizations.Get(), kOrganizationTexts);
}

void Cy_ReceivedContacts::AppendPhotos(Cy_Contact& contact, int k, Cursor& cursor) const
{
    const int count = m_photoCounts ? m_photoCounts->GetAt(k) : 0;
    const int first = cursor.photos;
    cursor.photos += count;
    for (int j = first; j < first + count; ++j) {
        Cy_ObjectPtrT<Cy_ContactPhoto> photo = MakeRecord<Cy_ContactPhoto>();
        if (!photo || !contact.photos)
            return;
        const int32_t length = m_photoLengths ? m_photoLengths->GetAt(j) : 0;
        const Cy_Variant& bytes = m_photoBytes ? m_photoBytes->GetAt(j).Deref() : Cy_Variant::_CyNullVariant;
        if (length > 0 && bytes.GetTag() == CY_VT_BLOB)
            photo->SetImageData(CyDecodePostedImage(bytes, length, &cursor.pixelBudget).Get());
        (void)contact.photos->Add(Cy_ObjectPtr(photo.Get()));
    }
}
