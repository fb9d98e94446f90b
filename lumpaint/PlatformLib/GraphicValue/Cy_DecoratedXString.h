// Cy_DecoratedXString: a UTF-8 text with its decoration (type name
// "DecoratedString"). For each of ten kinds (font size, colour, face, bold,
// ...) an ordered list of change points splits the text into runs, each run
// giving its bytes one value; the text-edit core measures and paints by them.
// The decoration travels as a small tag markup: <fs v='12'>word</fs> sets the
// font size of "word". A plain string (flag 0) keeps its text unchanged and
// has no runs.
//
// Run invariant of one kind's point list, kept by every operation:
//   1. points alternate start, end, start, end ...; a start and the end after
//      it form a run and carry the same value;
//   2. the first point is a start at 0, the last an end at the text length;
//   3. runs touch: an end at p is followed by the next run's start at p;
//   4. a run whose start and end lie at one position is pending: it covers no
//      byte but lends its value to text inserted there; at one position the
//      points come as: end of the left run, pending runs, start of the right.
//
// Derived classes elsewhere read and write the three members directly, so
// their order is part of the interface.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <cstdint>

// One change point; a new one is an end at 0 holding EMPTY.
struct CY_DECORATE_POINT {
    int position = 0;
    int start = 0;  // 1: a run with this value begins here; 0: one ends here
    Cy_Variant value;
};

struct CY_DECORATE_NODE {
    CY_DECORATE_NODE* prev = nullptr;
    CY_DECORATE_NODE* next = nullptr;
    CY_DECORATE_POINT point;
};

// A doubly linked list of points in pool storage. A list position is a node
// pointer; null is the end mark.
class Cy_DecoratePointList {
public:
    Cy_DecoratePointList() = default;
    ~Cy_DecoratePointList() { RemoveAll(); }
    Cy_DecoratePointList(const Cy_DecoratePointList&) = delete;
    Cy_DecoratePointList& operator=(const Cy_DecoratePointList&) = delete;

    CY_DECORATE_NODE* GetHead() const { return m_head; }
    CY_DECORATE_NODE* GetTail() const { return m_tail; }
    int GetCount() const { return m_count; }
    // Inserts before the node (null appends); the new node, or null when
    // memory runs out.
    CY_DECORATE_NODE* InsertBefore(CY_DECORATE_NODE* node, const CY_DECORATE_POINT& point);
    CY_DECORATE_NODE* AddTail(const CY_DECORATE_POINT& point) { return InsertBefore(nullptr, point); }
    // Removes the node; the one after it.
    CY_DECORATE_NODE* Remove(CY_DECORATE_NODE* node);
    void RemoveAll();
    void CopyFrom(const Cy_DecoratePointList& other);

private:
    CY_DECORATE_NODE* m_head = nullptr;
    CY_DECORATE_NODE* m_tail = nullptr;
    int m_count = 0;
};

struct CY_DECORATE_ENTRY {
    int kind = 0;
    Cy_DecoratePointList points;
};

// The ten entries in kind order while decorated; count 0 when emptied.
struct CY_DECORATE_TABLE {
    enum { KindCount = 10 };
    int count = 0;
    CY_DECORATE_ENTRY entries[KindCount];

    // Pool storage; null when memory runs out.
    static CY_DECORATE_TABLE* Create();
    static void Destroy(CY_DECORATE_TABLE* table);
    // count := KindCount, every list emptied.
    void Reset();
    void RemoveAll();
};

class Cy_DecoratedXString;
using Cy_DecoratedXStringPtr = Cy_ObjectPtrT<Cy_DecoratedXString>;

