#pragma once

#include <string>

class Node;

// Models that a screen shows on its canvas. The template's node for one gives it its size and pose.
namespace Showcase {

Node& Place(const std::string& path, Node& stand);
Node& PlaceHead(const std::string& headSkinId, Node& stand);
// About the vertical axis, for as long as the node lasts.
void KeepTurning(Node& table);

}  // namespace Showcase
