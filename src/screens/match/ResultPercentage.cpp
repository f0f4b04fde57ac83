/*
 * Splits one row between the two sides in proportion to their hits. After a second's delay the
 * player's bar fills from empty up to its share, while the enemy's drains from full down to its
 * own. The numbers do not wait: each is placed at once in the middle of the stretch that its side
 * will end on.
 */
#include "screens/match/ResultPercentage.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kFillDelay = 1, kFillTime = 1;

// In the middle of a share that reaches `length` from the number's origin.
void ShowNumber(Text& number, int points, float length) {
    number.SetText(std::to_string(points));
    Vec3 position = number.node().localPosition();
    position.x = length / 2;
    number.node().SetLocalPosition(position);
    if (points <= 0) number.node().SetActive(false);
}

void MoveFill(Image& bar, float from, float to) {
    bar.SetFill(from);
    Tween::To(bar, &Image::fill, &Image::SetFill, to, kFillTime).SetDelay(kFillDelay);
}

}  // namespace

void ResultPercentage::InitUI(int playerPoint, int enemyPoint) {
    const auto sum = static_cast<float>(playerPoint + enemyPoint);
    // Also keeps the divisions below from dividing by zero.
    if (sum <= 0) return node().SetActive(false);

    // With 3 hits against 1 the shares are 0.75 and 0.25. On bars 400 wide the player's number
    // goes to x = 150 and the enemy's to x = -50, as its length is passed as negative.
    const float playerShare = static_cast<float>(playerPoint) / sum;
    const float enemyShare = static_cast<float>(enemyPoint) / sum;
    ShowNumber(*ccPlayerPercentage_num_Text, playerPoint, playerShare * ccEnemyPercentage_Image->node().size().x);
    ShowNumber(*ccEnemyPercentage_num_Text, enemyPoint, -enemyShare * ccPlayerPercentage_Image->node().size().x);
    MoveFill(*ccPlayerPercentage_Image, 0, playerShare);
    MoveFill(*ccEnemyPercentage_Image, 1, enemyShare);
}
