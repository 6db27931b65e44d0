#pragma once

#include "engine/render/Paint.h"
#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/ShaderFrame.h"

#include <span>

namespace lorimel {

/// A shader compiled with one set of features.
class GlProgram {
public:
    /// Texture units that the passes bind by themselves; a material's textures take the ones after.
    static constexpr int kMaskUnit = 0;
    static constexpr int kShadowUnit = 1;
    static constexpr int kLightmapUnit = 2;

    /// Sets the device up to draw with a paint: its program, its blending, its textures and its properties. Null when
    /// its shader does not compile, which is reported once.
    static const GlProgram* Use(const Paint& paint, ShaderFeatures features);

    /// Has the programs that almost everything is drawn with linked on the loader's thread, while the game starts.
    static void LinkAhead();

    GlProgram(const Shader& shader, ShaderFeatures features);

    /// These set the engine's own uniforms, and ignore those that the program does without.
    void Set(std::string_view name, float value) const { glUniform1f(Location(name), value); }
    void Set(std::string_view name, const Vec3& value) const { Set(name, std::span(&value, 1)); }
    void Set(std::string_view name, const Vec4& value) const { Set(name, std::span(&value, 1)); }
    void Set(std::string_view name, std::span<const Vec3> values) const;
    void Set(std::string_view name, std::span<const Vec4> values) const;
    void Set(std::string_view name, const Mat4& value) const;

private:
    struct Uniform {
        std::string name;
        GLint location;
        GLenum type;
    };

    /// Compiles and links the program here, unless it was `linkedAhead`, and throws where it did not link.
    void Link(const Shader& shader, ShaderFeatures features, bool linkedAhead);
    void ListUniforms();
    void SetProperties(const Paint& paint) const;
    GLint Location(std::string_view name) const;

    GlObject name_{GlObject::Kind::Program};
    bool linked_ = false;
    std::vector<Uniform> engineUniforms_;
    std::vector<Uniform> properties_;
};

} // namespace lorimel
