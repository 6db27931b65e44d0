#pragma once

#include "engine/core/Immortal.h"
#include "engine/core/MemoryLedger.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GlLoader.h"
#include "engine/render/gl/GlObject.h"

#include <future>
#include <memory>
#include <optional>
#include <set>
#include <type_traits>
#include <unordered_set>

namespace lorimel {

/// A texture's copy on the device. Its alpha is premultiplied, so that filtering brings no dark fringes.
class GlTexture final : public GlCopy<GlTexture> {
public:
    /// Brings the copy up to date and binds it to a texture unit.
    static void Bind(const Texture& texture, int unit);
    static GlTarget TargetOf(const RenderTexture& texture);
    /// Makes the texture the colour that the bound framebuffer draws on.
    static void DrawOnto(const RenderTexture& texture);
    /// The pixels as they are stored.
    static std::vector<Color32> Download(const RenderTexture& texture);

    /// Starts decoding a picture that is read from its file, on a thread of its own, so that its first drawing has only
    /// to copy it over. Nothing when the device's copy is up to date or being made.
    static void Prepare(const AssetRef<Texture>& texture);
    /// Has the pictures prepared from now on copied over a strip at a time as they are decoded, rather than whole once
    /// decoded: once the first frame has been drawn. Until then the loader is making its context and then the first
    /// screen's textures, one after another, and each strip of each picture would wait for all of that, which held up
    /// the frame in which the game boots by a fifth; the start is far from the game's highest memory.
    static void PrepareInStrips();
    /// Copies over the pictures prepared some frames ago, waiting for any that is not decoded yet: always in the same
    /// frame, so that what the device holds does not depend on the pace of the other threads. To be called between
    /// frames.
    static void AdoptPrepared();
    /// Whether binding `texture` would wait for its pixels, which are still being prepared.
    static bool IsOnItsWay(const Texture& texture);
    /// A picture of a few pixels that the device samples as it will sample `texture`: with the same filter, wrap and
    /// mipmaps, and sides that are powers of two where its are.
    static const Texture& StandInFor(const Texture& texture);

    /// Frees the copies of the pictures that can be decoded again and that the frame just drawn does not show, once
    /// they have gone unused for a few seconds, or for as long since they were copied over ahead: those of a window
    /// that has closed, say, of a screen that has gone, or of a part of one that is never shown.
    /// `drawn` is what the frame draws with, whether drawn afresh or kept from before. To be called between frames.
    static void EvictIdle(const std::unordered_set<const Texture*>& drawn);
    /// Frees the copies of the pictures that can be decoded again, except those in `kept` and those prepared and not
    /// drawn yet: when a new scene is first drawn, before its own pictures take memory. To be called between frames.
    /// Whether it freed any.
    static bool KeepOnly(const std::unordered_set<const Texture*>& kept);
    /// Frees the copy of a picture that can be decoded again, and what was decoded ahead for it, unless that is still
    /// being decoded: for a picture of a screen that has gone. Any later drawing decodes it again.
    static void LetGo(const Texture& texture);

    /// Memory of its own for each block, given back whole when freed: what one thread decodes and another frees would
    /// otherwise stay with the first. Its elements are not filled in on being made, for the decoder writes every one,
    /// and filling megabytes first would double what a large picture costs before it is drawn.
    template <class T>
    struct PageAllocator {
        using value_type = T;
        PageAllocator() = default;
        template <class U>
        explicit PageAllocator(const PageAllocator<U>&)
        {
        }
        T* allocate(std::size_t count);
        void deallocate(T* block, std::size_t count);
        template <class U>
        void construct(U* /*element*/)
        {
            static_assert(std::is_trivially_copyable_v<U>);
        }
        template <class U, class... Arguments>
        void construct(U* element, Arguments&&... arguments)
        {
            std::construct_at(element, std::forward<Arguments>(arguments)...);
        }
        bool operator==(const PageAllocator&) const = default;
    };
    using DevicePixels = std::vector<Color32, PageAllocator<Color32>>;
    /// A picture decoded for the device: its texture, where the decoder's thread could copy it over in a context of its
    /// own, or else its pixels as the copy stores them.
    struct Prepared {
        DevicePixels pixels;
        GlLoader::Made texture;
        /// What it holds, on the device or off it, until its copy takes it.
        MemoryLedger::Share held{MemoryLedger::Owner::PicturesOnDevice};
    };

    GlTexture() { All().insert(this); }
    ~GlTexture() override { All().erase(this); }

private:
    /// A picture being decoded for the device.
    struct Preparation {
        AssetRef<Texture> texture;
        std::uint64_t revision = 0;
        int shrink = 0;
        /// The context that it was prepared for.
        int context = 0;
        std::future<Prepared> pixels;
        /// Drawn frames until it is copied over, unless drawn before.
        int framesLeft = 0;
    };

    static std::set<GlTexture*>& All() { return Immortal<std::set<GlTexture*>>(); }
    static std::vector<Preparation>& Preparations() { return Immortal<std::vector<Preparation>>(); }
    /// Waits for the preparation of this picture, if there is one, and gives it.
    static std::optional<Preparation> TakePreparation(const Texture& texture);

    /// 1 for a half-size copy, 0 for a whole one.
    static int ShrinkFor(const Texture& texture);

    void Update(const Texture& texture);
    /// Takes prepared pixels, unless the picture has changed since.
    bool Adopt(const Texture& texture, Preparation& prepared);
    void SetParameters(const Texture& texture);
    void UploadRows(const Texture& texture, int first, int end);
    /// Counts the storage that the device keeps for it, with its smaller copies.
    void CountHeld(bool mipmaps, std::size_t texelBytes = sizeof(Color32));

    GlObject name_{GlObject::Kind::Texture};
    std::optional<GlObject> framebuffer_;
    int width_ = 0;
    int height_ = 0;
    int shrink_ = 0;
    MemoryLedger::Share held_{MemoryLedger::Owner::PicturesOnDevice};

    /// Set only for a picture that can be decoded again. It owns this copy.
    const Texture* evictable_ = nullptr;
    double lastBound_ = 0;
    /// Copied over ahead of its first drawing, which is still to come.
    bool awaited_ = false;
};

/// Makes `texture` a render texture of this size, unless it already is.
RenderTexture& EnsureSize(AssetRef<RenderTexture>& texture, int width, int height);

} // namespace lorimel
