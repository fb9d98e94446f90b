// The window's keyboard and IME filter (see Cy_InputHandler.h).
#include "lumcore/WindowLib/Cy_InputHandler.h"

CY_IMPLEMENT_TYPE(Cy_InputHandler, Cy_Object, "InputHandler")

const char* Cy_InputHandler::GetTypeName() const
{
    return _TypeName();
}

int Cy_InputHandler::IsInputMessage(HWND, CY_WINDOW_MESSAGE_ARGUMENT*)
{
    return 1;
}
