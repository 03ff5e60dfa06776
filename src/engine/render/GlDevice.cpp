#include "engine/render/GlDevice.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

#include <GLES3/gl3.h>
#include <SDL_video.h>

namespace Engine {
namespace {

constexpr const char* VertexShader = R"(
uniform vec2 screenSize;
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec4 inTexel;
layout(location = 2) in vec4 inMaskAndGrey;
layout(location = 3) in vec4 inColor;
layout(location = 4) in vec4 inSilhouette;
out vec2 texel;
flat out int page;
flat out vec4 color;
#ifdef FILTERED
out vec2 mask;
flat out int maskPage;
flat out vec2 sepiaAndGrey;
flat out vec4 silhouette;
#endif
void main() {
    gl_Position = vec4(inPosition / screenSize * 2.0 - 1.0, 0.0, 1.0);
    texel = inTexel.xy / 65535.0;
    page = int(inTexel.z);
    color = inColor;
#ifdef FILTERED
    mask = inMaskAndGrey.xy / 65535.0;
    maskPage = int(inMaskAndGrey.z);
    sepiaAndGrey = vec2(inTexel.w, inMaskAndGrey.w) / 65535.0;
    silhouette = inSilhouette;
#endif
})";

// PAGES and READ come before: how many pages are bound, and how one of them is read.
constexpr const char* FragmentShader = R"(
precision highp float;
uniform lowp sampler2DArray pages[PAGES];
in vec2 texel;
flat in int page;
flat in vec4 color;
#ifdef FILTERED
in vec2 mask;
flat in int maskPage;
flat in vec2 sepiaAndGrey;
flat in vec4 silhouette;
#endif
out vec4 result;
vec4 Read(int page, vec2 at) {
    READ
}
void main() {
    vec4 pixel = Read(page, texel);
#ifdef FILTERED
    const vec3 lightness = vec3(0.3, 0.59, 0.11);
    float light = dot(pixel.rgb, lightness);
    pixel.rgb = mix(pixel.rgb, light * vec3(0.86, 0.72, 0.52) + pixel.a * vec3(0.12, 0.07, 0.05), sepiaAndGrey.x);
    pixel.rgb = mix(pixel.rgb, silhouette.rgb * pixel.a, silhouette.a);
    pixel *= Read(maskPage, mask).a;
    result = pixel * color;
    // After the tint, so that a tinted picture loses its tint's colour as well.
    result.rgb = mix(result.rgb, vec3(dot(result.rgb, lightness)), sepiaAndGrey.y);
#else
    result = pixel * color;
#endif
})";

constexpr std::array<GLuint, 6> QuadIndices = {0, 1, 2, 0, 2, 3};
constexpr double TexelRange = 65535;

constexpr int Pages = DrawList::PagesPerBatch;

/// Whether the processor draws, as Mesa's software rasterizers do.
bool DrawsOnTheProcessor() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = renderer ? renderer : "";
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

/// What the shaders begin with: the language, how many pages are bound and how the fragment shader reads one of them.
/// The processor reads a page chosen by each pixel for no more than the cost of one read, as a sampler array indexed
/// by it, where a choice by branches would cost a read for each branch. A graphics card is promised the right page only
/// by branches, which cost it little; an explicit level lets them read outside uniform control flow.
std::string Preamble(int pages) {
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    const std::string count = "#define PAGES " + std::to_string(pages) + "\n";
    if (pages == 1) return "#version 300 es\n" + count + "#define READ return texture(pages[0], vec3(at, 0.0));\n";
    if (DrawsOnTheProcessor() && major * 10 + minor >= 32) {
        return "#version 320 es\n" + count + "#define READ return texture(pages[page], vec3(at, 0.0));\n";
    }
    std::string read = "#define READ switch (page) {";
    for (int page = 0; page < pages; ++page) {
        const std::string unit = std::to_string(page);
        read += " case " + unit + ": return textureLod(pages[" + unit + "], vec3(at, 0.0), 0.0);";
    }
    return "#version 300 es\n" + count + read + " } return vec4(0.0);\n";
}

