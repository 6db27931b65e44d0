/*
 * Turns a paint and a set of features into a linked program that is ready to draw. Use finds or
 * builds the program kept for the shader and features, makes it current, then sets the paint's
 * textures, values and blending. Uniforms are listed once after linking and split by prefix: "u_"
 * ones are set by the engine through Set, the others are filled from the paint on each Use.
 * LinkAhead may start the default programs earlier on the loader's thread, and the constructor
 * collects them. Uniform calls reach whichever program is current, so Set belongs after Use and
 * before another program is made current.
 */
#include "engine/render/gl/GlProgram.h"

#include "engine/core/Immortal.h"
#include "engine/render/gl/GlLoader.h"
#include "engine/render/gl/GlTexture.h"
#include "engine/time/Time.h"

#include <fmt/format.h>

#include <array>
#include <future>
#include <map>

namespace lorimel {
namespace {

// Has to stay above the mask, shadow and lightmap units, or a material's texture would displace
// one of them.
constexpr int kFirstMaterialUnit = 3;
/// "_Time" starts again after this long, before a float becomes too coarse for smooth motion.
constexpr double kTimeWrapSeconds = 3600;

// One for each shader and context, kept in the shader's own slot. A new context finds a stale copy
// there and starts with an empty map.
struct Programs final : GlCopy<Programs> {
    std::map<ShaderFeatures, GlProgram> byFeatures;
};

struct Defaults {
    Shader textured{"vec4 Shade() { return texture(_MainTex, uv) * tint; }"};
    Shader plain{"vec4 Shade() { return tint; }"};
    Texture white{1, 1, std::vector<Color32>(1)};
};

using InfoLog = std::array<char, 2048>;

// Expects premultiplied colours. Additive and Multiply leave the target's alpha as it was.
void SetBlend(Blend blend)
{
    if (blend == Blend::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // Multiply gives source * target + target * (1 - alpha): an opaque 0.5 halves the target, and
    // a fully transparent black leaves it unchanged.
    if (blend == Blend::Additive)
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    else if (blend == Blend::Multiply)
        glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    else
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

/// Gives the compiler's complaints.
std::string Attach(GLuint program, GLenum stage, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    InfoLog log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it lives on while attached, and goes when LinkInto
    // detaches it.
    glDeleteShader(shader);
    return log.data();
}

/// Compiles the shader's stages into `program` and links it, and gives the compiler's complaints.
std::string LinkInto(GLuint program, const Shader& shader, ShaderFeatures features)
{
    std::string complaints = Attach(program, GL_VERTEX_SHADER, VertexShaderSource(features));
    complaints += Attach(program, GL_FRAGMENT_SHADER, FragmentShaderSource(features, shader.Source()));
    glLinkProgram(program);
    // Linked, the program needs its stages no more, and they hold the compiler's work on them.
    std::array<GLuint, 2> stages{};
    GLsizei count = 0;
    glGetAttachedShaders(program, stages.size(), &count, stages.data());
    for (GLsizei i = 0; i < count; ++i)
        glDetachShader(program, stages[i]);
    return complaints;
}

/// Programs being linked on the loader's thread, for the context that was current when they were asked for.
struct Ahead {
    struct Program {
        const Shader* shader;
        ShaderFeatures features;
        int context;
        std::future<GLuint> name;
    };
    std::vector<Program> programs;

    /// The program's name, linked or not, where it was linked ahead for the current context.
    std::optional<GLuint> Take(const Shader& shader, ShaderFeatures features)
    {
        const auto found = std::ranges::find_if(programs, [&](const Program& program) {
            return program.shader == &shader && program.features == features &&
                   program.context == GlObject::CurrentContext();
        });
        if (found == programs.end())
            return std::nullopt;
        // Waits here if the loader's thread is still at work. A name of 0 counts as none, and the
        // constructor then links the program itself.
        const GLuint name = found->name.get();
        programs.erase(found);
        return name == 0 ? std::nullopt : std::optional(name);
    }
};

} // namespace

const GlProgram* GlProgram::Use(const Paint& paint, ShaderFeatures features)
{
    const Defaults& defaults = Immortal<Defaults>();
    const Shader* shader = paint.CustomShader();
    if (!shader)
        shader = paint.MainTexture() ? &defaults.textured : &defaults.plain;

    // The program is built in place only when these features are new to the shader, so the first
    // use pays for compiling. One that failed stays in the map with linked_ false, and is not
    // compiled again in every frame.
    const GlProgram& program = Programs::Of(*shader).byFeatures.try_emplace(features, *shader, features).first->second;
    if (!program.linked_)
        return nullptr;
    glUseProgram(program.name_);
    program.SetProperties(paint);
    SetBlend(paint.FinalBlend());
    return &program;
}

void GlProgram::LinkAhead()
{
    const std::optional<GlLoader::Target> target = GlLoader::Current();
    if (!target)
        return;
    const Defaults& defaults = Immortal<Defaults>();
    auto& ahead = Immortal<Ahead>().programs;
    // Take would never match entries of an earlier context.
    std::erase_if(ahead, [](const Ahead::Program& program) { return program.context != GlObject::CurrentContext(); });
    // What almost every sprite and text is drawn with.
    for (const Shader* shader : {&defaults.textured, &defaults.plain}) {
        // The job runs later on another thread. It captures a pointer to a default shader, which
        // outlives it, and leaves the link status for Link to check.
        auto name = GlLoader::Make(*target, [shader] {
            const GLuint program = glCreateProgram();
            LinkInto(program, *shader, {});
            return program;
        });
        ahead.push_back({shader, {}, GlObject::CurrentContext(), std::move(name)});
    }
}

GlProgram::GlProgram(const Shader& shader, ShaderFeatures features)
{
    const std::optional<GLuint> linkedAhead = Immortal<Ahead>().Take(shader, features);
    // Frees the empty program that name_ was created with, and owns the loader's instead.
    if (linkedAhead)
        name_.Replace(*linkedAhead);
    linked_ = Guard([&] { Link(shader, features, linkedAhead.has_value()); });
    if (!linked_)
        return;
    ListUniforms();
    // Sampler uniforms are part of the program's state, so setting them once is enough, but the
    // program has to be current for it.
    glUseProgram(name_);
    glUniform1i(Location("u_mask"), kMaskUnit);
    glUniform1i(Location("u_shadowMap"), kShadowUnit);
    glUniform1i(Location("u_lightmap"), kLightmapUnit);
}

void GlProgram::Set(std::string_view name, std::span<const Vec3> values) const
{
    // `values` must not be empty, since its first element is read for the address. The vectors are
    // passed as one run of floats.
    glUniform3fv(Location(name), static_cast<GLsizei>(values.size()), &values.front().x);
}

void GlProgram::Set(std::string_view name, std::span<const Vec4> values) const
{
    glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), &values.front().x);
}

void GlProgram::Set(std::string_view name, const Mat4& value) const
{
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

void GlProgram::Link(const Shader& shader, ShaderFeatures features, bool linkedAhead)
{
    // A program linked ahead brings no compiler's complaints along, so a failure is described by
    // the program's own log alone.
    const std::string complaints = linkedAhead ? std::string() : LinkInto(name_, shader, features);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (!linked) {
        InfoLog log{};
        glGetProgramInfoLog(name_, log.size(), nullptr, log.data());
        throw std::runtime_error(
            fmt::format("the shader \"{}\" does not compile: {}{}", shader.Name(), complaints, log.data()));
    }
}

void GlProgram::ListUniforms()
{
    GLint count = 0;
    glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> text{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(name_, i, text.size(), nullptr, &size, &type, text.data());

        std::string name = text.data();
        // OpenGL reports an array under its first element: "u_x[0]" is listed as "u_x", the name
        // that callers pass to Set. The location is still asked for with the full text.
        name = name.substr(0, name.find('['));
        auto& list = name.starts_with("u_") ? engineUniforms_ : properties_;
        list.push_back({name, glGetUniformLocation(name_, text.data()), type});
    }
}

void GlProgram::SetProperties(const Paint& paint) const
{
    int unit = kFirstMaterialUnit;
    for (const auto& [name, location, type] : properties_) {
        if (type == GL_SAMPLER_2D) {
            const Texture* texture = name == Material::kMainTexture ? paint.MainTexture() : paint.FindTexture(name);
            // A sampler without a texture gets the white one, so that it does not read what an
            // earlier draw left on the unit. The first sampler takes unit 3, the next one 4.
            GlTexture::Bind(texture ? *texture : Immortal<Defaults>().white, unit);
            glUniform1i(location, unit++);
            continue;
        }

        // Only a fallback: a paint with its own "_Time" wins. At 7300 seconds the shader gets 100.
        // Other properties that the paint lacks fall back to 0, so that no value stays from the
        // paint before.
        const float fallback = name == "_Time" ? static_cast<float>(std::fmod(Time::Now(), kTimeWrapSeconds)) : 0;
        const Vec4 value = paint.Vector(name, Vec4{fallback});
        // Shorter types take the leading components, so a vec2 gets x and y. Uniforms of other
        // types, such as matrices, are passed over.
        if (type == GL_FLOAT)
            glUniform1fv(location, 1, &value.x);
        else if (type == GL_FLOAT_VEC2)
            glUniform2fv(location, 1, &value.x);
        else if (type == GL_FLOAT_VEC3)
            glUniform3fv(location, 1, &value.x);
        else if (type == GL_FLOAT_VEC4)
            glUniform4fv(location, 1, &value.x);
    }
}

GLint GlProgram::Location(std::string_view name) const
{
    const auto found = std::ranges::find(engineUniforms_, name, &Uniform::name);
    // OpenGL silently ignores values set at location -1, which is what lets Set be called for
    // uniforms that the program lacks.
    return found == engineUniforms_.end() ? -1 : found->location;
}

} // namespace lorimel
