/*
 * Turns named JSON entries into recipes that no longer depend on the JSON or the score folder.
 * RecipeReader reads a sound's fields, then its layers, and calls itself again for a layer that
 * borrows another sound, which makes the result a tree. Short instrument phrases are wrapped into
 * full ABC scores, so that later steps see one kind of score. Fields it does not know are refused
 * with an exception instead of being skipped. Fingerprint flattens the finished tree into text for
 * comparison.
 */
#include "pack/sound/SoundRecipe.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace lorimel::pack {
namespace {

constexpr double kDefaultStepSeconds = 0.1;
constexpr double kClickFreeAttackSeconds = 0.002;
// The sound asked for has depth 0, so a chain of eight borrowings passes and the ninth throws.
// This is also what ends a ring of sounds that borrow one another.
constexpr std::size_t kMaxBorrowingDepth = 8;

/// General MIDI programs, counted from 0.
const std::map<std::string, int> kInstruments = {
    {"piano", 0},      {"celesta", 8},   {"glockenspiel", 9}, {"musicbox", 10},   {"vibraphone", 11}, {"marimba", 12},
    {"xylophone", 13}, {"bells", 14},    {"guitar", 24},      {"bass", 32},       {"pizzicato", 45},  {"harp", 46},
    {"timpani", 47},   {"strings", 48},  {"trumpet", 56},     {"horn", 60},       {"bassoon", 70},    {"clarinet", 71},
    {"flute", 73},     {"kalimba", 108}, {"steeldrum", 114},  {"woodblock", 115}, {"bird", 123},
};

// The instrument must be "drums" or a key of kInstruments, which ReadSource checks first. A plain
// note lasts an eighth, and the tempo makes an eighth last one step: 0.1 seconds gives 600 eighths
// a minute. The tempo is rounded to a whole number, so 0.07 seconds gives 857. The closing rest of
// eight eighths then adds 0.8 seconds at the default step.
std::string ScoreOfPhrase(const std::string& instrument, const std::string& notes, double stepSeconds)
{
    // Channel 10 is the percussion channel of General MIDI, where notes choose drums and no
    // program is needed.
    const std::string voice =
        instrument == "drums" ? "channel 10" : fmt::format("program {}", kInstruments.at(instrument));
    // Without the closing rest, the synthesiser would stop while the last note still rings.
    return fmt::format("X:1\nM:none\nL:1/8\nQ:1/8={}\nK:C\n%%MIDI {}\n%%MIDI beat 96 96 96 1\n{} z8|\n",
                       std::lround(60 / stepSeconds), voice, notes);
}

std::string ReadScore(const std::filesystem::path& file)
{
    const std::optional<std::string> score = ReadFile(file);
    if (!score)
        throw std::runtime_error{"there is no score " + file.filename().string()};
    return *score;
}

double Seconds(const Json& value)
{
    const auto seconds = value.get<double>();
    if (seconds < 0)
        throw std::runtime_error{"a time cannot be negative"};
    return seconds;
}

// Holds the JSON by reference, so a reader must not outlive the sounds it was given.
class RecipeReader {
public:
    RecipeReader(const Json& sounds, std::filesystem::path folder) : sounds_{sounds}, folder_{std::move(folder)} {}

