/*
 * Decodes the clips among the resources and holds them against the sound table. Rows and files
 * must match one to one, each peak must lie within bounds, and a clip's ends must either join up
 * for a loop or be almost silent.
 */
#include <set>

#include "engine/audio/Wave.h"
#include "engine/scene/Resources.h"
#include "framework/config/Tables.h"
#include "support/EngineTest.h"

namespace {

using SoundContentTest = EngineTest;

constexpr int kFullScale = 32767;

// The lowest sample is negated as an int, where the 32768 that comes from -32768 still fits.
int PeakOf(const Wave& wave) {
    const auto [lowest, highest] = std::ranges::minmax(wave.samples);
    return std::max<int>(-lowest, highest);
}

// A loop's step from its last frame to its first, against the largest step in the few milliseconds before.
void ExpectNoSeam(const Wave& wave) {
    const auto& samples = wave.samples;
    // Compares samples of the same channel. When i equals the size, the remainder is 0: with 1000
    // stereo samples that is sample 0 against 998.
    const auto stepAt = [&](std::size_t i) {
        return std::abs(samples[i % samples.size()] - samples[i - wave.channels]);
    };
    int largest = 0;
    // The clip must be longer than 400 samples, or the unsigned start would wrap around.
    for (std::size_t i = samples.size() - 400; i < samples.size(); ++i) largest = std::max(largest, stepAt(i));
    EXPECT_LE(stepAt(samples.size()), 1.5 * largest);
}

TEST_F(SoundContentTest, EveryRowHasItsOwnClipThatIsAudibleAndClean) {
    std::set<std::string> unused;
    for (const std::string& path : Resources::List("Sounds", ".wav")) unused.insert(path);
    ASSERT_FALSE(unused.empty());

    for (const SoundTemplate* row : SoundTemplate::Lis()) {
        SCOPED_TRACE(row->key);
        // Erasing gives 0 when the file is missing or an earlier row has already claimed it.
        ASSERT_EQ(unused.erase(row->ClipPath), 1u);
        const Wave wave = Wave::Decode(Resources::ReadFile(row->ClipPath + ".wav"));
        const int peak = PeakOf(wave);
        EXPECT_GT(peak * row->volume, 0.1 * kFullScale);
        EXPECT_LT(peak, 0.9 * kFullScale);
        if (row->IsLoop) {
            ExpectNoSeam(wave);
        } else {
            EXPECT_LT(std::abs(wave.samples.front()) + std::abs(wave.samples.back()), 10) << "an end clicks";
        }
    }
    // What is left are files that no row plays.
    EXPECT_THAT(unused, testing::IsEmpty());
}

}  // namespace
