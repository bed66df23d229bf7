/*
 * Makes textures, fills them from pictures, and lets drawing go into one and be read back. Each
 * object owns one OpenGL name, which its destructor frees, so both kinds need a living OpenGL
 * context to the end.
 */
#include "engine/graphics/texture.h"

#include "engine/core/error.h"
#include "engine/graphics/opengl.h"
#include "engine/graphics/picture.h"

namespace zentrail {

Texture::Texture(int width, int height) : width_(width), height_(height) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    // An unsized format lets the driver keep the bytes in this order, the only one that Mesa's software fills quickly.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    if (const GLenum failure = glGetError(); failure != GL_NO_ERROR) {
        // The destructor does not run when a constructor throws, so the name is freed here.
        glDeleteTextures(1, &id_);
        throw Error("cannot make a texture of {}x{}: OpenGL error {:#x}", width, height, failure);
    }
    // OpenGL's default minifying filter expects mipmaps, and with level 0 alone the texture would
    // count as incomplete.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
}

// A texture that was moved from holds 0, which OpenGL ignores here.
Texture::~Texture() { glDeleteTextures(1, &id_); }

void Texture::Write(const Picture& picture, int x, int y) {
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.Data());
}

RenderTarget::RenderTarget(const Texture& texture) {
    glGenFramebuffers(1, &id_);
    glBindFramebuffer(GL_FRAMEBUFFER, id_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
}

// Deleting the bound framebuffer makes OpenGL fall back to the default one, so drawing returns to
// the screen.
RenderTarget::~RenderTarget() { glDeleteFramebuffers(1, &id_); }

Picture RenderTarget::Read(int width, int height) const {
    Picture picture(width, height);
    // OpenGL counts rows from the bottom, and row `y` there goes into row `y` of the picture
    // without a flip.
    for (int y = 0; y < height; ++y) glReadPixels(0, y, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, &picture.At(0, y));
    if (const GLenum failure = glGetError(); failure != GL_NO_ERROR)
        throw Error("cannot capture the screen: OpenGL error {:#x}", failure);
    return picture;
}

}  // namespace zentrail
