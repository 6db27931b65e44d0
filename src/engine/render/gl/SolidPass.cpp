/*
 * Draws a camera's solid meshes into a picture, either as a draft straight onto it or as a part
 * drawn in separate buffers and then copied in. Both ways meet in Draw, which updates the shadow
 * map, clears the target, draws the meshes in sorted order and, unless the buffers draw on the
 * picture itself, blits the result into place. Buffers keep their storage between calls and make
 * it again when its format no longer serves, so memory comes back through ReleaseIdleBuffers or
 * ReleaseBuffers. GL bindings outlast the methods that set them, so the order of binds matters.
 */
#include "engine/render/gl/SolidPass.h"

#include "engine/core/ScopeExit.h"
#include "engine/render/CameraView.h"
#include "engine/render/gl/GlMesh.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTexture.h"

namespace lorimel {
namespace {

/// Opaque meshes from the front, so that hidden pixels are never shaded; then the others from the back.
std::vector<const SolidDraw*> InDrawingOrder(const CameraView& view)
{
    // The sort key puts opaque meshes first, as false sorts before true. Blended ones carry a
    // negated distance: of two at 2 and 10 units the keys are -2 and -10, so the farther is drawn
    // first. Equal keys fall back on the pointers, which follow the list's order.
    std::vector<std::pair<std::pair<bool, float>, const SolidDraw*>> places;
    for (const SolidDraw& solid : view.list.Solids()) {
        const Vec3 center = solid.localToWorld * Vec4{solid.mesh->LocalBounds().Center(), 1};
        const float distance = glm::distance(center, view.eye);
        const bool blended = solid.paint.FinalBlend() != Blend::Opaque;
        // A NaN has no place in an ordering and would break the sort, so a mesh without a finite
        // distance is not drawn.
        if (std::isfinite(distance))
            places.push_back({{blended, blended ? -distance : distance}, &solid});
    }
    std::ranges::sort(places);

    std::vector<const SolidDraw*> solids;
    for (const auto& [place, solid] : places)
        solids.push_back(solid);
    return solids;
}

void SetLights(const GlProgram& program, const SceneLights& lights)
{
    program.Set("u_ambient", lights.ambient);
    // The sun shines along its forward axis, so the way towards it is the reverse.
    program.Set("u_toSun", lights.sunRotation * -kForward);
    program.Set("u_sunColor", lights.sunColor);
    program.Set("u_shadowStrength", lights.shadowStrength);
    program.Set("u_lampPlaces", lights.lampPlaces);
    program.Set("u_lampColors", lights.lampColors);
}

} // namespace

// PrepareOn attaches the picture before Draw starts, and Detach may come only after the last mesh.
// The sample count of 0 tells Draw that there is nothing to copy.
void SolidPass::DrawDraft(const CameraView& view, RenderTexture& picture)
{
    // Straight onto the picture, which a draft covers whole: a colour buffer of the screen's size fewer.
    const PixelRect whole{0, 0, picture.Width(), picture.Height()};
    Draw(view, picture, draft_.PrepareOn(picture), 0, whole, Shadows::Plain);
    draft_.Detach();
}

void SolidPass::DrawFine(const CameraView& view, RenderTexture& picture, PixelRect part)
{
    // Only as many rows as the part has, since several samples a pixel make these the largest buffers of all.
    Draw(view, picture, fine_.Prepare(picture.Width(), part.Height(), view.samples), view.samples, part, Shadows::Soft);
}

void SolidPass::ReleaseIdleBuffers()
{
    // The flag is cleared by the asking, so buffers outlive the first call after a drawing and go
    // at the second if nothing was drawn in between.
    if (!std::exchange(hasDrawn_, false))
        ReleaseBuffers();
}

void SolidPass::ReleaseBuffers()
{
    draft_.Release();
    fine_.Release();
    resolved_.Release();
}

void SolidPass::Draw(const CameraView& view, RenderTexture& picture, GLuint buffers, int samples, PixelRect part,
                     Shadows shadows)
{
    hasDrawn_ = true;
    const GlTarget resolved = GlTexture::TargetOf(picture);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Runs at the early return too, so later passes find depth testing and culling off.
    const ScopeExit restore([] {
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
    });

    // Drawing the map uses a framebuffer of its own, so it comes before this pass sets its
    // viewport. Without shadows, the meshes take programs that read no map.
    if (!shadows_.Update(view.list.Solids(), view.lights))
        shadows = Shadows::None;
    const Vec4 background = view.background.value_or(Vec4{0});
    // The buffers' bottom row is the part's.
    const GlTarget drawn{buffers, part.Moved(0, -part.bottom)};
    drawn.Clear(background.r, background.g, background.b, background.a);
    // The viewport keeps the whole picture's size, so the projection is the same for any part, and
    // is shifted down to bring the part to the buffers' first row. For rows 100 to 300 it starts
    // at -100: picture row 100 lands on row 0, and 200 rows of buffer are enough.
    glViewport(0, -part.bottom, picture.Width(), picture.Height());
    for (const SolidDraw* solid : InDrawingOrder(view))
        DrawMesh(view, *solid, shadows);

    if (samples == 0)
        return;
    const auto [left, bottom, right, top] = part;
    const int rows = top - bottom;
    // A blit obeys the scissor test, so a rectangle left over from drawing would cut the copy.
    glDisable(GL_SCISSOR_TEST);
    if (samples > 1) {
        // Samples are resolved only in place, so through a buffer of one sample.
        const GLuint single = resolved_.Prepare(picture.Width(), rows, 1);
        // Prepare may have bound its own framebuffer for both reading and drawing, so both are set
        // after it.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, buffers);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, single);
        glBlitFramebuffer(left, 0, right, rows, left, 0, right, rows, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, single);
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.framebuffer);
    // This second copy moves the rows to their place: for a part from 100 to 300, rows 0 to 200 go
    // to 100 to 300.
    glBlitFramebuffer(left, 0, right, rows, left, bottom, right, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Storage grows in height but is not made again for a shorter part: after 400 rows, a call for 300
// keeps it and one for 500 replaces it. Width and samples must match exactly.
GLuint SolidPass::Buffers::Prepare(int width, int height, int samples)
{
    // Taller ones serve as they are.
    const bool fits = format_.x == width && format_.y >= height && format_.z == samples;
    if (const glm::ivec3 format{width, height, samples}; !fits) {
        format_ = format;
        const auto attach = [&](GLuint buffer, GLenum storage, GLenum attachment) {
            glBindRenderbuffer(GL_RENDERBUFFER, buffer);
            // A count of 0 asks GL for ordinary storage of one sample, which a resolve can be
            // copied into.
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, storage, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        };
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
        // Four bytes of colour and four of depth at each sample.
        constexpr std::size_t kBytesPerSample = 8;
        // The cast comes first so that the product is not worked out in int. At 1920 by 1080 with
        // 4 samples it is 66,355,200 bytes.
        held_.Set(static_cast<std::size_t>(width) * height * std::max(samples, 1) * kBytesPerSample);
    }
    return framebuffer_;
}

GLuint SolidPass::Buffers::PrepareOn(const RenderTexture& picture)
{
    // Told apart from buffers of their own by a count of samples that those never have.
    const glm::ivec3 format{picture.Width(), picture.Height(), 0};
    // Bound even when the format is unchanged, since the picture is attached anew on every call.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (format_ != format) {
        format_ = format;
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, format.x, format.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        constexpr std::size_t kDepthBytes = 4;
        held_.Set(static_cast<std::size_t>(format.x) * format.y * kDepthBytes);
    }
    GlTexture::DrawOnto(picture);
    return framebuffer_;
}

void SolidPass::Buffers::Detach()
{
    // Left attached, a picture that goes would keep its storage.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // Texture 0 takes the colour away; the depth buffer stays attached for the next draft.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
}

void SolidPass::Buffers::Release()
{
    // The zeroed format both marks the storage as gone, so that a second call does nothing, and
    // makes the next Prepare allocate again.
    if (std::exchange(format_, {0, 0, 0}) == glm::ivec3{0, 0, 0})
        return;
    // Storage of no size is freed.
    for (const auto [buffer, storage] : {std::pair<GLuint, GLenum>{color_, GL_RGBA8}, {depth_, GL_DEPTH_COMPONENT24}}) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, storage, 0, 0);
    }
    held_.Set(0);
}

