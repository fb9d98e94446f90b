// Command targets and their message maps. A message map is a constant table
// of entries a class declares with LUM_BEGIN_MESSAGE_MAP(Class, Base) ...
// LUM_END_MESSAGE_MAP(); each map names its direct base's, so a search
// walks from the object's most derived class towards CCmdTarget and the
// first matching entry wins (a derived class's entry replaces its base's).
//
// Each entry kind has its own macro, and each entry carries a typed invoker
// made from the handler's member pointer by a template: the handler's
// signature is checked when the map compiles, and calling it needs no cast
// of member pointers.
//
// OnCmdMsg(nID, nCode, pExtra, pHandlerInfo) finds command entries:
//   nCode CN_COMMAND (0) or a control's notification code: a WM_COMMAND
//     entry (ON_COMMAND, ON_COMMAND_RANGE, ON_CONTROL); pExtra unused;
//   CN_UPDATE_COMMAND_UI (-1): an update entry, pExtra the CCmdUI*;
//   MAKELONG(code, WM_NOTIFY): a notification entry, pExtra an AFX_NOTIFY*;
//   MAKELONG(code, WM_REFLECT_BASE + WM_NOTIFY or WM_COMMAND): a reflected
//     entry of the control that sent it.
// With pHandlerInfo given, it only says whether a handler exists (and
// which), without calling it.
#pragma once

#include "lummfc/object/CObject.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMessages.h"

#include <type_traits>

class CCmdTarget;
class CCmdUI;

// OnCmdMsg's codes besides the notification codes of controls.
enum : int {
    CN_COMMAND = 0,
    CN_UPDATE_COMMAND_UI = -1,
    CN_EVENT = -2,
    CN_OLECOMMAND = -3,
    CN_OLE_UNREGISTER = -7,
};

// A message a parent hands back to the control it came from arrives there
// as WM_REFLECT_BASE + the message (OCM_NOTIFY, OCM_COMMAND, ...).
inline constexpr UINT WM_REFLECT_BASE = 0xBC00;

// What a notification entry is given (OnCmdMsg's pExtra for notifications).
struct AFX_NOTIFY {
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

struct LUM_MSGMAP_ENTRY;

// Filled by OnCmdMsg when asked whether a handler exists.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget;
    const LUM_MSGMAP_ENTRY* pEntry;
};

// One dispatch: the message as received and what the handler answers.
struct LumMsgCall {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    // The window procedure's answer for window messages.
    LRESULT result;
    // Commands and notifications: the control or command id, and pExtra.
    UINT nID;
    void* pExtra;
};

// Calls the entry's handler on the target; false when the handler declined
// (the _EX kinds), so the search goes on.
using LumMsgInvoker = BOOL (*)(CCmdTarget* target, LumMsgCall& call);

struct LUM_MSGMAP_ENTRY {
    // The window message; WM_COMMAND and WM_NOTIFY (or their reflected
    // numbers) for command and notification entries.
    UINT nMessage;
    // Command entries: the control's code, 0xFFFFFFFF for update entries.
    // Notification entries: the code's low 16 bits.
    UINT nCode;
    UINT nID;
    UINT nLastID;
    // Registered-message entries: where the message's number is kept.
    const UINT* pRegistered;
    // Null ends the map.
    LumMsgInvoker pfn;
};

struct LUM_MSGMAP {
    const LUM_MSGMAP* (*pfnGetBaseMap)();
    const LUM_MSGMAP_ENTRY* lpEntries;
};

class CCmdTarget : public CObject {
public:
    CRuntimeClass* GetRuntimeClass() const override;
    ~CCmdTarget() override = default;

    // Finds the command, update or notification entry for (nID, nCode) in
    // this object's map and its bases', and calls it; true when handled.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // The entry of the map chain for a window message, or null.
    const LUM_MSGMAP_ENTRY* FindMessageEntry(UINT message) const;

    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

    static CRuntimeClass classCCmdTarget;
    static CRuntimeClass* GetThisClass();

protected:
    CCmdTarget() = default;

    virtual const LUM_MSGMAP* GetMessageMap() const;
    static const LUM_MSGMAP* GetThisMessageMap();
    // Runs a command entry with OnCmdMsg's extra pointer.
    static BOOL DispatchCmdMsg(CCmdTarget* pTarget, UINT nID, int nCode, const LUM_MSGMAP_ENTRY* pEntry,
                               void* pExtra);
};

// ---- the map macros ----

#define LUM_DECLARE_MESSAGE_MAP()                                                                             \
protected:                                                                                                    \
    static const LUM_MSGMAP* GetThisMessageMap();                                                             \
    const LUM_MSGMAP* GetMessageMap() const override;

