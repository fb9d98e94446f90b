// Cy_GraphicPathData: the script-side and style-side path (script class
// "GraphicPathData"), an ordered list of Cy_GraphicPathSegment objects, one
// per command of an SVG-like path text such as
// 'M 10 10 L 100 10 A 5 5 0 0 1 110 15 Z'. It reads and writes that text and
// is edited segment by segment from scripts; GetPainterPath flattens it into
// painter paths, one per sub-path, for drawing.
//
// Path text grammar as read here:
//   - every ASCII letter is a token of its own; space and comma separate
//     tokens; a minus sign after anything but a letter, space or comma
//     starts a new token ('10-20' is two numbers, '1e5' is '1', 'e', '5');
//   - a command letter reads its numbers in a fixed order; numbers after a
//     complete command repeat that command ('L 1 2 3 4' is two lines);
//   - a command short of numbers fails the whole text (result -1, empty
//     path); unknown letters and numbers before any command are skipped, and
//     so are numbers after a close command, which takes none.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_GraphicPathSegment.h"

#include <cstdint>

class Cy_GraphicPathData : public Cy_Object {
    CY_DECLARE_CLASS_OBJECT(Cy_GraphicPathData)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_GraphicPathData() = default;
    ~Cy_GraphicPathData() override;

    const char* GetTypeName() const override;
    Cy_ClassObjectBase* GetClassObjectBase() const override;
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override;

    int Count() const { return m_segments.GetCount(); }
    // The segment itself (shared), or null outside the list.
    Cy_GraphicPathSegmentPtr GetSegment(int index) const;
    // Its index; -1 when memory runs out.
    int AppendSegment(Cy_GraphicPathSegmentPtr segment);
    // Inserts before index (at or past the end appends); the index used, or
    // -1 for a negative index (nothing changes) or when memory runs out.
    int InsertSegment(int index, Cy_GraphicPathSegmentPtr segment);
    // 0 when the segment took the place at index, 1 for an index outside.
    int ReplaceSegment(int index, Cy_GraphicPathSegmentPtr segment);
    // Removes n segments from index, cut at the end: 0 when at least one
    // went, otherwise n.
    int DeleteSegment(int index, int n);
    void Clear();

    // Append one segment each (lower-case letter, relative, when bAbs is 0);
    // the new index.
    int MoveTo(float x, float y, int bAbs);
    int LineTo(float x, float y, int bAbs);
    int HorizontalLineTo(float x, int bAbs);
    int VerticalLineTo(float y, int bAbs);
    int CurveTo(float cx1, float cy1, float cx2, float cy2, float x, float y, int bAbs);
    int ArcTo(float rx, float ry, float angle, int large, int sweep, float x, float y, int bAbs);
    int ClosePath();

    // Replaces the segments by the parse of text: 0, or -1 when a command
    // lacks numbers (the path is then empty). The base is not used.
    void SetValue(const Cy_XString& text);
    int32_t Load(const Cy_XString& text, const Cy_XString& base) override;
    using Cy_Object::Load;
    // The path text of the segments, numbers with one decimal.
    Cy_XString GetValue() const;
    Cy_XString ToString() const { return GetValue(); }
    int32_t Save(Cy_XString& out, const Cy_XString& base) const override;
    using Cy_Object::Save;

    // Script methods.
    int32_t method_clear(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getCount(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getSegment(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_insertSegment(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_replaceSegment(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_deleteSegment(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_appendSegment(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_moveTo(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_lineTo(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_horizontalLineTo(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_verticalLineTo(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_curveTo(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_arcTo(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_closePath(const Cy_Variant* args, int argc, Cy_Variant& result);

protected:
    // Cuts path text into tokens (see the grammar above); 0.
    static int32_t Split(const Cy_XString& text, Cy_XStrArray& tokens);

private:
    int Append(char type, int bAbs);
    int32_t MoveOrLine(char type, const Cy_Variant* args, int argc, Cy_Variant& result);

    Cy_ObjectPtrT<Cy_ClassObjectBase> m_classObject;
    Cy_ObjectArray m_segments;
};

using Cy_GraphicPathDataPtr = Cy_ObjectPtrT<Cy_GraphicPathData>;

// Flattens path data into painter paths, one per sub-path in order: a
// sub-path ended by a close command is marked closed, the others open. Null
// (an empty array) for null data or data without segments.
Cy_ObjectArray GetPainterPath(const Cy_GraphicPathData* pathData);
