// The machine that runs one frame: the operations it walks (RunOps) and
// its class, with the small steps every operation takes inline (pushing,
// popping and reading entries, the this-member and name roads' first
// tests, failure bookkeeping).

namespace {

// --- the machine -----------------------------------------------------------------------------

// The operations a run walks, read from the list's one block: an operation
// and the ones after it are found from the index alone.
class RunOps {
public:
    RunOps(Cy_ExprOpList& list, Cy_ExprOp* first) : m_list(list), m_first(first) {}
    [[gnu::always_inline]] Cy_ExprOp& operator[](int index) const { return m_first[index]; }
    // The index of one of the records.
    int IndexOf(const Cy_ExprOp& op) const { return int(&op - m_first); }
    int GetCount() const { return m_list.GetCount(); }

private:
    Cy_ExprOpList& m_list;
    Cy_ExprOp* const m_first;
};

class Machine {
public:
    Machine(Cy_ScriptModule& module, Cy_Object* owner, Cy_Object* thisObject, Cy_JFunctionObject* function,
            _CYEXPR_EXECTYPE type, Frame& frame, Cy_Variant& result, ThreadRuns& thread, Cy_ExprOp* firstOp)
        : m_module(module), m_ops(module.GetOpList(), firstOp), m_owner(owner), m_this(thisObject),
          m_function(function), m_type(type), m_f(frame), m_result(result), m_thread(thread),
          m_thisHold(thisObject && frame.counted[1] == thisObject ? thisObject : nullptr,
                     Cy_ScriptHold::kHeldElsewhere)
    {
        // A frame from the pool may still carry its last run's answer.
        frame.membersOwner = nullptr;
    }

    [[gnu::always_inline]] int32_t Run();
    // spent: the arguments are the caller's own entries, let go once the
    // call is over, so a parameter takes its argument's value by moving it.
    // mainBody: the run is known to be of the function's main body.
    [[gnu::always_inline]] int32_t Bind(const Cy_Variant* args, int count, bool spent = false, bool mainBody = false);
    // Bind for a run that keeps its locals in its frame's slots.
    [[gnu::always_inline]] int32_t BindSlots(const Cy_Variant* args, int count, bool spent, int localCount,
                                             int paramCount);
    // Bind's binding of locals 0 to bound from the body's declarations, the
    // first passed of them parameters that take their argument: how many
    // did. Out of line: most bodies declare plain locals, which Bind
    // binds itself.
    // Bind's road for a nested run of a running function that keeps its
    // locals in its frame: true when it bound the run.
    [[gnu::always_inline]] bool BindNestedInPlace(const Cy_Variant* args, int count, bool spent);
    [[gnu::noinline]] int BindLocals(const Cy_Variant* args, bool spent, Cy_VariableArrayObject* declaredItems,
                                     Cy_VariableArrayObject* localItems, int bound, int passed);

private:
    // Whether `this` has the plain object's type text, the answer for its
    // class remembered by the thread when it is no.
    bool ThisHasPlainTypeText() const
    {
        const std::type_info* const type = &typeid(*m_this);
        if (type == &typeid(Cy_JObjectObject))
            return true;
        if (type == m_thread.otherThisClass)
            return false;
        if (cy_strcmp(m_this->GetTypeName(), "JObjectObject") == 0)
            return true;
        m_thread.otherThisClass = type;
        return false;
    }
    // Run's loop over the operations. kChecked: the run has a step budget
    // or checks each operation before it runs (the class pass, the
    // debugger's watch runs); a free run spends no test on either.
    template <bool kChecked>
    int32_t Loop(bool scopedNames, bool ownNames);
    // Loop's road for an operation its dense switch does not take.
    [[gnu::always_inline]] inline bool RunOffFastClasses(const Cy_ExprOp& op, int& i, int32_t& code, bool classPass,
                                                         const LocalView*& plainLocals, const LocalView* locals);
    // What a run that went through its last operation leaves: the result
    // and the function's current arguments.
    int32_t Finish();

