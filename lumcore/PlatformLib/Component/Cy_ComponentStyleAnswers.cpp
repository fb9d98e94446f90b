// The component's remembered style answers. Every paint asks each
// component for its border, border type, background, gradation, opacity
// and transformation, often more than once, and a lookup by name walks the
// own values, the rule lists and the super objects each time; the answers
// change far less often than they are asked for.
//
// An answer is remembered per holder and stays good while all of these
// hold (checked at every ask, in this order):
//   1. no style change reached what the lookup reads since the era the
//      answers were last confirmed in (holders' values, rule lists, rules'
//      values, link types, parent links: Cy_StyleProperty.h). While the
//      era stands that is one comparison; once it moved, the answers stand
//      if the wide era and the stamps of the component, its super objects,
//      its parents and theirs are no newer, so a change of another
//      component's own style costs one walk up, not every lookup again;
//   2. the component's parent and super object are those it was found
//      with (both are fields other code may set directly). Inside a
//      check pass they are compared once, at the pass's first full ask,
//      as the values are in 4: a link written directly during a paint is
//      seen from the next paint on;
//   3. the pseudo state and the read-only state are those it was found in;
//   4. the holder still holds the object it held, and that object and the
//      answer are still as set or unset as they were, since a value loaded
//      in place by other means than its holder moves no style era. While
//      the value era (Cy_PropertyValue_Interface.h) stands since they were
//      last found so, no value changed anywhere and nothing is read; else
//      they are checked, once per answer inside a check pass (a window's
//      paint): the checks read the value objects, which a big form's paint
//      finds out of the cache.
// A holder that lends its lookups to another object (a reference
// component) is asked afresh every time: what that object answers is its
// own business.
//
// An ask finds its answer through the holder, which keeps where the
// holder's newest answer lies in the list; the holder's answers in other
// states are chained from that one. So an ask reads an entry or two, not
// the list, however many values the component has been asked for. Inside
// a check pass, once the component's links were compared in it, an ask is
// answered inline (PassAnswer in Cy_Component.h): the pass, the era, the
// two states and the held object are compared along the holder's chain,
// and only an answer not yet checked in the pass has its values checked.
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Component/Cy_OwnStyleRead.h"

#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"
#include "lumcore/PlatformLib/Style/Cy_StyleNameText.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include "lumbase/value/Cy_Variant.h"

#include <algorithm>

namespace {

constexpr uint32_t kNoAnswer = UINT32_MAX;

// The component whose answer is being found on this thread.
thread_local const Cy_Object* t_answering = nullptr;

// Whether what the holder held and the answer are as set or unset as they
// were when the answer was found (4 above).
bool ValuesStand(const Cy_Object* own, int8_t ownState, const Cy_Object* value, int8_t valueState)
{
    return (!own || CyStyleValueStillIn(own, ownState)) &&
           (!value || value == own || CyStyleValueStillIn(value, valueState));
}

}  // namespace

Cy_OwnStyleRead::Cy_OwnStyleRead(const Cy_Object* object) : m_outer(t_answering)
{
    t_answering = object;
}

Cy_OwnStyleRead::~Cy_OwnStyleRead()
{
    t_answering = m_outer;
}

bool CyReadingOwnStyleOf(const Cy_Object* object)
{
    return object && t_answering == object;
}

// The lookup by name: an ask in the current state goes through the
// overload classes override for their own lookups.
int32_t Cy_Component::LookUpStyleValue(Cy_StyleProperty& holder, const Cy_XString& name, Cy_Variant& out, int pseudo)
{
    if (pseudo == GetCurPseudo())
        return GetStyleValue(holder, name, out, nullptr);
    return GetStyleValue(holder, name, out, pseudo, nullptr);
}

// A pass's first ask of an answer whose keys stand (PassAnswer): whether
// its values stand too, which then holds for the rest of the pass.
bool Cy_Component::RecheckStyleAnswer(StyleAnswer& answer)
{
    const uint64_t valueEra = CyStyleValueEra();
    if (!ValuesStand(answer.own, answer.ownState, answer.value.Get(), answer.valueState))
        return false;
    answer.checkedPass = CyStyleCheckPass();
    answer.valueEra = valueEra;
    return true;
}

