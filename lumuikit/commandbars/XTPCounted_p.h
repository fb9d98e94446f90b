// Counted references held by the bars' objects (a popup control's
// drop-down, a combo's own bar, a gallery's items): one helper to put a
// new object in a slot, taking its reference before letting the old one
// go, so that putting the same object back never frees it.
#pragma once

template <class Counted>
void XTPSetCounted(Counted*& slot, Counted* value)
{
    if (value == slot)
        return;
    if (value)
        value->InternalAddRef();
    Counted* old = slot;
    slot = value;
    if (old)
        old->InternalRelease();
}
