// Cy_StyleProperty: the holder through which a visual object keeps one
// style value. The held object is shared by counted reference (several
// holders, rules and scripts may hold the same value); a holder never
// copies a value. The reference component, when set, is the component the
// owner's style lookup asks first through this holder.
//
// Also here: the style era, the change counter that remembered answers of
// the style lookups stand on, and the check pass of a paint.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"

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
// place by other means moves nothing: whoever remembers an answer also
// checks that the values it read are as set or unset as they were.
uint64_t CyStyleEra();
void CyNoteStyleChange();

// The check pass this thread is in; 0 outside any. A window's paint runs
// as one pass: an answer whose values were checked once in the pass stands
// for the rest of it without checking them again, so a value loaded in
// place during a paint is seen from the next paint on. Passes nest: an
// inner one keeps the outer one's number.
uint64_t CyStyleCheckPass();

class Cy_StyleCheckPass {
public:
    Cy_StyleCheckPass();
    ~Cy_StyleCheckPass();
    Cy_StyleCheckPass(const Cy_StyleCheckPass&) = delete;
    Cy_StyleCheckPass& operator=(const Cy_StyleCheckPass&) = delete;

private:
    bool m_opened = false;
};

class Cy_StyleProperty {
public:
    Cy_StyleProperty() = default;
    virtual ~Cy_StyleProperty();
    Cy_StyleProperty(const Cy_StyleProperty&) = delete;
    Cy_StyleProperty& operator=(const Cy_StyleProperty&) = delete;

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
    Cy_ObjectPtr m_object;
    Cy_VisualObject* m_refComponent = nullptr;
    uint32_t m_answerHint = UINT32_MAX;
};
