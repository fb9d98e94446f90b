// The value stack's entries and what a run keeps per call: the entry
// information bits, an entry's record (Info), the parts of a packed entry,
// a call's parts where they lie, try records and the frame itself.

namespace {

// Entry information bits.
enum : uint32_t {
    E_CONST = 0x3,
    E_RESOLVED = 0x4,
    E_MARKED = 0x8,
    E_VARIABLE = 0x10,
    E_PROPERTY = 0x20,
    E_METHOD = 0x40,
    E_CALL = 0x100,
    E_ELEMENT = 0x200,
    E_ARRAYLIT = 0x400,
    E_MISSING = 0x800,
    E_THIS = 0x1000,
    E_BYNAME = 0x2000,
    E_FUNCVALUE = 0x4000,
    E_SPECIAL = 0x20000,
    E_INDEXCALL = 0x40000,
    // A member's entry whose member left its table while the entry waited:
    // the entry holds the member's last value, and a store makes the
    // member again under the name kept in the entry's pending parts.
    E_DETACHED = 0x80000,
    // With E_CALL: a call `new` runs, its parts (callee, then the
    // arguments) left in place on the stack below this entry, whose value
    // is their count less one.
    E_NEWPARTS = 0x100000,
    // With E_RESOLVED: a type word's constant, which `is` compares by tag.
    E_TYPEWORD = 0x10000,
    // A method of a primitive text kept for its call (PushTextMember): the
    // value is the text, the holder the prototype a wrapper of it would be
    // linked to (counted), row the member operation, whose name the call
    // finds on that prototype as the wrapper's chain would (CallOnText).
    E_TEXTMEMBER = 0x800000,
    // With E_MARKED: a store's target whose value was read before a getter
    // ran; the entry's pending parts hold that value (ReadOperandsBelow).
    E_READ_EARLY = 0x200000,
};

constexpr uint32_t kValue = E_RESOLVED | 0x1;  // a computed value

// A member or name read that is the callee of the call after it is marked,
// so the call finds its holder beneath it.
inline uint32_t CalleeMark(const Cy_ExprOp& op)
{
    return op.op_idx & CYEXPR_IDX_CALLEE ? uint32_t(E_MARKED) : 0u;
}

struct Pending;
struct RememberedName;

struct Info {
    uint32_t flags = 0;
    Cy_ScriptHold holder;
    void* row = nullptr;  // _OBJECTPROPINFO* or _OBJECTMETHODINFO*
    std::unique_ptr<Pending> pending;

    // Inline wherever an entry's record ends: most hold nothing to let go.
    [[gnu::always_inline]] ~Info() {}
    Info() = default;
    Info(Info&&) = default;
    Info& operator=(Info&&) = default;

    void Clear()
    {
        flags = 0;
        holder.Release();
        row = nullptr;
        pending.reset();
    }
};

// The parts of a packed entry: a call (callee, then the arguments) or an
// array literal (its elements, present or holes).
struct Pending {
    std::vector<Cy_Variant> values;
    std::vector<Info> infos;
    std::vector<uint8_t> present;
};

// A call's parts where they lie: callee first, then the arguments, either
// in a packed entry or in place on the value stack.
struct CallParts {
    Cy_Variant* values;
    Info* infos;
    int count;

    static CallParts Of(Pending& pending)
    {
        return {pending.values.data(), pending.infos.data(), int(pending.values.size())};
    }
};

struct TryRecord {
    int catchPos;
    int finallyPos;
    bool inFinally;
    // `with` scopes open when the try began: a catch or finally reached by
    // a throw or a return ends those opened after.
    size_t withs = 0;
};

struct Frame {
    std::vector<Cy_Variant> values;
    std::vector<Info> infos;
    int top = 0;