    // --- stack ---
    int32_t Grow();
    int32_t Push(const Cy_Variant& value, uint32_t flags, Cy_Object* holder = nullptr)
    {
        if (m_f.top >= int(m_f.values.size()))
            if (const int32_t code = Grow())
                return code;
        Cy_Variant& slot = m_f.values[m_f.top];
        // Popped slots are left empty: only a slot that still holds a value
        // pays for clearing it.
        if (slot.GetTag() != CY_VT_EMPTY)
            slot = Cy_Variant();
        slot.SetVarAttrib(0);
        if (value.GetTag() == CY_VT_BYREF)
            slot.SetReference(value.GetReferenceRaw());
        else
            slot = value;
        Info& info = m_f.infos[m_f.top];
        info.flags = flags;
        info.holder = holder;
        info.row = nullptr;
        DropPending(info.pending);
        ++m_f.top;
        return 0;
    }
    // The same for a value the caller no longer needs: moved into the
    // slot, so an object or a text is not counted once more and released.
    int32_t Push(Cy_Variant&& value, uint32_t flags, Cy_Object* holder = nullptr)
    {
        // A reference is made afresh and an owned object stays with its
        // owner, as the copying push does.
        if (value.GetTag() == CY_VT_BYREF || value.OwnsObject())
            return Push(static_cast<const Cy_Variant&>(value), flags, holder);
        if (m_f.top >= int(m_f.values.size()))
            if (const int32_t code = Grow())
                return code;
        Cy_Variant& slot = m_f.values[m_f.top];
        slot = std::move(value);
        slot.SetVarAttrib(0);
        Info& info = m_f.infos[m_f.top];
        info.flags = flags;
        if (holder)
            info.holder = holder;
        ++m_f.top;
        return 0;
    }
    // Push of a reference to target, made in the slot itself. Entries at
    // and above the top are always clean (PopTo and the frame's release
    // leave them so): only the flags need writing.
    [[gnu::always_inline]] int32_t PushRef(const Cy_Variant* target, uint32_t flags)
    {
        if (m_f.top >= int(m_f.values.size()))
            if (const int32_t code = Grow())
                return code;
        m_f.values[m_f.top].SetReference(target);
        m_f.infos[m_f.top].flags = flags;
        ++m_f.top;
        return 0;
    }
    // Push of a plain word (a number, a boolean, null: no text, no object)
    // onto the clean entry above the top.
    int32_t PushScalar(const Cy_Variant& value)
    {
        if (m_f.top >= int(m_f.values.size()))
            if (const int32_t code = Grow())
                return code;
        Cy_Variant& slot = m_f.values[m_f.top];
        // The clean entry holds nothing to let go: a number's words are
        // copied in.
        if (value.GetTag() <= CY_VT_DOUBLE)
            slot.SetPlainWord(value);
        else
            slot.SetValue(value);
        slot.SetVarAttrib(0);
        m_f.infos[m_f.top].flags = kValue;
        ++m_f.top;
        return 0;
    }
    // The entry at pos becomes the computed value (moved in). The cheap
    // form of SetValueAt for a fresh value with no attribute bits.
    void StoreValueAt(int pos, Cy_Variant&& value) { StoreValueInline(pos, std::move(value)); }
    [[gnu::always_inline]] void StoreValueInline(int pos, Cy_Variant&& value)
    {
        m_f.values[pos] = std::move(value);
        Info& info = m_f.infos[pos];
        info.flags = kValue;
        info.row = nullptr;
        if (info.holder.Get())
            info.holder.Release();
        DropPending(info.pending);
    }
    // An entry's packed record goes back to the thread's spares.
    void DropPending(std::unique_ptr<Pending>& pending)
    {
        if (pending)
            GivePending(m_thread, pending);
    }
    // An entry's record emptied as a popped entry leaves it (most entries
    // have no holder and no packed record: the calls are skipped).
    [[gnu::always_inline]] void EmptyInfo(Info& info)
    {
        info.flags = 0;
        info.row = nullptr;
        if (info.holder.Get())
            info.holder.Release();
        DropPending(info.pending);
    }
    // The top entry, pos, becomes a reference to member, kept alive by held.
    void EntryBecomesMember(int pos, Cy_Variable* member, uint32_t flags, Cy_ScriptHold& held)
    {
        Cy_Variant& entry = m_f.values[pos];
        entry = Cy_Variant();
        entry.SetReference(&member->value);
        Info& info = m_f.infos[pos];
        info.flags = flags;
        info.holder = std::move(held);
        info.row = nullptr;
        DropPending(info.pending);
    }
    void PopTo(int count)
    {
        while (m_f.top > count) {
            const int top = --m_f.top;
            EmptyEntry(m_f.values[top]);
            EmptyInfo(m_f.infos[top]);
        }
    }
    void Pop(int n = 1) { PopTo(m_f.top - n < 0 ? 0 : m_f.top - n); }
    // PopTo(first + 1) after a call whose callee was at first: no argument
    // or a single one, the common cases, take no call.
    [[gnu::always_inline]] void PopArguments(int first)
    {
        if (m_f.top == first + 2)
            PopOne();
        else if (m_f.top > first + 2)
            PopTo(first + 1);
    }
    // PopTo(m_f.top - 1) for a stack known to hold an entry, inline.
    [[gnu::always_inline]] void PopOne()
    {
        const int top = --m_f.top;
        EmptyEntry(m_f.values[top]);
        EmptyInfo(m_f.infos[top]);
    }
    // The entries of a finished store statement, the value's (unless the
    // operation held it) and then the target's, dropped as PopTo(target)
    // drops them: the value is ended in place, so a number or a reference
    // costs a test and a few words.
    [[gnu::always_inline]] void PopStore(bool immediate)
    {
        for (int n = immediate ? 1 : 2; n > 0; --n) {
            const int top = --m_f.top;
            Cy_Variant& value = m_f.values[top];
            value.~Cy_Variant();
            new (&value) Cy_Variant();
            EmptyInfo(m_f.infos[top]);
        }
    }
    void SetValueAt(int pos, const Cy_Variant& value)
    {
        Cy_Variant copy;
        copy.SetValue(value);
        copy.SetVarAttrib(0);
        m_f.values[pos] = std::move(copy);
        Info& info = m_f.infos[pos];
        info.flags = kValue;
        info.holder.Release();
        info.row = nullptr;
        DropPending(info.pending);
    }
    // The entry at pos becomes a plain value: a reference a copy of what it
    // refers to, read now.
    void SettleValueAt(int pos)
    {
        Cy_Variant& slot = m_f.values[pos];
        if (slot.GetTag() == CY_VT_BYREF) {
            // The copy counts a text or an object it holds as a value does.
            Cy_Variant copy(slot.Deref());
            slot.~Cy_Variant();
            new (&slot) Cy_Variant(std::move(copy));
        }
        slot.SetVarAttrib(0);
        Info& info = m_f.infos[pos];
        info.flags = kValue;
        info.holder.Release();
        info.row = nullptr;
        DropPending(info.pending);
    }
    // SetValueAt for an answer its maker has no further use for (a call's
    // result, a new object): a plain value moves in instead of being counted
    // once more and released.
    void TakeValueAt(int pos, Cy_Variant& value)
    {
        if (value.GetTag() != CY_VT_BYREF && value.GetVarAttrib() == 0 && !value.OwnsObject())
            StoreValueAt(pos, std::move(value));
        else
            SetValueAt(pos, value);
    }
    bool Resolved(int pos) const { return (m_f.infos[pos].flags & E_RESOLVED) != 0; }
    // Evaluates the entry at pos in place (unless resolved).
    int32_t EvalAt(int pos);
    // EvalAt's work for an entry not yet worked out.
    [[gnu::noinline]] int32_t EvalUnresolved(int pos);
    int32_t EvalTop() { return m_f.top > 0 ? EvalAt(m_f.top - 1) : CY_E_INTERNAL; }
    // The opening of an operation that consumes the top entry: evaluates it;
    // an empty stack means a broken operation list and ends the run.
    int32_t NeedTopValue() { return m_f.top > 0 ? EvalAt(m_f.top - 1) : Fatal(CY_E_INTERNAL); }
    // Before a new atom: an unresolved, unmarked top entry is evaluated.
    int32_t SettleTop()
    {
        if (m_f.top > 0) {
            const uint32_t flags = m_f.infos[m_f.top - 1].flags;
            if (!(flags & (E_RESOLVED | E_MARKED)))
                return EvalAt(m_f.top - 1);
        }
        return 0;
    }

