/*
 * Builds framebuffers of four kinds from textures and renderbuffers, all through the calls on the
 * currently bound framebuffer. That is why the constructor binds the new one before it attaches
 * anything, and why AddDepth needs its target bound. A kind fills only some of the four handles,
 * and the others stay 0.
 */
#include "engine/render/gl/RenderTarget.h"

#include <stdexcept>

namespace {

constexpr int kSamples = 4;  // every ES 3.0 device has that many

}  // namespace

RenderTarget::RenderTarget(Kind kind, int width, int height) : _width(width), _height(height) {
    glGenFramebuffers(1, &_framebuffer);
    Bind();
    if (kind == Kind::Shadow) {
        AttachTexture(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16);
        // Works on the texture that AttachTexture has left bound.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    } else if (kind == Kind::Multisampled) {
        AttachBuffer(_colorBuffer, GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples);
        AttachBuffer(_depthBuffer, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, kSamples);
    } else {
        AttachTexture(GL_COLOR_ATTACHMENT0, GL_RGBA8);
        if (kind == Kind::ColorAndDepth) AddDepth();
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("the graphics device cannot draw a picture of this size");
    }
}

RenderTarget::~RenderTarget() {
    // GL passes over a handle of 0, so what this kind never made needs no check.
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_texture);
    glDeleteRenderbuffers(1, &_colorBuffer);
    glDeleteRenderbuffers(1, &_depthBuffer);
}

void RenderTarget::AttachTexture(GLenum attachment, GLenum format) {
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, _width, _height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, _texture, 0);
}

void RenderTarget::AttachBuffer(GLuint& buffer, GLenum attachment, GLenum format, int samples) {
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _width, _height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

// The viewport belongs to the context and not to the framebuffer, so it has to change along with
// it.
void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _width, _height);
}

void RenderTarget::AddDepth() {
    // Zero samples make an ordinary buffer, to match a colour texture. A second call does nothing.
    if (!_depthBuffer) AttachBuffer(_depthBuffer, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, 0);
}

// Also resolves a multisampled picture, for which both must have the same size and format. A
// scissor test would clip the copy, so it must be off. Afterwards reading and drawing are bound to
// different targets and the viewport is unchanged, so call Bind before drawing on.
void RenderTarget::CopyTo(const RenderTarget& other) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other._framebuffer);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}
