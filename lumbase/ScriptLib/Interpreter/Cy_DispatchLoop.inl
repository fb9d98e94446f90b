// The run and its loop: Run picks the checked or free loop, Loop walks the
// operations with one dense switch over their dispatch classes.

namespace {

[[gnu::always_inline]] inline int32_t Machine::Run()
{
    if (m_f.localsInSlots) {
        m_view.slots = m_f.slots;
        m_view.slotNodes = m_f.slotNodes;
        m_view.slotCount = uint32_t(m_f.slotCount);
    } else {
        m_view.table = RunningLocals();
    }
    const bool locals = bool(m_view);
    // A nested function looks names up in its own and the enclosing
    // functions' tables first (unless its `this` is a plain object).
    const bool scopedNames = m_type == CYEXPR_EXEC_NORMAL && m_function && locals &&
                             m_function->GetEnclosingFunction() && !(m_this && ThisHasPlainTypeText());
    // Any other function's names: its own variables first (PushName's road).
    const bool ownNames = m_type == CYEXPR_EXEC_NORMAL && m_function && locals && !m_f.evalFlag && !scopedNames;
    // The budget is the one set when the run starts.
    const bool checked = m_thread.budgeted || m_type == CYEXPR_EXEC_CLASS || m_type == CYEXPR_EXEC_WATCH ||
                         m_type == CYEXPR_EXEC_DEBUGEVAL;
    return checked ? Loop<true>(scopedNames, ownNames) : Loop<false>(scopedNames, ownNames);
}

// Loop's road for an operation the dense switch does not take (and for
// every operation of a restricted run): the class pass's and watch runs'
// checks, class declarations, `return`, the end of a try statement, and
// Step for all else. code comes in 0; true when the run ends with code,
// else code is the operation's failure (0 when none).
[[gnu::always_inline]] inline bool Machine::RunOffFastClasses(const Cy_ExprOp& op, int& i, int32_t& code, bool classPass,
                                                             const LocalView*& plainLocals,
                                                             const LocalView* locals)
{
    if (classPass && !m_inClassBody && op.code != CYEXPR_RV_CLASS && op.code != CYEXPR_RV_LINEMARK)
        return false;
    if ((m_type == CYEXPR_EXEC_WATCH || m_type == CYEXPR_EXEC_DEBUGEVAL) && ChangesState(op.code)) {
        code = Fatal(CY_E_SCRIPT_SYNTAX);
        return true;
    }
    if (op.code == CYEXPR_RV_CLASS) {
        if (m_function || m_inClassBody) {
            code = CY_E_SCRIPT_CLASS_CONTEXT;
            return true;
        }
        if (!classPass) {
            // A normal run passes over the declaration.
            if (op.op_pos > i)
                i = op.op_pos;
            return false;
        }
        code = OpClass(op);
        return code != 0;
    }

    bool ended = false;
    int at = i;
    if (op.code == CYEXPR_RV_RETURN) {
        code = OpReturn(op, at, ended);
        i = at;
        if (code == 0 && ended)
            return true;
    } else if (op.code == CYEXPR_RV_TRYEND) {
        if (!m_f.tries.empty())
            m_f.tries.pop_back();
        if (m_f.carried != 0) {
            code = m_f.carried;
            m_f.carried = 0;
            if (Dispatch(code, at)) {
                i = at;
                code = 0;
                return false;
            }
            return true;
        }
        // A `return` goes on through the next enclosing finally.
        if (m_f.returning && !ReturnThroughFinally(at))
            return true;
        i = at;
        return false;
    } else {
        code = Step(op, at);
        i = at;
        plainLocals = m_f.withs.empty() ? locals : nullptr;
        if (code == 0 && (op.op_idx & CYEXPR_IDX_DISCARD) && m_f.top > 0) {
            switch (op.code) {
            case CYEXPR_OP_NOT:
            case CYEXPR_OP_BNOT:
            case CYEXPR_OP_TYPEOF:
            case CYEXPR_OP_VOID:
            case CYEXPR_OP_DELETE:
            case CYEXPR_OP_NEW:
                Pop();  // an expression statement: the value is not wanted
                break;
            default:
                break;
            }
        }
    }
    return false;
}

template <bool kChecked>
int32_t Machine::Loop(bool scopedNames, bool ownNames)
{
    const int count = m_ops.GetCount();
    const bool classPass = kChecked && m_type == CYEXPR_EXEC_CLASS;
    const bool* const budgeted = &m_thread.budgeted;
    int64_t* const budget = &m_thread.stepBudget;
    // The class pass and the debugger's watch runs check every operation
    // before it runs; a normal run goes straight to the common operations.
    const bool restricted =
        kChecked && (classPass || m_type == CYEXPR_EXEC_WATCH || m_type == CYEXPR_EXEC_DEBUGEVAL);
    const LocalView* const locals = m_view ? &m_view : nullptr;
    // The function's own variables while no `with` object is in the way:
    // only a `with` statement, which runs through Step, adds one, and only
    // a block's end takes one away.
    const LocalView* plainLocals = m_f.withs.empty() ? locals : nullptr;
    // i stays in a register: the calls that move it are given a copy (at)
    // and their index taken back.
    for (int i = 0; i < count; ++i) {
        if (kChecked && *budgeted && (*budget)-- <= 0)
            return CY_SCRIPT_STOP;
    // A free run goes on from an operation that only moves the index
    // straight to the next one's dispatch.
    dispatch:
        const Cy_ExprOp& op = m_ops[i];
        int32_t code = 0;
        bool done = false;
        if (!restricted) {
            done = true;
            switch (std::atomic_ref<uint8_t>(op.op_kind).load(std::memory_order_relaxed)) {
            case K_LOCAL:
                if (RunLocal(op, std::atomic_ref<int32_t>(op.op_hint).load(std::memory_order_relaxed), plainLocals, i,
                             code, kChecked && *budgeted))
                    continue;
                break;
#define QUICK_LOCAL(kind, shape)                                              \
    case kind:                                                                \
        if (RunLocal(op, shape, plainLocals, i, code, kChecked && *budgeted)) \
            continue;                                                         \
        break;
                QUICK_LOCAL(K_LOCAL_INCDEC, kShapeIncDec)
                QUICK_LOCAL(K_LOCAL_LITERAL, kShapeLiteral)
                QUICK_LOCAL(K_LOCAL_PAIR, kShapePair)
                QUICK_LOCAL(K_LOCAL_STORE_LITERAL, kShapeStoreLiteral)
                QUICK_LOCAL(K_LOCAL_STORE_LOCAL, kShapeStoreLocal)
                QUICK_LOCAL(K_LOCAL_ELEMENT_STORE, kShapeElementStore)
                QUICK_LOCAL(K_LOCAL_ELEMENT_MARKED, kShapeElementMarked)
                QUICK_LOCAL(K_LOCAL_ELEMENT, kShapeElement)
                QUICK_LOCAL(K_LOCAL_MEMBER, kShapeMember)
                QUICK_LOCAL(K_LOCAL_LENGTH_PAIR, kShapeLengthPair)
                QUICK_LOCAL(K_LOCAL_RIGHT, kShapeRight)
#undef QUICK_LOCAL
            case K_NUMBER: {
                code = SettleTop();
                if (code != 0)
                    break;
                const int32_t shape = std::atomic_ref<int32_t>(op.op_hint).load(std::memory_order_relaxed);
                int at = i;
                int32_t failed = 0;
                if (shape != kShapeNone && LiteralAtOnce(shape, plainLocals, at, failed)) {
                    i = at;
                    code = failed;
                    break;
                }
                code = PushScalar(op.op_val);
                break;
            }
            case K_JUMP: i = op.op_pos - 1; continue;
            case K_LINEMARK:
                if (m_debug) {
                    done = false;
                    break;
                }
                m_f.line = op.op_pos + 1;
                if (!kChecked && i + 1 < count) {
                    ++i;
                    goto dispatch;
                }
                break;
            case K_NOTHING: continue;
            case K_BINARY: {
                int at = i;
                code = OpBinary(op, at, true);
                i = at;
                break;
            }
            case K_ASSIGN: code = OpAssign(op); break;
            case K_INCDEC: code = OpIncDec(op); break;
            case K_NAME: {
                const uint32_t mark = CalleeMark(op);
                if (scopedNames) {
                    code = PushScopedName(m_ops[i], mark);
                } else if (ownNames) {
                    code = PushOwnName(m_ops[i], mark);
                } else {
                    const Cy_XString name = NameOf(op);
                    code = PushName(name, mark, false, NameHashOf(op, name.GetString()));
                }
                if (op.op_idx & CYEXPR_IDX_READ_CALLEE) [[unlikely]]
                    if (code == 0)
                        ReadCalleeNow(m_f.top - 1);
                break;
            }
            case K_MEMBER:
                code = PushMember(op, CalleeMark(op), CallsAtOnce(i), i);
                break;
            case K_CALL:
                // A site's first run learns whether a store of the result
                // follows the call.
                if (CallStoresNext(op, i)) {
                    std::atomic_ref<uint8_t>(op.op_kind).store(K_CALL_STORE, std::memory_order_relaxed);
                    goto callStore;
                }
                std::atomic_ref<uint8_t>(op.op_kind).store(K_CALL_ONLY, std::memory_order_relaxed);
                [[fallthrough]];
            case K_CALL_ONLY: code = CallOperation<false>(op, i, nullptr); break;
            case K_CALL_STORE:
            callStore:
                // The store is made by the call and charged its step.
                if (!kChecked || !*budgeted || *budget > 0) {
                    bool stored = false;
                    code = CallOperation<true>(op, i, &stored);
                    if (stored) {
                        if (kChecked && *budgeted)
                            --*budget;
                        ++i;
                    }
                } else {
                    code = CallOperation<false>(op, i, nullptr);
                }
                break;
            case K_THIS: {
                // `this.name`: the member op is charged its own step.
                const Cy_ExprOp* next = i + 1 < count ? &m_ops[i + 1] : nullptr;
                if (next && next->code == CYEXPR_OP_PROPERTY && (!kChecked || !*budgeted || *budget > 0)) {
                    int32_t failed = 0;
                    const int done = PushThisMember(*next, failed, CallsAtOnce(i + 1));
                    code = failed;
                    if (code != 0)
                        break;  // what PushSelf would have failed with
                    if (done) {
                        if (kChecked && *budgeted)
                            --*budget;
                        i += done;
                        break;
                    }
                }
                code = PushSelf(op);
                break;
            }
            case K_BRANCH: {
                // A condition that is already a boolean or a whole number
                // needs no conversion.
                int at = i;
                if (JumpOnTruthAtOnce(op, at)) {
                    i = at;
                    continue;
                }
                code = StepStatement(op, at);
                i = at;
                break;
            }
            case K_LOGICAL:
                if (EndLogicalAtOnce(op))
                    continue;
                done = false;
                break;
            case K_OPERAND: {
                int at = i;
                if (op.code != CYEXPR_OP_ARRAYIDX || !IndexAtOnce(op, at))
                    code = StepOperand(op, at);
                i = at;
                break;
            }
            case K_STATEMENT: {
                int at = i;
                code = StepStatement(op, at);
                i = at;
                break;
            }
            case K_DECLARE: code = OpDeclare(op); break;
            case K_RETURN: {
                // Every call ends here: a run that is not restricted has no
                // check to make first.
                bool ended = false;
                int at = i;
                code = OpReturn(op, at, ended);
                i = at;
                if (code == 0 && ended)
                    return 0;
                break;
            }
            case K_BLOCKEND:
                // A block's end (POPBRACE, as StepBracket takes it) and, at
                // a loop body's end, the jump back: taken at once, charged
                // its step.
                if (op.op_pos == CYEXPR_POS_ENDS_WITH && !m_f.withs.empty()) {
                    m_f.withs.pop_back();
                    plainLocals = m_f.withs.empty() ? locals : nullptr;
                }
                if (i + 1 < count && (&op)[1].code == CYEXPR_RV_JUMP &&
                    (!kChecked || !*budgeted || *budget > 0)) {
                    if (kChecked && *budgeted)
                        --*budget;
                    i = (&op)[1].op_pos - 1;
                }
                continue;
            case K_OTHER: done = false; break;
            default: __builtin_unreachable();
            }
        }
        if (!done && RunOffFastClasses(op, i, code, classPass, plainLocals, locals))
            return code;
        if (code == 0)
            continue;
        if (code == CY_SCRIPT_STOP)
            return code;
        if (IsWarning(code)) {
            Report(code, nullptr);
            continue;
        }
        if (m_f.fatal)
            return code;
        if (m_hasFailName) {
            Report(code, &m_failName);
            m_hasFailName = false;
        } else {
            Report(code, nullptr);
        }
        int at = i;
        if (!Dispatch(code, at))
            return code;
        i = at;
    }
    return Finish();
}

}  // namespace
