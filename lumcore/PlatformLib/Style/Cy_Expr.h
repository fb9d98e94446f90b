// Cy_Expr: a script expression kept as a value. The text is compiled once
// when it is loaded (a text that does not compile is forgotten) and run on
// demand in the form of the component it belongs to.
//
// Running is the application's own script acting on its own form, so it
// is refused while the system runs in design mode, and each run is bounded
// by a step budget so that an expression that never ends cannot hang the
// thread that draws.
#pragma once

#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"

#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

class Cy_Component;

class Cy_Expr : public Cy_PropertyValue_Interface {
    CY_DECLARE_STYLE_VALUE(Cy_Expr)
public:
    // The operations one evaluation may take before it is stopped; inside a
    // budgeted run they come out of that run's budget.
    static constexpr int64_t kStepBudget = 1000000;

    // The component is the visual object's component, or none.
    explicit Cy_Expr(Cy_VisualObject* owner = nullptr);
    ~Cy_Expr() override;

    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    // Keeps the expression as it is.
    void Init() override;
    void SetDefault() override;
    int ChkDefault() const override;
    // Compiles the text: 0, or -1 (and the default state) when it does not
    // compile. The empty text gives the default state and 0.
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;
    virtual void Init(Cy_VisualObject* owner, const Cy_XString& text);
    virtual void Init(Cy_VisualObject* owner);

    const Cy_XString& GetValue() const { return m_expression; }
    // The runs change nothing of the value.
    //
    // The result as text; empty when nothing ran or the run failed.
    Cy_XString GetValueExec();
    // The result; EMPTY when nothing ran.
    Cy_Variant GetVariantExec();
    // The same with scope in place of the component's form.
    Cy_Variant GetVariantExec(Cy_Object* scope);

    Cy_Component* GetComponent() const { return m_component; }

private:
    void TakeComponent(Cy_VisualObject* owner);
    // SetDefault's work without the era's move: Load moves it once, after
    // its whole change.
    void ResetExpression();
    // 0 when the expression ran; else nothing ran or the run failed.
    int32_t Execute(Cy_Object* scope, bool formScope, Cy_Variant& out);

    Cy_XString m_scriptName;
    Cy_XString m_expression;
    // Made by the first text loaded: every component has an expression
    // value, few ever hold an expression.
    Cy_ObjectPtrT<Cy_ScriptModule> m_module;
    int m_parsed = 0;
    Cy_Component* m_component = nullptr;
};
