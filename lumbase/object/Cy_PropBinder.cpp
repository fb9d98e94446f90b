// Property binders: their member maps, the compound assignments and the
// getSetter / getNumSetter bodies.
#include "lumbase/object/Cy_PropBinder.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_TypedInvoke.h"
#include "lumbase/value/Cy_VariantOps.h"

namespace {

// Type codes the rows publish: the bound object, and the property value.
constexpr int32_t kObjectTypeCode = 100;
constexpr int32_t kValueTypeCode = 5;

constexpr _MAP_OBJPROP_INFO WithTypeCode(_MAP_OBJPROP_INFO row, int32_t typeCode)
{
    row.info.typeCode = typeCode;
    return row;
}

constexpr _MAP_OBJMETHOD_INFO kBinderMethods[] = {
    CyMethodRow<&Cy_PropBinder::method_set>("set", "", 1000),
    CyMethodRow<&Cy_PropBinder::method_addset>("addset", "", 1001),
    CyMethodRow<&Cy_PropBinder::method_subset>("subset", "", 1002),
    CyMethodRow<&Cy_PropBinder::method_mulset>("mulset", "", 1003),
    CyMethodRow<&Cy_PropBinder::method_divset>("divset", "", 1004),
    CyMethodRow<&Cy_PropBinder::method_modset>("modset", "", 1005),
    CyMethodRow<&Cy_PropBinder::method_andset>("andset", "", 1006),
    CyMethodRow<&Cy_PropBinder::method_orset>("orset", "", 1007),
    CyMethodRow<&Cy_PropBinder::method_xorset>("xorset", "", 1008),
    CyMethodRow<&Cy_PropBinder::method_lshset>("lshset", "", 1009),
    CyMethodRow<&Cy_PropBinder::method_rshset>("rshset", "", 1010),
    CyMethodRow<&Cy_PropBinder::method_zrshset>("zrshset", "", 1011),
    CyMethodRow<&Cy_PropBinder::method_preInc>("preInc", "", 1012),
    CyMethodRow<&Cy_PropBinder::method_preDec>("preDec", "", 1014),
    CyMethodRow<&Cy_PropBinder::method_postInc>("postInc", "", 1015),
    CyMethodRow<&Cy_PropBinder::method_postDec>("postDec", "", 1016),
};

template <int16_t Op>
void BitOp(const Cy_Variant& left, const Cy_Variant& right, Cy_Variant& result)
{
    result = Var_BitOp(left, right, Op);
}

template <int16_t Op>
void ShiftOp(const Cy_Variant& left, const Cy_Variant& right, Cy_Variant& result)
{
    Var_Shift(left, right, result, Op);
}

}  // namespace

constexpr _MAP_OBJPROP_INFO Cy_PropBinder::kPropertyRows[] = {
    WithTypeCode(CyMemberPropRow<&Cy_PropBinder::m_target, CyMemberAccess::ReadOnly>("pthis", 102,
                                                                                      CY_PROPFLAG_READONLY),
                 kObjectTypeCode),
    WithTypeCode(CyPropRow<&Cy_PropBinder::get_prop>("prop", 103, CY_PROPFLAG_READONLY), kValueTypeCode),
};

CY_IMPLEMENT_TYPE(Cy_PropBinder, Cy_Object, "PropBinder")
CY_IMPLEMENT_TYPE(Cy_NumPropBinder, Cy_PropBinder, "NumPropBinder")
CY_IMPLEMENT_MEMBER_MAPS(Cy_PropBinder, Cy_Object, kPropertyRows, kBinderMethods)

Cy_PropBinder::Cy_PropBinder() = default;

// The property is copied looked through a reference: a binder outlives the
// script argument it was made from.
Cy_PropBinder::Cy_PropBinder(Cy_Object* target, const Cy_Variant& property)
    : m_target(target), m_property(property.Deref())
{
}

Cy_PropBinder::~Cy_PropBinder()
{
    m_property = Cy_Variant();
    m_target.Release();
}

const char* Cy_PropBinder::GetTypeName() const
{
    return _TypeName();
}

void Cy_PropBinder::Set(Cy_Object* target, const Cy_Variant& property)
{
    m_target = target;
    m_property = property.Deref();
}

int32_t Cy_PropBinder::GetBoundValue(Cy_Object* target, const Cy_XString& name, Cy_Variant& out)
{
    if (!target)
        return CY_NOT_FOUND;
    return target->GetProperty(name, out);
}

int32_t Cy_PropBinder::get_prop(Cy_Variant& out) const
{
    out.SetValue(m_property);
    return CY_OK;
}

