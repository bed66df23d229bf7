/*
 * Wraps instructions in the header and END that ARB assembly needs and loads them as a vertex or
 * fragment program.
 */
#include "engine/graphics/shader.h"

#include "engine/core/error.h"
#include "engine/graphics/opengl.h"

namespace zentrail {

Shader::Shader(Stage stage, std::string_view instructions)
    : target_(stage == Stage::Vertex ? GL_VERTEX_PROGRAM_ARB : GL_FRAGMENT_PROGRAM_ARB) {
    const std::string text = fmt::format("!!ARB{}p1.0 {} END", stage == Stage::Vertex ? 'v' : 'f', instructions);
    glEnable(target_);
    glGenProgramsARB(1, &id_);
    // glProgramStringARB loads into whatever program is bound to the target, so the new one must
    // be bound first.
    Use();
    glProgramStringARB(target_, GL_PROGRAM_FORMAT_ASCII_ARB, static_cast<GLsizei>(text.size()), text.data());
    if (glGetError() != GL_NO_ERROR) throw Error("cannot draw: the graphics driver refuses an OpenGL program");
}

Shader::~Shader() { glDeleteProgramsARB(1, &id_); }

void Shader::Use() const { glBindProgramARB(target_, id_); }

}  // namespace zentrail
