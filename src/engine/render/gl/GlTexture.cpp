#include "engine/render/gl/GlTexture.h"

#include "engine/render/CoverageTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlLoader.h"
#include "engine/time/Time.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace lorimel {
namespace {

/// Four pixels in one, each weighed by its alpha.
Color32 Premultiplied(std::array<Color32, 4> pixels)
{
    unsigned r = 2;
    unsigned g = 2;
    unsigned b = 2;
    unsigned a = 2;
    for (const Color32 pixel : pixels) {
        const Color32 weighed = pixel.Premultiplied();
        r += weighed.r;
        g += weighed.g;
        b += weighed.b;
        a += weighed.a;
    }
    return {static_cast<std::uint8_t>(r / 4), static_cast<std::uint8_t>(g / 4), static_cast<std::uint8_t>(b / 4),
            static_cast<std::uint8_t>(a / 4)};
}

/// Rows of the device's copy, from the picture's pixels: premultiplied, and halved in each direction when `shrink`
/// is 1.
void ConvertRows(std::span<const Color32> pixels, int sourceWidth, int sourceHeight, int shrink, int first,
                 std::span<Color32> rows)
{
    const int width = (sourceWidth + shrink) >> shrink;
    if (shrink == 0) {
        const auto source = pixels.subspan(static_cast<std::size_t>(first) * width, rows.size());
        std::ranges::transform(source, rows.begin(), [](Color32 pixel) { return pixel.Premultiplied(); });
        return;
    }
    const int lastRow = sourceHeight - 1;
    const int count = static_cast<int>(rows.size() / width);
    for (int y = 0; y < count; ++y) {
        const int row = first + y;
        const std::size_t below = static_cast<std::size_t>(std::min(2 * row, lastRow)) * sourceWidth;
        const std::size_t above = static_cast<std::size_t>(std::min(2 * row + 1, lastRow)) * sourceWidth;
        for (int x = 0; x < width; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, sourceWidth - 1);
            rows[static_cast<std::size_t>(y) * width + x] = Premultiplied(
                {pixels[below + left], pixels[below + right], pixels[above + left], pixels[above + right]});
        }
    }
}

/// In strips, so that a large picture needs no second copy in memory.
constexpr int kStripRows = 64;

/// Decodes a picture afresh, a strip of the device's rows at a time from the bottom, and gives `take` the first of
/// them and the picture's rows that make them: so that a large picture is never whole in memory at its own size.
template <class Take>
void DecodeInStrips(const Texture::PixelSource& source, int sourceWidth, int sourceHeight, int shrink, Take take)
{
    const Texture::RowReader read = source();
    const int height = (sourceHeight + shrink) >> shrink;
    std::vector<Color32> band;
    for (int row = 0; row < height; row += kStripRows) {
        const int first = row << shrink;
        const int rows = std::min(kStripRows << shrink, sourceHeight - first);
        band.resize(static_cast<std::size_t>(rows) * sourceWidth);
        read(band);
        take(row, std::span<const Color32>(band));
    }
}

/// The whole of the device's copy, decoded afresh.
template <class Pixels>
Pixels DecodeForDevice(const Texture::PixelSource& source, int sourceWidth, int sourceHeight, int shrink)
{
    const int width = (sourceWidth + shrink) >> shrink;
    const int height = (sourceHeight + shrink) >> shrink;
    Pixels converted(static_cast<std::size_t>(width) * height);
    DecodeInStrips(source, sourceWidth, sourceHeight, shrink, [&](int row, std::span<const Color32> band) {
        const auto rows = static_cast<int>(band.size() / sourceWidth);
        const auto strip = std::span(converted).subspan(static_cast<std::size_t>(row) * width,
                                                        static_cast<std::size_t>((rows + shrink) >> shrink) * width);
        ConvertRows(band, sourceWidth, rows, shrink, 0, strip);
    });
    return converted;
}

/// Copies a decoded picture to a new texture that the loader makes for `target`, at once. Empty where the device could
/// not take it.
GlLoader::Made CopyElsewhere(const GlLoader::Target& target, bool shared, const GlTexture::DevicePixels& pixels,
                             int width, int height)
{
    GlLoader::Filling filling(target, shared);
    filling.Add([&] {
        while (glGetError() != GL_NO_ERROR) {
        }
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return glGetError() == GL_NO_ERROR;
    });
    return filling.Take();
}

