#include "engine/render/renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <span>

#include "engine/render/gl_context.h"

namespace sb {
namespace {

// In pixels to a texel. Below one half, the filter starts to skip texels.
constexpr float kMuchShrunk = 0.45f;

// A software driver draws upright pictures by a faster route than leaning ones, so a picture that leans along one
// axis is drawn as upright strips across it, a strip shifted at most this many pixels from the next. One that leans
// so far that it would take more strips than the most is drawn leaning.
constexpr float kMostStripStep = 0.5f;
constexpr int kMostStrips = 96;

// A draw call on the window costs a software driver about 30 microseconds, and one into a texture about 4, but copying
// a texture the size of the window onto it costs about 0.5 milliseconds. So a frame is drawn into a picture first when
// it takes more calls than this.
constexpr int kCallsWorthAPicture = 40;

std::array<Vec2, 4> cornersOf(const Rect& box) {
  return {{{box.left, box.bottom}, {box.right, box.bottom}, {box.right, box.top}, {box.left, box.top}}};
}

// The block that a texture keeps, in fractions of its picture.
Rect keptPart(Texture& texture) {
  return texture.fractionsOf(texture.kept());
}

PackedPixel pack(const Paint& paint) {
  const auto alpha = static_cast<std::uint8_t>(std::clamp(paint.opacity, 0.0f, 1.0f) * 255 + 0.5f);
  return packPixel(multiplyBytes(paint.tint.r, alpha), multiplyBytes(paint.tint.g, alpha),
                   multiplyBytes(paint.tint.b, alpha), paint.blend == Blend::Add ? 0 : alpha);
}

}  // namespace

Renderer& Renderer::getInstance() {
  static auto* const renderer = [] {
    if (glGetString(GL_VERSION) == nullptr) {
      [[maybe_unused]] static auto* const context = new GlContext({.offscreen = true});
    }
    return new Renderer;
  }();
  return *renderer;
}

Renderer::Renderer() {
  glGenFramebuffers(1, &framebuffer_);
}

void Renderer::beginFrame(const Viewport& viewport) {
  waiting_.clear();
  use(surfaceOf(nullptr, viewport));
  drawCallsBeforeFrame_ = batch_.drawCalls();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::endFrame() {
  handOver();
}

void Renderer::finish() {
  handOver();
  glFinish();
}

void Renderer::draw(Texture& texture, const Rect& place, const Affine& toWindow, const Paint& paint, const Rect& part) {
  if (&texture == surface_.target) return;
  const PackedPixel tint = pack(paint);
  const Affine fractionsToWindow =
      toWindow * Affine{{place.width(), 0}, {0, place.height()}, {place.left, place.bottom}};
  // Culled first by the whole picture, so that one off the surface is not decoded. A picture that is clear or off
  // the surface now is likely to fade or move in, so it is decoded ahead.
  const Rect seen = kWholePicture.intersection(part);
  if (tint == 0 || !isSeen(seen, fractionsToWindow)) return texture.decodeSoon();
  const Drawing drawing{Ref<Texture>(&texture), fractionsToWindow, seen, tint, paint.smooth, surface_.clip};
  if (surface_.target) return emit(drawing);
  waiting_.push_back(drawing);
}

void Renderer::emit(const Drawing& drawing) {
  Texture& texture = *drawing.texture;
  if (texture.kept().empty()) return;
  const Rect kept = keptPart(texture);
  const Rect shown = kept.intersection(drawing.part);
  if (!isSeen(shown, drawing.fractionsToWindow)) return;
  Texture& drawn = isHalved(drawing) ? halfCopyOf(texture) : texture;
  const Affine& toWindow = drawing.fractionsToWindow;
  const bool rowsSlide = toWindow.xAxis.y == 0 && toWindow.yAxis.x != 0;
  const bool columnsSlide = toWindow.yAxis.x == 0 && toWindow.xAxis.y != 0;
  if (rowsSlide || columnsSlide) {
    const PixelRect& pixels = surface_.viewport.pixels();
    const Size points = surface_.viewport.points();
    const float lean = rowsSlide ? toWindow.yAxis.x * shown.height() * pixels.width / points.width
                                 : toWindow.xAxis.y * shown.width() * pixels.height / points.height;
    const int strips = static_cast<int>(std::ceil(std::abs(lean) / kMostStripStep));
    if (strips <= kMostStrips) return emitStrips(drawn, shown, kept, drawing, std::max(strips, 1), rowsSlide);
  }
  emitQuad(drawn, shown, kept, toWindow, drawing.tint);
}

// Each strip is shifted by the lean at its middle, so no pixel of it is more than a quarter of one out.
void Renderer::emitStrips(Texture& texture, const Rect& shown, const Rect& kept, const Drawing& drawing, int strips,
                          bool rowsSlide) {
  const Affine& leaning = drawing.fractionsToWindow;
  // Of the axis along which the strips follow each other, and of the lean along the other.
  const Vec2 onward = rowsSlide ? leaning.yAxis * Vec2(0, 1) : leaning.xAxis * Vec2(1, 0);
  const Vec2 lean = rowsSlide ? leaning.yAxis * Vec2(1, 0) : leaning.xAxis * Vec2(0, 1);
  Affine upright = leaning;
  (rowsSlide ? upright.yAxis : upright.xAxis) = onward;
  const float from = rowsSlide ? shown.bottom : shown.left;
  const float to = rowsSlide ? shown.top : shown.right;
  for (int strip = 0; strip < strips; ++strip) {
    const float low = std::lerp(from, to, static_cast<float>(strip) / static_cast<float>(strips));
    const float high = strip + 1 == strips ? to : std::lerp(from, to, static_cast<float>(strip + 1) / strips);
    Rect part = shown;
    (rowsSlide ? part.bottom : part.left) = low;
    (rowsSlide ? part.top : part.right) = high;
    Affine shifted = upright;
    shifted.origin += lean * ((low + high) / 2);
    emitQuad(texture, part, kept, shifted, drawing.tint);
  }
}

void Renderer::emitQuad(Texture& texture, const Rect& shown, const Rect& kept, const Affine& toWindow,
                        PackedPixel tint) {
  // Textures hold their top row first, so one that is drawn into is drawn upside down.
  const Vec2 up(1, surface_.rowsUp ? 1 : -1);
  const Vec2 center = surface_.viewport.points().center();
  QuadBatch::Quad quad;
  std::ranges::transform(cornersOf(shown), quad.begin(), [&](Vec2 corner) {
    const Vec2 texel((corner.x - kept.left) / kept.width(), (kept.top - corner.y) / kept.height());
    return QuadBatch::Vertex{(toWindow.apply(corner) / center - 1.0f) * up, texel, tint};
  });
  batch_.add(texture, quad, isTexelPerPixel(texture, kept, toWindow));
}

bool Renderer::isTexelPerPixel(Texture& texture, const Rect& kept, const Affine& toWindow) const {
  // No texel centre may be further than this from a pixel centre: then blending the four nearest texels gives the
  // nearest one's colour, to the last level.
  constexpr float kSlack = 1.0f / 256;
  if (toWindow.xAxis.y != 0 || toWindow.yAxis.x != 0) return false;
  const Vec2 pixelsPerPoint = surface_.viewport.pixelsPerPointEachWay();
  const PixelRect& texels = texture.kept();
  // The kept part's edges in pixels, each of which must fall on a pixel's edge.
  const auto isTexelPerPixelAlong = [&](float from, float to, int count) {
    const auto isWhole = [&](float pixel) { return std::abs(pixel - std::round(pixel)) <= kSlack; };
    return isWhole(from) && isWhole(to) && std::round(std::abs(to - from)) == static_cast<float>(count);
  };
  const Vec2 low = toWindow.apply(Vec2(kept.left, kept.bottom)) * pixelsPerPoint;
  const Vec2 high = toWindow.apply(Vec2(kept.right, kept.top)) * pixelsPerPoint;
  return isTexelPerPixelAlong(low.x, high.x, texels.width) && isTexelPerPixelAlong(low.y, high.y, texels.height);
}

bool Renderer::isHalved(const Drawing& drawing) const {
  return drawing.smooth && isMuchShrunk(*drawing.texture, drawing.fractionsToWindow);
}

bool Renderer::coversWindow(const Drawing& drawing) const {
  const Rect window = Rect::of(surface_.viewport.points());
  const Affine& toWindow = drawing.fractionsToWindow;
  if (alphaOf(drawing.tint) < 255 || drawing.clip != window || toWindow.xAxis.y != 0 || toWindow.yAxis.x != 0 ||
      isHalved(drawing) || !drawing.texture->isOpaque()) {
    return false;
  }
  const Rect shown = toWindow.apply(keptPart(*drawing.texture).intersection(drawing.part));
  return shown.left <= window.left && shown.bottom <= window.bottom && shown.right >= window.right &&
         shown.top >= window.top;
}

void Renderer::findCovers(std::span<const Drawing> frame, std::size_t from, std::span<const StillRuns::Plan> stills) {
  covers_.clear();
  auto still = stills.begin();
  for (std::size_t at = from; at < frame.size(); ++at) {
    while (still != stills.end() && still->first + still->count <= at) ++still;
    if (still != stills.end() && at >= still->first) continue;
    if (const std::optional<Rect> block = coverOf(frame[at])) covers_.add(at, *block);
  }
}

// Each texel of the opaque block's edge may be blended with its transparent neighbour, so the block is taken a texel
// in from its edge; and in to whole pixels, so that no pixel of a picture below is left half drawn.
std::optional<Rect> Renderer::coverOf(const Drawing& drawing) {
  constexpr float kLeastPixels = 64 * 64;
  const Affine& toWindow = drawing.fractionsToWindow;
  if (alphaOf(drawing.tint) < 255 || toWindow.xAxis.y != 0 || toWindow.yAxis.x != 0 || isHalved(drawing)) return {};
  const PixelRect& opaque = drawing.texture->opaqueBlock();
  if (opaque.empty()) return {};
  const PixelRect inside{opaque.x + 1, opaque.y + 1, opaque.width - 2, opaque.height - 2};
  const Rect block =
      toWindow.apply(drawing.texture->fractionsOf(inside).intersection(drawing.part)).intersection(drawing.clip);
  const Vec2 scale = surface_.viewport.pixelsPerPointEachWay();
  const Rect pixels{std::ceil(block.left * scale.x), std::ceil(block.bottom * scale.y),
                    std::floor(block.right * scale.x), std::floor(block.top * scale.y)};
  if (pixels.isEmpty() || pixels.width() * pixels.height() < kLeastPixels) return {};
  return Rect{pixels.left / scale.x, pixels.bottom / scale.y, pixels.right / scale.x, pixels.top / scale.y};
}

void Renderer::emitUncovered(const Drawing& drawing, std::size_t at) {
  if (!covers_.hideAnythingOf(at)) return emit(drawing);
  const Rect shown = keptPart(*drawing.texture).intersection(drawing.part);
  for (const Rect& piece : covers_.uncovered(at, shown, drawing.fractionsToWindow)) {
    Drawing part = drawing;
    part.part = piece;
    emit(part);
  }
}

void Renderer::handOver() {
  // Once a frame, or the still runs would lose sight of their pictures.
  if (waiting_.empty()) return;
  const std::size_t hidden = decodeWaiting();
  const std::span<const Drawing> frame(waiting_);
  const std::span<const StillRuns::Plan> stills = planStillRuns(frame, hidden);
  // A run that reaches past the cover stands for it, and for all that it hides.
  auto still =
      std::ranges::find_if(stills, [&](const StillRuns::Plan& plan) { return plan.first + plan.count > hidden; });
  const std::size_t from = still != stills.end() ? std::min(still->first, hidden) : hidden;
  findCovers(frame, from, stills);
  listEmissions(frame, from, {still, stills.end()});
  const std::span<const std::size_t> order = drawOrder_.order(emittedPictures_);
  const Surface window = surface_;
  const bool viaPicture = callsFor(order) > kCallsWorthAPicture;
  if (viaPicture) drawOntoFramePicture();
  const Surface onto = surface_;
  for (const std::size_t next : order) {
    const Emission& emission = emissions_[next];
    if (emission.run) {
      if (surface_.clip != onto.clip) use(onto);
      emitStillRun(*emission.run);
      continue;
    }
    const Drawing& drawing = frame[emission.at];
    if (drawing.clip != surface_.clip) use(clippedTo(onto, drawing.clip));
    emitUncovered(drawing, emission.at);
  }
  waiting_.clear();
  use(window);
  if (viaPicture) emitFramePicture();
}

int Renderer::callsFor(std::span<const std::size_t> order) const {
  int calls = 0;
  const DrawOrder::Picture* last = nullptr;
  for (const std::size_t next : order) {
    const DrawOrder::Picture& picture = emittedPictures_[next];
    if (!last || picture.texture != last->texture || picture.clip != last->clip) ++calls;
    last = &picture;
  }
  return calls;
}

void Renderer::drawOntoFramePicture() {
  const PixelRect& pixels = surface_.viewport.pixels();
  if (!framePicture_ || framePicture_->kept().width != pixels.width || framePicture_->kept().height != pixels.height) {
    framePicture_ = make<Texture>(pixels.width, pixels.height);
  }
  framePicture_->willBeDrawnOn(true);
  // Drawn as the window is, so that each pixel of it is the window's own, to the last level.
  Surface picture = surfaceOf(*framePicture_, surface_.viewport.points());
  picture.rowsUp = true;
  use(picture);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::emitFramePicture() {
  const Size points = surface_.viewport.points();
  // Its first row, which a picture shows at the top, is the window's bottom one.
  emit({framePicture_, Affine{{points.width, 0}, {0, -points.height}, {0, points.height}}, kWholePicture, pack({}),
        false, Rect::of(points)});
}

void Renderer::listEmissions(std::span<const Drawing> frame, std::size_t from, std::span<const StillRuns::Plan> runs) {
  emissions_.clear();
  emittedPictures_.clear();
  const Rect window = Rect::of(surface_.viewport.points());
  auto run = runs.begin();
  for (std::size_t at = from; at < frame.size(); ++at) {
    if (run != runs.end() && at == run->first) {
      Rect bounds;
      for (const Rect& block : run->blocks) {
        bounds = bounds.isEmpty() ? block
                                  : Rect{std::min(bounds.left, block.left), std::min(bounds.bottom, block.bottom),
                                         std::max(bounds.right, block.right), std::max(bounds.top, block.top)};
      }
      emissions_.push_back({at, &*run});
      emittedPictures_.push_back({stillPictures_[run->picture].get(), pack({}), window, bounds});
      at += run->count - 1;
      ++run;
      continue;
    }
    const Drawing& drawing = frame[at];
    emissions_.push_back({at, nullptr});
    emittedPictures_.push_back({drawing.texture.get(), drawing.tint, drawing.clip, stillDrawings_[at].bounds});
  }
}

std::span<const StillRuns::Plan> Renderer::planStillRuns(std::span<const Drawing> frame, std::size_t hidden) {
  const Viewport& viewport = surface_.viewport;
  if (viewport.points() != stillViewport_.points() || viewport.pixels() != stillViewport_.pixels()) {
    stillRuns_.forget();
    stillViewport_ = viewport;
  }
  const PixelRect& pixels = viewport.pixels();
  const Vec2 pixelsPerPoint = viewport.pixelsPerPointEachWay();
  stillDrawings_.clear();
  for (const Drawing& drawing : frame) {
    Texture& texture = *drawing.texture;
    // Only a picture under the cover may still wait for its pixels, and it is neither seen nor a cover that counts.
    const bool known = texture.isDecoded();
    const Rect shown = known && stillDrawings_.size() >= hidden ? keptPart(texture).intersection(drawing.part) : Rect{};
    const Rect bounds = shown.isEmpty() ? Rect{} : drawing.fractionsToWindow.apply(shown).intersection(drawing.clip);
    stillDrawings_.push_back(
        {{texture.version(), drawing.fractionsToWindow, drawing.part, drawing.tint, drawing.smooth, drawing.clip},
         bounds.isEmpty() ? Rect{}
                          : Rect{bounds.left * pixelsPerPoint.x, bounds.bottom * pixelsPerPoint.y,
                                 bounds.right * pixelsPerPoint.x, bounds.top * pixelsPerPoint.y},
         known && coversWindow(drawing)});
  }
  const Rect window{0, 0, static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
  const std::span<const StillRuns::Plan> plans = stillRuns_.plan(stillDrawings_, window);
  // Of a run that reaches past the cover, what the cover hides would only be drawn over, and it may never be drawn.
  for (const StillRuns::Plan& plan : plans) {
    if (!plan.isNew) continue;
    const std::size_t first = plan.first + plan.count > hidden ? std::max(plan.first, hidden) : plan.first;
    drawStillRun(frame.subspan(first, plan.first + plan.count - first), stillPictures_[plan.picture], plan.hides);
  }
  return plans;
}

void Renderer::drawStillRun(std::span<const Drawing> run, Ref<Texture>& picture, bool covering) {
  // All at once, so that the memory settles with the first run.
  const PixelRect& pixels = surface_.viewport.pixels();
  for (Ref<Texture>& each : stillPictures_) {
    if (!each || each->kept().width != pixels.width || each->kept().height != pixels.height) {
      each = make<Texture>(pixels.width, pixels.height);
    }
  }
  picture->willBeDrawnOn(covering);
  within(surfaceOf(*picture, surface_.viewport.points()), [&] {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    const Surface whole = surface_;
    for (const Drawing& drawing : run) {
      if (drawing.clip != surface_.clip) use(clippedTo(whole, drawing.clip));
      emit(drawing);
    }
  });
}

// The blocks are of whole pixels, so that each pixel is copied from its own texel.
void Renderer::emitStillRun(const StillRuns::Plan& plan) {
  Ref<Texture>& picture = stillPictures_[plan.picture];
  const Size points = surface_.viewport.points();
  const Vec2 pixels(picture->kept().width, picture->kept().height);
  const Affine fractionsToWindow{{points.width, 0}, {0, points.height}, {0, 0}};
  for (const Rect& block : plan.blocks) {
    const Rect part{block.left / pixels.x, block.bottom / pixels.y, block.right / pixels.x, block.top / pixels.y};
    emit({picture, fractionsToWindow, part.intersection(kWholePicture), pack({}), false, Rect::of(points)});
  }
}

// The first frame of a screen may show many pictures that have never been seen, whose files take longest. Each is
// handed to the driver as soon as it is ready, so that the pixels of only a few wait in memory at once. What the last
// cover hides waits, decoded ahead, for when the cover goes.
std::size_t Renderer::decodeWaiting() {
  const auto covers = [this](const Drawing& drawing) { return coversWindow(drawing); };
  // Down to the first cover whose pixels are known: a picture not yet decoded may itself turn out to be a cover.
  undecoded_.clear();
  for (auto drawing = waiting_.rbegin(); drawing != waiting_.rend(); ++drawing) {
    if (!drawing->texture->isDecoded()) {
      undecoded_.push_back(drawing->texture.get());
    } else if (covers(*drawing)) {
      break;
    }
  }
  std::ranges::sort(undecoded_);
  undecoded_.erase(std::ranges::unique(undecoded_).begin(), undecoded_.end());
  Texture::decodeTogether(undecoded_, [](Texture& texture) { texture.bind(); });
  const auto lastCover = std::ranges::find_if(waiting_.rbegin(), waiting_.rend(), covers);
  const std::size_t hidden = lastCover == waiting_.rend() ? 0 : std::prev(lastCover.base()) - waiting_.begin();
  for (std::size_t at = 0; at < hidden; ++at) waiting_[at].texture->decodeSoon();
  return hidden;
}

bool Renderer::isSeen(const Rect& part, const Affine& fractionsToWindow) const {
  return !part.isEmpty() && !fractionsToWindow.apply(part).intersection(surface_.clip).isEmpty();
}

bool Renderer::isMuchShrunk(const Texture& texture, const Affine& fractionsToWindow) const {
  const float pointsPerTexel = std::max(length(fractionsToWindow.xAxis) / texture.size().width,
                                        length(fractionsToWindow.yAxis) / texture.size().height);
  return pointsPerTexel * viewport().pixels().width / viewport().points().width < kMuchShrunk;
}

Texture& Renderer::halfCopyOf(Texture& texture) {
  Ref<Texture>& half = texture.halfCopy();
  if (half) return *half;
  half = make<Texture>((texture.kept().width + 1) / 2, (texture.kept().height + 1) / 2);
  const Rect kept = keptPart(texture);
  const Vec2 stretch(half->size().width / kept.width(), half->size().height / kept.height());
  const Affine keptFillsHalf{{stretch.x, 0}, {0, stretch.y}, -stretch * Vec2(kept.left, kept.bottom)};
  drawInto(*half, half->size(), [&] { draw(texture, kWholePicture, keptFillsHalf); });
  return *half;
}

void Renderer::clear(Texture& target) {
  drawInto(target, target.size(), [] {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
  });
}

Image Renderer::read(Texture& target) {
  Image image;
  drawInto(target, target.size(), [&] { image = readSurface(); });
  return image;
}

Image Renderer::readFrame() {
  Image image = readSurface();
  image.flipRows();
  return image;
}

Image Renderer::readSurface() {
  if (!surface_.target) handOver();
  batch_.flush();
  const PixelRect& pixels = surface_.viewport.pixels();
  Image image(pixels.width, pixels.height);
  glReadPixels(pixels.x, pixels.y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes().data());
  image.unpremultiply();
  return image;
}

Renderer::Surface Renderer::surfaceOf(Texture* target, const Viewport& viewport) {
  return {target, viewport, Rect::of(viewport.points()), target == nullptr};
}

Renderer::Surface Renderer::surfaceOf(Texture& target, Size points) {
  return surfaceOf(&target, Viewport(points, target.kept()));
}

Renderer::Surface Renderer::clippedSurface(const Rect& area) const {
  const Rect clip = area.intersection(surface_.clip);
  return clippedTo(surface_, clip.isEmpty() ? Rect{} : clip);
}

Renderer::Surface Renderer::clippedTo(Surface surface, const Rect& clip) {
  surface.clip = clip;
  return surface;
}

void Renderer::use(const Surface& surface) {
  batch_.flush();
  if (surface.target != surface_.target) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // Detached when done with, or the driver would keep its pixels after the texture is gone.
    const GLuint name = surface.target ? surface.target->bind() : 0;
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    if (!surface.target) glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  surface_ = surface;

  // OpenGL counts the window's rows from the bottom, which is the same thing for a centred viewport.
  const PixelRect& pixels = surface.viewport.pixels();
  glViewport(pixels.x, pixels.y, pixels.width, pixels.height);

  const Size points = surface.viewport.points();
  if (surface.clip == Rect::of(points)) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  const Vec2 scale = Vec2(pixels.width / points.width, pixels.height / points.height);
  const glm::ivec2 low = glm::round(Vec2(surface.clip.left, surface.clip.bottom) * scale);
  const glm::ivec2 high = glm::round(Vec2(surface.clip.right, surface.clip.top) * scale);
  glEnable(GL_SCISSOR_TEST);
  glScissor(pixels.x + low.x, pixels.y + (surface.rowsUp ? low.y : pixels.height - high.y), high.x - low.x,
            high.y - low.y);
}

}  // namespace sb
