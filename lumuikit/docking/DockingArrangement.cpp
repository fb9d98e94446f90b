// The arrangement's operations and its text form (DockingArrangement.h).
#include "lumuikit/docking/DockingArrangement.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <set>

namespace lumuikit::docking {

namespace {

bool Horizontal(int side)
{
    return side == 2 || side == 3;
}

int ClampDepth(int depth)
{
    return std::clamp(depth, kMinDepth, kMaxDepth);
}

// Keeps a group's selection on one of its panes.
void Reselect(DockGroup& group, size_t removedAt)
{
    if (group.panes.empty())
        return;
    if (std::find(group.panes.begin(), group.panes.end(), group.selected) == group.panes.end())
        group.selected = group.panes[std::min(removedAt, group.panes.size() - 1)];
}

bool TakeFrom(DockGroup& group, int id, int& sibling)
{
    auto at = std::find(group.panes.begin(), group.panes.end(), id);
    if (at == group.panes.end())
        return false;
    const size_t index = static_cast<size_t>(at - group.panes.begin());
    group.panes.erase(at);
    Reselect(group, index);
    sibling = group.panes.empty() ? 0 : group.panes.front();
    return true;
}

}  // namespace

PanePlace Locate(const Arrangement& arrangement, int id)
{
    for (size_t s = 0; s < arrangement.strips.size(); ++s)
        for (size_t g = 0; g < arrangement.strips[s].groups.size(); ++g) {
            const auto& panes = arrangement.strips[s].groups[g].panes;
            if (std::find(panes.begin(), panes.end(), id) != panes.end())
                return {PaneState::Docked, s, g};
        }
    for (size_t f = 0; f < arrangement.floats.size(); ++f) {
        const auto& panes = arrangement.floats[f].group.panes;
        if (std::find(panes.begin(), panes.end(), id) != panes.end())
            return {PaneState::Floating, f, 0};
    }
    for (size_t h = 0; h < arrangement.hidden.size(); ++h)
        if (arrangement.hidden[h].id == id)
            return {PaneState::Hidden, h, 0};
    for (size_t c = 0; c < arrangement.closed.size(); ++c)
        if (arrangement.closed[c].id == id)
            return {PaneState::Closed, c, 0};
    return {};
}

bool Contains(const Arrangement& arrangement, int id)
{
    return Locate(arrangement, id).state != PaneState::None;
}

const DockGroup* GroupOf(const Arrangement& arrangement, int id)
{
    const PanePlace place = Locate(arrangement, id);
    if (place.state == PaneState::Docked)
        return &arrangement.strips[place.index].groups[place.group];
    if (place.state == PaneState::Floating)
        return &arrangement.floats[place.index].group;
    return nullptr;
}

DockGroup* GroupOf(Arrangement& arrangement, int id)
{
    return const_cast<DockGroup*>(GroupOf(static_cast<const Arrangement&>(arrangement), id));
}

std::vector<int> PaneIds(const Arrangement& arrangement)
{
    std::vector<int> ids;
    for (const auto& strip : arrangement.strips)
        for (const auto& group : strip.groups)
            ids.insert(ids.end(), group.panes.begin(), group.panes.end());
    for (const auto& floating : arrangement.floats)
        ids.insert(ids.end(), floating.group.panes.begin(), floating.group.panes.end());
    for (const auto& aside : arrangement.hidden)
        ids.push_back(aside.id);
    for (const auto& aside : arrangement.closed)
        ids.push_back(aside.id);
    return ids;
}

AsidePane Remove(Arrangement& arrangement, int id)
{
    const PanePlace place = Locate(arrangement, id);
    AsidePane was{id, 0, 200, 0};
    switch (place.state) {
    case PaneState::None:
        return AsidePane{};
    case PaneState::Docked: {
        DockStrip& strip = arrangement.strips[place.index];
        DockGroup& group = strip.groups[place.group];
        was.side = strip.side;
        was.depth = strip.depth;
        TakeFrom(group, id, was.sibling);
        if (!was.sibling) {
            // The group goes; the pane comes back docked at the strip's
            // side (the end of its outermost strip).
            strip.groups.erase(strip.groups.begin() + static_cast<std::ptrdiff_t>(place.group));
            if (strip.groups.empty())
                arrangement.strips.erase(arrangement.strips.begin() + static_cast<std::ptrdiff_t>(place.index));
        }
        break;
    }
    case PaneState::Floating: {
        FloatGroup& floating = arrangement.floats[place.index];
        was.depth = ClampDepth(floating.rect.right - floating.rect.left);
        TakeFrom(floating.group, id, was.sibling);
        if (floating.group.panes.empty())
            arrangement.floats.erase(arrangement.floats.begin() + static_cast<std::ptrdiff_t>(place.index));
        break;
    }
    case PaneState::Hidden:
        was = arrangement.hidden[place.index];
        arrangement.hidden.erase(arrangement.hidden.begin() + static_cast<std::ptrdiff_t>(place.index));
        break;
    case PaneState::Closed:
        was = arrangement.closed[place.index];
        arrangement.closed.erase(arrangement.closed.begin() + static_cast<std::ptrdiff_t>(place.index));
        break;
    }
    return was;
}

void Dock(Arrangement& arrangement, int id, int side, int neighbour, int depth)
{
    side = std::clamp(side, 0, 3);
    Remove(arrangement, id);
    DockGroup group;
    group.panes = {id};
    group.selected = id;
    const PanePlace near = neighbour && neighbour != id ? Locate(arrangement, neighbour) : PanePlace{};
    if (near.state != PaneState::Docked) {
        for (auto& strip : arrangement.strips)
            if (strip.side == side) {
                strip.groups.push_back(std::move(group));
                return;
            }
        DockStrip strip;
        strip.side = side;
        strip.depth = ClampDepth(depth);
        strip.groups.push_back(std::move(group));
        arrangement.strips.insert(arrangement.strips.begin(), std::move(strip));
        return;
    }
    DockStrip& nearStrip = arrangement.strips[near.index];
    if (Horizontal(side) != Horizontal(nearStrip.side)) {
        // Along the strip: before or after the neighbour's group.
        const bool before = side == 0 || side == 2;
        group.share = nearStrip.groups[near.group].share;
        const size_t at = before ? near.group : near.group + 1;
        nearStrip.groups.insert(nearStrip.groups.begin() + static_cast<std::ptrdiff_t>(at), std::move(group));
        return;
    }
    // Across it: a strip of the neighbour's side just outside (the side
    // faces the strip's edge) or inside the neighbour's strip.
    DockStrip strip;
    strip.side = nearStrip.side;
    strip.depth = ClampDepth(depth);
    strip.groups.push_back(std::move(group));
    const bool outside = side == nearStrip.side;
    const size_t at = outside ? near.index : near.index + 1;
    arrangement.strips.insert(arrangement.strips.begin() + static_cast<std::ptrdiff_t>(at), std::move(strip));
}

bool AttachTo(Arrangement& arrangement, int id, int target)
{
    if (id == target || !GroupOf(arrangement, target))
        return false;
    Remove(arrangement, id);
    DockGroup* group = GroupOf(arrangement, target);
    group->panes.push_back(id);
    group->selected = target;
    return true;
}

void Float(Arrangement& arrangement, int id, const RECT& rect)
{
    Remove(arrangement, id);
    FloatGroup floating;
    floating.rect = rect;
    floating.group.panes = {id};
    floating.group.selected = id;
    arrangement.floats.push_back(std::move(floating));
}

bool Hide(Arrangement& arrangement, int id)
{
    const PaneState state = Locate(arrangement, id).state;
    if (state != PaneState::Docked && state != PaneState::Floating)
        return false;
    AsidePane was = Remove(arrangement, id);
    arrangement.hidden.push_back(was);
    return true;
}

bool Close(Arrangement& arrangement, int id)
{
    const PaneState state = Locate(arrangement, id).state;
    if (state == PaneState::None || state == PaneState::Closed)
        return false;
    AsidePane was = Remove(arrangement, id);
    arrangement.closed.push_back(was);
    return true;
}

bool Restore(Arrangement& arrangement, int id)
{
    const PaneState state = Locate(arrangement, id).state;
    if (state != PaneState::Hidden && state != PaneState::Closed)
        return false;
    const AsidePane was = Remove(arrangement, id);
    if (was.sibling && GroupOf(arrangement, was.sibling)) {
        DockGroup* group = GroupOf(arrangement, was.sibling);
        group->panes.push_back(id);
        group->selected = id;
        return true;
    }
    Dock(arrangement, id, was.side, 0, was.depth);
    return true;
}

// ---- the text form ----

namespace {

constexpr std::u16string_view kHeader = u"LumDockingLayout 1";

void AppendNumber(std::u16string& out, long long value)
{
    const std::string digits = std::to_string(value);
    out.push_back(u' ');
    out.append(digits.begin(), digits.end());
}

void AppendGroup(std::u16string& out, const DockGroup& group)
{
    AppendNumber(out, group.selected);
    for (int id : group.panes)
        AppendNumber(out, id);
    out.push_back(u'\n');
}

void AppendAside(std::u16string& out, const char16_t* word, const AsidePane& aside)
{
    out += word;
    AppendNumber(out, aside.id);
    AppendNumber(out, aside.side);
    AppendNumber(out, aside.depth);
    AppendNumber(out, aside.sibling);
    out.push_back(u'\n');
}

// One line cut into words (ASCII only; anything else makes it unsound).
bool SplitWords(std::u16string_view line, std::vector<std::string>& words)
{
    words.clear();
    std::string word;
    for (char16_t c : line) {
        if (c > 0x7E || (c < 0x20 && c != u'\t'))
            return false;
        if (c == u' ' || c == u'\t') {
            if (!word.empty())
                words.push_back(std::move(word));
            word.clear();
        } else {
            word.push_back(static_cast<char>(c));
        }
    }
    if (!word.empty())
        words.push_back(std::move(word));
    return true;
}

bool Number(const std::string& word, int low, int high, int& value)
{
    const char* end = word.data() + word.size();
    auto [stop, error] = std::from_chars(word.data(), end, value);
    return error == std::errc{} && stop == end && value >= low && value <= high;
}

constexpr int kMaxId = 0x7FFFFFFF;
constexpr int kMaxCoordinate = 32767;

// The reader's state: ids seen (twice is unsound) and the count bound.
struct Reader {
    Arrangement result;
    std::set<int> seen;
    bool (*known)(int, void*) = nullptr;
    void* context = nullptr;

