// The routing table of the main frame's commands (CommandRouting.h).
#include "lumide/frame/CommandRouting.h"

#include <iterator>

namespace lumide {

namespace {

// Decides which part of the IDE gets a frame command and adapts two kinds of input on the way. A
// linear scan over a fixed table of inclusive id ranges yields the owner. The launch substitution
// works on ids of that same table, so it affects the owner only when it runs before the lookup.
// The find-in-files helper is independent of both and only rewrites text. Nothing here keeps state
// between calls.
struct IdRange {
    UINT first;
    UINT last;
    CommandOwner owner;
};

// Ranges and single ids (first == last), by owner as the menus group them.
const IdRange kOwnerRanges[] = {
    {3901, 3920, CommandOwner::PaneManager},
    {34575, 34575, CommandOwner::PaneManager},
    {25047, 25048, CommandOwner::ProjectExplorer},
    {32899, 32900, CommandOwner::ProjectExplorer},
    {32902, 32902, CommandOwner::ProjectExplorer},
    {32910, 32910, CommandOwner::ProjectExplorer},
    {32912, 32912, CommandOwner::ProjectExplorer},
    {33081, 33081, CommandOwner::ProjectExplorer},
    {33086, 33086, CommandOwner::ProjectExplorer},
    {34406, 34406, CommandOwner::ProjectExplorer},
    {34529, 34529, CommandOwner::ProjectExplorer},
    {34531, 34531, CommandOwner::ProjectExplorer},
    {34544, 34546, CommandOwner::ProjectExplorer},
    {34674, 34674, CommandOwner::ProjectExplorer},
    {34684, 34684, CommandOwner::ProjectExplorer},
    {57603, 57604, CommandOwner::ProjectExplorer},
    {32056, 32057, CommandOwner::BookmarkPane},
    {33195, 33195, CommandOwner::BookmarkPane},
    {33199, 33200, CommandOwner::BookmarkPane},
    {33202, 33202, CommandOwner::BookmarkPane},
    {33207, 33209, CommandOwner::BookmarkPane},
    {33218, 33218, CommandOwner::BookmarkPane},
    {33284, 33285, CommandOwner::BookmarkPane},
    {32107, 32108, CommandOwner::BreakpointPane},
    {34302, 34307, CommandOwner::BreakpointPane},
    {32807, 32811, CommandOwner::ViewManager},
    {32815, 32815, CommandOwner::DebugPane},
    {33020, 33025, CommandOwner::DebugPane},
    {34300, 34300, CommandOwner::DebugPane},
    {32928, 32928, CommandOwner::GenerateManager},
    {32930, 32938, CommandOwner::GenerateManager},
    {34412, 34412, CommandOwner::ArchiveManager},
    {34990, 34990, CommandOwner::ArchiveManager},
    {34992, 34992, CommandOwner::ArchiveManager},
    {39001, 39020, CommandOwner::SourceControl},
};

}  // namespace

CommandOwner FindCommandOwner(UINT id)
{
    // The first matching row wins. The ranges do not overlap today, so row order is free; an
    // overlapping row would make it matter. Id 34301 falls between 34300 and 34302 to 34307 and
    // yields None.
    for (const IdRange& range : kOwnerRanges)
        if (id >= range.first && id <= range.last)
            return range.owner;
    return CommandOwner::None;
}

UINT SubstituteLaunchCommand(UINT id, bool launchTargetIsRuntime)
{
    if (launchTargetIsRuntime)
        return id;
    // The substitute also changes the owner: 25047 belongs to ProjectExplorer, 32930 to
    // GenerateManager. The same holds for 33081 and 32938.
    if (id == 25047)
        return 32930;
    if (id == 33081)
        return 32938;
    return id;
}

CString MakeFindInFilesPattern(const CString& typed)
{
    std::u16string pattern = typed.str();
    if (pattern == u"*.*")
        return typed;
    // Only one trailing separator is dropped, so "*.css;;" ends as "css;".
    if (!pattern.empty() && pattern.back() == u';')
        pattern.pop_back();
    // The search resumes at the same index because erasing moves the rest of the text down to it.
    for (size_t at = pattern.find(u"*."); at != std::u16string::npos; at = pattern.find(u"*.", at))
        pattern.erase(at, 2);
    return CString(pattern);
}

}  // namespace lumide