class Cy_DecoratedXString : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    enum Kind {
        KindFontSize = 0,  // "fs", text
        KindColor,         // "fc", INT32 ARGB
        KindFontFace,      // "ff", text
        KindOutlineColor,  // "foc", INT32 ARGB
        KindLink,          // "l", text
        KindBold,          // "b", text
        KindItalic,        // "i", text
        KindUnderline,     // "u", text
        KindStrikeOut,     // "s", text
        KindShadow,        // "ds", text
    };
    static const char* const TagNames[CY_DECORATE_TABLE::KindCount];

    Cy_DecoratedXString() = default;
    Cy_DecoratedXString(const char* text, int length, int decorated);
    Cy_DecoratedXString(const Cy_XString& text, int decorated);
    Cy_DecoratedXString(const Cy_DecoratedXString& other);
    Cy_DecoratedXString& operator=(const Cy_DecoratedXString& other);
    ~Cy_DecoratedXString() override;

    const char* GetTypeName() const override;
    void FromObject(const Cy_Object* object) override;

    // --- whole text --------------------------------------------------------------
    // Decorated: text is markup read up to its NUL (length unused). Plain:
    // the first length bytes (-1: up to the NUL). Always 1.
    int Set(const char* text, int length, int decorated);
    void Set(const Cy_DecoratedXString& other);
    // Clears the text and the table's entries; the flag stays.
    void Empty();

    int IsDecorated() const { return m_decorated; }
    const Cy_XString& GetText() const { return m_text; }
    const CY_DECORATE_TABLE* GetDecorateTable() const { return m_table; }
    // Decorated with its ten entries in place.
    bool HasRuns() const { return m_decorated && m_table && m_table->count == CY_DECORATE_TABLE::KindCount; }

    // --- markup ------------------------------------------------------------------
    int ParseDXStr(const Cy_XString& markup, Cy_DecoratedXString* target, int withDecoration);
    Cy_XString ToString(int markup) const;
    int ParseDXStr(const Cy_DecoratedXString* source, Cy_XString& out, int markup) const;
    void ParseDXStrString(const Cy_DecoratedXString* source, int& position, Cy_XString& out) const;
    // listPositions and listEnds: ten CY_DECORATE_NODE* each.
    void ParseDXStrDec(void* listPositions, void* listEnds, int position, Cy_XString& out) const;
    static Cy_XString ConvertReturnString(const Cy_XString& text);

    // --- queries -----------------------------------------------------------------
    Cy_Variant DecorateGetValue(int kind, int position) const;
    void DecorateGetValue(int position, Cy_VariantArray& values) const;
    void DecorateGetValueW(int index, Cy_VariantArray& values) const;
    // *table: a CY_DECORATE_TABLE (created when null), owned by the caller.
    void GetDecorate(int from, int end, void** table) const;
    // entry: a CY_DECORATE_ENTRY.
    void GetDecorate(int kind, int from, int end, void* entry) const;

    Cy_DecoratedXStringPtr Mid(int start, int count, int withDecoration) const;
    Cy_DecoratedXStringPtr Left(int count, int withDecoration) const;
    Cy_DecoratedXStringPtr LeftW(int count, int withDecoration) const;
    Cy_DecoratedXStringPtr RightW(int count, int withDecoration) const;
    Cy_DecoratedXStringPtr MidW(int start, int count, int withDecoration) const;

    // --- positions ---------------------------------------------------------------
    int GetFixIndex(int position);
    int GetFixXPos(int position, const Cy_XString& text) const;
    int GetXPosFromWPos(int index, Cy_XString text) const;
    int GetWPosFromXPos(int position, Cy_XString text) const;
    int GetWCharByteSizeFromXPos(int position, int count, Cy_XString text);

    // --- editing -----------------------------------------------------------------
    int Insert(int position, const Cy_DecoratedXString& other);
    int Insert(int position, const char* text, int length, int decorated);
    int Insert(int position, char16_t character);
    int InsertW(int index, const Cy_DecoratedXString& other);
    int InsertW(int index, const char* text, int length, int decorated);
    int InsertW(int index, const Cy_XString& text, int decorated);
    int InsertChar(int position, const char* bytes, int length);
    int ReplaceChar(int position, int oldLength, const char* bytes, int newLength);
    int Delete(int position, int count);
    int DeleteW(int index, int count);
    int Replace(int position, int count, const Cy_DecoratedXString& other);
    int ReplaceW(int index, int count, const Cy_DecoratedXString& other);
    int Replace(int position, int count, const char* text, int length, int decorated);
    int ReplaceW(int index, int count, const char* text, int length, int decorated);
    int Remove(const char* find, int length);
    int Replace(const char* find, int findLength, const Cy_DecoratedXString& other);
    int Replace(const char* find, int findLength, const char* text, int length, int decorated);
    void Concatenate(const Cy_DecoratedXString& other);
    void Concatenate(const char* text, int length, int decorated);
    void Concatenate(const Cy_XString& text, int decorated);

protected:
    // --- run maintenance ---------------------------------------------------------
    void SetDecorate(int start, int end);
    int SetDecorate(int kind, int start, int length, Cy_Variant value);
    int PackDecorate(int kind);
    void DecoreteInsert(int kind, void* listPosition, int position, int startFlag, const Cy_Variant& value);
    void DecoreteDelete(int kind, void* listPosition, int count);

    void UpdateDecorate(int kind, int position, int delta, void* table);
    void UpdateDecorate(int position, int delta);
    void UpdateDecorate(int position, int delta, void* table);
    void DeleteDecorate(int kind, int position, int count);
    void DeleteDecorate(int position, int count);
    void InsertDecorateData(void* table, int position, int length);
    void InsertDecorateData(int kind, void* table, int position, int length);
    void AttachBackDecorateData(void* table, int offset);
    void AttachBackDecorateData(int kind, void* table, int offset);

    int32_t m_decorated = 0;
    CY_DECORATE_TABLE* m_table = nullptr;
    Cy_XString m_text;

private:
    // A decorated string whose entries were emptied gets one EMPTY run over
    // its text again before an edit, so that edits always find the
    // invariant in place.
    void EnsureRuns();
    Cy_DecoratedXStringPtr NewSub(int from, int end, int withDecoration) const;
};
