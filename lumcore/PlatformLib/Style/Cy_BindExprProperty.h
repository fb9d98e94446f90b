// Bindable style properties: Cy_BindExprProperty, the style holder whose
// text may name a dataset column ("bind:Name", "BIND(Name)") or a per-row
// expression ("expr:a+b", "EXPR(a+b)") instead of a fixed style text, and
// Cy_BindExprPropTemp, the value that keeps such a text until the property's
// value type is known.
//
// The holder keeps the raw text and two indexes into its component's bind
// and expression items:
//
//   -9        not bound (not computed)
//   -1        the text has the prefix, but no component has taken it yet
//   0 or more the component's item for this property
//
// The component side (items, dataset reads and writes, evaluation) belongs
// to the component (Cy_Component's Set/Get...PropInfo/Value); this holder
// only decides when to ask and what to load into its value.
#pragma once

#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

class Cy_Component;

// The prefixes, compared ignoring case with the first five characters.
extern const char _bind_prefix[];  // "bind:"
extern const char _bind_style[];   // "BIND("
extern const char _expr_prefix[];  // "expr:"
extern const char _expr_style[];   // "EXPR("
extern const char _bind_str[];     // "bind"
extern const char _expr_str[];     // "expr"

// A style text whose value type is not known yet; kept whole.
class Cy_BindExprPropTemp : public Cy_PropertyValue_Interface {
    CY_DECLARE_STYLE_VALUE(Cy_BindExprPropTemp)
public:
    explicit Cy_BindExprPropTemp(Cy_VisualObject* owner = nullptr);
    ~Cy_BindExprPropTemp() override;

    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    // Init and SetDefault both empty the text.
    void Init() override;
    void SetDefault() override;
    int ChkDefault() const override;
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;

    void SetValue(const Cy_XString& text);
    const Cy_XString& GetValue() const { return m_text; }

private:
    Cy_XString m_text;
};

class Cy_BindExprProperty : public Cy_StyleProperty {
public:
    // Index values of a property without a component item.
    static constexpr int kNone = -9;
    static constexpr int kPending = -1;

    Cy_BindExprProperty() = default;
    ~Cy_BindExprProperty() override;
    Cy_BindExprProperty(const Cy_BindExprProperty& other) : Cy_StyleProperty() { Copy(other); }
    Cy_BindExprProperty& operator=(const Cy_BindExprProperty& other)
    {
        if (this != &other)
            Copy(other);
        return *this;
    }

    // Release the text and the held object; the indexes stay.
    void Destroy() override;
    void SetNull() override;

    // The readers: the computed value first, then the bound one, else the
    // held object. Disp hands out the raw value; Real loads it into the held
    // value and hands out that value; the Variant forms start from an empty
    // output, and RealVariant loads the held value but hands out the raw
    // value. All return 1.
    virtual Cy_Variant GetDispValue(Cy_Component* component, int row, int flag);
    virtual int GetDispValue(Cy_Component* component, Cy_Variant& out, int row, int flag);
    virtual Cy_Variant GetRealValue(Cy_Component* component, int row, int flag);
    virtual int GetRealValue(Cy_Component* component, Cy_Variant& out, int row, int flag);
    virtual Cy_Variant GetDispVariant(Cy_Component* component, int row, int flag);
    virtual int GetDispVariant(Cy_Component* component, Cy_Variant& out, int row, int flag);
    virtual Cy_Variant GetRealVariant(Cy_Component* component, int row, int flag);
    virtual int GetRealVariant(Cy_Component* component, Cy_Variant& out, int row, int flag);

    // 1 for "bind:" ("expr:"), 2 for "BIND(" ("EXPR("), -1 without.
    int isBindPrefix() const;
    int isExprPrefix() const;
    int isBindExprPrefix() const;
    int isSetBind() const { return m_bindIndex >= kPending ? 1 : 0; }
    int isSetExpr() const { return m_exprIndex >= kPending ? 1 : 0; }
    int isSetBindExpr() const { return isSetBind() || isSetExpr() ? 1 : 0; }
    int isSetted() const { return m_text.IsEmpty() ? 0 : 1; }

    const Cy_XString& GetSetValue() const { return m_text; }
    int GetBindColIdx() const { return m_bindIndex; }
    int GetExprColIdx() const { return m_exprIndex; }
    // Where the component records the item it made for this property.
    void SetBindColIdx(int index) { m_bindIndex = index; }
    void SetExprColIdx(int index) { m_exprIndex = index; }
    // The bind source of the text: after "bind:", or inside "BIND(...)".
    Cy_XString GetBindColID() const;

    // Hand the prefixed text to the component (a non-zero answer accepts
    // it); 1 when accepted, else 0 with the index at -9.
    int InitBindValue(Cy_Component* component);
    int InitExprValue(Cy_Component* component);
    // Without a component the indexes only say whether a prefix is there.
    void InitBindExpr(Cy_Component* component);

    // Writes a value back into the bound column through the component; 1
    // when not bound or without a component.
    int SetBindValue(Cy_Component* component, const Cy_Variant& value, int row, int flag);
    int SetExprValue(Cy_Component* component, const Cy_Variant& value, int row, int flag);

    // Keeps the variant's text (XML references decoded) and loads it into
    // the held value; 0.
    int32_t SetValue(const Cy_Variant& value);
    int32_t GetValue(Cy_Variant& out) const;

    // Turns a temp into a new value of the style type typeName (reference
    // gives what the type needs: an Enum its keyword table); 1 when a value
    // was made. Any other object is held as it is, with the text emptied.
    int SetBindExprObj(Cy_Object* object, const Cy_XString& typeName, Cy_Object* reference);

    void Copy(const Cy_BindExprProperty& other);

    // Mode bit 0 loads the result into the held value, bit 1 hands out the
    // held value instead of the raw result; 1.
    int GetBindValue(Cy_Component* component, Cy_Variant& out, int mode, int row, int flag);
    int GetExprValue(Cy_Component* component, Cy_Variant& out, int mode, int row, int flag);

private:
    int GetLinkedValue(bool expression, Cy_Component* component, Cy_Variant& out, int mode, int row, int flag);
    int ReadValue(Cy_Component* component, Cy_Variant& out, int mode, int row, int flag);

    Cy_XString m_text;
    int m_bindIndex = kNone;
    int m_exprIndex = kNone;
};