void Attach(GLuint program, GLenum stage, const std::string& preamble, const char* defines, const char* source) {
    const GLuint shader = glCreateShader(stage);
    const std::array parts = {preamble.c_str(), defines, source};
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void Describe(GLuint attribute, GLint size, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, size, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), BufferOffset(offset));
}

}  // namespace

GlDevice::GlDevice() : _context(SDL_GL_GetCurrentContext()), _programs(Programs()) {
    glGenVertexArrays(1, &_vertexArray);
    glGenVertexArrays(1, &_bareVertexArray);
    glGenBuffers(_buffers.size(), _buffers.data());
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
    _bound.fill(Unknown);
    Describe(0, 2, GL_FLOAT, offsetof(Vertex, position));
    Describe(1, 4, GL_UNSIGNED_SHORT, offsetof(Vertex, texel));
    Describe(2, 4, GL_UNSIGNED_SHORT, offsetof(Vertex, mask));  // And the grey beside it.
    Describe(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    Describe(4, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, silhouette));
}

GlDevice::~GlDevice() {
    if (SDL_GL_GetCurrentContext() != _context) return;
    for (const Surface& surface : _surfaces) glDeleteTextures(1, &surface.name);
    glDeleteTextures(1, &_layer.texture);
    glDeleteBuffers(_buffers.size(), _buffers.data());
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteVertexArrays(1, &_bareVertexArray);
    for (const auto& [plain, filtered] : _programs) {
        glDeleteProgram(plain.name);
        glDeleteProgram(filtered.name);
    }
}

void GlDevice::Draw(const DrawList& list, TexturePool& pool, const FramePlan& plan, int width, int height,
                    Color background) {
    Match(pool);
    for (TexturePool::Upload& upload : pool.Uploads()) Upload(pool, upload);
    pool.Delivered();
    _width = width, _height = height;
    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    UploadQuads(list, plan);
    glViewport(0, 0, width, height);
    glClearColor(background.r, background.g, background.b, 1);
    for (size_t pass = 0; pass < plan.passes.size(); ++pass) {
        Carry(list, plan, plan.passes[pass], _copies[pass]);
        if (plan.passes[pass].keep) KeepScreen();
    }
}

Bitmap GlDevice::ReadPixels() const {
    const int width = _width, height = _height;
    Bitmap screen(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, screen.Pixels().data());
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(&screen.At(0, y), &screen.At(0, y) + width, &screen.At(0, height - 1 - y));
    }
    for (Pixel& pixel : screen.Pixels()) pixel.a = 255;
    return screen;
}

void GlDevice::Finish() const {
    glFinish();
}

auto GlDevice::Programs() -> std::array<Shadings, PageCounts.size()> {
    std::array<Shadings, PageCounts.size()> programs;
    for (size_t size = 0; size < PageCounts.size(); ++size) {
        const std::string preamble = Preamble(PageCounts[size]);
        programs[size] = {Link(preamble, PageCounts[size], ""), Link(preamble, PageCounts[size], "#define FILTERED\n")};
    }
    return programs;
}

const GlDevice::Program& GlDevice::ProgramFor(Shading shading, int pages) const {
    const auto& [plain, filtered] = _programs[std::ranges::lower_bound(PageCounts, pages) - PageCounts.begin()];
    return shading == Shading::Filtered ? filtered : plain;
}

GlDevice::Program GlDevice::Link(const std::string& preamble, int pages, const char* defines) {
    const GLuint program = glCreateProgram();
    if (!program) throw std::runtime_error("Drawing needs a current OpenGL ES 3 context");
    Attach(program, GL_VERTEX_SHADER, preamble, defines, VertexShader);
    Attach(program, GL_FRAGMENT_SHADER, preamble, defines, FragmentShader);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        throw std::runtime_error(std::string("The graphics driver refused a shader: ") + reason.data());
    }
    glUseProgram(program);
    for (int page = 0; page < pages; ++page) {
        glUniform1i(glGetUniformLocation(program, ("pages[" + std::to_string(page) + "]").c_str()), page);
    }
    return {program, glGetUniformLocation(program, "screenSize")};
}

