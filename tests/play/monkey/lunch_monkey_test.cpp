// A seeded monkey at a seeded point of a proper lunch: the lunch is played by touch from launch to a screen of its
// road, some seconds into it, and the monkey let loose there (should it quit the game, the game is started again).
// Afterwards, left alone for half a minute with any advert closed, the game takes input again, the screen can still
// be finished, the lunch played on to its end and a start-over reaches the home screen with no loop playing.
// QUILLABY_LUNCH_MONKEY_SEEDS (default 3) and QUILLABY_LUNCH_MONKEY_EVENTS (default 1500) make a longer run.

#include "play/monkey/MonkeyPlay.h"

#include <random>
#include <string>
#include <vector>

namespace {

// The screens of one lunch from the home screen to the photo: home, four dish choices, four corn screens and its
// packing, seven nugget screens and theirs, five cheese-and-potato screens and theirs, the milk and its, the box
// choice and the meal.
constexpr int kRoadScreens = 28;
constexpr int kMostSecondsIn = 8;

std::vector<unsigned> seeds()
{
    std::vector<unsigned> all;
    for (int seed = 1; seed <= fromEnvironment("QUILLABY_LUNCH_MONKEY_SEEDS", 3); ++seed) {
        all.push_back(unsigned(seed));
    }
    return all;
}

class LunchMonkeyTest : public MonkeyPlay, public ::testing::WithParamInterface<unsigned>
{
};

TEST_P(LunchMonkeyTest, LooseAtASeededPointTheLunchStillReachesItsEnd)
{
    std::mt19937 random(GetParam());
    const int beat = std::uniform_int_distribution<int>(0, kRoadScreens - 1)(random);
    ASSERT_TRUE(reach("HomeLayer"));
    for (int i = 0; i < beat; ++i) {
        const std::string screen = screenNow();
        ASSERT_TRUE(finishScreen(1)) << "the proper road did not finish " << screen << ":\n" << allNotes();
    }
    notes.clear();
    seconds(float(std::uniform_int_distribution<int>(0, kMostSecondsIn)(random)));
    const std::string loose = screenNow();
    RecordProperty("screen", loose);
    letLoose(GetParam(), fromEnvironment("QUILLABY_LUNCH_MONKEY_EVENTS", 1500));
    if (ended) {
        // The monkey quit the game: it is started again, and the lunch goes on from its home screen with what was
        // packed.
        relaunch();
        ASSERT_TRUE(reach("HomeLayer"));
    }
    leaveAlone();
    if (screenNow() == loose) {
        ASSERT_TRUE(finishScreen()) << loose << " could not be finished after the monkey:\n" << allNotes();
    }
    ASSERT_TRUE(playOnToTheLunchsEnd()) << "after the monkey on " << loose << ", stuck on " << stuckOn << ":\n"
                                        << allNotes();
    if (!ended) {
        ASSERT_TRUE(startOverByTouch()) << "no start-over by touch reached the home screen from " << screenNow();
    }
    if (!ended) {
        EXPECT_TRUE(loops().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, LunchMonkeyTest, ::testing::ValuesIn(seeds()));

} // namespace
