#pragma once

#include "engine/ui/Layout.h"

// Gives its node the width or the height that the node's text or layout group asks for.
class SizeFitter final : public Layout {
public:
    static void Describe(TypeBuilder<SizeFitter>& type);

    bool fitWidth = false;
    bool fitHeight = false;

private:
    void Arrange() override;
};
