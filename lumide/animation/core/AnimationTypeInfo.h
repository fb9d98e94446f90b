// The three animation kinds an effect text can name, each with the engine
// class behind it: the kind number, the engine's type name and the effect
// keyword that starts an effect item.
//
//   kind 1 "trans"     Cy_TransitionAnimation
//   kind 2 "property"  Cy_PropertyAnimation
//   kind 3 "move"      Cy_MoveAnimation
//   kind 4             an item that did not parse (keeps its text and error)
//   kind 0             no kind: a fresh record, or a lookup of an empty text
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace lumide::animation {

inline constexpr int32_t kKindNone = 0;
inline constexpr int32_t kKindTransition = 1;
inline constexpr int32_t kKindProperty = 2;
inline constexpr int32_t kKindMove = 3;
inline constexpr int32_t kKindError = 4;

}  // namespace lumide::animation

class CQdAnimationTypeInfo {
public:
    struct _QdAnimationTypeItem {
        int32_t kind = 0;
        Cy_XString typeName;
        Cy_XString keyword;
    };

    // The three rows, kinds 1, 2 and 3, named from the engine classes.
    CQdAnimationTypeInfo();
    virtual ~CQdAnimationTypeInfo();
    CQdAnimationTypeInfo(const CQdAnimationTypeInfo&) = delete;
    CQdAnimationTypeInfo& operator=(const CQdAnimationTypeInfo&) = delete;

    // The index of the first row whose kind, type name or keyword equals the
    // given one (texts case-sensitive; an empty text matches no row); -1.
    int Find(int32_t kind, const Cy_XString& typeName, const Cy_XString& keyword) const;
    // 0 for an empty text, else the row's kind, or 4 when no row matches.
    int32_t GetTypeByName(const Cy_XString& keyword) const;
    int32_t GetTypeByTypeName(const Cy_XString& typeName) const;
    // The keyword of the matching row, or an empty text.
    Cy_XString GetNameByType(int32_t kind) const;
    Cy_XString GetNameByTypeName(const Cy_XString& typeName) const;

    void AddType(int32_t kind, const Cy_XString& typeName, const Cy_XString& keyword);
    void RemoveAll();

    int GetCount() const { return int(m_rows.size()); }
    const _QdAnimationTypeItem* GetAt(int index) const;

private:
    int32_t KindOfRow(int index) const;

    std::vector<std::unique_ptr<_QdAnimationTypeItem>> m_rows;
};
