#pragma once

#include "framework/ui/Child.h"

class Image;
class Text;

// One row of a result screen: how the hits of one grade were shared between the two sides.
class ResultPercentage final : public Component {
public:
    // Hides the row when neither side has a hit.
    void InitUI(int playerPoint, int enemyPoint);

private:
    Child<Image> ccPlayerPercentage_Image{this, "PlayerPercentage"};
    Child<Image> ccEnemyPercentage_Image{this, "EnemyPercentage"};
    Child<Text> ccPlayerPercentage_num_Text{this, "PlayerPercentage_num"};
    Child<Text> ccEnemyPercentage_num_Text{this, "EnemyPercentage_num"};
};
