/*
 * Works out particles afresh from the time instead of simulating them. Start notes when a play
 * begins and until when it emits; MomentNow gathers what all particles share at one instant,
 * AddParticles finds the batches that may still live, and ParticleAt derives each particle from
 * its number and age. AddShapes turns them into triangles, grouped by texture. This can happen
 * ahead of drawing: BeginPreparing must run first, then PrepareApart, and DrawEffect uses the
 * result if camera, frame and view still match, or else does the work itself.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/reflect/TypeOf.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/time/Time.h"

#include <array>
#include <limits>

namespace lorimel {

namespace {

constexpr float kSwayHertz = 0.8f;
// The least share of its height that a tumbling particle keeps, so that it does not vanish when
// seen edge-on.
constexpr float kFlattest = 0.15f;
/// A burst needs a cycle to be born in.
constexpr float kShortestDuration = 0.01f;
constexpr int kAxes = 3;

float Pick(Rng& rng, ParticleRange range)
{
    return rng.Range(range.least, range.most);
}

/// Neighbouring numbers must not give related particles.
std::uint64_t Scramble(std::uint64_t number)
{
    // Each step can be undone, as the multipliers are odd, so two different numbers never scramble
    // to the same one.
    number = (number ^ number >> 30) * 0xBF58476D1CE4E5B9;
    number = (number ^ number >> 27) * 0x94D049BB133111EB;
    return number ^ number >> 31;
}

struct Flight {
    Vec3 travel;
    Vec3 velocity;
};

/// Under a steady pull, and a drag that is proportional to the speed.
Flight Fly(Vec3 launch, Vec3 pull, float drag, float seconds)
{
    // Without drag the formula below would divide by zero.
    if (drag <= 0)
        return {launch * seconds + pull * (seconds * seconds / 2), launch + pull * seconds};
    // The velocity at which drag cancels the pull; the launch velocity decays towards it. With no
    // pull, a launch at 10 and a drag of 2, the travel approaches 10 / 2 = 5.
    const Vec3 terminal = pull / drag;
    const float left = std::exp(-drag * seconds);
    return {terminal * seconds + (launch - terminal) * ((1 - left) / drag), terminal + (launch - terminal) * left};
}

Vec2 Heading(float degrees)
{
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

} // namespace

void ParticleRange::ReadJson(const Json& json, const ReadContext&)
{
    // The ends may come in either order: 5 and 2 give least 2 and most 5.
    Vec2 ends{0};
    lorimel::ReadJson(ends, json);
    *this = {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

void ParticleSystem::Play(bool withChildren)
{
    for (const auto& system : Family(withChildren)) {
        // A loop that is still emitting goes on undisturbed. A stopped loop starts again, and a
        // system that does not loop starts anew on every call.
        if (!system->loop_ || !system->startedAt_ || system->Age() >= system->emitsUntil_)
            system->Start();
    }
}

void ParticleSystem::Stop(bool withChildren)
{
    for (const auto& system : Family(withChildren)) {
        // Only births end here; living particles finish their flight. The minimum keeps a later
        // Stop from prolonging an emission that has already ended.
        if (system->startedAt_)
            system->emitsUntil_ = std::min(system->emitsUntil_, system->Age());
    }
}

void ParticleSystem::Clear(bool withChildren)
{
    for (const auto& system : Family(withChildren))
        system->startedAt_.reset();
}

bool ParticleSystem::IsPlaying() const
{
    // Without a stream or a loop, the only burst is born at 0. With a duration of 1 and a longest
    // life of 2, a lone burst therefore plays until 2, but a stream until 3. An end at or below 0
    // means that nothing was ever born.
    const double lastBirth = rate_ > 0 || loop_ ? emitsUntil_ : 0;
    return startedAt_ && (Age() < emitsUntil_ || (emitsUntil_ > 0 && Age() < lastBirth + life_.most));
}

bool ParticleSystem::IsSeenBy(const Camera& camera) const
{
    // The layer first, which is the cheapest to tell.
    return Renderer::IsSeenBy(camera) && IsPlaying() && !DrawsWithCanvas();
}

void ParticleSystem::SetShape(EmitterShape shape, Vec3 area)
{
    shape_ = shape;
    area_ = area;
}

void ParticleSystem::OnEnable()
{
    EffectRenderer::OnEnable();
    if (autoplay_)
        Start();
}

void ParticleSystem::OnDisable()
{
    EffectRenderer::OnDisable();
    Clear(false);
}

void ParticleSystem::OnLateUpdate()
{
    // No living particle is older than the longest life, so older places need not be remembered.
    if (world_ && IsPlaying())
        footprints_.Record(Now(), Owner().Position(), life_.most);
}

void ParticleSystem::Start()
{
    // Enters the seed in MomentNow, so that each play looks different unless a seed is set.
    ++plays_;
    duration_ = std::max(duration_, kShortestDuration);
    // Prewarming moves the start back by the longest life, so a stream is at full strength at
    // once.
    startedAt_ = Now() + delay_ - (prewarm_ ? life_.most : 0);
    // An endless end lets every birth of a loop pass the test in AddParticles until Stop lowers
    // it.
    emitsUntil_ = loop_ ? std::numeric_limits<double>::infinity() : duration_;
    footprints_.Clear();
}

std::vector<Handle<ParticleSystem>> ParticleSystem::Family(bool withChildren)
{
    // The default search leaves out descendants that are switched off, and does not enter their
    // subtrees.
    return withChildren ? Owner().GetComponentsInChildren<ParticleSystem>() : std::vector{Handle{this}};
}

std::vector<ParticleSystem::Particle> ParticleSystem::Particles() const
{
    std::vector<Particle> particles;
    if (const std::optional<Moment> moment = MomentNow())
        AddParticles(particles, *moment);
    return particles;
}

bool ParticleSystem::BeginPreparing(const DrawList& list)
{
    // Lowered first, so that shapes from an earlier preparation cannot pass for this one if
    // PrepareApart does not follow.
    isPrepared_ = false;
    preparedFor_ = &list.GetCamera();
    preparedFrame_ = Time::FrameCount();
    // As the camera's list will draw it.
    prepared_.view = {list.CameraRight(), list.CameraUp(), OwnAlpha()};
    // Working out the object's matrices writes them down, which must be done here and not beside other threads.
    Owner().LocalToWorld();
    return IsPlaying() && prepared_.view.alpha > 0;
}

void ParticleSystem::PrepareApart()
{
    prepared_.particles.clear();
    if (const std::optional<Moment> moment = MomentNow())
        AddParticles(prepared_.particles, *moment);
    AddShapes(prepared_.particles, prepared_.view, prepared_.shapes);
    isPrepared_ = true;
}

std::optional<ParticleSystem::Moment> ParticleSystem::MomentNow() const
{
    if (!IsPlaying())
        return std::nullopt;
    Moment moment{.toWorld = EffectToWorld(), .now = Now(), .age = Age()};
    // A particle has a single size, so only the scale along the x axis counts for it.
    moment.scale = glm::length(Vec3{moment.toWorld[0]});
    // A set seed repeats the same particles in every play; otherwise the instance and the number
    // of the play decide.
    moment.seed = Scramble(seed_ ? *seed_ : Scramble(static_cast<std::uint64_t>(InstanceId())) + plays_);
    moment.trailing = world_ && !footprints_.All().empty();
    if (moment.trailing)
        moment.position = Owner().Position();
    return moment;
}

void ParticleSystem::AddParticles(std::vector<Particle>& particles, const Moment& moment) const
{
    const double now = moment.age;

    // Batches of `count` are born every `interval`. Odd and even numbers keep the bursts apart from the stream.
    const auto emit = [&](double interval, std::uint64_t count, std::uint64_t parity) {
        // Starts at the oldest batch that can still live. At 10 seconds, with a longest life of 2
        // and an interval of 0.5, that is batch 16, born at 8. Rounding down may include a batch
        // that is too old, whose particles ParticleAt drops.
        auto batch = static_cast<std::uint64_t>(std::max(now - life_.most, 0.0) / interval);
        for (double birth = 0; (birth = static_cast<double>(batch) * interval) <= now && birth < emitsUntil_; ++batch) {
            const auto age = static_cast<float>(now - birth);
            // A batch was born in one place.
            const Vec3 left = moment.trailing ? footprints_.At(moment.now - age) - moment.position : kZero;
            for (std::uint64_t number = batch * count; number < (batch + 1) * count; ++number) {
                if (const auto particle = ParticleAt(2 * number + parity, age, left, moment))
                    particles.push_back(*particle);
            }
        }
    };
    if (burst_ > 0 && duration_ > 0)
        emit(duration_, burst_, 0);
    if (rate_ > 0)
        emit(1.0 / rate_, 1, 1);
}

std::optional<ParticleSystem::Particle> ParticleSystem::ParticleAt(std::uint64_t number, float age, Vec3 left,
                                                                   const Moment& moment) const
{
    const Mat4& toWorld = moment.toWorld;
    // Seeded by the particle's number, so every frame draws the same values again. This holds only
    // while the draws keep their order: one added in between changes all that follow it.
    Rng rng{Scramble(moment.seed + number)};
    const float life = Pick(rng, life_);
    if (age >= life)
        return std::nullopt;
    const float lived = age / life;

    // Each particle of a burst keeps to its own slice of the spread, so that a small burst has no gaps.
    const bool inBurst = number % 2 == 0;
    const float slices = inBurst ? static_cast<float>(burst_) : 1;
    const float slice = inBurst ? static_cast<float>(number / 2 % burst_) : 0;
    // A burst of 4 over 360 degrees has slices of 90 degrees; slice 1 covers -90 to 0 from the
    // middle direction.
    const Vec2 heading = Heading(direction_ + spread_ * ((slice + rng.Value()) / slices - 0.5f));
    const Vec3 birthplace = Birthplace(rng, heading);
    // The pull acts in the effect's own space, so it turns with the owner.
    const Flight flight = Fly(Vec3{heading * Pick(rng, speed_), 0}, -kUp * gravity_, drag_, age);
    const float phase = rng.Range(0.0f, 2 * kPi);
    Vec3 place = birthplace + flight.travel;
    // Subtracting the sine of the phase makes the sway start at zero, so a particle is born at its
    // birthplace.
    if (sway_ != 0)
        place += kRight * sway_ * (std::sin(phase + 2 * kPi * kSwayHertz * age) - std::sin(phase));

    Particle particle{};
    particle.position = toWorld * Vec4{place, 1};
    // The matrix has the owner's present place; this moves the particle back to where the owner
    // was at its birth. The owner's present turn and scale still apply.
    if (moment.trailing)
        particle.position += left;
    particle.velocity = toWorld * Vec4{flight.velocity, 0};
    particle.size = Pick(rng, size_) * grow_.Evaluate(lived) * moment.scale;
    particle.degrees = Pick(rng, angle_);
    // A separate statement, because C++ leaves open which of two draws in one sum comes first, and
    // that would decide their values.
    particle.degrees += Pick(rng, spin_) * age;
    particle.flatness = tumble_ > 0 ? std::max(std::abs(std::cos(phase + 2 * kPi * tumble_ * age)), kFlattest) : 1;
    particle.sprite = rng.Range(0, static_cast<int>(sprites_.size()));

    const Color born = colors_.empty() ? color_ : color_ * colors_[rng.Range(0, static_cast<int>(colors_.size()))];
    // Without an end colour it blends into itself and so stays the same.
    particle.color = Lerp(born, endColor_.value_or(born), lived);
    particle.color.a *= fade_.Evaluate(lived);
    return particle;
}

Vec3 ParticleSystem::Birthplace(Rng& rng, Vec2 heading) const
{
    Vec3 place{rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f)};
    switch (shape_) {
    case EmitterShape::Disc:
        // The square root spreads the births evenly over the area, where a plain random radius
        // would crowd the centre. With a full spread the flight heading is used again, so
        // particles fly straight outwards.
        place = {(spread_ >= 360 ? heading : Heading(rng.Range(0.0f, 360.0f))) * std::sqrt(rng.Value()), 0};
        break;
    case EmitterShape::Ring:
        place = {heading, 0};
        break;
    case EmitterShape::BoxShell: {
        // Pushes one random axis out to the nearer side. A flat box leaves out z, which would
        // otherwise put particles in its interior.
        float& across = place[rng.Range(0, area_.z == 0 ? kAxes - 1 : kAxes)];
        across = std::copysign(1.0f, across);
        break;
    }
    case EmitterShape::Box:
        break;
    }
    // The area is the full extent: a width of 4 turns -1 to 1 into -2 to 2.
    return place * area_ / 2.0f;
}

void ParticleSystem::AddShapes(std::span<const Particle> particles, const View& view, Shapes& shapes) const
{
    constexpr std::array<std::uint32_t, 6> kQuad = {0, 1, 2, 2, 3, 0};
    shapes.corners.clear();
    shapes.triangles.clear();
    shapes.runs.clear();
    shapes.corners.reserve(4 * particles.size());
    shapes.triangles.reserve(6 * particles.size());

    // Particles of one texture go to the list together, in their order, as one shape.
    const Texture* texture = nullptr;
    for (const Particle& particle : particles) {
        // A clear particle would still cost the pixels that it covers.
        const Color32 color = particle.color.WithAlpha(particle.color.a * view.alpha);
        if (color.a == 0)
            continue;
        const AssetRef<Sprite>& sprite = sprites_.empty() ? GetSprite() : sprites_[particle.sprite];
        const Texture* spriteTexture = sprite ? sprite->GetTexture().Get() : nullptr;
        // The test for an empty list is needed because a first particle without a texture equals
        // the initial null.
        if (shapes.runs.empty() || spriteTexture != texture) {
            // The run points at the system's own sprite reference, so that must stay in place
            // until the run is drawn.
            shapes.runs.push_back({&sprite, 0, 0});
            texture = spriteTexture;
        }
        Shapes::Run& run = shapes.runs.back();

        const Rect uv = sprite ? sprite->Uv() : Rect{0, 0, 1, 1};
        // The size is the width, and the height follows the sprite's proportions: a 64 by 32
        // sprite of size 2 has half extents 1 and 0.5.
        Vec2 half = Vec2{1, sprite ? sprite->Size().y / sprite->Size().x : 1} * (particle.size / 2);
        half.y *= particle.flatness;

        Vec2 along = Heading(particle.degrees);
        const Vec2 seenVelocity{glm::dot(particle.velocity, view.right), glm::dot(particle.velocity, view.up)};
        // A particle that does not move across the view has no direction to stretch along and
        // keeps its own angle. Otherwise a speed of 10 with a stretch of 0.1 adds 1 to the length,
        // half at each end.
        if (stretch_ > 0 && Normalized(seenVelocity) != Vec2{0}) {
            along = Normalized(seenVelocity);
            half.x += glm::length(seenVelocity) * stretch_ / 2;
        }
        const Vec3 x = (view.right * along.x + view.up * along.y) * half.x;
        const Vec3 y = (view.up * along.x - view.right * along.y) * half.y;
        // Indices count from the start of the run, because DrawEffect hands over each run with
        // only its own corners.
        const auto first = static_cast<std::uint32_t>(run.corners);
        const std::span<const Vec2> outline = sprite ? sprite->Outline() : std::span<const Vec2>{};
        const std::span<const std::uint32_t> triangles = outline.empty() ? kQuad : sprite->OutlineTriangles();
        if (outline.empty()) {
            shapes.corners.insert(shapes.corners.end(), {{particle.position - x - y, uv.Min(), color},
                                                         {particle.position - x + y, {uv.Min().x, uv.Max().y}, color},
                                                         {particle.position + x + y, uv.Max(), color},
                                                         {particle.position + x - y, {uv.Max().x, uv.Min().y}, color}});
            run.corners += 4;
        } else {
            for (const Vec2& point : outline) {
                // Outline points run from 0 to 1 across the sprite and are mapped to -1 to 1 here,
                // so 0.25 lies at -0.5 of the half extent.
                const Vec3 place = particle.position + x * (2 * point.x - 1) + y * (2 * point.y - 1);
                shapes.corners.push_back({place, uv.Min() + point * uv.Size(), color});
            }
            run.corners += outline.size();
        }
        for (const std::uint32_t index : triangles)
            shapes.triangles.push_back(first + index);
        run.triangleCorners += triangles.size();
    }
}

void ParticleSystem::DrawEffect(DrawList& list, float alpha)
{
    const View view{list.CameraRight(), list.CameraUp(), alpha};
    // The view includes the alpha, so a canvas that fades the effect gets shapes worked out
    // afresh.
    const bool usesPrepared = isPrepared_ && preparedFor_ == &list.GetCamera() &&
                              preparedFrame_ == Time::FrameCount() && prepared_.view == view;
    // Prepared shapes serve one drawing only; a second one in the same frame does its own work.
    isPrepared_ = false;
    // Kept from one drawing to the next, so that drawing allocates nothing once they have grown.
    thread_local std::vector<Particle> particles;
    thread_local Shapes worked;
    if (!usesPrepared) {
        particles.clear();
        if (const std::optional<Moment> moment = MomentNow())
            AddParticles(particles, *moment);
        AddShapes(particles, view, worked);
    }

    const Shapes& shapes = usesPrepared ? prepared_.shapes : worked;
    std::span<const Vertex> corners = shapes.corners;
    std::span<const std::uint32_t> triangles = shapes.triangles;
    // Runs lie one after another in both lists, so each takes its share from the front and leaves
    // the rest to the next.
    for (const auto& [sprite, count, triangleCorners] : shapes.runs) {
        list.AddTriangles(PaintWith(*sprite), corners.first(count), triangles.first(triangleCorners));
        corners = corners.subspan(count);
        triangles = triangles.subspan(triangleCorners);
    }
}

} // namespace lorimel
