// The class choice's rules (GlobalObjList.h).
#include "lumide/dialogs/globalobjects/model/GlobalObjList.h"

#include "lumdesignmodel/util/TiObjectMaps.h"

#include <algorithm>
#include <cctype>

namespace lumide::dialogs {
namespace {

// Builds the list of classes on offer once, in the constructor, and answers each search from it
// without altering it. Both sides of a comparison are lowered first, so letter case does not
// matter. Fill also remembers the filter as it was typed.
std::string Lower(std::string text)
{
    // The byte is taken as unsigned because std::tolower is undefined for negative values other
    // than EOF, which UTF-8 bytes above 127 become where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The whole name must match, so "MoveAnimation" is caught but "MyMoveAnimation" is not.
bool IsAnimationClass(const std::string& name)
{
    static const char* const kAnimations[] = {"propertyanimation", "transitionanimation", "compositeanimation",
                                              "moveanimation"};
    const std::string lower = Lower(name);
    return std::any_of(std::begin(kAnimations), std::end(kAnimations),
                       [&](const char* animation) { return lower == animation; });
}

}  // namespace

GlobalObjList::GlobalObjList(const std::vector<std::string>& classes, const KindOf& kindOf)
{
    for (size_t position = 0; position < classes.size(); ++position) {
        const std::string& name = classes[position];
        // Without a kindOf function, each class is looked up as kind 1.
        const int showMode = ::GetShowModeType(kindOf ? kindOf(name) : 1);
        if (showMode == 2 || IsAnimationClass(name))
            continue;
        // The command counts skipped classes too: if the second of three is left out, the third
        // still gets kFirstCommand + 2, matching its place in the caller's list.
        m_entries.push_back({name, kFirstCommand + static_cast<int>(position), showMode});
    }
}

// The pointers refer to m_entries, so they must not be used after the model is gone or its entries
// change.
std::vector<const GlobalObjEntry*> GlobalObjList::Fill(const std::string& filter)
{
    std::vector<const GlobalObjEntry*> shown;
    const std::string wanted = Lower(filter);
    for (const GlobalObjEntry& entry : m_entries)
        if (wanted.empty() || Lower(entry.name).find(wanted) != std::string::npos)
            shown.push_back(&entry);
    m_lastFilter = filter;
    return shown;
}

bool GlobalObjList::SearchEnabled(const std::string& text)
{
    // One character, counted by UTF-8 lead bytes.
    size_t characters = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so a two-byte letter is
    // one character and gives false, while an empty text or "ab" gives true.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++characters;
    return characters != 1;
}

}  // namespace lumide::dialogs