    SoundRecipe Read(const std::string& name, std::size_t depth) const
    {
        if (!sounds_.contains(name))
            throw std::runtime_error{"this file has no sound " + name};
        if (depth > kMaxBorrowingDepth)
            throw std::runtime_error{"the sound " + name + " borrows itself"};

        const Json& entry = sounds_.at(name);
        // An entry that is a bare array is short for an object with only a mix, so both forms go
        // through the same loop.
        const Json fields = entry.is_array() ? Json{{"mix", entry}} : entry;
        SoundRecipe recipe;
        for (const auto& [key, value] : fields.items()) {
            if (key == "mix") {
                for (const Json& layer : value)
                    recipe.layers.push_back(ReadLayer(layer, depth));
            } else if (key == "length")
                recipe.length = Seconds(value);
            else if (key == "loop")
                recipe.loop = Seconds(value);
            else if (key == "level")
                recipe.level = value.get<float>();
            else if (key == "stereo")
                recipe.stereo = value.get<bool>();
            else
                throw std::runtime_error{"a sound has no field " + key};
        }
        // Catches a missing mix as well as an empty one.
        if (recipe.layers.empty())
            throw std::runtime_error{"the mix is empty"};
        return recipe;
    }

private:
    SoundRecipe::Layer ReadLayer(const Json& fields, std::size_t depth) const
    {
        // Read ahead of the loop because an instrument phrase needs it, whatever the order of the
        // keys. The loop therefore has to let "step" pass without taking it for a source.
        const double step = fields.value("step", kDefaultStepSeconds);
        if (step <= 0)
            throw std::runtime_error{"step must be above 0"};

        SoundRecipe::Layer layer;
        int sources = 0;
        for (const auto& [key, value] : fields.items()) {
            if (key == "effects")
                layer.effects = value.get<std::string>();
            else if (key == "at")
                layer.at = Seconds(value);
            else if (key == "attack")
                layer.attack = Seconds(value);
            else if (key == "decay")
                layer.decay = Seconds(value);
            else if (key == "gain")
                layer.gain = value.get<float>();
            else if (key != "step") {
                // Any key left over must name a source; ReadSource throws for one it does not
                // know. A layer with both "piano" and "harp" gets through here but ends with a
                // count of 2 and is refused below.
                ReadSource(layer, key, value.get<std::string>(), step, depth);
                ++sources;
            }
        }
        if (sources != 1)
            throw std::runtime_error{"a layer needs exactly one of synth, score, sound or an instrument"};
        // A waveform that starts at once from full strength clicks, so a synth layer gets a short
        // fade-in at least: an attack of 0 becomes 0.002, while 0.05 stays.
        if (!layer.synth.empty())
            layer.attack = std::max(layer.attack, kClickFreeAttackSeconds);
        return layer;
    }

    // Fills the one member of the layer that says where its audio comes from. A borrowed sound is
    // read afresh for each layer that names it, one level deeper, so errors inside it surface here
    // too. Instrument phrases end up in the same member as score files, and the renderer cannot
    // tell them apart.
    void ReadSource(SoundRecipe::Layer& layer, const std::string& kind, const std::string& text, double step,
                    std::size_t depth) const
    {
        if (kind == "synth")
            layer.synth = text;
        else if (kind == "score")
            layer.score = ReadScore(folder_ / text);
        else if (kind == "sound")
            layer.borrowed = std::make_shared<SoundRecipe>(Read(text, depth + 1));
        else if (kind == "drums" || kInstruments.contains(kind))
            layer.score = ScoreOfPhrase(kind, text, step);
        else
            throw std::runtime_error{"a layer has no field or instrument " + kind};
    }

    const Json& sounds_;
    std::filesystem::path folder_;
};

} // namespace

SoundRecipe SoundRecipe::Read(const Json& sounds, const std::string& name, const std::filesystem::path& folder)
{
    return RecipeReader{sounds, folder}.Read(name, 0);
}

// Holds the text of the scores and not their file names, so an edited score changes the result.
// Borrowed recipes are included in full, so a change in one reaches every sound that uses it. A
// new field that affects the sound must be added here, or recipes differing only in it would
// compare equal. The renderer's own constants are not covered.
std::string SoundRecipe::Fingerprint() const
{
    std::string text = fmt::format("{} {} {} {}", length, loop, level, stereo);
    for (const Layer& layer : layers)
        text += fmt::format("[{}|{}|{}|{}|{} {} {} {}]", layer.synth, layer.score,
                            layer.borrowed ? layer.borrowed->Fingerprint() : "", layer.effects, layer.at, layer.attack,
                            layer.decay, layer.gain);
    return text;
}

} // namespace lorimel::pack
