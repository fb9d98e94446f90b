// Cy_FileDialog: the script class "FileDialog", a non-visual object that
// shows the system's open, save and folder dialogs (platform/dialog) owned
// by the window of the form that runs the script, and hands the choice back
// as virtual files or, for a folder, as its path.
//
// open is synchronous and modal; the async flag is stored only. The
// onclose event is fired only by message 3903 (OnCloseMessage), which
// nothing in the library sends. Files the user picked are marked so on the
// virtual file: the one road that needs no local-file access check.
#pragma once

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_Object.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_VirtualFile;

class Cy_FileDialog : public Cy_Object {
    // The class object publishes the mode constants.
    CY_DECLARE_WIDGET_CLASS_WITH(Cy_FileDialog, Cy_ClassObjectBase, CY_DECLARE_MEMBER_MAPS())
    CY_DECLARE_MEMBER_MAPS()
public:
    enum : int32_t { kLoad = 0, kSave = 1, kMultiLoad = 2, kSelectFolder = 3 };
    // The message that fires onclose.
    static constexpr int32_t kCloseMessage = 3903;
    // The file-name buffer's capacity in UTF-16 units.
    static constexpr int kNameCapacity = 65535;

    Cy_FileDialog();
    ~Cy_FileDialog() override;

    Cy_ClassObjectBase* GetClassObjectBase() const override;
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override;
    Cy_Object* GetParentObject() const override { return m_parent; }
    void SetParentObject(const Cy_Object* parent) override { m_parent = const_cast<Cy_Object*>(parent); }
    Cy_Object* GetRunBaseObject() const override { return m_runBase; }
    void SetRunBaseObject(Cy_Object* base) override { m_runBase = base; }
    const char* GetName() const override { return m_name.GetString(); }
    void SetName(const char* name) override { m_name = name ? name : ""; }
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    void OnDestroy() override;
    _MAP_OBJMESSAGE_INFO* FindObjMessageInfo(int32_t id) const override;

    // The process-wide folder the folder browser shows selected.
    static Cy_XString LastFolder();

    int32_t method_open(const Cy_Variant* args, int argc, Cy_Variant& result);
    // Message 3903: reason, path and the chosen value (a path, or a string
    // array object for reason 3).
    int32_t OnCloseMessage(const Cy_Variant* args, int argc, Cy_Variant& result);

private:
    int32_t ShowFolderBrowser(const Cy_XString& title, const Cy_XString& initialFolder, void* owner,
                              Cy_Variant& result);
    int32_t ShowFileDialog(int32_t mode, const Cy_XString& title, const Cy_XString& initialFolder,
                           const Cy_XString& initialName, void* owner, Cy_Variant& result);
    // A virtual file for a path the user picked, belonging to the form.
    Cy_ObjectPtrT<Cy_VirtualFile> NewPickedFile(const Cy_XString& path) const;
    // The extension the filter at filterindex gives a name without a dot.
    Cy_XString DefaultExtension() const;

    Cy_ObjectPtrT<Cy_ClassObjectBase> m_classObject;
    Cy_XString m_filter;
    int32_t m_filterIndex = 0;
    bool m_defaultExtension = false;
    Cy_Object* m_parent = nullptr;
    bool m_async = true;
    Cy_Object* m_runBase = nullptr;
    Cy_XString m_name;

public:
    Cy_ObjectPtrT<Cy_EventObject> onclose;
};
