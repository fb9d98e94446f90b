// Bringing an application's local files up to date before its modules load
// (Cy_UpdateComponents), and the check for a newer engine (Cy_UpdateEngine).
//
// The component update compares the versions the type definition asks for
// with those installed, downloads what is newer from the update location
// and copies it into place; a small XML state file keeps what it saw
// between runs. A module moves through these states:
//
//   0 needs update --download--> 1 downloaded --install--> 2 installed
//                                      (stays 1 when the copy waits for the
//                                       next start)
//   3: no action (read from the state file, or not a binary module)
//
// What keeps it safe:
//   1. Nothing is installed unless the update location serves a list signed
//      with the engine's update key that names the file with its SHA-256
//      (Cy_UpdateManifest); without such a list the update fetches no file.
//   2. Every download passes the platform global's trust decision.
//   3. A file goes only into the module folder, the theme folder or the
//      user's documents folder, checked after links are followed.
//   4. Downloads and the state file live in a per-user cache folder of mode
//      0700; files are written beside their target and renamed over it.
//   5. No process is ever ended: the processes that hold a file are only
//      named to the user. A copy the user puts off until the next start is
//      recorded and made before modules load then.
//
// The engine update starts the engine's setup program when the application
// asks for a newer engine than the one whose uninstall entry the installer
// wrote. The setup is fetched beside a signed list, as the component
// update's files are, and started only when the list names it with its
// SHA-256; it is saved into the same private cache folder first.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumcore/PlatformLib/Update/Cy_UpdateManifest.h"

#include <cstdint>
#include <string>
#include <vector>

class Cy_ApplicationObject;
class Cy_PlatformGlobal;
class Cy_Resource;
class Cy_TypeDefinitionContext;
class Cy_XmlNode;

enum : int32_t {
    CY_UPDATE_NEEDED = 0,
    CY_UPDATE_DOWNLOADED = 1,
    CY_UPDATE_CURRENT = 2,
    CY_UPDATE_NOACTION = 3,
};

enum : int32_t {
    CY_UPDATE_TYPE_OBJECT = 0,
    CY_UPDATE_TYPE_THEME = 1,
    CY_UPDATE_TYPE_FILE = 2,
    CY_UPDATE_TYPE_ENGINE = 3,
};

// Catalogue codes the update raises.
enum : uint32_t {
    CY_ERR_UPDATE_RESOURCE = 0x8001005Bu,
    CY_WARN_UPDATE_PROCESS = 0x0001000Eu,
};

// One file to update.
class Cy_UpdateModule : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override { return _TypeName(); }
    const char* GetName() const override { return m_name.GetString() ? m_name.GetString() : ""; }

    Cy_XString m_name;
    Cy_XString m_fullPath;
    Cy_XString m_version;
    int32_t m_state = CY_UPDATE_CURRENT;
    int32_t m_type = CY_UPDATE_TYPE_OBJECT;
    Cy_XString m_target;
    Cy_XString m_ref;
};

// Modules by name, in the order they were added.
class Cy_UpdateModuleArrayObject : public Cy_HashArrayObjectT<Cy_NamedObject, Cy_ObjectHashArrayBase> {
    CY_DECLARE_ARRAY_TYPE()
public:
    // 1 when a module of that name is held, else 0; the second text is not
    // used.
    int IsExist(const char* name, const char* ignored = nullptr) const;
    Cy_UpdateModule* Find(const char* name) const;
    Cy_UpdateModule* GetModuleAt(int index) const { return static_cast<Cy_UpdateModule*>(GetObjectAt(index)); }
    // The module of that name, made (named, state 2) when missing; null
    // when memory runs out.
    Cy_UpdateModule* FindOrAdd(const char* name);
};

class Cy_UpdateComponents {
public:
    explicit Cy_UpdateComponents(Cy_TypeDefinitionContext* context);
    virtual ~Cy_UpdateComponents();

    // The whole update: 0 when the downloads succeeded and the install ran,
    // -1 when the base URL was refused, there is no context, nothing needs
    // updating, no signed list was served or a download failed.
    [[nodiscard]] int32_t Update(const Cy_XString& path, Cy_PlatformGlobal* global);

