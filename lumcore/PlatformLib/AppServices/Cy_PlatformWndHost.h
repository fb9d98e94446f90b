// What the platform window asks of the layers above it: the application
// object (its dialogs, events, trays and copy-data hand-over), the
// communication agent, the base-form table and the form loader, and the
// dataset resource items of transactions. Those layers implement these
// interfaces; until one is given, the handlers that need it do nothing,
// as they do for a message whose target is missing.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "platform/window/WinDef.h"

#include <cstdint>
#include <string>
#include <vector>

class Cy_FormBase;
class Cy_Object;
class Cy_Variant;
struct Cy_Rect;

// Every operation answers "nothing done" by default, so a host overrides
// only what it provides.
class Cy_PlatformWndHost {
public:
    virtual ~Cy_PlatformWndHost() = default;

    // 1 while the application object exists; handlers that work on it do
    // nothing without it.
    virtual int HasApplicationObject() { return 0; }
    // Whether the application's security level lets it reach beyond its
    // own host (kind 1: the network); refused without an application.
    virtual int CanAccessNonPrivate(int kind) { (void)kind; return 0; }
    // Asks the user to trust url (kind 1: a host); non-zero when allowed.
    virtual int CallUserConfirm(const Cy_XString& url, int kind) { (void)url, (void)kind; return 0; }
    // The object whose queued messages an exit clears (null: all of them).
    virtual Cy_Object* GetApplicationObject() { return nullptr; }

    // --- the application object ------------------------------------------------
    // The tray objects, in order.
    virtual std::vector<Cy_Object*> GetTrayObjects() { return {}; }
    // Runs a dialog: kind 0 confirm, 1 alert, 2 user-confirm (extra is then
    // its integer). The dialog's answer goes into result.
    virtual void ShowDialog(int kind, const Cy_XString& message, const Cy_XString& title, Cy_Object* component,
                            const Cy_XString& type, int32_t extra, Cy_Variant& result)
    {
        (void)kind, (void)message, (void)title, (void)component, (void)type, (void)extra, (void)result;
    }
    // The application object's copy-data hand-over.
    virtual void OnCopyData(Cy_Object* object, const std::u16string& text, int32_t value)
    {
        (void)object, (void)text, (void)value;
    }
    // Fires "onexit" when script events are enabled and it has handlers.
    virtual void FireExitEvent() {}
    // Fires "onduplicateexcution" (with the global values the "globalvalue"
    // setting names) when script events are enabled and it has handlers.
    virtual void FireDuplicateExecutionEvent() {}
    // The application's one tooltip popup: shows text for component at a
    // screen point with a tooltip type (1 shown or already showing), hides
    // it, and tells whether it shows.
    virtual int ShowTooltipPopup(Cy_Object* component, int x, int y, int type, const Cy_XString& text)
    {
        (void)component, (void)x, (void)y, (void)type, (void)text;
        return 0;
    }
    // The same popup fitted to a rectangle on the screen (a grid cell's),
    // the type naming the sides it keeps to.
    virtual int ShowTooltipPopupInRect(Cy_Object* component, int x, int y, const Cy_Rect& rect, int type,
                                       const Cy_XString& text)
    {
        (void)component, (void)x, (void)y, (void)rect, (void)type, (void)text;
        return 0;
    }
    virtual int HideTooltipPopup() { return 0; }
    virtual int IsShowTooltipPopup() { return 0; }
    // The application's "usecontextmenu" setting.
    virtual int GetUseContextmenuValue() { return 0; }
    // The message a second start of the host sends; 0 when none is set.
    virtual UINT GetRegisterMessage() { return 0; }

    // --- what forms ask of the application object ----------------------------------
    // 1 when a popup frame that form opened (its opener) is open.
    virtual int HasPopupFrame(Cy_FormBase* form)
    {
        (void)form;
        return 0;
    }
    // The application's list of open frames, told that form closed.
    virtual void UpdateOpenFrameList(Cy_FormBase* form) { (void)form; }
    // The number of frames the application lists as open.
    virtual int GetOpenFrameCount() { return 0; }
    // The quick-view context menu of form at a point of its canvas.
    virtual void OpenContextMenu(Cy_FormBase* form, int x, int y) { (void)form, (void)x, (void)y; }

    // --- base forms and the form loader --------------------------------------------
    // 1 when the base-form table has an entry for the form.
    virtual int FindBaseForm(Cy_FormBase* form)
    {
        (void)form;
        return 0;
    }
    // The entry of the old form now holds the new one.
    virtual void ReplaceBaseForm(Cy_FormBase* oldForm, Cy_FormBase* newForm) { (void)oldForm, (void)newForm; }
    // Resolves url against base and the type-definition URL; 0 on success.
    virtual int TransUrlIntoFullUrl(const Cy_XString& url, const Cy_XString& base, Cy_XString& out)
    {
        (void)url, (void)base, (void)out;
        return -1;
    }
    // A new form of the class the resolved URL names (looked up with the
    // old form's class name, the registry's item of the URL cleared),
    // holding the old form's platform global and event handler; null when
    // there is no such class or the instance is no form. The caller owns
    // one reference.
    virtual Cy_FormBase* CreateFormFromUrl(const Cy_XString& fullUrl, Cy_FormBase* oldForm)
    {
        (void)fullUrl, (void)oldForm;
        return nullptr;
    }
};

// A transaction's dataset resource item ("DatasetResourceItem"), as the
// platform window drives it on the UI thread.
class Cy_TransactionItemSink {
public:
    virtual ~Cy_TransactionItemSink() = default;
    virtual void FinishTransaction() = 0;
    // Received bytes (argument 0) and the item.
    virtual void ProcessChunk(const Cy_Variant* args, int argc) = 0;
    // Remaining bytes (argument 0) and the item.
    virtual void EndTransaction(const Cy_Variant* args, int argc) = 0;
};
