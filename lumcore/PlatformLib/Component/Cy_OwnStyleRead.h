// The mark a component sets while it finds one of its remembered style
// answers (the asks of every paint and measure). The lookup reads the
// component's own value through the property's script getter, which makes
// the value on first use for a script to change; a value made for the
// lookup would be a default, which no lookup takes, yet every component
// would keep one for each property a paint asks about. While the mark
// stands for a component, its getters hand out only what it holds.
#pragma once

class Cy_Object;

class Cy_OwnStyleRead {
public:
    explicit Cy_OwnStyleRead(const Cy_Object* object);
    ~Cy_OwnStyleRead();
    Cy_OwnStyleRead(const Cy_OwnStyleRead&) = delete;
    Cy_OwnStyleRead& operator=(const Cy_OwnStyleRead&) = delete;

private:
    const Cy_Object* m_outer;  // the mark of the answer this one is found inside
};

// True while an answer of object is being found on this thread.
bool CyReadingOwnStyleOf(const Cy_Object* object);
