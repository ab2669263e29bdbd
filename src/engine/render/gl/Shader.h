// A vertex and a fragment shader, in variants that are compiled when they are first used.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/gl/Gl.h"

namespace velmora {

// The vertex shader of a pass that covers the picture, at the far plane. It hands on `vPoint`, which runs from -1 to 1.
extern const std::string_view kCoverVertexShader;

// Draws with that shader: no depth written, nothing culled.
void DrawCover();

class Shader {
public:
    struct Feature {
        const char* macro;
        bool defined;
    };

    Shader(std::string_view vertex, std::string_view fragment) : vertex_(vertex), fragment_(fragment) {}
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    // Always name the same features, in the same order. Throws DisplayError if the variant does not compile.
    void Use(std::initializer_list<Feature> features = {});

    // For the variant in use. One that it has no need of is passed over.
    void Set(const char* uniform, Vec4 value) const { glUniform4fv(find(uniform), 1, &value.x); }
    void Set(const char* uniform, const Mat4& value) const {
        glUniformMatrix4fv(find(uniform), 1, GL_FALSE, &value[0].x);
    }

private:
    GLuint link(const std::string& defines) const;
    GLint find(const char* uniform) const { return glGetUniformLocation(current_, uniform); }

    std::string_view vertex_;
    std::string_view fragment_;
    std::map<unsigned, GLuint> variants_;
    GLuint current_ = 0;
};

}  // namespace velmora
