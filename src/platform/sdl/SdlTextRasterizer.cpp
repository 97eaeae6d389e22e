// Text through SDL_ttf; what it implements and what not: SdlTextRasterizer.h.

#include "platform/sdl/SdlTextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Log.h"

namespace quadrille {

struct SdlTextRasterizer::Font {
  TTF_Font* ttf = nullptr;
  ~Font() {
    if (ttf) TTF_CloseFont(ttf);
  }
};

namespace {

constexpr int kMaxPixelSize = 1024;  // keeps a stray size from asking for a gigantic font

// A request's runs laid end to end, so that a line is one byte range of it even where a
// word changes colour halfway.
class RunText {
 public:
  struct Span {
    size_t begin = 0;
    size_t end = 0;
  };

  RunText(const std::vector<TextRun>& runs, TTF_Font* font) : font_(font) {
    for (const TextRun& run : runs) {
      for (char c : run.utf8) {
        if (c == '\r') continue;
        text_.push_back(c == '\t' ? ' ' : c);
      }
      runEnd_.push_back(text_.size());
    }
  }

  // Calls f(run, begin, end) for each stretch of [begin, end) in one run.
  template <typename F>
  void ForEachRun(Span span, F&& f) const {
    size_t runBegin = 0;
    for (size_t run = 0; run < runEnd_.size() && runBegin < span.end; ++run) {
      const size_t begin = std::max(runBegin, span.begin);
      const size_t end = std::min(runEnd_[run], span.end);
      if (begin < end) f(run, begin, end);
      runBegin = runEnd_[run];
    }
  }

  // Width in pixels as drawn: each run on its own.
  int Measure(Span span) const {
    int total = 0;
    ForEachRun(span, [&](size_t, size_t begin, size_t end) {
      int width = 0;
      if (TTF_SizeUTF8(font_, text_.substr(begin, end - begin).c_str(), &width, nullptr) == 0) {
        total += width;
      }
    });
    return total;
  }

  std::string Text(Span span) const { return text_.substr(span.begin, span.end - span.begin); }

  // The lines: split at '\n' and, when wrapWidth > 0, wrapped at spaces, with words longer than
  // a line broken between letters.
  std::vector<Span> Lines(int wrapWidth) const {
    std::vector<Span> lines;
    size_t begin = 0;
    while (true) {
      size_t end = text_.find('\n', begin);
      if (end == std::string::npos) end = text_.size();
      if (wrapWidth > 0) {
        Wrap({begin, end}, wrapWidth, lines);
      } else {
        lines.push_back({begin, end});
      }
      if (end == text_.size()) return lines;
      begin = end + 1;
    }
  }

 private:
  void Wrap(Span paragraph, int wrapWidth, std::vector<Span>& lines) const {
    size_t start = paragraph.begin;  // spaces leading a paragraph are kept; a wrapped line's not
    do {
      size_t end = start;
      size_t next = start;
      while (true) {
        size_t word = next;
        while (word < paragraph.end && text_[word] == ' ')
          ++word;
        if (word == paragraph.end) break;  // only spaces left: they end the line unseen
        size_t wordEnd = word;
        while (wordEnd < paragraph.end && text_[wordEnd] != ' ')
          ++wordEnd;
        if (Measure({start, wordEnd}) <= wrapWidth) {
          end = next = wordEnd;
          continue;
        }
        if (end == start) end = LongestFit(start, wordEnd, wrapWidth);
        break;
      }
      lines.push_back({start, end});
      start = end;
      while (start < paragraph.end && text_[start] == ' ')
        ++start;
    } while (start < paragraph.end);
  }

  // Where to break a word too long for a line: the furthest letter boundary that fits, and
  // at least one letter so that the text always moves on.
  size_t LongestFit(size_t start, size_t end, int wrapWidth) const {
    std::vector<size_t> breaks;
    for (size_t i = start + 1; i <= end; ++i) {
      if (IsLetterBoundary(i)) breaks.push_back(i);
    }
    if (breaks.empty()) return end;
    auto fits = std::partition_point(breaks.begin(), breaks.end(), [&](size_t at) {
      return Measure({start, at}) <= wrapWidth;
    });
    return fits == breaks.begin() ? breaks.front() : *(fits - 1);
  }

  // Not inside a UTF-8 sequence, and not before a combining accent (U+0300 to U+036F), which
  // belongs to the letter before it.
  bool IsLetterBoundary(size_t i) const {
    if (i >= text_.size()) return true;
    const auto byte = static_cast<unsigned char>(text_[i]);
    if ((byte & 0xC0) == 0x80) return false;
    if (byte == 0xCC) return false;
    if (byte == 0xCD && i + 1 < text_.size() && static_cast<unsigned char>(text_[i + 1]) <= 0xAF) {
      return false;
    }
    return true;
  }

