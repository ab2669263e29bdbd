/*
 * Builds OpenGL programs from a pair of sources and a set of macros, and keeps one program for
 * each combination asked for. Use finds or links the variant and makes it current, and the setters
 * in the header then write to that one. A compile or link failure ends in a DisplayError that
 * carries the driver's log.
 */
#include "engine/render/gl/Shader.h"

#include <algorithm>
#include <array>

#include "engine/render/Display.h"
#include "engine/render/gl/ViewBlock.h"

namespace velmora {
namespace {

constexpr std::string_view kPreamble = R"(#version 300 es
precision highp float;
precision highp sampler2DArrayShadow;
#define saturate(x) clamp(x, 0.0, 1.0)
)";

template <class GetLog>
[[noreturn]] void throwLog(GLuint object, GetLog getLog) {
    std::array<char, 400> log{};
    getLog(object, log.size(), nullptr, log.data());
    std::ranges::replace(log, '\n', ' ');
    throw DisplayError(std::string("OpenGL refused a shader: ") + log.data());
}

void attachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it goes when the program does

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) throwLog(shader, glGetShaderInfoLog);
}

}  // namespace

// The strip needs no buffers: vertex numbers 0 to 3 give (-1, -1), (1, -1), (-1, 1) and (1, 1).
const std::string_view kCoverVertexShader = R"(
out vec2 vPoint;
void main() {
    vPoint = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
    gl_Position = vec4(vPoint, 0.9999999, 1);
})";

void DrawCover() {
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glDepthMask(GL_TRUE);
}

Shader::~Shader() {
    for (const auto& [features, program] : variants_) glDeleteProgram(program);
}

void Shader::Use(std::initializer_list<Feature> features) {
    unsigned key = 0;
    // One bit per feature, the first highest: true, false, true gives 1, 2, 5. The macro names are
    // not part of the key, hence the fixed order.
    for (const Feature& feature : features) key = key << 1 | static_cast<unsigned>(feature.defined);

    GLuint& program = variants_[key];
    // A new entry starts at 0, which is no program. If link throws, the entry stays 0 and the next
    // Use tries again.
    if (!program) {
        std::string defines;
        for (const Feature& feature : features) {
            if (feature.defined) defines += std::string("#define ") + feature.macro + "\n";
        }
        program = link(defines);
    }
    current_ = program;
    glUseProgram(program);
}

GLuint Shader::link(const std::string& defines) const {
    const GLuint program = glCreateProgram();
    // The version directive has to come first, and the macros must precede the code that tests
    // them.
    const std::string head = std::string(kPreamble).append(defines).append(ViewBlock::Declaration());
    // The sources are views that are read again for each new variant, so their text must outlive
    // the Shader.
    attachStage(program, GL_VERTEX_SHADER, std::string(head).append(vertex_));
    attachStage(program, GL_FRAGMENT_SHADER, std::string(head).append(fragment_));
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throwLog(program, glGetProgramInfoLog);

    // glUniform1i writes to the program in use. Samplers keep their unit from then on, and a name
    // the variant lacks has location -1, which OpenGL ignores.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "uTexture"), kMainUnit);
    glUniform1i(glGetUniformLocation(program, "uSecondTexture"), kSecondUnit);
    glUniform1i(glGetUniformLocation(program, "uShadowMaps"), kShadowUnit);
    return program;
}

}  // namespace velmora
