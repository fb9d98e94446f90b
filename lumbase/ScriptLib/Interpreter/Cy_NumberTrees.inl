// Number expressions worked out at once on their tree: operands read in
// place, the walk and the fold of its result, literals and increments of a
// value taken at once.

namespace {

const Cy_Variant* Machine::TreeOperandAt(const Cy_ExprOp*& op, const Cy_ExprOp* stop, const ClosedSlots& locals,
                                         bool elements)
{
    const Cy_Variable* variable = locals.At(op->op_pos);
    if (!variable || (variable->value.GetVarAttrib() & 0x04))
        return nullptr;
    const Cy_Variant* value = &variable->value;
    if (op[1].code == CYEXPR_OP_PROPERTY) {
        ++op;
        if (elements)
            if (const Cy_Variant* length = LengthAtOnce(*value, *op))
                return length;
        const Cy_Variable* own = OwnMemberAt(*value, *op);
        return own ? &own->value : elements ? TreeArrayLength(*value, *op) : nullptr;
    }
    if (!elements)
        return value;
    // The expression's operands all lie before its end; each was taken
    // whole when the expression's shape was learnt, as the list's own
    // operations from it on make it.
    const int width = KeptElementOperand(op, &m_ops[0] + m_ops.GetCount());
    if (width == 0)
        return value;
    if (op + width > stop)
        return nullptr;
    // An element operand: read where it lies, step by step as the index
    // operations would reach it; nothing runs meanwhile, so reading it now
    // is reading it when its operator takes it.
    const Cy_ExprOp* const last = op + width;
    const Cy_Variant* held = value;
    for (const Cy_ExprOp* step = op + 1; step < last;) {
        int64_t k = 0;
        const Cy_ExprOp* index = step;
        if (step->code == CYEXPR_OP_LOCALVAR) {
            const Cy_Variable* counter = locals.At(step->op_pos);
            if (!counter || (counter->value.GetVarAttrib() & 0x04) || counter->value.GetTag() != CY_VT_INT32)
                return nullptr;
            k = counter->value.GetInt32Raw();
            if (step[1].code == CYEXPR_OP_ARRAYIDX) {
                index = step + 1;
            } else {
                const int64_t by = step[1].op_val.GetInt32Raw();
                k += step[1].code == CYEXPR_OP_ADD ? by : -by;
                index = step + 2;
            }
        } else {
            k = step->op_val.GetInt32Raw();
        }
        step = index + 1;
        Cy_Variable* element = k >= 0 && k < INT32_MAX ? ElementAtIndex(held->Deref(), int32_t(k), *index) : nullptr;
        if (!element)
            return nullptr;
        held = &element->value;
    }
    op = last - 1;
    return held;
}

const Cy_Variant* Machine::LengthAtOnce(const Cy_Variant& variable, const Cy_ExprOp& member)
{
    // A site that learnt it reads a plain array's native length, on an
    // array of that very class with no named member at all (none can be
    // named `length`): read with no lookup, as TreeArrayLength reads it.
    const Cy_Variant& base = variable.Deref();
    if (base.GetTag() != CY_VT_OBJECT || member.op_val.GetTag() != CY_VT_STRING ||
        std::atomic_ref<int32_t>(member.op_hint).load(std::memory_order_relaxed) > kHintArrayLengthOperand)
        return nullptr;
    Cy_Object* const object = base.GetObjectRaw();
    if (!object || &typeid(*object) != &typeid(Cy_JArrayObject))
        return nullptr;
    const Cy_JArrayObject& array = *static_cast<const Cy_JArrayObject*>(object);
    const Cy_VariableArrayObject* const table = array.GetMembers().Get();
    if (table && table->GetCount() != 0)
        return nullptr;
    m_thread.treeLength.SetPlainWord(Cy_Variant(array.GetLength()));
    return &m_thread.treeLength;
}

const Cy_Variant* Machine::TreeArrayLength(const Cy_Variant& variable, const Cy_ExprOp& member)
{
    const Cy_Variant& base = variable.Deref();
    const char* const text = member.op_val.GetTag() == CY_VT_STRING ? member.op_val.GetBlockRaw() : nullptr;
    if (base.GetTag() == CY_VT_STRING) {
        // A text's length, as PushMember reads it at once: what a wrapper
        // made now would answer.
        if (!text || !IsLengthName(text))
            return nullptr;
        m_thread.treeLength.SetPlainWord(Cy_Variant(TextValueLength(base)));
        return &m_thread.treeLength;
    }
    Cy_Object* object = base.GetTag() == CY_VT_OBJECT ? base.GetObjectRaw() : nullptr;
    Cy_JObjectObject* plain = object ? PlainScriptObject(object) : nullptr;
    if (!plain || !text)
        return nullptr;
    std::atomic_ref<int32_t> hint(member.op_hint);
    if (hint.load(std::memory_order_relaxed) <= kHintArrayLengthOperand) {
        if (!ReadsArrayLength(*plain, member, text))
            return nullptr;
    } else if (ArrayLengthRow(*plain, text)) {
        const bool operand = LengthTakenByNext(m_ops.IndexOf(member));
        hint.store(operand ? kHintArrayLengthOperand : kHintArrayLength, std::memory_order_relaxed);
    } else {
        return nullptr;
    }
    m_thread.treeLength.SetPlainWord(Cy_Variant(static_cast<Cy_JArrayObject*>(plain)->GetLength()));
    return &m_thread.treeLength;
}

template <bool kElements>
bool Machine::NumberTreeWalk(int from, int end, const LocalView& locals, TreeNumber* stack, int& depth)
{
    // The operations are walked by address and the depth kept in a
    // register, written back once all are done.
    const Cy_ExprOp* op = &m_ops[from];
    const Cy_ExprOp* const stop = op + (end - from);
    const ClosedSlots slots(locals);
    int top = depth;
    // While every operand is a double, every value worked out is one too:
    // plain doubles are kept, with no whole-number tests. The first operand
    // that is not a double hands what is worked out so far to the general
    // walk below, with that operand when it is a whole number.
    double doubles[kTreeDepth];
    for (int k = 0; k < top; ++k) {
        if (stack[k].whole)
            goto general;
        doubles[k] = stack[k].d;
    }
    for (; op < stop; ++op) {
        const Cy_Variant* value;
        if (op->code == CYEXPR_OP_LOCALVAR) {
            value = TreeOperandAt(op, stop, slots, kElements);
            if (!value)
                return false;
        } else if (op->code == CYEXPR_OP_NUMBER) {
            value = &op->op_val;
        } else {
            double right;
            if (!(op->op_idx & CYEXPR_IDX_IMMEDIATE)) {
                right = doubles[--top];
            } else if (op->op_val.GetTag() == CY_VT_DOUBLE) {
                right = op->op_val.GetDoubleRaw();
            } else {
                break;
            }
            const double left = doubles[top - 1];
            switch (op->code) {
            case CYEXPR_OP_ADD: doubles[top - 1] = left + right; break;
            case CYEXPR_OP_MIN: doubles[top - 1] = left - right; break;
            case CYEXPR_OP_MUL: doubles[top - 1] = left * right; break;
            case CYEXPR_OP_DIV: doubles[top - 1] = left / right; break;
            default: doubles[top - 1] = CyRemainder(left, right); break;
            }
            continue;
        }
        if (value->GetTag() != CY_VT_DOUBLE) {
            // The operand found is taken as it is by the walk below.
            if (value->GetTag() != CY_VT_INT32)
                return false;
            for (int k = 0; k < top; ++k)
                stack[k] = {doubles[k], 0, false};
            stack[top++] = TreeNumberOf(*value);
            ++op;
            goto general;
        }
        doubles[top++] = value->GetDoubleRaw();
    }
    for (int k = 0; k < top; ++k)
        stack[k] = {doubles[k], 0, false};
    if (op == stop) {
        depth = top;
        return true;
    }
general:
    for (; op < stop; ++op) {
        switch (op->code) {
        case CYEXPR_OP_LOCALVAR: {
            const Cy_Variant* value = TreeOperandAt(op, stop, slots, kElements);
            if (!value || !IsNumberTag(*value))
                return false;
            stack[top++] = TreeNumberOf(*value);
            break;
        }
        case CYEXPR_OP_NUMBER: stack[top++] = TreeNumberOf(op->op_val); break;
        default:
            if (op->op_idx & CYEXPR_IDX_IMMEDIATE) {
                stack[top - 1] = TreeArith(op->code, stack[top - 1], TreeNumberOf(op->op_val));
            } else {
                --top;
                stack[top - 1] = TreeArith(op->code, stack[top - 1], stack[top]);
            }
            break;
        }
    }
    depth = top;
    return true;
}

void Machine::FoldTreeOn(int& i, int span, TreeNumber value, int32_t& code)
{
    const bool& budgeted = m_thread.budgeted;
    int64_t& budget = m_thread.stepBudget;
    if (budgeted)
        budget -= span;
    i += span;
    // The operators after it that take it with the number entry on top or
    // with their literal, as PushFolded works them out.
    const int count = m_ops.GetCount();
    const Cy_ExprOp* binary = &m_ops[i];
    while (i + 1 < count) {
        const Cy_ExprOp& next = m_ops[i + 1];
        if (!TreeArithCode(next.code) || (budgeted && budget <= 0))
            break;
        if (next.op_idx & CYEXPR_IDX_IMMEDIATE) {
            if (!IsNumberTag(next.op_val))
                break;
            value = TreeArith(next.code, value, TreeNumberOf(next.op_val));
        } else {
            const int top = m_f.top - 1;
            if (top < 0 || !(m_f.infos[top].flags & E_RESOLVED) || !IsNumberTag(m_f.values[top].Deref()))
                break;
            value = TreeArith(next.code, TreeNumberOf(m_f.values[top].Deref()), value);
            PopOne();
        }
        if (budgeted)
            --budget;
        ++i;
        binary = &next;
        if (next.op_idx & CYEXPR_IDX_DISCARD)
            return;
    }
    // `var x = ...` over a number the variable holds: the words are copied
    // in place, as the declaration copies them.
    if (i + 1 < count && m_ops[i + 1].code == CYEXPR_RV_VAR && m_function && (!budgeted || budget > 0)) {
        Cy_Variant* const variable = DeclaredAt(m_ops[i + 1].op_pos);
        if (variable && variable->GetTag() <= CY_VT_DOUBLE) {
            SetTreeNumber(*variable, value);
            if (budgeted)
                --budget;
            ++i;
            return;
        }
    }
    Cy_Variant result = VariantOf(value);
    if (FoldFollows(i))
        code = PushFolded(i, binary, NumberResult::Value, result, false);
    else if (!DeclareAtOnce(i, result))
        code = PushScalar(result);
}

bool Machine::NumberTreeAtOnce(int32_t shape, Cy_Variable* variable, const LocalView& locals, int& i,
                               int32_t& code)
{
    // Each operation after the variable is charged its step, as when each
    // runs: with too few steps left they run one by one.
    const int span = (shape & ~int32_t(kShapeTreeElements)) >> 8;
    const bool elements = (shape & kShapeTreeElements) != 0;
    if (m_thread.budgeted && m_thread.stepBudget < span)
        return false;
    TreeNumber stack[kTreeDepth];
    int depth = 0;
    if ((shape & 0xFF) == kShapeTreeDeclare) {
        // The last operator is worked out with the others and its value
        // copied into the declared variable as the declaration copies a
        // number over a number; the declaration is charged its step.
        const int declare = i + span + 1;
        if ((!m_thread.budgeted || m_thread.stepBudget > span) && m_function &&
            NumberTree(i, declare, locals, stack, depth, elements)) {
            Cy_Variant* const target = DeclaredAt(m_ops[declare].op_pos);
            if (target && target->GetTag() <= CY_VT_DOUBLE) {
                SetTreeNumber(*target, stack[0]);
                if (m_thread.budgeted)
                    m_thread.stepBudget -= span + 1;
                i = declare;
                return true;
            }
        }
        // Otherwise as an expression the declaration takes from the stack.
        shape = kShapeTree | (shape & ~0xFF);
        depth = 0;
    }
    if ((shape & 0xFF) == kShapeTree) {
        // The last operator is worked out as a pair of variables is, and
        // takes the roads after it (more operators, a store, a branch).
        const Cy_ExprOp& last = m_ops[i + span];
        if (NumberTree(i, i + span, locals, stack, depth, elements)) {
            const bool immediate = (last.op_idx & CYEXPR_IDX_IMMEDIATE) != 0;
            if (TreeArithCode(last.code) && !(last.op_idx & CYEXPR_IDX_DISCARD)) {
                const TreeNumber value =
                    TreeArith(last.code, stack[0], immediate ? TreeNumberOf(last.op_val) : stack[1]);
                if (TakenAsItIs(i + span)) {
                    // An argument, a condition's operand and the like: pushed
                    // as FoldTreeOn pushes what nothing after it takes.
                    if (m_thread.budgeted)
                        m_thread.stepBudget -= span;
                    i += span;
                    code = PushScalar(VariantOf(value));
                    return true;
                }
                FoldTreeOn(i, span, value, code);
                return true;
            }
            const Cy_Variant left = VariantOf(stack[0]);
            const Cy_Variant right = immediate ? Cy_Variant() : VariantOf(stack[1]);
            if (PushNumberResult(i, span, last, left, immediate ? last.op_val : right, code, m_thread.budgeted))
                return true;
        }
    } else {
        // The target's mark and the value's operations take no entries; the
        // target is stored as the assignment stores a number through its
        // entry. A member must be an own plain word already there.
        const int kind = shape & 0xFF;
        const bool member = kind != kShapeTreeStore;
        const int set = i + span;
        Cy_Variable* own = member ? OwnMemberAt(variable->value, m_ops[i + 1]) : nullptr;
        if (NumberTree(i + (member ? 3 : 2), set, locals, stack, depth, elements)) {
            Cy_Variant* target = &variable->value;
            if (member)
                target = own && own->value.GetTag() <= CY_VT_DOUBLE ? &own->value : nullptr;
            // A plain word stored over a plain word is copied in place, as
            // StoreAtOnce would copy it.
            const uint16_t store = m_ops[set].code;
            const uint16_t arith = CompoundArithmetic(store);
            if (target && store == CYEXPR_OP_SET && target->GetTag() <= CY_VT_DOUBLE &&
                target->GetVarAttrib() == 0 && target != m_classTypedVariable) {
                SetTreeNumber(*target, stack[0]);
            } else if (target && arith && IsNumberTag(*target) && target->GetVarAttrib() == 0 &&
                       target != m_classTypedVariable) {
                // `s += a[k] * b[k]`: the number it holds stepped in place,
                // as StoreAtOnce steps it.
                SetTreeNumber(*target, TreeArith(arith, TreeNumberOf(*target), stack[0]));
            } else if (!target || !StoreAtOnce(*target, store, VariantOf(stack[0]))) {
                target = nullptr;
            }
            if (target) {
                if (m_thread.budgeted)
                    m_thread.stepBudget -= span;
                i = set;
                return true;
            }
        }
    }
    std::atomic_ref<int32_t>(m_ops[i].op_hint)
        .store(variable ? LocalShapeAt(i, false) : int32_t(kShapeNone), std::memory_order_relaxed);
    return false;
}

bool Machine::LiteralAtOnce(int32_t shape, const LocalView* locals, int& i, int32_t& code)
{
    if (shape == kShapeUnknown) {
        LearnLiteralShape(i);
        return false;
    }
    const bool present = locals && (locals->InSlots() || (locals->table && locals->table->Get()));
    return present && NumberTreeAtOnce(shape, nullptr, *locals, i, code);
}

void Machine::LearnLiteralShape(int i)
{
    // An expression of two operators or more from the literal on.
    const TreeScan scan = ScanTree(m_ops, i);
    std::atomic_ref<int32_t>(m_ops[i].op_hint)
        .store(scan.lastOperators >= 2 ? TreeShapeOf(m_ops, scan, i) : int32_t(kShapeNone),
               std::memory_order_relaxed);
}

bool Machine::IncDecValueAtOnce(Cy_Variant& value, const Cy_ExprOp& incdec, int& i, int32_t& code, bool budgeted)
{
    // The value the operator leaves, the old one after a postfix operator,
    // is pushed as its result first, so that a stack that cannot grow fails
    // here as the variable's push would.
    WholeStep step;
    if (!WholeStepOf(value, incdec.code, step))
        return false;
    code = PushScalar(Cy_Variant(step.result));
    if (code != 0)
        return true;
    value.SetInt32Raw(step.stepped);
    if (budgeted)
        --m_thread.stepBudget;
    ++i;
    return true;
}

}  // namespace