    // --- name resolution ---
    int Lookup(Cy_Object* caller, Cy_Object* target, bool scoped, const Cy_XString& name, Cy_Variant& value,
               Info& info);
    // What PushName pushes for a name found (value and info as the lookup
    // left them).
    int32_t PushFound(Cy_Variant& value, Info& info, uint32_t mark);
    // The owner's lookup of a name that nothing asked before the owner holds
    // (PushName's step 5, and step 6 when it finds nothing), into value and
    // info. A code when the name is refused, else 0 with kind set to the
    // lookup's answer.
    [[gnu::noinline]] int32_t LookUpInOwner(const Cy_XString& name, Cy_Variant& value, Info& info, int& kind);
    // localsSearched: the function's own and enclosing tables were
    // searched already and hold no such name.
    // hash: the name's table hash when the caller has it (0: worked out here).
    // ownerMissed: the caller found that `this` is not asked and that the
    // owner's members hold no such name (only with localsSearched).
    int32_t PushName(const Cy_XString& name, uint32_t mark, bool localsSearched = false, uint32_t hash = 0,
                     bool ownerMissed = false);
    // Whether `this` is asked for a name before the owner: a `this` other
    // than the owner, unless it is a plain object whose chain holds no
    // member of the name (hash: the name's table hash).
    [[gnu::always_inline]] bool ThisMayHold(const char* text, uint32_t hash) const
    {
        return m_this && m_this != m_owner &&
               !(m_this->GetTypeName() == kPlainObjectType &&
                 MissingOnPlainObjectChain(*static_cast<const Cy_JObjectObject*>(m_this), text, hash));
    }
    [[gnu::always_inline]] inline const Cy_JObjectObject* MembersFirstOwner();
    // The answer of the run this one is nested in, taken when its owner is
    // this run's (Frame::membersOwner): true when it was.
    [[gnu::always_inline]] bool OwnerAnswerOfCaller()
    {
        const Frame* const caller = m_f.caller;
        if (!m_owner || !caller || caller->membersOwner != m_owner)
            return false;
        m_membersOwner = caller->membersOwner;
        m_f.membersOwner = m_membersOwner;
        m_ownerAsked = true;
        return true;
    }
    // The owner's variable of that name when the owner answers its own
    // members first or its class's finder tells it (Cy_ScriptOwnerNames.h),
    // else null; and its push, as a lookup of it pushes it.
    Cy_Variable* OwnerVariable(const char* text, uint32_t hash)
    {
        if (const Cy_JObjectObject* owner = MembersFirstOwner())
            return owner->GetMembers().LookupHashed(text, hash);
        return m_ownerFinder ? m_ownerFinder(*m_owner, text, hash) : nullptr;
    }
    // OwnerVariable for a name's site: a members-first owner's list is
    // tried at the slot where the site last found the name (op_hint, a
    // guess as member sites keep theirs), checked against the site's own
    // text block, which a member made from a compiled name shares; else the
    // hashed lookup, which teaches the site the slot.
    Cy_Variable* OwnerVariableOfSite(const Cy_ExprOp& op, const char* text, uint32_t hash);
    int32_t PushOwnerVariable(Cy_Variable& variable, uint32_t mark);
    // PushOwnerVariable in every case, with the calls it may need.
    [[gnu::noinline]] int32_t PushOwnerVariableGeneral(Cy_Variable& variable, uint32_t mark);
    // A name in a function that PushScopedName does not serve: the site
    // remembers once the name proved to be none of the function's own
    // variables, and PushName then skips them.
    int32_t PushOwnName(Cy_ExprOp& op, uint32_t mark);
    // PushOwnName in every case.
    [[gnu::noinline]] int32_t PushOwnNameFull(Cy_ExprOp& op, uint32_t mark);
    // PushOwnName once the run has asked how its owner answers names
    // (MembersFirstOwner), the first time one of its names is read.
    [[gnu::noinline]] int32_t PushOwnNameAsking(Cy_ExprOp& op, uint32_t mark);
    // PushOwnName's name when neither `this` nor the owner's members hold
    // it: the owner's own lookup decides.
    [[gnu::noinline]] int32_t PushOwnerLookedUp(const Cy_ExprOp& op, uint32_t mark, uint32_t hash);
    // PushName's owner step when nothing before the owner is asked: what
    // the name's text remembers of the owner's road (RememberedName) when
    // it still holds, else the owner's lookup, remembered when the owner's
    // road check arms for it.
    // memberNext: the next operation reads a member of the pushed entry,
    // which it works out at once.
    [[gnu::noinline]] int32_t PushOwnerAnswer(const Cy_XString& name, uint32_t hash, uint32_t mark,
                                              bool memberNext);
    // The push of the answer the row remembers (its text, owner and epoch
    // the run's), when the owner's road check tells it still holds: true
    // with code set; false with nothing done. A variable read by name is
    // pushed as its value when memberNext and the check tells the read.
    bool PushRemembered(RememberedName& row, const Cy_XString& name, uint32_t mark, bool memberNext, int32_t& code);
    // The same for the name of the site op, found from the site's own
    // bytes of the name with no text of it made: the row's share of the
    // text stands for it. False with nothing done when no row remembers the
    // name or its road no longer holds.
    bool PushRememberedAt(const Cy_ExprOp& op, uint32_t mark, int32_t& code);
    // Whether the operation after op reads a member of the entry op pushes.
    bool MemberNext(const Cy_ExprOp& op) const
    {
        const int next = m_ops.IndexOf(op) + 1;
        return next < m_ops.GetCount() && kFastKinds.kinds[m_ops[next].code] == K_MEMBER;
    }
    // After the owner's lookup found the name (kind, value and info as it
    // left them; epoch: the watched names' count before it): the answer
    // remembered in the row, when the owner's road check arms for it.
    void RememberAnswer(RememberedName& row, const Cy_XString& name, uint32_t hash, int kind, const Info& info,
                        const Cy_Variant& value, uint64_t epoch);
    // The road check of the owner's class (Cy_ScriptOwnerNames.h).
    [[gnu::always_inline]] inline CyScriptOwnerRoadCheck OwnerRoadCheck() const;
    // PushOwnName in every case.
    [[gnu::noinline]] int32_t PushOwnNameGeneral(Cy_ExprOp& op, uint32_t mark);
    // Whether `this` surely holds nothing of the name (hash: its table
    // hash), told without a call: no `this` of its own, or a plain object
    // whose chain of plain objects has no such member while plain objects
    // answer no native property. False when that is not known at once.
    [[gnu::always_inline]] inline bool ThisMissesAtOnce(const char* text, uint32_t hash) const;
    // A name in a nested function: found in its own or an enclosing
    // function's table at the place the site remembered, else by PushName.
    [[gnu::noinline]] int32_t PushScopedName(Cy_ExprOp& op, uint32_t mark);
    int32_t PushLocal(const Cy_ExprOp& op);
    // callNext: the operation after this one calls the member at once with
    // no arguments (CallsAtOnce).
    // at is the operation's position, when known (-1 otherwise).
    int32_t PushMember(const Cy_ExprOp& op, uint32_t mark, bool callNext = false, int at = -1);
    // PushMember in every case.
    [[gnu::noinline]] int32_t PushMemberGeneral(const Cy_ExprOp& op, uint32_t mark, bool callNext, int at);
    // The object itself when it is a script object of a class other than
    // the plain object's whose lookup answers an own member of that name
    // before anything else (MembersFirstObject); null otherwise.
    Cy_JObjectObject* MembersFirstObject(Cy_Object& object, const char* text);
    // PushMember for such an object, found at the own position hint the
    // site keeps (PushMemberGeneral otherwise).
    [[gnu::noinline]] int32_t PushMembersFirstMember(Cy_Object& found, const Cy_ExprOp& op, const char* text,
                                                     int32_t hint, uint32_t mark, bool callNext, int at);
    // PushMember on a settled primitive text (whose `length` PushMember
    // reads at once where the value is wanted at once): a method of the
    // text's prototype kept for its call (E_TEXTMEMBER), else
    // PushMemberGeneral.
    [[gnu::noinline]] int32_t PushTextMember(const Cy_ExprOp& op, uint32_t mark, bool callNext, int at);
    // Whether the operation after at reads the top entry's value at once
    // (as an operand, the value stored, a condition or the last argument).
    bool ValueReadNext(int at) const;
    // The call of an E_TEXTMEMBER callee: a method that reads only the text
    // runs on it (true, code set); anything else leaves the callee as the
    // wrapper's road leaves it and false (TextMemberOnWrapper).
    bool CallOnText(CallParts call, Cy_Variant& out, Cy_XString& failName, int32_t& code);
    // An E_TEXTMEMBER entry becomes what a member read through a wrapper
    // leaves: the name, held by a wrapper of the text linked to the kept
    // prototype. False when no wrapper can be made.
    bool TextMemberOnWrapper(Cy_Variant& entry, Info& info);
    [[gnu::always_inline]] inline bool CallsAtOnce(int i) const;
    int32_t PushIndex(const Cy_ExprOp& op);
    int32_t PushBlockVar(const Cy_ExprOp& op);
    // `this`, `super` and `arguments`.
    int32_t PushSelf(const Cy_ExprOp& op);
    // `this.name` where the member site finds its member on a plain `this`
    // at once: the member's entry is pushed without a copy of `this` pushed
    // and dropped first. The operations done from the member's on: 1 for
    // its entry, more for a road that does the whole statement the member
    // starts, 0 (nothing pushed) when that road does not fit; code is set
    // when the entry below could not be settled.
    [[gnu::noinline]] int PushThisMember(const Cy_ExprOp& member, int32_t& code, bool callNext);
    // PushThisMember for a site whose hint names a member of the prototype.
    [[gnu::noinline]] int PushThisInherited(const Cy_ExprOp& member, int32_t& code, bool callNext);
    // PushThisMember for a site that last found the member nowhere.
    [[gnu::noinline]] int PushThisMissing(const Cy_ExprOp& member, int32_t& code, bool callNext);
    // The store statement a missing member's site at `at` starts on a plain
    // `this` whose chain misses the member (`this.m = v;`, v a plain
    // variable of the function or a literal folded into the store), done at
    // once: the member added with the store's copy of the value, as the
    // marked entry, the variable's reference and the store would add it,
    // with no entry pushed. The operations after the member's are charged
    // a step each. The operations done from the member's on, or 0, with
    // nothing done, for any other statement, a budget too short for it, or
    // an add that fails.
    [[gnu::always_inline]] inline int StoresMissingAtOnce(Cy_JObjectObject& self, const char* text, uint32_t hash,
                                                          int at);
    // PushThisMember for a site whose hint names an own member.
    [[gnu::noinline]] int PushThisOwnMember(const Cy_ExprOp& member, int32_t& code, bool callNext);
    // PushThisMember in every case.
    [[gnu::noinline]] int PushThisMemberGeneral(const Cy_ExprOp& member, int32_t& code, bool callNext);
    // PushThisMember's own member for a run's first member read, the hold
    // on `this` taken first: 0 (nothing pushed) when nobody counts it, else 1.
    [[gnu::noinline]] int PushThisOwnFirst(Cy_Variable& own, uint32_t flags);
    // Whether the top entry is settled and there is room above it, so a
    // member of `this` may be pushed at once.
    [[gnu::always_inline]] inline bool SettledWithRoom(int top) const;
    // Whether the run holds `this` for its member entries, taking the hold
    // on a first member read (TakeThisHold).
    [[gnu::always_inline]] inline bool HoldsThis();
    // The clean record above the top gets these bits and row, names `this`
    // as its holder without a count, and its entry is counted in.
    [[gnu::always_inline]] inline void EndThisEntry(uint32_t flags, void* row);
    // A reference to an own member of `this` pushed above the top with
    // these bits.
    [[gnu::always_inline]] inline void PushOwnOnClean(Cy_Variable& own, uint32_t flags);
    // A counted `this` that no value of it holds yet becomes the run's
    // m_thisHold; false (nothing held) for a `this` that nobody counts.
    [[gnu::noinline]] bool TakeThisHold();
    // `name.member` for a function's plain variable holding a plain object,
    // found as the member site last found it: the member's entry is pushed
    // with no reference to the variable pushed first. False when that road
    // does not fit and nothing was pushed.
    [[gnu::always_inline]] inline bool PushLocalMember(const Cy_Variant& variable, const Cy_ExprOp& member,
                                                       int32_t& code, bool callNext);
    // The member's entry of the two roads above, the object named as its
    // holder (counted when counted is the object, else held by the run).
    [[gnu::always_inline]] inline bool PushMemberOf(Cy_JObjectObject& plain, Cy_Object* counted,
                                                    const Cy_ExprOp& op, const char* text, bool callNext,
                                                    int32_t& code);
    // The length of a plain array at a site whose hint (given) says it reads
    // that (ReadsArrayLength holds), pushed above the top: as its value when
    // the binary operator right after the site takes it, which reads its
    // right operand before anything else runs; else as the entry of the
    // native property that the general lookup leaves.
    bool PushArrayLength(Cy_JObjectObject& array, Cy_Object* counted, const Cy_ExprOp& op, int32_t hint,
                         int32_t& code);
    // `array[k]` for a plain array or object in a variable and a whole index
    // in another, when the element sits at its own position: the element's
    // entry is pushed (the result of the push), else -1 and nothing changes.
    // operand as for ElementInPlace: a number is pushed as itself.
    int32_t PushElementAtOnce(const Cy_Variant& base, const Cy_Variant& index, const Cy_ExprOp& op,
                              bool operand = false);
    // operand: the operation after the index operation takes the element's
    // value at once (ValueTakenByNext).
    bool ElementInPlace(const Cy_ExprOp& op, bool operand = false);
    // ElementInPlace's end: the settled base at basePos, the top entry or
    // the one below the index's, becomes the reference to its element, or,
    // for an operand, its number or boolean itself when it holds one:
    // nothing runs before the next operation reads it, so no hold on the
    // array is needed.
    void BaseBecomesElement(int basePos, Cy_Variable* member, bool operand);
    // `array[k]` where k is the length of a plain array in its dense form
    // and no array or object of its chain has an element k: the base's and
    // the index's entries become the missing element's entry, named by the
    // thread's own text for k, as the general road leaves it, so a store
    // there appends. False, with nothing changed, when any of that does
    // not hold.
    bool MissingSlotInPlace(const Cy_ExprOp& op);
    // MissingSlotInPlace for the settled base at basePos, its object and a
    // whole index k.
    bool MissingSlotAt(int basePos, Cy_Object* object, int32_t k);
    // Whether the operation after i is a binary operator (the value on top
    // is then its operand, read at once).
    bool OperandOfNext(int i) const
    {
        return i + 1 < m_ops.GetCount() && kFastKinds.kinds[m_ops[i + 1].code] == K_BINARY;
    }
    // Whether the operation after a site reading a plain array's length
    // (at) takes that length as a value at once: a binary operator's
    // operand, or the index of an index operation (which reads it before
    // anything else runs), never a target to store into.
    bool LengthTakenByNext(int at) const
    {
        if (at < 0 || at + 1 >= m_ops.GetCount())
            return false;
        const Cy_ExprOp& next = m_ops[at + 1];
        return kFastKinds.kinds[next.code] == K_BINARY || IsPlainIndexOp(next);
    }
    // Whether the operation after i reads the value on top at once, with
    // nothing run in between: a binary operator, an assignment of that
    // value (not of a literal, whose target the top entry is), a
    // declaration, an index operation taking it as its index, or a
    // condition that takes it away (`if (a[k])`). An element's number or
    // boolean pushed there as itself reads as its reference would.
    bool ValueTakenByNext(int i) const;
    // The index operation at i on the element road: the element
    // ElementInPlace finds. False, with nothing changed, when it does not.
    bool IndexAtOnce(const Cy_ExprOp& op, int& i);
    // A function's variable declared with an element (`var x = a[k]`, the
    // array's variable at i): the element's value is stored into it as the
    // declaration stores a read element, i moved onto the declaration and
    // each operation charged its step. False, with nothing changed, when
    // the element is not found at once, when reading it runs code (an
    // accessor) or when the declaration must run itself.
    [[gnu::noinline]] bool DeclareElement(const Cy_Variant& base, const Cy_Variant& index, int& i);
    // The element road of kShapeElementCopy, kept out of LocalAtOnce: true
    // when done (i past what was done, code the result), false when nothing
    // changed.
    [[gnu::noinline]] bool CopyAtOnce(const Cy_Variant& value, const LocalView& locals, int& i, int32_t& code);
    // kShapeLengthPair, kept out of LocalAtOnce: this variable's number
    // (value) against the length of the variable after it (next), read as
    // a number expression reads it: true when done (i past what was done,
    // code the result), false when nothing changed.
    [[gnu::noinline]] bool LengthPairAtOnce(const Cy_Variant& value, const Cy_ExprOp* next,
                                            const LocalView& locals, int& i, int32_t& code, bool budgeted);
    // PushElementAtOnce's push, for the roads that find the element their
    // own way: the entry of member, an element of the array or object
    // holder, is its number when the next operation takes the value at once
    // (taken), else its reference, the holder counted.
    [[gnu::noinline]] int32_t PushElementEntry(Cy_Object* holder, Cy_Variable* member, bool taken);
    // A statement storing a function's variable into an element (`a[k] = v`,
    // `a[k] += v`, the array's variable at i): stored in the element's slot
    // as the assignment would store it through the reference, i moved onto
    // the assignment and each operation charged its step. False, with
    // nothing changed, when the element is not reached at once or the store
    // must take the long road.
    [[gnu::always_inline]] inline bool CopyIntoElement(const Cy_Variant& base, const Cy_Variant& index,
                                                       const LocalView& locals, int& i);
    // The element the element roads reach, or null when the long road must go.
    [[gnu::always_inline]] Cy_Variable* ElementAtOnce(const Cy_Variant& base, const Cy_Variant& index, const Cy_ExprOp& op);
    // ElementAtOnce for an index already read as a whole number.
    [[gnu::always_inline]] Cy_Variable* ElementAtIndex(const Cy_Variant& base, int32_t k, const Cy_ExprOp& op);
    // The own member of a plain object or array that a text index names
    // (`counts[word]`), found by the index's own text as PushIndex's search
    // finds it, with no name made; null when the long road must go.
    Cy_Variable* MemberByTextAtOnce(const Cy_Variant& base, const Cy_Variant& index, const Cy_ExprOp& op);
    // ElementAtOnce past its checks of the base and the index: element k
    // of plain, whose member table is table (null when it has none).
    [[gnu::always_inline]] Cy_Variable* ElementIn(Cy_JObjectObject& plain, Cy_VariableArrayObject* table, int32_t k);
    // ElementIn for an element not in its own slot under the thread's text
    // for its index.
    [[gnu::noinline]] Cy_Variable* ElementBySearch(Cy_JObjectObject& plain, int32_t index);
    // Which element road a variable's site takes (kShapeElement*), read
    // from the code alone: the access is at i + 2.
    int32_t ElementShapeAt(int i) const;
    // The operations after a function's variable at i that one of the
    // roads of LocalAtOnce could take (kShape*), read from the code alone;
    // trees: the number expression roads (NumberTreeAtOnce) may be taken.
    int32_t LocalShapeAt(int i, bool trees = true) const;
    // Whether the variable at i is a plain operand whose paired second
    // operand is an element or a member, which no pair road takes.
    bool PlainThenOther(int i) const;
    // The number expression or statement of shape (kShapeTree*) that starts
    // with the variable (or, for kShapeTree alone, the number literal) at i,
    // worked out at once: true when done (i past what was done, code the
    // result), false when an operand is not what the road takes, with
    // nothing changed but the site's shape, which then gives the road up.
    [[gnu::noinline]] bool NumberTreeAtOnce(int32_t shape, Cy_Variable* variable, const LocalView& locals,
                                            int& i, int32_t& code);
    // A number literal's site: the expression starting with it taken by
    // NumberTreeAtOnce, as a variable's site takes it. The shape is worked
    // out on the site's first run, which takes the plain road.
    [[gnu::noinline]] bool LiteralAtOnce(int32_t shape, const LocalView* locals, int& i, int32_t& code);
    // That first run's look at the code, kept apart so the site's later
    // runs go on to the road with nothing saved.
    [[gnu::cold, gnu::noinline]] void LearnLiteralShape(int i);
    // The value of such an expression's last operator (at i + span, the
    // operations from i + 1 on charged a step each), carried on through the
    // operators after it and then branched on, declared, stored or pushed,
    // as PushFolded carries a number on.
    void FoldTreeOn(int& i, int span, TreeNumber value, int32_t& code);
    // The operands of the operations from `from` up to `end` (not
    // included), a number expression TreeScan accepted, worked out onto
    // stack (depth entries): false when an operand is no number found at
    // once (a missing or constant variable, a member that is not an own
    // number member of a plain object where its site finds it).
    // elements: an operand may be an element or an array's length
    // (kShapeTreeElements); the walk
    // is made for each answer, so that one with no elements tests none.
    [[gnu::always_inline]] inline bool NumberTree(int from, int end, const LocalView& locals,
                                                  TreeNumber* stack, int& depth, bool elements)
    {
        return elements ? NumberTreeWalk<true>(from, end, locals, stack, depth)
                        : NumberTreeWalk<false>(from, end, locals, stack, depth);
    }
    template <bool kElements>
    [[gnu::always_inline]] inline bool NumberTreeWalk(int from, int end, const LocalView& locals,
                                                      TreeNumber* stack, int& depth);
    // The value of such an expression's operand that starts with the
    // variable at op: the variable's, its own member's (`o.x`) or an
    // element's (ElementOperandWidth), op moved onto the operand's last
    // operation; null when it is not found at once.
    [[gnu::always_inline]] inline const Cy_Variant* TreeOperandAt(const Cy_ExprOp*& op, const Cy_ExprOp* stop,
                                                                  const ClosedSlots& locals, bool elements);
    // A member operand of such an expression that is no own member: a plain
    // array's native `length` (`row.length - 1`), as the member operation
    // would read it, the site's hint made the one that operation learns;
    // a text's length; null for anything else.
    [[gnu::noinline]] const Cy_Variant* TreeArrayLength(const Cy_Variant& variable, const Cy_ExprOp& member);
    // The same length at once for a site whose hint already says it reads
    // one, on a plain array with no named member; null when that is not
    // known at once.
    [[gnu::always_inline]] inline const Cy_Variant* LengthAtOnce(const Cy_Variant& variable, const Cy_ExprOp& member);
    // A whole counter of a plain variable (its op at i) stepped by the
    // operator incdec after it whose value the expression uses (`a[pc++]`):
    // counted in place and the operator's value pushed, as the operator
    // leaves both through the variable's reference, i moved onto the
    // operator and its step charged; true with code set when the push
    // fails. False, nothing changed, for any other variable.
    [[gnu::noinline]] bool IncDecValueAtOnce(Cy_Variant& value, const Cy_ExprOp& incdec, int& i, int32_t& code,
                                             bool budgeted);
    // What ++ or -- (operator code incdec) makes of a plain whole-number
    // variable, as the operator counts it through its reference: the new
    // value and the one the expression reads (the old one after a postfix
    // operator). False for any other variable (another type, an attribute,
    // a class-typed variable) or a step past the ends of the int32 range,
    // which the operator's general road takes.
    struct WholeStep {
        int32_t stepped;
        int32_t result;
    };
    [[gnu::always_inline]] bool WholeStepOf(const Cy_Variant& value, uint16_t incdec, WholeStep& out) const
    {
        const bool increment = incdec == CYEXPR_OP_SININC || incdec == CYEXPR_OP_SININC2;
        if (value.GetTag() != CY_VT_INT32 || value.GetVarAttrib() != 0 || &value == m_classTypedVariable)
            return false;
        const int32_t whole = value.GetInt32Raw();
        if (whole == (increment ? INT32_MAX : INT32_MIN))
            return false;
        out.stepped = increment ? whole + 1 : whole - 1;
        out.result = incdec == CYEXPR_OP_SININC2 || incdec == CYEXPR_OP_SINDEC2 ? whole : out.stepped;
        return true;
    }
    // A function's plain variable (op at i) used with what follows it at
    // once, without a reference pushed: true when done (i past what was
    // done, code the result), false when nothing changed. budgeted: the
    // run charges the step budget (a free run's loop knows it does not).
    [[gnu::always_inline]] inline bool LocalAtOnce(const Cy_ExprOp& op, int32_t shape, Cy_Variable& variable,
                                                   const LocalView& locals, int& i, int32_t& code,
                                                   bool budgeted);
    // Its roads for two number variables (kShapePair) and for an element
    // indexed by another variable (the element shapes); value is the
    // variable's, next the operation after it.
    [[gnu::always_inline]] inline bool LocalPairAtOnce(const Cy_Variant& value, const Cy_ExprOp* next,
                                                       const LocalView& locals, int& i, int32_t& code,
                                                       bool budgeted);
    [[gnu::always_inline]] inline bool LocalElementAtOnce(int32_t shape, const Cy_Variant& value,
                                                          const Cy_ExprOp* next, const LocalView& locals,
                                                          int& i, int32_t& code, bool budgeted);
    // A function's variable (op at i, its site's shape given): taken on the
    // road LocalAtOnce takes, else pushed as a reference, or by PushLocal
    // when a `with` object, a constant or an entry still to be worked out
    // is in the way. True when done and nothing failed; false with code
    // the result otherwise. The loop's dispatch of each learnt class has a
    // copy of its own in optimised builds; an unoptimised build, which
    // gives every inlined copy stack slots of its own, calls one.
#if defined(__OPTIMIZE__)
    [[gnu::always_inline]] inline
#else
    [[gnu::noinline]]
#endif
    bool RunLocal(const Cy_ExprOp& op, int32_t shape, const LocalView* plainLocals,
                                                int& i, int32_t& code, bool budgeted);
    // The binary operator at i + steps given the number on top as its left
    // operand and right as its right one, worked out into the top entry at
    // once (the operations from i + 1 on charged a step each): false when
    // the entry or the operator does not take that road, nothing changed.
    bool NumberOnTop(int& i, int steps, const Cy_Variant& right);
    // The binary operator at i + steps on left and right, the result pushed
    // (or branched on, dropped or declared, as the operator says), the
    // operations from i + 1 on charged a step each: false when the operator
    // does not take two numbers this way, nothing changed.
    // A condition at i that held goes on into the statement after it: when
    // that statement's line mark is next, a run with no debugger takes it
    // at once, its step charged, as the mark's own dispatch would.
    [[gnu::always_inline]] void EnterLineMark(int& i, bool budgeted)
    {
        if (m_debug || i + 1 >= m_ops.GetCount())
            return;
        const Cy_ExprOp& mark = m_ops[i + 1];
        if (mark.code != CYEXPR_RV_LINEMARK || (budgeted && m_thread.stepBudget <= 0))
            return;
        m_f.line = mark.op_pos + 1;
        if (budgeted)
            --m_thread.stepBudget;
        ++i;
    }
    // A condition's comparison (binary at i + steps, CYEXPR_IDX_BRANCH) of
    // two numbers: the jump decided at once, as PushNumberResult decides
    // it, with no value made, the operations from i + 1 on charged a step
    // each. False, nothing changed, for anything else.
    [[gnu::always_inline]] bool BranchAtOnce(int& i, int steps, const Cy_ExprOp& binary, const Cy_Variant& left,
                                             const Cy_Variant& right, bool budgeted)
    {
        bool truth = false;
        if (!(binary.op_idx & CYEXPR_IDX_BRANCH) || !NumberTruth(binary.code, left, right, truth))
            return false;
        if (budgeted)
            m_thread.stepBudget -= steps;
        if (!truth) {
            i = binary.op_pos - 1;
            return true;
        }
        i += steps;
        EnterLineMark(i, budgeted);
        return true;
    }
    // binary is the operator's record (at i + steps); budgeted as for
    // LocalAtOnce.

