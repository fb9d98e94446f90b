// The undo history of the edit context: the records (Cy_EditUndo.h), the
// two lists and the word grouping of a TextArea whose undo goes by words.
//
// The history's rules:
// 1. Undo moves the newest record of the undo list to the redo list, Redo
//    moves it back; every new record, and every typed character a word
//    group swallows, drops the redo list.
// 2. AddUndoRecord drops the oldest record once kUndoLimit are held; the
//    direct pushes (an insertion into an empty selection, a redo) do not,
//    except that masked records, each holding a whole engine, keep to the
//    limit too.
// 3. Word grouping gathers consecutive typed texts of one class (word
//    characters, or a single blank or TAB) into one record, pushed when the
//    class changes or at Undo; a deletion closes the open group without
//    recording it.
#include "lumwidgets/TextEdit/Cy_EditContext.h"

#include "lumbase/object/Cy_EventInfo.h"

#include <algorithm>
#include <utility>

CY_IMPLEMENT_TYPE(Cy_EditDiffContext, Cy_Object, "DiffContext")
CY_IMPLEMENT_TYPE(Cy_EditDiffContextArray, Cy_ObjectArrayObject, "DiffContextArray")

namespace {

using RecordList = Cy_ObjectPtrT<Cy_EditDiffContextArray>;

void Append(RecordList& list, Cy_EditDiffContext* record)
{
    if (!list)
        list = RecordList::Fresh(new Cy_EditDiffContextArray);
    if (list)
        (void)list->Append(record);
}

void DropOldestAtLimit(const RecordList& list, int limit)
{
    if (list && list->GetCount() >= limit)
        (void)list->RemoveAt(0, 1);
}

// The class a typed text opens or continues in a word group.
int WordClassOf(const Cy_XString& inserted)
{
    return inserted.GetLength() == 1 && (inserted.GetAt(0) == ' ' || inserted.GetAt(0) == '\t') ? 1 : 0;
}

}  // namespace

// --- records ------------------------------------------------------------------------

Cy_EditDiffContext::~Cy_EditDiffContext() = default;

const char* Cy_EditDiffContext::GetTypeName() const
{
    return _TypeName();
}

void Cy_EditDiffContext::FromObject(const Cy_Object* other)
{
    if (other && other->IsInstanceOf(_TypeCode())) {
        const auto* source = static_cast<const Cy_EditDiffContext*>(other);
        direction = source->direction;
        start = source->start;
        end = source->end;
        inserted = source->inserted;
        removed = source->removed;
        maskType = source->maskType;
        // Each record destroys its engine, so a copy owns a clone.
        maskEngine.reset(source->maskEngine ? source->maskEngine->Clone() : nullptr);
    }
    Cy_Object::FromObject(other);
}

int Cy_EditDiffContext::ExchangeMaskState(Cy_EditContext& context, int& selAnchor, int& selEnd)
{
    maskEngine = context.SetMaskEngine(std::move(maskEngine));
    std::swap(start, selAnchor);
    std::swap(end, selEnd);
    return 1;
}

int Cy_EditDiffContext::UndoOn(Cy_EditContext& context, int& selAnchor, int& selEnd)
{
    if (maskEngine && context.IsMaskEditKind())
        return ExchangeMaskState(context, selAnchor, selEnd);
    const int insertedLength = inserted.GetLength();
    const int removedLength = removed.GetLength();
    const int low = std::min(start, end);
    if (insertedLength == 0 && removedLength == 0)
        return 0;
    if (removedLength == 0) {
        selAnchor = start;
        selEnd = end;
        return context.ReplaceRange(Cy_XString(), insertedLength, low, low);
    }
    if (insertedLength > 0) {
        selAnchor = start;
        selEnd = end;
        return context.ReplaceRange(removed, insertedLength, low, low);
    }
    if (start != end) {
        selAnchor = start;
        selEnd = end;
        return context.ReplaceRange(removed, 0, low, low);
    }
    // A deletion at one point: a backspace's text began there, a forward
    // delete's ended there.
    const int at = direction ? start : start - removedLength;
    selAnchor = direction ? start + removedLength : at;
    selEnd = direction ? end + removedLength : end - removedLength;
    return context.ReplaceRange(removed, 0, at, at);
}

int Cy_EditDiffContext::RedoOn(Cy_EditContext& context, int& selAnchor, int& selEnd)
{
    if (maskEngine && context.IsMaskEditKind())
        return ExchangeMaskState(context, selAnchor, selEnd);
    const int insertedLength = inserted.GetLength();
    const int removedLength = removed.GetLength();
    const int low = std::min(start, end);
    if (insertedLength == 0 && removedLength == 0)
        return 0;
    if (removedLength == 0) {
        selAnchor = start + insertedLength;
        selEnd = end + insertedLength;
        return context.ReplaceRange(inserted, 0, low, low);
    }
    if (insertedLength > 0) {
        selAnchor = start;
        selEnd = end;
        return context.ReplaceRange(inserted, removedLength, low, low);
    }
    const int at = start == end && direction == 0 ? start - removedLength : low;
    selAnchor = selEnd = at;
    return context.ReplaceRange(Cy_XString(), removedLength, at, at);
}

const char* Cy_EditDiffContextArray::GetTypeName() const
{
    return _TypeName();
}

// --- the context's history ------------------------------------------------------

void Cy_EditContext::ResetUndoHistory()
{
    ClearUndoList();
    ClearRedoList();
    m_undoGroupClass = m_undoPendingClass = -1;
    m_undoGroupStart = 0;
}

