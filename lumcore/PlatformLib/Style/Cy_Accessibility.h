// Cy_Accessibility: what a visual object tells assistive technology about
// itself: a role, whether it is exposed, how much of its description is
// read, and three quoted texts (label, description, action description),
// as in "button enable all 'Save' 'Saves the form' 'Press to save'". A
// label or description written "@name" is taken from the component of
// that name when asked for.
//
// The whole text may be a script expression ("expr:..." or "EXPR(...)")
// whose result is such a text. Expressions run only where the owner has
// allowed them (Init with a non-zero flag), never in design mode (the
// designer keeps the text without running it), and always under a step
// budget.
//
// Every member that changes the value moves the style values' era once,
// after its last write.
#pragma once

#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"
#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"

#include "lumbase/object/Cy_ObjectMap.h"

#include <cstdint>
#include <vector>

class Cy_Component;

extern const Cy_StyleEnumInfo g_Enum_AccessibilityDescLevel;
extern const Cy_StyleEnumInfo g_Enum_AccessibilityRole;

class Cy_Accessibility : public Cy_PropertyValue_Interface {
    CY_DECLARE_STYLE_VALUE(Cy_Accessibility)
    CY_DECLARE_MEMBER_MAPS()
public:
    // The events "apply" reports: the name changed, then the focus.
    static constexpr uint32_t kEventNameChange = 0x800C;
    static constexpr uint32_t kEventFocus = 0x8005;
    // The operations one expression may take before it is stopped; inside a
    // budgeted run they come out of that run's budget.
    static constexpr int64_t kStepBudget = 1000000;

    explicit Cy_Accessibility(Cy_VisualObject* owner = nullptr);
    ~Cy_Accessibility() override;

    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    void Init() override;
    // Leaves the expression text and the expressions-allowed flag.
    void SetDefault() override;
    int ChkDefault() const override;
    // 0; -1 for a text without an apostrophe, a head of fewer than two
    // words, a missing quoted text, or an expression that does not compile
    // or run (the value is then default; otherwise the parts read so far
    // stay).
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    // Blank-separated whatever the separator, each part followed by a
    // blank; the expression text for a value loaded from an expression.
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;
    Cy_Object* GetPropertyParent() const override;
    virtual void Init(const Cy_XString& text);
    virtual void Init(int allowExpressions);
    virtual int32_t SubPropertyRedraw(int kind);

    // 0 when not set.
    int GetEnable() const { return m_enable > 0 ? 1 : 0; }
    int GetDescLevel() const { return m_level; }
    const Cy_XString& GetRole() const { return m_role; }
    // The label, following "@name" to that component; the description
    // when there is no label.
    Cy_XString GetLabel() const;
    Cy_XString GetDescription(int useLabel) const;

    int32_t set_role(const Cy_Variant& value);
    int32_t get_enable(Cy_Variant& out) const;
    int32_t set_enable(const Cy_Variant& value);
    int32_t set_label(const Cy_Variant& value);
    int32_t set_description(const Cy_Variant& value);
    int32_t set_action(const Cy_Variant& value);
    int32_t get_desclevel(Cy_Variant& out) const;
    int32_t set_desclevel(const Cy_Variant& value);
    int32_t method_apply(const Cy_Variant* args, int argc, Cy_Variant& result);

private:
    using Chain = std::vector<const Cy_Accessibility*>;
    enum : int { kLabelRef = 1, kDescriptionRef = 2, kLevelNotSet = -9 };

    // SetDefault without the change notice, for a member that writes on.
    void ResetParts();

    // The component "@name" names in the owner's form, or null.
    Cy_Object* Referenced(const Cy_XString& reference) const;
    Cy_XString LabelOn(Chain& chain) const;
    Cy_XString DescriptionOn(int useLabel, Chain& chain) const;
    // Runs an expression's script; false when it does not compile or run.
    [[nodiscard]] bool RunExpression(const Cy_XString& script, Cy_XString& result) const;

    Cy_XString m_role;
    int m_enable = -1;  // -1 not set, 0 false, 1 true
    Cy_XString m_label;
    Cy_XString m_action;
    Cy_XString m_description;
    int m_level = kLevelNotSet;
    int m_fromExpression = 0;
    Cy_XString m_expression;
    int m_referenceFlags = 0;
    int m_allowExpressions = 0;
    Cy_Object* m_owner = nullptr;
};
