// The web browser control: CLSID_WebBrowser (platform/com/WebBrowser.h) as
// an in-process class over a WebKitGTK view, for forms that show a page.
//
// The class registry knows the class id and loads this library from the
// module folder on the first request; the entry registers the class only
// under the GTK window back end on a display. Headless there is nothing to
// draw a page with, so the class stays unregistered there
// (REGDB_E_CLASSNOTREG) and tests use a stand-in browser of their own.
#pragma once

#include "platform/com/ComBase.h"

#include <cstdint>

namespace plat::web {

inline constexpr char16_t kBrowserProgId[] = u"Shell.Explorer.2";
inline constexpr char16_t kBrowserTypeLib[] = u"LumWebBrowserLib";

// How long a read of the page's script (the document body's text) or a
// wait for a load to finish (the Document property) may take, in
// milliseconds: 5000 unless set; 0 restores it.
void SetScriptDeadline(uint32_t ms);
uint32_t ScriptDeadline();

// The most bytes a post body and the answer to a post may hold.
inline constexpr size_t kMaxPostBytes = 16u << 20;
inline constexpr size_t kMaxAnswerBytes = 32u << 20;

// Whether the process shows windows through the GTK back end on a display.
bool OnDisplay();

// Makes a new browser control (what CoCreateInstance hands out):
// REGDB_E_CLASSNOTREG off the GTK back end or without a display.
HRESULT CreateBrowser(REFIID iid, void** object);

}  // namespace plat::web

// The library's entry, called by the class registry after loading it:
// registers the browser class and its type library.
extern "C" HRESULT LumWebServerRegister();
