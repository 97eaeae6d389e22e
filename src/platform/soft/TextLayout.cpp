// Text layout shared by the text backends; the rules: TextLayout.h.

#include "platform/soft/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Log.h"

namespace quadrille {

int TextLayout::PixelSize(const TextRasterRequest& request) {
  return std::clamp(request.pixelSize, 1, kMaxPixelSize);
}

TextLayout::TextLayout(const TextRasterRequest& request, TextFontMetrics& metrics)
    : metrics_(metrics) {
  for (const TextRun& run : request.runs) {
    for (char c : run.utf8) {
      if (c == '\r') continue;
      text_.push_back(c == '\t' ? ' ' : c);
    }
    runEnd_.push_back(text_.size());
  }

  const std::vector<Span> lines = Lines(request.wrapWidth);
  std::vector<int> widths;
  widths.reserve(lines.size());
  for (const Span& line : lines)
    widths.push_back(Measure(line));
  const int width = *std::max_element(widths.begin(), widths.end());
  if (width <= 0) return;

  // NaN and non-positive spacings read as 1 too.
  const float spacing = request.lineSpacing > 0.0f ? request.lineSpacing : 1.0f;
  const double skip =
      std::min(static_cast<double>(metrics_.LineSkip()) * spacing, static_cast<double>(kMaxSide));
  const int lineHeight = std::max(1, static_cast<int>(std::lround(skip)));
  const int64_t height = static_cast<int64_t>(lines.size() - 1) * lineHeight + metrics_.Height();
  if (width > kMaxSide || height > kMaxSide || height <= 0) {
    Log::Error("text of " + std::to_string(width) + " x " + std::to_string(height) +
               " pixels is too large to draw");
    return;
  }
  width_ = width;
  height_ = static_cast<int>(height);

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
    int x = static_cast<int>(std::lround(static_cast<float>(width_ - widths[i]) * alignment));
    const int y = static_cast<int>(i) * lineHeight;
    ForEachRun(lines[i], [&](size_t run, size_t begin, size_t end) {
      pieces_.push_back({run, begin, end, x, y});
      x += Measure({begin, end});
    });
  }
}

template <typename F>
void TextLayout::ForEachRun(Span span, F&& f) const {
  size_t runBegin = 0;
  for (size_t run = 0; run < runEnd_.size() && runBegin < span.end; ++run) {
    const size_t begin = std::max(runBegin, span.begin);
    const size_t end = std::min(runEnd_[run], span.end);
    if (begin < end) f(run, begin, end);
    runBegin = runEnd_[run];
  }
}

int TextLayout::Measure(Span span) const {
  int total = 0;
  ForEachRun(span, [&](size_t, size_t begin, size_t end) {
    total += metrics_.Width(std::string_view(text_).substr(begin, end - begin));
  });
  return total;
}

// The lines: split at '\n' and, when wrapWidth > 0, wrapped at spaces.
std::vector<TextLayout::Span> TextLayout::Lines(int wrapWidth) const {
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

void TextLayout::Wrap(Span paragraph, int wrapWidth, std::vector<Span>& lines) const {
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
      if (end == start) {
        end = LongestFit(start, wordEnd, wrapWidth);
        if (end < wordEnd) brokeWord_ = true;
      }
      break;
    }
    lines.push_back({start, end});
    start = end;
    while (start < paragraph.end && text_[start] == ' ')
      ++start;
  } while (start < paragraph.end);
}

// Where to break a word too long for a line: the furthest letter boundary that fits, and at
// least one letter so that the text always moves on.
size_t TextLayout::LongestFit(size_t start, size_t end, int wrapWidth) const {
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
bool TextLayout::IsLetterBoundary(size_t i) const {
  if (i >= text_.size()) return true;
  const auto byte = static_cast<unsigned char>(text_[i]);
  if ((byte & 0xC0) == 0x80) return false;
  if (byte == 0xCC) return false;
  if (byte == 0xCD && i + 1 < text_.size() && static_cast<unsigned char>(text_[i + 1]) <= 0xAF) {
    return false;
  }
  return true;
}

}  // namespace quadrille