void GlDevice::Make(Surface& surface, TexturePool::Shape shape) {
    surface = {0, shape};
    if (shape.layers == 0) return;
    glGenTextures(1, &surface.name);
    Bind(0, surface.name);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, shape.width, shape.height, shape.layers);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlDevice::Match(const TexturePool& pool) {
    // A surface is made when the pool takes a page and deleted when it lets the page go; none is ever copied into
    // another. Every one that goes is deleted, and the driver made to let go of it, before any is made, so that the two
    // are never held at once.
    const auto count = static_cast<std::size_t>(pool.SurfaceCount());
    bool deleted = false;
    for (std::size_t i = 0; i < _surfaces.size(); ++i) {
        if (i < count && _surfaces[i].shape == pool.ShapeOf(static_cast<int>(i))) continue;
        deleted = deleted || _surfaces[i].name != 0;
        glDeleteTextures(1, &_surfaces[i].name);
        _surfaces[i] = {};
    }
    if (deleted) {
        _bound.fill(Unknown);
        BindAlone(0);
    }
    _surfaces.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const TexturePool::Shape shape = pool.ShapeOf(static_cast<int>(i));
        if (_surfaces[i].shape != shape) Make(_surfaces[i], shape);
    }
}

void GlDevice::Upload(const TexturePool& pool, TexturePool::Upload& upload) {
    if (upload.pixels.Pixels().empty()) return;
    Match(pool);
    Bind(0, _surfaces[upload.surface].name);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, upload.x, upload.y, upload.layer, upload.width, upload.height, 1, GL_RGBA,
                    GL_UNSIGNED_BYTE, upload.pixels.Pixels().data());
    upload.pixels = {};
}

void GlDevice::UploadQuads(const DrawList& list, const FramePlan& plan) {
    // After the list's own quads come the pieces that stand for some of them, then those that copy the kept layer
    // into the regions that start from it.
    _vertices.assign(list.Vertices().begin(), list.Vertices().end());
    _vertices.insert(_vertices.end(), plan.pieces.begin(), plan.pieces.end());
    _indices.clear();
    for (const uint32_t quad : plan.quads) {
        for (const GLuint corner : QuadIndices) _indices.push_back(4 * quad + corner);
    }
    _copies.clear();
    for (const FramePlan::Pass& pass : plan.passes) {
        _copies.push_back({static_cast<int>(_indices.size() / QuadIndices.size()), 0});
        if (pass.base != FramePlan::Base::Layer) continue;
        for (const FramePlan::Region& region : std::span(plan.regions).subspan(pass.firstRegion, pass.regionCount)) {
            for (const PixelRect& base : std::span(plan.bases).subspan(region.firstBase, region.baseCount)) {
                AddCopy(base);
                ++_copies.back().count;
            }
        }
    }
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, _vertices.size() * sizeof(Vertex), _vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, _indices.size() * sizeof(GLuint), _indices.data(), GL_STREAM_DRAW);
}

void GlDevice::AddCopy(const PixelRect& area) {
    const auto texel = [&](int x, int y) {
        return Texel{static_cast<uint16_t>(std::lround(TexelRange * x / _width)),
                     static_cast<uint16_t>(std::lround(TexelRange * y / _height)), 0};
    };
    const int right = area.x + area.width, top = area.y + area.height;
    const GLuint first = static_cast<GLuint>(_vertices.size());
    for (const auto& [x, y] : {std::pair{area.x, area.y}, {right, area.y}, {right, top}, {area.x, top}}) {
        _vertices.push_back({.position = Vec2(x, y), .texel = texel(x, y), .color = {255, 255, 255, 255}});
    }
    for (const GLuint corner : QuadIndices) _indices.push_back(first + corner);
}

