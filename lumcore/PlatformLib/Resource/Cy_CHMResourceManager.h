// Help-package resources: package files (theme packages among them) that
// are fetched once, kept as a local file and then read entry by entry. The
// load manager's package road asks for them by the package's URL.
//
//   Cy_CHMResourceManager  keeps the items by URL (kind 2 loads); every
//                          level but none (0) shares the package
//   Cy_CHMResourceItem     holds the open package reader
//   Cy_CHMResourceResponse one requester's view of the item
//
// Where the package is read from:
//   1. a "file://" URL is opened in place, from the path after the scheme;
//   2. any other URL is written to a file first: in design mode below the
//      platform global's base folder in "uxs", else below the cache folder
//      in the folder named by the application key, then in the folder
//      named after the whole URL (CyPackageFolderName), so that packages
//      whose URLs end alike keep apart; the file's name is the plain name
//      the URL ends with (CyPackageFileName), and a URL that ends in no
//      plain name is refused.
// A package that cannot be written or opened, on either road, fails the
// item (-1) and every response waiting on it.
#pragma once

#include "lumcore/PlatformLib/Resource/Cy_ResourceItem2.h"
#include "lumcore/PlatformLib/Resource/Cy_ResourceManager2.h"
#include "lumcore/PlatformLib/Resource/Cy_ResourceResponse.h"
#include "lumcore/PlatformLib/Style/Theme/CJThemeReader.h"

#include <cstdint>

class Cy_PlatformGlobal;

class Cy_CHMResourceItem : public Cy_ResourceItem2 {
    CY_DECLARE_TYPE()
public:
    Cy_CHMResourceItem();
    ~Cy_CHMResourceItem() override;
    const char* GetTypeName() const override { return _TypeName(); }

    // Opens the package (see the file comment), then marks the item loaded
    // and tells the waiting responses; -1 when the package could not be
    // kept or opened.
    int32_t OnDataLoaded(Cy_ResourceManager2* manager, const Cy_Buffer& body) override;
    // Drops the waiting responses and closes the package.
    void OnDestroy() override;

    // Not counted: the global outlives the items of its managers, and the
    // responses that hold a private item hold the global.
    void SetPlatformGlobal(Cy_PlatformGlobal* global);
    Cy_PlatformGlobal* GetPlatformGlobal() const;

    // The open package. One reader serves every requester of the item, so
    // lookups go through LookUpEntry, which takes the item's lock.
    // GetThemeInnerFileEx's answer: non-zero when the entry is listed; data
    // (freed with CyMemFree) and length filled when it has bytes.
    [[nodiscard]] int LookUpEntry(const char* path, unsigned char** data, int32_t* length);
    // The local file the package was opened from; empty until it was.
    Cy_XString GetPackagePath() const;

private:
    friend class Cy_CHMResourceManager;  // gives a new item its platform global

    // Where a downloaded package is kept; empty when it may not be written.
    Cy_XString DownloadPath(Cy_PlatformGlobal* global) const;
    // Opens the package file at path (engine text); true when it opened.
    bool OpenPackage(const Cy_XString& path);

    mutable Cy_CriticalSection m_readerLock;
    Cy_PlatformGlobal* m_global = nullptr;
    CJThemeWrapInterface m_reader;
    Cy_XString m_packagePath;
};

using Cy_CHMResourceItemPtr = Cy_ObjectPtrT<Cy_CHMResourceItem>;

class Cy_CHMResourceResponse : public Cy_ResourceResponse {
    CY_DECLARE_TYPE()
public:
    Cy_CHMResourceResponse();
    ~Cy_CHMResourceResponse() override;
    const char* GetTypeName() const override { return _TypeName(); }

    // Takes item (a package item, else -1); a loaded item ends the
    // response, a failed one fails it. 0.
    int32_t AttachItem(Cy_ResourceItem2* item) override;
    Cy_CHMResourceItem* GetPackageItem() const { return static_cast<Cy_CHMResourceItem*>(GetItem()); }
};

using Cy_CHMResourceResponsePtr = Cy_ObjectPtrT<Cy_CHMResourceResponse>;

class Cy_CHMResourceManager : public Cy_ResourceManager2 {
public:
    Cy_CHMResourceManager();
    ~Cy_CHMResourceManager() override;

    Cy_ResourceItem2* CreateItem() override;

    // Loads the package of url for response; results as LoadBuffer's.
    int32_t LoadPackage(const Cy_XString& url, const Cy_XString& originalUrl, int32_t cacheLevel,
                        const Cy_XString& version, Cy_Object* requester, int32_t share, int32_t mode,
                        Cy_CHMResourceResponse* response, const Cy_XString& referer);

protected:
    // A package is opened once per application however often it changes on
    // its server: every level but none shares it.
    bool IsPrivateLevel(int32_t cacheLevel) const override;
    void PrepareLoad(Cy_ResourceItem2* item, Cy_ResourceResponse* response) override;
};
