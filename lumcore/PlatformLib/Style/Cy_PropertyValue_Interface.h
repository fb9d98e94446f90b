// The base of every typed style value and the pattern the value classes
// follow.
//
// A value turns a style text into typed fields (Load), prints them back
// (Save), knows its default state (SetDefault, ChkDefault) and, when it has
// an owner, tells that visual object to repaint or re-lay itself out after a
// script changed one of its parts (SubPropertyRedraw with a redraw kind).
// Values are shared by counted reference between rules, holders and
// scripts; the owner is a plain pointer used only for those notices.
//
// Every value class declares itself with CY_DECLARE_STYLE_VALUE and defines
// itself with CY_IMPLEMENT_STYLE_VALUE: a nested class object whose name is
// "Cy_" plus the class name (the value's type name), and a counted
// reference to that class object of the class's own (so a derived value
// class leaves its base part's reference null).
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <atomic>
#include <cstdint>

class Cy_Variant;
class Cy_Buffer;
class Cy_VisualObject;
class Cy_StyleEnumInfo;

using EnumPropEnable = int;

// What a sub-property setter answers for a text its part rejects.
constexpr int32_t CY_STYLE_E_BADVALUE = 0x05000003;

class Cy_PropertyValue_Interface : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_PropertyValue_Interface() = default;
    ~Cy_PropertyValue_Interface() override;

    const char* GetTypeName() const override;
    // The Save text as a string variant (also for an empty text); 1.
    int ConvToValue(Cy_Variant& out) const override;
    // The Save text; 1.
    int ConvToString(Cy_XString& out) const override;
    int ConvToLocaleString(Cy_XString& out, const char* locale) const override;
    // The bytes of the Save text, without a terminator; 1.
    int ConvToStream(Cy_Buffer& out) const override;

    using Cy_Object::Load;
    using Cy_Object::Save;

    virtual Cy_XString GetValueStr() const;
    // The separator that applies to the named sub-value: " ".
    virtual void GetDilimiterStr(const Cy_XString& name, Cy_XString& out) const;
    virtual EnumPropEnable CheckPropEnable(const Cy_XString& name);
    // The visual object that owns the value; null here.
    virtual Cy_Object* GetPropertyParent() const;
    virtual int ReservedMethod(int, void*, int, void**);

    // Whether a holder took the value to share it with the one that held
    // it (Cy_StyleProperty::InitRefObject): loaded in place, it then
    // changes what more than one object answers.
    bool IsSharedByHolders() const { return m_sharedByHolders; }
    // The first mark changes what IsSharedByHolders answers; later ones
    // change nothing.
    void MarkSharedByHolders();

private:
    bool m_sharedByHolders = false;
};

// The era of the values' contents. It moves on at every change of any
// style value or of a part of one, by whatever member made it (Load, Init,
// SetDefault, a part's setter, a list's growth, a teardown), so that what
// was read from a value in one era (set or unset, its class, a colour, a
// width) is known to be current while the era stands, without reading
// the value again. Constructors move nothing: nobody has read a value yet
// that is being made. Nor do memos a value works out from its contents
// (a gradation's gradient for a rectangle): they change no content.
//
// Values made for one use and dropped at once (a focus ring's border, a
// cell's scratch image, a text parsed for its colour) are in no kept
// answer, and moving the era for them at every paint would throw every
// kept answer away: their changes are made inside a scratch scope
// (Cy_StyleScratchValues), in which this thread's changes move nothing.
// Only such values may change inside one.
namespace CyStyleValueContents {
extern std::atomic<uint64_t> era;
extern constinit thread_local int scratchDepth;
}  // namespace CyStyleValueContents

inline uint64_t CyStyleValueEra()
{
    return CyStyleValueContents::era.load(std::memory_order_acquire);
}

// Called by a value's member after it changed the value's contents.
inline void CyNoteStyleValueChange()
{
    if (CyStyleValueContents::scratchDepth == 0)
        CyStyleValueContents::era.fetch_add(1, std::memory_order_acq_rel);
}

class Cy_StyleScratchValues {
public:
    Cy_StyleScratchValues() { ++CyStyleValueContents::scratchDepth; }
    ~Cy_StyleScratchValues() { --CyStyleValueContents::scratchDepth; }
    Cy_StyleScratchValues(const Cy_StyleScratchValues&) = delete;
    Cy_StyleScratchValues& operator=(const Cy_StyleScratchValues&) = delete;
};

// Notes a change when it leaves scope: for a member with many ways out.
class Cy_StyleValueWrite {
public:
    Cy_StyleValueWrite() = default;
    ~Cy_StyleValueWrite() { CyNoteStyleValueChange(); }
    Cy_StyleValueWrite(const Cy_StyleValueWrite&) = delete;
    Cy_StyleValueWrite& operator=(const Cy_StyleValueWrite&) = delete;
};

