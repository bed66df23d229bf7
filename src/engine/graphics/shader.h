#pragma once

#include <string_view>

namespace zentrail {

/// A small program for the graphics card, in OpenGL's assembly language, which unlike GLSL needs no compiler to be
/// started. It must not outlive the display.
class Shader {
public:
    enum class Stage { Vertex, Pixel };

    /// Throws when the card refuses it.
    Shader(Stage stage, std::string_view instructions);
    Shader(const Shader&) = delete;
    ~Shader();

    void Use() const;

private:
    unsigned target_;
    unsigned id_ = 0;
};

}  // namespace zentrail
