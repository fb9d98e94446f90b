// Key and filter option strings of a dataset and the load-mode keywords.
#include "lumdata/Cy_DatasetOptionString.h"

#include "lumbase/core/Cy_CString.h"
#include "lumdata/Cy_Dataset.h"

// Script reads and writes of "default" and "current" arrive through a property table at the get
// and set pairs below. A write to "current" passes through the virtual WriteCurrent, so one setter
// serves three forms: the base stores the text, the key form stores it and has its dataset sort or
// group, and the filter form hands it to its dataset. Load modes are turned into keywords and back
// by one enum table, where keep is 0 and reset is 1.
Cy_EnumInfo g_Enum_DatasetLoadMode(2, "keep", 0, 0, "reset", 1, 0);

CY_IMPLEMENT_TYPE(Cy_DatasetOptionStringInfo, Cy_Object, "DatasetOptionStringInfo")

namespace {

// Text properties of group 8 with the default "0"; unlike the dataset's
// rows they are not marked for the designer.
template <auto Getter, auto Setter>
constexpr _MAP_OBJPROP_INFO OptionProp(const char* name)
{
    _MAP_OBJPROP_INFO row = CyPropRow<Getter, Setter>(name, 0, 0x20, name, "0", 8);
    row.info.typeCode = 1;
    return row;
}

constexpr _MAP_OBJPROP_INFO kOptionStringProps[] = {
    OptionProp<&Cy_DatasetOptionStringInfo::get_default, &Cy_DatasetOptionStringInfo::set_default>("default"),
    OptionProp<&Cy_DatasetOptionStringInfo::get_current, &Cy_DatasetOptionStringInfo::set_current>("current"),
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_DatasetOptionStringInfo, Cy_Object, kOptionStringProps, {})

int32_t Cy_DatasetOptionStringInfo::get_default(Cy_Variant& out) const
{
    out = GetDefault();
    return 0;
}

// The value is converted to text whatever its type. Only the default changes: the current value
// stays, and no dataset is sorted or filtered.
int32_t Cy_DatasetOptionStringInfo::set_default(const Cy_Variant& value)
{
    SetDefault(value.ToString());
    return 0;
}

int32_t Cy_DatasetOptionStringInfo::get_current(Cy_Variant& out) const
{
    out = GetCurrent();
    return 0;
}

int32_t Cy_DatasetOptionStringInfo::set_current(const Cy_Variant& value)
{
    // The virtual call picks the form's own writer, and its result becomes the property's status.
    // It is 0 in all three forms, with or without a dataset.
    return WriteCurrent(value.ToString());
}

const char* Cy_DatasetOptionStringInfo::GetTypeName() const
{
    return _TypeName();
}

// Writes the fields directly, not through WriteCurrent, so a dataset keeps its present order and
// filter until something else re-applies them.
void Cy_DatasetOptionStringInfo::Clear()
{
    m_default.Release();
    m_current.Release();
    m_applyMode = CY_LOADMODE_KEEP;
}

// Copies the two texts and the mode only. The dataset link of a key or filter form is not part of
// the copy, and nothing is re-applied.
void Cy_DatasetOptionStringInfo::Set(const Cy_DatasetOptionStringInfo& other)
{
    m_default = other.m_default;
    m_current = other.m_current;
    m_applyMode = other.m_applyMode;
}

int32_t Cy_DatasetOptionStringInfo::WriteCurrent(const Cy_XString& text)
{
    SetCurrent(text);
    return 0;
}

int Cy_DatasetOptionStringInfo::Compare(const char* text) const
{
    return cy_strcmp(m_current.GetString(), text ? text : "");
}

// Yields the current text alone; an empty current value gives an empty string and does not fall
// back to the default.
int Cy_DatasetOptionStringInfo::ConvToString(Cy_XString& out) const
{
    out = m_current;
    return 1;
}

const Cy_XString& Cy_DatasetOptionStringInfo::GetLoadModeStr(int mode)
{
    return g_Enum_DatasetLoadMode.ConvToName(mode);
}

int Cy_DatasetOptionStringInfo::GetLoadModeNo(const char* name)
{
    // A null or empty name means keep, decided before the table is asked; "reset" goes on to the
    // lookup and gives 1.
    if (!name || !name[0])
        return CY_LOADMODE_KEEP;
    return g_Enum_DatasetLoadMode.ConvToValue(name, CY_LOADMODE_KEEP);
}

// The two forms name themselves and then answer as plain objects, so that
// neither is taken for the other or for the base.
#define LUMDATA_OPTION_FORM_TYPE(Class, literal)                                            \
    const char* Class::_TypeName()                                                          \
    {                                                                                       \
        static const char typeName[] = literal;                                             \
        return typeName;                                                                    \
    }                                                                                       \
    uintptr_t Class::_TypeCode() { return reinterpret_cast<uintptr_t>(_TypeName()); }       \
    int Class::IsInstanceOf(uintptr_t code) const                                           \
    {                                                                                       \
        return code == _TypeCode() ? 1 : Cy_Object::IsInstanceOf(code);                     \
    }                                                                                       \
    int Class::IsInstanceOf(const char* name) const                                         \
    {                                                                                       \
        return cy_strcmp(name, _TypeName()) == 0 ? 1 : Cy_Object::IsInstanceOf(name);       \
    }                                                                                       \
    const char* Class::GetTypeName() const { return _TypeName(); }

// The type code is the address of the static name array, so it is distinct for each class and
// stable while the program runs, but it must not be stored or compared across runs.
LUMDATA_OPTION_FORM_TYPE(Cy_DatasetKeyStringInfo, "DatasetKeyStringInfo")
LUMDATA_OPTION_FORM_TYPE(Cy_DatasetFilterStringInfo, "DatasetFilterStringInfo")

int32_t Cy_DatasetKeyStringInfo::WriteCurrent(const Cy_XString& text)
{
    // Stored before the dataset is called, and kept even when OnDestroy has already cleared the
    // link.
    SetCurrent(text);
    // The key object's own writer always re-applies, changed or not.
    if (m_dataset)
        m_dataset->SortOrGroup();
    return 0;
}

int32_t Cy_DatasetFilterStringInfo::WriteCurrent(const Cy_XString& text)
{
    // Without a dataset the text is dropped: m_current is left as it was and the result is still
    // 0.
    if (m_dataset) {
        // The new text must be in place before ReFilter runs, or the rows would be filtered by the
        // previous one.
        m_dataset->SetCurrentFilterStr(text);
        m_dataset->ReFilter(1);
    }
    return 0;
}
