// What a component's search for its base form reads, and the note every
// change of it leaves. The search (Cy_Component::GetBaseForm) climbs the
// owner, parent and owner-frame links until a form that is a valid base or
// was loaded from an address; the answers it found are remembered for the
// components it passed, and stand until one of those changes its links or
// marks or goes. Style sheets are looked up per component, each time from
// its base form: a remembered answer spares the climb through every level
// above it, for every component nested that deep.
#pragma once

class Cy_Object;

// Called wherever a component's owner or parent object, a form's owner
// frame, valid-base or loaded-from-address mark changes (changed: that
// component), as a component goes, and with null when the form class's
// identity changes.
void CyNoteBaseFormLinkChange(const Cy_Object* changed);
