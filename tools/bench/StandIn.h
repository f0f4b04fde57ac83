#pragma once

class Node;

// A rally without rules, of a match's weight, which keeps the bones, the trail and the shadows moving. It tells a
// change in the engine's speed from a change in the game's content.
class StandIn {
public:
    StandIn();

    void Move();

private:
    Node &_arena, &_near, &_far;
};
