// Cy_AppletCtrl: the native half of one applet component. It finds the
// Java runtime, writes the stub archives, starts the process's one
// virtual machine (or attaches to it), loads the applet and runs its life
// cycle, reflects the applet's methods and calls them by name, and hands
// the applet its parameters. Its stages live in files of their own:
//   Cy_AppletCtrlRuntime.cpp  runtime location and start
//   Cy_AppletCtrlStub.cpp     stub archives, code base, class path, loader
//   Cy_AppletCtrlReflect.cpp  reflection, calls and value conversion
//   life cycle and parameters in theirs.
//
// Everything runs on the window thread, through the environment of
// Cy_AppletJni. The virtual machine outlives every control.
#pragma once

#include "lumjavahost/Dispatch/Cy_AppletOwner.h"
#include "lumjavahost/Dispatch/Cy_AppletRecords.h"

#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumbase/xml/Cy_XmlDoc.h"

#include <jni.h>

#include <cstdint>
#include <string>
#include <vector>

class Cy_AppletWrap;
class Cy_XmlNode;

class Cy_AppletCtrl : public Cy_AppletCallTarget {
public:
    using CreateJavaVMEntry = jint (*)(JavaVM**, void**, void*);
    using GetCreatedJavaVMsEntry = jint (*)(JavaVM**, jsize, jsize*);
    using GetAwtEntry = jboolean (*)(JNIEnv*, void*);

    explicit Cy_AppletCtrl(Cy_AppletOwner* owner);
    virtual ~Cy_AppletCtrl();
    Cy_AppletCtrl(const Cy_AppletCtrl&) = delete;
    Cy_AppletCtrl& operator=(const Cy_AppletCtrl&) = delete;

    // --- runtime location and start ----------------------------------------
    static int GetJavaVersion(Cy_XString& version);
    int InitEnv();
    int LoadDLL();
    int UnloadDLL();
    int CreateVM();
    int DetachVM();
    int PrepareVM();
    int ReleaseVM();
    int ResetEnv();
    Cy_XString GetComponentFolder() const;
    static jint JniVersionOf(const Cy_XString& version);
    static int JavaExceptionOccurred(JNIEnv* env);
    // The options CreateVM passes, built from the control's paths.
    std::vector<std::string> BuildVMOptions() const;

    // --- stub archives, code base and class path -----------------------------
    int AppletStub();
    // Where the library keeps a resource's archive; empty for another id.
    static Cy_XString StubJarPath(int resourceId);
    // Brings one archive on disk up to the resource's bytes: 1 written or
    // already equal, 0 when it could not be written.
    static int WriteJarResource(int resourceId);
    // The stub resource of a Java version: 11009 for "1.5", 11011 for the
    // 1.6 generation (1.6 and every later version), -1 for any other.
    static int StubResourceOf(const Cy_XString& version);
    // The code base URL of a code base text and form folder URL.
    static Cy_XString MakeCodeBaseUrl(const Cy_XString& codeBase, const Cy_XString& formFolderUrl);
    // The class name of a code text ("applets.Clock.class" -> applets.Clock).
    static Cy_XString MakeClassName(const Cy_XString& code);
    // 1 when a file URL names a place inside one of the folders.
    static int IsInsideFolders(const Cy_XString& url, const Cy_XString& componentFolder,
                               const Cy_XString& formFolderUrl);
    // The class loader of the applets, made over the URL when none exists
    // (a local reference to it, or null).
    jobject ObtainClassLoader(JNIEnv* env, jobject url);
    static jobject& ClassLoader();
    // Deletes the loader's global reference; the next load makes a new one.
    static void ReleaseClassLoader();
    // The folder of liblumjavahost.so, without its last "/".
    static Cy_XString LibraryFolder();
    // Where the archives of a library in that folder are written: the
    // folder when it is writable, else $XDG_CACHE_HOME/lumetra/java (made
    // 0700; ~/.cache when the variable is unset); empty when neither is.
    static Cy_XString ArchiveFolderOf(const Cy_XString& libraryFolder);

    // --- life cycle ---------------------------------------------------------
    int OpenApplet();
    int LoadApplet();
    int LoadAppletClass(const Cy_XString& url);
    int AttachAppletFrame(const Cy_XString& url);
    void* GetFrameWindow(jobject frame);
    int RegisterApplet();
    int StartApplet();
    int StopApplet();
    int UnloadApplet();
    int IsOffPrimaryMonitor(void* window);
    int ShowDocument(const char* url);

    // --- reflection, calls and value conversion -----------------------------
    int32_t ReflectObject(jobject object, Cy_AppletTypeInfo& typeInfo) override;
    int ReflectMethods(jobject classObject, Cy_AppletTypeInfo& typeInfo);
    int32_t InvokeMethod(const char* name, const Cy_Variant* args, int count, Cy_Variant& result,
                         jobject object) override;
    static void ToJniType(Cy_XString& typeName);
    // The dispatch object of a returned Java object, bound to the owner.
    Cy_AppletWrap* WrapObject(jobject object);

    // --- parameters and contents ------------------------------------------
    int LoadContents(Cy_XmlNode& node);
    int SetContents(const Cy_XString& text);
    int GetContents(Cy_XString& text);
    int ReadParams(Cy_XmlNode* node);
    int BuildDefaultContents();
    int PushParameters(Cy_AppletTypeInfo& typeInfo);
    int PushPropValues();
    int32_t GetPropValue(const char* name, Cy_Variant& value) override;
    int32_t SetPropValue(const char* name, const Cy_Variant& value) override;

    // --- state ----------------------------------------------------------------
    // The process-wide count of controls.
    static int& ControlCount();
    // The type record calls are looked up in: the owner's dispatch
    // object's; null without owner.
    Cy_AppletTypeInfo* OwnerTypeInfo() const;
    const Cy_AppletOwnerLink& GetOwnerLink() const { return m_ownerLink; }

    Cy_AppletOwner* m_pOwner = nullptr;
    Cy_XString m_strCodeBase;
    Cy_XString m_strCode;
    Cy_XString m_strArchive;
    Cy_XString m_strDefaultContents;
    Cy_XString m_strFormFolderUrl;
    int32_t m_bLoaded = 0;
    Cy_XString m_strClassName;
    Cy_XString m_strCodeBaseUrl;
    Cy_XString m_strJavaHome;
    Cy_XString m_strRuntimeLib;
    Cy_XString m_strAwtPath;
    Cy_XString m_strClassPath;
    Cy_XString m_strLibraryPath;
    void* m_hRuntime = nullptr;
    void* m_hAwt = nullptr;
    jobject m_jStub = nullptr;
    jobject m_jApplet = nullptr;
    jobject m_jFrame = nullptr;
    CreateJavaVMEntry m_pfnCreateVM = nullptr;
    GetCreatedJavaVMsEntry m_pfnGetCreatedVMs = nullptr;
    GetAwtEntry m_pfnGetAwt = nullptr;
    Cy_ObjectPtrT<Cy_XmlDoc> m_pContentsDoc;
    Cy_XString m_strContents;
    Cy_ObjectPtrT<Cy_VariableArrayObject> m_pParamList;

private:
    // Counts this control among ControlCount() once.
    void Count();

    Cy_AppletOwnerLink m_ownerLink;
    // Whether this control is among ControlCount(): from construction until
    // DetachVM, again from a CreateVM after it, so that a detach followed by
    // the destructor, or a reload's detach and start, count it once.
    bool m_bCounted = false;
};
