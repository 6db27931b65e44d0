/*
 * Works out a clip's length from the Ogg bytes alone, without decoding: the sample count in the
 * last page over the rate in the identification header.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace lorimel {

namespace {

// The length is given because the mark's zero byte would otherwise end the view.
constexpr std::string_view kPageMark{"OggS\0", 5};
constexpr std::string_view kIdentificationMark = "\x01vorbis";
constexpr std::size_t kRateInIdentification = 12;
constexpr std::size_t kFlagsInPage = 5;
constexpr std::size_t kFramesSoFarInPage = 6;
constexpr std::uint64_t kLastPageFlag = 4;

// Reads little-endian, highest byte first: 44 AC 00 00 gives 44100. A mark that was not found
// comes in as npos and throws here.
std::uint64_t NumberAt(std::string_view bytes, std::size_t start, std::size_t offset, std::size_t size)
{
    if (start == std::string_view::npos || start + offset + size > bytes.size())
        throw std::runtime_error("the sound is not Ogg Vorbis");
    std::uint64_t number = 0;
    for (std::size_t i = size; i-- > 0;)
        number = number << 8 | static_cast<unsigned char>(bytes[start + offset + i]);
    return number;
}

} // namespace

AudioClip::AudioClip(std::string ogg) : ogg_(std::make_shared<const std::string>(std::move(ogg)))
{
    const std::string_view bytes = *ogg_;
    held_.Set(ogg_->capacity());
    const std::uint64_t rate = NumberAt(bytes, bytes.find(kIdentificationMark), kRateInIdentification, 4);
    const std::size_t lastPage = bytes.rfind(kPageMark);
    // A file that lost its end still has a last page, but one without the closing flag.
    if (rate == 0 || !(NumberAt(bytes, lastPage, kFlagsInPage, 1) & kLastPageFlag))
        throw std::runtime_error("the sound is cut short");
    length_ = static_cast<float>(NumberAt(bytes, lastPage, kFramesSoFarInPage, 8)) / static_cast<float>(rate);
}

AssetRef<AudioClip> AudioClip::Silence(float seconds)
{
    // The bytes stay empty, so the device plays nothing while a voice still counts the length.
    const std::shared_ptr<AudioClip> clip{new AudioClip};
    clip->length_ = seconds;
    return clip;
}

} // namespace lorimel
