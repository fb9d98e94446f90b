// How the window-message infos read the record they point at. A record
// comes in several forms (pointer, drag, key, focus ...) that share one
// header; an info reads the fields of its form only when the record's size
// says it is at least that form, so an info handed a record of a shorter
// form answers as if it had none instead of reading past the record. The
// walk from an inner part's canvas to the canvas of the component it
// belongs to is shared by the key and drag infos.
#pragma once

#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

class Cy_Canvas;
class Cy_Component;
class Cy_Object;

namespace lum::inforecord {

template <class Form>
const Form* As(const CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    return record && record->size >= sizeof(Form) ? static_cast<const Form*>(record) : nullptr;
}

template <class Form>
Form* AsMutable(CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    return record && record->size >= sizeof(Form) ? static_cast<Form*>(record) : nullptr;
}

// From canvas, climbs while the component there is an inner part of
// another one and the parent canvas is a container; the object attached to
// the canvas reached, or null for no canvas.
Cy_Object* OuterAttachedObject(Cy_Canvas* canvas);

// The component of canvas, or null when canvas is null, not a canvas or
// belongs to no component.
Cy_Component* ComponentOfCanvas(Cy_Canvas* canvas);

}  // namespace lum::inforecord