    [[gnu::always_inline]] inline bool PushNumberResult(int& i, int steps, const Cy_ExprOp& binary,
                                                        const Cy_Variant& left, const Cy_Variant& right,
                                                        int32_t& code, bool budgeted);
    // Whether the operation after i is a binary operator or an assignment,
    // which may take a number just worked out at i as its right operand
    // (PushFolded).
    // Whether the value worked out at i is pushed as it is: no operator,
    // store or declaration after it takes it at once (FoldTreeOn's roads).
    [[gnu::always_inline]] bool TakenAsItIs(int i) const
    {
        if (i + 1 >= m_ops.GetCount())
            return true;
        const uint16_t next = m_ops[i + 1].code;
        const uint8_t kind = kFastKinds.kinds[next];
        return kind != K_BINARY && kind != K_ASSIGN && next != CYEXPR_RV_VAR;
    }
    [[gnu::always_inline]] bool FoldFollows(int i) const
    {
        if (i + 1 >= m_ops.GetCount())
            return false;
        const uint8_t kind = kFastKinds.kinds[m_ops[i + 1].code];
        return kind == K_BINARY || kind == K_ASSIGN;
    }
    // A number worked out by the binary operator at i, not yet on the stack:
    // the binary operators right after it that take it with the number entry
    // on top (`r + x / r`, `0.5 * (...)`) or with their literal (`(a + b) /
    // 2`) work on it at once, each dropping its left entry and charged its
    // step; what the last of them gives is then branched on, dropped,
    // declared, stored (StoreTopAtOnce) or pushed, as that operator and the
    // one after it say.
    [[gnu::noinline]] int32_t PushFolded(int& i, const Cy_ExprOp* binary, NumberResult kind, Cy_Variant& result,
                                         bool truth);
    // A statement's assignment after i (`o.x = ...`, `s += ...`) of value,
    // not on the stack, to the plain variable or member on top: stored as
    // the assignment would store it, the target's entry dropped, i moved
    // onto the assignment and its step charged. False, nothing changed,
    // when the assignment must run itself.
    bool StoreTopAtOnce(int& i, const Cy_Variant& value);
    // The own member the site `member` finds at once on the plain object
    // in variable; else null.
    [[gnu::always_inline]] inline Cy_Variable* OwnMemberAt(const Cy_Variant& variable, const Cy_ExprOp& member);
    // An assignment statement (code, value r) into a plain variable, done as
    // the assignment's own road through a reference does it: false when that
    // road does not fit and nothing was stored.
    bool StoreAtOnce(Cy_Variant& variable, uint16_t code, const Cy_Variant& r);
    // The plain assignment of a number, boolean or null over another such
    // word in a plain store target (PlainStoreAttrib: a top-level variable
    // keeps its other bits): copied in place, which is all StoreAtOnce
    // would do. False when that does not hold.
    [[gnu::always_inline]] bool StorePlainWord(Cy_Variant& variable, uint16_t code, const Cy_Variant& r)
    {
        if (code != CYEXPR_OP_SET || variable.GetTag() > CY_VT_DOUBLE || r.GetTag() > CY_VT_DOUBLE ||
            !PlainStoreAttrib(variable.GetVarAttrib()) || &variable == m_classTypedVariable)
            return false;
        variable.SetPlainWord(r);
        return true;
    }
    // A whole counter stepped by a whole number (`k += j`), which stays
    // INT32 while it fits, as the operator leaves it: the word is set in
    // place. False, with nothing stored, for anything else.
    [[gnu::always_inline]] bool StepWholeCounter(Cy_Variant& variable, uint16_t code, const Cy_Variant& r)
    {
        if (variable.GetTag() != CY_VT_INT32 || r.GetTag() != CY_VT_INT32 ||
            (code != CYEXPR_OP_ADDSET && code != CYEXPR_OP_MINSET) || !PlainStoreAttrib(variable.GetVarAttrib()) ||
            &variable == m_classTypedVariable)
            return false;
        int32_t sum = 0;
        if (code == CYEXPR_OP_ADDSET ? __builtin_add_overflow(variable.GetInt32Raw(), r.GetInt32Raw(), &sum)
                                     : __builtin_sub_overflow(variable.GetInt32Raw(), r.GetInt32Raw(), &sum))
            return false;
        variable.SetInt32Raw(sum);
        return true;
    }
    // A number variable in a plain store target stepped by a number with a
    // compound arithmetic operator (`s += x`, `p *= 0.5`): worked out as the
    // operator works it out and its words set in place, which is all the
    // assignment does through the variable's reference. False, with
    // nothing stored, for anything else.
    [[gnu::always_inline]] bool StepNumberInPlace(Cy_Variant& variable, uint16_t code, const Cy_Variant& r)
    {
        if (!IsNumberTag(variable) || !IsNumberTag(r) || !PlainStoreAttrib(variable.GetVarAttrib()) ||
            &variable == m_classTypedVariable)
            return false;
        const uint16_t arith = CompoundArithmetic(code);
        Cy_Variant value;
        bool unused = false;
        if (!arith || NumberOp(arith, variable, r, value, unused) != NumberResult::Value)
            return false;
        variable.SetPlainWord(value);
        return true;
    }
    // A number just worked out at i that the next operation declares
    // (`var d = x * x`): stored into the function's variable as the
    // declaration stores it, i moved onto the declaration and its step
    // charged. False when the declaration must run itself; the caller pops
    // the entries the value came from.
    [[gnu::always_inline]] bool DeclareAtOnce(int& i, const Cy_Variant& value)
    {
        return i + 1 < m_ops.GetCount() && m_ops[i + 1].code == CYEXPR_RV_VAR && m_function &&
               DeclareNext(i, value);
    }
    [[gnu::noinline]] bool DeclareNext(int& i, const Cy_Variant& value);
    // The function's own variable a declaration of slot pos stores into at
    // once (one with no declared kind, not the class pass's typed one), or
    // null when the declaration must run itself.
    [[gnu::always_inline]] Cy_Variant* DeclaredAt(int pos)
    {
        Cy_Variable* local = LocalIn(m_view, pos);
        if (!local)
            return nullptr;
        Cy_Variant& variable = local->value.Deref();
        return &variable == m_classTypedVariable || variable.GetVarKind() != 0 ? nullptr : &variable;
    }
    bool FindInWiths(const Cy_XString& name, int minMark, Cy_Variant& value, Info& info);
    Cy_Variant* LocalSlot(int index);
    // The running function's table; null for a run that keeps its locals
    // in its frame's slots.
    Cy_VariableArray* RunningLocals() const;
    // The running function's own variable of that name (hash: its
    // CyHashName, or 0), in its slots or its table; null when it has none.
    Cy_Variable* OwnVariable(const char* name, uint32_t hash = 0);

