// The reverse index of one kind of link between canvases (a child's
// parent, a canvas's capturing dialog): which canvases name which target.
// A target that goes away first clears every link naming it here instead of
// leaving it dangling. Canvases of several UI threads may meet in one index,
// so every change to a link of its kind goes through it under its lock.
// The canvases naming one target are kept as a set: changing one link costs
// the same however many canvases name its target (every child of a form
// names the form's canvas).
#pragma once

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"

#include <mutex>
#include <unordered_map>
#include <unordered_set>

class Cy_CanvasLinks {
public:
    // The link member of Cy_Canvas this index follows.
    using Link = Cy_Canvas* Cy_Canvas::*;

    void Set(Cy_Canvas* from, Link link, Cy_Canvas* to)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (from->*link)
            Unlink(from->*link, from);
        from->*link = to;
        if (to)
            m_byTarget[to].insert(from);
    }

    // Drops `self`'s own link and clears every link that names `self`.
    void Forget(Cy_Canvas* self, Link link)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (self->*link) {
            Unlink(self->*link, self);
            self->*link = nullptr;
        }
        if (const auto named = m_byTarget.find(self); named != m_byTarget.end()) {
            for (Cy_Canvas* from : named->second)
                from->*link = nullptr;
            m_byTarget.erase(named);
        }
    }

private:
    void Unlink(Cy_Canvas* target, Cy_Canvas* from)
    {
        const auto named = m_byTarget.find(target);
        if (named == m_byTarget.end())
            return;
        named->second.erase(from);
        if (named->second.empty())
            m_byTarget.erase(named);
    }

    std::mutex m_lock;
    std::unordered_map<Cy_Canvas*, std::unordered_set<Cy_Canvas*>> m_byTarget;  // target -> canvases naming it
};