// The ask the inline one leaves open.
Cy_Component::SeenValue Cy_Component::FindStyleValueIn(Cy_StyleProperty& holder, const char* name, int pseudo)
{
    if (!name)
        return {};
    if (holder.IsRefComp()) {
        Cy_Variant value;
        (void)LookUpStyleValue(holder, CyStyleNameText(name), value, pseudo);
        // The value is the referred object's: it keeps it.
        return {value.ToObject()};
    }
    if (CyStyleEra() != m_styleAnswersEra || GetParentObject() != m_styleAnswersParent ||
        GetSuperObject() != m_styleAnswersSuper)
        ConfirmStyleAnswers();
    const uint64_t pass = CyStyleCheckPass();
    m_styleAnswersPass = pass;
    const int readonly = CanApplyReadonlyPseudo() ? 1 : 0;
    // A pointer that comes and goes asks in two or three pseudo states in
    // turn: each has an answer of its own, chained from the holder's first.
    // A holder keeps one property: it names the answer, the name is read
    // only when the answer is looked up.
    const uint32_t first = FirstStyleAnswer(holder);
    for (uint32_t i = first; i != kNoAnswer; i = m_styleAnswers[i].next) {
        StyleAnswer& answer = m_styleAnswers[i];
        if (answer.pseudo != pseudo || answer.readonly != readonly)
            continue;
        if (holder.GetObject() != answer.own)
            return AnswerStyleValue(i, holder, pseudo, readonly);
        const uint64_t valueEra = CyStyleValueEra();
        if (answer.valueEra == valueEra || (pass && answer.checkedPass == pass))
            return SeenOf(answer);
        if (ValuesStand(answer.own, answer.ownState, answer.value.Get(), answer.valueState)) {
            answer.checkedPass = pass;
            answer.valueEra = valueEra;
            return SeenOf(answer);
        }
        return AnswerStyleValue(i, holder, pseudo, readonly);
    }
    const auto index = static_cast<uint32_t>(m_styleAnswers.size());
    if (first != kNoAnswer)
        m_styleAnswers[first].heads = false;
    StyleAnswer& answer = m_styleAnswers.emplace_back();
    answer.holder = &holder;
    answer.name = name;
    answer.next = first;
    holder.SetAnswerHint(index);
    return AnswerStyleValue(index, holder, pseudo, readonly);
}

namespace {

// How far up the walk over parents and super objects goes: deeper chains
// than any form builds (a parent and a super object a level) are taken for
// changed rather than walked.
constexpr int kReachLimit = 2 * kCyMaxFormNesting;

const Cy_VisualObject* SuperVisualObject(const Cy_VisualObject* object)
{
    Cy_Object* super = object->GetSuperObject();
    return super && super->IsInstanceOf(Cy_VisualObject::_TypeCode()) ? static_cast<Cy_VisualObject*>(super)
                                                                      : dynamic_cast<Cy_VisualObject*>(super);
}

}  // namespace

// The newest stamp among the objects a lookup of this component reads:
// itself and its super objects, whose sources stand behind its own, and
// the same of each parent up, which lend text colour and font.
uint64_t Cy_Component::NewestStampInReach() const
{
    uint64_t newest = 0;
    int steps = 0;
    for (const Cy_VisualObject* up = this; up; up = up->GetParentVisualObject())
        for (const Cy_VisualObject* object = up; object; object = SuperVisualObject(object)) {
            if (++steps > kReachLimit)
                return UINT64_MAX;
            newest = std::max(newest, object->StyleStampEra());
        }
    return newest;
}

