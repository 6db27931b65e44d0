/*
 * Renders a recipe by running command-line audio tools and exchanging raw 32-bit float files with
 * them in a scratch folder. Render mixes the layers, and each layer comes from sox, from a score
 * played through abc2midi and FluidSynth, or from mixing a borrowed recipe the same way. The
 * scratch files have fixed names, so each step reads its result into memory before another step
 * may overwrite it. That is what lets borrowed recipes nest, and why two threads cannot share a
 * renderer. A tool that fails, or a layer without sound, ends the rendering with an exception.
 */
#include "pack/sound/SoundRenderer.h"

#include "engine/core/Files.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <stdexcept>

namespace lorimel::pack {
namespace {

using Command = std::vector<std::string>;

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr const char* kOggQuality = "4";
/// The loudness of a sound whose `level` is 0.
constexpr float kReferenceDecibels = -16;
/// Effects may amplify, and sox clips whatever passes full scale.
constexpr float kEffectHeadroom = 0.25f;

Command operator+(Command first, const Command& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Splits at whitespace and knows no quotes, so an argument that may contain blanks, such as a
// path, has to be added as its own element.
Command Words(const std::string& text)
{
    Command words;
    std::istringstream stream{text};
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

/// Repeatable noise and no dither: the same recipe gives the same bytes.
Command Sox()
{
    return {"sox", "-R", "-D", "-V1"};
}

// A raw file has no header, so sox must be told its format, rate and channels. These options apply
// to the file named after them and have to come before it.
Command RawFile(const std::filesystem::path& file, int channels)
{
    return {"-t", "f32", "-r", std::to_string(Waveform::kRate), "-c", std::to_string(channels), file};
}

// A file that cannot be read counts as empty, which ReadWave then reports as an empty layer.
std::string ReadBytes(const std::filesystem::path& file)
{
    return ReadFile(file).value_or("");
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes)
{
    if (!WriteFile(file, bytes))
        throw std::runtime_error{"cannot write " + file.string()};
}

Waveform ReadWave(const std::filesystem::path& file, int channels)
{
    const std::string bytes = ReadBytes(file);
    // Bytes that do not fill a whole float are dropped: 10 bytes give 2 samples.
    Waveform wave{channels, std::vector<float>(bytes.size() / sizeof(float))};
    if (wave.samples.empty())
        throw std::runtime_error{"a layer is empty"};
    std::memcpy(wave.samples.data(), bytes.data(), wave.samples.size() * sizeof(float));
    return wave;
}

void WriteWave(const std::filesystem::path& file, const Waveform& wave)
{
    WriteBytes(file, {reinterpret_cast<const char*>(wave.samples.data()), wave.samples.size() * sizeof(float)});
}

void SetPeak(Waveform& wave, float peak)
{
    // Silence has no peak to scale, and going on would divide by zero.
    if (wave.Peak() == 0)
        throw std::runtime_error{"a layer is silent"};
    wave.Amplify(peak / wave.Peak());
}

} // namespace

SoundRenderer::SoundRenderer()
{
    // mkdtemp replaces the six X in place with a unique ending, so it needs the string's own
    // buffer.
    std::string folder = std::filesystem::temp_directory_path() / "lorimel-sound-XXXXXX";
    if (!mkdtemp(folder.data()))
        throw std::runtime_error{"cannot make the folder " + folder};
    scratch_ = folder;
}

SoundRenderer::~SoundRenderer()
{
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(scratch_, ignored);
}

Waveform SoundRenderer::Render(const SoundRecipe& recipe)
{
    // Only the outermost recipe decides the channel count and the level. A borrowed recipe is
    // mixed with the channels of its borrower, and its own `level` and `stereo` are not used.
    Waveform wave = Mix(recipe, recipe.stereo ? 2 : 1);
    wave.Level(kReferenceDecibels + recipe.level);
    return wave;
}

std::string SoundRenderer::EncodeOgg(const Waveform& wave)
{
    const auto raw = scratch_ / "finished.raw";
    const auto ogg = scratch_ / "finished.ogg";
    WriteWave(raw, wave);
    // The options after the raw file belong to the Ogg file. The empty comment replaces the one
    // sox would add by itself.
    Run(Sox() + RawFile(raw, wave.channels) + Command{"-C", kOggQuality, "--comment", "", ogg});
    return ReadBytes(ogg);
}

Waveform SoundRenderer::Mix(const SoundRecipe& recipe, int channels)
{
    Waveform mix{channels, {}};
    for (const SoundRecipe::Layer& layer : recipe.layers)
        mix.Add(RenderLayer(layer, channels), layer.at);
    // The cut comes before the fold, so a loop is made from the shortened sound. A length or loop
    // of 0 skips its step.
    mix.TrimSilentTail();
    if (recipe.length > 0)
        mix.Cut(recipe.length);
    if (recipe.loop > 0)
        mix.FoldIntoLoop(recipe.loop);
    return mix;
}

Waveform SoundRenderer::RenderLayer(const SoundRecipe::Layer& layer, int channels)
{
    // A borrowed recipe is looked for first, then a score; a layer with neither is taken as synth.
    Waveform wave = layer.borrowed        ? Mix(*layer.borrowed, channels)
                    : layer.score.empty() ? Synthesise(layer.synth, channels)
                                          : Perform(layer.score, channels);
    if (!layer.effects.empty()) {
        // Peaking at 0.25 leaves effects room to amplify about fourfold before sox clips.
        SetPeak(wave, kEffectHeadroom);
        wave = Process(wave, layer.effects, channels);
    }
    wave.Shape(layer.attack, layer.decay);
    // Set last, so `gain` fixes the peak of the finished layer, however loud its source was and
    // whatever effects and fades did to it.
    SetPeak(wave, DecibelsToFactor(layer.gain));
    return wave;
}

Waveform SoundRenderer::Synthesise(const std::string& synth, int channels)
{
    const auto raw = scratch_ / "synth.raw";
    // `-n` stands for an input without a file, so the rate has to be given here. A synth text such
    // as "0.5 sine 440" passes the check below, while "sine 440" reads as length 0 and throws.
    const Command silence{"-r", std::to_string(Waveform::kRate), "-n"};
    // Without a length sox would synthesise until the disk is full.
    if (std::strtod(synth.c_str(), nullptr) <= 0)
        throw std::runtime_error{"synth must start with its length in seconds: " + synth};
    Run(Sox() + silence + RawFile(raw, channels) + Command{"synth"} + Words(synth));
    return ReadWave(raw, channels);
}

Waveform SoundRenderer::Perform(const std::string& score, int channels)
{
    const auto abc = scratch_ / "score.abc";
    const auto midi = scratch_ / "score.mid";
    const auto raw = scratch_ / "score.raw";
    WriteBytes(abc, score);
    // abc2midi reports a faulty score in words only.
    const std::string report = Run({"abc2midi", abc, "-o", midi});
    // Errors are looked for before warnings, but either one refuses the score. The message runs
    // from the complaint to the end of its line.
    for (const char* complaint : {"Error", "Warning"}) {
        if (const auto start = report.find(complaint); start != std::string::npos)
            throw std::runtime_error{"in the score: " + report.substr(start, report.find('\n', start) - start)};
    }
    // The words end in `-r`, so the rate must be the first element appended.
    Run(Words("fluidsynth -n -i -q -o synth.dynamic-sample-loading=1 -o synth.chorus.active=0 "
              "-o synth.reverb.room-size=0.55 -T raw -O float -r") +
        Command{std::to_string(Waveform::kRate), "-F", raw, kSoundFont, midi});
    // FluidSynth writes two channels whatever was asked for. For mono, sox mixes them down in a
    // pass without effects.
    const Waveform stereo = ReadWave(raw, 2);
    return channels == stereo.channels ? stereo : Process(stereo, "", channels);
}

Waveform SoundRenderer::Process(const Waveform& wave, const std::string& effects, int channels)
{
    const auto before = scratch_ / "before.raw";
    const auto after = scratch_ / "after.raw";
    WriteWave(before, wave);
    // sox expects effects after the output file, and converts between channel counts when the two
    // files differ.
    Run(Sox() + RawFile(before, wave.channels) + RawFile(after, channels) + Words(effects));
    return ReadWave(after, channels);
}

std::string SoundRenderer::Run(const Command& command)
{
    std::vector<char*> arguments;
    // The pointers lead into `command`, which outlives the call, and the list must end with a null
    // pointer. posix_spawnp does not write through them, which is why the cast is allowed.
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    // Output goes to a file and not a pipe, so a talkative program cannot block on a full pipe
    // while this one waits for it. The file is truncated for each run.
    const auto log = scratch_ / "tool.log";
    posix_spawn_file_actions_t redirection;
    posix_spawn_file_actions_init(&redirection);
    posix_spawn_file_actions_addopen(&redirection, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     S_IRUSR | S_IWUSR);
    // Must follow the opening above, so that errors land in the same file as normal output.
    posix_spawn_file_actions_adddup2(&redirection, STDOUT_FILENO, STDERR_FILENO);
    pid_t process = 0;
    // Looks the program up in PATH and returns the error number directly. After an error there is
    // no process to wait for.
    const int error = posix_spawnp(&process, arguments.front(), &redirection, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&redirection);
    if (error != 0)
        throw std::runtime_error{"cannot run " + command.front() + "; is it installed?"};

    int status = 0;
    // A program ended by a signal counts as failed, as does any exit code but 0. The log is read
    // only after the wait, when the program has finished writing.
    const bool succeeded = waitpid(process, &status, 0) == process && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::string output = ReadBytes(log);
    if (!succeeded)
        throw std::runtime_error{command.front() + " failed: " + output};
    return output;
}

} // namespace lorimel::pack
