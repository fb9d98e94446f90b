// Cy_ExprObject, the short-lived name scope in which a dotted path such as
// "form.dataset" is evaluated as a script expression; and Cy_ElapsedTime,
// a wall-clock stopwatch.
//
// A scope's life: create it (usually on the caller's stack), register each
// root object under its name (AddProperty), resolve paths through it
// (GetDecendantProperty runs the expression with the scope as owner and
// `this`), destroy it. It owns a script global object for the names the
// script language itself defines. Setting a name the scope does not hold
// fails with -1 and adds nothing; variables are neither deleted nor
// enumerated by scripts.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_VariableScopeObject.h"

#include <cstdint>

class Cy_ExprObject : public Cy_VariableScopeObject {
    CY_DECLARE_TYPE()
public:
    Cy_ExprObject();
    ~Cy_ExprObject() override;

    const char* GetTypeName() const override;

    // Registers object under name as a variable of the scope: 0, or -1 when
    // the name is taken already.
    int32_t AddProperty(const Cy_XString& name, Cy_Object* object);

    Cy_Object* GetRunBaseObject() const override;
    void SetRunBaseObject(Cy_Object* base) override;
    Cy_Object* GetGlobalObject() const override;

private:
    Cy_Object* m_runBase = nullptr;  // not counted
    Cy_ObjectPtr m_global;
};

class Cy_ElapsedTime {
public:
    // Starts the measure now.
    void SetStartTime();
    // Seconds since SetStartTime, with millisecond resolution; wall-clock
    // time, so a clock change in between shows in the result.
    double GetElapsedTime() const;

private:
    double m_start = 0;  // seconds since the epoch, milliseconds as fraction
};