/// Decodes a picture afresh into a texture that the loader makes for `target`, a strip at a time as each is decoded,
/// so that neither the picture nor its device's copy is ever whole in main memory before the device has it. Empty
/// where the device could not take it.
GlLoader::Made FillElsewhere(const GlLoader::Target& target, bool shared, const Texture::PixelSource& source,
                             int sourceWidth, int sourceHeight, int shrink)
{
    const int width = (sourceWidth + shrink) >> shrink;
    const int height = (sourceHeight + shrink) >> shrink;
    GlLoader::Filling filling(target, shared);
    filling.Add([width, height] {
        while (glGetError() != GL_NO_ERROR) {
        }
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        return glGetError() == GL_NO_ERROR;
    });
    // Two strips take turns: once the loader has been handed one, the one before it has been copied over. Mapping
    // and unmapping memory for each strip would cost a page fault a page and a flush of every thread's mappings.
    std::array<GlTexture::DevicePixels, 2> strips;
    std::size_t next = 0;
    DecodeInStrips(source, sourceWidth, sourceHeight, shrink, [&](int row, std::span<const Color32> band) {
        const auto bandRows = static_cast<int>(band.size() / sourceWidth);
        const int rows = (bandRows + shrink) >> shrink;
        GlTexture::DevicePixels& strip = strips[std::exchange(next, 1 - next)];
        strip.resize(static_cast<std::size_t>(rows) * width);
        ConvertRows(band, sourceWidth, bandRows, shrink, 0, strip);
        filling.Add([row, rows, width, pixels = strip.data()] {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
            return glGetError() == GL_NO_ERROR;
        });
    });
    return filling.Take();
}

/// Whether pictures prepared from now on are copied over a strip at a time.
bool& PreparesInStrips()
{
    static bool inStrips = false;
    return inStrips;
}

/// A few threads that each decode one picture at a time: a screen that opens with several large pictures, as the
/// loading screen does, waits for the largest rather than for all of them one after another, and preparing many takes
/// no more memory than drawing that few at once.
class Decoder {
public:
    using Job = std::packaged_task<GlTexture::Prepared()>;

    std::future<GlTexture::Prepared> Add(Job job)
    {
        auto result = job.get_future();
        {
            const std::scoped_lock lock(mutex_);
            jobs_.push_back(std::move(job));
            if (threads_.size() < std::min(jobs_.size() + busy_, Threads()))
                threads_.emplace_back([this] { Work(); });
        }
        added_.notify_one();
        return result;
    }

private:
    /// Half of the processor's threads, leaving the rest to the game and the renderer, and no more than four.
    static std::size_t Threads()
    {
        constexpr std::size_t kMost = 4;
        return std::clamp<std::size_t>(std::thread::hardware_concurrency() / 2, 1, kMost);
    }

    [[noreturn]] void Work()
    {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex_);
                added_.wait(lock, [this] { return !jobs_.empty(); });
                job = std::move(jobs_.front());
                jobs_.pop_front();
                ++busy_;
            }
            job();
            const std::scoped_lock lock(mutex_);
            --busy_;
        }
    }

    std::mutex mutex_;
    std::condition_variable added_;
    std::deque<Job> jobs_;
    std::size_t busy_ = 0;
    std::vector<std::thread> threads_;
};

} // namespace

void GlTexture::Bind(const Texture& texture, int unit)
{
    GlTexture& copy = Of(texture);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.name_);
    if (copy.revision != texture.Revision() || copy.shrink_ != ShrinkFor(texture)) {
        std::optional<Preparation> prepared = TakePreparation(texture);
        if (!prepared || !copy.Adopt(texture, *prepared))
            copy.Update(texture);
    }
    // What a camera drew lives only on the device.
    copy.evictable_ = texture.CanDecodeAgain() && !texture.IsRenderTarget() ? &texture : nullptr;
    copy.lastBound_ = Time::UnscaledNow();
    copy.awaited_ = false;
}