// Lets the remembered answers go unless what they stand on stands (1 and
// 2 above); they were last confirmed in era m_styleAnswersEra, 0 for
// never or for a lookup that changed what answers stand on.
void Cy_Component::ConfirmStyleAnswers()
{
    const uint64_t era = CyStyleEra();
    const Cy_Object* parent = GetParentObject();
    const Cy_Object* super = GetSuperObject();
    if (era == m_styleAnswersEra && parent == m_styleAnswersParent && super == m_styleAnswersSuper)
        return;
    if (m_styleAnswersEra == 0 || parent != m_styleAnswersParent || super != m_styleAnswersSuper ||
        CyStyleWideEra() > m_styleAnswersEra || NewestStampInReach() > m_styleAnswersEra) {
        m_styleAnswers.clear();
        ++m_styleAnswersGeneration;
        m_styleAnswersParent = parent;
        m_styleAnswersSuper = super;
    }
    m_styleAnswersEra = era;
}

// The holder's newest answer, which heads its chain: where the holder's
// hint says, or else the last one in the list that is the holder's. The
// hint is stale once the list was cleared, and may point into another
// component's list when the holder is asked through that one too: then it
// may name an answer of the holder that no longer heads the chain.
uint32_t Cy_Component::FirstStyleAnswer(Cy_StyleProperty& holder)
{
    const uint32_t hint = holder.AnswerHint();
    if (hint < m_styleAnswers.size() && m_styleAnswers[hint].holder == &holder && m_styleAnswers[hint].heads)
        return hint;
    for (size_t i = m_styleAnswers.size(); i-- > 0;)
        if (m_styleAnswers[i].holder == &holder) {
            holder.SetAnswerHint(static_cast<uint32_t>(i));
            return static_cast<uint32_t>(i);
        }
    return kNoAnswer;
}

// Looks the value up by name and remembers what the answer stands on in
// the answer at index. The lookup may itself change what answers stand on
// (a first lookup makes the own value; a script may run): then the answer
// is kept only until the next ask, which looks up again. A lookup that
// asks this component again may even move or clear the list: the answer
// is then kept in an entry of its own, held for the caller until then.
Cy_Component::SeenValue Cy_Component::AnswerStyleValue(uint32_t index, Cy_StyleProperty& holder, int pseudo,
                                                        int readonly)
{
    const uint64_t valueEra = CyStyleValueEra();
    const char* name = m_styleAnswers[index].name;
    // No ask matches the answer while it is being found.
    m_styleAnswers[index].pseudo = INT16_MIN;
    Cy_Variant found;
    {
        const Cy_OwnStyleRead reading(this);
        (void)LookUpStyleValue(holder, CyStyleNameText(name), found, pseudo);
    }
    Cy_ObjectPtr value(found.ToObject());
    if (index >= m_styleAnswers.size() || m_styleAnswers[index].holder != &holder) {
        index = static_cast<uint32_t>(m_styleAnswers.size());
        StyleAnswer& kept = m_styleAnswers.emplace_back();
        kept.holder = &holder;
        kept.name = name;
        m_styleAnswersEra = 0;
    }
    StyleAnswer& answer = m_styleAnswers[index];
    answer.value = value;
    answer.own = holder.GetObject();
    answer.ownState = CyStyleValueState(answer.own);
    answer.valueState = CyStyleValueState(value.Get());
    const Cy_Object* held = value.Get();
    answer.type = held ? &typeid(*held) : nullptr;
    answer.pseudo = static_cast<int16_t>(pseudo);
    answer.readonly = static_cast<int8_t>(readonly);
    answer.checkedPass = CyStyleCheckPass();
    answer.valueEra = valueEra;
    if (CyStyleEra() != m_styleAnswersEra || GetParentObject() != m_styleAnswersParent ||
        GetSuperObject() != m_styleAnswersSuper)
        m_styleAnswersEra = 0;
    return SeenOf(answer);
}

void Cy_Component::ForgetStyleAnswers()
{
    m_styleAnswers.clear();
    m_styleAnswers.shrink_to_fit();
    ++m_styleAnswersGeneration;
    m_styleAnswersEra = 0;
    m_styleAnswersParent = nullptr;
    m_styleAnswersSuper = nullptr;
    m_styleAnswersPass = 0;
    // Whether the component is exposed is kept on the same footing.
    m_accessibleEnableEra = 0;
}
