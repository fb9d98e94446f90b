// Operands read before a getter runs. An operator reads the places its
// operands refer to (a variable, an own member) when it runs, after its
// right operand has been worked out. A getter on the right is a script
// function that may change those places, so before one runs, the entries
// below the one it answers for that still refer to a value's place are
// read: an operand becomes the value, and a store's target (which stays
// the place to store into) keeps a copy for a compound operator to read
// (ReadTarget). The operators above then work on what the places held
// before the getter ran, as when the operands were read in their order.
// Only a getter's call pays for this; a member without an accessor is read
// where it lies, as before.

namespace {

// A worked-out reference to a variable or an own member, whose value a copy
// stands for (an array of values lives in its place and stays there).
// Callees, `this`, calls, detached members and text members are left as
// they are.
bool Machine::RefersToValuePlace(int pos) const
{
    const uint32_t flags = m_f.infos[pos].flags;
    const uint32_t kept = E_THIS | E_CALL | E_FUNCVALUE | E_DETACHED | E_TEXTMEMBER | E_READ_EARLY;
    if ((flags & (E_RESOLVED | E_VARIABLE)) != (E_RESOLVED | E_VARIABLE) || (flags & kept))
        return false;
    const Cy_Variant& entry = m_f.values[pos];
    if (entry.GetTag() != CY_VT_BYREF)
        return false;
    const uint8_t held = entry.Deref().GetTag();
    if (flags & E_MARKED)
        return held <= CY_VT_DOUBLE || held == CY_VT_STRING || held == CY_VT_DECIMAL;
    return held != CY_VT_ARRAY && held != CY_VT_BLOB && held != CY_VT_BYREF && held != CY_VT_OBJPROP &&
           held != CY_VT_OBJMETHOD;
}

void Machine::ReadOperandsBelow(const Info& getter)
{
    const Info* const first = m_f.infos.data();
    if (&getter < first || &getter >= first + m_f.top)
        return;
    for (int pos = int(&getter - first) - 1; pos >= 0; --pos) {
        if (!RefersToValuePlace(pos))
            continue;
        Info& info = m_f.infos[pos];
        if (!(info.flags & E_MARKED)) {
            SettleValueAt(pos);
            continue;
        }
        if (info.pending)
            continue;
        try {
            info.pending = std::make_unique<Pending>();
            info.pending->values.emplace_back().SetValue(m_f.values[pos]);
            info.flags |= E_READ_EARLY;
        } catch (const std::bad_alloc&) {
            info.pending.reset();
        }
    }
}

}  // namespace