void GlTexture::Prepare(const AssetRef<Texture>& texture)
{
    if (!texture || !texture->CanDecodeAgain() || texture->IsRenderTarget())
        return;
    const int shrink = ShrinkFor(*texture);
    const GlTexture& copy = Of(*texture);
    const bool current = copy.revision == texture->Revision() && copy.shrink_ == shrink;
    auto& preparations = Preparations();
    if (current || std::ranges::any_of(preparations, [&](const Preparation& p) { return p.texture == texture; }))
        return;
    // Copied over from the decoder's thread too, where it can be, so that the game's thread only takes the texture.
    Decoder::Job job([source = texture->Source(), width = texture->Width(), height = texture->Height(), shrink,
                      mipmaps = texture->HasMipmaps(), target = GlLoader::Current(), inStrips = PreparesInStrips()] {
        Prepared prepared;
        prepared.held.Set(static_cast<std::size_t>((width + shrink) >> shrink) * ((height + shrink) >> shrink) *
                          sizeof(Color32));
        // Levels are made by the game's context, on storage of its own.
        if (target && inStrips) {
            prepared.texture = FillElsewhere(*target, mipmaps, source, width, height, shrink);
            if (prepared.texture)
                return prepared;
        }
        prepared.pixels = DecodeForDevice<DevicePixels>(source, width, height, shrink);
        if (target && !inStrips) {
            prepared.texture = CopyElsewhere(*target, mipmaps, prepared.pixels, (width + shrink) >> shrink,
                                             (height + shrink) >> shrink);
            // Freed here, where unmapping them keeps nobody waiting.
            if (prepared.texture)
                prepared.pixels = DevicePixels();
        }
        return prepared;
    });
    // Time enough to decode the largest atlas several times over.
    constexpr int kFramesToAdoption = 12;
    preparations.push_back({texture, texture->Revision(), shrink, GlObject::CurrentContext(),
                            Immortal<Decoder>().Add(std::move(job)), kFramesToAdoption});
}

void GlTexture::PrepareInStrips()
{
    PreparesInStrips() = true;
}

void GlTexture::AdoptPrepared()
{
    auto& preparations = Preparations();
    for (auto prepared = preparations.begin(); prepared != preparations.end();) {
        if (--prepared->framesLeft > 0) {
            ++prepared;
            continue;
        }
        Preparation done = std::move(*prepared);
        prepared = preparations.erase(prepared);
        GlTexture& copy = Of(*done.texture);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, copy.name_);
        copy.Adopt(*done.texture, done);
    }
}

bool GlTexture::IsOnItsWay(const Texture& texture)
{
    const GlTexture& copy = Of(texture);
    if (copy.revision == texture.Revision() && copy.shrink_ == ShrinkFor(texture))
        return false;
    const auto& preparations = Preparations();
    const auto found =
        std::ranges::find_if(preparations, [&](const Preparation& p) { return p.texture.Get() == &texture; });
    return found != preparations.end() && found->pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

const Texture& GlTexture::StandInFor(const Texture& texture)
{
    const int shrink = ShrinkFor(texture);
    const auto side = [shrink](int length) {
        const int stored = (length + shrink) >> shrink;
        constexpr int kPowerOfTwo = 2;
        constexpr int kOther = 3;
        return std::has_single_bit(static_cast<unsigned>(stored)) ? kPowerOfTwo : kOther;
    };
    const int width = side(texture.Width());
    const int height = side(texture.Height());
    const bool mipmaps = texture.HasMipmaps();
    auto& standIns = Immortal<std::vector<std::unique_ptr<Texture>>>();
    const auto found = std::ranges::find_if(standIns, [&](const std::unique_ptr<Texture>& standIn) {
        return standIn->Width() == width && standIn->Height() == height && standIn->Filter() == texture.Filter() &&
               standIn->Wrap() == texture.Wrap() && standIn->HasMipmaps() == mipmaps;
    });
    if (found != standIns.end())
        return **found;
    auto& standIn = *standIns.emplace_back(
        std::make_unique<Texture>(width, height, std::vector<Color32>(static_cast<std::size_t>(width * height))));
    standIn.SetFilter(texture.Filter());
    standIn.SetWrap(texture.Wrap());
    standIn.SetMipmaps(mipmaps);
    return standIn;
}

std::optional<GlTexture::Preparation> GlTexture::TakePreparation(const Texture& texture)
{
    auto& preparations = Preparations();
    const auto found =
        std::ranges::find_if(preparations, [&](const Preparation& p) { return p.texture.Get() == &texture; });
    if (found == preparations.end())
        return std::nullopt;
    Preparation taken = std::move(*found);
    preparations.erase(found);
    return taken;
}

bool GlTexture::Adopt(const Texture& texture, Preparation& prepared)
{
    Prepared done;
    try {
        done = prepared.pixels.get();
    } catch (...) {
        // Decoded again here, the picture reports its fault as it would have without preparing.
        return false;
    }
    // A context that has gone took its textures with it.
    if (prepared.context != GlObject::CurrentContext())
        return false;
    const bool made = static_cast<bool>(done.texture);
    const GLuint name = done.texture.Take();
    if (prepared.revision != texture.Revision() || prepared.shrink != ShrinkFor(texture)) {
        glDeleteTextures(1, &name);
        return false;
    }
    // Its pixels went with the copy that the device could not take: decoded again.
    if (made && name == 0)
        return false;

    revision = texture.Revision();
    texture.TakePaintedRows();
    shrink_ = prepared.shrink;
    width_ = (texture.Width() + shrink_) >> shrink_;
    height_ = (texture.Height() + shrink_) >> shrink_;
    if (made) {
        name_.Replace(name);
        glBindTexture(GL_TEXTURE_2D, name_);
    }
    SetParameters(texture);
    if (!made)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, done.pixels.data());
    if (texture.HasMipmaps())
        glGenerateMipmap(GL_TEXTURE_2D);
    CountHeld(texture.HasMipmaps());
    evictable_ = &texture;
    lastBound_ = Time::UnscaledNow();
    awaited_ = true;
    return true;
}

