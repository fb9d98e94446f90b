// Form definitions by URL: fetched once, parsed once into a shared XML
// document, read once into a form class object that the platform global's
// class registry keeps under the URL, and instantiated as a new form for
// every frame that asks for it. A second request of a loaded URL at a shared
// cache level ("static", "session") builds its form from the same document
// and class object without a transfer or a parse; "none" and "dynamic" load
// and parse again every time.
//
// Who receives the form is the requester of the load: a frame gets a form
// built for it (its owner frame); any other requester (a form or component
// that loads a definition into itself) is handed the document and reloads
// from it, on the platform window's thread when the bytes came on a loading
// thread. A load without a requester builds nothing: the caller takes the
// document from its response.
//
// Building (class object look-up, class loading, instance creation) is
// serialised across the process by one lock.
#pragma once

#include "lumcore/PlatformLib/Resource/Cy_XMLDomResourceManager.h"

#include <atomic>
#include <cstdint>

class Cy_ClassObject;
class Cy_FormBase;
class Cy_PlatformEventHandler;

class Cy_FormDomResourceItem : public Cy_XMLDomResourceItem {
    CY_DECLARE_TYPE()
public:
    // async: the asynchronous flag the item starts with (1 when its data
    // are expected on a loading thread).
    explicit Cy_FormDomResourceItem(int async = 1);
    ~Cy_FormDomResourceItem() override;
    const char* GetTypeName() const override;

    // Drops the waiting responses, the document and the receivers.
    void OnDestroy() override;
    // Parses the bytes (unless a document is held already) and hands the
    // document to the receiver; a definition that does not parse is
    // reported (0x80010026) and the item is still marked loaded, without a
    // document.
    int32_t OnDataLoaded(Cy_ResourceManager2* manager, const Cy_Buffer& body) override;
    // Tells the owner frame (OnLoadingXmlDomResourceError) unless a class
    // object for the URL exists already; 0.
    int32_t OnLoadFailed(Cy_LoadResponse2* response, int32_t code) override;

    // Builds a form from a document the caller holds, for owner (a frame,
    // or a form that is its second owner as well). flag 0 builds
    // synchronously and attaches the form to its frame before the answer.
    // Without a document only an existing class object of the URL can
    // serve. The new form, or null.
    Cy_ObjectPtrT<Cy_FormBase> DiCallLoader(const Cy_XString& url, Cy_PlatformGlobal* global, Cy_Object* owner,
                                           Cy_XmlDoc* document, Cy_PlatformEventHandler* handler, int flag);

    // --- the receivers --------------------------------------------------------------
    // How a built form is filed with the platform global: 0 with the owner
    // frame, 1 with the second owner, 2 with the third owner as its window.
    int32_t GetPlacement() const;
    void SetPlacement(int32_t placement);
    // A frame requester becomes the owner frame, any other the owner object.
    void SetOwner(Cy_Object* requester);
    Cy_Object* GetOwnerFrame() const;
    void SetOwnerFrame(Cy_Object* frame);
    Cy_Object* GetOwnerObject() const;
    void SetOwnerObject(Cy_Object* object);
    void SetSecondOwner(Cy_Object* owner);
    void SetThirdOwner(Cy_Object* owner);
    // Not counted: the host owns it.
    void SetEventHandler(Cy_PlatformEventHandler* handler);

private:
    // Whom one delivery is for, taken from the item at once so that the
    // receivers of one load do not change under it.
    struct Receivers {
        Cy_PlatformGlobalRef global;
        Cy_ObjectPtr ownerFrame;
        Cy_ObjectPtr ownerObject;
        Cy_ObjectPtr secondOwner;
        Cy_ObjectPtr thirdOwner;
        Cy_PlatformEventHandler* handler = nullptr;
        int32_t placement = 0;
    };

    friend class Cy_FormDomResourceManager;

    // The receivers, which the item lets go of: a parked item keeps
    // neither its requester nor the platform global that holds it.
    Receivers TakeReceivers();
    // The owner object reloads from the document (on the platform window's
    // thread when async is 1); otherwise a form is built for the owner
    // frame. The built form, or null.
    Cy_ObjectPtrT<Cy_FormBase> Deliver(const Receivers& to, Cy_XmlDoc* document, int async);
    Cy_ObjectPtrT<Cy_FormBase> BuildForm(const Receivers& to, Cy_XmlDoc* document, int synchronous);
    // The class object of the URL, made from the "Form" class and loaded
    // from the document when the registry has none; null when it cannot be
    // had (reported).
    Cy_ObjectPtrT<Cy_ClassObject> FormClassOf(Cy_PlatformGlobal* global, Cy_XmlDoc* document, const Cy_Object* source);

