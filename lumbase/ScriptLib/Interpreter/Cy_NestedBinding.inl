// Binding a nested run of a running function in place (BindNestedInPlace):
// the road a recursion takes on every call, kept apart from Bind's general
// road so that what it asks stays short.

namespace {

// A text, object or reference argument taken by an empty local: moved when
// the caller lets go of its entries after the call (spent) and nothing else
// counts on the entry owning it, else copied.
[[gnu::noinline]] void BindHeldArgument(Cy_Variant& local, Cy_Variant& arg, bool spent)
{
    if (spent && (arg.GetTag() & (CY_VT_BLOCK_BIT | CY_VT_OBJECT_BIT)) && !arg.OwnsObject())
        local = std::move(arg);
    else
        local.SetValue(arg);
    local.SetVarAttrib(0);
}

// A nested run of a running function's main body keeps its locals in its
// frame (Frame::ownsLocals) when nothing but the run reads them; the
// frame's spare table then already carries the function's names from the
// last such run (Frame::spareNames) and every value in it is empty. When
// the body's declared locals are also plain, binding only places the
// arguments. What Bind's general road would leave, it leaves:
//   1. the spare table fitted to the function's table of the same run stamp
//      and count (the body declares no more), which no one else holds;
//   2. no `new` of the function, no debugger, the body's locals ending with
//      the run and its declarations plain;
//   3. each parameter with its argument, the other locals empty, none with
//      an attribute, and the arguments object made when first asked for
//      (or at once, when the call passes more than the parameters take).
// False, with nothing done, for any other run.
[[gnu::always_inline]] inline bool Machine::BindNestedInPlace(const Cy_Variant* args, int count, bool spent)
{
    Cy_JFunctionObject* const function = m_function;
    const Frame::SpareNames& fitted = m_f.spareNames;
    Cy_VariableArrayObject* const spare = m_f.spareLocals.Get();
    if (!function->GetRunning() || !spare)
        return false;
    if (fitted.which != 1 || fitted.table != function->GetMainLocals().Get() ||
        fitted.stamp != function->GetRunStamp()) {
        // The other function of a mutual recursion, whose names the table
        // carries too: the two swap.
        const Frame::SpareNames& also = m_f.spareAlsoNames;
        if (also.which != 1 || also.table != function->GetMainLocals().Get() || also.stamp != function->GetRunStamp())
            return false;
        std::swap(m_f.spareNames, m_f.spareAlsoNames);
    }
    const int localCount = fitted.count;
    const Cy_VariableArray& declared = m_module.GetLocalVariables();
    const int declaredCount = CountOf(declared);
    if (spare->Cy_VariableArrayBase::GetCount() != localCount || CountOf(function->GetMainLocals()) != localCount ||
        declaredCount > localCount)
        return false;
    if (function == m_thread.constructing || m_debug || !m_module.LocalsEndWithRun() ||
        !m_module.DeclaredLocalsArePlain() || spare->GetRefCount() != 1)
        return false;
    Cy_VariableArrayObject::Node* const* const nodes = spare->ClosedNodes();
    if (!nodes && localCount > 0)
        return false;

    m_which = 1;
    m_f.ownsLocals = true;
    if (!args)
        count = 0;
    m_f.callCount = count;
    m_f.argsFunction = function;
    m_f.argsWhich = 1;
    const int paramCount = function->GetMainParams().GetCount();
    const int taken = std::min(std::min(paramCount, count), declaredCount);
    // The loop sits in the run's set-up, where registers are scarce: a
    // text or object argument goes to a call of its own.
    Cy_VariableArrayObject::Node* const* node = nodes;
    for (const Cy_Variant *arg = args, *const end = args + taken; arg < end; ++arg, ++node) {
        const uint8_t tag = arg->GetTag();
        // An empty local holds nothing to let go and no attribute: a number
        // or another plain word is copied in as it is.
        if (!(tag & (CY_VT_BLOCK_BIT | CY_VT_OBJECT_BIT)) && tag != CY_VT_BYREF)
            (*node)->item.value.SetPlainWord(*arg);
        else
            BindHeldArgument((*node)->item.value, const_cast<Cy_Variant&>(*arg), spent);
    }
    if (taken == count) {
        m_f.argsPending = true;
        function->SetPendingArguments(&MakePendingArguments, &m_f);
        return true;
    }
    if (taken == std::min(paramCount, count)) {
        PendExtraArguments(m_f, args, count, taken);
        return true;
    }
    BindArguments(m_f, args, count, declared, m_f.spareLocals, declaredCount, paramCount);
    return true;
}

}  // namespace
