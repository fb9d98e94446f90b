// The window handle map.
#include "lumengine/window/Cy_WindowHandleManager.h"

#include "lumengine/window/Cy_Window.h"

namespace lumrt {

// Registers windows by number and finds them again: Insert puts a counted reference in the static
// map and then writes the number into the window, while Find hands back a plain pointer.
Cy_ObjectHandleMapT<Cy_Window> Cy_WindowHandleManager::s_WindowHandleMap;

bool Cy_WindowHandleManager::Insert(int32_t number, Cy_Window* window)
{
    if (!number || !window || !s_WindowHandleMap.Insert(number, Cy_ObjectPtrT<Cy_Window>(window)))
        return false;
    // Written only once the map has taken the entry, so a refused window keeps its old number.
    window->handleNumber = number;
    return true;
}

Cy_Window* Cy_WindowHandleManager::Find(int32_t number)
{
    Cy_ObjectPtrT<Cy_Window>* entry = s_WindowHandleMap.Lookup(number);
    return entry ? entry->Get() : nullptr;
}

}  // namespace lumrt