void GlDevice::Carry(const DrawList& list, const FramePlan& plan, const FramePlan::Pass& pass, const Copies& copies) {
    if (copies.count > 0) {
        // Unblended, pixel for pixel: the copy has no filtering to blur it. Its texels are of the first page.
        const Program& copy = ProgramFor(Shading::Plain, 1);
        glUseProgram(copy.name);
        glUniform2f(copy.screenSize, static_cast<float>(_width), static_cast<float>(_height));
        glDisable(GL_BLEND);
        Bind(0, _layer.texture);
        glDrawElements(GL_TRIANGLES, copies.count * static_cast<int>(QuadIndices.size()), GL_UNSIGNED_INT,
                       BufferOffset(copies.first * sizeof(QuadIndices)));
    }
    glEnable(GL_SCISSOR_TEST);
    for (const auto& [area, firstRun, runCount, firstBase, baseCount] :
         std::span(plan.regions).subspan(pass.firstRegion, pass.regionCount)) {
        for (const PixelRect& base : std::span(plan.bases).subspan(firstBase, baseCount)) {
            if (pass.base != FramePlan::Base::Background) break;
            glScissor(base.x, base.y, base.width, base.height);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        glScissor(area.x, area.y, area.width, area.height);
        for (const FramePlan::Run& run : std::span(plan.runs).subspan(firstRun, runCount)) {
            DrawRun(list.Batches()[run.batch], run);
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

void GlDevice::KeepScreen() {
    if (!_layer.texture || _layer.width != _width || _layer.height != _height) {
        glDeleteTextures(1, &_layer.texture);
        _bound.fill(Unknown);
        // A copy of the screen can hold only the channels that the screen has.
        GLint alphaBits = 0;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE,
                                              &alphaBits);
        _layer = {0, _width, _height};
        glGenTextures(1, &_layer.texture);
        Bind(0, _layer.texture);
        glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, alphaBits > 0 ? GL_RGBA8 : GL_RGB8, _width, _height, 1);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    BindAlone(_layer.texture);
    glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, 0, 0, 0, _width, _height);
}

void GlDevice::BindAlone(unsigned texture) {
    // Mesa's software driver copies by a draw of its own, after which it holds on for good to the textures that were
    // bound for drawing: a surface that a copy saw bound stayed in memory after another had replaced it. Binding what
    // the copy writes to, what is kept for good, or nothing once surfaces are deleted, leaves it nothing else to hold.
    for (int unit = Pages - 1; unit >= 0; --unit) Bind(unit, texture);
    // A driver takes up what is bound when it next draws; this draw reads no buffer and reaches no pixel.
    glBindVertexArray(_bareVertexArray);
    glEnable(GL_RASTERIZER_DISCARD);
    glDrawArrays(GL_POINTS, 0, 1);
    glDisable(GL_RASTERIZER_DISCARD);
    glBindVertexArray(_vertexArray);
}

void GlDevice::Bind(int unit, unsigned texture) {
    // The unit is made the active one even so, for what follows to act on the texture.
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    if (std::exchange(_bound[unit], texture) != texture) glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
}

void GlDevice::DrawRun(const DrawList::Batch& batch, const FramePlan::Run& run) {
    // The fewer pages a program reads from, the less the software driver makes ready for each draw.
    const Program& program = ProgramFor(batch.shading, batch.pageCount);
    glUseProgram(program.name);
    glUniform2f(program.screenSize, static_cast<float>(_width), static_cast<float>(_height));
    (batch.shading == Shading::Opaque ? glDisable : glEnable)(GL_BLEND);
    for (int unit = 0; unit < batch.pageCount; ++unit) Bind(unit, _surfaces[batch.pages[unit]].name);
    glDrawElements(GL_TRIANGLES, run.count * static_cast<int>(QuadIndices.size()), GL_UNSIGNED_INT,
                   BufferOffset(run.first * sizeof(QuadIndices)));
}

}  // namespace Engine
