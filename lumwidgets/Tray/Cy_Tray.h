// Cy_Tray: the script class "Tray", the application's icon in the
// desktop's notification area with its tooltip, balloon tips, the mouse
// events the icon's clicks become and a named collection of popup menus
// that the application's script opens from those events. Its parent is
// the application object, which holds it: the tray's way back is not
// counted, and the application clears it when it goes.
//
// Each icon the tray adds takes the next value of a process-wide counter
// as its id; the shell's notifications name that id, so a notification
// meant for another tray fires nothing here.
//
// Icon texts: the stock names ("question", "information", "error",
// "warning", "winlogo", "application", "default", any case) and the empty
// text are stock icons; anything else names an icon file, which is read
// only when it lies inside the application's folder or one the user
// trusts (relative names are taken against the application's base).
#pragma once

#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_Object.h"
#include "lumcore/PlatformLib/Window/Cy_TrayIcon.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_Buffer;
class Cy_PlatformGlobal;
class Cy_TrayPopupMenuItems;
class Cy_Window;

// The tray icon's kinds of icon: question 1, information 2, error 3,
// warning 4, winlogo 5, application 6, default 7. Exported.
extern Cy_EnumInfo g_Enum_Icon;

class Cy_Tray : public Cy_Object, public Cy_TrayIcon {
    CY_DECLARE_WIDGET_CLASS(Cy_Tray, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    // The shell's message for the icon's notifications.
    static constexpr uint32_t kTrayMessage = 2867;

    Cy_Tray();
    ~Cy_Tray() override;

    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_classObject.Get(); }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override
    {
        m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
    }
    // A tray has no script variables.
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int byReference) const override;
    const char* GetName() const override { return m_name.GetString(); }
    void SetName(const char* name) override { m_name = name ? name : ""; }
    Cy_Object* GetParentObject() const override { return m_parent; }
    // Only the application object is taken, without a count (it holds its
    // trays); null lets it go.
    void SetParentObject(const Cy_Object* parent) override;
    // -2 without a parent.
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    // Adds the icon and prepares the menus: 0, -1 when the icon could not
    // be added.
    int32_t OnCreated() override;
    void OnDestroy() override;
    // The icon's notifications; always 0.
    int32_t ProcessMessageMap(void* message, int& handled) override;

    // A push button to assistive tools.
    virtual int GetAccessibleRole(int child);

    // 1 when the icon was added.
    int CreateTray(Cy_Window* window, const Cy_XString& icon, const Cy_XString& tooltip);
    void ChangeIcon(const Cy_XString& icon);
    void ShowBalloon(const Cy_XString& titleIcon, const Cy_XString& title, const Cy_XString& text, int timeout,
                     int noSound);
    uint32_t GetIconId() const { return m_iconId; }
    Cy_PlatformGlobal* GetPlatformGlobal() const { return m_global; }
    Cy_TrayPopupMenuItems* Items(bool make);

    // Script natives.
    int32_t get_icon(Cy_Variant& out);
    int32_t set_icon(const Cy_Variant& value);
    int32_t get_tooltip(Cy_Variant& out);
    int32_t set_tooltip(const Cy_Variant& value);
    int32_t get_items(Cy_Variant& out);
    int32_t set_items(const Cy_Variant& value);
    int32_t get_parent(Cy_Variant& out);
    int32_t method_constructor(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_destroy(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_show(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_showBalloonTip(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_addItem(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_deleteItem(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_insertItem(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_findItem(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getItemCount(const Cy_Variant* args, int argc, Cy_Variant& result);

    Cy_ObjectPtrT<Cy_EventObject> onlbuttonup;
    Cy_ObjectPtrT<Cy_EventObject> onrbuttonup;
    Cy_ObjectPtrT<Cy_EventObject> ondblclick;

private:
    // The bytes of an icon file the application may read; false when it
    // may not or they cannot be read.
    bool ReadIconFile(const Cy_XString& location, Cy_Buffer& out) const;
    // Adds menu under id at index (-1: the end): its index, or an error
    // code as the item methods answer.
    int32_t AddMenu(int index, const Cy_XString& id, const Cy_Variant& menu, Cy_Variant& result);
    void PrepareMenus();
    // The menus of the stored form (the tray's element).
    void LoadMenus(Cy_XmlNode& node);
    void Fire(Cy_ObjectPtrT<Cy_EventObject>& event, uint32_t code, int32_t button);

    Cy_ObjectPtrT<Cy_ClassObjectBase> m_classObject;
    uint32_t m_iconId = 0;
    Cy_PlatformGlobal* m_global = nullptr;
    // Not counted: the application clears it when it goes.
    Cy_Object* m_parent = nullptr;
    Cy_XString m_name;
    Cy_XString m_icon;
    Cy_XString m_tooltip;
    Cy_ObjectPtrT<Cy_TrayPopupMenuItems> m_items;
};
