#pragma once

// The values index a Vec2.
enum LayoutAxis { kHorizontal, kVertical };

// A component that knows how large its node would have to be. Its height is for the node's present width.
class Measurable {
public:
    virtual float PreferredSize(LayoutAxis axis) const = 0;

protected:
    ~Measurable() = default;
};