    bool Id(const std::string& word, int& id)
    {
        return Number(word, 1, kMaxId, id) && seen.insert(id).second && seen.size() <= kMaxPanes;
    }
    bool Keep(int id) const { return !known || known(id, context); }

    // "<selected> <id>..." from words[first]; the kept panes only.
    bool Group(const std::vector<std::string>& words, size_t first, DockGroup& group)
    {
        if (words.size() < first + 2)
            return false;
        int selected = 0;
        if (!Number(words[first], 1, kMaxId, selected))
            return false;
        bool selectedListed = false;
        for (size_t i = first + 1; i < words.size(); ++i) {
            int id = 0;
            if (!Id(words[i], id))
                return false;
            selectedListed = selectedListed || id == selected;
            if (Keep(id))
                group.panes.push_back(id);
        }
        if (!selectedListed)
            return false;
        group.selected = selected;
        Reselect(group, 0);
        return true;
    }

    bool Aside(const std::vector<std::string>& words, std::vector<AsidePane>& into)
    {
        AsidePane aside;
        if (words.size() != 5 || !Id(words[1], aside.id) || !Number(words[2], 0, 3, aside.side) ||
            !Number(words[3], kMinDepth, kMaxDepth, aside.depth) || !Number(words[4], 0, kMaxId, aside.sibling))
            return false;
        if (Keep(aside.id))
            into.push_back(aside);
        return true;
    }
};

}  // namespace

std::u16string Write(const Arrangement& arrangement)
{
    std::u16string out(kHeader);
    out.push_back(u'\n');
    for (const auto& strip : arrangement.strips) {
        out += u"strip";
        AppendNumber(out, strip.side);
        AppendNumber(out, strip.depth);
        out.push_back(u'\n');
        for (const auto& group : strip.groups) {
            out += u"group";
            AppendNumber(out, group.share);
            AppendGroup(out, group);
        }
    }
    for (const auto& floating : arrangement.floats) {
        out += u"float";
        AppendNumber(out, floating.rect.left);
        AppendNumber(out, floating.rect.top);
        AppendNumber(out, floating.rect.right);
        AppendNumber(out, floating.rect.bottom);
        AppendGroup(out, floating.group);
    }
    for (const auto& aside : arrangement.hidden)
        AppendAside(out, u"hidden", aside);
    for (const auto& aside : arrangement.closed)
        AppendAside(out, u"closed", aside);
    out += u"end\n";
    return out;
}

bool Read(std::u16string_view text, Arrangement& out, bool (*known)(int, void*), void* context)
{
    if (text.size() > kMaxLayoutText)
        return false;
    Reader reader;
    reader.known = known;
    reader.context = context;
    std::vector<std::string> words;
    bool headerSeen = false;
    bool ended = false;
    // Whether the strip being read is kept: a strip whose groups all went
    // with dropped ids goes too.
    DockStrip* strip = nullptr;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t stop = text.find(u'\n', pos);
        if (stop == std::u16string_view::npos)
            stop = text.size();
        std::u16string_view line = text.substr(pos, stop - pos);
        pos = stop + 1;
        if (!line.empty() && line.back() == u'\r')
            line.remove_suffix(1);
        if (ended)
            return false;  // nothing may follow the end
        if (!headerSeen) {
            if (line != kHeader)
                return false;
            headerSeen = true;
            continue;
        }
        if (!SplitWords(line, words) || words.empty())
            return false;
        const std::string& kind = words[0];
        if (kind == "end" && words.size() == 1) {
            ended = true;
        } else if (kind == "strip" && words.size() == 3) {
            DockStrip next;
            if (!Number(words[1], 0, 3, next.side) || !Number(words[2], kMinDepth, kMaxDepth, next.depth))
                return false;
            reader.result.strips.push_back(std::move(next));
            strip = &reader.result.strips.back();
        } else if (kind == "group") {
            DockGroup group;
            if (!strip || words.size() < 2 || !Number(words[1], 1, 10000, group.share) ||
                !reader.Group(words, 2, group))
                return false;
            if (!group.panes.empty())
                strip->groups.push_back(std::move(group));
        } else if (kind == "float") {
            strip = nullptr;
            FloatGroup floating;
            int edges[4] = {};
            for (int i = 0; i < 4 && i + 1 < static_cast<int>(words.size()); ++i)
                if (!Number(words[static_cast<size_t>(i) + 1], -kMaxCoordinate, kMaxCoordinate, edges[i]))
                    return false;
            floating.rect = RECT{edges[0], edges[1], edges[2], edges[3]};
            if (words.size() < 7 || edges[2] - edges[0] < kMinDepth || edges[3] - edges[1] < kMinDepth ||
                !reader.Group(words, 5, floating.group))
                return false;
            if (!floating.group.panes.empty())
                reader.result.floats.push_back(std::move(floating));
        } else if (kind == "hidden") {
            strip = nullptr;
            if (!reader.Aside(words, reader.result.hidden))
                return false;
        } else if (kind == "closed") {
            strip = nullptr;
            if (!reader.Aside(words, reader.result.closed))
                return false;
        } else {
            return false;
        }
    }
    if (!ended)
        return false;
    auto& strips = reader.result.strips;
    strips.erase(std::remove_if(strips.begin(), strips.end(), [](const DockStrip& s) { return s.groups.empty(); }),
                 strips.end());
    out = std::move(reader.result);
    return true;
}

}  // namespace lumuikit::docking
