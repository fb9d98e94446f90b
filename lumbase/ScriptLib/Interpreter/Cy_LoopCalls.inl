// Script calls a free loop runs itself: the record of one, with everything
// its caller's OpFuncCall, RunCompiled and RunModule would keep on the
// native stack while the callee runs, and the thread's spare records.

namespace {

struct LoopCall {
    // The callee's machine, made in place for the call.
    alignas(Machine) unsigned char room[sizeof(Machine)];
    Machine* caller = nullptr;
    // The call's operation and place in the caller, and its callee's entry.
    const Cy_ExprOp* op = nullptr;
    int callerAt = 0;
    int first = 0;
    Frame* frame = nullptr;
    Frame* outerFrame = nullptr;
    Cy_JFunctionObject* function = nullptr;
    bool functionCounted = false;
    // The call's holder (its `this`), held as CallFunctionValue holds it.
    std::optional<CallHolder> holder;
    // The run's owner and `this` when its caller's run does not hold them
    // (holds: either is held).
    Cy_ScriptHold heldOwner, heldThis;
    bool holds = false;
    Cy_Variant out;
    Cy_XString failName;
    // The next spare record (LoopCallRooms).
    LoopCall* nextSpare = nullptr;
};

LoopCall* LoopCallRooms::Take()
{
    LoopCall* const call = m_spare;
    if (!call) [[unlikely]]
        return new (std::nothrow) LoopCall;
    m_spare = call->nextSpare;
    return call;
}

void LoopCallRooms::Give(LoopCall* call)
{
    // What the call answered goes now: the record keeps no script value.
    if (call->out.GetTag() != CY_VT_EMPTY)
        call->out = Cy_Variant();
    if (!call->failName.IsEmpty())
        call->failName = Cy_XString();
    call->nextSpare = m_spare;
    m_spare = call;
}

LoopCallRooms::~LoopCallRooms()
{
    while (LoopCall* const call = m_spare) {
        m_spare = call->nextSpare;
        delete call;
    }
}

}  // namespace
