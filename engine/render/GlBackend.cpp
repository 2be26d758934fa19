/*
 * Replays a draw queue's arranged batches as GL calls. `submit` binds the surface once, then for
 * each batch sets scissor and stencil before it clears or draws. `drawTriangles` picks the
 * program, texture and blending and points GL at the queue's own memory, so the queue must not
 * change until `submit` returns. `init` has to run first, with a context current, as it builds the
 * default programs and switches on the vertex attributes.
 */
#include "engine/render/GlBackend.h"

#include "engine/render/RenderTarget.h"
#include "engine/render/ShaderCode.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view kTexturedShader = R"(
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;

void main() {
    gl_FragColor = texture2D(u_texture, v_uv) * v_color;
}
)";

constexpr std::string_view kPlainShader = R"(
varying vec4 v_color;

void main() {
    gl_FragColor = v_color;
}
)";

// A discarded pixel leaves the stencil untouched, which is what shapes the mask. The colour
// written is never seen, since `applyStencil` turns colour off while a mask is drawn.
constexpr std::string_view kMaskShader = R"(
uniform sampler2D u_texture;
uniform float u_threshold;
varying vec2 v_uv;

void main() {
    if (texture2D(u_texture, v_uv).a <= u_threshold) {
        discard;
    }
    gl_FragColor = vec4(1.0);
}
)";

constexpr GLuint kAllStencilBits = 0xFF;

GLint toPixel(float coordinate) {
    return static_cast<GLint>(std::lround(coordinate));
}

