// The control window classes the library registers: "Button", "Edit",
// "Static", "ComboBox", "ListBox", "ScrollBar", "msctls_trackbar32",
// "msctls_updown32" and "msctls_progress32". Loading the library
// registers them; the call is for code that creates one by class name
// before it could be sure of that (a second call does nothing).
#pragma once

void LumRegisterControlClasses();
