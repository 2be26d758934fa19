/*
 * Couples a texture to a GL framebuffer and remembers which part of it holds ink. `make` attaches
 * the texture and asks GL whether it can draw there; from then on `bind` selects the framebuffer,
 * and the two note methods reset or grow `ink_` and hand it to the texture.
 */
#include "engine/render/RenderTarget.h"

#include "engine/base/Log.h"

#include <GLES2/gl2.h>

namespace engine {

std::unique_ptr<RenderTarget> RenderTarget::make(int width, int height) {
    auto target = std::make_unique<RenderTarget>();
    target->texture_ = makeRef<Texture>(width, height);
    if (!target->texture_) {
        return nullptr;
    }
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    target->framebuffer_ = GlName(name, [](GLuint old) { glDeleteFramebuffers(1, &old); });
    // The attachment and the status check act on the framebuffer that is bound.
    target->bind(false);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           target->texture_->glName(), 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        logError("GL cannot draw into a texture of {} by {} pixels", width, height);
        return nullptr;
    }
    return target;
}

void RenderTarget::bind(bool needsStencil) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
    // Made once, the stencil buffer stays attached, so later binds find it whatever they ask for.
    if (needsStencil && stencil_.get() == 0) {
        GLuint name = 0;
        glGenRenderbuffers(1, &name);
        stencil_ = GlName(name, [](GLuint old) { glDeleteRenderbuffers(1, &old); });
        glBindRenderbuffer(GL_RENDERBUFFER, name);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, texture_->getWidth(),
                              texture_->getHeight());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, name);
    }
}

void RenderTarget::noteCleared(bool toTransparent) {
    // A clear to a visible colour makes the whole texture ink.
    ink_ = toTransparent ? Rect() : texture_->getRect();
    texture_->noteDrawnInto(ink_);
}

void RenderTarget::noteDrawn(const Rect& bounds) {
    const Rect drawn = bounds.intersection(texture_->getRect());
    if (!drawn.isEmpty()) {
        // The first drawing after a transparent clear starts the box afresh.
        ink_ = ink_.isEmpty() ? drawn : ink_.united(drawn);
        texture_->noteDrawnInto(ink_);
    }
}

}  // namespace engine
