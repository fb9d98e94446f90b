// CBasicCompList: the IDE's list of the component classes its type
// definition declares, with the tool-box image of each: filled whenever
// the type definition loads, searched by id or class name, and asked for
// the tag an engine object is written under in a form file.
//
// Copies share the entries and the platform global; ClearComponent deletes
// the entries. Component identifiers are 21001, 21002... in the order the
// entries were added.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <memory>
#include <vector>

struct _xmlNode;
class Cy_Object;
class Cy_PlatformGlobal;

struct _BASIC_COMP_INFO_ {
    Cy_XString id;
    Cy_XString classname;
    Cy_XString module;
    Cy_XString version;
    Cy_XString type;
    int userValue = 0;
    int imageIndex = 0;
    int imageIndex2 = 0;
};

class CBasicCompList {
public:
    static constexpr unsigned kFirstComponentId = 21001;

    CBasicCompList();
    // A list without entries that names tags through the type definition
    // of one engine (null: none, the class names).
    explicit CBasicCompList(Cy_PlatformGlobal* global);
    CBasicCompList(const CBasicCompList& other) = default;
    CBasicCompList& operator=(const CBasicCompList& other) = default;
    ~CBasicCompList();

    int SetPlatformGlobal(Cy_PlatformGlobal* global);
    int AddComponent(_xmlNode* component, _xmlNode* information, int userValue);
    int GetCount() const { return m_entries ? static_cast<int>(m_entries->size()) : 0; }
    _BASIC_COMP_INFO_* Items(int index) const;
    _BASIC_COMP_INFO_* FindComponent(const char* id) const;
    _BASIC_COMP_INFO_* FindComponentByName(const char* classname) const;
    int GetImageIndex(const char* classname) const;
    int GetImageIndex(unsigned componentId) const;
    void ClearComponent();
    Cy_XString GetObjectTagName(Cy_Object* object) const;

private:
    std::shared_ptr<std::vector<std::unique_ptr<_BASIC_COMP_INFO_>>> m_entries;
    std::shared_ptr<Cy_PlatformGlobal> m_global;
};
