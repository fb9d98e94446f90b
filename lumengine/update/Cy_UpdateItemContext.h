// The update description the bootstrap found under "runtime" → "resource",
// and the choices it makes for this machine: the component update base
// URL and the three engine values. The context also runs the component
// update once (Cy_UpdateComponents).
#pragma once

#include "lumengine/update/Cy_UpdateHost.h"
#include "lumengine/update/Cy_UpdateItems.h"

namespace lumrt {

class Cy_UpdateItemContext : public Cy_Object {
public:
    Cy_UpdateItemContext() = default;
    ~Cy_UpdateItemContext() override = default;

    Cy_XString GetName() const override { return m_name; }
    void SetName(const Cy_XString& name) override { m_name = name; }
    // The wide-text form the bootstrap calls with.
    virtual void SetName(const char16_t* name) { m_name = Cy_XString(name); }

    // Names the context after the bootstrap URL and adds one update item
    // per member of resource, in JSON order. 0.
    int LoadResourceNode(const Cy_XString& name, json_t* resource, const Cy_XString& base);
    // The component update base URL for these machine names; -1 when the
    // context holds no item, else 0 (out possibly empty).
    int GetUpdatePath(Cy_XString& out, const Cy_XString& osVersion, const Cy_XString& deviceName) const;
    // The three engine values; 0 when all three were found, else -1.
    int GetEngineInfo(Cy_XString& version, Cy_XString& url, Cy_XString& setupKey, const Cy_XString& osVersion,
                      const Cy_XString& deviceName) const;
    // Runs the component update once; 0.
    int RunComponentUpdate(const Cy_UpdateHost& host);

    // The item named "windows", the only one ever used; null when absent.
    Cy_UpdateItem* WindowsItem() const;
    // The OS item matching the OS version string (blanks as "_", any case).
    static Cy_OSItem* MatchOSItem(const Cy_UpdateItem& item, const Cy_XString& osVersion);
    int IsDone() const { return m_done; }

    Cy_ArrayT<Cy_ObjectPtrT<Cy_UpdateItem>> m_items;

private:
    Cy_XString m_spare;
    int m_done = 0;
    Cy_XString m_name;
};

}  // namespace lumrt