    // --- evaluation and calls ---
    int32_t EvalEntry(Cy_Variant& value, Info& info, Cy_Variant& out, Cy_XString& failName);
    int32_t PerformCall(CallParts call, Cy_Variant& out, Cy_XString& failName, bool indexed);
    // PerformCall for a callee entry that held a function when it was
    // pushed (E_FUNCVALUE, not a packed call), the common script call.
    [[gnu::always_inline]] int32_t CallFunctionValue(CallParts call, Cy_Variant& out, Cy_XString& failName);
    int32_t CallFunction(Cy_JFunctionObject* function, Cy_Object* holder, CallParts call, Cy_Variant& out);
    // CallFunction for a native method, failName (if given) set when the
    // call fails, or false with nothing done for any other function.
    bool CallNativeMethod(Cy_JFunctionObject& function, Cy_Object* holder, CallParts call, Cy_Variant& out,
                          Cy_XString* failName, int32_t& code);
    int32_t IndexNativeArray(Cy_Object* array, CallParts call, Cy_Variant& out, bool indexed);
    int32_t Eval(CallParts call, Cy_Variant& out);
    // A run in its frame's slots reaching eval: its locals move into a
    // table the function holds for the rest of the run, and every entry
    // that referred to a slot refers to its variable there. False when
    // memory runs out (nothing moved).
    [[gnu::noinline]] bool MoveSlotsToTable();
    int32_t BuildArray(Pending& literal, Cy_Variant& out);
    int32_t ReadProperty(Cy_Variant& value, Info& info, Cy_Variant& out);
    // Before a getter answers for the entry getter: the entries below it
    // that refer to a value's place are read (Cy_OperandsBeforeGetters).
    void ReadOperandsBelow(const Info& getter);
    bool RefersToValuePlace(int pos) const;
    int32_t Assign(int pos, const Cy_Variant& value);
    int32_t AssignEntry(Cy_Variant& target, Info& info, const Cy_Variant& value);
    // A statement's worked-out value moved into the plain variable the entry
    // at pos refers to; false, with nothing changed, for any other target.
    // Kept apart from the hot text, so that the dispatch loop stays where
    // it is placed.
    [[gnu::cold]] bool MovesIntoVariable(int pos, Cy_Variant& value);
    // The plain variable or own member the entry at pos refers to, which a
    // store always reaches as MovesIntoVariable moves into it; else null.
    Cy_Variant* PlainStoreTarget(int pos);
    // Texts grown where they lie (Var_AppendText) instead of made anew of
    // both operands for every append: `x += y` with x a text held by a
    // plain store target and y no object (AppendsAtOnce), and the operator
    // + at i whose left operand at leftPos is a text the stack holds alone
    // (`a + b + c`) or the text of the very variable the next operation
    // stores the sum into (`x = x + y`; the store is charged its step and
    // i moved onto it) (AddsOntoText). True when the road was taken, with
    // the run's answer in code.
    bool AppendsAtOnce(const Cy_ExprOp& op, int targetPos, int rightPos, int32_t& code);
    // A text about to grow where it lies is let go by the wrapper of the
    // last member access on it (Cy_JGlobalObject::LetGoOfBoxedText).
    void LetGoOfBoxedText(const Cy_Variant& text);
    bool AddsOntoText(const Cy_ExprOp& op, int& i, int leftPos, const Cy_Variant& right);