void enable(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

void bindSurface(const Surface& surface, bool needsStencil) {
    if (surface.target != nullptr) {
        surface.target->bind(needsStencil);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, toPixel(surface.pixels.width), toPixel(surface.pixels.height));
}

void applyScissor(const std::optional<Rect>& scissor, const Surface& surface) {
    enable(GL_SCISSOR_TEST, scissor.has_value());
    if (scissor) {
        const Rect box = Affine::scaling(surface.pixels.width / surface.points.width,
                                         surface.pixels.height / surface.points.height)
                             .apply(*scissor);
        const GLint left = toPixel(box.minX());
        const GLint bottom = toPixel(box.minY());
        glScissor(left, bottom, toPixel(box.maxX()) - left, toPixel(box.maxY()) - bottom);
    }
}

void applyStencil(Stencil stencil) {
    const GLboolean drawsColor = stencil.writeBit == 0 ? GL_TRUE : GL_FALSE;
    glColorMask(drawsColor, drawsColor, drawsColor, drawsColor);
    // GL writes to the stencil only while the test is on, so drawing a mask needs it too, with
    // GL_ALWAYS letting every pixel through.
    enable(GL_STENCIL_TEST, stencil != Stencil{});
    // Limits GL_REPLACE to the mask's own bit, which keeps those of the outer masks; 0 while
    // colour is drawn.
    glStencilMask(stencil.writeBit);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    if (stencil.writeBit != 0) {
        glStencilFunc(GL_ALWAYS, stencil.writeBit, kAllStencilBits);
    } else {
        // Compares only the tested bits: with bits 3 and value 3, a stencil of 7 passes and one of
        // 1 does not.
        glStencilFunc(GL_EQUAL, stencil.testValue, stencil.testBits);
    }
}

void applyBlend(Blend blend) {
    // Indexed by the enumerators' values, so the order here must match theirs.
    static constexpr std::array<GLenum, 4> kFactors{GL_ZERO, GL_ONE, GL_SRC_ALPHA,
                                                    GL_ONE_MINUS_SRC_ALPHA};
    enable(GL_BLEND, blend != kBlendReplace);
    glBlendFunc(kFactors[static_cast<int>(blend.source)],
                kFactors[static_cast<int>(blend.destination)]);
}

void clearColor(Color color) {
    // Premultiplied, like the pixels that `readPixels` takes back out.
    const ColorF unit = ColorF::from(color.premultiplied());
    glClearColor(unit.r, unit.g, unit.b, unit.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

// The bits above belong to no mask yet, and clearing all of them is the fast way.
void clearMask(Stencil stencil) {
    // For write bit 4 this gives 0xFC, which spares the two outer masks' bits. It replaces the
    // mask set by `applyStencil`, so it must come after that.
    glStencilMask(kAllStencilBits & ~(stencil.writeBit - 1U));
    glClear(GL_STENCIL_BUFFER_BIT);
}

// GL ES 2 cannot add a base vertex to the indices, so the attributes start at the batch's first
// vertex instead. These are plain memory addresses: with a buffer bound to GL_ARRAY_BUFFER, GL
// would read them as offsets.
void pointAt(const Vertex& first) {
    constexpr GLsizei kStride = sizeof(Vertex);
    glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, kStride, &first.position);
    glVertexAttribPointer(kUvAttribute, 2, GL_FLOAT, GL_FALSE, kStride, &first.uv);
    glVertexAttribPointer(kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, &first.color);
}

}  // namespace

bool GlBackend::init() {
    glDisable(GL_DITHER);
    for (const GLuint attribute : {kPositionAttribute, kUvAttribute, kColorAttribute}) {
        glEnableVertexAttribArray(attribute);
    }
    textured_ = makeRef<Program>(kStandardVertexShader, kTexturedShader);
    plain_ = makeRef<Program>(kStandardVertexShader, kPlainShader);
    return textured_ && plain_;
}

// Each threshold has its own program, so its uniform is set just once. That matters because
// `setUniform` flushes the renderer, which the first call for a threshold therefore does. After a
// failed build the result is null and the next call tries again.
Program* GlBackend::maskProgram(float alphaThreshold) {
    Ref<Program>& program = maskPrograms_[alphaThreshold];
    if (!program) {
        program = makeRef<Program>(kStandardVertexShader, kMaskShader);
        if (program) {
            program->setUniform("u_threshold", alphaThreshold);
        }
    }
    return program;
}

int GlBackend::submit(DrawQueue& queue, const Surface& surface) {
    const std::span<const Batch> batches = queue.arrange();
    // A render target is asked for a stencil only if some batch clears a mask.
    bindSurface(surface, std::ranges::count(batches, Batch::Kind::ClearMask, &Batch::kind) > 0);
    int drawCalls = 0;
    for (const Batch& batch : batches) {
        // Clears need this too: glClear keeps to the scissor and the colour mask.
        applyScissor(batch.placement.scissor, surface);
        applyStencil(batch.placement.stencil);
        switch (batch.kind) {
            case Batch::Kind::ClearColor:
                clearColor(batch.clearColor);
                break;
            case Batch::Kind::ClearMask:
                clearMask(batch.placement.stencil);
                break;
            case Batch::Kind::Triangles:
                drawTriangles(batch, queue, surface);
                ++drawCalls;
                break;
        }
    }
    return drawCalls;
}

void GlBackend::drawTriangles(const Batch& batch, const DrawQueue& queue, const Surface& surface) {
    // Used only when the batch brings no program of its own.
    Program* standard = batch.texture ? textured_ : plain_;
    (batch.program ? batch.program.get() : standard)->use(surface.points);
    if (batch.texture) {
        batch.texture->bind(0);
    }
    applyBlend(batch.blend);
    pointAt(queue.vertices()[batch.firstVertex]);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_SHORT,
                   &queue.indices()[batch.firstIndex]);
}

Image GlBackend::readPixels(const Surface& surface) {
    bindSurface(surface, false);
    Image image(toPixel(surface.pixels.width), toPixel(surface.pixels.height),
                Image::Alpha::Premultiplied);
    // GL gives the bottom row first, and the rows are stored in that order. Four-byte pixels fit
    // the default pack alignment, so no row is padded.
    glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels().data());
    return image;
}

void GlBackend::finish() {
    // Waits until GL has carried out everything sent so far.
    glFinish();
}

}  // namespace engine
