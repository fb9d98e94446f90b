// Cy_Grid: the relays of the editor controls' events. The editor hooks
// them when it makes a control; each receives the control as sender and
// the control's own event info. The key and character handling of an edit
// in progress is not built yet: the relays take the events and change
// nothing (0, the control goes on with its own processing).
#include "lumsheet/Core/Cy_Grid.h"

int32_t Cy_Grid::oneditenter(const Cy_Object*, Cy_Object*) { return 0; }
int32_t Cy_Grid::oneditkeydown(const Cy_Object*, Cy_Object*) { return 0; }
int32_t Cy_Grid::oneditchar(const Cy_Object*, Cy_Object*) { return 0; }
int32_t Cy_Grid::onedittextchange(const Cy_Object*, Cy_Object*) { return 0; }
int32_t Cy_Grid::onedittextchanged(const Cy_Object*, Cy_Object*) { return 0; }
int32_t Cy_Grid::oneditkeyup(const Cy_Object*, Cy_Object*) { return 0; }
int32_t Cy_Grid::oneditlbtndown(const Cy_Object*, Cy_Object*) { return 0; }
int32_t Cy_Grid::oneditlbtnup(const Cy_Object*, Cy_Object*) { return 0; }
int32_t Cy_Grid::oneditclick(const Cy_Object*, Cy_Object*) { return 0; }
int32_t Cy_Grid::oneditdblclick(const Cy_Object*, Cy_Object*) { return 0; }
int32_t Cy_Grid::onedititemchanged(const Cy_Object*, Cy_Object*) { return 0; }
int32_t Cy_Grid::oneditdropdown(const Cy_Object*, Cy_Object*) { return 0; }
int32_t Cy_Grid::oneditcloseup(const Cy_Object*, Cy_Object*) { return 0; }
