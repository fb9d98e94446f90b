// One operation off the loop's fast classes (Step) and the steps it
// divides into: operands, brackets, operators, statements, declarations
// and blocks.

namespace {

// One operation. Returns 0, or the failure code (m_f.fatal: end the run
// without report or dispatch). i may be moved by jumps. Each class of codes
// has its own step; they are inlined here, so the dispatch costs one switch
// as a single function's would.
int32_t Machine::Step(const Cy_ExprOp& op, int& i)
{
    switch (CyExprOpClass(op.code)) {
    case CYEXPR_CLASS_OPERAND:
        return StepOperand(op, i);
    case CYEXPR_CLASS_BRACKET:
        return StepBracket(op);
    case CYEXPR_CLASS_OPERATOR:
        return StepOperator(op, i);
    case CYEXPR_CLASS_STATEMENT:
        // A watch expression may only move on the stack and jump.
        if ((m_type == CYEXPR_EXEC_WATCH || m_type == CYEXPR_EXEC_DEBUGEVAL) &&
            CyExprOpGroup(op.code) != CYEXPR_GROUP_FLOW)
            return Fatal(CY_E_SCRIPT_SYNTAX);
        return StepStatement(op, i);
    default:
        return Fatal(CY_E_INTERNAL);
    }
}

// Literals, names, members, `this` and the literal builders.
int32_t Machine::StepOperand(const Cy_ExprOp& op, int& i)
{
    const uint16_t code = op.code;
    switch (code) {
    case CYEXPR_OP_TRUE:
    case CYEXPR_OP_FALSE:
    case CYEXPR_OP_NULL:
    case CYEXPR_OP_STRING:
    case CYEXPR_OP_NUMBER: {
        if (const int32_t c = SettleTop())
            return c;
        Cy_Variant value;
        if (code == CYEXPR_OP_TRUE)
            value = true;
        else if (code == CYEXPR_OP_FALSE)
            value = false;
        else if (code == CYEXPR_OP_NULL)
            value.SetNULL();
        else
            value.SetValue(op.op_val);
        return Push(value, kValue);
    }
    case CYEXPR_OP_REGEXP: {
        if (const int32_t c = SettleTop())
            return c;
        // A new object on every evaluation; the compiled pattern is shared.
        Cy_Variant regexp;
        if (const int32_t c = CyScriptNewRegExp(m_owner->GetGlobalObject(), op.op_val.ToString(), regexp))
            return Fatal(c);
        return Push(regexp, kValue);
    }
    case CYEXPR_OP_VAR: {
        const int32_t code = PushName(NameOf(op), CalleeMark(op));
        if (code == 0 && (op.op_idx & CYEXPR_IDX_READ_CALLEE))
            ReadCalleeNow(m_f.top - 1);
        return code;
    }
    case CYEXPR_OP_LOCALVAR:
        return PushLocal(op);
    case CYEXPR_OP_BLOCKVAR:
        return PushBlockVar(op);
    case CYEXPR_OP_FUNCCALL:
        return OpFuncCall(op, i);
    case CYEXPR_OP_PROPERTY:
        return PushMember(op, CalleeMark(op), false, i);
    case CYEXPR_OP_ARRAYATOM: {
        // A hole's marker is the first thing its element pushes: what lies
        // below it is settled first, as before any other atom (a present
        // element's own first atom did that).
        if (op.op_pos == 0)
            if (const int32_t c = SettleTop())
                return c;
        if (const int32_t c = Push(Cy_Variant(op.op_pos != 0), E_ELEMENT | E_MARKED))
            return c;
        if (op.op_pos != 0 && m_f.top >= 2)
            m_f.infos[m_f.top - 2].flags |= E_MARKED;
        return 0;
    }
    case CYEXPR_OP_ARRAYIDX:
        return PushIndex(op);
    case CYEXPR_OP_PROP_NUM:
    case CYEXPR_OP_PROP_STR:
    case CYEXPR_OP_PROP_VAR:
    case CYEXPR_OP_PROP_GET:
    case CYEXPR_OP_PROP_SET:
        return OpObjectMember(op);
    case CYEXPR_OP_THIS:
    case CYEXPR_OP_SUPER:
    case CYEXPR_OP_ARGUMENTS:
        return PushSelf(op);
    case CYEXPR_OP_ARRAY_NEW:
        return OpArrayLiteral(op);
    case CYEXPR_OP_OBJ_NEW:
        return OpObjectLiteral(op);
    default:
        return Fatal(CY_E_INTERNAL);
    }
}

// Brackets leave nothing to do at run time but the end of a `with` block.
int32_t Machine::StepBracket(const Cy_ExprOp& op)
{
    switch (op.code) {
    case CYEXPR_OP_PAREN:
    case CYEXPR_OP_BRACKET:
    case CYEXPR_OP_BRACE:
        return 0;
    case CYEXPR_OP_POPBRACE:
        if (op.op_pos == CYEXPR_POS_ENDS_WITH && !m_f.withs.empty())
            m_f.withs.pop_back();
        return 0;
    default:
        return Fatal(CY_E_INTERNAL);
    }
}

// Operators: the unary ones here, the binary ones and the assignments by
// their group.
int32_t Machine::StepOperator(const Cy_ExprOp& op, int& i)
{
    const uint16_t code = op.code;
    switch (code) {
    case CYEXPR_OP_QUESTION:
    case CYEXPR_OP_TO:
        return 0;
    case CYEXPR_OP_NOT: {
        if (const int32_t c = NeedTopValue())
            return c;
        // The truth is a plain word: it moves in over the operand.
        const int pos = m_f.top - 1;
        StoreValueInline(pos, Cy_Variant(!CyScriptTruth(m_f.values[pos])));
        return 0;
    }
    case CYEXPR_OP_BNOT: {
        if (op.op_idx & CYEXPR_IDX_IMMEDIATE) {
            // `~` of a literal: the compiler folds the literal into op_val.
            if (const int32_t c = SettleTop())
                return c;
            return Push(Cy_Variant(Var_BitOp(ToNumber(op.op_val), Cy_Variant(), CY_OP_NOT)), kValue);
        }
        if (const int32_t c = NeedTopValue())
            return c;
        const int32_t bits = Var_BitOp(ToNumber(m_f.values[m_f.top - 1]), Cy_Variant(), CY_OP_NOT);
        SetValueAt(m_f.top - 1, Cy_Variant(bits));
        return 0;
    }
    case CYEXPR_OP_TYPEOF:
        return OpTypeof(op);
    case CYEXPR_OP_VOID:
        if (const int32_t c = NeedTopValue())
            return c;
        SetValueAt(m_f.top - 1, Cy_Variant());
        return 0;
    case CYEXPR_OP_DELETE:
        return OpDelete(op);
    case CYEXPR_OP_NEW:
        return OpNew(op);
    case CYEXPR_OP_SINPOS:
    case CYEXPR_OP_SINNEG:
        return OpUnaryNumber(op);
    case CYEXPR_OP_SININC:
    case CYEXPR_OP_SINDEC:
    case CYEXPR_OP_SININC2:
    case CYEXPR_OP_SINDEC2:
        return OpIncDec(op);
    case CYEXPR_OP_AND:
    case CYEXPR_OP_OR:
        return LogicalAtOnce(op) ? 0 : OpBinary(op, i);
    case CYEXPR_OP_INSTANCEOF:
    case CYEXPR_OP_IN:
    case CYEXPR_OP_IS:
        return OpBinary(op, i);
    default:
        break;
    }
    const int group = CyExprOpGroup(code);
    if (group >= CYEXPR_GROUP_LOGICAL && group <= CYEXPR_GROUP_BITWISE)
        return OpBinary(op, i);
    if (group == CYEXPR_GROUP_ASSIGN)
        return OpAssign(op);
    if (group == CYEXPR_GROUP_KEYWORD)
        return Fatal(CY_E_SCRIPT_SYNTAX);
    return Fatal(CY_E_INTERNAL);
}

// Statements: jumps and stack moves, declarations, blocks and types.
int32_t Machine::StepStatement(const Cy_ExprOp& op, int& i)
{
    const uint16_t code = op.code;
    switch (code) {
    case CYEXPR_RV_JUMP:
        i = op.op_pos - 1;
        return 0;
    case CYEXPR_RV_BREAK:
    case CYEXPR_RV_CONTINUE:
        // A jump out of `with` bodies ends their scopes.
        m_f.withs.resize(m_f.withs.size() > size_t(op.op_idx) ? m_f.withs.size() - size_t(op.op_idx) : 0);
        i = op.op_pos - 1;
        return 0;
    case CYEXPR_RV_JUMPZ:
    case CYEXPR_RV_JUMPNZ: {
        if (const int32_t c = NeedTopValue())
            return c;
        const bool truth = CyScriptTruth(m_f.values[m_f.top - 1]);
        if (op.op_idx > 0)
            Pop(op.op_idx);
        if (truth == (code == CYEXPR_RV_JUMPNZ))
            i = op.op_pos - 1;
        return 0;
    }
    case CYEXPR_RV_STACKPOP:
    case CYEXPR_RV_STACKCOPY:
        return OpStackMove(op, i);
    case CYEXPR_RV_MAKEDELAY:
        if (m_f.top > 0) {
            m_f.infos[m_f.top - 1].flags |= E_MARKED;
            if (op.op_idx == CYEXPR_IDX_READ_CALLEE)
                ReadCalleeNow(m_f.top - 1);
        }
        return 0;
    case CYEXPR_RV_PRI_JUMP:
        if (m_f.top > 0) {
            if (const int32_t c = EvalTop())
                return c;
            SettleValueAt(m_f.top - 1);
        }
        i = op.op_pos - 1;
        return 0;
    case CYEXPR_RV_LINEMARK:
        if (m_debug && !m_module.GetFileName().IsEmpty()) {
            // The debugger holds the script here until it says go on.
            m_debug->Lock();
            m_debug->SetLastLine(op.op_pos + 1);
            if (m_debug->DebugGo())
                while (m_debug->WaitEvent(0) == CY_DEBUGWAIT_SERVED) {
                }
            m_debug->Unlock();
        }
        m_f.line = op.op_pos + 1;
        return 0;
    case CYEXPR_RV_SET_MARK:
        if (m_f.top > 0 && !Resolved(m_f.top - 1))
            m_f.infos[m_f.top - 1].flags |= E_MARKED;
        else if (m_f.top > 0 && (m_f.infos[m_f.top - 1].flags & E_VARIABLE))
            m_f.infos[m_f.top - 1].flags |= E_MARKED;
        return 0;
    case CYEXPR_RV_SWITCH:
        return OpSwitch(op, i);
    case CYEXPR_RV_FORIN:
        return OpForIn(op, i);
    default:
        return StepDeclarationOrBlock(op, i);
    }
}

// The statements that are not on the hot path of a loop: declarations,
// `with`, `try`, functions and types.
int32_t Machine::StepDeclarationOrBlock(const Cy_ExprOp& op, int& i)
{
    switch (op.code) {
    case CYEXPR_RV_VAR:
    case CYEXPR_RV_CONST:
        return OpDeclare(op);
    case CYEXPR_RV_LET:
        return OpLet(op);
    case CYEXPR_RV_WITH: {
        if (const int32_t c = NeedTopValue())
            return c;
        Cy_Object* object = ObjectOf(m_f.values[m_f.top - 1]);
        if (!object)
            return Fatal(CY_E_SCRIPT_OBJECT_EXPECTED);
        m_f.tablesUsed |= Frame::kAnyTable;
        m_f.withs.emplace_back(Cy_ScriptHold(object), int(m_f.blockVars.size()));
        Pop();
        return 0;
    }
    case CYEXPR_RV_TRY:
        m_f.tablesUsed |= Frame::kAnyTable;
        if (op.op_pos < 1) {
            m_f.tries.push_back({0, -op.op_pos, false, m_f.withs.size()});
            return 0;
        }
        if (op.op_pos + 1 >= m_ops.GetCount() || m_ops[op.op_pos + 1].code != CYEXPR_RV_CATCH)
            return Fatal(CY_E_SCRIPT_EXPECT_CATCH);
        m_f.tries.push_back({op.op_pos, m_ops[op.op_pos + 1].op_pos, false, m_f.withs.size()});
        return 0;
    case CYEXPR_RV_CATCH:
        return OpCatch(op);
    case CYEXPR_RV_FINALLY:
        if (!m_f.tries.empty())
            m_f.tries.back().inFinally = true;
        return 0;
    case CYEXPR_RV_THROW:
        return OpThrow();
    case CYEXPR_RV_FUNCTION:
        return OpFunction(op);
    case CYEXPR_RV_EXTENDS:
    case CYEXPR_RV_IMPLEMENTS:
        return OpClassClause(op);
    case CYEXPR_RV_CLASS_VAR:
    case CYEXPR_RV_CLASS_CONST:
    case CYEXPR_RV_CLASS_FUNC:
    case CYEXPR_RV_CLASS_GET:
    case CYEXPR_RV_CLASS_SET:
    case CYEXPR_RV_CLASS_CTOR:
        return OpClassMember(op);
    case CYEXPR_RV_CLASS_CREATE:
        if (!m_inClassBody || m_f.classes.empty())
            return Fatal(CY_E_INTERNAL);
        m_f.classes.pop_back();
        m_inClassBody = false;
        return 0;
    case CYEXPR_RV_STRICT_TYPE_C:
        return 0;
    case CYEXPR_RV_STRICT_TYPE_G:
        return OpStrictTypeGlobal(op);
    case CYEXPR_RV_STRICT_TYPE_V:
    case CYEXPR_RV_STRICT_TYPE_L:
        return OpStrictType(op);
    case CYEXPR_RV_TYPED_RETURN:
        m_typedReturn = i;
        i = op.op_pos - 1;
        return 0;
    case CYEXPR_RV_BOOLEAN:
    case CYEXPR_RV_DOUBLE:
    case CYEXPR_RV_INT:
    case CYEXPR_RV_UINT:
    case CYEXPR_RV_DECIMAL:
    case CYEXPR_RV_STRING:
    {
        if (const int32_t c = SettleTop())
            return c;
        // A type constant: the type's zero value, marked as a primitive type.
        Cy_Variant constant;
        switch (op.code) {
        case CYEXPR_RV_DOUBLE: constant.Set(0.0); break;
        case CYEXPR_RV_INT:
        case CYEXPR_RV_UINT: constant.Set(int32_t(0)); break;
        case CYEXPR_RV_DECIMAL: {
            Cy_DecimalPtr zero(new Cy_Decimal);
            if (!zero)
                return Fatal(CY_E_INTERNAL);
            zero->SetInt32(0);
            constant.Set(zero.Get());
            break;
        }
        case CYEXPR_RV_BOOLEAN: constant.SetBoolean(0); break;
        default: constant.Set(Cy_XString()); break;
        }
        constant.SetVarAttrib(CY_SCRIPT_TYPE_PRIMITIVE);
        return Push(constant, kValue | E_TYPEWORD);
    }
    default:
        return Fatal(CY_E_INTERNAL);
    }
}

}  // namespace
