// The undo records of the edit context: Cy_EditDiffContext, one change as
// what it inserted and what it removed at which position (or, for a masked
// edit, the whole mask engine as it was before the change), and
// Cy_EditDiffContextArray, the list that holds them oldest first. The edit
// context names them Cy_EditContext::Cy_DiffContext and
// Cy_EditContext::Cy_DiffContextArrayObject and keeps two lists, undo and
// redo (Cy_EditContextUndo.cpp).
//
// How a plain record is reversed, by which texts it holds (positions are
// byte offsets of the display text; s is the smaller of start and end):
//
//   held              undo                          redo
//   inserted only     remove it at s                insert it at s
//   removed only      insert it at s (start==end:   remove it again where it
//                     at start for a backspace,     was
//                     before start for a delete)
//   both              inserted at s -> removed      removed at s -> inserted
//
// A masked record swaps its engine with the context's, so undo and redo of
// it alternate between the two states.
#pragma once

#include "lumwidgets/TextEdit/Cy_MaskEditLogic.h"

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_ArrayObject.h"

#include <cstdint>
#include <memory>

class Cy_EditContext;

class Cy_EditDiffContext : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_EditDiffContext() = default;
    ~Cy_EditDiffContext() override;

    const char* GetTypeName() const override;
    // From another record: direction, positions, both texts and mask type,
    // and a clone of its mask engine, so that each record owns its own.
    void FromObject(const Cy_Object* other) override;

    // Reverse (UndoOn) or repeat (RedoOn) the change on context. selAnchor
    // and selEnd come in as the context's selection and go out as the
    // selection the step leaves. 1 when the record changed something.
    int UndoOn(Cy_EditContext& context, int& selAnchor, int& selEnd);
    int RedoOn(Cy_EditContext& context, int& selAnchor, int& selEnd);

    // Non-zero for a deletion whose removed text began at start (backspace);
    // 0 when it ended there (forward delete).
    int32_t direction = 0;
    int32_t start = 0;
    int32_t end = 0;
    Cy_XString inserted;
    Cy_XString removed;  // taken from the value text
    uint32_t maskType = 0;
    // A masked record's engine as it was before the change.
    std::unique_ptr<Cy_MaskEditLogic> maskEngine;

private:
    int ExchangeMaskState(Cy_EditContext& context, int& selAnchor, int& selEnd);
};

class Cy_EditDiffContextArray : public Cy_ObjectArrayObject {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;

    Cy_EditDiffContext* GetRecordAt(int index) const
    {
        return static_cast<Cy_EditDiffContext*>(GetObjectAt(index));
    }
    Cy_EditDiffContext* GetNewest() const { return GetRecordAt(GetCount() - 1); }
    // 1 when appended (the list takes a reference), 0 when memory ran out.
    int Append(Cy_EditDiffContext* record) { return Add(Cy_ObjectPtr(record)) >= 0 ? 1 : 0; }
};
