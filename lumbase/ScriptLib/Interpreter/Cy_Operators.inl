// The operators: unary signs, increments and decrements, typeof, delete,
// and the binary operators from their first tests to the general road
// (OpBinaryGeneral).

namespace {

// --- operators -----------------------------------------------------------------------------

int32_t Machine::OpUnaryNumber(const Cy_ExprOp& op)
{
    // A worked-out number becomes its double in place, negated for `-`.
    const int pos = m_f.top - 1;
    if (pos >= 0 && Resolved(pos) && !(op.op_idx & CYEXPR_IDX_DISCARD)) {
        const Cy_Variant& v = m_f.values[pos].Deref();
        if (IsNumberTag(v)) {
            const double d = v.GetTag() == CY_VT_INT32 ? double(v.GetInt32Raw()) : v.GetDoubleRaw();
            StoreValueInline(pos, Cy_Variant(op.code == CYEXPR_OP_SINNEG ? -d : d));
            return 0;
        }
    }
    if (const int32_t code = NeedTopValue())
        return code;
    if (op.op_idx == CYEXPR_IDX_DISCARD) {
        Pop();
        return 0;
    }
    double d = ToNumber(m_f.values[m_f.top - 1]).ToDouble();
    if (op.code == CYEXPR_OP_SINNEG)
        d = -d;
    SetValueAt(m_f.top - 1, Cy_Variant(d));
    return 0;
}

int32_t Machine::OpIncDec(const Cy_ExprOp& op)
{
    if (m_type == CYEXPR_EXEC_WATCH || m_type == CYEXPR_EXEC_DEBUGEVAL)
        return Fatal(CY_E_SCRIPT_SYNTAX);
    if (m_f.top < 1)
        return Fatal(CY_E_INTERNAL);
    const int pos = m_f.top - 1;
    Info& info = m_f.infos[pos];
    if ((info.flags & ~uint32_t(E_MARKED)) == (E_VARIABLE | E_RESOLVED) && m_f.values[pos].GetTag() == CY_VT_BYREF) {
        // A plain number variable (a loop counter, a global's included):
        // counted in place, its attribute bits kept as a store keeps them.
        Cy_Variant& variable = m_f.values[pos].Deref();
        if (PlainStoreAttrib(variable.GetVarAttrib()) && &variable != m_classTypedVariable && IsNumberTag(variable)) {
            const bool increment = op.code == CYEXPR_OP_SININC || op.code == CYEXPR_OP_SININC2;
            Cy_Variant old;
            old.SetValue(variable);
            Cy_Variant updated;
            bool unused = false;
            NumberOp(increment ? CYEXPR_OP_ADD : CYEXPR_OP_MIN, old, Cy_Variant(int32_t(1)), updated, unused);
            variable.SetValue(updated);
            if (op.op_idx == CYEXPR_IDX_DISCARD) {
                Pop();
                return 0;
            }
            const bool postfix = op.code == CYEXPR_OP_SININC2 || op.code == CYEXPR_OP_SINDEC2;
            StoreValueAt(pos, postfix ? std::move(old) : std::move(updated));
            return 0;
        }
    }
    Cy_Variant old;
    if (info.flags & E_RESOLVED) {
        if ((m_f.values[pos].GetTag() != CY_VT_BYREF && !(info.flags & E_DETACHED)) || (info.flags & E_THIS))
            return Fatal(CY_E_INVALID_ASSIGNMENT);
        old.SetValue(m_f.values[pos]);
    } else {
        Cy_XString failName;
        const int32_t code = EvalEntry(m_f.values[pos], info, old, failName);
        if (code != 0) {
            const Cy_Variant name(failName);
            Report(code, &name);
            return code;
        }
    }
    old = ToNumber(old);
    Cy_Variant updated;
    const bool increment = op.code == CYEXPR_OP_SININC || op.code == CYEXPR_OP_SININC2;
    if (increment)
        Var_Add(old, Cy_Variant(int32_t(1)), updated);
    else
        Var_Sub(old, Cy_Variant(int32_t(1)), updated);
    if (!IsNumberTag(updated)) {
        old = std::numeric_limits<double>::quiet_NaN();
        updated = std::numeric_limits<double>::quiet_NaN();
    }
    const int32_t code = Assign(pos, updated);
    if (code != 0) {
        const Cy_Variant name(m_f.values[pos].ToString());
        Report(code, &name);
        return code;
    }
    if (op.op_idx == CYEXPR_IDX_DISCARD) {
        Pop();
        return 0;
    }
    const bool postfix = op.code == CYEXPR_OP_SININC2 || op.code == CYEXPR_OP_SINDEC2;
    SetValueAt(pos, postfix ? old : updated);
    return 0;
}

int32_t Machine::OpTypeof(const Cy_ExprOp&)
{
    if (m_f.top < 1)
        return Fatal(CY_E_INTERNAL);
    const int pos = m_f.top - 1;
    if (!Resolved(pos)) {
        Cy_Variant out;
        Cy_XString failName;
        const int32_t code = EvalEntry(m_f.values[pos], m_f.infos[pos], out, failName);
        if (code == CY_E_SCRIPT_UNDEFINED) {
            const Cy_Variant name(failName);
            Report(code, &name);
            if (m_owner)
                m_owner->OnScriptErrorV(0, "", 0, Cy_XString(), Cy_Variant(int32_t(0)), 1);
            CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
            SetValueAt(pos, Cy_Variant(Cy_XString("undefined")));
            return 0;
        }
        if (code != 0) {
            const Cy_Variant name(failName);
            Report(code, &name);
            return code;
        }
        SetValueAt(pos, out);
    }
    const Cy_Variant& v = m_f.values[pos].Deref();
    const char* text = "undefined";
    switch (v.GetTag()) {
    case CY_VT_BOOLEAN: text = "boolean"; break;
    case CY_VT_INT32:
    case CY_VT_DOUBLE: text = "number"; break;
    case CY_VT_STRING: text = "string"; break;
    case CY_VT_OBJECT: text = FunctionOf(v) ? "function" : "object"; break;
    case CY_VT_NULL:
    case CY_VT_ARRAY:
    case CY_VT_DATE: text = "object"; break;
    case CY_VT_DECIMAL: text = "decimal"; break;
    default: break;
    }
    SetValueAt(pos, Cy_Variant(Cy_XString(text)));
    return 0;
}

int32_t Machine::OpDelete(const Cy_ExprOp&)
{
    if (m_f.top < 1)
        return Fatal(CY_E_INTERNAL);
    const int pos = m_f.top - 1;
    const Info& info = m_f.infos[pos];
    bool deleted = false;
    Cy_Object* object = info.holder.Get();
    if ((info.flags & E_MARKED) && object && m_f.values[pos].Deref().GetTag() == CY_VT_STRING) {
        Cy_Variant ignored;
        Cy_Object::_InvokeFuncInfo found;
        const Cy_XString name = m_f.values[pos].ToString();
        const int kind = object->GetObjectByName(name, &ignored, found, 0);
        if (kind == 1 || kind == 3 || kind == 257 || kind == 259) {
            Cy_Variant current;
            const bool constant = object->GetVariable(name, current, 1) == CY_OK && (current.Deref().GetVarAttrib() & 0x04);
            if (!constant) {
                const int32_t code = object->DelVariable(name);
                deleted = code == 0 || code == CY_NO_MEMBER;
            }
        }
    }
    SetValueAt(pos, Cy_Variant(deleted));
    return 0;
}

int32_t Machine::OpBinary(const Cy_ExprOp& op, int& i, bool declareNext)
{
    // A condition's comparison of two worked-out numbers, or of null with
    // null or a plain object, the commonest binary operations, decided on a
    // short road that keeps nothing across a call: the jump is settled
    // first, then both entries go.
    if (op.op_idx & CYEXPR_IDX_BRANCH) {
        const bool immediate = (op.op_idx & CYEXPR_IDX_IMMEDIATE) != 0;
        const int leftPos = m_f.top - (immediate ? 1 : 2);
        if (leftPos >= 0 && Resolved(leftPos) && (immediate || Resolved(leftPos + 1))) {
            const Cy_Variant& l = m_f.values[leftPos].Deref();
            const Cy_Variant& r = immediate ? op.op_val : m_f.values[leftPos + 1].Deref();
            bool truth = false;
            if (NumberTruth(op.code, l, r, truth) || NoneTruth(op.code, l, r, truth) ||
                TextTruth(op.code, l, r, truth)) {
                if (!truth)
                    i = op.op_pos - 1;
                return PopDone(leftPos);
            }
        }
    }
    return OpBinaryRest(op, i, declareNext);
}

int32_t Machine::OpBinaryRest(const Cy_ExprOp& op, int& i, bool declareNext)
{
    const bool immediate = (op.op_idx & CYEXPR_IDX_IMMEDIATE) != 0;
    const int need = immediate ? 1 : 2;
    if (m_f.top < need)
        return Fatal(CY_E_INTERNAL);
    const int rightPos = m_f.top - 1;
    const int leftPos = immediate ? rightPos : rightPos - 1;
    if (Resolved(leftPos) && (immediate || Resolved(rightPos))) {
        // Two numbers: worked out in place, the result written over the
        // left entry.
        const Cy_Variant& l = m_f.values[leftPos].Deref();
        const Cy_Variant& r = immediate ? op.op_val : m_f.values[rightPos].Deref();
        if (IsNumberTag(l) && IsNumberTag(r)) {
            Cy_Variant result;
            bool truth = false;
            const NumberResult kind = NumberOp(op.code, l, r, result, truth);
            if (kind != NumberResult::None) {
                if (kind == NumberResult::Truth) {
                    if (op.op_idx & CYEXPR_IDX_BRANCH) {
                        PopTo(leftPos);
                        if (!truth)
                            i = op.op_pos - 1;
                        return 0;
                    }
                    result = truth;
                } else if (declareNext && FoldFollows(i)) {
                    PopTo(leftPos);
                    return PushFolded(i, &op, kind, result, truth);
                }
                if ((op.op_idx & CYEXPR_IDX_DISCARD) || (declareNext && DeclareAtOnce(i, result))) {
                    if (!immediate)
                        PopOne();
                    PopOne();
                    return 0;
                }
                if (!immediate)
                    PopOne();
                StoreValueInline(leftPos, std::move(result));
                return 0;
            }
        }
        if ((op.code == CYEXPR_OP_AND || op.code == CYEXPR_OP_OR) && r.GetTag() <= CY_VT_DOUBLE) {
            // The end of `a && b` or `a || b` reached past a spent left
            // operand: the right's plain word is the result, written over
            // the left entry before the right one goes.
            if (op.op_idx & CYEXPR_IDX_DISCARD) {
                PopTo(leftPos);
                return 0;
            }
            Cy_Variant result;
            result.SetPlainWord(r);
            StoreValueAt(leftPos, std::move(result));
            if (!immediate)
                PopOne();
            return 0;
        }
        bool truth = false;
        if (NoneEquality(op.code, l, r, truth) || TextTruth(op.code, l, r, truth)) {
            if (op.op_idx & CYEXPR_IDX_BRANCH) {
                PopTo(leftPos);
                if (!truth)
                    i = op.op_pos - 1;
                return 0;
            }
            if (op.op_idx & CYEXPR_IDX_DISCARD) {
                PopTo(leftPos);
                return 0;
            }
            StoreValueAt(leftPos, Cy_Variant(truth));
            if (!immediate)
                PopOne();
            return 0;
        }
    }
    return OpBinaryGeneral(op, i);
}

// `left instanceof right`: a script object is one when the function's
// prototype is on its chain; a native class or type names what it must be.
bool InstanceOfTruth(const Cy_Variant& left, const Cy_Variant& rightRaw)
{
    bool truth = false;
    Cy_Object* l = left.GetTag() == CY_VT_OBJECT ? left.GetObjectRaw() : nullptr;
    Cy_Object* r = rightRaw.GetTag() == CY_VT_OBJECT ? rightRaw.GetObjectRaw() : nullptr;
    if (l && r) {
        if (IsScriptObject(l) && r->IsInstanceOf(Cy_JFunctionObject::_TypeCode())) {
            Cy_Variant prototype;
            if (r->GetVariable(CyScriptCommonNames().prototype, prototype, 0) == CY_OK) {
                Cy_Object* wanted = ObjectOf(prototype);
                const Cy_JObjectObject* walk = static_cast<Cy_JObjectObject*>(l)->GetPrototype();
                for (int depth = 0; walk && depth < 4096; ++depth) {
                    if (walk == wanted) {
                        truth = true;
                        break;
                    }
                    if (walk->GetPrototype() == walk)
                        break;
                    walk = walk->GetPrototype();
                }
            }
        } else if (r->IsInstanceOf(Cy_ClassObjectBase::_TypeCode())) {
            truth = IsScriptObject(l) ||
                    l->IsInstanceOf(static_cast<Cy_ClassObjectBase*>(r)->GetClassName()) != 0;
        } else {
            truth = l->IsInstanceOf(r->GetTypeName()) != 0;
        }
    }
    return truth;
}

// `left in right`: whether the object right names a member by left's text.
bool InTruth(const Cy_Variant& left, const Cy_Variant& rightRaw)
{
    bool truth = false;
    Cy_Object* r = rightRaw.GetTag() == CY_VT_OBJECT ? rightRaw.GetObjectRaw() : nullptr;
    // A plain object answers its own members first: a text that names
    // one is found by its own characters (the table's summary of its
    // names tells most others at once, for the long road to look on).
    const char* const text = left.GetTag() == CY_VT_STRING ? left.GetBlockRaw() : nullptr;
    Cy_JObjectObject* const plain = r && text ? PlainScriptObject(r) : nullptr;
    if (plain && plain->GetMembers().LookupAbsent(text, Cy_VariableArrayObject::HashOf(text))) {
        truth = true;
    } else if (r) {
        Cy_Object::_InvokeFuncInfo found;
        truth = r->GetObjectByName(left.ToString(), nullptr, found, 0) > 0;
    }
    return truth;
}

// `left is right`: a value against a type word (typeWord: right is one,
// compared by tag), a constructor function or a native class.
bool IsTruth(const Cy_Variant& left, const Cy_Variant& rightRaw, bool typeWord)
{
    bool truth = false;
    Cy_Object* r = rightRaw.GetTag() == CY_VT_OBJECT ? rightRaw.GetObjectRaw() : nullptr;
    if (typeWord) {
        // A value holding a decimal object is always tagged DECIMAL.
        truth = left.GetTag() == rightRaw.GetTag();
    } else if (Cy_JFunctionObject* ctor = FunctionOf(rightRaw)) {
        const Cy_XString& name = ctor->GetFunctionName();
        Cy_Object* l = left.GetTag() == CY_VT_OBJECT ? left.GetObjectRaw() : nullptr;
        if (!IsScriptObject(l)) {
            truth = (name == "Boolean" && left.GetTag() == CY_VT_BOOLEAN) ||
                    (name == "Number" && IsNumberTag(left)) || (name == "String" && left.GetTag() == CY_VT_STRING);
        } else if (name == "Object") {
            truth = true;
        } else if (const Cy_JObjectObject* proto = static_cast<Cy_JObjectObject*>(l)->GetPrototype()) {
            // A script function's prototype names its compiled declaration,
            // while scripts hold copies of it: a copy sharing the
            // declaration's body is the same function.
            Cy_Variant c;
            if (proto->GetVariable(CyScriptCommonNames().constructor, c, 0) == CY_OK) {
                const Cy_JFunctionObject* named = FunctionOf(c);
                truth = ObjectOf(c) == ctor ||
                        (named && named->GetMainBody() && named->GetMainBody() == ctor->GetMainBody());
            }
        }
    } else if (r && r->IsInstanceOf(Cy_ClassObjectBase::_TypeCode())) {
        Cy_Object* l = left.GetTag() == CY_VT_OBJECT ? left.GetObjectRaw() : nullptr;
        const Cy_ClassObjectBase* lc = l ? l->GetClassObjectBase() : nullptr;
        truth = lc && cy_strcmp(lc->GetClassName(), static_cast<Cy_ClassObjectBase*>(r)->GetClassName()) == 0;
    }
    return truth;
}

int32_t Machine::OpBinaryGeneral(const Cy_ExprOp& op, int& i)
{
    const bool immediate = (op.op_idx & CYEXPR_IDX_IMMEDIATE) != 0;
    const int rightPos = m_f.top - 1;
    const int leftPos = immediate ? rightPos : rightPos - 1;
    if (!immediate && !Resolved(rightPos))
        if (const int32_t code = EvalAt(rightPos))
            return code;
    if (!Resolved(leftPos))
        if (const int32_t code = EvalAt(leftPos))
            return code;
    const Cy_Variant& left = m_f.values[leftPos].Deref();
    const Cy_Variant& rightRaw = immediate ? op.op_val : m_f.values[rightPos].Deref();
    const uint16_t code = op.code;
    const int group = CyExprOpGroup(code);
    Cy_Variant result;

    if (group == CYEXPR_GROUP_ARITHMETIC && (op.op_idx & CYEXPR_IDX_DISCARD)) {
        PopTo(leftPos);
        return 0;
    }
    if (IsNumberTag(left) && IsNumberTag(rightRaw)) {
        // A number is its own primitive and its own number: the common
        // arithmetic and comparisons work on the operands in place, without
        // the conversion copies of the general road below.
        bool done = true;
        switch (code) {
        case CYEXPR_OP_ADD: Var_Add(left, rightRaw, result); break;
        case CYEXPR_OP_MIN: Var_Sub(left, rightRaw, result); break;
        case CYEXPR_OP_MUL: Var_Mul(left, rightRaw, result); break;
        case CYEXPR_OP_DIV: Var_Div(left, rightRaw, result); break;
        case CYEXPR_OP_MOD: Var_Mod(left, rightRaw, result); break;
        case CYEXPR_OP_EQ:
        case CYEXPR_OP_NTEQ:
        case CYEXPR_OP_GT:
        case CYEXPR_OP_GTEQ:
        case CYEXPR_OP_LT:
        case CYEXPR_OP_LTEQ:
        case CYEXPR_OP_EXEQ:
        case CYEXPR_OP_EXNTEQ: {
            const bool truth = Compare(code, left, rightRaw, left, rightRaw);
            if (op.op_idx & CYEXPR_IDX_BRANCH) {
                PopTo(leftPos);
                if (!truth)
                    i = op.op_pos - 1;
                return 0;
            }
            result = truth;
            break;
        }
        default: done = false; break;
        }
        if (done) {
            if (op.op_idx & CYEXPR_IDX_DISCARD) {
                PopTo(leftPos);
                return 0;
            }
            TakeValueAt(leftPos, result);
            PopTo(leftPos + 1);
            return 0;
        }
    }
    switch (code) {
    case CYEXPR_OP_OR:
    case CYEXPR_OP_AND:
        result.SetValue(rightRaw);
        break;
    case CYEXPR_OP_XOR:
        result = CyScriptTruth(left) != CyScriptTruth(rightRaw);
        break;
    case CYEXPR_OP_ADD: {
        auto plain = [](const Cy_Variant& v) { return v.GetTag() <= CY_VT_DOUBLE || v.GetTag() == CY_VT_STRING; };
        if (plain(left) && plain(rightRaw)) {
            // Texts and plain words are their own primitives: they are added
            // where they lie, with no copies made and let go.
            if (ConcatTooLong(left, rightRaw))
                return Fatal(CY_E_INTERNAL);
            // A budgeted run pays for the text; one that grows in place is
            // charged what it gains.
            const bool inPlace = left.GetTag() == CY_VT_STRING && !(op.op_idx & CYEXPR_IDX_DISCARD);
            if (m_thread.budgeted && !ChargeConcat(left, rightRaw, inPlace))
                return CY_SCRIPT_STOP;
            if (inPlace && AddsOntoText(op, i, leftPos, rightRaw))
                return 0;
            if (m_thread.budgeted && inPlace && !ChargeConcat(Cy_Variant(), left, false))
                return CY_SCRIPT_STOP;
            Var_Add(left, rightRaw, result);
            break;
        }
        const Cy_Variant l = ToPrimitive(left);
        const Cy_Variant r = immediate ? Cy_Variant(rightRaw) : ToPrimitive(rightRaw);
        if (ConcatTooLong(l, r))
            return Fatal(CY_E_INTERNAL);
        if (m_thread.budgeted && !ChargeConcat(l, r, false))
            return CY_SCRIPT_STOP;
        Var_Add(l, r, result);
        break;
    }
    case CYEXPR_OP_MIN:
    case CYEXPR_OP_MUL:
    case CYEXPR_OP_DIV:
    case CYEXPR_OP_MOD:
    case CYEXPR_OP_LSHIFT:
    case CYEXPR_OP_RSHIFT:
    case CYEXPR_OP_ZRSHIFT: {
        const Cy_Variant l = ToNumber(left);
        const Cy_Variant r = immediate ? Cy_Variant(rightRaw) : ToNumber(rightRaw);
        switch (code) {
        case CYEXPR_OP_MIN: Var_Sub(l, r, result); break;
        case CYEXPR_OP_MUL: Var_Mul(l, r, result); break;
        case CYEXPR_OP_DIV: Var_Div(l, r, result); break;
        case CYEXPR_OP_MOD: Var_Mod(l, r, result); break;
        case CYEXPR_OP_LSHIFT: Var_Shift(l, r, result, CY_OP_SHL); break;
        case CYEXPR_OP_RSHIFT: Var_Shift(l, r, result, CY_OP_SAR); break;
        default: Var_Shift(l, r, result, CY_OP_SHR); break;
        }
        break;
    }
    case CYEXPR_OP_ADDSTR:
        result = ToNumber(left);
        break;
    case CYEXPR_OP_BAND:
    case CYEXPR_OP_BOR:
    case CYEXPR_OP_BXOR: {
        const int16_t bit = code == CYEXPR_OP_BAND ? CY_OP_AND : code == CYEXPR_OP_BOR ? CY_OP_OR : CY_OP_XOR;
        result = Var_BitOp(ToNumber(left), ToNumber(rightRaw), bit);
        break;
    }
    case CYEXPR_OP_EQ:
    case CYEXPR_OP_NTEQ:
    case CYEXPR_OP_GT:
    case CYEXPR_OP_GTEQ:
    case CYEXPR_OP_LT:
    case CYEXPR_OP_LTEQ:
    case CYEXPR_OP_EXEQ:
    case CYEXPR_OP_EXNTEQ: {
        Cy_Variant l, r;
        const Cy_Variant* lp = &l;
        const Cy_Variant* rp = &r;
        if (left.GetTag() == CY_VT_OBJECT && rightRaw.GetTag() == CY_VT_OBJECT) {
            // Two objects are equal when they are the same object: asked
            // where they lie, with no counted copies.
            if (code == CYEXPR_OP_EQ || code == CYEXPR_OP_NTEQ || code == CYEXPR_OP_EXEQ || code == CYEXPR_OP_EXNTEQ) {
                lp = &left;
                rp = &rightRaw;
            } else {
                l.SetValue(left);
                r.SetValue(rightRaw);
            }
        } else if (left.GetTag() == CY_VT_STRING && rightRaw.GetTag() == CY_VT_STRING) {
            // Two texts compare by their characters, read where they lie.
            lp = &left;
            rp = &rightRaw;
        } else {
            lp = &PrimitiveOf(left, l);
            if (immediate)
                r.SetValue(rightRaw);
            else
                rp = &PrimitiveOf(rightRaw, r);
        }
        const bool truth = Compare(code, left, rightRaw, *lp, *rp);
        if (op.op_idx & CYEXPR_IDX_BRANCH) {
            PopTo(leftPos);
            if (!truth)
                i = op.op_pos - 1;
            return 0;
        }
        result = truth;
        break;
    }
    case CYEXPR_OP_INSTANCEOF:
        result = InstanceOfTruth(left, rightRaw);
        break;
    case CYEXPR_OP_IN:
        result = InTruth(left, rightRaw);
        break;
    case CYEXPR_OP_IS:
        result = IsTruth(left, rightRaw, !immediate && (m_f.infos[rightPos].flags & E_TYPEWORD));
        break;
    default:
        return Fatal(CY_E_SCRIPT_SYNTAX);
    }
    if (op.op_idx & CYEXPR_IDX_DISCARD) {
        PopTo(leftPos);
        return 0;
    }
    TakeValueAt(leftPos, result);
    PopTo(leftPos + 1);
    return 0;
}

}  // namespace
