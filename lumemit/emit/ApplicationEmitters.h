// The statements of the generated application script (services,
// variables, images, style sheets, the screen list, main frame, widget
// and tray) and a form's preload list. The text "null" (exactly, case
// counts) stands for no value where a template says so and is written as
// the bare word; an empty value is written as "". No input is escaped
// here (see ObjectEmitters.h).
#pragma once

#include "lumemit/emit/ObjectEmitters.h"

namespace lumemit {

struct ServiceEntry {
    Cy_XString typeDefinitionUrl;
    Cy_XString prefixId;
    Cy_XString type;
    Cy_XString url;
    Cy_XString cacheLevel;
    Cy_XString codePage;
    Cy_XString language;
    Cy_XString version;
    Cy_XString communicationVersion;
};

Cy_XString ScriptAddService(const ServiceEntry& service);
Cy_XString ScriptAddVariable(EmitText id, EmitText value, EmitText cookieFlag);
Cy_XString ScriptAddImage(EmitText id, EmitText url);
Cy_XString ScriptLoadCss(EmitText file);
Cy_XString ScriptScreenInfo(EmitText entries);
// One entry without a line feed; the caller separates them.
Cy_XString ScreenInfoEntry(EmitText fields);
Cy_XString ScriptCreateMainFrame(EmitText id, EmitText arguments);
Cy_XString ScriptMainFrameBodyHook();
Cy_XString ScriptCreateWidget(EmitText id, EmitText arguments);
Cy_XString ScriptCreateTray(EmitText id);
// The root frame of the main frame's body.
Cy_XString ScriptSetBodyFrame(EmitText variable);
Cy_XString ScriptReleaseVariable(EmitText variable);
// Without a high-contrast theme the call takes the theme alone; no line
// feed.
Cy_XString ScriptLoadTheme(EmitText themeId, EmitText hiThemeId);

Cy_XString ScriptAddPreload(EmitText kind, EmitText url);
// The arguments are written only when not empty.
Cy_XString ScriptAddDataPreload(EmitText url, EmitText id, EmitText arguments);
// The list (statements ending in line feeds) inside a function indented
// by four blanks, ending "};" without a line feed; "" for an empty list.
Cy_XString ScriptPreloadFunction(EmitText list);
// The call of that function, or "" for an empty list.
Cy_XString ScriptPreloadCall(EmitText list);

}  // namespace lumemit