template <class T>
T* GlTexture::PageAllocator<T>::allocate(std::size_t count)
{
    void* block = ::mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        throw std::bad_alloc();
    return static_cast<T*>(block);
}

template <class T>
void GlTexture::PageAllocator<T>::deallocate(T* block, std::size_t count)
{
    ::munmap(block, count * sizeof(T));
}

void GlTexture::EvictIdle(const std::unordered_set<const Texture*>& drawn)
{
    // Long enough that a window closed and opened again at once, or a picture shown on every other screen of a
    // sequence, is not decoded twice.
    constexpr double kLeastIdleSeconds = 5;

    const double now = Time::UnscaledNow();
    std::vector<const Texture*> freed;
    for (const GlTexture* copy : All()) {
        // One copied over ahead of its first drawing counts from then: a picture of a part that is never shown goes
        // too.
        if (copy->evictable_ && now - copy->lastBound_ > kLeastIdleSeconds && !drawn.contains(copy->evictable_))
            freed.push_back(copy->evictable_);
    }
    // Apart, since each copy leaves the set as it goes.
    for (const Texture* texture : freed)
        texture->GpuSlot().reset();
}

bool GlTexture::KeepOnly(const std::unordered_set<const Texture*>& kept)
{
    std::vector<const Texture*> freed;
    for (const GlTexture* copy : All()) {
        if (copy->evictable_ && !copy->awaited_ && !kept.contains(copy->evictable_))
            freed.push_back(copy->evictable_);
    }
    // Apart, since each copy leaves the set as it goes.
    for (const Texture* texture : freed)
        texture->GpuSlot().reset();
    return !freed.empty();
}

void GlTexture::LetGo(const Texture& texture)
{
    // One still being decoded is left to be copied over and to go once idle, since the frame would wait for it.
    if (IsOnItsWay(texture))
        return;
    if (std::optional<Preparation> prepared = TakePreparation(texture)) {
        try {
            Prepared done = prepared->pixels.get();
            const GLuint name = prepared->context == GlObject::CurrentContext() ? done.texture.Take() : 0;
            glDeleteTextures(1, &name);
        } catch (...) {
            // Nothing was made of it.
        }
    }
    if (texture.CanDecodeAgain() && !texture.IsRenderTarget())
        texture.GpuSlot().reset();
}

GlTarget GlTexture::TargetOf(const RenderTexture& texture)
{
    GlTexture& copy = Of(texture);
    const bool isNew = !copy.framebuffer_;
    if (isNew)
        copy.framebuffer_.emplace(GlObject::Kind::Framebuffer);

    const GlTarget target{*copy.framebuffer_, {0, 0, texture.Width(), texture.Height()}};
    if (isNew) {
        Bind(texture, 0);
        target.Bind();
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name_, 0);
    }
    return target;
}

void GlTexture::DrawOnto(const RenderTexture& texture)
{
    Bind(texture, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Of(texture).name_, 0);
}