#define LUM_BEGIN_MESSAGE_MAP(theClass, baseClass)                                                            \
    const LUM_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }                        \
    const LUM_MSGMAP* theClass::GetThisMessageMap()                                                           \
    {                                                                                                         \
        using ThisClass = theClass;                                                                           \
        using TheBaseClass = baseClass;                                                                       \
        static_assert(std::is_base_of_v<TheBaseClass, ThisClass>, "a map chains to a base class");           \
        static const LUM_MSGMAP_ENTRY lumMessageEntries[] = {

#define LUM_END_MESSAGE_MAP()                                                                                 \
    {0, 0, 0, 0, nullptr, nullptr}                                                                            \
    }                                                                                                         \
    ;                                                                                                         \
    static const LUM_MSGMAP lumMessageMap = {&TheBaseClass::GetThisMessageMap, &lumMessageEntries[0]};        \
    return &lumMessageMap;                                                                                    \
    }

// The code an update entry carries in nCode.
inline constexpr UINT kLumUpdateCode = 0xFFFFFFFFu;

namespace lum_map {

template <class T>
T* Self(CCmdTarget* target)
{
    return static_cast<T*>(target);
}

// void OnCommand()
template <class T, auto Pfn>
BOOL Command(CCmdTarget* t, LumMsgCall&)
{
    (Self<T>(t)->*Pfn)();
    return TRUE;
}
// BOOL OnCommandEx(UINT nID): false passes the command on.
template <class T, auto Pfn>
BOOL CommandEx(CCmdTarget* t, LumMsgCall& c)
{
    return (Self<T>(t)->*Pfn)(c.nID) ? TRUE : FALSE;
}
// void OnCommandRange(UINT nID)
template <class T, auto Pfn>
BOOL CommandRange(CCmdTarget* t, LumMsgCall& c)
{
    (Self<T>(t)->*Pfn)(c.nID);
    return TRUE;
}
// void OnUpdate(CCmdUI*)
template <class T, auto Pfn>
BOOL Update(CCmdTarget* t, LumMsgCall& c)
{
    (Self<T>(t)->*Pfn)(static_cast<CCmdUI*>(c.pExtra));
    return TRUE;
}
// void OnNotify(NMHDR*, LRESULT*)
template <class T, auto Pfn>
BOOL Notify(CCmdTarget* t, LumMsgCall& c)
{
    const AFX_NOTIFY* n = static_cast<const AFX_NOTIFY*>(c.pExtra);
    (Self<T>(t)->*Pfn)(n->pNMHDR, n->pResult);
    return TRUE;
}
// void OnNotifyRange(UINT nID, NMHDR*, LRESULT*)
template <class T, auto Pfn>
BOOL NotifyRange(CCmdTarget* t, LumMsgCall& c)
{
    const AFX_NOTIFY* n = static_cast<const AFX_NOTIFY*>(c.pExtra);
    (Self<T>(t)->*Pfn)(c.nID, n->pNMHDR, n->pResult);
    return TRUE;
}
// BOOL OnNotifyEx(UINT nID, NMHDR*, LRESULT*)
template <class T, auto Pfn>
BOOL NotifyEx(CCmdTarget* t, LumMsgCall& c)
{
    const AFX_NOTIFY* n = static_cast<const AFX_NOTIFY*>(c.pExtra);
    return (Self<T>(t)->*Pfn)(c.nID, n->pNMHDR, n->pResult) ? TRUE : FALSE;
}
// BOOL OnNotifyReflectEx(NMHDR*, LRESULT*): false lets the parent have it too.
template <class T, auto Pfn>
BOOL NotifyReflectEx(CCmdTarget* t, LumMsgCall& c)
{
    const AFX_NOTIFY* n = static_cast<const AFX_NOTIFY*>(c.pExtra);
    return (Self<T>(t)->*Pfn)(n->pNMHDR, n->pResult) ? TRUE : FALSE;
}
// BOOL OnControlReflectEx()
template <class T, auto Pfn>
BOOL ControlReflectEx(CCmdTarget* t, LumMsgCall&)
{
    return (Self<T>(t)->*Pfn)() ? TRUE : FALSE;
}
// LRESULT OnMessage(WPARAM, LPARAM)
template <class T, auto Pfn>
BOOL Message(CCmdTarget* t, LumMsgCall& c)
{
    c.result = (Self<T>(t)->*Pfn)(c.wParam, c.lParam);
    return TRUE;
}

}  // namespace lum_map

#define LUM_ON_COMMAND(id, memberFxn)                                                                         \
    {WM_COMMAND, 0, static_cast<UINT>(id), static_cast<UINT>(id), nullptr,                                   \
     &lum_map::Command<ThisClass, &ThisClass::memberFxn>},
#define LUM_ON_COMMAND_EX(id, memberFxn)                                                                      \
    {WM_COMMAND, 0, static_cast<UINT>(id), static_cast<UINT>(id), nullptr,                                   \
     &lum_map::CommandEx<ThisClass, &ThisClass::memberFxn>},
#define LUM_ON_COMMAND_RANGE(id, idLast, memberFxn)                                                           \
    {WM_COMMAND, 0, static_cast<UINT>(id), static_cast<UINT>(idLast), nullptr,                               \
     &lum_map::CommandRange<ThisClass, &ThisClass::memberFxn>},
