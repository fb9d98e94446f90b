// The expression value.
#include "lumcore/PlatformLib/Style/Cy_Expr.h"

#include "lumcore/PlatformLib/AppServices/Cy_ComponentLookup.h"

#include "lumbase/ScriptLib/Cy_ScriptBudget.h"

CY_IMPLEMENT_STYLE_VALUE(Cy_Expr, Cy_PropertyValue_Interface)

Cy_Expr::Cy_Expr(Cy_VisualObject* owner)
{
    TakeComponent(owner);
}

Cy_Expr::~Cy_Expr() = default;

void Cy_Expr::TakeComponent(Cy_VisualObject* owner)
{
    const Cy_ComponentLookup& components = Cy_ComponentLookup::Get();
    Cy_Component* component = components.ComponentOf(owner);
    m_component = component ? components.OwnComponent(components.AsObject(component)) : nullptr;
}

void Cy_Expr::Init() {}

// The component is taken first: the era then moves after the last change.
void Cy_Expr::Init(Cy_VisualObject* owner)
{
    TakeComponent(owner);
    SetDefault();
}

void Cy_Expr::Init(Cy_VisualObject* owner, const Cy_XString& text)
{
    TakeComponent(owner);
    Load(text);
}

void Cy_Expr::ResetExpression()
{
    m_scriptName = "";
    m_expression = "";
    m_parsed = 0;
}

void Cy_Expr::SetDefault()
{
    ResetExpression();
    CyNoteStyleValueChange();
}

int Cy_Expr::ChkDefault() const
{
    return m_scriptName.IsEmpty() && m_expression.IsEmpty() ? 1 : 0;
}

int32_t Cy_Expr::Load(const Cy_XString& text, const Cy_XString&)
{
    const Cy_StyleValueWrite write;
    ResetExpression();
    if (text.IsEmpty())
        return 0;
    if (!m_module)
        m_module = new Cy_ScriptModule;
    if (!m_module)
        return -1;
    m_expression = text;
    m_module->SetScriptInfo(m_scriptName, m_expression.GetString(), m_expression.GetLength(), 0, 0);
    if (m_module->ParseScript(nullptr) != 0) {
        ResetExpression();
        return -1;
    }
    m_parsed = 1;
    return 0;
}

int32_t Cy_Expr::Save(Cy_XString& out, const Cy_XString&) const
{
    out = m_expression;
    return 0;
}

int32_t Cy_Expr::Execute(Cy_Object* scope, bool formScope, Cy_Variant& out)
{
    const Cy_ComponentLookup& components = Cy_ComponentLookup::Get();
    if (!m_parsed || !m_module || !m_component || components.IsDesign(m_component))
        return -1;
    Cy_Object* component = components.AsObject(m_component);
    if (formScope)
        scope = components.BaseFormOf(component);
    const CyScriptStepScope budget(kStepBudget);
    return m_module->ExecuteScript(scope, component, nullptr, nullptr, 0, out, CYEXPR_EXEC_NORMAL);
}

Cy_XString Cy_Expr::GetValueExec()
{
    Cy_Variant result;
    Cy_XString text;
    if (Execute(nullptr, true, result) == 0)
        text = CyStyleVariantText(result);
    return text;
}

Cy_Variant Cy_Expr::GetVariantExec()
{
    Cy_Variant result;
    Execute(nullptr, true, result);
    return result;
}

Cy_Variant Cy_Expr::GetVariantExec(Cy_Object* scope)
{
    Cy_Variant result;
    Execute(scope, false, result);
    return result;
}