std::vector<Color32> GlTexture::Download(const RenderTexture& texture)
{
    std::vector<Color32> pixels(static_cast<std::size_t>(texture.Width()) * texture.Height());
    TargetOf(texture).Bind();
    glReadPixels(0, 0, texture.Width(), texture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

int GlTexture::ShrinkFor(const Texture& texture)
{
    // Pictures are drawn for a screen of the design's size, and cameras scale them with the screen's height or width.
    const float screenScale = std::max(static_cast<float>(Screen::Width()) / Screen::kDefaultWidth,
                                       static_cast<float>(Screen::Height()) / Screen::kDefaultHeight);
    const bool halfIsEnough = texture.SpriteScale() >= 2 * screenScale && texture.Wrap() == WrapMode::Clamp;
    return halfIsEnough && !texture.IsRenderTarget() && !texture.HasMipmaps() ? 1 : 0;
}

void GlTexture::Update(const Texture& texture)
{
    // First, so that a texture that cannot be decoded is reported once and not in every frame.
    revision = texture.Revision();
    SetParameters(texture);
    const bool mipmaps = texture.HasMipmaps() && !texture.IsRenderTarget();

    auto [first, end] = texture.TakePaintedRows();
    const int shrink = ShrinkFor(texture);
    const int width = (texture.Width() + shrink) >> shrink;
    const int height = (texture.Height() + shrink) >> shrink;
    if (width_ != width || height_ != height || shrink_ != shrink) {
        width_ = width;
        height_ = height;
        shrink_ = shrink;
        if (texture.IsCoverage()) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width_, height_, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
            // Every channel reads the one value, as each does in white of that coverage once premultiplied.
            for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
                glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        }
        first = 0;
        end = texture.Height();
    }
    if (first < end)
        Guard([&] { UploadRows(texture, first, end); });
    if (mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
    CountHeld(mipmaps, texture.IsCoverage() ? 1 : sizeof(Color32));
}

void GlTexture::CountHeld(bool mipmaps, std::size_t texelBytes)
{
    const std::size_t bytes = static_cast<std::size_t>(width_) * height_ * texelBytes;
    // Each smaller copy has a quarter of the pixels of the one before.
    constexpr std::size_t kWithSmallerCopies = 4;
    constexpr std::size_t kWholeCopy = 3;
    held_.Set(mipmaps ? bytes * kWithSmallerCopies / kWholeCopy : bytes);
}

void GlTexture::SetParameters(const Texture& texture)
{
    const bool smooth = texture.Filter() == FilterMode::Bilinear;
    const bool mipmaps = texture.HasMipmaps() && !texture.IsRenderTarget();
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = texture.Wrap() == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void GlTexture::UploadRows(const Texture& texture, int first, int end)
{
    std::vector<Color32> strip;
    // The copy's rows from `row`, made from `pixels`, whose first row makes the copy's row `from`.
    const auto upload = [&](int row, int rows, std::span<const Color32> pixels, int from) {
        strip.resize(static_cast<std::size_t>(rows) * width_);
        const auto pixelRows = static_cast<int>(pixels.size() / texture.Width());
        ConvertRows(pixels, texture.Width(), pixelRows, shrink_, row - from, strip);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, width_, rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
    };
    if (texture.CanDecodeAgain()) {
        // All of it, decoded afresh.
        DecodeInStrips(texture.Source(), texture.Width(), texture.Height(), shrink_,
                       [&](int row, std::span<const Color32> band) {
                           const auto bandRows = static_cast<int>(band.size() / texture.Width());
                           upload(row, (bandRows + shrink_) >> shrink_, band, row);
                       });
        texture.DropDecodedPixels();
        return;
    }
    // In the copy's rows.
    first >>= shrink_;
    end = (end + shrink_) >> shrink_;
    if (texture.IsCoverage()) {
        // Made a strip at a time as the colours that it stands for, and kept as their one value.
        const auto& coverage = static_cast<const CoverageTexture&>(texture);
        std::vector<Color32> band;
        std::vector<std::uint8_t> values;
        // Rows of one byte a pixel lie end to end; the others keep the default.
        constexpr int kDefaultAlignment = 4;
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        for (int row = first; row < end; row += kStripRows) {
            const int rows = std::min(kStripRows, end - row);
            const int pixelRows = std::min(rows << shrink_, texture.Height() - (row << shrink_));
            band.resize(static_cast<std::size_t>(pixelRows) * texture.Width());
            coverage.ReadRows(row << shrink_, band);
            strip.resize(static_cast<std::size_t>(rows) * width_);
            ConvertRows(band, texture.Width(), pixelRows, shrink_, 0, strip);
            values.resize(strip.size());
            std::ranges::transform(strip, values.begin(), &Color32::a);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, width_, rows, GL_RED, GL_UNSIGNED_BYTE, values.data());
        }
        glPixelStorei(GL_UNPACK_ALIGNMENT, kDefaultAlignment);
        return;
    }
    for (int row = first; row < end; row += kStripRows)
        upload(row, std::min(kStripRows, end - row), texture.Pixels(), 0);
}

RenderTexture& EnsureSize(AssetRef<RenderTexture>& texture, int width, int height)
{
    if (!texture || texture->Width() != width || texture->Height() != height)
        texture = MakeAsset<RenderTexture>(width, height);
    return *texture;
}

} // namespace lorimel
