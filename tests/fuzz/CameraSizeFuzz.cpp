// The camera's scene data (Scene/CameraSize.json): the size factors and offsets of the screen
// classes.
#include <string>

#include "FuzzTarget.h"
#include "engine/JsonRecord.h"
#include "presentation/CameraSize.h"

using quadrille::CameraSize;
using quadrille::JsonRecord;
using quadrille::fuzz::Check;

// Parses the input as camera settings, then checks that a refusal explains itself and that an
// accepted record is written identically after a second read.
QUADRILLE_FUZZ_TARGET(camera_size) {
  quadrille::fuzz::EnsureEngine();
  CameraSize fit;
  std::string error;
  if (!JsonRecord::FromJson(text, fit, &error)) {
    Check(!error.empty(), "a refused record says why");
    // 1 and 0 are the values expected in an unread record, so fields parsed before the error must
    // not stick.
    Check(fit.sizeCameraNormalRatio == 1.0f && fit.positionYWindow == 0.0f,
          "a refused record reads nothing");
    return;
  }
  const std::string first = JsonRecord::ToJson(fit);
  CameraSize again;
  Check(JsonRecord::FromJson(first, again, &error), "a written record reads back");
  Check(JsonRecord::ToJson(again) == first, "a written record reads back as the same text");
}
