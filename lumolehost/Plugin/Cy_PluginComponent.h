// Cy_PluginComponent: the script class "Plugin", the twin of the "ActiveX"
// component (Cy_AxComponent) configured the way an HTML object or embed
// element is: "classid" names the control (a class id in braces or a
// ProgID), "codebase" where its code would come from, and "archive",
// "code", "mimetype", "pluginname", "pluginsrc" and "pluginpage" are kept
// and read back, never used to find anything. The hosted object is always
// a control registered in this process and created from "classid".
//
// It runs the same host core as the ActiveX component (Cy_AxHost.h) with
// statics of its own: its class object, class maps and download list. It
// differs where the core asks its policy:
//   - every class load turns the control's properties, events and methods
//     into members of the component (Cy_PluginMemberRows.h), so script
//     sees them as the component's own and the control's events reach the
//     component's script handlers;
//   - "contents" written while "usepersistdata" is false is accepted and
//     changes nothing;
//   - "install" never re-creates the control: it answers 1 once the wait
//     is over.
//
// "classid" is kept in the core's class text m_strProgId, the text the
// ActiveX component calls "progid".
#pragma once

#include "lumolehost/Host/Cy_AxHost.h"
#include "lumolehost/Host/Cy_AxHostOverrides.h"
#include "lumolehost/Plugin/Cy_PluginMemberRows.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_PluginComponent : public Cy_Component, public Cy_AxHost {
    CY_DECLARE_WIDGET_CLASS(Cy_PluginComponent, Cy_ClassObject)
public:
    Cy_PluginComponent();
    ~Cy_PluginComponent() override;

    // The class maps of the static rows (32 properties, 36 methods), each
    // built on first use; the component's own members and nothing else.
    static const Cy_ObjectMapPtr& GetPropertyMapList();
    static const Cy_ObjectMapPtr& GetMethodMapList();

    CY_AX_HOST_OVERRIDES()

    // --- accessors of the component's own rows ---------------------------------------
    int32_t set_enable(const Cy_Variant& value) { return HostSetEnable(value); }
    int32_t set_visible(const Cy_Variant& value) { return HostSetVisible(value); }
    int32_t get_classid(Cy_Variant& out) const;
    int32_t set_classid(const Cy_Variant& value) { return SetClassText(value); }
    int32_t get_archive(Cy_Variant& out) const { return GetText(m_strArchive, out); }
    int32_t set_archive(const Cy_Variant& value) { return SetText(m_strArchive, value); }
    int32_t get_code(Cy_Variant& out) const { return GetText(m_strCode, out); }
    int32_t set_code(const Cy_Variant& value) { return SetText(m_strCode, value); }
    int32_t get_mimetype(Cy_Variant& out) const { return GetText(m_strMimeType, out); }
    int32_t set_mimetype(const Cy_Variant& value) { return SetText(m_strMimeType, value); }
    int32_t get_pluginname(Cy_Variant& out) const { return GetText(m_strPluginName, out); }
    int32_t set_pluginname(const Cy_Variant& value) { return SetText(m_strPluginName, value); }
    int32_t get_pluginsrc(Cy_Variant& out) const { return GetText(m_strPluginSrc, out); }
    int32_t set_pluginsrc(const Cy_Variant& value) { return SetText(m_strPluginSrc, value); }
    int32_t get_pluginpage(Cy_Variant& out) const { return GetText(m_strPluginPage, out); }
    int32_t set_pluginpage(const Cy_Variant& value) { return SetText(m_strPluginPage, value); }
    int32_t get_popupstyle(Cy_Variant& out) const { return GetFlag(m_bPopupStyle, out); }
    int32_t set_popupstyle(const Cy_Variant& value) { return SetFlag(m_bPopupStyle, value); }
    int32_t get_adjustalpha(Cy_Variant& out) const { return GetFlag(m_bAdjustAlpha, out); }
    int32_t set_adjustalpha(const Cy_Variant& value) { return SetFlag(m_bAdjustAlpha, value); }
    int32_t get_windowed(Cy_Variant& out) const { return GetFlag(m_bWindowed, out); }
    int32_t set_windowed(const Cy_Variant& value) { return SetFlag(m_bWindowed, value); }
    int32_t get_usepersistdata(Cy_Variant& out) const { return GetFlag(m_bUsePersistData, out); }
    int32_t set_usepersistdata(const Cy_Variant& value) { return SetFlag(m_bUsePersistData, value); }

    // --- script methods of its own ----------------------------------------------------
    // The host core's install without the re-creation that follows it on
    // the ActiveX component: 1 once the download has been waited for.
    int32_t method_install(const Cy_Variant* args, int argc, Cy_Variant& result);
    // Kept for forms written for a browser plug-in: any arguments, the
    // result untouched, 0.
    int32_t method_setParam(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getParam(const Cy_Variant* args, int argc, Cy_Variant& result);

    // What the control's "NavigateComplete2" (or "NavigateComplete") runs
    // on a plug-in: nothing.
    int32_t OnNavigateCompleteIgnored(const Cy_Object* sender, Cy_Object* info);

    // The getter of every control-event row (called with the row's name):
    // the event object of that name, a null object when there is none.
    int32_t GetAxEventObject(const char* name, Cy_Variant& out) const;

    // The rows reach the host core's accessors through these (its methods
    // through HostMethod): a row's handler must be a member of the object
    // class.
    template <int32_t (Cy_AxHost::*Getter)(Cy_Variant&) const>
    int32_t HostGetter(Cy_Variant& out) const
    {
        return (this->*Getter)(out);
    }
    template <int32_t (Cy_AxHost::*Setter)(const Cy_Variant&)>
    int32_t HostSetter(const Cy_Variant& value)
    {
        return (this->*Setter)(value);
    }

    // The class's download list: the components whose "install" waits.
    static Cy_ObjectArray m_arDownload;

    // The plug-in texts, empty until set.
    Cy_XString m_strCode;
    Cy_XString m_strMimeType;
    Cy_XString m_strArchive;
    Cy_XString m_strPluginName;

protected:
    Cy_ObjectArray& DownloadList() override { return m_arDownload; }
    void FillInstanceMaps() override;
    int32_t PersistDataRefusedCode() const override { return 0; }
    const char* InitWarningUnit() const override { return ".\\Cy_PluginComponent"; }
    int InitWarningLine() const override { return 925; }
    bool MarksInitialisedFirst() const override { return true; }

private:
    static int32_t GetText(const Cy_XString& text, Cy_Variant& out);
    static int32_t SetText(Cy_XString& text, const Cy_Variant& value);
    static int32_t GetFlag(int32_t flag, Cy_Variant& out);
    static int32_t SetFlag(int32_t& flag, const Cy_Variant& value);

    // What the rows of the last class load name, owned here so a rows
    // block never names text that went with the type description.
    Cy_PluginRowTexts m_rowTexts;
};
