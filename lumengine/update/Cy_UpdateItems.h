// The update description of the bootstrap as objects: an update item per
// member of "resource", its OS items, their devices and the devices'
// resources. Every level carries the same four engine and update keys;
// a child keeps a plain pointer to its parent, the parent counts its
// children.
#pragma once

#include "lumv8base/core/Cy_ArrayT.h"
#include "lumv8base/core/Cy_Object.h"

struct json_t;

namespace lumrt {

// The four keys every level may carry, in the order they are read.
enum Cy_UpdateKey : int {
    kUpdateUrl = 0,
    kEngineUrl = 1,
    kEngineSetupKey = 2,
    kEngineVersion = 3,
    kUpdateKeyCount = 4,
};

// A level's keys. The two URLs are resolved against the bootstrap's base
// when read; a missing or non-text key stays empty.
struct Cy_UpdateKeys {
    Cy_XString value[kUpdateKeyCount];

    void Read(json_t* object, const Cy_XString& base);
    const Cy_XString& Get(int key) const { return value[key]; }
};

class Cy_Device;
class Cy_OSItem;
class Cy_UpdateItem;

class Cy_Resource : public Cy_Object {
public:
    Cy_Resource() = default;
    ~Cy_Resource() override = default;

    Cy_Device* m_parent = nullptr;
    Cy_XString m_type;
    Cy_XString m_file;
    Cy_XString m_targetPath;
    Cy_XString m_version;
    Cy_XString m_failPass;
};

class Cy_Device : public Cy_Object {
public:
    Cy_Device() : m_name(u"default") {}
    ~Cy_Device() override = default;
    Cy_XString GetName() const override { return m_name; }

    Cy_ArrayT<Cy_ObjectPtrT<Cy_Resource>> m_resources;
    Cy_OSItem* m_parent = nullptr;
    Cy_XString m_name;
    Cy_UpdateKeys m_keys;
};

class Cy_OSItem : public Cy_Object {
public:
    Cy_OSItem() : m_name(u"default") {}
    ~Cy_OSItem() override = default;
    Cy_XString GetName() const override { return m_name; }

    // The device of that name, compared without case; null when absent.
    Cy_Device* FindDevice(const Cy_XString& name) const;

    Cy_ArrayT<Cy_ObjectPtrT<Cy_Device>> m_devices;
    Cy_UpdateItem* m_parent = nullptr;
    Cy_XString m_name;
    Cy_UpdateKeys m_keys;
};

class Cy_UpdateItem : public Cy_Object {
public:
    Cy_UpdateItem() = default;
    ~Cy_UpdateItem() override = default;
    Cy_XString GetName() const override { return m_name; }

    // The OS item of that name, compared without case; null when absent.
    Cy_OSItem* FindOSItem(const Cy_XString& name) const;

    Cy_ArrayT<Cy_ObjectPtrT<Cy_OSItem>> m_osItems;
    Cy_XString m_name;
    Cy_UpdateKeys m_keys;
};

// Reads one member value of the description into an update item (its
// four keys, OS items, devices and resources, in JSON order). A value
// that is no object leaves the item empty.
void CyReadUpdateItem(Cy_UpdateItem& item, json_t* value, const Cy_XString& base);

}  // namespace lumrt