    // --- the steps, in the order Update takes them ---------------------------------
    // The update path resolved against the type definition's URL, accepted
    // by the domain check, ending with "/" (or the "\" it ended with); 0,
    // or -1 with base untouched.
    [[nodiscard]] static int32_t MakeBaseUrl(Cy_PlatformGlobal* global, const Cy_XString& typeDefinitionUrl,
                                             const Cy_XString& path, Cy_XString& base);
    // "file://" + the update folder + the type definition's name without
    // "\", "/", ".", " ", ":", "'" and '"'; empty when there is no folder.
    static Cy_XString MakeStateFileUrl(const Cy_XString& typeDefinitionName);
    // Reads the state file when it exists; the reports go to global.
    void ReadStateFile(Cy_PlatformGlobal* global);
    // Reads a state document's root; every module read is in state 3.
    void ReadState(const Cy_XmlNode& root, Cy_PlatformGlobal* global);
    // 1 when a component or resource needs updating.
    int CheckComponents(Cy_PlatformGlobal* global);
    int CheckResources(Cy_PlatformGlobal* global);
    // Fetches and verifies the signed list of the update location; 0 or -1.
    [[nodiscard]] int32_t LoadManifest(Cy_PlatformGlobal* global);
    // Downloads every module of an array not in state 2 or 3; 0, or -1 at
    // the first failure (shown to the user).
    [[nodiscard]] int32_t Download(Cy_UpdateModuleArrayObject& modules, bool resources, Cy_PlatformGlobal* global);
    // Installs every module of an array in state 0 or 1; -1 when the user
    // put the copies off until the next start.
    [[nodiscard]] int32_t Install(Cy_UpdateModuleArrayObject& modules, bool resources, Cy_PlatformGlobal* global);
    // Deletes the downloads of the modules in state 2.
    void RemoveDownloads(const Cy_UpdateModuleArrayObject& modules) const;
    // The state document's text (UTF-8, without the byte-order mark).
    std::string StateText() const;
    // Writes the state file; 0 or -1.
    [[nodiscard]] int32_t WriteStateFile() const;

    // A resource of a chosen device as a module (name, full path, version,
    // type, target, ref), the type definition's URL resolving its file.
    static Cy_ObjectPtrT<Cy_UpdateModule> ResourceToModule(const Cy_Resource& resource, Cy_PlatformGlobal* global,
                                             const Cy_XString& typeDefinitionUrl);

    // The per-user folder of downloads and state files, mode 0700, ending
    // with "/"; made when missing and create is set. Empty when it does not
    // exist or is not the user's own.
    static Cy_XString GetUpdateFolder(bool create = true);
    // Makes the copies a previous run put off until this start, before
    // modules load; each record is made at most once. How many were made.
    static int ApplyPendingMoves(Cy_PlatformGlobal* global);
    // The executable names of the running processes that run the file or
    // have it loaded as a module (names compared without regard to case),
    // read through the process snapshot; for the question to the user
    // only.
    static std::vector<std::string> FindFileHolders(const std::string& path);

    Cy_UpdateModuleArrayObject& GetComponents() { return *m_components; }
    Cy_UpdateModuleArrayObject& GetResources() { return *m_resources; }
    const Cy_XString& GetStateFileUrl() const { return m_stateFileUrl; }
    void SetStateFileUrl(const Cy_XString& url) { m_stateFileUrl = url; }
    const Cy_XString& GetBaseUrl() const { return m_baseUrl; }
    void SetBaseUrl(const Cy_XString& url) { m_baseUrl = url; }
    const Cy_UpdateManifest& GetManifest() const { return m_manifest; }
    Cy_UpdateManifest& GetManifest() { return m_manifest; }

private:
    const Cy_XString& TempFolder();

    Cy_TypeDefinitionContext* m_context;
    Cy_XString m_stateFileUrl;
    Cy_ObjectPtrT<Cy_UpdateModuleArrayObject> m_components;
    Cy_ObjectPtrT<Cy_UpdateModuleArrayObject> m_resources;
    Cy_XString m_tempFolder;
    bool m_tempFolderKnown = false;
    Cy_XString m_baseUrl;
    Cy_UpdateManifest m_manifest;
};

class Cy_UpdateEngine {
public:
    explicit Cy_UpdateEngine(Cy_ApplicationObject* application = nullptr);
    virtual ~Cy_UpdateEngine();
    void SetApplication(Cy_ApplicationObject* application);

    // 0 when the engine setup was started; -1 otherwise: a rejected
    // address, no installed engine or none older than version, no valid
    // signed list naming the setup's bytes, or a setup that did not start.
    [[nodiscard]] int32_t Update(const Cy_XString& version, const Cy_XString& url, const Cy_XString& setupKey);

    // The "DisplayVersion" of the uninstall entry under setupKey, the
    // user's entry first, then the machine's; empty when there is none.
    static Cy_XString GetInstalledVersion(const Cy_XString& setupKey);

    // The setup's one argument: "/vISSCRIPTCMDLINE=" and a quotation mark,
    // each option and value of GetInstallerArguments between apostrophes
    // and followed by a blank, then a quotation mark; empty without an
    // application. -1 when there are no arguments to be had or one holds a
    // quote.
    [[nodiscard]] int32_t GetInstallerParameters(Cy_XString& parameters) const;

    // The setup's arguments carrying the application's start options, one
    // option and its value per pair, ending with "-US" "true"; empty
    // without an application. -1 when the application has no platform
    // global, else 0.
    [[nodiscard]] int32_t GetInstallerArguments(std::vector<std::string>& arguments) const;

private:
    Cy_ObjectPtrT<Cy_ApplicationObject> m_application;
};
