/*
 * Builds particle systems from JSON fields, runs the clock and checks how many particles are
 * alive, where they are and whether the system still plays. Random seeds are fixed where two
 * systems have to match.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/WorldTest.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/host/RegisterEngine.h"
#include "engine/object/TemplateBuilder.h"

namespace lorimel {
namespace {

class ParticleSystemTest : public WorldTest {
protected:
    static Handle<ParticleSystem> Make(std::string_view fields)
    {
        // Build looks the component up by its name, so the classes must be registered first.
        RegisterEngine();
        return Instantiate(TemplateBuilder::Build({{"ParticleSystem", ParseJson(fields)}}))
            ->GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, EmitsBurstsAndStreamsOnTime)
{
    struct Case {
        const char* fields;
        float seconds;
        std::size_t alive;
        bool playing;
    };
    // The counts fit a life of one second. With a loop of 0.5, the bursts at 9.5 and 10 are alive
    // at 10.25, which makes 10; a prewarmed rate of 10 starts with a full second's worth.
    const Case kCases[] = {
        {R"({"burst": 5, "duration": 0})", 0.5f, 5, true},
        {R"({"burst": 5, "duration": 0.1})", 1.05f, 0, false},
        {R"({"burst": 5, "delay": 1})", 0.5f, 0, true},
        {R"({"burst": 5, "loop": true, "duration": 0.5})", 10.25f, 10, true},
        {R"({"rate": 10})", 1.55f, 4, true},
        {R"({"rate": 10, "loop": true, "prewarm": true})", 0.05f, 10, true},
        {R"({"burst": 5, "autoplay": false})", 0.5f, 0, false},
    };
    for (const Case& test : kCases) {
        const auto system = Make(test.fields);
        RunSeconds(test.seconds);
        EXPECT_EQ(system->Particles().size(), test.alive) << test.fields;
        EXPECT_EQ(system->IsPlaying(), test.playing) << test.fields;
    }
}

TEST_F(ParticleSystemTest, LookingChangesNeitherTheParticlesNorTheGamesChance)
{
    const char* fields = R"({"burst": 3, "speed": [1, 5], "gravity": 3, "drag": 2})";
    const auto watched = Make(fields);
    const auto unwatched = Make(fields);
    watched->SetSeed(7);
    unwatched->SetSeed(7);
    // A copy, taken after both systems are set up: if the frames drew from the shared generator,
    // its next number would differ.
    Rng expected = Random::Shared();
    for (int frame = 0; frame < 30; ++frame) {
        watched->Particles();
        RunFrames();
    }
    EXPECT_EQ(watched->Particles().at(2).position, unwatched->Particles().at(2).position);
    EXPECT_EQ(Random::Shared().Next(), expected.Next());
}

TEST_F(ParticleSystemTest, WorldParticlesStayBehindAndOutliveAStop)
{
    const auto system = Make(R"({"rate": 4, "loop": true, "world": true})");
    RunSeconds(0.1f);
    system->Owner().SetPosition({9, 0, 0});
    RunSeconds(0.2f);
    system->Stop();
    RunSeconds(0.5f);
    const auto particles = system->Particles();
    // At 4 a second, one particle appears at 0 and one at 0.25, on either side of the move. The
    // stop at 0.3 prevents the one due at 0.5.
    ASSERT_EQ(particles.size(), 2u);
    EXPECT_EQ(particles[0].position.x, 0);
    EXPECT_EQ(particles[1].position.x, 9);
}

} // namespace
} // namespace lorimel
