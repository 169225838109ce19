/*
 * Ties the name of a driver's object to one C++ owner, which can be neither copied nor moved, and
 * converts to that name in GL calls.
 */
#pragma once

#include <GLES3/gl3.h>

/// Owns one of the driver's objects.
class GlObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    explicit GlObject(Kind kind);
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject();

    operator GLuint() const { return name; }

    static int LiveCount() { return liveCount; }

private:
    static inline int liveCount = 0;

    Kind kind;
    GLuint name = 0;
};
