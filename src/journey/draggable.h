#pragma once

#include "runtime/roles.h"

namespace brindlecart {

/// A piece that a child picks up and carries: a card, a tile, a churro or a name.
class draggable : public tappable {
public:
    using tappable::tappable;

    /// A pop doesn't change what the piece touches.
    double size = 1;
    bool held = false;
    bool on_rack = true; ///< it is at home, and goes wherever its home goes

protected:
    /// One frame of being held: it follows the pointer once the press has become a drag.
    /// False when the press has ended, and it is held no more.
    bool follow_pointer();

    /// One frame of being left alone: it stays at home, or flies back there.
    void rest_at(vec2 home);

    void pop() { size = 1.2; }
    /// Lets a pop die down, by `rate` for each frame.
    void shrink_back(double rate);
};

} // namespace brindlecart