    // True when the operations from `from` on, up to the store that ends a
    // chain `x = x + ...` begun before them, can neither read the variable
    // nor fail once it has grown to length bytes (AddsOntoText).
    bool ChainCannotReadOrFail(int from, const Cy_Variant& variable, int64_t length);
    // The owner's variable a global code's local name reads as PushLocal
    // finds it straight away (no `with`, no `this` of its own, not eval),
    // else null: reading it runs nothing.
    const Cy_Variable* GlobalCodeVariable(const Cy_ExprOp& op);
    int32_t Destructure(Pending& pattern, const Cy_Variant& value);
    // A store through an entry whose member left its table (E_DETACHED).
    [[gnu::cold]] int32_t StoreDetached(Info& info, const Cy_Variant& value);
    [[gnu::always_inline]] bool AddsAtSite(const Cy_Variant& target, const Info& info, Cy_Variant& value);
    int32_t Pack(int first, int count, uint32_t flags);
    // The call from first (count entries) that the next operation, `new`,
    // runs: its parts stay where they lie, marked by an entry above them.
    int32_t MarkNewCall(int first, int count);

    // --- operations ---
    int32_t Step(const Cy_ExprOp& op, int& i);
    [[gnu::always_inline]] inline int32_t StepOperand(const Cy_ExprOp& op, int& i);
    [[gnu::always_inline]] inline int32_t StepBracket(const Cy_ExprOp& op);
    [[gnu::always_inline]] inline int32_t StepOperator(const Cy_ExprOp& op, int& i);
    [[gnu::always_inline]] inline int32_t StepStatement(const Cy_ExprOp& op, int& i);
    int32_t StepDeclarationOrBlock(const Cy_ExprOp& op, int& i);
    int32_t OpUnaryNumber(const Cy_ExprOp& op);
    int32_t OpIncDec(const Cy_ExprOp& op);
    // declareNext: the run may store a number result straight into the
    // variable the next operation declares (DeclareAtOnce).
    int32_t OpBinary(const Cy_ExprOp& op, int& i, bool declareNext = false);
    // The end of `a && b` or `a || b` reached past a spent left operand, its
    // right operand r a plain word: r is the result, written over the left
    // entry before the right one goes.
    int32_t EndLogical(const Cy_ExprOp& op, int leftPos, bool immediate, const Cy_Variant& r)
    {
        if (op.op_idx & CYEXPR_IDX_DISCARD) {
            PopTo(leftPos);
            return 0;
        }
        Cy_Variant result;
        result.SetPlainWord(r);
        StoreValueInline(leftPos, std::move(result));
        if (!immediate)
            PopOne();
        return 0;
    }
    // The end of `a && b` or `a || b` on two worked-out operands, the right
    // a plain word: ended as EndLogical ends it (true). False, nothing
    // changed, for anything else, which the binary road takes.
    [[gnu::always_inline]] inline bool LogicalAtOnce(const Cy_ExprOp& op);
    // LogicalAtOnce for the dispatch, out of the loop.
    [[gnu::noinline]] bool EndLogicalAtOnce(const Cy_ExprOp& op) { return LogicalAtOnce(op); }
    // A jump on a condition (JUMPZ, JUMPNZ) whose worked-out top entry is
    // a boolean or a whole number: taken or passed at once, the entry
    // popped or kept as the jump says (true). False, nothing changed,
    // for anything else.
    [[gnu::always_inline]] inline bool JumpOnTruthAtOnce(const Cy_ExprOp& op, int& i);
    // A comparison's truth just worked out at i, not yet on the stack, when
    // the operation after it is a jump on it (of a `&&` or `||`, of a
    // condition) or the end of a `&&` or `||`: the jump is decided, or the
    // truth written over the left operand, at once, that operation charged
    // its step. True when nothing is left to do; false when the truth is
    // still to be pushed (i moved past a jump that keeps it) or, nothing
    // changed, for anything else.
    [[gnu::always_inline]] inline bool TruthIntoLogical(int& i, bool truth, bool budgeted);
    // Every binary operation the front of OpBinary does not decide.
    [[gnu::noinline]] int32_t OpBinaryRest(const Cy_ExprOp& op, int& i, bool declareNext);
    // PopTo for a road that is done once the entries are gone.
    [[gnu::noinline]] int32_t PopDone(int count)
    {
        PopTo(count);
        return 0;
    }
    // Everything OpBinary does not work out at once on two numbers.
    [[gnu::noinline]] int32_t OpBinaryGeneral(const Cy_ExprOp& op, int& i);
    int32_t OpAssign(const Cy_ExprOp& op);
    // Every store OpAssign does not make at once as a statement.
    // targetRead: a read-first target found unchanged, the copy gone.
    [[gnu::noinline]] int32_t OpAssignGeneral(const Cy_ExprOp& op, bool targetRead = false);
    // A compound assignment whose target's value was copied before its
    // right side ran.
    [[gnu::noinline]] int32_t OpAssignReadFirst(const Cy_ExprOp& op);
    // The target's value a compound assignment works on; a pending call is
    // no place to store into (reported).
    int32_t ReadTarget(int targetPos, Cy_Variant& current);
    // The end of every assignment road that has its operands in hand:
    // works the value out of current and right, stores it through the
    // target and leaves the value (or nothing) in the target's place.
    int32_t CompleteAssign(const Cy_ExprOp& op, int targetPos, Cy_Variant& current, Cy_Variant& right,
                           bool immediate);
    // A compound arithmetic store (`+=` to `%=`) of the number r into the
    // plain variable or member at targetPos that holds a number, stored
    // through the entry's reference as OpAssignGeneral stores it; false,
    // with nothing changed, for any other target or operand.
    bool CompoundAtOnce(uint16_t code, int targetPos, const Cy_Variant& r);
    int32_t OpTypeof(const Cy_ExprOp& op);
    int32_t OpDelete(const Cy_ExprOp& op);
    int32_t OpNew(const Cy_ExprOp& op);
    // What `new` does with a call's parts, wherever they lie: made takes the
    // new object; a failure is reported here.
    int32_t Construct(CallParts call, Cy_Variant& made);
    // The parts of a call `new` ran in place (from first, below the mark at
    // mark) let go; the mark's entry, or the new object over it, takes
    // their place (the top), or with keepMark false the caller puts the new
    // object there.
    void EndNewCall(int first, int mark, bool failed, bool keepMark = true);
    int32_t OpFuncCall(const Cy_ExprOp& op, int i) { return CallOperation<false>(op, i, nullptr); }
    // The call operation at i. kStoresNext: the next operation is a plain
    // store of the call's result into a variable (CallStoresNext), made
    // here when it can be: storedNext is then set true, and the caller
    // charges the store its step and goes on after it.
    template <bool kStoresNext>
    int32_t CallOperation(const Cy_ExprOp& op, int i, bool* storedNext);
    // Whether the operation after the call at i is a statement storing the
    // call's result (`x = f(...)`): what its site's kind is narrowed by.
    bool CallStoresNext(const Cy_ExprOp& op, int i) const
    {
        if ((op.op_idx & CYEXPR_IDX_DISCARD) || i + 1 >= m_ops.GetCount())
            return false;
        const Cy_ExprOp& next = m_ops[i + 1];
        return next.code == CYEXPR_OP_SET &&
               (next.op_idx & (CYEXPR_IDX_DISCARD | CYEXPR_IDX_READ_FIRST | CYEXPR_IDX_IMMEDIATE)) == CYEXPR_IDX_DISCARD;
    }
    // OpFuncCall's store of a call's result out into the variable the entry
    // at targetPos refers to, as OpAssign stores a settled value there: true
    // when it did (the result moved in), false with nothing done.
    [[gnu::always_inline]] bool StoreCallResult(int targetPos, Cy_Variant& out);
    // The callee's entry at pos takes the function its name's place holds
    // now (the arguments after it may store there), keeping its holder, the
    // call's `this`, and its bits, which were read from that value. An
    // object is counted, so that a store over the place cannot end the
    // function before the call; the entry lets the count go as any value.
    [[gnu::always_inline]] void ReadCalleeNow(int pos)
    {
        Cy_Variant& callee = m_f.values[pos];
        const Cy_Variant* held = callee.GetTag() == CY_VT_BYREF ? &callee.Deref() : nullptr;
        Cy_Object* const object = held && held->GetTag() == CY_VT_OBJECT ? held->GetObjectRaw() : nullptr;
        if (!object)
            return ReadOtherCalleeNow(pos);
        object->AddRef();
        callee.SetPlainWord(*held);
        callee.SetVarAttrib(0);
    }
    // ReadCalleeNow for any other entry.
    [[gnu::noinline]] void ReadOtherCalleeNow(int pos);
    // OpFuncCall's answer to a call that failed with code: reported unless
    // the run is to stop; true when the run goes on (a warning).
    [[gnu::noinline]] bool ReportCallFailed(int32_t code, const Cy_XString& failName, Cy_Variant& out)
    {
        if (code == CY_SCRIPT_STOP)
            return false;
        const Cy_Variant name(failName);
        Report(code, &name, &out);
        return IsWarning(code);
    }
    int32_t OpFunction(const Cy_ExprOp& op);
    int32_t OpObjectMember(const Cy_ExprOp& op);
    int32_t OpArrayLiteral(const Cy_ExprOp& op);
    bool LiteralAtOnce(const Cy_ExprOp& op, int n);
    int32_t OpObjectLiteral(const Cy_ExprOp& op);
    int32_t OpStackMove(const Cy_ExprOp& op, int i);
    int32_t OpLet(const Cy_ExprOp& op);
    int32_t OpForIn(const Cy_ExprOp& op, int& i);
    int32_t OpSwitch(const Cy_ExprOp& op, int& i);
    int32_t OpReturn(const Cy_ExprOp& op, int& i, bool& ended);
    // OpReturn in every case.
    [[gnu::noinline]] int32_t OpReturnGeneral(const Cy_ExprOp& op, int& i, bool& ended);
    // A `return` on its way out enters the next enclosing finally block not
    // yet running (i set, the return marked pending in the frame); false
    // when none is left and the body ends.
    bool ReturnThroughFinally(int& i);
    [[gnu::noinline]] int32_t OpDeclare(const Cy_ExprOp& op);
    int32_t OpCatch(const Cy_ExprOp& op);
    int32_t OpThrow();
    // The class pass (class declarations at run time).
    int32_t OpClass(const Cy_ExprOp& op);
    int32_t OpClassClause(const Cy_ExprOp& op);
    int32_t OpClassMember(const Cy_ExprOp& op);
    Cy_UserClassObject* DeclaringClass() const;
    // Declared types: a typed declaration, and a store into a variable.
    int32_t OpStrictType(const Cy_ExprOp& op);
    int32_t OpStrictTypeGlobal(const Cy_ExprOp& op);
    int32_t PopTypeOperand(Cy_Variant& type);
    // The default value a type operand gives a typed variable (a
    // constructor's or a type constant's), with the variable's low
    // attribute bits kept; 0x85000001 for any other operand.
    int32_t TypedInitialValue(const Cy_Variant& type, uint8_t low, Cy_Variant& initial);
    int32_t StoreVariable(Cy_Variant& variable, const Cy_Variant& value);

