// The reverse index of one kind of link between canvases (a child's
// parent, a canvas's capturing dialog): which canvases name which target.
// A target that goes away first clears every link naming it here instead of
// leaving it dangling. Canvases of several UI threads may meet in one index,
// so every change to a link of its kind goes through it under its lock.
#pragma once

#include "lumcore/WindowLib/Cy_Canvas.h"

#include <mutex>
#include <unordered_map>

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
            m_byTarget.emplace(to, from);
    }

    // Drops `self`'s own link and clears every link that names `self`.
    void Forget(Cy_Canvas* self, Link link)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (self->*link) {
            Unlink(self->*link, self);
            self->*link = nullptr;
        }
        auto range = m_byTarget.equal_range(self);
        for (auto it = range.first; it != range.second; ++it)
            it->second->*link = nullptr;
        m_byTarget.erase(self);
    }

private:
    void Unlink(Cy_Canvas* target, Cy_Canvas* from)
    {
        auto range = m_byTarget.equal_range(target);
        for (auto it = range.first; it != range.second; ++it)
            if (it->second == from) {
                m_byTarget.erase(it);
                return;
            }
    }

    std::mutex m_lock;
    std::unordered_multimap<Cy_Canvas*, Cy_Canvas*> m_byTarget;  // target -> canvas naming it
};
