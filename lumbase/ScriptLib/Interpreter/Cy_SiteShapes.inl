// What follows a function's variable (its site's shape), worked out once
// from the code, and the scan of a number expression's tree.

namespace {

// What follows a function's variable, as far as the code alone tells: the
// roads below need it whole, and at most one of them can fit, so a site
// works it out once and keeps it in its spare hint.
enum : int32_t {
    kShapeUnknown = 0,
    kShapeIncDec,        // `i++;`
    kShapeLiteral,       // `i < 10`, `n + 1`
    kShapePair,          // `a < b`, `x * y`
    kShapeStoreLiteral,  // `k = 0`, `k += 2`
    kShapeStoreLocal,    // `k = j`, `k += j`
    kShapeMember,        // `o.x`
    kShapeElement,       // `a[k]`
    kShapeElementStore,  // `a[k] = false`, `a[k] += 2`
    kShapeElementMarked, // the same with a set mark before the store
    kShapeElementVar,    // `var x = a[k]`
    kShapeElementCopy,   // `a[k] = v`, `a[k] += v`, v a variable
    kShapeRight,         // `s + i`, `x / r`: the right operand of a number on top
    kShapeIndex,         // `x[k]`: the index of the index operation that follows
    kShapeIncDecValue,   // `a[pc++]`, `x = --n`: a counter whose value is used
    kShapeLengthPair,    // `i < s.length`: compared with another variable's length
    kShapeNone,
    // Number expressions of variables, their objects' members and literals,
    // worked out without entries (NumberTreeAtOnce). The hint keeps the
    // shape in its low byte and, above it, how many operations after the
    // variable the road takes.
    kShapeTree = 0x20,      // `dx * dx + dy * dy`, up to its last operator
    kShapeTreeStore,        // `s = s * k + d;`
    kShapeTreeMemberStore,  // `o.v = d * m;`, `o.v = o.v - d * m;`
    kShapeTreeDeclare,      // `var d = dx * dx + dy * dy`, up to its last operator, declared next
    // With a tree's shape: an operand is an element (ElementOperandWidth)
    // or a member named `length` (TreeArrayLength).
    kShapeTreeElements = 1 << 28,
};

// What a number expression from `from` on holds, as far as the code tells:
// operands are a function's variables, a member of one (the member
// operation right after it) and number literals; operators are + - * / %
// (on their literal or on the two operands before them) and, as the last
// one, a comparison.
struct TreeScan {
    int stop = 0;           // the first operation not taken
    int depth = 0;          // the operands left there
    int last = -1;          // the last operator that left a single operand
    int lastOperators = 0;  // the operators up to and with that one
    int operators = 0;
    int loads = 0;          // the operands read from variables, members and literals
    int lastLoads = 0;      // those up to last
    // The first two operands are read one after the other and the operator
    // right after them takes both (`a * b`, `a.x - b.x`).
    bool paired = false;
    bool ended = false;     // stopped after a comparison or an operator whose value is used up
    bool elements = false;  // an operand is an element or a member named `length`
};

constexpr int kTreeDepth = 8;
constexpr int kTreeSpan = 4096;

// The operations an element operand of a number expression spans when it
// starts with the array's variable at op (end: the list's end), 0 when none
// starts there: the variable and a chain of up to kElementSteps index steps,
// each at a whole literal (`a[2]`), another variable (`a[k]`) or one with a
// whole literal added or taken away (`a[k - 1]`), so that `m[i][j]` and
// `t[i][j + 1][0]` are read as `a[k]` is.
constexpr int kElementSteps = 4;

[[gnu::always_inline]] inline int IndexStepWidth(const Cy_ExprOp* op, const Cy_ExprOp* end)
{
    if (op < end && IsLiteralIndexOp(*op))
        return 1;
    if (op + 1 >= end || op->code != CYEXPR_OP_LOCALVAR || op->op_idx != 0)
        return 0;
    if (IsPlainIndexOp(op[1]))
        return 2;
    const Cy_ExprOp& after = op[1];
    return op + 2 < end && (after.code == CYEXPR_OP_ADD || after.code == CYEXPR_OP_MIN) &&
                   after.op_idx == CYEXPR_IDX_IMMEDIATE && after.op_val.GetTag() == CY_VT_INT32 &&
                   IsPlainIndexOp(op[2])
               ? 3
               : 0;
}

[[gnu::always_inline]] inline int ElementOperandAt(const Cy_ExprOp* op, const Cy_ExprOp* end)
{
    int width = 1;
    for (int steps = 0; steps < kElementSteps; ++steps) {
        const int step = IndexStepWidth(op + width, end);
        if (step == 0)
            break;
        width += step;
    }
    return width == 1 ? 0 : width;
}

// ElementOperandAt for the operand at op of a list that ends at end, kept
// in the operation's own byte once worked out: number expressions read
// their operands on every run, and the shape depends on the records alone.
[[gnu::always_inline]] inline int KeptElementOperand(const Cy_ExprOp* op, const Cy_ExprOp* end)
{
    std::atomic_ref<uint8_t> kept(op->op_operand);
    uint8_t bits = kept.load(std::memory_order_relaxed);
    if (bits == 0) {
        bits = uint8_t(0x80 | ElementOperandAt(op, end));
        kept.store(bits, std::memory_order_relaxed);
    }
    return bits & 0x7f;
}

int ElementOperandWidth(const RunOps& ops, int k, int count)
{
    return ElementOperandAt(&ops[k], &ops[0] + count);
}

// The shape of an expression of two operators or more from i on: a
// declaration right after its last operator, an arithmetic one, takes the
// value as it is worked out.
int32_t TreeShapeOf(const RunOps& ops, const TreeScan& scan, int i)
{
    const Cy_ExprOp& last = ops[scan.last];
    const bool declared = scan.last + 1 < ops.GetCount() && ops[scan.last + 1].code == CYEXPR_RV_VAR &&
                          TreeArithCode(last.code) && !(last.op_idx & CYEXPR_IDX_DISCARD);
    return (declared ? kShapeTreeDeclare : kShapeTree) | ((scan.last - i) << 8) |
           (scan.elements ? int32_t(kShapeTreeElements) : 0);
}

TreeScan ScanTree(const RunOps& ops, int from)
{
    TreeScan scan;
    const int count = ops.GetCount();
    int k = from;
    int loadEnd = -1;
    while (k < count) {
        const Cy_ExprOp& op = ops[k];
        if (op.code == CYEXPR_OP_LOCALVAR || op.code == CYEXPR_OP_NUMBER) {
            if (scan.depth == kTreeDepth || k - from >= kTreeSpan ||
                (op.code == CYEXPR_OP_NUMBER ? !IsNumberTag(op.op_val) : op.op_idx != 0))
                break;
            int width = 1;
            if (op.code == CYEXPR_OP_LOCALVAR && k + 1 < count && ops[k + 1].code == CYEXPR_OP_PROPERTY) {
                const Cy_ExprOp& member = ops[k + 1];
                if (member.op_idx != 0 || member.op_val.GetTag() != CY_VT_STRING)
                    break;
                width = 2;
                // An array's length is read on the elements' road.
                if (const char* text = member.op_val.GetBlockRaw(); text && std::strcmp(text, "length") == 0)
                    scan.elements = true;
            } else if (op.code == CYEXPR_OP_LOCALVAR) {
                if (const int element = ElementOperandWidth(ops, k, count)) {
                    width = element;
                    scan.elements = true;
                }
            }
            if (scan.loads == 1 && k == loadEnd && k + width < count &&
                kFastKinds.kinds[ops[k + width].code] == K_BINARY &&
                !(ops[k + width].op_idx & CYEXPR_IDX_IMMEDIATE))
                scan.paired = true;
            ++scan.loads;
            ++scan.depth;
            k += width;
            loadEnd = k;
            continue;
        }
        if (kFastKinds.kinds[op.code] != K_BINARY)
            break;
        const bool immediate = (op.op_idx & CYEXPR_IDX_IMMEDIATE) != 0;
        const bool arith = TreeArithCode(op.code);
        const bool compare = CyExprOpGroup(op.code) == CYEXPR_GROUP_COMPARE;
        if ((!arith && !compare) || scan.depth < (immediate ? 1 : 2) || (immediate && !IsNumberTag(op.op_val)))
            break;
        if (!immediate)
            --scan.depth;
        ++scan.operators;
        ++k;
        if (scan.depth == 1) {
            scan.last = k - 1;
            scan.lastOperators = scan.operators;
            scan.lastLoads = scan.loads;
        }
        if (compare || (op.op_idx & (CYEXPR_IDX_DISCARD | CYEXPR_IDX_BRANCH))) {
            scan.ended = true;
            break;
        }
    }
    scan.stop = k;
    return scan;
}

bool Machine::PlainThenOther(int i) const
{
    // The second operand starts with a variable, and an index or a member
    // follows it instead of the operator (`v - row[j]`, `x * o.y`).
    return i + 2 < m_ops.GetCount() && m_ops[i + 1].code == CYEXPR_OP_LOCALVAR &&
           m_ops[i + 2].code != CYEXPR_RV_SET_MARK && kFastKinds.kinds[m_ops[i + 2].code] != K_BINARY &&
           ElementOperandWidth(m_ops, i, m_ops.GetCount()) == 0;
}

int32_t Machine::LocalShapeAt(int i, bool trees) const
{
    const int count = m_ops.GetCount();
    // Compared with another variable's length and nothing more (`i <
    // s.length`, `k >= a.length`), the common test of a loop over a text
    // or an array.
    if (i + 3 < count && m_ops[i + 1].code == CYEXPR_OP_LOCALVAR && m_ops[i + 1].op_idx == 0 &&
        m_ops[i + 2].code == CYEXPR_OP_PROPERTY && m_ops[i + 2].op_idx == 0 &&
        m_ops[i + 2].op_val.GetTag() == CY_VT_STRING && IsLengthName(m_ops[i + 2].op_val.GetBlockRaw()) &&
        kFastKinds.kinds[m_ops[i + 3].code] == K_BINARY && CyExprOpGroup(m_ops[i + 3].code) == CYEXPR_GROUP_COMPARE &&
        !(m_ops[i + 3].op_idx & CYEXPR_IDX_IMMEDIATE))
        return kShapeLengthPair;
    if (trees) {
        // A statement storing a whole number expression into this variable
        // or its object's member, or an expression of two operators or more
        // starting with it, unless the pair roads below already take it
        // with no entry made between its operators (two variables read one
        // after the other, then operators with literals only); a pair of
        // members (`a.x - b.x`) is a tree from its first operator on.
        const bool member = i + 2 < count && m_ops[i + 1].code == CYEXPR_OP_PROPERTY && m_ops[i + 1].op_idx == 0 &&
                            m_ops[i + 1].op_val.GetTag() == CY_VT_STRING && m_ops[i + 2].code == CYEXPR_RV_SET_MARK;
        const bool local = i + 1 < count && m_ops[i + 1].code == CYEXPR_RV_SET_MARK;
        if (member || local) {
            const TreeScan value = ScanTree(m_ops, i + (member ? 3 : 2));
            const Cy_ExprOp* store = value.stop < count ? &m_ops[value.stop] : nullptr;
            // One operand alone is taken when it is an element or a length
            // (`x = a[k]`, `s += m[i][j]`); a variable or literal alone has
            // roads of its own below.
            const bool whole = value.operators >= 1 || (value.elements && value.loads == 1);
            if (store && value.depth == 1 && !value.ended && whole &&
                kFastKinds.kinds[store->code] == K_ASSIGN && (store->op_idx & CYEXPR_IDX_DISCARD) &&
                !(store->op_idx & CYEXPR_IDX_IMMEDIATE)) {
                const int32_t kind = member ? kShapeTreeMemberStore : kShapeTreeStore;
                return kind | ((value.stop - i) << 8) | (value.elements ? int32_t(kShapeTreeElements) : 0);
            }
        } else if (const TreeScan scan = ScanTree(m_ops, i);
                   (scan.lastOperators >= 2 && (scan.lastLoads >= 3 || !scan.paired)) ||
                   (scan.lastOperators >= 1 && scan.paired && m_ops[i + 1].code == CYEXPR_OP_PROPERTY &&
                    m_ops[i + 3].code == CYEXPR_OP_PROPERTY) ||
                   (scan.lastOperators >= 1 && scan.paired && PlainThenOther(i))) {
            return TreeShapeOf(m_ops, scan, i);
        }
    }
    const Cy_ExprOp* next = i + 1 < count ? &m_ops[i + 1] : nullptr;
    const Cy_ExprOp* third = i + 2 < count ? &m_ops[i + 2] : nullptr;
    if (!next)
        return kShapeNone;
    if (next->code == CYEXPR_OP_ARRAYIDX && next->op_idx == 0 && next->op_pos <= 1)
        return kShapeIndex;
    if (kFastKinds.kinds[next->code] == K_INCDEC)
        return next->op_idx == CYEXPR_IDX_DISCARD ? kShapeIncDec : kShapeIncDecValue;
    if (kFastKinds.kinds[next->code] == K_BINARY && (next->op_idx & CYEXPR_IDX_IMMEDIATE))
        return kShapeLiteral;
    if (kFastKinds.kinds[next->code] == K_BINARY)
        return kShapeRight;
    if (third && next->code == CYEXPR_OP_LOCALVAR && kFastKinds.kinds[third->code] == K_BINARY &&
        !(third->op_idx & CYEXPR_IDX_IMMEDIATE))
        return kShapePair;
    const int mark = next->code == CYEXPR_RV_SET_MARK ? 1 : 0;
    const Cy_ExprOp* store = i + 1 + mark < count ? &m_ops[i + 1 + mark] : nullptr;
    const Cy_ExprOp* storeNext = i + 2 + mark < count ? &m_ops[i + 2 + mark] : nullptr;
    if (store && kFastKinds.kinds[store->code] == K_ASSIGN && (store->op_idx & CYEXPR_IDX_DISCARD) &&
        (store->op_idx & CYEXPR_IDX_IMMEDIATE))
        return kShapeStoreLiteral;
    if (store && storeNext && store->code == CYEXPR_OP_LOCALVAR && kFastKinds.kinds[storeNext->code] == K_ASSIGN &&
        (storeNext->op_idx & CYEXPR_IDX_DISCARD) && !(storeNext->op_idx & CYEXPR_IDX_IMMEDIATE))
        return kShapeStoreLocal;
    if (next->code == CYEXPR_OP_PROPERTY)
        return kShapeMember;
    if (third && next->code == CYEXPR_OP_LOCALVAR && third->code == CYEXPR_OP_ARRAYIDX && third->op_idx == 0 &&
        third->op_pos <= 1)
        return ElementShapeAt(i);
    return kShapeNone;
}

int32_t Machine::ElementShapeAt(int i) const
{
    const int count = m_ops.GetCount();
    const int mark = i + 3 < count && m_ops[i + 3].code == CYEXPR_RV_SET_MARK ? 1 : 0;
    if (i + 3 + mark >= count)
        return kShapeElement;
    const Cy_ExprOp& after = m_ops[i + 3 + mark];
    if (kFastKinds.kinds[after.code] == K_ASSIGN && (after.op_idx & CYEXPR_IDX_DISCARD) &&
        (after.op_idx & CYEXPR_IDX_IMMEDIATE))
        return mark ? kShapeElementMarked : kShapeElementStore;
    if (after.code == CYEXPR_RV_VAR && !mark)
        return kShapeElementVar;
    // A statement that stores another variable's value into the element.
    if (mark && i + 5 < count && after.code == CYEXPR_OP_LOCALVAR && after.op_idx == 0) {
        const Cy_ExprOp& store = m_ops[i + 5];
        if (kFastKinds.kinds[store.code] == K_ASSIGN && (store.op_idx & CYEXPR_IDX_DISCARD) &&
            !(store.op_idx & CYEXPR_IDX_IMMEDIATE))
            return kShapeElementCopy;
    }
    return kShapeElement;
}

}  // namespace
