// Cy_SystemInfo: the script object "system" of each platform global, through
// which form scripts read facts about the machine (monitors, screen, cursor,
// processor, user, locale) and call a few system services: the clipboard,
// the browser and the desktop's opener, the runtime program, a sound file,
// and the conversion of coordinates between a component and the screen.
//
// The object is a thin layer over Cy_SystemUtil: each member asks it and
// turns the answer into a script value. Its properties are all read-only.
// Script methods answer 0, or 0x8500012b for too few arguments, 0x85000030
// for too many, and the warnings 0x05000001 (wrong type) and 0x05000002
// (value out of range), and set no result when they fail that way.
//
// What a script may start is bounded:
//   1. execBrowser opens only http and https addresses.
//   2. execShell refuses any target with a program's extension, in any
//      case, before the opener is asked (which refuses programs again).
//   3. execLumetra starts only the runtime beside the running executable,
//      its text cut into arguments, never handed to a shell.
//   4. play reads only existing regular files; a relative name is joined
//      to the documents folder, the process's own folder never changes.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_EnumInfo;
class Cy_PlatformGlobal;

class Cy_SystemInfo : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_SystemInfo() = default;
    ~Cy_SystemInfo() override = default;

    const char* GetTypeName() const override;

    // The platform global that made this object; not counted. The global
    // clears it when it goes, so a script that kept the object reads the
    // facts of a program without a host.
    Cy_PlatformGlobal* GetOwner() const { return m_owner; }
    void SetOwner(Cy_PlatformGlobal* owner) { m_owner = owner; }

    // The orientation keywords: "Portrait" 0, "ReversePortrait" 1,
    // "LandscapeLeft" 2, "LandscapeRight" 3.
    static const Cy_EnumInfo& OrientationKeywords();

    // What "play" would open for text: the absolute path of an existing
    // regular file, else empty. Text whose first character after leading
    // blanks is "." counts from the documents folder.
    static Cy_XString SoundFilePath(const Cy_XString& text);
    // What "makeCall" answers for a number and its flag (null: none given):
    // 1 only on a touch device, for a text (or a reference to one) of
    // digits alone once trimmed, with a boolean flag if any. No call is
    // ever placed.
    static int IsCallableNumber(const Cy_Variant& number, const Cy_Variant* autoDial);

    // A fact read through Cy_SystemUtil, stored as its type says.
    template <auto Fact>
    int32_t ReadFact(Cy_Variant& out) const;
    int32_t get_navigatorname(Cy_Variant& out) const;
    int32_t get_navigatorversion(Cy_Variant& out) const;
    int32_t get_mobilephonenumber(Cy_Variant& out) const;
    int32_t get_mobileuniqueid(Cy_Variant& out) const;
    int32_t get_mobileorientation(Cy_Variant& out) const;

    int32_t method_print(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getCursorX(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getCursorY(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getScreenWidth(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getScreenHeight(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getScreenResolution(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getScreenRect(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isPrimaryMonitor(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getMonitorIndex(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_clearClipboard(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getClipboard(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setClipboard(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_execBrowser(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_convertRealPath(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_execShell(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getHostName(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_clientToScreenX(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_clientToScreenY(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_screenToClientX(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_screenToClientY(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_execLumetra(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_play(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getMemoryStatus(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_makeCall(const Cy_Variant* args, int argc, Cy_Variant& result);

private:
    Cy_PlatformGlobal* m_owner = nullptr;
};
