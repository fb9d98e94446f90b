// The root of the whole-file serialisers (application, form, global
// variables, style sheet, type definition, script file): the unit's view
// of the file being written, not owned, and the event text that the
// serialisers registering handlers collect their lines in. Each of them
// supplies Serialize, which writes the whole file's texts at once.
#pragma once

#include "lumemit/serialize/base/CSerializeBase.h"

namespace lumemit {

template <typename T>
class CSerializeBaseObject : public CSerializeBase {
public:
    explicit CSerializeBaseObject(T* unit = nullptr) : m_unit(unit) {}

    // 1 written, 0 when the file cannot be written.
    virtual int Serialize() = 0;

    T* Unit() const { return m_unit; }
    void SetUnit(T* unit) { m_unit = unit; }
    const Cy_XString& EventText() const { return m_eventText; }

protected:
    T* m_unit;
    Cy_XString m_eventText;
};

}  // namespace lumemit
