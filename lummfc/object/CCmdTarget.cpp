// Command targets: the search of the map chain for commands, updates,
// notifications and window messages.
#include "lummfc/object/CCmdTarget.h"

#include "lummfc/object/CCmdUI.h"
#include "platform/window/WinUser.h"

CRuntimeClass CCmdTarget::classCCmdTarget = {
    "CCmdTarget", static_cast<int>(sizeof(CCmdTarget)), 0xFFFF, nullptr, &CObject::GetThisClass, nullptr};
static const LumClassRegistration lumClassRegistration_CCmdTarget(&CCmdTarget::classCCmdTarget);

CRuntimeClass* CCmdTarget::GetThisClass()
{
    return &classCCmdTarget;
}

CRuntimeClass* CCmdTarget::GetRuntimeClass() const
{
    return &classCCmdTarget;
}

const LUM_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

const LUM_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    static const LUM_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr, nullptr}};
    static const LUM_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

namespace CmdTargetSearch {

// The entry of one map for a command, update or notification, or null.
const LUM_MSGMAP_ENTRY* FindCommandEntry(const LUM_MSGMAP_ENTRY* entry, UINT message, UINT code, UINT nID)
{
    for (; entry->pfn != nullptr; ++entry) {
        if (entry->nMessage == message && entry->pRegistered == nullptr && entry->nCode == code &&
            nID >= entry->nID && nID <= entry->nLastID)
            return entry;
    }
    return nullptr;
}

}  // namespace CmdTargetSearch

BOOL CCmdTarget::DispatchCmdMsg(CCmdTarget* pTarget, UINT nID, int, const LUM_MSGMAP_ENTRY* pEntry,
                                void* pExtra)
{
    LumMsgCall call{pEntry->nMessage, 0, 0, 0, nID, pExtra};
    return pEntry->pfn(pTarget, call);
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // Which kind of entry the code asks for: an update, a command (a
    // control's code in the low word, no message), or a notification or
    // reflected message named in the high word.
    UINT message = WM_COMMAND;
    UINT code = kLumUpdateCode;
    if (nCode != CN_UPDATE_COMMAND_UI) {
        const UINT packed = static_cast<UINT>(nCode);
        message = HIWORD(packed) != 0 ? HIWORD(packed) : static_cast<UINT>(WM_COMMAND);
        code = LOWORD(packed);
    }
    for (const LUM_MSGMAP* map = GetMessageMap(); map != nullptr;
         map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr) {
        // A _EX handler that declines passes the search on, even to the
        // base class's entries for the same id.
        for (const LUM_MSGMAP_ENTRY* entry = map->lpEntries;
             (entry = CmdTargetSearch::FindCommandEntry(entry, message, code, nID)) != nullptr; ++entry) {
            if (pHandlerInfo != nullptr) {
                pHandlerInfo->pTarget = this;
                pHandlerInfo->pEntry = entry;
                return TRUE;
            }
            if (code == kLumUpdateCode && message == WM_COMMAND) {
                CCmdUI* pCmdUI = static_cast<CCmdUI*>(pExtra);
                pCmdUI->m_bContinueRouting = FALSE;
                DispatchCmdMsg(this, nID, nCode, entry, pExtra);
                return pCmdUI->m_bContinueRouting ? FALSE : TRUE;
            }
            if (DispatchCmdMsg(this, nID, nCode, entry, pExtra))
                return TRUE;
        }
    }
    return FALSE;
}

namespace CmdTargetSearch {

// The entry of the map chain for a window message, searched.
const LUM_MSGMAP_ENTRY* SearchMessageEntry(const LUM_MSGMAP* map, UINT message)
{
    for (; map != nullptr; map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr) {
        for (const LUM_MSGMAP_ENTRY* entry = map->lpEntries; entry->pfn != nullptr; ++entry) {
            const UINT number = entry->pRegistered != nullptr ? *entry->pRegistered : entry->nMessage;
            // Command and notification entries are found by OnCmdMsg.
            if (number == message && entry->nCode == 0 && entry->nID == 0 && entry->nLastID == 0 && number != 0)
                return entry;
        }
    }
    return nullptr;
}

// The answers of recent searches, a slot per (map, message) hash: a window
// receives the same few messages over and over (mouse moves, paints,
// timers), and a map chain's entries for the fixed numbers never change.
struct CachedEntry {
    const LUM_MSGMAP* map = nullptr;
    UINT message = 0;
    const LUM_MSGMAP_ENTRY* entry = nullptr;
};
constexpr size_t kCacheSlots = 512;
thread_local CachedEntry t_cache[kCacheSlots];

}  // namespace CmdTargetSearch

const LUM_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT message) const
{
    const LUM_MSGMAP* map = GetMessageMap();
    // Registered numbers are searched each time: the variable an entry
    // reads may be given its number after the window's first messages.
    if (message >= kFirstRegisteredMessage)
        return CmdTargetSearch::SearchMessageEntry(map, message);
    const size_t hash = (reinterpret_cast<uintptr_t>(map) >> 4) * 31u + message;
    CmdTargetSearch::CachedEntry& slot = CmdTargetSearch::t_cache[hash % CmdTargetSearch::kCacheSlots];
    if (slot.map != map || slot.message != message || map == nullptr) {
        slot.map = map;
        slot.message = message;
        slot.entry = CmdTargetSearch::SearchMessageEntry(map, message);
    }
    return slot.entry;
}

namespace CmdTargetSearch {

// Wait cursors nest: the arrow comes back when the last one ends.
thread_local int t_waitCursorCount = 0;

}  // namespace CmdTargetSearch

void CCmdTarget::BeginWaitCursor()
{
    ++CmdTargetSearch::t_waitCursorCount;
    SetCursor(LoadCursorW(nullptr, IDC_WAIT));
}

void CCmdTarget::EndWaitCursor()
{
    if (CmdTargetSearch::t_waitCursorCount > 0)
        --CmdTargetSearch::t_waitCursorCount;
    SetCursor(LoadCursorW(nullptr, CmdTargetSearch::t_waitCursorCount > 0 ? IDC_WAIT : IDC_ARROW));
}

void CCmdTarget::RestoreWaitCursor()
{
    if (CmdTargetSearch::t_waitCursorCount > 0)
        SetCursor(LoadCursorW(nullptr, IDC_WAIT));
}