    std::vector<TryRecord> tries;
    std::vector<std::pair<Cy_ScriptHold, int>> withs;
    std::vector<Cy_Variant> blockVars;
    std::vector<Cy_XString> blockNames;
    std::vector<Cy_ObjectPtr> literals;
    std::vector<Cy_Variant> args;
    // The class pass: the classes whose bodies are being declared.
    std::vector<Cy_ObjectPtr> classes;
    // Set (kAnyTable) whenever one of the seven tables above is given
    // entries or the value stack grows: the frame's release empties them and
    // shrinks the stack only then. kExtraArguments alone: only args holds
    // entries, the copies of a call's extra arguments, and only it is
    // emptied.
    static constexpr uint8_t kAnyTable = 1;
    static constexpr uint8_t kExtraArguments = 2;
    uint8_t tablesUsed = 0;
    Cy_ObjectPtrT<Cy_JArgumentsObject> arguments;
    // The call's argument count. When each argument is a parameter bound to
    // its local, the arguments object is made only when it is asked for
    // (MakeFrameArguments); until then argsPending.
    int callCount = 0;
    Cy_JFunctionObject* argsFunction = nullptr;
    int argsWhich = 1;
    bool argsPending = false;
    bool argsBound = false;
    // A pending call that passed more arguments than its parameters took
    // holds copies of the extra ones in args already; the first argsTaken
    // slots are its parameters' locals once the object is made.
    int argsTaken = 0;
    // Or, while they are still the caller's own entries (which stay in
    // place until the call returns), where they lie: they are copied into
    // args only when the object is made (TakeExtraArguments).
    const Cy_Variant* extraArgs = nullptr;

    Cy_JFunctionObject* running = nullptr;  // whose running flag this frame set
    // The function's own locals when this run is the function's only one and
    // nothing reads them once it is over: what they hold is let go with the
    // frame.
    Cy_VariableArray* endingLocals = nullptr;
    // Whose locals this frame swapped; its caller holds it for the run.
    Cy_JFunctionObject* swappedFunction = nullptr;
    Cy_VariableArray parkedLocals;
    // The fresh locals of the last nested activation run here, values
    // emptied, kept for the next one with the same names.
    Cy_VariableArray spareLocals;
    // What spareLocals was last found to be named after: the first count
    // names of table, the locals of one half (which) of the function with
    // this run stamp. A table keeps its names while its count stays, so a
    // recursion compares them once, not on every call. Cleared whenever
    // spareLocals changes hands.
    struct SpareNames {
        uint64_t stamp = 0;
        const Cy_VariableArrayObject* table = nullptr;
        int count = -1;
        int which = 0;
        bool operator==(const SpareNames&) const = default;
    } spareNames;
    // Another function's names the same spare table was found to carry too
    // (equal texts in the same order), as spareNames: a frame at one depth
    // of a mutual recursion serves each function in turn by swapping the
    // two, with no names compared. Forgotten with spareNames.
    SpareNames spareAlsoNames;
    void ForgetSpareNames()
    {
        spareNames = SpareNames();
        spareAlsoNames = SpareNames();
    }
    // The locals of a run that keeps them in the frame itself (a body whose
    // locals fit, Cy_ScriptModule::LocalsFitFrame): slots 0 to slotCount - 1,
    // its parameters first, read by index with no table between. Every
    // slot is empty, with no attribute, between runs. A slot is kept in a
    // table's node, and slotNodes lists them as a closed table's nodes are
    // listed, so that the walks over a table's nodes take slots unchanged.
    static constexpr int kFrameSlots = 16;
    using SlotNode = Cy_VariableArrayObject::Node;
    SlotNode slots[kFrameSlots];
    SlotNode* slotNodes[kFrameSlots];
    int slotCount = 0;
    Cy_Variant& SlotValue(int k) { return slots[k].item.value; }
    bool localsInSlots = false;
    // This run is a nested activation whose locals nothing outside the run
    // reads (no function made inside, no eval): it runs on spareLocals in
    // place, and the function keeps the outer activation's table.
    bool ownsLocals = false;
    int swappedWhich = 0;
    Frame* caller = nullptr;
    // The owner, `this` and module this run keeps counted from its start to
    // its end (null where it counts nothing). A run nested in it on the
    // same thread ends first, so it need not count them again.
    Cy_Object* counted[3] = {};
    // The run's owner once it was found to answer its own members first
    // (Machine::MembersFirstOwner), else null. An owner never stops
    // answering so, and the answer is the owner's alone: a run nested in
    // this one with the same owner takes it without asking.
    const Cy_JObjectObject* membersOwner = nullptr;

    bool evalFlag = false;
    int line = 0;
    bool returning = false;
    int32_t carried = 0;
    // Set by a failing operation: end the run without report or dispatch.
    bool fatal = false;

    // A frame's stack starts small, since most bodies need few entries, and
    // grows to a whole block of kFrameStackBlock on its first need (Grow);
    // a frame keeps at most one block between runs.
    static constexpr int kFrameStackStart = 32;
    static constexpr int kFrameStackBlock = 256;

    Frame()
    {
        values.resize(kFrameStackStart);
        infos.resize(kFrameStackStart);
        for (int k = 0; k < kFrameSlots; ++k)
            slotNodes[k] = &slots[k];
    }
};

}  // namespace