    // --- failures ---
    int32_t Fatal(int32_t code)
    {
        m_f.fatal = true;
        return code;
    }
    // result: what the failing call answered, for a native member's
    // detailed error (Cy_ErrorInfo); null where nothing was called.
    void Report(int32_t code, const Cy_Variant* name, Cy_Variant* result = nullptr);
    bool InsideTry() const;
    // The continuation after a failure: true with i set, false to end.
    bool Dispatch(int32_t code, int& i);
    void EndWithsOpenedIn(const TryRecord& record);

    Cy_ScriptModule& m_module;
    const RunOps m_ops;
    Cy_Object* m_owner;
    Cy_Object* m_this;
    Cy_JFunctionObject* m_function;
    _CYEXPR_EXECTYPE m_type;
    Frame& m_f;
    Cy_Variant& m_result;
    ThreadRuns& m_thread;
    bool m_resultSet = false;
    // A counted `this` held by its first member read, when no value of it
    // was made before; named without a count from the start when the run
    // holds `this` already (its frame counts it, or its caller does).
    Cy_ScriptHold m_thisHold;
    // The value of a counted `this`, made on its first use.
    Cy_Variant m_thisValue;
    // The name a failing operation names (its %s), when it has one.
    Cy_Variant m_failName;
    bool m_hasFailName = false;
    int m_which = 1;  // 1 main body, 2 setter body
    // The class pass: whether it is inside a class body (where every
    // operation runs); the classes being declared are the frame's.
    bool m_inClassBody = false;
    // A function with a declared result type: the index of its
    // TYPED_RETURN while the body runs (-1 once a return goes to the check).
    int m_typedReturn = -1;
    // A class-typed declaration whose initial value follows: the variable
    // and its class, checked by the store that comes next. (A value holds
    // no class of its own, so later stores check for an object only.)
    Cy_Variant* m_classTypedVariable = nullptr;
    Cy_ObjectPtr m_variableClass;
    // The running function's variables, placed once when the run starts:
    // the frame's slots for a run that keeps its locals there, else the
    // function's table (RunningLocals), whose place never changes while it
    // runs.
    LocalView m_view;

public:
    // The debugger this run reports its lines to, or null.
    Cy_ScriptDebugContext* m_debug = nullptr;
    // The owner when it answers its own members first, else null; asked at
    // the first name that reaches it.
    const Cy_JObjectObject* m_membersOwner = nullptr;
    // Otherwise the finder of the owner's class, when it has one.
    CyScriptOwnerVariableFinder m_ownerFinder = nullptr;
    bool m_ownerAsked = false;
};

}  // namespace
