/*
 * Decodes a real movie from the assets, first directly through Movie and then through the
 * PlayMovie routine, run on a freshly spawned component. The direct test looks at single pixels
 * and at the loudest sample. The routine tests check only when PlayMovie ends: at once, after the
 * movie's length, on a key press or on damaged data.
 */
#include "engine/audio/Movie.h"

#include "engine/audio/MoviePlayer.h"
#include "engine/audio/SoundStream.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

const std::string Splash = "quillbyte_intro-4-3_SSD.mp4";

class MovieTest : public Testing::EngineTest {
protected:
    static RoutineHandle Start(Routine routine) { return Spawn<Component>()->StartRoutine(std::move(routine)); }
};

TEST_F(MovieTest, DecodesTheSplashWithItsSound) {
    Movie movie(Assets::Load<MovieFile>(Splash)->bytes);
    EXPECT_EQ(std::pair(movie.Width(), movie.Height()), std::pair(800, 600));
    // Four bytes a pixel, with blue third: row 250, column 400 of an 800-wide picture.
    const auto blueAtTheCentre = [&] { return movie.Pixels()[4 * (250 * 800 + 400) + 2]; };
    ASSERT_TRUE(movie.Advance(0));
    EXPECT_LT(blueAtTheCentre(), 10);
    ASSERT_TRUE(movie.Advance(1.5f));
    EXPECT_GT(blueAtTheCentre(), 80);
    // Advance takes the time since the last call, so this reaches 3 seconds, past the end of the
    // movie.
    EXPECT_FALSE(movie.Advance(1.5f));
    EXPECT_GT(std::ranges::max(movie.Sound()->ReadAll()), 2000);
}

TEST_F(MovieTest, TakesItsTimeOnlyWhenWatchedAndNotSkipped) {
    // Nothing has asked for a MovieAudience yet, so the routine ends without a single frame
    // passing.
    EXPECT_FALSE(Start(PlayMovie(Splash)).IsRunning());

    // Called only for its effect: from here on PlayMovie takes the movie's full time, between 2
    // and 3 seconds.
    Runtime::Get<MovieAudience>();
    RoutineHandle showing = Start(PlayMovie(Splash));
    RunFor(2, 10);
    EXPECT_TRUE(showing.IsRunning());
    RunFor(1, 10);
    EXPECT_FALSE(showing.IsRunning());
    EXPECT_FALSE(Camera::Main());

    showing = Start(PlayMovie(Splash));
    Input::QueueKey(Key::Back);
    Step(3);
    EXPECT_FALSE(showing.IsRunning());
}

TEST_F(MovieTest, ADamagedMovieIsLoggedAndSkipped) {
    const std::string whole = Assets::Load<MovieFile>(Splash)->bytes;
    // The last two are cut from the real movie and so begin like a sound one.
    for (const std::string& bytes :
         {std::string(), std::string("not a movie"), whole.substr(0, 500), whole.substr(0, whole.size() / 2)}) {
        // Made anew for each case, so that every damaged movie has to log its own error.
        const Testing::ExpectedErrors errors("is damaged");
        const RoutineHandle showing = Start(PlayMovie(std::make_shared<const MovieFile>(MovieFile{"broken", bytes})));
        RunFor(3, 5);
        EXPECT_FALSE(showing.IsRunning());
    }
}

}  // namespace
}  // namespace Engine