// A value's state as answers kept about it remember it: 0 for no style
// value, 1 for one at its default, 2 for one that is set.
inline int8_t CyStyleValueState(const Cy_Object* value)
{
    if (!value || !value->IsInstanceOf(Cy_PropertyValue_Interface::_TypeCode()))
        return 0;
    return value->ChkDefault() == 0 ? 2 : 1;
}

// Whether a value remembered in state (0: not a style value) still is in
// it: its class does not change, so only a style value's default is asked.
inline bool CyStyleValueStillIn(const Cy_Object* value, int8_t state)
{
    return state == 0 || (value->ChkDefault() == 0 ? 2 : 1) == state;
}

// --- what the value classes share ---------------------------------------------------

// The owner when it is a visual object, else null.
Cy_Object* CyStylePropertyParent(Cy_Object* owner);
// Passes a redraw kind to the owner when it is a visual object; nothing for
// no owner.
void CyStyleSubPropertyRedraw(Cy_Object* owner, int kind);

// Splits a value text into its parts. The separator text is the set of
// separator characters; quotes group text and are removed; with collapse a
// run of separators separates once; with escape the backslash escapes
// inside quotes and is dropped outside. The number of parts.
int CyStyleSplit(const Cy_XString& text, const Cy_XString& separators, bool collapse, bool escape,
                 Cy_XStrArray& parts);

// The text of a variant by script rules.
Cy_XString CyStyleVariantText(const Cy_Variant& value);

// The printed text of a part of a composite value; empty for no part.
Cy_XString CyStylePartText(const Cy_Object* part);

// Tears a part of a composite value down as its owner does (the part may
// still be shared by a script, which then holds an unowned value) and drops
// the composite's reference.
template <class T>
void CyDropStylePart(Cy_ObjectPtrT<T>& part)
{
    if (T* object = part.Get()) {
        object->Destroy();
        object->SetParentObject(nullptr);
    }
    part.Release();
}

// Whether a part of a composite value is at its default; a missing part
// counts as default. Only for parts the composite made itself as exactly a
// T and never replaces: the check then needs no virtual call, and a
// paint's set-or-unset checks of borders and backgrounds ask many parts.
template <class T>
bool CyStylePartAtDefault(const T* part)
{
    return !part || part->T::ChkDefault() != 0;
}

// A sub-property row of a value class: Getter and Setter are members of the
// class; typeCode is the row's value type (21 keyword, 9 colour, 100 value
// object, ...), table its keyword or unit table.
template <auto Getter, auto Setter>
constexpr _MAP_OBJPROP_INFO CyStylePropRow(const char* name, int32_t typeCode, const void* table,
                                           const char* defaultText, const char* helpText, int32_t flag = 1)
{
    _MAP_OBJPROP_INFO row = CyPropRow<Getter, Setter>(name, -1, 0, helpText, defaultText, 2);
    row.info.designFlag = flag;
    row.info.typeCode = typeCode;
    row.info.valueTable = table;
    return row;
}

// The same row carrying the given row flags.
constexpr _MAP_OBJPROP_INFO CyStyleWithFlags(_MAP_OBJPROP_INFO row, uint32_t flags)
{
    row.info.flags = flags;
    return row;
}

// A getter's answer for a part: the part object itself, so a script that
// changes it changes the value; always 0.
inline int32_t CyStyleStoreObject(Cy_Variant& out, const Cy_Object* part)
{
    out.SetObject(part, 0);
    return 0;
}

// In the body of a value class.
#define CY_DECLARE_STYLE_VALUE(Class)                                            \
    CY_DECLARE_CLASS_OBJECT(Class)                                               \
public:                                                                          \
    const char* GetTypeName() const override;                                    \
    Cy_ClassObjectBase* GetClassObjectBase() const override;                     \
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override;     \
                                                                                 \
private:                                                                         \
    Cy_ClassObjectBasePtr m_classObject##Class;                                  \
                                                                                 \
public:

// In one source file; Base is the direct base value class.
#define CY_IMPLEMENT_STYLE_VALUE(Class, Base)                                           \
    CY_IMPLEMENT_CLASS_OBJECT(Class, Base, 0)                                           \
    const char* Class::GetTypeName() const { return _TypeName(); }                      \
    Cy_ClassObjectBase* Class::GetClassObjectBase() const { return m_classObject##Class; } \
    void Class::SetClassObjectBase(const Cy_ClassObjectBase* classObject)               \
    {                                                                                   \
        m_classObject##Class = const_cast<Cy_ClassObjectBase*>(classObject);            \
    }
