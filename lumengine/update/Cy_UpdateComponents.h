// The component update: the resources the description lists for this OS
// and device become modules, are compared with the installed files and
// with the record of earlier updates, and the newer ones are fetched and
// put in place; the record file is rewritten.
//
// Only theme packages and plain files are ever installed. Component
// modules ("object") and engine files are native code a downloaded
// description names: they are refused as if their server were outside
// the trusted domains (never fetched, and not recorded as installed). A file's target
// must lie inside the component folder once its path is normalised; a
// body past the byte ceiling is refused; a file is written beside its
// target and renamed over it, so no half file is left. No process is
// ever ended to free a file.
#pragma once

#include "lumengine/platform/Cy_StringHashArrayT.h"
#include "lumengine/update/Cy_UpdateHost.h"
#include "lumengine/update/Cy_UpdateItems.h"

namespace lumrt {

class Cy_UpdateItemContext;

// Module kinds and states.
enum : int32_t {
    kUpdateKindObject = 0,
    kUpdateKindTheme = 1,
    kUpdateKindFile = 2,
    kUpdateKindEngine = 3,
};
enum : int32_t {
    kUpdateStateNeeded = 0,
    kUpdateStateDownloaded = 1,
    kUpdateStateCurrent = 2,
    kUpdateStateRecorded = 3,
};

class Cy_UpdateModule : public Cy_Object {
public:
    Cy_UpdateModule() = default;
    ~Cy_UpdateModule() override = default;
    Cy_XString GetName() const override { return m_name; }

    Cy_XString m_name;
    Cy_XString m_url;
    Cy_XString m_version;
    int32_t m_state = kUpdateStateCurrent;
    int32_t m_kind = kUpdateKindObject;
    Cy_XString m_target;
};

// Modules keyed by target folder followed by name, in insertion order.
class Cy_UpdateModuleArray {
public:
    int IsExist(const Cy_XString& name, const Cy_XString& target) const;
    Cy_UpdateModule* Find(const Cy_XString& key);
    // Adds under key unless present; true when added.
    bool AddFirst(const Cy_XString& key, Cy_UpdateModule* module);
    // Adds under key, replacing a module there.
    void Put(const Cy_XString& key, Cy_UpdateModule* module);
    int32_t Count() const { return m_modules.Count(); }
    Cy_UpdateModule* At(int32_t i) { return m_modules.ValueAt(i).Get(); }

private:
    mutable Cy_StringHashArrayT<Cy_ObjectPtrT<Cy_UpdateModule>> m_modules;
};

class Cy_UpdateComponents {
public:
    // The largest body one update file may have.
    static constexpr int32_t kMaxFileBytes = 64 * 1024 * 1024;

    explicit Cy_UpdateComponents(Cy_UpdateItemContext* context);
    virtual ~Cy_UpdateComponents() = default;

    // 0 when a newer version was needed and every permitted download
    // succeeded, -1 otherwise.
    int Update(const Cy_XString& updatePath, const Cy_UpdateHost& host);

    // The record file's path: "file://", the temporary folder and the
    // bootstrap URL without \ / . blank : ' and double quotes.
    static Cy_XString RecordPath(const Cy_XString& tempFolder, const Cy_XString& contextName);
    // A resource as a module (name, URL, target, kind, version).
    static Cy_ObjectPtrT<Cy_UpdateModule> MakeModule(const Cy_Resource& resource, const Cy_XString& deviceUpdateUrl,
                                                     const Cy_XString& componentFolder);
    // The described modules of the "windows" item for these names, in
    // collection order.
    static void Collect(const Cy_UpdateItemContext& context, const Cy_UpdateHost& host, Cy_UpdateModuleArray& out);
    // 1 when a module of this kind may be fetched and installed.
    static int IsInstallable(int32_t kind);
    // The path the module is installed at, or empty when its target lies
    // outside the component folder.
    static Cy_XString InstallPath(const Cy_UpdateModule& module, const Cy_XString& componentFolder);

    int ReadRecord();
    int WriteRecord();
    Cy_UpdateModuleArray& Installed() { return m_installed; }

private:
    // True when some module needs a newer version.
    bool Compare(Cy_UpdateModuleArray& described, const Cy_UpdateHost& host);
    int Download(const Cy_XString& base, const Cy_UpdateHost& host);
    void Install(const Cy_UpdateHost& host);

    Cy_UpdateItemContext* m_context;
    Cy_XString m_recordPath;
    Cy_UpdateModuleArray m_installed;
};

}  // namespace lumrt
