#pragma once

// For the engine's own .cpp files: OpenGL with assembly programs and framebuffer objects.
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
