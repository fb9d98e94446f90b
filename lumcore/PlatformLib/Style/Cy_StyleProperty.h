// Cy_StyleProperty: the holder through which a visual object keeps one
// style value. The held object is shared by counted reference (several
// holders, rules and scripts may hold the same value); a holder never
// copies a value. The reference component, when set, is the component the
// owner's style lookup asks first through this holder.
//
// Also here: the style era, the change counter that remembered answers of
// the style lookups stand on, the stamps that say which object a change
// reached, and the check pass of a paint.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"

#include <atomic>
#include <cstdint>

class Cy_Variant;
class Cy_VisualObject;
class Cy_PropertyValue_Interface;

// The era of what the style lookups read: the values the holders hold
// (replaced, dropped or loaded through a holder), the parts of values that
// report a change, the rules matched to objects and their parsed values,
// the link types and the parent and super links of visual objects. It
// moves on at every change of any of them, so that an answer remembered in
// one era is known to be current while the era stands. A value loaded in
// place by other means moves only the value era (CyStyleValueEra): whoever
// remembers an answer also checks, once that era moved, that the values it
// read are as set or unset as they were. Whatever a holder comes to hold
// moves the value era as well.
inline uint64_t CyStyleEra();
void CyNoteStyleChange();

// Most changes reach the lookups of one object only: its own values, its
// rule lists, its link type, its parent and super links. Such a change
// moves the era too, and stamps that object with the new era instead of
// moving the wide era, so that a remembered answer stands while the wide
// era and the stamps of the objects its lookup reads (the object, its
// super objects, its parents and theirs) are all no newer than the era it
// was confirmed in:
//   1. a change whose reach is one object: CyNoteStyleChangeOf(its stamp);
//   2. a change that may reach any object (a rule's values, a style sheet,
//      a value shared by several holders loaded in place, a holder that
//      does not know its object): CyNoteStyleChange, which moves the wide
//      era.
class Cy_StyleStamp {
public:
    Cy_StyleStamp() = default;
    Cy_StyleStamp(const Cy_StyleStamp&) = delete;
    Cy_StyleStamp& operator=(const Cy_StyleStamp&) = delete;

    // The era of the newest change that reached the object; 0 for none.
    uint64_t Get() const { return m_era.load(std::memory_order_acquire); }

private:
    friend void CyNoteStyleChangeOf(Cy_StyleStamp* stamp);
    std::atomic<uint64_t> m_era{0};
};

// The era of the newest change of the second kind.
uint64_t CyStyleWideEra();
// A change that reached only the object of stamp; with no stamp, one that
// may reach any object.
void CyNoteStyleChangeOf(Cy_StyleStamp* stamp);

// The check pass this thread is in; 0 outside any. A window's paint runs
// as one pass: an answer whose values were checked once in the pass stands
// for the rest of it without checking them again, so a value loaded in
// place during a paint is seen from the next paint on. Passes nest: an
// inner one keeps the outer one's number.
inline uint64_t CyStyleCheckPass();

class Cy_StyleCheckPass {
public:
    Cy_StyleCheckPass();
    ~Cy_StyleCheckPass();
    Cy_StyleCheckPass(const Cy_StyleCheckPass&) = delete;
    Cy_StyleCheckPass& operator=(const Cy_StyleCheckPass&) = delete;

private:
    bool m_opened = false;
};

// The era and this thread's check pass, read inline: a paint asks for
// both at every remembered answer. Written only through the functions
// above and Cy_StyleCheckPass.
namespace CyStyleState {
extern std::atomic<uint64_t> era;
extern constinit thread_local uint64_t checkPass;
}  // namespace CyStyleState

inline uint64_t CyStyleEra()
{
    return CyStyleState::era.load(std::memory_order_acquire);
}

inline uint64_t CyStyleCheckPass()
{
    return CyStyleState::checkPass;
}

class Cy_StyleProperty {
public:
    Cy_StyleProperty() = default;
    virtual ~Cy_StyleProperty();
    Cy_StyleProperty(const Cy_StyleProperty&) = delete;
    Cy_StyleProperty& operator=(const Cy_StyleProperty&) = delete;

    // The stamp of the object whose own value the holder keeps: a change
    // of what the holder holds reaches that object's lookups only. Without
    // one every change counts as reaching any object.
    void SetReach(Cy_StyleStamp* stamp) { m_reach = stamp; }

    // Both release the held object; the reference component stays.
    virtual void Destroy();
    virtual void SetNull();

    // Holds value when it is not null (the owner already gave it its owner);
    // the held object.
    Cy_Object* InitNewObject(Cy_VisualObject* owner, Cy_PropertyValue_Interface* value);
    // Holds a new value of the style class registered under typeName (exact
    // name); null, holder unchanged, for a name the style table lacks.
    Cy_Object* InitNewObject(Cy_VisualObject* owner, const Cy_XString& typeName);
    // Shares object with whoever else holds it.
    Cy_Object* InitRefObject(Cy_VisualObject* owner, Cy_Object* object);
    Cy_Object* InitRefComponent(Cy_VisualObject* component);

    // Loads the variant's text, XML references decoded, into the held value:
    // its Load result; -1 when nothing or no value is held. Notifies nobody.
    // A value another holder shares (InitRefObject) changes for both.
    int32_t SetValue(const Cy_Variant& value);

    Cy_Object* GetObject() const { return m_object.Get(); }
    const Cy_Object* GetConstObject() const { return m_object.Get(); }
    const Cy_ObjectPtr& GetObjectPtr() const { return m_object; }
    Cy_PropertyValue_Interface* GetPropertyValueObjPtr() const;
    Cy_PropertyValue_Interface* PROPOBJPTR() const { return GetPropertyValueObjPtr(); }
    bool IsNull() const { return m_object.IsNull(); }
    bool IsNotNull() const { return !m_object.IsNull(); }
    bool IsRefComp() const { return m_refComponent != nullptr; }
    bool IsNotRefComp() const { return m_refComponent == nullptr; }
    Cy_VisualObject* GetRefObject() const { return m_refComponent; }
    const Cy_VisualObject* GetConstRefObject() const { return m_refComponent; }

    // Where the owner last kept its remembered answers for this holder: a
    // hint only, which the owner checks before it follows it, so a stale
    // one costs a search and never a wrong answer.
    uint32_t AnswerHint() const { return m_answerHint; }
    void SetAnswerHint(uint32_t hint) { m_answerHint = hint; }

private:
    void NoteChange(bool inPlace);

    Cy_ObjectPtr m_object;
    Cy_VisualObject* m_refComponent = nullptr;
    Cy_StyleStamp* m_reach = nullptr;
    uint32_t m_answerHint = UINT32_MAX;
};
