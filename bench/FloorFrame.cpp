// Floor/Frame: the least that any frame costs on this machine's OpenGL, with none of the renderer in it.
#include <array>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/render/gl/Context.h"
#include "engine/render/gl/Target.h"

namespace velmora {
namespace {

// The quad needs no vertex buffer: the ids 0 to 3 of the strip are its corners. Id 2 gives vUv (0,
// 1), which becomes (-1, 1) in clip space, the top left of the target.
constexpr const char* kVertexShader = R"(#version 300 es
out vec2 vUv;
void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(vUv * 2.0 - 1.0, 0, 1);
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
in vec2 vUv;
out vec4 oColor;
void main() {
    oColor = texture(uTexture, vUv);
})";

void useBareProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] :
         {std::pair(GL_VERTEX_SHADER, kVertexShader), {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
}

void floorFrame(benchmark::State& state) {
    constexpr Pixel kPaint{200, 120, 40};
    // Declared before the target and the texture, which need a current context to be made, and so
    // destroyed after them.
    const Context context(std::nullopt);
    Target target(Target::Depth::With);
    target.Use({1280, 720});
    useBareProgram();

    // One flat colour, so filtering and wrapping cannot change it, and the pixel read back at the
    // end can be compared exactly.
    const Image picture(512, 512, kPaint);
    const GlTexture texture;
    BindTexture(kMainUnit, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.Width(), picture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.Data());
    SetSampling(GL_LINEAR, GL_REPEAT);

    const auto draw = [] {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        // Waits until the GPU is done, so that the time covers the drawing and not just the
        // queuing of it.
        glFinish();
    };
    draw();  // compiles
    for (auto _ : state) draw();
    // Read after the loop, so the copy back is not in the figure.
    if (target.Read().At(640, 360) != kPaint) state.SkipWithError("the quad was not drawn");
}
BENCHMARK(floorFrame)->Name("Floor/Frame")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace velmora
