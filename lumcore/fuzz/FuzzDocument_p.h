// What the harnesses over XML documents share: the input parsed as one
// document, and the two classes that documents of objects and global
// variables may name ("Plain", an object taking the element's attributes
// as it is built, and "Dataset").
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumdata/Cy_Dataset.h"

#include <cstddef>
#include <cstdint>

// The input as a document; null when it is no XML.
inline Cy_ObjectPtrT<Cy_XmlDoc> ParseFuzzDocument(const uint8_t* data, size_t size)
{
    Cy_ObjectPtrT<Cy_XmlDoc> document = new Cy_XmlDoc();
    if (!document->LoadXML(reinterpret_cast<const char*>(data), int(size)))
        return nullptr;
    return document;
}

// The fuzz input as a document with a root element; null when it is over
// 64 KiB (bigger inputs only slow the search), no XML, or has no root.
inline Cy_ObjectPtrT<Cy_XmlDoc> FuzzInputDocument(const uint8_t* data, size_t size)
{
    if (size > (1 << 16))
        return nullptr;
    Cy_ObjectPtrT<Cy_XmlDoc> document = ParseFuzzDocument(data, size);
    if (!document || !document->GetRootNode())
        return nullptr;
    return document;
}

class FuzzPlainClass : public Cy_ClassObjectBase {
public:
    explicit FuzzPlainClass(bool dataset) : Cy_ClassObjectBase(dataset ? "Dataset" : "Plain"), m_dataset(dataset) {}
    Cy_ClassObjectBase* GetCloneObj() override { return nullptr; }
    Cy_Object* CreateInstanceObject() const override
    {
        return m_dataset ? static_cast<Cy_Object*>(new Cy_NormalDataset()) : new Cy_Object();
    }

private:
    bool m_dataset;
};

// Gives the global's class registry "Plain" and "Dataset"; the two class
// objects live for the process.
inline void RegisterPlainClasses(Cy_PlatformGlobal& global)
{
    static FuzzPlainClass* const plain = [] {
        auto* made = new FuzzPlainClass(false);
        made->AddRef();
        return made;
    }();
    static FuzzPlainClass* const datasets = [] {
        auto* made = new FuzzPlainClass(true);
        made->AddRef();
        return made;
    }();
    global.GetClassObjectManager().SetOwner(&global);
    (void)global.GetClassObjectManager().AddClassObject("Plain", plain);
    (void)global.GetClassObjectManager().AddClassObject("Dataset", datasets);
}