void Cy_EditContext::ShareUndoHistory(const Cy_EditContext& source)
{
    m_undoList = source.m_undoList;
    m_redoList = source.m_redoList;
}

int Cy_EditContext::IsWordUndo() const
{
    return m_kind == CY_EDITKIND_TEXTAREA && GetPropUndoType() == 1 ? 1 : 0;
}

void Cy_EditContext::PushUndoRecord(const Cy_XString& inserted, const Cy_XString& removed, int start, int end,
                                    int direction)
{
    const Cy_ObjectPtrT<Cy_DiffContext> record = Cy_ObjectPtrT<Cy_DiffContext>::Fresh(new Cy_DiffContext);
    if (!record)
        return;
    record->inserted = inserted;
    record->removed = removed;
    record->start = start;
    record->end = end;
    record->direction = direction;
    Append(m_undoList, record.Get());
    ClearRedoList();
}

void Cy_EditContext::PushMaskRecord(std::unique_ptr<Cy_MaskEditLogic> before, int start, int end)
{
    const Cy_ObjectPtrT<Cy_DiffContext> record = Cy_ObjectPtrT<Cy_DiffContext>::Fresh(new Cy_DiffContext);
    if (!record)
        return;
    record->maskEngine = std::move(before);
    record->maskType = GetMaskType();
    record->start = start;
    record->end = end;
    DropOldestAtLimit(m_undoList, kUndoLimit);
    Append(m_undoList, record.Get());
    ClearRedoList();
}

void Cy_EditContext::PushMaskUndoRecord(const Cy_MaskEditLogic* engine, int start, int end)
{
    if (engine)
        PushMaskRecord(std::unique_ptr<Cy_MaskEditLogic>(engine->Clone()), start, end);
}

void Cy_EditContext::AddUndoRecord(const Cy_XString& inserted, const Cy_XString& removed, int start, int end,
                                   int direction)
{
    DropOldestAtLimit(m_undoList, kUndoLimit);
    if (!IsWordUndo() || inserted.IsEmpty()) {
        PushUndoRecord(inserted, removed, start, end, direction);
        m_undoGroupClass = m_undoPendingClass = -1;
        return;
    }
    // A typed text that replaced something (overwrite) is not gathered: its
    // removed text belongs to it alone. The open group is recorded first.
    if (!removed.IsEmpty()) {
        if (m_undoGroupClass >= 0 && start > m_undoGroupStart)
            PushUndoRecord(m_displayText.Mid(m_undoGroupStart, start - m_undoGroupStart), Cy_XString(),
                           m_undoGroupStart, m_undoGroupStart, 0);
        PushUndoRecord(inserted, removed, start, end, direction);
        m_undoGroupClass = m_undoPendingClass = -1;
        return;
    }
    m_undoPendingClass = WordClassOf(inserted);
    // The text is in the display already: a redo would now apply at
    // offsets that no longer hold.
    ClearRedoList();
    if (m_undoGroupClass < 0 || m_undoGroupClass != m_undoPendingClass) {
        if (m_undoGroupClass >= 0) {
            const int from = std::clamp(m_undoGroupStart, 0, GetLength());
            const int to = std::clamp(end, from, GetLength());
            PushUndoRecord(m_displayText.Mid(from, to - from), removed, from, from, direction);
        }
        m_undoGroupClass = m_undoPendingClass;
        m_undoGroupStart = start;
    }
}

void Cy_EditContext::SelectAfterHistoryStep(int anchor, int end)
{
    _CY_TEXT_INDEX from{std::clamp(anchor, 0, GetLength()), 0, 0};
    _CY_TEXT_INDEX to{std::clamp(end, 0, GetLength()), 0, 0};
    NormalizeIndex(from);
    NormalizeIndex(to);
    SetSelectIndexes(from, to);
    (void)FireSelectChanged(0, Cy_ObjectPtrT<Cy_EventInfo>());
}

int Cy_EditContext::Undo()
{
    if (IsWordUndo() && m_undoGroupClass >= 0) {
        const int from = std::clamp(m_undoGroupStart, 0, GetLength());
        const int to = std::clamp(m_caret.index, from, GetLength());
        m_undoGroupClass = m_undoPendingClass = -1;
        if (to > from)
            PushUndoRecord(m_displayText.Mid(from, to - from), Cy_XString(), from, from, 0);
    }
    if (!m_undoList || m_undoList->GetCount() == 0)
        return 0;
    const Cy_ObjectPtrT<Cy_DiffContext> record(m_undoList->GetNewest());
    (void)m_undoList->RemoveAt(m_undoList->GetCount() - 1, 1);
    int anchor = 0, end = 0;
    GetSelectRaw(anchor, end);
    (void)record->UndoOn(*this, anchor, end);
    SelectAfterHistoryStep(anchor, end);
    Append(m_redoList, record.Get());
    return 1;
}

int Cy_EditContext::Redo()
{
    if (!m_redoList || m_redoList->GetCount() == 0)
        return 0;
    const Cy_ObjectPtrT<Cy_DiffContext> record(m_redoList->GetNewest());
    (void)m_redoList->RemoveAt(m_redoList->GetCount() - 1, 1);
    int anchor = 0, end = 0;
    GetSelectRaw(anchor, end);
    (void)record->RedoOn(*this, anchor, end);
    SelectAfterHistoryStep(anchor, end);
    Append(m_undoList, record.Get());
    return 1;
}
