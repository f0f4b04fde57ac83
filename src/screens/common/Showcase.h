#pragma once

#include <string>

class Node;

// Models that a screen shows on its canvas. The template's node for one gives it its size and pose.
namespace Showcase {

Node& Place(const std::string& path, Node& stand);
Node& PlaceHead(const std::string& headSkinId, Node& stand);
// About the vertical axis, for as long as the node lasts, from wherever it stands.
void KeepTurning(Node& table);
// Stops the turning, turns the table the short way until the model on it shows its front (+z, or either side of it
// with `twoSided`) to the one who looks at the canvas, holds it there for `holdSeconds` and then turns on.
void ShowFront(Node& table, const Node& model, bool twoSided, float holdSeconds);

}  // namespace Showcase