#define LUM_ON_COMMAND_EX_RANGE(id, idLast, memberFxn)                                                        \
    {WM_COMMAND, 0, static_cast<UINT>(id), static_cast<UINT>(idLast), nullptr,                               \
     &lum_map::CommandEx<ThisClass, &ThisClass::memberFxn>},
#define LUM_ON_UPDATE_COMMAND_UI(id, memberFxn)                                                               \
    {WM_COMMAND, kLumUpdateCode, static_cast<UINT>(id), static_cast<UINT>(id), nullptr,                      \
     &lum_map::Update<ThisClass, &ThisClass::memberFxn>},
#define LUM_ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn)                                                 \
    {WM_COMMAND, kLumUpdateCode, static_cast<UINT>(id), static_cast<UINT>(idLast), nullptr,                  \
     &lum_map::Update<ThisClass, &ThisClass::memberFxn>},
// A control's WM_COMMAND notification (BN_CLICKED, EN_CHANGE, CBN_SELCHANGE).
#define LUM_ON_CONTROL(wNotifyCode, id, memberFxn)                                                            \
    {WM_COMMAND, static_cast<WORD>(wNotifyCode), static_cast<UINT>(id), static_cast<UINT>(id), nullptr,      \
     &lum_map::Command<ThisClass, &ThisClass::memberFxn>},
#define LUM_ON_CONTROL_RANGE(wNotifyCode, id, idLast, memberFxn)                                              \
    {WM_COMMAND, static_cast<WORD>(wNotifyCode), static_cast<UINT>(id), static_cast<UINT>(idLast), nullptr,  \
     &lum_map::CommandRange<ThisClass, &ThisClass::memberFxn>},
#define LUM_ON_BN_CLICKED(id, memberFxn) LUM_ON_CONTROL(0, id, memberFxn)
#define LUM_ON_NOTIFY(wNotifyCode, id, memberFxn)                                                             \
    {WM_NOTIFY, static_cast<WORD>(wNotifyCode), static_cast<UINT>(id), static_cast<UINT>(id), nullptr,       \
     &lum_map::Notify<ThisClass, &ThisClass::memberFxn>},
#define LUM_ON_NOTIFY_RANGE(wNotifyCode, id, idLast, memberFxn)                                               \
    {WM_NOTIFY, static_cast<WORD>(wNotifyCode), static_cast<UINT>(id), static_cast<UINT>(idLast), nullptr,   \
     &lum_map::NotifyRange<ThisClass, &ThisClass::memberFxn>},
#define LUM_ON_NOTIFY_EX(wNotifyCode, id, memberFxn)                                                          \
    {WM_NOTIFY, static_cast<WORD>(wNotifyCode), static_cast<UINT>(id), static_cast<UINT>(id), nullptr,       \
     &lum_map::NotifyEx<ThisClass, &ThisClass::memberFxn>},
#define LUM_ON_NOTIFY_EX_RANGE(wNotifyCode, id, idLast, memberFxn)                                            \
    {WM_NOTIFY, static_cast<WORD>(wNotifyCode), static_cast<UINT>(id), static_cast<UINT>(idLast), nullptr,   \
     &lum_map::NotifyEx<ThisClass, &ThisClass::memberFxn>},
// Entries of a control for what its parent reflects back to it.
#define LUM_ON_NOTIFY_REFLECT(wNotifyCode, memberFxn)                                                         \
    {WM_REFLECT_BASE + WM_NOTIFY, static_cast<WORD>(wNotifyCode), 0, 0, nullptr,                             \
     &lum_map::Notify<ThisClass, &ThisClass::memberFxn>},
#define LUM_ON_NOTIFY_REFLECT_EX(wNotifyCode, memberFxn)                                                      \
    {WM_REFLECT_BASE + WM_NOTIFY, static_cast<WORD>(wNotifyCode), 0, 0, nullptr,                             \
     &lum_map::NotifyReflectEx<ThisClass, &ThisClass::memberFxn>},
#define LUM_ON_CONTROL_REFLECT(wNotifyCode, memberFxn)                                                        \
    {WM_REFLECT_BASE + WM_COMMAND, static_cast<WORD>(wNotifyCode), 0, 0, nullptr,                            \
     &lum_map::Command<ThisClass, &ThisClass::memberFxn>},
#define LUM_ON_CONTROL_REFLECT_EX(wNotifyCode, memberFxn)                                                     \
    {WM_REFLECT_BASE + WM_COMMAND, static_cast<WORD>(wNotifyCode), 0, 0, nullptr,                            \
     &lum_map::ControlReflectEx<ThisClass, &ThisClass::memberFxn>},
// LRESULT memberFxn(WPARAM, LPARAM) for a message by number.
#define LUM_ON_MESSAGE(message, memberFxn)                                                                    \
    {static_cast<UINT>(message), 0, 0, 0, nullptr, &lum_map::Message<ThisClass, &ThisClass::memberFxn>},
// The same for a message whose number RegisterWindowMessageW gave: the
// entry reads the variable when a message arrives.
#define LUM_ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn)                                                \
    {0, 0, 0, 0, &(nMessageVariable), &lum_map::Message<ThisClass, &ThisClass::memberFxn>},
