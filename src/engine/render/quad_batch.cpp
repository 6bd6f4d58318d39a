#include "engine/render/quad_batch.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <stdexcept>

namespace sb {
namespace {

constexpr std::size_t kMaxQuads = 8192;
constexpr std::array<std::uint16_t, 6> kQuadIndices = {0, 1, 2, 0, 2, 3};

enum Attribute : GLuint { kPosition, kTexel, kTint };

constexpr char kVertexShader[] = R"(
  attribute vec4 position;
  attribute vec2 cornerTexel;
  attribute vec4 cornerTint;
  varying vec2 texel;
  varying vec4 tint;
  void main() {
    gl_Position = position;
    texel = cornerTexel;
    tint = cornerTint;
  })";

constexpr char kFragmentInputs[] = R"(
  #ifdef GL_FRAGMENT_PRECISION_HIGH
  #define FULL highp
  #else
  #define FULL mediump
  #endif
  precision FULL float;
  varying vec2 texel;
  varying vec4 tint;
)";

// With a sampler of full precision, Mesa's software driver draws upright quads by a much faster route.
constexpr char kPlainFragment[] = R"(
  uniform FULL sampler2D picture;
  void main() { gl_FragColor = texture2D(picture, texel); })";

// That route gets tints that vary from quad to quad wrong (Mesa 22.3), and the low precision keeps this shader off it.
constexpr char kTintedFragment[] = R"(
  uniform lowp sampler2D picture;
  void main() { gl_FragColor = texture2D(picture, texel) * tint; })";

// One tint for the whole draw call it does get right, and it is the common case of a fade or a tinted picture.
constexpr char kShadedFragment[] = R"(
  uniform FULL sampler2D picture;
  uniform vec4 shade;
  void main() { gl_FragColor = texture2D(picture, texel) * shade; })";

// A picture of one colour needs no sampling, which spares dimming layers the driver's route for stretched pictures.
constexpr char kFlatFragment[] = R"(
  uniform vec4 shade;
  void main() { gl_FragColor = shade; })";

std::array<float, 4> channelsOf(PackedPixel pixel) {
  const auto channel = [pixel](int shift) { return static_cast<float>(pixel >> shift & 0xff) / 255; };
  // In the order of packPixel.
  return {channel(0), channel(8), channel(16), channel(24)};
}

void setShade(GLuint program, GLint shade, const std::array<float, 4>& channels) {
  glUseProgram(program);
  glUniform4f(shade, channels[0], channels[1], channels[2], channels[3]);
}

void attachShader(GLuint program, GLenum kind, std::initializer_list<const char*> sources) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

GLuint buildProgram(const char* fragment) {
  const GLuint program = glCreateProgram();
  attachShader(program, GL_VERTEX_SHADER, {kVertexShader});
  attachShader(program, GL_FRAGMENT_SHADER, {kFragmentInputs, fragment});
  glBindAttribLocation(program, kPosition, "position");
  glBindAttribLocation(program, kTexel, "cornerTexel");
  glBindAttribLocation(program, kTint, "cornerTint");
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked == GL_FALSE) throw std::runtime_error("the OpenGL ES driver cannot build the sprite shader");
  return program;
}

}  // namespace

QuadBatch::QuadBatch()
    : plainProgram_(buildProgram(kPlainFragment)),
      tintedProgram_(buildProgram(kTintedFragment)),
      shadedProgram_(buildProgram(kShadedFragment)),
      flatProgram_(buildProgram(kFlatFragment)),
      shade_(glGetUniformLocation(shadedProgram_, "shade")),
      flatShade_(glGetUniformLocation(flatProgram_, "shade")) {
  // Never more than this, so the addresses that OpenGL is given below stay good.
  quads_.resize(kMaxQuads);
  for (std::size_t quad = 0; quad < kMaxQuads; ++quad) {
    for (const std::uint16_t corner : kQuadIndices) indices_.push_back(static_cast<std::uint16_t>(quad * 4 + corner));
  }

  const Vertex& first = quads_.front().front();
  glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
  glVertexAttribPointer(kTexel, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texel);
  glVertexAttribPointer(kTint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.tint);
  for (const GLuint attribute : {kPosition, kTexel, kTint}) glEnableVertexAttribArray(attribute);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
  quads_.clear();
}

void QuadBatch::add(Texture& texture, const Quad& quad, bool texelPerPixel) {
  if (texture_.get() != &texture || quads_.size() == kMaxQuads) {
    flush();
    texture_ = Ref<Texture>(&texture);
  }
  const PackedPixel tint = quad.front().tint;
  if (quads_.empty()) firstTint_ = tint;
  sharedTint_ &= tint;
  oneTint_ = oneTint_ && tint == firstTint_;
  texelPerPixel_ = texelPerPixel_ && texelPerPixel;
  quads_.push_back(quad);
}

void QuadBatch::flush() {
  if (quads_.empty()) return;
  texture_->bind();
  // The software driver blends four texels for each pixel in a good part of a frame's time, for nothing when a
  // picture is drawn texel for pixel.
  texture_->sampleNearest(texelPerPixel_);
  useProgram();
  if (!texture_->isOpaque() || alphaOf(sharedTint_) < 255) {
    glEnable(GL_BLEND);
  } else {
    glDisable(GL_BLEND);
  }
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads_.size() * kQuadIndices.size()), GL_UNSIGNED_SHORT,
                 indices_.data());
  ++drawCalls_;
  quads_.clear();
  texture_ = nullptr;
  sharedTint_ = kNoTint;
  oneTint_ = true;
  texelPerPixel_ = true;
}

void QuadBatch::useProgram() const {
  if (const std::optional<PackedPixel> flat = texture_->flatColor(); flat && oneTint_) {
    std::array<float, 4> shade = channelsOf(*flat);
    std::ranges::transform(shade, channelsOf(firstTint_), shade.begin(), std::multiplies());
    return setShade(flatProgram_, flatShade_, shade);
  }
  if (sharedTint_ == kNoTint) return glUseProgram(plainProgram_);
  if (!oneTint_) return glUseProgram(tintedProgram_);
  setShade(shadedProgram_, shade_, channelsOf(firstTint_));
}

}  // namespace sb