  TTF_Font* font_;
  std::string text_;
  std::vector<size_t> runEnd_;
};

// Lays straight-alpha glyph coverage in one colour over the image at (left, top), clipped to it.
void Composite(SDL_Surface* glyphs, Color color, int left, int top, TextImage& image) {
  if (SDL_MUSTLOCK(glyphs)) SDL_LockSurface(glyphs);
  const SDL_PixelFormat* format = glyphs->format;
  const float alpha = std::clamp(color.a, 0.0f, 1.0f);
  const float rgb[3] = {std::clamp(color.r, 0.0f, 1.0f), std::clamp(color.g, 0.0f, 1.0f),
                        std::clamp(color.b, 0.0f, 1.0f)};
  for (int y = 0; y < glyphs->h; ++y) {
    const int imageY = top + y;
    if (imageY < 0 || imageY >= image.height) continue;
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(glyphs->pixels) +
                                                      static_cast<ptrdiff_t>(y) * glyphs->pitch);
    for (int x = 0; x < glyphs->w; ++x) {
      const int imageX = left + x;
      if (imageX < 0 || imageX >= image.width) continue;
      const float coverage =
          static_cast<float>((row[x] & format->Amask) >> format->Ashift) / 255.0f * alpha;
      if (coverage <= 0.0f) continue;
      uint8_t* out = &image.rgba[(static_cast<size_t>(imageY) * image.width + imageX) * 4];
      const float below = static_cast<float>(out[3]) / 255.0f * (1.0f - coverage);
      const float outAlpha = coverage + below;
      for (int c = 0; c < 3; ++c) {
        const float mixed =
            (rgb[c] * coverage + static_cast<float>(out[c]) / 255.0f * below) / outAlpha;
        out[c] = static_cast<uint8_t>(std::lround(mixed * 255.0f));
      }
      out[3] = static_cast<uint8_t>(std::lround(outAlpha * 255.0f));
    }
  }
  if (SDL_MUSTLOCK(glyphs)) SDL_UnlockSurface(glyphs);
}

}  // namespace

SdlTextRasterizer::SdlTextRasterizer(std::string fontFolder) : fontFolder_(std::move(fontFolder)) {
  ready_ = TTF_Init() == 0;
  if (!ready_) Log::Error(std::string("text cannot be drawn: ") + TTF_GetError());
}

SdlTextRasterizer::~SdlTextRasterizer() {
  fonts_.clear();  // the fonts close before the library does
  if (ready_) TTF_Quit();
}

SdlTextRasterizer::Font* SdlTextRasterizer::FontFor(int pixelSize, bool bold) {
  auto [slot, added] = fonts_.try_emplace({pixelSize, bold});
  if (added) {
    const std::string path = fontFolder_ + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
    auto font = std::make_unique<Font>();
    font->ttf = TTF_OpenFont(path.c_str(), pixelSize);
    if (font->ttf) {
      slot->second = std::move(font);
    } else {
      // Remembered as missing, so the error is logged once and not on every text.
      Log::Error("could not open font " + path + ": " + TTF_GetError());
    }
  }
  return slot->second.get();
}

TextImage SdlTextRasterizer::Rasterize(const TextRasterRequest& request) {
  if (!ready_) return {};
  Font* font = FontFor(std::clamp(request.pixelSize, 1, kMaxPixelSize), request.bold);
  if (!font) return {};

  const RunText text(request.runs, font->ttf);
  const std::vector<RunText::Span> lines = text.Lines(request.wrapWidth);
  std::vector<int> widths;
  for (const auto& line : lines)
    widths.push_back(text.Measure(line));

  TextImage image;
  image.width = *std::max_element(widths.begin(), widths.end());
  if (image.width <= 0) return {};
  const float spacing = request.lineSpacing > 0.0f ? request.lineSpacing : 1.0f;
  const int lineHeight =
      std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font->ttf) * spacing)));
  image.height = static_cast<int>(lines.size() - 1) * lineHeight + TTF_FontHeight(font->ttf);
  image.rgba.assign(static_cast<size_t>(image.width) * image.height * 4, 0);

  float alignment = 0.0f;  // the share of the free width left of each line
  switch (request.alignment) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
      alignment = 0.5f;
      break;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
      alignment = 1.0f;
      break;
    default:
      break;
  }

  for (size_t i = 0; i < lines.size(); ++i) {
    int x = static_cast<int>(std::lround(static_cast<float>(image.width - widths[i]) * alignment));
    const int y = static_cast<int>(i) * lineHeight;
    text.ForEachRun(lines[i], [&](size_t run, size_t begin, size_t end) {
      const std::string piece = text.Text({begin, end});
      const Color color = request.runs[run].color;
      SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font->ttf, piece.c_str(), {255, 255, 255, 255});
      if (!glyphs) {
        Log::Warning("could not draw text \"" + piece + "\": " + TTF_GetError());
        return;
      }
      Composite(glyphs, color, x, y, image);
      x += text.Measure({begin, end});
      SDL_FreeSurface(glyphs);
    });
  }
  return image;
}

}  // namespace quadrille