void SolidPass::DrawMesh(const CameraView& view, const SolidDraw& solid, Shadows shadows)
{
    // The sign tells whether the matrix mirrors the mesh. Zero means that it is flattened, and its
    // matrix would have no inverse for the normals below.
    const float determinant = glm::determinant(glm::mat3(solid.localToWorld));
    if (determinant == 0)
        return;

    const Paint& paint = solid.paint;
    // A lightmap holds all the light there is.
    const bool lit = paint.material->GetShading() == Shading::Lit && !solid.lightmap;
    const bool shadowed = lit && shadows != Shadows::None;
    const GlProgram* program = GlProgram::Use(paint, {.solid = true,
                                                      .lit = lit,
                                                      .shadowed = shadowed,
                                                      .softShadowed = shadowed && shadows == Shadows::Soft,
                                                      .lightmapped = solid.lightmap != nullptr});
    if (!program)
        return;

    program->Set("u_localToWorld", solid.localToWorld);
    // The inverse transpose keeps normals at right angles to their surface when the scale is
    // uneven.
    program->Set("u_normalToWorld", glm::transpose(glm::inverse(solid.localToWorld)));
    program->Set("u_worldToClip", view.worldToClip);
    program->Set("u_eye", view.eye);
    program->Set("u_color", paint.Vector(Material::kColor, Vec4{1}));
    program->Set("u_tiling", paint.Vector(Material::kTiling, {1, 1, 0, 0}));
    program->Set("u_emission", Vec3(paint.Vector(Material::kEmission, Vec4{0})));
    program->Set("u_gloss", paint.Vector(Material::kGloss, Vec4{0}).x);
    program->Set("u_lightmapPlace", solid.lightmapScaleOffset);
    if (lit)
        SetLights(*program, view.lights);
    if (shadowed)
        shadows_.ApplyTo(*program);
    if (solid.lightmap)
        GlTexture::Bind(*solid.lightmap, GlProgram::kLightmapUnit);

    if (paint.material->IsDoubleSided())
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    // Mirroring reverses the winding of triangles on screen: a scale of -1, 1, 1 has a determinant
    // of -1, so the front faces are then the counterclockwise ones.
    glFrontFace(determinant > 0 ? GL_CW : GL_CCW);
    // Blended meshes are still tested against the depth of the opaque ones but write none, so they
    // do not hide one another.
    glDepthMask(paint.FinalBlend() == Blend::Opaque);

    GlMesh::Draw(*solid.mesh, solid.submesh);
    stats_.CountDrawCall(solid.mesh->IndexCount(solid.submesh));
}

} // namespace lorimel
