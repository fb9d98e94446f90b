// The class object of a class written in script on top of a platform
// class, or declared by a type definition as a script component. Its
// instances are wrappers (Cy_UserInstanceCreator) whose super-object chain
// ends in a real platform object made by the platform class below; the
// class's member classes become the wrapper's children and its constructor
// function runs on the new wrapper.
//
// The class name lives in the class object itself: the registry and the
// script module that named it may go away before the class does.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"

#include <cstdint>
#include <vector>

class Cy_ClassObjectManager;
class Cy_PlatformGlobal;
struct _xmlNode;

class Cy_UserClassCreator : public Cy_UserClassObject {
    CY_DECLARE_TYPE()
public:
    explicit Cy_UserClassCreator(const char* name);
    ~Cy_UserClassCreator() override;

    const char* GetTypeName() const override;
    // From another creator: the base class's copy (with the name kept in
    // this class object), then the base object, owning manager, definition
    // node and member classes.
    void FromObject(const Cy_Object* other) override;
    Cy_ClassObjectBase* GetCloneObj() override;
    void SetBaseObject(const Cy_Object* base) override;
    void SetPlatformObject(const Cy_Object* platform) override;
    // A new wrapper (count 0) of this class; with a super class, the super
    // class's instance becomes its super object, and a super class that
    // makes none makes this one fail (null).
    Cy_Object* CreateInstanceObject() const override;
    // Builds a wrapper: its classes, run base, super objects, OnCreate, the
    // constructor function, the definition and the member instances. 0, or
    // -1 (reported) for an instance that is no wrapper.
    [[nodiscard]] int32_t CreateComponentInstance(Cy_Object* instance, Cy_Object* parent, Cy_Object* third,
                                                  Cy_Object* fourth) override;

    // --- fields ---------------------------------------------------------------
    // Renames the class; the text is kept by the class object.
    void SetOwnName(const Cy_XString& name)
    {
        m_ownName = name;
        m_name = m_ownName.GetString();
    }
    Cy_Object* GetMemberBaseObject() const { return m_memberBase; }
    // Not owned; its owner is the platform global errors go to.
    Cy_ClassObjectManager* GetOwningManager() const { return m_manager; }
    void SetOwningManager(Cy_ClassObjectManager* manager) { m_manager = manager; }
    Cy_PlatformGlobal* GetPlatformGlobal() const;
    int32_t GetTag() const { return m_tag; }
    void SetTag(int32_t tag) { m_tag = tag; }
    // The element the class stands for; the caller keeps its document alive
    // as long as the class.
    _xmlNode* GetDefinitionNode() const { return m_definitionNode; }
    void SetDefinitionNode(_xmlNode* node) { m_definitionNode = node; }
    const std::vector<Cy_ClassObjectBasePtr>& GetMemberClasses() const { return m_memberClasses; }
    void AddMemberClass(Cy_ClassObjectBase* member);

private:
    void Report(uint32_t code, int line, const char* argument) const;

    Cy_XString m_ownName;
    Cy_Object* m_memberBase = nullptr;  // not counted: the form being built
    Cy_ClassObjectManager* m_manager = nullptr;
    int32_t m_tag = 0;
    _xmlNode* m_definitionNode = nullptr;
    std::vector<Cy_ClassObjectBasePtr> m_memberClasses;
};