int32_t Cy_PropBinder::method_set(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 1 || !m_target)
        return CY_OK;
    const Cy_XString name = m_property.ToString();
    if (m_target->SetProperty(name, args[0]) == CY_OK)
        result.SetValue(args[0].Deref());
    return CY_OK;
}

int32_t Cy_PropBinder::Compound(const Cy_Variant* args, int argc, Cy_Variant& result, Operator op)
{
    if (!args || argc < 1 || !m_target)
        return CY_OK;
    // The target is held for the whole call: a setter may drop the binder's
    // last outside reference to it.
    const Cy_ObjectPtr target = m_target;
    const Cy_XString name = m_property.ToString();
    if (GetBoundValue(target.Get(), name, result) != CY_OK)
        return CY_OK;
    op(result, args[0], result);
    target->SetProperty(name, result);
    return CY_OK;
}

int32_t Cy_PropBinder::Step(int32_t delta, bool prefix, Cy_Variant& result)
{
    if (!m_target)
        return CY_OK;
    const Cy_ObjectPtr target = m_target;
    const Cy_XString name = m_property.ToString();
    if (GetBoundValue(target.Get(), name, result) != CY_OK)
        return CY_OK;
    const Cy_Variant step(delta);
    if (prefix) {
        Var_Add(result, step, result);
        target->SetProperty(name, result);
    } else {
        Cy_Variant next;
        Var_Add(result, step, next);
        target->SetProperty(name, next);
    }
    return CY_OK;
}

int32_t Cy_PropBinder::method_addset(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return Compound(args, argc, result, &Var_Add);
}

int32_t Cy_PropBinder::method_subset(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return Compound(args, argc, result, &Var_Sub);
}

int32_t Cy_PropBinder::method_mulset(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return Compound(args, argc, result, &Var_Mul);
}

int32_t Cy_PropBinder::method_divset(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return Compound(args, argc, result, &Var_Div);
}

int32_t Cy_PropBinder::method_modset(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return Compound(args, argc, result, &Var_Mod);
}

int32_t Cy_PropBinder::method_andset(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return Compound(args, argc, result, &BitOp<CY_OP_AND>);
}

int32_t Cy_PropBinder::method_orset(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return Compound(args, argc, result, &BitOp<CY_OP_OR>);
}

int32_t Cy_PropBinder::method_xorset(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return Compound(args, argc, result, &BitOp<CY_OP_XOR>);
}

int32_t Cy_PropBinder::method_lshset(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return Compound(args, argc, result, &ShiftOp<CY_OP_SHL>);
}

int32_t Cy_PropBinder::method_rshset(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return Compound(args, argc, result, &ShiftOp<CY_OP_SAR>);
}

int32_t Cy_PropBinder::method_zrshset(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return Compound(args, argc, result, &ShiftOp<CY_OP_SHR>);
}

int32_t Cy_PropBinder::method_preInc(const Cy_Variant*, int, Cy_Variant& result)
{
    return Step(1, true, result);
}

int32_t Cy_PropBinder::method_preDec(const Cy_Variant*, int, Cy_Variant& result)
{
    return Step(-1, true, result);
}

int32_t Cy_PropBinder::method_postInc(const Cy_Variant*, int, Cy_Variant& result)
{
    return Step(1, false, result);
}

int32_t Cy_PropBinder::method_postDec(const Cy_Variant*, int, Cy_Variant& result)
{
    return Step(-1, false, result);
}

// --- the numeric binder ----------------------------------------------------------------

Cy_NumPropBinder::Cy_NumPropBinder(Cy_Object* target, const Cy_Variant& property) : Cy_PropBinder(target, property)
{
}

const char* Cy_NumPropBinder::GetTypeName() const
{
    return _TypeName();
}

int32_t Cy_NumPropBinder::GetBoundValue(Cy_Object* target, const Cy_XString& name, Cy_Variant& out)
{
    if (!target)
        return CY_NOT_FOUND;
    Cy_Variant read;
    if (target->GetProperty(name, read) != CY_OK)
        return CY_NOT_FOUND;
    out = read.ToInt32Primitive();
    return CY_OK;
}

// --- getSetter / getNumSetter ----------------------------------------------------------

namespace {

template <class Binder>
int32_t MakeBinder(Cy_Object* self, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 1)
        return CY_OK;
    Cy_ObjectPtrT<Binder> binder(new Binder(self, args[0]));
    if (binder)
        result.SetObject(binder.Get(), 0);
    return CY_OK;
}

}  // namespace

int32_t CyGetSetter(Cy_Object* self, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return MakeBinder<Cy_PropBinder>(self, args, argc, result);
}

int32_t CyGetNumSetter(Cy_Object* self, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return MakeBinder<Cy_NumPropBinder>(self, args, argc, result);
}
