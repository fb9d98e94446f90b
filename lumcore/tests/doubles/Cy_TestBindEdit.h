// A bindable edit for binding tests: one `value` property whose text may be
// a bind or an expression text, the two binding records the component
// hooks forward to, and a log of the bound dataset's events it receives.
#pragma once

#include "lumcore/PlatformLib/Component/Cy_BindInfo.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Component/Cy_ExprInfo.h"
#include "lumcore/PlatformLib/Style/Cy_BindExprProperty.h"

#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <string>
#include <vector>

class Cy_TestBindEdit : public Cy_Component {
public:
    // Gives `value` its text and registers it with the records.
    void SetValueText(const char* text)
    {
        value.SetValue(Cy_Variant(Cy_XString(text)));
        value.InitBindExpr(this);
    }
    // The value as the component shows it for a row.
    Cy_Variant ReadValue(int row) { return value.GetDispVariant(this, row, -1); }

    int SetBindPropInfo(Cy_BindExprProperty* holder, const Cy_XString& text) override
    {
        return bindInfo.SetBindPropInfo(holder, text);
    }
    int SetBindPropValue(Cy_BindExprProperty* holder, const Cy_Variant& v, int row, int column) override
    {
        return bindInfo.SetBindPropValue(holder, v, row, column);
    }
    Cy_BindItem* GetBindPropInfo(Cy_BindExprProperty* holder) override { return bindInfo.GetBindPropInfo(holder); }
    int GetBindPropValue(Cy_BindExprProperty* holder, Cy_Variant& out, int row, int column) override
    {
        return bindInfo.GetBindPropValue(holder, out, row, column);
    }
    int SetExprPropInfo(Cy_BindExprProperty* holder, const Cy_XString& text) override
    {
        return exprInfo.SetExprPropInfo(holder, text);
    }
    int SetExprPropValue(Cy_BindExprProperty* holder, const Cy_Variant& v, int row, int column) override
    {
        return exprInfo.SetExprPropValue(holder, v, row, column);
    }
    Cy_ExprItem* GetExprPropInfo(Cy_BindExprProperty* holder) override { return exprInfo.GetExprPropInfo(holder); }
    int GetExprPropValue(Cy_BindExprProperty* holder, Cy_Variant& out, int row, int column) override
    {
        return exprInfo.GetExprPropValue(holder, out, row, column);
    }

    int32_t OnLoad(const Cy_Object*, Cy_Object*) override { return Log("onload", 0); }
    int32_t CanColumnChange(const Cy_Object*, Cy_Object*) override { return Log("cancolumnchange", allowColumnChange); }
    int32_t OnColumnChanged(const Cy_Object*, Cy_Object*) override { return Log("oncolumnchanged", 0); }
    int32_t CanRowPosChange(const Cy_Object*, Cy_Object*) override { return Log("canrowposchange", 1); }
    int32_t OnRowPosChanged(const Cy_Object*, Cy_Object*) override { return Log("onrowposchanged", 0); }
    int32_t OnRowsetChanged(const Cy_Object*, Cy_Object*) override { return Log("onrowsetchanged", 0); }
    int32_t OnValueChanged(const Cy_Object*, Cy_Object*) override { return Log("onvaluechanged", 0); }

    Cy_BindExprProperty value;
    Cy_BindInfo bindInfo;
    Cy_ExprInfo exprInfo;
    std::vector<std::string> events;
    // What CanColumnChange answers: 0 refuses every change.
    int32_t allowColumnChange = 1;

private:
    int32_t Log(const char* name, int32_t answer)
    {
        events.push_back(name);
        return answer;
    }
};
