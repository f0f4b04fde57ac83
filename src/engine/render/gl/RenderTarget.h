#pragma once

#include <GLES3/gl3.h>

// An off-screen picture to draw into.
class RenderTarget {
public:
    enum class Kind {
        Color,          // a texture
        ColorAndDepth,  // likewise, with a depth buffer
        Multisampled,   // colour and depth, to be copied into another before it can be read
        Shadow,         // a depth texture that compares
    };

    RenderTarget(Kind kind, int width, int height);
    RenderTarget(const RenderTarget&) = delete;
    ~RenderTarget();

    int width() const { return _width; }
    int height() const { return _height; }
    GLuint framebuffer() const { return _framebuffer; }
    GLuint texture() const { return _texture; }

    // Makes it the one drawn into and read from, whole.
    void Bind() const;
    // Gives the bound target a depth buffer, if it has none.
    void AddDepth();
    void CopyTo(const RenderTarget& other) const;

private:
    void AttachTexture(GLenum attachment, GLenum format);
    void AttachBuffer(GLuint& buffer, GLenum attachment, GLenum format, int samples);

    int _width, _height;
    GLuint _framebuffer = 0, _texture = 0, _colorBuffer = 0, _depthBuffer = 0;
};
