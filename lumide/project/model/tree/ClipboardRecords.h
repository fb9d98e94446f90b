// The short UTF-16 text records in which project items travel on the
// clipboard and in drags. Item numbers are the project tree model's own
// (printed as signed 32-bit values, zero-padded to ten characters), so a
// record is good only inside the IDE that wrote it; readers hand back
// numbers, and the tree model decides whether they still name an item.
//
//   copy: root(10) "copy" item(10) type(2)             26 characters
//   cut:  root(10) "cut" parent(10) type(2) path...    path from 25
//   drag: root(10) item(10) type(2)                    22 characters
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace lumide::project {

inline constexpr int kClipboardCopy = 1;
inline constexpr int kClipboardCut = 2;
inline constexpr size_t kDragRecordLength = 22;
// The IDE's registered clipboard format of these records.
inline constexpr const char* kProjectClipboardFormat = "_QDS_Copy_Clip_Component_";

std::u16string MakeCopyRecord(int32_t root, int32_t item, int itemType);
std::u16string MakeCutRecord(int32_t root, int32_t parent, int itemType, const char* path);
std::u16string MakeDragRecord(int32_t root, int32_t item, int itemType);

// The root number in the first ten characters; false when they are not one.
bool GetRecordRoot(std::u16string_view record, int32_t& root);
// 1 with "copy" at character 10, else 2 with "cut" there, else -1.
int GetClipboardKind(std::u16string_view record);
// The number in the ten characters after the kind word; 0 without a kind
// or when they are not a number.
int32_t GetClipboardItem(std::u16string_view record);
// The two characters after that number; -1 when the record is shorter than
// the kind word's end plus 12, has no kind, or they are not digits.
int GetClipboardItemType(std::u16string_view record);
// The path from character 25 of a cut record (UTF-8), else "".
Cy_XString GetClipboardCutPath(std::u16string_view record);
// The three fields of a drag record; false unless it is one exactly.
bool ReadDragRecord(std::u16string_view record, int32_t& root, int32_t& item, int& itemType);

} // namespace lumide::project