    mutable Cy_CriticalSection m_receiverLock;
    Receivers m_receivers;
};

using Cy_FormDomResourceItemPtr = Cy_ObjectPtrT<Cy_FormDomResourceItem>;

class Cy_FormDomResourceManager;

class Cy_FormDomResourceResponse : public Cy_ResourceResponse {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
    // Accepts only a form definition item.
    int32_t AttachItem(Cy_ResourceItem2* item) override;
    // The attached item's document, or null.
    Cy_ObjectPtrT<Cy_XmlDoc> GetDocument() const;
    // The service's version text the request carries.
    const Cy_XString& GetVersion() const { return m_version; }
    void SetVersion(const Cy_XString& version) { m_version = version; }

    // For a requester that does not wait for its load (the asynchronous
    // road): the hold its LoadForm took on the item of url is given back
    // (ReleaseForm) as soon as the load has ended, at once when it has
    // already. Called once, after a LoadForm that did not fail; the manager
    // must outlive the load.
    void GiveBackOnEnd(Cy_FormDomResourceManager* manager, const Cy_XString& url, int32_t cacheLevel);

    // Every end of the load, then the base's.
    int32_t OnEndResponse(Cy_ResponseItem* item) override;
    int32_t OnTerminate() override;
    int32_t OnCancel() override;
    int32_t OnError(Cy_ResponseItem* item) override;
    int32_t OnTimeout() override;

private:
    friend class Cy_FormDomResourceManager;
    // The end of the load and GiveBackOnEnd may come in either order and on
    // different threads; whichever comes second gives the hold back:
    //   idle --GiveBackOnEnd--> armed --end--> given back
    //   idle --end--> ended --GiveBackOnEnd--> given back
    enum GiveBackState : int { kIdle, kArmed, kEnded, kGivenBack };
    void Ended();
    void GiveBack();

    Cy_XString m_version;
    Cy_ObjectPtr m_requester;  // until the load of a new item starts
    std::atomic<int> m_giveBackState{kIdle};
    Cy_FormDomResourceManager* m_giveBackManager = nullptr;  // set before the state is armed
    Cy_XString m_giveBackUrl;
    int32_t m_giveBackLevel = 0;
};

enum : int32_t {
    CY_FORMDOM_E_NO_DEFINITION = int32_t(0x80010010u),  // (%s) pointer is NULL
    CY_FORMDOM_E_NO_CLASS = int32_t(0x8001000Eu),       // class (%s) creation failed
};

class Cy_FormDomResourceManager : public Cy_ResourceManager2 {
public:
    Cy_FormDomResourceManager() = default;
    ~Cy_FormDomResourceManager() override;

    Cy_ResourceItem2* CreateItem() override;
    int32_t ReleaseItem(const Cy_XString& url) override;
    int32_t ClearItem(const Cy_XString& url) override;
    int32_t AbortItem(const Cy_XString& url) override;

    // Loads the form definition at url (full; originalUrl as written) for
    // requester, the response carrying the platform global. A loaded item
    // builds at once; a new one loads (mode 0 waits for a load it started).
    // A URL the application may not reach is refused before any transfer
    // (-1). 1 when the form comes later, else 0 on success (the response
    // has its item), negative on failure.
    [[nodiscard]] virtual int32_t LoadForm(const Cy_XString& url, const Cy_XString& originalUrl, int32_t cacheLevel,
                                           const Cy_XString& version, Cy_Object* requester, int32_t share, int32_t mode,
                                           Cy_FormDomResourceResponse* response, const Cy_XString& referer);
    // Gives back what a LoadForm at cacheLevel took: a shared item is
    // released (parked while it has no requester); a private one was never
    // listed and goes with its response. With held, only when that is the
    // item listed under url.
    int32_t ReleaseForm(const Cy_XString& url, int32_t cacheLevel, const Cy_ResourceItem2* held = nullptr);

    // Whether the application may load a form from a full URL: a local file
    // only where it may load definitions; a network address only on its
    // own host, or with the user's leave for a host beyond it.
    static bool IsReachable(Cy_PlatformGlobal* global, const Cy_XString& url);

protected:
    void PrepareLoad(Cy_ResourceItem2* item, Cy_ResourceResponse* response) override;
};
