#pragma once

#include "engine/animation/Curve.h"
#include "engine/particles/EffectRenderer.h"
#include "engine/particles/Footprints.h"
#include "engine/render/DrawList.h"

namespace lorimel {

class Rng;

/// A number that each particle draws for itself: `[least, most]` in JSON, or one number for all.
struct ParticleRange {
    float least = 0;
    float most = 0;

    void ReadJson(const Json& json, const ReadContext& context);
};

/// Where particles are born: anywhere in the area or on its rim, or on the faces of a box.
enum class EmitterShape { Disc, Ring, Box, BoxShell };
LORIMEL_ENUM(EmitterShape, Disc, Ring, Box, BoxShell)

/// Emits sprites that fly, turn, shrink and fade. docs/content/effects.md lists the fields.
///
/// Nothing is simulated: each particle follows from the seed, its number and the time. So the system costs nothing in
/// frames that are not drawn, and drawing draws on no generator of the game.
class ParticleSystem final : public EffectRenderer {
    LORIMEL_DESCRIBE(ParticleSystem, EffectRenderer, autoplay_, loop_, prewarm_, delay_, duration_, burst_, rate_,
                     shape_, area_, world_, direction_, spread_, life_, speed_, size_, angle_, spin_, gravity_, drag_,
                     sway_, tumble_, stretch_, sprites_, color_, colors_, endColor_, grow_, fade_, Emit)

public:
    /// Starts over, unless it is a loop that is still emitting.
    void Play(bool withChildren = true);

    /// Ends the emission; the particles in the air live on.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);

    /// While it emits, or any of its particles may still live.
    bool IsPlaying() const;

    /// Only while it plays: one that has nothing in the air takes no place in the cameras' lists.
    bool IsSeenBy(const Camera& camera) const override;

    /// Seconds of emission, of one cycle when it loops.
    float Duration() const { return duration_; }
    float LongestLife() const { return life_.most; }

    Color StartColor() const { return color_; }
    void SetStartColor(Color color) { color_ = color; }

    /// `area` is the full size along each axis.
    void SetShape(EmitterShape shape, Vec3 area);

    /// Systems with one seed and the same fields look the same. Without one, each system has its own.
    void SetSeed(std::uint32_t seed) { seed_ = seed; }

    /// In world space, as they would be drawn now.
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float size;
        float degrees;
        /// The share of its height that shows while it tumbles.
        float flatness;
        Color color;
        int sprite;
    };
    std::vector<Particle> Particles() const;

    bool BeginPreparing(const DrawList& list) override;
    void PrepareApart() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void DrawEffect(DrawList& list, float alpha) override;

    /// For clip events.
    void Emit() { Play(); }
    void Start();
    std::vector<Handle<ParticleSystem>> Family(bool withChildren);
    double Age() const { return Now() - *startedAt_; }

    /// What all particles share at one moment.
    struct Moment {
        Mat4 toWorld{1};
        /// The size of an effect's unit in the world.
        float scale = 1;
        /// Scrambled once, for all particles.
        std::uint64_t seed = 0;
        /// Whether particles are left behind where the system was at their birth, rather than following it.
        bool trailing = false;
        /// Where footprints are read.
        double now = 0;
        Vec3 position = kZero;
        double age = 0;
    };
    /// Nothing while it does not play.
    std::optional<Moment> MomentNow() const;
    /// Appends those that live at that moment. Reads only the system's own fields.
    void AddParticles(std::vector<Particle>& particles, const Moment& moment) const;

    /// How a camera sees the particles.
    struct View {
        Vec3 right;
        Vec3 up;
        float alpha;

        bool operator==(const View&) const = default;
    };
    /// The particles' shapes, in runs that share a texture: a quad each, or the outline of its sprite. A run's
    /// triangles count from its first corner.
    struct Shapes {
        struct Run {
            const AssetRef<Sprite>* sprite;
            std::size_t corners;
            std::size_t triangleCorners;
        };
        std::vector<Vertex> corners;
        std::vector<std::uint32_t> triangles;
        std::vector<Run> runs;
    };
    /// Reads only the system's own fields.
    void AddShapes(std::span<const Particle> particles, const View& view, Shapes& shapes) const;
    /// Nothing when the particle is dead at that age. `left` is how far the system has moved since the particle was
    /// born, when it leaves its particles behind.
    std::optional<Particle> ParticleAt(std::uint64_t number, float age, Vec3 left, const Moment& moment) const;
    Vec3 Birthplace(Rng& rng, Vec2 heading) const;

    bool autoplay_ = true;
    bool loop_ = false;
    bool prewarm_ = false;
    float delay_ = 0;
    float duration_ = 1;
    int burst_ = 0;
    float rate_ = 0;
    EmitterShape shape_ = EmitterShape::Disc;
    Vec3 area_ = kZero;
    bool world_ = false;
    float direction_ = 90;
    float spread_ = 360;
    ParticleRange life_{1, 1};
    ParticleRange speed_;
    ParticleRange size_{0.3f, 0.3f};
    ParticleRange angle_;
    ParticleRange spin_;
    float gravity_ = 0;
    float drag_ = 0;
    float sway_ = 0;
    float tumble_ = 0;
    float stretch_ = 0;
    std::vector<AssetRef<Sprite>> sprites_;
    Color color_;
    std::vector<Color> colors_;
    std::optional<Color> endColor_;
    Curve grow_ = Curve::Constant(1);
    Curve fade_{std::vector<Keyframe<float>>{{0.6f, 1}, {1, 0}}};

    std::optional<std::uint32_t> seed_;
    std::uint64_t plays_ = 0;
    std::optional<double> startedAt_;
    /// The age at which the emission ends.
    double emitsUntil_ = 0;
    Footprints footprints_;

    /// Worked out ahead of drawing, for the camera that is about to draw, in the frame that it was worked out for.
    struct Prepared {
        View view;
        std::vector<Particle> particles;
        Shapes shapes;
    };
    Prepared prepared_;
    bool isPrepared_ = false;
    const Camera* preparedFor_ = nullptr;
    std::int64_t preparedFrame_ = -1;
};

} // namespace lorimel
